// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A scrolling list of one check box per column that stays light for 16 384 columns: only the
// rows in view are real QCheckBox widgets, re-bound to other columns as the list scrolls. Real
// check boxes give screen readers the role, name, checked state and the toggle action that
// item views do not reliably expose over AT-SPI. Up, Down, Page Up, Page Down, Home and End move
// the focus through all columns, scrolling as needed.
//
// The list holds no state of its own beyond the count: names and ticks are read through the
// functions given to `setSource` whenever rows are (re)bound or `refresh` is called.

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QString>
#include <functional>
#include <vector>

namespace sw::ui {

class ColumnCheckList : public QAbstractScrollArea {
    Q_OBJECT
  public:
    using NameOf = std::function<QString(int column)>;
    using IsChecked = std::function<bool(int column)>;
    // Why an unticked column looks like personal data; empty when it does not.
    using HintOf = std::function<QString(int column)>;

    explicit ColumnCheckList(QWidget* parent = nullptr);

    // An unticked column with a hint is marked with a warning sign; the hint is its tooltip
    // and accessible description.
    void setSource(NameOf nameOf, IsChecked isChecked, HintOf hintOf = {});
    // Lists all `count` columns and scrolls back to the top.
    void setCount(int count);
    // Lists only `columns` (ascending; a filtered view) and scrolls back to the top.
    void setColumns(std::vector<int> columns);
    // The number of rows listed.
    [[nodiscard]] int count() const { return count_; }
    // Re-reads names and ticks of the rows in view.
    void refresh();
    // The rows come after `previous` when Tab walks the window (the list itself takes no
    // focus, so it has no place of its own there).
    void setTabOrderAfter(QWidget* previous) { tabAnchor_ = previous; }

    // The check box showing `column`, or null when that column is not in view.
    [[nodiscard]] QCheckBox* checkBoxFor(int column) const;
    // Scrolls so that `column` is in view, when it is listed.
    void scrollToColumn(int column);
    // The number of rows that fit; the preferred height shows at most this many.
    static constexpr int kPreferredRows = 12;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The user (or an assistive tool) ticked or cleared the box of `column`; never emitted by
    // `refresh`, which syncs under QSignalBlocker.
    void toggledByUser(int column, bool checked);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void updateScrollRange();
    void layoutRows();
    void bind(QCheckBox* box, int column);
    void moveFocusToRow(int row);
    void scrollToRow(int row);
    [[nodiscard]] int rowHeight() const;
    [[nodiscard]] int columnOf(const QObject* box) const;
    // The column shown in `row`, and the row that shows `column` (-1 when it is not listed).
    [[nodiscard]] int columnAt(int row) const;
    [[nodiscard]] int rowOf(int column) const;

    NameOf nameOf_;
    IsChecked isChecked_;
    HintOf hintOf_;
    int count_ = 0;
    QWidget* tabAnchor_ = nullptr;
    std::vector<int> listed_;  // the columns of a filtered view; empty when all are listed
    std::vector<QCheckBox*> pool_;
    std::vector<int> boundColumn_;  // per pool entry, -1 when hidden
};

}  // namespace sw::ui
