// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/data_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/table/offset_list.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;

TEST(DataTableTest, KeepsRaggedRowsUnpaddedAndCountsTheLongest) {
    const Rows rows = {{"a", "b", "c"}, {"d"}, {}, {"", "ü€😀", ""}};
    const DataTable table(rows);
    EXPECT_EQ(table.rowCount(), 4u);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.rowLength(1), 1u);
    EXPECT_EQ(table.rowLength(2), 0u);
    EXPECT_EQ(table.cell(3, 1), "ü€😀");
    EXPECT_EQ(table.toRows(), rows);
    // Only real cells count: 3 + 1 + 0 + 3 = 7, not 4 rows times 3 columns.
    EXPECT_EQ(table.cellCount(), 7u);
    EXPECT_EQ(table.rowText(0), "abc");
    // Outside a row's cells, or beyond the last row, there is simply no cell.
    EXPECT_EQ(table.cell(1, 1), "");
    EXPECT_EQ(table.cell(9, 0), "");
    EXPECT_EQ(table.rowLength(9), 0u);
    EXPECT_EQ(table.rowText(9), "");
    // Walking a row's cells gives what asking for each cell gives.
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        std::vector<std::string> walked;
        table.forEachCell(r, [&](std::size_t c, std::string_view text) {
            // Indexes must come in order from 0 without gaps.
            EXPECT_EQ(c, walked.size());
            walked.emplace_back(text);
        });
        EXPECT_EQ(walked, r < rows.size() ? rows[r] : std::vector<std::string>{}) << r;
    }
}

TEST(DataTableTest, EmptyTableHasNoRowsAndNoColumns) {
    for (const DataTable& table : {DataTable(), DataTable(Rows{})}) {
        EXPECT_EQ(table.rowCount(), 0u);
        EXPECT_EQ(table.columnCount(), 0);
        EXPECT_EQ(table.byteSize(), 0u);
    }
    // Two rows exist here, but neither has a cell, so the width stays 0.
    EXPECT_EQ(DataTable(Rows{{}, {}}).columnCount(), 0);
}

TEST(DataTableTest, CopiesShareTheirStorage) {
    const DataTable original(Rows{{"shared text"}});
    const DataTable copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
    // Equal pointers show shared storage; equal text alone would not.
    EXPECT_EQ(copy.cell(0, 0).data(), original.cell(0, 0).data());
    EXPECT_EQ(copy, original);
}

TEST(DataTableTest, EqualityComparesCellsNotJustTheirBytes) {
    // The same bytes split differently into cells are different tables.
    EXPECT_NE(DataTable(Rows{{"ab", "c"}}), DataTable(Rows{{"a", "bc"}}));
    EXPECT_NE(DataTable(Rows{{"a"}, {"b"}}), DataTable(Rows{{"a", "b"}}));
    // A trailing empty cell is part of the table and must not be trimmed.
    EXPECT_NE(DataTable(Rows{{"a", ""}}), DataTable(Rows{{"a"}}));
    EXPECT_EQ(DataTable(Rows{{"a", ""}, {}}), DataTable(Rows{{"a", ""}, {}}));
}

TEST(DataTableBuilderTest, BuildsCellsFromPiecesAndTruncatesRows) {
    DataTableBuilder builder;
    builder.appendToCell("he");
    builder.appendToCell('l');
    builder.appendToCell("lo");
    EXPECT_EQ(builder.openCell(), "hello");
    builder.endCell();
    builder.appendCell("");
    // Counts the closed cells of the row in progress, empty ones included.
    EXPECT_EQ(builder.openRowLength(), 2u);
    builder.endRow();
    builder.appendCell("");
    builder.endRow();
    builder.appendCell("x");
    builder.endRow();
    EXPECT_EQ(builder.rowCount(), 3u);
    EXPECT_FALSE(builder.rowIsBlank(0));
    // A row holding one empty cell has length 1 but is still blank.
    EXPECT_TRUE(builder.rowIsBlank(1));
    EXPECT_FALSE(builder.rowIsBlank(2));

    // Keeps the first two rows and drops "x", so the next row takes index 2.
    builder.truncateRows(2);
    builder.appendCell("after truncation");
    builder.endRow();
    builder.appendToCell("left open");  // discarded by build()
    const DataTable table = builder.build();
    EXPECT_EQ(table.toRows(), (Rows{{"hello", ""}, {""}, {"after truncation"}}));
    EXPECT_EQ(builder.rowCount(), 0u);  // the builder starts over
    EXPECT_EQ(builder.build().rowCount(), 0u);
}

TEST(DataTableBuilderTest, CompactsTextInPlaceFromItsOwnArena) {
    // The in-place mode the parser uses: input read from the arena ahead of the write position.
    DataTableBuilder builder(std::string("xxab,cd"));
    // This pointer is used again after the first appendCell, so the arena must not move while text
    // is compacted.
    const char* arena = builder.arenaData();
    builder.appendCell(std::string_view(arena + 2, 2));
    // Two bytes have been stored by now and this input starts at offset 5, so it has not been
    // overwritten.
    builder.appendCell(std::string_view(arena + 5, 2));
    builder.endRow();
    EXPECT_EQ(builder.build().toRows(), (Rows{{"ab", "cd"}}));
}

TEST(DataTableBuilderTest, ManyWideRowsKeepTheirCells) {
    DataTableBuilder builder;
    Rows expected;
    for (int r = 0; r < 300; ++r) {
        expected.emplace_back();
        // Rows have 1 to 37 cells; r = 36 is the first to reach 37, the width expected below.
        for (int c = 0; c <= r % 37; ++c) {
            expected.back().push_back(
                std::string(static_cast<std::size_t>((r * 7 + c) % 13), 'a' + c % 26));
            builder.appendCell(expected.back().back());
        }
        builder.endRow();
    }
    const DataTable table = builder.build();
    EXPECT_EQ(table.columnCount(), 37);
    EXPECT_EQ(table.toRows(), expected);
}

TEST(DataTableTest, BuilderTakesItsOwnTextWhileGrowing) {
    // A cell may repeat text written before, also when appending it makes the storage move.
    DataTableBuilder builder;
    builder.appendCell("seed text");
    builder.endRow();
    for (int i = 0; i < 200; ++i) {
        // The view covers the 9 bytes of "seed text" in the arena. If appending makes the arena
        // grow, they must be copied before the old storage is released.
        builder.appendCell(std::string_view(builder.arenaData(), builder.byteCount()).substr(0, 9));
        builder.endRow();
    }
    const DataTable built = builder.build();
    ASSERT_EQ(built.rowCount(), 201u);
    for (std::size_t r = 0; r < built.rowCount(); ++r)
        ASSERT_EQ(built.cell(r, 0), "seed text") << r;
}

// Kinds belong to cells: a cell without one is text, dropped rows take theirs along, and two
// tables of the same texts but other kinds differ.
TEST(DataTableBuilderTest, KeepsTheKindsOfCells) {
    using K = CellKind;
    DataTableBuilder builder;
    builder.appendCell("a");
    builder.appendCell("1", K::number);
    builder.endRow();
    builder.appendCell("2010-01-01", K::date);
    builder.endCell();  // an empty cell, text
    builder.appendCell("x", K::text);
    builder.endRow();
    builder.appendCell("gone", K::boolTrue);
    builder.endRow();
    builder.truncateRows(2);
    const DataTable table = builder.build();
    ASSERT_TRUE(table.hasKinds());
    EXPECT_EQ(table.toRows(), (DataTable::Rows{{"a", "1"}, {"2010-01-01", "", "x"}}));
    const auto kinds = [&](std::size_t row) {
        const auto span = table.rowKinds(row);
        return std::vector<CellKind>(span.begin(), span.end());
    };
    EXPECT_EQ(kinds(0), (std::vector<CellKind>{K::text, K::number}));
    EXPECT_EQ(kinds(1), (std::vector<CellKind>{K::date, K::text, K::text}));
    EXPECT_EQ(table.cellKind(0, 1), K::number);
    EXPECT_EQ(table.cellKind(0, 5), K::text);
    EXPECT_EQ(table.cellKind(9, 0), K::text);
    EXPECT_TRUE(kinds(9).empty());

    const DataTable texts(table.toRows());
    EXPECT_FALSE(texts.hasKinds());
    EXPECT_TRUE(texts.rowKinds(0).empty());
    EXPECT_NE(texts, table);
    EXPECT_EQ(table, table);
}

// Offsets are kept in a few bits (32 in use, 4 or 5 here) and read back whole: before, at and
// across the multiples those bits cannot hold, several multiples in one step, after being cut
// back across a multiple and grown again.
TEST(OffsetListTest, ReadsOffsetsBackPastTheRangeOfTheirKeptBits) {
    const std::vector<std::uint64_t> steps = {0, 5, 11, 0, 1, 40, 0, 7, 100, 1, 0, 16, 3};
    for (const unsigned bits : {4U, 5U, 32U}) {
        OffsetList list(bits);
        std::vector<std::uint64_t> expected;
        const auto check = [&](const char* when) {
            ASSERT_EQ(list.size(), expected.size()) << when << ", " << bits << " bits";
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(list[i], expected[i]) << when << ", offset " << i << ", " << bits;
            EXPECT_EQ(list.back(), expected.empty() ? 0 : expected.back()) << when;
        };
        std::uint64_t offset = 0;
        for (const std::uint64_t step : steps) {
            offset += step;
            list.push_back(offset);
            expected.push_back(offset);
        }
        check("appended");
        list.truncate(5);  // back to 17, before the step of 40
        expected.resize(5);
        check("cut back");
        for (const std::uint64_t step : {33U, 0U, 200U}) {
            list.push_back(expected.back() + step);
            expected.push_back(expected.back() + step);
        }
        check("grown again");
        list.clear();
        expected.clear();
        check("cleared");
        list.push_back(70);
        expected.push_back(70);
        check("after clearing");
    }
}

// Cells may refer to the strings of a pool instead of holding copies: they read as the strings
// themselves, compare equal to copies, keep their kinds, and survive truncation and copying.
TEST(DataTableBuilderTest, CellsReferToTheStringsOfAPool) {
    auto pool = std::make_shared<StringPool>();
    for (int i = 0; i < 300; ++i)  // indices of one and two bytes
        pool->append("string " + std::to_string(i));
    DataTableBuilder builder;
    builder.setPool(pool);
    builder.appendPooledCell(0);
    builder.appendCell("own");
    builder.appendPooledCell(299);
    builder.endRow();
    builder.appendCell("1", CellKind::number);
    builder.appendPooledCell(256, CellKind::text);
    builder.endRow();
    builder.appendPooledCell(7);
    builder.endRow();
    builder.truncateRows(2);
    builder.appendPooledCell(5);
    builder.endRow();
    const DataTable table = builder.build();
    const DataTable::Rows rows = {
        {"string 0", "own", "string 299"}, {"1", "string 256"}, {"string 5"}};
    EXPECT_EQ(table.toRows(), rows);
    std::vector<std::string> visited;
    table.forEachCell(0, [&](std::size_t, std::string_view text) { visited.emplace_back(text); });
    EXPECT_EQ(visited, rows[0]);
    EXPECT_EQ(table.cell(0, 2), "string 299");
    EXPECT_EQ(table.cellKind(1, 0), CellKind::number);
    // Texts and kinds compare, not how the texts are stored.
    DataTableBuilder own;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            own.appendCell(rows[r][c], r == 1 && c == 0 ? CellKind::number : CellKind::text);
        own.endRow();
    }
    EXPECT_EQ(table, own.build());
    EXPECT_NE(table, DataTable(rows));  // the number is text there
    EXPECT_NE(table, DataTable(DataTable::Rows{{"string 0", "own"}, {"1", "string 256"}}));
    EXPECT_FALSE(table.rowText(2).empty());
    // The pool's strings are not copied into the table.
    EXPECT_LT(table.byteSize(), std::size_t{16});

    DataTableBuilder copy;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        for (std::size_t c = 0; c < table.rowLength(r); ++c)
            copy.appendCellOf(table, r, c);
        copy.endRow();
    }
    const DataTable copied = copy.build();
    EXPECT_EQ(copied, table);
    EXPECT_EQ(copied.toRows(), rows);
    EXPECT_LT(copied.byteSize(), std::size_t{16});
}

// Tables made apart (on several threads) are put together by appending ranges of their rows:
// the result reads as the same rows appended cell by cell, pooled cells still referring to the
// pool, kinds kept, wherever in a word of the pooled-cell bits the range begins and lands.
TEST(DataTableBuilderTest, AppendsRangesOfRowsAsTheyAre) {
    auto pool = std::make_shared<StringPool>();
    for (int i = 0; i < 100; ++i)
        pool->append("s" + std::to_string(i));
    // Rows of 0 to 6 cells mixing pooled, own and empty cells, and empty rows.
    const auto piece = [&](int seed, int rows) {
        DataTableBuilder builder;
        builder.setPool(pool);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < (r * 7 + seed) % 7; ++c) {
                const int which = (r * 13 + c * 5 + seed) % 4;
                if (which == 0)
                    builder.appendPooledCell(static_cast<std::uint32_t>((r + c + seed) % 100));
                else if (which == 1)
                    builder.appendCell(std::to_string(r * 10 + c), CellKind::number);
                else if (which == 2)
                    builder.endCell();
                else
                    builder.appendPooledCell(static_cast<std::uint32_t>(c), CellKind::date);
            }
            builder.endRow();
        }
        return builder.build();
    };
    const DataTable first = piece(1, 37);
    const DataTable second = piece(4, 90);
    for (const std::size_t begin : {0, 1, 5, 30}) {
        for (const std::size_t end : {31, 64, 90}) {
            SCOPED_TRACE(std::to_string(begin) + ".." + std::to_string(end));
            DataTableBuilder together;
            DataTableBuilder cellByCell;
            together.appendRows(first);
            together.appendRows(second, begin, end);
            together.appendRows(first, 3, 4);
            for (const auto& [table, from, to] :
                 {std::tuple{&first, std::size_t{0}, first.rowCount()},
                  std::tuple{&second, begin, end},
                  std::tuple{&first, std::size_t{3}, std::size_t{4}}}) {
                for (std::size_t r = from; r < to; ++r) {
                    for (std::size_t c = 0; c < table->rowLength(r); ++c)
                        cellByCell.appendCellOf(*table, r, c);
                    cellByCell.endRow();
                }
            }
            const DataTable a = together.build();
            const DataTable b = cellByCell.build();
            ASSERT_EQ(a.rowCount(), b.rowCount());
            EXPECT_EQ(a, b);
            for (std::size_t r = 0; r < a.rowCount(); ++r) {
                const auto kindsA = a.rowKinds(r);
                const auto kindsB = b.rowKinds(r);
                EXPECT_TRUE(std::equal(kindsA.begin(), kindsA.end(), kindsB.begin(), kindsB.end()))
                    << "row " << r;
            }
            // Still referring to the pool, not copies.
            EXPECT_EQ(a.byteSize(), b.byteSize());
        }
    }
}

// Ending a table (build, truncateRows) clears the pooled-cell marks of the cells dropped, and
// only theirs: own cells after the last pooled cell, into the next word of marks and beyond,
// leave the pooled cells before them pooled.
TEST(DataTableBuilderTest, EndingATableKeepsThePoolMarksOfItsCells) {
    auto pool = std::make_shared<StringPool>();
    pool->append("pooled");
    for (const std::size_t own : {std::size_t{5}, std::size_t{50}, std::size_t{200}}) {
        for (const bool dropPooled : {false, true}) {
            SCOPED_TRACE(testing::Message() << own << " own cells, drop " << dropPooled);
            DataTableBuilder builder;
            builder.setPool(pool);
            for (int i = 0; i < 40; ++i)
                builder.appendPooledCell(0);
            builder.endRow();
            for (std::size_t i = 0; i < own; ++i)
                builder.appendCell("own");
            builder.endRow();
            if (dropPooled) {
                builder.appendPooledCell(0);
                builder.endRow();
                builder.truncateRows(2);
            }
            const DataTable table = builder.build();
            for (std::size_t c = 0; c < 40; ++c)
                EXPECT_EQ(table.cell(0, c), "pooled") << c;
            EXPECT_EQ(table.cell(1, own - 1), "own");
        }
    }
}

}  // namespace
}  // namespace sw
