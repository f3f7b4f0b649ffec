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

// The whole content of the file at `path`. Fails with the system's error, or with
// FileError::Kind::changedWhileRead when a regular file's size or modification time, or the
// file at `path`, is not the same after the read as before.
[[nodiscard]] std::expected<std::string, FileError> readWholeFile(
    const std::filesystem::path& path);

// True when the open file `fd`, of which `before` was taken with fstat, still has the same
// size and modification time, and `path` still names it.
[[nodiscard]] bool unchangedSince(int fd, const struct stat& before,
                                  const std::filesystem::path& path);

// Writes a file so that readers see either the old content or the complete new one.
//
// A destination that exists must be a regular file, a symbolic link (which is replaced) or a
// folder (the rename fails): anything else, such as a device or a FIFO, fails with
// FileError::Kind::notARegularFile before a file is made.
// The data goes to a temporary file in the destination's folder; commit() flushes and syncs it
// and renames it over the destination. If commit() is never reached or fails, the temporary
// file is removed and an existing destination is left byte-for-byte unchanged.
class AtomicFileWriter {
  public:
    [[nodiscard]] static std::expected<AtomicFileWriter, FileError> create(
        std::filesystem::path destination);

    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&&) = delete;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    // Appends bytes; they are buffered and written in large blocks, and the system is asked to
    // start putting written data on disk every few megabytes so that commit() has little left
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
    // Writes what is buffered, syncs, and renames the file into place. The writer is spent.
    [[nodiscard]] std::expected<void, FileError> commit();

  private:
    AtomicFileWriter(std::filesystem::path destination, std::filesystem::path temporary, int fd);
    [[nodiscard]] std::expected<void, FileError> flushBuffer();
    [[nodiscard]] std::expected<void, FileError> writeAll(std::string_view bytes);
    void startWriteBack() noexcept;
    void discard() noexcept;

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t written_ = 0;        // bytes handed to the file so far
    std::uint64_t writeBackFrom_ = 0;  // where data not yet sent on to the disk begins
    // Large files are synced in steps while they are written (see BackgroundSync).
    std::unique_ptr<internal::BackgroundSync> sync_;
    std::uint64_t syncRequested_ = 0;  // bytes written when the last step was asked for
    bool syncTried_ = false;
};

// Writes `bytes` to `destination` atomically (see AtomicFileWriter).
[[nodiscard]] std::expected<void, FileError> writeFileAtomically(
    const std::filesystem::path& destination, std::string_view bytes);

}  // namespace sw
