#include "core/csv_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "core/csv_reader.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;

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
        SCOPED_TRACE(testing::PrintToString(c.cell) + " with " + c.delimiter);
        EXPECT_EQ(needsQuoting(c.cell, c.delimiter), c.quoted);
    }
}

TEST(CSVTextTest, WritesMarkQuotesOnlyWhereNeededAndEndsEveryRow) {
    struct Case {
        const char* name;
        Rows rows;
        char delimiter;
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
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.bytes);
    }
}

TEST(CSVTextTest, RejectsCellsThatAreNotUTF8WithTheirRow) {
    struct Case {
        const char* name;
        Rows rows;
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
    }
    auto badDelimiter = csvText(DataTable(Rows{{"a", "b"}}), '\xA7');
    ASSERT_FALSE(badDelimiter.has_value());
    EXPECT_EQ(badDelimiter.error().kind, CSVError::Kind::writeFailed);
}

TEST(CSVTextTest, ReadingBackGivesTheSameRows) {
    const std::string pieces[] = {"a",       "Jürgen",       ",",  ";",    "\t", "|",
                                  "\"",      "\r",           "\n", "\r\n", " ",  "😀",
                                  "e\u0301", "\xEF\xBB\xBF", ""};
    std::mt19937 random(777);
    for (int round = 0; round < 500; ++round) {
        Rows rows(random() % 6);
        for (auto& row : rows) {
            row.resize(1 + random() % 5);  // rows without cells come back with one empty cell
            for (auto& cell : row)
                for (int k = static_cast<int>(random() % 5); k > 0; --k)
                    cell += pieces[random() % std::size(pieces)];
        }
        if (!rows.empty())
            rows.back().push_back("end");  // trailing blank rows are dropped
        const char delimiter = ";,\t|"[round % 4];
        auto text = csvText(DataTable(rows), delimiter);
        ASSERT_TRUE(text.has_value());
        auto decoded = decodeCSVText(*text);
        ASSERT_TRUE(decoded.has_value());
        SCOPED_TRACE(testing::PrintToString(*text));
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
    EXPECT_EQ(reports, std::vector<double>{1.0});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(WriteCSVTest, FailureLeavesTheExistingFileAndNoTemporaryFile) {
    test::TempDir dir;
    const auto path = dir / "out.csv";
    test::writeFile(path, "keep me");
    // Many good rows first, so the failure comes after data went to the temporary file.
    Rows rows(40000, {"some text that fills the write buffer", "and a little more text"});
    rows.push_back({"\xC3("});
    auto written = writeCSV(DataTable(rows), ';', path);
    ASSERT_FALSE(written.has_value());
    ASSERT_NE(written.error().csvError(), nullptr);
    EXPECT_EQ(written.error().csvError()->kind, CSVError::Kind::writeFailed);
    EXPECT_EQ(written.error().csvError()->row, 40000u);
    EXPECT_EQ(test::readFile(path), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    auto noFolder = writeCSV(DataTable(Rows{{"a"}}), ';', dir / "missing" / "out.csv");
    ASSERT_FALSE(noFolder.has_value());
    ASSERT_NE(noFolder.error().fileError(), nullptr);
    EXPECT_EQ(noFolder.error().fileError()->code, ENOENT);
}

}  // namespace
}  // namespace sw
