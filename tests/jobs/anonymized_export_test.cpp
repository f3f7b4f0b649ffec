// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/anonymized_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <span>
#include <tuple>

#include "core/csv/csv_reader.h"
#include "core/csv/csv_writer.h"
#include "core/text/localization.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_reader.h"
#include "workbook/zip_reader.h"
#include "workbook/zip_writer.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;
using ::testing::HasSubstr;

// Column B is a number column; column C has an empty cell and a short row.
const Rows kRows = {
    {"Name", "Kundennummer", "Ort"},
    {"Anna", "1001", "Köln"},
    {"Ben", "1002", ""},
    {"Anna", "1003"},
};

// The export as its callers run it: the job, then the finished file placed.
std::expected<std::int64_t, ExportError> exportPlaced(const DataTable& table,
                                                      const ExportOptions& options,
                                                      const std::filesystem::path& destination,
                                                      const ProgressCallback& progress = {},
                                                      RandomSource& random = systemRandomSource()) {
    auto finished = exportAnonymized(table, options, destination, progress, random);
    if (!finished)
        return std::unexpected(std::move(finished.error()));
    return placeExport(std::move(*finished));
}

// The streamed export, placed; what it saw of its source.
std::expected<StreamedExport, StreamedExportError> streamPlaced(
    const std::filesystem::path& source, const ExportOptions& options,
    const std::filesystem::path& destination, RandomSource& random = systemRandomSource()) {
    auto streamed = exportAnonymizedCSVFile(source, options, destination, {}, random);
    if (streamed) {
        auto placed = placeExport(std::move(streamed->finished));
        EXPECT_TRUE(placed.has_value());
        streamed->finished.replacedCells = placed.value_or(-1);
    }
    return streamed;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Same shape; selected non-empty cells below the header have new same-length texts; the rest
// is unchanged.
void expectAnonymisedCopy(const Rows& source, const Rows& output,
                          const std::set<std::int64_t>& columns, bool header) {
    ASSERT_EQ(output.size(), source.size());
    for (std::size_t r = 0; r < source.size(); ++r) {
        ASSERT_EQ(output[r].size(), source[r].size()) << "row " << r;
        for (std::size_t c = 0; c < source[r].size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            const bool replaced = !(header && r == 0) &&
                                  columns.contains(static_cast<std::int64_t>(c)) &&
                                  !source[r][c].empty();
            if (!replaced) {
                EXPECT_EQ(output[r][c], source[r][c]);
            } else {
                EXPECT_NE(output[r][c], source[r][c]);
                EXPECT_EQ(codePoints(output[r][c]), codePoints(source[r][c]));
            }
        }
    }
}

TEST(ExportAnonymized, WritesCsvWithTheChosenDelimiter) {
    const test::TempDir dir;
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header ? "with header row" : "without header row");
        ExportOptions options;
        options.columns = {0, 2};
        options.hasHeaderRow = header;
        options.delimiter = '|';
        const DataTable source(kRows);
        const auto count = exportPlaced(source, options, dir / "out.csv");
        ASSERT_TRUE(count.has_value()) << count.error().description();
        EXPECT_EQ(source.toRows(), kRows);  // the caller's copy is never anonymised in place
        // Non-empty cells of A and C below the header: 3 + 1, plus "Name" and "Ort" without it.
        EXPECT_EQ(*count, header ? 4 : 6);

        const auto file = readCSVFile(dir / "out.csv");
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->delimiter, '|');
        const Rows output = file->table.toRows();
        expectAnonymisedCopy(kRows, output, options.columns, header);
        // Consistent mapping is on by default.
        EXPECT_EQ(output[1][0], output[3][0]);
    }
}

TEST(ExportAnonymized, WritesXlsxWithAnonymisedColumnsAsText) {
    const test::TempDir dir;
    ExportOptions options;
    options.columns = {1};
    options.format = OutputFormat::xlsx;
    options.sheetName = "Kunden";
    const auto count = exportPlaced(DataTable(kRows), options, dir / "out.xlsx");
    ASSERT_TRUE(count.has_value()) << count.error().description();
    EXPECT_EQ(*count, 3);

    const auto workbook = XLSXDocument::open(dir / "out.xlsx");
    ASSERT_TRUE(workbook.has_value()) << workbook.error().description();
    ASSERT_EQ((*workbook)->sheets().size(), 1u);
    EXPECT_EQ((*workbook)->sheets()[0].name, "Kunden");
    const auto table = (*workbook)->table(0);
    ASSERT_TRUE(table.has_value());
    // A worksheet is a rectangle: the short row comes back with an empty cell.
    Rows padded = kRows;
    padded[3].resize(3);
    expectAnonymisedCopy(padded, table->toRows(), options.columns, true);
}

// A workbook copied into a workbook keeps what its cells are: dates, truth values and numbers
// of the columns left as they are come back as such, the anonymised ones as text.
TEST(ExportAnonymized, AWorkbookCopyKeepsDatesTruthValuesAndNumbers) {
    const test::TempDir dir;
    const std::string t = L("langTrueValue");
    DataTableBuilder builder;
    using K = CellKind;
    for (const auto& [name, day, paid, amount] :
         {std::tuple{"Name", "Day", "Paid", "Amount"}, {"Anna", "2010-01-01", "", ""}}) {
        builder.appendCell(name);
        builder.appendCell(day, std::string_view(day) == "Day" ? K::text : K::date);
        builder.appendCell(std::string_view(paid).empty() ? t : paid,
                           std::string_view(paid).empty() ? K::boolTrue : K::text);
        builder.appendCell(std::string_view(amount).empty() ? "77932.74000000001" : amount,
                           std::string_view(amount).empty() ? K::number : K::text);
        builder.endRow();
    }
    const DataTable source = builder.build();
    for (const std::int64_t ticked : {0, 1}) {
        SCOPED_TRACE(ticked);
        ExportOptions options;
        options.columns = {ticked};
        options.format = OutputFormat::xlsx;
        ASSERT_TRUE(exportPlaced(source, options, dir / "out.xlsx").has_value());
        const auto workbook = XLSXDocument::open(dir / "out.xlsx");
        ASSERT_TRUE(workbook.has_value()) << workbook.error().description();
        const auto table = (*workbook)->table(0);
        ASSERT_TRUE(table.has_value()) << table.error().description();
        const auto kinds = table->rowKinds(1);
        EXPECT_EQ(std::vector<CellKind>(kinds.begin(), kinds.end()),
                  (std::vector<CellKind>{K::text, ticked == 1 ? K::text : K::date, K::boolTrue,
                                         K::number}));
        EXPECT_EQ(table->cell(1, 2), t);
        EXPECT_EQ(table->cell(1, 3), "77932.74000000001");
        if (ticked == 0) {
            EXPECT_EQ(table->cell(1, 1), "2010-01-01");
        }
    }
}

// A cell longer than a spreadsheet holds refuses a workbook copy before anything is written,
// naming the cell; a CSV copy has no such limit.
TEST(ExportAnonymized, ACellTooLongForAWorkbookRefusesOnlyTheWorkbookCopy) {
    const test::TempDir dir;
    Rows rows = kRows;
    rows[2][2] = std::string(40'000, 'x');
    ExportOptions options;
    options.columns = {0};
    options.format = OutputFormat::xlsx;
    const auto refused = exportAnonymized(DataTable(rows), options, dir / "out.xlsx");
    ASSERT_FALSE(refused.has_value());
    const auto* error = std::get_if<XLSXWriteError>(&refused.error().cause);
    ASSERT_NE(error, nullptr) << refused.error().description();
    EXPECT_EQ(*error, (XLSXWriteError{XLSXCellTooLong{2, 2}}));
    EXPECT_THAT(refused.error().description(), HasSubstr("C3"));
    EXPECT_TRUE(namesIn(dir.path()).empty());

    options.format = OutputFormat::csv;
    const auto csv = exportPlaced(DataTable(rows), options, dir / "out.csv");
    ASSERT_TRUE(csv.has_value()) << csv.error().description();
    const auto read = readCSVFile(dir / "out.csv");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->table.cell(2, 2), rows[2][2]);
}

TEST(ExportAnonymized, AnonymisedColumnsStayTextInWorkbooks) {
    // Replacements made only of digits must not become numbers, while an untouched number
    // column still does. One-character values are replaced by a digit in 10 of 62 cases, so
    // among 300 of them many are.
    const test::TempDir dir;
    test::SeededRandom random(4);
    ExportOptions options;
    options.anonymizer.consistentMapping = false;
    options.columns = {0};
    options.hasHeaderRow = false;
    options.format = OutputFormat::xlsx;
    options.sheetName = "S";
    const Rows rows(300, {"1", "2002"});
    const auto count = exportPlaced(DataTable(rows), options, dir / "out.xlsx", {}, random);
    ASSERT_TRUE(count.has_value()) << count.error().description();

    const auto zip = ZipReader::open(test::readFile(dir / "out.xlsx"));
    ASSERT_TRUE(zip.has_value());
    const auto sheet = (*zip)->read("xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet.has_value());
    const std::string text = "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
    std::size_t digits = 0;
    for (std::size_t row = 1; row <= rows.size(); ++row) {
        const std::string first = "<c r=\"A" + std::to_string(row) + text;
        const std::size_t at = sheet->find(first);
        ASSERT_NE(at, std::string::npos) << "row " << row;
        const char replacement = (*sheet)[at + first.size()];
        digits += replacement >= '0' && replacement <= '9' ? 1 : 0;
        EXPECT_THAT(*sheet, HasSubstr("<c r=\"B" + std::to_string(row) + "\"><v>2002</v></c>"));
    }
    EXPECT_GT(digits, 10u);
}

TEST(ExportAnonymized, AFailedWriteLeavesNothingBehind) {
    const test::TempDir dir;
    test::writeFile(dir / "existing.csv", "keep me");
    for (const OutputFormat format : allOutputFormats) {
        SCOPED_TRACE(std::string(rawValue(format)));
        ExportOptions options;
        options.columns = {0};
        options.format = format;
        options.sheetName = "S";
        const auto missing = exportPlaced(DataTable(kRows), options, dir / "no" / "out");
        ASSERT_FALSE(missing.has_value());
        EXPECT_THAT(missing.error().description(), HasSubstr(FileError{ENOENT, {}}.description()));

        // A folder in the way: the rename fails after everything was written.
        std::filesystem::create_directory(dir / "folder");
        const auto blocked = exportPlaced(DataTable(kRows), options, dir / "folder");
        EXPECT_FALSE(blocked.has_value());
        std::filesystem::remove(dir / "folder");

        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"existing.csv"});
        EXPECT_EQ(test::readFile(dir / "existing.csv"), "keep me");
    }
}

// The job hands back a complete file that is not in place: nothing shows at the destination
// until the caller places it, and a result dropped instead leaves nothing behind.
TEST(ExportAnonymized, TheFinishedFileAppearsOnlyWhenPlaced) {
    const test::TempDir dir;
    for (const OutputFormat format : allOutputFormats) {
        SCOPED_TRACE(std::string(rawValue(format)));
        test::writeFile(dir / "out", "old");
        ExportOptions options;
        options.columns = {0};
        options.format = format;
        options.sheetName = "S";
        {
            auto dropped = exportAnonymized(DataTable(kRows), options, dir / "out");
            ASSERT_TRUE(dropped.has_value()) << dropped.error().description();
            EXPECT_EQ(dropped->replacedCells, 3);
            EXPECT_EQ(test::readFile(dir / "out"), "old");
        }
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out"});
        EXPECT_EQ(test::readFile(dir / "out"), "old");

        auto kept = exportAnonymized(DataTable(kRows), options, dir / "out");
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out"});
        const auto placed = placeExport(std::move(*kept));
        ASSERT_TRUE(placed.has_value()) << placed.error().description();
        EXPECT_EQ(*placed, 3);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"out"});
        EXPECT_NE(test::readFile(dir / "out"), "old");
    }
}

// Running out of memory while the file is written is a failure like any other: no file and no
// temporary file is left, and an existing destination stays as it was. The allocation failure
// is injected where the export reports progress, after the rows went to the writer.
TEST(ExportAnonymized, RunningOutOfMemoryLeavesNothingBehind) {
    const test::TempDir dir;
    test::writeFile(dir / "out", "keep me");
    for (const OutputFormat format : allOutputFormats) {
        SCOPED_TRACE(std::string(rawValue(format)));
        ExportOptions options;
        options.columns = {0};
        options.format = format;
        options.sheetName = "S";
        bool thrown = false;
        const auto failed = exportAnonymized(DataTable(kRows), options, dir / "out", [&](double) {
            thrown = true;
            throw std::bad_alloc();
        });
        ASSERT_TRUE(thrown);
        ASSERT_FALSE(failed.has_value());
        EXPECT_TRUE(std::holds_alternative<OutOfMemory>(failed.error().cause));
        EXPECT_EQ(failed.error().description(), L("langErrOutOfMemory"));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"out"});
        EXPECT_EQ(test::readFile(dir / "out"), "keep me");
    }
}

// A table big enough for the anonymizer to take a second thread: names that repeat, codes
// that do not, an untouched column, and a short row now and then.
Rows bigTable(std::size_t rows) {
    const char* const names[] = {"Anna", "Ben", "Jürgen", "Čapek", "Zoë", "O'Neil"};
    Rows table{{"Name", "Code", "Note", "Ort"}};
    for (std::size_t r = 1; r < rows; ++r) {
        table.push_back({names[r % 6], "K-" + std::to_string(r * 7919 % 100003),
                         r % 5 == 0 ? "mit; Semikolon" : "", "Köln"});
        if (r % 97 == 0)
            table.back().resize(2);
    }
    return table;
}

// Anonymising and writing in one pass gives the file that anonymising the table first and then
// writing it gives, with the same random bytes.
TEST(ExportAnonymized, CsvInOnePassEqualsAnonymisingThenWriting) {
    const test::TempDir dir;
    // Also a table read from a file, whose cells are known to be UTF-8 and not checked again.
    const DataTable built(bigTable(20000));
    ASSERT_TRUE(writeCSV(built, ';', dir / "source.csv").has_value());
    auto read = readCSVFile(dir / "source.csv");
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->table.isKnownValidUTF8());
    for (const auto& [source, consistent, keep] :
         {std::tuple{built, true, false}, std::tuple{built, false, false},
          std::tuple{read->table, true, false}, std::tuple{read->table, true, true}}) {
        SCOPED_TRACE(testing::Message() << source.isKnownValidUTF8() << consistent << keep);
        ExportOptions options;
        options.columns = {0, 1, 3};
        options.anonymizer.consistentMapping = consistent;
        options.anonymizer.keepSpecialCharacters = keep;
        options.threads = 1;  // the serial loop
        test::SeededRandom random(7);
        const auto count = exportPlaced(source, options, dir / "one-pass.csv", {}, random);
        ASSERT_TRUE(count.has_value()) << count.error().description();

        test::SeededRandom sameRandom(7);
        Anonymizer anonymizer(options.anonymizer, sameRandom);
        const std::vector<std::size_t> columns{0, 1, 3};
        const DataTable anonymised = anonymizer.anonymizeTable(source, columns, true);
        ASSERT_TRUE(writeCSV(anonymised, ';', dir / "two-steps.csv").has_value());
        EXPECT_EQ(*count, anonymizer.replacedCount());
        EXPECT_TRUE(test::readFile(dir / "one-pass.csv") == test::readFile(dir / "two-steps.csv"));
    }
}

// The parallel export of a table and the streamed export of its file give the serial loop's
// bytes for the same random bytes: with consistent mapping every value's replacement comes from
// its own stream, and without collisions between first candidates nothing depends on which
// thread got there first. Without consistent mapping each thread draws on its own, so only the
// shape is the same.
TEST(ExportAnonymized, ParallelAndStreamedExportsGiveTheSerialLoopsBytes) {
    const test::TempDir dir;
    // Big enough for several batches of the file (about a megabyte each) and of the table.
    const Rows rows = bigTable(70000);
    ASSERT_TRUE(writeCSV(DataTable(rows), ';', dir / "source.csv").has_value());
    auto read = readCSVFile(dir / "source.csv");
    ASSERT_TRUE(read.has_value());
    const DataTable& table = read->table;
    const std::set<std::int64_t> chosen = {0, 1, 3};
    for (const auto& [consistent, keep] :
         {std::pair{true, false}, std::pair{true, true}, std::pair{false, false}}) {
        SCOPED_TRACE(testing::Message() << "consistent " << consistent << " keep " << keep);
        ExportOptions options;
        options.columns = chosen;
        options.anonymizer.consistentMapping = consistent;
        options.anonymizer.keepSpecialCharacters = keep;
        options.threads = 1;
        test::SeededRandom serialRandom(11);
        const auto serial = exportPlaced(table, options, dir / "serial.csv", {}, serialRandom);
        ASSERT_TRUE(serial.has_value());
        const std::string serialBytes = test::readFile(dir / "serial.csv");
        for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            options.threads = threads;
            test::SeededRandom random(11);
            const auto parallel = exportPlaced(table, options, dir / "table.csv", {}, random);
            ASSERT_TRUE(parallel.has_value());
            EXPECT_EQ(*parallel, *serial);
            test::SeededRandom streamRandom(11);
            const auto streamed =
                streamPlaced(dir / "source.csv", options, dir / "streamed.csv", streamRandom);
            ASSERT_TRUE(streamed.has_value());
            EXPECT_EQ(streamed->finished.replacedCells, *serial);
            EXPECT_EQ(streamed->rowCount, table.rowCount());
            EXPECT_EQ(streamed->columnCount, table.columnCount());
            if (consistent || threads == 1) {
                EXPECT_TRUE(test::readFile(dir / "table.csv") == serialBytes);
                EXPECT_TRUE(test::readFile(dir / "streamed.csv") == serialBytes);
            }
            for (const char* name : {"table.csv", "streamed.csv"}) {
                auto written = readCSVFile(dir / name);
                ASSERT_TRUE(written.has_value());
                expectAnonymisedCopy(rows, written->table.toRows(), chosen, true);
            }
        }
    }
}

// A workbook export formats and deflates its sheet in pieces on several threads: the sheet is
// the one the serial loop formats for the same random bytes, for a table as for a CSV file
// streamed, and the workbook reads back as an anonymised copy.
TEST(ExportAnonymized, WorkbookSheetMadeInPiecesIsTheSerialLoopsSheet) {
    const test::TempDir dir;
    const Rows rows = bigTable(40000);  // several batches of the table, and of the file
    ASSERT_TRUE(writeCSV(DataTable(rows), ';', dir / "source.csv").has_value());
    auto read = readCSVFile(dir / "source.csv");
    ASSERT_TRUE(read.has_value());
    ExportOptions options;
    options.columns = {0, 1, 3};
    options.format = OutputFormat::xlsx;
    options.sheetName = "Daten";
    options.threads = 4;
    test::SeededRandom serialRandom(5);
    Anonymizer anonymizer(options.anonymizer, serialRandom);
    const std::vector<std::size_t> columns{0, 1, 3};
    const std::string serialSheet = xlsx::sheetXML(
        anonymizer.anonymizeTable(read->table, columns, true), true, options.columns);
    const auto sheetOf = [](const std::filesystem::path& file) {
        const auto zip = ZipReader::open(test::readFile(file));
        EXPECT_TRUE(zip.has_value());
        auto sheet = zip ? (*zip)->read("xl/worksheets/sheet1.xml") : std::string();
        EXPECT_TRUE(sheet.has_value());
        return sheet.value_or("");
    };
    test::SeededRandom tableRandom(5);
    ASSERT_TRUE(exportPlaced(read->table, options, dir / "table.xlsx", {}, tableRandom));
    EXPECT_TRUE(sheetOf(dir / "table.xlsx") == serialSheet);
    test::SeededRandom fileRandom(5);
    ASSERT_TRUE(streamPlaced(dir / "source.csv", options, dir / "file.xlsx", fileRandom));
    EXPECT_TRUE(sheetOf(dir / "file.xlsx") == serialSheet);
    const auto workbook = XLSXDocument::open(dir / "file.xlsx");
    ASSERT_TRUE(workbook.has_value());
    const auto table = (*workbook)->table(0);
    ASSERT_TRUE(table.has_value());
    Rows padded = rows;
    for (auto& row : padded)
        row.resize(4);  // a worksheet is a rectangle
    expectAnonymisedCopy(padded, table->toRows(), options.columns, true);
}

// A worksheet exported into a workbook is read in batches as it is written, or, where the sheet
// needs it, read whole first: either way the workbook written is the one the export of the
// sheet's table writes for the same random bytes, on one thread and on several, and the job
// tells what the table does (its width, its unreadable cells) or fails as its export does.
TEST(ExportAnonymized, ASheetReadInBatchesWritesWhatItsTableWrites) {
    const test::TempDir dir;
    // Names and streets from a shared-string table, numbers, dates by their format, truth
    // values, inline strings; rows without cells before and between, some far apart; and a
    // cell whose shared string is missing.
    std::string strings;
    for (int i = 0; i < 500; ++i)
        strings += "<si><t>Name " + std::to_string(i) + " M\xC3\xBCller</t></si>";
    const auto rowsFrom = [](int count, const std::string& extra) {
        std::string rows;
        int r = 3;
        for (int i = 0; i < count; ++i, ++r) {
            if (i % 997 == 996)
                r += 100;
            const std::string n = std::to_string(r);
            rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" +
                    std::to_string(i % 500) + "</v></c><c r=\"B" + n + "\"><v>" +
                    std::to_string(i * 7) + ".5</v></c><c r=\"C" + n + "\" s=\"1\"><v>" +
                    std::to_string(40000 + i % 3000) + "</v></c><c r=\"D" + n + "\" t=\"b\"><v>" +
                    std::to_string(i % 2) + "</v></c><c r=\"F" + n +
                    "\" t=\"inlineStr\"><is><t>inline " + std::to_string(i) + "</t></is></c>" +
                    (i == 1234 ? "<c r=\"G" + n + "\" t=\"s\"><v>9999</v></c>" : "") + "</row>";
        }
        return rows + extra;
    };
    // The sheet read whole after a first try in batches is anonymised with a fresh mapping,
    // whose replacements differ: its copy is compared cell by cell.
    const struct {
        const char* name;
        std::string rows;
        bool sameRandomness;
    } cases[] = {
        {"rows in order", rowsFrom(20000, ""), true},
        {"a row out of order at the end", rowsFrom(20000, R"(<row r="2"><c><v>late</v></c></row>)"),
         false},
        // 34 000 UTF-16 units in 17 000 characters: refused by its value, though its
        // replacement would fit.
        {"a cell too long for a workbook",
         rowsFrom(
             12000, R"(<row r="30000"><c t="inlineStr"><is><t>)" +
                        [] {
                            std::string smiles;
                            for (int i = 0; i < 17000; ++i)
                                smiles += "\xF0\x9F\x98\x80";
                            return smiles;
                        }() +
                        "</t></is></c></row>"),
         true},
    };
    const auto entriesOf = [](const std::filesystem::path& file) {
        std::vector<std::pair<std::string, std::string>> entries;
        const auto zip = ZipReader::open(test::readFile(file));
        EXPECT_TRUE(zip.has_value());
        for (const std::string& name : zip ? (*zip)->entryNames() : std::vector<std::string>{})
            entries.emplace_back(name, (*zip)->read(name).value_or("unreadable"));
        return entries;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZipWriter source;
        ASSERT_TRUE(source.addEntry("xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + c.rows +
                                                                    "</sheetData></worksheet>"));
        ASSERT_TRUE(source.addEntry("xl/sharedStrings.xml", "<sst>" + strings + "</sst>"));
        ASSERT_TRUE(source.addEntry(
            "xl/styles.xml",
            R"(<styleSheet><cellXfs count="2"><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)"));
        test::writeFile(dir / "source.xlsx", *std::move(source).finish());
        const auto workbook = XLSXDocument::open(dir / "source.xlsx");
        ASSERT_TRUE(workbook.has_value()) << workbook.error().description();
        SheetReadNotes notes;
        const auto table = (*workbook)->table(0, {}, kMaxSheetCells, &notes);
        ASSERT_TRUE(table.has_value()) << table.error().description();
        for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            ExportOptions options;
            options.columns = {0, 5};
            options.format = OutputFormat::xlsx;
            options.sheetName = "Blatt";
            options.threads = threads;
            test::SeededRandom tableRandom(3);
            auto fromTable = exportAnonymized(*table, options, dir / "table.xlsx", {}, tableRandom);
            test::SeededRandom sheetRandom(3);
            auto fromSheet =
                exportAnonymizedSheet(*workbook, 0, options, dir / "sheet.xlsx", {}, sheetRandom);
            ASSERT_EQ(fromSheet.has_value(), fromTable.has_value());
            if (!fromTable) {
                ASSERT_TRUE(std::holds_alternative<ExportError>(fromSheet.error().cause));
                EXPECT_EQ(std::get<ExportError>(fromSheet.error().cause).description(),
                          fromTable.error().description());
                continue;
            }
            EXPECT_EQ(fromSheet->finished.replacedCells, fromTable->replacedCells);
            EXPECT_EQ(fromSheet->rowCount, table->rowCount());
            EXPECT_EQ(fromSheet->columnCount, table->columnCount());
            EXPECT_EQ(fromSheet->unreadableCells, notes.unreadableCells);
            EXPECT_EQ(notes.unreadableCells, 1U);
            ASSERT_TRUE(placeExport(std::move(*fromTable)));
            ASSERT_TRUE(placeExport(std::move(fromSheet->finished)));
            if (c.sameRandomness) {
                EXPECT_TRUE(entriesOf(dir / "sheet.xlsx") == entriesOf(dir / "table.xlsx"));
                continue;
            }
            const auto written = XLSXDocument::open(dir / "sheet.xlsx");
            ASSERT_TRUE(written.has_value());
            const auto copy = (*written)->table(0);
            ASSERT_TRUE(copy.has_value());
            expectAnonymisedCopy(table->toRows(), copy->toRows(), options.columns, true);
        }
    }
}

// A streamed export tells the width of the whole file (a check of its first rows would miss a
// column that only the last row has), reads a file that is not UTF-8 throughout as
// Windows-1252 (as the reader does), and reports a file it cannot read as a load failure.
TEST(ExportAnonymized, StreamedExportOfFilesTheReaderTreatsSpecially) {
    const test::TempDir dir;
    ExportOptions options;
    options.columns = {1};
    options.threads = 3;
    test::writeFile(dir / "ragged.csv", "a;b\r\nc;d\r\ne;f;g\r\n;;;;\r\n");
    const auto ragged = streamPlaced(dir / "ragged.csv", options, dir / "out.csv");
    ASSERT_TRUE(ragged.has_value());
    EXPECT_EQ(ragged->columnCount, 3);  // the blank last row is not part of the table
    EXPECT_EQ(ragged->rowCount, 3u);

    // Valid UTF-8 early, a Windows-1252 byte at the end: the whole file is Windows-1252.
    std::string latin = "Name;Ort\r\n";
    for (int r = 0; r < 30000; ++r)
        latin += "M\xC3\xBCller;K\xC3\xB6ln\r\n";
    latin +=
        "Stra\xDF"
        "e;x\r\n";
    test::writeFile(dir / "latin.csv", latin);
    const auto streamed = streamPlaced(dir / "latin.csv", options, dir / "l.csv");
    ASSERT_TRUE(streamed.has_value());
    auto source = readCSVFile(dir / "latin.csv");
    auto written = readCSVFile(dir / "l.csv");
    ASSERT_TRUE(source && written);
    expectAnonymisedCopy(source->table.toRows(), written->table.toRows(), {1}, true);
    EXPECT_EQ(written->table.cell(1, 0), "M\u00C3\u00BCller");

    const auto missing = exportAnonymizedCSVFile(dir / "missing.csv", options, dir / "m.csv");
    ASSERT_FALSE(missing.has_value());
    EXPECT_TRUE(std::holds_alternative<LoadError>(missing.error().cause));
}

// A cell that cannot be written, far into a big table, stops the job: the row is reported and
// nothing is left behind.
TEST(ExportAnonymized, ACellThatCannotBeWrittenStopsTheJob) {
    const test::TempDir dir;
    Rows rows = bigTable(40000);
    rows[30000][2] = "bad \xC3(";
    ExportOptions options;
    options.columns = {0, 1};
    std::vector<double> reports;
    const auto count = exportPlaced(DataTable(rows), options, dir / "out.csv",
                                    [&](double done) { reports.push_back(done); });
    ASSERT_FALSE(count.has_value());
    const auto* csv = std::get_if<CSVWriteError>(&count.error().cause);
    ASSERT_NE(csv, nullptr);
    ASSERT_NE(csv->csvError(), nullptr);
    EXPECT_EQ(csv->csvError()->kind, CSVError::Kind::writeFailed);
    EXPECT_EQ(csv->csvError()->row, 30000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
    ASSERT_FALSE(reports.empty());
    EXPECT_LT(reports.back(), 1.0);
}

TEST(ExportSheetName, TakesTheSelectedSheetElseTheDefault) {
    const std::vector<std::string> names{"Kunden", "Umsatz"};
    EXPECT_EQ(exportSheetName(names, 0), "Kunden");
    EXPECT_EQ(exportSheetName(names, 1), "Umsatz");
    EXPECT_EQ(exportSheetName(names, 2), L("langDefaultSheetName"));
    EXPECT_EQ(exportSheetName(names, -1), L("langDefaultSheetName"));
    EXPECT_EQ(exportSheetName({}, 0), L("langDefaultSheetName"));
}

TEST(OutputFormat, RawValuesAndExtensions) {
    EXPECT_EQ(rawValue(OutputFormat::csv), "CSV");
    EXPECT_EQ(rawValue(OutputFormat::xlsx), "XLSX");
    EXPECT_EQ(fileExtension(OutputFormat::csv), "csv");
    EXPECT_EQ(fileExtension(OutputFormat::xlsx), "xlsx");
    EXPECT_EQ(outputFormatFromRawValue("XLSX"), OutputFormat::xlsx);
    EXPECT_EQ(outputFormatFromRawValue("CSV"), OutputFormat::csv);
    EXPECT_EQ(outputFormatFromRawValue("xlsx"), std::nullopt);
    EXPECT_EQ(outputFormatFromRawValue(""), std::nullopt);
}

}  // namespace
}  // namespace sw
