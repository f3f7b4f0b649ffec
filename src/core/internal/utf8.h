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

// Appends the UTF-8 form of scalar `c` (which must be a Unicode scalar value).
inline void appendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace sw::internal
