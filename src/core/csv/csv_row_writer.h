// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Writing a CSV file row by row, for rows that are made while the file is written (an export
// that anonymises and writes in one pass). writeCSV writes a whole table through it.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/csv/csv_error.h"
#include "core/io/file_io.h"

namespace sw {

// Appends one row to `out` exactly as CSVRowWriter::appendRow formats it (`firstRow`: the
// file's first row): for batches of rows formatted on several threads and written with
// appendFormatted.
void appendCSVRow(std::string& out, std::span<const std::string_view> cells, char delimiter,
                  bool firstRow);

// The offset of the first byte of `bytes` that does not start well-formed UTF-8, or npos.
[[nodiscard]] std::size_t firstNonUTF8Byte(std::string_view bytes) noexcept;

class CSVRowWriter {
  public:
    // Starts a temporary file beside `path` (see AtomicFileWriter). Fails with writeFailed when
    // the delimiter is not an ASCII character, or with the file system's error.
    // `cellsKnownValidUTF8`: the caller vouches that every cell will be well-formed UTF-8 (cut
    // from a table that is, see DataTable::isKnownValidUTF8), so the output is not checked.
    [[nodiscard]] static std::expected<CSVRowWriter, CSVWriteError> create(
        const std::filesystem::path& path, char delimiter, bool cellsKnownValidUTF8 = false);

    // The same formatting handed to `consume` in pieces of about a megabyte, valid only during
    // the call, instead of a file (the last piece comes from finish()).
    [[nodiscard]] static std::expected<CSVRowWriter, CSVWriteError> create(
        std::function<void(std::string_view)> consume, char delimiter);

    CSVRowWriter(CSVRowWriter&&) noexcept;
    CSVRowWriter& operator=(CSVRowWriter&&) noexcept;
    ~CSVRowWriter();

    // Appends the next row. Output is checked for UTF-8 and written in pieces of about a
    // megabyte, so a cell that is not valid UTF-8 may be reported (writeFailed with its row)
    // only by a later call or by finish(). After a failure the temporary file is gone and every
    // further call fails the same way.
    [[nodiscard]] std::expected<void, CSVWriteError> appendRow(
        std::span<const std::string_view> cells);
    // Appends rows formatted elsewhere, exactly as appendRow formats them (one thread each
    // formats a batch of rows: see appendCSVRow), and already checked for UTF-8.
    [[nodiscard]] std::expected<void, CSVWriteError> appendFormatted(std::string_view bytes,
                                                                     std::uint64_t rows);
    // Writes the rest and syncs: the file is complete but not in place (see FinishedFile). A
    // writer made with `consume` hands over an empty FinishedFile. The writer is spent.
    [[nodiscard]] std::expected<FinishedFile, CSVWriteError> finishUnplaced();
    // finishUnplaced(), then puts the file in place.
    [[nodiscard]] std::expected<void, CSVWriteError> finish();

    // The number of rows appended so far.
    [[nodiscard]] std::uint64_t rowCount() const noexcept;

  private:
    struct State;
    explicit CSVRowWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sw
