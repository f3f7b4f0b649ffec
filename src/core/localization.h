#pragma once

// Localised texts and the application's identity.
//
// Every user-visible text is named by a key ("langOpenFailed") and looked up when it is shown.
// The German and English tables are compiled into the binary. All functions here may be called
// from any thread; the tables are parsed once, on first use, and only read afterwards.

#include <fmt/printf.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sw {

// The text for `key` in the user's language, else in English, else the key itself.
[[nodiscard]] std::string L(std::string_view key);

// `L(key)` used as a printf-style format with the given arguments. The arguments are checked
// against the placeholders at run time: a mismatch never reads a wrong argument; it yields
// the unformatted text instead.
template <typename... Args>
[[nodiscard]] std::string LF(std::string_view key, const Args&... args) {
    const std::string format = L(key);
    try {
        return fmt::sprintf(format, args...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

// The product name in the user's language: "Schleier Werk" for German, else "Veil Works".
[[nodiscard]] std::string appDisplayName();
// The short version text ("1.0" when the build did not set one).
[[nodiscard]] std::string appVersion();
// The build number text ("1" when the build did not set one).
[[nodiscard]] std::string appBuild();

// The languages the user prefers, most preferred first, as language tags ("de-AT", "en").
// Until set explicitly they come from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
[[nodiscard]] std::vector<std::string> preferredLanguages();
// Replaces the preferred languages for the rest of the run (the desktop app passes the
// languages of its platform locale). Thread-safe.
void setPreferredLanguages(std::vector<std::string> languages);

// The preferred languages as the POSIX environment states them: LANGUAGE (a colon-separated
// list) when LC_ALL/LC_MESSAGES/LANG do not name the "C" locale, then the first of LC_ALL,
// LC_MESSAGES, LANG that is set and not empty. `getenv` is passed in so tests need not touch
// the process environment.
[[nodiscard]] std::vector<std::string> languagesFromEnvironment(
    const char* (*getenv)(const char*));

namespace internal {
// One parsed string table. A key that is absent is told apart from a key with any text.
class StringTable {
public:
    // Parses a gettext PO text: msgid is the key, msgstr the text. Entries with an empty
    // msgstr count as missing, as gettext treats untranslated entries.
    static StringTable parse(std::string_view poText);

    [[nodiscard]] const std::string* find(std::string_view key) const;
    [[nodiscard]] std::span<const std::pair<std::string, std::string>> entries() const {
        return entries_;
    }

private:
    std::vector<std::pair<std::string, std::string>> entries_;  // sorted by key
};

[[nodiscard]] const StringTable& germanTable();
[[nodiscard]] const StringTable& englishTable();

// The lookup with explicit tables and language, for tests.
[[nodiscard]] std::string lookup(std::string_view key, std::string_view language,
                                 const StringTable& german, const StringTable& english);
}  // namespace internal

}  // namespace sw
