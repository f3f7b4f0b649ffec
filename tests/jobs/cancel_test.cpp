// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "core/csv/csv_writer.h"
#include "core/text/localization.h"
#include "jobs/anonymized_export.h"
#include "jobs/document_loader.h"
#include "support/seeded_random.h"
#include "support/temp_dir.h"
#include "workbook/xlsx_writer.h"

namespace sw {
namespace {

// Large enough that every loop reports progress (and so looks at the stop flag) several times
// before its end, and that the CSV reader takes its streamed path with a helper thread.
DataTable bigTable() {
    DataTable::Rows rows{{"Name", "Strasse", "Ort"}};
    for (int i = 0; i < 150'000; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({"Person " + n, "Lange Strasse mit Hausnummer " + n, "Ort " + n});
    }
    return DataTable(rows);
}

// Few rows of 16 384 columns each: the work must report and look at the flag within rows too.
DataTable wideTable() {
    DataTable::Rows rows(40, std::vector<std::string>(16384, "Wert"));
    return DataTable(rows);
}

struct Outcome {
    bool cancelled = false;   // the distinct error came back
    std::string description;  // its text
};

// A progress callback that asks to stop at its first report before the end.
struct StopAtFirstReport {
    std::stop_source stop;
    int reports = 0;
    ProgressCallback callback() {
        return {[this](double fraction) {
                    if (fraction > 0 && fraction < 1) {
                        ++reports;
                        stop.request_stop();
                    }
                },
                stop.get_token()};
    }
};

TEST(CancelTest, LongWorkStopsWithCancelledErrorAndLeavesNothingBehind) {
    test::TempDir dir;
    const DataTable table = bigTable();
    const DataTable wide = wideTable();
    const auto csvSource = dir / "source.csv";
    const auto xlsxSource = dir / "source.xlsx";
    ASSERT_TRUE(writeCSV(table, ';', csvSource));
    ASSERT_TRUE(writeXLSX(table, "Daten", true, {}, xlsxSource));
    ASSERT_GE(std::filesystem::file_size(csvSource), std::size_t{8} << 20);

    const auto exportTo = [&](OutputFormat format, const std::filesystem::path& destination,
                              const ProgressCallback& progress, const DataTable& source) {
        test::SeededRandom random(7);
        ExportOptions options;
        options.columns = {0, 1};
        options.format = format;
        options.sheetName = "Daten";
        auto written = exportAnonymized(source, options, destination, progress, random);
        return written ? Outcome{}
                       : Outcome{std::holds_alternative<Cancelled>(written.error().cause),
                                 written.error().description()};
    };
    struct Case {
        const char* name;
        std::filesystem::path destination;  // empty: a read, nothing is written
        std::function<Outcome(const ProgressCallback&)> run;
    };
    const Case cases[] = {
        {"CSV read",
         {},
         [&](const ProgressCallback& progress) {
             auto loaded = loadDocument(csvSource, 0, progress);
             return loaded ? Outcome{}
                           : Outcome{std::holds_alternative<Cancelled>(loaded.error().cause),
                                     loaded.error().description()};
         }},
        {"XLSX sheet read",
         {},
         [&](const ProgressCallback& progress) {
             auto document = openDocument(xlsxSource);
             if (!document)
                 return Outcome{false, document.error().description()};
             auto read = readSheet(*document, 0, progress);
             if (!read) {
                 EXPECT_EQ(document->table.rowCount(), 0U);  // left as it was
             }
             return read ? Outcome{}
                         : Outcome{std::holds_alternative<Cancelled>(read.error().cause),
                                   read.error().description()};
         }},
        {"CSV export", dir / "out.csv",
         [&](const ProgressCallback& progress) {
             return exportTo(OutputFormat::csv, dir / "out.csv", progress, table);
         }},
        {"CSV export of a wide sheet", dir / "wide.csv",
         [&](const ProgressCallback& progress) {
             return exportTo(OutputFormat::csv, dir / "wide.csv", progress, wide);
         }},
        {"XLSX export", dir / "out.xlsx",
         [&](const ProgressCallback& progress) {
             return exportTo(OutputFormat::xlsx, dir / "out.xlsx", progress, table);
         }},
    };
    const auto entries = [&] {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
            ++count;
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Once into nothing, once over an existing file.
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(existing ? "existing destination" : "no destination");
            if (existing && c.destination.empty())
                continue;
            if (existing)
                test::writeFile(c.destination, "old");
            const std::size_t before = entries();
            StopAtFirstReport stopper;
            const Outcome outcome = c.run(stopper.callback());
            EXPECT_EQ(stopper.reports, 1);  // no report after the stop
            EXPECT_TRUE(outcome.cancelled) << outcome.description;
            EXPECT_EQ(outcome.description, L("langErrCancelled"));
            EXPECT_EQ(entries(), before);  // no temporary file left
            if (existing) {
                EXPECT_EQ(test::readFile(c.destination), "old");
            } else if (!c.destination.empty()) {
                EXPECT_FALSE(std::filesystem::exists(c.destination));
            }
            if (!c.destination.empty())
                std::filesystem::remove(c.destination);
        }
        // Without a stop the same work completes: the cancel above came from the flag. So it
        // does with nobody listening at all.
        const std::stop_source never;
        for (const ProgressCallback& progress :
             {ProgressCallback({}, never.get_token()), ProgressCallback{}}) {
            const Outcome completed = c.run(progress);
            EXPECT_FALSE(completed.cancelled);
            EXPECT_EQ(completed.description, "");
            if (!c.destination.empty())
                std::filesystem::remove(c.destination);
        }
    }
}

}  // namespace
}  // namespace sw
