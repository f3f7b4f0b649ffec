// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Renders the auxiliary windows (settings pages, manual, release notes, About, donation
// request) into PNG files, in a light and a dark palette:
//   aux_window_shots OUTPUT_FOLDER
// Run under a real display (Xvfb); see scripts/screenshots.sh. Not installed.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <cstdio>

#include "app/app_windows.h"
#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "shot_support.h"
#include "ui/about_view.h"
#include "ui/donation_view.h"
#include "ui/info_frame.h"
#include "ui/settings_window.h"

// Everything the pictures need is built inside the callback, so a call starts with fresh
// preferences and windows, and nothing clicked or typed in one call shows up in another.
int main(int argc, char* argv[]) {
    const char* usage = "usage: aux_window_shots OUTPUT_FOLDER\n";
    return shots::renderInBothPalettes(
        argc, argv, 1, usage, [](const QDir& out, const QString& suffix, const QStringList&) {
            const auto save = [&](QWidget& widget, const char* name) {
                shots::settle();
                // The format is chosen from the file name's extension. The names passed in have
                // none, so `suffix` has to bring it.
                widget.grab().save(out.filePath(QLatin1String(name) + suffix));
            };

            sw::InMemoryPreferencesStore preferences;
            (void)preferences.setTextList(sw::prefkey::emailRecipientAddresses,
                                          {QStringLiteral("anna.mueller@example.com"),
                                           QStringLiteral("team-datenschutz@example.org")});
            (void)preferences.setText(sw::prefkey::emailSelectedRecipient,
                                      QStringLiteral("anna.mueller@example.com"));
            // Declared before `windows`, which is given its address below, and so destroyed after
            // it.
            QMainWindow mainWindow;
            mainWindow.resize(1100, 700);
            mainWindow.show();
            sw::app::AppWindows::Services services;
            // Links lead nowhere, so rendering does not open a browser.
            services.openUrl = [](const QUrl&) {};
            sw::app::AppWindows windows(preferences, QStringLiteral("support@example.org"),
                                        services);
            windows.setMainWindow(&mainWindow);

            windows.showSettings();
            sw::ui::SettingsWindow& settings = windows.settings();
            save(settings, "aux-1-settings-email");
            // The first stored address again with different capitals, to show how the page reacts
            // to a duplicate that is not identical in spelling.
            settings.emailPage()->newAddressField()->setText(
                QStringLiteral("Anna.Mueller@example.com"));
            save(settings, "aux-2-settings-duplicate");
            // The field is emptied first, or the duplicate would still be visible in the next
            // picture.
            settings.emailPage()->newAddressField()->clear();
            // click() goes through the button's signals as a user's click does, so whatever
            // depends on the toggle follows.
            settings.emailPage()->useRecipientToggle()->click();
            save(settings, "aux-3-settings-off");
            settings.tabs()->setCurrentIndex(1);
            save(settings, "aux-4-settings-updates");
            settings.close();

            windows.showManual();
            save(windows.manual(), "aux-5-manual");
            windows.manual().close();
            windows.showReleaseNotes();
            save(windows.releaseNotes(), "aux-6-release-notes");
            windows.releaseNotes().close();

            windows.showAbout();
            save(windows.about(), "aux-7-about");
            // Both actions come before one picture, which therefore shows the toggled build
            // details together with the state after copying.
            windows.about().view()->toggleBuild();
            windows.about().view()->copyInfo();
            save(windows.about(), "aux-8-about-build-copied");
            windows.about().close();

            // The sheet is dereferenced only after showDonationSheet() has returned true.
            // Otherwise this picture is left out and the run goes on.
            if (windows.showDonationSheet()) {
                save(*windows.donationSheet(), "aux-9-donation");
                windows.closeDonationSheet();
            }
            // Settles once more while the main window and `windows` still exist; both are
            // destroyed when the callback returns.
            shots::settle();
        });
}
