// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/mail_composer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <memory>

#include "document/internal/portal_request.h"

namespace sw {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kEmailInterface = QStringLiteral("org.freedesktop.portal.Email");

}  // namespace

QString cleanMailSubject(const QString& subject) {
    QString clean;
    clean.reserve(subject.size());
    for (const QChar c : subject) {
        // The two Unicode separators are not in the control category, so they are named here.
        // Characters are dropped, not replaced: "a", tab, "b" becomes "ab".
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
    // The mailto: prefix also keeps an address that begins with "-" from being read as an option.
    for (const QString& address : message.addresses)
        args.append(mailtoAddress(address));
    return args;
}

MailRoutes systemMailRoutes() {
    return {
        .portalBus = QDBusConnection::sessionBus(),
        .findXdgEmail = []() -> std::optional<QString> {
            const QString path = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
            if (path.isEmpty())
                return std::nullopt;
            return path;
        },
    };
}

LinuxMailComposer::LinuxMailComposer(MailRoutes routes, std::chrono::milliseconds handOverPatience,
                                     QObject* parent)
    : QObject(parent), routes_(std::move(routes)), handOverPatience_(handOverPatience) {}

void LinuxMailComposer::checkAvailable(QObject* context, Answer answer) {
    // xdg-email is only looked for on the PATH: known at once.
    if (routes_.findXdgEmail()) {
        answer(true);
        return;
    }
    probePortal(context, std::move(answer));
}

void LinuxMailComposer::probePortal(QObject* context, Answer answer) {
    if (!routes_.portalBus || !routes_.portalBus->isConnected()) {
        answer(false);
        return;
    }
    // The portal may run without the Email interface; asking for its version tells (and starts
    // a portal that is not running yet).
    QDBusMessage get = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << kEmailInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(
        routes_.portalBus->asyncCall(get, static_cast<int>(kPortalProbeLimit.count())), this);
    QPointer<QObject> guard(context);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, guard, answer] {
        watcher->deleteLater();
        if (guard)
            answer(!watcher->isError());
    });
}

void LinuxMailComposer::compose(const MailMessage& message, QObject* context, Done done) {
    probePortal(context, [this, message, context, done](bool portal) {
        if (portal)
            composeWithPortal(message, context, done);
        else
            composeWithXdgEmail(message, context, done);
    });
}

void LinuxMailComposer::composeWithPortal(const MailMessage& message, QObject* context, Done done) {
    QFile file(message.attachment);
    if (!file.open(QIODevice::ReadOnly)) {
        done(MailOutcome::failed);
        return;
    }
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    QDBusConnection bus = *routes_.portalBus;
    auto* request = new internal::PortalRequest(
        bus, kPortalService,
        QStringLiteral("schleierwerk_") + QUuid::createUuid().toString(QUuid::Id128), this);
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), request->token());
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
    // The request answers once, and then goes: its response, or after a while (as with
    // xdg-email) the message counts as taken.
    QPointer<QObject> guard(context);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [request, answered, guard, done](MailOutcome outcome) {
        if (*answered)
            return;
        *answered = true;
        request->deleteLater();
        if (guard)
            done(outcome);
    };
    connect(request, &internal::PortalRequest::responded, request,
            [answer](unsigned response) { answer(mailOutcomeOfPortalResponse(response)); });
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(call, static_cast<int>(handOverPatience_.count())), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request,
            [this, watcher, request, answered, guard, message, done, answer] {
                watcher->deleteLater();
                if (*answered)
                    return;
                if (watcher->isError()) {
                    // The portal refused the call itself: xdg-email may still reach a mail
                    // program.
                    *answered = true;
                    request->deleteLater();
                    if (!guard)
                        return;
                    if (routes_.findXdgEmail())
                        composeWithXdgEmail(message, guard, done);
                    else
                        done(MailOutcome::failed);
                    return;
                }
                request->listenOn(QDBusPendingReply<QDBusObjectPath>(*watcher).value().path());
                QTimer::singleShot(handOverPatience_, request,
                                   [answer] { answer(MailOutcome::handedOver); });
            });
}

MailOutcome mailOutcomeOfPortalResponse(unsigned response) {
    return response == 0 ? MailOutcome::handedOver : MailOutcome::failed;
}

MailOutcome mailOutcomeOfXdgEmail(int exitCode) {
    switch (exitCode) {
        case 0:
            return MailOutcome::handedOver;
        case 3:  // "a required tool could not be found": no mail program
            return MailOutcome::noMailApp;
        default:
            return MailOutcome::failed;
    }
}

LinuxMailComposer::~LinuxMailComposer() {
    // An xdg-email still running may be the mail program itself (or its parent); QProcess would
    // kill it. Let it run: its QProcess stays behind and, while the event loop still runs, goes
    // once it ends.
    for (QProcess* process : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        process->setParent(nullptr);
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
    }
}

void LinuxMailComposer::composeWithXdgEmail(const MailMessage& message, QObject* context,
                                            Done done) {
    const std::optional<QString> program = routes_.findXdgEmail();
    if (!program) {
        done(MailOutcome::noMailApp);
        return;
    }
    // Waited for without blocking: xdg-email ends once the mail program took the message, and
    // its exit status says whether it did. Some mail programs keep it running while they are
    // open; after a while the message counts as taken.
    auto* process = new QProcess(this);
    process->setProgram(*program);
    process->setArguments(xdgEmailArguments(message));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto answered = std::make_shared<bool>(false);
    QPointer<QObject> guard(context);
    const auto answer = [answered, guard, done](MailOutcome outcome) {
        if (*answered)
            return;
        *answered = true;
        if (guard)
            done(outcome);
    };
    connect(process, &QProcess::finished, this,
            [process, answer](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                answer(status == QProcess::NormalExit ? mailOutcomeOfXdgEmail(exitCode)
                                                      : MailOutcome::failed);
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, answer](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return;  // the others end in finished()
                process->deleteLater();
                answer(MailOutcome::failed);
            });
    QTimer::singleShot(handOverPatience_, process, [answer] { answer(MailOutcome::handedOver); });
    process->start();
}

}  // namespace sw
