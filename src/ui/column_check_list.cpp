// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/column_check_list.h"

#include <QEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "core/text/localization.h"

namespace sw::ui {

// Shows a long list through a small pool of check boxes, each standing for whichever column is
// bound to it at the moment. The scroll bar counts pixels; layoutRows turns its value into a first
// row, binds boxes from there and hides the spare ones. After a change of count, size or font,
// updateScrollRange must run first so that the value is in range. A row is a position in the list
// and a column the number given to the source functions; the two can differ only in a filtered
// list.
ColumnCheckList::ColumnCheckList(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    // Grows into the height the sidebar has free.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void ColumnCheckList::setSource(NameOf nameOf, IsChecked isChecked, HintOf hintOf) {
    hintOf_ = std::move(hintOf);
    nameOf_ = std::move(nameOf);
    isChecked_ = std::move(isChecked);
    refresh();
}

void ColumnCheckList::setCount(int count) {
    // An empty listed_ is what makes row and column the same number again.
    listed_.clear();
    count_ = std::max(count, 0);
    // If the bar is already at 0 this causes no scroll event, so the rows are laid out explicitly
    // below.
    verticalScrollBar()->setValue(0);
    updateScrollRange();
    updateGeometry();
    layoutRows();
}

void ColumnCheckList::setColumns(std::vector<int> columns) {
    listed_ = std::move(columns);
    // An empty filter leaves listed_ empty, which otherwise stands for all columns; the count of 0
    // then makes rowOf return -1 and layoutRows hide its boxes.
    count_ = static_cast<int>(listed_.size());
    verticalScrollBar()->setValue(0);
    updateScrollRange();
    updateGeometry();
    layoutRows();
}

void ColumnCheckList::refresh() {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        if (boundColumn_[i] >= 0)
            bind(pool_[i], boundColumn_[i]);
    }
}

QCheckBox* ColumnCheckList::checkBoxFor(int column) const {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        // isVisible is also false while the list itself is not shown, so the result is null until
        // then.
        if (boundColumn_[i] == column && pool_[i]->isVisible())
            return pool_[i];
    }
    return nullptr;
}

int ColumnCheckList::columnAt(int row) const {
    // There is no range check: `row` must be from 0 to count_ - 1.
    return listed_.empty() ? row : listed_[static_cast<std::size_t>(row)];
}

int ColumnCheckList::rowOf(int column) const {
    if (listed_.empty())
        return column >= 0 && column < count_ ? column : -1;
    // The binary search needs ascending columns. With {2, 5, 9}, column 5 gives row 1, while 6
    // stops at 9, does not match and gives -1.
    const auto at = std::lower_bound(listed_.begin(), listed_.end(), column);
    return at != listed_.end() && *at == column ? static_cast<int>(at - listed_.begin()) : -1;
}

void ColumnCheckList::scrollToColumn(int column) {
    scrollToRow(rowOf(column));
}

void ColumnCheckList::scrollToRow(int row) {
    if (row < 0 || row >= count_)
        return;
    const int h = rowHeight();
    const int top = row * h;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls only as far as needed. With rows of 24 pixels, a viewport of 100 and value 0, row 5
    // spans 120 to 144, so the value becomes 44 and the row ends at the lower edge.
    if (top < bar->value())
        bar->setValue(top);
    else if (top + h > bar->value() + viewport()->height())
        bar->setValue(top + h - viewport()->height());
    layoutRows();
}

QSize ColumnCheckList::sizeHint() const {
    // An empty list still asks for the height of one row.
    const int rows = std::clamp(count_, 1, kPreferredRows);
    return {QAbstractScrollArea::sizeHint().width(), rows * rowHeight() + 2 * frameWidth()};
}

QSize ColumnCheckList::minimumSizeHint() const {
    const int rows = std::clamp(count_, 1, 3);
    return {0, rows * rowHeight() + 2 * frameWidth()};
}

void ColumnCheckList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutRows();
}

void ColumnCheckList::scrollContentsBy(int, int) {
    // The deltas are not needed, because layoutRows reads the bar's new value itself.
    layoutRows();
}

bool ColumnCheckList::viewportEvent(QEvent* event) {
    return QAbstractScrollArea::viewportEvent(event);
}

void ColumnCheckList::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Row height depends on the font and on the style's indicator, so both the range and the
    // positions are out of date after these changes.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateScrollRange();
        layoutRows();
    }
}

bool ColumnCheckList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    const int row = rowOf(columnOf(watched));
    if (row < 0)
        return false;
    // A page is one row less than fits, so a row of context remains: 240 pixels at 24 per row give
    // 9. It is at least 1, so the key still moves in a very low list.
    const int page = std::max(1, viewport()->height() / rowHeight() - 1);
    int target = -1;
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            target = row + 1;
            break;
        case Qt::Key_Up:
            target = row - 1;
            break;
        case Qt::Key_PageDown:
            target = row + page;
            break;
        case Qt::Key_PageUp:
            target = row - page;
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = count_ - 1;
            break;
        default:
            // Other keys, such as Space and Tab, go on to the check box.
            return false;
    }
    // Clamping keeps the focus on the first or last row instead of leaving the list.
    moveFocusToRow(std::clamp(target, 0, std::max(count_ - 1, 0)));
    return true;
}

void ColumnCheckList::moveFocusToRow(int row) {
    if (row < 0 || row >= count_)
        return;
    // Scrolling comes first because a row out of view may have no box to focus.
    scrollToRow(row);
    if (QCheckBox* box = checkBoxFor(columnAt(row)))
        box->setFocus(Qt::TabFocusReason);
}

int ColumnCheckList::rowHeight() const {
    QStyleOptionButton option;
    option.initFrom(this);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The added 8 pixels also keep the height above zero, which matters because other methods
    // divide by it.
    return std::max(indicator, fontMetrics().height()) + 8;
}

int ColumnCheckList::columnOf(const QObject* box) const {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        if (pool_[i] == box)
            return boundColumn_[i];
    }
    return -1;
}

void ColumnCheckList::updateScrollRange() {
    const int h = rowHeight();
    QScrollBar* bar = verticalScrollBar();
    const int content = count_ * h;
    bar->setRange(0, std::max(0, content - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(h);
}

void ColumnCheckList::layoutRows() {
    const int h = rowHeight();
    const int value = verticalScrollBar()->value();
    // With a value of 50 and rows of 24 pixels, the first row is 2 and the offset 2, so the first
    // box starts 2 pixels above the viewport.
    const int first = value / h;
    const int offset = value % h;
    // The two extra boxes cover the rows cut off at the top and at the bottom.
    const std::size_t needed = static_cast<std::size_t>(viewport()->height() / h + 2);
    while (pool_.size() < needed) {
        auto* box = new QCheckBox(viewport());
        box->installEventFilter(this);
        // Rows are made as the list first grows, after the controls below it: put each in the
        // tab order where it sits on screen, after the row above it.
        if (QWidget* previous = pool_.empty() ? tabAnchor_ : pool_.back())
            QWidget::setTabOrder(previous, box);
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            // The column is looked up when the signal fires, because the box may have been bound
            // to another column since it was created.
            const int column = columnOf(box);
            if (column >= 0)
                emit toggledByUser(column, checked);
        });
        pool_.push_back(box);
        // pool_ and boundColumn_ are parallel, so they must grow together.
        boundColumn_.push_back(-1);
    }
    // Keep the focus on the column it was on, wherever that column's box ends up.
    int focusedColumn = -1;
    // Must run before the next loop, which overwrites the bindings.
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        if (pool_[i]->hasFocus())
            focusedColumn = boundColumn_[i];
    }
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        const int row = first + static_cast<int>(i);
        QCheckBox* box = pool_[i];
        // The pool does not shrink, so after the viewport gets lower the boxes beyond `needed` are
        // hidden here.
        if (i >= needed || row >= count_) {
            boundColumn_[i] = -1;
            box->hide();
            continue;
        }
        const int column = columnAt(row);
        box->setGeometry(0, static_cast<int>(i) * h - offset, viewport()->width(), h);
        boundColumn_[i] = column;
        bind(box, column);
        box->show();
    }
    if (focusedColumn >= 0) {
        if (QCheckBox* box = checkBoxFor(focusedColumn); box && !box->hasFocus())
            box->setFocus(Qt::OtherFocusReason);
    }
}

void ColumnCheckList::bind(QCheckBox* box, int column) {
    const QString name = nameOf_ ? nameOf_(column) : QString();
    const bool checked = isChecked_ && isChecked_(column);
    // The hint is asked for only when the column is unticked, so ticking it removes the warning at
    // the next bind.
    const QString hint = hintOf_ && !checked ? hintOf_(column) : QString();
    QStyleOptionButton option;
    option.initFrom(box);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box) + 4;
    const int iconRoom = hint.isEmpty() ? 0 : box->iconSize().width() + 4;
    // The name gets what the indicator and the warning icon leave: 200 pixels less 24 and 20 give
    // 156, and it is elided in the middle to fit.
    const int width = std::max(0, viewport()->width() - indicator - iconRoom);
    const QString shown = box->fontMetrics().elidedText(name, Qt::ElideMiddle, width);
    if (box->text() != shown)
        box->setText(shown);
    box->setIcon(hint.isEmpty() ? QIcon() : style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // Screen readers get the full name even when the visible text is shortened.
    box->setAccessibleName(name);
    const QString marked = hint.isEmpty()
                               ? QString()
                               : QString::fromStdString(LF("langHintMarked", hint.toStdString()));
    box->setAccessibleDescription(marked);
    QStringList tip;
    if (shown != name)
        tip.append(name);
    if (!hint.isEmpty())
        tip.append(marked);
    box->setToolTip(tip.join(QLatin1Char('\n')));
    // Binding a box to another column can change its tick; with its signals blocked, that is not
    // reported as a user's action.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

}  // namespace sw::ui
