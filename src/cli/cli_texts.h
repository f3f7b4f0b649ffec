// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Texts of the command-line tool itself (help, argument errors, progress).
//
// The texts of the engine and the document (errors, the saved status) come from L; the few that
// only the command-line tool shows live in their own German and English tables
// (resources/strings/cli-*.po), looked up the same way: the user's language, else English, else the
// key.

#include <string>
#include <string_view>

#include "core/text/localization.h"

namespace sw::cli {

[[nodiscard]] std::string text(std::string_view key);

// `text(key)` used as a printf-style format, checked like `LF`: when the placeholders do not
// match the arguments, the result is the unformatted text.
template <typename... Args>
[[nodiscard]] std::string textf(std::string_view key, const Args&... args) {
    return sw::internal::formatChecked(text(key), args...);
}

}  // namespace sw::cli
