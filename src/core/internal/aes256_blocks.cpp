#include "core/internal/aes256_blocks.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>

#if defined(__x86_64__)
#include <immintrin.h>
#define SW_AES_INSTRUCTIONS 1
#endif

namespace sw::internal {

#if defined(SW_AES_INSTRUCTIONS)

namespace {

struct Processor {
    bool aes = false;
    bool wide = false;  // 512-bit AES instructions
};

Processor processorFeatures() noexcept {
    __builtin_cpu_init();
    const bool aes = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    return {.aes = aes,
            .wide = aes && __builtin_cpu_supports("vaes") && __builtin_cpu_supports("avx512f")};
}
const Processor kProcessor = processorFeatures();
std::atomic<bool> wideAllowed{true};

// Each 32-bit word of a round key is the same word of the key two steps back xor the word
// before it, where the first word takes `word` (the same in every lane) instead: so the new key
// is the running xor of `previous`, lane by lane, xor `word`.
__attribute__((target("aes,sse4.1"))) __m128i nextRoundKey(__m128i previous,
                                                           __m128i word) noexcept {
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 4));
    previous = _mm_xor_si128(previous, _mm_slli_si128(previous, 8));
    return _mm_xor_si128(previous, word);
}

// One step of the key schedule: the next even round key from the one two steps back and the
// word `assist` made from the odd one (its fourth 32-bit lane: rotated, substituted, with the
// round constant) ...
__attribute__((target("aes,sse4.1"))) __m128i nextEven(__m128i previous, __m128i assist) noexcept {
    return nextRoundKey(previous, _mm_shuffle_epi32(assist, 0xFF));
}

// ... and the next odd one from the odd one two steps back and the new even one (SubWord only,
// no rotation and no round constant: the third lane of the assist word).
__attribute__((target("aes,sse4.1"))) __m128i nextOdd(__m128i previous, __m128i even) noexcept {
    return nextRoundKey(previous, _mm_shuffle_epi32(_mm_aeskeygenassist_si128(even, 0), 0xAA));
}

template <int kRoundConstant>
__attribute__((target("aes,sse4.1"))) void expandPair(__m128i* keys, std::size_t i) noexcept {
    keys[i] = nextEven(keys[i - 2], _mm_aeskeygenassist_si128(keys[i - 1], kRoundConstant));
    if (i + 1 < 15)
        keys[i + 1] = nextOdd(keys[i - 1], keys[i]);
}

__attribute__((target("aes,sse4.1"))) void expandKey(const std::uint8_t* key,
                                                     std::uint8_t* schedule) noexcept {
    __m128i keys[15];
    keys[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    keys[1] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    expandPair<0x01>(keys, 2);
    expandPair<0x02>(keys, 4);
    expandPair<0x04>(keys, 6);
    expandPair<0x08>(keys, 8);
    expandPair<0x10>(keys, 10);
    expandPair<0x20>(keys, 12);
    expandPair<0x40>(keys, 14);
    for (std::size_t i = 0; i < 15; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(schedule + 16 * i), keys[i]);
    OPENSSL_cleanse(keys, sizeof keys);
}

// Four blocks side by side, so the rounds of one wait for nothing of another.
__attribute__((target("aes,sse4.1"))) void encryptNarrow(const std::uint8_t* schedule,
                                                         const std::uint8_t* in, std::uint8_t* out,
                                                         std::size_t count) noexcept {
    const auto* keys = reinterpret_cast<const __m128i*>(schedule);
    auto load = [](const std::uint8_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    auto store = [](std::uint8_t* p, __m128i block) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), block);
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i b[4];
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j)
            b[j] = _mm_xor_si128(load(in + 16 * (i + j)), keys[0]);
#pragma GCC unroll 13
        for (int round = 1; round < 14; ++round)
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j)
                b[j] = _mm_aesenc_si128(b[j], keys[round]);
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j)
            store(out + 16 * (i + j), _mm_aesenclast_si128(b[j], keys[14]));
    }
    for (; i < count; ++i) {
        __m128i b = _mm_xor_si128(load(in + 16 * i), keys[0]);
#pragma GCC unroll 13
        for (int round = 1; round < 14; ++round)
            b = _mm_aesenc_si128(b, keys[round]);
        store(out + 16 * i, _mm_aesenclast_si128(b, keys[14]));
    }
}

// Sixteen blocks at a time in four 512-bit registers; the rest as encryptNarrow does.
__attribute__((target("aes,sse4.1,vaes,avx512f"))) void encryptWide(const std::uint8_t* schedule,
                                                                    const std::uint8_t* in,
                                                                    std::uint8_t* out,
                                                                    std::size_t count) noexcept {
    __m512i keys[15];
#pragma GCC unroll 15
    for (std::size_t r = 0; r < 15; ++r)
        keys[r] = _mm512_maskz_broadcast_i32x4(
            0xFFFF, _mm_load_si128(reinterpret_cast<const __m128i*>(schedule + 16 * r)));
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        __m512i b[4];
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j)
            b[j] = _mm512_xor_si512(_mm512_loadu_si512(in + 16 * (i + 4 * j)), keys[0]);
#pragma GCC unroll 13
        for (int round = 1; round < 14; ++round)
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j)
                b[j] = _mm512_aesenc_epi128(b[j], keys[round]);
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j)
            _mm512_storeu_si512(out + 16 * (i + 4 * j), _mm512_aesenclast_epi128(b[j], keys[14]));
    }
    for (; i + 4 <= count; i += 4) {
        __m512i b = _mm512_xor_si512(_mm512_loadu_si512(in + 16 * i), keys[0]);
#pragma GCC unroll 13
        for (int round = 1; round < 14; ++round)
            b = _mm512_aesenc_epi128(b, keys[round]);
        _mm512_storeu_si512(out + 16 * i, _mm512_aesenclast_epi128(b, keys[14]));
    }
    encryptNarrow(schedule, in + 16 * i, out + 16 * i, count - i);
}

}  // namespace

bool Aes256Blocks::available() noexcept {
    return kProcessor.aes;
}

void Aes256Blocks::useWideInstructions(bool use) noexcept {
    wideAllowed.store(use, std::memory_order_relaxed);
}

Aes256Blocks::Aes256Blocks(std::span<const std::uint8_t, 32> key) noexcept {
    if (!available())
        std::abort();
    expandKey(key.data(), roundKeys_.data());
}

void Aes256Blocks::encrypt(const std::uint8_t* in, std::uint8_t* out,
                           std::size_t count) const noexcept {
    if (kProcessor.wide && wideAllowed.load(std::memory_order_relaxed))
        encryptWide(roundKeys_.data(), in, out, count);
    else
        encryptNarrow(roundKeys_.data(), in, out, count);
}

#else

bool Aes256Blocks::available() noexcept {
    return false;
}

void Aes256Blocks::useWideInstructions(bool) noexcept {}

Aes256Blocks::Aes256Blocks(std::span<const std::uint8_t, 32>) noexcept {
    std::abort();
}

void Aes256Blocks::encrypt(const std::uint8_t*, std::uint8_t*, std::size_t) const noexcept {
    std::abort();
}

#endif

Aes256Blocks::~Aes256Blocks() {
    OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size());
}

}  // namespace sw::internal
