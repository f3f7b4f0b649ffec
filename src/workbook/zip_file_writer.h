// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Writes a ZIP archive straight into a file, atomically (see AtomicFileWriter): entries given
// whole are deflated or stored like ZipWriter's; an entry given in pieces is deflated as it
// comes, so it is never held in memory as a whole. The records are those ZipWriter writes, with
// the same limits (no ZIP64, no data descriptors: a streamed entry's local header is filled in
// once the entry is complete).

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/io/file_error.h"
#include "core/io/file_io.h"
#include "workbook/zip_error.h"

namespace sw {

class ZipFileWriter {
  public:
    // ZipError: the archive would need ZIP64; FileError: the file system refused the write.
    using Error = std::variant<ZipError, FileError>;

    // Starts the temporary file beside `destination`.
    [[nodiscard]] static std::expected<ZipFileWriter, Error> create(
        const std::filesystem::path& destination,
        std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now());

    ZipFileWriter(ZipFileWriter&&) noexcept;
    ZipFileWriter& operator=(ZipFileWriter&&) noexcept;
    ~ZipFileWriter();

    // Appends a whole entry, deflated or stored, whichever is smaller. Not while a streamed
    // entry is open.
    [[nodiscard]] std::expected<void, Error> addEntry(std::string_view name, std::string_view data);
    // Opens a deflated entry whose data follows through appendToEntry.
    [[nodiscard]] std::expected<void, Error> beginEntry(std::string_view name);
    [[nodiscard]] std::expected<void, Error> appendToEntry(std::string_view data);
    // Completes the open entry and fills in its local header.
    [[nodiscard]] std::expected<void, Error> endEntry();
    // Writes the central directory and syncs: the archive is complete but not in place (see
    // FinishedFile). The writer is spent.
    [[nodiscard]] std::expected<FinishedFile, Error> finishUnplaced();
    // finishUnplaced(), then puts the file in place.
    [[nodiscard]] std::expected<void, Error> commit();

    // After any failure the temporary file is gone and every further call fails the same way;
    // a writer dropped before commit() removes its temporary file too.

  private:
    struct State;
    explicit ZipFileWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sw
