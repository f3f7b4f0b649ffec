// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Common given names, to tell a person from a thing where the shape alone cannot: "Anna
// Schubert" and "Lampe Nordlicht" are both two capitalised words. The list holds names common
// in German- and English-speaking countries, including those of their larger immigrant groups;
// it leaves out names that are also everyday words ("Mark", "Will", "April", "Rose").

#include <string_view>

namespace sw {

// `word` is a given name as written in a text: capitalised ("Jürgen", "Zoë") or all capitals
// ("JÜRGEN"). Hyphenated names count when their first part does ("Hans-Peter").
[[nodiscard]] bool isGivenName(std::string_view word);

// `word` is a given name spelled in lower-case ASCII the way column names and addresses fold it
// ("juergen", "zoe"): for the local parts of e-mail addresses and the slugs of profile addresses.
[[nodiscard]] bool isFoldedGivenName(std::string_view word);

}  // namespace sw
