// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/document_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "core/table/column_letters.h"
#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "document_fixture.h"

namespace sw {
namespace {

using test::qpath;

// Drives a document model through opening, sheet switching, closing, settings and preview, and
// checks what it shows after each step. Opening a file or choosing a sheet queues a task that
// stays pending until finish() runs it by its place in the queue and delivers the result, so a
// test decides the order in which results arrive. Preview rebuilds need only a turn of the event
// loop, which settle() gives. Tests that go through a table of cases build a new model for each
// one, while the folder and the task runner are shared, so each case has to leave no task behind.
// Many expected messages are looked up by their localization key through tr().
QString tr(std::string_view key) {
    return QString::fromStdString(L(key));
}

class DocumentModelTest : public test::DocumentModelFixture {};

TEST_F(DocumentModelTest, OpensByExtensionAndReportsRefusedNames) {
    struct Case {
        const char* name;
        QString alert;  // empty: the file is loaded
    };
    test::writeFile(dir / "DATA.TSV", "x\ty\r\n1\t2\r\n");
    // The first two files are never created: a refusal rests on the name alone and comes before
    // any task is queued. Upper-case extensions count like lower-case ones, both for refusing and
    // for loading.
    const Case cases[] = {
        {"Report.XLS", tr("langErrLegacyXLS")},
        {"notes.md", QString::fromStdString(LF("langUnsupportedFormat", "md"))},
        {"DATA.TSV", {}},
        {"book.xlsx", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts queue up in a model, so one left from the case before would be read here as this
        // case's own.
        makeModel();
        model->open(qpath(dir / c.name));
        if (!c.alert.isEmpty()) {
            EXPECT_EQ(model->alertMessage(), std::optional<QString>(c.alert));
            EXPECT_EQ(tasks.pendingCount(), 0u);
            EXPECT_FALSE(model->isBusy());
            continue;
        }
        EXPECT_TRUE(model->isBusy());
        finish();
        EXPECT_FALSE(model->isBusy());
        EXPECT_EQ(model->alertMessage(), std::nullopt);
        EXPECT_EQ(model->fileName(), QString::fromLatin1(c.name));
        EXPECT_TRUE(model->table());
    }
}

TEST_F(DocumentModelTest, InstallsALoadedWorkbookAndResetsTheChoices) {
    openAndFinish(dir / "a.csv");
    model->selectAllColumns();
    model->setShowAnonymizedPreview(true);
    openAndFinish(dir / "book.xlsx");
    EXPECT_EQ(model->sheetNames(), (QStringList{"One", "Two", "Empty", "Broken"}));
    EXPECT_EQ(model->selectedSheet(), 0);
    EXPECT_TRUE(model->selectedColumns().empty());
    EXPECT_FALSE(model->showAnonymizedPreview());
    EXPECT_EQ(firstCell(), "h1");
    EXPECT_EQ(model->columnNames(), (QStringList{"h1", "h2"}));
    // With the header setting on, row 1 gives the column names and the preview starts at row 2, so
    // the two rows of sheet One leave one.
    ASSERT_EQ(model->preview().rowCount(), 1u);
    EXPECT_EQ(model->preview().row(0), (QStringList{"one", "1"}));
}

// One rule for every open that fails, whether the file cannot be read, holds no data or is
// refused by its name: the document shown before stays, with its selection.
TEST_F(DocumentModelTest, AFailedOpenKeepsTheDocumentAndItsSelection) {
    test::writeFile(dir / "bad.xlsx", "not a zip");
    test::writeFile(dir / "empty.csv", "");
    test::writeFile(dir / "blank.csv", "\r\n\r\n");
    test::writeWorkbook(dir / "empty.xlsx", {{"Only", ""}});
    // The message is a template whose placeholder is filled with details of the failure. Only the
    // part before the first '%' is fixed, so the alert is compared by its start.
    const std::string openFailed = L("langOpenFailed").substr(0, L("langOpenFailed").find('%'));
    struct Case {
        const char* name;
        std::string alert;  // its start
    };
    const Case cases[] = {
        {"bad.xlsx", openFailed},
        {"empty.csv", L("langTableEmpty")},
        {"blank.csv", L("langTableEmpty")},
        {"empty.xlsx", L("langTableEmpty")},
        {"Report.xls", L("langErrLegacyXLS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a.csv with column 1 ticked, so that the checks below can tell a
        // kept document from a newly installed one.
        makeModel();
        openAndFinish(dir / "a.csv");
        model->toggleColumn(1);
        settle();
        model->open(qpath(dir / c.name));
        // A name that is refused queues no task. Without this check the unsigned 0 - 1 would wrap
        // round to a huge index.
        if (tasks.pendingCount() > 0)
            finish(tasks.pendingCount() - 1);
        ASSERT_TRUE(model->alertMessage());
        EXPECT_TRUE(model->alertMessage()->startsWith(QString::fromStdString(c.alert)))
            << model->alertMessage()->toStdString();
        EXPECT_EQ(model->fileName(), QStringLiteral("a.csv"));
        EXPECT_EQ(firstCell(), "Name");
        EXPECT_EQ(model->selectedColumns(), (std::set<std::int64_t>{1}));
        // The three lines of a.csv are one header and two data rows.
        EXPECT_EQ(model->preview().rowCount(), 2u);
        EXPECT_FALSE(model->isBusy());
    }
}

TEST_F(DocumentModelTest, EmptyFileAlertsAndEmptySheetOnlyReports) {
    // With nothing open before, nothing is open after.
    test::writeFile(dir / "empty.csv", "");
    openAndFinish(dir / "empty.csv");
    EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langTableEmpty")));
    EXPECT_FALSE(model->table());
    EXPECT_FALSE(model->hasFile());
    // Otherwise this alert would still be the one shown when the workbook below is expected to
    // have none.
    model->dismissAlert();

    openAndFinish(dir / "book.xlsx");
    // Sheet 2 is the one without rows. The file stays open with other sheets to choose, so the
    // user gets a status line and no alert.
    model->setSelectedSheet(2);
    finish();
    EXPECT_EQ(model->alertMessage(), std::nullopt);
    EXPECT_EQ(model->statusMessage(), std::optional<QString>(tr("langSheetEmpty")));

    // A workbook whose first sheet is empty has others to choose: it opens, and says so.
    test::writeWorkbook(
        dir / "later.xlsx",
        {{"Cover", ""}, {"Data", test::sheetRow(1, {"a"}) + test::sheetRow(2, {"1"})}});
    openAndFinish(dir / "later.xlsx");
    EXPECT_EQ(model->alertMessage(), std::nullopt);
    EXPECT_EQ(model->fileName(), QStringLiteral("later.xlsx"));
    EXPECT_EQ(model->statusMessage(), std::optional<QString>(tr("langSheetEmpty")));
}

// Results that arrive late or in another order than their requests: only the latest request
// of each kind counts, and nothing lands after the document it was for is gone.
TEST_F(DocumentModelTest, TheLatestRequestWinsWhateverOrderResultsArriveIn) {
    struct Case {
        const char* name;
        // Runs the requests and finishes their tasks in the order to be tested. The index given to
        // finish() counts the tasks still pending, so after finish(1) the older task is still at
        // 0, and after finish(0) the next one moves down to 0. The lambdas can reach model, dir
        // and finish() because the fixture's members are public.
        std::function<void(DocumentModelTest&)> act;
        std::string firstCell;
        int selectedSheet;
        QString fileName;
    };
    const Case cases[] = {
        {"load A then B, finished B then A",
         [](DocumentModelTest& t) {
             t.model->open(qpath(t.dir / "a.csv"));
             t.model->open(qpath(t.dir / "b.csv"));
             t.finish(1);
             t.finish(0);
         },
         "Town", 0, "b.csv"},
        {"load A then B, finished A then B",
         [](DocumentModelTest& t) {
             t.model->open(qpath(t.dir / "a.csv"));
             t.model->open(qpath(t.dir / "b.csv"));
             t.finish(0);
             t.finish(0);
         },
         "Town", 0, "b.csv"},
        {"sheet 1 then 2, finished 2 then 1",
         [](DocumentModelTest& t) {
             t.openAndFinish(t.dir / "book.xlsx");
             t.model->setSelectedSheet(1);
             t.model->setSelectedSheet(2);
             // Sheet 1 is asked for twice, so the queue holds reads of 1, 2 and 1. finish(2) runs
             // the newest and "k1" appears; the two older reads then end and must change nothing,
             // least of all the one of the empty sheet 2.
             t.model->setSelectedSheet(1);
             t.finish(2);
             t.finish(0);
             t.finish(0);
         },
         "k1", 1, "book.xlsx"},
        {"sheet 1 then 0, finished 0 then 1",
         [](DocumentModelTest& t) {
             t.openAndFinish(t.dir / "book.xlsx");
             t.model->setSelectedSheet(1);
             // Sheet 0 is still the one on screen, but a read of sheet 1 is on its way, so going
             // back queues a read of its own: finish(1) needs that second task. With no read
             // pending, the same call would queue nothing.
             t.model->setSelectedSheet(0);
             t.finish(1);
             t.finish(0);
         },
         "h1", 0, "book.xlsx"},
        {"sheet read, then Close",
         [](DocumentModelTest& t) {
             t.openAndFinish(t.dir / "book.xlsx");
             t.model->setSelectedSheet(1);
             t.model->closeFile();
             t.finish(0);
         },
         "<none>", 0, ""},
        {"sheet read, then another file",
         [](DocumentModelTest& t) {
             t.openAndFinish(t.dir / "book.xlsx");
             t.model->setSelectedSheet(1);
             t.model->open(qpath(t.dir / "a.csv"));
             // The load of a.csv ends first, then the read of the old workbook's sheet. If that
             // late result were taken, "k1" would stand under the name a.csv.
             t.finish(1);
             t.finish(0);
         },
         "Name", 0, "a.csv"},
        {"load, then Close before it finished",
         [](DocumentModelTest& t) {
             t.model->open(qpath(t.dir / "a.csv"));
             t.model->closeFile();
             t.finish(0);
         },
         "<none>", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeModel();
        c.act(*this);
        // Shows that the case really ran every task it queued, so the values below are the state
        // after the last late result and not one in between.
        EXPECT_EQ(tasks.pendingCount(), 0u);
        EXPECT_EQ(firstCell(), c.firstCell);
        EXPECT_EQ(model->selectedSheet(), c.selectedSheet);
        EXPECT_EQ(model->fileName(), c.fileName);
        // A dropped result must still end its share of the busy state, or the model would stay
        // busy for good.
        EXPECT_FALSE(model->isBusy());
        EXPECT_EQ(model->alertMessage(), std::nullopt);
    }
}

TEST_F(DocumentModelTest, StaysBusyUntilTheLastOperationEnds) {
    openAndFinish(dir / "book.xlsx");
    // Created only after the workbook is open, so the busy changes of that first load are not
    // counted.
    QSignalSpy busy(model.get(), &DocumentModel::isBusyChanged);
    model->open(qpath(dir / "a.csv"));
    model->setSelectedSheet(1);
    // Task 0 is the load of a.csv. The sheet read queued after it is out of date once a.csv is
    // installed, yet it keeps the model busy until it ends too.
    finish(0);
    EXPECT_TRUE(model->isBusy());
    finish(0);
    EXPECT_FALSE(model->isBusy());
    // One change to busy and one back. The second operation starting and the first one ending are
    // not reported, as the value stays the same.
    EXPECT_EQ(busy.count(), 2);
}

TEST_F(DocumentModelTest, AFailedSheetReadShowsTheSheetStillOnScreen) {
    openAndFinish(dir / "book.xlsx");
    model->setSelectedSheet(1);
    finish();
    // The XML of sheet 3 closes its tags in the wrong order, so reading it fails. The choice then
    // returns to sheet 1, the last one read, and not to sheet 0.
    model->setSelectedSheet(3);
    finish();
    ASSERT_TRUE(model->alertMessage());
    // A '%' left in the text would mean that a placeholder of the message was not filled in.
    EXPECT_FALSE(model->alertMessage()->contains(u'%'));
    EXPECT_EQ(model->selectedSheet(), 1);
    EXPECT_EQ(firstCell(), "k1");
}

TEST_F(DocumentModelTest, ChoosingTheShownSheetReadsNothing) {
    openAndFinish(dir / "book.xlsx");
    model->setSelectedSheet(0);
    EXPECT_EQ(tasks.pendingCount(), 0u);
    EXPECT_FALSE(model->isBusy());
}

TEST_F(DocumentModelTest, QueuesAlertsInsteadOfOverwritingThem) {
    // Neither file exists; both are refused by name at once, so two alerts are raised with no task
    // in between. The older is shown first, and dismissing it brings up the next.
    model->open(qpath(dir / "x.xls"));
    model->open(qpath(dir / "x.md"));
    EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langErrLegacyXLS")));
    model->dismissAlert();
    EXPECT_EQ(model->alertMessage(),
              std::optional<QString>(QString::fromStdString(LF("langUnsupportedFormat", "md"))));
    model->dismissAlert();
    EXPECT_EQ(model->alertMessage(), std::nullopt);
}

TEST_F(DocumentModelTest, CancelledLoadKeepsThePreviousDocument) {
    openAndFinish(dir / "a.csv");
    model->open(qpath(dir / "b.csv"));
    model->cancel();
    EXPECT_FALSE(model->isBusy());
    // cancel() ends the busy state at once but leaves the task in the queue. It runs to its end
    // here, and its result must not replace a.csv.
    finish();
    EXPECT_EQ(model->fileName(), QStringLiteral("a.csv"));
    EXPECT_EQ(firstCell(), "Name");
}

TEST_F(DocumentModelTest, DerivedValues) {
    EXPECT_EQ(DocumentModel::columnLetters(0), QStringLiteral("A"));
    EXPECT_EQ(DocumentModel::columnLetters(25), QStringLiteral("Z"));
    // There are 26 one-letter names, 0 to 25, and 26 * 26 = 676 two-letter ones, 26 to 701. So 702
    // is the first with three letters.
    EXPECT_EQ(DocumentModel::columnLetters(26), QStringLiteral("AA"));
    EXPECT_EQ(DocumentModel::columnLetters(701), QStringLiteral("ZZ"));
    EXPECT_EQ(DocumentModel::columnLetters(702), QStringLiteral("AAA"));

    // Three fields: a name, a single space and nothing. A blank header cell counts as no name, so
    // columns B and C are called by their letters.
    test::writeFile(dir / "one.csv", "Name; ;\r\n");
    openAndFinish(dir / "one.csv");
    EXPECT_EQ(model->dataRowCount(), 0);
    EXPECT_TRUE(model->preview().rowCount() == 0);
    const QStringList fallback{QStringLiteral("Name"),
                               QString::fromStdString(LF("langColumnN", "B")),
                               QString::fromStdString(LF("langColumnN", "C"))};
    EXPECT_EQ(model->columnNames(), fallback);
    // The only row turns from header into data, so there is one data row, and even the column
    // headed "Name" is now called by its letter.
    model->setHasHeaderRow(false);
    settle();
    EXPECT_EQ(model->dataRowCount(), 1);
    EXPECT_EQ(model->preview().rowCount(), 1u);
    EXPECT_EQ(model->columnNames()[0], QString::fromStdString(LF("langColumnN", "A")));
}

TEST_F(DocumentModelTest, PreviewShowsAtMost200RowsAndCutsHugeCells) {
    std::string csv = "Head;Big\r\n";
    const std::string huge(50'000, 'x');
    // 1000 data rows, five times what the preview shows. Row 1 has the huge cell and row 2 a short
    // one with a two-byte letter.
    for (int r = 1; r <= 1000; ++r)
        csv += "r" + std::to_string(r) + ";" +
               (r == 1   ? huge
                : r == 2 ? std::string("Bj\xC3\xB6rn")
                         : std::string("y")) +
               "\r\n";
    test::writeFile(dir / "big.csv", csv);
    openAndFinish(dir / "big.csv");
    ASSERT_EQ(model->preview().rowCount(), 200u);
    EXPECT_EQ(model->preview().cell(0, 0), QStringLiteral("r1"));
    // The header row does not count towards the 200: the last one shown is r200, not r199.
    EXPECT_EQ(model->preview().cell(model->preview().rowCount() - 1, 0), QStringLiteral("r200"));
    const QString cut = model->preview().cell(0, 1);
    // The extra character is the ellipsis that marks the cut.
    EXPECT_EQ(cut.size(), DocumentModel::kPreviewCellLimit + 1);
    EXPECT_TRUE(cut.endsWith(u'\u2026'));

    model->setSelectedColumns({1});
    model->setShowAnonymizedPreview(true);
    settle();
    const QString anonymised = model->preview().cell(0, 1);
    // The replacement of a huge value is cut and marked by the same limit as the value itself.
    EXPECT_EQ(anonymised.size(), DocumentModel::kPreviewCellLimit + 1);
    EXPECT_NE(anonymised, cut);
    // A short value with a letter outside ASCII is not marked as cut: its replacement merely
    // takes fewer bytes.
    EXPECT_EQ(model->preview().cell(1, 1).size(), 5);
    // "Björn" has five characters in six bytes. Telling a cut by comparing byte lengths would
    // wrongly mark a replacement made of five one-byte letters.
    EXPECT_FALSE(model->preview().cell(1, 1).endsWith(u'\u2026'));
    EXPECT_EQ(model->preview().cell(1, 0), QStringLiteral("r2"));  // unselected column kept
}

// The widest sheet a workbook can have, XFD columns: the preview shows every one of them, the
// last included, as read and anonymised.
TEST_F(DocumentModelTest, ThePreviewOfTheWidestSheetShowsItsLastColumn) {
    constexpr std::int64_t kColumns = 16'384;
    std::string rows;
    for (int r = 1; r <= 3; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\">";
        for (std::int64_t c = 0; c < kColumns; ++c) {
            // Each cell holds its own address, so a value shown in the wrong column or row gives
            // itself away.
            const std::string at = columnLetters(c) + std::to_string(r);
            rows += "<c r=\"" + at + "\" t=\"inlineStr\"><is><t>" + at + "</t></is></c>";
        }
        rows += "</row>";
    }
    test::writeWorkbook(dir / "widest.xlsx", {{"Wide", rows}});
    openAndFinish(dir / "widest.xlsx");
    ASSERT_EQ(model->columnCount(), kColumns);
    EXPECT_EQ(model->columnNames().back(), QStringLiteral("XFD1"));
    // Sheet row 1 is the header, so preview row 0 is sheet row 2, and its last cell reads XFD2.
    ASSERT_EQ(model->preview().rowCount(), 2u);
    EXPECT_EQ(model->preview().rowLength(0), static_cast<std::size_t>(kColumns));
    EXPECT_EQ(model->preview().cell(0, kColumns - 1), QStringLiteral("XFD2"));
    EXPECT_EQ(model->preview().cell(1, kColumns - 1), QStringLiteral("XFD3"));
    EXPECT_EQ(model->preview().cell(1, 256), QStringLiteral("IW3"));

    model->setSelectedColumns({kColumns - 1});
    model->setShowAnonymizedPreview(true);
    settle();
    const QString last = model->preview().cell(1, kColumns - 1);
    EXPECT_NE(last, QStringLiteral("XFD3"));
    EXPECT_EQ(last.size(), 4);
    EXPECT_EQ(model->preview().cell(1, kColumns - 1), last) << "kept while scrolled past";
    // The neighbour is not selected and stays as read, so the replacement hit the last column and
    // not the one before it.
    EXPECT_EQ(model->preview().cell(1, kColumns - 2), QStringLiteral("XFC3"));
}

TEST_F(DocumentModelTest, CoalescesPreviewRebuildsWithinOneTurn) {
    openAndFinish(dir / "a.csv");
    QSignalSpy rebuilt(model.get(), &DocumentModel::previewChanged);
    model->selectAllColumns();
    model->toggleColumn(0);
    model->setShowAnonymizedPreview(true);
    // The fourth change in the same turn. Selecting all and then toggling column 0 leaves only
    // column 1 ticked, which is why "Anna" stays and the address is replaced below.
    model->setOptions({.consistentMapping = false, .keepSpecialCharacters = true});
    // Nothing is rebuilt inside the setters. The rebuild waits for the event loop, which settle()
    // runs, and then covers all four changes at once.
    EXPECT_EQ(rebuilt.count(), 0);
    settle();
    EXPECT_EQ(rebuilt.count(), 1);
    ASSERT_EQ(model->preview().rowCount(), 2u);
    EXPECT_EQ(model->preview().cell(0, 0), QStringLiteral("Anna"));
    EXPECT_NE(model->preview().cell(0, 1), QStringLiteral("anna@example.org"));
    EXPECT_EQ(model->preview().cell(0, 1).size(), QStringLiteral("anna@example.org").size());
}

TEST_F(DocumentModelTest, CloseFileForgetsTheDocumentButKeepsTheSettings) {
    // Both settings are moved away from their defaults, CSV and a header row, so that a reset on
    // closing would show.
    model->setOutputFormat(OutputFormat::xlsx);
    model->setHasHeaderRow(false);
    openAndFinish(dir / "book.xlsx");
    model->selectAllColumns();
    model->closeFile();
    settle();
    EXPECT_FALSE(model->table());
    EXPECT_FALSE(model->hasFile());
    EXPECT_TRUE(model->sheetNames().isEmpty());
    EXPECT_TRUE(model->selectedColumns().empty());
    EXPECT_TRUE(model->preview().rowCount() == 0);
    EXPECT_EQ(model->outputFormat(), OutputFormat::xlsx);
    EXPECT_FALSE(model->hasHeaderRow());
}

TEST_F(DocumentModelTest, ReadsStoredSettingsByTheirRules) {
    struct Case {
        const char* name;
        QVariant format;
        QVariant delimiter;
        OutputFormat expectedFormat;
        char expectedDelimiter;
    };
    // The stored format is compared with regard to case, so "xlsx" counts as unknown and gives
    // CSV. Of a delimiter text only the first character is taken, ",;" giving ','; if that is not
    // a supported one, ';' is used.
    const Case cases[] = {
        {"nothing stored", {}, {}, OutputFormat::csv, ';'},
        {"XLSX and pipe", QStringLiteral("XLSX"), QStringLiteral("|"), OutputFormat::xlsx, '|'},
        {"lower-case xlsx, tab", QStringLiteral("xlsx"), QStringLiteral("\t"), OutputFormat::csv,
         '\t'},
        {"several characters", QStringLiteral("CSV"), QStringLiteral(",;"), OutputFormat::csv, ','},
        {"unsupported delimiter", {}, QStringLiteral("x"), OutputFormat::csv, ';'},
        {"empty delimiter", {}, QString(), OutputFormat::csv, ';'},
        {"non-ASCII delimiter", {}, QStringLiteral("\u00a7"), OutputFormat::csv, ';'},
        {"a list where a text belongs", QStringList{QStringLiteral("XLSX")},
         QStringList{QStringLiteral(",")}, OutputFormat::csv, ';'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryPreferencesStore store;
        // An invalid QVariant stands for a key that is absent from the store. The empty delimiter
        // is a valid QVariant holding an empty text, so that one is stored.
        if (c.format.isValid())
            store.putRaw(prefkey::outputFormat, c.format);
        if (c.delimiter.isValid())
            store.putRaw(prefkey::csvDelimiter, c.delimiter);
        // The settings are read while the model is constructed, so the store has to be filled
        // before this line.
        DocumentModel fresh({store, tasks, dialogs, revealer, mail, {}, {}, hintTasks});
        EXPECT_EQ(fresh.outputFormat(), c.expectedFormat);
        EXPECT_EQ(fresh.csvDelimiter(), c.expectedDelimiter);
        EXPECT_TRUE(fresh.hasHeaderRow());
        EXPECT_TRUE(fresh.options().consistentMapping);
        EXPECT_FALSE(fresh.options().keepSpecialCharacters);
    }
}

TEST_F(DocumentModelTest, StoresEveryChangedSetting) {
    model->setOutputFormat(OutputFormat::xlsx);
    model->setCsvDelimiter('\t');
    model->setHasHeaderRow(false);
    model->setKeepSpecialCharacters(true);
    EXPECT_EQ(preferences.text(prefkey::outputFormat), std::optional<QString>("XLSX"));
    EXPECT_EQ(preferences.text(prefkey::csvDelimiter), std::optional<QString>("\t"));
    EXPECT_EQ(preferences.optionalBool(prefkey::hasHeaderRow), std::optional<bool>(false));
    EXPECT_EQ(preferences.optionalBool(prefkey::keepSpecialCharacters), std::optional<bool>(true));
    // This option was never changed here, yet it is in the store with its default value, next to
    // the one that was.
    EXPECT_EQ(preferences.optionalBool(prefkey::consistentMapping), std::optional<bool>(true));
    model->setCsvDelimiter('x');
    // An unsupported delimiter gives the default ';' and does not keep the tab set before.
    EXPECT_EQ(model->csvDelimiter(), ';');

    preferences.setFailWrites(true);
    // A change from false to true, so there is something to write. The write fails, and the alert
    // names the key that could not be stored.
    model->setHasHeaderRow(true);
    ASSERT_TRUE(model->alertMessage());
    EXPECT_TRUE(model->alertMessage()->contains(prefkey::hasHeaderRow));
}

// Cells the reader could not read are empty in the table; the status line says how many, after
// opening and after a sheet switch alike.
TEST_F(DocumentModelTest, SaysHowManyCellsCouldNotBeRead) {
    // Type "s" makes the value an index into the workbook's shared strings. writeWorkbook() adds
    // no such table, so the indexes 4 and 5 lead nowhere and the cells cannot be read.
    test::writeWorkbook(
        dir / "lenient.xlsx",
        {{"One", R"(<row r="1"><c r="A1" t="s"><v>4</v></c></row>)"},
         {"Two", R"(<row r="1"><c r="A1" t="s"><v>4</v></c><c r="B1" t="s"><v>5</v></c></row>)"}});
    openAndFinish(dir / "lenient.xlsx");
    // The first sheet's one cell is unreadable, so the sheet is empty too.
    EXPECT_EQ(model->statusMessage(),
              std::optional<QString>(QStringLiteral(
                  "This worksheet is empty. 1 cell could not be read and is empty.")));
    // The count belongs to the sheet shown and starts anew with each read: 2 for this sheet, not 3
    // for both.
    model->setSelectedSheet(1);
    finish();
    EXPECT_EQ(model->statusMessage(),
              std::optional<QString>(QStringLiteral(
                  "This worksheet is empty. 2 cells could not be read and are empty.")));
}

}  // namespace
}  // namespace sw
