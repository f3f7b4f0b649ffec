// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading whole files and writing files atomically.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/io/file_error.h"

namespace sw {

namespace internal {
class BackgroundSync;
}

// The whole content of the file at `path`: a regular file, or a pipe, device or anything else
// that can be read to its end. More than `maxBytes` fails with EFBIG: a regular file claiming
// more at once, a stream once it has delivered more (an endless device behind a table's name).
// A regular file whose size or modification time, or the file at `path`, is not the same after
// the read as before fails with FileError::Kind::changedWhileRead.
[[nodiscard]] std::expected<std::string, FileError> readWholeFile(
    const std::filesystem::path& path, std::uint64_t maxBytes = UINT64_MAX);
// The same for the open descriptor `fd` (standard input), read from where it stands; `path`
// names it in errors. The descriptor stays open.
[[nodiscard]] std::expected<std::string, FileError> readWholeStream(
    int fd, const std::filesystem::path& path, std::uint64_t maxBytes = UINT64_MAX);

// A complete file, written and synced, that does not yet stand under its name. place() puts it
// there, replacing what was there in one step, and syncs the folder so that the new name lasts
// too; dropping it (the destructor, or discard()) leaves no trace. This is the hand-over point of
// an export: the work that wrote the file decides nothing about placing it, the caller places it
// only while the result is still wanted. Move-only; any thread, one at a time.
class FinishedFile {
  public:
    FinishedFile() = default;  // holds nothing: place() does nothing and succeeds
    FinishedFile(FinishedFile&& other) noexcept;
    FinishedFile& operator=(FinishedFile&& other) noexcept;
    FinishedFile(const FinishedFile&) = delete;
    FinishedFile& operator=(const FinishedFile&) = delete;
    ~FinishedFile();

    // The path the file will stand under once placed.
    [[nodiscard]] const std::filesystem::path& destination() const noexcept { return destination_; }
    [[nodiscard]] bool empty() const noexcept { return fd_ < 0 && temporary_.empty(); }
    // Gives the file its name. On failure the file is gone and the destination unchanged. The
    // handle is spent either way.
    [[nodiscard]] std::expected<void, FileError> place();
    // Writes the file's content to `fd` (standard output) instead of giving it a name, then
    // removes it. The handle is spent either way.
    [[nodiscard]] std::expected<void, FileError> writeTo(int fd);
    // Removes the file; the destination stays as it was.
    void discard() noexcept;

  private:
    friend class AtomicFileWriter;
    FinishedFile(std::filesystem::path destination, std::filesystem::path temporary, int fd);

    std::filesystem::path destination_;
    std::filesystem::path temporary_;  // the named temporary file; empty for an unnamed one
    int fd_ = -1;                      // the open unnamed file; -1 for a named one
};

// Where an AtomicFileWriter keeps the data until the file is placed.
enum class TemporaryFile {
    // An unnamed file in the destination's folder (O_TMPFILE), which nothing but a successful
    // place() ever names: a killed process or a power cut leaves nothing behind. Where the file
    // system cannot make one, a named file as below.
    unnamedWherePossible,
    // A hidden file beside the destination (".NAME.RANDOM"), removed on every failure and when
    // dropped, but left behind when the process is killed.
    named,
};

// True when the open file `fd`, of which `before` was taken with fstat, still has the same
// size and modification time, and `path` still names it.
[[nodiscard]] bool unchangedSince(int fd, const struct stat& before,
                                  const std::filesystem::path& path);

// Writes a file so that readers see either the old content or the complete new one.
//
// A destination that exists must be a regular file, a symbolic link (which is replaced) or a
// folder (placing fails): anything else, such as a device or a FIFO, fails with
// FileError::Kind::notARegularFile before a file is made.
// The data goes to a temporary file in the destination's folder (see TemporaryFile); finish()
// flushes and syncs it and hands it over unplaced, commit() also places it. If neither is
// reached or they fail, the temporary file is removed and an existing destination is left
// byte-for-byte unchanged.
class AtomicFileWriter {
  public:
    [[nodiscard]] static std::expected<AtomicFileWriter, FileError> create(
        std::filesystem::path destination,
        TemporaryFile temporary = TemporaryFile::unnamedWherePossible);

    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&&) = delete;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Appends bytes; they are buffered and written in large blocks, and the system is asked to
    // start putting written data on disk every few megabytes so that finish() has little left
    // to wait for. After a failure the temporary file is already removed and every further
    // call fails.
    [[nodiscard]] std::expected<void, FileError> write(std::string_view bytes);
    // Replaces bytes written earlier, from `offset` on (`offset + bytes.size()` must not pass
    // size()): for a header whose fields are known only once the data behind it is written.
    // Fails and discards like write().
    [[nodiscard]] std::expected<void, FileError> overwrite(std::uint64_t offset,
                                                           std::string_view bytes);
    // The number of bytes written so far, buffered ones included.
    [[nodiscard]] std::uint64_t size() const noexcept { return written_ + buffer_.size(); }
    // True when the data goes to an unnamed file (see TemporaryFile).
    [[nodiscard]] bool isUnnamed() const noexcept { return temporary_.empty() && fd_ >= 0; }
    // Writes what is buffered and syncs; the file is complete but not in place. The writer is
    // spent.
    [[nodiscard]] std::expected<FinishedFile, FileError> finish();
    // finish(), then FinishedFile::place().
    [[nodiscard]] std::expected<void, FileError> commit();

  private:
    AtomicFileWriter(std::filesystem::path destination, std::filesystem::path temporary, int fd);
    [[nodiscard]] std::expected<void, FileError> flushBuffer();
    [[nodiscard]] std::expected<void, FileError> writeAll(std::string_view bytes);
    void startWriteBack() noexcept;
    void discard() noexcept;

    std::filesystem::path destination_;
    std::filesystem::path temporary_;  // empty for an unnamed file
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t written_ = 0;        // bytes handed to the file so far
    std::uint64_t writeBackFrom_ = 0;  // where data not yet sent on to the disk begins
    // Large files are synced in steps while they are written (see BackgroundSync).
    std::unique_ptr<internal::BackgroundSync> sync_;
    std::uint64_t syncRequested_ = 0;  // bytes written when the last step was asked for
    bool syncTried_ = false;
};

// Removes the named temporary files of every AtomicFileWriter and FinishedFile still alive: for a
// process about to end at once (a second interrupt), whose destructors will not run. Unnamed
// files need nothing, they go with the process. Any thread.
void removeTemporaryFilesNow() noexcept;

// Writes `bytes` to `destination` atomically (see AtomicFileWriter).
[[nodiscard]] std::expected<void, FileError> writeFileAtomically(
    const std::filesystem::path& destination, std::string_view bytes);

}  // namespace sw
