// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/qt_file_dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/text/localization.h"

namespace sw::ui {

namespace {
// Runs Qt's open and save dialogs and the questions asked around an export, and turns the user's
// answer into a path, a bool or an ExportQuestionAnswer. Lists of extensions become named filter
// strings, which are handed to a QFileDialog that lives on the stack for one call. The dialogs run
// in exec, so a caller gets control back once the user has answered. Anything but a positive
// answer comes back as nullopt, false or cancel.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}
}  // namespace

QString nameFilterFor(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns << QStringLiteral("*.") + extension.toLower();
        patterns << QStringLiteral("*.") + extension.toUpper();
    }
    return patterns.join(QLatin1Char(' '));
}

namespace {

// The kind of file an extension stands for, as the key of its filter's name.
std::string_view kindKey(const QString& extension) {
    // The comparison ignores case, so "XLSX" and "xlsx" land in the same kind.
    const QString lower = extension.toLower();
    if (lower == QLatin1String("csv"))
        return "langFilterCsv";
    if (lower == QLatin1String("tsv") || lower == QLatin1String("txt"))
        return "langFilterText";
    if (lower == QLatin1String("xlsx") || lower == QLatin1String("xlsm"))
        return "langFilterWorkbooks";
    // An empty key means the extension has no kind of its own: it still counts in the combined
    // filter but gets no separate entry.
    return {};
}

QString named(const QString& name, const QStringList& extensions) {
    // Qt takes the patterns from between the parentheses, so the name "Text" with {tsv, txt} gives
    // "Text (*.tsv *.TSV *.txt *.TXT)".
    return name + QStringLiteral(" (") + nameFilterFor(extensions) + QLatin1Char(')');
}

QString allFiles() {
    return text("langFilterAllFiles") + QStringLiteral(" (*)");
}

}  // namespace

QStringList openNameFilters(const QStringList& extensions) {
    QStringList filters;
    // Without extensions the combined filter would have nothing between its parentheses, so the
    // catch-all stands alone.
    if (extensions.isEmpty())
        return {allFiles()};
    filters << named(text("langFilterTables"), extensions);
    // A vector keeps the kinds in order of first appearance, which a map would sort by key. For
    // {csv, xlsx, tsv, xlsm} it ends as CSV {csv}, workbooks {xlsx, xlsm}, text {tsv}; with the
    // combined and catch-all filters that makes five entries.
    std::vector<std::pair<std::string_view, QStringList>> kinds;
    for (const QString& extension : extensions) {
        const std::string_view key = kindKey(extension);
        if (key.empty())
            continue;
        auto kind = std::find_if(kinds.begin(), kinds.end(),
                                 [key](const auto& entry) { return entry.first == key; });
        if (kind == kinds.end())
            kinds.push_back({key, {extension}});
        else
            kind->second << extension;
    }
    for (const auto& [key, members] : kinds)
        filters << named(text(key), members);
    filters << allFiles();
    return filters;
}

QStringList saveNameFilters(const QString& extension) {
    const QString lower = extension.toLower();
    // A format without a translated name is named by its extension: "ods" gives "ODS (*.ods
    // *.ODS)".
    const QString name = lower == QLatin1String("xlsx")  ? text("langFilterXlsx")
                         : lower == QLatin1String("csv") ? text("langFilterCsv")
                                                         : extension.toUpper();
    return {named(name, {extension}), allFiles()};
}

std::optional<QString> QtFileDialogs::chooseFileToOpen(const OpenDialogRequest& request) {
    QFileDialog dialog(parent_, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(openNameFilters(request.extensions));
    // The list is checked as well as the result, because constFirst needs at least one element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void prepareSaveDialog(QFileDialog& dialog, const SaveDialogRequest& request) {
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The model asks before replacing, after it has checked that the name is not the source's.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    // With no extension the dialog keeps its own filters and adds no suffix to what the user
    // types.
    if (!request.extension.isEmpty()) {
        dialog.setNameFilters(saveNameFilters(request.extension));
        // Qt appends this to a name typed without a suffix, so "report" comes back as "report.csv"
        // for the extension "csv".
        dialog.setDefaultSuffix(request.extension);
    }
    // The name follows the folder, so that it is proposed inside that folder.
    dialog.selectFile(request.proposedName);
}

std::optional<QString> QtFileDialogs::chooseSaveLocation(const SaveDialogRequest& request) {
    QFileDialog dialog(parent_);
    prepareSaveDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtFileDialogs::confirmReplace(const QString& path) {
    QMessageBox box(
        QMessageBox::Question, text("langNotice"),
        QString::fromStdString(LF("langReplaceFile", QFileInfo(path).fileName().toStdString())),
        QMessageBox::NoButton, parent_);
    // The text contains a file name; as plain text, characters such as "<b>" in it are shown and
    // not read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(text("langReplace"), QMessageBox::AcceptRole);
    box.addButton(text("langCancel"), QMessageBox::RejectRole);
    box.exec();
    // Comparing with the one accepting button makes every other way of closing the box count as a
    // refusal. The cast brings both pointers to the same type.
    return box.clickedButton() == static_cast<QAbstractButton*>(replace);
}

ExportQuestionAnswer QtFileDialogs::askToGoOn(const QString& question) {
    QMessageBox box(QMessageBox::Warning, text("langNotice"), question, QMessageBox::NoButton,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* proceed = box.addButton(text("langHintContinue"), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(text("langCancel"), QMessageBox::RejectRole);
    // Return on the freshly opened box therefore cancels, and going on takes a deliberate choice.
    box.setDefaultButton(back);
    auto* dontAsk = new QCheckBox(text("langHintDontAskAgain"), &box);
    box.setCheckBox(dontAsk);
    box.exec();
    // The tick is looked at after this test, so ticking "don't ask again" and then cancelling
    // suppresses nothing.
    if (box.clickedButton() != static_cast<QAbstractButton*>(proceed))
        return ExportQuestionAnswer::cancel;
    return dontAsk->isChecked() ? ExportQuestionAnswer::proceedAndDontAskAgain
                                : ExportQuestionAnswer::proceed;
}

ExportQuestionAnswer QtFileDialogs::askAboutUntickedColumns(const QStringList& columnNames) {
    return askToGoOn(QString::fromStdString(
        LF("langHintUntickedQuestion", columnNames.join(QStringLiteral(", ")).toStdString())));
}

ExportQuestionAnswer QtFileDialogs::askAboutHeaderRow(const QStringList& cells) {
    return askToGoOn(QString::fromStdString(LF("langHeaderRowQuestion",
                                               cells.join(QStringLiteral(", ")).toStdString(),
                                               L("langHeaderRow"))));
}

}  // namespace sw::ui
