// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/auxiliary_menus.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <chrono>

#include "app/app_windows.h"
#include "document/preference_keys.h"
#include "ui/qt_app.h"
#include "ui/ui_fixture.h"

namespace sw::app {
namespace {

// A build without a donation page (a distributor's choice) asks for nothing: no Help menu item,
// no sheet at the first launch or on request, and the once-only hint stays unused. The build
// with a page, run the same way, shows both.
TEST(AuxiliaryMenus, TheDonationItemAndSheetFollowTheBuildsDonationPage) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "with a donation page" : "without a donation page");
        test::WindowFixture f;
        AppWindows::Services services;
        services.openUrl = [](const QUrl&) {};
        services.systemInfo = [] { return ui::SystemInfo{}; };
        services.launchDelay = std::chrono::milliseconds(0);
        services.donationEnabled = enabled;
        AppWindows& windows = addAuxiliaryMenuItems(f.window, f.preferences, services);

        QMenu* help = f.window.helpMenu();
        EXPECT_EQ(help->findChild<QAction*>(QStringLiteral("donateAction")) != nullptr, enabled);
        const QList<QAction*> items = help->actions();
        for (qsizetype i = 1; i < items.size(); ++i)
            EXPECT_FALSE(items[i - 1]->isSeparator() && items[i]->isSeparator())
                << "two separators in a row in the Help menu";

        windows.runStartupChecks();
        test::ScopedQtApp::processUntil([&] { return windows.donationSheet() != nullptr; }, 500);
        EXPECT_EQ(windows.donationSheet() != nullptr, enabled);
        EXPECT_EQ(f.preferences.boolValue(prefkey::donationHintShown), enabled);
        windows.closeDonationSheet();
        EXPECT_EQ(windows.showDonationSheet(), enabled);
        windows.closeDonationSheet();
    }
}

}  // namespace
}  // namespace sw::app
