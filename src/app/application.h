// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The application shell: the application object's identity, the command line, and the objects
// that live for the whole run (the preferences store, the services, the one document model and
// the main window).

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>

namespace sw::ui {
class MainWindow;
}

namespace sw::app {

// Tells the engine's text lookup which languages the platform locale prefers.
void adoptPlatformLanguages();

// Sets up the application object: names, languages (ours and Qt's own), the locale numbers
// are grouped in, desktop file name, quitting with the last window.
void configureApplication(QApplication& application);

// Loads Qt's own texts (its dialogs, "Yes"/"No", key names such as "Strg+O") for `language`
// ("de" or "en") from `folder` (Qt's translations folder when empty) into `application`.
// English needs none.
// Returns the translator installed (owned by `application`), or null when none was needed
// or the translation is not installed.
QTranslator* installQtTranslations(QApplication& application, std::string_view language,
                                   const QString& folder = {});

// What the command line asks for.
struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    std::optional<QString> file;  // the file to open at start (as given, not yet checked)
    QString problem;              // for `error`: the argument that was not understood
};

// Reads `arguments` (the program name first): "--help"/"-h", "--version"/"-v", at most one
// file; "--" ends the options, so a file named "-x" can be opened. Anything else is an error.
[[nodiscard]] CommandLine parseCommandLine(const QStringList& arguments);

// The text printed for --help and --version (localised), and for an error.
[[nodiscard]] std::string usageText(const QString& programName);
[[nodiscard]] std::string versionText();
[[nodiscard]] std::string usageErrorText(const QString& problem);

// The running application: owns the store, the services, the document model and the window.
class Session {
  public:
    // Uses the user's preferences store and the real platform services.
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] ui::MainWindow& window();
    // Shows the window where it was last time and opens `file` when given (relative paths
    // against the working folder).
    void start(const std::optional<QString>& file);
    // Brings the window forward (a later start asked for it) and opens `file` when given.
    void bringForward(const std::optional<QString>& file, const QString& activationToken);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The whole program: parses the command line (answering --help and --version on standard
// output), starts a session and runs the event loop. Returns the exit code.
int run(int argc, char* argv[]);

}  // namespace sw::app
