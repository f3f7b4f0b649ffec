// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Kernels of the CSV path on a synthetic people table held in memory: parsing, anonymising
// (consistent mapping over four text columns), formatting and the UTF-8 check. Whole-file
// comparisons with other tools are in csv_read_compare.sh.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/anonymize/anonymizer.h"
#include "core/csv/csv_reader.h"
#include "core/csv/csv_writer.h"
#include "core/text/utf8.h"

namespace {

// About 120 bytes per row: names with umlauts, an e-mail, a phone number, a quoted note.
std::string peopleText(std::size_t rows) {
    const char* first[] = {"Anna", "Jürgen", "Zoë", "José", "Björn", "Małgorzata", "Ömer", "Lena"};
    const char* last[] = {"Müller", "Schäfer", "Weiß", "Nuñez", "O'Brien", "Dvořák", "Meyer"};
    std::mt19937 random(42);
    std::string text = "id;first_name;last_name;email;phone;city;note\r\n";
    for (std::size_t i = 1; i <= rows; ++i) {
        text += std::to_string(i) + ";" + first[random() % 8] + ";" + last[random() % 7] + ";";
        text += "user" + std::to_string(random() % 1000000) + "@example.org;";
        text += "+49 (0)" + std::to_string(30 + random() % 9000) + " " +
                std::to_string(100000 + random() % 900000) + ";Köln;";
        text += random() % 4 == 0 ? "\"Rückruf; bitte \"\"dringend\"\"\"\r\n" : "\r\n";
    }
    return text;
}

void BM_ParseCSV(benchmark::State& state) {
    const std::string text = peopleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(sw::parseCSV(std::move(copy), ';'));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCSV)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AnonymiseTable(benchmark::State& state) {
    const sw::DataTable table =
        sw::parseCSV(peopleText(static_cast<std::size_t>(state.range(0))), ';');
    const std::vector<std::size_t> columns = {1, 2, 3, 4};
    for (auto _ : state) {
        sw::Anonymizer anonymizer({.consistentMapping = state.range(1) != 0});
        benchmark::DoNotOptimize(anonymizer.anonymizeTable(table, columns, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.byteSize()));
}
BENCHMARK(BM_AnonymiseTable)->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

void BM_FormatCSV(benchmark::State& state) {
    const sw::DataTable table =
        sw::parseCSV(peopleText(static_cast<std::size_t>(state.range(0))), ';');
    for (auto _ : state)
        benchmark::DoNotOptimize(sw::csvText(table, ';'));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.byteSize()));
}
BENCHMARK(BM_FormatCSV)->Arg(100000)->Unit(benchmark::kMillisecond);

// Formatting alone, as writeCSV streams it: the pieces go to a sink that only looks at them, so
// no output memory is touched for the first time while timing.
void BM_FormatCSVStream(benchmark::State& state) {
    const sw::DataTable table =
        sw::parseCSV(peopleText(static_cast<std::size_t>(state.range(0))), ';');
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto formatted = sw::formatCSV(table, ';', [&](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            bytes += piece.size();
        });
        if (!formatted)
            state.SkipWithError("formatting failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_FormatCSVStream)->Arg(100000)->Unit(benchmark::kMillisecond);

// The UTF-8 check the reader runs over a whole file and the writer over groups of rows.
void BM_CheckUTF8(benchmark::State& state) {
    const std::string text = peopleText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sw::firstInvalidUTF8(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckUTF8)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
