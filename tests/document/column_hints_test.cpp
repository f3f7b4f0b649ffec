// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The personal-data hints in the document model: computed with the table, ticking the
// suggested columns on command only, and the question before a save or an e-mail.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>
#include <atomic>
#include <new>

#include "document/column_selection.h"
#include "document_fixture.h"

namespace sw {
namespace {

using test::qpath;
using test::writeFile;

class ColumnHintsTest : public test::DocumentModelFixture {
  public:
    void SetUp() override {
        hintTasks = &hints;
        DocumentModelFixture::SetUp();
        // A (Kunde) and C (E-Mail) look personal, B (Betrag) does not.
        writeFile(dir / "people.csv",
                  "Kunde;Betrag;E-Mail\r\nAnna Weber;3,50;anna@example.org\r\n"
                  "Kai Brandt;12,00;kai@example.org\r\nMia Nowak;7,10;mia@example.net\r\n");
        openAndFinish(dir / "people.csv");
        EXPECT_TRUE(model->columnHints().empty());  // the table comes first
        finishHints();
    }
    // Runs the hint search `index` (0 = oldest pending) and delivers its result.
    void finishHints(std::size_t index = 0) {
        ASSERT_TRUE(hints.run(index));
        settle();
    }

    ManualTaskRunner hints;
};

TEST_F(ColumnHintsTest, HintsFollowTheTableAndTheHeaderSettingAndTickNothing) {
    ASSERT_EQ(model->columnHints().size(), 3U);
    EXPECT_TRUE(model->columnHints()[0].looksPersonal());
    EXPECT_FALSE(model->columnHints()[1].looksPersonal());
    EXPECT_EQ(model->columnHintText(2),
              "The column name suggests e-mail addresses. 100 % of the sampled values look like "
              "e-mail addresses.");
    EXPECT_EQ(model->columnHintText(1), "");
    EXPECT_EQ(model->columnHintText(7), "");
    EXPECT_TRUE(model->selectedColumns().empty());
    EXPECT_EQ(model->untickedSuggestedColumns(), (std::vector<std::int64_t>{0, 2}));

    // Without a header row only values count: "E-Mail" is one of four values there.
    // Found off the main thread: the hints shown stay until the new ones arrive.
    QSignalSpy changed(model.get(), &DocumentModel::columnHintsChanged);
    model->setHasHeaderRow(false);
    EXPECT_EQ(changed.count(), 0);
    finishHints();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model->columnHintText(2), "75 % of the sampled values look like e-mail addresses.");

    model->toggleColumn(1);
    model->selectSuggestedColumns();
    EXPECT_EQ(model->selectedColumns(), (std::set<std::int64_t>{0, 1, 2}));
    EXPECT_TRUE(model->untickedSuggestedColumns().empty());

    model->closeFile();
    settle();
    EXPECT_TRUE(model->columnHints().empty());
}

TEST_F(ColumnHintsTest, HintsFoundWhileLoadingFollowAHeaderSettingChangedMeanwhile) {
    model->closeFile();
    settle();
    model->open(qpath(dir / "people.csv"));
    finish(tasks.pendingCount() - 1);  // the table, shown at once with a header row
    model->setHasHeaderRow(false);     // before its hints are found
    ASSERT_EQ(hints.pendingCount(), 2U);
    finishHints(0);  // found with a header row: dropped
    ASSERT_TRUE(model->table().has_value());
    EXPECT_EQ(model->columnHintText(2), "");
    finishHints(0);  // the search with the new setting
    EXPECT_EQ(model->columnHintText(2), "75 % of the sampled values look like e-mail addresses.");

    // Two switches whose searches end in the opposite order: the later setting's hints win.
    model->setHasHeaderRow(true);
    model->setHasHeaderRow(false);
    ASSERT_EQ(hints.pendingCount(), 2U);
    finishHints(1);
    finishHints(0);
    EXPECT_EQ(model->columnHintText(2), "75 % of the sampled values look like e-mail addresses.");
    model->setHasHeaderRow(true);
    finishHints();
    EXPECT_EQ(model->columnHintText(2),
              "The column name suggests e-mail addresses. 100 % of the sampled values look like "
              "e-mail addresses.");

    // A search still running when the file is closed installs nothing.
    model->setHasHeaderRow(false);
    model->closeFile();
    finishHints();
    EXPECT_TRUE(model->columnHints().empty());
}

TEST_F(ColumnHintsTest, AsksOnceBeforeSavingOrSendingWithPersonalColumnsUnticked) {
    model->toggleColumn(0);  // C stays unticked
    settle();

    // Going back: no save dialog, nothing written.
    dialogs.untickedAnswer = ExportQuestionAnswer::cancel;
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    ASSERT_EQ(dialogs.untickedQuestions.size(), 1U);
    EXPECT_EQ(dialogs.untickedQuestions[0], QStringList{"E-Mail"});
    EXPECT_EQ(dialogs.saveCount, 0);
    model->emailFile();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 2U);
    EXPECT_EQ(tasks.pendingCount(), 0U);
    EXPECT_TRUE(mail.messages.empty());

    // Going on once: saved, and asked again next time.
    dialogs.untickedAnswer = ExportQuestionAnswer::proceed;
    model->exportFile();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 3U);
    EXPECT_EQ(dialogs.saveCount, 1);
    finish();
    EXPECT_TRUE(std::filesystem::exists(dir / "out.csv"));

    // Going on without further questions for this file.
    dialogs.untickedAnswer = ExportQuestionAnswer::proceedAndDontAskAgain;
    model->exportFile();
    finish();
    model->exportFile();
    finish();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 4U);
    EXPECT_EQ(dialogs.saveCount, 3);

    // Another file asks again. While its hints are still being found, the save waits for
    // them, busy, and asks once they are there.
    writeFile(dir / "more.csv", "Telefon;Menge\r\n0711 123456;3\r\n");
    openAndFinish(dir / "more.csv");
    ASSERT_EQ(hints.pendingCount(), 1U);
    model->toggleColumn(1);
    model->exportFile();
    EXPECT_TRUE(model->isBusy());
    EXPECT_EQ(dialogs.untickedQuestions.size(), 4U);
    finishHints();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 5U);
    EXPECT_EQ(dialogs.untickedQuestions.back(), QStringList{"Telefon"});
    EXPECT_EQ(dialogs.saveCount, 4);
    EXPECT_TRUE(model->isBusy());  // now the export itself
    finish();
    EXPECT_FALSE(model->isBusy());
}

// A table whose first row is data: a name and an e-mail address.
constexpr std::string_view kWithoutHeader =
    "Anna Weber;3,50;anna@example.org\r\nKai Brandt;12,00;kai@example.org\r\n"
    "Mia Nowak;7,10;mia@example.net\r\nLea Roth;1,00;lea@example.org\r\n";

// "First row is a header" outlives the file it was set for: in a file without a header row,
// row 1 would be copied unanonymised. Before a save or an e-mail the user is asked, the cells
// named; first this question, then the one about unticked columns.
TEST_F(ColumnHintsTest, AsksBeforeCopyingARow1ThatHoldsData) {
    writeFile(dir / "noheader.csv", kWithoutHeader);
    openAndFinish(dir / "noheader.csv");
    finishHints();
    ASSERT_TRUE(model->hasHeaderRow());
    model->setSelectedColumns({0, 1, 2});
    settle();
    dialogs.saveAnswer = qpath(dir / "out.csv");
    const QStringList cells = {QStringLiteral("A1 “Anna Weber” (names)"),
                               QStringLiteral("C1 “anna@example.org” (e-mail addresses)")};

    // Going back: nothing is written or sent.
    dialogs.headerRowAnswer = ExportQuestionAnswer::cancel;
    model->exportFile();
    model->emailFile();
    ASSERT_EQ(dialogs.headerRowQuestions.size(), 2U);
    EXPECT_EQ(dialogs.headerRowQuestions[0], cells);
    EXPECT_EQ(dialogs.saveCount, 0);
    EXPECT_EQ(tasks.pendingCount(), 0U);
    EXPECT_TRUE(mail.messages.empty());

    // Going on keeps row 1 as the header it was said to be; the question comes again.
    dialogs.headerRowAnswer = ExportQuestionAnswer::proceed;
    model->exportFile();
    finish();
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(test::readFile(dir / "out.csv").substr(0, 35),
              bom + "Anna Weber;3,50;anna@example.org");
    dialogs.headerRowAnswer = ExportQuestionAnswer::proceedAndDontAskAgain;
    model->exportFile();
    finish();
    model->exportFile();
    finish();
    EXPECT_EQ(dialogs.headerRowQuestions.size(), 4U);
    EXPECT_EQ(dialogs.saveCount, 3);

    // Without the header setting there is nothing to ask: row 1 is anonymised.
    model->setHasHeaderRow(false);
    finishHints();
    model->exportFile();
    finish();
    EXPECT_EQ(dialogs.headerRowQuestions.size(), 4U);
    const std::string anonymised = test::readFile(dir / "out.csv");
    EXPECT_EQ(anonymised.substr(0, 3), bom);
    EXPECT_NE(anonymised.substr(3, 10), "Anna Weber");
    EXPECT_EQ(anonymised.substr(0, anonymised.find('\n')).find("anna@example.org"),
              std::string::npos);
}

TEST_F(ColumnHintsTest, TheHeaderRowQuestionComesFirstAndARealHeaderIsNotAsked) {
    // people.csv has a real header: no question about it.
    model->setSelectedColumns({0, 2});
    settle();
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    finish();
    EXPECT_TRUE(dialogs.headerRowQuestions.empty());

    writeFile(dir / "noheader.csv", kWithoutHeader);
    openAndFinish(dir / "noheader.csv");
    finishHints();
    model->setSelectedColumns({2});  // A looks personal and stays unticked
    settle();
    dialogs.headerRowAnswer = ExportQuestionAnswer::proceed;
    dialogs.untickedAnswer = ExportQuestionAnswer::cancel;
    model->exportFile();
    EXPECT_EQ(dialogs.questionOrder, (QStringList{"headerRow", "unticked"}));
    EXPECT_EQ(dialogs.headerRowQuestions.back(),
              QStringList{QStringLiteral("C1 “anna@example.org” (e-mail addresses)")});
    // Going back at the first question asks nothing more.
    dialogs.headerRowAnswer = ExportQuestionAnswer::cancel;
    model->emailFile();
    EXPECT_EQ(dialogs.questionOrder, (QStringList{"headerRow", "unticked", "headerRow"}));
    EXPECT_EQ(dialogs.saveCount, 1);

    // The reverse (a real header taken as data) shows in the anonymised preview.
    openAndFinish(dir / "people.csv");
    finishHints();
    model->setHasHeaderRow(false);
    model->setSelectedColumns({2});
    model->setShowAnonymizedPreview(true);
    settle();
    EXPECT_NE(model->preview().cell(0, 2), QStringLiteral("E-Mail"));
    EXPECT_EQ(model->preview().cell(0, 2).size(), 6);
}

// A wide row 1 of data is named by its first cells and the count, not cell by cell.
TEST_F(ColumnHintsTest, TheHeaderRowQuestionNamesTheFirstCellsAndTheCount) {
    std::string first, second;
    for (int c = 0; c < 12; ++c) {
        first += (c ? ";" : "") + std::string("a") + std::to_string(c) + "@example.org";
        second += (c ? ";" : "") + std::string("b") + std::to_string(c) + "@example.org";
    }
    writeFile(dir / "wide.csv", first + "\r\n" + second + "\r\n");
    openAndFinish(dir / "wide.csv");
    finishHints();
    model->selectAllColumns();
    settle();
    dialogs.headerRowAnswer = ExportQuestionAnswer::cancel;
    model->exportFile();
    ASSERT_EQ(dialogs.headerRowQuestions.size(), 1U);
    const QStringList& cells = dialogs.headerRowQuestions[0];
    ASSERT_EQ(cells.size(), 11);
    EXPECT_EQ(cells[0], QStringLiteral("A1 “a0@example.org” (e-mail addresses)"));
    EXPECT_EQ(cells[9], QStringLiteral("J1 “a9@example.org” (e-mail addresses)"));
    EXPECT_EQ(cells[10], QStringLiteral("… (12 cells in all)"));
}

TEST_F(ColumnHintsTest, ASaveOrEmailWaitingForTheHintsEndsWithCancelOrWithItsTable) {
    dialogs.untickedAnswer = ExportQuestionAnswer::proceed;
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->toggleColumn(1);
    const auto waitingSave = [&] {
        model->setHasHeaderRow(false);  // a new search
        model->setHasHeaderRow(true);   // and another: the first is dropped
        ASSERT_EQ(hints.pendingCount(), 2U);
        model->exportFile();
        ASSERT_TRUE(model->isBusy());
    };

    waitingSave();
    model->cancel();
    EXPECT_FALSE(model->isBusy());
    hints.runAll();
    settle();
    EXPECT_FALSE(model->columnHints().empty());
    EXPECT_TRUE(dialogs.untickedQuestions.empty());
    EXPECT_EQ(dialogs.saveCount, 0);

    waitingSave();
    model->closeFile();
    EXPECT_FALSE(model->isBusy());
    hints.runAll();
    settle();
    EXPECT_TRUE(dialogs.untickedQuestions.empty());
    EXPECT_EQ(dialogs.saveCount, 0);

    // An e-mail waits the same way and goes on with the question first.
    openAndFinish(dir / "people.csv");
    model->toggleColumn(1);
    model->emailFile();
    ASSERT_TRUE(model->isBusy());
    EXPECT_TRUE(mail.messages.empty());
    finishHints();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 1U);
    finish();
    EXPECT_EQ(mail.messages.size(), 1U);
    EXPECT_FALSE(model->isBusy());

    // Hints found in a year that has ended meanwhile are found again; the save waits for them.
    openAndFinish(dir / "people.csv");
    model->toggleColumn(1);
    year = 2027;
    model->exportFile();
    finishHints();
    EXPECT_TRUE(model->isBusy());
    EXPECT_EQ(dialogs.untickedQuestions.size(), 1U);
    finishHints();
    EXPECT_EQ(dialogs.untickedQuestions.size(), 2U);
    EXPECT_EQ(dialogs.saveCount, 1);
}

TEST_F(ColumnHintsTest, DoesNotAskWhenEverySuggestedColumnIsTicked) {
    model->selectSuggestedColumns();
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    finish();
    EXPECT_TRUE(dialogs.untickedQuestions.empty());
    EXPECT_EQ(dialogs.saveCount, 1);
}

// Out of memory while the hints are found, on the real worker threads: the hints are not shown,
// nothing ends, a save waiting for them goes on (hintsFound), and the next search finds them.
TEST(ColumnSelectionTest, OutOfMemoryWhileFindingHintsShowsNone) {
    QThreadPool pool;
    ThreadPoolTaskRunner runner(&pool);
    JobTracker jobs(runner);
    std::atomic<bool> outOfMemory = true;
    ColumnSelection selection(
        jobs, [] { return 2026; }, nullptr,
        [&outOfMemory](
            const DataTable& table, const PersonalDataOptions& options,
            const ProgressCallback& progress) -> std::expected<std::vector<ColumnHint>, Cancelled> {
            if (outOfMemory)
                throw std::bad_alloc();
            return detectPersonalData(table, options, progress);
        });
    QSignalSpy found(&selection, &ColumnSelection::hintsFound);
    const DataTable table(DataTable::Rows{
        {"E-Mail"}, {"anna@example.org"}, {"kai@example.org"}, {"mia@example.net"}});
    selection.findHints(&table, true, true);
    ASSERT_TRUE(found.wait(10000));
    EXPECT_TRUE(selection.hints().empty());
    EXPECT_TRUE(selection.headerCellsLikeData().empty());
    EXPECT_FALSE(selection.hintsPending());

    outOfMemory = false;
    selection.findHints(&table, true, false);
    ASSERT_TRUE(found.wait(10000));
    ASSERT_EQ(selection.hints().size(), 1U);
    EXPECT_TRUE(selection.hints()[0].looksPersonal());
    pool.waitForDone();
}

}  // namespace
}  // namespace sw
