// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/document_model.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/text/localization.h"
#include "document/attachment_folder.h"
#include "document/file_names.h"
#include "document/preference_keys.h"
#include "document/qt_text.h"
#include "document/recipients.h"
#include "jobs/anonymized_export.h"
#include "jobs/document_loader.h"
#include "jobs/overwrite_guard.h"

namespace sw {

namespace internal {

// One running load, sheet read, export or e-mail preparation. The worker writes the fraction
// done; the main thread reads it and owns the rest.
struct JobControl {
    std::atomic<double> fraction{-1.0};  // below 0: nothing reported yet
    bool cancelled = false;              // main thread only
    std::stop_source stop;               // asked with `cancelled`: the worker's engine work ends
    bool ended = false;                  // main thread only: busy count released
};

}  // namespace internal

namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The report keeps the job, and with it the stop flag, alive for as long as the work runs.
ProgressCallback reportTo(const std::shared_ptr<internal::JobControl>& job) {
    return {[job](double fraction) { job->fraction.store(fraction, std::memory_order_relaxed); },
            job->stop.get_token()};
}

// Work whose result can no longer be installed stops early and frees its memory and processor;
// its result still arrives, is dropped, and releases the busy count as usual.
void stopSuperseded(std::shared_ptr<internal::JobControl>& job) {
    if (job)
        job->stop.request_stop();
    job.reset();
}

constexpr int kProgressIntervalMs = 50;  // at most 20 updates a second

bool isSupportedDelimiter(char c) {
    return c == ';' || c == ',' || c == '\t' || c == '|';
}

QString saveEllipsis() {
    return qs(L("langSave")) + QStringLiteral(" \u2026");
}

// The text of a preview cell: at most `limit` characters of it, "…" marking a cut.
QString previewText(std::string_view cell, qsizetype limit) {
    // A character takes at most 4 bytes: cut the bytes first so a huge cell costs nothing.
    const std::size_t byteLimit = static_cast<std::size_t>(limit) * 4;
    const bool cutBytes = cell.size() > byteLimit;
    if (cutBytes) {
        std::size_t end = byteLimit;
        while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
            --end;
        cell = cell.substr(0, end);
    }
    QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    if (text.size() > limit) {
        qsizetype keep = limit;
        if (text[keep - 1].isHighSurrogate())
            --keep;
        text.truncate(keep);
        text.append(u'\u2026');
    } else if (cutBytes) {
        text.append(u'\u2026');
    }
    return text;
}

// The cell as far as the preview shows it, in bytes: anonymising only that keeps a huge cell
// from costing time in the preview.
std::string_view previewBytes(std::string_view cell, qsizetype limit) {
    const std::size_t byteLimit = static_cast<std::size_t>(limit) * 4;
    if (cell.size() <= byteLimit)
        return cell;
    std::size_t end = byteLimit;
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
        --end;
    return cell.substr(0, end);
}

}  // namespace

struct DocumentModel::ExportSnapshot {
    DataTable table;
    ExportOptions options;
    QString sourcePath;
    QString proposedName;  // not yet fitted to a folder's name limit
};

DocumentModel::DocumentModel(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    PreferencesStore& store = services_.preferences;
    hasHeaderRow_ = store.optionalBool(prefkey::hasHeaderRow).value_or(true);
    options_.consistentMapping = store.optionalBool(prefkey::consistentMapping).value_or(true);
    options_.keepSpecialCharacters =
        store.optionalBool(prefkey::keepSpecialCharacters).value_or(false);
    outputFormat_ = store.text(prefkey::outputFormat) == QStringLiteral("XLSX") ? OutputFormat::xlsx
                                                                                : OutputFormat::csv;
    const QString delimiter = store.text(prefkey::csvDelimiter).value_or(QString());
    csvDelimiter_ = !delimiter.isEmpty() && delimiter[0].unicode() < 0x80 &&
                            isSupportedDelimiter(static_cast<char>(delimiter[0].unicode()))
                        ? static_cast<char>(delimiter[0].unicode())
                        : ';';
    progressTimer_.setInterval(kProgressIntervalMs);
    connect(&progressTimer_, &QTimer::timeout, this, &DocumentModel::pollProgress);
}

DocumentModel::~DocumentModel() = default;

QString DocumentModel::fileName() const {
    return filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName();
}

// --- Derived values ---

std::int64_t DocumentModel::columnCount() const {
    return table_ ? table_->columnCount() : 0;
}

std::int64_t DocumentModel::previewColumnCount() const {
    return std::min<std::int64_t>(columnCount(), static_cast<std::int64_t>(kPreviewColumnLimit));
}

std::int64_t DocumentModel::dataRowCount() const {
    if (!table_)
        return 0;
    const auto rows = static_cast<std::int64_t>(table_->rowCount());
    return hasHeaderRow_ ? std::max<std::int64_t>(rows - 1, 0) : rows;
}

QStringList DocumentModel::columnNames() const {
    QStringList names;
    if (!table_)
        return names;
    const std::int64_t count = table_->columnCount();
    names.reserve(static_cast<qsizetype>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        QString name;
        if (hasHeaderRow_ && table_->rowCount() > 0)
            name = previewText(table_->cell(0, static_cast<std::size_t>(i)), kPreviewCellLimit)
                       .trimmed();
        if (name.isEmpty())
            name = qs(LF("langColumnN", columnLetters(i).toStdString()));
        names.append(name);
    }
    return names;
}

QString DocumentModel::columnLetters(std::int64_t index) {
    QString letters;
    for (std::int64_t n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
    return letters;
}

// --- Setters ---

void DocumentModel::storeWriteResult(const PreferencesWriteResult& result) {
    if (!result)
        raiseAlert(result.error().description());
}

void DocumentModel::setHasHeaderRow(bool value) {
    if (value == hasHeaderRow_)
        return;
    hasHeaderRow_ = value;
    findHintsInBackground();
    emit hasHeaderRowChanged();
    storeWriteResult(services_.preferences.setBool(prefkey::hasHeaderRow, value));
    schedulePreviewRefresh();
}

void DocumentModel::setOptions(AnonymizerOptions value) {
    if (value.consistentMapping == options_.consistentMapping &&
        value.keepSpecialCharacters == options_.keepSpecialCharacters)
        return;
    options_ = value;
    emit optionsChanged();
    storeWriteResult(
        services_.preferences.setBool(prefkey::consistentMapping, value.consistentMapping));
    storeWriteResult(
        services_.preferences.setBool(prefkey::keepSpecialCharacters, value.keepSpecialCharacters));
    schedulePreviewRefresh();
}

void DocumentModel::setConsistentMapping(bool value) {
    AnonymizerOptions options = options_;
    options.consistentMapping = value;
    setOptions(options);
}

void DocumentModel::setKeepSpecialCharacters(bool value) {
    AnonymizerOptions options = options_;
    options.keepSpecialCharacters = value;
    setOptions(options);
}

void DocumentModel::setShowAnonymizedPreview(bool value) {
    if (value == showAnonymizedPreview_)
        return;
    showAnonymizedPreview_ = value;
    emit showAnonymizedPreviewChanged();
    schedulePreviewRefresh();
}

void DocumentModel::setOutputFormat(OutputFormat value) {
    if (value == outputFormat_)
        return;
    outputFormat_ = value;
    emit outputFormatChanged();
    storeWriteResult(
        services_.preferences.setText(prefkey::outputFormat, QString::fromLatin1(rawValue(value))));
}

void DocumentModel::setCsvDelimiter(char value) {
    if (!isSupportedDelimiter(value))
        value = ';';
    if (value == csvDelimiter_)
        return;
    csvDelimiter_ = value;
    emit csvDelimiterChanged();
    storeWriteResult(services_.preferences.setText(prefkey::csvDelimiter, QString(QChar(value))));
}

void DocumentModel::setSelectedSheet(int index) {
    if (index == selectedSheet_)
        return;
    selectedSheet_ = index;
    emit selectedSheetChanged();
    if (workbook_)
        startSheetRead(index);
}

void DocumentModel::setSheetIndexSilently(int index) {
    if (index == selectedSheet_)
        return;
    selectedSheet_ = index;
    emit selectedSheetChanged();
}

void DocumentModel::setSelectedColumns(std::set<std::int64_t> columns) {
    if (columns == selectedColumns_)
        return;
    selectedColumns_ = std::move(columns);
    emit selectedColumnsChanged();
}

void DocumentModel::setSelectedColumnsAndNotify(std::set<std::int64_t> columns) {
    setSelectedColumns(std::move(columns));
    schedulePreviewRefresh();
}

void DocumentModel::setTable(std::optional<DataTable> table) {
    table_ = std::move(table);
    stopHintSearch();       // a search still running was for the table before
    dropWaitingAction();    // and so was a save or e-mail waiting for it
    updateColumnHints({});  // not the old table's hints meanwhile
    if (table_)
        findHintsInBackground();
    emit tableChanged();
}

// --- Personal-data hints ---

PersonalDataOptions DocumentModel::hintOptions() const {
    const int year = services_.currentYear ? services_.currentYear() : QDate::currentDate().year();
    return {.hasHeaderRow = hasHeaderRow_, .referenceYear = year};
}

void DocumentModel::stopHintSearch() {
    latestHintSearch_ = 0;
    if (hintSearchStop_)
        hintSearchStop_->request_stop();
    hintSearchStop_.reset();
}

void DocumentModel::findHintsInBackground() {
    stopHintSearch();
    if (!table_) {
        updateColumnHints({});
        return;
    }
    const std::uint64_t ticket = ++nextTicket_;
    latestHintSearch_ = ticket;
    hintSearchStop_ = std::make_shared<std::stop_source>();
    TaskRunner& runner = services_.hintTasks != nullptr ? *services_.hintTasks : services_.tasks;
    runner.start(this,
                 [this, ticket, stop = hintSearchStop_, table = *table_,
                  options = hintOptions()]() -> TaskRunner::Finish {
                     auto hints = detectPersonalData(table, options,
                                                     ProgressCallback({}, stop->get_token()));
                     if (!hints)
                         return {};  // superseded: a newer search or none counts
                     auto found = std::make_shared<ReadyHints>(options, std::move(*hints));
                     return [this, ticket, found] {
                         if (ticket != latestHintSearch_)
                             return;
                         // Found with settings no longer current (a new year began): again.
                         const PersonalDataOptions now = hintOptions();
                         if (found->options.hasHeaderRow != now.hasHeaderRow ||
                             found->options.referenceYear != now.referenceYear) {
                             findHintsInBackground();
                             return;
                         }
                         latestHintSearch_ = 0;
                         hintSearchStop_.reset();
                         updateColumnHints(std::move(found->hints));
                         resumeWaitingAction();
                     };
                 });
}

void DocumentModel::updateColumnHints(std::vector<ColumnHint> hints) {
    const auto sameReasons = [](const ColumnHint& a, const ColumnHint& b) {
        return a.column == b.column && a.reasons == b.reasons;
    };
    if (std::ranges::equal(hints, columnHints_, sameReasons))
        return;
    columnHints_ = std::move(hints);
    emit columnHintsChanged();
}

QString DocumentModel::columnHintText(std::int64_t column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= columnHints_.size())
        return {};
    QStringList reasons;
    for (const PersonalDataReason& reason : columnHints_[static_cast<std::size_t>(column)].reasons)
        reasons.append(qs(reason.description()));
    return reasons.join(QLatin1Char(' '));
}

std::vector<std::int64_t> DocumentModel::untickedSuggestedColumns() const {
    return untickedSuggestedColumns(selectedColumns_);
}

std::vector<std::int64_t> DocumentModel::untickedSuggestedColumns(
    const std::set<std::int64_t>& ticked) const {
    std::vector<std::int64_t> columns;
    for (const ColumnHint& hint : columnHints_)
        if (hint.looksPersonal() && !ticked.contains(hint.column))
            columns.push_back(hint.column);
    return columns;
}

void DocumentModel::selectSuggestedColumns() {
    std::set<std::int64_t> columns = selectedColumns_;
    for (const std::int64_t column : untickedSuggestedColumns())
        columns.insert(column);
    if (columns != selectedColumns_)
        setSelectedColumnsAndNotify(std::move(columns));
}

bool DocumentModel::confirmUntickedColumns(const std::set<std::int64_t>& ticked) {
    const std::vector<std::int64_t> unticked = untickedSuggestedColumns(ticked);
    if (unticked.empty() || untickedQuestionOff_.contains(filePath_))
        return true;
    const QStringList names = columnNames();
    QStringList shown;
    for (const std::int64_t column : unticked)
        shown.append(names.value(static_cast<qsizetype>(column)));
    switch (services_.dialogs.askAboutUntickedColumns(shown)) {
        case UntickedColumnsAnswer::cancel:
            return false;
        case UntickedColumnsAnswer::proceedAndDontAskAgain:
            untickedQuestionOff_.insert(filePath_);
            return true;
        case UntickedColumnsAnswer::proceed:
            return true;
    }
    return true;
}

void DocumentModel::setStatus(std::optional<QString> message) {
    if (message == statusMessage_)
        return;
    statusMessage_ = std::move(message);
    emit statusMessageChanged();
}

void DocumentModel::clearStatusMessage() {
    setStatus(std::nullopt);
}

void DocumentModel::raiseAlert(QString message) {
    alerts_.emplace_back(std::move(message));
    if (alerts_.size() == 1)
        emit alertMessageChanged();
}

void DocumentModel::dismissAlert() {
    if (alerts_.empty())
        return;
    alerts_.pop_front();
    emit alertMessageChanged();
}

// --- Busy state and progress ---

void DocumentModel::beginBusy(std::shared_ptr<internal::JobControl> job) {
    jobs_.push_back(std::move(job));
    ++busyCount_;
    if (busyCount_ == 1)
        emit isBusyChanged();
    if (!progressTimer_.isActive())
        progressTimer_.start();
    pollProgress();
}

void DocumentModel::endBusy(const std::shared_ptr<internal::JobControl>& job) {
    if (job->ended)
        return;
    job->ended = true;
    std::erase(jobs_, job);
    --busyCount_;
    if (busyCount_ == 0) {
        progressTimer_.stop();
        emit isBusyChanged();
    }
    pollProgress();
}

void DocumentModel::pollProgress() {
    std::optional<double> progress;
    if (!jobs_.empty()) {
        const double fraction = jobs_.back()->fraction.load(std::memory_order_relaxed);
        if (fraction >= 0)
            progress = std::min(fraction, 1.0);
    }
    if (progress == progress_)
        return;
    progress_ = progress;
    emit progressChanged();
}

void DocumentModel::cancel() {
    // Copy: endBusy changes the list.
    const auto running = jobs_;
    for (const auto& job : running) {
        job->cancelled = true;
        job->stop.request_stop();
        endBusy(job);
    }
    waitingForHints_.reset();  // its busy state ended above
}

// --- Opening ---

void DocumentModel::showOpenPanel() {
    const std::optional<QString> chosen = services_.dialogs.chooseFileToOpen(
        {.title = qs(L("langOpenPanelTitle")),
         .extensions = {QStringLiteral("csv"), QStringLiteral("txt"), QStringLiteral("tsv"),
                        QStringLiteral("xlsx"), QStringLiteral("xlsm")}});
    if (chosen)
        open(*chosen);
}

void DocumentModel::open(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == u"xls") {
        raiseAlert(qs(L("langErrLegacyXLS")));
        return;
    }
    static const QStringList supported{QStringLiteral("csv"), QStringLiteral("txt"),
                                       QStringLiteral("tsv"), QStringLiteral("xlsx"),
                                       QStringLiteral("xlsm")};
    if (!supported.contains(ext)) {
        raiseAlert(qs(LF("langUnsupportedFormat", ext.toStdString())));
        return;
    }
    auto job = std::make_shared<internal::JobControl>();
    beginBusy(job);
    setStatus(std::nullopt);
    const std::uint64_t ticket = ++nextTicket_;
    const std::uint64_t generation = generation_;
    latestLoad_ = ticket;
    stopSuperseded(loadJob_);
    loadJob_ = job;
    services_.tasks.start(
        this,
        [this, job, ticket, generation, path, source = nativePath(path)]() -> TaskRunner::Finish {
            auto loaded = std::make_shared<std::expected<LoadedDocument, LoadError>>(
                loadDocument(source, 0, reportTo(job)));
            return [this, job, ticket, generation, path, loaded] {
                const bool current =
                    !job->cancelled && ticket == latestLoad_ && generation == generation_;
                endBusy(job);
                if (!current)
                    return;
                if (!*loaded) {
                    const LoadError& error = loaded->error();
                    raiseAlert(error.rejectedByExtension()
                                   ? qs(error.description())
                                   : qs(LF("langOpenFailed", error.description())));
                    return;
                }
                applyLoaded(std::move(**loaded), path);
            };
        });
}

void DocumentModel::applyLoaded(LoadedDocument document, const QString& path) {
    ++generation_;  // sheet reads of the previous document install nothing
    latestSheetRead_ = 0;
    stopSuperseded(sheetReadJob_);
    if (filePath_ != path) {
        filePath_ = path;
        emit filePathChanged();
    }
    setSelectedColumnsAndNotify({});
    setShowAnonymizedPreview(false);
    setSheetIndexSilently(0);
    shownSheet_ = 0;
    workbook_ = document.workbook;
    sheetNameBytes_ = document.sheetNames;
    QStringList names;
    for (const std::string& name : document.sheetNames)
        names.append(qs(name));
    if (names != sheetNames_) {
        sheetNames_ = names;
        emit sheetNamesChanged();
    }
    setTable(std::move(document.table));
    refreshPreview();
    if (table_->rowCount() == 0 || table_->columnCount() == 0)
        raiseAlert(qs(L("langTableEmpty")));
}

void DocumentModel::startSheetRead(int index) {
    auto job = std::make_shared<internal::JobControl>();
    beginBusy(job);
    const std::uint64_t ticket = ++nextTicket_;
    const std::uint64_t generation = generation_;
    latestSheetRead_ = ticket;
    stopSuperseded(sheetReadJob_);
    sheetReadJob_ = job;
    LoadedDocument document;
    document.workbook = workbook_;
    document.sheetNames = sheetNameBytes_;
    services_.tasks.start(this,
                          [this, job, ticket, generation, index,
                           document = std::move(document)]() mutable -> TaskRunner::Finish {
                              auto read = std::make_shared<std::expected<void, LoadError>>(
                                  readSheet(document, index, reportTo(job)));
                              auto table = std::make_shared<DataTable>(std::move(document.table));
                              return [this, job, ticket, generation, index, read, table] {
                                  const bool current = !job->cancelled &&
                                                       ticket == latestSheetRead_ &&
                                                       generation == generation_;
                                  endBusy(job);
                                  if (!current)
                                      return;
                                  if (!*read) {
                                      raiseAlert(qs(read->error().description()));
                                      // The picker shows the sheet whose table is on screen.
                                      setSheetIndexSilently(shownSheet_);
                                      return;
                                  }
                                  shownSheet_ = index;
                                  setTable(std::move(*table));
                                  setSelectedColumnsAndNotify({});
                                  refreshPreview();
                                  if (table_->rowCount() == 0 || table_->columnCount() == 0)
                                      setStatus(qs(L("langSheetEmpty")));
                              };
                          });
}

void DocumentModel::closeFile() {
    ++generation_;
    latestLoad_ = 0;
    latestSheetRead_ = 0;
    stopSuperseded(loadJob_);
    stopSuperseded(sheetReadJob_);
    if (!filePath_.isEmpty()) {
        filePath_.clear();
        emit filePathChanged();
    }
    if (table_)
        setTable(std::nullopt);
    workbook_.reset();
    sheetNameBytes_.clear();
    if (!sheetNames_.isEmpty()) {
        sheetNames_.clear();
        emit sheetNamesChanged();
    }
    setSheetIndexSilently(0);
    shownSheet_ = 0;
    setSelectedColumnsAndNotify({});
    if (!previewRows_.empty()) {
        previewRows_.clear();
        emit previewRowsChanged();
    }
    setStatus(std::nullopt);
}

// --- Columns and preview ---

void DocumentModel::selectAllColumns() {
    std::set<std::int64_t> all;
    for (std::int64_t i = 0; i < columnCount(); ++i)
        all.insert(all.end(), i);
    setSelectedColumnsAndNotify(std::move(all));
}

void DocumentModel::toggleColumn(std::int64_t index) {
    std::set<std::int64_t> columns = selectedColumns_;
    if (!columns.erase(index))
        columns.insert(index);
    setSelectedColumnsAndNotify(std::move(columns));
}

void DocumentModel::schedulePreviewRefresh() {
    if (previewRefreshScheduled_)
        return;
    previewRefreshScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            previewRefreshScheduled_ = false;
            refreshPreview();
        },
        Qt::QueuedConnection);
}

void DocumentModel::refreshPreview() {
    std::vector<QStringList> rows;
    if (table_) {
        const std::size_t start = hasHeaderRow_ ? 1 : 0;
        const std::size_t end = std::min(start + kPreviewRowLimit, table_->rowCount());
        std::optional<Anonymizer> anonymizer;
        if (showAnonymizedPreview_ && !selectedColumns_.empty())
            anonymizer.emplace(options_);
        for (std::size_t r = start; r < end; ++r) {
            const std::size_t length = std::min(table_->rowLength(r), kPreviewColumnLimit);
            QStringList row;
            row.reserve(static_cast<qsizetype>(length));
            for (std::size_t c = 0; c < length; ++c) {
                const std::string_view cell = table_->cell(r, c);
                if (anonymizer && !cell.empty() &&
                    selectedColumns_.contains(static_cast<std::int64_t>(c))) {
                    // A replacement may take fewer bytes than its value (letters outside
                    // ASCII become ASCII), so the cut is judged on the value, not the result.
                    const std::string_view shown = previewBytes(cell, kPreviewCellLimit);
                    const std::string replaced = anonymizer->anonymizeValue(shown);
                    QString text = previewText(replaced, kPreviewCellLimit);
                    if (shown.size() < cell.size() && !text.endsWith(u'\u2026'))
                        text.append(u'\u2026');
                    row.append(text);
                } else {
                    row.append(previewText(cell, kPreviewCellLimit));
                }
            }
            rows.push_back(std::move(row));
        }
    }
    previewRows_ = std::move(rows);
    emit previewRowsChanged();
}

// --- Export and e-mail ---

std::optional<DocumentModel::ExportSnapshot> DocumentModel::takeSnapshot() {
    if (!table_ || filePath_.isEmpty())
        return std::nullopt;
    if (selectedColumns_.empty()) {
        raiseAlert(qs(L("langSelectColumn")));
        return std::nullopt;
    }
    ExportSnapshot snapshot{
        .table = *table_,
        .options = {.columns = selectedColumns_,
                    .hasHeaderRow = hasHeaderRow_,
                    .anonymizer = options_,
                    .format = outputFormat_,
                    .delimiter = csvDelimiter_,
                    .sheetName = exportSheetName(sheetNameBytes_, shownSheet_)},
        .sourcePath = filePath_,
        .proposedName = {},
    };
    snapshot.proposedName = fileName();
    return snapshot;
}

QString DocumentModel::proposedFileName(const ExportSnapshot& snapshot) const {
    return proposedExportName(snapshot.proposedName, qs(L("langFileSuffix")),
                              QString::fromLatin1(fileExtension(snapshot.options.format)),
                              fileNameLimit(QFileInfo(snapshot.sourcePath).absolutePath()));
}

void DocumentModel::exportFile() {
    startExportAction(ExportAction::save);
}

void DocumentModel::emailFile() {
    startExportAction(ExportAction::email);
}

void DocumentModel::startExportAction(ExportAction action) {
    std::optional<ExportSnapshot> snapshot = takeSnapshot();
    if (!snapshot)
        return;
    if (latestHintSearch_ == 0) {
        continueExportAction(action, std::move(*snapshot));
        return;
    }
    // The question about ticked-off personal columns needs the hints, which a wide sheet takes
    // seconds to find: wait for them rather than find them again on the main thread.
    dropWaitingAction();
    auto job = std::make_shared<internal::JobControl>();
    beginBusy(job);
    waitingForHints_ =
        WaitingAction{.action = action,
                      .snapshot = std::make_shared<ExportSnapshot>(std::move(*snapshot)),
                      .job = std::move(job)};
}

void DocumentModel::resumeWaitingAction() {
    if (!waitingForHints_)
        return;
    WaitingAction waiting = std::move(*waitingForHints_);
    waitingForHints_.reset();
    endBusy(waiting.job);
    continueExportAction(waiting.action, std::move(*waiting.snapshot));
}

void DocumentModel::dropWaitingAction() {
    if (!waitingForHints_)
        return;
    endBusy(waitingForHints_->job);
    waitingForHints_.reset();
}

void DocumentModel::continueExportAction(ExportAction action, ExportSnapshot snapshot) {
    if (!confirmUntickedColumns(snapshot.options.columns))
        return;
    if (action == ExportAction::email) {
        if (!services_.mail.isAvailable()) {
            raiseAlert(qs(LF("langNoMailApp", saveEllipsis().toStdString())));
            return;
        }
        runEmail(std::move(snapshot));
        return;
    }
    const QString ext = QString::fromLatin1(fileExtension(snapshot.options.format));
    const QString sourceFolder = QFileInfo(snapshot.sourcePath).absolutePath();
    const std::optional<QString> chosen =
        services_.dialogs.chooseSaveLocation({.title = qs(L("langSavePanelTitle")),
                                              .folder = sourceFolder,
                                              .proposedName = proposedFileName(snapshot),
                                              .extension = ext});
    if (!chosen || chosen->isEmpty())
        return;
    const QString destination =
        withExtension(*chosen, ext, fileNameLimit(QFileInfo(*chosen).absolutePath()));
    if (destination != *chosen && QFileInfo::exists(destination) &&
        !services_.dialogs.confirmReplace(destination))
        return;
    if (wouldOverwriteSource(nativePath(snapshot.sourcePath), nativePath(destination))) {
        raiseAlert(qs(L("langDontOverwrite")));
        return;
    }
    runExport(std::move(snapshot), destination);
}

void DocumentModel::runExport(ExportSnapshot snapshot, QString destination) {
    if (snapshot.options.columns.empty()) {
        raiseAlert(qs(L("langSelectColumn")));
        return;
    }
    auto job = std::make_shared<internal::JobControl>();
    beginBusy(job);
    const std::int64_t columns = static_cast<std::int64_t>(snapshot.options.columns.size());
    services_.tasks.start(
        this,
        [this, job, destination, columns,
         snapshot = std::move(snapshot)]() mutable -> TaskRunner::Finish {
            // The job's file is complete but not in place: it is placed here only while the
            // export is still wanted, and dropped (leaving nothing) otherwise.
            auto written = std::make_shared<std::expected<FinishedExport, ExportError>>(
                exportAnonymized(std::move(snapshot.table), snapshot.options,
                                 nativePath(destination), reportTo(job)));
            return [this, job, destination, columns, written] {
                const bool cancelled = job->cancelled;
                endBusy(job);
                if (cancelled)
                    return;
                std::expected<std::int64_t, ExportError> placed =
                    *written ? placeExport(std::move(**written))
                             : std::unexpected(std::move(written->error()));
                if (!placed) {
                    raiseAlert(qs(LF("langSaveFailed", placed.error().description())));
                    return;
                }
                setStatus(qs(LF("langSavedStatus", *placed, columns,
                                QFileInfo(destination).fileName().toStdString())));
                services_.revealer.reveal(destination);
            };
        });
}

void DocumentModel::runEmail(ExportSnapshot snapshot) {
    const QString root =
        services_.attachmentRoot.isEmpty() ? defaultAttachmentRoot() : services_.attachmentRoot;
    const std::expected<QString, AttachmentFolderError> folder = createAttachmentFolder(root);
    if (!folder) {
        raiseAlert(qs(LF("langCreateFailed", folder.error().description().toStdString())));
        return;
    }
    const QString fileName = proposedExportName(
        snapshot.proposedName, qs(L("langFileSuffix")),
        QString::fromLatin1(fileExtension(snapshot.options.format)), fileNameLimit(*folder));
    const QString location = QDir(*folder).filePath(fileName);
    const std::int64_t columns = static_cast<std::int64_t>(snapshot.options.columns.size());
    auto job = std::make_shared<internal::JobControl>();
    beginBusy(job);
    services_.tasks.start(
        this,
        [this, job, folder = *folder, fileName, location, columns,
         snapshot = std::move(snapshot)]() mutable -> TaskRunner::Finish {
            auto written = std::make_shared<std::expected<FinishedExport, ExportError>>(
                exportAnonymized(std::move(snapshot.table), snapshot.options, nativePath(location),
                                 reportTo(job)));
            return [this, job, folder, fileName, location, columns, written] {
                std::error_code ignored;
                std::expected<std::int64_t, ExportError> placed =
                    job->cancelled ? std::unexpected(ExportError{Cancelled{}})
                    : *written     ? placeExport(std::move(**written))
                                   : std::unexpected(std::move(written->error()));
                if (!placed) {
                    endBusy(job);
                    std::filesystem::remove_all(nativePath(folder), ignored);
                    if (!isCancelled(placed.error()))
                        raiseAlert(qs(LF("langCreateFailed", placed.error().description())));
                    return;
                }
                const std::int64_t count = *placed;
                MailMessage message{
                    .subject = qs(LF("langEmailSubject", fileName.toStdString())),
                    .addresses = emailRecipients(services_.preferences),
                    .attachment = location,
                };
                services_.mail.compose(
                    message, this,
                    [this, job, folder, fileName, count, columns](MailOutcome outcome) {
                        endBusy(job);
                        switch (outcome) {
                            case MailOutcome::handedOver:
                                // No route tells whether the mail program kept the attachment: say
                                // where the file is, so it can be attached by hand.
                                setStatus(qs(LF("langEmailStatus", count, columns,
                                                fileName.toStdString())) +
                                          u'\n' +
                                          qs(LF("langEmailFolderStatus",
                                                QDir::toNativeSeparators(folder).toStdString())));
                                return;
                            case MailOutcome::noMailApp:
                                raiseAlert(qs(LF("langNoMailApp", saveEllipsis().toStdString())));
                                return;
                            case MailOutcome::failed:
                                raiseAlert(
                                    qs(LF("langMailOpenFailed", saveEllipsis().toStdString())));
                                return;
                        }
                    });
            };
        });
}

}  // namespace sw
