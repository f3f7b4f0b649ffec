// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The rules every layer shares: UTF-8 replacement and cutting, white space, column letters and
// names, delimiters.
#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <random>
#include <string>

#include "core/csv/delimiters.h"
#include "core/table/column_letters.h"
#include "core/table/column_name.h"
#include "core/text/localization.h"
#include "core/text/utf8.h"

namespace sw {
namespace {

using namespace std::string_literals;

// ICU replaces ill-formed UTF-8 as the Unicode standard recommends: an independent check of
// the one replacement rule, on random bytes biased towards the tricky lead and continuation
// bytes.
TEST(UTF8Rule, ReplacesIllFormedPartsAsICUDoes) {
    std::mt19937 random(11);
    const unsigned char pool[] = {'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                  0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(random() % 8, '\0');
        for (char& b : bytes)
            b = static_cast<char>(pool[random() % std::size(pool)]);
        std::string expected;
        icu::UnicodeString::fromUTF8(bytes).toUTF8String(expected);
        ASSERT_EQ(toValidUTF8(bytes), expected) << testing::PrintToString(bytes);
        ASSERT_EQ(isValidUTF8(bytes), expected == bytes);
    }
}

TEST(UTF8Rule, CutsOnlyAtCharacterBoundaries) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"a\xc3\xa4z", 2, "a"},          // inside ä
        {"a\xc3\xa4z", 3, "a\xc3\xa4"},  // just after it
        {"\xf0\x9f\x98\x80!", 3, ""},    // inside an emoji
        {"\xf0\x9f\x98\x80!", 4, "\xf0\x9f\x98\x80"},
        {"a\x80\x80\x80\x80z", 3, "a\x80\x80"},  // stray continuation bytes are cut anywhere
        {"\xe2\x82z", 1, "\xe2"},                // so is an ill-formed start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " at " + std::to_string(c.maxBytes));
        EXPECT_EQ(utf8Prefix(c.text, c.maxBytes), c.expected);
    }
}

TEST(UTF8Rule, TrimsEveryKindOfWhiteSpace) {
    const std::pair<std::string, std::string> cases[] = {
        {"  Name \t", "Name"},
        {"\r\nName\n", "Name"},
        {"\xc2\xa0Name\xe3\x80\x80", "Name"},              // no-break and ideographic space
        {"\xe2\x80\x83Vor name\xe2\x80\xa8", "Vor name"},  // em space, line separator
        {" \t\xc2\xa0 ", ""},
        {"\xe2\x80\x8bName", "\xe2\x80\x8bName"},  // a zero-width space is no white space
        {"\xffName ", "\xffName"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(trimWhiteSpace(text), expected);
    }
}

TEST(ColumnRules, LettersAndIndicesAreInverse) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [index, letters] : cases) {
        SCOPED_TRACE(letters);
        EXPECT_EQ(columnLetters(index), letters);
        EXPECT_EQ(columnIndex(letters), index);
    }
    EXPECT_EQ(columnIndex("xfd"), 16383);
    for (const char* bad : {"", "A1", "Ä", " A"})
        EXPECT_EQ(columnIndex(bad), std::nullopt) << bad;
    EXPECT_GT(columnIndex(std::string(40, 'Z')), std::int64_t{1} << 40);  // saturates
}

TEST(ColumnRules, NamesComeFromTheTrimmedHeaderElseTheLetters) {
    const DataTable table(DataTable::Rows{{" Kunde ", "\xc2\xa0", ""}, {"a", "b", "c", "d"}});
    EXPECT_EQ(columnName(table, 0, true), "Kunde");
    EXPECT_EQ(columnName(table, 1, true), LF("langColumnN", "B"));
    EXPECT_EQ(columnName(table, 3, true), LF("langColumnN", "D"));  // beyond the header row
    EXPECT_EQ(columnName(table, 0, false), LF("langColumnN", "A"));
}

TEST(DelimiterRules, ParsesCharactersAndNames) {
    const std::pair<std::string, std::optional<char>> cases[] = {
        {";", ';'},    {",", ','},          {"|", '|'},         {"\t", '\t'},        {"tab", '\t'},
        {"TAB", '\t'}, {":", std::nullopt}, {"", std::nullopt}, {";;", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(parseDelimiter(text), expected);
        if (expected) {
            EXPECT_TRUE(isSupportedDelimiter(*expected));
        }
    }
    EXPECT_FALSE(isSupportedDelimiter(':'));
    EXPECT_TRUE(isSupportedDelimiter(kDefaultDelimiter));
}

}  // namespace
}  // namespace sw
