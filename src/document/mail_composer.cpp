// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/mail_composer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace sw {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kEmailInterface = QStringLiteral("org.freedesktop.portal.Email");

bool portalEmailOnBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.interface()->isServiceRegistered(kPortalService))
        return false;
    // The portal may run without the Email interface; asking for its version tells.
    QDBusMessage get = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kEmailInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

QString cleanMailSubject(const QString& subject) {
    QString clean;
    clean.reserve(subject.size());
    for (const QChar c : subject) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            continue;
        clean.append(c);
    }
    return clean;
}

QString mailtoAddress(const QString& address) {
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
}

QStringList xdgEmailArguments(const MailMessage& message) {
    QStringList args{QStringLiteral("--subject"), cleanMailSubject(message.subject),
                     QStringLiteral("--attach"), message.attachment};
    for (const QString& address : message.addresses)
        args.append(mailtoAddress(address));
    return args;
}

MailRoutes systemMailRoutes() {
    return {
        .portalAvailable = portalEmailOnBus,
        .findXdgEmail = []() -> std::optional<QString> {
            const QString path = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
            if (path.isEmpty())
                return std::nullopt;
            return path;
        },
    };
}

LinuxMailComposer::LinuxMailComposer(MailRoutes routes, QObject* parent)
    : QObject(parent), routes_(std::move(routes)) {}

bool LinuxMailComposer::isAvailable() {
    return routes_.portalAvailable() || routes_.findXdgEmail().has_value();
}

void LinuxMailComposer::compose(const MailMessage& message, QObject* context, Done done) {
    if (routes_.portalAvailable()) {
        composeWithPortal(message, context, std::move(done));
        return;
    }
    composeWithXdgEmail(message, std::move(done));
}

void LinuxMailComposer::composeWithPortal(const MailMessage& message, QObject* context, Done done) {
    QFile file(message.attachment);
    if (!file.open(QIODevice::ReadOnly)) {
        done(MailOutcome::failed);
        return;
    }
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QVariantMap options;
    options.insert(QStringLiteral("subject"), cleanMailSubject(message.subject));
    if (!message.addresses.isEmpty()) {
        options.insert(QStringLiteral("addresses"), message.addresses);
        options.insert(QStringLiteral("address"), message.addresses.front());  // version 1
    }
    // The descriptor is duplicated into the message; the portal reads the file through it.
    options.insert(QStringLiteral("attachment_fds"),
                   QVariant::fromValue(
                       QList<QDBusUnixFileDescriptor>{QDBusUnixFileDescriptor(file.handle())}));
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kEmailInterface,
                                                       QStringLiteral("ComposeEmail"));
    call << QString() << options;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    QPointer<QObject> guard(context);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, guard, message, done] {
                watcher->deleteLater();
                if (!guard)
                    return;
                if (!watcher->isError()) {
                    done(MailOutcome::handedOver);
                    return;
                }
                if (routes_.findXdgEmail()) {
                    composeWithXdgEmail(message, done);
                    return;
                }
                done(MailOutcome::failed);
            });
}

void LinuxMailComposer::composeWithXdgEmail(const MailMessage& message, Done done) {
    const std::optional<QString> program = routes_.findXdgEmail();
    if (!program) {
        done(MailOutcome::noMailApp);
        return;
    }
    // Started detached: the mail program it launches may run for as long as the user likes.
    const bool started = QProcess::startDetached(*program, xdgEmailArguments(message));
    done(started ? MailOutcome::handedOver : MailOutcome::failed);
}

}  // namespace sw
