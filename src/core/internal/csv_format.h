// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Formatting pieces shared by the CSV writers (a whole table, or rows one by one).

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace sw::internal {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// True when the text holds the delimiter, a double quote, LF or CR.
[[nodiscard]] bool holdsSpecial(std::string_view text, char delimiter) noexcept;

inline constexpr bool isContinuationByte(char c) noexcept {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Appends a row of `length` cells, cell `c` being `cellAt(c)`, quoting the cells that need it.
// `firstRow` marks the file's first row.
template <typename CellAt>
char* appendQuotingCells(char* out, std::size_t length, CellAt&& cellAt, bool firstRow,
                         char delimiter, bool& split) {
    for (std::size_t c = 0; c < length; ++c) {
        if (c > 0)
            *out++ = delimiter;
        std::string_view cell = cellAt(c);
        if (!cell.empty() && isContinuationByte(cell[0]))
            split = true;
        // A reader drops one U+FEFF after the byte-order mark; quoting keeps a first cell
        // that begins with one intact.
        const bool keepMark = firstRow && c == 0 && cell.starts_with(kByteOrderMark);
        if (!keepMark && !holdsSpecial(cell, delimiter)) {
            if (!cell.empty())
                std::memcpy(out, cell.data(), cell.size());
            out += cell.size();
            continue;
        }
        *out++ = '"';
        // Runs between double quotes are copied whole; each double quote is doubled.
        for (;;) {
            const std::size_t quote = cell.find('"');
            const std::size_t run = quote == std::string_view::npos ? cell.size() : quote + 1;
            if (run > 0)
                std::memcpy(out, cell.data(), run);
            out += run;
            if (quote == std::string_view::npos)
                break;
            *out++ = '"';
            cell.remove_prefix(run);
        }
        *out++ = '"';
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The most bytes formatCSVRow writes for `cells`: every byte doubled, two quotes and a
// delimiter per cell, CR LF.
[[nodiscard]] inline std::size_t formattedCSVRowBound(std::span<const std::string_view> cells) {
    std::size_t bytes = 0;
    for (const std::string_view cell : cells)
        bytes += cell.size();
    return 2 * bytes + 3 * cells.size() + 2;
}

// Writes one row of a CSV file at `out` (room for formattedCSVRowBound bytes and 64 more),
// quoting the cells that need it, and returns the end. `firstRow` marks the file's first row.
char* formatCSVRow(char* out, std::span<const std::string_view> cells, char delimiter,
                   bool firstRow);

// Appends one formatted row to `out`.
void appendCSVRow(std::string& out, std::span<const std::string_view> cells, char delimiter,
                  bool firstRow);

}  // namespace sw::internal
