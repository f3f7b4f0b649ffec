#pragma once

// Texts of the command-line tool itself (help, argument errors, progress).
//
// The texts of the engine and the document (errors, the saved status) come from L; the few that
// only the command-line tool shows live in its own German and English tables, looked up the
// same way: the user's language, else English, else the key.

#include <fmt/printf.h>

#include <string>
#include <string_view>

namespace sw::cli {

[[nodiscard]] std::string text(std::string_view key);

// `text(key)` used as a printf-style format; a mismatch yields the unformatted text.
template <typename... Args>
[[nodiscard]] std::string textf(std::string_view key, const Args&... args) {
    const std::string format = text(key);
    try {
        return fmt::sprintf(format, args...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace sw::cli
