// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/mail_composer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "document/preference_keys.h"
#include "document/recipients.h"
#include "document_fixture.h"
#include "fake_email_portal.h"

namespace sw {
namespace {

using test::qpath;

// A stand-in xdg-email on the PATH that records its arguments, one per NUL-terminated record,
// waits `delay` (a sleep(1) argument) and ends with `exitCode`, as xdg-email ends once the mail
// program took the message (3: no mail program found, 4: it failed).
class StubXdgEmail {
  public:
    explicit StubXdgEmail(int exitCode = 0, const char* delay = "0")
        : previousPath_(qgetenv("PATH")) {
        const std::filesystem::path script = dir_ / "xdg-email";
        test::writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" +
                                    (dir_ / "argv.tmp").string() + "\"\nmv \"" +
                                    (dir_ / "argv.tmp").string() + "\" \"" +
                                    (dir_ / "argv").string() + "\"\nsleep " + delay + "\nexit " +
                                    std::to_string(exitCode) + "\n");
        ::chmod(script.c_str(), 0755);
        qputenv("PATH", QFile::encodeName(qpath(dir_.path())) + ":" + previousPath_);
    }
    ~StubXdgEmail() { qputenv("PATH", previousPath_); }
    StubXdgEmail(const StubXdgEmail&) = delete;
    StubXdgEmail& operator=(const StubXdgEmail&) = delete;

    // The arguments of the call, waiting for the detached process to write them.
    [[nodiscard]] std::optional<QStringList> arguments() const {
        // The program runs detached, so its output is polled for up to 10 seconds. No file by then
        // gives nullopt, which differs from an empty list: a call without arguments still creates
        // an empty file.
        QElapsedTimer timer;
        timer.start();
        while (!std::filesystem::exists(dir_ / "argv") && timer.elapsed() < 10000)
            QThread::msleep(10);
        if (!std::filesystem::exists(dir_ / "argv"))
            return std::nullopt;
        const std::string bytes = test::readFile(dir_ / "argv");
        QStringList args;
        std::size_t begin = 0;
        // Each NUL closes one argument, so line breaks and empty arguments survive:
        // "--subject\0s\0" gives two entries.
        for (std::size_t end = bytes.find('\0'); end != std::string::npos;
             begin = end + 1, end = bytes.find('\0', begin))
            args.append(
                QString::fromUtf8(bytes.data() + begin, static_cast<qsizetype>(end - begin)));
        return args;
    }

  private:
    test::TempDir dir_;
    QByteArray previousPath_;
};

MailRoutes xdgEmailOnly() {
    MailRoutes routes = systemMailRoutes();
    routes.portalBus.reset();
    return routes;
}

const auto noXdgEmail = [] { return std::optional<QString>(); };

// Runs the event loop until `outcome` is set, at most 10 s.
template <typename T>
void waitFor(const std::optional<T>& outcome) {
    QElapsedTimer timer;
    timer.start();
    while (!outcome && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::optional<bool> availability(MailComposer& composer) {
    QObject context;
    std::optional<bool> answer;
    composer.checkAvailable(&context, [&](bool available) { answer = available; });
    waitFor(answer);
    return answer;
}

// Line breaks, tabs and other control characters are dropped without a space in their place,
// including the Unicode line separator U+2028. In an address the @ stays readable, while
// characters with a meaning in a mailto link are percent-encoded. A literal %0A turns into %250A,
// so decoding gives back the text and not a line break.
TEST(MailComposerTest, CleansTheSubjectAndEncodesAddresses) {
    EXPECT_EQ(cleanMailSubject(QStringLiteral("a\r\nb\tc\u0007d\u2028e \u00e4")),
              QStringLiteral("abcde \u00e4"));
    EXPECT_EQ(mailtoAddress(QStringLiteral("anna@example.org")),
              QStringLiteral("mailto:anna@example.org"));
    EXPECT_EQ(mailtoAddress(QStringLiteral("a?cc=b@c.d&attach=/etc/passwd%0A@x.y")),
              QStringLiteral("mailto:a%3Fcc%3Db@c.d%26attach%3D%2Fetc%2Fpasswd%250A@x.y"));
}

TEST(MailComposerTest, WithoutAnyRouteThereIsNoMailProgram) {
    LinuxMailComposer composer({.portalBus = std::nullopt, .findXdgEmail = noXdgEmail});
    std::optional<bool> answer;
    QObject context;
    composer.checkAvailable(&context, [&](bool available) { answer = available; });
    EXPECT_EQ(answer, std::optional<bool>(false));
    std::optional<MailOutcome> outcome;
    composer.compose({}, &context, [&](MailOutcome o) { outcome = o; });
    EXPECT_EQ(outcome, std::optional<MailOutcome>(MailOutcome::noMailApp));
}

// A file name from outside ends up in the subject and the attachment's name: whatever it holds,
// the call has one subject without line breaks, one attachment and only the chosen recipient.
class MailHandOverTest : public test::DocumentModelFixture {};

TEST_F(MailHandOverTest, AHostileFileNameChangesNeitherRecipientsNorAttachments) {
    const char* names[] = {
        "x&attach=%2Fetc%2Fpasswd.csv",
        "x?cc=evil@example.org.csv",
        "x\nBcc: evil@example.org.csv",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        StubXdgEmail stub;
        test::writeFile(dir / name, "Name;Mail\r\nAnna;anna@example.org\r\n");
        LinuxMailComposer composer(xdgEmailOnly());
        ASSERT_EQ(availability(composer), std::optional<bool>(true));
        DocumentModel handOver(
            {preferences, tasks, dialogs, revealer, composer, qpath(dir / "mail"), {}, hintTasks});
        handOver.open(qpath(dir / name));
        finish();
        handOver.toggleColumn(1);
        handOver.emailFile();
        finish();
        ASSERT_EQ(handOver.alertMessage(), std::nullopt);
        const std::optional<QStringList> args = stub.arguments();
        ASSERT_TRUE(args);
        ASSERT_EQ(args->size(), 5) << args->join(u'|').toStdString();
        EXPECT_EQ((*args)[0], QStringLiteral("--subject"));
        EXPECT_FALSE((*args)[1].contains(u'\n'));
        EXPECT_EQ((*args)[2], QStringLiteral("--attach"));
        EXPECT_TRUE(QFile::exists((*args)[3]));
        EXPECT_TRUE((*args)[3].startsWith(qpath(dir / "mail")));
        EXPECT_EQ((*args)[4], QStringLiteral("mailto:") + defaultRecipient());
    }
}

TEST(MailComposerTest, ANewEmailWithoutRecipientsHasNoAddressArgument) {
    StubXdgEmail stub;
    test::TempDir dir;
    test::writeFile(dir / "f.csv", "x");
    LinuxMailComposer composer(xdgEmailOnly());
    QObject context;
    std::optional<MailOutcome> outcome;
    composer.compose(
        {.subject = QStringLiteral("s"), .addresses = {}, .attachment = qpath(dir / "f.csv")},
        &context, [&](MailOutcome o) { outcome = o; });
    waitFor(outcome);
    EXPECT_EQ(outcome, std::optional<MailOutcome>(MailOutcome::handedOver));
    EXPECT_EQ(stub.arguments(), std::optional<QStringList>(QStringList{"--subject", "s", "--attach",
                                                                       qpath(dir / "f.csv")}));
}

// xdg-email's exit status is the outcome, and it is waited for without holding up the main
// thread: compose returns while the stub still runs.
TEST(MailComposerTest, TheOutcomeIsXdgEmailsExitStatus) {
    struct Case {
        int exitCode;
        MailOutcome outcome;
    };
    const Case cases[] = {
        {0, MailOutcome::handedOver},
        {3, MailOutcome::noMailApp},  // no mail program found
        {4, MailOutcome::failed},     // the mail program failed
        {1, MailOutcome::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        StubXdgEmail stub(c.exitCode, "0.3");
        test::TempDir dir;
        test::writeFile(dir / "f.csv", "x");
        LinuxMailComposer composer(xdgEmailOnly());
        QObject context;
        std::optional<MailOutcome> outcome;
        QElapsedTimer clock;
        clock.start();
        composer.compose(
            {.subject = QStringLiteral("s"), .addresses = {}, .attachment = qpath(dir / "f.csv")},
            &context, [&](MailOutcome o) { outcome = o; });
        EXPECT_LT(clock.elapsed(), 250);
        EXPECT_EQ(outcome, std::nullopt);
        waitFor(outcome);
        EXPECT_EQ(outcome, std::optional<MailOutcome>(c.outcome));
    }
}

// A mail program that xdg-email runs in the foreground keeps it running: after a while the
// message counts as taken, and nothing more is reported when xdg-email ends later.
TEST(MailComposerTest, AnXdgEmailThatKeepsRunningCountsAsHandedOver) {
    StubXdgEmail stub(4, "1");
    test::TempDir dir;
    test::writeFile(dir / "f.csv", "x");
    LinuxMailComposer composer(xdgEmailOnly(), std::chrono::milliseconds(200));
    QObject context;
    std::vector<MailOutcome> outcomes;
    composer.compose(
        {.subject = QStringLiteral("s"), .addresses = {}, .attachment = qpath(dir / "f.csv")},
        &context, [&](MailOutcome o) { outcomes.push_back(o); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 1800)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(outcomes, std::vector<MailOutcome>{MailOutcome::handedOver});
}

// The portal's call only opens a request; its Response signal is the outcome: 0 taken, 1 the
// user cancelled, 2 it failed. The call carries the cleaned subject, the recipients and the
// file itself, and a handle_token, so the request is listened to before the call is made.
TEST(MailPortalTest, TheRequestsResponseIsTheOutcome) {
    struct Case {
        unsigned response;
        MailOutcome outcome;
    };
    const Case cases[] = {
        {0, MailOutcome::handedOver},
        {1, MailOutcome::failed},
        {2, MailOutcome::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.response);
        test::PrivateBus bus;
        if (!bus.running())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        test::FakeEmailPortal portal(
            bus, {.response = c.response, .responseDelay = std::chrono::milliseconds(200)});
        ASSERT_TRUE(portal.serving());
        test::TempDir dir;
        test::writeFile(dir / "f.csv", "Name\r\nX7q\r\n");
        LinuxMailComposer composer(
            {.portalBus = bus.connect(QStringLiteral("app")), .findXdgEmail = noXdgEmail});
        QObject context;
        std::optional<MailOutcome> outcome;
        composer.compose({.subject = QStringLiteral("f.csv\nBcc: x"),
                          .addresses = {QStringLiteral("anna@example.org")},
                          .attachment = qpath(dir / "f.csv")},
                         &context, [&](MailOutcome o) { outcome = o; });
        EXPECT_EQ(outcome, std::nullopt);
        waitFor(outcome);
        EXPECT_EQ(outcome, std::optional<MailOutcome>(c.outcome));
        const std::vector<test::FakeEmailPortal::Call> calls = portal.calls();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls[0].subject, QStringLiteral("f.csvBcc: x"));
        EXPECT_EQ(calls[0].addresses, QStringList{QStringLiteral("anna@example.org")});
        EXPECT_EQ(calls[0].attachment, QByteArray("Name\r\nX7q\r\n"));
        EXPECT_FALSE(calls[0].handleToken.isEmpty());
    }
}

// A portal that never responds: as with xdg-email, after a while the message counts as taken,
// once.
TEST(MailPortalTest, ARequestWithoutResponseCountsAsHandedOverAfterAWhile) {
    test::PrivateBus bus;
    if (!bus.running())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    test::FakeEmailPortal portal(bus, {.response = std::nullopt});
    ASSERT_TRUE(portal.serving());
    test::TempDir dir;
    test::writeFile(dir / "f.csv", "x");
    LinuxMailComposer composer(
        {.portalBus = bus.connect(QStringLiteral("app")), .findXdgEmail = noXdgEmail},
        std::chrono::milliseconds(400));
    QObject context;
    std::vector<MailOutcome> outcomes;
    composer.compose(
        {.subject = QStringLiteral("s"), .addresses = {}, .attachment = qpath(dir / "f.csv")},
        &context, [&](MailOutcome o) { outcomes.push_back(o); });
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(outcomes.empty());
    while (timer.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(outcomes, std::vector<MailOutcome>{MailOutcome::handedOver});
    EXPECT_EQ(portal.calls().size(), 1U);
}

// Asking the bus whether the portal is there never holds up the main thread: with a portal
// slow to answer, the check returns at once, the event loop turns meanwhile, and the answer
// comes when the portal gives it. A bus without the portal says no.
TEST(MailPortalTest, AskingForTheMailProgramNeverStallsTheMainThread) {
    test::PrivateBus bus;
    if (!bus.running())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    {
        LinuxMailComposer composer(
            {.portalBus = bus.connect(QStringLiteral("alone")), .findXdgEmail = noXdgEmail});
        EXPECT_EQ(availability(composer), std::optional<bool>(false));
    }
    test::FakeEmailPortal portal(bus, {.versionDelay = std::chrono::milliseconds(600)});
    ASSERT_TRUE(portal.serving());
    LinuxMailComposer composer(
        {.portalBus = bus.connect(QStringLiteral("app")), .findXdgEmail = noXdgEmail});
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QObject context;
    std::optional<bool> answer;
    QElapsedTimer clock;
    clock.start();
    composer.checkAvailable(&context, [&](bool available) { answer = available; });
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(answer, std::nullopt);
    waitFor(answer);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_GE(ticks, 20) << "the event loop stood still while the portal was asked";
}

}  // namespace
}  // namespace sw
