// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/file_io.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <system_error>

#include "core/internal/background_sync.h"
#include "core/internal/huge_pages.h"

namespace sw {

namespace {
constexpr std::size_t kBufferSize = 1 << 20;
// How much written data may pile up in the page cache before its write-back is started.
constexpr std::uint64_t kWriteBackStep = std::uint64_t{8} << 20;
// How much written data a sync in the background covers at least.
constexpr std::uint64_t kSyncStep = std::uint64_t{32} << 20;

std::unexpected<FileError> failure(const std::filesystem::path& path, int code = errno) {
    return std::unexpected(FileError{code, path});
}

// The folder refused to take a new file.
std::unexpected<FileError> folderFailure(const std::filesystem::path& folder, int code = errno) {
    return std::unexpected(FileError{code, folder, FileError::Kind::system, true});
}
}  // namespace

bool unchangedSince(int fd, const struct stat& before, const std::filesystem::path& path) {
    struct stat now {};
    struct stat named {};
    return ::fstat(fd, &now) == 0 && now.st_size == before.st_size &&
           now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
           now.st_mtim.tv_nsec == before.st_mtim.tv_nsec && ::stat(path.c_str(), &named) == 0 &&
           named.st_dev == before.st_dev && named.st_ino == before.st_ino;
}

namespace {

// Reads `fd` to its end. `named`: `path` is where it was opened, so a regular file replaced
// under that name meanwhile counts as changed too.
std::expected<std::string, FileError> readAll(int fd, const std::filesystem::path& path,
                                              std::uint64_t maxBytes, bool named) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return failure(path);
    if (S_ISDIR(info.st_mode))
        return failure(path, EISDIR);
    const std::uint64_t claimed = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    if (claimed > maxBytes)
        return failure(path, EFBIG);
    // Room for the size the file claims plus one byte, so the end of a regular file is seen
    // without growing the buffer; files that grow or report no size (pipes) double it, up to
    // one byte past the limit, which tells a stream that goes on from one that ends there. The
    // buffer is not zero-filled first: on large files that alone costs as much as the read.
    const std::uint64_t cap = maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1;
    std::string content;
    std::size_t filled = 0;
    std::size_t room = static_cast<std::size_t>(std::min(claimed + 1, cap));
    int code = 0;
    bool atEnd = false;
    while (!atEnd && code == 0) {
        content.resize_and_overwrite(room, [&](char* data, std::size_t offered) {
            // GCC 12's library may offer the whole capacity, more than asked for: the limit
            // counts only what was asked.
            const std::size_t size = std::min(offered, room);
            if (filled == 0)
                internal::adviseHugePages(data, size);
            while (filled < size) {
                const ssize_t n = ::read(fd, data + filled, size - filled);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    code = errno;
                    break;
                }
                if (n == 0) {
                    atEnd = true;
                    break;
                }
                filled += static_cast<std::size_t>(n);
            }
            return filled;
        });
        if (!atEnd && code == 0 && filled > maxBytes)
            code = EFBIG;
        room = static_cast<std::size_t>(
            std::min<std::uint64_t>(std::max<std::uint64_t>(std::uint64_t{room} * 2, 65536), cap));
    }
    // A regular file written to (or replaced) meanwhile may have given half of its old and
    // half of its new content; a pipe or a device has no such state to compare.
    struct stat now {};
    const bool changed = code == 0 && S_ISREG(info.st_mode) &&
                         (named ? !unchangedSince(fd, info, path)
                                : ::fstat(fd, &now) != 0 || now.st_size != info.st_size ||
                                      now.st_mtim.tv_sec != info.st_mtim.tv_sec ||
                                      now.st_mtim.tv_nsec != info.st_mtim.tv_nsec);
    if (code != 0)
        return failure(path, code);
    if (changed)
        return std::unexpected(FileError{0, path, FileError::Kind::changedWhileRead});
    return content;
}

}  // namespace

std::expected<std::string, FileError> readWholeFile(const std::filesystem::path& path,
                                                    std::uint64_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(path);
    auto content = readAll(fd, path, maxBytes, true);
    ::close(fd);
    return content;
}

std::expected<std::string, FileError> readWholeStream(int fd, const std::filesystem::path& path,
                                                      std::uint64_t maxBytes) {
    return readAll(fd, path, maxBytes, false);
}

namespace {

// The named temporary files in existence, for removeTemporaryFilesNow.
class TemporaryFileList {
  public:
    void add(const std::filesystem::path& path) {
        const std::lock_guard lock(mutex_);
        paths_.insert(path.string());
    }
    void remove(const std::filesystem::path& path) noexcept {
        const std::lock_guard lock(mutex_);
        paths_.erase(path.string());
    }
    void unlinkAll() noexcept {
        const std::lock_guard lock(mutex_);
        for (const std::string& path : paths_)
            ::unlink(path.c_str());
        paths_.clear();
    }

  private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

TemporaryFileList& temporaryFiles() {
    static TemporaryFileList list;
    return list;
}

// Removes a named temporary file and forgets it.
void unlinkTemporary(std::filesystem::path& path) noexcept {
    if (path.empty())
        return;
    ::unlink(path.c_str());
    temporaryFiles().remove(path);
    path.clear();
}

std::uint64_t randomWord(int attempt) {
    std::uint64_t word = 0;
    if (::getrandom(&word, sizeof word, 0) != sizeof word)
        word = static_cast<std::uint64_t>(::clock()) * 6364136223846793005ULL +
               static_cast<std::uint64_t>(attempt);
    return word;
}

// ".NAME.RANDOM" in `folder`. Built by appending and formatting only: GCC 12 at -O3 reports a
// false -Wrestrict overlap for "." + std::string, which inserts at the front of the string.
std::filesystem::path temporaryName(const std::filesystem::path& folder, const std::string& name,
                                    int attempt) {
    return folder / fmt::format(".{}.{:016x}", name, randomWord(attempt));
}

// A replaced file keeps its permission bits.
void takeOverMode(int fd, const std::filesystem::path& destination) {
    struct stat existing {};
    if (::stat(destination.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
}

// An unnamed file in `folder`, or -1 with errno set. Naming it later needs /proc (linkat of
// /proc/self/fd/N): without it the file could never be placed, so none is made.
int openUnnamed(const std::filesystem::path& folder) {
#ifdef O_TMPFILE
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    if (!procMounted) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // Readable too, so that it can be handed on as a stream (FinishedFile::writeTo).
    return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
#else
    (void)folder;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// The file system or the kernel cannot make unnamed files (EISDIR: a kernel that predates them
// takes the flag for O_DIRECTORY).
bool lacksUnnamedFiles(int code) {
    return code == EOPNOTSUPP || code == EISDIR || code == EINVAL;
}

void syncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::expected<AtomicFileWriter, FileError> AtomicFileWriter::create(
    std::filesystem::path destination, TemporaryFile kind) {
    std::error_code error;
    destination = std::filesystem::absolute(destination, error);
    if (error)
        return failure(destination, error.value());
    // Only a regular file is replaced: placing over a device or a FIFO would swap it for a
    // file. A symbolic link is replaced by the file, as rename() does; over a folder placing
    // fails (EISDIR), leaving it as it was.
    struct stat present {};
    if (::lstat(destination.c_str(), &present) == 0 && !S_ISREG(present.st_mode) &&
        !S_ISLNK(present.st_mode) && !S_ISDIR(present.st_mode))
        return std::unexpected(FileError{0, destination, FileError::Kind::notARegularFile});
    const std::filesystem::path folder = destination.parent_path();
    if (kind == TemporaryFile::unnamedWherePossible) {
        const int fd = openUnnamed(folder);
        if (fd >= 0) {
            takeOverMode(fd, destination);
            return AtomicFileWriter(std::move(destination), {}, fd);
        }
        if (!lacksUnnamedFiles(errno))
            return folderFailure(folder);
    }
    // The named file is opened with O_EXCL under a random name rather than with mkstemp:
    // mkstemp creates it 0600, and fixing that up needs umask(), which is process-wide and
    // would briefly change the mode of files other threads create.
    const std::string name = destination.filename().string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path temporary = temporaryName(folder, name, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return folderFailure(folder);
        }
        takeOverMode(fd, destination);
        temporaryFiles().add(temporary);
        return AtomicFileWriter(std::move(destination), temporary, fd);
    }
    return folderFailure(folder, EEXIST);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path destination,
                                   std::filesystem::path temporary, int fd)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd) {
    buffer_.reserve(kBufferSize);
}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      fd_(other.fd_),
      buffer_(std::move(other.buffer_)),
      written_(other.written_),
      writeBackFrom_(other.writeBackFrom_),
      sync_(std::move(other.sync_)),
      syncRequested_(other.syncRequested_),
      syncTried_(other.syncTried_) {
    other.fd_ = -1;
    other.temporary_.clear();
}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::discard() noexcept {
    sync_.reset();  // stops syncing before the file goes
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    unlinkTemporary(temporary_);
}

std::expected<void, FileError> AtomicFileWriter::flushBuffer() {
    auto written = writeAll(buffer_);
    buffer_.clear();
    return written;
}

std::expected<void, FileError> AtomicFileWriter::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failure(destination_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        written_ += static_cast<std::uint64_t>(n);
    }
    startWriteBack();
    return {};
}

// Writing back a large file only in commit()'s fsync leaves the whole file to wait for at the
// end; starting it while later data is still being produced overlaps the two. This is a hint:
// it does not wait, and its errors are left alone because the fsync in commit() reports any
// failed write-back of the file (and fails the commit). Every few dozen megabytes a sync runs
// in the background too; commit() fails with the error of any of those.
void AtomicFileWriter::startWriteBack() noexcept {
#if defined(__linux__) && defined(SYNC_FILE_RANGE_WRITE)
    if (written_ - writeBackFrom_ < kWriteBackStep)
        return;
    ::sync_file_range(fd_, static_cast<off_t>(writeBackFrom_),
                      static_cast<off_t>(written_ - writeBackFrom_), SYNC_FILE_RANGE_WRITE);
    writeBackFrom_ = written_;
#endif
    if (written_ - syncRequested_ < kSyncStep)
        return;
    syncRequested_ = written_;
    if (!syncTried_) {
        syncTried_ = true;
        try {
            sync_ = std::make_unique<internal::BackgroundSync>(fd_);
        } catch (const std::exception&) {
            // No thread to be had: commit() syncs everything at once.
        }
    }
    if (sync_)
        sync_->request();
}

std::expected<void, FileError> AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0)
        return failure(destination_, EBADF);
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        buffer_.append(bytes);
        return {};
    }
    auto written = flushBuffer();
    // Large pieces go straight to the file instead of through the buffer.
    if (written && bytes.size() >= kBufferSize)
        written = writeAll(bytes);
    else if (written)
        buffer_.append(bytes);
    if (!written)
        discard();
    return written;
}

std::expected<void, FileError> AtomicFileWriter::overwrite(std::uint64_t offset,
                                                           std::string_view bytes) {
    if (fd_ < 0)
        return failure(destination_, EBADF);
    if (offset > size() || bytes.size() > size() - offset) {
        discard();
        return failure(destination_, EINVAL);
    }
    // The part already in the file is written in place, the rest is still in the buffer.
    while (offset < written_ && !bytes.empty()) {
        const auto inFile =
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), written_ - offset));
        const ssize_t n = ::pwrite(fd_, bytes.data(), inFile, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            auto failed = failure(destination_);
            discard();
            return failed;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::uint64_t>(n);
    }
    if (!bytes.empty())
        std::memcpy(buffer_.data() + (offset - written_), bytes.data(), bytes.size());
    return {};
}

std::expected<FinishedFile, FileError> AtomicFileWriter::finish() {
    if (fd_ < 0)
        return failure(destination_, EBADF);
    if (auto flushed = flushBuffer(); !flushed) {
        discard();
        return std::unexpected(flushed.error());
    }
    if (sync_) {
        const int code = sync_->stop();
        sync_.reset();
        if (code != 0) {
            discard();
            return failure(destination_, code);
        }
    }
    if (::fsync(fd_) != 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    if (!temporary_.empty()) {
        // A named file needs no descriptor to be placed; a close that fails may mean lost data.
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            const int code = errno;
            discard();
            return failure(destination_, code);
        }
    }
    FinishedFile finished(destination_, std::move(temporary_), fd_);
    temporary_.clear();
    fd_ = -1;
    return finished;
}

std::expected<void, FileError> AtomicFileWriter::commit() {
    auto finished = finish();
    if (!finished)
        return std::unexpected(finished.error());
    return finished->place();
}

FinishedFile::FinishedFile(std::filesystem::path destination, std::filesystem::path temporary,
                           int fd)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd) {}

FinishedFile::FinishedFile(FinishedFile&& other) noexcept
    : destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      fd_(other.fd_) {
    other.temporary_.clear();
    other.fd_ = -1;
}

FinishedFile& FinishedFile::operator=(FinishedFile&& other) noexcept {
    if (this != &other) {
        discard();
        destination_ = std::move(other.destination_);
        temporary_ = std::move(other.temporary_);
        fd_ = other.fd_;
        other.temporary_.clear();
        other.fd_ = -1;
    }
    return *this;
}

FinishedFile::~FinishedFile() {
    discard();
}

void FinishedFile::discard() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    unlinkTemporary(temporary_);
}

std::expected<void, FileError> FinishedFile::writeTo(int fd) {
    if (empty())
        return {};
    const int source = fd_ >= 0 ? fd_ : ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    std::string buffer(kBufferSize, '\0');
    int code = 0;
    for (off_t offset = 0; code == 0;) {
        const ssize_t n = ::pread(source, buffer.data(), buffer.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            code = n < 0 ? errno : 0;
            break;
        }
        offset += n;
        for (ssize_t done = 0; done < n && code == 0;) {
            const ssize_t written =
                ::write(fd, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (written < 0 && errno != EINTR)
                code = errno;
            else if (written > 0)
                done += written;
        }
    }
    if (source != fd_)
        ::close(source);
    discard();
    if (code != 0)
        return failure(destination_, code);
    return {};
}

void removeTemporaryFilesNow() noexcept {
    temporaryFiles().unlinkAll();
}

std::expected<void, FileError> FinishedFile::place() {
    if (empty())
        return {};
    const std::filesystem::path folder = destination_.parent_path();
    if (fd_ >= 0) {
        // An unnamed file gets a hidden name first (a link cannot replace a file), then the
        // rename below puts it in place in one step.
        const std::string source = fmt::format("/proc/self/fd/{}", fd_);
        const std::string name = destination_.filename().string();
        int code = EEXIST;
        for (int attempt = 0; attempt < 100 && code == EEXIST; ++attempt) {
            std::filesystem::path linked = temporaryName(folder, name, attempt);
            temporaryFiles().add(linked);
            if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                temporary_ = std::move(linked);
                code = 0;
            } else {
                code = errno;
                temporaryFiles().remove(linked);
            }
        }
        ::close(fd_);
        fd_ = -1;
        if (code != 0)
            return folderFailure(folder, code);
    }
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    temporaryFiles().remove(temporary_);
    temporary_.clear();
    // Make the rename itself durable.
    syncFolder(folder);
    return {};
}

std::expected<void, FileError> writeFileAtomically(const std::filesystem::path& destination,
                                                   std::string_view bytes) {
    auto writer = AtomicFileWriter::create(destination);
    if (!writer)
        return std::unexpected(writer.error());
    if (auto written = writer->write(bytes); !written)
        return written;
    return writer->commit();
}

}  // namespace sw
