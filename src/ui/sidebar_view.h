// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The left side of the main window: the open file, sheet and header row, the columns to
// anonymise, the options, the output format and the Save and E-mail buttons. Every control
// shows a field of the document model and writes back only when the user acts on it: syncing
// from the model happens under QSignalBlocker, and changes are taken from user signals
// (`activated`, `clicked`, `toggled` of a check box whose syncing is blocked), so refilling a
// picker never reads a sheet or stores a value.
//
// The only state of its own, whether the column list is expanded, lives in the preferences
// store under "sidebarColumnsExpanded".

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "document/document_model.h"
#include "document/preferences_store.h"
#include "ui/column_check_list.h"
#include "ui/segmented_control.h"

namespace sw::ui {

// The label row of the column group: chevron, symbol, title and the selected/total count, as
// one button that expands or collapses the list.
class DisclosureButton final : public QAbstractButton {
    Q_OBJECT
  public:
    explicit DisclosureButton(QWidget* parent = nullptr);
    void setCountText(const QString& text);
    [[nodiscard]] QString countText() const { return count_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString count_;
};

class SidebarView final : public QWidget {
    Q_OBJECT
  public:
    SidebarView(DocumentModel& document, PreferencesStore& preferences, QWidget* parent = nullptr);

    // For tests and the window: the controls.
    [[nodiscard]] QLabel* fileNameLabel() const { return fileName_; }
    [[nodiscard]] QLabel* sizeLabel() const { return size_; }
    [[nodiscard]] QComboBox* sheetPicker() const { return sheet_; }
    [[nodiscard]] QWidget* sheetRow() const { return sheetRow_; }
    [[nodiscard]] QCheckBox* headerRowToggle() const { return headerRow_; }
    [[nodiscard]] DisclosureButton* columnsButton() const { return disclosure_; }
    [[nodiscard]] ColumnCheckList* columnList() const { return columns_; }
    [[nodiscard]] QPushButton* selectAllButton() const { return selectAll_; }
    [[nodiscard]] QPushButton* selectNoneButton() const { return selectNone_; }
    // Ticks the columns that look personal; shown only while some of them are unticked.
    [[nodiscard]] QPushButton* selectSuggestedButton() const { return selectSuggested_; }
    // Narrows the column list to the names holding its text; shown for wide sheets only.
    [[nodiscard]] QLineEdit* columnFilter() const { return filter_; }
    // Says that no name holds the filter's text, in place of the empty list.
    [[nodiscard]] QLabel* noMatchLabel() const { return noMatch_; }
    [[nodiscard]] QCheckBox* consistentToggle() const { return consistent_; }
    [[nodiscard]] QCheckBox* keepSpecialToggle() const { return keepSpecial_; }
    [[nodiscard]] SegmentedControl* formatPicker() const { return format_; }
    [[nodiscard]] QComboBox* delimiterPicker() const { return delimiter_; }
    [[nodiscard]] QWidget* delimiterRow() const { return delimiterRow_; }
    [[nodiscard]] QPushButton* saveButton() const { return save_; }
    [[nodiscard]] QPushButton* emailButton() const { return email_; }
    [[nodiscard]] bool columnsExpanded() const;
    // The column list offers a filter when a table has more columns than this.
    static constexpr int kFilterFromColumns = 20;

  private:
    void buildFileGroup(QWidget* parent, QLayout* into);
    void buildColumnGroup(QWidget* parent, QLayout* into);
    void buildOptionsGroup(QWidget* parent, QLayout* into);
    void buildExportGroup(QWidget* parent, QLayout* into);
    void buildFooter(QLayout* into);

    void syncFile();
    void syncSheets();
    void syncColumns();
    void syncSelection();
    void syncOptions();
    void syncExport();
    void syncCommands();
    void syncExpanded();
    void applyFilter();

    DocumentModel& document_;
    PreferencesStore& preferences_;
    QVBoxLayout* groups_ = nullptr;
    QWidget* columnGroup_ = nullptr;
    QLabel* fileName_ = nullptr;
    QLabel* size_ = nullptr;
    QWidget* sheetRow_ = nullptr;
    QComboBox* sheet_ = nullptr;
    QCheckBox* headerRow_ = nullptr;
    DisclosureButton* disclosure_ = nullptr;
    QWidget* columnsBody_ = nullptr;
    ColumnCheckList* columns_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* selectNone_ = nullptr;
    QPushButton* selectSuggested_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* noMatch_ = nullptr;
    QCheckBox* consistent_ = nullptr;
    QCheckBox* keepSpecial_ = nullptr;
    SegmentedControl* format_ = nullptr;
    QWidget* delimiterRow_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* email_ = nullptr;
    QStringList names_;  // the column names, cached for the check list while the table stays
};

// The delimiters of the picker, in order: ; , tab |.
[[nodiscard]] int delimiterIndex(char delimiter);
[[nodiscard]] char delimiterAt(int index);

}  // namespace sw::ui
