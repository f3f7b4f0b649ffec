// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/version_compare.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::update {
namespace {

TEST(VersionCompare, OrdersVersionsTokenByToken) {
    struct Case {
        const char* published;
        const char* running;
        bool newer;
    };
    const Case cases[] = {
        {"1.10", "1.9", true},
        {"1.9", "1.10", false},
        {"2.0", "2.0", false},
        {"01.2", "1.2", false},  // equal numbers
        {"1.2", "01.2", false},
        {"1.0.0", "1.0", true},  // the extra token is a dot
        {"1.0.1", "1.0", true},
        {"1.0", "1.0.1", false},
        {"2.0", "2.0b3", true},  // a text suffix marks a pre-release
        {"2.0b3", "2.0", false},
        {"2.0b4", "2.0b3", true},
        {"2.0B", "2.0b", false},  // letter case does not count
        {"2.0b", "2.0B", false},
        {"1.0a", "1.0b", false},
        {"1.0.1", "1.0b1", true},  // at the fourth token a dot ranks above text
        {"v2", "1", false},        // text ranks below a number
        {"1", "v2", true},
        {"99999999999999999999", "1", false},  // does not fit: counts as 0
        {"1", "99999999999999999999", true},
        {"9223372036854775807", "9223372036854775806", true},  // the largest that fits
        {"", "1.0", false},
        {"1.0", "", true},  // a number beyond the end of the other is newer
        {"", "", false},
        {"1..2", "1.2", false},  // a dot ranks below a number
        {"1.0 beta-2", "1.0", false},
        {"1.0 Beta-2", "1.0 beta-1", true},
        {"\u00c4", "A\u0308", false},  // composed and decomposed are one character
        {"1\u0301", "1", false},       // a digit with a combining mark is text
        {"\u0661", "0", false},        // other digits are text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.published) + " vs " + c.running);
        EXPECT_EQ(isNewer(c.published, c.running), c.newer);
    }
}

}  // namespace
}  // namespace sw::update
