// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/preview_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/text/localization.h"
#include "document/count_text.h"
#include "document/qt_text.h"
#include "ui/command_state.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {
// Builds the preview pane and keeps it in step with the document. Input travels one way: the mode
// switch and the grid's toggle requests call the document, and its change signals come back to
// sync, which reads the state afresh and updates the labels, the switch and the visible page. The
// click handlers therefore leave the widgets alone. The grid's contents take a separate path,
// through the table model's own connections to the document.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}
}  // namespace

PreviewView::PreviewView(DocumentModel& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      count_(new QLabel(this)),
      sample_(new QLabel(text("langPreviewSampleNote"), this)),
      mode_(new SegmentedControl({text("langOriginal"), text("langAnonymized")}, text("langView"),
                                 this)),
      stack_(new QStackedWidget(this)),
      table_(new PreviewTable(this)),
      tableModel_(new PreviewTableModel(document, this)),
      noData_(new QLabel(text("langNoData"), this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(10, 10, 10, 10);
    bar->setSpacing(10);
    auto* title = new QLabel(text("langPreview"), this);
    makeHeadline(*title);
    makeCaption(*count_);
    bar->addWidget(title);
    bar->addWidget(count_);
    // The anonymised preview draws its own replacements; an export draws new ones.
    makeCaption(*sample_);
    sample_->setToolTip(text("langPreviewSampleHelp"));
    sample_->setAccessibleDescription(text("langPreviewSampleHelp"));
    bar->addWidget(sample_);
    // The stretch takes up the spare width, which pushes the mode switch to the right edge.
    bar->addStretch(1);
    mode_->setFixedWidth(220);
    bar->addWidget(mode_);
    layout->addLayout(bar);
    layout->addWidget(makeDivider(this));

    table_->setModel(tableModel_);
    noData_->setAlignment(Qt::AlignCenter);
    makeSecondary(*noData_);
    stack_->addWidget(table_);
    stack_->addWidget(noData_);
    // Only the stack has a stretch factor, so extra height goes to the grid or the note and not to
    // the bar.
    layout->addWidget(stack_, 1);

    // Index 1 is the anonymised segment, following the order of the labels given to the control;
    // sync uses the same mapping in reverse.
    connect(mode_, &SegmentedControl::activated, this,
            [this](int index) { document_.setShowAnonymizedPreview(index == 1); });
    connect(table_, &PreviewTable::columnToggleRequested, this,
            [this](int column) { document_.toggleColumn(column); });
    // The table model connected to the document earlier, in the initialiser list. Qt calls
    // directly connected slots in order of connection, so the grid has its new shape before sync
    // runs.
    for (auto signal :
         {&DocumentModel::previewChanged, &DocumentModel::tableChanged,
          &DocumentModel::selectedColumnsChanged, &DocumentModel::showAnonymizedPreviewChanged,
          &DocumentModel::hasHeaderRowChanged})
        connect(&document_, signal, this, &PreviewView::sync);
    // Fills in the labels and picks the page for the state the document is already in, as no
    // signal has arrived yet.
    sync();
}

void PreviewView::sync() {
    // Shows two numbers: the rows held in the preview and the data rows of the document.
    count_->setText(qs(
        LF("langPreviewCount",
           groupedNumber(static_cast<std::int64_t>(document_.preview().rowCount())).toStdString(),
           countText(Counted::rows, document_.dataRowCount()).toStdString())));
    mode_->setCurrent(document_.showAnonymizedPreview() ? 1 : 0);
    const CommandState state = commandState({.hasTable = document_.table().has_value(),
                                             .hasSelection = !document_.selectedColumns().empty(),
                                             .isBusy = document_.isBusy()});
    mode_->setEnabled(state.previewModeEnabled);
    // A table without columns counts as no data, so the note replaces an empty grid.
    const bool grid = document_.table().has_value() && document_.columnCount() > 0;
    stack_->setCurrentWidget(grid ? static_cast<QWidget*>(table_) : noData_);
    // The sample note needs a marked column as well: in anonymised mode with nothing marked there
    // are no replacements to explain.
    sample_->setVisible(grid && document_.showAnonymizedPreview() &&
                        !document_.selectedColumns().empty());
}

}  // namespace sw::ui
