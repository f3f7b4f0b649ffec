// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <utility>

#include "core/internal/utf8.h"
#include "core/text/localization.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

using namespace std::string_literals;
using Rows = DataTable::Rows;

// UTF-16 bytes of a UTF-8 text, with a byte-order mark, in either byte order.
std::string utf16(std::u16string_view text, bool littleEndian) {
    // The mark goes in front of the text, so byte offsets into the result count it: the first unit
    // starts at offset 2. Units are not checked, so a lone surrogate passes through and a test can
    // build broken UTF-16 this way.
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Braces build the string from two chars, so a zero byte is kept: ü is 0x00FC and becomes
        // FC 00 in little-endian order, 00 FC in big-endian.
        out += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

// Without a byte-order mark, bytes that are valid UTF-8 are taken as UTF-8 and others as
// Windows-1252; UTF-16 is recognised by its mark alone. The encodings differ on a doubled mark:
// UTF-8 drops two and keeps a third, while UTF-16 drops one and keeps the second as U+FEFF.
// Literals with an inner NUL need the s suffix, since a plain literal would end at the NUL.
TEST(DecodeCSVTextTest, DecodesEveryEncodingToTheSameText) {
    const std::string utf8 = "Name;Stadt\r\nJürgen;Köln €😀\r\n";
    const std::u16string utf16Text = u"Name;Stadt\r\nJürgen;Köln €😀\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } const cases[] = {
        {"UTF-8", utf8, utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, utf8},
        {"UTF-16LE", utf16(utf16Text, true), utf8},
        {"UTF-16BE", utf16(utf16Text, false), utf8},
        {"Windows-1252 umlauts", "\xE4\xF6\xFC;\x80", "äöü;€"},
        // Undefined Windows-1252 bytes become C1 controls, the rest of the text is unharmed.
        {"Windows-1252 undefined bytes", "\x81\x8D\x8F\x90\x9D \x80",
         "\u0081\u008D\u008F\u0090\u009D €"},
        {"UTF-16 without mark is not UTF-16", "a\0b\0"s, "a\0b\0"s},
        {"mark and a second U+FEFF", "\xEF\xBB\xBF\xEF\xBB\xBFx", "x"},
        {"third U+FEFF stays", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"U+FEFF later stays", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
        {"UTF-16 mark and a second U+FEFF", utf16(u"\uFEFFx", true), "\xEF\xBB\xBFx"},
        {"only a UTF-16 mark", "\xFF\xFE", ""},
        {"empty", "", ""},
        {"NUL bytes are text", "a\0;\0b"s, "a\0;\0b"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = decodeCSVText(c.bytes);
        // The fatal form is needed, as the next line dereferences the result; it leaves the test,
        // so later cases do not run after a failure here.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, c.text);
    }
}

// The offset is that of the first byte of the unit that cannot be decoded, with the mark counted.
// In "ab" plus a high surrogate, the mark takes bytes 0 and 1, a and b take 2 to 5, so the error
// is at 6. A high surrogate followed by anything but a low one is itself the error, not the unit
// after it. Some literals are split because a hex escape would otherwise swallow a following a or
// b as another digit.
TEST(DecodeCSVTextTest, RejectsBrokenUTF16WithTheOffset) {
    struct Case {
        const char* name;
        std::string bytes;
        std::uint64_t offset;
    } const cases[] = {
        {"odd byte count",
         "\xFF\xFE"
         "a\0b"s,
         4},
        {"high surrogate at the end", utf16(u"ab\xD83D", true), 6},
        {"high surrogate before a letter",
         utf16(u"a\xD83D"
               "b",
               false),
         4},
        {"two high surrogates", utf16(u"\xD83D\xD83D\xDE00", true), 2},
        {"lone low surrogate", utf16(u"\xDE00", true), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = decodeCSVText(c.bytes);
        ASSERT_FALSE(decoded.has_value());
        EXPECT_EQ(decoded.error().kind, CSVError::Kind::unreadableEncoding);
        EXPECT_EQ(decoded.error().byteOffset, c.offset);
        EXPECT_FALSE(decoded.error().description().empty());
    }
}

// The position is that of the byte that starts the ill-formed sequence, not of the byte where the
// fault shows: "ab" followed by E2 82 gives 2, although the sequence only breaks off at the end of
// the text. The limits are tested from both sides: F4 8F BF BF is U+10FFFF and valid, F4 90 80 80
// would be U+110000 and is not. ED A0 80 would be the surrogate U+D800.
TEST(DecodeCSVTextTest, StrictUTF8SendsEveryIllFormedSequenceToWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t invalidAt;
    } const cases[] = {
        {"valid mix", "aä€😀\x7F", std::string::npos},
        {"longest scalar", "\xF4\x8F\xBF\xBF", std::string::npos},
        {"overlong two bytes", "ab\xC0\x80", 2},
        {"overlong three bytes", "\xE0\x80\x80", 0},
        {"overlong four bytes", "\xF0\x80\x80\x80", 0},
        {"surrogate", "\xED\xA0\x80", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"F5 lead", "\xF5\x80\x80\x80", 0},
        {"lone continuation", "abcdefghij\x80", 10},
        {"truncated at the end", "ab\xE2\x82", 2},
        {"missing continuation", "\xE2\x28\xA1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(internal::firstInvalidUTF8(c.bytes), c.invalidAt);
        // Whatever is not valid UTF-8 must still come out as valid UTF-8.
        auto decoded = decodeCSVText(c.bytes);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(internal::firstInvalidUTF8(*decoded), std::string::npos);
        // Valid input must come back byte for byte. This holds for the two valid cases because
        // neither starts with a mark, which decoding would drop.
        if (c.invalidAt == std::string::npos) {
            EXPECT_EQ(*decoded, c.bytes);
        }
    }
}

// Ties are settled in the order semicolon, comma, tab, bar, but a record with no candidate at all
// gives a comma, not the first in that order. In the quoted line break case the first record runs
// past the break and holds two semicolons, so the four commas of the next record do not count.
// Here a quote toggles even in mid-field, unlike in the parser, where it is literal there: in
// a"b;c"d,e the semicolon is skipped and the comma wins.
TEST(DetectDelimiterTest, CountsOnlyTheFirstRecordOutsideQuotes) {
    struct Case {
        const char* name;
        std::string text;
        char delimiter;
    } const cases[] = {
        {"semicolons win", "a;b;c,d\nx", ';'},
        {"quoted semicolon not counted", "\"a;b\",c\n", ','},
        {"no candidate gives comma", "abc\nx;y;z", ','},
        {"empty text", "", ','},
        {"tie goes to the earlier candidate", "a,b;c", ';'},
        {"tie comma before tab", "a\tb,c", ','},
        {"tie tab before bar", "a|b\tc", '\t'},
        {"bars", "a|b|c;d", '|'},
        {"tabs", "a\tb\tc", '\t'},
        {"CR ends the record", "a,b\r;;;", ','},
        {"quoted line break continues the record", "\"a\nb\";c;d\ne,f,g,h,i", ';'},
        {"quote toggles mid-field", "a\"b;c\"d,e", ','},
        {"unclosed quote runs to the end", "\"a;b;c\nd", ','},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectDelimiter(c.text), c.delimiter);
    }
}

// The delimiter is given and not detected, so a parsing case cannot fail because of detection. The
// rows are the expected ones after trailing blank rows are dropped.
struct ParseCase {
    const char* name;
    std::string text;
    char delimiter;
    Rows rows;
};

// A quote opens a quoted part only at the start of a field. In "ab"c"d" the first pair encloses
// ab, then c follows, and the later quotes are text, giving abc"d". In """x" the first quote
// opens, the next two stand for one quote, and the last closes, giving "x. A blank line is a row
// of one empty cell, not a row without cells. A cell holding just a NUL is not empty, so its row
// is kept.
TEST(ParseCSVTest, FollowsTheQuotingAndLineRules) {
    const ParseCase cases[] = {
        {"CR LF lines", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"CR lines", "a,b\rc,d\r", ',', {{"a", "b"}, {"c", "d"}}},
        {"LF lines", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}},
        {"LF CR is two line ends", "a\n\rb", ',', {{"a"}, {""}, {"b"}}},
        {"blank line in the middle", "a,b\n\nc,d", ',', {{"a", "b"}, {""}, {"c", "d"}}},
        {"trailing blank lines dropped", "a,b\n\n\n", ',', {{"a", "b"}}},
        {"trailing delimiter-only line dropped", "a,b\n,,\n", ',', {{"a", "b"}}},
        {"middle delimiter-only line kept", "x\n,,\ny", ',', {{"x"}, {"", "", ""}, {"y"}}},
        {"last line ending in a delimiter", "a;", ';', {{"a", ""}}},
        {"ragged", "a,b,c\nd", ',', {{"a", "b", "c"}, {"d"}}},
        {"doubled quote inside quotes", "\"a\"\"b\",c", ',', {{"a\"b", "c"}}},
        {"cell of one quote", "\"\"\"\"", ',', {{"\""}}},
        {"literal quote in unquoted field", "ab\"c,d", ',', {{"ab\"c", "d"}}},
        {"text after closing quote joins", "\"ab\"cd,e", ',', {{"abcd", "e"}}},
        {"quote after closing quote is literal", "\"ab\"c\"d\"", ',', {{"abc\"d\""}}},
        {"empty quotes then quote reopens", "\"\"\"x\"", ',', {{"\"x"}}},
        {"empty quoted cells", "\"\",\"\"\nx", ',', {{"", ""}, {"x"}}},
        {"line breaks and delimiter inside quotes",
         "\"a\r\nb,c\"\r\nd",
         ',',
         {{"a\r\nb,c"}, {"d"}}},
        {"unterminated quote", "\"abc\ndef", ',', {{"abc\ndef"}}},
        {"unterminated quote alone", "\"", ',', {}},
        {"other delimiter is text", "a,b;c", ';', {{"a,b", "c"}}},
        {"tab delimiter", "a\tb\n", '\t', {{"a", "b"}}},
        {"spaces kept", " a , b ", ',', {{" a ", " b "}}},
        {"non-ASCII text", "Jürgen;😀;e\u0301", ';', {{"Jürgen", "😀", "e\u0301"}}},
        {"NUL bytes", "a\0b;\0"s, ';', {{"a\0b"s, "\0"s}}},
        {"empty", "", ',', {}},
        {"only delimiters and blank lines", ";;\n\r\n;\r\n", ';', {}},
        {"non-ASCII delimiter splits nothing",
         "a\xC3\xA4"
         "b",
         '\xC3',
         {{"a\xC3\xA4"
           "b"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DataTable table = parseCSV(c.text, c.delimiter);
        // Rows keep their own lengths here: the ragged case yields three cells and then one, with
        // no padding.
        EXPECT_EQ(table.toRows(), c.rows);
    }
    // The column count is that of the widest row, not of the last one.
    EXPECT_EQ(parseCSV("a,b,c\nd", ',').columnCount(), 3);
}

// The parsing rules applied literally, one byte at a time, as a check on the fast parser.
Rows referenceParse(std::string_view text, char delimiter) {
    // The state is the finished rows, the cells of the open row, the open field and whether it is
    // inside quotes. A delimiter or line end inside quotes is plain text, which is why the quoted
    // state is tested before anything else.
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            // The doubled quote has to be tested before the single one, or its first half would
            // close the field. The extra step skips the second half.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // An empty field at this point means that the field has not begun: a closing quote is
            // never directly followed by another quote, since the two would have been read as a
            // doubled one.
            if (field.empty())
                inQuotes = true;
            else
                field += c;
        } else if (c == delimiter) {
            // The exchange leaves the field truly empty, while a plain move would leave it in an
            // unspecified state. The quote test and the check after the loop both rely on that.
            row.push_back(std::exchange(field, {}));
        } else if (c == '\r' || c == '\n') {
            // The open field is pushed even when empty, so a blank line gives a row of one empty
            // cell.
            row.push_back(std::exchange(field, {}));
            rows.push_back(std::exchange(row, {}));
            // CR LF counts as one line end. LF CR has no such rule and counts as two, with a blank
            // row between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            field += c;
        }
    }
    // Picks up a last record without a line end. For "a;" the field is empty but the row holds
    // "a", so a second, empty cell is added. After a final line end both are empty and no extra
    // row appears.
    if (!field.empty() || !row.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    auto blank = [](const std::vector<std::string>& r) {
        return std::all_of(r.begin(), r.end(), [](const std::string& s) { return s.empty(); });
    };
    // Stops at the first row from the end that has text, so blank rows in the middle stay.
    while (!rows.empty() && blank(rows.back()))
        rows.pop_back();
    return rows;
}

TEST(ParseCSVTest, AgreesWithTheRulesOnRandomText) {
    // Long runs of plain text take the vectorised path, short pieces the byte loop.
    const std::string pieces[] = {",",  ";",    "\"", "\"\"", "\r",
                                  "\n", "\r\n", "a",  "ä",    "abcdefghijklmnopqrstuvwxyz0123",
                                  "\0"s};
    // The seed is fixed and the generator's sequence is set by the standard, so a failing round
    // comes up again on the next run.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Lengths run from 0 to 39 pieces, so empty texts are covered too.
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k)
            text += pieces[random() % std::size(pieces)];
        // Both characters are among the pieces, so in each round the one that is not the delimiter
        // must come through as plain text.
        const char delimiter = round % 2 == 0 ? ',' : ';';
        SCOPED_TRACE(testing::PrintToString(text));
        const Rows expected = referenceParse(text, delimiter);
        ASSERT_EQ(parseCSV(text, delimiter).toRows(), expected);
    }
}

TEST(ParseCSVTest, SurvivesHugeAndWideInput) {
    // A single line of 100 MB in one cell.
    std::string line(100u << 20, 'x');
    const DataTable longLine = parseCSV(std::move(line), ';');
    ASSERT_EQ(longLine.rowCount(), 1u);
    EXPECT_EQ(longLine.cell(0, 0).size(), 100u << 20);

    // A row of 10 000 columns.
    std::string wide;
    for (int c = 0; c < 10000; ++c)
        wide += "c" + std::to_string(c) + ";";
    // Each of the 10,000 names is followed by a semicolon, so the line ends in a delimiter and
    // gets one more, empty cell: 10,001 columns, the last at index 10000.
    const DataTable wideTable = parseCSV(wide + "\r\nlast", ';');
    ASSERT_EQ(wideTable.rowCount(), 2u);
    EXPECT_EQ(wideTable.columnCount(), 10001);
    EXPECT_EQ(wideTable.cell(0, 9999), "c9999");
    EXPECT_EQ(wideTable.cell(0, 10000), "");
}

// Goes through all steps in one file: the tab can be detected only once the UTF-16 is decoded, and
// the comma in the quoted name must not split the cell.
TEST(ReadCSVFileTest, ReadsDecodesDetectsAndParses) {
    test::TempDir dir;
    test::writeFile(dir / "people.csv", utf16(u"Name\tStadt\r\n\"Müller, Hans\"\tKöln\r\n", true));
    std::vector<double> reports;
    auto file = readCSVFile(dir / "people.csv", [&](double done) { reports.push_back(done); });
    ASSERT_TRUE(file.has_value()) << file.error().description();
    EXPECT_EQ(file->delimiter, '\t');
    // The outer parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(file->table.toRows(), (Rows{{"Name", "Stadt"}, {"Müller, Hans", "Köln"}}));
    ASSERT_FALSE(reports.empty());
    // Even a tiny file ends with a report of exactly 1.0, so a progress display can rely on that
    // value as the end.
    EXPECT_EQ(reports.back(), 1.0);
}

// Text read from a file is checked or converted on the way in, so its cells need no second
// check when written; cells from elsewhere are not vouched for.
TEST(ReadCSVFileTest, OnlyTablesReadFromFilesAreKnownToBeUTF8) {
    test::TempDir dir;
    std::string large;
    // Over 9 MiB, so that this file takes the path that reads large files in pieces, while the
    // others are read whole.
    while (large.size() < (9u << 20))
        large += "Jürgen;Köln;" + std::to_string(large.size()) + "\r\n";
    const std::pair<const char*, std::string> files[] = {
        {"utf16.csv", utf16(u"a;b\r\nö;ü\r\n", true)},
        {"windows1252.csv", "a;b\r\n\xF6;\xFC\x80\r\n"},
        {"utf8.csv", "a;b\r\n\xC3\xB6;x\r\n"},
        {"large.csv", large},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        test::writeFile(dir / name, bytes);
        auto file = readCSVFile(dir / name);
        ASSERT_TRUE(file.has_value());
        EXPECT_TRUE(file->table.isKnownValidUTF8());
        // The mark must survive copying, as the copy holds the same checked text.
        DataTable copy = file->table;
        EXPECT_TRUE(copy.isKnownValidUTF8());
    }
    // Parsing text directly does not check it: here C3 lacks its second byte. The table built from
    // rows is plain ASCII and still not marked, so false means "not known", not "invalid".
    EXPECT_FALSE(parseCSV("a;\xC3\r\n", ';').isKnownValidUTF8());
    EXPECT_FALSE(DataTable(Rows{{"a"}}).isKnownValidUTF8());
}

TEST(ReadCSVFileTest, ReportsProgressOnLongInput) {
    test::TempDir dir;
    std::string text = "alpha;beta;gamma;delta\r\n";
    // Doubling keeps whole lines. One line is 22 characters plus CR LF, 24 bytes, and the loop
    // stops at 24 * 2^18 = 6,291,456 bytes, so dividing by 24 gives exactly 262,144 rows.
    while (text.size() < (4u << 20))
        text += text;
    test::writeFile(dir / "long.csv", text);
    std::vector<double> reports;
    auto file = readCSVFile(dir / "long.csv", [&](double done) { reports.push_back(done); });
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->table.rowCount(), text.size() / 24);
    ASSERT_GE(reports.size(), 3u);
    // Sorted allows equal neighbours: progress may repeat a value but not fall.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GT(reports.front(), 0.0);
    EXPECT_EQ(reports.back(), 1.0);
}

// A file big enough to be read in batches on every core gives what reading the whole file
// first gives; one that is Windows-1252 only near its end is read again that way, and the
// progress shown never goes back.
TEST(ReadCSVFileTest, BigFilesReadInBatchesGiveTheSameTable) {
    test::TempDir dir;
    const auto path = dir / "t.csv";
    // Builds the expected table from the whole text in memory, without batches. The text starts at
    // an offset past the mark, and both detection and parsing have to use it, or the mark would
    // end up in the first cell. The check inside is non-fatal because a fatal one cannot be used
    // in a function that returns a value.
    const auto usual = [&](const std::string& bytes) {
        auto decoded = internal::decodeCSVBytes(bytes);
        EXPECT_TRUE(decoded.has_value());
        const char delimiter =
            detectDelimiter(std::string_view(decoded->text).substr(decoded->start));
        return CSVFile{internal::parseCSV(std::move(decoded->text), decoded->start, delimiter, {}),
                       delimiter};
    };
    std::string big = "\xEF\xBB\xBFName;Stadt;Notiz\r\n";
    // Each record has a quoted cell with doubled quotes, a delimiter and a line break, so a cut
    // between batches can fall inside quotes.
    for (int r = 0; big.size() < (20u << 20); ++r)
        big += "Müller " + std::to_string(r) + ";Köln;\"mit \"\"Zitat\"\";\r\n\"\r\n";
    test::writeFile(path, big);
    auto file = readCSVFile(path);
    ASSERT_TRUE(file.has_value());
    const CSVFile expected = usual(big);
    EXPECT_EQ(file->delimiter, ';');
    EXPECT_TRUE(file->table == expected.table);
    EXPECT_EQ(file->table.cell(1, 2), "mit \"Zitat\";\r\n");

    // Windows-1252 only near the end: read again the usual way; the progress shown never
    // goes back.
    big.replace(big.size() - 100, 1, "\xFC");
    // The byte FC never occurs in valid UTF-8. It sits 100 bytes before the end, so almost the
    // whole file passes as UTF-8 before the reader has to start again.
    test::writeFile(path, big);
    std::vector<double> reports;
    auto latin = readCSVFile(path, [&](double done) { reports.push_back(done); });
    ASSERT_TRUE(latin.has_value());
    EXPECT_TRUE(latin->table == usual(big).table);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    ASSERT_FALSE(reports.empty());
    EXPECT_GT(reports.front(), 0.0);
    EXPECT_EQ(reports.back(), 1.0);
}

// A file named like a table that holds no text (an archive, a compressed or binary file) is
// refused instead of being shown as a table of garbage; text in UTF-16, whose bytes include NUL,
// is still read. Both ways of reading count: small files whole, large ones in pieces.
TEST(ReadCSVFileTest, RefusesFilesThatHoldNoText) {
    const auto fixture = [](std::string_view name) {
        return test::readFile(std::filesystem::path(SW_TEST_DATA_DIR) / "csv" / name);
    };
    std::string large;  // above the size from which files are read in pieces
    for (int r = 0; large.size() < (9u << 20); ++r)
        large += "Name " + std::to_string(r) + ";Köln\r\n";
    // The flag says whether the file must be read as text. The PDF and PNG cases contain no NUL,
    // so they fail a reader that looks for NUL bytes alone. NUL is refused only when reading
    // files; decoding and parsing a text in memory accept it.
    const struct {
        std::string_view name;
        std::string bytes;
        bool text;
    } cases[] = {
        {"zip_named_csv.csv", fixture("zip_named_csv.csv"), false},
        {"gzip_named_csv.csv", fixture("gzip_named_csv.csv"), false},
        {"nul_bytes.txt", fixture("nul_bytes.txt"), false},
        {"utf16le.csv", fixture("utf16le.csv"), true},
        {"utf16be.tsv", fixture("utf16be.tsv"), true},
        {"PDF", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj", false},
        {"PNG", "\x89PNG\r\n\x1A\n" + large, false},
        {"large text with a NUL near its start", "Name;Stadt\r\n\0"s + large, false},
        {"large text", large, true},
        {"empty", "", true},
    };
    const test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(dir / "file.csv", c.bytes);
        const auto read = readCSVFile(dir / "file.csv");
        if (c.text) {
            ASSERT_TRUE(read.has_value()) << read.error().description();
            // The batch reader is called directly, so small files go through it as well, which
            // their size alone would not bring about.
            EXPECT_TRUE(internal::readCSVFileInBatches(dir / "file.csv", {}, 2).has_value());
            continue;
        }
        ASSERT_FALSE(read.has_value());
        // The error holds either a CSV error or a file error, and the pointer is null for the
        // other kind, so it is checked before use.
        ASSERT_NE(read.error().csvError(), nullptr) << read.error().description();
        EXPECT_EQ(read.error().csvError()->kind, CSVError::Kind::notText);
        EXPECT_EQ(read.error().description(), L("langErrCSVNotText"));
        // The batch reader (big files, streamed exports) judges the same way.
        const auto batched = internal::readCSVFileInBatches(dir / "file.csv", {}, 2);
        ASSERT_FALSE(batched.has_value());
        EXPECT_EQ(batched.error(), read.error());
    }
    const auto utf16 = readCSVFile(std::filesystem::path(SW_TEST_DATA_DIR) / "csv" / "utf16be.tsv");
    ASSERT_TRUE(utf16.has_value());
    EXPECT_EQ(utf16->table.toRows(), (DataTable::Rows{{"Name", "Stadt"},
                                                      {"J\xC3\xBCrgen", "K\xC3\xB6ln"},
                                                      {"Zo\xC3\xAB", "Z\xC3\xBCrich"}}));
}

// A file truncated, rewritten in place or replaced while it is read is refused: read again, it
// would give half of one version and half of the other, or the truncated half alone.
TEST(ReadCSVFileTest, AFileChangedWhileItIsReadFails) {
    const test::TempDir dir;
    const std::filesystem::path path = dir / "people.csv";
    std::string text;
    for (int i = 0; text.size() < (std::size_t{4} << 20); ++i)
        text += "Anna;Berg;" + std::to_string(i) + "\r\n";
    const struct {
        const char* label;
        // A fatal check inside one of these functions leaves only that function, not the test.
        std::function<void()> change;
    } cases[] = {
        {"truncated", [&] { ASSERT_EQ(::truncate(path.c_str(), 1000), 0); }},
        {"rewritten in place",
         [&] {
             // Opened without truncation, and four bytes replace four: the file and its size stay
             // the same, so only the modification time can give the change away.
             const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::pwrite(fd, "Bert", 4, 0), 4);
             // The first entry leaves the access time alone, the second sets the modification time
             // to one second after the epoch. A write shortly after the file was created could
             // otherwise leave the same time stamp.
             const timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};  // surely another time
             ASSERT_EQ(::futimens(fd, times), 0);
             ::close(fd);
         }},
        {"replaced",
         [&] {
             // The new file has the same bytes and size, so the reader must notice that the path
             // now leads to another file. A descriptor opened earlier still refers to the old one.
             test::writeFile(dir / "new.csv", text);
             std::filesystem::rename(dir / "new.csv", path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Written anew for each case, since the case before has damaged or replaced the file.
        test::writeFile(path, text);
        bool changed = false;
        auto read = internal::readCSVFileInBatches(
            path,
            [&](double) {
                // The exchange returns the old value, so the file is changed at the first progress
                // report only, in the middle of the reading.
                if (!std::exchange(changed, true))
                    c.change();
            },
            2, 64 << 10);
        // Without a progress report the file would never have been changed, and the checks below
        // would say nothing about a change.
        ASSERT_TRUE(changed);
        ASSERT_FALSE(read.has_value());
        // The code is 0 because no system call failed; the kind alone tells what happened.
        EXPECT_EQ(read.error(),
                  (CSVReadError{FileError{0, path, FileError::Kind::changedWhileRead}}));
        // The message names the file without its folder.
        EXPECT_EQ(read.error().description(), LF("langErrChangedWhileRead", "people.csv"));
    }
    // Unchanged, the same file reads.
    test::writeFile(path, text);
    EXPECT_TRUE(readCSVFile(path).has_value());
}

TEST(ReadCSVFileTest, PassesFileAndEncodingErrorsOn) {
    test::TempDir dir;
    auto missing = readCSVFile(dir / "missing.csv");
    ASSERT_FALSE(missing.has_value());
    ASSERT_NE(missing.error().fileError(), nullptr);
    EXPECT_EQ(missing.error().fileError()->code, ENOENT);
    EXPECT_EQ(missing.error().fileError()->path, dir / "missing.csv");

    auto folder = readCSVFile(dir.path());
    ASSERT_FALSE(folder.has_value());
    EXPECT_EQ(folder.error().fileError()->code, EISDIR);

    // The mark is followed by a single byte, half a UTF-16 unit. The mark makes it UTF-16, so the
    // error concerns the encoding and not a file without text. The s suffix keeps the zero byte.
    test::writeFile(dir / "odd.csv", "\xFE\xFF\x00"s);
    auto odd = readCSVFile(dir / "odd.csv");
    ASSERT_FALSE(odd.has_value());
    ASSERT_NE(odd.error().csvError(), nullptr);
    EXPECT_EQ(odd.error().csvError()->kind, CSVError::Kind::unreadableEncoding);
    EXPECT_EQ(odd.error().description(), odd.error().csvError()->description());

    // An empty file is no error: it gives a table without rows and the fallback delimiter.
    test::writeFile(dir / "empty.csv", "");
    auto empty = readCSVFile(dir / "empty.csv");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->table.rowCount(), 0u);
    EXPECT_EQ(empty->delimiter, ',');
}

}  // namespace
}  // namespace sw
