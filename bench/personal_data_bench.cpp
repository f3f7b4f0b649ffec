// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The personal-data hints on a whole table: detectPersonalData samples at most 2000 rows, so its
// cost must not grow with the table. With SW_BENCH_CSV set to a ';'-delimited people table
// (the shared 1 M-row file: gen-people.py 1000000 OUT.csv), DetectPersonalData times the
// detector on it and ReadPeopleCsv times reading the same file, the job the hints follow in the
// app, as the reference. Without SW_BENCH_CSV both run on a generated table of 1 M rows.
// DetectPersonalDataWide times a wide sheet of 2 000 rows whose single-word name columns are
// each compared with every e-mail column, against ParseWideCsv, loading that sheet.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "core/csv/csv_reader.h"
#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"

namespace {

std::string generatedPeople(std::size_t rows) {
    const char* first[] = {"Anna", "Jürgen", "Zoë", "José", "Björn", "Małgorzata", "Ömer", "Lena"};
    const char* last[] = {"Müller", "Schäfer", "Weiß", "Nuñez", "O'Brien", "Dvořák", "Meyer"};
    std::mt19937 random(42);
    std::string text =
        "id;first_name;last_name;email;phone;street;postcode;city;birth_date;amount;note\r\n";
    for (std::size_t i = 1; i <= rows; ++i) {
        text += std::to_string(i) + ";" + first[random() % 8] + ";" + last[random() % 7] + ";";
        text += "user" + std::to_string(random() % 1000000) + "@example.org;";
        text += "+49 (0)" + std::to_string(30 + random() % 9000) + " " +
                std::to_string(100000 + random() % 900000) + ";";
        text += "Hauptstraße " + std::to_string(1 + random() % 200) + ";" +
                std::to_string(10000 + random() % 89999) + ";Köln;";
        text += std::to_string(1930 + random() % 76) + "-0" + std::to_string(1 + random() % 9) +
                "-1" + std::to_string(random() % 9) + ";";
        text += std::to_string(random() % 99999) + ".50;";
        text += random() % 3 == 0 ? "Rückruf erbeten\r\n" : "\r\n";
    }
    return text;
}

const char* benchFile() {
    return std::getenv("SW_BENCH_CSV");
}

const sw::DataTable& peopleTable() {
    static const sw::DataTable table = [] {
        if (const char* path = benchFile()) {
            auto file = sw::readCSVFile(path);
            if (!file)
                std::abort();
            return file->table;
        }
        return sw::parseCSV(generatedPeople(1000000), ';');
    }();
    return table;
}

void BM_DetectPersonalData(benchmark::State& state) {
    const sw::DataTable& table = peopleTable();
    std::size_t suggested = 0;
    for (auto _ : state) {
        const auto hints =
            sw::detectPersonalData(table, {.hasHeaderRow = true,
                                           .referenceYear = 2026,
                                           .threads = static_cast<std::size_t>(state.range(0))});
        suggested = sw::suggestedColumns(hints).size();
        benchmark::DoNotOptimize(suggested);
    }
    state.counters["rows"] = static_cast<double>(table.rowCount());
    state.counters["columns"] = static_cast<double>(table.columnCount());
    state.counters["suggested"] = static_cast<double>(suggested);
}
// Argument: the threads (0 = every core, 1 = serial), to weigh the parallel judging.
BENCHMARK(BM_DetectPersonalData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadPeopleCsv(benchmark::State& state) {
    if (!benchFile()) {
        state.SkipWithError("SW_BENCH_CSV is not set: no file to read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(sw::readCSVFile(benchFile()));
}
BENCHMARK(BM_ReadPeopleCsv)->Unit(benchmark::kMillisecond);

// 200 first-name columns and 200 columns of customer-number addresses that hold no name, so
// that no name column finds its addresses and each is compared with all of them.
std::string generatedWideSheet() {
    const char* first[] = {"Anna", "Jürgen", "Zoë", "José", "Björn", "Małgorzata", "Ömer", "Lena"};
    constexpr int pairs = 200;
    std::string text;
    for (int c = 0; c < pairs; ++c)
        text += "contact_" + std::to_string(c) + ";address_" + std::to_string(c) +
                (c + 1 < pairs ? ";" : "\r\n");
    std::mt19937 random(7);
    for (int row = 0; row < 2000; ++row)
        for (int c = 0; c < pairs; ++c)
            text += std::string(first[random() % 8]) + ";kd" + std::to_string(random() % 100000) +
                    "@example.org" + (c + 1 < pairs ? ";" : "\r\n");
    return text;
}

const std::string& wideSheet() {
    static const std::string text = generatedWideSheet();
    return text;
}

void BM_ParseWideCsv(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(sw::parseCSV(wideSheet(), ';'));
}
BENCHMARK(BM_ParseWideCsv)->Unit(benchmark::kMillisecond);

void BM_DetectPersonalDataWide(benchmark::State& state) {
    const sw::DataTable table = sw::parseCSV(wideSheet(), ';');
    for (auto _ : state)
        benchmark::DoNotOptimize(
            sw::detectPersonalData(table, {.hasHeaderRow = true,
                                           .referenceYear = 2026,
                                           .threads = static_cast<std::size_t>(state.range(0))}));
    state.counters["columns"] = static_cast<double>(table.columnCount());
}
BENCHMARK(BM_DetectPersonalDataWide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
