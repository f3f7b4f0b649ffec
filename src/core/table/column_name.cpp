// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/column_name.h"

#include "core/table/column_letters.h"
#include "core/text/localization.h"
#include "core/text/utf8.h"

namespace sw {

// Picks a column's display name: the trimmed header cell if it has text, otherwise a label built
// from the column's letters.
std::string columnName(const DataTable& table, std::int64_t column, bool hasHeaderRow) {
    // A negative column must not reach the cast, which would make it a huge index.
    if (hasHeaderRow && table.rowCount() > 0 && column >= 0) {
        const std::string_view name =
            trimWhiteSpace(table.cell(0, static_cast<std::size_t>(column)));
        if (!name.empty())
            return std::string(name);
    }
    return LF("langColumnN", columnLetters(column));
}

}  // namespace sw
