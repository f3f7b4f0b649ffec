/*
 * Serves texts from two gettext PO tables that are linked in as character data. parse() turns each
 * into a vector sorted by key, which find() searches by bisection. L() takes the first preferred
 * language, from the explicit override or else the environment; lookup() then tries German for a
 * "de" tag, English next and the key last. The override is shared state behind a mutex, while the
 * tables need no lock, as they are read-only once built.
 */
#include "core/localization.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

namespace sw {
namespace internal {
// Read by pointer and size, so the data needs no terminating zero.
extern const char germanStringTable[];
extern const std::size_t germanStringTableSize;
extern const char englishStringTable[];
extern const std::size_t englishStringTableSize;

namespace {

// Reads the quoted PO string starting at `pos` (just after the opening quote) and appends its
// unescaped text to `out`. Returns the position after the closing quote.
std::size_t readQuoted(std::string_view text, std::size_t pos, std::string& out) {
    // An escaped quote is consumed together with its backslash, so it cannot end the loop. Without
    // a closing quote the text runs to the end of the line.
    while (pos < text.size() && text[pos] != '"') {
        char c = text[pos++];
        if (c == '\\' && pos < text.size()) {
            const char escaped = text[pos++];
            switch (escaped) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case 'a': c = '\a'; break;
                case '0': c = '\0'; break;
                // lookup() compares with this byte to spot an untranslated text.
                case '1': c = '\x01'; break;
                default: c = escaped; break;  // \" \\ and anything else stand for themselves
            }
        }
        out.push_back(c);
    }
    return pos < text.size() ? pos + 1 : pos;
}

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // Dropping '\r' lets tables with CRLF line ends parse too, as parse() splits at '\n' alone.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

}  // namespace

StringTable StringTable::parse(std::string_view poText) {
    StringTable table;
    std::string msgid, msgstr;
    // Where quoted text goes: msgid "lang" followed by a line "Open" appends twice to msgid and
    // gives the key langOpen. Null means that quoted lines are skipped.
    std::string* current = nullptr;
    bool haveEntry = false;
    auto flush = [&] {
        // The PO header has an empty msgid and is dropped here along with untranslated entries.
        if (haveEntry && !msgid.empty() && !msgstr.empty())
            table.entries_.emplace_back(std::move(msgid), std::move(msgstr));
        // A moved-from string has unspecified content, so both are cleared before the next entry.
        msgid.clear();
        msgstr.clear();
        current = nullptr;
        haveEntry = false;
    };
    std::size_t start = 0;
    while (start <= poText.size()) {
        std::size_t end = poText.find('\n', start);
        if (end == std::string_view::npos) end = poText.size();
        const std::string_view line = trimmed(poText.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#') continue;
        if (line.starts_with("msgid ")) {
            flush();
            haveEntry = true;
            current = &msgid;
        } else if (line.starts_with("msgstr ")) {
            current = &msgstr;
        } else if (line.front() != '"') {
            // Continuation lines of the skipped keyword must not be appended to the previous text.
            current = nullptr;  // msgctxt, plurals: not used by our tables
            continue;
        }
        if (current == nullptr) continue;
        const std::size_t quote = line.find('"');
        if (quote != std::string_view::npos) readQuoted(line, quote + 1, *current);
    }
    flush();
    // Stable, so of duplicate keys the one first in the file stays in front, and find() returns
    // it.
    std::stable_sort(table.entries_.begin(), table.entries_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return table;
}

const std::string* StringTable::find(std::string_view key) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const auto& entry, std::string_view k) {
                                         return std::string_view(entry.first) < k;
                                     });
    if (it == entries_.end() || it->first != key) return nullptr;
    return &it->second;
}

const StringTable& germanTable() {
    // A local static is initialised once even when several threads arrive together.
    static const StringTable table =
        StringTable::parse(std::string_view(germanStringTable, germanStringTableSize));
    return table;
}

const StringTable& englishTable() {
    static const StringTable table =
        StringTable::parse(std::string_view(englishStringTable, englishStringTableSize));
    return table;
}

std::string lookup(std::string_view key, std::string_view language, const StringTable& german,
                   const StringTable& english) {
    if (language.starts_with("de")) {
        // A text of just U+0001 is how a translator marks "not translated yet".
        const std::string* text = german.find(key);
        // An absent or marked text falls through to English rather than straight to the key.
        if (text != nullptr && *text != "\x01") return *text;
    }
    if (const std::string* text = english.find(key)) return *text;
    return std::string(key);
}

}  // namespace internal

namespace {

// Guards the two variables below. The flag is separate so that an empty list set on purpose
// differs from none set.
std::shared_mutex languagesMutex;
bool languagesSet = false;
std::vector<std::string> languagesOverride;

// "de_AT.UTF-8@euro" → "de-AT"
std::string languageTag(std::string_view locale) {
    const std::size_t cut = locale.find_first_of(".@");
    std::string tag(locale.substr(0, cut));
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

// The standard does not promise that the address of std::getenv may be taken, so this function is
// passed instead.
const char* systemGetenv(const char* name) { return std::getenv(name); }

std::string firstLanguage() {
    const std::vector<std::string> languages = preferredLanguages();
    return languages.empty() ? std::string("en") : languages.front();
}

}  // namespace

std::vector<std::string> languagesFromEnvironment(const char* (*getenv)(const char*)) {
    auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v == nullptr ? std::string_view() : std::string_view(v);
    };
    std::string_view locale;
    // A variable set to empty text counts as unset, and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    std::vector<std::string> languages;
    // LANGUAGE is ignored when the locale is "C", as gettext does.
    const bool cLocale = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    // An unset locale is not the C locale, so LANGUAGE still counts then. With LANGUAGE=de_AT:en
    // and LANG=de_DE.UTF-8 the result is de-AT, en, de-DE.
    if (const std::string_view list = value("LANGUAGE"); !list.empty() && !cLocale) {
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string_view::npos) end = list.size();
            // Skips empty items, as in "de::en".
            if (end > start) languages.push_back(languageTag(list.substr(start, end - start)));
            start = end + 1;
        }
    }
    if (!locale.empty() && !cLocale) languages.push_back(languageTag(locale));
    return languages;
}

std::vector<std::string> preferredLanguages() {
    {
        // Readers may hold the lock side by side; the list is copied before it is released.
        std::shared_lock lock(languagesMutex);
        if (languagesSet) return languagesOverride;
    }
    return languagesFromEnvironment(&systemGetenv);
}

void setPreferredLanguages(std::vector<std::string> languages) {
    std::unique_lock lock(languagesMutex);
    languagesOverride = std::move(languages);
    languagesSet = true;
}

std::string L(std::string_view key) {
    // Both tables are arguments, so the first call parses both, whatever the language.
    return internal::lookup(key, firstLanguage(), internal::germanTable(),
                            internal::englishTable());
}

std::string appDisplayName() {
    // The same prefix test as in lookup(), so the name and the texts agree on the language.
    return firstLanguage().starts_with("de") ? "Schleier Werk" : "Veil Works";
}

std::string appVersion() {
    const std::string_view version = SW_VERSION_TEXT;
    return version.empty() ? "1.0" : std::string(version);
}

std::string appBuild() {
    const std::string_view build = SW_BUILD_NUMBER;
    return build.empty() ? "1" : std::string(build);
}

}  // namespace sw
