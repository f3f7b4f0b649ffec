// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Reading workbooks.
//
// With SW_BENCH_XLSX set to a workbook (see xlsx_read_compare.sh), ReadXlsxFile opens it and
// reads its first sheet into a DataTable, the whole job of opening a workbook in the app.
// SheetTable always runs: it reads a generated worksheet of 100 000 rows x 11 shared-string and
// number cells from memory, so the parser's throughput can be followed without any files.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "workbook/sheet_parser.h"
#include "workbook/xlsx_reader.h"

namespace {

void ReadXlsxFile(benchmark::State& state) {
    const char* path = std::getenv("SW_BENCH_XLSX");
    if (path == nullptr) {
        state.SkipWithError("SW_BENCH_XLSX is not set");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        auto document = sw::XLSXDocument::open(path);
        if (!document) {
            state.SkipWithError(document.error().description().c_str());
            return;
        }
        auto table = (*document)->table(0);
        if (!table) {
            state.SkipWithError(table.error().description().c_str());
            return;
        }
        rows = table->rowCount();
        benchmark::DoNotOptimize(table->cell(rows - 1, 0).data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ReadXlsxFile)->Unit(benchmark::kMillisecond)->Iterations(1);

void SheetTable(benchmark::State& state) {
    constexpr int kRows = 100'000;
    auto shared = std::make_shared<sw::SharedStrings>();
    for (int i = 0; i < 1000; ++i)
        shared->append(
            "Stra\xC3\x9F"
            "e " +
            std::to_string(i));
    std::string xml = "<worksheet><sheetData>";
    for (int r = 1; r <= kRows; ++r) {
        const std::string n = std::to_string(r);
        xml += "<row r=\"" + n + "\">";
        for (char column = 'A'; column <= 'K'; ++column) {
            xml += std::string("<c r=\"") + column + n + "\"";
            if (column % 2 == 0) {
                xml += " t=\"s\"><v>" + std::to_string((r * 7 + column) % 1000) + "</v></c>";
            } else {
                xml += "><v>" + std::to_string(r * 13 % 100000) + ".25</v></c>";
            }
        }
        xml += "</row>";
    }
    xml += "</sheetData></worksheet>";
    for (auto _ : state) {
        auto table = sw::readSheetTable(xml, shared, "sheet1.xml", "Sheet");
        if (!table) {
            state.SkipWithError(table.error().description().c_str());
            return;
        }
        benchmark::DoNotOptimize(table->cell(kRows - 1, 10).data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(xml.size()));
}
BENCHMARK(SheetTable)->Unit(benchmark::kMillisecond);

}  // namespace
