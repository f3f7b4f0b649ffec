// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Hints at columns that hold personal data, so that the user can see which columns they may
// have forgotten to tick. The detector only suggests: it never changes a selection itself.
//
// A column is suggested when its name is a known term for personal data (see
// personal_header_terms.h), or when enough of a sample of its values have the shape of
// personal data (see personal_value_patterns.h): e-mail addresses, phone numbers, IBANs with a
// valid check sum, IP addresses, dates that fit birth dates (spread over decades, none recent),
// mostly different person names, street addresses, licence plates. Single-word names (first
// or last names alone) count when they also appear in the same rows' e-mail addresses.
//
// The sample is at most `maxSampledRows` data rows spread evenly over the table, so the cost
// does not grow with the table. Thread-safe: it only reads the table. The values' shapes are
// judged on several threads (see PersonalDataOptions::threads).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <vector>

#include "core/hints/personal_data_reason.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"

namespace sw {

struct PersonalDataOptions {
    // The first row holds column names: it is matched against the name terms and left out of
    // the value sample. Without it, only values count.
    bool hasHeaderRow = true;
    // The current year by the caller's clock, to judge which dates can be birth dates and to
    // place two-digit years.
    int referenceYear = 2000;
    std::size_t maxSampledRows = 2000;
    // The threads that judge the sampled values, column by column; 0 for every available core.
    // The hints are the same for any number.
    std::size_t threads = 0;
};

struct ColumnHint {
    std::int64_t column = 0;
    // Why the column looks personal: the header's reason first, then the values' reasons in
    // the order of PersonalDataKind. Empty when nothing points at personal data.
    std::vector<PersonalDataReason> reasons;

    [[nodiscard]] bool looksPersonal() const noexcept { return !reasons.empty(); }
};

// One hint per column of `table`, in column order (columnCount entries).
[[nodiscard]] std::vector<ColumnHint> detectPersonalData(const DataTable& table,
                                                         const PersonalDataOptions& options);
// The same, ended early with Cancelled when `progress` asks to stop: a sheet of thousands of
// columns takes seconds, and a search whose table is gone need not run on.
[[nodiscard]] std::expected<std::vector<ColumnHint>, Cancelled> detectPersonalData(
    const DataTable& table, const PersonalDataOptions& options, const ProgressCallback& progress);

// The columns among `hints` that look personal, ascending.
[[nodiscard]] std::vector<std::int64_t> suggestedColumns(const std::vector<ColumnHint>& hints);

}  // namespace sw
