// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace sw::ui {
namespace {

TEST(WindowPlacement, CentresOverTheReferenceAndStaysInTheAvailableArea) {
    const QRect screen(0, 30, 1920, 1050);  // a top panel of 30 pixels
    // The wanted position is the reference's corner plus half the size difference, then pushed
    // into the screen. At the bottom right, x is 1700 + (400 - 600) / 2 = 1600, but 1920 - 600
    // allows only 1320; y is 900, held at 1080 - 500 = 580.
    const struct {
        const char* name;
        QRect reference;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"centred", QRect(400, 200, 800, 600), QSize(400, 300), QPoint(600, 350)},
        {"odd sizes round towards the top left", QRect(0, 100, 801, 601), QSize(401, 301),
         QPoint(200, 250)},
        {"main window at the left edge", QRect(-300, 300, 400, 400), QSize(500, 200),
         QPoint(0, 400)},
        {"main window under the top panel", QRect(100, 0, 400, 100), QSize(300, 400),
         QPoint(150, 30)},
        {"main window at the bottom right", QRect(1700, 1000, 400, 300), QSize(600, 500),
         QPoint(1320, 580)},
        {"larger than the screen keeps the title bar visible", QRect(0, 30, 1920, 1050),
         QSize(2000, 1200), QPoint(0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centredPosition(c.reference, c.size, screen), c.expected);
    }
    // Without a reference the available area itself is used: (1920 - 400) / 2 = 760 and 30 + (1050
    // - 300) / 2 = 405.
    EXPECT_EQ(centredPosition(QSize(400, 300), screen), QPoint(760, 405));
}

}  // namespace
}  // namespace sw::ui
