// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/update_network.h"

#include <QNetworkReply>
#include <QSslConfiguration>

namespace sw::update {

namespace {
// Marks a reply whose redirect was refused.
constexpr const char* kRefusedProperty = "swRedirectRefused";
}  // namespace

bool isHttps(const QUrl& url) {
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QNetworkRequest updateRequest(const UpdateNetwork& network, const QUrl& url,
                              std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which is what
    // lets sendUpdateRequest() decide on it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // Tests for presence, not content: a list that is present but empty still replaces the
    // system's certificates.
    if (network.trustedCertificates) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setCaCertificates(*network.trustedCertificates);
        request.setSslConfiguration(ssl);
    }
    return request;
}

QNetworkReply* sendUpdateRequest(const UpdateNetwork& network, const QNetworkRequest& request) {
    QNetworkReply* reply = network.manager->get(request);
    // The reply is also the context object, so the handler goes away with it.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        // A relative location is resolved against the address that answered.
        if (isHttps(reply->url().resolved(target))) {
            emit reply->redirectAllowed();
            return;
        }
        // Set before abort(), which emits finished at once; a handler of that signal can then
        // already ask redirectRefused().
        reply->setProperty(kRefusedProperty, true);
        reply->abort();
    });
    return reply;
}

bool redirectRefused(const QNetworkReply& reply) {
    // A reply that was never marked has no such property, and the invalid QVariant reads as false.
    return reply.property(kRefusedProperty).toBool();
}

}  // namespace sw::update
