// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/delimiters.h"

#include <algorithm>

namespace sw {

// Returns the character of the first kDelimiters entry that `text` matches, either as that single
// character or as its command name with A to Z folded to lower case: "TAB" gives a tab. Empty or
// other text gives nullopt.
std::optional<char> parseDelimiter(std::string_view text) noexcept {
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) {
            const auto lower = [](char c) {
                return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            };
            return lower(x) == lower(y);
        });
    };
    for (const Delimiter& delimiter : kDelimiters)
        if ((text.size() == 1 && text.front() == delimiter.character) ||
            sameLetters(text, delimiter.commandName))
            return delimiter.character;
    return std::nullopt;
}

}  // namespace sw
