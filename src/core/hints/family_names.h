// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Common family names, for the user names made of them ("mweber", "s.yilmaz"): where no column
// of the table names the staff, the names they log in with still carry their family names. The
// list holds names common in German- and English-speaking countries and among their larger
// immigrant groups.

#include <string_view>

namespace sw {

// `word` is a common family name spelled in lower-case ASCII the way column names fold it
// ("mueller", "yilmaz"); umlauts written plainly count too ("muller", "kruger").
[[nodiscard]] bool isFoldedFamilyName(std::string_view word);

// `word` is how a common family name begins, as user names cut to a few letters end
// ("wegene" for "wegener"): five letters at least.
[[nodiscard]] bool beginsFoldedFamilyName(std::string_view word);

}  // namespace sw
