// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Renders the main window in its main states into PNG files, in a light and a dark palette:
//   window_shots OUTPUT_FOLDER CSV_FILE XLSX_FILE
// Run under a real display (Xvfb); see scripts/screenshots.sh. Not installed.
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "document/document_model.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "shot_support.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    const char* usage = "usage: window_shots OUTPUT_FOLDER CSV_FILE XLSX_FILE\n";
    return shots::renderInBothPalettes(
        argc, argv, 3, usage, [](const QDir& out, const QString& suffix, const QStringList& args) {
            sw::InMemoryPreferencesStore preferences;
            sw::ManualTaskRunner tasks;
            sw::FakeFileDialogs dialogs;
            sw::FakeFileRevealer revealer;
            sw::FakeMailComposer mail;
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
            shoot("1-empty");
            document.open(args[2]);
            finish();
            shoot("2-csv");
            document.open(args[3]);
            finish();
            shoot("3-workbook");
            document.open(args[2]);
            finish();
            document.toggleColumn(1);
            document.toggleColumn(3);
            document.setShowAnonymizedPreview(true);
            shots::settle();
            shoot("4-anonymised");
            document.open(args[2]);  // left pending: busy without a known fraction
            shots::settle();
            shoot("5-busy");
            finish();
            document.open(QStringLiteral("report.xls"));
            shots::settle();
            if (window.alertBox())
                window.alertBox()->grab().save(out.filePath(QLatin1String("6-alert") + suffix));
            shoot("6-alert-window");
            if (window.alertBox())
                window.alertBox()->close();
            shots::settle();
        });
}
