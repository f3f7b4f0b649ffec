// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/payload_unpacker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/update/fake_install.h"

namespace sw::update {
namespace {

using test::TarEntry;
using Type = TarEntry::Type;

// Unpacks `archive` (written to a file first) into a fresh folder `root`.
std::expected<void, std::string> unpack(const test::TempDir& dir, const std::string& archive,
                                        const std::filesystem::path& root,
                                        const UnpackLimits& limits = {}) {
    // unpackPayload reads from a file descriptor, so the archive has to exist as a file before it
    // can be opened.
    test::writeFile(dir / "payload.tar.gz", archive);
    // Creates just the last path component, so the parent must exist. A root that is already there
    // raises no error, which lets one test unpack twice into the same folder.
    std::filesystem::create_directory(root);
    // Opened after the write is complete, so reading starts at the archive's first byte. O_CLOEXEC
    // keeps the descriptor out of programs the process may execute.
    const int fd = ::open((dir / "payload.tar.gz").c_str(), O_RDONLY | O_CLOEXEC);
    // The outcome is held in a variable so that the descriptor, which belongs to this helper, is
    // closed on success and on refusal alike.
    auto result = unpackPayload(fd, root, limits);
    ::close(fd);
    return result;
}

TEST(PayloadUnpacker, UnpacksTheTopFolderContentsWithModesAndInsideLinks) {
    const test::TempDir dir;
    std::vector<TarEntry> entries = test::treeEntries("schleierwerk-2.0-x86_64", "2.0");
    // The folder comes before the entries inside it, and its name still carries the top folder
    // that unpacking strips.
    entries.push_back({"schleierwerk-2.0-x86_64/lib", Type::folder, {}, 0755});
    entries.push_back({"schleierwerk-2.0-x86_64/lib/libx.so.1.2", Type::file, "ELF", 0666});
    // A symbolic link's target is relative to the link's own folder: from lib/, libx.so.1.2 is
    // lib/libx.so.1.2.
    entries.push_back({"schleierwerk-2.0-x86_64/lib/libx.so.1", Type::symlink, "libx.so.1.2"});
    // A ".." in a link target is fine as long as it stays inside: from bin/ one step up is the
    // root, then down into lib.
    entries.push_back({"schleierwerk-2.0-x86_64/bin/lib", Type::symlink, "../lib"});
    // Unlike the symbolic links above, a hard link names its target by the full archive path, top
    // folder included, so unpacking must strip that prefix from the target too. The target comes
    // earlier in the archive.
    entries.push_back({"schleierwerk-2.0-x86_64/lib/copy", Type::hardlink,
                       "schleierwerk-2.0-x86_64/lib/libx.so.1.2"});
    const std::filesystem::path root = dir / "new";
    // The umask belongs to the whole process. Fixing it at 022 makes the expected modes
    // independent of the environment, and it is put back before the first ASSERT can leave the
    // test.
    const mode_t oldMask = ::umask(022);
    const auto result = unpack(dir, test::makeTarGz(entries), root);
    ::umask(oldMask);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(test::readFile(root / "share/schleierwerk/install-kind"), "tar.gz\n");
    // This read follows two links, bin/lib to lib and libx.so.1 to libx.so.1.2, so it fails if
    // either was unpacked wrongly.
    EXPECT_EQ(test::readFile(root / "bin/lib/libx.so.1"), "ELF");
    EXPECT_EQ(test::readFile(root / "lib/copy"), "ELF");
    struct stat info {};
    ASSERT_EQ(::stat((root / "bin/schleierwerk").c_str(), &info), 0);
    // 07777 drops the file type bits and keeps the permission, set-id and sticky bits, so a stray
    // special bit would fail the comparison too.
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(::stat((root / "lib/libx.so.1.2").c_str(), &info), 0);
    // Requested 0666 without the mask's 022 leaves 0644.
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "the umask takes group and other write away";
    // The top folder's contents land directly in the root, so the folder's own name must not
    // appear there.
    EXPECT_FALSE(std::filesystem::exists(root / "schleierwerk-2.0-x86_64"));
}

// Appends a single bad entry to an otherwise complete tree in each case, so that the refusal can
// be traced to that entry. The diagnostic is a part of the expected message and shows that the
// intended rule refused it, not some other error.
TEST(PayloadUnpacker, RefusesEntriesThatLeaveTheTreeOrAreNotFilesFoldersOrLinks) {
    const std::string top = "schleierwerk-2.0-x86_64";
    struct Case {
        const char* name;
        TarEntry entry;
        const char* diagnostic;
    };
    // Link targets are judged from the link's folder: "../../up" in bin/ climbs to the root and
    // then above it, while "../lib" in the test above stops at the root. A hard link has to name
    // something below the top folder, so "other/file" is refused although it is a relative path
    // without "..".
    const Case cases[] = {
        {"dot-dot", {top + "/../evil", Type::file, "x"}, "\"..\""},
        {"dot-dot inside", {top + "/bin/../../evil", Type::file, "x"}, "\"..\""},
        {"absolute path", {"/tmp/evil", Type::file, "x"}, "absolute"},
        {"second top folder", {"other/evil", Type::file, "x"}, "outside the top folder"},
        {"absolute link", {top + "/bin/sh", Type::symlink, "/bin/sh"}, "points outside"},
        {"outward link", {top + "/bin/up", Type::symlink, "../../up"}, "points outside"},
        {"outward hard link",
         {top + "/bin/shadow", Type::hardlink, "/etc/shadow"},
         "points outside"},
        {"hard link out of the top folder",
         {top + "/bin/x", Type::hardlink, "other/file"},
         "points outside"},
        {"FIFO", {top + "/bin/fifo", Type::fifo, {}}, "device, FIFO or socket"},
        {"device node", {top + "/bin/null", Type::characterDevice, {}}, "device, FIFO or socket"},
        {"set-user-id", {top + "/bin/su", Type::file, "x", 04755}, "set-user-id"},
        {"set-group-id folder", {top + "/share/g", Type::folder, {}, 02755}, "set-user-id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new temporary folder per case keeps files of one case from deciding the existence
        // checks of the next.
        const test::TempDir dir;
        std::vector<TarEntry> entries = test::treeEntries(top, "2.0");
        entries.push_back(c.entry);
        const auto result = unpack(dir, test::makeTarGz(entries), dir / "new");
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(c.diagnostic), std::string::npos) << result.error();
        // With the top folder stripped, "../evil" below new/ would be evil beside it, and the link
        // target "../../up" seen from new/bin would be up in the same place.
        EXPECT_FALSE(std::filesystem::exists(dir / "evil"));
        EXPECT_FALSE(std::filesystem::exists(dir / "up"));
    }
}

// Each link stays inside when read on its own; followed through the first, the second leaves.
TEST(PayloadUnpacker, RefusesALinkThatLeavesOnlyThroughAnotherLink) {
    const test::TempDir dir;
    const std::string top = "t";
    std::vector<TarEntry> entries = test::treeEntries(top, "2.0");
    entries.push_back({"t/a", Type::folder, {}, 0755});
    entries.push_back({"t/a/b", Type::folder, {}, 0755});
    // Read from a/b, two steps up reach the root, and share lies inside it, so this link is
    // acceptable.
    entries.push_back({"t/a/b/l", Type::symlink, "../../share"});
    // Read as text, a/b/l/../.. is just a. Followed on disk, a/b/l leads to share, the first ".."
    // to the root and the second one above it.
    entries.push_back({"t/m", Type::symlink, "a/b/l/../.."});
    const auto result = unpack(dir, test::makeTarGz(entries), dir / "new");
    ASSERT_FALSE(result);
    // The message has to name m, which shows that the link l was not the one refused. The name
    // appears without the top folder.
    EXPECT_NE(result.error().find("the link m points outside"), std::string::npos)
        << result.error();
}

TEST(PayloadUnpacker, RefusesWritingThroughALinkAndArchivesWithoutATopFolder) {
    const std::string top = "t";
    {
        const test::TempDir dir;
        // The link's target really exists beside new/, so the refusal cannot come from a dangling
        // link.
        std::filesystem::create_directory(dir / "outside");
        std::vector<TarEntry> entries = test::treeEntries(top, "2.0");
        entries.push_back({"t/out", Type::symlink, "../outside"});  // refused itself
        EXPECT_FALSE(unpack(dir, test::makeTarGz(entries), dir / "new"));
    }
    {
        const test::TempDir dir;
        // A file at the archive's top level has no folder to strip, so the archive is refused
        // instead of being unpacked as it is.
        const auto result =
            unpack(dir, test::makeTarGz({{"file-at-top", Type::file, "x"}}), dir / "new");
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find("not inside a top folder"), std::string::npos);
    }
    {
        const test::TempDir dir;
        // Bytes that are no archive and an archive without entries both count as failures; an
        // empty result must not pass for success.
        EXPECT_FALSE(unpack(dir, "not an archive at all", dir / "new"));
        EXPECT_FALSE(unpack(dir, test::makeTarGz({}), dir / "new"));
    }
}

TEST(PayloadUnpacker, StopsAtTheSizeAndEntryLimits) {
    const std::string top = "t";
    std::vector<TarEntry> entries = test::treeEntries(top, "2.0");
    // 65536 equal bytes compress to very little, so a limit that measured the archive instead of
    // the unpacked contents would not trip here.
    entries.push_back({"t/big", Type::file, std::string(64 * 1024, 'x')});
    const std::string archive = test::makeTarGz(entries);
    std::uint64_t contents = 0;
    // Only the bytes of regular files are added up; folders and links contribute nothing to the
    // size limit.
    for (const TarEntry& entry : entries)
        contents += entry.type == Type::file ? entry.content.size() : 0;
    {
        const test::TempDir dir;
        // The byte limit is inclusive: contents of exactly that size still unpack. The entry limit
        // of 100 is wide enough to play no part.
        EXPECT_TRUE(unpack(dir, archive, dir / "new", {contents, 100}));
    }
    {
        const test::TempDir dir;
        // One byte less is enough to be refused, which pins the boundary exactly.
        const auto result = unpack(dir, archive, dir / "new", {contents - 1, 100});
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find("exceed"), std::string::npos) << result.error();
    }
    {
        const test::TempDir dir;
        // The entry limit is inclusive as well and counts folders along with files. The second
        // call uses another root, so nothing unpacked by the first is in its way.
        EXPECT_TRUE(unpack(dir, archive, dir / "new", {contents, entries.size()}));
        const auto result = unpack(dir, archive, dir / "again", {contents, entries.size() - 1});
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find("more than"), std::string::npos) << result.error();
    }
}

}  // namespace
}  // namespace sw::update
