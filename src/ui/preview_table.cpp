// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/preview_table.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "core/text/localization.h"
#include "ui/icons.h"
#include "ui/preview_table_model.h"

namespace sw::ui {

// Provides the grid widget of the preview and the clickable header above it. A press and release
// on one header section becomes columnClicked, which the table passes on as columnToggleRequested,
// the signal that Space on a cell emits too; neither class changes the marking itself. Text is
// asked from the model by role: the display role gives what is painted and kCopyRole the fuller
// text, and comparing the two decides which tooltip appears. The kCopyRole text also fills the
// clipboard. Header changes reported by the model are turned into accessibility events for the
// sections in view.
ColumnHeader::ColumnHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionsMovable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setDefaultSectionSize(PreviewTable::kCellWidth);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextElideMode(Qt::ElideRight);
    setMinimumSectionSize(40);
}

// Only remembers the section under a left press; another button stores -1, so its release cannot
// count as a click. QHeaderView's own handler is not called, which keeps a press from selecting
// the column.
void ColumnHeader::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? logicalIndexAt(event->position().toPoint()) : -1;
    event->accept();
}

void ColumnHeader::mouseReleaseEvent(QMouseEvent* event) {
    const int column = logicalIndexAt(event->position().toPoint());
    // Both ends of the click must hit the same section: a press on column 3 released over column 4
    // emits nothing. The check for column >= 0 matters because a press and release past the last
    // section give -1 twice, which would otherwise match.
    if (event->button() == Qt::LeftButton && column >= 0 && column == pressed_)
        emit columnClicked(column);
    pressed_ = -1;
    event->accept();
}

// Moves stop here because QHeaderView's drag handling builds on its own press handler, which this
// class bypasses.
void ColumnHeader::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ColumnHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is two clicks: the second press arrives here instead of mousePressEvent.
    mousePressEvent(event);
}

bool ColumnHeader::viewportEvent(QEvent* event) {
    // Without a model there are no names or help texts to ask for, so the base class takes the
    // event, as it does for other event types.
    if (event->type() != QEvent::ToolTip || model() == nullptr)
        return QHeaderView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int column = logicalIndexAt(help->pos());
    // The pointer is beyond the last section, where no column exists to describe.
    if (column < 0)
        return QHeaderView::viewportEvent(event);
    const QString name = model()->headerData(column, orientation(), Qt::DisplayRole).toString();
    const QString whole =
        model()->headerData(column, orientation(), PreviewTableModel::kCopyRole).toString();
    const QString tip = model()->headerData(column, orientation(), Qt::ToolTipRole).toString();
    // Room for the text: the section less its margins and the symbol before the name.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // With a margin of 4 and a 16-pixel icon, a 160-pixel section leaves 160 - 12 - 16 = 132
    // pixels for the name.
    const int room = sectionSize(column) - 3 * margin - iconSize().width();
    QFont font = this->font();
    // The model supplies a semi-bold header font, which is usually wider than the widget's font;
    // measuring with the wrong one would miss names that are elided. If the model gives no font,
    // the header's own stays in use.
    if (const QVariant bold = model()->headerData(column, orientation(), Qt::FontRole);
        bold.canConvert<QFont>())
        font = bold.value<QFont>();
    // The texts differ when the model shortened the name or replaced its line breaks, which counts
    // as cut even if the result fits. The width test catches names that only the section's edge
    // cuts.
    const bool cut = name != whole || QFontMetrics(font).horizontalAdvance(name) > room;
    QToolTip::showText(help->globalPos(),
                       cut ? PreviewTable::wholeTextTip(whole + QLatin1Char('\n') + tip) : tip,
                       viewport());
    // Reports the event as handled, so the base class does not put up its own tooltip as well.
    return true;
}

PreviewTable::PreviewTable(QWidget* parent) : QTableView(parent), header_(new ColumnHeader(this)) {
    setHorizontalHeader(header_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is taken once from the widget's font: a 16-pixel font height gives rows of 24.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Scroll bars that are always present keep the viewport's size from changing when the content
    // starts or stops fitting.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    setShowGrid(true);
    // Tab moves the focus out of the table instead of stepping through its cells; the arrow keys
    // still move between cells.
    setTabKeyNavigation(false);
    setAccessibleName(QString::fromStdString(L("langPreview")));
    setAccessibleDescription(QString::fromStdString(L("langPreviewTableHint")));
    connect(header_, &ColumnHeader::columnClicked, this, &PreviewTable::columnToggleRequested);
}

// Finds the bounding rectangle of the selected ranges, then writes it row by row. Two single
// cells, "a" at row 0, column 0 and "c" at row 1, column 2, give "a" and two tabs on the first
// line, then two tabs and "c" on the second.
QString PreviewTable::selectionAsText() const {
    if (!selectionModel() || !model())
        return {};
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return {};
    int top = selection.first().top(), bottom = selection.first().bottom();
    int left = selection.first().left(), right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too. A cell a"b becomes "a""b".
    const auto quoted = [](QString cell) {
        if (!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\n')) &&
            !cell.contains(QLatin1Char('\r')) && !cell.contains(QLatin1Char('"')))
            return cell;
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + cell + QLatin1Char('"');
    };
    // A single range fills its bounding rectangle completely, so the search through the selection
    // for each cell can be skipped.
    const bool whole = selection.size() == 1;
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += QLatin1Char('\t');
            const QModelIndex index = model()->index(row, column, rootIndex());
            if (whole || selection.contains(index))
                text += quoted(index.data(PreviewTableModel::kCopyRole).toString());
        }
        // The last row ends with a line feed as well.
        text += QLatin1Char('\n');
    }
    return text;
}

void PreviewTable::setModel(QAbstractItemModel* model) {
    // The null slot with this as receiver also matches the lambda below, whose context is this.
    // Without it, the replaced model would go on triggering announcements here.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::headerDataChanged, this, nullptr);
    QTableView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation, int first, int last) {
                    if (orientation == Qt::Horizontal)
                        announceHeaderNames(first, last);
                });
    }
}

void PreviewTable::announceHeaderNames(int first, int last) {
    // Leaves early when no assistive technology is listening, so marking a column costs nothing
    // extra here.
    if (!QAccessible::isActive() || !model())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (table == nullptr)
        return;
    // Only the cells in view: their interfaces exist already or are cheap to make.
    const int left = std::max(first, header_->logicalIndexAt(0));
    int right = header_->logicalIndexAt(header_->viewport()->width() - 1);
    // The columns end before the right edge of the viewport, so the last column is the last one in
    // view. With 160-pixel columns scrolled by 320 in a 500-pixel viewport, the range is columns 2
    // to 5 instead.
    if (right < 0)
        right = model()->columnCount() - 1;
    right = std::min(right, last);
    // The table's children start with its corner, then one header cell per column.
    for (int column = left; column >= 0 && column <= right; ++column) {
        // The corner shifts the numbering by one: column 4 is child 5. The role check below skips
        // a child that turns out not to be a header cell.
        QAccessibleInterface* cell = table->child(column + 1);
        if (cell == nullptr || cell->role() != QAccessible::ColumnHeader)
            continue;
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Compares the texts first and measures only if they are equal. An invalid index is not cut, so
// viewportEvent hides the tooltip over empty space.
bool PreviewTable::isCut(const QModelIndex& index) const {
    if (!index.isValid())
        return false;
    const QString shown = index.data(Qt::DisplayRole).toString();
    if (shown != index.data(PreviewTableModel::kCopyRole).toString())
        return true;
    QFont font = this->font();
    // Cells of marked columns in the anonymised preview have a fixed-width font, so the cell's own
    // font must be measured, not the table's.
    if (const QVariant cellFont = index.data(Qt::FontRole); cellFont.canConvert<QFont>())
        font = cellFont.value<QFont>();
    // The item delegate keeps this margin on each side of the text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    // With a cell 159 pixels wide and a margin of 3, text wider than 153 pixels counts as cut.
    return QFontMetrics(font).horizontalAdvance(shown) > visualRect(index).width() - 2 * margin;
}

QString PreviewTable::wholeTextTip(const QString& text) {
    // Rich text wraps (a plain-text tooltip would run across the screen); pre-wrap keeps the
    // cell's own line breaks and spaces.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

bool PreviewTable::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        // Moving from a cut cell to one shown whole must remove the old tooltip. For a cut cell,
        // passing its rectangle lets Qt hide the tooltip once the pointer leaves that cell.
        if (isCut(index)) {
            QToolTip::showText(help->globalPos(),
                               wholeTextTip(index.data(PreviewTableModel::kCopyRole).toString()),
                               viewport(), visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

void PreviewTable::paintEvent(QPaintEvent* event) {
    // The cells go first, so that the focus frame lies on top of them.
    QTableView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    QPen pen(accentColor(palette()), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the full stroke
    // inside the viewport.
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void PreviewTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectionAsText());
        event->accept();
        return;
    }
    // Only plain Space toggles. With a modifier, or without a current cell, the key goes on to
    // QTableView and keeps its usual meaning.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        currentIndex().isValid()) {
        emit columnToggleRequested(currentIndex().column());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace sw::ui
