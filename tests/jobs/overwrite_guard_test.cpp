// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/overwrite_guard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace sw {
namespace {

// Tries wouldOverwriteSource on real files: a target counts as the source when both paths lead to
// the same file, however they are spelled and whichever of them is the link.
TEST(OverwriteGuard, TellsTheSourceFromOtherFiles) {
    const test::TempDir dir;
    test::writeFile(dir / "in.csv", "a\n");
    test::writeFile(dir / "other.csv", "b\n");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(dir / "in.csv", dir / "link.csv");
    std::filesystem::create_hard_link(dir / "in.csv", dir / "hard.csv");

    const std::filesystem::path in = dir / "in.csv";
    EXPECT_TRUE(wouldOverwriteSource(in, in));
    EXPECT_TRUE(wouldOverwriteSource(in, dir / "sub" / ".." / "in.csv"));
    EXPECT_TRUE(wouldOverwriteSource(in, dir.path() / "." / "in.csv"));
    EXPECT_TRUE(wouldOverwriteSource(in, dir / "link.csv"));
    // A hard link is a full name of its own that no tidying of the path turns into in.csv, so
    // comparing paths is not enough here.
    EXPECT_TRUE(wouldOverwriteSource(in, dir / "hard.csv"));
    EXPECT_TRUE(wouldOverwriteSource(dir / "link.csv", in));

    EXPECT_FALSE(wouldOverwriteSource(in, dir / "other.csv"));
    // From here on the targets do not exist, the last not even its folder; the answer must be a
    // plain false.
    EXPECT_FALSE(wouldOverwriteSource(in, dir / "new.csv"));
    EXPECT_FALSE(wouldOverwriteSource(in, dir / "sub" / "in.csv"));
    EXPECT_FALSE(wouldOverwriteSource(in, dir / "missing" / "in.csv"));
}

}  // namespace
}  // namespace sw
