// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update check: one request for the feed and its outcome.

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "update/update_network.h"
#include "update_core/check_result.h"

namespace sw::update {

// The feed address of this build (the build setting SW_UPDATE_FEED_URL).
[[nodiscard]] const QUrl& feedURL();

inline constexpr std::chrono::milliseconds kFeedTimeout{20000};

// Fetches the feed at `feed` and calls `completion` exactly once with the outcome, on the
// thread of `context` (the main thread for the app), through its event loop; not at all when
// `context` is destroyed first. An empty `currentVersion` gives code 1 at once, before this
// returns. A feed address that is not HTTPS gives code 2 without a request. The body is read
// up to kMaxFeedBytes; a longer one is dropped as soon as it is seen (code 3).
void checkForUpdate(const UpdateNetwork& network, const QUrl& feed, const QString& currentVersion,
                    QObject* context, std::function<void(CheckResult)> completion,
                    std::chrono::milliseconds timeout = kFeedTimeout);

}  // namespace sw::update
