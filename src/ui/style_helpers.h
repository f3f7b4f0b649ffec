// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Small helpers that give labels and frames the roles the views use throughout: headline,
// caption and secondary text, dividers, and a group with a symbol in its label.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/icons.h"

namespace sw::ui {

// Semibold, one step larger than the body text.
void makeHeadline(QLabel& label);
// A smaller font in the secondary colour.
void makeCaption(QLabel& label);
// The secondary colour.
void makeSecondary(QLabel& label);
// The style sheet of a link-like button: no button face, a thin outline in `accent` while it
// has the keyboard focus (so the focus shows), the text aligned to the left when `left`.
[[nodiscard]] QString linkStyleSheet(const QColor& accent, bool left);
// Makes `button` look like a link: flat, in the palette's accent text colour, with the
// outline of linkStyleSheet while it has the focus.
void makeLinkButton(QPushButton& button, bool left);
// A thin horizontal line.
[[nodiscard]] QFrame* makeDivider(QWidget* parent);
// The symbol as a label of `size` pixels, in the palette role's colour.
[[nodiscard]] QLabel* makeSymbolLabel(Symbol symbol, int size, QWidget* parent,
                                      QPalette::ColorRole role = QPalette::WindowText);

// A titled group: a box with a line of symbol and title above its content. The box's
// accessible name is the title.
class SymbolGroup final : public QFrame {
    Q_OBJECT
  public:
    SymbolGroup(Symbol symbol, const QString& title, QWidget* parent = nullptr);
    // The row that holds the symbol and the title (a caller may replace its content).
    [[nodiscard]] QHBoxLayout* labelRow() const { return labelRow_; }
    [[nodiscard]] QVBoxLayout* content() const { return content_; }
    [[nodiscard]] QFrame* box() const { return box_; }

  private:
    QHBoxLayout* labelRow_;
    QFrame* box_;
    QVBoxLayout* content_;
};

}  // namespace sw::ui
