// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The update commands without a window, on a fake installation against the local server.
#include "update/headless_update.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/text/localization.h"
#include "local_update_server.h"
#include "product/product_settings.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"
#include "update/update_installer.h"

namespace sw::update {
namespace {

// Captures what a command writes to a stream.
class Capture {
  public:
    // open_memstream keeps pointers to buffer_ and size_ and fills them in as the stream is
    // flushed or closed, so a Capture has to stay where it was built.
    Capture() : stream_(open_memstream(&buffer_, &size_)) {}
    // Closing comes first because fclose still writes to buffer_; the memory then belongs to the
    // caller and is released with free.
    ~Capture() {
        std::fclose(stream_);
        std::free(buffer_);
    }
    [[nodiscard]] std::FILE* stream() const { return stream_; }
    // buffer_ and size_ are only up to date after a flush. The stream stays open, so a second call
    // returns the earlier text together with anything written since.
    [[nodiscard]] std::string text() {
        std::fflush(stream_);
        return std::string(buffer_, size_);
    }

  private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    // Declared last so that the initialisers of buffer_ and size_ have run before open_memstream
    // receives their addresses.
    std::FILE* stream_;
};

struct Headless {
    test::TempDir dir;
    test::LocalUpdateServer server;
    std::filesystem::path tree = dir / "opt/schleierwerk";
    std::string version = test::newerVersion();
    HeadlessServices services;
    InstallerServices installer;

    // `published` goes into the feed only. The archive and its signature are made for `version`,
    // so a test can let the feed offer the running version while a newer payload still lies on the
    // server.
    explicit Headless(const std::string& published) {
        test::writeTree(tree, test::treeEntries("x", std::string(product::kVersionText)));
        // Replaces whatever helper the written tree holds with the test build, whose trusted key
        // matches the signature made below.
        std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, tree / treepath::helper,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string archive =
            test::makeTarGz(test::treeEntries("schleierwerk-" + version, version));
        server.put("p.tar.gz", archive);
        server.put("p.tar.gz.minisig",
                   test::MinisignSigner::testKey().sign(archive, test::payloadComment(version)));
        const std::string address = server.url("files/p.tar.gz").toString().toStdString();
        // Both architecture attributes carry the same address, so the test runs alike on either
        // machine.
        server.put("feed.plist", "<?xml version=\"1.0\"?><productData pVersion=\"" + published +
                                     "\" productDownloadURLLinux=\"" + address +
                                     "\" productDownloadURLLinux_ARM=\"" + address + "\"/>");
        installer.network = server.network();
        installer.tree = tree;
        installer.publicKey = test::MinisignSigner::testKey().publicKeyLine();
        installer.cacheFolder = QString::fromStdString((dir / "cache").string());
        // Reporting the tree as writable keeps the run off the path that asks for administrator
        // rights.
        installer.mayWrite = [](const std::filesystem::path&) { return true; };
        services.network = server.network();
        services.feed = server.url("files/feed.plist");
        services.runningVersion = QString::fromStdString(std::string(product::kVersionText));
        services.tree = tree;
        // Captures `this`, so the object must not be copied or moved once built. Each run gets a
        // new installer made from the current `installer` services.
        services.makeRun = [this] { return std::make_unique<UpdateInstaller>(installer); };
    }

    int run(bool install, bool json, Capture& out, Capture& err) {
        return runHeadlessUpdate({install, json}, services, out.stream(), err.stream());
    }
};

TEST(HeadlessUpdate, ChecksInWordsOrAsJson) {
    Headless newer(test::newerVersion());
    ASSERT_TRUE(newer.server.running());
    {
        Capture out, err;
        EXPECT_EQ(newer.run(false, true, out, err), 0);
        EXPECT_EQ(out.text(), "{\"code\":5,\"message\":\"New version found\",\"version\":\"" +
                                  newer.version + "\"}\n");
    }
    {
        Capture out, err;
        EXPECT_EQ(newer.run(false, false, out, err), 0);
        // rfind with position 0 tests for a prefix: the words must start with this sentence, and
        // more text may follow it.
        EXPECT_EQ(out.text().rfind(LF("langUpdateAvailable", newer.version), 0), 0u) << out.text();
    }
    // run() hands over `services` anew each time, so a changed feed takes effect on the next call.
    newer.services.feed = newer.server.url("status/404");
    {
        Capture out, err;
        EXPECT_EQ(newer.run(false, true, out, err), 1);
        EXPECT_EQ(out.text(), "{\"code\":3,\"message\":\"HTTP 404\"}\n");
    }
    // Here the feed offers exactly the running version, which counts as up to date and, like a
    // found update, ends with 0.
    Headless same{std::string(product::kVersionText)};
    {
        Capture out, err;
        EXPECT_EQ(same.run(false, false, out, err), 0);
        EXPECT_EQ(out.text(), LF("langUpToDateDetail", std::string(product::kVersionText)) + "\n");
    }
}

TEST(HeadlessUpdate, InstallsTheNewerVersionWithoutRelaunching) {
    Headless h(test::newerVersion());
    ASSERT_TRUE(h.server.running());
    Capture out, err;
    EXPECT_EQ(h.run(true, true, out, err), 0) << out.text() << err.text();
    EXPECT_EQ(out.text(),
              "{\"code\":5,\"installed\":true,\"message\":\"New version found\","
              "\"version\":\"" +
                  h.version + "\"}\n");
    EXPECT_EQ(test::readFile(h.tree / "share/doc/version.txt"), h.version + "\n");

    // Nothing newer now (the feed still offers the version that is installed).
    h.services.runningVersion = QString::fromStdString(h.version);
    Capture again, againErrors;
    EXPECT_EQ(h.run(true, false, again, againErrors), 0);
    EXPECT_EQ(again.text(), LF("langUpToDateDetail", h.version) + "\n");
}

TEST(HeadlessUpdate, RefusesAPackagedInstallationBeforeAnyRequest) {
    Headless h(test::newerVersion());
    ASSERT_TRUE(h.server.running());
    // The marker file alone turns the portable tree into one that a package manager looks after.
    test::writeFile(h.tree / treepath::marker, "deb\n");
    {
        Capture out, err;
        // In words the refusal goes to the error stream, while the JSON form below goes to the
        // output stream. Both end with 1.
        EXPECT_EQ(h.run(true, false, out, err), 1);
        EXPECT_EQ(err.text(), L("langErrUpdateLocation") + "\n");
    }
    {
        Capture out, err;
        EXPECT_EQ(h.run(false, true, out, err), 1);
        EXPECT_EQ(out.text(),
                  "{\"code\":6,\"message\":\"This installation is updated by the "
                  "system's package manager\"}\n");
    }
    // Read after both runs, so it covers the plain check as well as the installation.
    EXPECT_EQ(h.server.requests("feed.plist"), 0);
}

}  // namespace
}  // namespace sw::update
