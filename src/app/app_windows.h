// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The owner of the auxiliary windows: settings, manual, release notes, About, the update window
// and the donation sheet. Each window is made on first use and kept until the application quits;
// closing one hides it, and the next request shows the same window again. It also runs the launch
// checks. Main thread only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/launch_checks.h"
#include "ui/about_view.h"
#include "ui/donation_view.h"
#include "ui/info_frame.h"
#include "ui/settings_window.h"
#include "update/update_view_model.h"
#include "update_window/update_window.h"

class QNetworkAccessManager;

namespace sw {
class PreferencesStore;
}

namespace sw::app {

class AppWindows final : public QObject {
    Q_OBJECT
  public:
    struct Services {
        ui::UrlOpener openUrl = ui::systemUrlOpener();
        // Reads this computer's facts for the About window (a fake tree in tests).
        std::function<ui::SystemInfo()> systemInfo = [] { return ui::readSystemInfo(); };
        std::chrono::milliseconds launchDelay = kLaunchCheckDelay;
        // The update window's services (network, installer, relaunch), made once on first
        // need; empty: the running application's (see update_services.h).
        std::function<update::UpdateModelServices()> updates;
        // Whether this build asks for donations: only when it was given a donation page.
        bool donationEnabled = ui::donationUrl().has_value();
    };

    AppWindows(PreferencesStore& store, QString defaultRecipient, Services services,
               QObject* parent = nullptr);
    ~AppWindows() override;

    // The window the others are placed over and the donation sheet is attached to.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    // The windows, made on first access.
    [[nodiscard]] ui::InfoWindow& manual();
    [[nodiscard]] ui::InfoWindow& releaseNotes();
    [[nodiscard]] ui::AboutWindow& about();
    [[nodiscard]] ui::SettingsWindow& settings();
    [[nodiscard]] ui::UpdateWindow& update();

    // Shows `window` in front; a window not yet on screen is first placed over the main window,
    // one already on screen is not moved.
    void present(QWidget& window);
    void showManual() { present(manual()); }
    void showReleaseNotes() { present(releaseNotes()); }
    void showAbout() { present(about()); }
    void showSettings() { present(settings()); }
    // Shows the update window and starts a check (the menu command, the settings' button).
    void checkForUpdates() { update().showAndCheck(); }

    // Shows the donation request as a window-modal sheet over the main window. Does nothing
    // and returns false while one is up, without a visible main window, or when this build
    // asks for no donations.
    bool showDonationSheet();
    [[nodiscard]] bool donationEnabled() const { return services_.donationEnabled; }
    void closeDonationSheet();
    [[nodiscard]] ui::DonationView* donationSheet() const { return sheet_; }

    // The launch checks, at most once per run.
    void runStartupChecks();
    [[nodiscard]] LaunchChecks& launchChecks() { return *launchChecks_; }

  private:
    // The silent check at launch: only a newer version is shown, nothing else.
    void checkAtLaunch(const QString& version);
    [[nodiscard]] const update::UpdateModelServices& updateServices();

    PreferencesStore& store_;
    QString defaultRecipient_;
    Services services_;
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<ui::InfoWindow> manual_;
    std::unique_ptr<ui::InfoWindow> releaseNotes_;
    std::unique_ptr<ui::AboutWindow> about_;
    std::unique_ptr<ui::SettingsWindow> settings_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::optional<update::UpdateModelServices> updateServices_;
    std::unique_ptr<ui::UpdateWindow> update_;
    QPointer<ui::DonationView> sheet_;
    LaunchChecks* launchChecks_;
};

}  // namespace sw::app
