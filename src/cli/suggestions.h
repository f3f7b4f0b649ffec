// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The `suggest` command's findings: which columns look like personal data, named as the app
// names them, with the localised reasons.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cli/table_printer.h"
#include "core/table/data_table.h"

namespace sw::cli {

struct ColumnSuggestion {
    std::int64_t column = 0;
    std::string letters;  // "B"
    std::string name;     // the name the app shows for the column
    std::vector<std::string> reasons;
};

// The columns of `table` that look personal, in table order. `referenceYear` is this year.
[[nodiscard]] std::vector<ColumnSuggestion> suggestColumns(const DataTable& table,
                                                           bool hasHeaderRow, int referenceYear);

// The current year by the system clock (UTC).
[[nodiscard]] int currentYear();

// {"suggested": [{"column": "B", "name": "E-Mail", "reasons": ["…"]}]}, or one line per
// column: letters, a tab, the name, a tab, the reasons separated by spaces; a note on a line
// of its own when nothing was suggested.
void printSuggestions(OutputBuffer& out, std::span<const ColumnSuggestion> suggestions, bool json);

}  // namespace sw::cli
