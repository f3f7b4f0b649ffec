// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/app_windows.h"

#include <QApplication>
#include <QDate>
#include <QNetworkAccessManager>

#include "app/update_services.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/preferences_store.h"
#include "document/qt_text.h"
#include "document/release_notes.h"
#include "ui/about_view.h"
#include "ui/donation_view.h"
#include "ui/help_views.h"
#include "ui/info_frame.h"
#include "ui/settings_window.h"
#include "ui/window_placement.h"

namespace sw::app {

namespace {

// Below this fitting size the sheet's layout has not settled; use the designed size instead.
constexpr QSize kMinimumSheetSize(200, 120);
constexpr QSize kFallbackSheetSize(400, 420);

}  // namespace

// The launch checks get their actions as callbacks into this object, so they never touch the
// windows directly. The checks are a child of this object, and the callbacks' captured pointer
// therefore stays valid for as long as they can be called.
AppWindows::AppWindows(PreferencesStore& store, QString defaultRecipient, Services services,
                       QObject* parent)
    : QObject(parent),
      store_(store),
      defaultRecipient_(std::move(defaultRecipient)),
      services_(std::move(services)) {
    LaunchActions actions;
    actions.showReleaseNotes = [this] { showReleaseNotes(); };
    // Without donations the callback stays empty. LaunchChecks tests it before calling, so the
    // hint is then neither shown nor recorded as shown.
    if (services_.donationEnabled)
        actions.showDonationSheet = [this] { return showDonationSheet(); };
    actions.checkForUpdates = [this](const QString& version) { checkAtLaunch(version); };
    launchChecks_ =
        new LaunchChecks(store_, qs(appVersion()), std::move(actions), services_.launchDelay, this);
}

AppWindows::~AppWindows() {
    // The sheet is a child of the main window, not of this object, yet its close callback points
    // here, so it must not outlive us. If the main window has already destroyed it, the QPointer
    // is null and the delete does nothing.
    delete sheet_.data();
}

ui::InfoWindow& AppWindows::manual() {
    if (!manual_)
        manual_ = std::make_unique<ui::InfoWindow>(qs(L("langManual")), new ui::ManualBody,
                                                   QSize(620, 680));
    return *manual_;
}

ui::InfoWindow& AppWindows::releaseNotes() {
    if (!releaseNotes_) {
        const auto notes = document::parseReleaseNotes(qs(L("langReleaseNotesText")));
        releaseNotes_ = std::make_unique<ui::InfoWindow>(
            qs(L("langNewInRelease")), new ui::ReleaseNotesBody(notes), QSize(580, 600));
    }
    return *releaseNotes_;
}

ui::AboutWindow& AppWindows::about() {
    if (!about_)
        about_ = std::make_unique<ui::AboutWindow>(services_.systemInfo(), services_.openUrl,
                                                   QDate::currentDate());
    return *about_;
}

ui::SettingsWindow& AppWindows::settings() {
    if (!settings_)
        settings_ = std::make_unique<ui::SettingsWindow>(
            store_, defaultRecipient_, [this] { showReleaseNotes(); },
            [this] { checkForUpdates(); });
    return *settings_;
}

const update::UpdateModelServices& AppWindows::updateServices() {
    if (!updateServices_) {
        if (services_.updates) {
            updateServices_ = services_.updates();
        } else {
            // The manager is declared before the services and the update window, so it is
            // destroyed after both. Keep that member order, since the services are built on a
            // reference to it.
            network_ = std::make_unique<QNetworkAccessManager>();
            updateServices_ = makeUpdateServices(*network_, services_.openUrl);
        }
    }
    return *updateServices_;
}

ui::UpdateWindow& AppWindows::update() {
    if (!update_)
        update_ = std::make_unique<ui::UpdateWindow>(updateServices(), store_);
    return *update_;
}

// The update window is built inside the callback and only for a newer version that comes with a
// product. Every other result, failures included, ends here without a window.
void AppWindows::checkAtLaunch(const QString& version) {
    updateServices().check(version, this, [this](const update::CheckResult& result) {
        if (result.code == update::checkcode::newVersion && result.product)
            update().showAvailable(*result.product);
    });
}

void AppWindows::present(QWidget& window) {
    if (!window.isVisible()) {
        // Windows without a size of their own take their layout's size before being placed.
        if (!window.testAttribute(Qt::WA_Resized))
            window.adjustSize();
        ui::placeOverMainWindow(window, mainWindow_);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

// A true result makes the launch checks record the hint as shown for good, so it is returned only
// after the sheet was put on screen.
bool AppWindows::showDonationSheet() {
    if (!services_.donationEnabled || sheet_ || !mainWindow_ || !mainWindow_->isVisible())
        return false;
    auto* sheet = new ui::DonationView(
        services_.openUrl, [this] { closeDonationSheet(); }, mainWindow_);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->adjustSize();
    QSize size = sheet->sizeHint();
    // One side below the minimum replaces the whole size: a hint of 180 by 300 becomes 400 by 420,
    // while 200 by 120 is kept.
    if (size.width() < kMinimumSheetSize.width() || size.height() < kMinimumSheetSize.height())
        size = kFallbackSheetSize;
    sheet->resize(size);
    sheet_ = sheet;
    mainWindow_->raise();
    ui::placeOverMainWindow(*sheet, mainWindow_);
    sheet->show();
    sheet->raise();
    sheet->activateWindow();
    return true;
}

// Clearing the pointer first lets a new sheet be requested at once.
void AppWindows::closeDonationSheet() {
    if (!sheet_)
        return;
    ui::DonationView* sheet = sheet_;
    sheet_ = nullptr;
    sheet->hide();
    // The sheet's own callback leads here, so deleting it directly would destroy an object whose
    // code is still running. Deletion waits for the event loop.
    sheet->deleteLater();
}

void AppWindows::runStartupChecks() {
    launchChecks_->run();
}

}  // namespace sw::app
