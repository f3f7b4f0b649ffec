// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Whether a first row taken as the header is really one. "First row is a header" is a setting
// that outlives the file it was made for; in a file without a header row it keeps the first
// person's name and address out of the anonymised copy. Before a copy is made, the cells of
// row 1 in the columns to be anonymised are checked with the same value rules the hints use.

#include <cstdint>
#include <span>
#include <vector>

#include "core/hints/personal_data_reason.h"
#include "core/table/data_table.h"

namespace sw {

struct HeaderCellLikeData {
    std::int64_t column = 0;
    // emailAddresses, phoneNumbers, bankDetails (an IBAN whose check sum holds) or names.
    PersonalDataKind kind = PersonalDataKind::names;

    friend bool operator==(const HeaderCellLikeData&, const HeaderCellLikeData&) = default;
};

// The cells of row 1 among `tickedColumns` (any order; duplicates and columns outside the table
// are ignored) that look like data rather than a column name, ascending by column, one entry
// per column. A cell is data when it is an e-mail address, a phone number or an IBAN; or when
// it is a person's name, is no known column name ("Vorname", "Kunde"), the column below it
// holds names, and the cell carries a common given name or a word of the names below.
// Samples at most `maxSampledRows` rows of each ticked column only; thread-safe.
[[nodiscard]] std::vector<HeaderCellLikeData> headerCellsLikeData(
    const DataTable& table, std::span<const std::int64_t> tickedColumns,
    std::size_t maxSampledRows = 2000);

}  // namespace sw
