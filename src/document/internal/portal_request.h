// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// One request to the desktop portal. A portal call answers at once with the object path of a
// request; the outcome comes later as that request's Response signal. Listening starts before
// the call, on the path the call's handle_token makes known in advance, so that a quick
// response cannot come before anyone listens.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace sw::internal {

class PortalRequest final : public QObject {
    Q_OBJECT
  public:
    // `token` goes into the call's handle_token option.
    PortalRequest(QDBusConnection bus, QString service, QString token, QObject* parent);
    ~PortalRequest() override;

    [[nodiscard]] const QString& token() const { return token_; }
    // Listens on `path` instead (a portal older than handle_token names its own request).
    void listenOn(const QString& path);

  signals:
    void responded(unsigned response);

  private slots:
    void response(uint response, const QVariantMap& results);

  private:
    bool connectTo(const QString& path);
    void stopListening();

    QDBusConnection bus_;
    QString service_;
    QString token_;
    QString path_;  // listened on; empty when not
};

// The path of the request that `token` names for the caller `bus`.
[[nodiscard]] QString portalRequestPath(const QDBusConnection& bus, const QString& token);

}  // namespace sw::internal
