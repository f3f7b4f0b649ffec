// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/text/localization.h"
#include "support/temp_dir.h"
#include "workbook/internal/sheet_chunks.h"
#include "workbook/sheet_parser.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;
using Parts = std::vector<std::pair<std::string, std::string>>;

// A minimal ZIP writer (stored entries only), independent of the project's own, so that the
// reader's tests do not depend on the writer being right.
std::uint32_t crc32(std::string_view bytes) {
    // Built once, on the first call, and shared by later calls. Entry i is what remains of byte i
    // after eight shift steps, with the constant mixed in whenever a 1 bit falls out. For i = 128
    // seven plain shifts give 1, and the eighth shifts that bit out, so t[128] is the constant
    // 0xEDB88320 itself.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // The register starts with all bits set and is inverted at the end, as ZIP's CRC-32 demands; a
    // register starting at zero would not notice leading zero bytes. Empty content runs no step
    // and gives 0xFFFFFFFF ^ 0xFFFFFFFF = 0, so empty parts need no special case.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char ch : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

// Appends the low 16 bits, lowest byte first, which is the byte order of every ZIP number: 0x1234
// becomes 34 12. Higher bits are dropped without a word, so names and part counts handed to it
// must stay below 65536.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
// The low half goes first, so that the four bytes come out in little-endian order as well. The
// signature 0x04034B50 is written as 50 4B 03 04, the "PK" that starts a ZIP entry.
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Fills two buffers in one pass: out gets each local header with its name and content, central
// gets the matching directory record. The directory is appended after the last entry and the end
// record closes the archive. Sizes and offsets are 32 bits wide and there is no ZIP64, so archives
// must stay below 4 GiB. An empty list gives the 22-byte end record alone, which is still an
// archive.
std::string storedZip(const Parts& parts) {
    std::string out;
    std::string central;
    for (const auto& [name, content] : parts) {
        // Must be taken before the header is written, because the directory record points at the
        // header's first byte. The first entry has offset 0; the second starts at 30 plus the
        // lengths of the first name and the first content, as a local header is 30 bytes long.
        const auto offset = static_cast<std::uint32_t>(out.size());
        // The checksum goes into both the local header and the directory record. It is fixed here,
        // so a test that alters a content byte in the finished archive gets an entry whose
        // checksum no longer fits.
        const std::uint32_t crc = crc32(content);
        const auto size = static_cast<std::uint32_t>(content.size());
        put32(out, 0x04034B50);
        put16(out, 20);
        put16(out, 0);
        put16(out, 0);  // stored
        put32(out, 0);  // time, date
        put32(out, crc);
        // Compressed and uncompressed size are the same number because the content is stored. The
        // bytes of a part therefore stand in the archive as they are, and a test can find and
        // replace them there.
        put32(out, size);
        put32(out, size);
        put16(out, static_cast<std::uint32_t>(name.size()));
        put16(out, 0);
        out += name;
        out += content;

        // The directory record repeats version, checksum, sizes and name of the local header; the
        // two must agree, since a reader may rely on either. The zeros stand for no flags, stored
        // method, no time, no extra field, no comment, first disk and no attributes.
        put32(central, 0x02014B50);
        put16(central, 20);
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, static_cast<std::uint32_t>(name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central += name;
    }
    // Taken before central is appended: at this moment out ends exactly where the directory
    // begins. One statement later the value would point at the end record instead.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054B50);
    put16(out, 0);
    put16(out, 0);
    // The count is written twice, once for this disk and once for the whole archive. They are
    // equal because the archive has a single part, which is also why both disk numbers before them
    // are zero.
    put16(out, static_cast<std::uint32_t>(parts.size()));
    put16(out, static_cast<std::uint32_t>(parts.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

// Declares the spreadsheet namespace as the default one, so that the elements in the test data
// need no prefix. Cases with prefixed names add the prefix on purpose.
constexpr std::string_view kMain =
    R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";

// The sheet data is inserted unchecked and unescaped. Tests use this to hand in malformed XML, and
// a case that wants a literal ampersand or angle bracket in a cell has to escape it itself.
std::string worksheet(std::string_view sheetData) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + std::string(kMain) +
           "><sheetData>" + std::string(sheetData) + "</sheetData></worksheet>";
}

// Binds the prefix r, which the sheet entries use for r:id. The text is inserted as it is between
// the opening and closing sheets element, so a caller can close that element early and slip other
// elements in, as the date test does for the date system.
std::string workbookXml(std::string_view sheets) {
    return "<workbook " + std::string(kMain) +
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<sheets>" +
           std::string(sheets) + "</sheets></workbook>";
}

std::string relsXml(std::string_view relationships) {
    return "<Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           std::string(relationships) + "</Relationships>";
}

std::string sharedStringsXml(std::string_view items) {
    return "<sst " + std::string(kMain) + ">" + std::string(items) + "</sst>";
}

// A workbook with one sheet per (name, sheetData), shared strings if any.
std::string simpleWorkbook(const std::vector<std::pair<std::string, std::string>>& sheets,
                           std::string_view sharedItems = {}) {
    // The sheet list and the relationships are collected as text while the worksheet parts are
    // added, because each of the two parts can only be written once all sheets are known.
    std::string sheetList;
    std::string relationships;
    Parts parts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // One number ties everything together: it is the sheetId, the end of the relationship id
        // and the end of the file name. The second sheet has r:id rId2, which leads to
        // worksheets/sheet2.xml and so to the part xl/worksheets/sheet2.xml.
        const std::string n = std::to_string(i + 1);
        // The name lands in an attribute without escaping, so callers write "Zwei &amp; drei" and
        // expect the decoded form back from the reader.
        sheetList +=
            "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        relationships += "<Relationship Id=\"rId" + n +
                         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/worksheet\" Target=\"worksheets/sheet" +
                         n + ".xml\"/>";
        parts.emplace_back("xl/worksheets/sheet" + n + ".xml", worksheet(sheets[i].second));
    }
    // This relationship is written even if no shared strings are given and the part is then left
    // out. Workbooks built here without items thus also cover a relationship that leads to a part
    // the archive does not hold.
    relationships +=
        "<Relationship Id=\"rIdS\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    parts.emplace_back("xl/workbook.xml", workbookXml(sheetList));
    parts.emplace_back("xl/_rels/workbook.xml.rels", relsXml(relationships));
    if (!sharedItems.empty())
        parts.emplace_back("xl/sharedStrings.xml", sharedStringsXml(sharedItems));
    return storedZip(parts);
}

// EXPECT is used since ASSERT can only return from void functions. A failed open is recorded here
// and gives a null pointer, so each caller has to check the result with ASSERT_TRUE before using
// it.
std::shared_ptr<const XLSXDocument> openBytes(std::string bytes) {
    auto document = XLSXDocument::openFromBytes(std::move(bytes));
    EXPECT_TRUE(document.has_value()) << (document ? "" : document.error().description());
    return document ? *document : nullptr;
}

std::filesystem::path fidelityFixture(std::string_view name) {
    return std::filesystem::path(SW_TEST_DATA_DIR) / "xlsx" / "fidelity" / name;
}

// Joins name and path into one text per sheet, so that a single comparison covers the number of
// sheets, their order, their names and the parts they lead to.
std::vector<std::string> sheetNames(const XLSXDocument& document) {
    std::vector<std::string> names;
    for (const auto& sheet : document.sheets())
        names.push_back(sheet.name + "=" + sheet.path);
    return names;
}

// The position in the list is the index that a cell of type s refers to: with {"zero", "one"},
// index 1 reads as "one".
SharedStrings sharedOf(std::initializer_list<std::string_view> texts) {
    SharedStrings strings;
    for (const auto text : texts)
        strings.append(text);
    return strings;
}

// Reads one sheet the way most rule tests need it: wraps the data in a worksheet, reads it under
// the name S and returns all rows in full width. The check of the row widths runs for each caller.
// After a failed read the result is empty, but the failure is already recorded, so a test that
// expects no rows does not pass by accident.
Rows readRows(std::string_view sheetData, const SharedStrings& shared = {}) {
    auto table = readSheetTable(worksheet(sheetData), std::make_shared<const SharedStrings>(shared),
                                "xl/worksheets/sheet1.xml", "S");
    EXPECT_TRUE(table.has_value()) << (table ? "" : table.error().description());
    if (!table)
        return {};
    // The rectangle rule: every row as wide as the table.
    for (std::size_t r = 0; r < table->rowCount(); ++r)
        EXPECT_EQ(static_cast<std::int64_t>(table->rowLength(r)), table->columnCount())
            << "row " << r;
    return table->toRows();
}

// --- XML layer -------------------------------------------------------------------------------

class Recorder final : public XmlHandler {
  public:
    // Keeps growing over the recorder's whole life. Text may be delivered in several pieces, for
    // example around entities and CDATA; appending joins them, so the tests do not depend on where
    // the parser cuts.
    std::string log;
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        log += "<" + std::string(name);
        // The search serves as a walk over the attributes: the callback never reports a match, so
        // the search goes on to the last one. Returning true would end it early and leave
        // attributes out of the log.
        attributes.findIf([&](std::string_view n, std::string_view v) {
            log += " " + std::string(n) + "=" + std::string(v);
            return false;
        });
        log += ">";
    }
    void endElement(std::string_view name) override { log += "</" + std::string(name) + ">"; }
    void characters(std::string_view text) override { log += text; }
};

// The parser is expected to hand names over with their prefix and to treat a namespace declaration
// like any other attribute; it resolves no namespaces. The handlers above it must therefore deal
// with prefixes themselves.
TEST(XmlParser, DeliversNamesAsWrittenDecodedTextAndCdata) {
    Recorder recorder;
    const auto parsed = parseXml(
        R"(<x:a xmlns:x="urn:x" r:id="7"><x:b>1 &amp; &#x41;<![CDATA[<raw> & ]]>z</x:b></x:a>)",
        recorder, "part.xml");
    ASSERT_TRUE(parsed.has_value());
    // The entity, the character reference 0x41 (the letter A) and the CDATA content all arrive as
    // one run of text. The markup inside the CDATA section stays text and raises no element event.
    EXPECT_EQ(recorder.log, "<x:a xmlns:x=urn:x r:id=7><x:b>1 & A<raw> & z</x:b></x:a>");
}

TEST(XmlParser, ReportsPartLineAndColumnOfMalformedXml) {
    Recorder recorder;
    const auto parsed = parseXml("<a>\n  <b></c></a>", recorder, "xl/workbook.xml");
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(parsed.error().part, "xl/workbook.xml");
    // Lines and columns count from 1. The second line has two spaces, the b tag in columns 3 to 5
    // and the wrong end tag from column 6; its name, the letter c, stands in column 8, which is
    // where the mismatch is reported.
    EXPECT_EQ(parsed.error().line, 2U);
    EXPECT_EQ(parsed.error().column, 8U);
    EXPECT_FALSE(parsed.error().message.empty());
    const std::string description = parsed.error().description();
    // The expected text is built from the same localisation keys as the description, so the test
    // holds in every language. The parser's own message is passed through, as its wording is not
    // part of the contract.
    EXPECT_EQ(description,
              L("langErrInvalidXML") + " " +
                  LF("langErrXMLDetail", "xl/workbook.xml", 2, 8, parsed.error().message));
    EXPECT_NE(description.find("xl/workbook.xml"), std::string::npos) << description;

    // An empty document is an error too, because XML demands a root element. A part of zero bytes
    // is thus not taken for a part without content.
    EXPECT_FALSE(parseXml("", recorder, "empty.xml").has_value());
}

TEST(XmlParser, LoadsNoExternalEntitiesAndStopsEntityExpansion) {
    test::TempDir dir;
    test::writeFile(dir / "secret.txt", "SECRET");
    Recorder recorder;
    const std::string external = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" +
                                 (dir / "secret.txt").string() + "\">]><a>x&e;y</a>";
    const auto parsed = parseXml(external, recorder, "p");
    // Only the absence of the file's text is asserted. Whether the parser rejects the entity or
    // skips it is left open, which is why the parse result itself goes unchecked.
    EXPECT_EQ(recorder.log.find("SECRET"), std::string::npos) << recorder.log;
    (void)parsed;

    // Each entity names the one before it ten times, so l11 would unfold to 10 to the power of 11
    // copies of l0 out of a document that is tiny itself. The parser has to give up during the
    // expansion.
    std::string laughs = "<!DOCTYPE a [<!ENTITY l0 \"hahahahahahahahahahahahahahaha\">";
    for (int i = 1; i < 12; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><a>&l11;</a>";
    Recorder bomb;
    EXPECT_FALSE(parseXml(laughs, bomb, "p").has_value());
    // Some text may reach the handler before the parser refuses, so the log need not be empty. The
    // bound only makes sure that the expansion was cut short and not carried out first.
    EXPECT_LT(bomb.log.size(), std::size_t{100'000'000});
}

// Every part may nest elements 256 levels deep, not deeper.
TEST(XmlParser, RefusesElementsNestedDeeperThanTheLimit) {
    // Runs the last depth that is allowed and the first that is not, so that an off-by-one in
    // either direction shows up.
    for (const std::uint32_t depth : {kMaxXmlDepth, kMaxXmlDepth + 1}) {
        SCOPED_TRACE(depth);
        std::string xml;
        for (std::uint32_t i = 0; i < depth; ++i)
            xml += "<a>";
        for (std::uint32_t i = 0; i < depth; ++i)
            xml += "</a>";
        Recorder recorder;
        const auto parsed = parseXml(xml, recorder, "xl/deep.xml");
        if (depth == kMaxXmlDepth) {
            EXPECT_TRUE(parsed.has_value());
            continue;
        }
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error().part, "xl/deep.xml");
        // The 256 is written out here although the loop uses the constant. A change of
        // kMaxXmlDepth therefore fails this test and has to be made on purpose.
        EXPECT_EQ(parsed.error().message, LF("langErrXMLTooDeep", 256));
        // The elements only close after all of them have been opened, and the refusal comes at the
        // opening tag that is one too deep. An end tag in the log would mean that the parser had
        // carried on past the error.
        EXPECT_EQ(recorder.log.find("</a>"), std::string::npos) << "no event after the refusal";
    }
}

// Markup cannot make more shared strings than one per 5 bytes, nor more text than it has
// bytes; entities expanded in the part can, and are refused before they cost memory.
TEST(SharedStringsPart, RefusesMoreItemsOrTextThanThePartHolds) {
    // Each empty item is exactly 5 bytes long, the shortest markup an item can have. The 100 items
    // take 500 bytes, which puts the plain part as close to one item per 5 bytes as markup gets.
    std::string items;
    for (int i = 0; i < 100; ++i)
        items += "<si/>";
    std::string text(1000, 'x');
    const std::string plain = "<sst>" + items + "<si><t>" + text + "</t></si></sst>";
    // The part is 557 bytes long, yet the five references unfold to 500 items. The message must
    // name item 557 / 5 + 2 = 113, so reading stops long before all 500 are taken in.
    const std::string manyItems =
        "<!DOCTYPE sst [<!ENTITY e \"" + items + "\">]><sst>&e;&e;&e;&e;&e;</sst>";
    // Two references give one text of 2000 characters out of a part of 1064 bytes. The plain part
    // holds the same text once, as 1000 bytes of its own, and must be read.
    const std::string longText =
        "<!DOCTYPE sst [<!ENTITY t \"" + text + "\">]><sst><si><t>&t;&t;</t></si></sst>";
    // The parts are read whole, so the bytes read are all of them: the first item past one
    // per 5 bytes is refused, and so is the first text longer than the part.
    const struct {
        const char* label;
        const std::string& xml;
        std::string message;  // empty: read
    } cases[] = {
        {"plain", plain, ""},
        {"items from an entity", manyItems,
         LF("langErrTooManySharedStrings", static_cast<long long>(manyItems.size() / 5 + 2),
            static_cast<long long>(manyItems.size()))},
        {"text from an entity", longText,
         LF("langErrSharedTextTooLong", 2000, static_cast<long long>(longText.size()))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto parsed = parseSharedStrings(c.xml, "xl/sharedStrings.xml");
        if (c.message.empty()) {
            ASSERT_TRUE(parsed.has_value()) << parsed.error().description();
            // The 100 empty items and the one with text: empty items count like the others.
            EXPECT_EQ(parsed->size(), 101U);
            continue;
        }
        ASSERT_FALSE(parsed.has_value());
        EXPECT_EQ(parsed.error().message, c.message);
        EXPECT_EQ(parsed.error().part, "xl/sharedStrings.xml");
    }
}

// --- Sheet rules -----------------------------------------------------------------------------

TEST(CellReference, TakesLettersAndDigitsWhereverTheyStand) {
    struct Case {
        std::string_view text;
        // Both are zero-based and empty if the reference has no usable value. The two overflow
        // flags tell a part that is absent from one that is too large: "C" has no row and no
        // overflow, while a row number with too many digits has no row but the flag set.
        std::optional<std::int64_t> column, row;
        bool columnOverflow, rowOverflow;
    };
    // Letters count in base 26 with A as 1, then 1 is taken off: XFD is 24 * 676 + 6 * 26 + 4 =
    // 16384, hence column 16383. Digits and letters are gathered separately wherever they stand,
    // so "1B2" is column B and row number 12, index 11. A0 gives row -1 and not an empty value;
    // dropping such cells is left to the sheet reader.
    const Case cases[] = {
        {"A1", 0, 0, false, false},
        {"B$3", 1, 2, false, false},
        {"$AA$10", 26, 9, false, false},
        {"xfd1048576", 16383, 1048575, false, false},
        {"A0", 0, -1, false, false},
        {"7", std::nullopt, 6, false, false},
        {"C", 2, std::nullopt, false, false},
        {"", std::nullopt, std::nullopt, false, false},
        {"1B2", 1, 11, false, false},
        // 9223372036854775807 is the largest row that still fits; one more digit overflows.
        {"A9223372036854775807", 0, 9223372036854775806, false, false},
        {"A92233720368547758070", 0, std::nullopt, false, true},
        {"ZZZZZZZZZZZZZZZ1", std::nullopt, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CellReference reference = parseCellReference(c.text);
        EXPECT_EQ(reference.column, c.column);
        EXPECT_EQ(reference.row, c.row);
        EXPECT_EQ(reference.columnOverflow, c.columnOverflow);
        EXPECT_EQ(reference.rowOverflow, c.rowOverflow);
    }
}

// Each case gives raw sheet data and the complete grid it must become. The grid also shows what is
// not there: a row or column that should have been left out makes the comparison fail just like a
// wrong text.
TEST(SheetTable, PlacesCellsByTheRules) {
    struct Case {
        std::string_view name;
        std::string_view sheetData;
        Rows expected;
    };
    // Boolean cells read as localised texts, so the expected values come from the same keys. Only
    // a stored 1 counts as true; 0, an empty value and even the word true give the text for false.
    const std::string t = L("langTrueValue");
    const std::string f = L("langFalseValue");
    // In the second case E7 means row index 6 and column index 4, so six empty rows come first,
    // and the next cell without a reference goes to column index 5. That makes the table six wide,
    // and the empty rows must have that width too. Cells without text never widen a table: the
    // empty cell in row 5 of a later case leaves a grid of one row.
    const Case cases[] = {
        {"cells without r fill columns in order",
         "<row><c><v>a</v></c><c><v>b</v></c><c><v>c</v></c></row>",
         {{"a", "b", "c"}}},
        {"a reference places the cell, the next one follows it",
         R"(<row r="7"><c r="E7"><v>e</v></c><c><v>f</v></c></row>)",
         {{"", "", "", "", "", ""},
          {"", "", "", "", "", ""},
          {"", "", "", "", "", ""},
          {"", "", "", "", "", ""},
          {"", "", "", "", "", ""},
          {"", "", "", "", "", ""},
          {"", "", "", "", "e", "f"}}},
        {"a row without r follows the previous row number",
         R"(<row r="2"><c><v>x</v></c></row><row><c><v>y</v></c></row>)",
         {{""}, {"x"}, {"y"}}},
        {"data starting at C3 keeps leading empty rows and columns",
         R"(<row r="3"><c r="C3"><v>z</v></c></row>)",
         {{"", "", ""}, {"", "", ""}, {"", "", "z"}}},
        {"rows are padded to the widest row, also rows above it",
         R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="C2"><v>2</v></c></row>)",
         {{"1", "", ""}, {"", "", "2"}}},
        {"empty cells neither store nor widen",
         R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1"/><c r="C1" t="s"><v>99</v></c></row><row r="5"><c r="A5"><v></v></c></row>)",
         {{"1"}}},
        {"booleans become the localised texts",
         R"(<row><c t="b"><v>1</v></c><c t="b"><v>0</v></c><c t="b"><v></v></c><c t="b"><v>true</v></c></row>)",
         {{t, f, f, f}}},
        {"other types keep the stored value, formulas are ignored",
         R"(<row><c><f>1+1</f><v>2</v></c><c t="n"><v>1.5E-3</v></c><c t="e"><v>#DIV/0!</v></c><c t="str"><f>"a"</f><v>a &lt; b</v></c><c t="d"><v>2024-01-31</v></c></row>)",
         {{"2", "1.5E-3", "#DIV/0!", "a < b", "2024-01-31"}}},
        {"inline strings join runs and drop phonetic runs; stray t collects nothing",
         R"(<row><c t="inlineStr"><is><r><t>ab</t></r><r><t xml:space="preserve"> c </t></r><rPh sb="0" eb="1"><t>PH</t></rPh></is></c><c t="inlineStr"><t>lost</t></c><c><t>lost</t><v>kept</v></c></row>)",
         {{"ab c ", "", "kept"}}},
        {"prefixed names read the same",
         R"(<x:row r="1"><x:c r="B1" t="inlineStr"><x:is><x:t>p</x:t></x:is></x:c><x:c t="b"><x:v>1</x:v></x:c></x:row>)",
         {{"", "p", t}}},
        {"CDATA in values and inline text is kept",
         R"(<row><c t="str"><v><![CDATA[a<b]]></v></c><c t="inlineStr"><is><t>x<![CDATA[&y]]></t></is></c></row>)",
         {{"a<b", "x&y"}}},
        {"A0 and negative rows are dropped",
         R"(<row r="1"><c r="A0"><v>gone</v></c><c r="B1"><v>b</v></c></row><row r="-2"><c><v>neg</v></c></row>)",
         {{"", "b"}}},
        {"row numbers with sign and spaces",
         R"(<row r="+2"><c><v>plus</v></c></row><row r=" 3"><c><v>next</v></c></row>)",
         {{""}, {"plus"}, {"next"}}},
        {"overflowing references drop the cell only",
         R"(<row r="1"><c r="A99999999999999999999"><v>x</v></c><c r="ZZZZZZZZZZZZZZZ1"><v>y</v></c><c r="B1"><v>b</v></c></row>)",
         {{"", "b"}}},
        {"an overflowing row number drops its row and the rows counted on from it",
         R"(<row r="99999999999999999999"><c><v>x</v></c></row><row><c><v>y</v></c></row><row r="1"><c><v>a</v></c></row>)",
         {{"a"}}},
        {"cells out of order are sorted, the later of two at one place wins",
         R"(<row r="2"><c r="B2"><v>b2</v></c><c r="A2"><v>a2</v></c></row><row r="1"><c r="A1"><v>a1</v></c><c r="A1"><v>again</v></c></row>)",
         {{"again", ""}, {"a2", "b2"}}},
        {"no non-empty cell gives no rows", R"(<row r="1"><c r="A1"/></row>)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readRows(c.sheetData), c.expected);
    }
}

TEST(SheetTable, SharedStringCellsLookUpTheirIndex) {
    // Four strings make 0 to 3 the valid indexes. White space around the number and a plus sign
    // are accepted; 4, -1, "1x" and a number too large to hold read as empty. The last of these is
    // also the last cell of its row, so it does not widen the table and the expected row has five
    // cells, not six.
    const SharedStrings shared = sharedOf({"zero", "one", "two", "three"});
    EXPECT_EQ(readRows(R"(<row><c t="s"><v> 3
</v></c><c t="s"><v>4</v></c><c t="s"><v>-1</v></c><c t="s"><v>1x</v></c><c t="s"><v>+1</v></c><c t="s"><v>99999999999999999999</v></c></row>)",
                       shared),
              (Rows{{"three", "", "", "", "one"}}));
}

TEST(SheetTable, RefusesARectangleBeyondTheLimitOnBothSides) {
    // The limit in cells: 6 allows 2 x 3 and 3 x 2, not 2 x 4 or 7 x 1.
    struct Case {
        std::string_view sheetData;
        // The size that the error must report. It is the rectangle from A1 to the furthest cell
        // with text, so it can exceed the number of cells by far: a lone cell in A7 counts as 7
        // rows of 1 column.
        std::uint64_t rows, columns;  // 0: accepted
    };
    const Case cases[] = {
        {R"(<row r="2"><c r="C2"><v>x</v></c></row>)", 0, 0},
        {R"(<row r="3"><c r="B3"><v>x</v></c></row>)", 0, 0},
        {R"(<row r="1"><c r="A1"><v>x</v></c></row><row r="2"><c r="D2"><v>x</v></c></row>)", 2, 4},
        {R"(<row r="7"><c r="A7"><v>x</v></c></row>)", 7, 1},
        // Out of order, read in the sparse way: the limit holds there too.
        {R"(<row r="2"><c r="B2"><v>x</v></c><c r="A2"><v>x</v></c></row><row r="1"><c r="D1"><v>x</v></c></row>)",
         2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheetData);
        // The last argument replaces the default limit with 6 cells, so both sides of the limit
        // can be tested with tiny sheets. The D2 case spans 2 * 4 = 8 cells and is refused
        // although only two of them hold text.
        const auto table =
            readSheetTable(worksheet(c.sheetData), {}, "xl/worksheets/s.xml", "Big", {}, 6);
        if (c.rows == 0) {
            EXPECT_TRUE(table.has_value());
            continue;
        }
        ASSERT_FALSE(table.has_value());
        // The cause is a variant, and get_if gives null for any other alternative. The ASSERT
        // after it must stay ahead of the field checks, as they follow the pointer.
        const auto* error = std::get_if<XLSXError>(&table.error().cause);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, XLSXError::Kind::sheetTooLarge);
        EXPECT_EQ(error->text, "Big");
        EXPECT_EQ(error->rows, c.rows);
        EXPECT_EQ(error->columns, c.columns);
    }

    // The real limit: the largest grid a workbook can address is refused, not allocated.
    const auto huge = readSheetTable(
        worksheet(
            R"(<row r="1"><c r="A1"><v>a</v></c></row><row r="1048576"><c r="XFD1048576"><v>z</v></c></row>)"),
        {}, "xl/worksheets/s.xml", "Huge");
    ASSERT_FALSE(huge.has_value());
    EXPECT_NE(std::get_if<XLSXError>(&huge.error().cause), nullptr);
    EXPECT_EQ(huge.error().description(), LF("langErrSheetTooLarge", "Huge", 1048576, 16384));
    EXPECT_NE(huge.error().description().find("1048576"), std::string::npos);
}

// A sheet costs memory for its cells with text, not for the rectangle they span: empty rows
// and the empty ends of rows are not stored, yet every row reads as wide as the table.
TEST(SheetTable, MemoryFollowsTheCellsWithTextNotTheRectangle) {
    // Column IV is 9 * 26 + 22 = 256, so the rectangle has 2 to the power of 28 cells and the
    // default limit still admits it. Storing them all would cost far more than the two texts are
    // worth; the cell count at the end shows that this does not happen.
    const auto far = readSheetTable(
        worksheet(
            R"(<row r="1"><c r="A1"><v>a</v></c></row><row r="1048576"><c r="IV1048576"><v>z</v></c></row>)"),
        {}, "xl/worksheets/s.xml", "Far");
    ASSERT_TRUE(far.has_value()) << far.error().description();
    EXPECT_EQ(far->rowCount(), 1048576U);
    EXPECT_EQ(far->columnCount(), 256);
    EXPECT_EQ(far->rowLength(0), 256U);
    // A row without any stored cell. It must report the table's width all the same, because users
    // of the table index columns without asking which cells exist.
    EXPECT_EQ(far->rowLength(5000), 256U);
    EXPECT_EQ(far->cell(0, 0), "a");
    EXPECT_EQ(far->cell(1048575, 255), "z");
    EXPECT_EQ(far->cell(1048575, 254), "");
    // Row 1 holds one cell, the last row its 255 empty cells before "z": nothing else.
    EXPECT_EQ(far->cellCount(), 257U);
}

// The empty cells before a cell in its row are stored: a sheet may have 64 of them per cell
// with text, or 2^24 in all. One cell per row in column XFD (16 383 empty cells before it):
// 1024 rows stay within the allowance, 1025 do not.
TEST(SheetTable, RefusesCellsSpreadTooThinlyOnBothSidesOfTheLimit) {
    // 1024 * 16383 is 16776192, just below 2 to the power of 24 (16777216), and 1025 * 16383 is
    // 16792575, just above it. The allowance of 64 per cell with text plays no part here: it would
    // permit only 65600 empty cells for 1025 cells.
    for (const int rows : {1024, 1025}) {
        SCOPED_TRACE(rows);
        std::string data;
        for (int r = 1; r <= rows; ++r)
            data += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) +
                    "\"><v>1</v></c></row>";
        const auto table = readSheetTable(worksheet(data), {}, "xl/worksheets/s.xml", "Thin");
        if (rows == 1024) {
            ASSERT_TRUE(table.has_value()) << table.error().description();
            EXPECT_EQ(table->cell(1023, 16383), "1");
            continue;
        }
        ASSERT_FALSE(table.has_value());
        const auto* error = std::get_if<XLSXError>(&table.error().cause);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, XLSXError::Kind::sheetTooSparse);
        EXPECT_EQ(table.error().description(),
                  LF("langErrSheetTooSparse", "Thin", 1025, 1025, 16384));
    }
    // Beyond the grid of a worksheet (row 1 048 577, column XFE) nothing is placed.
    for (const std::string_view cell : {"A1048577", "XFE1"}) {
        SCOPED_TRACE(cell);
        const auto table =
            readSheetTable(worksheet("<row><c r=\"" + std::string(cell) + "\"><v>1</v></c></row>"),
                           {}, "xl/worksheets/s.xml", "Grid");
        ASSERT_FALSE(table.has_value());
        const auto* error = std::get_if<XLSXError>(&table.error().cause);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->kind, XLSXError::Kind::sheetTooLarge);
    }
}

// A sheet's shared-string cells refer to the workbook's strings instead of copying each one
// per cell; a sheet that uses only a few of many strings gets copies, so that it does not keep
// them all alive. Both read the same, in order or not.
TEST(SheetTable, RefersToTheSharedStringsItUses) {
    // Every string is over 1000 bytes long, so a copy per cell cannot hide in the byte counts
    // compared below. Each ends in its index, which shows whether a cell refers to the right
    // string.
    auto shared = std::make_shared<SharedStrings>();
    const std::string long1000(1000, 'n');
    for (int i = 0; i < 100; ++i)
        shared->append(long1000 + std::to_string(i));
    std::string everyString;
    std::string oneString;
    for (int r = 1; r <= 200; ++r) {
        // The index r % 100 runs through all 100 strings twice in 200 rows; the last row, 200,
        // gets string 0. The second column holds plain values, so the table mixes cells that refer
        // to shared strings with cells that carry their own text.
        everyString += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>" +
                       std::to_string(r % 100) + "</v></c><c><v>" + std::to_string(r) +
                       "</v></c></row>";
    }
    // Row 2 comes before row 1 to send the sheet through the reading of unordered cells. Both
    // cells use string 7 and the other 99 are not used, so keeping a reference would hold about
    // 100 KB alive for two short rows.
    oneString =
        R"(<row r="2"><c r="B2" t="s"><v>7</v></c></row><row r="1"><c r="A1" t="s"><v>7</v></c></row>)";
    const struct {
        std::string_view name;
        std::string sheetData;
        bool refers;
    } cases[] = {
        {"every string, many times", everyString, true},
        {"one string of a hundred, out of order", oneString, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = readSheetTable(worksheet(c.sheetData), shared, "s.xml", "S");
        ASSERT_TRUE(table.has_value()) << table.error().description();
        // Adds up the length of each cell as it reads, whether it is stored or referred to.
        // Comparing this with byteSize tells the two ways apart, which the texts alone could not
        // do.
        std::size_t text = 0;
        for (std::size_t r = 0; r < table->rowCount(); ++r)
            table->forEachCell(r, [&](std::size_t, std::string_view cell) { text += cell.size(); });
        if (c.refers) {
            EXPECT_EQ(table->cell(199, 0), long1000 + "0");
            EXPECT_EQ(table->cell(0, 1), "1");
            EXPECT_GT(text, std::size_t{200'000});
            // The cells read as more than 200000 bytes, while the table itself may own fewer than
            // 2000: the numbers 1 to 200 take 492 bytes, and the shared texts must not be counted
            // as its own.
            EXPECT_LT(table->byteSize(), std::size_t{2'000});
        } else {
            EXPECT_EQ(table->toRows(), (Rows{{long1000 + "7", ""}, {"", long1000 + "7"}}));
            // With copies the table owns all it shows, here 2 * 1001 bytes. This equality fails as
            // soon as one of the two cells merely refers to the shared strings.
            EXPECT_EQ(table->byteSize(), text);
        }
    }
}

TEST(SheetTable, MalformedSheetFailsWithTheXmlError) {
    // The value element is closed by the end tag of its cell. The error must keep the XML cause
    // with the path handed in and must not turn into a general workbook error, so that the user
    // learns which part is broken.
    const auto table =
        readSheetTable(worksheet("<row><c><v>1</c></row>"), {}, "xl/worksheets/x.xml", "X");
    ASSERT_FALSE(table.has_value());
    const auto* error = std::get_if<XMLParseError>(&table.error().cause);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->part, "xl/worksheets/x.xml");
}

// Spreadsheet programs write characters XML cannot hold as _xHHHH_ in every kind of string:
// shared, inline and cached formula strings, never in plain values.
TEST(SheetTable, DecodesEscapesInEveryKindOfString) {
    struct Case {
        std::string_view escaped;
        std::string decoded;
    };
    // An escape uses up both of its underscores. In "_x005F_x0000_" the first seven characters
    // become one underscore, and the rest, "x0000_", has no leading underscore left to form
    // another escape. In "__x0041__" the outer underscores belong to no escape and stay. The case
    // with a zero character gives its length of 4 explicitly, since the text would otherwise end
    // at that character.
    const Case cases[] = {
        {"a_x000D_b", "a\rb"},
        {"_x0009_tab_x000A_", "\ttab\n"},
        {"_x005F_x0000_", "_x0000_"},  // an escaped underscore ends the escape
        {"_x005f_", "_"},              // the digits in either case
        {"_X0041_ _x41_ _x00G1_ _x0041", "_X0041_ _x41_ _x00G1_ _x0041"},  // no escapes
        {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
        {"_xD83D_ _xDE00_", "_xD83D_ _xDE00_"},  // lone surrogates stay as written
        {"_x00e4__x0000_!", std::string("\xC3\xA4\0!", 4)},
        {"__x0041__", "_A_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        // The same text goes into one row four times: inline, as a formula's cached string, as a
        // shared string and as a plain value. The first three must be decoded alike, and the plain
        // value must come back exactly as written.
        const std::string inlineCell =
            R"(<c t="inlineStr"><is><t>)" + std::string(c.escaped) + "</t></is></c>";
        const std::string formulaCell =
            R"(<c t="str"><f>A1</f><v>)" + std::string(c.escaped) + "</v></c>";
        const std::string sharedCell = R"(<c t="s"><v>0</v></c>)";
        const std::string valueCell = "<c><v>" + std::string(c.escaped) + "</v></c>";
        const auto shared = parseSharedStrings(
            sharedStringsXml("<si><t>" + std::string(c.escaped) + "</t></si>"), "s.xml");
        ASSERT_TRUE(shared.has_value());
        EXPECT_EQ(readRows("<row>" + inlineCell + formulaCell + sharedCell + valueCell + "</row>",
                           *shared),
                  (Rows{{c.decoded, c.decoded, c.decoded, std::string(c.escaped)}}));
    }
}

// --- Small parts -----------------------------------------------------------------------------

TEST(SharedStringsPart, JoinsRunsDropsPhoneticKeepsSpace) {
    // The second item has two runs, which are joined with their spaces kept, and a phonetic run,
    // which is left out. The last item uses a prefix that is declared nowhere; it is still read,
    // as names are taken without resolving namespaces.
    const auto strings = parseSharedStrings(
        sharedStringsXml(
            R"(<si><t>plain</t></si>)"
            R"(<si><r><rPr><b/></rPr><t xml:space="preserve"> two </t></r><r><t>runs </t></r><rPh><t>yomi</t></rPh></si>)"
            R"(<si/>)"
            R"(<x:si><x:t>&lt;pre&gt;<![CDATA[&cdata]]></x:t></x:si>)"),
        "xl/sharedStrings.xml");
    ASSERT_TRUE(strings.has_value());
    ASSERT_EQ(strings->size(), 4U);
    EXPECT_EQ((*strings)[0], "plain");
    EXPECT_EQ((*strings)[1], " two runs ");
    // An empty item still takes up its index. Skipping it would shift all later strings by one,
    // and the cells would show the text of a neighbour.
    EXPECT_EQ((*strings)[2], "");
    EXPECT_EQ((*strings)[3], "<pre>&cdata");
}

TEST(RelationshipTarget, Resolves) {
    // A leading slash means from the package root and is removed. A relative target is put below
    // xl/ unless it already starts with that. Dot segments are not resolved, as the last check
    // shows: such a target keeps its dots behind the added folder.
    EXPECT_EQ(resolveTarget("/xl/worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(resolveTarget("worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(resolveTarget("xl/worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(resolveTarget("../x/./s.xml"), "xl/../x/./s.xml");
}

TEST(FallbackSheets, SortLikeAFileBrowser) {
    // Numbers in names compare by value, so sheet2 comes before sheet10, and upper case does not
    // affect the order. The filter is stricter than the sorting: a folder spelled Worksheets, the
    // extension in capitals and the _rels subfolder are all left out.
    EXPECT_EQ(fallbackSheetPaths({"xl/worksheets/sheet10.xml", "xl/worksheets/Sheet3.xml",
                                  "xl/worksheets/sheet2.xml", "xl/worksheets/sheet1.xml",
                                  "xl/worksheets/_rels/sheet1.xml.rels", "xl/Worksheets/sheet4.xml",
                                  "xl/worksheets/sheet5.XML", "xl/workbook.xml"}),
              (std::vector<std::string>{"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                        "xl/worksheets/Sheet3.xml", "xl/worksheets/sheet10.xml"}));
}

// --- Whole workbooks -------------------------------------------------------------------------

TEST(XLSXDocument, ReadsSheetsByRelationshipsAndTheirTables) {
    // Covers the whole path of a workbook: the sheet list, the relationships, the shared strings
    // and two tables. The first sheet depends on shared strings, while the second has only an
    // inline string in B2 and so needs an empty row and an empty column ahead of it.
    const auto document = openBytes(simpleWorkbook(
        {{"Eins", R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>)"},
         {"Zwei &amp; drei", R"(<row r="2"><c r="B2" t="inlineStr"><is><t>x</t></is></c></row>)"}},
        "<si><t>a</t></si><si><t>b</t></si>"));
    ASSERT_TRUE(document);
    EXPECT_EQ(sheetNames(*document),
              (std::vector<std::string>{"Eins=xl/worksheets/sheet1.xml",
                                        "Zwei & drei=xl/worksheets/sheet2.xml"}));
    auto first = document->table(0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->toRows(), (Rows{{"a", "b"}}));
    EXPECT_EQ(first->columnCount(), 2);
    std::vector<double> progress;
    auto second = document->table(1, [&](double f) { progress.push_back(f); });
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->toRows(), (Rows{{"", ""}, {"", "x"}}));
    ASSERT_FALSE(progress.empty());
    // The last report must be exactly 1.0, so that a progress display ends full. The values before
    // it are not checked, as they depend on how the reader cuts up its work.
    EXPECT_EQ(progress.back(), 1.0);

    // Sheets are numbered from 0 in the interface but from 1 for the user, so index 2 in a
    // workbook of two sheets gives a message about sheet number 3.
    const auto missing = document->table(2);
    ASSERT_FALSE(missing.has_value());
    const auto* error = std::get_if<XLSXError>(&missing.error().cause);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, XLSXError::Kind::sheetNotFound);
    EXPECT_EQ(missing.error().description(), LF("langErrSheetNumberNotFound", 3));
}

TEST(XLSXDocument, SheetListRules) {
    const std::string sheet = worksheet(R"(<row><c><v>1</v></c></row>)");
    struct Case {
        std::string_view name;
        Parts parts;
        std::vector<std::string> expected;
    };
    const std::string n1 = LF("langSheetN", 1);
    const std::string n2 = LF("langSheetN", 2);
    const std::string n3 = LF("langSheetN", 3);
    // A sheet without a name is numbered by its place in the workbook's list, not among the sheets
    // kept: the third entry becomes number 3 although the second was skipped. Its part b.xml is
    // not in the archive, yet the sheet is listed, because opening does not check that the parts
    // exist. In the scanned folder the number follows the sorted order, so sheet10.xml becomes
    // number 3.
    const Case cases[] = {
        {"absolute, relative and xl/ targets",
         {{"xl/workbook.xml",
           workbookXml(
               R"(<sheet name="A" r:id="r1"/><sheet name="B" r:id="r2"/><sheet name="C" r:id="r3"/>)")},
          {"xl/_rels/workbook.xml.rels",
           relsXml(
               R"(<Relationship Id="r1" Target="/xl/worksheets/sheet1.xml"/><Relationship Id="r2" Target="worksheets/sheet1.xml"/><Relationship Id="r3" Target="xl/worksheets/sheet1.xml"/>)")},
          {"xl/worksheets/sheet1.xml", sheet}},
         {"A=xl/worksheets/sheet1.xml", "B=xl/worksheets/sheet1.xml",
          "C=xl/worksheets/sheet1.xml"}},
        {"a sheet without name is numbered; one without relationship is skipped; any :id prefix",
         {{"xl/workbook.xml",
           workbookXml(
               R"(<sheet sheetId="1" r:id="r1"/><sheet name="gone" r:id="nope"/><sheet xmlns:q="urn:q" q:id="r2"/>)")},
          {"xl/_rels/workbook.xml.rels",
           relsXml(
               R"(<Relationship Id="r1" Target="worksheets/a.xml"/><Relationship Id="r2" Target="worksheets/b.xml"/>)")},
          {"xl/worksheets/a.xml", sheet}},
         {n1 + "=xl/worksheets/a.xml", LF("langSheetN", 3) + "=xl/worksheets/b.xml"}},
        {"no relationships part: the worksheets folder is scanned",
         {{"xl/workbook.xml", workbookXml(R"(<sheet name="A" r:id="r1"/>)")},
          {"xl/worksheets/sheet1.xml", sheet},
          {"xl/worksheets/sheet10.xml", sheet},
          {"xl/worksheets/sheet2.xml", sheet}},
         {n1 + "=xl/worksheets/sheet1.xml", n2 + "=xl/worksheets/sheet2.xml",
          n3 + "=xl/worksheets/sheet10.xml"}},
        {"no workbook part: the worksheets folder is scanned",
         {{"xl/worksheets/sheet1.xml", sheet}},
         {n1 + "=xl/worksheets/sheet1.xml"}},
        {"part names are matched regardless of case",
         {{"XL/Workbook.xml", workbookXml(R"(<x:sheet xmlns:x="urn:x" name="A" r:id="r1"/>)")},
          {"xl/_rels/Workbook.xml.rels",
           relsXml(R"(<Relationship Id="r1" Target="worksheets/s.xml"/>)")},
          {"xl/worksheets/s.xml", sheet}},
         {"A=xl/worksheets/s.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = openBytes(storedZip(c.parts));
        ASSERT_TRUE(document);
        EXPECT_EQ(sheetNames(*document), c.expected);
    }
}

// Where the workbook part is comes from the package's root relationships when they name it;
// some producers write entry names with backslashes, which are looked up as slashes.
TEST(XLSXDocument, FindsTheWorkbookPartThroughThePackageRelationships) {
    const std::string rootRels = relsXml(
        R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/book/main.xml"/>)");
    const std::string bookRels = relsXml(
        R"(<Relationship Id="s1" Target="sheets/one.xml"/><Relationship Id="s2" Target="/book/sheets/two.xml"/><Relationship Id="t" Type="x/sharedStrings" Target="strings.xml"/>)");
    const std::string book =
        workbookXml(R"(<sheet name="One" r:id="s1"/><sheet name="Two" r:id="s2"/>)");
    struct Case {
        std::string_view name;
        Parts parts;
        std::vector<std::string> expected;
    };
    // In the second case the root relationship leads to book/main.xml, which the archive lacks;
    // the reader then has to fall back to xl/workbook.xml and must not report a missing part. The
    // last two cases write backslashes in the entry names, while the expected paths have slashes
    // throughout.
    const Case cases[] = {
        {"workbook part named by _rels/.rels",
         {{"_rels/.rels", rootRels},
          {"book/main.xml", book},
          {"book/_rels/main.xml.rels", bookRels},
          {"book/sheets/one.xml", worksheet(R"(<row><c t="s"><v>0</v></c></row>)")},
          {"book/sheets/two.xml", worksheet("")},
          {"book/strings.xml", sharedStringsXml("<si><t>found</t></si>")}},
         {"One=book/sheets/one.xml", "Two=book/sheets/two.xml"}},
        {"a root relationship to a missing part keeps the usual place",
         {{"_rels/.rels", rootRels},
          {"xl/workbook.xml", workbookXml(R"(<sheet name="One" r:id="s1"/>)")},
          {"xl/_rels/workbook.xml.rels",
           relsXml(
               R"(<Relationship Id="s1" Target="worksheets/a.xml"/><Relationship Id="t" Type="x/sharedStrings" Target="sharedStrings.xml"/>)")},
          {"xl/worksheets/a.xml", worksheet(R"(<row><c t="s"><v>0</v></c></row>)")},
          {"xl/sharedStrings.xml", sharedStringsXml("<si><t>found</t></si>")}},
         {"One=xl/worksheets/a.xml"}},
        {"entry names with backslashes",
         {{"xl\\workbook.xml", workbookXml(R"(<sheet name="One" r:id="s1"/>)")},
          {"xl\\_rels\\workbook.xml.rels",
           relsXml(
               R"(<Relationship Id="s1" Target="worksheets/sheet1.xml"/><Relationship Id="t" Type="x/sharedStrings" Target="sharedStrings.xml"/>)")},
          {"xl\\worksheets\\sheet1.xml", worksheet(R"(<row><c t="s"><v>0</v></c></row>)")},
          {"xl\\sharedStrings.xml", sharedStringsXml("<si><t>found</t></si>")}},
         {"One=xl/worksheets/sheet1.xml"}},
        {"backslashes without a sheet list: the worksheets folder is scanned",
         {{"xl\\worksheets\\sheet1.xml", worksheet(R"(<row><c><v>found</v></c></row>)")}},
         {LF("langSheetN", 1) + "=xl/worksheets/sheet1.xml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = openBytes(storedZip(c.parts));
        ASSERT_TRUE(document);
        EXPECT_EQ(sheetNames(*document), c.expected);
        // Each case puts the text "found" into its first sheet, mostly through shared string 0.
        // Reading it shows that the strings and the sheet were located as well, which the list of
        // names and paths cannot show.
        const auto table = document->table(0);
        ASSERT_TRUE(table.has_value()) << table.error().description();
        EXPECT_EQ(table->toRows(), (Rows{{"found"}}));
    }
}

// Numbers whose cell format shows a date or time are read as ISO 8601 texts, in the workbook's
// date system; every cell keeps its kind beside its text.
TEST(XLSXDocument, ReadsDatesAsISOTextsAndKeepsTheKindsOfCells) {
    // A cell's s attribute is an index into cellXfs. The single entry in cellStyleXfs is a decoy:
    // counting it would shift all indexes by one. Format 165 measures elapsed hours and 166 has
    // its letters inside quotes, so neither shows a date. Id 14 is redefined here as 0.00, and the
    // definition in the file must win over the built-in date format.
    const std::string styles =
        "<styleSheet " + std::string(kMain) +
        R"(><numFmts count="4"><numFmt numFmtId="164" formatCode="yyyy\-mm\-dd"/><numFmt numFmtId="165" formatCode="[h]:mm:ss"/><numFmt numFmtId="166" formatCode="&quot;Day &quot;0"/><numFmt numFmtId="14" formatCode="0.00"/></numFmts>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="22"/></cellStyleXfs><cellXfs count="7"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="22"/><xf numFmtId="20"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="14"/></cellXfs></styleSheet>)";
    // Row 1 has values in date formats: 40179.354166666664 is half past eight in the morning, 0.75
    // without a day is 18:00, and -1 lies before the first day and stays a number. Row 2 has
    // formats that show no date, an unknown style 99 and, in F2, 1E+3, which must be read as day
    // 1000. Row 3 has types that ignore number formats, among them a shared string that merely
    // looks like a date number.
    const std::string cells =
        R"(<row r="1"><c r="A1" s="1"><v>40179</v></c><c r="B1" s="2"><v>40179.354166666664</v></c><c r="C1" s="3"><v>0.75</v></c><c r="D1" s="1"><v>40179.5</v></c><c r="E1" s="1"><v>60</v></c><c r="F1" s="1"><v>-1</v></c></row>)"
        R"(<row r="2"><c r="A2" s="4"><v>1.5</v></c><c r="B2" s="5"><v>3</v></c><c r="C2" s="6"><v>40179</v></c><c r="D2" s="99"><v>40179</v></c><c r="E2"><v>77932.74000000001</v></c><c r="F2" t="n" s="1"><v>1E+3</v></c></row>)"
        R"(<row r="3"><c r="A3" t="b"><v>1</v></c><c r="B3" t="b"><v>0</v></c><c r="C3" t="s"><v>0</v></c><c r="D3" t="e"><v>#N/A</v></c><c r="E3" t="d"><v>2024-01-31T08:30:00Z</v></c><c r="F3" t="d"><v>2024-01-31</v></c></row>)";
    // The 1904 setting is slipped in by closing the sheets element and opening it again, since the
    // helper offers no place for it. The property thus follows the start of the sheet list and
    // must still be applied to all dates.
    const auto book = [&](bool date1904) {
        return storedZip(
            {{"xl/workbook.xml",
              workbookXml(
                  std::string(date1904 ? R"(</sheets><workbookPr date1904="1"/><sheets>)" : "") +
                  R"(<sheet name="S" r:id="r1"/>)")},
             {"xl/_rels/workbook.xml.rels",
              relsXml(R"(<Relationship Id="r1" Target="worksheets/s.xml"/>)")},
             {"xl/worksheets/s.xml", worksheet(cells)},
             {"xl/sharedStrings.xml", sharedStringsXml("<si><t>40179</t></si>")},
             {"xl/styles.xml", styles}});
    };
    using K = CellKind;
    const std::string t = L("langTrueValue");
    const std::string f = L("langFalseValue");
    struct Case {
        bool date1904;
        Rows rows;
        std::vector<std::vector<CellKind>> kinds;
    };
    // The two systems lie 1462 days apart: 40179 is 2010-01-01 in one and 2014-01-02 in the other.
    // Day 60 is 1900-02-29 in the 1900 system, a date that never existed but that spreadsheets
    // count, and 1904-03-01 in the other. A pure time, the plain numbers and the cells of type d
    // are the same in both, and so are all kinds.
    const Case cases[] = {
        {false,
         {{"2010-01-01", "2010-01-01 08:30:00", "18:00:00", "2010-01-01 12:00:00", "1900-02-29",
           "-1"},
          {"1.5", "3", "40179", "40179", "77932.74000000001", "1902-09-26"},
          {t, f, "40179", "#N/A", "2024-01-31 08:30:00", "2024-01-31"}},
         {{K::date, K::dateTime, K::time, K::dateTime, K::date, K::number},
          {K::number, K::number, K::number, K::number, K::number, K::date},
          {K::boolTrue, K::boolFalse, K::text, K::text, K::dateTime, K::date}}},
        {true,
         {{"2014-01-02", "2014-01-02 08:30:00", "18:00:00", "2014-01-02 12:00:00", "1904-03-01",
           "-1"},
          {"1.5", "3", "40179", "40179", "77932.74000000001", "1906-09-27"},
          {t, f, "40179", "#N/A", "2024-01-31 08:30:00", "2024-01-31"}},
         {{K::date, K::dateTime, K::time, K::dateTime, K::date, K::number},
          {K::number, K::number, K::number, K::number, K::number, K::date},
          {K::boolTrue, K::boolFalse, K::text, K::text, K::dateTime, K::date}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date1904 ? "1904 date system" : "1900 date system");
        const auto document = openBytes(book(c.date1904));
        ASSERT_TRUE(document);
        const auto table = document->table(0);
        ASSERT_TRUE(table.has_value()) << table.error().description();
        EXPECT_EQ(table->toRows(), c.rows);
        std::vector<std::vector<CellKind>> kinds;
        // The kinds are copied row by row into plain vectors, so that one comparison covers them
        // all. They must line up with the texts: a kind in the wrong column would fail here even
        // if each text is right.
        for (std::size_t r = 0; r < table->rowCount(); ++r) {
            const auto row = table->rowKinds(r);
            kinds.emplace_back(row.begin(), row.end());
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(XLSXDocument, SharedStringsPathComesFromItsRelationship) {
    // The archive holds two parts with shared strings, and the one at the usual path has the text
    // "wrong". A reader that ignored the relationship and went for the usual name would still find
    // strings, only not these.
    const auto document = openBytes(storedZip(
        {{"xl/workbook.xml", workbookXml(R"(<sheet name="S" r:id="r1"/>)")},
         {"xl/_rels/workbook.xml.rels",
          relsXml(
              R"(<Relationship Id="r1" Target="worksheets/s.xml"/><Relationship Id="r2" Type="x/sharedStrings" Target="/xl/strings/custom.xml"/>)")},
         {"xl/worksheets/s.xml", worksheet(R"(<row><c t="s"><v>0</v></c></row>)")},
         {"xl/sharedStrings.xml", sharedStringsXml("<si><t>wrong</t></si>")},
         {"xl/strings/custom.xml", sharedStringsXml("<si><t>right</t></si>")}}));
    ASSERT_TRUE(document);
    const auto table = document->table(0);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->toRows(), (Rows{{"right"}}));
}

// Cells whose shared string is not there read as empty, and are counted so that the user
// hears of them: an index out of range or not a number, in order or out of order (read twice,
// counted once), and every shared-string cell when the shared-strings part is the sheet.
TEST(XLSXDocument, CountsTheCellsWhoseSharedStringIsMissing) {
    const auto shared = std::make_shared<const SharedStrings>(sharedOf({"zero", "one"}));
    // In the first case 2, -1 and x are counted. The cell without any value is not, as it refers
    // to nothing, and " 0 " is a valid index with spaces around it. In the second case B2 has an
    // unreadable index and therefore reads as empty, so it does not widen the table beyond column
    // A.
    const struct {
        const char* label;
        std::string sheetData;
        Rows rows;
        std::uint64_t unreadable;
    } cases[] = {
        {"in order",
         R"(<row><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>-1</v></c><c t="s"><v>x</v></c><c t="s"/><c t="s"><v> 0 </v></c></row>)",
         {{"one", "", "", "", "", "zero"}},
         3},
        {"out of order",
         R"(<row r="2"><c r="B2" t="s"><v>7</v></c><c r="A2" t="s"><v>0</v></c></row><row r="1"><c r="A1" t="s"><v>9</v></c></row>)",
         {{""}, {"zero"}},
         2},
        {"none", R"(<row><c t="s"><v>0</v></c><c><v>5</v></c></row>)", {{"zero", "5"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SheetReadNotes notes;
        // The counter starts with a wrong value on purpose. The reader must set it and not add to
        // it, which the case with no unreadable cell shows: it has to end at 0.
        notes.unreadableCells = 99;
        const auto table =
            readSheetTable(worksheet(c.sheetData), shared, "xl/worksheets/sheet1.xml", "S", {},
                           kMaxSheetCells, {}, &notes);
        ASSERT_TRUE(table.has_value());
        EXPECT_EQ(table->toRows(), c.rows);
        EXPECT_EQ(notes.unreadableCells, c.unreadable);
    }

    // The relationship for the shared strings leads to the worksheet itself, which is sound XML
    // but has no string items. Opening must succeed with an empty list, and both cells that refer
    // to a string are then counted as unreadable.
    const auto document = openBytes(storedZip(
        {{"xl/workbook.xml", workbookXml(R"(<sheet name="S" r:id="r1"/>)")},
         {"xl/_rels/workbook.xml.rels",
          relsXml(
              R"(<Relationship Id="r1" Target="worksheets/s.xml"/><Relationship Id="r2" Type="x/sharedStrings" Target="worksheets/s.xml"/>)")},
         {"xl/worksheets/s.xml",
          worksheet(R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c><v>3</v></c></row>)")}}));
    ASSERT_TRUE(document);
    SheetReadNotes notes;
    const auto table = document->table(0, {}, kMaxSheetCells, &notes);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->toRows(), (Rows{{"", "", "3"}}));
    EXPECT_EQ(notes.unreadableCells, 2U);
}

TEST(XLSXDocument, OpeningFailures) {
    const std::string sheet = worksheet("");
    struct Case {
        std::string_view name;
        std::string bytes;
        std::function<bool(const XLSXOpenError&)> check;
    };
    // Builds a check for one kind of error. The returned function outlives this call and therefore
    // captures the kind by value. It tests for null before it looks at the kind, so an error with
    // another cause gives false and no crash.
    const auto xlsxKind = [](XLSXError::Kind kind) {
        return [kind](const XLSXOpenError& e) {
            const auto* error = std::get_if<XLSXError>(&e.cause);
            return error != nullptr && error->kind == kind;
        };
    };
    // The same for XML errors, compared by the part that is to blame. This matters in the cases
    // below, where several parts are present and only one of them is broken.
    const auto xmlIn = [](std::string part) {
        return [part](const XLSXOpenError& e) {
            const auto* error = std::get_if<XMLParseError>(&e.cause);
            return error != nullptr && error->part == part;
        };
    };
    // The last three cases show that a broken part is an error even though a sheet could be found
    // by scanning the folder. The scan replaces parts that are absent, never parts that are
    // damaged, so the user is not shown a workbook with its names or texts silently lost.
    const Case cases[] = {
        {"legacy compound file",
         std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
         xlsxKind(XLSXError::Kind::legacyFormat)},
        {"not a ZIP", "just text, not an archive at all",
         [](const XLSXOpenError& e) {
             const auto* error = std::get_if<ZipError>(&e.cause);
             return error != nullptr && error->kind == ZipError::Kind::notAZip;
         }},
        {"no sheets at all", storedZip({{"xl/styles.xml", "<styleSheet/>"}}),
         xlsxKind(XLSXError::Kind::noSheets)},
        {"broken workbook part",
         storedZip({{"xl/workbook.xml", "<workbook><sheets></workbook>"},
                    {"xl/worksheets/s.xml", sheet}}),
         xmlIn("xl/workbook.xml")},
        {"broken relationships part",
         storedZip(
             {{"xl/_rels/workbook.xml.rels", "<Relationships"}, {"xl/worksheets/s.xml", sheet}}),
         xmlIn("xl/_rels/workbook.xml.rels")},
        {"broken shared strings",
         storedZip({{"xl/sharedStrings.xml", "<sst><si></sst>"}, {"xl/worksheets/s.xml", sheet}}),
         xmlIn("xl/sharedStrings.xml")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = XLSXDocument::openFromBytes(c.bytes);
        ASSERT_FALSE(document.has_value());
        EXPECT_TRUE(c.check(document.error())) << document.error().description();
        EXPECT_FALSE(document.error().description().empty());
    }
    EXPECT_EQ(XLSXError::of(XLSXError::Kind::legacyFormat).description(), L("langErrLegacyXLS"));

    // A path that cannot be read must give a file error, not one about the archive: no bytes were
    // read that could be judged.
    const auto unreadable = XLSXDocument::open("/nonexistent/folder/book.xlsx");
    ASSERT_FALSE(unreadable.has_value());
    EXPECT_TRUE(std::holds_alternative<FileError>(unreadable.error().cause));
}

// A workbook saved with a password is a compound file like the old format, but it needs other
// advice: the fixtures are such a file and an old-format one; the encrypted file's directory
// continues in a later sector (sector 1 -> 27), which a reader must follow, and may not loop.
TEST(XLSXDocument, TellsAPasswordProtectedWorkbookFromTheOldFormat) {
    const std::string encrypted = test::readFile(fidelityFixture("encrypted.xlsx"));
    std::string looping = encrypted;
    // The header takes 512 bytes and the sector table follows it in this file, with 4 bytes per
    // entry, so entry 1 is at 516. Writing a little-endian 1 there makes the sector its own
    // successor. The length is given because the bytes contain zeros. A reader that followed the
    // chain without a bound would never return.
    looping.replace(512 + 4, 4, std::string("\x01\0\0\0", 4));  // sector 1 -> 1
    struct Case {
        std::string_view name;
        std::string bytes;
        XLSXError::Kind kind;
    };
    const Case cases[] = {
        {"encrypted", encrypted, XLSXError::Kind::encryptedWorkbook},
        {"old format", test::readFile(fidelityFixture("legacy.xlsx")),
         XLSXError::Kind::legacyFormat},
        {"directory chain looping before the streams", looping, XLSXError::Kind::legacyFormat},
        {"signature only", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8),
         XLSXError::Kind::legacyFormat},
    };
    const test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(dir / "book.xlsx", c.bytes);
        // The same bytes go through both ways of opening, from memory and from a file. Each has to
        // recognise the compound file before the bytes are treated as an archive, and each must
        // reach the same verdict.
        for (const auto& opened :
             {XLSXDocument::openFromBytes(c.bytes), XLSXDocument::open(dir / "book.xlsx")}) {
            ASSERT_FALSE(opened.has_value());
            const auto* error = std::get_if<XLSXError>(&opened.error().cause);
            ASSERT_NE(error, nullptr) << opened.error().description();
            EXPECT_EQ(error->kind, c.kind);
        }
    }
    EXPECT_EQ(XLSXError::of(XLSXError::Kind::encryptedWorkbook).description(),
              L("langErrEncryptedWorkbook"));
    // The comparison with L above would also hold if both sides gave back the bare key. This check
    // makes sure that a real text exists for it.
    EXPECT_NE(L("langErrEncryptedWorkbook"), "langErrEncryptedWorkbook");
}

TEST(XLSXDocument, ASheetPartMissingFromTheArchiveFailsOnlyItsTable) {
    const auto document = openBytes(storedZip(
        {{"xl/workbook.xml",
          workbookXml(R"(<sheet name="A" r:id="r1"/><sheet name="B" r:id="r2"/>)")},
         {"xl/_rels/workbook.xml.rels",
          relsXml(
              R"(<Relationship Id="r1" Target="worksheets/gone.xml"/><Relationship Id="r2" Target="worksheets/b.xml"/>)")},
         {"xl/worksheets/b.xml", worksheet(R"(<row><c><v>b</v></c></row>)")}}));
    ASSERT_TRUE(document);
    // Opening succeeds and lists both sheets, as a missing part is only noticed when its table is
    // asked for. The sheet after it must remain readable, so one lost part does not cost the user
    // the whole workbook.
    const auto gone = document->table(0);
    ASSERT_FALSE(gone.has_value());
    const auto* error = std::get_if<ZipError>(&gone.error().cause);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, ZipError::Kind::entryNotFound);
    EXPECT_EQ(error->text, "xl/worksheets/gone.xml");
    const auto b = document->table(1);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->toRows(), (Rows{{"b"}}));
}

// Sheets are parsed while they are decoded; a damaged part must still be reported as ZIP damage
// (as a whole-entry read finds it first), also when the XML is broken too, or when the read
// stops early because the sheet is too large; on one thread and on several, where a sheet of
// this size is read in chunks.
TEST(XLSXDocument, ADamagedSheetPartFailsAsZipDamage) {
    std::string rows;
    for (int r = 1; r <= 100000; ++r)  // several pieces of the parser's buffer, several chunks
        rows += "<row><c><v>" + std::to_string(r) + "</v></c><c><v>x</v></c></row>";
    // Guards the test itself. Should the size from which sheets are read in chunks be raised above
    // this sheet, the runs with several threads would quietly stop covering the chunked path.
    ASSERT_GT(rows.size(), internal::kChunkedReadFrom);
    const struct {
        const char* label;
        std::string sheetData;
        // With a limit of 10 cells the sheet is given up near its start, long before the damaged
        // byte at its end. The reader still has to go through the rest of the entry to learn that
        // the checksum is wrong.
        std::uint64_t maxCells;
        std::string_view damage;  // replaces the last "#" of the sheet, after the CRC was taken
    } cases[] = {
        {"sound XML", rows + "<row><c><v>#</v></c></row>", kMaxSheetCells, "$"},
        {"broken XML", rows + "<row><c><v>#</v></c></row>", kMaxSheetCells, "<"},
        {"stopped early", "<row><c><v>1</v></c></row>" + rows + "<row><c><v>#</v></c></row>", 10,
         "$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string bytes = simpleWorkbook({{"S", c.sheetData}});
        const std::size_t at = bytes.rfind('#');
        ASSERT_NE(at, std::string::npos);
        std::string damaged = bytes;
        // One byte takes the place of one byte, so sizes and offsets in the archive still fit and
        // only the checksum disagrees. The damage "<" breaks the XML as well, and the ZIP error
        // must win over the XML error it causes.
        damaged.replace(at, 1, c.damage);
        // Holds the rows read on one thread, which the run on four threads is compared with. It
        // starts empty for each case, and the loop must take the single thread first for the
        // comparison to mean what it says.
        std::optional<Rows> serial;
        for (const std::size_t threads : {1, 4}) {
            SCOPED_TRACE(threads);
            {
                const auto sound = openBytes(bytes);
                ASSERT_TRUE(sound);
                const auto table = sound->table(0, {}, c.maxCells, nullptr, threads);
                // The undamaged workbook must fail only where the limit is lowered. Without this
                // check the damaged run could fail for a reason that has nothing to do with the
                // damage.
                EXPECT_EQ(table.has_value(), c.maxCells == kMaxSheetCells);
                if (table && !serial) {
                    serial = table->toRows();
                } else if (table) {
                    EXPECT_EQ(table->toRows(), *serial);
                }
            }
            const auto document = openBytes(damaged);
            ASSERT_TRUE(document);
            const auto table = document->table(0, {}, c.maxCells, nullptr, threads);
            ASSERT_FALSE(table.has_value());
            const auto* error = std::get_if<ZipError>(&table.error().cause);
            ASSERT_NE(error, nullptr) << table.error().description();
            EXPECT_EQ(error->kind, ZipError::Kind::corrupt);
        }
    }
}

// The file stays open and the shared strings are let go after the first table: later tables
// read them again, also on several threads at once. A file replaced under its name is still
// read as opened; one written in place since is reported, never read as a mix of both.
TEST(XLSXDocument, OpeningStopsWhenAskedWhileReadingTheSharedStrings) {
    const test::TempDir dir;
    const auto path = dir / "book.xlsx";
    test::writeFile(path, simpleWorkbook({{"Eins", R"(<row><c t="s"><v>0</v></c></row>)"}},
                                         "<si><t>a</t></si>"));
    std::stop_source stop;
    // The stop is requested before opening begins, so the outcome does not depend on timing. The
    // reader has to ask the token at least once while it opens the workbook and must then report
    // the cancellation as its cause.
    stop.request_stop();
    const auto stopped = XLSXDocument::open(path, ProgressCallback({}, stop.get_token()));
    ASSERT_FALSE(stopped.has_value());
    EXPECT_TRUE(std::holds_alternative<Cancelled>(stopped.error().cause))
        << stopped.error().description();
    // The stop source is a temporary and gone at the end of the statement without ever asking for
    // a stop. A token that merely exists must not hinder opening, and the workbook must be
    // complete afterwards.
    const auto opened =
        XLSXDocument::open(path, ProgressCallback({}, std::stop_source().get_token()));
    ASSERT_TRUE(opened.has_value()) << opened.error().description();
    EXPECT_EQ((*opened)->table(0)->toRows(), (Rows{{"a"}}));
}

TEST(XLSXDocument, LaterTablesReadTheOpenFileAgain) {
    const test::TempDir dir;
    const auto path = dir / "book.xlsx";
    const std::string items = "<si><t>a</t></si><si><t>b</t></si><si><t>c</t></si>";
    // Each argument is the index of a shared string for one sheet. All indexes used are a single
    // digit and the parts are stored, so each workbook built here has the same size whatever it
    // says.
    const auto book = [&](std::string_view first, std::string_view second) {
        return simpleWorkbook(
            {{"Eins", R"(<row><c t="s"><v>)" + std::string(first) + R"(</v></c></row>)"},
             {"Zwei", R"(<row><c t="s"><v>)" + std::string(second) + R"(</v></c></row>)"}},
            items);
    };
    // A failed read becomes a row with its description, so the comparison shows the reason. This
    // also lets the second thread report a failure through its rows alone, without an assertion of
    // its own.
    const auto texts = [](const XLSXDocument& document, std::size_t sheet) {
        auto table = document.table(sheet);
        return table ? table->toRows() : Rows{{table.error().description()}};
    };
    test::writeFile(path, book("0", "1"));
    const auto opened = XLSXDocument::open(path);
    ASSERT_TRUE(opened.has_value()) << opened.error().description();
    const XLSXDocument& document = **opened;

    EXPECT_EQ(texts(document, 0), (Rows{{"a"}}));
    EXPECT_EQ(texts(document, 1), (Rows{{"b"}}));
    // Sheet 0 is read a second time after sheet 1, so the shared strings must be available for
    // more than one round of reading.
    EXPECT_EQ(texts(document, 0), (Rows{{"a"}}));
    Rows onThread;
    // The thread reads through the same document object as the main thread, so the two reads can
    // overlap. Its result may only be looked at after join, which also makes the write visible
    // here.
    std::thread other([&] { onThread = texts(document, 1); });
    EXPECT_EQ(texts(document, 0), (Rows{{"a"}}));
    other.join();
    EXPECT_EQ(onThread, (Rows{{"b"}}));

    const auto replacement = dir / "saved.xlsx";
    test::writeFile(replacement, book("2", "2"));
    // Renaming puts a new file under the old name, while the open document still holds the earlier
    // one. Its second sheet must read "b" as before; the replacement would give "c".
    std::filesystem::rename(replacement, path);
    EXPECT_EQ(texts(document, 1), (Rows{{"b"}}));

    const auto reopened = XLSXDocument::open(path);
    ASSERT_TRUE(reopened.has_value()) << reopened.error().description();
    const std::string before = test::readFile(path);
    // Equal size is the hard case, as a change could not be noticed by the length of the file. The
    // bytes would still form a sound workbook with the wrong texts, so only the time of change
    // gives it away.
    std::string after = book("1", "0");  // the same size, other texts
    ASSERT_EQ(after.size(), before.size());
    test::writeFile(path, after);
    // The time is moved on by two seconds because both writes may fall into the same tick of a
    // coarse file clock, and the change would then leave no trace for the reader to find.
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    const auto changed = (*reopened)->table(0);
    ASSERT_FALSE(changed.has_value());
    const auto* error = std::get_if<ZipError>(&changed.error().cause);
    ASSERT_NE(error, nullptr) << changed.error().description();
    EXPECT_EQ(error->kind, ZipError::Kind::fileChanged);
    EXPECT_EQ(changed.error().description(), L("langErrFileChanged"));
}

// --- Workbooks written by other programs (tests/data/xlsx, made by make_fixtures.sh) -----------

TEST(XLSXDocument, ReadsWorkbooksOfRealProducers) {
    const std::string t = L("langTrueValue");
    const std::string f = L("langFalseValue");
    // Producers that store cached formula results and (where they can) rich text.
    const Rows computed = {{"Name", "Age", "Active", "Total", "Note"},
                           {"Anna M\xC3\xBCller", "42", t, "84", "x < y & z"},
                           {"Bob", "7.5", f, "15", "bold plain"},
                           {"", "0", "", "ab", "  spaced  "}};
    // openpyxl writes formulas without cached results.
    const Rows uncomputed = {{"Name", "Age", "Active", "Total", "Note"},
                             {"Anna M\xC3\xBCller", "42", t, "", "x < y & z"},
                             {"Bob", "7.5", f, "", "bold plain"},
                             {"", "0", "", "", "  spaced  "}};
    // Only A1 and C3 hold text in the second sheet, so each producer's file also tests the empty
    // row between them and the padding to three columns.
    const Rows second = {{"only", "", ""}, {"", "", ""}, {"", "", "far"}};
    struct Case {
        std::string_view file;
        // Refers to one of the two tables above, which live until the end of the test. The two
        // differ only in the Total column: a formula cell without a stored result reads as empty,
        // while the header keeps the column in place.
        const Rows& people;
    };
    const Case cases[] = {
        {"openpyxl.xlsx", uncomputed},
        {"libxlsxwriter.xlsx", computed},
        {"libxlsxwriter_inline.xlsx", computed},
        {"libreoffice.xlsx", computed},
        {"sheetjs.xlsx", computed},
        {"sheetjs_sst.xlsx", computed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto document =
            XLSXDocument::open(std::filesystem::path(SW_TEST_DATA_DIR) / "xlsx" / c.file);
        ASSERT_TRUE(document.has_value()) << document.error().description();
        // Must be an ASSERT, since the checks below index the list with 0 and 1.
        ASSERT_EQ((*document)->sheets().size(), 2U);
        EXPECT_EQ((*document)->sheets()[0].name, "People");
        EXPECT_EQ((*document)->sheets()[1].name, "Zweites Blatt");
        const auto people = (*document)->table(0);
        ASSERT_TRUE(people.has_value()) << people.error().description();
        EXPECT_EQ(people->toRows(), c.people);
        const auto other = (*document)->table(1);
        ASSERT_TRUE(other.has_value()) << other.error().description();
        EXPECT_EQ(other->toRows(), second);
    }
}

// --- Small workbooks of things real files carry (tests/data/xlsx/fidelity, made and checked
// against LibreOffice by make_fixtures.py there) ----------------------------------------------

TEST(XLSXDocument, ReadsTheFidelityFixtures) {
    struct Case {
        std::string_view file;
        std::vector<std::string> sheets;
        Rows rows;                                  // of the first sheet
        // The default leaves the kinds empty, which means that they are not compared. Only the
        // date fixtures give them, as there the text alone would not show whether a date was
        // recognised or merely stored as text.
        std::vector<CellKind> secondRowKinds = {};  // checked when given
    };
    const std::string t = L("langTrueValue");
    const std::string f = L("langFalseValue");
    // LibreOffice stores numbers with at most 15 digits.
    const Rows dates = {
        {"day", "at", "time", "paid", "amount", "code"},
        {"2010-01-01", "2010-01-01 08:30:00", "08:30:00", t, "77932.74000000001", "0042"},
        {"1999-12-31", "2024-02-29 23:59:59", "23:59:59", f, "0.3", "12"}};
    Rows datesRounded = dates;
    // Row 1, column 4 is the amount, the only number here with more than 15 digits. All else must
    // match the other date files exactly, so the copy changes this one cell.
    datesRounded[1][4] = "77932.74";
    using K = CellKind;
    // One column for each kind the second row should have. The code "0042" must stay text, or its
    // leading zeros would be lost, and the day, the moment and the time of day must each keep a
    // kind of their own.
    const std::vector<CellKind> datesKinds = {K::date,     K::dateTime, K::time,
                                              K::boolTrue, K::number,   K::text};
    // Both date files expect the same rows although they count days from different starting
    // points: the reader has to apply the date system of each workbook, so that the same calendar
    // day gives the same text.
    const Case cases[] = {
        {"escapes.xlsx",
         {"Data"},
         {{"line\r\nbreak", "tab\there", "_x0000_ stays", "smile \xF0\x9F\x98\x80"},
          {"in\x01line", "formula\r", "snake_case_x", ""}}},
        {"longest_comment.xlsx", {"Data"}, {{"comment", "1"}}},
        {"trailing_bytes.xlsx", {"Data"}, {{"trailing", "1"}}},
        {"workbook_elsewhere.xlsx", {"Elsewhere"}, {{"found", "2"}}},
        {"backslashes.xlsx", {"Backslashes"}, {{"found", "3"}}},
        {"dates.xlsx", {"Dates"}, dates, datesKinds},
        {"dates_1904.xlsx", {"Dates"}, dates, datesKinds},
        {"dates_libreoffice.xlsx", {"Dates"}, datesRounded, datesKinds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto document = XLSXDocument::open(fidelityFixture(c.file));
        ASSERT_TRUE(document.has_value()) << document.error().description();
        std::vector<std::string> names;
        for (const auto& sheet : (*document)->sheets())
            names.push_back(sheet.name);
        EXPECT_EQ(names, c.sheets);
        const auto table = (*document)->table(0);
        ASSERT_TRUE(table.has_value()) << table.error().description();
        EXPECT_EQ(table->toRows(), c.rows);
        if (!c.secondRowKinds.empty()) {
            // Row 1 is the first row below the headings. The headings are plain text in each date
            // file and would say nothing about how values are classified.
            const auto kinds = table->rowKinds(1);
            EXPECT_EQ(std::vector<CellKind>(kinds.begin(), kinds.end()), c.secondRowKinds);
        }
    }
}

}  // namespace
}  // namespace sw
