// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Spreadsheet column names, for every layer: the zero-based column 0 is A, 25 is Z, 26 is AA,
// 701 is ZZ, 702 is AAA (bijective base 26).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

// The letters of zero-based column `index` (which must not be negative).
[[nodiscard]] std::string columnLetters(std::int64_t index);

// The zero-based column that `letters` name, in either letter case; nothing when the text is
// empty or holds anything but the letters A to Z. Names longer than any real column give a
// huge index rather than overflowing.
[[nodiscard]] std::optional<std::int64_t> columnIndex(std::string_view letters) noexcept;

}  // namespace sw
