// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// "-" as FILE reads standard input, "-o -" writes standard output.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/csv/csv_reader.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_reader.h"
#include "workbook/xlsx_writer.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Rows = DataTable::Rows;

// Only standard input changes; standard output is still captured.
CliOptions inputFrom(const fs::path& file) {
    CliOptions options;
    options.standardInput = file;
    return options;
}

// Row 0 is the header. Mail is column B, the one the anonymise calls below select.
const Rows kRows = {{"Name", "Mail"}, {"Anna", "anna@example.org"}, {"Ben", "ben@example.org"}};

// Each test gets a fresh folder with the same small table as CSV and as a workbook, plus a file
// that the program must refuse.
class CliStreamsTest : public ::testing::Test {
  protected:
    CliStreamsTest() {
        writeFile(dir / "people.csv",
                  "Name;Mail\r\nAnna;anna@example.org\r\nBen;ben@example.org\r\n");
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(writeXLSX(DataTable(kRows), "Leute", true, {}, dir / "people.xlsx"));
        // The explicit length keeps the zero bytes; without it the string would end after the
        // first four.
        writeFile(dir / "legacy.bin", std::string("\xD0\xCF\x11\xE0\0\0\0\0", 8));
    }
    [[nodiscard]] CliResult run(const std::vector<std::string>& arguments,
                                const CliOptions& options = {}) const {
        return runCli(arguments, dir.path(), {}, options);
    }
    // File names only, without subfolders or contents. The set makes two snapshots comparable
    // whatever order the directory is listed in.
    [[nodiscard]] std::set<std::string> folderContent() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    TempDir dir;
};

// Every command reads "-" as the file given on standard input would be read; its content tells
// a workbook from CSV.
TEST_F(CliStreamsTest, EveryCommandReadsStandardInput) {
    for (const char* file : {"people.csv", "people.xlsx"}) {
        // The first element names its type, which makes the plain brace lists after it vectors as
        // well.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"show"}, {"show", "--json"}, {"sheets"}, {"suggest"}}) {
            SCOPED_TRACE(std::string(file) + " " + command.front());
            std::vector<std::string> named = command;
            // The file goes right after the command: {"show", "--json"} becomes {"show",
            // "people.csv", "--json"}, and "-" takes the same place in the piped call.
            named.insert(named.begin() + 1, file);
            std::vector<std::string> piped = command;
            piped.insert(piped.begin() + 1, "-");
            const CliResult expected = run(named);
            const CliResult result = run(piped, inputFrom(dir / file));
            // The named run is the reference, so it has to succeed before its output is worth
            // comparing.
            ASSERT_EQ(expected.exitCode, 0) << expected.err;
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.out, expected.out);
        }
    }
    const CliResult anonymised =
        run({"anonymise", "-", "-o", "out.csv", "--columns", "B"}, inputFrom(dir / "people.xlsx"));
    EXPECT_EQ(anonymised.exitCode, 0) << anonymised.err;
    EXPECT_TRUE(fs::exists(dir / "out.csv"));

    const CliResult legacy = run({"show", "-"}, inputFrom(dir / "legacy.bin"));
    EXPECT_EQ(legacy.exitCode, 1);
    EXPECT_THAT(legacy.err, HasSubstr("older XLS format"));
}

// "-o -": the copy goes to standard output, the report to standard error, nothing to the
// folder; a workbook only where standard output is not a terminal.
TEST_F(CliStreamsTest, WritesStandardOutputButNoWorkbookToATerminal) {
    // Taken before the first run, so that a file left behind by any of the calls below shows up as
    // a difference.
    const std::set<std::string> before = folderContent();
    const CliResult csv = run({"anonymise", "people.csv", "-o", "-", "--columns", "B"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_THAT(csv.err, HasSubstr("written to standard output"));
    // readCSVFile takes a path, so the captured text goes through a file. It has to be removed
    // again before the folder is compared with the snapshot.
    writeFile(dir / "written.csv", csv.out);
    const auto read = readCSVFile(dir / "written.csv");
    ASSERT_TRUE(read.has_value());
    const Rows rows = read->table.toRows();
    // The header and two people. Column A must survive unchanged while column B must differ.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "Anna");
    EXPECT_NE(rows[1][1], "anna@example.org");
    fs::remove(dir / "written.csv");
    EXPECT_EQ(folderContent(), before);

    const CliResult xlsx =
        run({"anonymise", "people.csv", "-o", "-", "--columns", "B", "--format", "xlsx"});
    ASSERT_EQ(xlsx.exitCode, 0) << xlsx.err;
    // The captured output is a std::string, which holds the workbook's bytes including zeros, so
    // it can be opened without a file.
    const auto workbook = XLSXDocument::openFromBytes(xlsx.out);
    ASSERT_TRUE(workbook.has_value()) << workbook.error().description();
    EXPECT_EQ((*workbook)->table(0)->rowCount(), 3u);

    // This opens the controlling side of a pseudo-terminal. grantpt and unlockpt must succeed
    // before the other side can be opened. Where that is not possible the test is skipped, after
    // the checks above have already run.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0)
        GTEST_SKIP() << "no pseudo-terminal to write to";
    CliOptions toTerminal;
    // The child opens the terminal side by its path. `terminal` stays open until runCli returns,
    // because the path is only usable while the controlling side exists.
    toTerminal.standardOutput = ::ptsname(terminal);
    const CliResult refused = run(
        {"anonymise", "people.csv", "-o", "-", "--columns", "B", "--format", "xlsx"}, toTerminal);
    ::close(terminal);
    // Refusing the target exits with 2, unlike the unreadable workbook above, which exits with 1.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.err, HasSubstr("terminal"));
    EXPECT_EQ(folderContent(), before);
}

}  // namespace
}  // namespace sw::test
