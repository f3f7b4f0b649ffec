// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_batch_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/csv/csv_reader.h"
#include "core/parallel/staged_pipeline.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

using namespace std::string_literals;
using Rows = DataTable::Rows;

struct BatchRead {
    Rows rows;
    char delimiter = ',';
    bool notUTF8 = false;
    std::size_t batches = 0;
};

// Reads `path` in batches of about `batchBytes` on `threads` threads, the way an export takes
// them, and drops the blank rows left at the end as an export does.
BatchRead readInBatches(const std::filesystem::path& path, std::size_t batchBytes,
                        std::size_t threads, bool windows1252 = false) {
    auto reader = CSVBatchReader::open(path, windows1252, batchBytes);
    EXPECT_TRUE(reader.has_value());
    BatchRead result;
    if (!reader)
        return result;
    result.delimiter = reader->delimiter();
    std::uint64_t nextRow = 0;
    PipelineStages<CSVBatchReader::Batch> stages;
    stages.produce = [&](CSVBatchReader::Batch& batch) { return reader->read(batch); };
    stages.prepare = [&](CSVBatchReader::Batch& batch, std::size_t) { reader->parse(batch); };
    stages.order = [&](CSVBatchReader::Batch& batch) {
        result.notUTF8 = !reader->stitch(batch);
        return !result.notUTF8;
    };
    stages.consume = [&](CSVBatchReader::Batch& batch) {
        EXPECT_EQ(batch.firstRow, nextRow);
        nextRow += batch.table.rowCount();
        for (const auto& row : batch.table.toRows())
            result.rows.push_back(row);
        ++result.batches;
        return true;
    };
    runPipeline(threads, 2 * threads + 1, stages);
    const auto blank = [](const std::vector<std::string>& row) {
        for (const std::string& cell : row)
            if (!cell.empty())
                return false;
        return true;
    };
    while (!result.rows.empty() && blank(result.rows.back()))
        result.rows.pop_back();
    return result;
}

// Every place a batch can be cut gives the rows of the whole-file reader: the cases are the
// ones where a cut could go wrong, read with every batch size from one byte to the whole file.
TEST(CSVBatchReaderTest, EveryBatchSizeGivesTheRowsOfTheWholeFileReader) {
    const test::TempDir dir;
    const std::string longCell(300, 'x');
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"quotes spanning a cut", "a;\"x\ny\r\nz\";b\nc;\"\";\"d\"\"\ne\"\n"},
        {"CR LF across a cut", "a;b\r\nc;d\r\n\r\ne;f\r\n"},
        {"lone CRs and LFs", "a;b\rc;d\re\n\nf\r"},
        {"a record longer than a batch", "h;i\n" + longCell + ";\"" + longCell + "\n\"\nq;r\n"},
        {"byte-order mark", "\xEF\xBB\xBFName;Ort\r\nAnna;K\xC3\xB6ln\r\n"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFName;Ort\r\n"},
        {"one record without a line end", "a;b;c"},
        {"one quoted record", "\"a\nb\";c\r\n"},
        {"an unterminated quote", "a;b\n\"open;\nrest\nof;file"},
        {"literal quotes, then a quoted line break", "ab\"c;d\n\"e\nf\";g\n"},
        {"blank and delimiter-only rows", "a;b\n\n;;\nc\n;;\n\n\n"},
        {"only blank rows", "\n\n;;\r\n"},
        {"empty", ""},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(dir / "in.csv", c.bytes);
        auto whole = readCSVFile(dir / "in.csv");
        ASSERT_TRUE(whole.has_value());
        const Rows expected = whole->table.toRows();
        for (std::size_t batch = 1; batch <= c.bytes.size() + 1; ++batch) {
            SCOPED_TRACE(testing::Message() << "batches of " << batch << " bytes");
            const BatchRead read = readInBatches(dir / "in.csv", batch, 3);
            ASSERT_FALSE(read.notUTF8);
            EXPECT_EQ(read.delimiter, whole->delimiter);
            ASSERT_EQ(read.rows, expected);
        }
    }
}

// Random texts of quotes, line ends, marks and multi-byte sequences, cut into batches of a few
// bytes: cuts fall everywhere a cut can fall, and the rows stay the whole-file reader's.
TEST(CSVBatchReaderTest, RandomTextsInSmallBatchesGiveTheWholeFileReadersRows) {
    const std::string pieces[] = {",",
                                  ";",
                                  "\t",
                                  "\"",
                                  "\"\"",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "a",
                                  "ä",
                                  "😀",
                                  "e\u0301",
                                  "plain text of some length ",
                                  "\xEF\xBB\xBF"};
    std::mt19937 random(2024);
    const test::TempDir dir;
    for (int round = 0; round < 300; ++round) {
        std::string text = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        const int length = 4 + static_cast<int>(random() % (round % 7 == 0 ? 400 : 60));
        for (int k = 0; k < length; ++k)
            text += pieces[random() % std::size(pieces)];
        test::writeFile(dir / "t.csv", text);
        const std::size_t batch = 1 + random() % 9;
        SCOPED_TRACE(testing::Message()
                     << "batch " << batch << " text " << testing::PrintToString(text));
        auto whole = readCSVFile(dir / "t.csv");
        ASSERT_TRUE(whole.has_value());
        const BatchRead read = readInBatches(dir / "t.csv", batch, 1 + round % 4);
        EXPECT_EQ(read.delimiter, whole->delimiter);
        ASSERT_EQ(read.rows, whole->table.toRows());
    }
}

// A file that is not UTF-8 is flagged, whichever batch holds the offending byte, and reads as
// the whole-file reader reads it once opened as Windows-1252; a UTF-16 file is decoded.
TEST(CSVBatchReaderTest, FollowsTheEncodingOfTheWholeFileReader) {
    const test::TempDir dir;
    std::string latin = "Name;Ort\r\n";
    for (int r = 0; r < 200; ++r)
        latin += "J\xC3\xBCrgen;K\xC3\xB6ln\r\n";
    latin +=
        "Stra\xDF"
        "e;\"a\r\nb\"\r\n";
    const std::string utf16 = "\xFF\xFEN\0a\0;\0b\0\r\0\n\0\xFC\0;\0x\0"s;
    for (const auto& [bytes, notUTF8] : {std::pair{latin, true}, std::pair{utf16, false}}) {
        test::writeFile(dir / "in.csv", bytes);
        auto whole = readCSVFile(dir / "in.csv");
        ASSERT_TRUE(whole.has_value());
        for (const std::size_t batch : {std::size_t{7}, std::size_t{64}, std::size_t{1} << 20}) {
            SCOPED_TRACE(testing::Message() << "batches of " << batch << " bytes");
            EXPECT_EQ(readInBatches(dir / "in.csv", batch, 3).notUTF8, notUTF8);
            const BatchRead read = readInBatches(dir / "in.csv", batch, 3, notUTF8);
            EXPECT_FALSE(read.notUTF8);
            EXPECT_EQ(read.rows, whole->table.toRows());
        }
    }
}

// Memory stays bounded: a big file comes in many batches of about the size asked for, and its
// rows are the whole-file reader's on one thread and on several.
TEST(CSVBatchReaderTest, BigFileComesInBoundedBatchesOnAnyNumberOfThreads) {
    const test::TempDir dir;
    std::string text = "id;name;note\r\n";
    for (int r = 0; r < 20000; ++r)
        text += std::to_string(r) + ";N\xC3\xA4me " + std::to_string(r % 97) +
                (r % 13 == 0 ? ";\"two\r\nlines\"\r\n" : ";plain\r\n");
    test::writeFile(dir / "big.csv", text);
    auto whole = readCSVFile(dir / "big.csv");
    ASSERT_TRUE(whole.has_value());
    for (const std::size_t threads : {std::size_t{1}, std::size_t{4}}) {
        const BatchRead read = readInBatches(dir / "big.csv", 4096, threads);
        EXPECT_EQ(read.rows, whole->table.toRows());
        EXPECT_GE(read.batches, text.size() / 4096 - 1);
        EXPECT_LE(read.batches, text.size() / 4096 + 2);
    }
}

}  // namespace
}  // namespace sw
