// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/document_model.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <expected>
#include <filesystem>
#include <utility>

#include "core/csv/delimiters.h"
#include "core/table/column_letters.h"
#include "core/text/localization.h"
#include "document/count_text.h"
#include "document/preference_keys.h"
#include "document/qt_text.h"
#include "jobs/document_loader.h"

namespace sw {

namespace {

// Ties the open document to its settings, ticked columns, preview and export, and turns the user's
// commands into jobs, signals and messages. Files and sheets are read in jobs whose completion
// callbacks install the table, then renew hints and preview, then report. Setters ignore an
// unchanged value; those backed by a preference announce the new value first and store it
// afterwards. Changes to what the preview shows mostly schedule a refresh, so that several in a
// row cost one rebuild. Exports start from a snapshot of table and options taken at the command.
std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Rows without columns, or columns without rows, count as empty too.
bool isEmpty(const DataTable& table) {
    return table.rowCount() == 0 || table.columnCount() == 0;
}

// A sheet read's outcome and the table it read.
struct SheetRead {
    // On an error only this is used: the alert shows it and the table is not installed.
    std::expected<void, LoadError> read;
    DataTable table;
    std::uint64_t unreadableCells = 0;
};

}  // namespace

// The members read services_ rather than the moved-from parameter, so it must be declared before
// them. jobs_ must likewise come before selection_ and flow_, which are handed a reference to it.
DocumentModel::DocumentModel(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      jobs_(services_.tasks),
      selection_(
          jobs_, services_.currentYear ? services_.currentYear
                                       : [] { return QDate::currentDate().year(); }),
      flow_(
          {.dialogs = services_.dialogs,
           .revealer = services_.revealer,
           .mail = services_.mail,
           .preferences = services_.preferences,
           .jobs = jobs_,
           .attachmentRoot = services_.attachmentRoot},
          // Row 1 first: going back to switch the header row off changes the hints the
          // question about unticked columns rests on.
          [this](const ExportSnapshot& snapshot) {
              // When the user goes back at the first question, && skips the second, and the export
              // does not go on.
              return headerRow_.confirm(snapshot.table, selection_.headerCellsLikeData(),
                                        snapshot.options.columns, snapshot.options.hasHeaderRow,
                                        snapshot.sourcePath, services_.dialogs) &&
                     selection_.confirmUnticked(snapshot.options.columns, snapshot.sourcePath,
                                                columnNames(), services_.dialogs);
          },
          [this](FlowMessage message) { tell(std::move(message)); }),
      settings_(DocumentSettings::read(services_.preferences)) {
    if (services_.hintTasks != nullptr)
        jobs_.useRunner(JobKind::hints, *services_.hintTasks);
    connect(&jobs_, &JobTracker::busyChanged, this, &DocumentModel::isBusyChanged);
    connect(&jobs_, &JobTracker::progressChanged, this, &DocumentModel::progressChanged);
    // What the status line says is about the work before: a job that starts ends it (a
    // cancelled export must not leave the previous success standing).
    connect(&jobs_, &JobTracker::started, this, [this](JobKind kind) {
        // Hint searches are no command of the user's: one starts when the header setting changes,
        // for example, and the last result should stay readable then.
        if (kind != JobKind::hints)
            setStatus(std::nullopt);
    });
    connect(&selection_, &ColumnSelection::selectedChanged, this,
            &DocumentModel::selectedColumnsChanged);
    connect(&selection_, &ColumnSelection::hintsChanged, this, &DocumentModel::columnHintsChanged);
    // Connected to hintsFound, not hintsChanged: a search that finds the same hints as before
    // emits only hintsFound, and a waiting save or e-mail would otherwise never go on.
    connect(&selection_, &ColumnSelection::hintsFound, &flow_, &ExportFlow::resume);
}

DocumentModel::~DocumentModel() = default;

// --- Derived values ---

std::int64_t DocumentModel::dataRowCount() const {
    return document_.dataRowCount(settings_.hasHeaderRow);
}

QStringList DocumentModel::columnNames() const {
    return document_.columnNames(settings_.hasHeaderRow);
}

QString DocumentModel::columnLetters(std::int64_t index) {
    return QString::fromStdString(sw::columnLetters(index));
}

QString DocumentModel::columnHintText(std::int64_t column) const {
    return selection_.hintText(column);
}

std::vector<std::int64_t> DocumentModel::untickedSuggestedColumns() const {
    return selection_.untickedSuggested(selection_.selected());
}

void DocumentModel::selectSuggestedColumns() {
    // selectSuggested() does not say whether it ticked anything, so the sets are compared to avoid
    // a needless preview rebuild.
    const std::set<std::int64_t> before = selection_.selected();
    selection_.selectSuggested();
    if (selection_.selected() != before)
        schedulePreviewRefresh();
}

// --- Setters ---

void DocumentModel::storeWriteResult(const PreferencesWriteResult& result) {
    // A failed write only raises an alert. The setting is already in effect and is not taken back.
    if (!result)
        raiseAlert(result.error().description());
}

void DocumentModel::setHasHeaderRow(bool value) {
    if (value == settings_.hasHeaderRow)
        return;
    settings_.hasHeaderRow = value;
    const auto& table = document_.table();
    // With false as the last argument the hints on show stay until the new ones arrive, because
    // the table is still the same.
    selection_.findHints(table ? &*table : nullptr, value, false);
    emit hasHeaderRowChanged();
    storeWriteResult(services_.preferences.setBool(prefkey::hasHeaderRow, value));
    schedulePreviewRefresh();
}

void DocumentModel::setOptions(AnonymizerOptions value) {
    // Compared field by field: an option added to AnonymizerOptions must be added here too, or
    // changing it alone would be ignored, and it needs its own write below.
    if (value.consistentMapping == settings_.options.consistentMapping &&
        value.keepSpecialCharacters == settings_.options.keepSpecialCharacters)
        return;
    settings_.options = value;
    emit optionsChanged();
    storeWriteResult(
        services_.preferences.setBool(prefkey::consistentMapping, value.consistentMapping));
    storeWriteResult(
        services_.preferences.setBool(prefkey::keepSpecialCharacters, value.keepSpecialCharacters));
    schedulePreviewRefresh();
}

void DocumentModel::setConsistentMapping(bool value) {
    // Changes one field in a copy and leaves comparing, storing and refreshing to setOptions().
    AnonymizerOptions options = settings_.options;
    options.consistentMapping = value;
    setOptions(options);
}

void DocumentModel::setKeepSpecialCharacters(bool value) {
    AnonymizerOptions options = settings_.options;
    options.keepSpecialCharacters = value;
    setOptions(options);
}

void DocumentModel::setShowAnonymizedPreview(bool value) {
    if (value == showAnonymizedPreview_)
        return;
    // Not written to the preferences, and applyLoaded() switches it off again for each newly
    // opened document.
    showAnonymizedPreview_ = value;
    emit showAnonymizedPreviewChanged();
    schedulePreviewRefresh();
}

void DocumentModel::setOutputFormat(OutputFormat value) {
    if (value == settings_.outputFormat)
        return;
    settings_.outputFormat = value;
    emit outputFormatChanged();
    storeWriteResult(
        services_.preferences.setText(prefkey::outputFormat, QString::fromLatin1(rawValue(value))));
}

void DocumentModel::setCsvDelimiter(char value) {
    // Replaced before the comparison, so an unsupported character changes nothing when the default
    // is already set.
    if (!isSupportedDelimiter(value))
        value = kDefaultDelimiter;
    if (value == settings_.csvDelimiter)
        return;
    settings_.csvDelimiter = value;
    emit csvDelimiterChanged();
    storeWriteResult(services_.preferences.setText(prefkey::csvDelimiter, QString(QChar(value))));
}

void DocumentModel::setSelectedSheet(int index) {
    if (index == selectedSheet_)
        return;
    // Moves before the sheet has been read, so for a while the index can differ from the table on
    // show. If the read fails, startSheetRead() sets it back.
    selectedSheet_ = index;
    emit selectedSheetChanged();
    if (document_.isWorkbook())
        startSheetRead(index);
}

// The signal is still emitted; what this leaves out is the sheet read that setSelectedSheet()
// would start.
void DocumentModel::setSheetIndexSilently(int index) {
    if (index == selectedSheet_)
        return;
    selectedSheet_ = index;
    emit selectedSheetChanged();
}

// Does not refresh the preview; setSelectedColumnsAndNotify() does both.
void DocumentModel::setSelectedColumns(std::set<std::int64_t> columns) {
    selection_.setSelected(std::move(columns));
}

void DocumentModel::setSelectedColumnsAndNotify(std::set<std::int64_t> columns) {
    setSelectedColumns(std::move(columns));
    schedulePreviewRefresh();
}

void DocumentModel::tableReplaced() {
    const auto& table = document_.table();
    // document_ must already hold its new state here, since the search is given a pointer to the
    // table inside it. Without a table this ends the running search and clears the hints.
    selection_.findHints(table ? &*table : nullptr, settings_.hasHeaderRow, true);
    flow_.drop();  // a save or e-mail waiting for the old table's hints
    emit tableChanged();
}

void DocumentModel::setSheetNames(const QStringList& before) {
    // Callers take the old names before they change document_, as it holds only the current ones.
    if (document_.sheetNames() != before)
        emit sheetNamesChanged();
}

// --- Messages ---

void DocumentModel::setStatus(std::optional<QString> message, QString file) {
    // The file counts as well: the same text about another file is a change, because
    // revealStatusFile() would then show a different one.
    if (message == statusMessage_ && file == statusFile_)
        return;
    statusMessage_ = std::move(message);
    statusFile_ = std::move(file);
    emit statusMessageChanged();
}

void DocumentModel::revealStatusFile() {
    if (!statusFile_.isEmpty())
        services_.revealer.reveal(statusFile_);
}

void DocumentModel::clearStatusMessage() {
    setStatus(std::nullopt);
}

void DocumentModel::raiseAlert(QString message) {
    alerts_.emplace_back(std::move(message));
    // Alerts queue up, and only one that arrives in an empty queue is announced. With two raised
    // in a row, the first emits the signal and the second waits until dismissAlert() removes the
    // first and emits it again.
    if (alerts_.size() == 1)
        emit alertMessageChanged();
}

void DocumentModel::tell(FlowMessage message) {
    if (message.kind == FlowMessage::Kind::alert)
        raiseAlert(std::move(message.text));
    else
        setStatus(std::move(message.text), std::move(message.file));
}

void DocumentModel::dismissAlert() {
    if (alerts_.empty())
        return;
    alerts_.pop_front();
    emit alertMessageChanged();
}

void DocumentModel::cancel() {
    jobs_.endBusy();
}

// --- Opening ---

void DocumentModel::showOpenPanel() {
    QStringList extensions;
    for (const DocumentExtension& known : kDocumentExtensions)
        extensions.append(QString::fromLatin1(known.extension));
    const std::optional<QString> chosen = services_.dialogs.chooseFileToOpen(
        {.title = qs(L("langOpenPanelTitle")), .extensions = extensions});
    if (chosen)
        open(*chosen);
}

void DocumentModel::open(const QString& path) {
    const std::filesystem::path source = nativePath(path);
    // Judged from the path before any job starts, so a refused file leaves the status line and
    // running jobs as they are.
    if (const auto kind = documentKindForPath(source); !kind) {
        raiseAlert(qs(kind.error().description()));
        return;
    }
    using Loaded = std::expected<LoadedDocument, LoadError>;
    jobs_.start<Loaded>(
        JobKind::load,
        [source](const ProgressCallback& progress) { return loadDocument(source, 0, progress); },
        [this, path](Loaded loaded) {
            if (!loaded) {
                raiseAlert(qs(LF("langOpenFailed", loaded.error().description())));
                return;
            }
            // A file without data is refused like one that cannot be read: the document shown
            // before stays. A workbook with other sheets to choose from opens all the same.
            if (isEmpty(loaded->table) && loaded->sheetNames.size() < 2) {
                QString message = qs(L("langTableEmpty"));
                // Tells the user that the file was not simply blank: it had cells that could not
                // be read.
                if (loaded->unreadableCells > 0)
                    message += u'\n' + unreadableCellsText(loaded->unreadableCells);
                raiseAlert(std::move(message));
                return;
            }
            applyLoaded(std::move(*loaded), path);
        });
}

void DocumentModel::applyLoaded(LoadedDocument document, const QString& path) {
    jobs_.endKind(JobKind::sheetRead);  // sheet reads of the previous document install nothing
    // Read before the document is moved from. The old path and sheet names below are also needed
    // after install() has replaced them, to decide which signals to emit.
    const std::uint64_t unreadable = document.unreadableCells;
    const QString previousPath = document_.filePath();
    const QStringList previousSheets = document_.sheetNames();
    document_.install(std::move(document), path);
    if (previousPath != path)
        emit filePathChanged();
    // The old ticks are column numbers of the old table and mean nothing in the new one.
    setSelectedColumnsAndNotify({});
    setShowAnonymizedPreview(false);
    // The document was loaded together with a table, so the picker goes to the first sheet without
    // starting another read.
    setSheetIndexSilently(0);
    setSheetNames(previousSheets);
    tableReplaced();
    // Rebuilt at once: the refresh queued by the calls above runs only when control is back in the
    // event loop, and until then the preview would keep the old table's cells.
    refreshPreview();
    reportSheetRead(unreadable);
}

void DocumentModel::reportSheetRead(std::uint64_t unreadableCells) {
    // An empty sheet is no failure: the user picks another. The reader kept going past cells
    // it could not read; say so once, where results go.
    QStringList parts;
    // Needs a table, so callers run this only after installing one.
    if (isEmpty(*table()))
        parts.append(qs(L("langSheetEmpty")));
    if (unreadableCells > 0)
        parts.append(unreadableCellsText(unreadableCells));
    if (!parts.isEmpty())
        setStatus(parts.join(u' '));
}

void DocumentModel::startSheetRead(int index) {
    // The job works on a document of its own, held in the lambda. The lambda is mutable because
    // readSheet() fills that document and the table is then moved out of it. The document on show
    // stays untouched until the completion callback.
    jobs_.start<SheetRead>(
        JobKind::sheetRead,
        [document = document_.workbookForSheetRead(),
         index](const ProgressCallback& progress) mutable {
            auto read = readSheet(document, index, progress);
            return SheetRead{std::move(read), std::move(document.table), document.unreadableCells};
        },
        [this, index](SheetRead sheet) {
            if (!sheet.read) {
                raiseAlert(qs(sheet.read.error().description()));
                // The picker shows the sheet whose table is on screen.
                setSheetIndexSilently(document_.shownSheet());
                return;
            }
            // Comes first, because tableReplaced() and refreshPreview() both work on the table
            // document_ holds at that time.
            document_.showSheet(std::move(sheet.table), index);
            tableReplaced();
            setSelectedColumnsAndNotify({});
            refreshPreview();
            reportSheetRead(sheet.unreadableCells);
        });
}

void DocumentModel::closeFile() {
    // Both kinds of read are ended first, so that none delivers a table after the file has been
    // closed.
    jobs_.endKind(JobKind::load);
    jobs_.endKind(JobKind::sheetRead);
    // Noted before close(), after which it could no longer be told which signals are due.
    const bool hadFile = document_.isOpen();
    const bool hadTable = document_.table().has_value();
    const QStringList previousSheets = document_.sheetNames();
    document_.close();
    if (hadFile)
        emit filePathChanged();
    // Runs after close(), so it finds no table: the hints are cleared, and a save or e-mail still
    // waiting for them is dropped.
    if (hadTable)
        tableReplaced();
    setSheetNames(previousSheets);
    setSheetIndexSilently(0);
    setSelectedColumnsAndNotify({});
    // Empties the preview at once instead of waiting for the queued refresh, and emits nothing
    // when it had no rows.
    if (preview_.rowCount() > 0) {
        preview_ = PreviewCells();
        emit previewChanged();
    }
    setStatus(std::nullopt);
}

// --- Columns and preview ---

void DocumentModel::selectAllColumns() {
    selection_.selectAll(columnCount());
    schedulePreviewRefresh();
}

void DocumentModel::toggleColumn(std::int64_t index) {
    selection_.toggle(index);
    schedulePreviewRefresh();
}

void DocumentModel::schedulePreviewRefresh() {
    // One queued refresh covers all changes made before it runs: ticking three columns in a row
    // rebuilds the preview once, with the final selection.
    if (previewRefreshScheduled_)
        return;
    previewRefreshScheduled_ = true;
    // With this object as the context, Qt drops the queued call if the model is destroyed first,
    // so the lambda never runs on a dead object.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so that a change made by a listener of previewChanged
            // queues a further refresh instead of being lost.
            previewRefreshScheduled_ = false;
            refreshPreview();
        },
        Qt::QueuedConnection);
}

void DocumentModel::refreshPreview() {
    // Reads settings and selection as they are now, not as they were when the refresh was
    // scheduled.
    preview_ = table() ? PreviewCells(*table(), {.hasHeaderRow = settings_.hasHeaderRow,
                                                 .anonymized = showAnonymizedPreview_,
                                                 .options = settings_.options,
                                                 .columns = selection_.selected()})
                       : PreviewCells();
    emit previewChanged();
}

// --- Export and e-mail ---

std::optional<ExportSnapshot> DocumentModel::takeSnapshot() {
    // Without a table or file the command does nothing and says nothing; a missing selection,
    // which the user can mend, raises an alert.
    if (!table() || !hasFile())
        return std::nullopt;
    if (selection_.selected().empty()) {
        raiseAlert(qs(L("langSelectColumn")));
        return std::nullopt;
    }
    // Holds the selection and settings by value, so changes made while a question is open or the
    // export runs do not reach it.
    return ExportSnapshot{
        .table = *table(),
        .options = {.columns = selection_.selected(),
                    .hasHeaderRow = settings_.hasHeaderRow,
                    .anonymizer = settings_.options,
                    .format = settings_.outputFormat,
                    .delimiter = settings_.csvDelimiter,
                    .sheetName = document_.exportSheetName()},
        .sourcePath = filePath(),
    };
}

void DocumentModel::exportFile() {
    startExportAction(ExportAction::save);
}

void DocumentModel::emailFile() {
    startExportAction(ExportAction::email);
}

void DocumentModel::startExportAction(ExportAction action) {
    std::optional<ExportSnapshot> snapshot = takeSnapshot();
    // While a hint search runs, the flow is told so, as the question about unticked columns
    // depends on its result. hintsFound then resumes it, and tableReplaced() drops it if the table
    // changes first.
    if (snapshot)
        flow_.start(action, std::move(*snapshot), selection_.hintsPending());
}

}  // namespace sw
