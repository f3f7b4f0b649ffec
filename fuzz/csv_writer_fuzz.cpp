// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Writes arbitrary rows with the CSV row writer and reads the bytes back: the reader must give
// the rows written (a row without cells reads as one empty cell, and trailing rows without
// text are dropped), and a cell that is not UTF-8 must fail the write instead.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv/csv_reader.h"
#include "core/csv/csv_row_writer.h"
#include "core/text/utf8.h"
#include "fuzz_table.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char delimiter = ";,\t|"[data[0] % 4];
    const sw::fuzz::Rows rows = sw::fuzz::rowsFromBytes(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    std::string written;
    auto writer =
        sw::CSVRowWriter::create([&](std::string_view piece) { written.append(piece); }, delimiter);
    check(writer.has_value());
    bool valid = true;
    bool failed = false;
    for (const auto& row : rows) {
        std::vector<std::string_view> cells(row.begin(), row.end());
        for (const std::string_view cell : cells)
            valid = valid && sw::firstInvalidUTF8(cell) == std::string_view::npos;
        if (!writer->appendRow(cells))
            failed = true;
    }
    if (!failed && !writer->finish())
        failed = true;
    check(failed == !valid);  // exactly the rows with a cell that is not UTF-8 fail
    if (failed)
        return 0;

    check(written.starts_with("\xEF\xBB\xBF"));
    auto text = sw::decodeCSVText(written);
    check(text.has_value());
    sw::fuzz::Rows expected = rows;
    for (auto& row : expected)
        if (row.empty())
            row.emplace_back();
    const auto blank = [](const std::vector<std::string>& row) {
        for (const auto& cell : row)
            if (!cell.empty())
                return false;
        return true;
    };
    while (!expected.empty() && blank(expected.back()))
        expected.pop_back();
    check(sw::parseCSV(std::move(*text), delimiter).toRows() == expected);
    return 0;
}
