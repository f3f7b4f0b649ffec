// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Renders the main window in its states into PNG files, in a light and a dark palette:
//   window_shots OUTPUT_FOLDER CSV_FILE XLSX_FILE WIDE_CSV_FILE WIDEST_CSV_FILE
// (WIDEST_CSV_FILE: a sheet of 16 384 columns, shown scrolled to its last one)
// Run under a real display (Xvfb); see scripts/screenshots.sh. Not installed.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "document/document_model.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/header_row_question.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "shot_support.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "ui/drop_overlay.h"
#include "ui/main_window.h"
#include "ui/preview_table.h"
#include "ui/preview_view.h"
#include "ui/qt_file_dialogs.h"
#include "ui/sidebar_view.h"

int main(int argc, char* argv[]) {
    const char* usage =
        "usage: window_shots OUTPUT_FOLDER CSV_FILE XLSX_FILE WIDE_CSV_FILE WIDEST_CSV_FILE\n";
    return shots::renderInBothPalettes(
        argc, argv, 5, usage, [](const QDir& out, const QString& suffix, const QStringList& args) {
            sw::InMemoryPreferencesStore preferences;
            sw::ManualTaskRunner tasks;
            sw::FakeFileDialogs dialogs;
            sw::FakeFileRevealer revealer;
            sw::FakeMailComposer mail;
            QTemporaryDir saved;
            sw::DocumentModel document(
                sw::DocumentModel::Services{preferences, tasks, dialogs, revealer, mail});
            sw::ui::MainWindow window(document, preferences);
            window.resize(1100, 700);
            window.show();
            const auto finish = [&] {
                for (int i = 0; i < 10 && tasks.pendingCount() > 0; ++i) {
                    tasks.runAll();
                    shots::settle();
                }
                shots::settle();
            };
            const auto shoot = [&](const char* name) {
                shots::settle();
                QApplication::processEvents();
                window.grab().save(out.filePath(QLatin1String(name) + suffix));
            };
            shoot("01-empty");
            document.open(args[2]);
            finish();
            shoot("02-csv");
            document.open(args[3]);
            finish();
            shoot("03-workbook");
            document.open(args[2]);
            finish();
            document.toggleColumn(1);
            document.toggleColumn(3);
            document.setShowAnonymizedPreview(true);
            shots::settle();
            shoot("04-anonymised");
            // The status bar after a save.
            dialogs.saveAnswer = saved.filePath(QStringLiteral("people_anonymised.csv"));
            document.exportFile();
            finish();
            shoot("05-saved");
            // The keyboard focus on the preview grid (without a window manager the window
            // is made active by hand).
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            shots::settle();
            window.preview()->table()->setFocus(Qt::TabFocusReason);
            shoot("06-preview-focus");
            // A file dragged over the open table.
            window.dropOverlay()->show();
            window.dropOverlay()->raise();
            shoot("07-drop-over-table");
            window.dropOverlay()->hide();
            document.open(args[2]);  // left pending: busy without a known fraction
            shots::settle();
            shoot("08-busy");
            finish();
            document.open(QStringLiteral("report.xls"));
            shots::settle();
            if (window.alertBox())
                window.alertBox()->grab().save(out.filePath(QLatin1String("09-alert") + suffix));
            shoot("09-alert-window");
            if (window.alertBox())
                window.alertBox()->close();
            shots::settle();
            // A wide sheet: the column filter, with and without a match.
            document.open(args[4]);
            finish();
            shoot("10-wide");
            window.sidebar()->columnFilter()->setText(QStringLiteral("mail"));
            shoot("11-wide-filtered");
            window.sidebar()->columnFilter()->setText(QStringLiteral("xyz"));
            shoot("12-wide-no-match");
            window.sidebar()->columnFilter()->clear();
            // The question before a save when row 1, taken as the header, holds data.
            sw::ui::QtFileDialogs questions(&window);
            QTimer::singleShot(300, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    box->grab().save(
                        out.filePath(QLatin1String("13-header-row-question") + suffix));
                    box->close();
                }
            });
            const sw::DataTable noHeader(
                sw::DataTable::Rows{{"Anna M\u00fcller", "anna.1@example.org"},
                                    {"Bj\u00f6rn Sch\u00e4fer", "b@example.org"}});
            (void)questions.askAboutHeaderRow(
                {sw::headerCellText(noHeader, {0, sw::PersonalDataKind::names}),
                 sw::headerCellText(noHeader, {1, sw::PersonalDataKind::emailAddresses})});
            shots::settle();
            // The widest sheet, scrolled to its last column (XFD).
            document.open(args[5]);
            finish();
            sw::ui::PreviewTable* grid = window.preview()->table();
            grid->scrollTo(grid->model()->index(0, grid->model()->columnCount() - 1));
            shoot("14-widest-last-column");
        });
}
