// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// One window per user: the first start owns the application id on the session bus; later
// starts hand their file over. Each test runs its own bus daemon, so nothing of the
// developer's session is touched.
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>

#include "support/qt/private_bus.h"
#include "ui/qt_app.h"

namespace sw::app {
namespace {

const QString kId = QStringLiteral("org.example.InstanceTest");

using test::PrivateBus;

TEST(SingleInstance, ALaterStartHandsItsFileToTheFirstAndEnds) {
    test::ScopedQtApp app;
    PrivateBus bus;
    if (!bus.running())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    std::vector<Activation> received;
    InstanceService firstService([&](const Activation& a) { received.push_back(a); });
    QDBusConnection first = bus.connect(QStringLiteral("first"));
    ASSERT_TRUE(first.isConnected());
    EXPECT_EQ(claimOrHandOver(first, kId, firstService, {}), InstanceRole::first);

    InstanceService laterService([](const Activation&) { ADD_FAILURE() << "served twice"; });
    QDBusConnection later = bus.connect(QStringLiteral("later"));
    const QString file = QStringLiteral("/home/anna/Kunden Ü#1.csv");
    EXPECT_EQ(claimOrHandOver(later, kId, laterService, {file, QStringLiteral("token-7")}),
              InstanceRole::handedOver);
    EXPECT_EQ(claimOrHandOver(later, kId, laterService, {}), InstanceRole::handedOver);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].file, file) << "the path survives the round trip as a file URL";
    EXPECT_EQ(received[0].activationToken, QStringLiteral("token-7"));
    EXPECT_EQ(received[1].file, std::nullopt) << "a start without a file only raises";

    // Once the first instance is gone, the next start is the first.
    first = QDBusConnection(QStringLiteral("gone"));  // the last handle of the connection
    QDBusConnection::disconnectFromBus(QStringLiteral("first"));
    ASSERT_TRUE(test::ScopedQtApp::processUntil(
        [&] { return !later.interface()->isServiceRegistered(kId).value(); }));
    EXPECT_EQ(claimOrHandOver(later, kId, laterService, {}), InstanceRole::first);
}

// A name held by something that does not answer as an application (or no bus at all): the
// start runs on its own rather than waiting or ending.
TEST(SingleInstance, WithoutAnAnsweringInstanceAStartRunsAlone) {
    test::ScopedQtApp app;
    InstanceService service([](const Activation&) {});
    EXPECT_EQ(claimOrHandOver(QDBusConnection(QStringLiteral("never connected")), kId, service, {}),
              InstanceRole::alone);
    PrivateBus bus;
    if (!bus.running())
        GTEST_SKIP() << "no dbus-daemon to run a private bus";
    QDBusConnection squatter = bus.connect(QStringLiteral("squatter"));
    ASSERT_TRUE(squatter.interface()->registerService(kId).isValid());
    QDBusConnection start = bus.connect(QStringLiteral("start"));
    EXPECT_EQ(claimOrHandOver(start, kId, service, {QStringLiteral("/srv/tables/a.csv"), {}}, 2000),
              InstanceRole::alone);
}

TEST(SingleInstance, ObjectPathFollowsTheApplicationId) {
    EXPECT_EQ(applicationObjectPath(QStringLiteral("org.example.Schleierwerk")),
              QStringLiteral("/org/example/Schleierwerk"));
    EXPECT_EQ(applicationObjectPath(QStringLiteral("de.my-maker.App")),
              QStringLiteral("/de/my_maker/App"));
}

}  // namespace
}  // namespace sw::app
