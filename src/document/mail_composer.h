// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Hands a file to the user's e-mail program as the attachment of a new message.
//
// Linux routes, in this order: the desktop portal's Email interface
// (org.freedesktop.portal.Email.ComposeEmail, the file passed as an open descriptor), then
// the xdg-email tool, whose exit status tells whether a mail program took the message. The
// portal tells it in the Response signal of the request the call makes (0 taken, 1 cancelled by
// the user, 2 failed). Neither route can tell whether the mail program kept the attachment.
// Nothing here waits on the main thread: the bus and xdg-email are answered through the event
// loop.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace sw {

struct MailMessage {
    QString subject;        // control characters are removed before it is handed over
    QStringList addresses;  // may be empty
    QString attachment;     // absolute path of the file
};

enum class MailOutcome {
    handedOver,  // a mail program took the message
    noMailApp,   // there is no route to a mail program
    failed,      // a route exists but refused or failed
};

class MailComposer {
  public:
    using Done = std::function<void(MailOutcome)>;
    using Answer = std::function<void(bool)>;
    virtual ~MailComposer() = default;
    // Whether any route to a mail program exists (asked before the file is made). `answer` is
    // called once on the main thread, possibly before checkAvailable returns, and never after
    // `context` is destroyed.
    virtual void checkAvailable(QObject* context, Answer answer) = 0;
    // Hands the message over; `done` is called once on the main thread, possibly before
    // compose returns, and never after `context` is destroyed.
    virtual void compose(const MailMessage& message, QObject* context, Done done) = 0;
};

// `subject` without control characters (line breaks, tabs, escapes), which would let a file
// name from outside add header lines or options.
[[nodiscard]] QString cleanMailSubject(const QString& subject);
// A mailto: address with every character outside the plain address characters
// percent-encoded, so that "?", "&" or "%" in it cannot add recipients, headers or attachments.
[[nodiscard]] QString mailtoAddress(const QString& address);
// The argument list for xdg-email: --subject SUBJECT --attach FILE [mailto:ADDRESS ...].
[[nodiscard]] QStringList xdgEmailArguments(const MailMessage& message);
// What xdg-email's exit status says: 0 taken, 3 no mail program found, anything else failed.
[[nodiscard]] MailOutcome mailOutcomeOfXdgEmail(int exitCode);
// What the portal request's response says: 0 taken; 1 (the user cancelled) and 2 (it failed)
// mean the mail program did not take the message.
[[nodiscard]] MailOutcome mailOutcomeOfPortalResponse(unsigned response);

// How the real composer reaches the outside; each part can be replaced in tests.
struct MailRoutes {
    // The bus the portal is asked on (the session bus); none: no portal route.
    std::optional<QDBusConnection> portalBus;
    // The path of xdg-email, or nothing.
    std::function<std::optional<QString>()> findXdgEmail;
};
[[nodiscard]] MailRoutes systemMailRoutes();

class LinuxMailComposer final : public QObject, public MailComposer {
    Q_OBJECT
  public:
    // How long a route may take to answer before the message counts as taken: a mail program
    // that xdg-email starts in the foreground keeps it running for as long as it is open, and
    // the portal answers once the mail program is done with the request.
    static constexpr std::chrono::milliseconds kHandOverPatience{15000};
    // How long the portal may take to say whether it has the Email interface.
    static constexpr std::chrono::milliseconds kPortalProbeLimit{1000};

    explicit LinuxMailComposer(MailRoutes routes = systemMailRoutes(),
                               std::chrono::milliseconds handOverPatience = kHandOverPatience,
                               QObject* parent = nullptr);
    ~LinuxMailComposer() override;
    void checkAvailable(QObject* context, Answer answer) override;
    void compose(const MailMessage& message, QObject* context, Done done) override;

  private:
    // Whether the portal's Email interface is on the bus, asked without waiting.
    void probePortal(QObject* context, Answer answer);
    void composeWithPortal(const MailMessage& message, QObject* context, Done done);
    void composeWithXdgEmail(const MailMessage& message, QObject* context, Done done);
    MailRoutes routes_;
    std::chrono::milliseconds handOverPatience_;
};

}  // namespace sw
