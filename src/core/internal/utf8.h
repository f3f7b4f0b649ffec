// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Small UTF-8 helpers shared by the CSV reader, the writer and the anonymizer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text/utf8.h"

namespace sw::internal {

// True when every byte is below 0x80. Looks at eight bytes at a time.
[[nodiscard]] inline bool isASCII(std::string_view text) noexcept {
    const char* p = text.data();
    std::size_t n = text.size();
    std::uint64_t high = 0;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        high |= word;
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        high |= static_cast<unsigned char>(*p++);
        --n;
    }
    return (high & 0x8080808080808080ULL) == 0;
}

// The public rule (core/text/utf8.h), under the name the engine's kernels use.
using ::sw::firstInvalidUTF8;

// The public rule (core/text/utf8.h).
using ::sw::appendUTF8;

}  // namespace sw::internal
