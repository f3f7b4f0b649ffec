// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/preview_builder.h"

#include <algorithm>
#include <optional>

#include "core/text/utf8.h"

namespace sw {

namespace {

// A character takes at most 4 bytes: cutting the bytes first keeps a huge cell from costing
// anything.
constexpr std::size_t kPreviewByteLimit = static_cast<std::size_t>(kPreviewCellLimit) * 4;

QString cutText(std::string_view cell, bool cutBefore) {
    QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    if (text.size() > kPreviewCellLimit) {
        qsizetype keep = kPreviewCellLimit;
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

std::vector<QStringList> buildPreviewRows(const DataTable& table, const PreviewSettings& settings,
                                          RandomSource& random) {
    std::optional<Anonymizer> anonymizer;
    if (settings.anonymized && !settings.columns.empty())
        anonymizer.emplace(settings.options, random);
    const PreviewRange range = previewRange(table, settings.hasHeaderRow);
    std::vector<QStringList> rows;
    rows.reserve(range.end - range.first);
    for (std::size_t r = range.first; r < range.end; ++r) {
        const std::size_t length = std::min(table.rowLength(r), kPreviewColumnLimit);
        QStringList row;
        row.reserve(static_cast<qsizetype>(length));
        for (std::size_t c = 0; c < length; ++c) {
            const bool selected =
                anonymizer && settings.columns.contains(static_cast<std::int64_t>(c));
            row.append(previewCellText(table.cell(r, c), selected ? &*anonymizer : nullptr));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace sw
