// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>

namespace sw::app {

namespace {

// Lets one running instance answer for the application id on the bus while later starts pass their
// request to it. claimOrHandOver tries to register the id as a bus name; on success it exports the
// InstanceService, whose slots turn incoming calls into an Activation for the handler. If the name
// is not won, it sends Open or Activate to the holder. Both sides must agree on the object path,
// the interface name and the token keys in the platform data.
const QString kInterface = QStringLiteral("org.freedesktop.Application");

// The newer key wins and the startup id is only the fallback; with neither present the result is
// an empty string.
QString tokenOf(const QVariantMap& platformData) {
    QString token = platformData.value(QStringLiteral("activation-token")).toString();
    if (token.isEmpty())
        token = platformData.value(QStringLiteral("desktop-startup-id")).toString();
    return token;
}

}  // namespace

// D-Bus object paths allow only letters, digits, underscores and slashes, so a dash must go:
// "org.example.my-app" gives "/org/example/my_app".
QString applicationObjectPath(const QString& appId) {
    QString path = appId;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    path.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLatin1Char('/') + path;
}

InstanceService::InstanceService(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

void InstanceService::Activate(const QVariantMap& platformData) {
    if (handler_)
        handler_({std::nullopt, tokenOf(platformData)});
}

void InstanceService::Open(const QStringList& uris, const QVariantMap& platformData) {
    // One window, one table: the first local file counts, as with a drop of several.
    std::optional<QString> file;
    for (const QString& uri : uris) {
        const QUrl url(uri);
        // An entry without the file scheme, such as a bare "/tmp/a.csv", is not a local file URL
        // and is passed over.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            file = url.toLocalFile();
            break;
        }
    }
    // Without a local file the handler still runs, with no file set, so the request then acts like
    // Activate.
    if (handler_)
        handler_({file, tokenOf(platformData)});
}

void InstanceService::ActivateAction(const QString&, const QVariantList&,
                                     const QVariantMap& platformData) {
    // No actions are offered; come forward all the same.
    Activate(platformData);
}

InstanceRole claimOrHandOver(QDBusConnection bus, const QString& appId, InstanceService& service,
                             const Activation& request, int timeoutMs) {
    if (!bus.isConnected())
        return InstanceRole::alone;
    const QString path = applicationObjectPath(appId);
    QDBusConnectionInterface* names = bus.interface();
    if (names == nullptr)
        return InstanceRole::alone;
    // Not queueing matters: a queued process could become owner of the name later, after it had
    // already handed over or gone on alone.
    const auto reply = names->registerService(appId, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        // If the export fails, the name is given back, so that later starts do not call an owner
        // with no object to answer them.
        if (bus.registerObject(path, &service, QDBusConnection::ExportAllSlots))
            return InstanceRole::first;
        (void)names->unregisterService(appId);
        return InstanceRole::alone;
    }

    QVariantMap platformData;
    if (!request.activationToken.isEmpty()) {
        platformData.insert(QStringLiteral("activation-token"), request.activationToken);
        platformData.insert(QStringLiteral("desktop-startup-id"), request.activationToken);
    }
    QDBusMessage call;
    if (request.file) {
        call = QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Open"));
        call << QStringList{QUrl::fromLocalFile(*request.file).toString(QUrl::FullyEncoded)}
             << platformData;
    } else {
        call = QDBusMessage::createMethodCall(appId, path, kInterface, QStringLiteral("Activate"));
        call << platformData;
    }
    // Waiting with the event loop running lets an instance in this same process answer (tests).
    const QDBusMessage answer = bus.call(call, QDBus::BlockWithGui, timeoutMs);
    // An error reply and a timeout both arrive as a message of another type, and both mean running
    // alone.
    return answer.type() == QDBusMessage::ReplyMessage ? InstanceRole::handedOver
                                                       : InstanceRole::alone;
}

}  // namespace sw::app
