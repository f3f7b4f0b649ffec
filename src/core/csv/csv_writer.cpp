// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_writer.h"

#include <vector>

#include "core/csv/csv_row_writer.h"
#include "core/internal/csv_format.h"

namespace sw {

namespace {

// Writes whole tables as CSV by passing them row by row to a CSVRowWriter, which formats, checks
// and outputs them. writeCSV gives that writer a file and formatCSV a callback; both then run
// writeRows, which also finishes the writer. csvText collects formatCSV's pieces in a string. The
// first error ends the work and is returned.
constexpr std::size_t kProgressRows = 16384;

// Hands every row of the table to `writer`, then finishes it.
std::expected<void, CSVWriteError> writeRows(CSVRowWriter& writer, const DataTable& table,
                                             const ProgressCallback& progress) {
    const std::size_t rows = table.rowCount();
    // Reused for every row to keep its allocation.
    std::vector<std::string_view> cells;
    for (std::size_t r = 0; r < rows; ++r) {
        cells.clear();
        table.forEachCell(r, [&](std::size_t, std::string_view text) { cells.push_back(text); });
        if (auto appended = writer.appendRow(cells); !appended)
            return appended;
        // First called after row index 16383, so shorter tables report nothing from here.
        if (progress && r % kProgressRows == kProgressRows - 1)
            progress(static_cast<double>(r + 1) / static_cast<double>(rows));
    }
    // Needed for a table without rows too: it sends out what the writer still holds.
    return writer.finish();
}

}  // namespace

bool needsQuoting(std::string_view cell, char delimiter) noexcept {
    return internal::holdsSpecial(cell, delimiter);
}

std::expected<void, CSVWriteError> writeCSV(const DataTable& table, char delimiter,
                                            const std::filesystem::path& path,
                                            const ProgressCallback& progress) {
    auto writer = CSVRowWriter::create(path, delimiter, table.isKnownValidUTF8());
    if (!writer)
        return std::unexpected(std::move(writer.error()));
    if (auto written = writeRows(*writer, table, progress); !written)
        return written;
    // Reported only once finish() has succeeded.
    if (progress)
        progress(1.0);
    return {};
}

std::expected<void, CSVError> formatCSV(const DataTable& table, char delimiter,
                                        const std::function<void(std::string_view)>& consume) {
    auto writer = CSVRowWriter::create(consume, delimiter);
    // This form of create fails only for a non-ASCII delimiter, with a CSVError, so there is one
    // to dereference.
    if (!writer)
        return std::unexpected(*writer.error().csvError());
    // Without a file the only failure is a cell that is not UTF-8.
    if (auto written = writeRows(*writer, table, {}); !written)
        return std::unexpected(*written.error().csvError());
    return {};
}

std::expected<std::string, CSVError> csvText(const DataTable& table, char delimiter) {
    std::string out;
    auto written = formatCSV(table, delimiter, [&](std::string_view bytes) { out.append(bytes); });
    if (!written)
        return std::unexpected(written.error());
    return out;
}

}  // namespace sw
