// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The state of the main window: the open file and its table, the user's choices, the preview
// rows, the busy state and the messages; and the operations the views call. Every field has a
// getter and a change signal; views hold no document state of their own. Main thread only.
//
// Loading, sheet reads and exports run through the TaskRunner and install their result on
// the main thread. Only the latest load and the latest sheet read count: a result that is no
// longer current (another file opened, another sheet chosen, the file closed) is dropped
// silently. Export and e-mail work on a snapshot taken when the action starts.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

#include "core/anonymize/anonymizer.h"
#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "workbook/output_format.h"

namespace sw {

class XLSXDocument;
struct LoadedDocument;

namespace internal {
struct JobControl;
}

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

    // The preview shows at most this many rows, of each row at most this many cells, and of
    // each cell at most this many characters (followed by "…" when cut). The limits keep a
    // rebuild within a frame whatever the table's shape: a preview row of a 16 384-column
    // sheet holds its first kPreviewColumnLimit cells.
    static constexpr std::size_t kPreviewRowLimit = 200;
    static constexpr std::size_t kPreviewColumnLimit = 256;
    static constexpr qsizetype kPreviewCellLimit = 2000;

    // Reads the stored settings.
    explicit DocumentModel(Services services, QObject* parent = nullptr);
    ~DocumentModel() override;

    // --- Fields ---
    // The open file; empty when none is open.
    [[nodiscard]] const QString& filePath() const { return filePath_; }
    [[nodiscard]] bool hasFile() const { return !filePath_.isEmpty(); }
    // The last path component of the open file; empty when none is open.
    [[nodiscard]] QString fileName() const;
    // The table on screen: the CSV content, or the selected sheet of a workbook.
    [[nodiscard]] const std::optional<DataTable>& table() const { return table_; }
    [[nodiscard]] const QStringList& sheetNames() const { return sheetNames_; }
    [[nodiscard]] int selectedSheet() const { return selectedSheet_; }
    [[nodiscard]] bool hasHeaderRow() const { return hasHeaderRow_; }
    [[nodiscard]] const std::set<std::int64_t>& selectedColumns() const { return selectedColumns_; }
    [[nodiscard]] AnonymizerOptions options() const { return options_; }
    [[nodiscard]] bool showAnonymizedPreview() const { return showAnonymizedPreview_; }
    [[nodiscard]] OutputFormat outputFormat() const { return outputFormat_; }
    [[nodiscard]] char csvDelimiter() const { return csvDelimiter_; }
    [[nodiscard]] const std::vector<QStringList>& previewRows() const { return previewRows_; }
    // True while any load, sheet read, export or e-mail preparation runs, and while a save or
    // e-mail waits for the hints of a wide sheet.
    [[nodiscard]] bool isBusy() const { return busyCount_ > 0; }
    // The alert to show now; the view calls dismissAlert() when the user closes it, and the
    // next queued alert, if any, takes its place.
    [[nodiscard]] const std::optional<QString>& alertMessage() const {
        return alerts_.empty() ? noAlert_ : alerts_.front();
    }
    [[nodiscard]] const std::optional<QString>& statusMessage() const { return statusMessage_; }
    // The fraction done of the most recently started load, sheet read or export, 0 to 1;
    // nothing when it does not report progress or nothing runs.
    [[nodiscard]] std::optional<double> progress() const { return progress_; }

    // --- Derived values ---
    [[nodiscard]] std::int64_t columnCount() const;
    // The number of columns the preview rows cover: columnCount(), at most kPreviewColumnLimit.
    [[nodiscard]] std::int64_t previewColumnCount() const;
    [[nodiscard]] std::int64_t dataRowCount() const;
    [[nodiscard]] QStringList columnNames() const;
    // Spreadsheet column letters of a zero-based index: 0 → A, 25 → Z, 26 → AA.
    [[nodiscard]] static QString columnLetters(std::int64_t index);

    // --- Personal-data hints ---
    // One hint per column of the table: why it looks like personal data, if it does.
    // Recomputed when the table or the header setting changes. Hints only: they never tick a
    // column themselves.
    [[nodiscard]] const std::vector<ColumnHint>& columnHints() const { return columnHints_; }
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
    // Checks the extension and starts loading `path`.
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
    void previewRowsChanged();
    void isBusyChanged();
    void alertMessageChanged();
    void statusMessageChanged();
    void progressChanged();
    void columnHintsChanged();

  private:
    struct ExportSnapshot;
    enum class ExportAction { save, email };
    // A save or e-mail started while the hints were still being found.
    struct WaitingAction {
        ExportAction action;
        std::shared_ptr<ExportSnapshot> snapshot;
        std::shared_ptr<internal::JobControl> job;  // holds the busy state meanwhile
    };
    // Hints found off the main thread, and the options they were found with.
    struct ReadyHints {
        PersonalDataOptions options;
        std::vector<ColumnHint> hints;
    };

    void raiseAlert(QString message);
    // The options the hints are found with now.
    [[nodiscard]] PersonalDataOptions hintOptions() const;
    // The columns that look personal and are not among `ticked`, ascending.
    [[nodiscard]] std::vector<std::int64_t> untickedSuggestedColumns(
        const std::set<std::int64_t>& ticked) const;
    // Installs `ready` hints, or none when there is no table.
    void updateColumnHints(std::vector<ColumnHint> ready);
    // Finds the hints for the table on screen with the current options on the task runner and
    // installs them when they arrive, unless the table or the options changed meanwhile. The
    // hints shown until then stay. A wide sheet takes seconds: neither the window nor the
    // table's first appearance waits for them.
    void findHintsInBackground();
    // Before a save or an e-mail of `ticked` columns: asks about ticked-off personal columns
    // unless the user said not to for this file. False when the user went back.
    [[nodiscard]] bool confirmUntickedColumns(const std::set<std::int64_t>& ticked);
    void startExportAction(ExportAction action);
    // The rest of a save or e-mail once the hints are known: the question, then the dialog or
    // the mail program.
    void continueExportAction(ExportAction action, ExportSnapshot snapshot);
    // Goes on with the action waiting for the hints, now found.
    void resumeWaitingAction();
    // Drops the action waiting for the hints and its busy state (the table it was for is gone).
    void dropWaitingAction();
    // Tells the hint search that counts, if any, to stop; none counts afterwards.
    void stopHintSearch();
    void setStatus(std::optional<QString> message);
    // Shows `table`; its hints follow from the background.
    void setTable(std::optional<DataTable> table);
    void setSelectedColumnsAndNotify(std::set<std::int64_t> columns);
    void setSheetIndexSilently(int index);
    void beginBusy(std::shared_ptr<internal::JobControl> job);
    void endBusy(const std::shared_ptr<internal::JobControl>& job);
    void pollProgress();
    void applyLoaded(LoadedDocument document, const QString& path);
    void startSheetRead(int index);
    void storeWriteResult(const PreferencesWriteResult& result);
    [[nodiscard]] std::optional<ExportSnapshot> takeSnapshot();
    [[nodiscard]] QString proposedFileName(const ExportSnapshot& snapshot) const;
    void runExport(ExportSnapshot snapshot, QString destination);
    void runEmail(ExportSnapshot snapshot);

    Services services_;

    QString filePath_;
    std::optional<DataTable> table_;
    QStringList sheetNames_;
    int selectedSheet_ = 0;
    bool hasHeaderRow_ = true;
    std::set<std::int64_t> selectedColumns_;
    AnonymizerOptions options_;
    bool showAnonymizedPreview_ = false;
    OutputFormat outputFormat_ = OutputFormat::csv;
    char csvDelimiter_ = ';';
    std::vector<QStringList> previewRows_;
    std::deque<std::optional<QString>> alerts_;
    const std::optional<QString> noAlert_;
    std::optional<QString> statusMessage_;
    std::optional<double> progress_;
    std::vector<ColumnHint> columnHints_;
    std::set<QString> untickedQuestionOff_;  // files the user asked not to be asked about again

    std::shared_ptr<const XLSXDocument> workbook_;
    std::vector<std::string> sheetNameBytes_;  // sheetNames_ as the engine spells them
    int shownSheet_ = 0;                       // the sheet `table_` comes from
    bool previewRefreshScheduled_ = false;
    // Counts the documents opened and closed: a load or sheet read started for an older
    // generation installs nothing.
    std::uint64_t generation_ = 0;
    std::uint64_t latestLoad_ = 0;       // the ticket of the load that counts
    std::uint64_t latestSheetRead_ = 0;  // the ticket of the sheet read that counts
    std::uint64_t nextTicket_ = 0;
    // The load and sheet read that count, so that they can be told to stop once superseded.
    std::shared_ptr<internal::JobControl> loadJob_;
    std::shared_ptr<internal::JobControl> sheetReadJob_;
    std::uint64_t latestHintSearch_ = 0;                // the ticket of the hint search that counts
    std::shared_ptr<std::stop_source> hintSearchStop_;  // tells that search to stop
    std::optional<WaitingAction> waitingForHints_;
    int busyCount_ = 0;
    std::vector<std::shared_ptr<internal::JobControl>> jobs_;  // running, oldest first
    QTimer progressTimer_;
};

}  // namespace sw
