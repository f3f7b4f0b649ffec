// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The preview grid: a QTableView with fixed 160-point columns and uniform rows, so that only
// the cells in view are laid out, whatever the number of columns. The header row stays pinned
// while scrolling down and moves with the columns sideways. Clicking a header cell, or pressing
// Space on a cell, marks or unmarks that column. Ctrl+C copies the selected cells as
// tab-separated lines.

#include <QHeaderView>
#include <QTableView>

namespace sw::ui {

// A header whose cells are buttons: a click reports the column and does not select it.
class ColumnHeader final : public QHeaderView {
    Q_OBJECT
  public:
    explicit ColumnHeader(QWidget* parent = nullptr);

  signals:
    void columnClicked(int column);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A cut name is told whole, above the help text.
    bool viewportEvent(QEvent* event) override;

  private:
    int pressed_ = -1;
};

class PreviewTable final : public QTableView {
    Q_OBJECT
  public:
    static constexpr int kCellWidth = 160;

    explicit PreviewTable(QWidget* parent = nullptr);
    [[nodiscard]] ColumnHeader* columnHeader() const { return header_; }

    // The selected cells as text: rows by line feeds, cells by tabs, over the bounding
    // rectangle of the selection (unselected cells inside it are empty). A cell holding a tab,
    // line break or double quote is quoted, doubling its quotes, as spreadsheets expect.
    [[nodiscard]] QString selectionAsText() const;

    void setModel(QAbstractItemModel* model) override;

    // True when the cell shows less than its whole text: cut at the column's edge, or its
    // line breaks shown as spaces. Such a cell tells its whole text as its tooltip.
    [[nodiscard]] bool isCut(const QModelIndex& index) const;
    // The tooltip of a cut cell: its whole text, wrapped, line breaks kept.
    [[nodiscard]] static QString wholeTextTip(const QString& text);

  signals:
    void columnToggleRequested(int column);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The focus is drawn around the grid as well as on the current cell, so that it shows
    // even before a cell is current.
    void paintEvent(QPaintEvent* event) override;

  private:
    // Screen readers keep the names they have read: tell them that the header cells in view
    // were renamed (a column marked or unmarked).
    void announceHeaderNames(int first, int last);

    ColumnHeader* header_;
};

}  // namespace sw::ui
