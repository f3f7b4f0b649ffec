// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The main window as a user meets it: everything fits at the default size in both languages,
// the window comes back as it was left, wide sheets get a column filter, cut cells tell their
// whole text, a drop over an open table shows, and the status has a line of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QUrl>

#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "scoped_language.h"
#include "ui/drop_overlay.h"
#include "ui/drop_zone_view.h"
#include "ui/preview_table.h"
#include "ui/preview_table_model.h"
#include "ui/preview_view.h"
#include "ui/qt_file_dialogs.h"
#include "ui/sidebar_view.h"
#include "ui/status_line.h"
#include "ui_fixture.h"

namespace sw::ui {
namespace {

using test::settle;
using test::WindowFixture;

std::string peopleCsv() {
    std::string csv = "id;first_name;last_name;email;phone;city;birth_date;note\r\n";
    for (int i = 1; i <= 40; ++i)
        csv += std::to_string(i) + ";Anna;Müller;anna." + std::to_string(i) +
               "@example.org;+49 30 " + std::to_string(1000 + i) + ";Köln;1970-01-0" +
               std::to_string(1 + i % 9) + ";Kunde seit 2001\r\n";
    return csv;
}

// `columns` columns named c0, c1, …, and one data row.
std::string wideCsv(int columns) {
    std::string head, row;
    for (int c = 0; c < columns; ++c) {
        head += (c ? ";c" : "c") + std::to_string(c);
        row += (c ? ";v" : "v") + std::to_string(c);
    }
    return head + "\r\n" + row + "\r\n";
}

// At 1100 × 700, in English and German, for the shapes that need most room (a CSV, whose
// delimiter row shows; a workbook with two sheets, whose sheet picker shows; 2 000 columns, all
// ticked, for the widest count): no group of the sidebar needs scrolling to be seen, the
// buttons are on screen, the column list keeps a few rows and the count is not cut.
TEST(WindowFit, TheSidebarShowsEveryGroupAtTheDefaultSizeInBothLanguages) {
    for (const std::string language : {"en", "de"}) {
        test::ScopedLanguage scoped(language);
        struct Shape {
            const char* name;
            std::function<std::filesystem::path(WindowFixture&)> file;
            bool tickAll;
        };
        const Shape shapes[] = {
            {"csv", [](WindowFixture& f) { return f.writeCsv("people.csv", peopleCsv()); }, false},
            {"workbook",
             [](WindowFixture&) {
                 return std::filesystem::path(SW_TEST_DATA_DIR) / "xlsx" / "openpyxl.xlsx";
             },
             false},
            {"2000 columns", [](WindowFixture& f) { return f.writeCsv("w.csv", wideCsv(2000)); },
             true},
        };
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(language + " " + shape.name);
            WindowFixture f;
            f.load(shape.file(f));
            if (shape.tickAll)
                f.document.selectAllColumns();
            settle();
            SidebarView* side = f.window.sidebar();
            auto* scroll = side->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "the sidebar scrolls";
            for (QPushButton* button : {side->saveButton(), side->emailButton()}) {
                const QRect inWindow(button->mapTo(&f.window, QPoint(0, 0)), button->size());
                EXPECT_TRUE(f.window.rect().contains(inWindow))
                    << button->objectName().toStdString();
            }
            QCheckBox* row = side->columnList()->checkBoxFor(0);
            ASSERT_NE(row, nullptr);
            EXPECT_GE(side->columnList()->viewport()->height(), 3 * row->height());
            DisclosureButton* count = side->columnsButton();
            EXPECT_LE(count->sizeHint().width(), count->width())
                << count->countText().toStdString();
        }
    }
}

TEST(WindowFit, CountsAreGroupedAndTakeTheNumberTheyCount) {
    struct Case {
        std::string language;
        int columns;
        const char* size;
        const char* selected;
    };
    const Case cases[] = {
        {"en", 1, "1 row · 1 column", "1 of 1"},
        {"en", 2000, "1 row · 2,000 columns", "2,000 of 2,000"},
        {"de", 1, "1 Zeile · 1 Spalte", "1 von 1"},
        {"de", 2000, "1 Zeile · 2.000 Spalten", "2.000 von 2.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + std::to_string(c.columns));
        test::ScopedLanguage scoped(c.language);
        WindowFixture f;
        f.load(f.writeCsv("t.csv", wideCsv(c.columns)));
        f.document.selectAllColumns();
        settle();
        EXPECT_EQ(f.window.sidebar()->sizeLabel()->text().toStdString(), c.size);
        EXPECT_EQ(f.window.sidebar()->columnsButton()->countText().toStdString(), c.selected);
    }
}

// The size, position and splitter of the last run come back; a window left where no screen is
// now is brought back onto one.
TEST(WindowState, ComesBackAsItWasLeftAndOntoAScreen) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", peopleCsv()));
    f.window.resize(1000, 640);
    f.window.splitter()->setSizes({360, 640});
    settle();
    f.window.close();
    ASSERT_TRUE(f.preferences.contains(prefkey::mainWindowGeometry));
    {
        MainWindow again(f.document, f.preferences);
        again.restoreWindowState();
        again.show();
        settle();
        EXPECT_EQ(again.size(), QSize(1000, 640));
        EXPECT_EQ(again.splitter()->sizes().value(0), 360);
    }

    f.window.show();
    f.window.move(20000, 20000);
    settle();
    f.window.close();
    MainWindow moved(f.document, f.preferences);
    moved.restoreWindowState();
    moved.show();
    settle();
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().contains(moved.geometry().center());
    EXPECT_TRUE(onScreen) << moved.x() << "," << moved.y();
}

// More than 20 columns: a filter narrows the list by name; ticking a row of the narrowed list
// ticks that row's column, not the column at the row's position.
TEST(ColumnFilter, NarrowsTheListOfAWideSheetAndTicksTheColumnShown) {
    WindowFixture f;
    f.load(f.writeCsv("narrow.csv", wideCsv(SidebarView::kFilterFromColumns)));
    SidebarView* side = f.window.sidebar();
    EXPECT_TRUE(side->columnFilter()->isHidden()) << "20 columns fit without a filter";

    f.load(f.writeCsv("wide.csv", wideCsv(30)));
    ASSERT_FALSE(side->columnFilter()->isHidden());
    side->columnFilter()->setText(QStringLiteral("2"));  // c2, c12, c20 … c29
    settle();
    ColumnCheckList* list = side->columnList();
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(list->checkBoxFor(0), nullptr);
    QCheckBox* c12 = list->checkBoxFor(12);
    ASSERT_NE(c12, nullptr);
    EXPECT_EQ(c12->accessibleName(), QStringLiteral("c12"));
    c12->click();
    settle();
    EXPECT_EQ(f.document.selectedColumns(), (std::set<std::int64_t>{12}));

    side->columnFilter()->setText(QStringLiteral("zz"));
    settle();
    EXPECT_FALSE(side->noMatchLabel()->isHidden());
    EXPECT_EQ(side->noMatchLabel()->text().toStdString(),
              LF("langNoColumnMatches", std::string("zz")));
    side->columnFilter()->clear();
    settle();
    EXPECT_EQ(list->count(), 30);
    EXPECT_TRUE(side->noMatchLabel()->isHidden());
}

// A cell cut at the column's edge, or shown on one line, tells its whole text as its tooltip;
// a cell that shows whole has none.
TEST(PreviewTooltip, ACutCellTellsItsWholeText) {
    WindowFixture f;
    const std::string longText(300, 'x');
    f.load(f.writeCsv("t.csv", "a;b;c\r\nshort;" + longText + ";\"two\nlines\"\r\n"));
    PreviewTable* table = f.window.preview()->table();
    QAbstractItemModel* model = table->model();
    struct Case {
        int column;
        bool cut;
        QString whole;
    };
    const Case cases[] = {
        {0, false, QStringLiteral("short")},
        {1, true, QString::fromStdString(longText)},
        {2, true, QStringLiteral("two\nlines")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const QModelIndex index = model->index(0, c.column);
        EXPECT_EQ(table->isCut(index), c.cut);
        QHelpEvent help(QEvent::ToolTip, table->visualRect(index).center(),
                        table->viewport()->mapToGlobal(table->visualRect(index).center()));
        QApplication::sendEvent(table->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), c.cut ? PreviewTable::wholeTextTip(c.whole) : QString());
        QToolTip::hideText();
    }
    EXPECT_TRUE(PreviewTable::wholeTextTip(QStringLiteral("<b>&"))
                    .contains(QStringLiteral("&lt;b&gt;&amp;")))
        << "cell text is shown as text, never as markup";
}

// The widest sheet there is, 16 384 columns: scrolled to its end, the preview shows the last
// column's cells, as read and (once ticked) anonymised.
TEST(WideSheet, ThePreviewShowsTheLastOf16384Columns) {
    WindowFixture f;
    constexpr int kColumns = 16'384;
    std::string csv;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < kColumns; ++c)
            csv += (c ? ";" : "") + std::string(r == 0 ? "h" : "v") + std::to_string(c) + "-" +
                   std::to_string(r);
        csv += "\r\n";
    }
    f.load(f.writeCsv("widest.csv", csv));
    PreviewTable* table = f.window.preview()->table();
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->columnCount(), kColumns);
    const QModelIndex last = model->index(1, kColumns - 1);
    table->scrollTo(last);
    settle();
    EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(last)));
    EXPECT_EQ(model->data(last).toString(), QStringLiteral("v16383-2"));
    EXPECT_EQ(model->headerData(kColumns - 1, Qt::Horizontal).toString(),
              QStringLiteral("h16383-0"));
    f.document.toggleColumn(kColumns - 1);
    f.document.setShowAnonymizedPreview(true);
    settle();
    const QString anonymised = model->data(last).toString();
    EXPECT_NE(anonymised, QStringLiteral("v16383-2"));
    EXPECT_EQ(anonymised.size(), 8);
}

// Dragging a file over the window: the drop zone lights up while no table is open; with a
// table open, the whole content shows that a drop opens the file instead.
TEST(DropFeedback, ShowsOverAnOpenTableToo) {
    WindowFixture f;
    const auto file = f.writeCsv("next.csv", "a;b\r\n1;2\r\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    const auto enter = [&] {
        QDragEnterEvent event(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&f.window, &event);
        return event.isAccepted();
    };
    const auto leave = [&] {
        QDragLeaveEvent event;
        QApplication::sendEvent(&f.window, &event);
    };
    ASSERT_TRUE(enter());
    EXPECT_TRUE(f.window.dropZone()->isTargeted());
    EXPECT_TRUE(f.window.dropOverlay()->isHidden());
    leave();

    f.load(f.writeCsv("open.csv", "a;b\r\n1;2\r\n"));
    ASSERT_TRUE(enter());
    EXPECT_FALSE(f.window.dropOverlay()->isHidden());
    EXPECT_EQ(f.window.dropOverlay()->geometry(), f.window.centralWidget()->rect());
    leave();
    EXPECT_TRUE(f.window.dropOverlay()->isHidden());
}

// The status message sits in the status bar, one line, cut at its end when the window is
// narrow, whole in its tooltip; it no longer takes room from the sidebar's buttons.
TEST(StatusBar, ShowsTheMessageOnOneLineAndWholeInItsTooltip) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", peopleCsv()));
    f.document.toggleColumn(1);
    f.dialogs.saveAnswer = QString::fromStdString((f.dir / "out.csv").string());
    f.document.exportFile();
    f.finishWork();
    ASSERT_TRUE(f.document.statusMessage().has_value());
    StatusLine* line = f.window.statusLine();
    EXPECT_EQ(line->message(), *f.document.statusMessage());
    EXPECT_EQ(line->toolTip(), *f.document.statusMessage());
    for (const QLabel* label : f.window.sidebar()->findChildren<QLabel*>())
        EXPECT_NE(label->text(), *f.document.statusMessage()) << "the sidebar shows the status";

    // Beside it, a link shows the saved file in the file browser again.
    QPushButton* link = f.window.revealLink();
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->text(), QString::fromStdString(L("langShowInFolder")));
    EXPECT_EQ(f.revealer.revealed.size(), 1);
    link->click();
    EXPECT_EQ(f.revealer.revealed,
              QStringList(2, QString::fromStdString((f.dir / "out.csv").string())));
    f.document.closeFile();
    settle();
    EXPECT_FALSE(link->isVisible());

    line->setMessage(QStringLiteral("first line\nsecond line ") + QString(400, u'y'));
    settle();
    EXPECT_FALSE(line->text().contains(u'\n'));
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026)));
}

// The anonymised preview says that its replacements are a sample, not those of the export.
TEST(PreviewNote, SaysThatTheAnonymisedPreviewIsASample) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", peopleCsv()));
    QLabel* note = f.window.preview()->sampleNote();
    EXPECT_TRUE(note->isHidden());
    f.document.toggleColumn(1);
    f.document.setShowAnonymizedPreview(true);
    settle();
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text().toStdString(), L("langPreviewSampleNote"));
    f.document.setShowAnonymizedPreview(false);
    settle();
    EXPECT_TRUE(note->isHidden());
}

// File → Open Recent lists the files opened, newest first, leaves out those gone meanwhile,
// and opens the one chosen.
TEST(RecentMenu, ListsOpenedFilesAndOpensTheOneChosen) {
    WindowFixture f;
    QMenu* menu = f.window.recentMenu();
    EXPECT_FALSE(menu->isEnabled()) << "nothing opened yet";
    const auto first = f.writeCsv("Kunden & Co.csv", "a;b\r\n1;2\r\n");
    const auto second = f.writeCsv("second.csv", "a;b\r\n1;2\r\n");
    const auto gone = f.writeCsv("gone.csv", "a;b\r\n1;2\r\n");
    f.load(gone);
    f.load(first);
    f.load(second);
    std::filesystem::remove(gone);
    emit menu->aboutToShow();
    QStringList titles;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("second.csv"), QStringLiteral("Kunden && Co.csv"),
                                   QString::fromStdString(L("langClearRecent"))}));
    menu->actions().value(1)->trigger();
    f.finishWork();
    EXPECT_EQ(f.document.fileName(), QStringLiteral("Kunden & Co.csv"));
}

// Every filter of the file dialogs has a name (the desktop portal drops nameless ones), all
// tables come first, and "All files" last.
TEST(FileDialogFilters, AreNamedOnePerKindAndEndWithAllFiles) {
    const QStringList open =
        openNameFilters({QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("tsv"),
                         QStringLiteral("xlsx"), QStringLiteral("xlsm")});
    const QStringList expected = {
        QStringLiteral("Tables (*.csv *.CSV *.txt *.TXT *.tsv *.TSV *.xlsx *.XLSX *.xlsm *.XLSM)"),
        QStringLiteral("CSV files (*.csv *.CSV)"),
        QStringLiteral("Text files (*.txt *.TXT *.tsv *.TSV)"),
        QStringLiteral("Workbooks (*.xlsx *.XLSX *.xlsm *.XLSM)"),
        QStringLiteral("All files (*)"),
    };
    EXPECT_EQ(open, expected);
    EXPECT_EQ(saveNameFilters(QStringLiteral("xlsx")),
              (QStringList{QStringLiteral("XLSX workbooks (*.xlsx *.XLSX)"),
                           QStringLiteral("All files (*)")}));
    EXPECT_EQ(saveNameFilters(QStringLiteral("csv")).value(0),
              QStringLiteral("CSV files (*.csv *.CSV)"));
}

// The save dialog leaves the question about replacing a file to the model, which first refuses
// the source: otherwise the user is asked to replace the source and then told it is refused.
TEST(FileDialogFilters, TheSaveDialogDoesNotAskToReplace) {
    (void)test::testApplication();
    QFileDialog dialog;
    prepareSaveDialog(dialog, {.title = QStringLiteral("Save"),
                               .folder = {},
                               .proposedName = QStringLiteral("Kunden_anonym.xlsx"),
                               .extension = QStringLiteral("xlsx")});
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("xlsx"));
}

}  // namespace
}  // namespace sw::ui
