// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "core/csv/csv_reader.h"
#include "core/csv/csv_row_writer.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;

// Writes `rows` with a CSVRowWriter, one appendRow per row.
std::expected<void, CSVWriteError> writeRowByRow(const Rows& rows, char delimiter,
                                                 const std::filesystem::path& path) {
    // The delimiter is checked here, before any row: with '\xA7' create already returns the error.
    auto writer = CSVRowWriter::create(path, delimiter);
    if (!writer)
        return std::unexpected(writer.error());
    // The views point into the strings of `rows`, which outlive each appendRow call. One vector
    // serves all rows, so its capacity is reused.
    std::vector<std::string_view> cells;
    for (const auto& row : rows) {
        cells.assign(row.begin(), row.end());
        // The check runs on whole pieces of output, so the error may concern a row appended
        // earlier than this one. Callers must take the row from the error and not from the
        // progress of this loop.
        if (auto appended = writer->appendRow(cells); !appended)
            return appended;
    }
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which does not
    // compile in a function that returns a result.
    EXPECT_EQ(writer->rowCount(), rows.size());
    // The result of finish is passed on, so an error that surfaces only at the end still reaches
    // the caller.
    return writer->finish();
}

// The row of a writeFailed error, if that is what `error` is.
std::optional<std::uint64_t> failedRow(const CSVWriteError& error) {
    // csvError() is null when the error is a file error, so the pointer is tested before the kind
    // is read.
    const CSVError* csv = error.csvError();
    if (csv == nullptr || csv->kind != CSVError::Kind::writeFailed)
        return std::nullopt;
    return csv->row;
}

// The same cell is tried under different delimiters: "a,b" stays plain with ';' but is quoted with
// ','. Spaces, empty cells and non-ASCII letters need no quotes, and a tab needs them only when it
// is the delimiter.
TEST(NeedsQuotingTest, OnlyDelimiterQuoteAndLineBreaks) {
    struct Case {
        std::string cell;
        char delimiter;
        bool quoted;
    } const cases[] = {
        {"a,b", ';', false},  {"a,b", ',', true},   {"a;b", ';', true}, {"a\"b", ';', true},
        {"a\nb", ';', true},  {"a\rb", ';', true},  {"", ';', false},   {" lead ", ';', false},
        {"a\tb", ';', false}, {"a\tb", '\t', true}, {"a|b", '|', true}, {"Müller", ';', false},
    };
    for (const Case& c : cases) {
        // PrintToString escapes control characters, so a cell with a line break stays readable in
        // the trace.
        SCOPED_TRACE(testing::PrintToString(c.cell) + " with " + c.delimiter);
        EXPECT_EQ(needsQuoting(c.cell, c.delimiter), c.quoted);
    }
}

TEST(CSVTextTest, WritesMarkQuotesOnlyWhereNeededAndEndsEveryRow) {
    struct Case {
        const char* name;
        Rows rows;
        char delimiter;
        // A hex escape takes in every hex digit after it, so "\xBFa" would be read as one escape.
        // Where the mark is followed by a letter from a to f, the literal is therefore split in
        // two.
        std::string bytes;
    } const cases[] = {
        {"no rows", {}, ';', "\xEF\xBB\xBF"},
        {"comma unquoted with semicolon",
         {{"a,b", "c"}},
         ';',
         "\xEF\xBB\xBF"
         "a,b;c\r\n"},
        {"comma quoted with comma", {{"a,b", "c"}}, ',', "\xEF\xBB\xBF\"a,b\",c\r\n"},
        {"quote doubled", {{"a\"b"}}, ';', "\xEF\xBB\xBF\"a\"\"b\"\r\n"},
        {"line breaks kept inside quotes",
         {{"a\nb", "c\r\nd", "e\rf"}},
         ';',
         "\xEF\xBB\xBF\"a\nb\";\"c\r\nd\";\"e\rf\"\r\n"},
        {"ragged rows stay ragged",
         {{"a", "b", "c"}, {"d"}},
         ',',
         "\xEF\xBB\xBF"
         "a,b,c\r\nd\r\n"},
        {"row without cells is an empty line",
         {{"a"}, {}, {"b"}},
         ',',
         "\xEF\xBB\xBF"
         "a\r\n\r\nb\r\n"},
        {"empty cells are empty fields", {{"", "", ""}}, '|', "\xEF\xBB\xBF||\r\n"},
        {"tab delimiter", {{"a\tb", "c d"}}, '\t', "\xEF\xBB\xBF\"a\tb\"\tc d\r\n"},
        // Reading drops a U+FEFF right after the mark, so a first cell starting with one is
        // quoted to survive; elsewhere it is ordinary text.
        {"leading U+FEFF in the first cell",
         {{"\xEF\xBB\xBFx", "\xEF\xBB\xBFy"}, {"\xEF\xBB\xBFz"}},
         ';',
         "\xEF\xBB\xBF\"\xEF\xBB\xBFx\";\xEF\xBB\xBFy\r\n\xEF\xBB\xBFz\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = csvText(DataTable(c.rows), c.delimiter);
        // ASSERT, because the next line dereferences the result, which is undefined when it holds
        // an error.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.bytes);
    }
}

// "\xC3" and "\xA4" together encode ä, but each cell must be valid by itself, so the pair in two
// cells fails in row 0. ED A0 80 would encode the surrogate U+D800, which UTF-8 does not allow.
TEST(CSVTextTest, RejectsCellsThatAreNotUTF8WithTheirRow) {
    struct Case {
        const char* name;
        Rows rows;
        // Rows count from zero: the stray byte sits in the second row, so 1 is expected.
        std::uint64_t row;
    } const cases[] = {
        {"stray byte", {{"ok"}, {"a", "\xFF"}}, 1},
        {"sequence split across cells", {{"\xC3", "\xA4"}}, 0},
        {"surrogate", {{"x"}, {"y"}, {"\xED\xA0\x80"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = csvText(DataTable(c.rows), ';');
        ASSERT_FALSE(text.has_value());
        EXPECT_EQ(text.error().kind, CSVError::Kind::writeFailed);
        EXPECT_EQ(text.error().row, c.row);
        test::TempDir dir;
        auto byRows = writeRowByRow(c.rows, ';', dir / "rows.csv");
        ASSERT_FALSE(byRows.has_value());
        EXPECT_EQ(failedRow(byRows.error()), c.row);
    }
    // 0xA7 is not ASCII, and as a lone byte between fields it would make the output invalid UTF-8.
    // The call fails although both cells are good.
    auto badDelimiter = csvText(DataTable(Rows{{"a", "b"}}), '\xA7');
    ASSERT_FALSE(badDelimiter.has_value());
    EXPECT_EQ(badDelimiter.error().kind, CSVError::Kind::writeFailed);
}

// The writer's rules spelled out byte by byte, as a check for the fast formatter.
std::string referenceCSV(const Rows& rows, char delimiter) {
    std::string out = "\xEF\xBB\xBF";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // The delimiter goes before every cell but the first, so three empty cells give two
            // delimiters and none trails.
            if (c > 0)
                out += delimiter;
            const std::string& cell = rows[r][c];
            // The U+FEFF rule depends on the position in the table and holds for the very first
            // cell alone. The second test is the same for all cells.
            const bool quoted =
                (r == 0 && c == 0 && cell.starts_with("\xEF\xBB\xBF")) ||
                cell.find_first_of(std::string{delimiter, '"', '\n', '\r'}) != std::string::npos;
            if (!quoted) {
                out += cell;
                continue;
            }
            out += '"';
            for (const char ch : cell) {
                out += ch;
                // A quote inside a quoted cell is written twice: a"b becomes "a""b".
                if (ch == '"')
                    out += '"';
            }
            out += '"';
        }
        // This also runs for a row without cells, which becomes a bare line break.
        out += "\r\n";
    }
    return out;
}

// Where two long texts first differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    // If one text is a prefix of the other, `at` stops at the shorter length.
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const auto around = [at](const std::string& text) {
        // The offsets are unsigned, so 40 is subtracted only when `at` is at least 40. With `at` =
        // 100 the excerpt covers bytes 60 to 139. `from` never exceeds either size, as substr
        // requires.
        const std::size_t from = at < 40 ? 0 : at - 40;
        return testing::PrintToString(text.substr(from, 80));
    };
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at " + std::to_string(at) + ": " + around(a) + " vs " + around(b);
}

// Several megabytes, so the output goes out in many pieces: cells of every short length
// (the fast copy works in blocks), rows wider than one group of cells, empty rows, cells that
// need quoting, non-ASCII text, and single cells larger than the formatting block.
TEST(CSVTextTest, LargeTablesMatchTheRulesByteForByte) {
    const std::string pieces[] = {
        "a", "Jürgen", "xyz0123456789", ",", ";", "\t", "|", "\"", "\r", "\n", " ", "😀", "ß",
        "€", ""};
    // The seed is fixed, so a failure shows up again on the next run.
    std::mt19937 random(4242);
    Rows rows;
    std::size_t bytes = 0;
    // Only cell bytes are counted here; delimiters, quotes and line breaks come on top.
    while (bytes < (3u << 20)) {
        std::vector<std::string> row(
            random() % 8 == 0 ? 0 : 1 + random() % (random() % 10 == 0 ? 70 : 12));
        for (auto& cell : row) {
            // About one cell in twelve draws from all pieces. The others use the first three,
            // which never need quoting, so long runs of plain cells alternate with cells that do.
            const bool special = random() % 12 == 0;
            for (int k = static_cast<int>(random() % 6); k > 0; --k)
                cell += special ? pieces[random() % std::size(pieces)] : pieces[random() % 3];
            bytes += cell.size();
        }
        rows.push_back(std::move(row));
    }
    // Both inserts rely on the random part being long enough: begin() + 5000 is valid only with at
    // least 5000 rows. A random row averages roughly 140 bytes, so 3 MiB give over 20,000.
    // Changing the size or the shape of the rows must keep this true.
    rows.insert(rows.begin() + 100, {"head", std::string(2u << 20, 'L'), "tail"});
    // Each of the 1,048,576 quotes is doubled, so with the x and the enclosing quotes this cell
    // takes 2,097,155 bytes.
    rows.insert(rows.begin() + 5000, {std::string(1u << 20, '"') + "x"});
    // Rows with thousands of delimiters: counted in blocks, one with a delimiter inside a cell.
    rows.push_back(std::vector<std::string>(5000, "a"));
    rows.push_back(std::vector<std::string>(5000, "b"));
    // 5000 cells have 4999 delimiters between them. With ';' the one inside this cell makes 5000
    // such bytes in the row, so a bare count of them no longer matches the cells.
    rows.back()[4321] = "b;b";
    rows.push_back({"", "last", "z"});  // a short last cell right at the end of the text

    const DataTable table(rows);
    // Both delimiters occur among the pieces, so a cell holding one of them is quoted in one round
    // and may be plain in the other.
    for (const char delimiter : {';', '\t'}) {
        SCOPED_TRACE(testing::PrintToString(delimiter));
        const std::string expected = referenceCSV(rows, delimiter);
        auto text = csvText(table, delimiter);
        ASSERT_TRUE(text.has_value());
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes, as EXPECT_EQ
        // would; firstDifference shows a short excerpt instead.
        EXPECT_TRUE(*text == expected) << firstDifference(*text, expected);

        test::TempDir dir;
        auto written = writeCSV(table, delimiter, dir / "big.csv");
        ASSERT_TRUE(written.has_value()) << written.error().description();
        const std::string file = test::readFile(dir / "big.csv");
        EXPECT_TRUE(file == expected) << firstDifference(file, expected);

        auto byRows = writeRowByRow(rows, delimiter, dir / "rows.csv");
        ASSERT_TRUE(byRows.has_value()) << byRows.error().description();
        const std::string rowFile = test::readFile(dir / "rows.csv");
        EXPECT_TRUE(rowFile == expected) << firstDifference(rowFile, expected);
    }
}

// Rows are checked for UTF-8 in groups; whatever the grouping, the first bad row is reported,
// also when a sequence is split between two cells or two rows.
TEST(CSVTextTest, ReportsTheFirstInvalidRowOfALargeTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::vector<std::string>>> rows;  // replaced rows
        // A sequence split between two rows counts against the row where it starts: with E2 82 in
        // row 40 and AC in row 42, row 40 is expected.
        std::uint64_t row;
    } const cases[] = {
        {"stray byte", {{1000, {"ok", "\xFF"}}}, 1000},
        {"split between cells",
         {{700,
           {"a\xC3",
            "\xA4"
            "b"}}},
         700},
        {"split between cells around an empty one", {{70, {"\xC3", "", "\xA4"}}}, 70},
        {"split between rows",
         {{600, {"x", "a\xC3"}},
          {601,
           {"\xA4"
            "b"}}},
         600},
        {"split between rows around an empty row",
         {{40, {"a\xE2\x82"}}, {41, {}}, {42, {"\xAC"}}},
         40},
        {"split at row 255", {{255, {"a\xC3"}}, {256, {"\xA4"}}}, 255},
        {"split at row 511", {{511, {"a\xC3"}}, {512, {"\xA4"}}}, 511},
        {"split at row 1023", {{1023, {"a\xF0\x9F"}}, {1024, {"\x98\x80"}}}, 1023},
        {"first of two", {{300, {"\xC3", "\xA4"}}, {900, {"\xFF"}}}, 300},
        {"truncated at the very end", {{1999, {"ok", "end\xE2\x82"}}}, 1999},
        {"surrogate", {{1500, {"\xED\xA0\x80"}}}, 1500},
    };
    // The untouched rows hold valid multi-byte letters, so the check cannot pass them by looking
    // for ASCII alone. With 2000 rows, index 1999 is the last.
    Rows base(2000, {"Müller", "Straße 1", "Köln"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so bad rows of an earlier case do not linger.
        Rows rows = base;
        for (const auto& [index, row] : c.rows)
            rows[index] = row;
        auto text = csvText(DataTable(rows), ';');
        ASSERT_FALSE(text.has_value());
        EXPECT_EQ(text.error().kind, CSVError::Kind::writeFailed);
        EXPECT_EQ(text.error().row, c.row);

        // Row by row the check runs on whole pieces of output; it finds the same row.
        test::TempDir dir;
        auto byRows = writeRowByRow(rows, ';', dir / "rows.csv");
        ASSERT_FALSE(byRows.has_value());
        EXPECT_EQ(failedRow(byRows.error()), c.row);
        // The writer was destroyed when the helper returned. The folder must be empty then, with
        // neither rows.csv nor a temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
    }
}

TEST(CSVTextTest, ReadingBackGivesTheSameRows) {
    const std::string pieces[] = {"a",       "Jürgen",       ",",  ";",    "\t", "|",
                                  "\"",      "\r",           "\n", "\r\n", " ",  "😀",
                                  "e\u0301", "\xEF\xBB\xBF", ""};
    std::mt19937 random(777);
    for (int round = 0; round < 500; ++round) {
        // Zero rows are possible too; the text is then only the mark and must read back as no
        // rows.
        Rows rows(random() % 6);
        for (auto& row : rows) {
            row.resize(1 + random() % 5);  // rows without cells come back with one empty cell
            for (auto& cell : row)
                for (int k = static_cast<int>(random() % 5); k > 0; --k)
                    cell += pieces[random() % std::size(pieces)];
        }
        if (!rows.empty())
            rows.back().push_back("end");  // trailing blank rows are dropped
        // Rounds 0 to 3 take ';', ',', tab and '|' in turn, so each delimiter gets 125 of the 500
        // rounds.
        const char delimiter = ";,\t|"[round % 4];
        auto text = csvText(DataTable(rows), delimiter);
        ASSERT_TRUE(text.has_value());
        auto decoded = decodeCSVText(*text);
        ASSERT_TRUE(decoded.has_value());
        SCOPED_TRACE(testing::PrintToString(*text));
        // Cells must come back byte for byte: e followed by U+0301 stays two code points, and
        // "\r\n" inside a cell is not turned into "\n".
        EXPECT_EQ(parseCSV(*decoded, delimiter).toRows(), rows);
    }
}

TEST(WriteCSVTest, ReplacesAnExistingFileAtomically) {
    test::TempDir dir;
    const auto path = dir / "out.csv";
    test::writeFile(path, "old content");
    std::vector<double> reports;
    auto written = writeCSV(DataTable(Rows{{"a", "b"}, {"c"}}), ';', path,
                            [&](double done) { reports.push_back(done); });
    ASSERT_TRUE(written.has_value()) << written.error().description();
    EXPECT_EQ(test::readFile(path),
              "\xEF\xBB\xBF"
              "a;b\r\nc\r\n");
    // A table this small gives exactly one progress report, the final 1.0.
    EXPECT_EQ(reports, std::vector<double>{1.0});
    // The one entry is out.csv itself, so no temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteCSVTest, FailureLeavesTheExistingFileAndNoTemporaryFile) {
    test::TempDir dir;
    const auto path = dir / "out.csv";
    test::writeFile(path, "keep me");
    // Many good rows first, so the failure comes after data went to the temporary file.
    Rows rows(40000, {"some text that fills the write buffer", "and a little more text"});
    // 0xC3 must be followed by a byte from 0x80 to 0xBF, and '(' is 0x28. The good rows are 0 to
    // 39999, so this is row 40000.
    rows.push_back({"\xC3("});
    auto written = writeCSV(DataTable(rows), ';', path);
    ASSERT_FALSE(written.has_value());
    ASSERT_NE(written.error().csvError(), nullptr);
    EXPECT_EQ(written.error().csvError()->kind, CSVError::Kind::writeFailed);
    EXPECT_EQ(written.error().csvError()->row, 40000u);
    EXPECT_EQ(test::readFile(path), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // Row by row, the bad row is found in a later piece, after earlier pieces were written.
    rows.insert(rows.end() - 1, 40000, {"more text that fills another piece of output"});
    auto byRows = writeRowByRow(rows, ';', path);
    ASSERT_FALSE(byRows.has_value());
    EXPECT_EQ(failedRow(byRows.error()), 80000u);
    EXPECT_EQ(test::readFile(path), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    auto badDelimiter = CSVRowWriter::create(path, '\xA7');
    ASSERT_FALSE(badDelimiter.has_value());
    // A refused delimiter belongs to no row, so failedRow gives nothing, and the check after it
    // makes sure that this is still a CSV error.
    EXPECT_EQ(failedRow(badDelimiter.error()), std::nullopt);
    ASSERT_NE(badDelimiter.error().csvError(), nullptr);

    // The missing folder is not created; the failure arrives as a file error with the system's
    // code, not as a CSV error.
    auto noFolder = writeCSV(DataTable(Rows{{"a"}}), ';', dir / "missing" / "out.csv");
    ASSERT_FALSE(noFolder.has_value());
    ASSERT_NE(noFolder.error().fileError(), nullptr);
    EXPECT_EQ(noFolder.error().fileError()->code, ENOENT);
}

// A write that fails after earlier pieces went to the file (here: the file size limit) fails
// the row writer, and nothing is left behind.
TEST(WriteCSVTest, AFailingWriteFailsTheRowWriter) {
    test::TempDir dir;
    const auto path = dir / "out.csv";
    test::writeFile(path, "keep me");
    // Each row takes 51 bytes with its delimiter and line break, so the whole output would be
    // about 10.2 million bytes, over three times the limit set below.
    Rows rows(200000, {"some text that fills the output", "and a little more"});
    // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit fails
    // with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be restored
    // without special rights.
    limited.rlim_cur = 3u << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    auto byRows = writeRowByRow(rows, ';', path);
    // The limit and the signal handler apply to the whole process, so both go back before the
    // result is checked: a failing ASSERT leaves the function, and later tests would then run
    // under them.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_FALSE(byRows.has_value());
    ASSERT_NE(byRows.error().fileError(), nullptr);
    EXPECT_EQ(byRows.error().fileError()->code, EFBIG);
    EXPECT_EQ(test::readFile(path), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace sw
