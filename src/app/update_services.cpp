// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/update_services.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "core/text/app_identity.h"
#include "product/product_settings.h"
#include "update/relaunch.h"
#include "update/update_checker.h"
#include "update/update_installer.h"

namespace sw::app {

namespace {

// The application lies one folder below its tree (bin/schleierwerk).
constexpr int kDepth = 1;

// The size is passed along because a string_view need not end in a null character.
QUrl url(std::string_view text) {
    return QUrl(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

// The key is checked first, so a build without one reports switchedOff wherever it is installed.
update::InstallSupport installSupportHere() {
    if (product::kUpdatePublicKey.empty())
        return update::InstallSupport::switchedOff;
    const auto tree = update::installTreeOf(update::runningExecutable(), kDepth);
    return update::checkLocation(tree) ? update::InstallSupport::possible
                                       : update::InstallSupport::packageManaged;
}

update::UpdateModelServices makeUpdateServices(QNetworkAccessManager& network,
                                               std::function<void(const QUrl&)> openUrl) {
    // Holds just the address of the network manager, and the lambdas below copy that address; this
    // is why the manager must outlive them.
    const update::UpdateNetwork updateNetwork{&network, std::nullopt};
    update::UpdateModelServices services;
    services.runningVersion = QString::fromStdString(appVersion());
    // The feed address is asked for at each check, whereas the running version comes from the
    // caller.
    services.check = [updateNetwork](const QString& version, QObject* context,
                                     std::function<void(update::CheckResult)> done) {
        update::checkForUpdate(updateNetwork, update::feedURL(), version, context, std::move(done));
    };
    const update::InstallerServices installer =
        update::InstallerServices::forRunningProgram(updateNetwork, kDepth);
    // Each call builds a fresh installer from the same captured settings, so one run leaves no
    // installer state to the next.
    services.makeRun = [installer] { return std::make_unique<update::UpdateInstaller>(installer); };
    // Determined once, here; a later change to the location does not show in these services.
    services.support = installSupportHere();
    // When the relauncher cannot be started, false is returned before any window is told to close,
    // so the application keeps running.
    services.relaunch = [tree = installer.tree] {
        if (!update::startRelauncher(tree, QCoreApplication::applicationPid()))
            return false;
        // The normal quit: every window closes, then the application ends; the relauncher
        // starts the new version once this process is gone.
        QTimer::singleShot(0, qApp, &QApplication::closeAllWindows);
        // True means that closing is queued, not done: the zero timer fires only once control is
        // back in the event loop, after the caller has seen the result.
        return true;
    };
    services.openUrl = std::move(openUrl);
    services.productPage = [] {
        return update::productPageFor(QLocale::system().territory(), url(product::kProductPageDe),
                                      url(product::kProductPage));
    };
    // Qt drops the pending action if the context object is destroyed before the delay has passed.
    services.after = [](std::chrono::milliseconds delay, QObject* context,
                        std::function<void()> action) {
        QTimer::singleShot(delay, context, std::move(action));
    };
    return services;
}

}  // namespace sw::app
