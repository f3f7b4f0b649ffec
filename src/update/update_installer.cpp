// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/update_installer.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/text/localization.h"
#include "product/product_settings.h"
#include "update/download_address.h"
#include "update_core/helper_command.h"

namespace sw::update {

namespace {

// Same type as maxPayloadBytes, since both are passed to FileDownload as its size limit.
constexpr qint64 kMaxSignatureDownload = static_cast<qint64>(kMaxSignatureBytes);
// Fixed local names: a name the server suggests never becomes a path.
constexpr const char* kPayloadName = "update.tar.gz";
// Passed to the helper by its full path through --signature, so the download and the helper's
// arguments have to use this one constant.
constexpr const char* kSignatureName = "update.tar.gz.minisig";

// path.string() gives the path's bytes, which fromStdString reads as UTF-8.
QString qstring(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The helper's message without its name in front, and without the line end.
QString helperMessage(const QString& errors) {
    // Trimming comes first: the prefix test looks only at the very start of the text. Standard
    // error of "schleierwerk-update-helper: bad file\n" becomes "bad file"; text without the
    // prefix is kept as it is, and empty output stays empty.
    QString text = errors.trimmed();
    const QString prefix = QStringLiteral("schleierwerk-update-helper: ");
    if (text.startsWith(prefix))
        text = text.mid(prefix.size());
    return text;
}

}  // namespace

// Fills in only what depends on the running program. The architecture, the location probe, the
// elevation check, the pkexec path and the payload limit keep the defaults of InstallerServices.
InstallerServices InstallerServices::forRunningProgram(UpdateNetwork network, int depth) {
    InstallerServices services;
    // Copies the manager's pointer, not the manager, so the manager must outlive each installer
    // built from these services.
    services.network = network;
    services.tree = installTreeOf(runningExecutable(), depth);
    services.publicKey = std::string(product::kUpdatePublicKey);
    services.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // access() asks the kernel for the real user's rights on the path; a missing folder fails the
    // call too and so counts as not writable.
    services.mayWrite = [](const std::filesystem::path& path) {
        return ::access(path.c_str(), W_OK) == 0;
    };
    return services;
}

// Success yields an empty expected. `errors` is used only for InvalidUpdate and the default case;
// the other outcomes carry no text of the helper.
std::expected<void, InstallError> helperResult(int exitCode, const QString& errors, bool elevated) {
    const std::string message = helperMessage(errors).toStdString();
    // Has to come before the switch, because under pkexec these two codes may not come from the
    // helper at all. With elevated false, 126 goes through the switch like any other code.
    if (elevated && (exitCode == 126 || exitCode == 127))
        return std::unexpected(InstallError{InstallError::CancelledByUser{}});
    switch (exitCode) {
        case helperexit::success:
            return {};
        case helperexit::invalidUpdate:
            return std::unexpected(InstallError{InstallError::InvalidUpdate{message}});
        case helperexit::unsupportedLocation:
            return std::unexpected(InstallError{InstallError::UnsupportedLocation{}});
        case helperexit::disabled:
            return std::unexpected(InstallError{InstallError::Disabled{}});
        case helperexit::noApp:
            return std::unexpected(InstallError{InstallError::NoAppFound{}});
        // The exit code is kept in the text, as in "schleierwerk-update-helper (code): message".
        // helperMessage has removed the helper's own prefix, so the name does not appear twice.
        default:
            return std::unexpected(InstallError{InstallError::Tool{
                "schleierwerk-update-helper (" + std::to_string(exitCode) + "): " + message}});
    }
}

UpdateInstaller::UpdateInstaller(InstallerServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

UpdateInstaller::~UpdateInstaller() {
    if (helper_ != nullptr) {
        // The helper finishes what it began; this object only stops listening.
        helper_->disconnect(this);
        // A child of this object would be deleted with it, and deleting a running QProcess kills
        // its process. Without a parent it lives on until the connection below deletes it.
        helper_->setParent(nullptr);
        connect(helper_, &QProcess::finished, helper_, &QObject::deleteLater);
    }
}

// One object serves one run, as installing_ is never set back to false. Everything that can fail
// without the network is tried first, and each failure goes through finish(), so `done` is never
// called before start() has returned.
void UpdateInstaller::start(const ProductData& product, Progress progress, Done done) {
    product_ = product;
    progress_ = std::move(progress);
    done_ = std::move(done);
    if (checkLocation(services_.tree, services_.location).has_value() == false) {
        finish(std::unexpected(InstallError{InstallError::UnsupportedLocation{}}));
        return;
    }
    if (services_.publicKey.empty()) {
        finish(std::unexpected(InstallError{InstallError::Disabled{}}));
        return;
    }
    // Empty when the product has no usable address for this architecture; the run then ends before
    // any folder is made.
    const std::optional<QUrl> url = downloadURL(product_, services_.architecture);
    if (!url) {
        finish(std::unexpected(InstallError{InstallError::NoDownloadURL{}}));
        return;
    }
    // mkpath also succeeds when the folder exists already, so only a real failure ends the run
    // here.
    if (!QDir().mkpath(services_.cacheFolder)) {
        finish(std::unexpected(InstallError{InstallError::System{
            "the folder " + services_.cacheFolder.toStdString() + " cannot be made"}}));
        return;
    }
    // QTemporaryDir makes the folder readable and writable by this user only.
    work_ =
        std::make_unique<QTemporaryDir>(services_.cacheFolder + QStringLiteral("/update-XXXXXX"));
    if (!work_->isValid()) {
        finish(std::unexpected(
            InstallError{InstallError::System{work_->errorString().toStdString()}}));
        return;
    }
    if (progress_)
        progress_(InstallPhase{InstallPhase::Downloading{}});
    const QUrl payload = *url;
    // The signature comes first: it is small, and when it can't be fetched the large payload is
    // not requested. It reports no progress. The callback holds its own copy of the payload
    // address, because `url` is gone by the time it runs.
    download_ = std::make_unique<FileDownload>(
        services_.network, signatureURL(payload), work_->filePath(QLatin1String(kSignatureName)),
        kMaxSignatureDownload, nullptr, [this, payload](std::expected<void, InstallError> result) {
            if (!result) {
                finish(std::unexpected(std::move(result.error())));
                return;
            }
            downloadPayload(payload);
        });
}

void UpdateInstaller::downloadPayload(const QUrl& url) {
    // Called from the signature download's callback, which must not be deleted under itself.
    download_.release()->deleteLater();
    // The pointer was released above, so this assignment deletes nothing. That matters because
    // `url` refers to the copy inside the callback that is still running.
    download_ = std::make_unique<FileDownload>(
        services_.network, url, work_->filePath(QLatin1String(kPayloadName)),
        services_.maxPayloadBytes,
        [this](std::optional<double> fraction) {
            if (progress_)
                progress_(InstallPhase{InstallPhase::Downloading{fraction}});
        },
        [this](std::expected<void, InstallError> result) {
            if (!result) {
                finish(std::unexpected(std::move(result.error())));
                return;
            }
            // Reached only when both files are complete in the work folder.
            runHelper();
        });
}

void UpdateInstaller::runHelper() {
    // Set before the progress report, so that a cancel() made from inside that report is already
    // refused. download_ still points to the finished payload download here, so this flag alone
    // tells cancel() that it is too late.
    installing_ = true;
    if (progress_)
        progress_(InstallPhase{InstallPhase::Installing{}});
    const std::filesystem::path helper = services_.tree / treepath::helper;
    // Both the tree and its parent folder must be writable. One refusal, or a missing mayWrite,
    // sends the run through pkexec.
    const bool writable = services_.mayWrite && services_.mayWrite(services_.tree) &&
                          services_.mayWrite(services_.tree.parent_path());
    elevated_ = !writable;
    QStringList arguments{QStringLiteral("install"),
                          QStringLiteral("--version"),
                          QString::fromStdString(product_.version),
                          QStringLiteral("--payload"),
                          work_->filePath(QLatin1String(kPayloadName)),
                          QStringLiteral("--signature"),
                          work_->filePath(QLatin1String(kSignatureName))};
    QString program = qstring(helper);
    if (elevated_) {
        // Running a program that a user may replace with administrator rights would hand
        // those rights to that user.
        if (const auto trusted = services_.trustedForElevation(helper); !trusted) {
            finish(std::unexpected(InstallError{
                InstallError::Tool{LF("langErrUpdateHelperUnsafe", trusted.error())}}));
            return;
        }
        // Checked here so that a system without pkexec gets its own message instead of a failed
        // process start.
        if (!QFileInfo(services_.pkexec).isExecutable()) {
            finish(std::unexpected(InstallError{InstallError::Tool{L("langErrNoPkexec")}}));
            return;
        }
        // pkexec takes the program to run as its first argument, so the command becomes pkexec,
        // helper path, install, --version and so on.
        arguments.prepend(program);
        program = services_.pkexec;
    }
    helper_ = new QProcess(this);
    helper_->setProgram(program);
    helper_->setArguments(arguments);
    // With no input to read, the helper can't wait for an answer. Its standard output is dropped;
    // standard error stays a pipe, which helperFinished() reads.
    helper_->setStandardInputFile(QProcess::nullDevice());
    helper_->setStandardOutputFile(QProcess::nullDevice());
    connect(helper_, &QProcess::finished, this, &UpdateInstaller::helperFinished);
    // QProcess emits no finished signal when the program can't be started, so this is the only way
    // such a run ends. Other errors are left out here: a crash also emits finished and is handled
    // there.
    connect(helper_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(std::unexpected(InstallError{InstallError::Tool{
                helper_->program().toStdString() + ": " + helper_->errorString().toStdString()}}));
    });
    // Comes after the connections, since a failure to start may be reported from within this call.
    helper_->start();
}

void UpdateInstaller::helperFinished(int exitCode, QProcess::ExitStatus status) {
    const QString errors = QString::fromUtf8(helper_->readAllStandardError());
    // After a crash the exit code means nothing, so it must not reach helperResult().
    if (status != QProcess::NormalExit) {
        finish(std::unexpected(InstallError{InstallError::Tool{
            "schleierwerk-update-helper: " + helper_->errorString().toStdString()}}));
        return;
    }
    finish(helperResult(exitCode, errors, elevated_));
}

bool UpdateInstaller::cancel() {
    // Refuses before the first download exists and from runHelper() on. Otherwise it only asks the
    // download to stop; `done` is called when the download's callback reaches finish().
    if (installing_ || !download_)
        return false;
    download_->cancel();
    return true;
}

void UpdateInstaller::finish(std::expected<void, InstallError> result) {
    // The first outcome wins: done_ is empty from then on, so a second call does nothing.
    if (!done_)
        return;
    Done done = std::move(done_);
    // A moved-from std::function has no defined content, so it is emptied explicitly for the check
    // above.
    done_ = nullptr;
    // The private folder and the downloads in it go, whatever the outcome.
    work_.reset();
    // Called from inside the download's own callback: it is deleted later, not here.
    if (download_)
        download_.release()->deleteLater();
    // Queued, so the caller's code runs after the current callback has unwound and may then delete
    // this object. If the object is destroyed first, the call is dropped and `done` never runs.
    QMetaObject::invokeMethod(
        this,
        [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); },
        Qt::QueuedConnection);
}

}  // namespace sw::update
