// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/export_flow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <expected>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "core/text/localization.h"
#include "document/attachment_folder.h"
#include "document/count_text.h"
#include "document/file_names.h"
#include "document/qt_text.h"
#include "document/recipients.h"
#include "jobs/overwrite_guard.h"

namespace sw {

namespace {

using ExportResult = std::expected<FinishedExport, ExportError>;

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The Save button's text, which the e-mail alerts point to: "Save…".
std::string saveEllipsis() {
    return L("langSave") + "\u2026";
}

// "5 cells in 2 columns": the counts of a status text.
std::string cellsText(std::int64_t count) {
    return countText(Counted::cells, count).toStdString();
}
std::string columnsText(std::int64_t columns) {
    return countText(Counted::columns, columns).toStdString();
}

FlowMessage alert(QString text) {
    return {FlowMessage::Kind::alert, std::move(text), {}};
}

// The export of `snapshot` to `destination` as a job's work: on a worker thread, with the
// job's progress and stop.
std::function<ExportResult(const ProgressCallback&)> exportWork(ExportSnapshot snapshot,
                                                                QString destination) {
    auto shared = std::make_shared<ExportSnapshot>(std::move(snapshot));
    return [shared, destination](const ProgressCallback& progress) {
        return exportAnonymized(shared->table, shared->options, nativePath(destination), progress);
    };
}

}  // namespace

FlowMessage mailHandOverMessage(MailOutcome outcome, std::int64_t count, std::int64_t columns,
                                const QString& fileName, const QString& folder) {
    switch (outcome) {
        case MailOutcome::handedOver:
            // No route tells whether the mail program kept the attachment: say where the file
            // is, so it can be attached by hand.
            return {
                FlowMessage::Kind::status,
                qs(LF("langEmailCountStatus", cellsText(count), columnsText(columns),
                      fileName.toStdString())) +
                    u'\n' +
                    qs(LF("langEmailFolderStatus", QDir::toNativeSeparators(folder).toStdString())),
                QDir(folder).filePath(fileName)};
        case MailOutcome::noMailApp:
            return alert(qs(LF("langNoMailApp", saveEllipsis())));
        case MailOutcome::failed:
            break;
    }
    return alert(qs(LF("langMailOpenFailed", saveEllipsis())));
}

ExportFlow::ExportFlow(Services services, Confirm confirm, Tell tell, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      confirm_(std::move(confirm)),
      tell_(std::move(tell)) {}

QString ExportFlow::proposedName(const ExportSnapshot& snapshot, qsizetype limit) {
    return proposedExportName(QFileInfo(snapshot.sourcePath).fileName(), qs(L("langFileSuffix")),
                              QString::fromLatin1(fileExtension(snapshot.options.format)), limit);
}

void ExportFlow::start(ExportAction action, ExportSnapshot snapshot, bool waitForHints) {
    drop();
    if (!waitForHints) {
        proceed(action, std::move(snapshot));
        return;
    }
    // The question about ticked-off personal columns needs the hints, which a wide sheet takes
    // seconds to find: wait for them rather than find them again on the main thread.
    const JobKind kind = action == ExportAction::save ? JobKind::save : JobKind::email;
    waiting_ = Waiting{action, std::make_shared<ExportSnapshot>(std::move(snapshot)),
                       services_.jobs.hold(kind)};
}

void ExportFlow::resume() {
    if (!waiting_)
        return;
    Waiting waiting = std::move(*waiting_);
    waiting_.reset();
    if (!services_.jobs.isCurrent(waiting.hold))
        return;  // cancelled meanwhile
    services_.jobs.end(waiting.hold);
    proceed(waiting.action, std::move(*waiting.snapshot));
}

void ExportFlow::drop() {
    if (waiting_)
        services_.jobs.end(waiting_->hold);
    waiting_.reset();
}

void ExportFlow::proceed(ExportAction action, ExportSnapshot snapshot) {
    if (!confirm_(snapshot))
        return;
    if (action == ExportAction::email) {
        // Whether there is a mail program may take the bus a moment to say. The document is
        // busy meanwhile and stays so on into the export, so the commands do not flicker.
        const JobTracker::Id check = services_.jobs.hold(JobKind::email);
        auto waiting = std::make_shared<ExportSnapshot>(std::move(snapshot));
        services_.mail.checkAvailable(this, [this, check, waiting](bool available) {
            if (!services_.jobs.isCurrent(check))
                return;  // cancelled meanwhile
            if (available)
                email(std::move(*waiting));
            services_.jobs.end(check);
            if (!available)
                tell_(alert(qs(LF("langNoMailApp", saveEllipsis()))));
        });
        return;
    }
    const QString ext = QString::fromLatin1(fileExtension(snapshot.options.format));
    const QString sourceFolder = QFileInfo(snapshot.sourcePath).absolutePath();
    const std::optional<QString> chosen = services_.dialogs.chooseSaveLocation(
        {.title = qs(L("langSavePanelTitle")),
         .folder = sourceFolder,
         .proposedName = proposedName(snapshot, fileNameLimit(sourceFolder)),
         .extension = ext});
    if (!chosen || chosen->isEmpty())
        return;
    const ExportTarget target = exportTarget(*chosen, snapshot.options.format,
                                             fileNameLimit(QFileInfo(*chosen).absolutePath()));
    // The source first: the user must not be asked to replace a file that is then refused.
    if (wouldOverwriteSource(nativePath(snapshot.sourcePath), nativePath(target.path))) {
        tell_(alert(qs(L("langDontOverwrite"))));
        return;
    }
    const QFileInfo existing(target.path);
    if (existing.exists() && !existing.isDir() && !services_.dialogs.confirmReplace(target.path))
        return;
    const bool otherFormat = target.format != snapshot.options.format;
    snapshot.options.format = target.format;
    save(std::move(snapshot), target.path, otherFormat);
}

void ExportFlow::save(ExportSnapshot snapshot, const QString& destination, bool typedFormat) {
    const auto columns = static_cast<std::int64_t>(snapshot.options.columns.size());
    const std::string format(rawValue(snapshot.options.format));
    services_.jobs.start<ExportResult>(
        JobKind::save, exportWork(std::move(snapshot), destination),
        [this, destination, columns, typedFormat, format](ExportResult finished) {
            // Still wanted: put the finished file in place (rename and folder sync).
            const auto placed = finished ? placeExport(std::move(*finished))
                                         : std::expected<std::int64_t, ExportError>(
                                               std::unexpect, std::move(finished.error()));
            if (!placed) {
                tell_(alert(qs(LF("langSaveFailed", placed.error().description()))));
                return;
            }
            QString status = qs(LF("langSavedCountStatus", cellsText(*placed), columnsText(columns),
                                   QFileInfo(destination).fileName().toStdString()));
            if (typedFormat)
                status += u' ' + qs(LF("langSavedInTypedFormat", format));
            tell_({FlowMessage::Kind::status, std::move(status), destination});
            services_.revealer.reveal(destination);
        });
}

void ExportFlow::email(ExportSnapshot snapshot) {
    const QString root =
        services_.attachmentRoot.isEmpty() ? defaultAttachmentRoot() : services_.attachmentRoot;
    const std::expected<QString, AttachmentFolderError> folder = createAttachmentFolder(root);
    if (!folder) {
        tell_(alert(qs(LF("langCreateFailed", folder.error().description().toStdString()))));
        return;
    }
    const QString fileName = proposedName(snapshot, fileNameLimit(*folder));
    const QString location = QDir(*folder).filePath(fileName);
    const auto columns = static_cast<std::int64_t>(snapshot.options.columns.size());
    services_.jobs.start<ExportResult>(
        JobKind::email, exportWork(std::move(snapshot), location),
        [this, folder = *folder, fileName, location, columns](ExportResult finished) {
            const auto placed = finished ? placeExport(std::move(*finished))
                                         : std::expected<std::int64_t, ExportError>(
                                               std::unexpect, std::move(finished.error()));
            if (!placed) {
                std::error_code ignored;
                std::filesystem::remove_all(nativePath(folder), ignored);
                tell_(alert(qs(LF("langCreateFailed", placed.error().description()))));
                return;
            }
            const MailMessage message{
                .subject = qs(LF("langEmailSubject", fileName.toStdString())),
                .addresses = emailRecipients(services_.preferences),
                .attachment = location,
            };
            // The hand-over keeps the document busy until the mail program answered. Only a
            // message it took needs the attachment: otherwise the folder goes at once.
            const JobTracker::Id handOver = services_.jobs.hold(JobKind::email);
            const std::int64_t count = *placed;
            services_.mail.compose(
                message, this,
                [this, handOver, count, columns, fileName, folder](MailOutcome outcome) {
                    if (outcome != MailOutcome::handedOver) {
                        std::error_code ignored;
                        std::filesystem::remove_all(nativePath(folder), ignored);
                    }
                    if (!services_.jobs.isCurrent(handOver))
                        return;  // cancelled meanwhile
                    services_.jobs.end(handOver);
                    tell_(mailHandOverMessage(outcome, count, columns, fileName, folder));
                });
        });
}

}  // namespace sw
