// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/column_list.h"

#include <algorithm>
#include <limits>

#include "cli/cli_texts.h"

namespace sw::cli {

namespace {

// Turns a column argument into column indices in two stages and words the errors of both.
// parseColumnList needs no table and settles only the syntax; resolveColumns later holds the
// result against the real column count. A ColumnListError carries just the kind and its data, and
// the text is looked up when description is called. Case folding covers ASCII letters only, so it
// does not depend on the locale.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Passing both ends makes the lengths count too, so "al" does not match "all".
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

std::string ColumnListError::description() const {
    switch (kind) {
        case Kind::empty:
            return text("langCliErrColumnsEmpty");
        case Kind::notLetters:
            return textf("langCliErrColumnName", item);
        case Kind::beyondTable:
            // Zero must be handled before the general message, which names the last column through
            // columnCount - 1: with 3 columns that is index 2, "C".
            if (columnCount == 0)
                return textf("langCliErrColumnNoColumns", item);
            if (columnCount == 1)
                return textf("langCliErrColumnBeyondOne", item);
            return textf("langCliErrColumnBeyond", item, columnCount,
                         columnLetters(columnCount - 1));
    }
    return {};
}

std::expected<ColumnList, ColumnListError> parseColumnList(std::string_view text) {
    // The keywords count only as the whole argument; in "all,A" the first item goes to columnIndex
    // like any other.
    if (equalsIgnoringCase(trimmed(text), "all"))
        return ColumnList{.all = true, .suggested = false, .columns = {}};
    if (equalsIgnoringCase(trimmed(text), "suggested"))
        return ColumnList{.all = false, .suggested = true, .columns = {}};
    ColumnList list;
    std::size_t start = 0;
    // Start ends up one past the size after the last item: "A,C" runs with start 0 and 2, then
    // stops at 4. The "<=" grants empty text one round, which finds no item.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view item = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (item.empty())
            continue;  // "A,,B" and a trailing comma are harmless
        const std::optional<std::int64_t> index = columnIndex(item);
        if (!index)
            return std::unexpected(
                ColumnListError{ColumnListError::Kind::notLetters, std::string(item), 0});
        std::string name(item);
        for (char& c : name)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        list.columns.push_back({*index, std::move(name)});
    }
    // Reached for "" or ",," as well; the default error already has the kind empty.
    if (list.columns.empty())
        return std::unexpected(ColumnListError{});
    const auto byIndex = [](const auto& a, const auto& b) { return a.index < b.index; };
    const auto sameIndex = [](const auto& a, const auto& b) { return a.index == b.index; };
    // std::unique removes only neighbouring duplicates, so sorting has to come first: "C,a,A"
    // becomes A, A, C and then A, C.
    std::sort(list.columns.begin(), list.columns.end(), byIndex);
    list.columns.erase(std::unique(list.columns.begin(), list.columns.end(), sameIndex),
                       list.columns.end());
    return list;
}

std::expected<std::vector<std::int64_t>, ColumnListError> resolveColumns(const ColumnList& list,
                                                                         std::int64_t columnCount) {
    if (list.all) {
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge size.
        std::vector<std::int64_t> every(
            static_cast<std::size_t>(std::max<std::int64_t>(0, columnCount)));
        for (std::size_t i = 0; i < every.size(); ++i)
            every[i] = static_cast<std::int64_t>(i);
        return every;
    }
    std::vector<std::int64_t> indices;
    indices.reserve(list.columns.size());
    for (const ColumnList::Column& column : list.columns) {
        // Indices start at 0, so in a table of 3 columns index 3 is the first one refused. As the
        // parsed list is sorted, the error names the lowest column that does not fit.
        if (column.index >= columnCount) {
            return std::unexpected(
                ColumnListError{ColumnListError::Kind::beyondTable, column.name, columnCount});
        }
        indices.push_back(column.index);
    }
    return indices;
}

}  // namespace sw::cli
