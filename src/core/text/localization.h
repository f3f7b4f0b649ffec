// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Localised texts and the application's identity.
//
// Every user-visible text is named by a key ("langOpenFailed") and looked up when it is shown.
// The German and English tables are compiled into the binary. All functions here may be called
// from any thread; the tables are parsed once, on first use, and only read afterwards.

#include <fmt/printf.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sw {

namespace internal {

// The kind of argument a printf placeholder takes, as the letter that stands for it in a
// placeholder signature: "%s" takes a text, "%d" (also %i %u %o %x %X) a whole number,
// "%c" a character, "%f" (also %e %g %a and capitals) a floating-point number.
inline constexpr char kTextArg = 's';
inline constexpr char kIntegerArg = 'd';
// An unsigned whole number: fills a "%d" placeholder like a signed one, but keeps its value.
inline constexpr char kUnsignedArg = 'u';
inline constexpr char kCharacterArg = 'c';
inline constexpr char kFloatingArg = 'f';

template <typename>
inline constexpr bool kUnsupportedArg = false;

// The placeholder kind an argument of type T fills. Types that printf-style texts cannot take
// safely (bool, enums, pointers other than C strings, class types other than texts) do not
// compile, so a wrong argument is found when the call is written.
template <typename T>
consteval char argKind() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return kTextArg;
    } else if constexpr (std::is_same_v<U, char>) {
        return kCharacterArg;
    } else if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, wchar_t> ||
                         std::is_same_v<U, char8_t> || std::is_same_v<U, char16_t> ||
                         std::is_same_v<U, char32_t>) {
        static_assert(kUnsupportedArg<U>, "LF takes texts, whole numbers, chars and floats");
        return 0;
    } else if constexpr (std::is_integral_v<U>) {
        return std::is_unsigned_v<U> ? kUnsignedArg : kIntegerArg;
    } else if constexpr (std::is_floating_point_v<U>) {
        return kFloatingArg;
    } else {
        static_assert(kUnsupportedArg<U>, "LF takes texts, whole numbers, chars and floats");
        return 0;
    }
}

// The kinds of the placeholders in a printf-style format, in order ("%d of %d in %s" gives
// "dds"; "%%" is a literal percent sign and takes nothing). Absent when the format holds
// anything the checked formatting does not accept: an unknown conversion, a lone "%" at the
// end, "%n", "%p", positional ("%1$s") or starred ("%*d") fields.
[[nodiscard]] std::optional<std::string> placeholderSignature(std::string_view format);

// `format` made ready for the given argument kinds (as `argKind` gives them): present when its
// placeholders take exactly these arguments (same number, same kinds, same order), with each
// "%d", "%i" or "%u" turned into "%u" for an unsigned argument and "%d" for a signed one, so
// that every whole number prints with its true value. Absent on any mismatch.
[[nodiscard]] std::optional<std::string> fitFormatToArguments(std::string_view format,
                                                              std::string_view argumentKinds);

// `format` with the arguments put in, printf-style, when its placeholders take exactly the
// given arguments (see `fitFormatToArguments`); otherwise `format` unchanged. A mismatch
// therefore never reads a wrong or missing argument.
template <typename... Args>
[[nodiscard]] std::string formatChecked(std::string format, const Args&... args) {
    static constexpr char kinds[] = {argKind<Args>()..., '\0'};
    const std::optional<std::string> fitted =
        fitFormatToArguments(format, std::string_view(kinds, sizeof...(Args)));
    if (!fitted)
        return format;
    try {
        return fmt::sprintf(*fitted, args...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace internal

// The text for `key` in the user's language, else in English, else the key itself.
[[nodiscard]] std::string L(std::string_view key);

// `L(key)` used as a printf-style format with the given arguments: "%s" takes a text,
// "%d" a whole number of any width. When the placeholders do not match the arguments in
// number, kind and order, the result is the unformatted text (never a wrong argument read).
template <typename... Args>
[[nodiscard]] std::string LF(std::string_view key, const Args&... args) {
    return internal::formatChecked(L(key), args...);
}

// The languages the user prefers, most preferred first, as language tags ("de-AT", "en").
// Until set explicitly they come from the environment (see `languagesFromEnvironment`), read
// once on first use. The texts are shown in the first of them that has a table (German or
// English), in English when none has.
[[nodiscard]] std::vector<std::string> preferredLanguages();
// Replaces the preferred languages for the rest of the run (the desktop app passes the
// languages of its platform locale). Thread-safe.
void setPreferredLanguages(std::vector<std::string> languages);

// The preferred languages as the POSIX environment states them, in gettext's order: the
// locale for messages is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty;
// unless that locale is "C"/"POSIX" (also "C.UTF-8"; no locale at all counts as "C"), the
// colon-separated list in LANGUAGE comes first, then the locale itself. With a "C" locale
// the list is empty. `getenv` is passed in so tests need not touch the process environment.
[[nodiscard]] std::vector<std::string> languagesFromEnvironment(const char* (*getenv)(const char*));

namespace internal {
// One parsed string table. A key that is absent is told apart from a key with any text.
class StringTable {
  public:
    // Parses a gettext PO text: msgid is the key, msgstr the text, with C escapes (\n \t \"
    // \\ and octal \ooo, hex \xhh) and strings continued over several lines. Entries with an
    // empty msgstr, and entries flagged "fuzzy", count as missing, as gettext treats them.
    // Message contexts and plural forms are not used by the tables and are ignored.
    static StringTable parse(std::string_view poText);

    [[nodiscard]] const std::string* find(std::string_view key) const;
    // All entries, sorted by key; a key given twice appears twice (the first one is found).
    [[nodiscard]] std::span<const std::pair<std::string, std::string>> entries() const {
        return entries_;
    }

  private:
    std::vector<std::pair<std::string, std::string>> entries_;  // sorted by key
};

[[nodiscard]] const StringTable& germanTable();
[[nodiscard]] const StringTable& englishTable();

// The language whose table is used for these preferred languages: "de" or "en", whichever
// comes first (by the primary subtag, so "de-AT" and "de_CH" count as German); "en" when
// neither is listed.
[[nodiscard]] std::string_view uiLanguage(std::span<const std::string> preferred);

// The lookup with explicit tables and language ("de" or "en"), for tests: the German text when
// the language is German and the key has a German text other than U+0001, else the English
// text, else the key.
[[nodiscard]] std::string lookup(std::string_view key, std::string_view language,
                                 const StringTable& german, const StringTable& english);
}  // namespace internal

}  // namespace sw
