// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A small spinning progress indicator: an arc that turns while the widget is visible.

#include <QTimer>
#include <QWidget>

namespace sw::ui {

class Spinner final : public QWidget {
    Q_OBJECT
  public:
    explicit Spinner(int diameter, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace sw::ui
