// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The installation run of the application on a fake installation tree, against the local
// HTTPS server, with the real update helper (trusting the test key).
#include "update/update_installer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "local_update_server.h"
#include "product/product_settings.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"

namespace sw::update {
namespace {

// A portable installation of this build's version with the test helper in its place, a
// server offering a signed newer payload, and the installer's services for both.
struct FakeSetup {
    test::TempDir dir;
    test::LocalUpdateServer server;
    std::filesystem::path tree = dir / "apps/schleierwerk";
    // Not created here; entries() treats a missing folder as an empty one.
    std::filesystem::path cache = dir / "cache";
    std::string version = test::newerVersion();
    // Kept as a member because the signature covers exactly these bytes, and tests reuse them to
    // build other downloads.
    std::string archive = test::makeTarGz(test::treeEntries("schleierwerk-" + version, version));
    ProductData product;
    InstallerServices services;

    FakeSetup() {
        test::writeTree(tree, test::treeEntries("x", std::string(product::kVersionText)));
        // The helper from the written tree gives way to the test build, which accepts signatures
        // of the test key.
        std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, tree / treepath::helper,
                                   std::filesystem::copy_options::overwrite_existing);
        server.put("payload.tar.gz", archive);
        server.put("payload.tar.gz.minisig",
                   test::MinisignSigner::testKey().sign(archive, test::payloadComment(version)));
        product.version = version;
        // Set for both architectures, so the installer finds the payload whichever one the tests
        // run on.
        product.downloadURLLinux = product.downloadURLLinux_ARM =
            server.url("files/payload.tar.gz").toString().toStdString();
        services.network = server.network();
        services.tree = tree;
        services.publicKey = test::MinisignSigner::testKey().publicKeyLine();
        services.cacheFolder = QString::fromStdString(cache.string());
        services.mayWrite = [](const std::filesystem::path&) { return true; };
        // Accepts any helper, since a tree in a temporary folder would not pass the real ownership
        // check. A test that is about that check puts checkRootOwnedChain back.
        services.trustedForElevation = [](const std::filesystem::path&) {
            return std::expected<void, std::string>();
        };
        // Points nowhere, so a run that tried to elevate without fakePkexec() would fail instead
        // of prompting on the developer's machine.
        services.pkexec = QStringLiteral("/nonexistent/pkexec");
    }

    // A stand-in for pkexec: a script with `body` that gets the helper and its arguments.
    void fakePkexec(const std::string& body) {
        const std::filesystem::path script = dir / "pkexec";
        test::writeFile(script, "#!/bin/sh\n" + body + "\n");
        // The script is started as a program, so it needs the execute bits.
        std::filesystem::permissions(script, std::filesystem::perms(0755));
        services.pkexec = QString::fromStdString(script.string());
        services.mayWrite = [](const std::filesystem::path&) { return false; };
    }

    struct Outcome {
        std::vector<InstallPhase> phases;
        // Two layers: an empty optional means the run never reported an end, while the expected
        // inside tells success from an error.
        std::optional<std::expected<void, InstallError>> result;
        std::vector<std::string> duringDownload;  // the cache folder's entries, with modes
    };

    // Runs one installation to its end and records what it reported. The callbacks write into the
    // local `outcome`, so the installer is declared after it and is destroyed first.
    Outcome run() {
        Outcome outcome;
        UpdateInstaller installer(services);
        installer.start(
            product,
            [&](const InstallPhase& phase) {
                outcome.phases.push_back(phase);
                // The snapshot is taken once, at the second report. The first comes at the very
                // start, and by the end the folder has been removed, so this is the moment at
                // which the download's files can be seen.
                if (outcome.phases.size() == 2)
                    outcome.duringDownload = entries(cache);
            },
            [&](std::expected<void, InstallError> result) { outcome.result = std::move(result); });
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void. Callers therefore check `result` themselves before reading it.
        EXPECT_TRUE(test::waitUntil([&] { return outcome.result.has_value(); }, 60));
        return outcome;
    }

    // Lists everything below `folder`. Folder names are replaced by the word "folder" and preceded
    // by their mode, so a test need not know the name of the private folder. The mode is printed
    // in decimal: 0700 becomes "448 folder". A folder that does not exist sets `error` and gives
    // an empty list.
    static std::vector<std::string> entries(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); ++it) {
            struct stat info {};
            ::lstat(it->path().c_str(), &info);
            names.push_back((it->is_directory() ? std::to_string(info.st_mode & 0777) + " " : "") +
                            (it->is_directory() ? "folder" : it->path().filename().string()));
        }
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Empty for a success and for a run without a result, so it can be streamed into a failure message
// in any state.
std::string description(const std::optional<std::expected<void, InstallError>>& result) {
    return result && !*result ? result->error().description() : std::string();
}

TEST(UpdateInstaller, InstallsFromAPrivateFolderThatItRemovesAfterwards) {
    FakeSetup setup;
    ASSERT_TRUE(setup.server.running());
    const auto outcome = setup.run();
    ASSERT_TRUE(outcome.result && *outcome.result) << description(outcome.result);
    EXPECT_EQ(test::readFile(setup.tree / "share/doc/version.txt"), setup.version + "\n");
    // Downloading without a fraction first, Installing last.
    ASSERT_GE(outcome.phases.size(), 2u);
    EXPECT_EQ(outcome.phases.front(), InstallPhase{InstallPhase::Downloading{}});
    EXPECT_EQ(outcome.phases.back(), InstallPhase{InstallPhase::Installing{}});
    // While downloading: one folder only this user may enter, holding the signature under a
    // fixed name; the server's names are not used.
    EXPECT_EQ(outcome.duringDownload,
              (std::vector<std::string>{std::to_string(0700) + " folder", "update.tar.gz",
                                        "update.tar.gz.minisig"}));
    // Since folders are listed too, an empty list means that the private folder itself is gone and
    // not just its files.
    EXPECT_EQ(FakeSetup::entries(setup.cache), std::vector<std::string>{});
}

TEST(UpdateInstaller, CatchesAPayloadSwappedBeforeTheElevatedHelperRuns) {
    FakeSetup setup;
    ASSERT_TRUE(setup.server.running());
    // Taken before the run, so that the comparison at the end shows the refused update left the
    // tree as it was.
    const std::string before = test::treeFingerprint(setup.tree);
    // Something between the app and the helper replaces the verified download by its own
    // archive; the helper checks the bytes it reads itself.
    const std::string other = test::makeTarGz(test::treeEntries("evil", setup.version));
    // It has the same version as the real payload, but the signature on the server was made over
    // setup.archive, so only a check of the bytes can tell the two apart.
    test::writeFile(setup.dir / "other.tar.gz", other);
    // The script takes the helper's path off the arguments and then walks through the rest,
    // remembering the one before. When that was --payload, the current argument is the download's
    // path and is overwritten. With "--payload /c/update.tar.gz" the second word is the file
    // replaced. Finally it runs the real helper with its arguments unchanged.
    setup.fakePkexec(
        "helper=\"$1\"; shift\n"
        "previous=\n"
        "for argument in \"$@\"; do\n"
        "  [ \"$previous\" = --payload ] && cp '" +
        (setup.dir / "other.tar.gz").string() +
        "' \"$argument\"\n"
        "  previous=\"$argument\"\n"
        "done\n"
        "exec \"$helper\" \"$@\"");
    const auto outcome = setup.run();
    ASSERT_TRUE(outcome.result && !*outcome.result);
    EXPECT_TRUE(outcome.result->error().is<InstallError::InvalidUpdate>());
    // The wording comes from the signature check, which shows that the run did not fail earlier
    // for some other reason.
    EXPECT_NE(description(outcome.result).find("does not match the payload"), std::string::npos)
        << description(outcome.result);
    EXPECT_EQ(test::treeFingerprint(setup.tree), before);
    EXPECT_EQ(FakeSetup::entries(setup.cache), std::vector<std::string>{});
}

TEST(UpdateInstaller, ElevatesThroughPkexecAndTakesADismissedPromptAsCancelled) {
    struct Case {
        const char* name;
        // The body of the script that stands in for pkexec.
        std::string pkexec;
        bool installed;
        bool cancelledByUser;
    };
    // The granted case simply runs the helper with the rights of the test. Exit codes 126 and 127
    // both count as the user's refusal, whereas any other failure, here 1, has to stay an ordinary
    // error so that its cause is not hidden as a cancellation.
    const Case cases[] = {
        {"granted", "exec \"$@\"", true, false},
        {"prompt dismissed", "exit 126", false, true},
        {"not authorised", "exit 127", false, true},
        {"other failure", "echo 'pkexec: something broke' >&2; exit 1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, because the granted one changes the tree.
        FakeSetup setup;
        ASSERT_TRUE(setup.server.running());
        const std::string before = test::treeFingerprint(setup.tree);
        setup.fakePkexec(c.pkexec);
        const auto outcome = setup.run();
        ASSERT_TRUE(outcome.result);
        EXPECT_EQ(outcome.result->has_value(), c.installed) << description(outcome.result);
        if (!c.installed) {
            EXPECT_EQ(outcome.result->error().is<InstallError::CancelledByUser>(),
                      c.cancelledByUser);
            EXPECT_EQ(test::treeFingerprint(setup.tree), before);
        }
        // Checked for success and failure alike: the private folder must go however the run ends.
        EXPECT_EQ(FakeSetup::entries(setup.cache), std::vector<std::string>{});
    }
}

TEST(UpdateInstaller, NeverElevatesAHelperOthersMayReplace) {
    FakeSetup setup;
    ASSERT_TRUE(setup.server.running());
    // The script does nothing but leave a file behind, which makes it visible whether it was
    // started at all.
    setup.fakePkexec("touch '" + (setup.dir / "pkexec-ran").string() + "'");
    // Replaces the accepting stub from the constructor with the real check.
    setup.services.trustedForElevation = checkRootOwnedChain;  // the tree lies in /tmp
    const auto outcome = setup.run();
    ASSERT_TRUE(outcome.result && !*outcome.result);
    EXPECT_NE(description(outcome.result).find("administrator rights"), std::string::npos)
        << description(outcome.result);
    // The right message alone would not prove the order; the missing file shows that the refusal
    // came before pkexec was started.
    EXPECT_FALSE(std::filesystem::exists(setup.dir / "pkexec-ran"));
}

TEST(UpdateInstaller, FailsBeforeAnyRequestWhereItMayNotInstall) {
    struct Case {
        const char* name;
        // Changes a single thing in an otherwise working setup, so the error can only come from
        // that change.
        std::function<void(FakeSetup&)> adjust;
        std::function<bool(const InstallError&)> expected;
    };
    const Case cases[] = {
        {"installed by a package",
         [](FakeSetup& s) { test::writeFile(s.tree / treepath::marker, "deb\n"); },
         [](const InstallError& e) { return e.is<InstallError::UnsupportedLocation>(); }},
        {"read-only file system",
         [](FakeSetup& s) {
             // Stands in for the file system check, as a test cannot easily mount its tree
             // read-only.
             s.services.location.onReadOnlyFileSystem = [](const std::filesystem::path&) {
                 return true;
             };
         },
         [](const InstallError& e) { return e.is<InstallError::UnsupportedLocation>(); }},
        {"no key in this build", [](FakeSetup& s) { s.services.publicKey.clear(); },
         [](const InstallError& e) { return e.is<InstallError::Disabled>(); }},
        {"plain HTTP address",
         [](FakeSetup& s) {
             // The same address with another scheme: a payload address that is not HTTPS is
             // treated like a missing one.
             QUrl url = s.server.url("files/payload.tar.gz");
             url.setScheme(QStringLiteral("http"));
             s.product.downloadURLLinux = s.product.downloadURLLinux_ARM =
                 url.toString().toStdString();
         },
         [](const InstallError& e) { return e.is<InstallError::NoDownloadURL>(); }},
        {"no address for this architecture",
         [](FakeSetup& s) { s.product.downloadURLLinux = s.product.downloadURLLinux_ARM = ""; },
         [](const InstallError& e) { return e.is<InstallError::NoDownloadURL>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSetup setup;
        ASSERT_TRUE(setup.server.running());
        // Must come before run(), which hands the services and the product to a new installer.
        c.adjust(setup);
        const auto outcome = setup.run();
        ASSERT_TRUE(outcome.result && !*outcome.result);
        EXPECT_TRUE(c.expected(outcome.result->error())) << description(outcome.result);
        // Payload and signature are counted separately, since they are separate downloads and
        // either could be asked for first.
        EXPECT_EQ(setup.server.requests("payload.tar.gz"), 0);
        EXPECT_EQ(setup.server.requests("payload.tar.gz.minisig"), 0);
        // Not even the Downloading phase may be reported when the run is refused at the start.
        EXPECT_TRUE(outcome.phases.empty());
    }
}

TEST(UpdateInstaller, CancelsADownloadButNotAnInstallation) {
    FakeSetup setup;
    ASSERT_TRUE(setup.server.running());
    // The zeros lengthen the file, so the slow transfer is still under way when the test cancels
    // it.
    setup.server.put("slow.tar.gz", setup.archive + std::string(50000, '\0'));
    // Need not be a real signature, because the run is cancelled before anything is installed.
    setup.server.put("slow.tar.gz.minisig", "unused");
    setup.product.downloadURLLinux = setup.product.downloadURLLinux_ARM =
        setup.server.url("trickle/slow.tar.gz?chunk=500&pause=0.05").toString().toStdString();
    // Built here instead of through run(), which returns only once everything is over and would
    // leave no moment to cancel.
    UpdateInstaller installer(setup.services);
    std::vector<InstallPhase> phases;
    std::optional<std::expected<void, InstallError>> result;
    installer.start(
        setup.product, [&](const InstallPhase& phase) { phases.push_back(phase); },
        [&](std::expected<void, InstallError> r) { result = std::move(r); });
    // Three reports mean that the download has moved past its start. A result ends the wait as
    // well, so an early failure shows up on the next line with its description instead of as a
    // timeout.
    ASSERT_TRUE(test::waitUntil([&] { return phases.size() >= 3 || result.has_value(); }));
    ASSERT_FALSE(result.has_value()) << description(result);
    EXPECT_TRUE(installer.cancel());
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 5));
    // Cancelled is the error for a stop through cancel(); a dismissed administrator prompt has its
    // own, CancelledByUser.
    EXPECT_TRUE(!*result && result->error().is<InstallError::Cancelled>());
    EXPECT_EQ(FakeSetup::entries(setup.cache), std::vector<std::string>{});
    // Still the old version, so the cancelled run did not touch the installation.
    EXPECT_EQ(test::readFile(setup.tree / "share/doc/version.txt"),
              std::string(product::kVersionText) + "\n");
}

TEST(UpdateInstaller, RefusesToCancelOnceTheHelperRuns) {
    FakeSetup setup;
    ASSERT_TRUE(setup.server.running());
    UpdateInstaller installer(setup.services);
    // Optional, so that a cancel() that was never called (empty) differs from one that was refused
    // (false). The comparison below accepts only the refusal.
    std::optional<bool> cancelled;
    std::optional<std::expected<void, InstallError>> result;
    installer.start(
        setup.product,
        [&](const InstallPhase& phase) {
            // Called from within the phase report, the earliest moment at which the test learns
            // that the installation has begun.
            if (std::holds_alternative<InstallPhase::Installing>(phase.value))
                cancelled = installer.cancel();
        },
        [&](std::expected<void, InstallError> r) { result = std::move(r); });
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 60));
    EXPECT_EQ(cancelled, false);
    // The refused cancel must also have no effect: the installation still ends successfully.
    EXPECT_TRUE(*result) << description(result);
}

}  // namespace
}  // namespace sw::update
