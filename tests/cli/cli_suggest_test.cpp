// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The `suggest` command and `anonymise --columns suggested`, end to end on the real binary.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/column_list.h"
#include "cli_runner.h"
#include "core/csv/csv_reader.h"
#include "support/temp_dir.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;

// A customer list: B and D hold personal data by name and values, C by values only (its
// header says nothing), A, E and F hold none. The header of D is padded with spaces.
constexpr std::string_view kCustomers =
    "Nr;Kunde;Erreichbar;  E-Mail \r\n"
    "1;Anna Weber;+49 171 2345678;anna.weber@example.org;12,50;bitte anrufen\r\n"
    "2;Kai Brandt;0711 987654;kai@example.org;3,00;\r\n"
    "3;Mia Nowak;+49 (0)30 1234-56;mia.nowak@example.net;99,90;alles ok\r\n"
    "4;Paul Lefèvre;0221/445566;paul.l@example.de;7,20;\r\n"
    "5;Ida Schröder;+43 1 2345678;ida@example.at;0,99;Rückfrage\r\n";

// Each test starts with an empty folder of its own and writes the files it needs. The commands run
// inside it, so plain file names are enough.
class CliSuggestTest : public ::testing::Test {
  protected:
    TempDir dir;
    CliResult run(const std::vector<std::string>& arguments) {
        return runCli(arguments, dir.path());
    }
};

TEST_F(CliSuggestTest, ListsTheSuggestedColumnsAsJsonAndText) {
    writeFile(dir / "customers.csv", kCustomers);
    const CliResult json = run({"suggest", "customers.csv", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    // "suggested" is the only key at the top level.
    ASSERT_EQ(parsed.size(), 1U);
    const auto& suggested = parsed.at("suggested");
    std::vector<std::string> columns, names;
    for (const auto& entry : suggested) {
        columns.push_back(entry.at("column").get<std::string>());
        names.push_back(entry.at("name").get<std::string>());
        EXPECT_FALSE(entry.at("reasons").empty());
    }
    // Letters follow the position in the table, so B to D are the second to fourth columns.
    // Comparing whole vectors also fixes their order and rules out A, E and F.
    EXPECT_EQ(columns, (std::vector<std::string>{"B", "C", "D"}));
    // The header "  E-Mail " is reported without its padding.
    EXPECT_EQ(names, (std::vector<std::string>{"Kunde", "Erreichbar", "E-Mail"}));
    // The braces build a JSON array, here with one element: the header gives no hint, so only the
    // values count, and all five look like phone numbers.
    EXPECT_EQ(suggested[1].at("reasons"),
              (nlohmann::json{"100 % of the sampled values look like phone numbers."}));
    // Arrays compare in order, so the reason from the name must come before the one from the
    // values.
    EXPECT_EQ(suggested[2].at("reasons"),
              (nlohmann::json{"The column name suggests e-mail addresses.",
                              "100 % of the sampled values look like e-mail addresses."}));

    const CliResult text = run({"suggest", "customers.csv"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Checks the first line only: letter, name and reasons separated by tabs, with the reasons
    // joined by a space.
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "B\tKunde\tThe column name suggests names. 100 % of the sampled values look like "
              "names.");

    // Without a header row the first row is judged as data and columns get the app's names.
    const CliResult noHeader = run({"suggest", "customers.csv", "--no-header", "--json"});
    ASSERT_EQ(noHeader.exitCode, 0) << noHeader.err;
    // `auto` makes a copy. A reference would point into the parsed document, which is gone at the
    // end of this statement.
    const auto plain = nlohmann::json::parse(noHeader.out).at("suggested");
    // Guards the access to plain[0] below.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain[0].at("column"), "B");
    EXPECT_EQ(plain[0].at("name"), "Column B");
}

TEST_F(CliSuggestTest, AnonymiseTicksExactlyTheSuggestedColumns) {
    writeFile(dir / "customers.csv", kCustomers);
    const CliResult result =
        run({"anonymise", "customers.csv", "-o", "out.csv", "--columns", "suggested"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The report on standard error names the columns that "suggested" stood for.
    EXPECT_NE(result.err.find("B,C,D"), std::string::npos) << result.err;
    const auto source = readCSVFile(dir / "customers.csv");
    const auto output = readCSVFile(dir / "out.csv");
    // Both files must have been read before either result is dereferenced below.
    ASSERT_TRUE(source && output);
    const auto before = source->table.toRows();
    const auto after = output->table.toRows();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[0]);  // the header row
    for (std::size_t r = 1; r < before.size(); ++r) {
        // Checked before the inner loop, which uses the column count of `before` to index `after`.
        ASSERT_EQ(after[r].size(), before[r].size());
        for (std::size_t c = 0; c < before[r].size(); ++c) {
            SCOPED_TRACE(before[r][c]);
            // Indexes 1 to 3 are columns B to D, the same ones the suggest test expects.
            const bool suggested = c >= 1 && c <= 3;
            // Only filled cells in suggested columns must change. An empty cell stays empty, and
            // so do the missing notes in column F, which the other branch compares.
            if (suggested && !before[r][c].empty()) {
                EXPECT_NE(after[r][c], before[r][c]);
            } else {
                EXPECT_EQ(after[r][c], before[r][c]);
            }
        }
    }
}

TEST_F(CliSuggestTest, SaysSoWhenNothingLooksPersonal) {
    writeFile(dir / "stock.csv", "SKU;Menge;Preis\r\nA-100;3;9,99\r\nB-200;0;19,50\r\n");
    // Finding nothing is a valid answer for suggest, so it exits with 0, while anonymise below
    // fails with 1 on the same table.
    const CliResult suggest = run({"suggest", "stock.csv"});
    EXPECT_EQ(suggest.exitCode, 0);
    EXPECT_EQ(suggest.out,
              "No column looks like personal data. Check the table yourself and name the "
              "columns with --columns.\n");
    const CliResult json = run({"suggest", "stock.csv", "--json"});
    // Compared as text, so spacing and the final newline count too.
    EXPECT_EQ(json.out, "{\"suggested\": []}\n");

    // Nothing to anonymise is a failure that leaves nothing behind.
    const CliResult anonymise =
        run({"anonymise", "stock.csv", "-o", "out.csv", "--columns", "suggested"});
    EXPECT_EQ(anonymise.exitCode, 1);
    EXPECT_FALSE(anonymise.err.empty());
    EXPECT_FALSE(fs::exists(dir / "out.csv"));
}

// Exit code 1 stands for a file that cannot be read, 2 for wrong arguments.
TEST_F(CliSuggestTest, ReportsWrongArgumentsAndUnreadableFiles) {
    EXPECT_EQ(run({"suggest", "missing.csv"}).exitCode, 1);
    EXPECT_EQ(run({"suggest", "missing.xls"}).exitCode, 1);
    // The file must exist here, so that the exit code 2 of the next call comes from --sheet and
    // not from a missing file.
    writeFile(dir / "customers.csv", kCustomers);
    EXPECT_EQ(run({"suggest", "customers.csv", "--sheet", "x"}).exitCode, 2);
    EXPECT_EQ(run({"suggest"}).exitCode, 2);

    // Calls the parser directly: the keyword is accepted with surrounding spaces and a capital
    // letter, and it does not set `all` as well.
    const auto parsed = cli::parseColumnList(" Suggested ");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->suggested);
    EXPECT_FALSE(parsed->all);
}

}  // namespace
}  // namespace sw::test
