// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A main window over a document model with fake services, for offscreen widget tests. Loads
// run when the test says so (ManualTaskRunner), then their results are delivered.

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "document/document_model.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"

namespace sw::test {

// The one application object of the test executable.
inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        auto* made = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return made;
    }();
    return *application;
}

inline void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct WindowFixture {
    WindowFixture() {
        window.resize(1100, 700);
        window.show();
        settle();
    }

    // Opens `path` and lets the load finish.
    void load(const std::filesystem::path& path) {
        document.open(QString::fromStdString(path.string()));
        finishWork();
    }
    void finishWork() {
        for (int round = 0; round < 10 && tasks.pendingCount() > 0; ++round) {
            tasks.runAll();
            settle();
        }
        settle();
    }
    std::filesystem::path writeCsv(std::string_view name, std::string_view bytes) {
        const std::filesystem::path path = dir / name;
        writeFile(path, bytes);
        return path;
    }

    // First member: the application object exists before any widget.
    QApplication& application = testApplication();
    TempDir dir;
    InMemoryPreferencesStore preferences;
    ManualTaskRunner tasks;
    ImmediateTaskRunner hintTasks;  // hints at once: these tests do not race them
    FakeFileDialogs dialogs;
    FakeFileRevealer revealer;
    FakeMailComposer mail;
    DocumentModel document{
        DocumentModel::Services{.preferences = preferences,
                                .tasks = tasks,
                                .dialogs = dialogs,
                                .revealer = revealer,
                                .mail = mail,
                                .attachmentRoot = QString::fromStdString(dir.path().string()),
                                .hintTasks = &hintTasks}};
    ui::MainWindow window{document, preferences};
};

}  // namespace sw::test
