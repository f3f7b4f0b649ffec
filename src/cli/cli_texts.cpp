// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/cli_texts.h"

#include <vector>

namespace sw::cli {

namespace internal {
// Looks up the command-line tool's texts in a German and an English table, which are linked in as
// character arrays with their sizes beside them.
extern const char germanStringTable[];
extern const std::size_t germanStringTableSize;
extern const char englishStringTable[];
extern const std::size_t englishStringTableSize;
}  // namespace internal

std::string text(std::string_view key) {
    // Both tables are parsed on the first call and kept for the rest of the process; the preferred
    // languages are read anew each time.
    static const sw::internal::StringTable german = sw::internal::StringTable::parse(
        std::string_view(internal::germanStringTable, internal::germanStringTableSize));
    static const sw::internal::StringTable english = sw::internal::StringTable::parse(
        std::string_view(internal::englishStringTable, internal::englishStringTableSize));
    const std::vector<std::string> languages = preferredLanguages();
    return sw::internal::lookup(key, sw::internal::uiLanguage(languages), german, english);
}

}  // namespace sw::cli
