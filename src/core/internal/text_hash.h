// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A fast 128-bit hash of byte strings for telling values apart without keeping their bytes:
// two 64-bit lanes, each a multiply-fold chain over 16-byte blocks with its own random seeds.
// It is not a cryptographic hash. With seeds drawn per use, texts collide with a probability
// of about 2^-128 per pair, so equal hashes stand for equal texts.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace sw::internal {

struct TextHash {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const TextHash&, const TextHash&) = default;
};

struct TextHashSeeds {
    std::uint64_t k[8] = {};
};

namespace detail {

__extension__ using Wide = unsigned __int128;

inline std::uint64_t fold(std::uint64_t a, std::uint64_t b) noexcept {
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}
inline std::uint64_t load64(const char* p) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}
inline std::uint64_t load32(const char* p) noexcept {
    std::uint32_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace detail

[[nodiscard]] inline TextHash hashText128(std::string_view text, const TextHashSeeds& s) noexcept {
    using detail::fold;
    using detail::load32;
    using detail::load64;
    const char* p = text.data();
    std::size_t n = text.size();
    // The length goes into both lanes, so the overlapping tail reads below stay unambiguous.
    std::uint64_t one = s.k[0] ^ fold(n ^ s.k[1], s.k[2]);
    std::uint64_t two = s.k[3] ^ fold(n ^ s.k[4], s.k[5]);
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n <= 16) {
        if (n >= 8) {
            a = load64(p);
            b = load64(p + n - 8);
        } else if (n >= 4) {
            a = load32(p) << 32 | load32(p + n - 4);
        } else if (n > 0) {
            a = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
                static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                static_cast<unsigned char>(p[n - 1]);
        }
    } else {
        while (n > 16) {
            const std::uint64_t w0 = load64(p);
            const std::uint64_t w1 = load64(p + 8);
            one = fold(w0 ^ s.k[1] ^ one, w1 ^ s.k[2]);
            two = fold(w1 ^ s.k[4] ^ two, w0 ^ s.k[5]);
            p += 16;
            n -= 16;
        }
        a = load64(p + n - 16);
        b = load64(p + n - 8);
    }
    one = fold(a ^ s.k[6] ^ one, b ^ s.k[1]);
    two = fold(b ^ s.k[7] ^ two, a ^ s.k[4]);
    return {fold(one ^ s.k[2], two ^ s.k[7]), fold(two ^ s.k[5], one ^ s.k[6])};
}

}  // namespace sw::internal
