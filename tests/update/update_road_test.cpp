// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The whole road of an update on a fake installation: the feed offers a newer version, the
// window's model downloads it, the helper verifies and swaps it in, and the relauncher starts
// the new version once "the application" (a throw-away process) has ended.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QTimer>
#include <QUrl>

#include "local_update_server.h"
#include "product/product_settings.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"
#include "update/relaunch.h"
#include "update/update_checker.h"
#include "update/update_installer.h"
#include "update/update_view_model.h"

namespace sw::update {
namespace {

TEST(UpdateRoad, FromTheFeedToTheRelaunchedNewVersion) {
    test::TempDir dir;
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    const std::filesystem::path tree = dir / "Programs/Veil Works's tree";
    test::writeTree(tree, test::treeEntries("x", std::string(product::kVersionText)));
    std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, tree / treepath::helper,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string version = test::newerVersion();
    // The new version brings its own helper, which then relaunches it.
    const std::string archive =
        test::makeTarGz(test::treeEntries("schleierwerk-" + version + "-x86_64", version, "tar.gz",
                                          test::readFile(SW_UPDATE_TEST_HELPER)));
    server.put("sw.tar.gz", archive);
    server.put("sw.tar.gz.minisig",
               test::MinisignSigner::testKey().sign(archive, test::payloadComment(version)));
    const std::string address = server.url("files/sw.tar.gz").toString().toStdString();
    server.put("veil_works.plist",
               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><productData pVersion=\"" +
                   version + "\" pReleaseNotesEN=\"Faster\xB7Safer\" productDownloadURLLinux=\"" +
                   address + "\" productDownloadURLLinux_ARM=\"" + address + "\"/></plist>");

    InstallerServices installer;
    installer.network = server.network();
    installer.tree = tree;
    installer.publicKey = test::MinisignSigner::testKey().publicKeyLine();
    installer.cacheFolder = QString::fromStdString((dir / "cache").string());
    installer.mayWrite = [](const std::filesystem::path&) { return true; };

    // The "application" that is to end before the new version starts.
    QProcess application;
    application.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(application.waitForStarted());
    const std::filesystem::path log = dir / "relaunched.txt";
    ::setenv("SW_TEST_RELAUNCH_LOG", log.c_str(), 1);

    UpdateModelServices services;
    services.runningVersion = QString::fromStdString(std::string(product::kVersionText));
    services.check = [&](const QString& running, QObject* context,
                         std::function<void(CheckResult)> done) {
        checkForUpdate(server.network(), server.url("files/veil_works.plist"), running, context,
                       std::move(done));
    };
    services.makeRun = [&] { return std::make_unique<UpdateInstaller>(installer); };
    bool relaunched = false;
    services.relaunch = [&] {
        relaunched = startRelauncher(tree, application.processId());
        // The application's quit.
        ::kill(static_cast<pid_t>(application.processId()), SIGTERM);
        return relaunched;
    };
    services.after = [](std::chrono::milliseconds delay, QObject* context,
                        std::function<void()> action) {
        QTimer::singleShot(delay, context, std::move(action));
    };
    UpdateViewModel model(std::move(services));

    model.check();
    ASSERT_TRUE(test::waitUntil([&] { return model.state().kind != UpdateState::Kind::checking; }));
    ASSERT_EQ(model.state().kind, UpdateState::Kind::available) << model.state().text.toStdString();
    EXPECT_EQ(model.state().product->releaseNotesEN, "Faster\u00b7Safer");
    model.install(*model.state().product);
    ASSERT_TRUE(test::waitUntil([&] { return relaunched || !model.installing(); }, 60));
    ASSERT_TRUE(relaunched) << model.state().text.toStdString();
    application.waitForFinished();
    // The checks of the new programs write the log too; the relaunched application last.
    const std::string expected =
        "Veil Works " + version + " (1)\n" + (tree / treepath::app).string() + "\n";
    EXPECT_TRUE(test::waitUntil([&] { return test::readFile(log) == expected; }, 10))
        << test::readFile(log);
    ::unsetenv("SW_TEST_RELAUNCH_LOG");
}

}  // namespace
}  // namespace sw::update
