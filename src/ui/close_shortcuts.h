// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The keys that close an auxiliary window: Escape, and the platform's close-window shortcut
// (Ctrl+W, Ctrl+F4).

#include <QAction>
#include <QWidget>

namespace sw::ui {

// Adds to `window` an action that closes it on those keys, while the focus is in it.
QAction* addCloseShortcuts(QWidget& window);

}  // namespace sw::ui
