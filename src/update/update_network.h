// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The network the updater talks through, and the rules every update request follows: HTTPS
// only, redirects only to HTTPS, never an answer from a cache.

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkReply;

namespace sw::update {

struct UpdateNetwork {
    QNetworkAccessManager* manager = nullptr;
    // The certificates trusted for this network's requests instead of the system's (a test's
    // own server); absent: the system's.
    std::optional<QList<QSslCertificate>> trustedCertificates;
};

// Whether `url` is an HTTPS address (the scheme compared without regard to case).
[[nodiscard]] bool isHttps(const QUrl& url);

// A GET request for `url` that ignores any cached copy, with a transfer time-out.
[[nodiscard]] QNetworkRequest updateRequest(const UpdateNetwork& network, const QUrl& url,
                                            std::chrono::milliseconds timeout);

// Sends `request` and watches its redirects: each one is followed only to an HTTPS address;
// any other ends the reply with an error (see redirectRefused). The reply belongs to the
// caller.
[[nodiscard]] QNetworkReply* sendUpdateRequest(const UpdateNetwork& network,
                                               const QNetworkRequest& request);

// True when `reply` ended because a redirect left HTTPS.
[[nodiscard]] bool redirectRefused(const QNetworkReply& reply);

// The text shown for a refused redirect.
inline constexpr const char* kRedirectRefusedText =
    "Redirect to an address that is not HTTPS refused";

}  // namespace sw::update
