// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/document_loader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>

#include "core/text/localization.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_writer.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;

// Checks how a path becomes a document: the extension alone picks the CSV or the workbook reader,
// and that reader then accepts or refuses the content. Results carry either a value or an error
// whose cause is a variant, so the tests assert which one they have before they look inside. Tests
// that read files write them into a TempDir of their own first. Workbooks can be opened and read
// in two steps, openDocument and then readSheet, or in one with loadDocument.
TEST(DocumentKindForPath, TheLowerCasedExtensionPicksTheReader) {
    struct Case {
        const char* path;
        std::optional<DocumentKind> kind;  // nothing: refused
        // Set for .xls, whose refusal is checked by its text alone; the extension member is not
        // looked at then.
        bool legacy = false;
        const char* extension = "";  // of an unsupported-format refusal
    };
    // Only the part after the last dot counts, so archive.tar.CSV is accepted and people.csv.bak
    // is refused as bak. ÖDS must come back as öds, so lower-casing has to reach beyond ASCII. A
    // name without a dot reports an empty extension.
    const Case cases[] = {
        {"people.csv", DocumentKind::csv},         {"DATA.TSV", DocumentKind::csv},
        {"notes.Txt", DocumentKind::csv},          {"archive.tar.CSV", DocumentKind::csv},
        {"book.xlsx", DocumentKind::workbook},     {"Macro.XLSM", DocumentKind::workbook},
        {"Report.XLS", std::nullopt, true},        {"old.xls", std::nullopt, true},
        {"notes.md", std::nullopt, false, "md"},   {"Tabelle.ÖDS", std::nullopt, false, "öds"},
        {"no_extension", std::nullopt, false, ""}, {"people.csv.bak", std::nullopt, false, "bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto kind = documentKindForPath(c.path);
        if (c.kind) {
            ASSERT_TRUE(kind.has_value()) << kind.error().description();
            EXPECT_EQ(*kind, *c.kind);
            continue;
        }
        ASSERT_FALSE(kind.has_value());
        EXPECT_TRUE(kind.error().rejectedByExtension());
        if (c.legacy) {
            EXPECT_EQ(kind.error().description(), L("langErrLegacyXLS"));
        } else {
            // get_if gives null when the cause holds another alternative, so the assertion after
            // it must come before error is dereferenced.
            const auto* error = std::get_if<UnsupportedFormatError>(&kind.error().cause);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->extension, c.extension);
            EXPECT_EQ(kind.error().description(), LF("langUnsupportedFormat", c.extension));
        }
    }
}

TEST(LoadDocument, ReadsCsvFilesWithTheirDelimiter) {
    const test::TempDir dir;
    test::writeFile(dir / "people.csv", "Name,Ort\r\nAnna,Köln\r\n");
    const auto document = loadDocument(dir / "people.csv");
    ASSERT_TRUE(document.has_value()) << document.error().description();
    EXPECT_EQ(document->table.toRows(), (Rows{{"Name", "Ort"}, {"Anna", "Köln"}}));
    EXPECT_EQ(document->delimiter, ',');
    // No sheet names and a null workbook are what set a CSV document apart from an opened
    // workbook; its sheetIndex is still 0.
    EXPECT_TRUE(document->sheetNames.empty());
    EXPECT_EQ(document->workbook, nullptr);
    EXPECT_EQ(document->sheetIndex, 0);

    // A CSV file has exactly one table.
    const auto second = loadDocument(dir / "people.csv", 1);
    ASSERT_FALSE(second.has_value());
    const auto* error = std::get_if<XLSXError>(&second.error().cause);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind, XLSXError::Kind::sheetNotFound);
    // The extension was accepted and only the sheet index failed, so this must not count as a
    // refusal by extension.
    EXPECT_FALSE(second.error().rejectedByExtension());
}

TEST(LoadDocument, TheExtensionDecidesNotTheContent) {
    const test::TempDir dir;
    const DataTable table(Rows{{"a", "b"}});
    ASSERT_TRUE(writeXLSX(table, "S", false, {}, dir / "book.xlsx").has_value());
    // The copy has the same bytes under another extension, so a different outcome can only come
    // from the name.
    std::filesystem::copy_file(dir / "book.xlsx", dir / "book.csv");

    // The CSV reader takes it, and refuses it as no text rather than showing its bytes.
    const auto asCsv = loadDocument(dir / "book.csv");
    ASSERT_FALSE(asCsv.has_value());
    // The reason sits two levels down: the cause is a CSVReadError, which in turn gives access to
    // a CSVError. Both pointers are checked before kind is read.
    const auto* csv = std::get_if<CSVReadError>(&asCsv.error().cause);
    ASSERT_NE(csv, nullptr) << asCsv.error().description();
    ASSERT_NE(csv->csvError(), nullptr);
    EXPECT_EQ(csv->csvError()->kind, CSVError::Kind::notText);
    EXPECT_FALSE(asCsv.error().rejectedByExtension());

    // And a text file named .xlsx goes to the workbook reader, which refuses it.
    test::writeFile(dir / "text.xlsx", "a;b\r\n");
    const auto asWorkbook = loadDocument(dir / "text.xlsx");
    ASSERT_FALSE(asWorkbook.has_value());
    EXPECT_TRUE(std::holds_alternative<XLSXOpenError>(asWorkbook.error().cause));
    EXPECT_FALSE(asWorkbook.error().rejectedByExtension());
}

TEST(LoadDocument, OpensWorkbooksAndReadsTheirSheets) {
    const test::TempDir dir;
    const Rows rows{{"Kunde", "Umsatz"}, {"Jörg", "1500"}};
    ASSERT_TRUE(writeXLSX(DataTable(rows), "Umsätze", true, {}, dir / "sales.xlsm").has_value());

    // Opening lists the sheets but reads none.
    auto opened = openDocument(dir / "sales.xlsm");
    ASSERT_TRUE(opened.has_value()) << opened.error().description();
    EXPECT_EQ(opened->sheetNames, std::vector<std::string>{"Umsätze"});
    // An empty table here shows that opening did not read the sheet, which has two rows.
    EXPECT_EQ(opened->table.rowCount(), 0u);
    EXPECT_FALSE(opened->delimiter.has_value());
    ASSERT_NE(opened->workbook, nullptr);

    // A failed sheet read leaves the document as it was; a good one installs the table.
    for (const std::int64_t bad : {std::int64_t{1}, std::int64_t{-1}}) {
        SCOPED_TRACE(bad);
        const auto read = readSheet(*opened, bad);
        ASSERT_FALSE(read.has_value());
        // The text counts sheets from 1, so index 1 is reported as sheet 2. For -1 that sum would
        // name sheet 0, so the text without a number is expected.
        EXPECT_EQ(read.error().description(),
                  bad < 0 ? L("langErrSheetNotFound") : LF("langErrSheetNumberNotFound", bad + 1));
        EXPECT_EQ(opened->table.rowCount(), 0u);
        // A failed read must not store the index it was asked for, or the document would point at
        // a sheet that its table does not come from.
        EXPECT_EQ(opened->sheetIndex, 0);
    }
    ASSERT_TRUE(readSheet(*opened, 0).has_value());
    EXPECT_EQ(opened->table.toRows(), rows);

    // loadDocument opens the workbook and reads its sheet in one call, so it must give the same
    // rows as the two steps above. Index 1 fails here too, as the file has a single sheet.
    const auto loaded = loadDocument(dir / "sales.xlsm");
    ASSERT_TRUE(loaded.has_value()) << loaded.error().description();
    EXPECT_EQ(loaded->table.toRows(), rows);
    EXPECT_FALSE(loadDocument(dir / "sales.xlsm", 1).has_value());
}

TEST(LoadDocument, PassesReadFailuresOnUnchanged) {
    const test::TempDir dir;
    for (const char* name : {"missing.csv", "missing.xlsx"}) {
        SCOPED_TRACE(name);
        const auto document = loadDocument(dir / name);
        ASSERT_FALSE(document.has_value());
        EXPECT_FALSE(document.error().rejectedByExtension());
        // The expected text is built from the same error number and path, so the loader may
        // neither reword the failure nor lose the file name. Both readers must report a missing
        // file alike.
        const FileError expected{ENOENT, dir / name};
        EXPECT_EQ(document.error().description(), expected.description());
    }
    // FF FE marks little-endian UTF-16, whose code units take two bytes, and the lone 41 fills
    // only half of one. The mark takes offsets 0 and 1, so the reported offset is 2.
    test::writeFile(dir / "utf16.csv", std::string("\xFF\xFE\x41", 3));
    const auto undecodable = loadDocument(dir / "utf16.csv");
    ASSERT_FALSE(undecodable.has_value());
    // Where decoding stopped: the odd byte after the byte-order mark.
    EXPECT_EQ(undecodable.error().description(), LF("langErrCSVEncodingAt", 2));
}

// An allocation failure while a file is read ends the load with "not enough memory" (here it
// is injected where the reader reports progress); the same file reads when memory is there.
TEST(LoadDocument, RunningOutOfMemoryIsALoadFailure) {
    const test::TempDir dir;
    test::writeFile(dir / "people.csv", "Name;Ort\r\nAnna;Köln\r\n");
    // The callback throws in the middle of the read. loadDocument has to catch the exception and
    // return it as an error value; if it escaped, the test would fail before the checks below.
    const auto failed = loadDocument(dir / "people.csv", 0, [](double) { throw std::bad_alloc(); });
    ASSERT_FALSE(failed.has_value());
    EXPECT_TRUE(std::holds_alternative<OutOfMemory>(failed.error().cause));
    EXPECT_EQ(failed.error().description(), L("langErrOutOfMemory"));
    EXPECT_TRUE(loadDocument(dir / "people.csv").has_value());
}

// A table may have 65 536 columns, not more: a CSV line of a few megabytes must not make the
// hints and an anonymising run of every column take gigabytes.
TEST(LoadDocument, RefusesTablesWiderThanTheLimit) {
    const test::TempDir dir;
    // Both sides of the limit are tried: 65536 columns must load and 65537 must be refused.
    for (const std::int64_t columns : {kMaxTableColumns, kMaxTableColumns + 1}) {
        SCOPED_TRACE(columns);
        std::string line;
        // The first cell gets no separator, so the line holds exactly as many cells as columns
        // says: 3 would give x;x;x.
        for (std::int64_t c = 0; c < columns; ++c)
            line += c == 0 ? "x" : ";x";
        test::writeFile(dir / "wide.csv", line + "\r\n" + line + "\r\n");
        const auto document = loadDocument(dir / "wide.csv");
        if (columns == kMaxTableColumns) {
            ASSERT_TRUE(document.has_value()) << document.error().description();
            EXPECT_EQ(document->table.columnCount(), columns);
            continue;
        }
        ASSERT_FALSE(document.has_value());
        const auto* error = std::get_if<TableTooWideError>(&document.error().cause);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->columns, columns);
        // The limit is written out here as 65536, so this line has to be kept in step with
        // kMaxTableColumns.
        EXPECT_EQ(document.error().description(),
                  LF("langErrTableTooWide", static_cast<long long>(columns), 65536LL));
    }
}

}  // namespace
}  // namespace sw
