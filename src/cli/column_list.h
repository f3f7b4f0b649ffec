// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The --columns list; columns are named as the app names them (core/table/column_letters.h).

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/column_letters.h"

namespace sw::cli {

// A parsed --columns argument: every column, the columns the personal-data hints suggest, or
// the listed columns (sorted by index, without duplicates), each with its name as written
// (upper-cased) for messages.
struct ColumnList {
    struct Column {
        std::int64_t index = 0;
        std::string name;
    };
    bool all = false;
    bool suggested = false;  // resolved by the caller, who has the table and its header setting
    std::vector<Column> columns;
};

// Why a --columns argument was rejected; `item` is the offending piece of the list.
struct ColumnListError {
    enum class Kind { empty, notLetters, beyondTable };
    Kind kind = Kind::empty;
    std::string item;
    std::int64_t columnCount = 0;  // for beyondTable

    [[nodiscard]] std::string description() const;
};

// Parses "all", "suggested" or a comma-separated list of column names ("A,C,AA"); letters may be
// lower case and items may be padded with spaces. Names too long to be any real column parse as a
// huge index, which resolveColumns then rejects.
[[nodiscard]] std::expected<ColumnList, ColumnListError> parseColumnList(std::string_view text);

// The indices the list stands for in a table of `columnCount` columns. A listed column at or
// beyond `columnCount` is rejected rather than silently ignored: it almost always means the
// wrong file or the wrong sheet. "all" gives every column (none for an empty table);
// "suggested" gives none here, the caller adds the suggested ones.
[[nodiscard]] std::expected<std::vector<std::int64_t>, ColumnListError> resolveColumns(
    const ColumnList& list, std::int64_t columnCount);

}  // namespace sw::cli
