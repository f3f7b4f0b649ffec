// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The preview: which rows and cells of a table the window shows, and their texts, from the
// table, the column selection and the options.
//
// The preview shows at most kPreviewRowLimit rows, every column of them, and of each cell at
// most kPreviewCellLimit characters (followed by "…" when cut). A cell's text is made when it
// is first asked for, so a rebuild costs nothing whatever the table's width: a view draws the
// cells in sight, and a 16 384-column sheet is converted and anonymised only as far as it is
// scrolled.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/anonymize/anonymizer.h"
#include "core/anonymize/random_source.h"
#include "core/table/data_table.h"

namespace sw {

inline constexpr std::size_t kPreviewRowLimit = 200;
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

// One build of the preview, its cells made as they are asked for. The anonymised values are
// drawn from `random` by one anonymizer per build, when the first is asked for; each is kept,
// so a cell shows the same value however often it is drawn, until very many have been asked
// for (then they are drawn afresh). They never show what an export will write. Holds a copy of
// the table (which shares its storage). Main thread only.
class PreviewCells {
  public:
    // No table: no rows.
    PreviewCells();
    PreviewCells(DataTable table, PreviewSettings settings,
                 RandomSource& random = systemRandomSource());
    PreviewCells(PreviewCells&&) noexcept;
    PreviewCells& operator=(PreviewCells&&) noexcept;
    ~PreviewCells();

    [[nodiscard]] std::size_t rowCount() const { return range_.end - range_.first; }
    // The cells of preview row `row` (0 is the first row shown); 0 beyond the last.
    [[nodiscard]] std::size_t rowLength(std::size_t row) const;
    // The text of cell `column` of preview row `row`; empty beyond the row's cells.
    [[nodiscard]] QString cell(std::size_t row, std::size_t column) const;
    // Every cell of preview row `row`, for a row that is not too wide.
    [[nodiscard]] QStringList row(std::size_t row) const;

    // How many anonymised texts are kept at most.
    static constexpr std::size_t kKeptCells = std::size_t{1} << 16;

  private:
    DataTable table_;
    PreviewSettings settings_;
    RandomSource* random_ = nullptr;
    PreviewRange range_;
    mutable std::unique_ptr<Anonymizer> anonymizer_;
    mutable std::unordered_map<std::uint64_t, QString> anonymized_;
};

}  // namespace sw
