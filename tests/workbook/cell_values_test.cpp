// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/cell_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sw::xlsx {
namespace {

using F = NumberFormatClass;
using K = CellKind;

// Each code goes through classifyFormatCode, which must judge by unquoted, unescaped tokens of the
// first section. In "0.00;[Red]yyyy" the year stands in the second section, so the format is
// plain. The letter m has two meanings, so its class depends on its neighbours: "mm/yy" is a date,
// "mm:ss" a time.
TEST(NumberFormats, TellDatesAndTimesFromOtherFormats) {
    const struct {
        std::string_view code;
        NumberFormatClass expected;
    } cases[] = {
        {"General", F::plain},
        {"0.00", F::plain},
        {"0.00E+00", F::plain},
        {"#,##0 \"days\"", F::plain},  // quoted letters are no tokens
        {"@", F::plain},
        {"yyyy-mm-dd", F::date},
        {"yyyy\\-mm\\-dd", F::date},
        {"d. mmmm yyyy", F::date},
        {"[$-407]dddd, d. mmmm yyyy;@", F::date},
        {"mm/yy", F::date},  // m before no second: a month
        {"h:mm", F::time},   // m after an hour: minutes
        {"mm:ss", F::time},  // m before a second: minutes
        {"h:mm AM/PM", F::time},
        {"[Red]hh:mm:ss", F::time},  // a colour is no elapsed time
        {"m/d/yy h:mm", F::dateTime},
        {"yyyy-mm-dd hh:mm:ss.000", F::dateTime},
        {"[h]:mm:ss", F::plain},  // a duration stays a number
        {"[mm]:ss", F::plain},
        {"0.00;[Red]yyyy", F::plain},  // only the first section counts
        {"\"Year\" 0", F::plain},
        {"\\d0", F::plain},  // an escaped d
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(classifyFormatCode(c.code), c.expected);
    }
    // Here the class comes from the number of the format alone, since no code is at hand. The
    // answers must use the same classes as the codes above.
    EXPECT_EQ(builtInFormatClass(0), F::plain);
    EXPECT_EQ(builtInFormatClass(14), F::date);
    EXPECT_EQ(builtInFormatClass(20), F::time);
    EXPECT_EQ(builtInFormatClass(22), F::dateTime);
    EXPECT_EQ(builtInFormatClass(46), F::plain);
    EXPECT_EQ(builtInFormatClass(49), F::plain);
}

TEST(StoredNumbers, AreWhatWorkbooksWrite) {
    // A sign, a bare point on either side of the digits and an exponent are all accepted. The last
    // two numbers have 16 and 17 digits, so length alone is no reason to refuse one.
    for (const std::string_view number : {"0", "-12", "+3", "1.5", ".5", "5.", "1E+300", "1.5e-3",
                                          "77932.74000000001", "12345678901234567"})
        EXPECT_TRUE(isStoredNumber(number)) << number;
    // The whole text must be one finite number. Several of these would pass a plain strtod call,
    // such as "inf", "0x10" and " 1", and 1e400 has the right form but overflows a double.
    for (const std::string_view text : {"", "-", ".", "1e", "1e+", "inf", "nan", "1,5", " 1", "1 ",
                                        "0x10", "1e400", "#N/A", "TRUE"})
        EXPECT_FALSE(isStoredNumber(text)) << text;
}

// Serial day numbers as the spreadsheet programs count them, and back.
TEST(Serials, BecomeISOTextsAndBack) {
    // The format says what is wanted, but the value has its say too. Serial 40179.354166666664
    // under a date format still becomes a dateTime, because its fraction times 24 is 8.5 hours,
    // and dropping that would lose 08:30. Likewise 1.75 under a time format keeps its day.
    const struct {
        double serial;
        NumberFormatClass format;
        // The flag moves day 0 to 1904-01-01. From there 1461 days are four years with one leap
        // day, which gives 1908-01-01.
        bool date1904;
        // Nothing means the serial is refused, and then the text must stay empty.
        std::optional<CellKind> kind;
        std::string_view text;
    } cases[] = {
        {40179, F::date, false, K::date, "2010-01-01"},
        {40179.354166666664, F::dateTime, false, K::dateTime, "2010-01-01 08:30:00"},
        {40179.354166666664, F::date, false, K::dateTime, "2010-01-01 08:30:00"},
        {40179, F::dateTime, false, K::dateTime, "2010-01-01 00:00:00"},
        {0.75, F::time, false, K::time, "18:00:00"},
        {1.75, F::time, false, K::dateTime, "1900-01-01 18:00:00"},
        {40179 + 0.25 / 86400, F::dateTime, false, K::dateTime, "2010-01-01 00:00:00.250"},
        {1, F::date, false, K::date, "1900-01-01"},
        {59, F::date, false, K::date, "1900-02-28"},
        {60, F::date, false, K::date, "1900-02-29"},  // the day spreadsheets count in 1900
        {61, F::date, false, K::date, "1900-03-01"},
        {0, F::date, false, K::date, "1899-12-31"},
        {2958465, F::date, false, K::date, "9999-12-31"},
        {0, F::date, true, K::date, "1904-01-01"},
        {1461, F::date, true, K::date, "1908-01-01"},
        {2958466, F::date, false, std::nullopt, ""},
        {-1, F::date, false, std::nullopt, ""},
        {40179, F::plain, false, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serial << (c.date1904 ? " (1904)" : ""));
        std::string text;
        EXPECT_EQ(appendSerialAsISO(text, c.serial, c.format, c.date1904), c.kind);
        EXPECT_EQ(text, c.text);
        // serialOfISO takes no date system, so the way back is compared for the 1900 numbering
        // alone.
        if (c.kind && !c.date1904) {
            const std::optional<double> back = serialOfISO(text, *c.kind);
            ASSERT_TRUE(back.has_value());
            // The texts go down to milliseconds, so the serial may differ by half of one, written
            // here as a fraction of a day.
            EXPECT_NEAR(*back, c.serial, 0.0005 / 86400);
        }
    }
    // The text must fit the kind exactly: a day that exists, an hour below 24, seconds given, and
    // no day before 1899-12-31, which is serial 0.
    for (const auto& [text, kind] : {std::pair{"2010-02-30", K::date},
                                     {"2010-01-01", K::dateTime},
                                     {"24:00:00", K::time},
                                     {"1899-12-30", K::date},
                                     {"2010-01-01 08:30", K::dateTime},
                                     {"x", K::number}}) {
        EXPECT_EQ(serialOfISO(text, kind), std::nullopt) << text;
    }
}

TEST(StoredISODates, AreGivenInOneForm) {
    // The T between day and time becomes a space, a closing Z is dropped and ".5" is filled up to
    // ".500". An offset such as +01:00 is refused, and a refused text leaves the output empty.
    const struct {
        std::string_view stored;
        std::optional<CellKind> kind;
        std::string_view text;
    } cases[] = {
        {"2024-01-31", K::date, "2024-01-31"},
        {"2024-01-31T08:30:00", K::dateTime, "2024-01-31 08:30:00"},
        {"2024-01-31T08:30:00.5Z", K::dateTime, "2024-01-31 08:30:00.500"},
        {"T08:30:00", K::time, "08:30:00"},
        {"08:30:00", K::time, "08:30:00"},
        {"2024-01-31T08:30:00+01:00", std::nullopt, ""},
        {"31.01.2024", std::nullopt, ""},
        {"2024-02-30", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string text;
        EXPECT_EQ(appendStoredISODate(text, c.stored), c.kind);
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
}  // namespace sw::xlsx
