// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/application.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

#include "app/app_windows.h"
#include "app/auxiliary_menus.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/document_model.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/qsettings_preferences_store.h"
#include "document/task_runner.h"
#include "product/product_settings.h"
#include "ui/main_window.h"
#include "ui/qt_file_dialogs.h"

namespace sw::app {

void adoptPlatformLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    if (!languages.empty())
        setPreferredLanguages(std::move(languages));
}

void configureApplication(QApplication& application) {
    adoptPlatformLanguages();
    QApplication::setApplicationName(QStringLiteral("schleierwerk"));
    QApplication::setApplicationDisplayName(QString::fromStdString(appDisplayName()));
    QApplication::setApplicationVersion(QString::fromStdString(appVersion()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(product::kAppId));
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo/schleierwerk.svg")));
    (void)application;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return {CommandLine::Action::help, std::nullopt, {}};
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            return {CommandLine::Action::version, std::nullopt, {}};
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) &&
                   argument != QLatin1String("-")) {
            return {CommandLine::Action::error, std::nullopt, argument};
        } else if (line.file) {
            return {CommandLine::Action::error, std::nullopt, argument};
        } else {
            line.file = argument;
        }
    }
    return line;
}

std::string usageText(const QString& programName) {
    return LF("langUsage", QFileInfo(programName).fileName().toStdString()) + "\n";
}

std::string versionText() {
    return appDisplayName() + " " + appVersion() + " (" + appBuild() + ")\n";
}

std::string usageErrorText(const QString& problem) {
    return LF("langUsageError", problem.toStdString()) + "\n";
}

struct Session::Parts {
    QSettingsPreferencesStore preferences{QStringLiteral("schleierwerk"),
                                          QStringLiteral("schleierwerk")};
    ThreadPoolTaskRunner tasks;
    ui::QtFileDialogs dialogs;
    DBusFileRevealer revealer;
    LinuxMailComposer mail;
    DocumentModel document{DocumentModel::Services{preferences, tasks, dialogs, revealer, mail}};
    ui::MainWindow window{document, preferences};
    AppWindows* auxiliary = nullptr;  // owned by `window`
};

Session::Session() : parts_(std::make_unique<Parts>()) {
    parts_->dialogs.setParent(&parts_->window);
    parts_->auxiliary = &addAuxiliaryMenuItems(parts_->window, parts_->preferences);
}

Session::~Session() = default;

ui::MainWindow& Session::window() {
    return parts_->window;
}

void Session::start(const std::optional<QString>& file) {
    parts_->window.show();
    parts_->auxiliary->runStartupChecks();
    if (file)
        parts_->document.open(QFileInfo(QDir::current(), *file).absoluteFilePath());
}

int run(int argc, char* argv[]) {
    // Answer --help and --version before the application object exists: they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    adoptPlatformLanguages();
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::help:
            std::fputs(usageText(arguments.value(0)).c_str(), stdout);
            return 0;
        case CommandLine::Action::version:
            std::fputs(versionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::error:
            std::fputs(usageErrorText(line.problem).c_str(), stderr);
            return 2;
        case CommandLine::Action::run:
            break;
    }
    QApplication application(argc, argv);
    configureApplication(application);
    Session session;
    session.start(line.file);
    return QApplication::exec();
}

}  // namespace sw::app
