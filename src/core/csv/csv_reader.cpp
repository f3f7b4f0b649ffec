// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <system_error>

#include "core/internal/checked_file_reader.h"
#include "core/internal/huge_pages.h"
#include "core/internal/utf8.h"
#include "core/io/file_io.h"
#include "core/io/input_limits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first position at or after `from` holding the delimiter, a double quote, CR or LF.
inline std::size_t findSpecial(const char* s, std::size_t from, std::size_t end, char delimiter) {
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i delim = _mm_set1_epi8(delimiter);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (i + 16 <= end) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, delim), _mm_cmpeq_epi8(v, quote)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        i += 16;
    }
#endif
    for (; i < end; ++i) {
        const char c = s[i];
        if (c == delimiter || c == '"' || c == '\r' || c == '\n')
            return i;
    }
    return end;
}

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

// A non-ASCII delimiter byte would split UTF-8 sequences: it is replaced by the double quote,
// whose own rules come first, so it splits nothing.
char effectiveDelimiter(char delimiter) {
    return static_cast<unsigned char>(delimiter) >= 0x80 ? '"' : delimiter;
}

// Text that is all there from the start.
struct WholeText {
    std::size_t end;
    [[nodiscard]] std::size_t available() const { return end; }
    [[nodiscard]] std::size_t waitBeyond(std::size_t) const { return end; }
};

// Parses the builder's arena [start, end) into it (see parseCSV), compacting the text in place.
// `input` tells how much of the arena is there yet: available() at first, then waitBeyond(i),
// which returns once byte i is there (a result of at most i means no more is coming). Returns
// false when the input stopped before `end` or the work was cancelled; the builder then holds
// the rows parsed so far.
template <typename Input>
bool parseInto(DataTableBuilder& builder, std::size_t start, std::size_t end, char delimiter,
               const ProgressCallback& progress, Input& input) {
    // Any byte of a multi-byte UTF-8 sequence is >= 0x80, so scanning bytes for the ASCII
    // delimiter, quote, CR and LF finds exactly the scalars the rules speak of.
    delimiter = effectiveDelimiter(delimiter);
    const char* s = builder.arenaData();
    const std::size_t total = end - start;
    std::size_t limit = std::min(input.available(), end);
    builder.limitArenaReads(limit);
    // Waits until byte `i` is there; false when it never will be.
    const auto reach = [&](std::size_t i) {
        if (i < limit)
            return true;
        if (limit >= end)
            return false;
        limit = std::min(input.waitBeyond(i), end);
        builder.limitArenaReads(limit);
        return i < limit;
    };
    constexpr std::size_t kProgressStep = std::size_t{1} << 20;
    std::size_t nextReport = start + kProgressStep;
    bool inQuotes = false;
    std::size_t i = start;
    // The builder writes each cell's text at or before the read position, so the input ahead
    // of `i` is never overwritten.
    while (i < end) {
        // The text up to the next character that matters here goes into the open cell.
        std::size_t j = limit;
        if (!inQuotes) {
            j = findSpecial(s, i, limit, delimiter);
        } else if (const void* quote = std::memchr(s + i, '"', limit - i); quote != nullptr) {
            j = static_cast<std::size_t>(static_cast<const char*>(quote) - s);
        }
        builder.appendFromArena(i, j - i);
        i = j;
        if (i == limit) {
            if (i == end)
                break;
            if (!reach(i))
                return false;
            continue;
        }
        if (inQuotes) {  // at a double quote: doubled, or the end of the quoted part
            if (i + 1 < end && !reach(i + 1))
                return false;
            if (i + 1 < end && s[i + 1] == '"') {
                builder.appendToCell('"');
                i += 2;
            } else {
                inQuotes = false;
                ++i;
            }
            continue;
        }
        const char c = s[i++];
        if (c == '"') {
            if (builder.openCell().empty())
                inQuotes = true;
            else
                builder.appendToCell('"');
        } else if (c == delimiter) {
            builder.endCell();
        } else {  // CR or LF
            builder.endCell();
            builder.endRow();
            if (c == '\r' && i < end) {
                if (!reach(i))
                    return false;
                if (s[i] == '\n')
                    ++i;
            }
            if (progress && i >= nextReport) {
                if (progress.cancelled())
                    return false;
                progress(static_cast<double>(i - start) / static_cast<double>(total));
                nextReport = i + kProgressStep;
            }
        }
    }
    return true;
}

// Closes what the parse left open, drops trailing blank rows and makes the table. `checked`:
// the text parsed was well-formed UTF-8 (cells are cut at ASCII bytes, so each cell is too).
DataTable finishTable(DataTableBuilder& builder, const ProgressCallback& progress,
                      bool checked = false) {
    if (!builder.openCell().empty() || builder.openRowLength() > 0) {
        builder.endCell();
        builder.endRow();
    }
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
                   effectiveDelimiter(delimiter));
    WholeText input{end};
    parseInto(builder, start, end, delimiter, progress, input);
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

// Files from this size on are read, checked and parsed at once (see CheckedFileReader).
constexpr std::size_t kStreamedMinimum = std::size_t{8} << 20;
constexpr std::size_t kStreamedPiece = std::size_t{4} << 20;

// The parser's input while a CheckedFileReader fills the arena.
struct ReaderInput {
    internal::CheckedFileReader& reader;
    std::size_t checked;
    [[nodiscard]] std::size_t available() const { return checked; }
    std::size_t waitBeyond(std::size_t i) { return checked = reader.waitBeyond(i); }
};

// Closes a file descriptor when it goes.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

namespace internal {

DataTable parseCSVRevealedInPieces(std::string text, char delimiter, std::size_t piece) {
    // The bytes not revealed yet are double quotes, which change the parse wherever they are
    // read too early.
    const std::string original = text;
    const std::size_t end = text.size();
    piece = std::max<std::size_t>(piece, 1);
    std::size_t revealed = std::min(piece, end);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(revealed), text.end(), '"');
    DataTableBuilder builder(std::move(text));
    char* const arena = builder.arenaData();
    struct Revealing {
        const std::string& original;
        char* arena;
        std::size_t& revealed;
        std::size_t piece;
        [[nodiscard]] std::size_t available() const { return revealed; }
        std::size_t waitBeyond(std::size_t i) {
            while (revealed <= i && revealed < original.size()) {
                const std::size_t next = std::min(revealed + piece, original.size());
                std::memcpy(arena + revealed, original.data() + revealed, next - revealed);
                revealed = next;
            }
            return revealed;
        }
    } input{original, arena, revealed, piece};
    parseInto(builder, 0, end, delimiter, {}, input);
    return finishTable(builder, {});
}

std::optional<std::expected<CSVFile, CSVReadError>> readCSVFileStreamed(
    const std::filesystem::path& path, const ProgressCallback& progress, std::size_t minimum,
    std::size_t piece) {
    // Only a regular file is opened here: opening a pipe and closing it again before the whole
    // read opens it would cost its writer the data (or a SIGPIPE).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        static_cast<std::size_t>(info.st_size) < std::max<std::size_t>(minimum, 8))
        return std::nullopt;
    const auto size = static_cast<std::size_t>(info.st_size);
    // The arena is filled by the reader; it is not zero-filled first (see readWholeFile).
    std::string arena;
    arena.resize_and_overwrite(size, [](char* data, std::size_t n) {
        adviseHugePages(data, n);
        return n;
    });
    DataTableBuilder builder(std::move(arena));
    char* const text = builder.arenaData();
    // Declared after the builder that owns the buffer, so it stops before the buffer goes.
    std::optional<CheckedFileReader> reader;
    try {
        reader.emplace(file.fd, text, size, piece);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    // Not UTF-8 (UTF-16 starts with bytes that are not), an unreadable file, or one that changes
    // while it is read: read again the usual way, which decides what it is.
    // A file that changes while it is read is refused, not read again: a second read would
    // take whatever half-written state it is in then.
    const auto otherwise = [&]() -> std::optional<std::expected<CSVFile, CSVReadError>> {
        const CheckedFileReader::Outcome outcome = reader->finish();
        if (outcome == CheckedFileReader::Outcome::failed)
            return std::expected<CSVFile, CSVReadError>(
                std::unexpect, CSVReadError{FileError{reader->error(), path}});
        if (outcome == CheckedFileReader::Outcome::changed || !unchangedSince(file.fd, info, path))
            return std::expected<CSVFile, CSVReadError>(
                std::unexpect, CSVReadError{FileError{0, path, FileError::Kind::changedWhileRead}});
        return std::nullopt;
    };
    // Marks: a UTF-8 one, then possibly a U+FEFF that belongs to the text (dropped as well).
    // A file that holds no text is refused before anything is parsed.
    const std::size_t sniffed = std::min(size, kBinarySniffBytes);
    std::size_t checked = reader->waitBeyond(sniffed - 1);
    if (checked < sniffed)
        return otherwise();
    if (looksLikeBinary(std::string_view(text, sniffed)))
        return std::expected<CSVFile, CSVReadError>(
            std::unexpect, CSVReadError{CSVError{CSVError::Kind::notText, {}, {}}});
    std::size_t start = 0;
    for (int mark = 0; mark < 2 && std::string_view(text + start, 3) == kUTF8Mark; ++mark)
        start += kUTF8Mark.size();
    // The delimiter comes from the first record: wait until it is there in full.
    bool inQuotes = false;
    std::size_t lineEnd = start;
    for (;;) {
        for (; lineEnd < checked; ++lineEnd) {
            const char c = text[lineEnd];
            if (c == '"')
                inQuotes = !inQuotes;
            else if (!inQuotes && (c == '\r' || c == '\n'))
                break;
        }
        if (lineEnd < checked || checked == size)
            break;
        const std::size_t more = reader->waitBeyond(checked);
        if (more <= checked)
            return otherwise();
        checked = more;
    }
    const char delimiter = detectDelimiter(std::string_view(text + start, lineEnd - start));
    checked =
        std::max(checked, reader->waitBeyond(std::min(size - 1, start + (std::size_t{1} << 20))));
    // The first megabyte, or what is there of it, stands for the whole text.
    reserveForText(builder, std::string_view(text + start, checked - start), size - start,
                   effectiveDelimiter(delimiter));
    ReaderInput input{*reader, checked};
    const bool parsed = parseInto(builder, start, size, delimiter, progress, input);
    if (progress.cancelled())  // the reader's destructor stops and joins its thread
        return std::expected<CSVFile, CSVReadError>(std::unexpect, CSVReadError{Cancelled{}});
    if (!parsed || reader->finish() != CheckedFileReader::Outcome::complete ||
        !unchangedSince(file.fd, info, path))
        return otherwise();
    return CSVFile{finishTable(builder, progress, true), delimiter};
}

}  // namespace internal

std::expected<CSVFile, CSVReadError> readCSVFile(const std::filesystem::path& path,
                                                 const ProgressCallback& reportProgress) {
    // A file read again the usual way after a first try starts over; what was shown stays.
    ProgressCallback progress = reportProgress;
    if (reportProgress)
        progress = reportProgress.withReport([&reportProgress, shown = 0.0](double done) mutable {
            if (done > shown || done == 1.0)
                reportProgress(shown = done);
        });
    if (auto streamed =
            internal::readCSVFileStreamed(path, progress, kStreamedMinimum, kStreamedPiece))
        return std::move(*streamed);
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
