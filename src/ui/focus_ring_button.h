// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A push button that can be filled with the accent colour (the prominent Save button, the
// chosen segment of a picker) and draws a ring inside its edge while it has the keyboard
// focus: on an accent face the style's own focus outline is hard to see, or not drawn at all.

#include <QPushButton>

namespace sw::ui {

class FocusRingButton final : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

    // Fills the face with the accent (darkened as far as its text needs to stay readable)
    // while enabled; the palette follows the application's when that changes.
    void setFilled(bool filled);
    [[nodiscard]] bool isFilled() const { return filled_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void updateColours();

    bool filled_ = false;
};

}  // namespace sw::ui
