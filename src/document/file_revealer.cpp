// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/file_revealer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace sw {

// Asks the desktop's file manager over D-Bus to show a file and falls back to opening its folder
// through the launcher. The fallback runs at once without a session bus, or later from the event
// loop when the reply is an error, so reveal() returns before the outcome is known.
DetachedLauncher processLauncher() {
    return [](const QString& program, const QStringList& args) {
        return QProcess::startDetached(program, args);
    };
}

DBusFileRevealer::DBusFileRevealer(DetachedLauncher launch, QObject* parent)
    : QObject(parent), launch_(std::move(launch)) {}

void DBusFileRevealer::reveal(const QString& path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and then a startup id, left empty here. Full encoding turns
    // "a b.csv" into "a%20b.csv".
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // `path` is captured by value because reveal() has long returned by then.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        if (watcher->isError())
            openFolder(path);
    });
}

// Passes the folder, not the file: xdg-open would open the file itself in its application.
void DBusFileRevealer::openFolder(const QString& path) {
    // Best effort: the file is written whether or not a browser shows it.
    (void)launch_(QStringLiteral("xdg-open"),
                  {QUrl::fromLocalFile(QFileInfo(path).absolutePath()).toString()});
}

}  // namespace sw
