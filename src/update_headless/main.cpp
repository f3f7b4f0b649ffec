// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// schleierwerk-update --check|--install [--json]: the update check and installation without a
// window. Lives in libexec/schleierwerk/ of an installation; `schleierwerk-cli update` runs it.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/text/app_identity.h"
#include "product/product_settings.h"
#include "update/headless_update.h"
#include "update/update_checker.h"
#include "update/update_installer.h"

int main(int argc, char* argv[]) {
    sw::update::HeadlessRequest request;
    bool check = false;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const bool first = !check && !request.install;
        if (std::strcmp(argv[i], "--check") == 0 && first)
            check = true;
        else if (std::strcmp(argv[i], "--install") == 0 && first)
            request.install = true;
        else if (std::strcmp(argv[i], "--json") == 0 && !request.json)
            request.json = true;
        else
            understood = false;
    }
    if (!understood || (!check && !request.install)) {
        std::fputs("usage: schleierwerk-update --check|--install [--json]\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    // The same cache folder as the application's.
    QCoreApplication::setApplicationName(QStringLiteral("schleierwerk"));
    QNetworkAccessManager manager;
    const sw::update::UpdateNetwork network{&manager, std::nullopt};
    // This program lies two folders below its installation tree.
    const sw::update::InstallerServices installer =
        sw::update::InstallerServices::forRunningProgram(network, 2);
    sw::update::HeadlessServices services;
    services.network = network;
    services.feed = sw::update::feedURL();
    services.runningVersion = QString::fromStdString(sw::appVersion());
    services.tree = installer.tree;
    services.installingSwitchedOff = installer.publicKey.empty();
    services.makeRun = [installer] {
        return std::make_unique<sw::update::UpdateInstaller>(installer);
    };
    return sw::update::runHeadlessUpdate(request, services, stdout, stderr);
}
