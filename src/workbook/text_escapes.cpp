// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/text_escapes.h"

#include "core/text/utf8.h"

namespace sw::xlsx {

namespace {

int hexValue(char c) noexcept {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHigh(std::uint32_t unit) noexcept {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(std::uint32_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<std::uint16_t> escapeAt(std::string_view text, std::size_t at) noexcept {
    if (at + kEscapeLength > text.size() || text[at] != '_' || text[at + 1] != 'x' ||
        text[at + 6] != '_')
        return std::nullopt;
    std::uint32_t unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::uint16_t>(unit);
}

void appendUnescaped(std::string& out, std::string_view text) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find('_', from);
        if (at == std::string_view::npos) {
            out.append(text.substr(from));
            return;
        }
        out.append(text.substr(from, at - from));
        const std::optional<std::uint16_t> unit = escapeAt(text, at);
        if (!unit) {
            out.push_back('_');
            from = at + 1;
            continue;
        }
        if (isHigh(*unit)) {
            const std::optional<std::uint16_t> low = escapeAt(text, at + kEscapeLength);
            if (low && isLow(*low)) {
                appendUTF8(out, 0x10000 + ((std::uint32_t{*unit} - 0xD800) << 10) +
                                    (std::uint32_t{*low} - 0xDC00));
                from = at + 2 * kEscapeLength;
                continue;
            }
        }
        if (isHigh(*unit) || isLow(*unit)) {
            out.push_back('_');  // no character: the escape stays text
            from = at + 1;
            continue;
        }
        appendUTF8(out, *unit);
        from = at + kEscapeLength;
    }
}

}  // namespace sw::xlsx
