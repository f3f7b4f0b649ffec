// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Every kind of workbook our writer makes is opened by independent readers (Python's zipfile,
// openpyxl and LibreOffice headless, through tests/workbook/xlsx_consumers.py), which must see
// the same cell texts, numbers as numbers, the chosen columns as text, and a bold frozen header.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/text/localization.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_writer.h"

namespace sw {
namespace {

using namespace std::string_literals;

// The name serves as the file name and in the trace. The two sheet names differ where the writer
// has to change the wanted one.
struct Workbook {
    std::string name;
    DataTable table;
    std::string sheetName;
    std::string expectedSheetName;
    bool headerRow = false;
    std::set<std::int64_t> textColumns{};
};

// As hex, a text with spaces, line breaks or control characters stays one word on one line, so the
// checker can split the lines at spaces. "M\xc3" becomes "4dc3".
std::string hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The loop variable must be unsigned: a plain char may be negative for bytes from 0x80 on, and
    // the shift would then give an index outside the digits.
    for (const unsigned char b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// The expectation file the checker reads: what every reader must find in the workbook.
void writeExpectation(const Workbook& w, const std::filesystem::path& path) {
    std::ofstream out(path);
    out << "sheet " << hex(w.expectedSheetName) << "\nheader " << (w.headerRow ? 1 : 0) << "\nrows "
        << w.table.rowCount() << '\n';
    for (std::size_t i = 0; i < w.table.rowCount(); ++i) {
        for (std::size_t j = 0; j < w.table.rowLength(i); ++j) {
            const std::string_view text = w.table.cell(i, j);
            if (text.empty()) {
                // Empty cells are left out of the file, so no difference is claimed between a cell
                // that is stored empty and one that is absent. The row count above is still
                // written in full.
                continue;
            }
            // The header and the chosen columns come before any kind: there even a date or a truth
            // value is expected as text.
            const bool asText =
                (w.headerRow && i == 0) || w.textColumns.contains(static_cast<std::int64_t>(j));
            const CellKind kind = asText ? CellKind::text : w.table.cellKind(i, j);
            char type = 's';
            std::string_view shown = text;
            if (kind == CellKind::boolTrue || kind == CellKind::boolFalse) {
                type = 'b';
                // The text of a truth value depends on the language, so the file carries 1 or 0
                // instead.
                shown = kind == CellKind::boolTrue ? "1" : "0";
            } else if (kind == CellKind::date || kind == CellKind::dateTime ||
                       kind == CellKind::time) {
                type = 'd';
            } else if (!asText && (kind == CellKind::number || xlsx::isNumberText(text))) {
                type = 'n';
            }
            // Rows and columns count from 0. The first cell below the header of "people" gives
            // "cell 1 0 n 31".
            out << "cell " << i << ' ' << j << ' ' << type << ' ' << hex(shown) << '\n';
        }
    }
}

std::vector<Workbook> workbooks() {
    std::vector<Workbook> all;

    // The rows have different lengths on purpose: one has no cells, one has a single cell and one
    // reaches past the six columns of the header. The header cell "2024" must stay text because of
    // its row, and "12" and "3E+7" in column 3 because of their column.
    all.push_back({
        .name = "people",
        .table = DataTable({
            {"id", "name", "note", "code", "amount", "2024"},
            {"1", "M\xc3\xbcller, J\xc3\xbcrgen", "Line1\nLine2", "12", "-0.25", "3E+7"},
            {"2", "\xf0\x9f\x98\x80 ok", "Tab\there", "0042", "1e400", "TRUE"},
            {},
            {"3", "<b>&amp;</b>", "CR\r\nLF", "", "123456789012345", "1234567890123456"},
            {"", "", "ctl\x01x", "\"double\"", "  spaced  ", "'quoted'"},
            {"4", "=SUM(A1)", "nonchar\xef\xbf\xbe!", "3E+7", "-0", std::string(5000, 'w')},
            {"6", "_x0041_ and _x005F_", "snake_case", "_xD83D__xDE00_"},
            {"5"},
            {"", "", "", "", "", "", "", "beyond the header"},
        }),
        .sheetName = "Q1/Q2 [plan]? & more",
        .expectedSheetName = "Q1Q2 plan & more",
        .headerRow = true,
        .textColumns = {1, 3},
    });

    // There is no header here, so the "2024" in the first row is free to be a number, unlike the
    // one in "people".
    all.push_back({
        .name = "numbers",
        .table = DataTable({
            {"2024", "-0.25", "3E+7", "3e-7", "1.5E7", "0"},
            {"123456789012345", "1234567890.12345", "1.7e308", "2.3e-308", "-12", "0.5"},
            {"1234567890123456", "007", "+1", "1,5", "1.", "1e400"},
        }),
        .sheetName = "Zahlen",
        .expectedSheetName = "Zahlen",
    });

    // Each character of this sheet name is one that must go, so nothing is left and the default
    // name takes its place. The table has no rows although a header is asked for.
    all.push_back({
        .name = "empty",
        .table = DataTable(),
        .sheetName = "[]:*?/\\",
        .expectedSheetName = L("langDefaultSheetName"),
        .headerRow = true,
    });

    // Cells only beyond column Z, a long emoji sheet name cut to 31 UTF-16 units.
    DataTable::Rows wide(3, std::vector<std::string>(30));
    // Index 25 is column Z and 26 is AA, so the run crosses from one letter to two. The middle row
    // holds nothing but empty cells.
    for (std::size_t j = 25; j < 30; ++j) {
        wide[0][j] = "head" + std::to_string(j);
        wide[2][j] = std::to_string(j * 7);
    }
    std::string emojiName;
    std::string emojiCut;
    // Each of these signs takes two UTF-16 units. Fifteen make 30 units, and a sixteenth would
    // need 32, so the cut falls at 30 rather than splitting a pair at 31.
    for (int k = 0; k < 20; ++k) {
        emojiName += "\xf0\x9f\x8c\xb3";
        if (k < 15) {
            emojiCut += "\xf0\x9f\x8c\xb3";
        }
    }
    all.push_back({
        .name = "wide",
        .table = DataTable(wide),
        .sheetName = emojiName,
        .expectedSheetName = emojiCut,
        .headerRow = true,
        .textColumns = {29},
    });

    // Cells a workbook read gave with their kinds: numbers of 16 and 17 digits stay numbers
    // digit for digit, truth values and dates stay what they are; in a text column, text.
    DataTableBuilder kinded;
    // Each call writes one full row. The cells are given from left to right, since appendCell
    // takes no column.
    const auto row = [&](std::initializer_list<std::pair<std::string_view, CellKind>> cells) {
        for (const auto& [text, kind] : cells)
            kinded.appendCell(text, kind);
        kinded.endRow();
    };
    using K = CellKind;
    // These texts come from the same localization as the program's, so the cells look as they
    // would after a workbook was read.
    const std::string t = L("langTrueValue");
    const std::string f = L("langFalseValue");
    row({{"amount", K::text},
         {"paid", K::text},
         {"day", K::text},
         {"at", K::text},
         {"time", K::text},
         {"kept as text", K::text}});
    // The last column is the text column of this workbook. It holds a date, a truth value and a
    // long number in turn, and each must arrive as text in spite of its kind.
    row({{"77932.74000000001", K::number},
         {t, K::boolTrue},
         {"2010-01-01", K::date},
         {"2010-01-01 08:30:00", K::dateTime},
         {"08:30:00", K::time},
         {"2010-01-01", K::date}});
    row({{"0.30000000000000004", K::number},
         {f, K::boolFalse},
         {"1900-03-01", K::date},
         {"1999-12-31 23:59:59", K::dateTime},
         {"23:59:59", K::time},
         {t, K::boolTrue}});
    // Days before 1900-03-01 are left out: LibreOffice counts them one day off from the
    // spreadsheet programs (which count a 1900-02-29), whose numbering openpyxl and we follow.
    row({{"1.5E-3", K::number},
         {"", K::text},
         {"1904-02-29", K::date},
         {"", K::text},
         {"00:00:01", K::time},
         {"12345678901234567", K::number}});
    all.push_back({
        .name = "kinds",
        .table = kinded.build(),
        .sheetName = "Kinds",
        .expectedSheetName = "Kinds",
        .headerRow = true,
        .textColumns = {5},
    });

    // Enough rows to cross progress reports and buffer growth, in the shape of real data.
    DataTableBuilder builder;
    const char* const names[] = {"Anna", "Bj\xc3\xb6rn", "Chlo\xc3\xa9", "Dara \"D\""};
    // The values follow from i, so every run writes the same file. For i = 28 the third cell is 28
    // * 37 % 1000 = 36 and 28, hence "36.28"; every fifth row has an empty fourth cell.
    for (std::size_t i = 0; i < 3000; ++i) {
        builder.appendCell(std::to_string(i + 1));
        builder.appendCell(names[i % 4]);
        builder.appendCell(std::to_string(i * 37 % 1000) + "." + std::to_string(i % 100));
        builder.appendCell(i % 5 == 0 ? "" : "+49 " + std::to_string(300000 + i));
        // These are plain digits in a chosen column, so a writer that lost the choice in a long
        // table would show numbers here.
        builder.appendCell(std::to_string(10000 + i));
        builder.endRow();
    }
    all.push_back({
        .name = "rows",
        .table = builder.build(),
        .sheetName = "Export",
        .expectedSheetName = "Export",
        .textColumns = {4},
    });
    return all;
}

TEST(XlsxInterop, IndependentReadersSeeWhatWeWrote) {
    const bool ci = std::getenv("CI") != nullptr && std::string(std::getenv("CI")) == "true";
    // The directory is declared outside the loop, so that all workbooks are still there when the
    // checker runs over them together.
    test::TempDir dir;
    for (const Workbook& w : workbooks()) {
        SCOPED_TRACE(w.name);
        // An unwritten workbook ends the test at once, as the checker could say nothing useful
        // about the rest.
        ASSERT_TRUE(
            writeXLSX(w.table, w.sheetName, w.headerRow, w.textColumns, dir / (w.name + ".xlsx")));
        writeExpectation(w, dir / (w.name + ".expect"));
    }
    // The checker gets the directory and not single files. Its error output is joined to the
    // normal output, so that the messages keep their order in the log.
    const std::string command = "/usr/bin/python3 '" SW_SOURCE_DIR
                                "/tests/workbook/xlsx_consumers.py' '" +
                                dir.path().string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The status from system packs together how the process ended and its exit code. The code may
    // be taken out only if the process ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    const int code = WEXITSTATUS(status);
    // Code 77 stands for a missing tool. On a developer's machine that skips the test; with CI set
    // to "true" it falls through to the check below and fails, so the comparison cannot drop out
    // unnoticed.
    if (code == 77 && !ci) {
        GTEST_SKIP() << "a checking tool is missing (see the output above)";
    }
    EXPECT_EQ(code, 0) << command;
}

}  // namespace
}  // namespace sw
