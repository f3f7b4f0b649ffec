// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_reader.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/csv/csv_batch_reader.h"
#include "core/internal/csv_parse.h"
#include "core/internal/utf8.h"
#include "core/io/file_io.h"
#include "core/io/input_limits.h"
#include "core/parallel/staged_pipeline.h"

namespace sw {

namespace {

// Windows-1252 for 0x80-0x9F; the five undefined values map to the C1 controls.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    internal::appendWindows1252(out, bytes);
    return out;
}

std::expected<std::string, CSVError> decodeUTF16(std::string_view bytes, bool littleEndian) {
    auto failAt = [](std::size_t offset) {
        return std::unexpected(CSVError{CSVError::Kind::unreadableEncoding, offset, {}});
    };
    if (bytes.size() % 2 != 0)
        return failAt(bytes.size() - 1);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    auto unit = [&](std::size_t i) -> char16_t {
        return littleEndian ? static_cast<char16_t>(p[i] | (p[i + 1] << 8))
                            : static_cast<char16_t>((p[i] << 8) | p[i + 1]);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t u = unit(i);
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0xD800 || u > 0xDFFF) {
            internal::appendUTF8(out, u);
        } else if (u <= 0xDBFF && i + 3 < bytes.size()) {
            const char16_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return failAt(i);
            internal::appendUTF8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
        } else {
            return failAt(i);
        }
    }
    return out;
}

bool startsWith(std::string_view text, std::size_t start, std::string_view prefix) {
    return text.size() - start >= prefix.size() && text.substr(start, prefix.size()) == prefix;
}

constexpr std::string_view kUTF8Mark = "\xEF\xBB\xBF";

// Reserves the offset arrays from the cell and row density of the text's first megabyte, with
// room to spare: capacity that is never touched costs address space, not memory, while
// growing an array of millions of offsets copies it.
// `text` may be only the part of the text that is there yet; `total` is the size of all of it.
void reserveForText(DataTableBuilder& builder, std::string_view text, std::size_t total,
                    char delimiter) {
    const std::string_view sample = text.substr(0, std::size_t{1} << 20);
    std::size_t cells = 0;
    std::size_t rows = 0;
    for (const char c : sample) {
        cells += c == delimiter;
        rows += c == '\n' || c == '\r';
    }
    const double scale = sample.empty() ? 0.0 : static_cast<double>(total) / sample.size();
    const auto expected = [&](std::size_t count) {
        return static_cast<std::size_t>(static_cast<double>(count) * scale * 1.25) + 64;
    };
    builder.reserve(0, expected(cells + rows), expected(rows));
}

// Closes what the parse left open, drops trailing blank rows and makes the table. `checked`:
// the text parsed was well-formed UTF-8 (cells are cut at ASCII bytes, so each cell is too).
DataTable finishTable(DataTableBuilder& builder, const ProgressCallback& progress,
                      bool checked = false) {
    internal::closeOpenRow(builder);
    std::size_t rows = builder.rowCount();
    while (rows > 0 && builder.rowIsBlank(rows - 1))
        --rows;
    builder.truncateRows(rows);
    if (checked)
        builder.markKnownValidUTF8();
    if (progress)
        progress(1.0);
    return builder.build();
}

}  // namespace

namespace internal {

void appendWindows1252(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            out.push_back(byte);
        } else if (b < 0xA0) {
            internal::appendUTF8(out, kWindows1252High[b - 0x80]);
        } else {
            internal::appendUTF8(out, b);
        }
    }
}

std::expected<DecodedText, CSVError> decodeCSVBytes(std::string bytes) {
    DecodedText result;
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                              (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        auto text = decodeUTF16(bytes, bytes[0] == '\xFF');
        if (!text)
            return std::unexpected(text.error());
        result.text = std::move(*text);
    } else {
        const std::size_t start = startsWith(bytes, 0, kUTF8Mark) ? kUTF8Mark.size() : 0;
        if (internal::firstInvalidUTF8(std::string_view(bytes).substr(start)) ==
            std::string_view::npos) {
            result.text = std::move(bytes);
            result.start = start;
        } else {
            result.text = decodeWindows1252(std::string_view(bytes).substr(start));
        }
    }
    if (startsWith(result.text, result.start, kUTF8Mark))
        result.start += kUTF8Mark.size();
    return result;
}

DataTable parseCSV(std::string text, std::size_t start, char delimiter,
                   const ProgressCallback& progress, bool checked) {
    start = std::min(start, text.size());
    DataTableBuilder builder(std::move(text));
    const std::size_t end = builder.arenaSize();
    reserveForText(builder, std::string_view(builder.arenaData() + start, end - start), end - start,
                   internal::effectiveDelimiter(delimiter));
    internal::parseInto<true>(builder, builder.arenaData(), start, end, delimiter, progress);
    return finishTable(builder, progress, checked);
}

}  // namespace internal

bool looksLikeBinary(std::string_view start) noexcept {
    using namespace std::string_view_literals;
    constexpr std::string_view kSignatures[] = {
        "PK\x03\x04"sv,
        "PK\x05\x06"sv,
        "PK\x07\x08"sv,  // ZIP (workbooks among them)
        "\x1F\x8B"sv,    // gzip
        "BZh"sv,         // bzip2
        "\xFD"
        "7zXZ\0"sv,                            // xz
        "\x28\xB5\x2F\xFD"sv,                  // zstd
        "7z\xBC\xAF\x27\x1C"sv,                // 7-Zip
        "Rar!\x1A\x07"sv,                      // RAR
        "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv,  // compound file (old office formats)
        "%PDF-"sv,
        "\x89PNG\r\n\x1A\n"sv,
        "\xFF\xD8\xFF"sv,  // JPEG
        "GIF87a"sv,
        "GIF89a"sv,
        "\x7F"
        "ELF"sv,
        "SQLite format 3\0"sv,
    };
    for (const std::string_view signature : kSignatures)
        if (start.starts_with(signature))
            return true;
    if (start.starts_with("\xFF\xFE"sv) || start.starts_with("\xFE\xFF"sv))
        return false;  // UTF-16: NUL bytes belong to its characters
    return start.substr(0, kBinarySniffBytes).find('\0') != std::string_view::npos;
}

std::expected<std::string, CSVError> decodeCSVText(std::string bytes) {
    auto decoded = internal::decodeCSVBytes(std::move(bytes));
    if (!decoded)
        return std::unexpected(decoded.error());
    decoded->text.erase(0, decoded->start);
    return std::move(decoded->text);
}

char detectDelimiter(std::string_view text) noexcept {
    std::size_t semicolons = 0;
    std::size_t commas = 0;
    std::size_t tabs = 0;
    std::size_t bars = 0;
    bool inQuotes = false;
    for (const char c : text) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (inQuotes) {
            continue;
        } else if (c == '\r' || c == '\n') {
            break;
        } else if (c == ';') {
            ++semicolons;
        } else if (c == ',') {
            ++commas;
        } else if (c == '\t') {
            ++tabs;
        } else if (c == '|') {
            ++bars;
        }
    }
    // Strictly greater: a tie keeps the earlier candidate.
    char best = ',';
    std::size_t bestCount = 0;
    const std::pair<char, std::size_t> counts[] = {
        {';', semicolons}, {',', commas}, {'\t', tabs}, {'|', bars}};
    for (const auto& [candidate, count] : counts) {
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

DataTable parseCSV(std::string text, char delimiter, const ProgressCallback& progress) {
    return internal::parseCSV(std::move(text), 0, delimiter, progress);
}

namespace {

// Files from this size on are read in batches, parsed on every core (see CSVBatchReader).
constexpr std::uintmax_t kBatchedMinimum = std::uintmax_t{8} << 20;

}  // namespace

namespace internal {

std::expected<CSVFile, CSVReadError> readCSVFileInBatches(const std::filesystem::path& path,
                                                          const ProgressCallback& progress,
                                                          std::size_t threads,
                                                          std::size_t batchBytes) {
    // A file that is not UTF-8 throughout is read again from the start as Windows-1252.
    for (const bool windows1252 : {false, true}) {
        auto reader = CSVBatchReader::open(path, windows1252, batchBytes);
        if (!reader)
            return std::unexpected(reader.error());
        DataTableBuilder builder;
        bool reserved = false;
        std::atomic<bool> cancelled{false};  // set by produce and consume
        bool notUTF8 = false;
        PipelineStages<CSVBatchReader::Batch> stages;
        stages.produce = [&](CSVBatchReader::Batch& batch) {
            if (progress.cancelled())
                return !(cancelled = true);
            return reader->read(batch);
        };
        stages.prepare = [&](CSVBatchReader::Batch& batch, std::size_t) { reader->parse(batch); };
        stages.order = [&](CSVBatchReader::Batch& batch) {
            notUTF8 = !reader->stitch(batch);
            return !notUTF8;
        };
        stages.consume = [&](CSVBatchReader::Batch& batch) {
            if (!reserved && reader->size() > 0 && !batch.bytes.empty()) {
                // The first batch's density stands for the whole file.
                const double scale =
                    static_cast<double>(reader->size()) / static_cast<double>(batch.bytes.size());
                const auto expected = [&](std::size_t count) {
                    return static_cast<std::size_t>(static_cast<double>(count) * scale * 1.1) + 64;
                };
                builder.reserve(expected(batch.table.byteSize()), expected(batch.table.cellCount()),
                                expected(batch.table.rowCount()));
                reserved = true;
            }
            builder.appendRows(batch.table);
            if (progress.cancelled())
                return !(cancelled = true);
            if (progress && reader->size() > 0)
                progress(std::min(1.0, static_cast<double>(batch.endOffset) /
                                           static_cast<double>(reader->size())));
            return true;
        };
        const std::size_t items = threads <= 1 ? 1 : 2 * threads + 2;
        const bool finished = runPipeline(threads, items, stages);
        if (cancelled)
            return std::unexpected(CSVReadError{Cancelled{}});
        if (notUTF8)
            continue;
        if (reader->error())
            return std::unexpected(*reader->error());
        if (!finished)
            return std::unexpected(CSVReadError{Cancelled{}});
        // Batches keep the blank rows at their ends; the file's last ones go here.
        std::size_t rows = builder.rowCount();
        while (rows > 0 && builder.rowIsBlank(rows - 1))
            --rows;
        builder.truncateRows(rows);
        builder.markKnownValidUTF8();
        if (progress)
            progress(1.0);
        return CSVFile{builder.build(), reader->delimiter()};
    }
    return std::unexpected(CSVReadError{Cancelled{}});  // not reached: 1252 is UTF-8
}

}  // namespace internal

std::expected<CSVFile, CSVReadError> readCSVFile(const std::filesystem::path& path,
                                                 const ProgressCallback& reportProgress,
                                                 std::size_t threads) {
    // A file read again the usual way after a first try starts over; what was shown stays.
    ProgressCallback progress = reportProgress;
    if (reportProgress)
        progress = reportProgress.withReport([&reportProgress, shown = 0.0](double done) mutable {
            if (done > shown || done == 1.0)
                reportProgress(shown = done);
        });
    // A file too long for the machine's memory could never be held as a table.
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size >= kBatchedMinimum) {
        if (size > maxCSVBytes())
            return std::unexpected(CSVReadError{FileError{EFBIG, path}});
        return internal::readCSVFileInBatches(path, progress,
                                              threads == 0 ? availableCores() : threads);
    }
    auto bytes = readWholeFile(path, maxCSVBytes());
    if (!bytes)
        return std::unexpected(CSVReadError{bytes.error()});
    if (looksLikeBinary(*bytes))
        return std::unexpected(CSVReadError{CSVError{CSVError::Kind::notText, {}, {}}});
    // Reading and decoding are not interrupted; a stop asked for meanwhile is heeded here.
    if (progress.cancelled())
        return std::unexpected(CSVReadError{Cancelled{}});
    auto decoded = internal::decodeCSVBytes(std::move(*bytes));
    if (!decoded)
        return std::unexpected(CSVReadError{decoded.error()});
    if (progress.cancelled())
        return std::unexpected(CSVReadError{Cancelled{}});
    const char delimiter = detectDelimiter(std::string_view(decoded->text).substr(decoded->start));
    // Decoding leaves well-formed UTF-8, whatever the file held.
    DataTable table =
        internal::parseCSV(std::move(decoded->text), decoded->start, delimiter, progress, true);
    if (progress.cancelled())
        return std::unexpected(CSVReadError{Cancelled{}});
    return CSVFile{std::move(table), delimiter};
}

}  // namespace sw
