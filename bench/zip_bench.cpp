// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Deflating and inflating one big sheet-like XML entry through ZipWriter and ZipReader, and
// raw libdeflate at several levels to choose the writer's level. bench/zip_compare.sh runs this
// next to zlib on the same bytes. Input: the file named by SW_ZIP_BENCH_INPUT, else 100 MB of
// generated sheet XML.
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "core/io/file_io.h"
#include "workbook/zip_reader.h"
#include "workbook/zip_writer.h"

namespace {

// Builds rows until the text reaches size. The length is tested only before a row, so the result
// overshoots by up to one row plus the closing tags; a size of 0 gives a sheet without rows.
std::string generatedSheet(std::size_t size) {
    static const char* const names[] = {"Müller", "Schmidt", "Øster",    "Nguyen", "García",
                                        "Dubois", "Rossi",   "Kowalski", "Öztürk", "Smith"};
    // The fixed seed makes every run produce the same bytes, so timings and ratios stay comparable
    // between runs.
    std::mt19937 random(1);
    std::string xml = "<worksheet><sheetData>";
    for (std::size_t row = 1; xml.size() < size; ++row) {
        const std::string r = std::to_string(row);
        xml += "<row r=\"" + r + "\">";
        for (const char column : std::string("ABCDEFGH")) {
            xml += std::string("<c r=\"") + column + r + "\" t=\"inlineStr\"><is><t>";
            // Name and number are drawn in separate statements, which fixes the order of the draws
            // and so the generated text.
            xml += names[random() % 10];
            xml += std::to_string(random() % 100000);
            xml += "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

const std::string& input() {
    // Filled on the first call and kept until exit, so every benchmark works on the same bytes and
    // the returned reference stays valid.
    static const std::string bytes = [] {
        if (const char* path = std::getenv("SW_ZIP_BENCH_INPUT")) {
            auto read = sw::readWholeFile(path);
            if (read)
                return std::move(*read);
            // A named file that cannot be read ends the run instead of quietly measuring generated
            // data.
            std::abort();
        }
        return generatedSheet(100'000'000);
    }();
    return bytes;
}

// Throughput counts uncompressed bytes in both directions, so packing and unpacking rates compare
// directly. The ratio is packed over input: 100 MB packed to 10 MB reports 0.1, and lower is
// better.
void report(benchmark::State& state, std::size_t packed) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input().size()));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(input().size());
}

void BM_ZipWriterDeflate(benchmark::State& state) {
    std::size_t size = 0;
    for (auto _ : state) {
        sw::ZipWriter writer;
        if (!writer.addEntry("xl/worksheets/sheet1.xml", input()))
            std::abort();
        // Finishing consumes the writer, hence a new one in each iteration.
        auto archive = std::move(writer).finish();
        size = archive->size();
        benchmark::DoNotOptimize(archive->data());
    }
    report(state, size);
}
BENCHMARK(BM_ZipWriterDeflate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ZipReaderInflate(benchmark::State& state) {
    sw::ZipWriter writer;
    if (!writer.addEntry("xl/worksheets/sheet1.xml", input()))
        std::abort();
    auto archive = std::move(writer).finish();
    // Taken before the archive is moved into the reader.
    const std::size_t size = archive->size();
    auto reader = sw::ZipReader::open(std::move(*archive));
    for (auto _ : state) {
        auto content = (*reader)->read("xl/worksheets/sheet1.xml");
        // Compares only the length, not the content.
        if (!content || content->size() != input().size())
            std::abort();
        benchmark::DoNotOptimize(content->data());
    }
    report(state, size);
}
BENCHMARK(BM_ZipReaderInflate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LibdeflateLevel(benchmark::State& state) {
    libdeflate_compressor* compressor =
        libdeflate_alloc_compressor(static_cast<int>(state.range(0)));
    // Sized for the worst case, because libdeflate returns 0 when the output does not fit. Buffer
    // and compressor are set up once, outside the timed loop.
    std::string out(libdeflate_deflate_compress_bound(compressor, input().size()), '\0');
    std::size_t size = 0;
    for (auto _ : state) {
        size = libdeflate_deflate_compress(compressor, input().data(), input().size(), out.data(),
                                           out.size());
        benchmark::DoNotOptimize(out.data());
    }
    libdeflate_free_compressor(compressor);
    report(state, size);
}
// Both ends are included: levels 1 to 6 run separately, each arriving as state.range(0).
BENCHMARK(BM_LibdeflateLevel)
    ->DenseRange(1, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
