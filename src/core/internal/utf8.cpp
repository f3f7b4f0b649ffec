// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>
#define SW_UTF8_SSSE3 1
#endif

namespace sw::internal {

namespace {

#if defined(SW_UTF8_SSSE3)

// Checks whole 16-byte blocks with table lookups instead of decoding sequence by sequence
// (the lookup method of Keiser and Lemire, "Validating UTF-8 in less than one instruction per
// byte", 2021). Each byte is classified together with the byte before it by three 16-entry
// tables; every bit of the result names one kind of error, and a pair of bytes is bad when
// all three lookups agree on a bit. Third and fourth bytes of a sequence are settled by
// looking two and three bytes back. Only says valid or not; the exact offset of a fault is
// left to the sequence decoder.
namespace lookup {

constexpr unsigned char kTooShort = 1 << 0;      // 11______ 0_______ or 11______ 11______
constexpr unsigned char kTooLong = 1 << 1;       // 0_______ 10______
constexpr unsigned char kOverlong3 = 1 << 2;     // 11100000 100_____
constexpr unsigned char kTooLarge = 1 << 3;      // 11110100 1001____ and above
constexpr unsigned char kSurrogate = 1 << 4;     // 11101101 101_____
constexpr unsigned char kOverlong2 = 1 << 5;     // 1100000_ 10______
constexpr unsigned char kTooLarge1000 = 1 << 6;  // 11110101 1000____ and above
constexpr unsigned char kOverlong4 = 1 << 6;     // 11110000 1000____
constexpr unsigned char kTwoConts = 1 << 7;      // 10______ 10______
constexpr unsigned char kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) inline __m128i table(const unsigned char (&entries)[16]) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(entries));
}

// Errors of each byte of `input` together with the byte before it (`before`).
__attribute__((target("ssse3"))) inline __m128i pairErrors(__m128i input, __m128i before) {
    static constexpr unsigned char byte1High[16] = {
        // 0_______: ASCII
        kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
        // 10______: continuation
        kTwoConts, kTwoConts, kTwoConts, kTwoConts,
        // 1100____, 1101____: two-byte lead
        kTooShort | kOverlong2, kTooShort,
        // 1110____: three-byte lead
        kTooShort | kOverlong3 | kSurrogate,
        // 1111____: four-byte lead or worse
        kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
    static constexpr unsigned char byte1Low[16] = {
        kCarry | kOverlong3 | kOverlong2 | kOverlong4,    // ____0000
        kCarry | kOverlong2,                              // ____0001
        kCarry,                                           // ____0010
        kCarry,                                           // ____0011
        kCarry | kTooLarge,                               // ____0100
        kCarry | kTooLarge | kTooLarge1000,               // ____0101
        kCarry | kTooLarge | kTooLarge1000,               // ____0110
        kCarry | kTooLarge | kTooLarge1000,               // ____0111
        kCarry | kTooLarge | kTooLarge1000,               // ____1000
        kCarry | kTooLarge | kTooLarge1000,               // ____1001
        kCarry | kTooLarge | kTooLarge1000,               // ____1010
        kCarry | kTooLarge | kTooLarge1000,               // ____1011
        kCarry | kTooLarge | kTooLarge1000,               // ____1100
        kCarry | kTooLarge | kTooLarge1000 | kSurrogate,  // ____1101
        kCarry | kTooLarge | kTooLarge1000,               // ____1110
        kCarry | kTooLarge | kTooLarge1000,               // ____1111
    };
    static constexpr unsigned char byte2High[16] = {
        // ________ 0_______: ASCII
        kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
        // ________ 1000____
        kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
        // ________ 1001____
        kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
        // ________ 101_____
        kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
        kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
        // ________ 11______: a lead
        kTooShort, kTooShort, kTooShort, kTooShort};
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i beforeHigh = _mm_and_si128(_mm_srli_epi16(before, 4), nibble);
    const __m128i beforeLow = _mm_and_si128(before, nibble);
    const __m128i inputHigh = _mm_and_si128(_mm_srli_epi16(input, 4), nibble);
    return _mm_and_si128(_mm_and_si128(_mm_shuffle_epi8(table(byte1High), beforeHigh),
                                       _mm_shuffle_epi8(table(byte1Low), beforeLow)),
                         _mm_shuffle_epi8(table(byte2High), inputHigh));
}

struct State {
    __m128i error = _mm_setzero_si128();
    __m128i previous = _mm_setzero_si128();    // the block before
    __m128i incomplete = _mm_setzero_si128();  // the block before ends inside a sequence
};

__attribute__((target("ssse3"))) inline void check(State& state, __m128i input) {
    const __m128i before1 = _mm_alignr_epi8(input, state.previous, 15);
    const __m128i errors = pairErrors(input, before1);
    // A byte two after a three- or four-byte lead, or three after a four-byte lead, must be a
    // continuation byte, which pairErrors marked as two continuations in a row (bit 7).
    const __m128i before2 = _mm_alignr_epi8(input, state.previous, 14);
    const __m128i before3 = _mm_alignr_epi8(input, state.previous, 13);
    const __m128i third = _mm_subs_epu8(before2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m128i fourth = _mm_subs_epu8(before3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m128i mustContinue =
        _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
    state.error = _mm_or_si128(state.error, _mm_xor_si128(mustContinue, errors));
    // The last three bytes may start sequences that the next block has to finish.
    const __m128i limits = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         static_cast<char>(0xF0 - 1), static_cast<char>(0xE0 - 1),
                                         static_cast<char>(0xC0 - 1));
    state.incomplete = _mm_subs_epu8(input, limits);
    state.previous = input;
}

__attribute__((target("ssse3"))) bool isValid(const unsigned char* bytes, std::size_t n) noexcept {
    const auto load = [bytes](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
    };
    State state;
    std::size_t i = 0;
    // ASCII is skipped 64 bytes at a time. Deciding per 16-byte block instead would mispredict
    // often on text with a non-ASCII letter every few dozen bytes, and cost more than it saves.
    for (; i + 64 <= n; i += 64) {
        const __m128i a = load(i);
        const __m128i b = load(i + 16);
        const __m128i c = load(i + 32);
        const __m128i d = load(i + 48);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) {
            state.error = _mm_or_si128(state.error, state.incomplete);
            state.incomplete = _mm_setzero_si128();
            state.previous = d;
            continue;
        }
        check(state, a);
        check(state, b);
        check(state, c);
        check(state, d);
    }
    for (; i + 16 <= n; i += 16)
        check(state, load(i));
    if (i < n) {
        unsigned char last[16] = {};  // padded with NUL bytes, which are ASCII
        std::memcpy(last, bytes + i, n - i);
        check(state, _mm_loadu_si128(reinterpret_cast<const __m128i*>(last)));
    }
    const __m128i error = _mm_or_si128(state.error, state.incomplete);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF;
}

}  // namespace lookup

bool hasSSSE3() noexcept {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

}  // namespace

}  // namespace sw::internal

namespace sw {

std::size_t firstInvalidUTF8(std::string_view text) noexcept {
#if defined(SW_UTF8_SSSE3)
    // Worth it from a few blocks on; short texts (single cells) are decoded directly. Text
    // that fails is decoded too, for the offset of its first fault.
    if (text.size() >= 64 && internal::hasSSSE3() &&
        internal::lookup::isValid(reinterpret_cast<const unsigned char*>(text.data()), text.size()))
        return std::string_view::npos;
#endif
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Skip runs of ASCII sixteen bytes at a time.
        if (bytes[i] < 0x80) {
#if defined(__SSE2__)
            while (i + 16 <= n) {
                const int mask =
                    _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
                if (mask != 0) {
                    i += static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
                    break;
                }
                i += 16;
            }
#endif
            while (i < n && bytes[i] < 0x80)
                ++i;
            if (i == n)
                break;
        }
        const UTF8Step step = utf8Step(text.substr(i));
        if (!step.valid)
            return i;
        const std::size_t length = step.length;
        i += length;
    }
    return std::string_view::npos;
}

}  // namespace sw
