// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A stand-in for the desktop portal's Email interface on a private bus, served from a thread of
// its own, as the real portal is another process. It tells its version after `versionDelay`.
// ComposeEmail answers with the request path that the caller's handle_token names, then, after
// `responseDelay`, sends that request's Response signal with `response` (none: never).

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "support/qt/private_bus.h"

namespace sw::test {

// Answers property reads and ComposeEmail calls under the portal's well-known name and path, and
// keeps what each call carried. The constructor puts the served object on its own thread before
// registering it, so calls are handled there while the test runs on another. Handler and test
// share only State, guarded by its mutex. A test checks serving() first, lets the code under test
// make its call, and then reads calls().
class FakeEmailPortal {
  public:
    struct Behaviour {
        std::chrono::milliseconds versionDelay{0};
        std::optional<unsigned> response = 0u;  // 0 success, 1 cancelled, 2 failed
        std::chrono::milliseconds responseDelay{0};
    };
    // What one ComposeEmail call carried.
    struct Call {
        QString subject;
        QStringList addresses;
        // Stays empty when the caller sent none; the made-up token then appears only in
        // requestPath.
        QString handleToken;
        // Empty unless exactly one descriptor was passed and could be opened.
        QByteArray attachment;  // read through the descriptor passed
        QString requestPath;    // the path answered
    };

    FakeEmailPortal(PrivateBus& bus, Behaviour behaviour)
        : connection_(bus.connect(QStringLiteral("fake-portal"))),
          served_(std::make_unique<Served>(behaviour, state_)) {
        // The object moves to the thread before it is registered, so that even the first call is
        // handled there. The service name is claimed last: whoever sees the name finds the object
        // in place. A failure at any step skips the rest and leaves serving() false.
        thread_.start();
        served_->moveToThread(&thread_);
        registered_ = connection_.isConnected() &&
                      connection_.registerVirtualObject(
                          QStringLiteral("/org/freedesktop/portal/desktop"), served_.get()) &&
                      connection_.interface()
                              ->registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
                              .value() == QDBusConnectionInterface::ServiceRegistered;
    }
    // No new calls are taken first, then the thread is stopped and waited for. Only after that are
    // the members destroyed, so no handler can be running when served_ goes.
    ~FakeEmailPortal() {
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        thread_.quit();
        thread_.wait();
    }
    FakeEmailPortal(const FakeEmailPortal&) = delete;
    FakeEmailPortal& operator=(const FakeEmailPortal&) = delete;

    [[nodiscard]] bool serving() const { return registered_; }
    // Returns a copy made under the lock, so the caller can go through it while the portal's
    // thread records more calls.
    [[nodiscard]] std::vector<Call> calls() const {
        const std::lock_guard lock(state_.mutex);
        return state_.calls;
    }

  private:
    struct State {
        // Mutable because calls() is const and still has to lock it.
        mutable std::mutex mutex;
        std::vector<Call> calls;
    };

    class Served final : public QDBusVirtualObject {
      public:
        Served(Behaviour behaviour, State& state) : behaviour_(behaviour), state_(state) {}
        QString introspect(const QString&) const override { return {}; }
        bool handleMessage(const QDBusMessage& message,
                           const QDBusConnection& connection) override {
            const QString member = message.member();
            // Only the interface is compared, not the property asked for: any property of the
            // Email interface gets the same answer, wrapped in a variant as a property read
            // requires.
            if (member == QStringLiteral("Get") && message.arguments().size() == 2 &&
                message.arguments()[0].toString() ==
                    QStringLiteral("org.freedesktop.portal.Email")) {
                sendLater(connection, message.createReply(QVariant::fromValue(QDBusVariant(4u))),
                          behaviour_.versionDelay);
                return true;
            }
            // Returning false tells Qt that the message was not handled here. The second argument
            // is the options map, hence the check for two.
            if (member != QStringLiteral("ComposeEmail") || message.arguments().size() != 2)
                return false;
            const auto options = qdbus_cast<QVariantMap>(message.arguments()[1]);
            // Without a handle_token from the caller the portal makes one up.
            QString token = options.value(QStringLiteral("handle_token")).toString();
            if (token.isEmpty())
                token = QStringLiteral("portal%1").arg(++madeUpTokens_);
            // The path contains the caller's bus name without its colon and with dots replaced:
            // ":1.42" with the token "t" gives ".../request/1_42/t". A caller can thus work out
            // the path beforehand and listen there before the answer arrives.
            Call call{
                .subject = options.value(QStringLiteral("subject")).toString(),
                .addresses = qdbus_cast<QStringList>(options.value(QStringLiteral("addresses"))),
                .handleToken = options.value(QStringLiteral("handle_token")).toString(),
                .attachment = {},
                .requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/") +
                               message.service().mid(1).replace(u'.', u'_') + u'/' + token,
            };
            const auto fds = qdbus_cast<QList<QDBusUnixFileDescriptor>>(
                options.value(QStringLiteral("attachment_fds")));
            if (fds.size() == 1) {
                QFile file;
                if (file.open(fds.front().fileDescriptor(), QIODevice::ReadOnly))
                    call.attachment = file.readAll();
            }
            {
                // The call is recorded before the reply goes out, so a caller that has its answer
                // will find the call in calls(). The inner block releases the lock before anything
                // is sent.
                const std::lock_guard lock(state_.mutex);
                state_.calls.push_back(call);
            }
            connection.send(
                message.createReply(QVariant::fromValue(QDBusObjectPath(call.requestPath))));
            if (behaviour_.response) {
                QDBusMessage response = QDBusMessage::createSignal(
                    call.requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                response << *behaviour_.response << QVariantMap{};
                // Even with no delay the signal goes out from the event loop, after this handler
                // has returned, so it follows the reply above.
                sendLater(connection, response, behaviour_.responseDelay);
            }
            return true;
        }

      private:
        void sendLater(const QDBusConnection& connection, const QDBusMessage& message,
                       std::chrono::milliseconds delay) {
            // Connection and message are captured by value because the references end with the
            // handler. With this object as context the timer fires on its thread, and is dropped
            // if the object is destroyed first.
            QTimer::singleShot(
                delay, this, [connection, message] { QDBusConnection(connection).send(message); });
        }
        Behaviour behaviour_;
        State& state_;
        // Needs no lock, as only the handler on the portal's thread uses it.
        int madeUpTokens_ = 0;
    };

    // Declared before served_, which keeps a reference to it: it is built earlier and destroyed
    // later.
    State state_;
    QDBusConnection connection_;
    QThread thread_;
    std::unique_ptr<Served> served_;
    bool registered_ = false;
};

}  // namespace sw::test
