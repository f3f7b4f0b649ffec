// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// How well the personal-data hints do on the second corpus (tests/data/personal_data/varied):
// table kinds the first corpus lacks, in a tuning part and a check part, and later parts
// (varied/second, varied/third) of further kinds. The rules were first tuned on the tuning part
// only and the check part measured once they were final; after its misses had been read, the
// second part was written, before the rules changed again, and measured once more when they
// were final. All three have been tuned on since; the third was written while the rules were
// made more general, the fourth, the fifth and the sixth for the later rounds. Corpora from
// outside the team (independent, independent2, independent3, independent4) come last. Tables are
// loaded as the app loads them (CSV, TSV, TXT, XLSX), each column judged against its label.
//
// Figures per kind of table (text with a header row, text without one, workbooks); every miss
// and false alarm of the part is printed with its class.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/hints/personal_data_detector.h"
#include "core/table/column_letters.h"
#include "jobs/document_loader.h"

namespace sw {
namespace {

struct LabelledColumn {
    std::string letters;
    bool personal = false;
    std::string cls;
};

struct LabelledTable {
    std::string file;
    bool header = true;
    std::string part;
    std::vector<LabelledColumn> columns;
};

std::vector<std::vector<std::string>> readTsv(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t'))
            fields.push_back(field);
        lines.push_back(std::move(fields));
    }
    return lines;
}

std::vector<LabelledTable> readCorpus(const std::string& dir) {
    std::map<std::string, std::string> parts;
    for (const auto& fields : readTsv(dir + "split.tsv"))
        if (fields.size() == 3)
            parts[fields[0]] = fields[2];
    std::vector<LabelledTable> tables;
    for (const auto& fields : readTsv(dir + "labels.tsv")) {
        if (fields.size() != 5)
            continue;
        if (tables.empty() || tables.back().file != fields[0])
            tables.push_back({.file = fields[0],
                              .header = fields[1] == "header",
                              .part = parts[fields[0]],
                              .columns = {}});
        tables.back().columns.push_back(
            {.letters = fields[2], .personal = fields[3] == "yes", .cls = fields[4]});
    }
    return tables;
}

struct Counts {
    int tables = 0;
    int truePositives = 0;
    int falsePositives = 0;
    int missed = 0;
    int trueNegatives = 0;

    [[nodiscard]] double recall() const {
        return truePositives / double(std::max(1, truePositives + missed));
    }
    [[nodiscard]] double precision() const {
        return truePositives / double(std::max(1, truePositives + falsePositives));
    }
};

std::string kindOf(const LabelledTable& table) {
    if (table.file.ends_with(".xlsx"))
        return "workbooks";
    return table.header ? "with header" : "without header";
}

// The independent parts' own format: files.tsv (a header line, then file, format, delimiter,
// encoding, header row 1/0 or yes/no, …) and labels.tsv (file, zero-based column, header text,
// personal 1/0, class), its tables in tables/.
std::vector<LabelledTable> readIndependentCorpus(const std::string& dir,
                                                 const std::string& part = "independent") {
    std::map<std::string, bool> headerRow;
    bool first = true;
    for (const auto& fields : readTsv(dir + "files.tsv")) {
        if (!std::exchange(first, false) && fields.size() >= 5)
            headerRow[fields[0]] = fields[4] == "1" || fields[4] == "yes";
    }
    std::vector<LabelledTable> tables;
    for (const auto& fields : readTsv(dir + "labels.tsv")) {
        if (fields.size() != 5)
            continue;
        if (tables.empty() || tables.back().file != "tables/" + fields[0])
            tables.push_back({.file = "tables/" + fields[0],
                              .header = headerRow.at(fields[0]),
                              .part = part,
                              .columns = {}});
        tables.back().columns.push_back({.letters = columnLetters(std::stoll(fields[1])),
                                         .personal = fields[3] == "1",
                                         .cls = fields[4]});
    }
    return tables;
}

// Judges every table of `part` among `tables` (in `dir`), prints its misses, false alarms and
// figures, and returns the figures of the whole part.
Counts measureTables(const std::string& part, const std::string& dir,
                     const std::vector<LabelledTable>& tables) {
    std::map<std::string, Counts> byKind;
    Counts all;
    for (const LabelledTable& table : tables) {
        if (table.part != part)
            continue;
        SCOPED_TRACE(table.file);
        const auto document = loadDocument(dir + table.file);
        EXPECT_TRUE(document.has_value());
        if (!document)
            continue;
        const auto hints = detectPersonalData(
            document->table, {.hasHeaderRow = table.header, .referenceYear = 2026});
        EXPECT_EQ(hints.size(), table.columns.size());
        Counts& kind = byKind[kindOf(table)];
        ++kind.tables;
        ++all.tables;
        std::string misses, alarms;
        for (std::size_t c = 0; c < table.columns.size() && c < hints.size(); ++c) {
            const LabelledColumn& label = table.columns[c];
            const bool suggested = hints[c].looksPersonal();
            for (Counts* counts : {&kind, &all}) {
                if (suggested && label.personal)
                    ++counts->truePositives;
                else if (suggested)
                    ++counts->falsePositives;
                else if (label.personal)
                    ++counts->missed;
                else
                    ++counts->trueNegatives;
            }
            if (suggested && !label.personal)
                alarms += " " + label.letters + "(" + label.cls + ": " +
                          hints[c].reasons.front().description() + ")";
            else if (!suggested && label.personal)
                misses += " " + label.letters + "(" + label.cls + ")";
        }
        if (!misses.empty() || !alarms.empty())
            std::printf("%-26s missed:%s  false alarms:%s\n", table.file.c_str(),
                        misses.empty() ? " -" : misses.c_str(),
                        alarms.empty() ? " -" : alarms.c_str());
    }
    const auto print = [&](const std::string& name, const Counts& c) {
        std::printf(
            "%s part, %-14s %2d tables, %3d columns: %3d found, %2d false alarms, "
            "%2d missed; recall %.3f, precision %.3f\n",
            part.c_str(), name.c_str(), c.tables,
            c.truePositives + c.falsePositives + c.missed + c.trueNegatives, c.truePositives,
            c.falsePositives, c.missed, c.recall(), c.precision());
    };
    for (const auto& [name, counts] : byKind)
        print(name, counts);
    print("all", all);
    return all;
}

Counts measurePart(const std::string& part, const std::string& folder = "varied/") {
    const std::string dir = std::string(SW_TEST_DATA_DIR) + "/personal_data/" + folder;
    return measureTables(part, dir, readCorpus(dir));
}

// A corpus written outside the team, in personal_data/`folder`/ (see readIndependentCorpus).
Counts measureIndependentPart(const std::string& part, const std::string& folder) {
    const std::string dir = std::string(SW_TEST_DATA_DIR) + "/personal_data/" + folder + "/";
    return measureTables(part, dir, readIndependentCorpus(dir, part));
}

// The goal, recall 0.95 with precision 0.9, holds on the parts the rules were changed for.
TEST(PersonalDataVariedCorpus, TuningPart) {
    const Counts counts = measurePart("tuning");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.9);
}

// Measured once when the first rules were final: recall 0.886, precision 0.984. Its misses were
// read then, and the rules changed since, so it is no longer held out.
TEST(PersonalDataVariedCorpus, CheckPart) {
    const Counts counts = measurePart("check");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.9);
}

// Measured once when the first rules were final (recall 0.882, precision 0.938), tuned on since.
TEST(PersonalDataVariedCorpus, SecondPart) {
    const Counts counts = measurePart("second", "varied/second/");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.95);
}

// Written while the rules were made more general, of shapes the other parts lack; the rules
// were changed while looking at it, so it is tuned on and guards what they learnt from it.
TEST(PersonalDataVariedCorpus, ThirdPart) {
    const Counts counts = measurePart("third", "varied/third/");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.9);
}

// Written for the last round of tuning, of shapes the other parts lack (see its generator); the
// rules were changed while looking at it, so it is tuned on and guards what they learnt from it.
TEST(PersonalDataVariedCorpus, FourthPart) {
    const Counts counts = measurePart("fourth", "varied/fourth/");
    ASSERT_GE(counts.tables, 20);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.9);
}

// Written for the fourth round of tuning, of what describes persons without naming them and of
// tables that only look personal (see its generator); tuned on, it guards what the rules learnt.
TEST(PersonalDataVariedCorpus, FifthPart) {
    const Counts counts = measurePart("fifth", "varied/fifth/");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.95);
    EXPECT_GE(counts.precision(), 0.9);
}

// Written for the fifth round of tuning, of staff known by their user names or short names,
// couples in one cell, confession and tax classes as payrolls write them, age bands, births
// under numbered spare fields, notes of illness, and tables that only look personal (see its
// generator); tuned on, it guards what the rules learnt. It does not reach the goal (0.867 /
// 0.963 when written): lab results as bare figures, survey rows and loans with no name in the
// table, and staff of unusual names stay unfound; the floors sit just below.
TEST(PersonalDataVariedCorpus, SixthPart) {
    const Counts counts = measurePart("sixth", "varied/sixth/");
    ASSERT_GE(counts.tables, 30);
    EXPECT_GE(counts.recall(), 0.85);
    EXPECT_GE(counts.precision(), 0.95);
}

// Written by someone who never saw the rules or the corpus above (its README and NOTES say how
// and what "personal" means there). Measured once when the rules of the second round were
// final: recall 0.896, precision 0.871 (with a header row 0.933 / 0.843, without
// 0.816 / 0.861, workbooks 0.884 / 0.924). The third round's rules were then shaped with its
// tables in view, so it is no longer held out: 0.976 / 0.990 since, and the floors guard that.
TEST(PersonalDataVariedCorpus, IndependentPart) {
    const Counts counts = measureIndependentPart("independent", "independent");
    ASSERT_GE(counts.tables, 50);
    EXPECT_GE(counts.recall(), 0.97);
    EXPECT_GE(counts.precision(), 0.98);
}

// A second corpus by someone outside the team, who saw neither the rules nor the corpora
// above (its README and NOTES). Measured once when the third round's rules were final: recall
// 0.759, precision 0.870 (with a header row 0.777 / 0.861, without 0.562 / 0.844, workbooks
// 0.883 / 0.898); the rules before that round reached 0.727 / 0.833. The fourth round was then
// tuned on it (its misses and false alarms were read), so it is no longer held out: 0.932 /
// 0.949 since, and the floors guard that.
TEST(PersonalDataVariedCorpus, SecondIndependentPart) {
    const Counts counts = measureIndependentPart("second independent", "independent2");
    ASSERT_GE(counts.tables, 50);
    EXPECT_GE(counts.recall(), 0.92);
    EXPECT_GE(counts.precision(), 0.94);
}

// A third corpus by someone outside the team, written while the fourth round's rules were made
// and read by nobody here before they were final (its README and NOTES). Measured once then:
// recall 0.812, precision 0.939 (with a header row 0.810 / 0.925, without 0.769 / 0.968,
// workbooks 0.851 / 0.952). The fifth round was then tuned on it (its misses and false alarms
// were read), so it is no longer held out: 0.903 / 0.944 since, and the floors guard that; the
// goal (recall 0.95) is still not reached here.
TEST(PersonalDataVariedCorpus, ThirdIndependentPart) {
    const Counts counts = measureIndependentPart("third independent", "independent3");
    ASSERT_GE(counts.tables, 55);
    EXPECT_GE(counts.recall(), 0.89);
    EXPECT_GE(counts.precision(), 0.93);
}

// A fourth corpus by someone outside the team, written while the fifth round's rules were made
// and read by nobody here before they were final (its README and NOTES). Measured once then:
// recall 0.788, precision 0.887 (with a header row 0.848 / 0.918, without 0.550 / 0.880,
// workbooks 0.864 / 0.826). Not tuned on: the floors sit just below that measurement, so that
// a change that loses ground here fails; the goal (recall 0.95, precision 0.9) is not reached.
TEST(PersonalDataVariedCorpus, FourthIndependentPart) {
    const Counts counts = measureIndependentPart("fourth independent", "independent4");
    ASSERT_GE(counts.tables, 55);
    EXPECT_GE(counts.recall(), 0.78);
    EXPECT_GE(counts.precision(), 0.88);
}

}  // namespace
}  // namespace sw
