// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/install_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "support/temp_dir.h"

namespace sw::update {
namespace {

// The number says how many folders lie between the tree and the program: one for bin, two for
// libexec/schleierwerk.
TEST(InstallLocation, FindsTheTreeAboveTheProgram) {
    EXPECT_EQ(installTreeOf("/opt/sw/bin/schleierwerk", 1), "/opt/sw");
    EXPECT_EQ(installTreeOf("/opt/sw/libexec/schleierwerk/schleierwerk-update", 2), "/opt/sw");
    EXPECT_FALSE(runningExecutable().empty());
}

TEST(InstallLocation, LetsOnlyAWritablePortableTreeReplaceItself) {
    struct Case {
        const char* name;
        const char* marker;  // nullptr: none
        std::map<std::string, std::string> environment;
        bool readOnly;
        bool flatpakInfo;
        // Empty where the tree may replace itself.
        std::optional<LocationProblem> problem;
    };
    // Each refused row departs from the portable tree in one point, so the reason is clear: the
    // sandbox and read-only rows keep a good marker. The marker may end with a line break or not,
    // but tar.gz.old shows that a matching beginning is not enough.
    const Case cases[] = {
        {"portable tree", "tar.gz\n", {}, false, false, std::nullopt},
        {"marker without line end", "tar.gz", {}, false, false, std::nullopt},
        {"Debian package", "deb\n", {}, false, false, LocationProblem::packageManaged},
        {"no marker", nullptr, {}, false, false, LocationProblem::packageManaged},
        {"other text", "tar.gz.old\n", {}, false, false, LocationProblem::packageManaged},
        {"Flatpak",
         "tar.gz\n",
         {{"FLATPAK_ID", "org.example.Schleierwerk"}},
         false,
         false,
         LocationProblem::sandboxed},
        {"Flatpak info file", "tar.gz\n", {}, false, true, LocationProblem::sandboxed},
        {"Snap",
         "tar.gz\n",
         {{"SNAP", "/snap/schleierwerk/1"}},
         false,
         false,
         LocationProblem::sandboxed},
        {"read-only file system", "tar.gz\n", {}, true, false, LocationProblem::readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each row, so that no marker is left over from the one before.
        const test::TempDir tree;
        if (c.marker != nullptr) {
            std::filesystem::create_directories(tree / "share/schleierwerk");
            test::writeFile(tree / "share/schleierwerk/install-kind", c.marker);
        }
        // Replaces the questions about the machine, so the answers do not depend on where the
        // tests run, for example inside a sandbox. The marker is still a real file in the tree.
        LocationProbe probe;
        probe.environment = [&c](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            // The pointer leads into the row's own map, which outlives the check.
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        probe.onReadOnlyFileSystem = [&c](const std::filesystem::path&) { return c.readOnly; };
        probe.exists = [&c](const std::filesystem::path& path) {
            return c.flatpakInfo && path == "/.flatpak-info";
        };
        const auto checked = checkLocation(tree.path(), probe);
        EXPECT_EQ(checked.has_value(), !c.problem.has_value());
        // error() may be read only when there is no value, so a wrong success is reported by the
        // line above and goes no further.
        if (c.problem && !checked) {
            EXPECT_EQ(checked.error(), *c.problem);
        }
    }
}

TEST(InstallLocation, RunsOnlyAProgramThatNoUserButRootCanReplace) {
    // A system program: root's all the way up.
    EXPECT_TRUE(checkRootOwnedChain("/bin/sh")) << checkRootOwnedChain("/bin/sh").error();

    const test::TempDir dir;
    const std::filesystem::path folder = dir / "libexec";
    std::filesystem::create_directories(folder);
    const std::filesystem::path helper = folder / "helper";
    test::writeFile(helper, "#!/bin/sh\n");
    ::chmod(folder.c_str(), 0755);
    ::chmod(helper.c_str(), 0755);
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t helperMode;
        bool helperOwnedByOther;
        // The path the message has to name; empty where the fault lies in a folder above the
        // test's own.
        std::string firstBad;
        const char* why;
    };
    // Each mode opens one write bit: 0775 is 0755 plus 020 for the group, 0757 is 0755 plus 002
    // for others. The owner and the modes are set again in every round, so a row does not inherit
    // the fault of the one before.
    const Case cases[] = {
        {"helper writable by its group", 0755, 0775, false, helper.string(),
         "users other than root"},
        {"folder writable by others", 0757, 0755, false, folder.string(), "users other than root"},
        {"helper owned by another user", 0755, 0755, true, helper.string(), "not owned by root"},
        // Everything root's and closed, but a temporary folder above is writable by anybody.
        {"world-writable folder further up", 0755, 0755, false, "", "users other than root"},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.helperOwnedByOther && !root)
            continue;  // giving a file away needs root
        ::chmod(folder.c_str(), c.folderMode);
        ::chmod(helper.c_str(), c.helperMode);
        if (root) {
            // Any owner but 0 will do for the bad row; the next row hands the file back to root.
            EXPECT_EQ(::chown(helper.c_str(), c.helperOwnedByOther ? 65534 : 0, 0), 0);
        }
        const auto checked = checkRootOwnedChain(helper);
        // Ends the test on a wrong success, because the lines below read the error.
        ASSERT_FALSE(checked);
        EXPECT_NE(checked.error().find(c.why), std::string::npos) << checked.error();
        if (!c.firstBad.empty()) {
            // The space marks the end of the path. Without it, the folder's path would also be
            // found in a message about the helper inside it.
            EXPECT_NE(checked.error().find(c.firstBad + " "), std::string::npos) << checked.error();
        }
    }
    if (root) {
        EXPECT_EQ(::chown(helper.c_str(), 0, 0), 0);
    }
    // The link itself lies in the temporary folder that was refused above, yet it must pass,
    // because its target is a system program.
    const auto link = dir / "link";
    std::filesystem::create_symlink("/bin/sh", link);
    EXPECT_TRUE(checkRootOwnedChain(link)) << "a link is judged by what it points to";
    // A path that does not exist is refused, not passed for lack of anything to object to.
    EXPECT_FALSE(checkRootOwnedChain(dir / "missing"));
}

}  // namespace
}  // namespace sw::update
