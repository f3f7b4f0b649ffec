// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/app_windows.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "ui/about_view.h"
#include "ui/donation_view.h"
#include "ui/info_frame.h"
#include "ui/qt_app.h"

namespace sw::app {
namespace {

// The order of the members matters: app_ is made first and destroyed last, because widgets need a
// living application. The AppWindows of a test is a local variable and so is gone before any of
// them.
class AppWindowsTest : public testing::Test {
  protected:
    AppWindowsTest() {
        mainWindow_.resize(900, 700);
        mainWindow_.move(100, 100);
    }

    // Opened addresses are written to events_ instead of reaching a browser. A delay of 0 still
    // goes through the event loop, so tests of the startup checks have to process events before
    // they look.
    AppWindows::Services services() {
        AppWindows::Services s;
        s.openUrl = [this](const QUrl& url) { events_ << "open " + url.toString(); };
        s.systemInfo = [] { return ui::SystemInfo{}; };
        s.launchDelay = std::chrono::milliseconds(0);
        return s;
    }

    test::ScopedQtApp app_;
    InMemoryPreferencesStore store_;
    QMainWindow mainWindow_;
    QStringList events_;
};

TEST_F(AppWindowsTest, WindowsAreMadeOnceAndAVisibleOneIsNotMoved) {
    AppWindows windows(store_, "default@example.org", services());
    windows.setMainWindow(&mainWindow_);
    mainWindow_.show();
    ui::InfoWindow* manual = &windows.manual();
    EXPECT_EQ(manual, &windows.manual());
    windows.showManual();
    ASSERT_TRUE(manual->isVisible());
    // Moves the window by hand, as a user would. The next showManual() must leave it there and not
    // place it again.
    manual->move(20, 30);
    const QPoint moved = manual->pos();
    windows.showManual();
    EXPECT_EQ(manual->pos(), moved);
    // Closing hides the window without destroying it, so the pointer stays valid and the same
    // object is shown again below.
    manual->close();
    EXPECT_FALSE(manual->isVisible());
    windows.showManual();
    EXPECT_EQ(manual, &windows.manual());
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(manual->windowTitle(), "User Manual");
}

TEST_F(AppWindowsTest, OneDonationSheetAtATimeAndOnlyOverAMainWindow) {
    AppWindows windows(store_, "default@example.org", services());
    EXPECT_FALSE(windows.showDonationSheet());  // no main window yet
    windows.setMainWindow(&mainWindow_);
    mainWindow_.show();
    ASSERT_TRUE(windows.showDonationSheet());
    ui::DonationView* sheet = windows.donationSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &mainWindow_);
    // The second request is refused while a sheet is up, and the first sheet stays in place.
    EXPECT_FALSE(windows.showDonationSheet());
    EXPECT_EQ(windows.donationSheet(), sheet);

    // "Maybe later" closes without opening anything; the menu item may show it again.
    sheet->laterButton()->click();
    EXPECT_EQ(windows.donationSheet(), nullptr);
    EXPECT_TRUE(events_.isEmpty());
    ASSERT_TRUE(windows.showDonationSheet());
    // Escape is "later" as well.
    QTest::keyClick(windows.donationSheet(), Qt::Key_Escape);
    EXPECT_EQ(windows.donationSheet(), nullptr);
    // A sheet shown on request leaves the hint unmarked. The one that comes up by itself at the
    // first launch sets the mark, as FirstLaunchShowsTheDonationSheetOnce checks.
    EXPECT_FALSE(store_.contains(prefkey::donationHintShown));
}

TEST_F(AppWindowsTest, DonateHandsThePageToTheBrowserBeforeClosing) {
    AppWindows::Services s = services();
    // The callback has to look at the windows, but it must exist before they are constructed. The
    // pointer closes that circle and has to be set before the button is clicked.
    AppWindows* windowsPtr = nullptr;
    s.openUrl = [&](const QUrl& url) {
        events_ << "open " + url.scheme();
        // Records whether the sheet is still there at the moment the address is handed over, which
        // could not be told after the click.
        events_ << (windowsPtr->donationSheet() ? "sheet up" : "sheet gone");
    };
    AppWindows windows(store_, "default@example.org", s);
    windowsPtr = &windows;
    windows.setMainWindow(&mainWindow_);
    mainWindow_.show();
    ASSERT_TRUE(windows.showDonationSheet());
    ui::DonationView* sheet = windows.donationSheet();
    EXPECT_TRUE(sheet->donateButton()->isDefault());
    sheet->donateButton()->click();
    EXPECT_EQ(events_, (QStringList{"open https", "sheet up"}));
    EXPECT_EQ(windows.donationSheet(), nullptr);
}

TEST_F(AppWindowsTest, LaunchAfterAnUpdateOpensTheReleaseNotesOverTheMainWindow) {
    // An older version in the store makes this launch count as the first one after an update.
    ASSERT_TRUE(store_.setText(prefkey::lastLaunchedVersion, "0.9"));
    mainWindow_.setGeometry(50, 50, 700, 500);  // inside the offscreen screen, wider than the notes
    AppWindows windows(store_, "default@example.org", services());
    windows.setMainWindow(&mainWindow_);
    mainWindow_.show();
    windows.runStartupChecks();
    // The notes come up from the event loop and not within runStartupChecks(), so events are
    // processed until they are visible.
    ASSERT_TRUE(
        test::ScopedQtApp::processUntil([&] { return windows.releaseNotes().isVisible(); }));
    EXPECT_EQ(windows.donationSheet(), nullptr);
    const QRect notes = windows.releaseNotes().frameGeometry();
    // The small tolerance allows for whole-pixel centres: a rectangle 700 wide at x = 50 ends at
    // 749, and its centre is given as 399 instead of 399.5.
    EXPECT_LE(std::abs(notes.center().x() - mainWindow_.frameGeometry().center().x()), 2);
}

// The store is empty here, with no last launched version, and that is what makes it a first
// launch.
TEST_F(AppWindowsTest, FirstLaunchShowsTheDonationSheetOnce) {
    AppWindows windows(store_, "default@example.org", services());
    windows.setMainWindow(&mainWindow_);
    mainWindow_.show();
    windows.runStartupChecks();
    ASSERT_TRUE(
        test::ScopedQtApp::processUntil([&] { return windows.donationSheet() != nullptr; }));
    EXPECT_TRUE(store_.boolValue(prefkey::donationHintShown));
    EXPECT_FALSE(windows.releaseNotes().isVisible());
}

TEST_F(AppWindowsTest, AboutCopiesItsTextAndTogglesTheBuild) {
    // No main window is set: the About window can be made without one.
    AppWindows windows(store_, "default@example.org", services());
    ui::AboutView& about = *windows.about().view();
    EXPECT_TRUE(windows.about().windowTitle().startsWith("About "));
    about.copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), about.copiedText());
    EXPECT_TRUE(about.showsCopied());
    EXPECT_EQ(about.copyButton()->text(), "Copied");
    // Two line breaks mean three lines, with none after the last.
    EXPECT_EQ(about.copiedText().count('\n'), 2);  // product, OS line, stand-in model
    about.toggleBuild();
    EXPECT_TRUE(about.showsBuild());
    about.toggleBuild();
    EXPECT_FALSE(about.showsBuild());
}

}  // namespace
}  // namespace sw::app
