// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The preview: which rows and cells of a table the window shows, and their texts, as a pure
// function of the table, the column selection and the options. Any thread.
//
// The preview shows at most kPreviewRowLimit rows, of each row at most kPreviewColumnLimit
// cells, and of each cell at most kPreviewCellLimit characters (followed by "…" when cut). The
// limits keep a rebuild within a frame whatever the table's shape: a preview row of a
// 16 384-column sheet holds its first kPreviewColumnLimit cells. A view that draws only the
// cells in sight can ask for each one with previewCellText.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "core/anonymize/anonymizer.h"
#include "core/anonymize/random_source.h"
#include "core/table/data_table.h"

namespace sw {

inline constexpr std::size_t kPreviewRowLimit = 200;
inline constexpr std::size_t kPreviewColumnLimit = 256;
inline constexpr qsizetype kPreviewCellLimit = 2000;

struct PreviewSettings {
    bool hasHeaderRow = true;        // the first row is left out
    bool anonymized = false;         // the selected columns show anonymised values
    AnonymizerOptions options;       // how they are anonymised
    std::set<std::int64_t> columns;  // the selected columns
};

// The rows the preview shows: from `first` up to, not including, `end`.
struct PreviewRange {
    std::size_t first = 0;
    std::size_t end = 0;
};
[[nodiscard]] PreviewRange previewRange(const DataTable& table, bool hasHeaderRow);

// The text the preview shows for `cell`: at most kPreviewCellLimit characters, "…" marking a
// cut. With `anonymizer`, a non-empty cell shows its anonymised value; only the part shown is
// anonymised, so a huge cell costs no time.
[[nodiscard]] QString previewCellText(std::string_view cell, Anonymizer* anonymizer = nullptr);

// The rows of the preview. The anonymised values are drawn afresh from `random` by one
// anonymizer per call: they never show what an export will write.
[[nodiscard]] std::vector<QStringList> buildPreviewRows(
    const DataTable& table, const PreviewSettings& settings,
    RandomSource& random = systemRandomSource());

}  // namespace sw
