// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update window's services in the running application: the feed of the build settings,
// installations into the tree of the running program, the relaunch through the application's
// normal quit, the browser, and the product page of the user's region.

#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>

#include "update/update_view_model.h"

namespace sw::app {

// Whether the installation of the running program can install updates itself: not without a
// public key in the build, not where its location forbids it.
[[nodiscard]] update::InstallSupport installSupportHere();

// `network` must outlive every use of the services.
[[nodiscard]] update::UpdateModelServices makeUpdateServices(
    QNetworkAccessManager& network, std::function<void(const QUrl&)> openUrl);

}  // namespace sw::app
