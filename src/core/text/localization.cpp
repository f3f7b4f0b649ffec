// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/text/localization.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

namespace sw {
namespace internal {
// Turns the embedded PO tables into sorted key and text lists and picks the text to show for a
// key. L() gets the language from prefersGerman(), which reads either the list given to
// setPreferredLanguages() or the one built once from the environment; lookup() then tries German,
// English and the key itself. A table is parsed on first use and stays unchanged, so only the
// language list needs the mutex. Separately, the placeholder scan compares a format with the kinds
// of its arguments before formatChecked() hands it to fmt.
extern const char germanStringTable[];
extern const std::size_t germanStringTableSize;
extern const char englishStringTable[];
extern const std::size_t englishStringTableSize;

namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The value of a hex digit in either case, or -1 for any other character, which is what ends the
// digit loop of a \x escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the quoted PO string starting at `pos` (just after the opening quote) and appends its
// unescaped text to `out`.
void readQuoted(std::string_view text, std::size_t pos, std::string& out) {
    // An unescaped quote or the end of the line stops the reading, so a string without a closing
    // quote still yields its text. An escaped quote is consumed below and does not end it.
    while (pos < text.size() && text[pos] != '"') {
        char c = text[pos++];
        // A backslash as the very last character has nothing to escape and is kept as it is.
        if (c == '\\' && pos < text.size()) {
            const char escaped = text[pos++];
            switch (escaped) {
                case 'n':
                    c = '\n';
                    break;
                case 't':
                    c = '\t';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 'a':
                    c = '\a';
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'v':
                    c = '\v';
                    break;
                case 'x': {
                    // \x and one or two hex digits; "\x" alone stands for itself
                    int value = 0;
                    int digits = 0;
                    // Stops after two digits: "\x41B" gives 4 * 16 + 1 = 65, the letter A, and the
                    // B follows as plain text.
                    while (digits < 2 && pos < text.size() && hexValue(text[pos]) >= 0) {
                        value = value * 16 + hexValue(text[pos++]);
                        ++digits;
                    }
                    c = digits == 0 ? 'x' : static_cast<char>(value);
                    break;
                }
                default:
                    if (isOctalDigit(escaped)) {
                        // \ooo, one to three octal digits: "\001" is U+0001
                        int value = escaped - '0';
                        // The first digit is already in value, so at most two more are read:
                        // "\101" goes 1, 8, 65, the letter A.
                        for (int digits = 1;
                             digits < 3 && pos < text.size() && isOctalDigit(text[pos]); ++digits)
                            value = value * 8 + (text[pos++] - '0');
                        c = static_cast<char>(value);
                    } else {
                        c = escaped;  // \" \\ and anything else stand for themselves
                    }
                    break;
            }
        }
        out.push_back(c);
    }
}

// Drops blanks and tabs at both ends, and a carriage return at the end, so that lines ending in
// CRLF parse alike. The result is a view into the caller's text.
std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "de-AT", "de_AT", "DE" → "de"
std::string primarySubtag(std::string_view tag) {
    // Without a separator find_first_of gives npos, and substr then takes the whole tag.
    std::string primary(tag.substr(0, tag.find_first_of("-_.@")));
    for (char& c : primary)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return primary;
}

}  // namespace

namespace {

// Calls `visit(offset, kind)` for each placeholder of a printf-style format, with the offset of
// its conversion letter. False when the format holds a placeholder that is not accepted.
template <typename Visit>
bool scanPlaceholders(std::string_view format, Visit visit) {
    constexpr std::string_view flags = "-+ #0";
    constexpr std::string_view lengthModifiers = "hlLjzt";
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        // Steps onto the character after the percent sign; when there is none, the format ends in
        // a lone "%".
        if (++i == format.size())
            return false;
        // The loop's own increment passes the second percent sign, so it cannot start a
        // placeholder.
        if (format[i] == '%')
            continue;
        // Flags, width, precision and length are skipped in printf's order. In "%-08.3lf" the
        // flags take "-0", the width "8", the precision ".3" and the length "l", and the visitor
        // gets offset 7, the "f".
        while (i < format.size() && flags.find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && isDigit(format[i]))
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && isDigit(format[i]))
                ++i;
        }
        while (i < format.size() && lengthModifiers.find(format[i]) != std::string_view::npos)
            ++i;
        if (i == format.size())
            return false;
        switch (format[i]) {
            case 's':
                visit(i, kTextArg);
                break;
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                visit(i, kIntegerArg);
                break;
            case 'c':
                visit(i, kCharacterArg);
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                visit(i, kFloatingArg);
                break;
            default:
                return false;  // '$', '*', 'n', 'p' and anything unknown
        }
    }
    return true;
}

}  // namespace

// A failed scan may have visited valid placeholders before the bad one, so the kinds gathered
// until then are dropped.
std::optional<std::string> placeholderSignature(std::string_view format) {
    std::string kinds;
    if (!scanPlaceholders(format, [&](std::size_t, char kind) { kinds += kind; }))
        return std::nullopt;
    return kinds;
}

std::optional<std::string> fitFormatToArguments(std::string_view format,
                                                std::string_view argumentKinds) {
    // One letter replaces another and the length stays the same, so offsets found in format also
    // hold in fitted.
    std::string fitted(format);
    std::size_t next = 0;
    bool matches = true;
    const bool wellFormed = scanPlaceholders(format, [&](std::size_t at, char kind) {
        // More placeholders than arguments. The return leaves only this visit; the scan goes on,
        // and the result is refused at the end.
        if (next == argumentKinds.size()) {
            matches = false;
            return;
        }
        const char argument = argumentKinds[next++];
        if (kind == kIntegerArg && (argument == kIntegerArg || argument == kUnsignedArg)) {
            // The printf formatter turns an unsigned value into a signed one for %d (and a
            // signed one into an unsigned one for %u), so the letter follows the argument.
            if (fitted[at] == 'd' || fitted[at] == 'i' || fitted[at] == 'u')
                fitted[at] = argument == kUnsignedArg ? 'u' : 'd';
        } else if (kind != argument) {
            matches = false;
        }
    });
    // The last test catches arguments left over: "%d" with kinds "us" uses one of two and is
    // refused.
    if (!wellFormed || !matches || next != argumentKinds.size())
        return std::nullopt;
    return fitted;
}

StringTable StringTable::parse(std::string_view poText) {
    StringTable table;
    std::string msgid, msgstr;
    // Where quoted text goes at the moment, so that continued lines extend the right string; null
    // while a part that is not used is skipped.
    std::string* current = nullptr;
    bool haveEntry = false;
    bool entryFuzzy = false;
    bool nextFuzzy = false;  // a "#, fuzzy" flag line belongs to the entry that follows it
    // Stores the entry gathered so far and resets the state. An empty msgid, which PO files use
    // for their header, is not stored. The strings are cleared in either case, since they may have
    // been moved from.
    auto flush = [&] {
        if (haveEntry && !entryFuzzy && !msgid.empty() && !msgstr.empty())
            table.entries_.emplace_back(std::move(msgid), std::move(msgstr));
        msgid.clear();
        msgstr.clear();
        current = nullptr;
        haveEntry = false;
    };
    std::size_t start = 0;
    // Ends for certain: the last line sets start to size() + 1. A text that ends in a newline only
    // gets one more, empty round.
    while (start <= poText.size()) {
        std::size_t end = poText.find('\n', start);
        if (end == std::string_view::npos)
            end = poText.size();
        const std::string_view line = trimmed(poText.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (line.front() == '#') {
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos)
                nextFuzzy = true;
            continue;
        }
        // The blank after the keyword matters: "msgid_plural" and "msgstr[0]" do not match and
        // fall to the branch that ignores them.
        if (line.starts_with("msgid ")) {
            flush();
            haveEntry = true;
            // The flag is used up here, so it marks this one entry and not those after it.
            entryFuzzy = nextFuzzy;
            nextFuzzy = false;
            current = &msgid;
        } else if (line.starts_with("msgstr ")) {
            current = &msgstr;
        } else if (line.front() != '"') {
            current = nullptr;  // msgctxt, plurals: not used by our tables
            continue;
        }
        if (current == nullptr)
            continue;
        const std::size_t quote = line.find('"');
        if (quote != std::string_view::npos)
            readQuoted(line, quote + 1, *current);
    }
    // Entries are stored when the next msgid begins; the last one has none after it.
    flush();
    // find() needs the order by key for its binary search. A stable sort keeps equal keys in file
    // order, which lets the first of them win.
    std::stable_sort(table.entries_.begin(), table.entries_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return table;
}

const std::string* StringTable::find(std::string_view key) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const auto& entry, std::string_view k) { return std::string_view(entry.first) < k; });
    // lower_bound gives the first key not less than the one sought, which may be a different key,
    // hence the comparison.
    if (it == entries_.end() || it->first != key)
        return nullptr;
    return &it->second;
}

const StringTable& germanTable() {
    // A local static is initialised once even when several threads arrive together. The size is
    // passed along, so the table's length does not depend on a terminating zero.
    static const StringTable table =
        StringTable::parse(std::string_view(germanStringTable, germanStringTableSize));
    return table;
}

const StringTable& englishTable() {
    static const StringTable table =
        StringTable::parse(std::string_view(englishStringTable, englishStringTableSize));
    return table;
}

// Unknown languages are passed over: "fr", "en-GB", "de" gives "en". The views refer to literals
// and stay valid.
std::string_view uiLanguage(std::span<const std::string> preferred) {
    for (const std::string& tag : preferred) {
        const std::string primary = primarySubtag(tag);
        if (primary == "de")
            return "de";
        if (primary == "en")
            return "en";
    }
    return "en";
}

std::string lookup(std::string_view key, std::string_view language, const StringTable& german,
                   const StringTable& english) {
    if (primarySubtag(language) == "de") {
        // A text of just U+0001 is how a translator marks "not translated yet".
        const std::string* text = german.find(key);
        if (text != nullptr && *text != "\x01")
            return *text;
    }
    // Reached for other languages and also for a German text that is absent or marked
    // untranslated.
    if (const std::string* text = english.find(key))
        return *text;
    return std::string(key);
}

}  // namespace internal

namespace {

// Guards the two variables below; readers share it, and setPreferredLanguages() takes it alone.
std::shared_mutex languagesMutex;
// Kept apart from the list, so that an empty list set on purpose still replaces the environment's.
bool languagesSet = false;
std::vector<std::string> languagesOverride;

// "de_AT.UTF-8@euro" → "de-AT"
std::string languageTag(std::string_view locale) {
    const std::size_t cut = locale.find_first_of(".@");
    std::string tag(locale.substr(0, cut));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

bool isCLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

const char* systemGetenv(const char* name) {
    return std::getenv(name);
}

// The environment is read once: every lookup needs the language, and the process environment
// is not expected to change while the application runs.
const std::vector<std::string>& environmentLanguages() {
    static const std::vector<std::string> languages = languagesFromEnvironment(&systemGetenv);
    return languages;
}

bool prefersGerman() {
    // Held until uiLanguage() has read the list, because the reference below may point at
    // languagesOverride, which a setter could replace. The reference spares a copy of the list on
    // every L().
    std::shared_lock lock(languagesMutex);
    const std::vector<std::string>& languages =
        languagesSet ? languagesOverride : environmentLanguages();
    return internal::uiLanguage(languages) == "de";
}

}  // namespace

std::vector<std::string> languagesFromEnvironment(const char* (*getenv)(const char*)) {
    // Makes an unset variable look like an empty one, so both are passed over alike.
    auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v == nullptr ? std::string_view() : std::string_view(v);
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    std::vector<std::string> languages;
    // Like gettext, a "C" locale (also an unset one) ignores LANGUAGE: its output is fixed.
    if (isCLocale(locale))
        return languages;
    const std::string_view list = value("LANGUAGE");
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string_view::npos)
            end = list.size();
        // Skips empty items: LANGUAGE "de::en" with LANG "de_AT.UTF-8" gives "de", "en", "de-AT".
        if (end > start)
            languages.push_back(languageTag(list.substr(start, end - start)));
        start = end + 1;
    }
    languages.push_back(languageTag(locale));
    return languages;
}

// Returns a copy made while the lock is held, so a later setPreferredLanguages() does not affect
// the caller's list.
std::vector<std::string> preferredLanguages() {
    std::shared_lock lock(languagesMutex);
    return languagesSet ? languagesOverride : environmentLanguages();
}

void setPreferredLanguages(std::vector<std::string> languages) {
    std::unique_lock lock(languagesMutex);
    languagesOverride = std::move(languages);
    // Nothing resets this flag, so the environment's list stays out of use from here on.
    languagesSet = true;
}

// The language is determined anew on each call, so a changed preference shows in the next text
// looked up.
std::string L(std::string_view key) {
    return internal::lookup(key, prefersGerman() ? "de" : "en", internal::germanTable(),
                            internal::englishTable());
}

}  // namespace sw
