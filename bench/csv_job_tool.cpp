// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Whole-job timing of the CSV path, for bench/csv_read_compare.sh:
//   csv_job_tool read FILE                    read and parse
//   csv_job_tool anonymise FILE COLUMNS       read, then anonymise COLUMNS (comma-separated,
//                                             zero-based) with consistent mapping into a new
//                                             table, dropping the source afterwards
//   csv_job_tool anonymise-kept FILE COLUMNS  the same, keeping the source table
//   csv_job_tool job FILE OUT COLUMNS         read, anonymise, write OUT
//   csv_job_tool steady FILE COLUMNS ROUNDS   ROUNDS rounds of read, anonymise-kept and
//                                             anonymise, all in one process (see steady())
// Prints one line per phase: "<phase> <wall seconds> <cpu seconds>", plus "rows N".
// With SW_INDEPENDENT set in the environment, anonymises without consistent mapping; with
// SW_READ_THREADS=N, reads through the batch reader on N threads.
#include <malloc.h>
#include <time.h>

#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/anonymize/anonymizer.h"
#include "core/csv/csv_reader.h"
#include "core/csv/csv_writer.h"

namespace {

struct Clock {
    double wall = now(CLOCK_MONOTONIC);
    double cpu = now(CLOCK_PROCESS_CPUTIME_ID);
    static double now(clockid_t id) {
        timespec t{};
        clock_gettime(id, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    void report(const char* phase) {
        const Clock end;
        std::printf("%s %.6f %.6f\n", phase, end.wall - wall, end.cpu - cpu);
        *this = end;
    }
};

std::vector<std::size_t> parseColumns(std::string_view list) {
    std::vector<std::size_t> columns;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        std::size_t column = 0;
        std::from_chars(item.data(), item.data() + item.size(), column);
        columns.push_back(column);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return columns;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

sw::AnonymizerOptions anonymizerOptions() {
    return {.consistentMapping = std::getenv("SW_INDEPENDENT") == nullptr};
}

// Every phase on memory the process used before. Memory the process gets from the system for
// the first time costs page faults and zeroing, and on a virtual machine that hands freed memory
// back to its host much more: there a phase's time depends on whether its memory was freed by
// an earlier process a moment ago or long ago, which says nothing about the phase. Here the
// allocator keeps what is freed (no separate mappings, no trimming), and rounds after the
// first print "<phase>-steady" lines.
int steady(const char* path, const std::vector<std::size_t>& columns, int rounds) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    for (int round = 0; round < rounds; ++round) {
        const bool warm = round > 0;
        Clock clock;
        auto file = sw::readCSVFile(path);
        if (!file)
            return fail(file.error().description());
        if (warm)
            clock.report("read-steady");
        {
            clock = Clock();
            sw::Anonymizer anonymizer(anonymizerOptions());
            const sw::DataTable result = anonymizer.anonymizeTable(file->table, columns, true);
            if (warm)
                clock.report("anonymise-kept-steady");
        }
        clock = Clock();
        sw::Anonymizer anonymizer(anonymizerOptions());
        const sw::DataTable result = anonymizer.anonymizeTable(file->table, columns, true);
        file->table = sw::DataTable();
        if (warm)
            clock.report("anonymise-steady");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return fail(
            "usage: csv_job_tool read FILE | anonymise[-kept] FILE COLUMNS |\n"
            "       csv_job_tool job FILE OUT COLUMNS | steady FILE COLUMNS ROUNDS");
    const std::string_view mode = argv[1];
    if (mode == "steady") {
        if (argc != 5)
            return fail("wrong number of arguments");
        // The first round only warms the memory up: with fewer there is nothing to report.
        const int rounds = std::atoi(argv[4]);
        if (rounds < 2)
            return fail("steady needs at least 2 rounds");
        return steady(argv[2], parseColumns(argv[3]), rounds);
    }
    Clock clock;
    const char* readThreads = std::getenv("SW_READ_THREADS");
    auto file = readThreads != nullptr
                    ? sw::internal::readCSVFileInBatches(
                          argv[2], {}, static_cast<std::size_t>(std::atoi(readThreads)))
                    : sw::readCSVFile(argv[2]);
    if (!file)
        return fail(file.error().description());
    clock.report("read");
    std::printf("rows %zu\n", file->table.rowCount());
    if (mode == "read")
        return 0;
    if (((mode == "anonymise" || mode == "anonymise-kept") && argc != 4) ||
        (mode == "job" && argc != 5))
        return fail("wrong number of arguments");
    const auto columns = parseColumns(argv[argc - 1]);
    if (mode == "anonymise-kept") {
        // While the caller still holds the table (as the app's document does): the result is a
        // new table.
        sw::Anonymizer anonymizer(anonymizerOptions());
        const sw::DataTable result = anonymizer.anonymizeTable(file->table, columns, true);
        std::printf("replaced %lld\n", static_cast<long long>(anonymizer.replacedCount()));
        clock.report("anonymise-kept");
        return 0;
    }
    sw::DataTable result;
    {
        sw::Anonymizer anonymizer(anonymizerOptions());
        result = anonymizer.anonymizeTable(file->table, columns, true);
        file->table = sw::DataTable();
        std::printf("replaced %lld\n", static_cast<long long>(anonymizer.replacedCount()));
    }
    clock.report("anonymise");
    if (mode == "anonymise")
        return 0;
    if (auto written = sw::writeCSV(result, file->delimiter, argv[3]); !written)
        return fail(written.error().description());
    clock.report("write");
    return 0;
}
