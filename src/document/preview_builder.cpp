// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/preview_builder.h"

#include <algorithm>
#include <utility>

#include "core/text/utf8.h"

namespace sw {

namespace {

// A character takes at most 4 bytes: cutting the bytes first keeps a huge cell from costing
// anything.
constexpr std::size_t kPreviewByteLimit = static_cast<std::size_t>(kPreviewCellLimit) * 4;

// The limit counts UTF-16 code units, so the result holds at most 2000 of them plus the ellipsis.
// `cutBefore` says the caller already dropped bytes: a text that then fits the limit still gets
// its ellipsis.
QString cutText(std::string_view cell, bool cutBefore) {
    QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    if (text.size() > kPreviewCellLimit) {
        qsizetype keep = kPreviewCellLimit;
        // Cutting inside a surrogate pair would leave a lone half, so when the 2000th unit is a
        // high surrogate only 1999 are kept.
        if (text[keep - 1].isHighSurrogate())
            --keep;
        text.truncate(keep);
        text.append(u'\u2026');
    } else if (cutBefore) {
        text.append(u'\u2026');
    }
    return text;
}

}  // namespace

PreviewRange previewRange(const DataTable& table, bool hasHeaderRow) {
    const std::size_t first = hasHeaderRow ? 1 : 0;
    // Without this, an empty table with a header would give first 1 and end 0, and the unsigned
    // subtraction in rowCount() would wrap. With a header, 500 rows give {1, 201} and 50 rows give
    // {1, 50}.
    if (first >= table.rowCount())
        return {first, first};
    return {first, std::min(first + kPreviewRowLimit, table.rowCount())};
}

QString previewCellText(std::string_view cell, Anonymizer* anonymizer) {
    const std::string_view shown = utf8Prefix(cell, kPreviewByteLimit);
    const bool cut = shown.size() < cell.size();
    if (anonymizer == nullptr || cell.empty())
        return cutText(shown, cut);
    // A replacement may take fewer bytes than its value (letters outside ASCII become ASCII),
    // so the cut is judged on the value, not the result.
    return cutText(anonymizer->anonymizeValue(shown), cut);
}

PreviewCells::PreviewCells() = default;

// `range_` is computed from the members, not the moved-from parameters, which relies on `table_`
// and `settings_` being declared before it. `random` is kept as a pointer and must outlive this
// object.
PreviewCells::PreviewCells(DataTable table, PreviewSettings settings, RandomSource& random)
    : table_(std::move(table)),
      settings_(std::move(settings)),
      random_(&random),
      range_(previewRange(table_, settings_.hasHeaderRow)) {}

PreviewCells::PreviewCells(PreviewCells&&) noexcept = default;
PreviewCells& PreviewCells::operator=(PreviewCells&&) noexcept = default;
PreviewCells::~PreviewCells() = default;

std::size_t PreviewCells::rowLength(std::size_t row) const {
    return row < rowCount() ? table_.rowLength(range_.first + row) : 0;
}

QString PreviewCells::cell(std::size_t row, std::size_t column) const {
    if (row >= rowCount())
        return {};
    const std::string_view text = table_.cell(range_.first + row, column);
    const bool anonymized = settings_.anonymized && !text.empty() &&
                            settings_.columns.contains(static_cast<std::int64_t>(column));
    if (!anonymized)
        return previewCellText(text);
    // The row fills the upper 32 bits and the column the lower: row 3, column 5 gives 3 * 2^32 +
    // 5. Keys stay distinct while columns are below 2^32.
    const std::uint64_t key = static_cast<std::uint64_t>(row) << 32 | column;
    if (const auto kept = anonymized_.find(key); kept != anonymized_.end())
        return kept->second;
    if (!anonymizer_)
        anonymizer_ = std::make_unique<Anonymizer>(settings_.options, *random_);
    // Clearing before the insert keeps the map within kKeptCells. Callers receive QString copies,
    // so they lose nothing.
    if (anonymized_.size() >= kKeptCells)
        anonymized_.clear();  // bounded, whatever is scrolled past
    return anonymized_.emplace(key, previewCellText(text, anonymizer_.get())).first->second;
}

QStringList PreviewCells::row(std::size_t row) const {
    QStringList cells;
    const std::size_t length = rowLength(row);
    cells.reserve(static_cast<qsizetype>(length));
    for (std::size_t c = 0; c < length; ++c)
        cells.append(cell(row, c));
    return cells;
}

}  // namespace sw
