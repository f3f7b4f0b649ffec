// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The document options kept between launches, read once by the document model by the rules of
// each key (defaults from the preference table).

#include "core/anonymize/anonymizer_options.h"
#include "document/preferences_store.h"
#include "workbook/output_format.h"

namespace sw {

struct DocumentSettings {
    bool hasHeaderRow = true;
    AnonymizerOptions options;
    OutputFormat outputFormat = OutputFormat::csv;
    char csvDelimiter = ';';

    // The stored settings: booleans by the store's boolean rule; exactly "XLSX" gives xlsx,
    // any other text csv; the first character of the stored delimiter when it is one of the
    // supported ones, else ";".
    [[nodiscard]] static DocumentSettings read(const PreferencesStore& store);
};

}  // namespace sw
