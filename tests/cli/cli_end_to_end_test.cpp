// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// End-to-end tests: each case runs the real schleierwerk-cli on small files in a temporary
// folder and checks its exit status, its messages and the file it writes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/table/data_table.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_writer.h"
#include "workbook/zip_writer.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Rows = std::vector<std::vector<std::string>>;

// The people table the tests anonymise. Column A holds a repeated name and an empty cell,
// column C a number column that must stay untouched, column D punctuation for keep-special.
const Rows kPeople = {
    {"Name", "Email", "Amount", "Phone"},
    {"Anna Müller", "anna@example.org", "12", "+49 (0) 711-123"},
    {"Ben Öztürk", "ben@example.org", "7", "+43 1 234"},
    {"Anna Müller", "anna@example.org", "", "+49 (0) 711-123"},
    {"", "carl@example.org", "3", ""},
};

std::string csvText(const Rows& rows, char delimiter = ';') {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text.push_back(delimiter);
            text += row[i];
        }
        text += "\r\n";
    }
    return text;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so the text must be
// valid UTF-8. "Müller" has seven bytes, but the second byte of "ü" is skipped and the result is
// 6.
std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Compares with fixed ASCII ranges, so the locale has no say and both bytes of an "ü" fail. An
// empty text passes; expectAnonymised does not get here with an empty source cell.
bool isAlphanumericAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Throws when "rows" is missing or a cell is not a JSON string, so a number from a workbook has to
// arrive as text such as "1500". Rows keep their own lengths; nothing is padded.
Rows rowsFromJson(const nlohmann::json& json) {
    Rows rows;
    for (const auto& row : json.at("rows"))
        rows.push_back(row.get<std::vector<std::string>>());
    return rows;
}

// A workbook with three sheets; the third names a part the archive does not hold, so it is
// listed but cannot be read.
std::string threeSheetWorkbook() {
    // Serves twice: as the namespace behind the r: prefix and, with "/worksheet" appended, as the
    // type of each relationship.
    const std::string relsType =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    ZipWriter zip;
    // ASSERT_TRUE needs a function that returns void, which this lambda is and threeSheetWorkbook
    // is not. A failed assertion leaves the lambda, not the function around it.
    auto add = [&](std::string_view name, const std::string& data) {
        ASSERT_TRUE(zip.addEntry(name, data).has_value());
    };
    // The order of the sheets gives the zero-based numbers that --sheet takes: Kunden is 0, "Q1 &
    // Q2" is 1 and Kaputt is 2. The name of the second is escaped here and must come out with a
    // plain "&".
    add("xl/workbook.xml",
        "<?xml version=\"1.0\"?><workbook xmlns=\"" + mainNs + "\" xmlns:r=\"" + relsType +
            "\"><sheets><sheet name=\"Kunden\" sheetId=\"1\" r:id=\"rId1\"/>"
            "<sheet name=\"Q1 &amp; Q2\" sheetId=\"2\" r:id=\"rId2\"/>"
            "<sheet name=\"Kaputt\" sheetId=\"3\" r:id=\"rId3\"/></sheets></workbook>");
    // Links each r:id of the workbook part to a worksheet part. rId3 points to
    // worksheets/missing.xml, for which no entry is added below; that is what makes Kaputt
    // unreadable.
    add("xl/_rels/workbook.xml.rels",
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
        "2006/relationships\"><Relationship Id=\"rId1\" Type=\"" +
            relsType +
            "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
            relsType +
            "/worksheet\" Target=\"worksheets/sheet2.xml\"/><Relationship Id=\"rId3\" "
            "Type=\"" +
            relsType +
            "/worksheet\" Target=\"worksheets/missing.xml\"/>"
            "</Relationships>");
    add("xl/worksheets/sheet1.xml",
        "<?xml version=\"1.0\"?><worksheet xmlns=\"" + mainNs +
            "\"><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Eva</t></is></c></row>"
            "</sheetData></worksheet>");
    // B2 has no type attribute and is therefore a number, while the other cells are inline
    // strings. No shared string table is needed, and a test can check that 1500 is read as the
    // text "1500".
    add("xl/worksheets/sheet2.xml",
        "<?xml version=\"1.0\"?><worksheet xmlns=\"" + mainNs +
            "\"><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Kunde</t></is></c>"
            "<c r=\"B1\" t=\"inlineStr\"><is><t>Umsatz</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Jörg Weiß</t></is></c>"
            "<c r=\"B2\"><v>1500</v></c></row>"
            "</sheetData></worksheet>");
    // Finishing consumes the writer, hence the std::move; add must not be called after it. If it
    // fails, the test is marked as failed and the caller goes on with an empty text.
    auto bytes = std::move(zip).finish();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// GoogleTest builds a new fixture for each test, so each starts with its own folder. The tool is
// run with that folder, which is why tests pass bare names such as "people.csv" to it and look for
// the results under dir.
class CliTest : public ::testing::Test {
  protected:
    CliResult run(const std::vector<std::string>& arguments) const {
        return runCli(arguments, dir.path());
    }

    fs::path writeCsv(const std::string& name, const Rows& rows = kPeople) const {
        writeFile(dir / name, csvText(rows));
        return dir / name;
    }

    // Calls the workbook writer directly instead of the tool, so a test that reads a workbook does
    // not depend on an earlier `anonymise` run. A failed write marks the test as failed but does
    // not stop it.
    fs::path writeWorkbook(const std::string& name, const Rows& rows, const std::string& sheet,
                           bool header = true) const {
        const auto written = writeXLSX(DataTable(rows), sheet, header, {}, dir / name);
        EXPECT_TRUE(written.has_value());
        return dir / name;
    }

    // `show --json` of a file, through the tool itself.
    nlohmann::json show(const std::string& name, const std::vector<std::string>& extra = {}) const {
        std::vector<std::string> arguments{"show", name, "--json"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const CliResult result = run(arguments);
        // A function that returns a value cannot use ASSERT_EQ. After a failed run the test goes
        // on to the parse, which throws if standard output holds no valid JSON, and that ends the
        // test as well.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::json::parse(result.out);
    }

    // Collects names, hidden ones included, so comparing two snapshots reveals a leftover
    // temporary file whatever it is called. It does not descend into subfolders and does not
    // notice changed contents.
    std::set<std::string> folderContent() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDir dir;
};

// Checks an anonymised copy against its source: same shape; selected, non-empty cells below the
// header replaced by same-length texts; everything else unchanged. Returns the replacements.
std::multimap<std::string, std::string> expectAnonymised(const Rows& source, const Rows& output,
                                                         const std::set<std::size_t>& columns,
                                                         bool header, bool keepSpecial = false) {
    // Keyed by the original text with one entry per replaced cell. "Anna Müller" appears twice in
    // kPeople and gives two entries, so expectConsistent can compare them; a plain map would keep
    // the first and hide a difference.
    std::multimap<std::string, std::string> replacements;
    EXPECT_EQ(output.size(), source.size());
    // The size checks do not stop the function, so both loops run to the shorter length and stay
    // in range when the shapes differ.
    for (std::size_t r = 0; r < std::min(source.size(), output.size()); ++r) {
        EXPECT_EQ(output[r].size(), source[r].size()) << "row " << r;
        for (std::size_t c = 0; c < std::min(source[r].size(), output[r].size()); ++c) {
            const std::string& before = source[r][c];
            const std::string& after = output[r][c];
            // Three kinds of cell must come through unchanged: the header row, columns that were
            // not selected, and empty cells even in a selected column. They are not added to the
            // replacements, so callers can count those directly.
            if ((header && r == 0) || !columns.contains(c) || before.empty()) {
                EXPECT_EQ(after, before) << "row " << r << " column " << c;
                continue;
            }
            EXPECT_NE(after, before) << "row " << r << " column " << c;
            // Length is compared in code points because the replacement is plain ASCII. "Anna
            // Müller" has 12 bytes but 11 code points, so its replacement has 11 bytes.
            EXPECT_EQ(codePoints(after), codePoints(before)) << after << " for " << before;
            // With keepSpecial the spaces and punctuation stay in the cell, so the check for
            // letters and digits would fail on a correct result.
            if (!keepSpecial) {
                EXPECT_TRUE(isAlphanumericAscii(after)) << after;
            }
            replacements.emplace(before, after);
        }
    }
    return replacements;
}

// Every value got one replacement, and different values got different ones.
void expectConsistent(const std::multimap<std::string, std::string>& replacements) {
    // One map for each direction: the first finds a value with two replacements, the second finds
    // two values that share one. Either check alone would miss the other fault.
    std::map<std::string, std::string> byValue;
    std::map<std::string, std::string> byReplacement;
    for (const auto& [value, replacement] : replacements) {
        // emplace leaves an existing entry alone and returns an iterator to it. A new value is
        // thus compared with itself, and a repeated one with the replacement seen first.
        const auto [it, fresh] = byValue.emplace(value, replacement);
        EXPECT_EQ(it->second, replacement) << "two replacements for " << value;
        const auto [back, freshBack] = byReplacement.emplace(replacement, value);
        EXPECT_EQ(back->second, value) << replacement << " replaces two values";
        (void)fresh;
        (void)freshBack;
    }
}

TEST_F(CliTest, AnonymisesCsvToCsvWithTheAppDefaults) {
    writeCsv("people.csv");
    const CliResult result = run({"anonymise", "people.csv", "-o", "out.csv", "--columns", "A,B"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Three names and four addresses below the header; the saved status names count and file.
    EXPECT_THAT(result.out, HasSubstr("7"));
    EXPECT_THAT(result.out, HasSubstr("out.csv"));
    EXPECT_EQ(result.err, "");  // no progress display when standard error is not a terminal

    // The default output: UTF-8 with byte-order mark, ";" and CR LF.
    const std::string bytes = readFile(dir / "out.csv");
    // The header stays although A and B are selected, so the first line can be compared exactly.
    // The escape \xBF ends before the "N" because that is not a hexadecimal digit.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBFName;Email;Amount;Phone\r\n")) << bytes;

    // Reading the copy back through `show` also checks that the byte-order mark does not end up in
    // the first cell: expectAnonymised demands exactly "Name" there.
    const nlohmann::json json = show("out.csv");
    EXPECT_EQ(json.at("delimiter"), ";");
    expectConsistent(expectAnonymised(kPeople, rowsFromJson(json), {0, 1}, true));
}

TEST_F(CliTest, HeaderConsistencyAndSpecialCharacterOptions) {
    // Many equal values make an independent draw for each visible.
    Rows repeated = {{"Anna"}};
    // Together with the first row this makes 21 equal cells, all of them data because the runs on
    // this file use --no-header.
    for (int i = 0; i < 20; ++i)
        repeated.push_back({"Anna"});
    writeCsv("repeated.csv", repeated);
    writeCsv("people.csv");

    {
        SCOPED_TRACE("--no-header anonymises the first row too");
        const CliResult result =
            run({"anonymise", "people.csv", "-o", "a.csv", "--columns", "A", "--no-header"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // With header set to false the helper expects "Name" in row 0 to be replaced too, while
        // the empty cell in the last row still has to stay empty.
        expectAnonymised(kPeople, rowsFromJson(show("a.csv")), {0}, false);
    }
    {
        SCOPED_TRACE("consistent mapping (the default) gives equal values one replacement");
        const CliResult result =
            run({"anonymise", "repeated.csv", "-o", "b.csv", "--columns", "A", "--no-header"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto replacements =
            expectAnonymised(repeated, rowsFromJson(show("b.csv")), {0}, false);
        std::set<std::string> distinct;
        for (const auto& [value, replacement] : replacements)
            distinct.insert(replacement);
        // expectAnonymised returns 21 entries under the key "Anna". Their replacements go into a
        // set, so one shared replacement leaves a single element.
        EXPECT_EQ(distinct.size(), 1u);
    }
    {
        SCOPED_TRACE("--no-consistent draws each cell anew");
        const CliResult result = run({"anonymise", "repeated.csv", "-o", "c.csv", "--columns", "A",
                                      "--no-header", "--no-consistent"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto replacements =
            expectAnonymised(repeated, rowsFromJson(show("c.csv")), {0}, false);
        std::set<std::string> distinct;
        for (const auto& [value, replacement] : replacements)
            distinct.insert(replacement);
        EXPECT_GT(distinct.size(), 15u);  // 21 draws of 62^4: collisions are vanishingly rare
    }
    {
        SCOPED_TRACE("--keep-special keeps punctuation and spaces in place");
        // The columns are listed as D,A on purpose: the order of the list must not matter, and the
        // result is checked against the set {0, 3}.
        const CliResult result =
            run({"anonymise", "people.csv", "-o", "d.csv", "--columns", "D,A", "--keep-special"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const Rows output = rowsFromJson(show("d.csv"));
        expectAnonymised(kPeople, output, {0, 3}, true, true);
        const std::string& phone = output.at(1).at(3);
        // Must be an assertion that stops the test, since the loop below indexes phone at fixed
        // positions up to 11.
        ASSERT_EQ(phone.size(), std::string("+49 (0) 711-123").size());
        // Positions in "+49 (0) 711-123": 0 is "+", 3 and 7 are spaces, 4 and 6 are the brackets
        // and 11 is the hyphen. The digits between them are not compared here.
        for (const std::size_t kept : {0, 3, 4, 6, 7, 11}) {
            EXPECT_EQ(phone[kept], std::string("+49 (0) 711-123")[kept]) << phone;
        }
        // Index 4 counts bytes. It hits the space because the four letters before it are ASCII;
        // behind the "ü" of the source, bytes and characters would no longer line up.
        EXPECT_EQ(output.at(1).at(0)[4], ' ');  // "Anna Müller": the space stays
    }
}

TEST_F(CliTest, WritesXlsxFromCsvWithTheDefaultSheetName) {
    writeCsv("people.csv");
    // Selects the number column, whose cells "12", "7" and "3" must become texts of the same
    // length. The empty amount in the third data row stays empty.
    const CliResult result = run({"anonymise", "people.csv", "-o", "out.xlsx", "--columns", "C"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("out.xlsx"));

    const nlohmann::json json = show("out.xlsx");
    // A workbook has no delimiter, so the field is present but null; for a CSV file the same field
    // holds the character.
    EXPECT_TRUE(json.at("delimiter").is_null());
    ASSERT_EQ(json.at("sheets").size(), 1u);
    EXPECT_EQ(json.at("sheets")[0], "Sheet1");  // langDefaultSheetName in English
    expectAnonymised(kPeople, rowsFromJson(json), {2}, true);

    // The anonymised number column is stored as text; --format overrides the extension.
    const CliResult csv = run({"anonymise", "people.csv", "-o", "copy.xlsx", "--columns", "A",
                               "--format", "csv", "--delimiter", "tab"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Looks at the raw bytes because `show` picks its reader by the extension and would try to
    // open this CSV text as a workbook.
    EXPECT_TRUE(readFile(dir / "copy.xlsx").starts_with("\xEF\xBB\xBFName\tEmail\t"));
}

TEST_F(CliTest, ReadsWorkbooksAndKeepsTheSheetName) {
    const Rows sales = {{"Kunde", "Umsatz"}, {"Jörg Weiß", "1500"}, {"Eva Groß", "20"}};
    writeWorkbook("sales.xlsx", sales, "Umsätze 2024");
    {
        SCOPED_TRACE("XLSX to CSV");
        const CliResult result = run(
            {"anonymise", "sales.xlsx", "-o", "sales.csv", "--columns", "A", "--delimiter", ","});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json json = show("sales.csv");
        EXPECT_EQ(json.at("delimiter"), ",");
        // Column B is not selected, so "1500" and "20" must survive the way from workbook to CSV
        // unchanged.
        expectAnonymised(sales, rowsFromJson(json), {0}, true);
    }
    {
        SCOPED_TRACE("XLSX to XLSX keeps the source sheet's name");
        // "all" stands for the columns the sheet has, here A and B, so the result is checked
        // against {0, 1}.
        const CliResult result =
            run({"anonymise", "sales.xlsx", "-o", "anon.xlsx", "--columns", "all"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json json = show("anon.xlsx");
        EXPECT_EQ(json.at("sheets"), nlohmann::json::array({"Umsätze 2024"}));
        expectAnonymised(sales, rowsFromJson(json), {0, 1}, true);
    }
    {
        SCOPED_TRACE("a macro-enabled name goes to the workbook reader");
        // The bytes are those of sales.xlsx, so the name is the one difference. Its capitals show
        // that the extension is matched without regard to case.
        fs::copy_file(dir / "sales.xlsx", dir / "Sales.XLSM");
        EXPECT_EQ(rowsFromJson(show("Sales.XLSM")), sales);
    }
}

TEST_F(CliTest, ChoosesAndListsSheets) {
    writeFile(dir / "book.xlsx", threeSheetWorkbook());
    writeCsv("people.csv");

    CliResult result = run({"sheets", "book.xlsx"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The unreadable third sheet is still listed: listing only opens the workbook.
    EXPECT_EQ(result.out, "Kunden\nQ1 & Q2\nKaputt\n");
    result = run({"sheets", "book.xlsx", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out),
              nlohmann::json::array({"Kunden", "Q1 & Q2", "Kaputt"}));
    // A CSV file has no sheets. That is an empty list with exit status 0, not a failure, and
    // without --json nothing is printed.
    result = run({"sheets", "people.csv", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out), nlohmann::json::array());
    EXPECT_EQ(run({"sheets", "people.csv"}).out, "");

    // Sheet numbers start at 0, so "1" is the second sheet, "Q1 & Q2".
    const nlohmann::json second = show("book.xlsx", {"--sheet", "1"});
    EXPECT_EQ(second.at("sheet"), 1);
    EXPECT_EQ(second.at("columnCount"), 2);
    EXPECT_EQ(rowsFromJson(second), (Rows{{"Kunde", "Umsatz"}, {"Jörg Weiß", "1500"}}));

    result = run({"anonymise", "book.xlsx", "--sheet", "1", "-o", "q.xlsx", "--columns", "A"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The writer drops what a sheet name may not hold; the "&" survives.
    EXPECT_EQ(show("q.xlsx").at("sheets"), nlohmann::json::array({"Q1 & Q2"}));

    // Failing sheets: the broken one, one past the end, and any but the first of a CSV file.
    for (const auto& [file, sheet] : std::vector<std::pair<std::string, std::string>>{
             {"book.xlsx", "2"}, {"book.xlsx", "3"}, {"people.csv", "1"}}) {
        // Sheet 2 is Kaputt, whose part is absent from the archive, and 3 lies past the last index
        // of three sheets. For a CSV file 0 is the one valid number.
        SCOPED_TRACE(file + " sheet " + sheet);
        result = run({"show", file, "--sheet", sheet});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, HasSubstr("could not be opened"));
        EXPECT_EQ(result.out, "");
        // A sheet anonymised into a workbook is read as it is written: it fails the same way.
        result = run({"anonymise", file, "--sheet", sheet, "-o", "failed.xlsx", "--columns", "A"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, HasSubstr("could not be opened"));
        EXPECT_FALSE(fs::exists(dir / "failed.xlsx"));
    }
    // A column the sheet does not have is found once it is read, and nothing is left.
    result = run({"anonymise", "book.xlsx", "--sheet", "1", "-o", "wide.xlsx", "--columns", "C"});
    // The sheet has two columns, so C is out of range and the message names A to B. The status is
    // 2, as for other wrong arguments, although the sheet had to be read to find out; a file that
    // cannot be read gives 1.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("(A to B)"));
    EXPECT_FALSE(fs::exists(dir / "wide.xlsx"));
}

TEST_F(CliTest, ShowPrintsTextAndJson) {
    // Three difficulties in one file: a line break inside a quoted cell, doubled quotes, and a
    // last row with one cell instead of two.
    writeFile(dir / "tricky.tsv", "a\tb\r\n\"line\nbreak\"\t\"quote \"\"x\"\"\"\r\nshort\r\n");
    CliResult result = run({"show", "tricky.tsv"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // In the text output a line break inside a cell is printed as a backslash and an "n", so each
    // row stays on one line. The quoting is gone, and the short row is not padded with a tab.
    EXPECT_EQ(result.out, "a\tb\nline\\nbreak\tquote \"x\"\nshort\n");

    const nlohmann::json json = show("tricky.tsv");
    EXPECT_EQ(json.at("delimiter"), "\t");
    EXPECT_EQ(json.at("sheets"), nlohmann::json::array());
    EXPECT_EQ(json.at("sheet"), 0);
    // Two columns, although the last row has one cell: code that uses columnCount must not assume
    // that each row is that long.
    EXPECT_EQ(json.at("columnCount"), 2);
    EXPECT_EQ(rowsFromJson(json), (Rows{{"a", "b"}, {"line\nbreak", "quote \"x\""}, {"short"}}));

    // The limit counts the header as a row, so a limit of 1 leaves no data row.
    EXPECT_EQ(rowsFromJson(show("tricky.tsv", {"--limit", "1"})), (Rows{{"a", "b"}}));
    writeFile(dir / "empty.csv", "");
    // A file of zero bytes is a readable table without rows; the helper also checks that the exit
    // status is 0.
    EXPECT_EQ(show("empty.csv").at("rows"), nlohmann::json::array());
}

// A workbook's dates are shown as ISO 8601 dates, not as the serial numbers stored (the
// fixture is written by openpyxl; see tests/data/xlsx/fidelity).
TEST_F(CliTest, ShowPrintsTheDatesOfAWorkbookAsISODates) {
    const fs::path book =
        fs::path(SW_SOURCE_DIR) / "tests" / "data" / "xlsx" / "fidelity" / "dates.xlsx";
    const CliResult result = run({"show", book.string(), "--limit", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A limit of 2 leaves the header and one data row. This check pins the start of the output and
    // the next one its end; the value under "paid" lies between them and is not compared.
    EXPECT_THAT(result.out, ::testing::StartsWith("day\tat\ttime\tpaid\tamount\tcode\n"
                                                  "2010-01-01\t2010-01-01 08:30:00\t08:30:00\t"));
    // The amount appears with all the digits of its floating-point value, and the code keeps its
    // leading zeros.
    EXPECT_THAT(result.out, ::testing::EndsWith("\t77932.74000000001\t0042\n"));
}

TEST_F(CliTest, RefusesToWriteOverTheSource) {
    writeCsv("people.csv");
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "people.csv", dir / "link.csv");
    // A hard link is a second name for the same file, with no target to resolve. Comparing paths
    // cannot find it, even after following links; the tool has to recognise the file itself.
    fs::create_hard_link(dir / "people.csv", dir / "hard.csv");
    const std::string original = readFile(dir / "people.csv");

    // The names differ in spelling but all lead to people.csv. "sub/../people.csv" needs the
    // folder created above, because the system looks up "sub" before it goes back.
    for (const std::string& out :
         std::vector<std::string>{"people.csv", "./people.csv", "sub/../people.csv",
                                  (dir / "people.csv").string(), "link.csv", "hard.csv"}) {
        SCOPED_TRACE(out);
        const CliResult result = run({"anonymise", "people.csv", "-o", out, "--columns", "A"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, HasSubstr("original file is never overwritten"));
        EXPECT_EQ(result.out, "");
        // Read again after each attempt, so a tool that reports the refusal but has already
        // emptied or changed the file still fails.
        EXPECT_EQ(readFile(dir / "people.csv"), original);
    }
    // The proposed copy in the same folder is fine.
    EXPECT_EQ(
        run({"anonymise", "people.csv", "-o", "people_anonymised.csv", "--columns", "A"}).exitCode,
        0);
}

TEST_F(CliTest, RefusesFilesByExtensionAndReportsUnreadableOnes) {
    // This file and the next two hold valid CSV text, so a refusal can come from the name alone
    // and not from the content.
    writeFile(dir / "Report.XLS", csvText(kPeople));
    writeFile(dir / "notes.md", csvText(kPeople));
    writeFile(dir / "noextension", csvText(kPeople));
    fs::create_directory(dir / "folder.csv");
    writeFile(dir / "fake.xlsx", "this is no zip archive");
    writeFile(dir / "utf16.csv", std::string("\xFF\xFE\x41", 3));  // odd UTF-16 byte count

    struct Case {
        std::string file;
        std::string message;
    };
    // The first three entries expect a message about the type. The other four have an accepted
    // extension and fail when opened: no such file, a folder, no archive, and broken UTF-16.
    const Case cases[] = {
        {"Report.XLS", "older XLS format"},
        {"notes.md", "type “md”"},
        {"noextension", "type “”"},
        {"missing.csv", "could not be opened"},
        {"folder.csv", "could not be opened"},
        {"fake.xlsx", "could not be opened"},
        {"utf16.csv", "could not be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both commands must refuse a file with the same message, and neither may print anything
        // on standard output.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"show", c.file},
              std::vector<std::string>{"anonymise", c.file, "-o", "out.csv", "--columns", "A"}}) {
            const CliResult result = run(arguments);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_THAT(result.err, HasSubstr(c.message));
            EXPECT_EQ(result.out, "");
        }
        EXPECT_FALSE(fs::exists(dir / "out.csv"));
    }
}

// A cell longer than spreadsheet programs hold refuses a workbook copy, naming the cell, and
// leaves nothing behind; the same table copies to CSV (tests/data/csv/long_cell.csv).
TEST_F(CliTest, ACellTooLongForAWorkbookIsNamedAndOnlyCSVIsWritten) {
    const fs::path table = fs::path(SW_SOURCE_DIR) / "tests" / "data" / "csv" / "long_cell.csv";
    const std::set<std::string> before = folderContent();
    // The long cell is B2 while column A is selected, so the limit must also be checked for cells
    // that are copied without change.
    const CliResult refused =
        run({"anonymise", table.string(), "-o", "out.xlsx", "--columns", "A"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("B2"));
    EXPECT_EQ(folderContent(), before);
    // Same table and columns, but now the extension asks for CSV, which must take the long cell.
    const CliResult csv = run({"anonymise", table.string(), "-o", "out.csv", "--columns", "A"});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_TRUE(fs::exists(dir / "out.csv"));
}

TEST_F(CliTest, FailedWritesLeaveNothingBehind) {
    writeCsv("people.csv");
    fs::create_directory(dir / "taken.csv");  // a folder where the file should go
    // Taken after the folder "taken.csv" is made, so that name belongs to the expected content.
    const std::set<std::string> before = folderContent();

    for (const char* out : {"missing/out.csv", "missing/out.xlsx", "taken.csv"}) {
        SCOPED_TRACE(out);
        const CliResult result = run({"anonymise", "people.csv", "-o", out, "--columns", "A"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, HasSubstr("could not be saved"));
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(folderContent(), before);  // no file, no temporary file
        // folderContent lists the top level, so a file left inside the folder would go unnoticed
        // without this check.
        EXPECT_TRUE(fs::is_empty(dir / "taken.csv"));
    }
}

// A file larger than the memory the tool may take ends in "not enough memory" and exit
// status 1, not in an abort (134) with a temporary file left beside the output. The child gets
// a small address-space limit; sanitizers reserve terabytes of it, so their builds skip this.
TEST_F(CliTest, RunningOutOfMemoryIsAFailureThatLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizers need more address space than the limit leaves";
#else
    {
        // The block closes the stream at its end, so the data is flushed to disk before the tool
        // reads the file.
        std::ofstream big(dir / "big.csv", std::ios::binary);
        big << "Name;Mail;Ort\r\n";
        // Writes until the file reaches 128 MiB (134,217,728 bytes). That must stay well above
        // what the address-space limit below leaves free: 112 MiB less about 50 is some 62 MiB.
        for (int i = 0; big.tellp() < (std::streampos{128} << 20); ++i)
            big << "Person " << i << ";person" << i << "@example.org;Ort " << i << "\r\n";
    }
    const std::set<std::string> before = folderContent();
    // The tool and its libraries take about 50 MiB; the file alone needs more than the rest.
    constexpr rlim_t kLimit = rlim_t{112} << 20;
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &previous), 0);
    // Copies both values and then lowers the soft limit alone. With the hard limit untouched, the
    // old value can be set again without special rights.
    rlimit limited = previous;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);  // the child inherits it
    // The limit applies to the test process as well, so the callback lifts it there once the child
    // is started; the child keeps its own. The call after runCli restores it again in case the
    // callback did not run.
    const CliResult result = runCli({"anonymise", "big.csv", "-o", "out.csv", "--columns", "A"},
                                    dir.path(), [&](pid_t) { ::setrlimit(RLIMIT_AS, &previous); });
    ::setrlimit(RLIMIT_AS, &previous);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr("not enough memory"));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folderContent(), before);
#endif
}

// The cells whose shared string is missing are said once on standard error, whatever the
// command, and the job goes on with them empty.
TEST_F(CliTest, SaysOnceHowManyCellsCouldNotBeRead) {
    const std::string mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    struct Case {
        std::string cells;
        std::string said;
    };
    // The shared string table below has the single entry 0. In the first case the indexes 4 and 5
    // are missing, which makes two cells; in the second it is 9, which makes one and needs the
    // singular wording.
    const Case cases[] = {
        {"<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>4</v></c></row>"
         "<row><c t=\"s\"><v>5</v></c><c><v>7</v></c></row>",
         "2 cells could not be read and are empty."},
        {"<row><c t=\"s\"><v>0</v></c><c><v>7</v></c></row><row><c t=\"s\"><v>9</v></c></row>",
         "1 cell could not be read and is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // A bare archive: it has no workbook part, and rows and cells carry no references. The
        // reader must still find the sheet and place the cells by their order.
        ZipWriter zip;
        ASSERT_TRUE(zip.addEntry("xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + mainNs +
                                                                 "\"><sheetData>" + c.cells +
                                                                 "</sheetData></worksheet>")
                        .has_value());
        ASSERT_TRUE(zip.addEntry("xl/sharedStrings.xml",
                                 "<sst xmlns=\"" + mainNs + "\"><si><t>Name</t></si></sst>")
                        .has_value());
        auto bytes = std::move(zip).finish();
        ASSERT_TRUE(bytes.has_value());
        writeFile(dir / "lenient.xlsx", *bytes);
        // The second case writes to the same out.csv and out.xlsx again, so these runs also rely
        // on an existing output being replaced as long as it is not the source.
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"show", "lenient.xlsx"},
              std::vector<std::string>{"anonymise", "lenient.xlsx", "-o", "out.csv", "--columns",
                                       "B"},
              std::vector<std::string>{"anonymise", "lenient.xlsx", "-o", "out.xlsx", "--columns",
                                       "B"}}) {
            SCOPED_TRACE(arguments.front());
            const CliResult result = run(arguments);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_THAT(result.err, HasSubstr(c.said));
            // The first and the last occurrence are at the same position, so the phrase appears
            // once. If it were absent both searches would return npos and agree too; the check
            // above rules that out.
            EXPECT_EQ(result.err.find("could not be read"), result.err.rfind("could not be read"));
        }
    }
}

TEST_F(CliTest, ArgumentErrorsExitWithTwoBeforeTouchingFiles) {
    writeCsv("people.csv");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Most entries are wrong in themselves, but column E can be judged only against the table: it
    // has four columns, hence "(A to D)". The "-1" after --sheet must be taken as its value, not
    // as another option.
    const Case cases[] = {
        {{}, ""},
        {{"frobnicate"}, ""},
        {{"anonymise", "people.csv", "-o", "out.csv"}, "--columns"},
        {{"anonymise", "people.csv", "--columns", "A"}, "--output"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--bogus"}, "--bogus"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A1"}, "“A1”"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", ""}, "No column"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "E"}, "(A to D)"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--delimiter", ":"}, "“:”"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--format", "ods"},
         "“ods”"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--sheet", "-1"}, "“-1”"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--threads", "0"}, "“0”"},
        {{"anonymise", "people.csv", "-o", "out.csv", "--columns", "A", "--threads", "x"}, "“x”"},
        {{"show", "people.csv", "--sheet", "one"}, "“one”"},
        {{"show", "people.csv", "--limit", "x"}, "“x”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CliResult result = run(c.arguments);
        // Status 2 marks a wrong command line, as opposed to 1 for a file that cannot be read or
        // written.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, HasSubstr(c.message));
        EXPECT_FALSE(fs::exists(dir / "out.csv"));
    }
    // Asking for help is a success: status 0, with the text on standard output instead of standard
    // error.
    const CliResult help = run({"anonymise", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--keep-special"));
}

TEST_F(CliTest, AllOnAnEmptyTableIsAFailure) {
    writeFile(dir / "empty.csv", ";;\r\n;\r\n");  // only delimiter lines: no rows
    // The arguments are valid, but "all" finds no column in a table without rows. That counts as a
    // failure of the job with status 1, not as an argument error with 2.
    const CliResult result = run({"anonymise", "empty.csv", "-o", "out.csv", "--columns", "all"});
    EXPECT_EQ(result.exitCode, 1);
    // Some message must appear; its wording is left open here.
    EXPECT_FALSE(result.err.empty());
    EXPECT_FALSE(fs::exists(dir / "out.csv"));
}

}  // namespace
}  // namespace sw::test
