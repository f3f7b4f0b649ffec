// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// One window per user session. The first start owns the application id as its name on the
// session bus and serves the freedesktop application interface (org.freedesktop.Application)
// under the object path made from the id; a later start finds the name taken, hands its file
// to that instance (Open) or asks it to come forward (Activate), and ends. Without a session
// bus, or when the running instance does not answer, every start runs on its own.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace sw::app {

// The object path the freedesktop interface lives under: "/" followed by the application id
// with its dots as slashes and its dashes as underscores ("org.example.App" →
// "/org/example/App").
[[nodiscard]] QString applicationObjectPath(const QString& appId);

// What the running instance is asked to do.
struct Activation {
    std::optional<QString> file;  // a local file to open, absolute
    QString activationToken;      // lets the compositor raise the window (may be empty)
};

// The running instance's end: the D-Bus object that takes the requests of later starts.
class InstanceService final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
  public:
    using Handler = std::function<void(const Activation&)>;
    explicit InstanceService(Handler handler, QObject* parent = nullptr);

  public slots:
    // The freedesktop application interface, as later starts and desktops call it.
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

  private:
    Handler handler_;
};

enum class InstanceRole {
    first,       // this process owns the name and serves `service`
    handedOver,  // another instance took the request: this process should end
    alone,       // no bus, or the other instance did not answer: run without the service
};

// Claims `appId` on `bus` for `service`, or hands `request` to the instance that holds it.
// `activationToken` is passed along in the platform data ("activation-token" and
// "desktop-startup-id"). `timeoutMs` bounds the wait for the other instance's answer.
[[nodiscard]] InstanceRole claimOrHandOver(QDBusConnection bus, const QString& appId,
                                           InstanceService& service, const Activation& request,
                                           int timeoutMs = 5000);

}  // namespace sw::app
