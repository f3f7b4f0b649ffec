// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/open_document.h"

#include <QFileInfo>
#include <algorithm>

#include "core/table/column_name.h"
#include "document/preview_builder.h"
#include "document/qt_text.h"
#include "jobs/anonymized_export.h"

namespace sw {

// Holds the open file's path, workbook, sheet names and current table, and gives zero counts and
// no column names while there is no table. install replaces every field from a loaded document,
// showSheet then swaps only the table and its index, and close resets everything.
QString OpenDocument::fileName() const {
    return filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName();
}

std::int64_t OpenDocument::columnCount() const {
    return table_ ? table_->columnCount() : 0;
}

std::int64_t OpenDocument::dataRowCount(bool hasHeaderRow) const {
    if (!table_)
        return 0;
    const auto rows = static_cast<std::int64_t>(table_->rowCount());
    // The cast to signed comes first, so an empty table with a header gives max(-1, 0) = 0 instead
    // of wrapping; 5 rows give 4.
    return hasHeaderRow ? std::max<std::int64_t>(rows - 1, 0) : rows;
}

QStringList OpenDocument::columnNames(bool hasHeaderRow) const {
    QStringList names;
    if (!table_)
        return names;
    const std::int64_t count = table_->columnCount();
    names.reserve(static_cast<qsizetype>(count));
    // As the preview shows a cell: a huge header cell is cut.
    for (std::int64_t i = 0; i < count; ++i)
        names.append(previewCellText(columnName(*table_, i, hasHeaderRow)));
    return names;
}

std::string OpenDocument::exportSheetName() const {
    // Without sw:: the name would find this member, not the free function.
    return sw::exportSheetName(sheetNameBytes_, shownSheet_);
}

// The copy shares ownership of the workbook, so it outlives a close or install that happens during
// the read.
LoadedDocument OpenDocument::workbookForSheetRead() const {
    LoadedDocument document;
    document.workbook = workbook_;
    document.sheetNames = sheetNameBytes_;
    return document;
}

void OpenDocument::install(LoadedDocument document, const QString& path) {
    filePath_ = path;
    workbook_ = std::move(document.workbook);
    sheetNameBytes_ = std::move(document.sheetNames);
    sheetNames_.clear();
    for (const std::string& name : sheetNameBytes_)
        sheetNames_.append(qs(name));
    shownSheet_ = 0;
    table_ = std::move(document.table);
}

// The table must come from sheet `index`, because exportSheetName picks the name by that index.
void OpenDocument::showSheet(DataTable table, int index) {
    table_ = std::move(table);
    shownSheet_ = index;
}

void OpenDocument::close() {
    *this = OpenDocument();
}

}  // namespace sw
