// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/csv_format.h"

#include <algorithm>
#include <cstdint>

#include "core/table/move_bytes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sw::internal {

#if !defined(__SSE2__)
namespace {
// True when some byte of `word` is zero (exact, no false positives).
constexpr bool hasZeroByte(std::uint64_t word) noexcept {
    return ((word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL) != 0;
}
}  // namespace
#endif

// True when the text holds the delimiter, a double quote, LF or CR. Looks at 16 (or 8) bytes
// at a time: most rows hold none, and a whole row is checked at once.
bool holdsSpecial(std::string_view text, char delimiter) noexcept {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    if (n >= 16) {
        const __m128i d = _mm_set1_epi8(delimiter);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        __m128i hits = _mm_setzero_si128();
        const auto add = [&](const char* at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            hits = _mm_or_si128(
                hits, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, d), _mm_cmpeq_epi8(v, quote)),
                                   _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))));
        };
        for (; i + 16 <= n; i += 16)
            add(p + i);
        if (i < n)
            add(p + n - 16);  // the last block overlaps bytes already seen; that is harmless
        return _mm_movemask_epi8(hits) != 0;
    }
#else
    const std::uint64_t ones = 0x0101010101010101ULL;
    const std::uint64_t d = ones * static_cast<unsigned char>(delimiter);
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (hasZeroByte(w ^ d) || hasZeroByte(w ^ (ones * '"')) || hasZeroByte(w ^ (ones * '\n')) ||
            hasZeroByte(w ^ (ones * '\r')))
            return true;
    }
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == delimiter || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

namespace {

// True when `row` holds exactly `delimiters` delimiters and no double quote, CR or LF: then,
// with that many cells joined by delimiters, none of its cells needs quoting.
bool isPlainRow(std::string_view row, char delimiter, std::size_t delimiters) noexcept {
    const char* p = row.data();
    const std::size_t n = row.size();
    std::size_t i = 0;
    std::size_t seen = 0;
#if defined(__SSE2__)
    const __m128i d = _mm_set1_epi8(delimiter);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // Delimiters are counted per byte lane (a match is -1, subtracted) and summed every 255
    // blocks, before a lane can overflow; without a popcount instruction in the baseline.
    __m128i counts = _mm_setzero_si128();
    std::size_t blocks = 0;
    const auto sumCounts = [&] {
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        seen += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
        counts = _mm_setzero_si128();
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i other = _mm_or_si128(
            _mm_cmpeq_epi8(v, quote), _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (_mm_movemask_epi8(other) != 0)
            return false;
        counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, d));
        if (++blocks % 255 == 0)
            sumCounts();
    }
    sumCounts();
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '"' || c == '\n' || c == '\r')
            return false;
        seen += c == delimiter ? 1 : 0;
    }
    return seen == delimiters;
}

}  // namespace

char* formatCSVRow(char* start, std::span<const std::string_view> cells, char delimiter,
                   bool firstRow) {
    // Most rows need no quoting: their cells are copied as they are and the row is checked as a
    // whole. The first row is always formatted cell by cell (see appendQuotingCells).
    if (!firstRow) {
        char* out = start;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                *out++ = delimiter;
            moveBytes(out, cells[c].data(), cells[c].size());
            out += cells[c].size();
        }
        const std::size_t delimiters = cells.empty() ? 0 : cells.size() - 1;
        if (isPlainRow(std::string_view(start, static_cast<std::size_t>(out - start)), delimiter,
                       delimiters)) {
            *out++ = '\r';
            *out++ = '\n';
            return out;
        }
    }
    bool split = false;  // the UTF-8 check of the output finds split sequences too
    return appendQuotingCells(
        start, cells.size(), [&](std::size_t c) { return cells[c]; }, firstRow, delimiter, split);
}

void appendCSVRow(std::string& out, std::span<const std::string_view> cells, char delimiter,
                  bool firstRow) {
    const std::size_t at = out.size();
    const std::size_t room = formattedCSVRowBound(cells) + 64;
    if (out.capacity() < at + room)
        out.reserve(std::max(out.capacity() * 2, at + room));
    out.resize_and_overwrite(at + room, [&](char* data, std::size_t) {
        return static_cast<std::size_t>(formatCSVRow(data + at, cells, delimiter, firstRow) - data);
    });
}

}  // namespace sw::internal
