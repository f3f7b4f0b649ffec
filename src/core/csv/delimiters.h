// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The delimiters of CSV files, for every layer: the ones the reader detects and the writer and
// the settings offer, in the order the reader prefers them on a tie, with the text key of each
// one's name and the name the command line takes.

#include <array>
#include <optional>
#include <string_view>

namespace sw {

struct Delimiter {
    char character;
    std::string_view nameKey;      // the localised name (langSemicolon ...)
    std::string_view commandName;  // as given to --delimiter
};

inline constexpr std::array<Delimiter, 4> kDelimiters{{
    {';', "langSemicolon", ";"},
    {',', "langComma", ","},
    {'\t', "langTab", "tab"},
    {'|', "langPipe", "|"},
}};

// What exports use unless the user chose another.
inline constexpr char kDefaultDelimiter = ';';

[[nodiscard]] constexpr bool isSupportedDelimiter(char c) noexcept {
    for (const Delimiter& delimiter : kDelimiters)
        if (delimiter.character == c)
            return true;
    return false;
}

// The delimiter `text` names: its character itself or its command name (in any letter case).
[[nodiscard]] std::optional<char> parseDelimiter(std::string_view text) noexcept;

}  // namespace sw
