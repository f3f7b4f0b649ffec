// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the main window shows while no table is open: an invitation to drop a file on the window
// or to choose one, inside a dashed outline that turns to the accent colour while a file hovers.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace sw::ui {

class DropZoneView final : public QWidget {
    Q_OBJECT
  public:
    explicit DropZoneView(QWidget* parent = nullptr);

    void setTargeted(bool targeted);
    [[nodiscard]] bool isTargeted() const { return targeted_; }
    [[nodiscard]] QPushButton* chooseButton() const { return choose_; }

  signals:
    void chooseFileRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void updateSymbol();

    bool targeted_ = false;
    QLabel* symbol_;
    QPushButton* choose_;
};

}  // namespace sw::ui
