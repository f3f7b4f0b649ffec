// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The bytes of a ZIP archive: held in memory, or a file that stays open and is read where asked.
// A workbook of a hundred megabytes is then not held in memory while it is open; only the
// pieces of the entry being decoded are.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/io/file_error.h"
#include "workbook/zip_error.h"

namespace sw {

class ZipSource {
  public:
    [[nodiscard]] static ZipSource fromBytes(std::string bytes);
    // Opens the regular file at `path` and keeps it open. Anything else that reads (a pipe, a
    // device) is read whole into memory instead. Fails with the file system's error.
    [[nodiscard]] static std::expected<ZipSource, FileError> openFile(
        const std::filesystem::path& path);

    ZipSource(ZipSource&& other) noexcept;
    ZipSource& operator=(ZipSource&&) = delete;
    ZipSource(const ZipSource&) = delete;
    ZipSource& operator=(const ZipSource&) = delete;
    ~ZipSource();

    [[nodiscard]] std::uint64_t size() const noexcept { return size_; }
    [[nodiscard]] bool inMemory() const noexcept { return fd_ < 0; }

    // The `count` bytes at `offset` (which the caller keeps within size()): a view of the bytes
    // in memory, or of `scratch` after reading them from the file into it. Fails with
    // ZipError::Kind::fileChanged when the file does not read back as many bytes or a read
    // fails. Safe to call from several threads at once, each with its own scratch.
    [[nodiscard]] std::expected<std::string_view, ZipError> bytes(std::uint64_t offset,
                                                                  std::size_t count,
                                                                  std::string& scratch) const;
    // The same, into `out`.
    [[nodiscard]] std::expected<void, ZipError> copy(std::uint64_t offset, std::size_t count,
                                                     char* out) const;

    // Fails with ZipError::Kind::fileChanged when the open file's size or modification time is
    // no longer what it was at opening: it was written to in place, and what was read of it
    // before may no longer fit with what would be read now. A file replaced by another (saved
    // under the same name) is no change: the one opened is still read.
    [[nodiscard]] std::expected<void, ZipError> checkUnchanged() const;

  private:
    ZipSource() = default;

    std::string bytes_;  // the whole archive, when it is not read from a file
    int fd_ = -1;
    std::uint64_t size_ = 0;
    timespec modified_{};
};

}  // namespace sw
