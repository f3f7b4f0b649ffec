// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// How well the personal-data hints do on a labelled corpus of invented tables (customer lists,
// HR exports, shop orders, surveys, lab values, logs, catalogues; German and English; with and
// without header rows). tests/data/personal_data/generate.py writes the tables and labels.tsv.
//
// Counted per column: a suggested column that is labelled personal is a true positive.
// Recall below 0.95 or precision below 0.8 fails; every miss and false alarm is printed.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/csv/csv_reader.h"
#include "core/hints/personal_data_detector.h"

namespace sw {
namespace {

// `personal` holds column numbers counted from 0, so the label A is stored as 0.
struct Labelled {
    std::string file;
    bool header = true;
    std::set<std::int64_t> personal;
};

// Reads three fields separated by tabs: file name, header word, column letters. A file that cannot
// be opened gives an empty list, which the caller's minimum of 30 tables turns into a failure.
std::vector<Labelled> readLabels(const std::string& path) {
    std::vector<Labelled> tables;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        Labelled table;
        std::string header, columns;
        std::getline(fields, table.file, '\t');
        std::getline(fields, header, '\t');
        std::getline(fields, columns, '\t');
        // Any word other than "header" means that the table has no header row.
        table.header = header == "header";
        std::istringstream list(columns);
        std::string letter;
        // "A,C" gives {0, 2}. Anything but a single capital from A to Z is ignored, so a table
        // without personal columns may have an empty field or a filler there.
        while (std::getline(list, letter, ','))
            if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
                table.personal.insert(letter[0] - 'A');
        tables.push_back(std::move(table));
    }
    return tables;
}

// Turns a column number back into its label and is meant for 0 to 25 only.
std::string letter(std::int64_t column) {
    return std::string(1, static_cast<char>('A' + column));
}

TEST(PersonalDataCorpus, FindsPersonalColumnsWithHighRecallAndPrecision) {
    const std::string dir = std::string(SW_TEST_DATA_DIR) + "/personal_data/";
    const std::vector<Labelled> tables = readLabels(dir + "labels.tsv");
    ASSERT_GE(tables.size(), 30U);

    int truePositives = 0, falsePositives = 0, falseNegatives = 0, trueNegatives = 0;
    for (const Labelled& labelled : tables) {
        SCOPED_TRACE(labelled.file);
        const auto file = readCSVFile(dir + labelled.file);
        ASSERT_TRUE(file.has_value());
        // The fixed year keeps the judgement of dates the same whenever the test runs.
        const auto hints = detectPersonalData(
            file->table, {.hasHeaderRow = labelled.header, .referenceYear = 2026});
        std::string misses, alarms;
        for (const ColumnHint& hint : hints) {
            const bool labelledPersonal = labelled.personal.contains(hint.column);
            if (hint.looksPersonal() && labelledPersonal) {
                ++truePositives;
            } else if (hint.looksPersonal()) {
                ++falsePositives;
                // Relies on a hint that looks personal having at least one reason.
                alarms +=
                    " " + letter(hint.column) + " (" + hint.reasons.front().description() + ")";
            } else if (labelledPersonal) {
                ++falseNegatives;
                misses += " " + letter(hint.column);
            } else {
                ++trueNegatives;
            }
        }
        if (!misses.empty() || !alarms.empty())
            std::printf("%-26s missed:%s  false alarms:%s\n", labelled.file.c_str(),
                        misses.empty() ? " -" : misses.c_str(),
                        alarms.empty() ? " -" : alarms.c_str());
    }
    // double() keeps this from being a whole-number division. 19 columns found and 1 missed give
    // 19 / 20 = 0.95, which still passes; 8 right and 2 false alarms give a precision of 0.8, also
    // just enough.
    const double recall = truePositives / double(truePositives + falseNegatives);
    const double precision = truePositives / double(truePositives + falsePositives);
    std::printf(
        "%zu tables, %d columns: %d true positives, %d false positives, %d missed, "
        "%d true negatives; recall %.3f, precision %.3f\n",
        tables.size(), truePositives + falsePositives + falseNegatives + trueNegatives,
        truePositives, falsePositives, falseNegatives, trueNegatives, recall, precision);
    // Checked after the summary is printed, so the figures appear in either case.
    EXPECT_GE(recall, 0.95);
    EXPECT_GE(precision, 0.8);
}

// The values are judged column by column on several threads; one thread is the plain form the
// others must agree with, reason for reason.
TEST(PersonalDataCorpus, GivesTheSameHintsOnOneThreadAsOnMany) {
    const std::string dir = std::string(SW_TEST_DATA_DIR) + "/personal_data/";
    for (const Labelled& labelled : readLabels(dir + "labels.tsv")) {
        SCOPED_TRACE(labelled.file);
        const auto file = readCSVFile(dir + labelled.file);
        ASSERT_TRUE(file.has_value());
        const auto hintsOn = [&](std::size_t threads) {
            std::vector<std::vector<PersonalDataReason>> reasons;
            for (const ColumnHint& hint : detectPersonalData(
                     file->table,
                     {.hasHeaderRow = labelled.header, .referenceYear = 2026, .threads = threads}))
                reasons.push_back(hint.reasons);
            return reasons;
        };
        const auto serial = hintsOn(1);
        EXPECT_EQ(hintsOn(3), serial);
        EXPECT_EQ(hintsOn(16), serial);
    }
}

}  // namespace
}  // namespace sw
