// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/text_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace sw::internal {
namespace {

TEST(TextHashTest, ShortAndLongTextsThatDifferAnywhereHashApart) {
    const TextHashSeeds seeds{{1, 2, 3, 4, 5, 6, 7, 8}};
    std::vector<std::string> texts = {""};
    // Every text of up to three bytes over a small alphabet, zero bytes included.
    const std::string alphabet = {'a', 'b', '\0', '\xff'};
    for (const char a : alphabet) {
        texts.emplace_back(1, a);
        for (const char b : alphabet) {
            texts.push_back(std::string{a, b});
            for (const char c : alphabet)
                texts.push_back(std::string{a, b, c});
        }
    }
    // Runs of one byte (tail reads overlap), and long texts differing in one byte anywhere.
    for (std::size_t n = 4; n <= 70; ++n)
        texts.emplace_back(n, 'x');
    const std::string base(100, 'y');
    for (std::size_t i = 0; i < base.size(); ++i) {
        std::string changed = base;
        changed[i] = 'z';
        texts.push_back(changed);
    }
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (const std::string& text : texts) {
        const TextHash hash = hashText128(text, seeds);
        EXPECT_TRUE(seen.emplace(hash.high, hash.low).second)
            << "collision for a text of size " << text.size();
    }
    const TextHashSeeds otherSeeds{{9, 10, 11, 12, 13, 14, 15, 16}};
    EXPECT_NE(hashText128("same", seeds), hashText128("same", otherSeeds));
    EXPECT_EQ(hashText128("same", seeds), hashText128(std::string("same"), seeds));
}

}  // namespace
}  // namespace sw::internal
