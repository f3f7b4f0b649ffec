// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The worksheet name as a workbook may carry it.

#include <string>
#include <string_view>

namespace sw {

// The longest sheet name spreadsheet programs accept, counted in UTF-16 code units.
inline constexpr std::size_t kMaxSheetNameLength = 31;

// Adjusts `name` to the rules for sheet names; the result is not yet XML-escaped.
//
// 1. The characters [ ] : * ? / \ are removed, and so are control characters below U+0020 and
//    U+FFFE, U+FFFF, which XML cannot carry in an attribute. Bytes that are not UTF-8 become
//    U+FFFD.
// 2. Apostrophes and spaces are trimmed from both ends.
// 3. If nothing is left, `fallback` is used (writeXLSX passes L("langDefaultSheetName")).
// 4. The name is cut to at most 31 user-perceived characters (grapheme clusters) that together
//    fit in 31 UTF-16 code units, never inside a character; apostrophes and spaces that the cut
//    leaves at the end are trimmed too. Should not even the first character fit, `fallback` is
//    used.
[[nodiscard]] std::string sanitizeSheetName(std::string_view name, std::string_view fallback);

// The same with the localised default sheet name as fallback.
[[nodiscard]] std::string sanitizeSheetName(std::string_view name);

}  // namespace sw
