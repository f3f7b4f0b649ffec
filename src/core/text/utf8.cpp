// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/text/utf8.h"

#include <unicode/uchar.h>

#include <cstdint>

namespace sw {

namespace {

// The scalar value of the well-formed sequence of `length` bytes at the start of `text`.
char32_t scalarAt(std::string_view text, std::size_t length) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = byte(0) & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

}  // namespace

std::string_view trimWhiteSpace(std::string_view text) noexcept {
    std::size_t begin = 0;
    std::size_t end = 0;  // after the last character that is not white space
    bool inside = false;
    for (std::size_t at = 0; at < text.size();) {
        const UTF8Step step = utf8Step(text.substr(at));
        const bool space =
            step.valid &&
            u_isUWhiteSpace(static_cast<UChar32>(scalarAt(text.substr(at), step.length)));
        if (!space) {
            if (!inside)
                begin = at;
            inside = true;
            end = at + step.length;
        }
        at += step.length;
    }
    return inside ? text.substr(begin, end - begin) : std::string_view();
}

void appendValidUTF8(std::string& out, std::string_view text) {
    std::size_t bad = firstInvalidUTF8(text);
    while (bad != std::string_view::npos) {
        out.append(text.substr(0, bad));
        text.remove_prefix(bad);
        out.append(kReplacementCharacter);
        text.remove_prefix(utf8Step(text).length);
        bad = firstInvalidUTF8(text);
    }
    out.append(text);
}

std::string toValidUTF8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendValidUTF8(out, text);
    return out;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) noexcept {
    if (text.size() <= maxBytes)
        return text;
    // The limit falls inside a character when the byte there continues a well-formed sequence
    // that began at most three bytes before: cut before that sequence. Ill-formed bytes are
    // characters of their own and may be cut anywhere.
    std::size_t start = maxBytes;
    for (int back = 0;
         back < 3 && start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80; ++back)
        --start;
    if (start < maxBytes) {
        const UTF8Step step = utf8Step(text.substr(start));
        if (step.valid && start + step.length > maxBytes)
            return text.substr(0, start);
    }
    return text.substr(0, maxBytes);
}

}  // namespace sw
