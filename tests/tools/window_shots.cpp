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
#include "ui/main_window.h"

namespace {

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2d, 0x31));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Base, QColor(0x1f, 0x21, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x35, 0x3a));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Highlight, QColor(0x4a, 0x90, 0xe2));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x55, 0x58, 0x5e));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9c, 0xa0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x82, 0x86));
    return p;
}

void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: window_shots OUTPUT_FOLDER CSV_FILE XLSX_FILE\n", stderr);
        return 2;
    }
    const QDir out(args[1]);
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png");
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
                settle();
            }
            settle();
        };
        const auto shoot = [&](const char* name) {
            settle();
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
        settle();
        shoot("4-anonymised");
        document.open(args[2]);  // left pending: busy without a known fraction
        settle();
        shoot("5-busy");
        finish();
        document.open(QStringLiteral("report.xls"));
        settle();
        if (window.alertBox())
            window.alertBox()->grab().save(out.filePath(QLatin1String("6-alert") + suffix));
        shoot("6-alert-window");
        if (window.alertBox())
            window.alertBox()->close();
        settle();
    }
    return 0;
}
