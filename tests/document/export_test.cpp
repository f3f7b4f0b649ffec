// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Export and e-mail through the document model.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>

#include "core/csv/csv_reader.h"
#include "core/text/localization.h"
#include "document/recipients.h"
#include "document_fixture.h"

namespace sw {
namespace {

using test::qpath;

// Runs a DocumentModel's export and e-mail paths against the fixture's dialogs, revealer, mail and
// task queue, with files in the fixture's folder. A test sets the answers the dialogs will give,
// calls exportFile() or emailFile(), and then calls finish() to let the queued work complete. In
// between, the model is busy and the work still pending, which is where tests cancel or look at
// the queue. The outcome is read from the alert, the status line, the folder listing and the
// recorded messages. Alerts queue up, so loops dismiss each one before the next case.
QString tr(std::string_view key) {
    return QString::fromStdString(L(key));
}
// The suffix comes from the localisation, so expected names follow the active language: stem "a"
// and "csv" give "a", the suffix, then ".csv".
QString proposed(std::string_view stem, std::string_view ext) {
    return QString::fromStdString(std::string(stem) + L("langFileSuffix") + "." + std::string(ext));
}

// Directory iteration has no defined order, so the names are sorted to compare with literal lists.
// Every entry counts, folders too, so a leftover temporary file shows up as a difference.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A failed read records a test failure but does not stop the test; the caller gets no rows.
// Callers that index into the result therefore assert the row count first.
DataTable::Rows readRows(const std::filesystem::path& path) {
    auto file = readCSVFile(path);
    EXPECT_TRUE(file);
    return file ? file->table.toRows() : DataTable::Rows{};
}

class ExportTest : public test::DocumentModelFixture {
  public:
    // Column indices start at 0, so column 1 is "Mail": each test begins with a.csv open, "Mail"
    // selected for anonymising and "Name" left alone.
    void SetUp() override {
        DocumentModelFixture::SetUp();
        openAndFinish(dir / "a.csv");
        model->toggleColumn(1);
        settle();
    }
};

TEST_F(ExportTest, WritesTheAnonymisedCopyAndReportsIt) {
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    ASSERT_TRUE(dialogs.lastSave);
    EXPECT_EQ(dialogs.lastSave->proposedName, proposed("a", "csv"));
    EXPECT_EQ(dialogs.lastSave->folder, qpath(dir.path()));
    EXPECT_EQ(dialogs.lastSave->title, tr("langSavePanelTitle"));
    // The call has only queued the work at this point; the model stays busy until finish() has run
    // it and its result is delivered.
    EXPECT_TRUE(model->isBusy());
    finish();
    EXPECT_FALSE(model->isBusy());
    EXPECT_EQ(model->alertMessage(), std::nullopt);
    // The file has a header and two data rows, so one selected column makes 2 cells; the header is
    // not counted.
    EXPECT_EQ(model->statusMessage(), std::optional<QString>(QStringLiteral(
                                          "2 cells in 1 column anonymised – saved as “out.csv”.")));
    EXPECT_EQ(revealer.revealed, QStringList{qpath(dir / "out.csv")});
    // The status tells of the file, which can be shown again from there.
    EXPECT_EQ(model->statusFile(), qpath(dir / "out.csv"));
    model->revealStatusFile();
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as separating macro arguments.
    EXPECT_EQ(revealer.revealed, (QStringList{qpath(dir / "out.csv"), qpath(dir / "out.csv")}));
    const DataTable::Rows rows = readRows(dir / "out.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "Mail"}));
    EXPECT_EQ(rows[1][0], "Anna");
    // The replacement differs from the original but keeps its length, here 16 characters. The
    // unselected name next to it must come through unchanged.
    EXPECT_NE(rows[1][1], "anna@example.org");
    EXPECT_EQ(rows[1][1].size(), std::string("anna@example.org").size());
    // Comparing the whole listing also proves that no temporary file stays behind.
    EXPECT_EQ(filesIn(dir.path()),
              (std::vector<std::string>{"a.csv", "b.csv", "book.xlsx", "out.csv"}));
}

TEST_F(ExportTest, DoesNothingWithoutColumnsOrADocument) {
    model->setSelectedColumns({});
    model->exportFile();
    model->emailFile();
    EXPECT_EQ(dialogs.saveCount, 0);
    EXPECT_EQ(tasks.pendingCount(), 0u);
    // Both calls above raised the same alert, one each. Dismissing the first therefore uncovers
    // the second, and only the second dismissal clears the queue.
    EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langSelectColumn")));
    model->dismissAlert();
    EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langSelectColumn")));
    model->dismissAlert();
    model->closeFile();
    // Without a document the export returns silently, unlike the case of a document with no
    // selected column, which alerts.
    model->exportFile();
    EXPECT_EQ(dialogs.saveCount, 0);
    EXPECT_EQ(model->alertMessage(), std::nullopt);
}

// Every spelling of the source file as destination is refused, and the source is untouched.
TEST_F(ExportTest, RefusesToWriteOverTheSourceHoweverItIsSpelled) {
    // The folder has to exist, because the system resolves "sub/.." by walking through "sub".
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(dir / "a.csv", dir / "link.csv");
    std::filesystem::create_hard_link(dir / "a.csv", dir / "hard.csv");
    std::filesystem::create_directory_symlink(dir.path(), dir / "same");
    const std::string before = test::readFile(dir / "a.csv");
    struct Case {
        const char* name;
        std::filesystem::path destination;
    };
    // The cases need different checks. Links and dot segments disappear once the path is resolved,
    // but a hard link resolves to its own name and only the identity of the file gives it away.
    // The bare "a" becomes a.csv only after the extension is added, so the check must look at the
    // completed name.
    const Case cases[] = {
        {"same path", dir / "a.csv"},
        {"dot-dot", dir / "sub" / ".." / "a.csv"},
        {"dot and double slash", std::filesystem::path(dir.path().string() + "/.//a.csv")},
        {"symbolic link to the file", dir / "link.csv"},
        {"through a linked folder", dir / "same" / "a.csv"},
        {"hard link", dir / "hard.csv"},
        {"without the extension", dir / "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.saveAnswer = qpath(c.destination);
        model->exportFile();
        EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langDontOverwrite")));
        model->dismissAlert();
        // The refusal comes before any work is queued, so there is nothing to finish or cancel and
        // the model never stays busy.
        EXPECT_EQ(tasks.pendingCount(), 0u);
        EXPECT_FALSE(model->isBusy());
        EXPECT_EQ(test::readFile(dir / "a.csv"), before);
    }
    // The proposed name in the same folder is fine.
    dialogs.saveAnswer = qpath(dir / proposed("a", "csv").toStdString());
    model->exportFile();
    finish();
    EXPECT_EQ(model->alertMessage(), std::nullopt);
}

TEST_F(ExportTest, AddsAMissingExtensionAndAsksBeforeReplacingThatFile) {
    // The chosen format supplies the missing extension: "report" with xlsx becomes report.xlsx.
    model->setOutputFormat(OutputFormat::xlsx);
    dialogs.saveAnswer = qpath(dir / "report");
    model->exportFile();
    finish();
    EXPECT_TRUE(std::filesystem::exists(dir / "report.xlsx"));
    EXPECT_TRUE(dialogs.replaceQuestions.isEmpty());

    // Now report.xlsx exists: the model asks before replacing it.
    const std::string first = test::readFile(dir / "report.xlsx");
    dialogs.replaceAnswer = false;
    model->exportFile();
    // The question names the completed path, not the typed one. Declining it ends the export
    // before anything is queued.
    EXPECT_EQ(dialogs.replaceQuestions, QStringList{qpath(dir / "report.xlsx")});
    EXPECT_EQ(tasks.pendingCount(), 0u);
    EXPECT_EQ(test::readFile(dir / "report.xlsx"), first);

    dialogs.replaceAnswer = true;
    dialogs.saveAnswer = qpath(dir / "REPORT.XLSX");  // has the extension: no question
    model->exportFile();
    finish();
    // The one question counted is the declined one from before. REPORT.XLSX is a different file
    // where names are case-sensitive, and its upper-case extension is recognised, so nothing is
    // appended to it.
    EXPECT_EQ(dialogs.replaceQuestions.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "REPORT.XLSX"));
}

// A name typed with the other format's extension is written in that format, under that name,
// and the status line says so.
TEST_F(ExportTest, TheTypedExtensionDecidesTheFormatWritten) {
    struct Case {
        OutputFormat chosen;
        const char* typed;
        bool workbook;  // what is written
    };
    const Case cases[] = {
        {OutputFormat::xlsx, "x.csv", false},
        {OutputFormat::csv, "y.XLSX", true},
        {OutputFormat::csv, "plain.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        model->setOutputFormat(c.chosen);
        // The listing is taken anew in each round because earlier rounds leave their files.
        // Exactly one name may be added, spelled as typed: "y.XLSX" keeps its capitals.
        const std::vector<std::string> before = filesIn(dir.path());
        dialogs.saveAnswer = qpath(dir / c.typed);
        model->exportFile();
        finish();
        ASSERT_EQ(model->alertMessage(), std::nullopt);
        std::vector<std::string> expected = before;
        expected.push_back(c.typed);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filesIn(dir.path()), expected);
        // An xlsx workbook is a ZIP archive, which begins with the bytes "PK"; the CSV written
        // here begins with its header text. This checks the content, not the name.
        EXPECT_EQ(test::readFile(dir / c.typed).starts_with("PK"), c.workbook);
        // True when the written format differs from the chosen one. For xlsx and "x.csv" both
        // sides are true, for csv and "y.XLSX" both are false, so each gives true; for csv and
        // "plain.csv" the sides differ, which gives false and no note.
        const bool otherFormat = (c.chosen == OutputFormat::xlsx) == !c.workbook;
        const QString note =
            QString::fromStdString(LF("langSavedInTypedFormat", c.workbook ? "XLSX" : "CSV"));
        ASSERT_TRUE(model->statusMessage());
        EXPECT_EQ(model->statusMessage()->endsWith(note), otherFormat)
            << model->statusMessage()->toStdString();
        EXPECT_EQ(model->outputFormat(), c.chosen) << "the setting stays";
    }
}

// The source is checked before anything else, and the model, not the dialog, asks before an
// existing file is replaced: the user is never asked to replace the file that is then refused.
TEST_F(ExportTest, ChecksTheSourceBeforeAskingToReplace) {
    // Both names end at the source, the second once its extension is added, so neither may lead to
    // a replace question.
    for (const char* name : {"a.csv", "a"}) {
        SCOPED_TRACE(name);
        dialogs.saveAnswer = qpath(dir / name);
        model->exportFile();
        EXPECT_EQ(model->alertMessage(), std::optional<QString>(tr("langDontOverwrite")));
        EXPECT_TRUE(dialogs.replaceQuestions.isEmpty());
        model->dismissAlert();
    }
    const std::string other = test::readFile(dir / "b.csv");
    dialogs.saveAnswer = qpath(dir / "b.csv");
    dialogs.replaceAnswer = false;
    model->exportFile();
    EXPECT_EQ(dialogs.replaceQuestions, QStringList{qpath(dir / "b.csv")});
    // A declined question must leave the queue empty and b.csv as it was, even though the
    // destination itself was acceptable.
    EXPECT_EQ(tasks.pendingCount(), 0u);
    EXPECT_EQ(test::readFile(dir / "b.csv"), other);
    dialogs.replaceAnswer = true;
    model->exportFile();
    finish();
    // One question was declined and one accepted: the consent is asked for again on each export,
    // not remembered.
    EXPECT_EQ(dialogs.replaceQuestions.size(), 2);
    EXPECT_NE(test::readFile(dir / "b.csv"), other);
}

TEST_F(ExportTest, WritesWhatWasOnScreenWhenTheActionStarted) {
    // A load finishes while the save dialog is open: the export still writes a.csv's table.
    model->open(qpath(dir / "b.csv"));
    // The callback runs while exportFile() is still waiting for the dialog's answer, so the
    // pending load of b.csv completes in the middle of the export call.
    dialogs.onSave = [this] { finish(0); };
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    EXPECT_EQ(model->fileName(), QStringLiteral("b.csv"));
    // The model now shows b.csv with nothing selected. An export that read the table or the
    // selection only after the dialog would have no columns to work on, so both must be captured
    // before it opens.
    EXPECT_TRUE(model->selectedColumns().empty());
    finish();
    const DataTable::Rows rows = readRows(dir / "out.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "Mail"}));
    EXPECT_EQ(model->statusMessage(), std::optional<QString>(QStringLiteral(
                                          "2 cells in 1 column anonymised – saved as “out.csv”.")));
}

TEST_F(ExportTest, CancelledExportLeavesNothingAtTheDestination) {
    test::writeFile(dir / "out.csv", "old");
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    // Cancelling ends the busy state at once, but the queued task remains. The finish() below runs
    // it, and its late result must neither replace the old file nor set a status.
    model->cancel();
    EXPECT_FALSE(model->isBusy());
    finish();
    EXPECT_EQ(test::readFile(dir / "out.csv"), "old");
    EXPECT_EQ(filesIn(dir.path()),
              (std::vector<std::string>{"a.csv", "b.csv", "book.xlsx", "out.csv"}));
    EXPECT_EQ(model->statusMessage(), std::nullopt);
    EXPECT_TRUE(revealer.revealed.isEmpty());
}

// A job that starts ends what the status line said about the one before: a cancelled export
// must not leave the previous success standing.
TEST_F(ExportTest, AJobStartClearsThePreviousStatus) {
    // Each entry starts a different kind of job. The loop checks the status right after the start,
    // before any of the job's work has run.
    const std::function<void()> starts[] = {
        [this] { model->exportFile(); },
        [this] { model->emailFile(); },
        [this] { model->open(qpath(dir / "b.csv")); },
    };
    int n = 0;
    for (const auto& start : starts) {
        SCOPED_TRACE(n++);
        // Reopening gives each round the same start, with no column selected, so the toggle below
        // selects "Mail" rather than clearing it.
        openAndFinish(dir / "a.csv");
        model->toggleColumn(1);
        settle();
        dialogs.saveAnswer = qpath(dir / "out.csv");
        model->exportFile();
        finish();
        // Without a status left by a successful export, the checks after start() would pass
        // without proving anything.
        ASSERT_TRUE(model->statusMessage());
        start();
        EXPECT_EQ(model->statusMessage(), std::nullopt);
        EXPECT_EQ(model->statusFile(), QString());
        model->cancel();
        settle();
        EXPECT_EQ(model->statusMessage(), std::nullopt);
        // Cancelled tasks are still in the queue; they are run off here so that they cannot reach
        // into the next round, and the status is already checked by then.
        tasks.runAll();
        settle();
    }
    // Reading another sheet of a workbook is a job too.
    openAndFinish(dir / "book.xlsx");
    model->selectAllColumns();
    dialogs.saveAnswer = qpath(dir / "out.csv");
    model->exportFile();
    finish();
    ASSERT_TRUE(model->statusMessage());
    model->setSelectedSheet(1);
    EXPECT_EQ(model->statusMessage(), std::nullopt);
}

TEST_F(ExportTest, CancelStopsTheExportWork) {
    // Rows enough that the anonymiser looks at the stop flag before its end.
    std::string text = "Name;Mail\r\n";
    for (int i = 0; i < 40'000; ++i)
        text += "P" + std::to_string(i) + ";p" + std::to_string(i) + "@example.org\r\n";
    test::writeFile(dir / "big.csv", text);
    openAndFinish(dir / "big.csv");
    // toggleColumn() flips the state, so calling it when the column is already selected would
    // clear the selection and leave nothing to export.
    if (model->selectedColumns().empty())
        model->toggleColumn(1);
    settle();
    const std::vector<std::string> before = filesIn(dir.path());
    // The cancelled round comes first. The other way round, the successful export would leave
    // out.csv behind and the check that a cancelled one writes nothing would fail.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "not cancelled");
        dialogs.saveAnswer = qpath(dir / "out.csv");
        model->exportFile();
        if (cancel)
            model->cancel();
        ASSERT_TRUE(tasks.run(0));  // the engine work; its result is not delivered yet
        // Finished or not, nothing shows in the folder until the main thread places the file.
        EXPECT_EQ(filesIn(dir.path()), before);
        // Only now is the result delivered on the main thread, which puts out.csv in place unless
        // the export was cancelled.
        settle();
        EXPECT_EQ(std::filesystem::exists(dir / "out.csv"), !cancel);
        EXPECT_EQ(model->alertMessage(), std::nullopt);
    }
}

TEST_F(ExportTest, AFailedWriteAlertsAndLeavesNoFile) {
    dialogs.saveAnswer = qpath(dir / "missing" / "out.csv");
    model->exportFile();
    finish();
    ASSERT_TRUE(model->alertMessage());
    // The message has a placeholder, so only its fixed text before the first "%" is compared.
    EXPECT_TRUE(model->alertMessage()->startsWith(tr("langSaveFailed").section(u'%', 0, 0)));
    // The folder is what refused; no name of a file that never was.
    EXPECT_TRUE(model->alertMessage()->contains(qpath(dir / "missing")))
        << model->alertMessage()->toStdString();
    EXPECT_FALSE(model->alertMessage()->contains(QStringLiteral("out.csv")));
    EXPECT_FALSE(model->isBusy());
    // The export does not create a missing destination folder on its own.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(ExportTest, ExportsTheShownSheetUnderItsName) {
    openAndFinish(dir / "book.xlsx");
    model->setSelectedSheet(1);
    finish();
    model->selectAllColumns();
    model->setOutputFormat(OutputFormat::xlsx);
    dialogs.saveAnswer = qpath(dir / "two.xlsx");
    model->exportFile();
    // The proposal is built from the workbook's name, not from that of the shown sheet.
    EXPECT_EQ(dialogs.lastSave->proposedName, proposed("book", "xlsx"));
    finish();
    model->open(qpath(dir / "two.xlsx"));
    finish();
    // Reading the result back shows that only the selected sheet was written, and that it kept its
    // name "Two".
    EXPECT_EQ(model->sheetNames(), QStringList{QStringLiteral("Two")});
    EXPECT_EQ(firstCell(), "k1");
}

TEST_F(ExportTest, EmailsTheCopyFromAPrivateFolder) {
    ASSERT_TRUE(preferences.setText(QStringLiteral("emailSelectedRecipient"),
                                    QStringLiteral("nobody@example.org")));
    model->emailFile();
    EXPECT_TRUE(model->isBusy());
    finish();
    EXPECT_FALSE(model->isBusy());
    ASSERT_EQ(mail.messages.size(), 1u);
    // This refers to an element of the message list, so it is read only before the second e-mail
    // is added below; the folder needed afterwards is a copy.
    const MailMessage& message = mail.messages[0];
    const QString name = proposed("a", "csv");
    EXPECT_EQ(message.subject, QString::fromStdString(LF("langEmailSubject", name.toStdString())));
    // The stored selection is not in the list: the default address.
    EXPECT_EQ(message.addresses, QStringList{defaultRecipient()});
    const QFileInfo attachment(message.attachment);
    EXPECT_EQ(attachment.fileName(), name);
    EXPECT_EQ(readRows(message.attachment.toStdString()).size(), 3u);
    const QString folder = attachment.absolutePath();
    // The status has two lines: the count with the attachment's name, then the folder that holds
    // it.
    EXPECT_EQ(
        model->statusMessage(),
        std::optional<QString>(
            QStringLiteral("2 cells in 1 column anonymised – “%1” attached to a new e-mail.")
                .arg(name) +
            u'\n' + QString::fromStdString(LF("langEmailFolderStatus", folder.toStdString()))));

    EXPECT_EQ(model->statusFile(), message.attachment);

    for (const QString& path : {qpath(dir / "mail"), folder}) {
        SCOPED_TRACE(path.toStdString());
        struct stat info {};
        // lstat() does not follow links, so a symbolic link in place of the folder would be
        // reported as a link and fail the check. Both the root and the message's own folder must
        // belong to the user and be closed to everyone else.
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
    // A second e-mail gets a folder of its own.
    model->emailFile();
    finish();
    ASSERT_EQ(mail.messages.size(), 2u);
    // With a shared folder, the second attachment of the same name would collide with the first,
    // which the mail program may still be reading.
    EXPECT_NE(QFileInfo(mail.messages[1].attachment).absolutePath(), folder);
}

// A hand-over the mail program did not take is no success: it alerts, and the attachment's
// folder goes; only a message handed over keeps it for the mail program to read.
TEST_F(ExportTest, EmailReportsEachWayTheHandOverCanFail) {
    const std::string save = L("langSave") + "\u2026";  // the button's text: "Save…"
    mail.available = false;
    model->emailFile();
    EXPECT_EQ(model->alertMessage(),
              std::optional<QString>(QString::fromStdString(LF("langNoMailApp", save))));
    // When there is no mail program the alert comes at once and no copy is ever prepared.
    EXPECT_EQ(tasks.pendingCount(), 0u);
    model->dismissAlert();

    mail.available = true;
    struct Case {
        MailOutcome outcome;
        std::optional<std::string> alert;
    };
    // An empty alert stands for success. The checks in the loop derive from it: a status and a
    // kept folder go with no alert, and an alert goes with neither.
    const Case cases[] = {
        {MailOutcome::noMailApp, LF("langNoMailApp", save)},
        {MailOutcome::failed, LF("langMailOpenFailed", save)},
        {MailOutcome::handedOver, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        mail.outcome = c.outcome;
        model->emailFile();
        finish();
        ASSERT_FALSE(mail.messages.empty());
        // The message is recorded whatever the outcome, so the folder's path is known even when
        // the hand-over fails and the folder should be gone.
        const QString folder = QFileInfo(mail.messages.back().attachment).absolutePath();
        EXPECT_EQ(model->alertMessage(),
                  c.alert ? std::optional<QString>(QString::fromStdString(*c.alert))
                          : std::optional<QString>());
        EXPECT_EQ(model->statusMessage().has_value(), !c.alert);
        EXPECT_EQ(QFileInfo::exists(folder), !c.alert);
        EXPECT_FALSE(model->isBusy());
        model->dismissAlert();
    }
}

// Whether there is a mail program may take a while to learn: emailFile returns at once, the
// event loop turns meanwhile, and the document is busy from the click until the hand-over, in
// one stretch (the commands do not flicker). A late "none" alerts; a cancel meanwhile drops it.
TEST_F(ExportTest, EmailAsksForTheMailProgramWithoutStallingTheWindow) {
    // The answer takes 300 ms. The limits below are set around that: the call must return within
    // 100 ms, and a 10 ms ticker fires about 30 times meanwhile, of which 15 are required to leave
    // room for a slow machine.
    mail.availableAfter = std::chrono::milliseconds(300);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    // The 5 second limit turns an answer that never comes into a failed check instead of a test
    // that hangs.
    const auto spinUntil = [](const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };

    QSignalSpy busyChanges(model.get(), &DocumentModel::isBusyChanged);
    QElapsedTimer clock;
    clock.start();
    model->emailFile();
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_TRUE(model->isBusy());
    EXPECT_EQ(tasks.pendingCount(), 0U);  // the export waits for the answer
    spinUntil([&] { return tasks.pendingCount() > 0; });
    EXPECT_GE(ticks, 15) << "the event loop stood still while the mail program was asked";
    EXPECT_TRUE(model->isBusy());
    finish();
    EXPECT_FALSE(model->isBusy());
    EXPECT_EQ(mail.messages.size(), 1U);
    EXPECT_EQ(busyChanges.count(), 2);  // on at the click, off after the hand-over

    mail.available = false;
    model->emailFile();
    // The delay still applies, so the missing mail program is not known yet and no alert may show
    // at this point.
    EXPECT_EQ(model->alertMessage(), std::nullopt);
    spinUntil([&] { return !model->isBusy(); });
    EXPECT_EQ(model->alertMessage(), std::optional<QString>(QString::fromStdString(
                                         LF("langNoMailApp", L("langSave") + "\u2026"))));
    model->dismissAlert();

    model->emailFile();
    model->cancel();
    EXPECT_FALSE(model->isBusy());
    QElapsedTimer wait;
    wait.start();
    // Waiting 500 ms outlasts the 300 ms delay, so the late "none" has had time to arrive. It must
    // be dropped, because the request it belongs to was cancelled.
    while (wait.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(model->alertMessage(), std::nullopt);
    EXPECT_EQ(tasks.pendingCount(), 0U);
    EXPECT_EQ(mail.messages.size(), 1U);
}

TEST_F(ExportTest, RefusesAnAttachmentRootThatIsNotPrivate) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
    };
    const Case cases[] = {
        {"a symbolic link",
         [this](const std::filesystem::path& root) {
             std::filesystem::create_directory(dir / "elsewhere");
             std::filesystem::create_directory_symlink(dir / "elsewhere", root);
         }},
        {"a file", [](const std::filesystem::path& root) { test::writeFile(root, "x"); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a root of its own, root0 and then root1, as the previous one is still
        // there.
        const std::filesystem::path root = dir / ("root" + std::to_string(n++));
        c.prepare(root);
        // A second model is needed because the attachment root is passed in at construction; it
        // shares the fixture's task queue, dialogs and mail.
        DocumentModel other(
            {preferences, tasks, dialogs, revealer, mail, qpath(root), {}, hintTasks});
        other.open(qpath(dir / "a.csv"));
        finish(0);
        // A column must be selected, or emailFile() would stop at the alert about columns before
        // it ever looks at the root.
        other.toggleColumn(0);
        other.emailFile();
        ASSERT_TRUE(other.alertMessage());
        EXPECT_TRUE(other.alertMessage()->startsWith(tr("langCreateFailed").section(u'%', 0, 0)));
        // The root is checked before the export is queued, so no anonymised copy is written to a
        // place that was refused.
        EXPECT_EQ(tasks.pendingCount(), 0u);
    }
    // A root left readable by others is narrowed to the owner.
    std::filesystem::create_directory(dir / "wide");
    ::chmod((dir / "wide").c_str(), 0755);
    DocumentModel other(
        {preferences, tasks, dialogs, revealer, mail, qpath(dir / "wide"), {}, hintTasks});
    other.open(qpath(dir / "a.csv"));
    finish(0);
    other.toggleColumn(0);
    other.emailFile();
    finish(0);
    struct stat info {};
    ASSERT_EQ(::stat((dir / "wide").c_str(), &info), 0);
    // The folder was set to 0755 above; using it as a root must have taken the rights of group and
    // others away, leaving 0700.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace sw
