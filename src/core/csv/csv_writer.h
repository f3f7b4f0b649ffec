// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Writing a DataTable as a delimited text file for spreadsheet programs: UTF-8 with a
// byte-order mark, CR LF after every row (the last one too), and RFC 4180 quoting only where a
// cell needs it. Rows are written as they are: short rows stay short, a row without cells is an
// empty line. Nothing here keeps state; every function may run on any thread.

#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/csv/csv_error.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"

namespace sw {

// True when the cell holds the delimiter, a double quote, LF or CR. Such a cell is written
// in double quotes with each double quote doubled; nothing else (spaces, other tabs) causes
// quoting.
[[nodiscard]] bool needsQuoting(std::string_view cell, char delimiter) noexcept;

// Writes the table to `path` atomically (a temporary file in the same folder, synced, then
// renamed over `path`). Rows are streamed to the file, not assembled in memory first.
// Fails with CSVError writeFailed (and the row) when a cell is not valid UTF-8 or the
// delimiter is not an ASCII character, or with the file system's error passed on unchanged.
// After any failure no temporary file is left and an existing file at `path` is unchanged.
// `progress` hears the fraction of rows written.
[[nodiscard]] std::expected<void, CSVWriteError> writeCSV(const DataTable& table, char delimiter,
                                                          const std::filesystem::path& path,
                                                          const ProgressCallback& progress = {});

// Formats the table exactly as writeCSV writes it and hands the bytes to `consume` in order, in
// pieces of about a megabyte that stay valid only during the call. Fails like csvText, possibly
// after some pieces were handed on.
[[nodiscard]] std::expected<void, CSVError> formatCSV(
    const DataTable& table, char delimiter, const std::function<void(std::string_view)>& consume);

// The bytes writeCSV would write, for small tables and tests.
[[nodiscard]] std::expected<std::string, CSVError> csvText(const DataTable& table, char delimiter);

}  // namespace sw
