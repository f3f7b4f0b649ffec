// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The state of the main window: the open file and its table, the user's choices, the preview
// rows, the busy state and the messages; and the operations the views call. Every field has a
// getter and a change signal; views hold no document state of their own. Main thread only.
//
// The model is the one object the views bind to; it composes the parts that do the work:
//   OpenDocument       the file, workbook, sheet and table on screen
//   ColumnSelection    the ticked columns and the personal-data hints
//   HeaderRowQuestion  whether a row 1 taken as the header holds data
//   PreviewCells       the preview, its cells made as the view asks for them
//   ExportFlow         save and e-mail, from the snapshot to the file in place
//   JobTracker         every background job, and whether its result is still current
// Only the latest load and the latest sheet read count: a result that is no longer current
// (another file opened, another sheet chosen, the file closed, Cancel) is dropped silently.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "core/anonymize/anonymizer.h"
#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"
#include "document/column_selection.h"
#include "document/document_settings.h"
#include "document/export_flow.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/header_row_question.h"
#include "document/job_tracker.h"
#include "document/mail_composer.h"
#include "document/open_document.h"
#include "document/preferences_store.h"
#include "document/preview_builder.h"
#include "document/task_runner.h"
#include "workbook/output_format.h"

namespace sw {

class DocumentModel : public QObject {
    Q_OBJECT
  public:
    // The services the model reaches the outside through. All must outlive the model.
    struct Services {
        PreferencesStore& preferences;
        TaskRunner& tasks;
        FileDialogs& dialogs;
        FileRevealer& revealer;
        MailComposer& mail;
        // Where e-mail attachment folders are made; empty for the default
        // ($XDG_RUNTIME_DIR, else the user's cache folder). Tests pass their own.
        QString attachmentRoot = {};
        // The current year, for judging which dates can be birth dates; empty for the
        // system clock's.
        std::function<int()> currentYear = {};
        // Where the personal-data hints are found; `tasks` when null. Lets tests finish loads
        // and hint searches independently.
        TaskRunner* hintTasks = nullptr;
    };

    // The preview's limits (see preview_builder.h).
    static constexpr std::size_t kPreviewRowLimit = ::sw::kPreviewRowLimit;
    static constexpr qsizetype kPreviewCellLimit = ::sw::kPreviewCellLimit;

    // Reads the stored settings.
    explicit DocumentModel(Services services, QObject* parent = nullptr);
    ~DocumentModel() override;

    // --- Fields ---
    // The open file; empty when none is open.
    [[nodiscard]] const QString& filePath() const { return document_.filePath(); }
    [[nodiscard]] bool hasFile() const { return document_.isOpen(); }
    // The last path component of the open file; empty when none is open.
    [[nodiscard]] QString fileName() const { return document_.fileName(); }
    // The table on screen: the CSV content, or the selected sheet of a workbook.
    [[nodiscard]] const std::optional<DataTable>& table() const { return document_.table(); }
    [[nodiscard]] const QStringList& sheetNames() const { return document_.sheetNames(); }
    [[nodiscard]] int selectedSheet() const { return selectedSheet_; }
    [[nodiscard]] bool hasHeaderRow() const { return settings_.hasHeaderRow; }
    [[nodiscard]] const std::set<std::int64_t>& selectedColumns() const {
        return selection_.selected();
    }
    [[nodiscard]] AnonymizerOptions options() const { return settings_.options; }
    [[nodiscard]] bool showAnonymizedPreview() const { return showAnonymizedPreview_; }
    [[nodiscard]] OutputFormat outputFormat() const { return settings_.outputFormat; }
    [[nodiscard]] char csvDelimiter() const { return settings_.csvDelimiter; }
    // The preview of the table on screen (no rows without one), rebuilt by refreshPreview.
    [[nodiscard]] const PreviewCells& preview() const { return preview_; }
    // True while any load, sheet read, export or e-mail preparation runs, and while a save or
    // e-mail waits for the hints of a wide sheet.
    [[nodiscard]] bool isBusy() const { return jobs_.isBusy(); }
    // The alert to show now; the view calls dismissAlert() when the user closes it, and the
    // next queued alert, if any, takes its place.
    [[nodiscard]] const std::optional<QString>& alertMessage() const {
        return alerts_.empty() ? noAlert_ : alerts_.front();
    }
    [[nodiscard]] const std::optional<QString>& statusMessage() const { return statusMessage_; }
    // The file the status message tells of (a saved copy, an e-mail's attachment), which the
    // user may want to see in the file browser; empty for other messages. Changes with the
    // message.
    [[nodiscard]] const QString& statusFile() const { return statusFile_; }
    // The fraction done of the most recently started load, sheet read or export, 0 to 1;
    // nothing when it does not report progress or nothing runs.
    [[nodiscard]] std::optional<double> progress() const { return jobs_.progress(); }

    // --- Derived values ---
    [[nodiscard]] std::int64_t columnCount() const { return document_.columnCount(); }
    [[nodiscard]] std::int64_t dataRowCount() const;
    [[nodiscard]] QStringList columnNames() const;
    // Spreadsheet column letters of a zero-based index: 0 → A, 25 → Z, 26 → AA.
    [[nodiscard]] static QString columnLetters(std::int64_t index);

    // --- Personal-data hints ---
    // One hint per column of the table: why it looks like personal data, if it does.
    // Recomputed when the table or the header setting changes. Hints only: they never tick a
    // column themselves.
    [[nodiscard]] const std::vector<ColumnHint>& columnHints() const { return selection_.hints(); }
    // The reasons for `column` as one text; empty when it does not look personal.
    [[nodiscard]] QString columnHintText(std::int64_t column) const;
    // The columns that look personal and are not ticked, ascending.
    [[nodiscard]] std::vector<std::int64_t> untickedSuggestedColumns() const;
    // Ticks the columns that look personal, beside those ticked already (the user's command).
    void selectSuggestedColumns();

    // --- Setters with effects ---
    void setHasHeaderRow(bool value);          // stores it; refreshes the preview
    void setOptions(AnonymizerOptions value);  // stores both; refreshes the preview
    void setConsistentMapping(bool value);
    void setKeepSpecialCharacters(bool value);
    void setShowAnonymizedPreview(bool value);  // refreshes the preview
    void setOutputFormat(OutputFormat value);   // stores it
    // Stores it; a delimiter other than ; , tab | is taken as ;.
    void setCsvDelimiter(char value);
    // A different sheet of an open workbook is read in the background.
    void setSelectedSheet(int index);
    // No effect of its own: call schedulePreviewRefresh() afterwards.
    void setSelectedColumns(std::set<std::int64_t> columns);

    // --- Operations ---
    void showOpenPanel();
    // Checks the extension and starts loading `path`. An open that fails in any way (a name
    // refused, a file that cannot be read or holds no data) alerts and leaves the document
    // shown before as it was; a workbook whose first sheet is empty opens with a status.
    void open(const QString& path);
    void selectAllColumns();
    void toggleColumn(std::int64_t index);
    void closeFile();
    void schedulePreviewRefresh();
    void refreshPreview();
    // Save and e-mail take their snapshot at once. While the hints are still being found, they
    // wait for them (busy meanwhile) before asking about ticked-off personal columns.
    void exportFile();
    void emailFile();
    // Stops waiting for every running load, sheet read, export and e-mail preparation, and
    // drops a save or e-mail still waiting for the hints: a cancelled load keeps the document
    // shown, a cancelled export leaves nothing at its destination.
    void cancel();
    // Closes the alert shown; the next queued one follows.
    void dismissAlert();
    void clearStatusMessage();
    // Shows statusFile() selected in the file browser.
    void revealStatusFile();

  signals:
    void filePathChanged();
    void tableChanged();
    void sheetNamesChanged();
    void selectedSheetChanged();
    void hasHeaderRowChanged();
    void selectedColumnsChanged();
    void optionsChanged();
    void showAnonymizedPreviewChanged();
    void outputFormatChanged();
    void csvDelimiterChanged();
    void previewChanged();
    void isBusyChanged();
    void alertMessageChanged();
    void statusMessageChanged();
    void progressChanged();
    void columnHintsChanged();

  private:
    void raiseAlert(QString message);
    void tell(FlowMessage message);
    void setStatus(std::optional<QString> message, QString file = {});
    void storeWriteResult(const PreferencesWriteResult& result);
    // After the table on screen changed: its hints follow from the background, a save or
    // e-mail waiting for the old one's is dropped.
    void tableReplaced();
    void setSelectedColumnsAndNotify(std::set<std::int64_t> columns);
    void setSheetIndexSilently(int index);
    void setSheetNames(const QStringList& before);
    void applyLoaded(LoadedDocument document, const QString& path);
    void startSheetRead(int index);
    // The status after the table on screen was read: whether it is empty, how many cells
    // could not be read.
    void reportSheetRead(std::uint64_t unreadableCells);
    void startExportAction(ExportAction action);
    [[nodiscard]] std::optional<ExportSnapshot> takeSnapshot();

    Services services_;
    JobTracker jobs_;  // first in, last out: the parts below hold on to it
    OpenDocument document_;
    ColumnSelection selection_;
    HeaderRowQuestion headerRow_;
    ExportFlow flow_;
    DocumentSettings settings_;
    int selectedSheet_ = 0;  // the picker's value; document_.shownSheet() is on screen
    bool showAnonymizedPreview_ = false;
    PreviewCells preview_;
    bool previewRefreshScheduled_ = false;
    std::deque<std::optional<QString>> alerts_;
    const std::optional<QString> noAlert_;
    std::optional<QString> statusMessage_;
    QString statusFile_;
};

}  // namespace sw
