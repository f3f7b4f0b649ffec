// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/column_letters.h"

#include <algorithm>
#include <limits>

namespace sw {

// Converts between zero-based column numbers and letters, using digits 1 to 26 with no zero.
std::string columnLetters(std::int64_t index) {
    std::string letters;
    // Yields the last letter first: index 27 starts at n = 28, giving B, then n = 1, giving A;
    // reversed, AB.
    for (std::int64_t n = index + 1; n > 0; n = (n - 1) / 26)
        letters.push_back(static_cast<char>('A' + (n - 1) % 26));
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::optional<std::int64_t> columnIndex(std::string_view letters) noexcept {
    if (letters.empty())
        return std::nullopt;
    // Below this bound number * 26 + 26 cannot overflow; from it on the value stays put while
    // later characters are still checked.
    constexpr std::int64_t saturated = std::numeric_limits<std::int64_t>::max() / 32;
    std::int64_t number = 0;
    for (const char c : letters) {
        int digit = 0;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 1;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 1;
        else
            return std::nullopt;
        number = number >= saturated ? saturated : number * 26 + digit;
    }
    return number - 1;
}

}  // namespace sw
