// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the window shows while a file is dragged over it and a table is already open: the
// whole content tinted in the accent colour inside a dashed outline, with a note in the middle
// that dropping opens this file instead. (With no table open, the drop zone itself lights up.)
// It lets mouse events through, so the drag keeps reaching the window.

#include <QLabel>
#include <QWidget>

namespace sw::ui {

class DropOverlay final : public QWidget {
    Q_OBJECT
  public:
    // Covers `parent` entirely, following its size; hidden until shown.
    explicit DropOverlay(QWidget* parent);
    [[nodiscard]] QLabel* note() const { return note_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void updateNoteColours();

    QLabel* note_;
};

}  // namespace sw::ui
