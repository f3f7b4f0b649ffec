// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "core/internal/background_sync.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

std::size_t entryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Bytes that differ from their neighbours, so a piece written twice, dropped or out of order
// shows in a comparison.
std::string patternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + seed) % 251);
    return bytes;
}

// While alive, writes beyond `bytes` in any file fail with EFBIG, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ok_ = ::sigaction(SIGXFSZ, &ignore, &previousAction_) == 0 &&
              ::getrlimit(RLIMIT_FSIZE, &previousLimit_) == 0;
        rlimit limit = previousLimit_;
        limit.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
        ::sigaction(SIGXFSZ, &previousAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

  private:
    struct sigaction previousAction_ {};
    rlimit previousLimit_{};
    bool ok_ = false;
};

TEST(ReadWholeFileTest, ReadsEveryByteOrFailsWithTheCause) {
    test::TempDir dir;
    std::string content(3 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 131 % 251);
    test::writeFile(dir / "data.bin", content);
    test::writeFile(dir / "empty.bin", "");
    EXPECT_EQ(readWholeFile(dir / "data.bin"), content);
    EXPECT_EQ(readWholeFile(dir / "empty.bin"), "");
    EXPECT_EQ(readWholeFile(dir / "missing").error(), (FileError{ENOENT, dir / "missing"}));
    EXPECT_EQ(readWholeFile(dir.path()).error().code, EISDIR);
}

// A stream has no size to judge it by: it is read up to the limit and refused past it, as a
// regular file of that size is at once.
TEST(ReadWholeFileTest, RefusesInputsPastTheLimit) {
    test::TempDir dir;
    test::writeFile(dir / "ten.bin", "0123456789");
    EXPECT_EQ(readWholeFile(dir / "ten.bin", 10), "0123456789");
    EXPECT_EQ(readWholeFile(dir / "ten.bin", 9).error().code, EFBIG);
    // An endless device and a pipe that ends, either side of the limit.
    EXPECT_EQ(readWholeFile("/dev/zero", 100'000).error().code, EFBIG);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const std::size_t size : {std::size_t{70'000}, std::size_t{70'001}}) {
        SCOPED_TRACE(size);
        std::thread writer([&] {
            const int fd = ::open((dir / "pipe").c_str(), O_WRONLY | O_CLOEXEC);
            const std::string bytes(size, 'p');
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(size));
            ::close(fd);
        });
        const auto read = readWholeFile(dir / "pipe", 70'000);
        writer.join();
        if (size == 70'000) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->size(), size);
        } else {
            ASSERT_FALSE(read.has_value());
            EXPECT_EQ(read.error().code, EFBIG);
        }
    }
}

// What tells a file changed while it was read: its size, its modification time, or another
// file at its name. The whole-file read and the CSV reader refuse the read then.
TEST(ReadWholeFileTest, TellsAFileChangedSinceItWasOpened) {
    test::TempDir dir;
    const std::filesystem::path path = dir / "data.csv";
    const struct {
        const char* label;
        std::function<void(int fd)> change;
        bool unchanged;
    } cases[] = {
        {"nothing", [](int) {}, true},
        {"read only",
         [](int fd) {
             char c;
             ASSERT_EQ(::pread(fd, &c, 1, 0), 1);
         },
         true},
        {"truncated", [&](int) { ASSERT_EQ(::truncate(path.c_str(), 2), 0); }, false},
        {"modified",
         [](int fd) {
             const timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
             ASSERT_EQ(::futimens(fd, times), 0);
         },
         false},
        {"replaced",
         [&](int) {
             test::writeFile(dir / "new.csv", "a;b;c");
             std::filesystem::rename(dir / "new.csv", path);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        test::writeFile(path, "a;b;c");
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        struct stat before {};
        ASSERT_EQ(::fstat(fd, &before), 0);
        c.change(fd);
        EXPECT_EQ(unchangedSince(fd, before, path), c.unchanged);
        ::close(fd);
    }
}

TEST(ReadWholeFileTest, ReadsFilesThatReportNoSize) {
    // /proc files report size 0 but have content.
    auto status = readWholeFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Pid:"), std::string::npos);
}

// The tests that both kinds of temporary file must pass take the kind as their parameter. An
// unnamed file is skipped where the file system cannot make one.
class AtomicFileWriterKindTest : public ::testing::TestWithParam<TemporaryFile> {
  public:
    void SetUp() override {
        if (GetParam() != TemporaryFile::unnamedWherePossible)
            return;
        const test::TempDir probe;
        auto writer = AtomicFileWriter::create(probe / "probe", GetParam());
        ASSERT_TRUE(writer.has_value());
        if (!writer->isUnnamed())
            GTEST_SKIP() << "the file system of the temporary folder has no unnamed files";
    }
    [[nodiscard]] static std::expected<AtomicFileWriter, FileError> create(
        const std::filesystem::path& destination) {
        return AtomicFileWriter::create(destination, GetParam());
    }
    [[nodiscard]] static std::expected<void, FileError> writeWhole(
        const std::filesystem::path& path, std::string_view bytes) {
        auto writer = create(path);
        if (!writer)
            return std::unexpected(writer.error());
        if (auto written = writer->write(bytes); !written)
            return written;
        return writer->commit();
    }
    // What shows in the folder beside the destination while a file is written.
    [[nodiscard]] static std::size_t visibleWhileWriting() {
        return GetParam() == TemporaryFile::named ? 1 : 0;
    }
};

INSTANTIATE_TEST_SUITE_P(BothKinds, AtomicFileWriterKindTest,
                         ::testing::Values(TemporaryFile::unnamedWherePossible,
                                           TemporaryFile::named),
                         [](const auto& instance) {
                             return instance.param == TemporaryFile::named ? "named" : "unnamed";
                         });

TEST_P(AtomicFileWriterKindTest, CommitReplacesTheFileAndKeepsItsPermissions) {
    test::TempDir dir;
    const auto path = dir / "out.txt";
    test::writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    auto writer = create(path);
    ASSERT_TRUE(writer.has_value());
    // Small pieces through the buffer, one piece larger than the buffer straight through.
    const std::string big(3 << 20, 'b');
    ASSERT_TRUE(writer->write("first ").has_value());
    ASSERT_TRUE(writer->write(big).has_value());
    ASSERT_TRUE(writer->write(" last").has_value());
    EXPECT_EQ(test::readFile(path), "old");  // nothing visible before commit
    ASSERT_TRUE(writer->commit().has_value());
    EXPECT_EQ(test::readFile(path), "first " + big + " last");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entryCount(dir.path()), 1u);
    EXPECT_FALSE(writer->write("late").has_value());  // the writer is spent
}

TEST(AtomicFileWriterTest, OverwriteReplacesBytesInTheFileAndInTheBuffer) {
    const test::TempDir dir;
    const auto path = dir / "patched.bin";
    auto writer = AtomicFileWriter::create(path);
    ASSERT_TRUE(writer);
    // More than the buffer holds, so the start is in the file and the end still buffered.
    const std::string head(3 << 20, 'a');
    ASSERT_TRUE(writer->write(head));
    ASSERT_TRUE(writer->write("tail"));
    ASSERT_EQ(writer->size(), head.size() + 4);
    ASSERT_TRUE(writer->overwrite(1, "XY"));
    ASSERT_TRUE(writer->overwrite(head.size() - 1, "BCD"));  // across both
    EXPECT_FALSE(writer->overwrite(head.size() + 3, "zz"));  // past the end
    EXPECT_FALSE(writer->commit());  // the failure discarded the temporary file
    EXPECT_EQ(entryCount(dir.path()), 0u);

    auto again = AtomicFileWriter::create(path);
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->write(head));
    ASSERT_TRUE(again->write("tail"));
    ASSERT_TRUE(again->overwrite(1, "XY"));
    ASSERT_TRUE(again->overwrite(head.size() - 1, "BCD"));
    ASSERT_TRUE(again->commit());
    std::string expected = head + "tail";
    expected.replace(1, 2, "XY");
    expected.replace(head.size() - 1, 3, "BCD");
    EXPECT_EQ(test::readFile(path), expected);
}

TEST_P(AtomicFileWriterKindTest, NewFileGetsTheModeOfTheUmask) {
    test::TempDir dir;
    const mode_t previous = ::umask(027);
    const auto written = writeWhole(dir / "new.txt", "x");
    ::umask(previous);
    ASSERT_TRUE(written.has_value());
    struct stat info {};
    ASSERT_EQ(::stat((dir / "new.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_P(AtomicFileWriterKindTest, DroppedWriterLeavesNothingBehind) {
    test::TempDir dir;
    test::writeFile(dir / "out.txt", "old");
    {
        auto writer = create(dir / "out.txt");
        ASSERT_TRUE(writer.has_value());
        ASSERT_TRUE(writer->write(std::string(3 << 20, 'x')).has_value());
        // A named temporary file sits beside it; an unnamed one is nowhere to be seen, so a
        // killed process could not leave it behind.
        EXPECT_EQ(entryCount(dir.path()), 1u + visibleWhileWriting());
    }
    EXPECT_EQ(test::readFile(dir / "out.txt"), "old");
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// A process about to end at once removes the named temporary files still in the folder, of
// writers and of finished files alike.
TEST_P(AtomicFileWriterKindTest, TemporaryFilesCanBeRemovedAtOnce) {
    test::TempDir dir;
    auto writing = create(dir / "a.txt");
    auto finishing = create(dir / "b.txt");
    ASSERT_TRUE(writing && finishing);
    ASSERT_TRUE(writing->write("a") && finishing->write("b"));
    auto finished = finishing->finish();
    ASSERT_TRUE(finished.has_value());
    EXPECT_EQ(entryCount(dir.path()), 2 * visibleWhileWriting());
    removeTemporaryFilesNow();
    EXPECT_EQ(entryCount(dir.path()), 0u);
}

// finish() hands over a complete file that stands under no name yet: placing it replaces the
// destination in one step, dropping it leaves the destination as it was and nothing beside it.
TEST_P(AtomicFileWriterKindTest, AFinishedFileIsPlacedOrDropped) {
    test::TempDir dir;
    const auto path = dir / "out.txt";
    for (const bool place : {false, true}) {
        SCOPED_TRACE(place ? "placed" : "dropped");
        test::writeFile(path, "old");
        auto writer = create(path);
        ASSERT_TRUE(writer.has_value());
        ASSERT_TRUE(writer->write("new").has_value());
        auto finished = writer->finish();
        ASSERT_TRUE(finished.has_value());
        EXPECT_EQ(finished->destination(), path);
        EXPECT_FALSE(writer->write("late").has_value());  // the writer is spent
        EXPECT_EQ(test::readFile(path), "old");
        EXPECT_EQ(entryCount(dir.path()), 1u + visibleWhileWriting());
        FinishedFile moved = std::move(*finished);  // the handle moves, the file stays one
        if (place) {
            ASSERT_TRUE(moved.place().has_value());
            EXPECT_TRUE(moved.empty());
            EXPECT_TRUE(moved.place().has_value());  // spent: nothing more happens
        } else {
            moved.discard();
        }
        EXPECT_EQ(test::readFile(path), place ? "new" : "old");
        EXPECT_EQ(entryCount(dir.path()), 1u);
    }
}

TEST_P(AtomicFileWriterKindTest, WriteFailureLeavesTheExistingFileAndNoTemporaryFile) {
    test::TempDir dir;
    const auto path = dir / "out.txt";
    test::writeFile(path, "old");
    // A file size limit makes write() fail with EFBIG, as a full disk would.
    struct sigaction ignore {};
    struct sigaction previousAction {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previousAction), 0);
    rlimit previousLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit limit = previousLimit;
    limit.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    auto result = writeWhole(path, std::string(4 << 20, 'x'));

    ::setrlimit(RLIMIT_FSIZE, &previousLimit);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, EFBIG);
    EXPECT_EQ(result.error().path, path);
    EXPECT_EQ(test::readFile(path), "old");
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// Large files are handed to the disk in steps of several megabytes, and synced in the
// background every few dozen, while writing goes on; the pieces must still arrive whole and in
// order, whatever their sizes.
TEST(AtomicFileWriterTest, LargeFileArrivesWholeWhileWriteBackRuns) {
    test::TempDir dir;
    const auto path = dir / "big.bin";
    test::writeFile(path, "old");
    const std::string content = patternBytes(70 << 20, 7);
    const std::size_t pieces[] = {1, 4095, 3 << 20, 10, 9 << 20, 1 << 20, 65536, 777};
    auto writer = AtomicFileWriter::create(path);
    ASSERT_TRUE(writer.has_value());
    std::size_t at = 0;
    for (std::size_t k = 0; at < content.size(); ++k) {
        const std::size_t size = std::min(pieces[k % std::size(pieces)], content.size() - at);
        ASSERT_TRUE(writer->write(std::string_view(content).substr(at, size)).has_value());
        at += size;
    }
    EXPECT_EQ(test::readFile(path), "old");
    ASSERT_TRUE(writer->commit().has_value());
    const std::string written = test::readFile(path);
    EXPECT_EQ(written.size(), content.size());
    EXPECT_TRUE(written == content);  // not EXPECT_EQ: megabytes would flood the log
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(AtomicFileWriterTest, FailureAfterWriteBackStartedLeavesTheExistingFile) {
    test::TempDir dir;
    const auto path = dir / "out.bin";
    test::writeFile(path, "old");
    const std::string piece = patternBytes(1 << 20, 3);
    std::expected<void, FileError> result;
    {
        // Fails well after the first megabytes were sent on to the disk and synced.
        FileSizeLimit limit(std::size_t{41} << 20);
        ASSERT_TRUE(limit.ok());
        auto writer = AtomicFileWriter::create(path);
        ASSERT_TRUE(writer.has_value());
        for (int k = 0; k < 50 && result; ++k)
            result = writer->write(piece);
        if (result)
            result = writer->commit();
    }
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, EFBIG);
    EXPECT_EQ(result.error().path, path);
    EXPECT_EQ(test::readFile(path), "old");
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// A sync in the background that fails must fail the write: the system tells only that one.
TEST(BackgroundSyncTest, ReportsTheFirstFailedSync) {
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe(pipeEnds), 0);
    {
        internal::BackgroundSync idle(pipeEnds[1]);
        EXPECT_EQ(idle.stop(), 0);  // nothing asked for, nothing failed
    }
    // A request is served unless stop() comes first: try until one was.
    int code = 0;
    for (int tries = 0; tries < 200 && code == 0; ++tries) {
        internal::BackgroundSync failing(pipeEnds[1]);  // a pipe cannot be synced
        failing.request();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        code = failing.stop();
    }
    EXPECT_EQ(code, EINVAL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);

    test::TempDir dir;
    const int fd = ::open((dir / "file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "data", 4), 4);
    internal::BackgroundSync fine(fd);
    fine.request();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(fine.stop(), 0);
    EXPECT_EQ(fine.stop(), 0);  // stopping twice is harmless
    ::close(fd);
}

TEST_P(AtomicFileWriterKindTest, RenameFailureRemovesTheTemporaryFile) {
    test::TempDir dir;
    // A non-empty folder cannot be replaced by a file.
    std::filesystem::create_directory(dir / "taken");
    test::writeFile(dir / "taken" / "inside", "x");
    auto result = writeWhole(dir / "taken", "new");
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().code, EISDIR);
    EXPECT_EQ(entryCount(dir.path()), 1u);
    EXPECT_EQ(test::readFile(dir / "taken" / "inside"), "x");

    auto noFolder = AtomicFileWriter::create(dir / "missing" / "out.txt", GetParam());
    ASSERT_FALSE(noFolder.has_value());
    EXPECT_EQ(noFolder.error().code, ENOENT);
}

// A file that cannot be made in its folder is the folder's fault, and the text says which
// folder, never the name of a temporary file of ours.
TEST_P(AtomicFileWriterKindTest, AFolderThatTakesNoFileIsNamed) {
    test::TempDir dir;
    test::writeFile(dir / "plain", "x");
    struct Case {
        const char* name;
        std::filesystem::path folder;
        int code;
    };
    const Case cases[] = {
        {"missing folder", dir / "missing", ENOENT},
        {"a file, not a folder", dir / "plain", ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto refused = AtomicFileWriter::create(c.folder / "out.csv", GetParam());
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error(), (FileError{c.code, c.folder, FileError::Kind::system, true}));
        const std::string text = refused.error().description();
        EXPECT_NE(text.find(c.folder.string()), std::string::npos) << text;
        EXPECT_EQ(text.find("out.csv"), std::string::npos) << text;
    }
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// Only a regular file is replaced: a FIFO (or a device) given as the destination stays what it
// is and nothing is written; a symbolic link is replaced by the file, its target untouched.
TEST(AtomicFileWriterTest, RefusesADestinationThatIsNoRegularFile) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const auto refused = writeFileAtomically(dir / "pipe", "new");
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), (FileError{0, std::filesystem::absolute(dir / "pipe"),
                                          FileError::Kind::notARegularFile}));
    struct stat pipe {};
    ASSERT_EQ(::lstat((dir / "pipe").c_str(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
    EXPECT_EQ(entryCount(dir.path()), 1u);

    test::writeFile(dir / "target", "old");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    ASSERT_TRUE(writeFileAtomically(dir / "link", "new").has_value());
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_EQ(test::readFile(dir / "link"), "new");
    EXPECT_EQ(test::readFile(dir / "target"), "old");
}

}  // namespace
}  // namespace sw
