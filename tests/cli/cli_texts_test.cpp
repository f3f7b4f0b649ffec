// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/cli_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/localization.h"
#include "support/temp_dir.h"

namespace {

using sw::internal::StringTable;

StringTable loadTable(const char* name) {
    return StringTable::parse(
        sw::test::readFile(std::string(SW_SOURCE_DIR) + "/resources/strings/" + name));
}

// Both languages must offer the same keys, each with placeholders of the same kinds in the
// same order, or a German user would see a text formatted with the wrong arguments.
TEST(CliTexts, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    const StringTable german = loadTable("cli-de.po");
    const StringTable english = loadTable("cli-en.po");
    ASSERT_FALSE(english.entries().empty());
    ASSERT_EQ(german.entries().size(), english.entries().size());
    for (std::size_t i = 0; i < english.entries().size(); ++i) {
        const auto& [key, englishText] = english.entries()[i];
        SCOPED_TRACE(key);
        EXPECT_EQ(german.entries()[i].first, key);
        const auto germanSignature = sw::internal::placeholderSignature(german.entries()[i].second);
        const auto englishSignature = sw::internal::placeholderSignature(englishText);
        ASSERT_TRUE(englishSignature.has_value());
        EXPECT_EQ(germanSignature, englishSignature);
        EXPECT_NE(german.entries()[i].second, englishText);
    }
}

TEST(CliTexts, LookupUsesTheEmbeddedTablesAndChecksArguments) {
    // The test main sets an English environment.
    EXPECT_EQ(sw::cli::text("langCliReading"), "Reading");
    EXPECT_EQ(sw::cli::text("langCliNoSuchKey"), "langCliNoSuchKey");
    EXPECT_EQ(sw::cli::textf("langCliErrColumnBeyond", "D", 3, "C"),
              "Column D does not exist: the table has 3 columns (A to C).");
    // A wrong argument kind yields the raw text, never a wrong read.
    EXPECT_EQ(sw::cli::textf("langCliErrColumnBeyond", "D", "3", "C"),
              sw::cli::text("langCliErrColumnBeyond"));
}

}  // namespace
