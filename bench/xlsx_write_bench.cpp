// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Writing a workbook, measured against a reference writer in the same run.
//
// With SW_BENCH_CSV set to a ';'-delimited CSV file (see xlsx_write_compare.sh), it times:
//   ParseCsv              reading the CSV into a DataTable with the same simple field loop the
//                         reference program uses (so the parse costs the same on both sides);
//   WriteXlsx             writeXLSX of that table (no text columns, header row set);
//   BuildSheetXml         only the worksheet text of that table (the part before deflate);
//   ParseCsvAndWriteXlsx  both, the whole job;
//   Csv2xlsxConstantMemory the reference program run as a child (SW_BENCH_CSV2XLSX: its path),
//                         which parses the same CSV and writes it in constant-memory mode.
// Without SW_BENCH_CSV it times WriteXlsx on a generated table of 100 000 rows.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/table/data_table.h"
#include "workbook/xlsx_writer.h"

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::filesystem::path outputFolder() {
    const std::string folder = environment("SW_BENCH_OUT");
    return folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder);
}

// The reference program's CSV loop: ';' fields, "..." quoting with "" for a quote, text after a
// closing quote appended, CR LF or LF row ends.
sw::DataTable parseCsv(std::string_view p) {
    sw::DataTableBuilder builder;
    builder.reserve(p.size(), p.size() / 12, p.size() / 120);
    std::size_t i = 0;
    const std::size_t len = p.size();
    while (i < len) {
        if (p[i] == '"') {
            ++i;
            while (i < len) {
                const char c = p[i++];
                if (c == '"') {
                    if (i < len && p[i] == '"') {
                        ++i;
                    } else {
                        break;
                    }
                }
                builder.appendToCell(c);
            }
        }
        const std::size_t start = i;
        while (i < len && p[i] != ';' && p[i] != '\n' && p[i] != '\r') {
            ++i;
        }
        builder.appendToCell(p.substr(start, i - start));
        builder.endCell();
        if (i >= len) {
            builder.endRow();
            break;
        }
        if (p[i] == ';') {
            ++i;
            continue;
        }
        if (p[i] == '\r') {
            ++i;
        }
        if (i < len && p[i] == '\n') {
            ++i;
        }
        builder.endRow();
    }
    return builder.build();
}

// The CSV file, mapped once for the whole run.
std::string_view csvBytes() {
    static const std::string_view bytes = [] {
        const std::string path = environment("SW_BENCH_CSV");
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) {
            throw std::runtime_error("cannot open " + path);
        }
        struct stat st {};
        ::fstat(fd, &st);
        const auto size = static_cast<std::size_t>(st.st_size);
        void* mapped = size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped == MAP_FAILED) {
            throw std::runtime_error("cannot map " + path);
        }
        return std::string_view(static_cast<const char*>(mapped), size);
    }();
    return bytes;
}

const sw::DataTable& csvTable() {
    static const sw::DataTable table = parseCsv(csvBytes());
    return table;
}

const sw::DataTable& generatedTable() {
    static const sw::DataTable table = [] {
        sw::DataTableBuilder builder;
        for (std::size_t i = 0; i < 100'000; ++i) {
            builder.appendCell(std::to_string(i + 1));
            builder.appendCell(i % 2 == 0 ? "M\xc3\xbcller" : "Dara \"D\" <x>");
            builder.appendCell("person" + std::to_string(i) + "@example.org");
            builder.appendCell(std::to_string(i % 997) + "." + std::to_string(i % 100));
            builder.appendCell(i % 5 == 0 ? "" : "+49 30 " + std::to_string(100000 + i));
            builder.endRow();
        }
        return builder.build();
    }();
    return table;
}

void writeOrFail(benchmark::State& state, const sw::DataTable& table) {
    const auto written = sw::writeXLSX(table, "people", true, {}, outputFolder() / "ours.xlsx");
    if (!written) {
        state.SkipWithError(written.error().description().c_str());
    }
}

void ParseCsv(benchmark::State& state) {
    csvBytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseCsv(csvBytes()));
    }
}

void WriteXlsx(benchmark::State& state) {
    const sw::DataTable& table =
        environment("SW_BENCH_CSV").empty() ? generatedTable() : csvTable();
    for (auto _ : state) {
        writeOrFail(state, table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.byteSize()));
}

void ParseCsvAndWriteXlsx(benchmark::State& state) {
    csvBytes();
    for (auto _ : state) {
        writeOrFail(state, parseCsv(csvBytes()));
    }
}

// The child's processor time (user + system) is reported as its CPU time, since the machine
// may be busy and wall time alone would mostly measure the load.
double childCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Csv2xlsxConstantMemory(benchmark::State& state) {
    const std::string program = environment("SW_BENCH_CSV2XLSX");
    const std::string command = "'" + program + "' -c '" + environment("SW_BENCH_CSV") + "' '" +
                                (outputFolder() / "reference.xlsx").string() + "' 2>/dev/null";
    double cpu = 0;
    for (auto _ : state) {
        const double before = childCpuSeconds();
        const int status = std::system(command.c_str());
        cpu += childCpuSeconds() - before;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("reference failed: " + command).c_str());
            break;
        }
    }
    state.counters["child_cpu_ms"] = cpu * 1000.0 / static_cast<double>(state.iterations());
}

void BuildSheetXml(benchmark::State& state) {
    const sw::DataTable& table =
        environment("SW_BENCH_CSV").empty() ? generatedTable() : csvTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sw::xlsx::sheetXML(table, true, {}).size());
    }
}

const bool registered = [] {
    const bool haveCsv = !environment("SW_BENCH_CSV").empty();
    auto setUp = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    };
    setUp(benchmark::RegisterBenchmark("WriteXlsx", WriteXlsx));
    setUp(benchmark::RegisterBenchmark("BuildSheetXml", BuildSheetXml));
    if (haveCsv) {
        setUp(benchmark::RegisterBenchmark("ParseCsv", ParseCsv));
        setUp(benchmark::RegisterBenchmark("ParseCsvAndWriteXlsx", ParseCsvAndWriteXlsx));
        if (!environment("SW_BENCH_CSV2XLSX").empty()) {
            setUp(benchmark::RegisterBenchmark("Csv2xlsxConstantMemory", Csv2xlsxConstantMemory));
        }
    }
    return true;
}();

}  // namespace
