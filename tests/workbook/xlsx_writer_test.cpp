// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text/localization.h"
#include "support/temp_dir.h"
#include "workbook/sheet_name.h"
#include "workbook/xlsx_reader.h"
#include "workbook/zip_reader.h"

namespace sw {
namespace {

using namespace std::string_literals;
using test::TempDir;

// The newline at its end is part of the value. FixedPartsHaveTheirLengthsAndOneLineBreak relies on
// that: it finds one '\n' in a whole part, so the XML after the declaration has to be a single
// line.
constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Holds the declaration again plus the opening worksheet element, and stops where a sheet's own
// content begins. The golden strings below continue it with sheetViews when there is a frozen
// header, or directly with sheetData.
constexpr std::string_view kSheetHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

// Counts in copies of the piece, not in bytes: 40 copies of a two-byte letter give 80 bytes but 40
// characters. A count of zero or less gives an empty string.
std::string repeat(std::string_view piece, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) {
        s += piece;
    }
    return s;
}

TEST(XlsxWriterParts, FixedPartsHaveTheirLengthsAndOneLineBreak) {
    struct Case {
        std::string_view name;
        std::string_view xml;
        std::size_t length;
    };
    // The lengths are byte counts of the whole part, declaration and line break included. An edit
    // to one of these constants, even of a single space, has to be matched by a new number here.
    const Case cases[] = {
        {"[Content_Types].xml", xlsx::kContentTypesXML, 680},
        {"_rels/.rels", xlsx::kRootRelsXML, 296},
        {"xl/_rels/workbook.xml.rels", xlsx::kWorkbookRelsXML, 424},
        {"xl/styles.xml", xlsx::kStylesXML, 1264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.xml.size(), c.length);
        EXPECT_TRUE(c.xml.starts_with(kDeclaration));
        // The declaration checked just above already holds one '\n', so a count of 1 leaves none
        // for the body. The next check rules out carriage returns and tabs as well.
        EXPECT_EQ(std::count(c.xml.begin(), c.xml.end(), '\n'), 1);
        EXPECT_EQ(c.xml.find_first_of("\r\t"), std::string_view::npos);
    }
    // This is the bold font that the second cell format selects with fontId="1". Fonts are
    // addressed by their position in the list, so inserting one ahead of it would turn the header
    // format to another font.
    EXPECT_NE(xlsx::kStylesXML.find("<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font>"),
              std::string_view::npos);
    // Cell formats 0 normal, 1 bold header, 2-4 the ISO date, date-time and time formats.
    EXPECT_NE(xlsx::kStylesXML.find("<cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" "
                                    "fillId=\"0\" borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"0\" "
                                    "fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
                                    "applyFont=\"1\"/><xf numFmtId=\"164\""),
              std::string_view::npos);
    // The doubled backslash is C++ escaping; the part itself contains yyyy\-mm\-dd, where the
    // backslash makes the hyphen a literal character of the format. Ids below 164 belong to
    // built-in number formats, so custom ones start there, and the cell formats refer to these
    // same ids.
    EXPECT_NE(xlsx::kStylesXML.find("<numFmts count=\"3\"><numFmt numFmtId=\"164\" "
                                    "formatCode=\"yyyy\\-mm\\-dd\"/><numFmt numFmtId=\"165\" "
                                    "formatCode=\"yyyy\\-mm\\-dd hh:mm:ss\"/><numFmt "
                                    "numFmtId=\"166\" formatCode=\"hh:mm:ss\"/></numFmts>"),
              std::string_view::npos);
}

TEST(XlsxWriterParts, WorkbookWrapsTheEscapedSheetName) {
    const std::string xml = xlsx::workbookXML("R&D \"Q1\" <x>");
    const std::string name = "R&amp;D &quot;Q1&quot; &lt;x&gt;";
    // 231 bytes stand before the escaped name and 47 after it. The name grows from 11 to 32 bytes
    // through escaping, so this part has 310 bytes. The sum would also expose a name that was
    // written raw or escaped twice, before the checks of its surroundings.
    ASSERT_EQ(xml.size(), 231 + name.size() + 47);
    EXPECT_TRUE(xml.starts_with(kDeclaration));
    EXPECT_TRUE(xml.ends_with("<sheets><sheet name=\"" + name +
                              "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"));
    EXPECT_NE(xml.find("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                       "main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                       "relationships\">"),
              std::string::npos);
}

TEST(XlsxWriterSheet, HeaderTableGolden) {
    // Header numbers stay bold text; text columns never become numbers; empty cells and
    // missing cells write nothing, yet every row keeps its element.
    const DataTable table({{"id", "name", "2024"},
                           {"1", "Anna <A&B>", "-0.25"},
                           {},
                           {"", "", "3E+7"},
                           {"007", "", "", "x"}});
    // The last argument lists zero-based text columns. Columns 1 and 2 make B and C text, so -0.25
    // and 3E+7 become inline strings although both would pass as numbers. Column 0 is not listed,
    // so "1" in A2 is a number, while "007" in A5 stays text because of its leading zeros. The
    // indexes 99 and -1 match no column and must change nothing.
    const std::string xml = xlsx::sheetXML(table, true, {1, 2, 99, -1});
    const std::string expected =
        std::string(kSheetHead) +
        "<sheetViews><sheetView workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" "
        "activePane=\"bottomLeft\" state=\"frozen\"/></sheetView></sheetViews><sheetData>"
        "<row r=\"1\">"
        "<c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">id</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">name</t></is></c>"
        "<c r=\"C1\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">2024</t></is></c>"
        "</row>"
        "<row r=\"2\">"
        "<c r=\"A2\"><v>1</v></c>"
        "<c r=\"B2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">Anna &lt;A&amp;B&gt;</t></is>"
        "</c>"
        "<c r=\"C2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">-0.25</t></is></c>"
        "</row>"
        "<row r=\"3\"></row>"
        "<row r=\"4\">"
        "<c r=\"C4\" t=\"inlineStr\"><is><t xml:space=\"preserve\">3E+7</t></is></c>"
        "</row>"
        "<row r=\"5\">"
        "<c r=\"A5\" t=\"inlineStr\"><is><t xml:space=\"preserve\">007</t></is></c>"
        "<c r=\"D5\" t=\"inlineStr\"><is><t xml:space=\"preserve\">x</t></is></c>"
        "</row>"
        "</sheetData></worksheet>";
    // The last row is longer than the header row and still gets its cell D5, so the width of the
    // header does not limit the rows below it. Cells left out do not shift their neighbours, since
    // each cell that is written carries its own reference.
    EXPECT_EQ(xml, expected);
}

TEST(XlsxWriterSheet, WithoutHeaderNumbersAreNumbersFromRowOne) {
    // No column is forced to text here, so the text alone decides: " 12" stays a string because of
    // its leading space, and the tab in "a\tb" is written as it is. Without a header there is no
    // sheetViews element, and "2024" in the first row becomes a number.
    const DataTable table({{"2024", " 12", "-0.25"}, {"a\tb", "3E+7"}});
    const std::string xml = xlsx::sheetXML(table, false, {});
    EXPECT_EQ(xml, std::string(kSheetHead) +
                       "<sheetData><row r=\"1\"><c r=\"A1\"><v>2024</v></c>"
                       "<c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> 12</t></is></c>"
                       "<c r=\"C1\"><v>-0.25</v></c></row>"
                       "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                       "a\tb</t></is></c><c r=\"B2\"><v>3E+7</v></c></row>"
                       "</sheetData></worksheet>");
}

TEST(XlsxWriterSheet, EmptyTablesHaveEmptySheetDataAndNoPane) {
    // The header flag alone must not produce a frozen pane: with no rows there is no header row to
    // freeze. The text column 0 does not exist in this table either, and must be ignored.
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header);
        EXPECT_EQ(xlsx::sheetXML(DataTable(), header, {0}),
                  std::string(kSheetHead) + "<sheetData></sheetData></worksheet>");
    }
}

TEST(XlsxWriterSheet, ReferencesBeyondZAndPastRowNine) {
    // Index 26 is the first column with two letters, so "x" lands in AA. The 27 empty cells around
    // it write nothing, which makes a wrong reference easy to see.
    std::vector<std::string> wide(28);
    wide[26] = "x";
    // The rows start out empty. Index 2 is row 3 and index 11 is row 12, because sheet rows count
    // from one; this covers a row number with two digits as well.
    DataTable::Rows rows(12);
    rows[2] = wide;
    rows[11] = {"y"};
    const std::string xml = xlsx::sheetXML(DataTable(rows), false, {});
    EXPECT_NE(xml.find("<c r=\"AA3\" t=\"inlineStr\">"), std::string::npos);
    EXPECT_NE(xml.find("<row r=\"12\"><c r=\"A12\" t=\"inlineStr\">"), std::string::npos);
}

TEST(XlsxWriterSheet, GrowsPastItsFirstGuessForTextsThatExpand) {
    // Quotes grow sixfold when escaped: far beyond the room reserved for ordinary text.
    const std::string quotes(100'000, '"');
    // Each quote becomes the six bytes of &quot;, so one cell grows from 100,000 to 600,000 bytes
    // and the three cells together to 1.8 million. The cells are also far longer than writeXLSX
    // accepts: sheetXML formats them without applying that limit.
    const std::string expectedText = repeat("&quot;", 100'000);
    const DataTable table({{quotes, quotes}, {quotes}});
    const std::string xml = xlsx::sheetXML(table, false, {});
    // The match runs from the end of B1 into the start of row 2, so text lost or doubled where the
    // output had to grow would break it. The ending is checked separately for the last cell.
    EXPECT_NE(xml.find("<c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + expectedText +
                       "</t></is></c></row><row r=\"2\">"),
              std::string::npos);
    EXPECT_TRUE(xml.ends_with(expectedText + "</t></is></c></row></sheetData></worksheet>"));
}

TEST(XlsxWriterSheet, ReportsProgressUpToOne) {
    DataTable::Rows rows(20'000, std::vector<std::string>{"a"});
    std::vector<double> seen;
    (void)xlsx::sheetXML(DataTable(rows), false, {}, [&](double f) { seen.push_back(f); });
    // Must be an ASSERT: front() and back() below are undefined on an empty vector, so the test
    // has to stop here if the callback was not called.
    ASSERT_FALSE(seen.empty());
    // Equal neighbours pass as sorted, so the same fraction may be reported twice, but it may not
    // go back. The last value has to be exactly 1.0, not a sum of steps that comes close to it.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0.0);
    EXPECT_EQ(seen.back(), 1.0);
}

TEST(XlsxWriterCells, NumberDetection) {
    struct Case {
        std::string_view text;
        bool number;
    };
    // At most 15 digits are accepted, and digits of the exponent count while sign and point do
    // not: 1.2345678901234e5 has 14 + 1 and passes, 1.2345678901234e15 has 14 + 2 and stays text.
    // Near the lower end, 2.3e-308 is still a normal double, but 2.2e-308 lies below the smallest
    // one (about 2.225e-308) and is refused. A mantissa of zero passes with an exponent of any
    // size here, since the value is zero anyway.
    const Case cases[] = {
        {"0", true},
        {"-0", true},
        {"12", true},
        {"-0.25", true},
        {"3E+7", true},
        {"3e-7", true},
        {"1.5E7", true},
        {"123456789012345", true},      // 15 digits
        {"1234567890123456", false},    // 16 digits
        {"1234567890.12345", true},     // 15 digits with a point
        {"1234567890.123456", false},   // 16
        {"1e400000000000000", false},   // 16 digits with the exponent
        {"1.2345678901234e5", true},    // 14 + 1
        {"1.2345678901234e15", false},  // 14 + 2
        {"007", false},
        {"00", false},
        {"+1", false},
        {"1,5", false},
        {"1.", false},
        {".5", false},
        {"-", false},
        {"", false},
        {"1e", false},
        {"1e+", false},
        {"--1", false},
        {" 1", false},
        {"1 ", false},
        {"1.2.3", false},
        {"0x10", false},
        {"1E5x", false},
        {"١٢", false},  // Arabic-Indic digits are not ASCII digits
        // The value has to fit in a double: beyond it a reader would see infinity or 0.
        {"1e308", true},
        {"1.7e308", true},
        {"1.8e308", false},
        {"1e400", false},
        {"-1e400", false},
        {"2.3e-308", true},
        {"2.2e-308", false},
        {"1e-400", false},
        {"0e-400", true},
        {"0.000e999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A false result is not an error: such a text is written as an inline string and keeps its
        // characters. That is why doubtful forms such as "1." or "+1" are refused rather than
        // normalised.
        EXPECT_EQ(xlsx::isNumberText(c.text), c.number);
    }
}

TEST(XlsxWriterCells, ColumnLetters) {
    // Column letters are not plain base 26, because there is no digit for zero: after Z (25) comes
    // AA (26), and after ZZ (26 + 26 * 26 - 1 = 701) comes AAA. The indexes are zero-based, so
    // 16383 is the 16,384th column, XFD.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, "A"},   {1, "B"},   {25, "Z"},   {26, "AA"},   {27, "AB"},
        {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"},
    };
    for (const auto& [column, letters] : cases) {
        SCOPED_TRACE(column);
        EXPECT_EQ(xlsx::columnLetters(column), letters);
    }
}

// Attribute values (the sheet name) drop what XML cannot hold; cell text keeps it as escapes
// and escapes an underscore that would otherwise read back as one.
TEST(XlsxWriterCells, Escaping) {
    struct Case {
        std::string_view name;
        // Has to be a std::string built with the s suffix where the input contains a zero byte.
        // From a plain literal the conversion would stop at that byte, and the case would silently
        // test less.
        std::string input;
        std::string attribute;
        std::string cell;  // where it differs from `attribute`
    };
    // The least obvious cases are those where escaping creates an escape. In "_x0041" followed by
    // byte 1, that byte becomes _x0001_, whose first underscore would complete _x0041_ and read
    // back as "A". So the earlier underscore is escaped too, giving _x005F_x0041_x0001_. With a
    // tab as the next character nothing is escaped, no underscore follows, and the text stays as
    // it is.
    const Case cases[] = {
        {"markup", "a&b\"c<d>e'f", "a&amp;b&quot;c&lt;d&gt;e'f", {}},
        {"tab and line feed stay", "a\tb\nc", "a\tb\nc", {}},
        {"carriage return survives XML line-end handling", "a\r\nb", "a&#13;\nb", {}},
        {"other controls", "a\x01z\x1f\x00!"s, "az!", "a_x0001_z_x001F__x0000_!"},
        {"DEL and C1 controls stay", "\x7f\xc2\x85", "\x7f\xc2\x85", {}},
        {"U+FFFE and U+FFFF", "a\xef\xbf\xbe\xef\xbf\xbfz", "az", "a_xFFFE__xFFFF_z"},
        {"U+FFFD and U+FFEF stay", "\xef\xbf\xbd\xef\xbf\xaf", "\xef\xbf\xbd\xef\xbf\xaf", {}},
        {"multi-byte letters and emoji stay",
         "\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80",
         "\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80",
         {}},
        {"text that reads as an escape", "_x0041_ _x005F_ _xd83d_", "_x0041_ _x005F_ _xd83d_",
         "_x005F_x0041_ _x005F_x005F_ _x005F_xd83d_"},
        {"text that reads as an escape once the next character is escaped",
         "_x0041\x01 _x0A04\xef\xbf\xbe _x0041\t", "_x0041 _x0A04 _x0041\t",
         "_x005F_x0041_x0001_ _x005F_x0A04_xFFFE_ _x0041\t"},
        {"underscores that read as no escape",
         "_ __x41_ _X0041_ _x004G_ snake_case_x",
         "_ __x41_ _X0041_ _x004G_ snake_case_x",
         {}},
        {"stray continuation byte", "a\x80z", "a\xef\xbf\xbdz", {}},
        {"Latin-1 byte", "\xe4x", "\xef\xbf\xbdx", {}},
        {"overlong form", "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd", {}},
        {"encoded surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", {}},
        {"beyond U+10FFFF",
         "\xf4\x90\x80\x80",
         "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd",
         {}},
        // The start of a sequence that could still have become a character is one bad
        // character, replaced once (the program's one UTF-8 rule).
        {"sequence cut at the end", "ab\xe2\x82", "ab\xef\xbf\xbd", {}},
        {"empty", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both functions append to the string they are given. The "<" already in it must survive
        // unescaped, which shows that they neither clear the string nor escape what was there
        // before.
        std::string attribute = "<";
        xlsx::appendEscapedXML(attribute, c.input);
        EXPECT_EQ(attribute, "<" + c.attribute);
        std::string cell = "<";
        xlsx::appendEscapedCellText(cell, c.input);
        // An empty `cell` in the table means the same result as for an attribute, so a case cannot
        // express that the cell text alone comes out empty. The case with empty input needs no
        // such distinction.
        EXPECT_EQ(cell, "<" + (c.cell.empty() ? c.attribute : c.cell));
    }
}

// What the writer writes, the reader reads back cell for cell: texts with characters XML cannot
// hold, texts that look like escapes, in the header and below it.
TEST(XlsxWrite, TextsReadBackAsWritten) {
    // Each row tries another kind of trouble: control characters and noncharacters, texts that
    // already contain an escaped underscore, and _xD83D__xDE00_, which spells the two UTF-16
    // halves of the emoji in the next cell. If the underscores were not escaped on writing, that
    // text would come back as something else.
    const DataTable table({
        {"head\x01er", "_x0000_", "snake_case"},
        {"a\x01z\x1f\x00!"s, "_x005F_x0000_", "\xef\xbf\xbe|\xef\xbf\xbf", "cr\r\nlf"},
        {"_xD83D__xDE00_", "\xf0\x9f\x98\x80", "__x0041__", "tab\there"},
    });
    const TempDir dir;
    ASSERT_TRUE(writeXLSX(table, "S", true, {}, dir / "t.xlsx"));
    const auto document = XLSXDocument::open(dir / "t.xlsx");
    // Stops the test before the dereference below, which needs a document. The description is
    // evaluated only on failure, when there is an error to describe.
    ASSERT_TRUE(document.has_value()) << document.error().description();
    const auto read = (*document)->table(0);
    ASSERT_TRUE(read.has_value()) << read.error().description();
    // The header has three cells and the other rows have four, so the expected rows are padded
    // with an empty string before the comparison.
    DataTable::Rows expected = table.toRows();
    for (auto& row : expected) {
        row.resize(4);  // the reader gives the rectangle
    }
    EXPECT_EQ(read->toRows(), expected);
}

TEST(XlsxSheetName, Sanitising) {
    const std::string emoji = "\xf0\x9f\x98\x80";  // one character, two UTF-16 units
    const std::string eAcute = "e\xcc\x81";        // e + combining acute: one character
    struct Case {
        std::string_view name;
        std::string input;
        std::string expected;
    };
    // The expected names follow from an order of steps: forbidden characters go first, then spaces
    // and apostrophes at the ends, then the cut, then the ends again. "/'x'/" needs the first trim
    // after the removal. Thirty letters plus "'y" are 32 units; the cut to 31 exposes the
    // apostrophe, and the second trim removes it. In "controls removed" the literal is split
    // because \x01c would be read as one hexadecimal escape.
    const Case cases[] = {
        {"forbidden characters", "Q1/Q2 [plan]?", "Q1Q2 plan"},
        {"all seven", "a[b]c:d*e?f/g\\h", "abcdefgh"},
        {"only forbidden", "[]:*?/\\", "Fallback"},
        {"only apostrophes and spaces", " ' '' ", "Fallback"},
        {"empty", "", "Fallback"},
        {"trimmed ends, inner kept", "' it's here '", "it's here"},
        {"apostrophe exposed by removal", "/'x'/", "x"},
        {"controls removed",
         "a\tb\x01"
         "c\n",
         "abc"},
        {"U+FFFF removed", "a\xef\xbf\xbf", "a"},
        {"not UTF-8", "a\xff", "a\xef\xbf\xbd"},
        {"31 kept", std::string(31, 'x'), std::string(31, 'x')},
        {"40 cut to 31", "abcdefghijklmnopqrstuvwxyz0123456789ABCD",
         "abcdefghijklmnopqrstuvwxyz01234"},
        {"umlauts count once", repeat("\xc3\xa4", 40), repeat("\xc3\xa4", 31)},
        {"emoji fill 31 UTF-16 units", repeat(emoji, 20), repeat(emoji, 15)},
        {"emoji not split at unit 31", std::string(30, 'x') + emoji, std::string(30, 'x')},
        {"combining marks not split", std::string(30, 'x') + eAcute, std::string(30, 'x')},
        {"combining marks within limit", std::string(29, 'x') + eAcute,
         std::string(29, 'x') + eAcute},
        {"cut leaves a trailing apostrophe", std::string(30, 'x') + "'y", std::string(30, 'x')},
        {"cut leaves trailing spaces", std::string(28, 'x') + "   y", std::string(28, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is 31 UTF-16 units, and the cut falls between whole characters: fifteen emoji
        // take 30 units, and a sixteenth would make 32, so one unit stays unused.
        EXPECT_EQ(sanitizeSheetName(c.input, "Fallback"), c.expected);
    }
    // One character of 41 code units (a letter with 40 combining marks) cannot be cut without
    // splitting it, so the fallback is used.
    EXPECT_EQ(sanitizeSheetName("e" + repeat("\xcc\x81", 40), "Fallback"), "Fallback");
    EXPECT_EQ(sanitizeSheetName("?", ""), "");
    // The form with one argument falls back to the localised default name. Comparing two calls
    // instead of a fixed text keeps the check valid in whatever language is active.
    EXPECT_EQ(sanitizeSheetName("*"), sanitizeSheetName("", L("langDefaultSheetName")));
}

// Fixed time so archive bytes are reproducible.
const auto kTime = std::chrono::system_clock::time_point(std::chrono::seconds(1'710'000'000));

TEST(XlsxWrite, PackageHoldsSixPartsInOrder) {
    const DataTable table({{"h"}, {"1"}});
    TempDir dir;
    const auto path = dir / "out.xlsx";
    ASSERT_TRUE(writeXLSX(table, "Daten & mehr", true, {}, path, {}, kTime));
    const std::string bytes = test::readFile(path);

    auto reader = ZipReader::open(bytes);
    ASSERT_TRUE(reader);
    // The expected contents come from the same constants and functions that the tests above pin
    // down, so this test is about packaging: the names, the order and unchanged bytes.
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml", std::string(xlsx::kContentTypesXML)},
        {"_rels/.rels", std::string(xlsx::kRootRelsXML)},
        {"xl/workbook.xml", xlsx::workbookXML("Daten & mehr")},
        {"xl/_rels/workbook.xml.rels", std::string(xlsx::kWorkbookRelsXML)},
        {"xl/styles.xml", std::string(xlsx::kStylesXML)},
        {"xl/worksheets/sheet1.xml", xlsx::sheetXML(table, true, {})},
    };
    // Together with the lookups by name below, the equal count means that the archive has no
    // additional part.
    ASSERT_EQ((*reader)->entryNames().size(), parts.size());
    // Starts below zero because the first local header can lie at offset 0 and still has to count
    // as later. The offsets show the physical order in the file, which the list of names alone
    // would not prove.
    std::int64_t previousOffset = -1;
    for (const auto& [name, content] : parts) {
        SCOPED_TRACE(name);
        const auto entry = (*reader)->entry(name);
        ASSERT_TRUE(entry);
        EXPECT_GT(entry->localHeaderOffset, previousOffset);
        previousOffset = entry->localHeaderOffset;
        EXPECT_EQ((*reader)->read(name), content);
    }
}

// The position in the result serves as the column, since the index from the callback is dropped.
// Empty cells therefore have to be visited too: for {"", "", "3"} a skipped cell would move the 3
// from C to another column, and the comparison with sheetXML would fail. The views do not copy the
// text, so the table must outlive them.
std::vector<std::string_view> cellsOf(const DataTable& table, std::size_t row) {
    std::vector<std::string_view> cells;
    table.forEachCell(row, [&](std::size_t, std::string_view text) { cells.push_back(text); });
    return cells;
}

// Counts the direct entries of the folder, without descending into subfolders. The empty braces
// become a default iterator, which is the end of a directory listing. Writers use this count to
// show that no temporary file is left beside the target.
std::size_t entryCount(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The row writer streams the sheet into the archive: the part read back is the exact text the
// formatter makes, for a small fixture and for a sheet of many pieces (the local header is then
// filled in after the file has been written well past it).
TEST(XLSXRowWriter, StreamsTheSheetTextIntoTheArchive) {
    // With the header this makes 60,000 rows. The names come from arithmetic instead of a random
    // source, so each run has the same text; the largest product, 59,999 * 7919, is about 475
    // million and fits in a 32-bit int.
    DataTable::Rows many{{"Name", "Zahl", "Notiz"}};
    for (int r = 1; r < 60'000; ++r)
        many.push_back({"Zoë " + std::to_string(r * 7919 % 100'003), std::to_string(r),
                        r % 7 == 0 ? "a < b & \"c\"" : ""});
    // The small table has an empty row and rows of unequal length. The last one has no rows at
    // all: finish() then has to produce a sheet without the frozen pane, although the writer was
    // created with a header.
    const DataTable tables[] = {DataTable({{"h1", "h2"}, {"1", "x&y"}, {}, {"", "", "3"}}),
                                DataTable(many), DataTable()};
    for (const DataTable& table : tables) {
        SCOPED_TRACE(table.rowCount());
        const TempDir dir;
        auto writer = XLSXRowWriter::create(dir / "out.xlsx", "S", true, {1}, kTime);
        ASSERT_TRUE(writer);
        for (std::size_t r = 0; r < table.rowCount(); ++r)
            ASSERT_TRUE(writer->appendRow(cellsOf(table, r)));
        // The count includes the header, which is appended like any other row. It is read before
        // finish(), which completes the file.
        EXPECT_EQ(writer->rowCount(), table.rowCount());
        ASSERT_TRUE(writer->finish());
        EXPECT_EQ(entryCount(dir.path()), 1u);
        auto reader = ZipReader::open(test::readFile(dir / "out.xlsx"));
        ASSERT_TRUE(reader);
        const auto sheet = (*reader)->read("xl/worksheets/sheet1.xml");
        ASSERT_TRUE(sheet);
        // Compares inside EXPECT_TRUE so that a mismatch does not print both texts, which run to
        // megabytes for the large table.
        EXPECT_TRUE(*sheet == xlsx::sheetXML(table, true, {1}));
        EXPECT_EQ((*reader)->read("xl/workbook.xml"), xlsx::workbookXML("S"));
    }
    // The small fixture, byte for byte.
    const TempDir dir;
    // Without a header and without text columns, "7" becomes a number. The empty second cell
    // writes nothing, yet the third keeps its place as C1, and its carriage return is written as
    // &#13;.
    auto writer = XLSXRowWriter::create(dir / "small.xlsx", "S", false, {}, kTime);
    ASSERT_TRUE(writer);
    const std::vector<std::string_view> row = {"7", "", "a\rb"};
    ASSERT_TRUE(writer->appendRow(row));
    ASSERT_TRUE(writer->finish());
    auto reader = ZipReader::open(test::readFile(dir / "small.xlsx"));
    ASSERT_TRUE(reader);
    EXPECT_EQ((*reader)->read("xl/worksheets/sheet1.xml"),
              std::string(kSheetHead) +
                  "<sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"C1\" "
                  "t=\"inlineStr\"><is><t xml:space=\"preserve\">a&#13;b</t></is></c></row>"
                  "</sheetData></worksheet>");
}

// A row that does not fit, or a writer given up half way, leaves no file and no temporary file,
// and an existing file as it was.
TEST(XLSXRowWriter, AFailedOrUnfinishedWriteLeavesNothingBehind) {
    const TempDir dir;
    const auto path = dir / "keep.xlsx";
    test::writeFile(path, "earlier");
    {
        auto writer = XLSXRowWriter::create(path, "S", false, {}, kTime);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->appendRow(std::vector<std::string_view>{"a", "b"}));
        // One column more than a sheet can hold. The row before it was accepted, so the writer
        // already has work in progress when it refuses this one.
        const std::vector<std::string_view> wide(kMaxXLSXColumns + 1, "v");
        const auto refused = writer->appendRow(wide);
        ASSERT_FALSE(refused);
        // The error gives the size the table would have had: two rows, counting the refused one,
        // and the width of that row.
        EXPECT_EQ(refused.error(), (XLSXWriteError{XLSXTableTooLarge{2, kMaxXLSXColumns + 1}}));
        // The writer still exists here, so the temporary file has to be removed at the refusal
        // itself and not just in the destructor. The single entry is the earlier file.
        EXPECT_EQ(entryCount(dir.path()), 1u);
        // The first error sticks: a row that would fit gets the same answer, and so does finish().
        // A caller can therefore append many rows and look at the result of finish() alone without
        // losing the cause.
        EXPECT_EQ(writer->appendRow(std::vector<std::string_view>{"c"}), refused);
        EXPECT_EQ(writer->finish(), refused);
    }
    {
        // This writer meets no error. It is destroyed without finish(), so cleaning up and leaving
        // the target alone depend on the destructor.
        auto writer = XLSXRowWriter::create(path, "S", false, {}, kTime);
        ASSERT_TRUE(writer);
        for (int r = 0; r < 50'000; ++r)
            ASSERT_TRUE(writer->appendRow(std::vector<std::string_view>{"row", "of", "text"}));
    }  // dropped unfinished
    EXPECT_EQ(test::readFile(path), "earlier");
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

// Spreadsheet programs keep at most 32 767 characters (UTF-16 code units) in a cell and report a
// workbook with a longer one as damaged: such a table is refused, naming the cell, and nothing
// is left behind.
TEST(XlsxWrite, RefusesCellsLongerThanSpreadsheetsHold) {
    // 16,384 emoji are 32,768 code units, one above the limit. Dropping the first four bytes below
    // removes one whole emoji and leaves 32,766; emoji alone cannot reach the odd number 32,767.
    std::string emoji;
    for (int i = 0; i < 16'384; ++i)
        emoji += "\xF0\x9F\x98\x80";  // two code units each
    // The two-byte letters separate the possible measures: 32,767 of them take 65,534 bytes and
    // must still fit, so a limit counted in bytes would wrongly refuse them.
    const struct {
        std::string_view name;
        std::string text;
        bool fits;
    } cases[] = {
        {"32 767 letters", std::string(32'767, 'x'), true},
        {"32 768 letters", std::string(32'768, 'x'), false},
        {"32 767 two-byte letters", repeat("\xC3\xA4", 32'767), true},
        {"32 768 code units in emoji", emoji, false},
        {"32 766 code units in emoji", emoji.substr(4), true},
    };
    const TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataTable::Rows rows(1234, {"a", "b"});
        // The long text sits in the last row, so the refusal comes after 1,233 good rows and has
        // to undo whatever was written for them.
        rows[1233][1] = c.text;
        const auto path = dir / "long.xlsx";
        const auto written = writeXLSX(DataTable(rows), "S", true, {}, path);
        if (c.fits) {
            EXPECT_TRUE(written.has_value()) << written.error().description();
            // The folder is shared by the cases, so a file left from one that fits would break the
            // checks for an absent file and an empty folder in the next.
            std::filesystem::remove(path);
            continue;
        }
        ASSERT_FALSE(written.has_value());
        // The error holds zero-based indexes, row 1233 and column 1, while the message names the
        // cell as a user sees it, B1234.
        EXPECT_EQ(written.error(), (XLSXWriteError{XLSXCellTooLong{1233, 1}}));
        EXPECT_EQ(written.error().description(), LF("langErrXLSXCellTooLong", "B1234"));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(entryCount(dir.path()), 0u);
    }
}

TEST(XlsxWrite, SizeLimitsOnBothSides) {
    struct Case {
        std::string_view name;
        std::size_t rows;
        std::size_t columns;
        bool fits;
    };
    const Case cases[] = {
        {"most rows", kMaxXLSXRows, 1, true},
        {"one row too many", kMaxXLSXRows + 1, 1, false},
        {"most columns", 1, kMaxXLSXColumns, true},
        {"one column too many", 1, kMaxXLSXColumns + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTableBuilder builder;
        for (std::size_t i = 0; i < c.rows; ++i) {
            for (std::size_t j = 0; j < c.columns; ++j) {
                // Empty cells write no element, so even the table with the most rows has a single
                // cell with text. Placing it in the last corner shows that the sheet really
                // reaches the limit.
                builder.appendCell(i + 1 == c.rows && j + 1 == c.columns ? "z" : "");
            }
            builder.endRow();
        }
        const DataTable table = builder.build();
        const TempDir dir;
        const auto built = writeXLSX(table, "S", false, {}, dir / "s.xlsx", {}, kTime);
        if (c.fits) {
            ASSERT_TRUE(built);
            auto reader = ZipReader::open(test::readFile(dir / "s.xlsx"));
            ASSERT_TRUE(reader);
            const auto sheet = (*reader)->read("xl/worksheets/sheet1.xml");
            ASSERT_TRUE(sheet);
            // columnLetters counts from zero and rows count from one, hence the - 1 for the column
            // alone. The closing quote belongs to the search, so that a reference with more digits
            // cannot match.
            const std::string lastCell =
                "<c r=\"" + xlsx::columnLetters(c.columns - 1) + std::to_string(c.rows) + "\"";
            EXPECT_NE(sheet->find(lastCell), std::string::npos) << lastCell;
        } else {
            ASSERT_FALSE(built);
            // The refusal reports the full size of the table, not the limit it exceeded, and both
            // numbers appear undivided in the message. The wording below needs the English texts
            // to be active.
            EXPECT_EQ(built.error(), (XLSXWriteError{XLSXTableTooLarge{c.rows, c.columns}}));
            const std::string text = built.error().description();
            EXPECT_NE(text.find(std::to_string(c.rows) + " rows and " + std::to_string(c.columns) +
                                " columns"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("CSV"), std::string::npos) << text;
        }
    }
}

TEST(XlsxWrite, FailureLeavesAnExistingFileUnchanged) {
    TempDir dir;
    const auto path = dir / "keep.xlsx";
    test::writeFile(path, "earlier");
    DataTableBuilder builder;
    // The <= is intended: it makes kMaxXLSXColumns + 1 cells, the narrowest row that is refused.
    for (std::size_t j = 0; j <= kMaxXLSXColumns; ++j) {
        builder.appendCell("v");
    }
    builder.endRow();
    const auto written = writeXLSX(builder.build(), "S", false, {}, path, {}, kTime);
    ASSERT_FALSE(written);
    // Pins the reason, since a failure to open or replace the file would also leave it unchanged
    // and let the remaining checks pass for the wrong cause.
    EXPECT_TRUE(std::holds_alternative<XLSXTableTooLarge>(written.error().cause));
    EXPECT_EQ(test::readFile(path), "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(XlsxWrite, FileSystemErrorIsPassedOn) {
    TempDir dir;
    // The folder "missing" is not created beforehand, and writeXLSX must not create it either; the
    // last check would notice a file there.
    const auto path = dir / "missing" / "out.xlsx";
    const auto written = writeXLSX(DataTable({{"a"}}), "S", false, {}, path, {}, kTime);
    ASSERT_FALSE(written);
    // Has to stop the test on a mismatch, because std::get below throws when the variant holds
    // another cause.
    ASSERT_TRUE(std::holds_alternative<FileError>(written.error().cause));
    EXPECT_NE(std::get<FileError>(written.error().cause).code, 0);
    EXPECT_FALSE(written.error().description().empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace sw
