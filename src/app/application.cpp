// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/application.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>
#include <cstdio>

#include "app/app_windows.h"
#include "app/auxiliary_menus.h"
#include "app/single_instance.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/attachment_folder.h"
#include "document/count_text.h"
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
    // An empty list from the platform leaves the languages set before untouched.
    if (!languages.empty())
        setPreferredLanguages(std::move(languages));
}

// Any language but "de" returns null at once, because Qt's built-in texts are English.
QTranslator* installQtTranslations(QApplication& application, std::string_view language,
                                   const QString& folder) {
    if (language != "de")
        return nullptr;
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), from)) {
        // A translator that failed to load is deleted here, or it would stay as an unused child
        // until the application ends.
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// The languages must be adopted first, because the interface language computed from them selects
// both Qt's translation and the number locale.
void configureApplication(QApplication& application) {
    adoptPlatformLanguages();
    const std::string_view language = internal::uiLanguage(preferredLanguages());
    // Without Qt's own German texts its dialogs stay English; everything else still works.
    (void)installQtTranslations(application, language);
    QLocale::setDefault(numberLocale(QLocale::system(), language));
    QApplication::setApplicationName(QStringLiteral("schleierwerk"));
    QApplication::setApplicationDisplayName(QString::fromStdString(appDisplayName()));
    QApplication::setApplicationVersion(QString::fromStdString(appVersion()));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(product::kAppId));
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo/schleierwerk.svg")));
}

// Arguments are read left to right and the first decisive one wins: "a.xlsx --help" gives help and
// forgets the file, while "-x --help" is an error about "-x".
CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            // Only the first "--" is swallowed. A second one is taken as a file name, as is
            // anything else after the first.
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return {CommandLine::Action::help, std::nullopt, {}};
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            return {CommandLine::Action::version, std::nullopt, {}};
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) &&
                   argument != QLatin1String("-")) {
            // A lone "-" does not get here; it is taken as a file name.
            return {CommandLine::Action::error, std::nullopt, argument};
        } else if (line.file) {
            // A second file is refused, and the problem reported is that second name.
            return {CommandLine::Action::error, std::nullopt, argument};
        } else {
            line.file = argument;
        }
    }
    return line;
}

std::string usageText(const QString& programName) {
    // Only the last part of the path is printed, so "/usr/bin/tool" appears as "tool".
    return LF("langUsage", QFileInfo(programName).fileName().toStdString()) + "\n";
}

std::string versionText() {
    return appDisplayName() + " " + appVersion() + " (" + appBuild() + ")\n";
}

std::string usageErrorText(const QString& problem) {
    return LF("langUsageError", problem.toStdString()) + "\n";
}

// The order of members matters: the document is built from the five objects above it and the
// window from the document. Destruction runs the other way, so the window goes first and the
// objects it was built on go after it.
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
    // The dialogs are built before the window, so their parent can only be set once all parts
    // exist.
    parts_->dialogs.setParent(&parts_->window);
    parts_->auxiliary = &addAuxiliaryMenuItems(parts_->window, parts_->preferences);
}

// Defined here because the unique_ptr needs the complete Parts type to delete it.
Session::~Session() = default;

ui::MainWindow& Session::window() {
    return parts_->window;
}

// The saved state is restored before the window is shown, so it does not appear in one place and
// then move. The startup checks only start a timer here, so opening the file does not wait for
// them.
void Session::start(const std::optional<QString>& file) {
    parts_->window.restoreWindowState();
    parts_->window.show();
    parts_->auxiliary->runStartupChecks();
    if (file)
        parts_->document.open(QFileInfo(QDir::current(), *file).absoluteFilePath());
}

// Unlike start(), this opens the path as given. A relative path would be resolved against this
// process's working folder and not that of the later start, so run() makes it absolute before
// handing it over.
void Session::bringForward(const std::optional<QString>& file, const QString& activationToken) {
    ui::MainWindow& window = parts_->window;
    // Wayland raises a window only with the token of the start that asked for it.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    // Only the minimized flag is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (file)
        parts_->document.open(*file);
}

int run(int argc, char* argv[]) {
    // Answer --help and --version before the application object exists: they need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Needed before the command line is answered, because the help and error texts are localised.
    // configureApplication() does it again later.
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
    // Resolved before the instance check, since the path may go to a process with another working
    // folder: "a.xlsx" started in /home/u is handed over as "/home/u/a.xlsx".
    const std::optional<QString> file =
        line.file ? std::optional(QFileInfo(QDir::current(), *line.file).absoluteFilePath())
                  : std::nullopt;

    // A window is open already: hand it the file, or ask it to come forward, and end.
    Session* running = nullptr;
    // The service has to exist before the session, because the claim below decides whether a
    // session is made at all. The pointer is captured by reference and stays null until then,
    // which the check inside allows for.
    InstanceService service([&running](const Activation& request) {
        if (running)
            running->bringForward(request.file, request.activationToken);
    });
    // The token of this start goes along with the request, so that the window already open may
    // come to the front. The older startup variable is read only when the first is unset or empty.
    QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (token.isEmpty())
        token = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (claimOrHandOver(QDBusConnection::sessionBus(), QString::fromUtf8(product::kAppId), service,
                        {file, token}) == InstanceRole::handedOver)
        return 0;

    // Attachments of e-mails long sent: their mail programs have read them by now.
    QThreadPool::globalInstance()->start(
        [root = defaultAttachmentRoot()] { (void)removeStaleAttachmentFolders(root); });
    // Reached only when no other instance took the request, so a start that was handed over never
    // creates a window or opens the preferences.
    Session session;
    running = &session;
    session.start(file);
    return QApplication::exec();
}

}  // namespace sw::app
