// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "core/csv/csv_reader.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "ui/busy_panel.h"
#include "ui/drop_zone_view.h"
#include "ui/preview_view.h"
#include "ui/sidebar_view.h"
#include "ui_fixture.h"

namespace sw::ui {
namespace {

using test::settle;
using test::WindowFixture;

constexpr std::string_view kSmallCsv =
    "name;email;city\r\nAnna;anna@example.org;Köln\r\nBen;ben@example.org;Graz\r\n";

// Every command's visibility and enabled state in each state of the model.
TEST(MainWindowCommands, FollowTableSelectionAndBusyState) {
    WindowFixture f;
    const MainWindow::Actions& a = f.window.actions();
    struct Expected {
        const char* state;
        // The visibility flag covers the toolbar's save and e-mail actions, while the enabled flag
        // covers those two, their menu counterparts and the sidebar buttons.
        bool exportVisible, exportEnabled, closeEnabled;
    };
    const auto check = [&](const Expected& e) {
        SCOPED_TRACE(e.state);
        // Opening a file is expected to be possible in every state, even while another file is
        // loading.
        EXPECT_TRUE(a.open->isEnabled());
        EXPECT_TRUE(a.toolbarOpen->isEnabled());
        EXPECT_TRUE(a.toolbarOpen->isVisible());
        EXPECT_EQ(a.toolbarSave->isVisible(), e.exportVisible);
        EXPECT_EQ(a.toolbarEmail->isVisible(), e.exportVisible);
        for (QAction* action : {a.save, a.email, a.toolbarSave, a.toolbarEmail})
            EXPECT_EQ(action->isEnabled(), e.exportEnabled) << action->text().toStdString();
        EXPECT_EQ(f.window.sidebar()->saveButton()->isEnabled(), e.exportEnabled);
        EXPECT_EQ(f.window.sidebar()->emailButton()->isEnabled(), e.exportEnabled);
        EXPECT_EQ(a.closeFile->isEnabled(), e.closeEnabled);
    };
    check({"no file", false, false, false});
    f.load(f.writeCsv("a.csv", kSmallCsv));
    // A table alone makes the export commands visible, but they stay disabled until a column is
    // marked.
    check({"table, nothing marked", true, false, true});
    f.document.toggleColumn(1);
    settle();
    check({"table, a column marked", true, true, true});
    // Opened without finishing the work, so the load is still pending at the next check. The
    // earlier table is still there, which keeps the toolbar buttons visible although they are
    // disabled.
    f.document.open(QString::fromStdString(f.writeCsv("b.csv", kSmallCsv).string()));
    settle();
    ASSERT_TRUE(f.document.isBusy());
    check({"busy loading another file", true, false, false});
    EXPECT_FALSE(f.window.busyPanel()->isHidden());
    f.finishWork();
    EXPECT_TRUE(f.window.busyPanel()->isHidden());
    f.document.closeFile();
    settle();
    check({"closed", false, false, false});
}

TEST(MainWindowContent, SwitchesBetweenDropZoneAndSplitAndTitlesByFile) {
    WindowFixture f;
    EXPECT_EQ(f.window.currentContent(), f.window.dropZone());
    EXPECT_EQ(f.window.windowTitle().toStdString(), appDisplayName());
    f.load(f.writeCsv("Kunden.csv", kSmallCsv));
    EXPECT_EQ(f.window.currentContent(), f.window.splitter());
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Kunden.csv"));
    EXPECT_TRUE(f.window.preview()->showsGrid());
    f.document.closeFile();
    settle();
    EXPECT_EQ(f.window.currentContent(), f.window.dropZone());
    EXPECT_EQ(f.window.windowTitle().toStdString(), appDisplayName());
}

std::unique_ptr<QMimeData> mimeWith(const QList<QUrl>& urls) {
    auto mime = std::make_unique<QMimeData>();
    // With an empty list no URL entry is set at all, so the mime data has no formats, as in the
    // "nothing" case below.
    if (!urls.isEmpty())
        mime->setUrls(urls);
    return mime;
}

TEST(MainWindowDrop, OpensTheFirstLocalFileAndRefusesEverythingElse) {
    WindowFixture f;
    const auto first = f.writeCsv("first.csv", kSmallCsv);
    const auto second = f.writeCsv("second.csv", kSmallCsv);
    struct Case {
        const char* name;
        QList<QUrl> urls;
        bool accepted;
    };
    const Case cases[] = {
        {"three files",
         {QUrl::fromLocalFile(QString::fromStdString(first.string())),
          QUrl::fromLocalFile(QString::fromStdString(second.string())),
          QUrl::fromLocalFile(QStringLiteral("/nonexistent/third.csv"))},
         true},
        {"a web link", {QUrl(QStringLiteral("https://example.org/data.csv"))}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case loaded. Without it a refused drop would still find
        // first.csv as the file name.
        f.document.closeFile();
        settle();
        // The drag and drop events only point to the mime data and do not own it, so it has to
        // outlive both.
        const auto mime = mimeWith(c.urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, mime.get(), Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the accepted state can be read on the
        // next line.
        QApplication::sendEvent(&f.window, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        EXPECT_EQ(f.window.dropZone()->isTargeted(), c.accepted);
        // The drop is sent even when the drag was refused, so the window has to turn it down by
        // itself.
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, mime.get(), Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(&f.window, &drop);
        EXPECT_EQ(drop.isAccepted(), c.accepted);
        EXPECT_FALSE(f.window.dropZone()->isTargeted());
        // Checked without settling first: an accepted drop starts the load within the event
        // itself.
        EXPECT_EQ(f.document.isBusy(), c.accepted);
        f.finishWork();
        // Of the three dropped URLs only the first is loaded, and the missing third file does not
        // matter. A refused drop leaves the name empty.
        EXPECT_EQ(f.document.fileName(), c.accepted ? QStringLiteral("first.csv") : QString());
    }
}

TEST(MainWindowAlert, ShowsQueuedAlertsOneAfterTheOtherAndEscapeDismisses) {
    WindowFixture f;
    // The upper-case extension must give the same message as the lower-case one at the end of this
    // test. Both files are opened before any alert is handled, so the second message has to wait.
    f.document.open(QStringLiteral("/tmp/report.XLS"));
    f.document.open(QStringLiteral("/tmp/notes.md"));
    settle();
    QMessageBox* box = f.window.alertBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), L("langErrLegacyXLS"));
    EXPECT_EQ(box->windowTitle().toStdString(), L("langNotice"));
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    // The box is asked for again after each Escape, because the pointer from before belongs to the
    // dismissed alert.
    box = f.window.alertBox();
    ASSERT_NE(box, nullptr) << "the second alert follows the first";
    EXPECT_EQ(box->text().toStdString(), LF("langUnsupportedFormat", std::string("md")));
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    EXPECT_EQ(f.window.alertBox(), nullptr);
    EXPECT_FALSE(f.document.alertMessage().has_value());
    // The same message can come again.
    f.document.open(QStringLiteral("/tmp/report.xls"));
    settle();
    ASSERT_NE(f.window.alertBox(), nullptr);
    EXPECT_EQ(f.window.alertBox()->text().toStdString(), L("langErrLegacyXLS"));
}

TEST(SidebarPickers, ShowOnlyWhereTheyApplyAndRefillingWritesNothingBack) {
    WindowFixture f;
    SidebarView* side = f.window.sidebar();
    f.load(f.writeCsv("a.csv", kSmallCsv));
    EXPECT_TRUE(side->sheetRow()->isHidden()) << "a CSV has no sheets";
    EXPECT_FALSE(side->delimiterRow()->isHidden());

    // Filling the pickers from the model must not read a sheet, store a value or alert.
    QSignalSpy stored(&f.preferences, &PreferencesStore::changed);
    f.load(std::filesystem::path(SW_TEST_DATA_DIR) / "xlsx" / "openpyxl.xlsx");
    EXPECT_FALSE(f.document.alertMessage().has_value());
    EXPECT_FALSE(side->sheetRow()->isHidden()) << "a workbook with two sheets";
    EXPECT_EQ(side->sheetPicker()->count(), 2);
    EXPECT_EQ(side->sheetPicker()->currentIndex(), 0);
    EXPECT_EQ(f.tasks.pendingCount(), 0u) << "no sheet read was started";
    // (Opening a file puts it on the recent list; no option is stored.)
    QStringList keys;
    // The spy holds one argument list per signal, and the first argument is the key that changed.
    for (const QList<QVariant>& change : stored)
        keys << change.value(0).toString();
    // Compares the whole list, so a second write to the recent files would fail here as well as a
    // stored option.
    EXPECT_EQ(keys, QStringList{QString(prefkey::recentFiles)}) << "no option was stored";

    // The model's delimiter and format changing refill the pickers without a write.
    f.document.setCsvDelimiter('\t');
    f.document.setOutputFormat(OutputFormat::csv);
    settle();
    // Drops the signals recorded so far, so that the count below covers only the picker change.
    stored.clear();
    // The picker moves to entry 1 while the document keeps the tab. Only the activated signal,
    // emitted by hand for the sheet picker below, counts as a user's choice.
    side->delimiterPicker()->setCurrentIndex(1);  // programmatic: not the user
    EXPECT_EQ(f.document.csvDelimiter(), '\t');
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(side->delimiterPicker()->currentIndex(), 1);

    // A user's choice goes to the model.
    side->sheetPicker()->activated(1);
    // Index 1 is the second sheet. The choice reaches the document at once and starts a read,
    // which is finished below before the format changes.
    EXPECT_EQ(f.document.selectedSheet(), 1);
    EXPECT_TRUE(f.document.isBusy());
    f.finishWork();
    side->formatPicker()->segment(1)->click();
    EXPECT_EQ(f.document.outputFormat(), OutputFormat::xlsx);
    settle();
    // Choosing the xlsx format hides the delimiter row, which was visible for the CSV file at the
    // start.
    EXPECT_TRUE(side->delimiterRow()->isHidden());
}

TEST(ColumnMarking, HeaderClickAndCheckBoxStayInSyncWithTheCount) {
    WindowFixture f;
    f.load(f.writeCsv("a.csv", kSmallCsv));
    SidebarView* side = f.window.sidebar();
    PreviewTable* table = f.window.preview()->table();
    const auto countText = [&] { return side->columnsButton()->countText().toStdString(); };
    EXPECT_EQ(countText(), "0 of 3");

    // Click on the header cell of column B.
    ColumnHeader* header = table->columnHeader();
    // A point 20 pixels into section 1 and halfway down the header. The section's position is
    // relative to the viewport, so the click goes to the viewport and not to the header itself.
    const QPoint centre(header->sectionViewportPosition(1) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    settle();
    EXPECT_EQ(f.document.selectedColumns(), (std::set<std::int64_t>{1}));
    // Stops here on null, since the next line dereferences the box. The list creates boxes only
    // for rows in view.
    ASSERT_NE(side->columnList()->checkBoxFor(1), nullptr);
    EXPECT_TRUE(side->columnList()->checkBoxFor(1)->isChecked());
    EXPECT_EQ(countText(), "1 of 3");
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              QString::fromStdString(
                  LF("langHeaderCellNameSelected", std::string("B"), std::string("email"))));
    EXPECT_TRUE(table->selectionModel()->selectedIndexes().isEmpty())
        << "a header click marks the column, it does not select cells";

    // Untick it in the sidebar: header and count follow.
    side->columnList()->checkBoxFor(1)->click();
    settle();
    EXPECT_TRUE(f.document.selectedColumns().empty());
    EXPECT_EQ(countText(), "0 of 3");
    EXPECT_EQ(
        table->model()->headerData(1, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
        QString::fromStdString(LF("langHeaderCellName", std::string("B"), std::string("email"))));

    // Space on a cell marks its column; Select all and Select none.
    table->setFocus();
    // Row 0, column 2 becomes the current cell, and Space marks the column of that cell, hence the
    // set {2}.
    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_Space);
    // The document changes within the key press, so no settle is needed here. The count text
    // further down does need one.
    EXPECT_EQ(f.document.selectedColumns(), (std::set<std::int64_t>{2}));
    side->selectAllButton()->click();
    settle();
    EXPECT_EQ(countText(), "3 of 3");
    EXPECT_TRUE(side->columnList()->checkBoxFor(0)->isChecked());
    side->selectNoneButton()->click();
    settle();
    EXPECT_EQ(countText(), "0 of 3");
    EXPECT_FALSE(side->columnList()->checkBoxFor(0)->isChecked());
}

TEST(ColumnList, BindsOnlyTheRowsInViewAndWalksAllColumnsByKeyboard) {
    WindowFixture f;
    std::string wide;
    // Builds the header h0;h1;…;h16383, with a separator before each name except the first.
    for (int c = 0; c < 16384; ++c)
        wide += (c ? ";h" : "h") + std::to_string(c);
    // 16383 separators make 16384 fields, all empty but the last, so the row is as wide as the
    // header.
    wide += "\r\n" + std::string(16383, ';') + "x\r\n";
    f.load(f.writeCsv("wide.csv", wide));
    ColumnCheckList* list = f.window.sidebar()->columnList();
    ASSERT_EQ(list->count(), 16384);
    EXPECT_LT(list->findChildren<QCheckBox*>().size(), 100) << "no widget per column";
    QCheckBox* first = list->checkBoxFor(0);
    ASSERT_NE(first, nullptr);
    first->setFocus();
    // End has to scroll to the last row, give it a check box and move the focus there, although
    // that row had no widget before.
    QTest::keyClick(first, Qt::Key_End);
    // Looked up only after the key press, because a row out of view has no box to return.
    QCheckBox* last = list->checkBoxFor(16383);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->hasFocus());
    // The name shows that the box now stands for the last column and does not keep the text of the
    // row it served before.
    EXPECT_EQ(last->accessibleName(), QStringLiteral("h16383"));
    QTest::keyClick(last, Qt::Key_Space);
    settle();
    EXPECT_EQ(f.document.selectedColumns(), (std::set<std::int64_t>{16383}));
}

TEST(PreviewCopy, CopiesTheSelectedCellsTabSeparated) {
    WindowFixture f;
    f.load(f.writeCsv("a.csv", "a;b;c\r\n1;\"x\ty\";3\r\n4;5;\"six\r\nlines\"\r\n"));
    PreviewTable* table = f.window.preview()->table();
    QAbstractItemModel* model = table->model();
    // Selects rows 0 to 1 of columns 1 to 2, which are the cells x-tab-y, 3, 5 and the two-line
    // text.
    table->selectionModel()->select(QItemSelection(model->index(0, 1), model->index(1, 2)),
                                    QItemSelectionModel::Select);
    table->setFocus();
    QTest::keySequence(table, QKeySequence::Copy);
    // Cells holding a tab or a line break are quoted so that they stay one cell when pasted, while
    // 3 and 5 go out bare. Each row ends with a line feed, the last one too, and the line break
    // inside the quoted cell keeps its CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("\"x\ty\"\t3\n5\t\"six\r\nlines\"\n"));
    // The grid shows such a cell on one line.
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("six  lines"));
}

}  // namespace
}  // namespace sw::ui
