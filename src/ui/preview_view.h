// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The right side of the main window: a header bar (title, row count, the switch between the
// original and the anonymised preview) above the preview grid, or a note when the table has
// no columns. Bound to the document model; holds no document state.

#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

#include "document/document_model.h"
#include "ui/preview_table.h"
#include "ui/preview_table_model.h"
#include "ui/segmented_control.h"

namespace sw::ui {

class PreviewView final : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewView(DocumentModel& document, QWidget* parent = nullptr);

    [[nodiscard]] PreviewTable* table() const { return table_; }
    [[nodiscard]] PreviewTableModel* tableModel() const { return tableModel_; }
    [[nodiscard]] SegmentedControl* modeSwitch() const { return mode_; }
    [[nodiscard]] QLabel* countLabel() const { return count_; }
    // Says that the anonymised preview shows sample values; shown with that preview only.
    [[nodiscard]] QLabel* sampleNote() const { return sample_; }
    [[nodiscard]] bool showsGrid() const { return stack_->currentWidget() == table_; }

  private:
    void sync();

    DocumentModel& document_;
    QLabel* count_;
    QLabel* sample_;
    SegmentedControl* mode_;
    QStackedWidget* stack_;
    PreviewTable* table_;
    PreviewTableModel* tableModel_;
    QLabel* noData_;
};

}  // namespace sw::ui
