// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/header_row_guard.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/hints/given_names.h"
#include "core/hints/personal_header_terms.h"
#include "core/hints/personal_value_patterns.h"

namespace sw {

namespace {

// Fewer names below than this say too little about the column.
constexpr std::size_t kMinNamesBelow = 3;

// The words of a name ("Müller, Anna" → "Müller", "Anna").
template <typename Visit>
void forEachNameWord(std::string_view name, Visit&& visit) {
    std::size_t at = 0;
    while (at < name.size()) {
        // Without a further separator, find_first_of gives npos, which min turns into the end of
        // the name. In "Müller, Anna" an empty word lies between comma and space and is skipped.
        const std::size_t end = std::min(name.find_first_of(" ,", at), name.size());
        if (end > at)
            visit(name.substr(at, end - at));
        at = end + 1;
    }
}

// The words of the names in rows 2… of `column`, when at least four in five of its sampled
// values are names; absent otherwise.
std::optional<std::unordered_set<std::string_view>> nameWordsBelow(const DataTable& table,
                                                                   std::size_t column,
                                                                   std::size_t maxSampledRows) {
    const std::size_t rows = table.rowCount() > 1 ? table.rowCount() - 1 : 0;
    const std::size_t taken = std::min(rows, maxSampledRows);
    // The set holds views, not copies, so it may be used only while the text they point into stays
    // in place.
    std::unordered_set<std::string_view> words;
    std::size_t values = 0;
    std::size_t names = 0;
    for (std::size_t i = 0; i < taken; ++i) {
        // Spreads the sample evenly over the column: with 10 rows below the header and 4 taken,
        // rows 1, 3, 6 and 8 are read. As i stays below `taken`, the index cannot pass the last
        // row, and with no rows the division is not reached.
        const std::string_view value = trimmedValue(table.cell(1 + i * rows / taken, column));
        if (value.empty())
            continue;
        ++values;
        if (personNameWords(value) == 0)
            continue;
        ++names;
        forEachNameWord(value, [&](std::string_view word) { words.insert(word); });
    }
    // Empty cells are left out of the count. 8 names among 10 values pass (40 against 40), 7 do
    // not (35 against 40).
    if (names < kMinNamesBelow || 5 * names < 4 * values)
        return std::nullopt;
    return words;
}

// The two tests on the cell alone come first, which spares sampling the column when either settles
// the matter.
bool nameLikeTheNamesBelow(const DataTable& table, std::size_t column, std::string_view cell,
                           std::size_t maxSampledRows) {
    if (personNameWords(cell) == 0 || personalKindForHeader(cell))
        return false;
    const auto below = nameWordsBelow(table, column, maxSampledRows);
    if (!below)
        return false;
    bool found = false;
    forEachNameWord(cell, [&](std::string_view word) {
        found = found || isGivenName(word) || below->contains(word);
    });
    return found;
}

}  // namespace

std::vector<HeaderCellLikeData> headerCellsLikeData(const DataTable& table,
                                                    std::span<const std::int64_t> tickedColumns,
                                                    std::size_t maxSampledRows) {
    std::vector<std::int64_t> columns(tickedColumns.begin(), tickedColumns.end());
    // unique drops only neighbouring duplicates, so the columns are sorted first: 5, 2, 5 becomes
    // 2, 5. This also puts the result in ascending order.
    std::ranges::sort(columns);
    const auto [first, last] = std::ranges::unique(columns);
    columns.erase(first, last);

    std::vector<HeaderCellLikeData> found;
    if (table.rowCount() == 0)
        return found;
    for (const std::int64_t column : columns) {
        // The sign is tested before the cast, which would turn -1 into a huge index.
        if (column < 0 || column >= table.columnCount())
            continue;
        const auto c = static_cast<std::size_t>(column);
        const std::string_view cell = trimmedValue(table.cell(0, c));
        if (cell.empty())
            continue;
        // The first kind that fits wins. The name test stands last because it alone reads further
        // rows.
        std::optional<PersonalDataKind> kind;
        if (cell.find('@') != std::string_view::npos && looksLikeEmail(cell))
            kind = PersonalDataKind::emailAddresses;
        else if (looksLikePhoneNumber(cell))
            kind = PersonalDataKind::phoneNumbers;
        else if (isValidIban(cell))
            kind = PersonalDataKind::bankDetails;
        else if (nameLikeTheNamesBelow(table, c, cell, maxSampledRows))
            kind = PersonalDataKind::names;
        if (kind)
            found.push_back({.column = column, .kind = *kind});
    }
    return found;
}

}  // namespace sw
