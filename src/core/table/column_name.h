// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The name of a column as the app and the command-line tool show it, by one rule.

#include <cstdint>
#include <string>

#include "core/table/data_table.h"

namespace sw {

// With a header row, the column's cell in row 1 without white space at either end (see
// trimWhiteSpace) unless that leaves nothing; otherwise langColumnN with the column's letters.
[[nodiscard]] std::string columnName(const DataTable& table, std::int64_t column,
                                     bool hasHeaderRow);

}  // namespace sw
