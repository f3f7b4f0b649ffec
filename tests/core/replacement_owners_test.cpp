// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/replacement_owners.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace sw::internal {
namespace {

using Owner = ReplacementOwners::Owner;

// Through many growths from a tiny first table: every recorded replacement keeps its owner,
// told apart from values that share all but one bit of its identity; tags that were never
// recorded (0 among them, and tags that differ from recorded ones only in their low or high
// bits) have nobody.
TEST(ReplacementOwnersTest, OwnersStayFoundWhileTheTableGrows) {
    std::mt19937_64 random(7);
    ReplacementOwners owners(3);
    std::vector<std::uint64_t> tags;
    std::vector<ValueIdentity> ids;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t tag = random() | 2;  // never 0, and bit 1 set (see below)
        const ValueIdentity id{.high = random(), .low = random()};
        ASSERT_EQ(owners.claim(tag, id), Owner::nobody) << i;
        tags.push_back(tag);
        ids.push_back(id);
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        ASSERT_EQ(owners.ownerOf(tags[i], ids[i]), Owner::self) << i;
        ASSERT_EQ(owners.claim(tags[i], ids[i]), Owner::self) << i;
        const ValueIdentity lowApart{.high = ids[i].high, .low = ids[i].low ^ 1};
        const ValueIdentity highApart{.high = ids[i].high ^ (std::uint64_t{1} << 63),
                                      .low = ids[i].low};
        EXPECT_EQ(owners.ownerOf(tags[i], lowApart), Owner::other) << i;
        EXPECT_EQ(owners.claim(tags[i], highApart), Owner::other) << i;
        // Recorded tags all have bit 1 set: these differ from every one of them.
        EXPECT_EQ(owners.ownerOf(tags[i] ^ 2, ids[i]), Owner::nobody) << i;
    }
    EXPECT_EQ(owners.ownerOf(std::uint64_t{1} << 62, ids[0]), Owner::nobody);
    // A tag of 0 is kept as 1: the two look alike (a needless redraw at worst).
    ReplacementOwners zero(3);
    EXPECT_EQ(zero.claim(0, ids[0]), Owner::nobody);
    EXPECT_EQ(zero.ownerOf(1, ids[0]), Owner::self);
    EXPECT_EQ(zero.ownerOf(0, ids[1]), Owner::other);
}

}  // namespace
}  // namespace sw::internal
