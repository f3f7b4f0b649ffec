// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTest>

#include "app/application.h"
#include "core/csv/csv_reader.h"
#include "ui/drop_zone_view.h"
#include "ui/sidebar_view.h"
#include "ui_fixture.h"

namespace sw::app {
namespace {

// Checks the start of the application from the outside in: command line parsing, Qt's
// translations, a session opening its file, and a full open, tick and save in the main window.
// Parsing is a pure table test whose first argument is the program name: "--" makes "-odd.csv" a
// file, "-h" wins over a file already given and drops it, and a second file is an error. The later
// tests share one application object and change process-wide state such as translators and the
// working folder, so they undo those changes before they end. Loading and saving finish only when
// the event loop or the task runner is driven.
TEST(CommandLineTest, ReadsHelpVersionAndOneFile) {
    using A = CommandLine::Action;
    struct Case {
        QStringList arguments;
        A action;
        std::optional<QString> file;
    };
    const Case cases[] = {
        {{"sw"}, A::run, std::nullopt},
        {{"sw", "Kunden.csv"}, A::run, QStringLiteral("Kunden.csv")},
        {{"sw", "--", "-odd.csv"}, A::run, QStringLiteral("-odd.csv")},
        {{"sw", "--help"}, A::help, std::nullopt},
        {{"sw", "a.csv", "-h"}, A::help, std::nullopt},
        {{"sw", "--version"}, A::version, std::nullopt},
        {{"sw", "--bogus"}, A::error, std::nullopt},
        {{"sw", "a.csv", "b.csv"}, A::error, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
    }
    EXPECT_NE(usageText(QStringLiteral("/usr/bin/schleierwerk")).find("schleierwerk [FILE]"),
              std::string::npos);
}

// Qt's own texts follow the chosen language: key names in menus ("Strg+O") and the texts of
// Qt's dialogs and context menus.
TEST(QtTranslations, GermanKeyNamesAndQtsOwnTexts) {
    // The application object must exist before a translator can be installed on it.
    QApplication& application = test::testApplication();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    // The text is looked up on each toString call, so this one sequence reads "Ctrl+O" before the
    // translator is installed and "Strg+O" after it.
    const QKeySequence open(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(installQtTranslations(application, "en"), nullptr) << "English needs none";
    EXPECT_EQ(open.toString(QKeySequence::NativeText), QStringLiteral("Ctrl+O"));
    QTranslator* german = installQtTranslations(application, "de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(open.toString(QKeySequence::NativeText), QStringLiteral("Strg+O"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // The translator acts on the whole process, so it is taken out and deleted here; otherwise
    // later tests would see German key names.
    QCoreApplication::removeTranslator(german);
    delete german;
    // With a folder that holds no catalogue the result is null rather than an empty translator.
    EXPECT_EQ(installQtTranslations(application, "de", QStringLiteral("/nonexistent")), nullptr);
}

// The desktop entry's "schleierwerk %f" and a file manager's "Open with" reach this path.
TEST(SessionTest, OpensTheFileGivenAtStart) {
    test::testApplication();
    test::TempDir dir;
    test::writeFile(dir / "start.csv", "a;b\r\n1;2\r\n");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    // Set before the session is built, so that configuration looked up through this variable lands
    // in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((dir / "config").string()));
    {
        Session session;
        session.start(QStringLiteral("start.csv"));  // relative to the working folder
        // The spy records only signals sent after its construction, so this relies on the title
        // changing once the event loop runs, not inside start(). The wait ends at the first
        // change, or fails after ten seconds.
        QSignalSpy loaded(&session.window(), &QWidget::windowTitleChanged);
        ASSERT_TRUE(loaded.wait(10000));
        EXPECT_EQ(session.window().windowTitle(), QStringLiteral("start.csv"));
        session.window().close();
    }
    // The session has ended with the block above, so the relative path is no longer needed and the
    // folder can be put back.
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace sw::app

namespace sw::ui {
namespace {

// Drives the real window: open a CSV, tick two columns in the sidebar, save through the stubbed
// dialog, and compare the written file with the input.
TEST(EndToEnd, SavesTwoTickedColumnsAnonymisedAndLeavesTheOthersUntouched) {
    test::WindowFixture f;
    const auto source = f.writeCsv(
        "people.csv",
        "id;name;email;city\r\n1;Anna Berg;anna@example.org;Köln\r\n2;Ben Ott;ben@x.de;Graz\r\n"
        "3;;c@y.at;Wien\r\n");
    f.window.dropZone()->chooseButton()->click();  // cancelled: nothing opens
    ASSERT_TRUE(f.dialogs.lastOpen.has_value());
    EXPECT_TRUE(f.dialogs.lastOpen->extensions.contains(QStringLiteral("xlsx")));
    EXPECT_FALSE(f.document.isBusy());
    f.dialogs.openAnswer = QString::fromStdString(source.string());
    f.window.actions().open->trigger();
    // The load is queued in a manual task runner; without this call it would not run and the table
    // would stay empty.
    f.finishWork();
    ASSERT_TRUE(f.document.table().has_value());

    SidebarView* side = f.window.sidebar();
    // Columns count from zero: 1 is name and 2 is email, while id and city stay unticked.
    side->columnList()->checkBoxFor(1)->click();
    side->columnList()->checkBoxFor(2)->click();
    test::settle();
    ASSERT_TRUE(side->saveButton()->isEnabled());

    const auto out = f.dir / "out.csv";
    // The answer must be in place before the click, because the stubbed dialog takes it from here.
    f.dialogs.saveAnswer = QString::fromStdString(out.string());
    side->saveButton()->click();
    f.finishWork();
    ASSERT_FALSE(f.document.alertMessage().has_value())
        << f.document.alertMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(std::filesystem::exists(out));

    // Both files go through the same reader, so cells are compared rather than bytes, and
    // differences in quoting or line ends do not matter.
    const auto input = readCSVFile(source);
    const auto output = readCSVFile(out);
    ASSERT_TRUE(input.has_value());
    ASSERT_TRUE(output.has_value());
    const DataTable& in = input->table;
    const DataTable& written = output->table;
    // Equal row counts are required first, since the loop indexes both tables by the input's rows.
    ASSERT_EQ(written.rowCount(), in.rowCount());
    for (std::size_t row = 0; row < in.rowCount(); ++row) {
        SCOPED_TRACE(row);
        for (std::size_t column : {0u, 3u})
            EXPECT_EQ(written.cell(row, column), in.cell(row, column));
        for (std::size_t column : {1u, 2u}) {
            if (row == 0 || in.cell(row, column).empty())
                EXPECT_EQ(written.cell(row, column), in.cell(row, column));
            else
                EXPECT_NE(written.cell(row, column), in.cell(row, column));
        }
    }
    // Comparing the whole list also proves that the saved file was revealed exactly once.
    EXPECT_EQ(f.revealer.revealed, QStringList{QString::fromStdString(out.string())});
}

}  // namespace
}  // namespace sw::ui
