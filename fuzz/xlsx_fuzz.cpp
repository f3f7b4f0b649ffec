// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Opens arbitrary bytes as a workbook and reads every sheet; each table must be the rectangle
// the reading rules promise.
//
// Input is either a whole workbook file, or, when it starts with "PARTS\n", parts written as
// "name\ncontent" and separated by "\n==\n", which are packed into an archive here. The second
// form lets the fuzzer mutate the XML itself: a mutation of deflated bytes rarely gets past the
// decoder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "workbook/xlsx_reader.h"
#include "workbook/zip_writer.h"

namespace {

// Small enough that no input can make a table of more than a few megabytes.
constexpr std::uint64_t kFuzzMaxCells = std::uint64_t{1} << 20;

std::string packParts(std::string_view text) {
    sw::ZipWriter writer(std::chrono::system_clock::time_point{});
    while (!text.empty()) {
        const std::size_t end = text.find("\n==\n");
        const std::string_view part = text.substr(0, end);
        const std::size_t newline = part.find('\n');
        const std::string_view name = part.substr(0, newline);
        const std::string_view content =
            newline == std::string_view::npos ? std::string_view() : part.substr(newline + 1);
        if (!name.empty())
            (void)writer.addEntry(name, content);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 4);
    }
    auto archive = std::move(writer).finish();
    return archive ? std::move(*archive) : std::string();
}

void checkTable(const sw::DataTable& table) {
    const std::int64_t width = table.columnCount();
    if (table.rowCount() == 0) {
        if (width != 0)
            std::abort();
        return;
    }
    if (width <= 0 || table.rowCount() * static_cast<std::uint64_t>(width) > kFuzzMaxCells)
        std::abort();
    bool lastColumnUsed = false;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        if (table.rowLength(row) != static_cast<std::size_t>(width))
            std::abort();
        if (!table.cell(row, static_cast<std::size_t>(width) - 1).empty())
            lastColumnUsed = true;
    }
    // No trailing empty rows or columns: the last row and the last column hold text.
    if (!lastColumnUsed || table.rowText(table.rowCount() - 1).empty())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PARTS\n"))
        bytes = packParts(std::string_view(bytes).substr(6));

    auto document = sw::XLSXDocument::openFromBytes(std::move(bytes));
    if (!document) {
        if (document.error().description().empty())
            std::abort();
        return 0;
    }
    const auto& sheets = (*document)->sheets();
    if (sheets.empty())
        std::abort();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const auto table = (*document)->table(i, {}, kFuzzMaxCells);
        if (!table) {
            if (table.error().description().empty())
                std::abort();
            continue;
        }
        checkTable(*table);
    }
    const auto beyond = (*document)->table(sheets.size(), {}, kFuzzMaxCells);
    if (beyond)
        std::abort();
    return 0;
}
