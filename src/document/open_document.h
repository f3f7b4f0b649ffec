// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The document on screen: the open file, its workbook if it is one, the sheet shown and its
// table. A plain value with the changes loading, a sheet read and closing make; the model
// decides when they happen. Main thread only.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/table/data_table.h"
#include "jobs/document_loader.h"

namespace sw {

class XLSXDocument;

class OpenDocument {
  public:
    // The open file; empty when none is open.
    [[nodiscard]] const QString& filePath() const { return filePath_; }
    [[nodiscard]] bool isOpen() const { return !filePath_.isEmpty(); }
    // The last path component of the open file; empty when none is open.
    [[nodiscard]] QString fileName() const;
    // The CSV content, or the table of the sheet shown.
    [[nodiscard]] const std::optional<DataTable>& table() const { return table_; }
    // The workbook's sheet names in workbook order; empty for CSV files.
    [[nodiscard]] const QStringList& sheetNames() const { return sheetNames_; }
    // The sheet `table` comes from (0 for CSV files).
    [[nodiscard]] int shownSheet() const { return shownSheet_; }
    [[nodiscard]] bool isWorkbook() const { return workbook_ != nullptr; }

    [[nodiscard]] std::int64_t columnCount() const;
    // The rows below the header row, when there is one.
    [[nodiscard]] std::int64_t dataRowCount(bool hasHeaderRow) const;
    // One name per column: the header cell trimmed when there is a header row and the cell is
    // not blank, otherwise langColumnN with the column's letters.
    [[nodiscard]] QStringList columnNames(bool hasHeaderRow) const;
    // The worksheet name an export of the sheet shown uses.
    [[nodiscard]] std::string exportSheetName() const;
    // The open workbook as a loaded document without a table, to read another sheet from on a
    // worker thread (the workbook is immutable and shared).
    [[nodiscard]] LoadedDocument workbookForSheetRead() const;

    // Takes the loaded document in place of the one before.
    void install(LoadedDocument document, const QString& path);
    // Shows sheet `index` of the workbook, whose table is `table`.
    void showSheet(DataTable table, int index);
    void close();

  private:
    QString filePath_;
    std::optional<DataTable> table_;
    QStringList sheetNames_;
    std::vector<std::string> sheetNameBytes_;  // sheetNames_ as the engine spells them
    std::shared_ptr<const XLSXDocument> workbook_;
    int shownSheet_ = 0;
};

}  // namespace sw
