// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A row of joined, mutually exclusive buttons (a segmented picker). `setCurrent` only shows a
// value; `activated` is emitted only when the user picks a segment. The chosen segment is
// filled with the accent colour, darkened as far as its text needs to stay readable, so the
// choice shows in light and dark palettes alike.

#include <QButtonGroup>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace sw::ui {

class SegmentedControl final : public QWidget {
    Q_OBJECT
  public:
    // `name` is what a screen reader says for the whole control.
    SegmentedControl(const QStringList& titles, const QString& name, QWidget* parent = nullptr);

    void setCurrent(int index);
    [[nodiscard]] int current() const { return group_.checkedId(); }
    [[nodiscard]] QPushButton* segment(int index) const;

  signals:
    void activated(int index);

  private:
    void updateColours();

    QButtonGroup group_;
};

}  // namespace sw::ui
