// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace sw::ui {

namespace {

// Computes where an auxiliary window goes and moves it there. The position is found by centring on
// a reference rectangle and then clamping each axis separately to the usable screen area.
// placeOverMainWindow chooses the reference and the screen, and it links the two native windows
// before it considers any position, since that link is needed on every platform.
int clampedStart(int start, int length, int areaStart, int areaLength) {
    // Lowered first, then raised: when the window does not fit, its start edge stays visible.
    start = std::min(start, areaStart + areaLength - length);
    // In an area from 0 to 1920, a window 800 wide at 1500 moves to 1120; one 2000 wide is lowered
    // to -80 and raised to 0.
    return std::max(start, areaStart);
}

// A prefix test, because Qt has more than one Wayland platform name, such as "wayland-egl".
bool compositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

QPoint centredPosition(const QRect& reference, QSize size, const QRect& available) {
    // For a reference at (100, 100) of 1000 x 800 the centre is (600, 500), so a 400 x 300 window
    // starts at (400, 350) before clamping.
    const QPoint centre =
        reference.topLeft() + QPoint(reference.width() / 2, reference.height() / 2);
    const int x = centre.x() - size.width() / 2;
    const int y = centre.y() - size.height() / 2;
    return {clampedStart(x, size.width(), available.x(), available.width()),
            clampedStart(y, size.height(), available.y(), available.height())};
}

QPoint centredPosition(QSize size, const QRect& available) {
    return centredPosition(available, size, available);
}

void placeOverMainWindow(QWidget& window, QWidget* mainWindow) {
    if (mainWindow) {
        window.winId();  // creates the native window so that it can take a transient parent
        if (QWindow* handle = window.windowHandle())
            handle->setTransientParent(mainWindow->windowHandle());
    }
    if (compositorPlacesWindows())
        return;
    // A hidden main window still becomes the transient parent, but its geometry is not used as the
    // reference.
    const bool overMain = mainWindow && mainWindow->isVisible();
    QScreen* screen = overMain ? mainWindow->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Measured with the frame, because move() also places the frame's corner and not the
    // content's.
    const QSize size = window.frameGeometry().size();
    window.move(
        overMain ? centredPosition(mainWindow->frameGeometry(), size, screen->availableGeometry())
                 : centredPosition(size, screen->availableGeometry()));
}

}  // namespace sw::ui
