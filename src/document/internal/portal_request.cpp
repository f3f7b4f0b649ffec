// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/internal/portal_request.h"

#include <utility>

namespace sw::internal {

namespace {
// Listens for the Response signal of one portal request and passes its code on as responded(). The
// constructor subscribes on the path predicted from the bus name and the token; listenOn() moves
// the subscription if the portal names another path. `path_` is set only while a subscription
// stands, which tells stopListening() whether there is one to remove.
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
}  // namespace

QString portalRequestPath(const QDBusConnection& bus, const QString& token) {
    // The caller's unique name without its leading ':', dots as underscores.
    QString sender = bus.baseService();
    // The unique name ":1.42" becomes "1_42", as a D-Bus object path allows neither colons nor
    // dots.
    if (sender.startsWith(u':'))
        sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + u'/' + token;
}

PortalRequest::PortalRequest(QDBusConnection bus, QString service, QString token, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      service_(std::move(service)),
      token_(std::move(token)) {
    if (connectTo(portalRequestPath(bus_, token_)))
        path_ = portalRequestPath(bus_, token_);
}

PortalRequest::~PortalRequest() {
    stopListening();
}

void PortalRequest::listenOn(const QString& path) {
    // Keeping the subscription for an unchanged path avoids a gap in which the response could be
    // missed.
    if (path == path_)
        return;
    // Must come before connectTo(): it needs the old `path_`, and clearing it leaves the right
    // state if the new connection fails.
    stopListening();
    if (connectTo(path))
        path_ = path;
}

bool PortalRequest::connectTo(const QString& path) {
    // The slot is matched by this text at run time, so it must change together with the slot's
    // declaration and with the disconnect in stopListening().
    return bus_.connect(service_, path, kRequestInterface, kResponse, this,
                        SLOT(response(uint, QVariantMap)));
}

void PortalRequest::stopListening() {
    if (path_.isEmpty())
        return;
    bus_.disconnect(service_, path_, kRequestInterface, kResponse, this,
                    SLOT(response(uint, QVariantMap)));
    path_.clear();
}

void PortalRequest::response(uint response, const QVariantMap&) {
    emit responded(response);
}

}  // namespace sw::internal
