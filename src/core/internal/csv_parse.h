// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The CSV parse loop, shared by the whole-file reader and the batch reader: the quoting rules of
// parseCSV (see csv_reader.h) applied to a stretch of text, into a DataTableBuilder.

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/io/progress.h"
#include "core/table/data_table.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sw::internal {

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

// A non-ASCII delimiter byte would split UTF-8 sequences: it is replaced by the double quote,
// whose own rules come first, so it splits nothing.
inline char effectiveDelimiter(char delimiter) {
    return static_cast<unsigned char>(delimiter) >= 0x80 ? '"' : delimiter;
}

// Where a parse stopped.
struct ParseEnd {
    bool complete = true;       // the text was parsed to its end (not stopped or cancelled)
    bool inQuotes = false;      // it ended inside a quoted part
    std::size_t recordStart{};  // where the last record began: after the last line end, if any
};

// Parses s[start, end) into `builder`. In place (kInPlace), `s` is the builder's own arena and
// the text is compacted into it: each cell's text is written at or before the read position,
// so the input ahead is never overwritten. Otherwise the cells are copied out of `s`. The parse
// continues the builder's open cell and row, `inQuotes` saying whether the open cell is inside
// a quoted part (a stretch that goes on where another stopped). The result is not complete
// when the work was cancelled; the builder then holds the rows parsed so far.
template <bool kInPlace>
ParseEnd parseInto(DataTableBuilder& builder, const char* s, std::size_t start, std::size_t end,
                   char delimiter, const ProgressCallback& progress, bool inQuotes = false) {
    // Any byte of a multi-byte UTF-8 sequence is >= 0x80, so scanning bytes for the ASCII
    // delimiter, quote, CR and LF finds exactly the scalars the rules speak of.
    delimiter = effectiveDelimiter(delimiter);
    const std::size_t total = end - start;
    constexpr std::size_t kProgressStep = std::size_t{1} << 20;
    std::size_t nextReport = start + kProgressStep;
    ParseEnd result{.complete = false, .inQuotes = inQuotes, .recordStart = start};
    std::size_t i = start;
    while (i < end) {
        // The text up to the next character that matters here goes into the open cell.
        std::size_t j = end;
        if (!inQuotes) {
            j = findSpecial(s, i, end, delimiter);
        } else if (const void* quote = std::memchr(s + i, '"', end - i); quote != nullptr) {
            j = static_cast<std::size_t>(static_cast<const char*>(quote) - s);
        }
        if constexpr (kInPlace)
            builder.appendFromArena(i, j - i);
        else
            builder.appendToCell(std::string_view(s + i, j - i));
        i = j;
        if (i == end)
            break;
        if (inQuotes) {  // at a double quote: doubled, or the end of the quoted part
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
            if (c == '\r' && i < end && s[i] == '\n')
                ++i;
            result.recordStart = i;
            if (progress && i >= nextReport) {
                if (progress.cancelled())
                    return result;
                progress(static_cast<double>(i - start) / static_cast<double>(total));
                nextReport = i + kProgressStep;
            }
        }
    }
    result.complete = true;
    result.inQuotes = inQuotes;
    return result;
}

// Closes the row a parse left open at the end of the whole text: a record without a final line
// break, or one whose quote never closed.
inline void closeOpenRow(DataTableBuilder& builder) {
    if (!builder.openCell().empty() || builder.openRowLength() > 0) {
        builder.endCell();
        builder.endRow();
    }
}

}  // namespace sw::internal
