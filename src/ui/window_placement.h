// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Where auxiliary windows appear: centred over the main window and kept on its screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sw::ui {

// The top-left corner for a window of `size` centred over `reference`, moved inside
// `available` (the screen's area without panels). A window larger than the area keeps its
// top-left corner, and so its title bar, inside.
[[nodiscard]] QPoint centredPosition(const QRect& reference, QSize size, const QRect& available);

// The top-left corner for a window of `size` centred in `available`.
[[nodiscard]] QPoint centredPosition(QSize size, const QRect& available);

// Makes `window` a transient child of `mainWindow` (window managers keep it above and group
// them) and places it over `mainWindow`, or centred on the screen without one. On Wayland the
// compositor places windows itself, so only the transient parent is set there.
void placeOverMainWindow(QWidget& window, QWidget* mainWindow);

}  // namespace sw::ui
