// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sw::internal {

// memmove for the short texts of single cells, inline: every load comes before any store, so
// overlapping ranges are fine, and no byte outside either range is touched.
[[gnu::always_inline]] inline void moveBytes(char* to, const char* from, std::size_t n) noexcept {
    auto copyPair = [&](auto word) {
        decltype(word) head;
        decltype(word) tail;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
    };
    struct Block {
        std::uint64_t a, b;
    };
    if (n > 32)
        std::memmove(to, from, n);
    else if (n > 16)
        copyPair(Block{});
    else if (n >= 8)
        copyPair(std::uint64_t{});
    else if (n >= 4)
        copyPair(std::uint32_t{});
    else if (n > 0) {
        const char first = from[0];
        const char middle = from[n / 2];
        const char last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    }
}

}  // namespace sw::internal
