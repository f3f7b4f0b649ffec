// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/csv_format.h"

#include <cstdint>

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

}  // namespace sw::internal
