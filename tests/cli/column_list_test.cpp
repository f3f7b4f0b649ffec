// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/column_list.h"

#include <gtest/gtest.h>

namespace sw::cli {
namespace {

// Checks column lists in both directions, from index to letters and from text to indices, and then
// against the width of a table. Parsing knows no width, so it accepts names of any length;
// resolveColumns gets the width and rejects a column that lies beyond it. Both return either a
// value or an error, so the tests assert which one it is before they read it.
TEST(ColumnLetters, FollowTheSpreadsheetNaming) {
    // The cases sit where a letter rolls over or the name grows. Letters count from 1, with no
    // zero digit: ZZ is 26 * 26 + 26 - 1 = 701, so 702 needs a third letter, and XFD is 24 * 676 +
    // 6 * 26 + 4 - 1 = 16383.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "A"},     {25, "Z"},     {26, "AA"},
                                                          {51, "AZ"},   {52, "BA"},    {701, "ZZ"},
                                                          {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [index, letters] : cases) {
        SCOPED_TRACE(letters);
        EXPECT_EQ(columnLetters(index), letters);
        // Parsing is the inverse of naming.
        const auto parsed = parseColumnList(letters);
        ASSERT_TRUE(parsed.has_value());
        ASSERT_EQ(parsed->columns.size(), 1u);
        EXPECT_EQ(parsed->columns[0].index, index);
    }
}

TEST(ColumnList, ParsesListsAndAll) {
    struct Case {
        const char* text;
        bool all;
        // Stays empty for "all", which stands for no fixed indices until a width is known.
        std::vector<std::int64_t> indices;
    };
    const Case cases[] = {
        {"A", false, {0}},
        {"c, a ,AA", false, {0, 2, 26}},  // sorted, lower case and spaces accepted
        {"B,B,b", false, {1}},            // duplicates collapse
        {"A,,B,", false, {0, 1}},         // empty items are ignored
        {"all", true, {}},
        {" ALL ", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseColumnList(c.text);
        ASSERT_TRUE(parsed.has_value()) << parsed.error().description();
        EXPECT_EQ(parsed->all, c.all);
        std::vector<std::int64_t> indices;
        for (const auto& column : parsed->columns)
            indices.push_back(column.index);
        EXPECT_EQ(indices, c.indices);
    }
}

TEST(ColumnList, RejectsWhatIsNoColumnName) {
    struct Case {
        const char* text;
        ColumnListError::Kind kind;
        // The item the error must name; empty when the whole list holds no item.
        const char* item;
    };
    const Case cases[] = {
        {"", ColumnListError::Kind::empty, ""},
        {" , ,", ColumnListError::Kind::empty, ""},
        {"A,1", ColumnListError::Kind::notLetters, "1"},
        {"A-B", ColumnListError::Kind::notLetters, "A-B"},
        {"Ä", ColumnListError::Kind::notLetters, "Ä"},
        {"alle", ColumnListError::Kind::beyondTable, ""},  // letters, so a (far) column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseColumnList(c.text);
        // In this table beyondTable marks text that must parse. "alle" is index 17576 + 12 * 676 +
        // 12 * 26 + 5 - 1 = 26004, which only a table width can rule out.
        if (c.kind == ColumnListError::Kind::beyondTable) {
            ASSERT_TRUE(parsed.has_value());
            continue;
        }
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error().kind, c.kind);
        EXPECT_EQ(parsed.error().item, c.item);
        EXPECT_FALSE(parsed.error().description().empty());
    }
}

TEST(ColumnList, ResolvesAgainstTheTableWidth) {
    const auto all = parseColumnList("all");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(resolveColumns(*all, 3), (std::vector<std::int64_t>{0, 1, 2}));
    // A table without columns makes "all" an empty success, not an error.
    EXPECT_EQ(resolveColumns(*all, 0), std::vector<std::int64_t>{});

    const auto list = parseColumnList("a,C");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(resolveColumns(*list, 3), (std::vector<std::int64_t>{0, 2}));
    // Both sides of the limit: C is the last column of three, but not of two.
    const auto beyond = resolveColumns(*list, 2);
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(beyond.error().kind, ColumnListError::Kind::beyondTable);
    // The list also holds A, which exists, so the error must name the item that fails and not the
    // first one.
    EXPECT_EQ(beyond.error().item, "C");
    EXPECT_NE(beyond.error().description().find("(A to B)"), std::string::npos)
        << beyond.error().description();
    // One column is counted as one, not as "1 columns".
    const auto beyondOne = resolveColumns(*list, 1);
    ASSERT_FALSE(beyondOne.has_value());
    EXPECT_EQ(beyondOne.error().description(),
              "Column C does not exist: the table has one column (A).");

    // A name far too long for any table is still reported as written, not as a wrapped index.
    const auto huge = parseColumnList("zzzzzzzzzzzzzzzzzzzzzzzz");
    ASSERT_TRUE(huge.has_value());
    // 24 letters stand for more than 26^23, far above the 64-bit limit of about 9.2 * 10^18, so
    // the index cannot be computed exactly and the name has to be kept beside it.
    const auto hugeResolved = resolveColumns(*huge, 16384);
    ASSERT_FALSE(hugeResolved.has_value());
    // The name comes back in upper case although it was typed in lower case.
    EXPECT_EQ(hugeResolved.error().item, "ZZZZZZZZZZZZZZZZZZZZZZZZ");
}

}  // namespace
}  // namespace sw::cli
