// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The sheet and the shared strings read in chunks on several threads against the serial
// reader, their twin: wherever the chunked read gives a table (strings), it is the serial
// reader's, cell for cell and kind for kind.
#include "workbook/internal/sheet_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stop_token>
#include <string>
#include <vector>

#include "core/io/file_io.h"
#include "core/text/localization.h"
#include "workbook/internal/shared_string_chunks.h"
#include "workbook/sheet_batches.h"
#include "workbook/sheet_parser.h"
#include "workbook/xlsx_reader.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/zip_reader.h"
#include "workbook/zip_writer.h"

namespace sw {
namespace {

using internal::ChunkedSheet;

// Hands out a document in pieces of at most `piece` bytes, as a decoder does.
class StringSource final : public XmlSource {
  public:
    // The source keeps a view, so the text must outlive it. The default piece is 65536 bytes.
    explicit StringSource(std::string_view text, std::size_t piece = 1 << 16)
        : rest_(text), piece_(piece) {}
    std::optional<std::size_t> read(char* buffer, std::size_t capacity) override {
        // The smallest of the three limits wins, so a reader may get less than it asked for long
        // before the end. Once the text is used up the count is 0; this source reports no failure.
        const std::size_t count = std::min({capacity, piece_, rest_.size()});
        std::copy_n(rest_.data(), count, buffer);
        // Reading consumes the text, which is why the tests make a new source for each read.
        rest_.remove_prefix(count);
        return count;
    }

  private:
    std::string_view rest_;
    std::size_t piece_;
};

// The table as text: every cell with its kind, every row as wide as the table.
std::string described(const DataTable& table) {
    // The kind is written beside the text as a number, so that two cells with equal text but
    // different kinds, say a number and a string "1", make the comparison fail. The size comes
    // first, so a missing empty row or column shows as well.
    std::ostringstream out;
    out << table.rowCount() << " x " << table.columnCount() << "\n";
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        out << r << ":";
        for (std::size_t c = 0; c < table.rowLength(r); ++c)
            out << " [" << table.cell(r, c) << "|" << static_cast<int>(table.cellKind(r, c)) << "]";
        out << "\n";
    }
    return out.str();
}

// The xml and what its cells refer to travel together, so that both readers get the same input.
// The strings start as an empty list and not as a null pointer, for sheets that have no shared
// strings.
struct Sheet {
    std::string xml;
    std::shared_ptr<const SharedStrings> strings = std::make_shared<const SharedStrings>();
    CellFormats formats;
};

struct Serial {
    std::optional<std::string> table;  // nothing when the read failed
    std::uint64_t unreadable = 0;
};

// This gives the result that the chunked reads are measured against. A refused sheet returns the
// default value, with no table and a count of 0, so callers must look at the table before they use
// it.
Serial readSerially(const Sheet& sheet) {
    SheetReadNotes notes;
    const auto table = readSheetTable(sheet.xml, sheet.strings, "xl/worksheets/sheet1.xml", "S", {},
                                      kMaxSheetCells, sheet.formats, &notes);
    if (!table)
        return {};
    return {described(*table), notes.unreadableCells};
}

// The chunk size and the piece size are separate: the first sets where the document is cut for the
// threads, the second how many bytes the source hands out per call. The source lives in this
// function, so the read must be over when it returns.
ChunkedSheet readInChunks(const Sheet& sheet, std::size_t chunkBytes, std::size_t threads,
                          std::size_t piece = 1 << 16) {
    StringSource source(sheet.xml, piece);
    return internal::readSheetInChunks(source, sheet.xml.size(), sheet.strings, kMaxSheetCells,
                                       sheet.formats, {}, {threads, chunkBytes});
}

// Where the chunked read gives a table, it is the serial one; a sheet the serial reader
// refuses is never read in chunks. True when the chunked read gave the table.
bool agreesWithSerial(const Sheet& sheet, const Serial& serial, std::size_t chunkBytes,
                      std::size_t threads, std::size_t piece = 1 << 16) {
    // The trace names the cut, the threads and the piece, because one test runs through hundreds
    // of combinations and a failure could not be repeated without them.
    SCOPED_TRACE("chunks of " + std::to_string(chunkBytes) + " bytes, " + std::to_string(threads) +
                 " threads, read " + std::to_string(piece) + " at a time");
    const ChunkedSheet chunked = readInChunks(sheet, chunkBytes, threads, piece);
    // StringSource does not fail and readInChunks passes an empty progress callback, so neither of
    // these two outcomes has a cause here. Without the checks they would pass for a sheet left to
    // the serial reader.
    EXPECT_NE(chunked.outcome, ChunkedSheet::Outcome::sourceFailed);
    EXPECT_NE(chunked.outcome, ChunkedSheet::Outcome::cancelled);
    // Any other outcome means that the chunks gave the sheet up. That is allowed here; callers
    // that expect a table check the returned value.
    if (chunked.outcome != ChunkedSheet::Outcome::done)
        return false;
    EXPECT_TRUE(serial.table.has_value()) << "read in chunks, refused serially";
    // The failure is already recorded above. Returning here avoids reading the empty optional
    // below, and true still tells the caller that the chunks gave a table.
    if (!serial.table)
        return true;
    EXPECT_EQ(described(chunked.table), *serial.table);
    EXPECT_EQ(chunked.unreadableCells, serial.unreadable);
    return true;
}

// The dimension says A1:D9 whatever rows follow, while kVariedRows goes on to row 203, so the size
// of the table must come from the rows.
constexpr std::string_view kHead =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<dimension ref="A1:D9"/><sheetViews><sheetView workbookViewId="0"/></sheetViews>)"
    R"(<sheetData>)";
// The elements after sheetData matter too: a chunk may begin or end within them, and they must add
// no rows.
constexpr std::string_view kTail =
    R"(</sheetData><mergeCells count="1"><mergeCell ref="A1:B1"/></mergeCells></worksheet>)";

// The three parts are joined as they are, so a case can break the document at any place by passing
// its own head or tail.
Sheet sheetOf(std::string_view head, std::string_view rows, std::string_view tail) {
    Sheet sheet;
    sheet.xml = std::string(head) + std::string(rows) + std::string(tail);
    auto strings = std::make_shared<SharedStrings>();
    // The position in this list is the index that a cell with t="s" names: 0 is "zero", 2 an empty
    // text. Index 3 holds text that looks like a row's start tag. Index 99, used in some rows, has
    // no entry.
    for (const std::string_view text : {"zero", "one", "", "three <row r=\"9\">"})
        strings->append(text);
    sheet.strings = std::move(strings);
    // Format 1 shows a date, 2 a time.
    sheet.formats.classes = {xlsx::NumberFormatClass::plain, xlsx::NumberFormatClass::date,
                             xlsx::NumberFormatClass::time};
    return sheet;
}

// Rows of every kind of cell and of the row rules, which every way of cutting them into
// chunks must read as the serial reader does.
constexpr std::string_view kVariedRows =
    R"(<row r="1" spans="1:4"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>3</v></c>)"
    R"(<c r="C1" t="inlineStr"><is><t>inline &lt;row r="5"&gt; text</t></is></c>)"
    R"(<c r="D1" t="b"><v>1</v></c></row>)"
    R"(<row r="2"><c r="A2" s="1"><v>40179</v></c><c r="B2" s="2"><v>0.5</v></c>)"
    R"(<c r="C2" t="d"><v>2024-02-29</v></c><c r="D2"><v>-1.5E3</v></c></row>)"
    R"(<row r="3"/><row r="4"></row>)"
    R"(<row r="5"><c r="C5" t="s"><v>2</v></c><c r="D5" t="s"><v>99</v></c></row>)"
    R"(<row><c><v>after five</v></c><c t="str"><v>a_x000D_b</v></c></row>)"
    R"(<row r="9"><c r="A9" t="e"><v>#N/A</v></c><c r="B9" t="s"><v> 1 </v></c></row>)"
    "\n  <row r=\"200\"><c r=\"D200\"><f>1+1</f><v>2</v></c></row>"
    R"(<row r="201"><c r="A201" t="inlineStr"><is><r><t>rich</t></r><r><t> text</t></r>)"
    R"(<rPh><t>PH</t></rPh></is></c></row>)"
    R"(<row r="202"><c r="A202"><v>x</v></c></row><c r="B202"><v>between rows</v></c>)"
    R"(<row r="203"><c r="A203"><v>y</v></c></row>)";

// The varied rows must not merely agree with the serial read, they must be read in chunks at every
// size, so a false from agreesWithSerial is a failure here.
TEST(SheetChunks, ReadsEveryCutOfVariedRowsAsTheSerialReader) {
    const Sheet sheet = sheetOf(kHead, kVariedRows, kTail);
    const Serial serial = readSerially(sheet);
    ASSERT_TRUE(serial.table.has_value());
    // The one unreadable cell is D5, whose index 99 lies beyond the four strings of sheetOf. The
    // spaces around the 1 in B9 do not make that cell unreadable.
    EXPECT_EQ(serial.unreadable, 1U);
    // Chunk sizes run from one byte up to the whole document. Small sizes put cuts inside tags,
    // names, attribute values and entities, and the last one makes no cut at all.
    for (std::size_t chunk = 1; chunk <= sheet.xml.size(); ++chunk)
        EXPECT_TRUE(agreesWithSerial(sheet, serial, chunk, 3)) << "left to the serial reader";
    // Read byte by byte from the source, on one thread and on several.
    for (const std::size_t threads : {1, 8})
        EXPECT_TRUE(agreesWithSerial(sheet, serial, 64, threads, 1));
}

// These workbooks bring constructions that the handwritten rows may lack. Each worksheet is read
// both ways with its own strings and formats, and must be read in chunks at all four sizes.
TEST(SheetChunks, ReadsTheSheetsOfRealProducersAsTheSerialReader) {
    const std::filesystem::path data = std::filesystem::path(SW_TEST_DATA_DIR) / "xlsx";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
        if (entry.path().extension() == ".xlsx" && entry.path().stem() != "encrypted" &&
            entry.path().stem() != "legacy")
            files.push_back(entry.path());
    // With too few files the loop below would check little or nothing and still pass, so a wrong
    // data directory has to fail here.
    ASSERT_GE(files.size(), 10U);
    std::size_t sheets = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        // The extra brackets around the first iterator are needed: without them C++ would take the
        // line for the declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const auto zip = ZipReader::open(bytes);
        ASSERT_TRUE(zip.has_value());
        Sheet sheet;
        // A workbook need not have shared strings. Without the part the sheet keeps its empty
        // list.
        if ((*zip)->entry("xl/sharedStrings.xml")) {
            auto strings = parseSharedStrings(*(*zip)->read("xl/sharedStrings.xml"), "s");
            ASSERT_TRUE(strings.has_value());
            sheet.strings = std::make_shared<const SharedStrings>(std::move(*strings));
        }
        if ((*zip)->entry("xl/styles.xml")) {
            // Styles that cannot be parsed leave the default formats in place. The comparison
            // stays fair, as both readers get the same ones.
            if (auto formats = parseCellFormats(*(*zip)->read("xl/styles.xml"), "s"))
                sheet.formats = std::move(*formats);
        }
        // Worksheets are found by the path of their entries, not through the workbook part, so
        // every matching sheet counts, in whatever order the archive lists them.
        for (const std::string& name : (*zip)->entryNames()) {
            if (!name.starts_with("xl/worksheets/") || !name.ends_with(".xml"))
                continue;
            SCOPED_TRACE(name);
            sheet.xml = *(*zip)->read(name);
            const Serial serial = readSerially(sheet);
            for (const std::size_t chunk : {1, 7, 100, 4096})
                EXPECT_TRUE(agreesWithSerial(sheet, serial, chunk, 4));
            ++sheets;
        }
    }
    // This guards the name filter above in the same way: if it matched nothing, no sheet would
    // have been compared.
    EXPECT_GE(sheets, 12U);
}

// Sheets the chunks cannot vouch for, or where a cut may fall in a wrong place: wherever the
// chunked read gives a table it is the serial one, and where `serialOnly` it never gives one.
TEST(SheetChunks, LeavesWhatTheChunksCannotVouchForToTheSerialReader) {
    struct Case {
        std::string_view name;
        std::string head;
        std::string rows;
        std::string tail;
        // When true, a table from the chunks at any cut is a failure. When false, both outcomes
        // are allowed, since it depends on the cut whether the chunks can be sure, and agreement
        // is all that is asked.
        bool serialOnly;
    };
    const std::string head(kHead);
    const std::string tail(kTail);
    const std::string row1 = R"(<row r="1"><c r="A1"><v>a</v></c></row>)";
    const std::string row2 = R"(<row r="2"><c r="A2"><v>b</v></c></row>)";
    const std::string row3 = R"(<row r="3"><c r="A3"><v>c</v></c></row>)";
    // The cases fall into three groups: tags that look like rows but are not, rows whose number or
    // place depends on what came before, and documents that the serial reader may refuse. A case
    // with its own XML declaration or DOCTYPE takes the head from "<work" on, since a second
    // declaration would make the document malformed for another reason. Row 1048577 and column XFE
    // are each one past the last of the grid.
    const Case cases[] = {
        {"a row in a comment", head, row1 + "<!-- " + row2 + " -->" + row3, tail, false},
        {"a row in a CDATA section", head,
         row1 + R"(<row r="2"><c r="A2" t="str"><v><![CDATA[)" + row3 + "]]></v></c></row>", tail,
         false},
        {"a row in a processing instruction", head, row1 + "<?note " + row2 + "?>" + row3, tail,
         false},
        {"prefixed names", R"(<x:worksheet xmlns:x="urn:main"><x:sheetData>)",
         R"(<x:row r="1"><x:c r="B1"><x:v>1</x:v></x:c></x:row><x:row><x:c><x:v>2</x:v></x:c></x:row>)",
         "</x:sheetData></x:worksheet>", false},
        {"rows without numbers", head,
         "<row><c><v>1</v></c></row><row/><row><c/><c><v>3</v></c></row>", tail, false},
        {"rows out of order", head, row2 + row1 + row3, tail, true},
        {"one row in two elements", head, row1 + R"(<row r="1"><c r="B1"><v>b</v></c></row>)", tail,
         false},
        {"rows without numbers, cells with", head,
         R"(<row><c r="A1"><v>1</v></c><c><v>2</v></c></row><row><c r="A2"><v>3</v></c></row>)",
         tail, true},
        {"a DOCTYPE, which may give rows a number",
         R"(<!DOCTYPE worksheet [<!ATTLIST row r CDATA "7">]>)" + head.substr(head.find("<work")),
         "<row><c><v>1</v></c></row><row><c><v>2</v></c></row>", tail, true},
        {"an encoding other than UTF-8",
         R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + head.substr(head.find("<work")),
         "<row r=\"1\"><c t=\"inlineStr\"><is><t>\xE4</t></is></c></row>" + row2, tail, true},
        {"a cell before sheetData",
         head.substr(0, head.find("<sheetData>")) +
             R"(<sheetPr><c r="C1"><v>early</v></c></sheetPr><sheetData>)",
         row1 + row2, tail, true},
        {"a row after sheetData", head, row1 + row2,
         R"(</sheetData><extLst><row r="9"><c><v>late</v></c></row></extLst></worksheet>)", true},
        {"rows not in sheetData", R"(<worksheet><other>)", row1 + row2,
         R"(</other><sheetData/></worksheet>)", true},
        {"a row inside a cell", head,
         R"(<row r="1"><c r="A1"><v>a</v><row r="5"><c><v>inner</v></c></row></c></row>)" + row2,
         tail, false},
        {"malformed", head, row1 + R"(<row r="2"><c><v>b</c></row>)" + row3, tail, true},
        {"unclosed at the end", head, row1 + row2, "</sheetData>", true},
        {"a row beyond the grid", head, row1 + R"(<row r="1048577"><c><v>x</v></c></row>)", tail,
         true},
        {"a column beyond the grid", head, row1 + R"(<row r="2"><c r="XFE2"><v>x</v></c></row>)",
         tail, true},
        {"negative rows, counted on", head,
         R"(<row r="-3"><c><v>gone</v></c></row><row><c><v>also</v></c></row>)"
         R"(<row><c t="s"><v>99</v></c></row>)" +
             row1,
         tail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's text is built once and read serially once; all its cuts are compared with
        // that one result.
        const Sheet sheet = sheetOf(c.head, c.rows, c.tail);
        const Serial serial = readSerially(sheet);
        // Steps of three keep the many reads short, and the sizes 1, 4, 7 and so on still put cuts
        // at many different places in the tags.
        for (std::size_t chunk = 1; chunk <= sheet.xml.size(); chunk += 3) {
            const bool chunked = agreesWithSerial(sheet, serial, chunk, 3);
            if (c.serialOnly) {
                EXPECT_FALSE(chunked) << "read in chunks of " << chunk;
            }
        }
    }
}

// Within the limits the chunks read a sheet themselves; at a limit the serial reader decides,
// so that the refusal is the same as ever.
TEST(SheetChunks, LeavesTheLimitsToTheSerialReader) {
    // The text is small but the table is not: 1100 rows of 16384 columns are 18 022 400 cells. The
    // count has to include the empty cells before XFD, as 1100 stored cells alone would look
    // harmless.
    std::string sparse;  // one cell per row at column XFD: 16 383 empty cells before each
    for (int r = 1; r <= 1100; ++r)
        sparse += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) +
                  "\"><v>1</v></c></row>";
    const Sheet sheet = sheetOf(kHead, sparse, kTail);
    EXPECT_FALSE(readSerially(sheet).table.has_value());
    // The whole text is well below the chunk size of 1 MiB, so the limit must hold even where
    // there is next to nothing to split.
    EXPECT_NE(readInChunks(sheet, 1 << 20, 4).outcome, ChunkedSheet::Outcome::done);

    // Here the rows carry no numbers and are spread over several chunks of 64 KiB, so no chunk can
    // see the total by itself: the limit has to be checked on the sum.
    std::string wide;  // 100 cells a row, in 2 000 rows: 200 000 cells
    for (int r = 1; r <= 2000; ++r) {
        wide += "<row>";
        for (int c = 0; c < 100; ++c)
            wide += "<c><v>1</v></c>";
        wide += "</row>";
    }
    const Sheet big = sheetOf(kHead, wide, kTail);
    // The limit itself is still allowed. With 200 000 the sheet just fits, with 199 999 it is one
    // cell too large and must be left to the serial reader.
    for (const std::uint64_t maxCells : {200'000, 199'999}) {
        SCOPED_TRACE(maxCells);
        StringSource source(big.xml);
        const auto chunked = internal::readSheetInChunks(source, big.xml.size(), big.strings,
                                                         maxCells, {}, {}, {4, 1 << 16});
        // One comparison covers both directions: done is demanded at the exact limit and forbidden
        // one below it.
        EXPECT_EQ(chunked.outcome == ChunkedSheet::Outcome::done, maxCells == 200'000);
    }
}

// About 144 000 bytes in chunks of 1024 make some 140 chunks, so much of the sheet is still unread
// when the third report asks for the stop.
TEST(SheetChunks, StopsWhenAsked) {
    std::string rows;
    for (int r = 1; r <= 5000; ++r)
        rows += "<row><c><v>" + std::to_string(r) + "</v></c></row>";
    const Sheet sheet = sheetOf(kHead, rows, kTail);
    std::stop_source stop;
    int reports = 0;
    const ProgressCallback progress(
        [&](double) {
            // The counter is no atomic, so the reports must not come from two threads at once.
            if (++reports == 3)
                stop.request_stop();
        },
        stop.get_token());
    StringSource source(sheet.xml);
    const auto chunked = internal::readSheetInChunks(source, sheet.xml.size(), sheet.strings,
                                                     kMaxSheetCells, {}, progress, {4, 1024});
    EXPECT_EQ(chunked.outcome, ChunkedSheet::Outcome::cancelled);
    // More than three reports are fine, as work already under way may still report after the
    // request.
    EXPECT_GE(reports, 3);
}

// The same sheets read batch by batch (the stages run one after another here): where the
// batches come to the end, their rows, with the rows without cells before each batch, are the
// table's.
std::optional<std::string> readInBatches(const Sheet& sheet, std::size_t chunkBytes) {
    // The batch reader opens an archive entry and not a plain text, so the sheet is first packed
    // into a workbook of this single part.
    ZipWriter writer;
    EXPECT_TRUE(writer.addEntry("xl/worksheets/sheet1.xml", sheet.xml).has_value());
    auto zip = ZipReader::open(*std::move(writer).finish());
    EXPECT_TRUE(zip.has_value());
    auto reader = SheetBatchReader::open(*zip, "xl/worksheets/sheet1.xml", sheet.strings,
                                         sheet.formats, chunkBytes);
    EXPECT_TRUE(reader.has_value());
    std::vector<std::vector<std::pair<std::string, CellKind>>> rows;
    SheetBatchReader::Batch batch;
    // The order is fixed for each batch: read takes the next piece, parse turns it into rows, and
    // place settles where those rows belong in the sheet. The position and the blank rows are
    // asked for after place.
    while (reader->read(batch)) {
        reader->parse(batch);
        // A batch that cannot be placed ends the attempt. The rows gathered so far are dropped, as
        // the caller would have to read the whole table instead.
        if (!reader->place(batch))
            return std::nullopt;
        // Rows without cells between two batches belong to neither table, so they are added here
        // as empty rows. If five rows are gathered and the next batch starts at index 8,
        // blankBefore must be 3.
        rows.resize(rows.size() + batch.blankBefore());
        EXPECT_EQ(batch.firstRow(), rows.size());
        const DataTable& table = batch.rows();
        for (std::size_t r = 0; r < table.rowCount(); ++r) {
            auto& row = rows.emplace_back();
            for (std::size_t c = 0; c < table.rowLength(r); ++c)
                row.emplace_back(table.cell(r, c), table.cellKind(r, c));
        }
    }
    EXPECT_FALSE(reader->error().has_value());
    // The loop also ends when the reader gives up, so reaching this line does not prove that all
    // rows came. mustReadWhole and finish have to be asked before the rows may count as the table.
    if (reader->mustReadWhole() || !reader->finish())
        return std::nullopt;
    // The width is known only after the last batch, since a later row may be the widest. That is
    // why the text is written in a second pass.
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    std::ostringstream out;
    out << rows.size() << " x " << width << "\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out << r << ":";
        for (std::size_t c = 0; c < width; ++c) {
            // A row shorter than the widest is filled up with empty text cells, which is how
            // described shows the serial table. The check also keeps the index within the row.
            const bool stored = c < rows[r].size();
            out << " [" << (stored ? rows[r][c].first : "") << "|"
                << static_cast<int>(stored ? rows[r][c].second : CellKind::text) << "]";
        }
        out << "\n";
    }
    return out.str();
}

// The batches must come to the end at each size tried, not merely agree when they do. The result
// is compared as text in the form that described writes, so the two formats have to be changed
// together.
TEST(SheetBatches, GiveTheRowsOfTheTableAtEveryCut) {
    const Sheet varied = sheetOf(kHead, kVariedRows, kTail);
    const Serial serial = readSerially(varied);
    for (std::size_t chunk = 1; chunk <= varied.xml.size(); chunk += 2) {
        SCOPED_TRACE(chunk);
        const auto batches = readInBatches(varied, chunk);
        ASSERT_TRUE(batches.has_value()) << "left to the table";
        EXPECT_EQ(*batches, *serial.table);
    }
    // Rows out of order: the batches give way to the table, however the rows are cut.
    const Sheet disordered = sheetOf(
        kHead, R"(<row r="2"><c><v>b</v></c></row><row r="1"><c><v>a</v></c></row>)", kTail);
    // The sizes stop before the full length. Row 1 after row 2 must be noticed both when the two
    // share a batch and when a cut parts them.
    for (std::size_t chunk = 1; chunk < disordered.xml.size(); chunk += 5)
        EXPECT_FALSE(readInBatches(disordered, chunk).has_value()) << chunk;
}

// The shared strings read in chunks: wherever that gives strings, they are the serial
// reader's; what the chunks cannot vouch for is left to the serial reader.
TEST(SharedStringChunks, ReadEveryCutAsTheSerialReader) {
    // The count of 9 is the number of real items below, with the empty ones and the prefixed one
    // included. The item in the comment is not among them.
    const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?><sst count="9">)";
    const std::string items =
        R"(<si><t>plain</t></si><si><t xml:space="preserve"> spaced </t></si><si/>)"
        R"(<si><r><rPr><b/></rPr><t>rich</t></r><r><t> runs</t></r><rPh><t>PH</t></rPh></si>)"
        R"(<si><t>a_x000D_b &amp; &lt;si&gt;</t></si><si><t></t></si>)"
        R"(<x:si><x:t>prefixed</x:t></x:si>)"
        "\n<si><t>M\xC3\xBCller</t></si><!-- <si><t>hidden</t></si> --><si><t>last</t></si>";
    // Unlike the sheets, these cases demand agreement on the serial-only documents too: there any
    // cut that gives strings is a failure.
    const struct {
        const char* name;
        std::string xml;
        bool serialOnly;
    } cases[] = {
        {"items of every kind", head + items + "</sst>", false},
        {"an item before sst", "<root><si><t>x</t></si><sst>" + items + "</sst></root>", true},
        {"an item after sst", "<root><sst>" + items + "</sst><si><t>y</t></si></root>", true},
        {"a DOCTYPE", "<!DOCTYPE sst>" + head + items + "</sst>", true},
        {"malformed", head + items + "<si><t>open</si></sst>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto serial = parseSharedStrings(c.xml, "xl/sharedStrings.xml");
        std::vector<std::string> expected;
        // The condition asks for the serial result first, so a refused document leaves the list
        // empty instead of reading a value that is not there.
        for (std::size_t i = 0; serial && i < serial->size(); ++i)
            expected.emplace_back((*serial)[i]);
        bool everyCut = true;
        for (std::size_t chunk = 1; chunk <= c.xml.size(); ++chunk) {
            StringSource source(c.xml);
            const auto chunked =
                internal::readSharedStringsInChunks(source, c.xml.size(), {}, {3, chunk});
            // A cut that is given up is noted and not failed at once, because the first case must
            // have both: cuts that give all the strings and cuts that do not.
            if (chunked.outcome != internal::ChunkedStrings::Outcome::done) {
                everyCut = false;
                continue;
            }
            // The chunks may not accept what the serial reader refuses. Stopping here also keeps
            // the comparison below from running against an empty list.
            ASSERT_TRUE(serial.has_value()) << "read in chunks, refused serially";
            std::vector<std::string> read;
            for (std::size_t i = 0; i < chunked.strings.size(); ++i)
                read.emplace_back(chunked.strings[i]);
            EXPECT_EQ(read, expected) << "chunks of " << chunk;
            EXPECT_FALSE(c.serialOnly) << "chunks of " << chunk;
        }
        // The comment holds an item's start tag: a cut there leaves it to the serial reader.
        if (!c.serialOnly) {
            EXPECT_FALSE(everyCut);
        }
    }
}

// Workers that start in the middle of the text need these two functions to find a tag, so a longer
// name such as rowBreaks must not pass for row, while a prefix as in x:row must not hide it.
TEST(SheetChunks, FindsTagsByTheirLocalName) {
    using internal::TagMatch;
    // cutShort is an answer of its own, distinct from no: after "<row" the next byte could make it
    // a row or "rows", so more text is needed. "<ro" is cut short as a start tag but already a
    // clear no as an end tag, since no slash follows the bracket.
    struct Case {
        std::string_view xml;
        TagMatch start;  // of "row" at 0
        TagMatch end;    // of "sheetData" at 0
    };
    const Case cases[] = {
        {"<row r=\"1\">", TagMatch::yes, TagMatch::no},
        {"<row>", TagMatch::yes, TagMatch::no},
        {"<row/>", TagMatch::yes, TagMatch::no},
        {"<x:row\n>", TagMatch::yes, TagMatch::no},
        {"<rows>", TagMatch::no, TagMatch::no},
        {"<rowBreaks>", TagMatch::no, TagMatch::no},
        {"<ro", TagMatch::cutShort, TagMatch::no},
        {"<row", TagMatch::cutShort, TagMatch::no},
        {"</row>", TagMatch::no, TagMatch::no},
        {"<!-- <row>", TagMatch::no, TagMatch::no},
        {"</sheetData>", TagMatch::no, TagMatch::yes},
        {"</x:sheetData >", TagMatch::no, TagMatch::yes},
        {"</sheetDatas>", TagMatch::no, TagMatch::no},
        {"</sheetData", TagMatch::no, TagMatch::cutShort},
        {"<", TagMatch::cutShort, TagMatch::cutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(internal::startTagAt(c.xml, 0, "row"), c.start);
        EXPECT_EQ(internal::endTagAt(c.xml, 0, "sheetData"), c.end);
    }
}

}  // namespace
}  // namespace sw
