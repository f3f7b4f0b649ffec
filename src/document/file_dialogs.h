// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The open and save dialogs, behind an interface so that the document model runs without
// windows. The widget implementation lives with the views; tests have a fake of their own.
// Modal: each call returns when the user is done (the event loop keeps running meanwhile, so
// background results may arrive while a dialog is open).

#include <QString>
#include <QStringList>
#include <optional>
#include <set>

namespace sw {

struct OpenDialogRequest {
    QString title;
    QStringList extensions;  // lower case, without the dot ("csv", "xlsx")
};

struct SaveDialogRequest {
    QString title;
    QString folder;        // the folder shown first (the source file's)
    QString proposedName;  // the file name filled in
    QString extension;     // the output format's extension, lower case, without the dot
    // The dialog does not ask before replacing an existing file: the model checks the name
    // first (the source is refused) and then asks through confirmReplace.
};

// What the user said when asked, before a save or an e-mail, about something that may leak
// personal data (columns not ticked, a header row that holds data).
enum class ExportQuestionAnswer {
    cancel,                  // go back and tick them
    proceed,                 // save or send anyway
    proceedAndDontAskAgain,  // and do not ask again for this file
};

// Whether to go on after `answer`; "do not ask again" adds `file` to `questionOff`.
[[nodiscard]] inline bool goesOn(ExportQuestionAnswer answer, const QString& file,
                                 std::set<QString>& questionOff) {
    if (answer == ExportQuestionAnswer::proceedAndDontAskAgain)
        questionOff.insert(file);
    return answer != ExportQuestionAnswer::cancel;
}

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen file, or nothing when cancelled.
    [[nodiscard]] virtual std::optional<QString> chooseFileToOpen(
        const OpenDialogRequest& request) = 0;
    // The chosen destination, or nothing when cancelled.
    [[nodiscard]] virtual std::optional<QString> chooseSaveLocation(
        const SaveDialogRequest& request) = 0;
    // Asks whether the existing file `path` may be replaced. True to replace.
    [[nodiscard]] virtual bool confirmReplace(const QString& path) = 0;
    // Before a save or an e-mail: the columns named (as the window shows them) look like
    // personal data but are not ticked. Asks whether to go on, offering not to ask again.
    [[nodiscard]] virtual ExportQuestionAnswer askAboutUntickedColumns(
        const QStringList& columnNames) = 0;
    // Before a save or an e-mail: row 1 is taken as the header, so it is copied as it is, but
    // the cells named (as headerCellText names them) look like data. Asks whether to go on,
    // offering not to ask again.
    [[nodiscard]] virtual ExportQuestionAnswer askAboutHeaderRow(const QStringList& cells) = 0;
};

}  // namespace sw
