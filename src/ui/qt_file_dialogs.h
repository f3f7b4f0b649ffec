// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The open and save dialogs as Qt's file dialogs (the desktop's own through the platform theme
// or portal where there is one).

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

#include "document/file_dialogs.h"

namespace sw::ui {

class QtFileDialogs final : public FileDialogs {
  public:
    // `parent` (may be null or go away) is the window the dialogs are modal to.
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<QString> chooseFileToOpen(const OpenDialogRequest& request) override;
    std::optional<QString> chooseSaveLocation(const SaveDialogRequest& request) override;
    bool confirmReplace(const QString& path) override;
    ExportQuestionAnswer askAboutUntickedColumns(const QStringList& columnNames) override;
    ExportQuestionAnswer askAboutHeaderRow(const QStringList& cells) override;

  private:
    // A warning with `question`, Continue and Cancel (the default) and "don't ask again".
    ExportQuestionAnswer askToGoOn(const QString& question);
    QPointer<QWidget> parent_;
};

// The patterns for a list of extensions: "*.csv *.CSV *.xlsx *.XLSX" (both cases, since
// Linux file names are case-sensitive).
[[nodiscard]] QString nameFilterFor(const QStringList& extensions);

// The named filters of the open dialog: first every table the program reads ("Tables (…)"),
// then one per kind of file in the order the kinds first appear (CSV, text, workbooks), then
// "All files (*)". Names matter: the desktop portal drops a filter that has none.
[[nodiscard]] QStringList openNameFilters(const QStringList& extensions);
// The named filters of the save dialog: the format's own, then "All files (*)".
[[nodiscard]] QStringList saveNameFilters(const QString& extension);

// Sets `dialog` up for `request`: a save dialog in the folder with the proposed name, the
// format's filter and extension, and without its own question about replacing a file.
void prepareSaveDialog(QFileDialog& dialog, const SaveDialogRequest& request);

}  // namespace sw::ui
