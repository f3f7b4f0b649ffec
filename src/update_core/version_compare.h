// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The order of version texts, as the feed and the signed payloads are judged by it.

#include <string>
#include <string_view>

namespace sw::update {

// True when `published` is a newer version than `running`.
//
// Both texts are cut into tokens on user-perceived characters: a run of ASCII digits is a
// number, every "." is a token of its own, and a run of anything else is text. Token by token,
// numbers compare by value (one that does not fit 64 bits counts as 0), texts compare lower-cased
// by code point, and tokens of different kinds rank number above dot above text. When one
// version runs out first, the other is newer if its next token is a number or a dot, and older
// if it is text (a pre-release suffix). Equal versions are not newer.
[[nodiscard]] bool isNewer(std::string_view published, std::string_view running);

// The text lower-cased by the Unicode rules that do not depend on a language (for the running
// version before it is compared).
[[nodiscard]] std::string lowercased(std::string_view text);

}  // namespace sw::update
