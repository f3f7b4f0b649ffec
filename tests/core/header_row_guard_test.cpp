// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The check of row 1 before a copy is made: which ticked header cells are data.

#include "core/hints/header_row_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hints/given_names.h"
#include "core/table/data_table.h"

namespace sw {
namespace {

using Kind = PersonalDataKind;

// Row 1 is `first`; below it, `below` in five rows.
DataTable tableWith(const std::vector<std::string>& first, const std::vector<std::string>& below) {
    // The braces make `first` the single opening row at index 0, so the table ends up with six
    // rows.
    DataTable::Rows rows{first};
    for (int row = 0; row < 5; ++row)
        rows.push_back(below);
    return DataTable(rows);
}

// Each case becomes a table of one column whose header cell is ticked. An address, phone number or
// IBAN is reported whatever stands below it, while a name counts as data when the column below
// holds names too.
TEST(HeaderRowGuard, FindsDataInTheTickedHeaderCells) {
    // The case "Pohl" depends on "Jürgen Pohl" being in this list: a lone surname is reported
    // there because it turns up again below.
    const std::vector<std::string> names = {"Anna Schubert", "Jürgen Pohl", "Zoë Wagner",
                                            "Müller, Hans", "Kemal Aydın"};
    struct Case {
        const char* what;
        std::string cell;
        std::vector<std::string> column;  // the five values below
        // Column index and kind of each finding; an empty list means the cell passes as a header.
        std::vector<HeaderCellLikeData> expected;
    };
    // Some cases come in pairs that differ in one thing. "Petra Lindner" is data over names but
    // not over numbers, and the two IBANs differ in their last digit, so the check sum decides.
    const Case cases[] = {
        {"e-mail address",
         "anna.schubert@example.org",
         {"x", "y", "z", "w", "v"},
         {{0, Kind::emailAddresses}}},
        {"phone number", "+49 711 123456", {"1", "2", "3", "4", "5"}, {{0, Kind::phoneNumbers}}},
        {"IBAN",
         "DE89 3704 0044 0532 0130 00",
         {"1", "2", "3", "4", "5"},
         {{0, Kind::bankDetails}}},
        {"name over names", "Petra Lindner", names, {{0, Kind::names}}},
        {"last, first over names", "Lindner, Petra", names, {{0, Kind::names}}},
        {"a surname also below", "Pohl", names, {{0, Kind::names}}},
        // A column name, even one shaped like a name, is a header.
        {"column name over names", "Vorname", names, {}},
        {"role over names", "Ansprechpartnerin", names, {}},
        {"unknown word over names", "Teilnehmende", names, {}},
        {"name over numbers", "Petra Lindner", {"12", "13", "14", "15", "16"}, {}},
        {"plain header",
         "E-Mail",
         {"a@example.org", "b@example.org", "c@example.org", "d@example.org", "e@example.org"},
         {}},
        {"number that is no phone", "2024", {"1", "2", "3", "4", "5"}, {}},
        {"IBAN with a wrong check sum",
         "DE89 3704 0044 0532 0130 01",
         {"1", "2", "3", "4", "5"},
         {}},
        {"empty header cell", "", names, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataTable table = [&] {
            DataTable::Rows rows{{c.cell}};
            for (const std::string& value : c.column)
                rows.push_back({value});
            return DataTable(rows);
        }();
        const std::int64_t ticked[] = {0};
        EXPECT_EQ(headerCellsLikeData(table, ticked), c.expected);
    }
}

TEST(HeaderRowGuard, LooksOnlyAtTickedColumnsInOrder) {
    const DataTable table =
        tableWith({"anna@example.org", "Name", "+49 30 1234567", "Jürgen Pohl", "x"},
                  {"b@example.org", "Hans Lenz", "030 5550", "Petra Lindner", "y"});
    // Unticked column 0, a repeated and an out-of-range column, and the order given.
    const std::int64_t ticked[] = {3, 1, 2, 2, 7, -1};
    // Column 2 is ticked twice but reported once, and ahead of column 3 although 3 was ticked
    // first. Column 1 holds a plain header, and 7 and -1 lie outside the five columns.
    const std::vector<HeaderCellLikeData> expected = {{2, Kind::phoneNumbers}, {3, Kind::names}};
    EXPECT_EQ(headerCellsLikeData(table, ticked), expected);
    // A table without rows has no header cell to look at, so the same ticks find nothing.
    EXPECT_TRUE(headerCellsLikeData(DataTable(), ticked).empty());
}

TEST(GivenNames, KnowsCommonNamesAsWrittenAndFolded) {
    for (const char* name :
         {"Anna", "Jürgen", "JÜRGEN", "Zoë", "Hans-Peter", "Małgorzata", "Siobhan"})
        EXPECT_TRUE(isGivenName(name)) << name;
    // Capitals matter here: "anna" is refused though "Anna" passes. Names that are also everyday
    // words, such as "Mark" or "Rose", are refused as well.
    for (const char* word : {"anna", "Lampe", "Mark", "April", "Rose", "GmbH", "", "A"})
        EXPECT_FALSE(isGivenName(word)) << word;
    // The folded form is lower case with "ü" spelled "ue" and "ë" reduced to "e".
    EXPECT_TRUE(isFoldedGivenName("juergen"));
    EXPECT_TRUE(isFoldedGivenName("zoe"));
    // The text must be folded before the call; a capital letter is enough to miss.
    EXPECT_FALSE(isFoldedGivenName("Anna"));
    EXPECT_FALSE(isFoldedGivenName("lamp"));
}

}  // namespace
}  // namespace sw
