// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/document_settings.h"

#include "core/csv/delimiters.h"
#include "document/preference_keys.h"

namespace sw {

// Builds the settings from the preference store in one pass and only reads from it, so an
// unrecognised format or delimiter is replaced in the returned copy alone.
DocumentSettings DocumentSettings::read(const PreferencesStore& store) {
    DocumentSettings settings;
    settings.hasHeaderRow = store.boolOrDefault(prefkey::hasHeaderRow);
    settings.options.consistentMapping = store.boolOrDefault(prefkey::consistentMapping);
    settings.options.keepSpecialCharacters = store.boolOrDefault(prefkey::keepSpecialCharacters);
    // The comparison is case-sensitive: a stored "xlsx" gives csv.
    settings.outputFormat = store.textOrDefault(prefkey::outputFormat) == QStringLiteral("XLSX")
                                ? OutputFormat::xlsx
                                : OutputFormat::csv;
    const QString delimiter = store.textOrDefault(prefkey::csvDelimiter);
    // Indexing an empty string is out of range, hence the check first.
    const char16_t first = delimiter.isEmpty() ? u'\0' : delimiter[0].unicode();
    // The range test must precede the cast, which would keep just the low byte: U+013B would pass
    // as 0x3B, a semicolon.
    settings.csvDelimiter = first < 0x80 && isSupportedDelimiter(static_cast<char>(first))
                                ? static_cast<char>(first)
                                : kDefaultDelimiter;
    return settings;
}

}  // namespace sw
