// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The escapes that workbook string items use for characters XML cannot hold: "_x" (lower-case
// x), four hexadecimal digits naming a UTF-16 code unit, and "_". "_x005F_" stands for a literal
// underscore, so "_x005F_x0000_" is the text "_x0000_". Spreadsheet programs write them in shared
// strings, inline strings and cached formula strings; attribute values never carry them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sw::xlsx {

// The code unit of the escape that starts at `text[at]`, if one does.
[[nodiscard]] std::optional<std::uint16_t> escapeAt(std::string_view text, std::size_t at) noexcept;

// The length of one escape: "_xHHHH_".
inline constexpr std::size_t kEscapeLength = 7;

// Appends `text` with its escapes decoded, left to right: a pair of escaped surrogates (high,
// then low) is one character; an escaped surrogate without its partner cannot be a character
// and stays as written, as does every "_x" that is no escape.
void appendUnescaped(std::string& out, std::string_view text);

}  // namespace sw::xlsx
