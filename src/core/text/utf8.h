// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The one UTF-8 rule of the program, for every layer: what is well-formed (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), how bytes that are not are replaced,
// and where a text may be cut.
//
// Bytes that are not well-formed are replaced by U+FFFD once per maximal ill-formed subpart
// (the longest start of a sequence that could still have become a character), as the Unicode
// standard recommends and ICU and browsers do: "\xE2\x82" is one replacement, "\xFF\xFF" two.

#include <cstddef>
#include <string>
#include <string_view>

namespace sw {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// The sequence at the start of a non-empty text: a well-formed character of `length` bytes, or,
// when not `valid`, the maximal ill-formed subpart there (`length` at least 1).
struct UTF8Step {
    std::size_t length = 0;
    bool valid = false;
};

[[nodiscard]] inline UTF8Step utf8Step(std::string_view text) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80;  // the allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size())
            return {i, false};
        const unsigned char b = byte(i);
        if (i == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80)
            return {i, false};
    }
    return {length, true};
}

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

// The offset of the first byte that does not start a well-formed sequence, or npos when the
// whole text is well-formed. Fast on long texts.
[[nodiscard]] std::size_t firstInvalidUTF8(std::string_view text) noexcept;

[[nodiscard]] inline bool isValidUTF8(std::string_view text) noexcept {
    return firstInvalidUTF8(text) == std::string_view::npos;
}

// Appends `text` to `out` with every maximal ill-formed subpart replaced by U+FFFD.
void appendValidUTF8(std::string& out, std::string_view text);
[[nodiscard]] std::string toValidUTF8(std::string_view text);

// `text` without white space at either end: every character with the Unicode White_Space
// property (spaces of all widths, tabs, line breaks), as the app's toolkit trims.
[[nodiscard]] std::string_view trimWhiteSpace(std::string_view text) noexcept;

// The longest start of `text` that takes at most `maxBytes` bytes and does not end inside a
// well-formed character.
[[nodiscard]] std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) noexcept;

}  // namespace sw
