#include "core/data_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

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
    EXPECT_EQ(DataTable(Rows{{}, {}}).columnCount(), 0);
}

TEST(DataTableTest, CopiesShareTheirStorage) {
    const DataTable original(Rows{{"shared text"}});
    const DataTable copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
    EXPECT_EQ(copy.cell(0, 0).data(), original.cell(0, 0).data());
    EXPECT_EQ(copy, original);
}

TEST(DataTableTest, EqualityComparesCellsNotJustTheirBytes) {
    // The same bytes split differently into cells are different tables.
    EXPECT_NE(DataTable(Rows{{"ab", "c"}}), DataTable(Rows{{"a", "bc"}}));
    EXPECT_NE(DataTable(Rows{{"a"}, {"b"}}), DataTable(Rows{{"a", "b"}}));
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
    EXPECT_EQ(builder.openRowLength(), 2u);
    builder.endRow();
    builder.appendCell("");
    builder.endRow();
    builder.appendCell("x");
    builder.endRow();
    EXPECT_EQ(builder.rowCount(), 3u);
    EXPECT_FALSE(builder.rowIsBlank(0));
    EXPECT_TRUE(builder.rowIsBlank(1));
    EXPECT_FALSE(builder.rowIsBlank(2));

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
    const char* arena = builder.arenaData();
    builder.appendCell(std::string_view(arena + 2, 2));
    builder.appendCell(std::string_view(arena + 5, 2));
    builder.endRow();
    EXPECT_EQ(builder.build().toRows(), (Rows{{"ab", "cd"}}));
}

TEST(DataTableBuilderTest, ManyWideRowsKeepTheirCells) {
    DataTableBuilder builder;
    Rows expected;
    for (int r = 0; r < 300; ++r) {
        expected.emplace_back();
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

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(DataTableRewriterTest, RefusesSharedStorage) {
    DataTable table(DataTable::Rows{{"a"}});
    const DataTable copy = table;
    EXPECT_FALSE(DataTableRewriter::adopt(table).has_value());
    EXPECT_EQ(table, copy);
}

TEST(DataTableRewriterTest, RewritesACopyAndLeavesTheOriginalAsItWas) {
    // Shorter, longer and kept texts, so the copy is rewritten in place and then moves out. The
    // rows are copied at once, or by ranges in any order before they are touched.
    const DataTable::Rows rows = {{"first", "Jürgen", "x"}, {}, {"", "zweite Zeile"}};
    for (const auto copy : {DataTableRewriter::RowCopy::now, DataTableRewriter::RowCopy::later}) {
        const DataTable original(rows);
        const DataTable sharing = original;
        auto rewriter = DataTableRewriter::copyOf(original, copy);
        if (copy == DataTableRewriter::RowCopy::later) {
            rewriter.copyRows(1, 3);
            rewriter.copyRows(0, 1);
        }
        DataTable::Rows expected = rows;
        std::string text;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            rewriter.rewriteRow([&](std::size_t c, std::string_view old) -> std::string_view {
                text = c == 0   ? std::string(old)
                       : c == 1 ? std::string(old.substr(1))
                                : "longer " + std::string(old);
                expected[r][c] = text;
                return c == 0 ? old : std::string_view(text);
            });
        }
        EXPECT_EQ(rewriter.finish().toRows(), expected);
        EXPECT_EQ(original.toRows(), rows);
        EXPECT_EQ(sharing.toRows(), rows);
    }
}

TEST(DataTableRewriterTest, RewritesRowsInPlaceAndMovesOutWhenTextsGrow) {
    struct Case {
        const char* name;
        std::function<std::string(std::size_t, std::string_view)> rewrite;
    } const cases[] = {
        {"shorter",
         [](std::size_t c, std::string_view old) { return std::string(old.substr(0, c)); }},
        {"same", [](std::size_t, std::string_view old) { return std::string(old); }},
        {"longer", [](std::size_t, std::string_view old) { return std::string(old) + "+"; }},
    };
    const DataTable::Rows rows = {{"alpha", "beta", ""}, {}, {"gamma"}, {"", "delta", "eps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTable::Rows expected = rows;
        for (auto& row : expected)
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = c.rewrite(i, row[i]);
        DataTable table(rows);
        auto rewriter = DataTableRewriter::adopt(table);
        ASSERT_TRUE(rewriter.has_value());
        EXPECT_EQ(table.rowCount(), 0u);
        std::string scratch;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Rows ahead are still readable as they were.
            for (std::size_t later = r; later < rows.size(); ++later)
                for (std::size_t i = 0; i < rows[later].size(); ++i)
                    ASSERT_EQ(rewriter->cell(later, i), rows[later][i]);
            rewriter->rewriteRow([&](std::size_t i, std::string_view old) -> std::string_view {
                scratch = c.rewrite(i, old);
                return scratch;
            });
        }
        // Rows rewritten shorter in place leave unused bytes behind them: the table still
        // reads, compares and joins its rows as one built from the same texts.
        const DataTable result = rewriter->finish();
        EXPECT_EQ(result.toRows(), expected);
        EXPECT_EQ(result, DataTable(expected));
        for (std::size_t r = 0; r < expected.size(); ++r) {
            std::string joined;
            for (const auto& text : expected[r])
                joined += text;
            EXPECT_EQ(result.rowText(r), joined) << r;
        }
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(DataTableTest, BuilderAndRewriterTakeTheirOwnTextWhileGrowing) {
    // A cell may repeat text written before (the anonymizer reuses replacements that way),
    // also when that append makes the storage move.
    DataTableBuilder builder;
    builder.appendCell("seed text");
    builder.endRow();
    for (int i = 0; i < 200; ++i) {
        builder.appendCell(std::string_view(builder.arenaData(), builder.byteCount()).substr(0, 9));
        builder.endRow();
    }
    const DataTable built = builder.build();
    ASSERT_EQ(built.rowCount(), 201u);
    for (std::size_t r = 0; r < built.rowCount(); ++r)
        ASSERT_EQ(built.cell(r, 0), "seed text") << r;

    DataTable table(DataTable::Rows(300, std::vector<std::string>{"a"}));
    auto rewriter = DataTableRewriter::adopt(table);
    ASSERT_TRUE(rewriter.has_value());
    const std::string first(40, 'w');
    for (std::size_t r = 0; r < 300; ++r) {
        rewriter->rewriteRow([&](std::size_t, std::string_view) -> std::string_view {
            return r == 0 ? std::string_view(first) : rewriter->written().substr(0, 40);
        });
    }
    const DataTable rewritten = rewriter->finish();
    ASSERT_EQ(rewritten.rowCount(), 300u);
    for (std::size_t r = 0; r < rewritten.rowCount(); ++r)
        ASSERT_EQ(rewritten.cell(r, 0), first) << r;
}

TEST(DataTableRewriterTest, KeptCellsAroundChangedOnesStayIntact) {
    // Cells returned as they are move together; changed cells between them shrink or grow the
    // row.
    const DataTable::Rows rows = {{"keep1", "shrink-me", "keep2", "keep3", "grow"},
                                  {"", "x", "", "abc"},
                                  {"only kept"},
                                  {"a", "b", "c", "d", "e"}};
    DataTable::Rows expected = rows;
    DataTable table(rows);
    auto rewriter = DataTableRewriter::adopt(table);
    ASSERT_TRUE(rewriter.has_value());
    std::string scratch;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rewriter->rewriteRow([&](std::size_t c, std::string_view old) -> std::string_view {
            if (c % 2 == 0)
                return old;
            scratch = c == 1 ? std::string(old.substr(0, 1)) : std::string(old) + "++";
            expected[r][c] = scratch;
            return scratch;
        });
    }
    const DataTable result = rewriter->finish();
    EXPECT_EQ(result.toRows(), expected);
}

TEST(DataTableRewriterTest, RewritesChosenCellsOfEveryShapeLikeWholeRows) {
    // Rows of random cells, some of them changed shorter, longer or to nothing, some given back
    // as they are: the rows must come out as if rebuilt, whether a row keeps its first or its
    // last byte in place, moves out of place, or follows a row that did.
    std::mt19937 random(7);
    auto number = [&](int below) {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    auto text = [&](int size) {
        std::string result;
        for (int i = 0; i < size; ++i)
            result += static_cast<char>('a' + number(26));
        return result;
    };
    DataTable::Rows rows;
    for (int r = 0; r < 3000; ++r) {
        std::vector<std::string> row(static_cast<std::size_t>(number(7)));
        for (auto& cell : row)
            cell = text(number(3) == 0 ? number(70) : number(6));
        rows.push_back(row);
    }
    const std::vector<std::size_t> columns = {0, 2, 3, 5};
    DataTable::Rows expected = rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::size_t> changed;
        for (const std::size_t c : columns)
            if (c < rows[r].size() && number(4) != 0)
                changed.push_back(c);
        // Shorter, except that one end of the row may grow into what the others drop: such
        // rows can stay in place. Only the last rows grow freely, which moves the table out.
        const bool free = r + 100 >= rows.size();
        int room = 0;
        for (const std::size_t c : changed) {
            const int size = static_cast<int>(rows[r][c].size());
            const int shorter = number(size + 1);
            expected[r][c] = text(shorter);
            room += size - shorter;
        }
        if (!changed.empty() && (free || number(3) == 0)) {
            const std::size_t end = number(2) == 0 ? changed.front() : changed.back();
            expected[r][end] += text(free ? 1 + number(6) : number(room + 1));
        }
    }
    DataTable table(rows);
    auto rewriter = DataTableRewriter::adopt(table);
    ASSERT_TRUE(rewriter.has_value());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r + 1 < rows.size()) {
            for (std::size_t c = 0; c < rows[r + 1].size(); ++c)
                ASSERT_EQ(rewriter->cell(r + 1, c), rows[r + 1][c]) << r;
        }
        rewriter->rewriteCells(columns, [&](std::size_t c, std::string_view old) {
            EXPECT_EQ(old, rows[r][c]);
            return rows[r][c] == expected[r][c] ? old : std::string_view(expected[r][c]);
        });
    }
    const DataTable result = rewriter->finish();
    EXPECT_EQ(result.toRows(), expected);
    for (std::size_t r = 0; r < expected.size(); ++r) {
        std::string joined;
        for (const auto& cell : expected[r])
            joined += cell;
        ASSERT_EQ(result.rowText(r), joined) << r;
    }
}

TEST(DataTableRewriterTest, MovesTextsOfEverySizeOverShortAndLongDistances) {
    // Dropping a cell of `gap` bytes moves what follows back by that much, onto bytes it
    // overlaps when the gap is short; kept runs and new texts of every size up to past 32
    // bytes must arrive whole.
    DataTable::Rows rows;
    DataTable::Rows expected;
    for (std::size_t gap : {1, 2, 3, 5, 8, 15, 16, 17, 31, 33}) {
        for (std::size_t size = 0; size <= 40; ++size) {
            std::string kept;
            std::string replacement;
            for (std::size_t i = 0; i < size; ++i) {
                kept += static_cast<char>('a' + (i + gap) % 26);
                replacement += static_cast<char>('A' + (i * 7 + size) % 26);
            }
            rows.push_back({std::string(gap, '#'), kept, replacement + "+", kept + "!"});
            expected.push_back({"", kept, replacement, kept + "!"});
        }
    }
    DataTable table(rows);
    auto rewriter = DataTableRewriter::adopt(table);
    ASSERT_TRUE(rewriter.has_value());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rewriter->rewriteRow([&](std::size_t c, std::string_view old) -> std::string_view {
            if (c == 0)
                return old.substr(0, 0);
            return c == 2 ? std::string_view(expected[r][2]) : old;
        });
    }
    EXPECT_EQ(rewriter->finish().toRows(), expected);
}

}  // namespace
}  // namespace sw
