// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/tree_install.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "product/product_settings.h"
#include "support/temp_dir.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"
#include "update_core/signature.h"

namespace sw::update {
namespace {

using test::TarEntry;
using Type = TarEntry::Type;

// An installed tree of this build's version in <temp>/opt/schleierwerk, and what the run needs
// to replace it.
struct Installation {
    // The members are initialised in this order and build on each other: the tree's path needs the
    // folder, and the trust anchor needs the signer's key.
    test::TempDir dir;
    std::filesystem::path tree = dir / "opt/schleierwerk";
    test::MinisignSigner signer = test::MinisignSigner::testKey();
    // Holds the public key, the application id, the running version and the architecture that a
    // payload has to match.
    TrustAnchor trust{signer.publicKeyLine(), std::string(product::kAppId),
                      std::string(product::kVersionText), std::string(buildArchitecture())};
    std::string version = test::newerVersion();

    // Runs after the member initialisers, so the tree's path is already set when the files are
    // written there.
    Installation() {
        test::writeTree(tree, test::treeEntries("x", std::string(product::kVersionText)));
    }

    // The top folder and the contents carry the same newer version, so the payload is acceptable
    // unless a test changes something.
    std::vector<TarEntry> payloadEntries() const {
        return test::treeEntries("schleierwerk-" + version + "-x86_64", version);
    }

    // Writes the payload and a signature for it (of `signed` bytes, by default the payload).
    InstallRequest offer(const std::string& archive, const std::string& comment,
                         std::optional<std::string> signedBytes = std::nullopt) const {
        // Payload and signature lie in the temporary folder itself, not in opt/, so they never
        // show up among the leftovers.
        test::writeFile(dir / "payload.tar.gz", archive);
        // Passing other bytes yields a well-formed signature by the right key that does not fit
        // the archive on disk.
        test::writeFile(dir / "payload.tar.gz.minisig",
                        signer.sign(signedBytes.value_or(archive), comment));
        return {tree, dir / "payload.tar.gz", dir / "payload.tar.gz.minisig", version};
    }
    // The ordinary offer: packs the entries and signs them with a comment that matches the
    // version.
    InstallRequest offer(const std::vector<TarEntry>& entries) const {
        return offer(test::makeTarGz(entries), test::payloadComment(version));
    }

    // The names in the tree's folder other than the tree itself: leftovers of a run.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tree.parent_path())) {
            // The iterator builds its paths from the parent path it was given, so the tree's own
            // entry compares equal to `tree`.
            if (entry.path() != tree)
                names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST(TreeInstall, PutsTheVerifiedTreeInPlaceAndRemovesTheOldOne) {
    const Installation installation;
    const auto installed =
        installPayload(installation.offer(installation.payloadEntries()), installation.trust);
    ASSERT_TRUE(installed) << installed.error().message;
    // The version file proves that the new contents are in place; the constructor had written this
    // build's version there.
    EXPECT_EQ(test::readFile(installation.tree / "share/doc/version.txt"),
              installation.version + "\n");
    EXPECT_EQ(installation.leftovers(), std::vector<std::string>{});
}

// Where renameat2 cannot exchange (some file systems), two renames do it.
int refuseExchange(int, const char*, const char*) {
    errno = EINVAL;
    return -1;
}
// The replacement functions are plain functions without state of their own, so the count lives
// here and has to be reset before a run that uses it.
int renameCalls = 0;
// Lets the first rename really happen, fails the second and passes later ones through. This stops
// the fallback after the old tree has been moved away, and the third call can bring it back.
int failSecondRename(int folder, const char* from, const char* to) {
    if (++renameCalls == 2) {
        errno = EXDEV;
        return -1;
    }
    return systemRenameCalls().rename(folder, from, to);
}
// Unlike EINVAL, EBUSY does not mean that exchanging is unsupported, so the installer must report
// it and not try the two renames.
int refuseExchangeBusy(int, const char*, const char*) {
    errno = EBUSY;
    return -1;
}

TEST(TreeInstall, FallsBackToTwoRenamesWhereExchangeIsRefused) {
    const Installation installation;
    InstallServices services;
    // The first function exchanges two paths, the second is the ordinary rename. Only the exchange
    // is replaced, so the fallback works on the real file system.
    services.rename = {refuseExchange, systemRenameCalls().rename};
    const auto installed = installPayload(installation.offer(installation.payloadEntries()),
                                          installation.trust, services);
    ASSERT_TRUE(installed) << installed.error().message;
    EXPECT_EQ(test::readFile(installation.tree / "share/doc/version.txt"),
              installation.version + "\n");
    EXPECT_EQ(installation.leftovers(), std::vector<std::string>{});
}

// Runs each failing offer against an installation of its own and checks three things: the right
// failure is reported, the installed tree is unchanged, and nothing is left beside it.
TEST(TreeInstall, LeavesTheInstalledTreeByteIdenticalOnEveryFailure) {
    const std::string version = test::newerVersion();
    const std::string top = "schleierwerk-" + version + "-x86_64";
    // Builds a complete payload plus one extra entry, so that a refusal is due to that entry.
    const auto with = [&](TarEntry extra) {
        std::vector<TarEntry> entries = test::treeEntries(top, version);
        entries.push_back(std::move(extra));
        return entries;
    };
    std::vector<TarEntry> noMarker = test::treeEntries(top, version);
    std::erase_if(noMarker, [](const TarEntry& e) { return e.path.ends_with("install-kind"); });
    // This marker exists but names another kind of package; it is refused with the same message as
    // a missing one.
    std::vector<TarEntry> debMarker = test::treeEntries(top, version, "deb");
    std::vector<TarEntry> failingProgram = test::treeEntries(top, version);
    for (TarEntry& entry : failingProgram) {
        // The replacement script starts but exits with status 3, which the installer must treat as
        // a program that does not start.
        if (entry.path.ends_with("bin/schleierwerk-cli"))
            entry.content = "#!/bin/sh\nexit 3\n";
    }
    std::vector<TarEntry> noProgram = test::treeEntries(top, version);
    // "bin/schleierwerk-cli" does not end in "bin/schleierwerk", so the command-line program stays
    // and only the main program is missing.
    std::erase_if(noProgram,
                  [](const TarEntry& e) { return e.path.ends_with("bin/schleierwerk"); });

    struct Case {
        const char* name;
        // A function and not a finished request, because the paths depend on the installation that
        // the loop creates for each case.
        std::function<InstallRequest(const Installation&)> offer;
        InstallFailure::Kind kind;
        const char* diagnostic;
        // Does nothing by default, so cases that need no special services can leave it out.
        std::function<void(InstallServices&)> adjust = [](InstallServices&) {};
    };
    const std::vector<Case> cases = {
        {"signature of other bytes",
         [](const Installation& i) {
             return i.offer(test::makeTarGz(i.payloadEntries()), test::payloadComment(i.version),
                            "other bytes");
         },
         InstallFailure::Kind::invalidUpdate, "does not match the payload"},
        {"older signed payload replayed",
         [](const Installation& i) {
             InstallRequest request = i.offer(test::makeTarGz(i.payloadEntries()),
                                              test::payloadComment(test::olderVersion()));
             // The request names the same old version as the signed comment. Feed and signature
             // therefore agree, and only the comparison with the running version is left to
             // refuse.
             request.version = test::olderVersion();
             return request;
         },
         InstallFailure::Kind::invalidUpdate, "not newer"},
        {"dot-dot entry",
         [&](const Installation& i) {
             return i.offer(with({top + "/../evil", Type::file, "x"}));
         },
         InstallFailure::Kind::invalidUpdate, "\"..\""},
        {"absolute entry",
         [&](const Installation& i) {
             return i.offer(with({"/evil", Type::file, "x"}));
         },
         InstallFailure::Kind::invalidUpdate, "absolute"},
        {"outward link",
         [&](const Installation& i) {
             return i.offer(with({top + "/bin/sh", Type::symlink, "/bin/sh"}));
         },
         InstallFailure::Kind::invalidUpdate, "points outside"},
        {"device node",
         [&](const Installation& i) {
             return i.offer(with({top + "/null", Type::characterDevice, {}}));
         },
         InstallFailure::Kind::invalidUpdate, "device"},
        {"no marker", [&](const Installation& i) { return i.offer(noMarker); },
         InstallFailure::Kind::invalidUpdate, "no marker"},
        {"marker of a package", [&](const Installation& i) { return i.offer(debMarker); },
         InstallFailure::Kind::invalidUpdate, "no marker"},
        {"program that does not start",
         [&](const Installation& i) { return i.offer(failingProgram); },
         InstallFailure::Kind::invalidUpdate, "does not start"},
        {"program missing", [&](const Installation& i) { return i.offer(noProgram); },
         InstallFailure::Kind::noApp, "no program bin/schleierwerk"},
        {"payload larger than the limit",
         [](const Installation& i) { return i.offer(i.payloadEntries()); },
         InstallFailure::Kind::invalidUpdate, "larger than",
         [](InstallServices& s) { s.maxPayloadBytes = 100; }},
        {"unpacked size over the limit",
         [](const Installation& i) { return i.offer(i.payloadEntries()); },
         InstallFailure::Kind::invalidUpdate, "exceed",
         [](InstallServices& s) { s.limits.maxBytes = 10; }},
        {"payload missing",
         [](const Installation& i) {
             InstallRequest request = i.offer(i.payloadEntries());
             // Appends to the file name without a separator, giving payload.tar.gz.gone, which
             // does not exist. The signature file stays where it was.
             request.payload += ".gone";
             return request;
         },
         InstallFailure::Kind::failed, "cannot be read"},
        {"exchange refused", [](const Installation& i) { return i.offer(i.payloadEntries()); },
         InstallFailure::Kind::failed, "cannot be swapped",
         [](InstallServices& s) {
             // Even though an ordinary rename would work, the run has to end here with the swap
             // reported as failed.
             s.rename = {refuseExchangeBusy, systemRenameCalls().rename};
         }},
        {"fallback fails halfway and is rolled back",
         [](const Installation& i) {
             // The offer is made before installPayload starts, so the count begins at zero for
             // this run.
             renameCalls = 0;
             return i.offer(i.payloadEntries());
         },
         InstallFailure::Kind::failed, "cannot be put in place",
         [](InstallServices& s) {
             s.rename = {refuseExchange, failSecondRename};
         }},
        {"read-only file system", [](const Installation& i) { return i.offer(i.payloadEntries()); },
         InstallFailure::Kind::location, "cannot replace itself",
         [](InstallServices& s) {
             // Simulates the read-only file system through the location check, so the test needs
             // no special mount.
             s.location.onReadOnlyFileSystem = [](const std::filesystem::path&) { return true; };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Installation installation;
        // Taken before the run, after the constructor has written the tree, for the comparison
        // below.
        const std::string before = test::treeFingerprint(installation.tree);
        InstallServices services;
        // Changes the services before the run; cases without an adjustment use the defaults.
        c.adjust(services);
        const auto installed = installPayload(c.offer(installation), installation.trust, services);
        ASSERT_FALSE(installed);
        EXPECT_EQ(installed.error().kind, c.kind);
        EXPECT_NE(installed.error().message.find(c.diagnostic), std::string::npos)
            << installed.error().message;
        EXPECT_EQ(test::treeFingerprint(installation.tree), before);
        // A staging folder or an old tree left in opt/ would be listed here, including one from a
        // half-finished fallback.
        EXPECT_EQ(installation.leftovers(), std::vector<std::string>{});
        // A "../evil" entry unpacked in a folder beside the tree would end up at this path.
        EXPECT_FALSE(std::filesystem::exists(installation.dir / "opt/evil"));
    }
}

TEST(TreeInstall, RefusesPackagedTreesAndBuildsWithoutAKey) {
    Installation installation;
    // A fully valid offer, so that the two refusals below depend on the key and on the installed
    // tree alone.
    const InstallRequest request = installation.offer(installation.payloadEntries());
    TrustAnchor noKey = installation.trust;
    // Only the key is emptied; the rest of the anchor stays valid. The result is "disabled" and
    // not an invalid update, as the payload is not to blame.
    noKey.publicKeyLine.clear();
    EXPECT_EQ(installPayload(request, noKey).error().kind, InstallFailure::Kind::disabled);

    // Rewrites the marker of the installed tree, not that of the payload: a tree owned by a
    // package manager must not replace itself, however good the offer is.
    test::writeFile(installation.tree / "share/schleierwerk/install-kind", "deb\n");
    const auto packaged = installPayload(request, installation.trust);
    ASSERT_FALSE(packaged);
    EXPECT_EQ(packaged.error().kind, InstallFailure::Kind::location);
    // The kind says that the location is the obstacle; the problem field adds which one, so a
    // caller can tell a packaged tree from other locations.
    EXPECT_EQ(packaged.error().problem, LocationProblem::packageManaged);
}

}  // namespace
}  // namespace sw::update
