// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/file_download.h"

#include <QNetworkReply>

#include "update_core/install_error.h"

namespace sw::update {

namespace {
// Streams one HTTPS resource into a newly created file and reports the outcome through a single
// callback. The constructor opens the file, sends the request and connects the reply's signals;
// arriving bytes are counted against the limit and written in received(). Every failure,
// cancellation included, goes through fail(), which keeps the first error and stops the transfer.
// finish() then runs from the event loop, takes the remaining bytes, settles the result and calls
// `done_`. Once `failure_` is set, nothing more is written and no progress is reported.
constexpr qint64 kReadBufferBytes = qint64{1} << 20;

// The shift rounds down to whole MiB: a limit of 5000000 bytes is reported as 4 MiB.
std::string tooLarge(qint64 maxBytes) {
    return "the download is larger than " + std::to_string(maxBytes >> 20) + " MiB";
}
}  // namespace

FileDownload::FileDownload(const UpdateNetwork& network, const QUrl& url,
                           const QString& destination, qint64 maxBytes, Progress progress,
                           Done done, QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent),
      file_(destination),
      maxBytes_(maxBytes),
      progress_(std::move(progress)),
      done_(std::move(done)) {
    // Checked before the file is opened, so a refused address leaves no file behind. There is no
    // reply yet, so fail() queues finish() and `done` runs only after the constructor has
    // returned.
    if (!isHttps(url)) {
        fail(InstallError{InstallError::NoDownloadURL{}});
        return;
    }
    if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(InstallError{InstallError::System{file_.errorString().toStdString()}});
        return;
    }
    reply_ = sendUpdateRequest(network, updateRequest(network, url, timeout));
    // Without a limit the transfer thread keeps what the main thread has not yet written in
    // memory: a fast server would fill it with most of the payload.
    reply_->setReadBufferSize(kReadBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        // Ends an oversized download before its body is taken. The header may be missing, so
        // received() counts the bytes as well.
        if (length.isValid() && length.toLongLong() > maxBytes_)
            fail(InstallError{InstallError::InvalidUpdate{tooLarge(maxBytes_)}});
    });
    connect(reply_, &QNetworkReply::readyRead, this, &FileDownload::received);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        // The total is -1 when unknown; asking for at least 1 also rules out a division by zero.
        if (!failure_ && progress_)
            progress_(total >= 1 ? std::optional<double>(static_cast<double>(got) /
                                                         static_cast<double>(total))
                                 : std::nullopt);
    });
    // Queued because abort() can emit finished from inside fail(); `done` must not run within the
    // caller's cancel().
    connect(reply_, &QNetworkReply::finished, this, &FileDownload::finish, Qt::QueuedConnection);
}

FileDownload::~FileDownload() {
    if (reply_) {
        // Disconnected first, so that the signals abort() raises do not reach an object that is
        // being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

void FileDownload::cancel() {
    fail(InstallError{InstallError::Cancelled{}});
}

void FileDownload::received() {
    if (failure_ || !reply_)
        return;
    const QByteArray bytes = reply_->readAll();
    written_ += bytes.size();
    // Tested before writing: the chunk that crosses the limit never reaches the file, while
    // exactly `maxBytes_` is still accepted.
    if (written_ > maxBytes_) {
        fail(InstallError{InstallError::InvalidUpdate{tooLarge(maxBytes_)}});
        return;
    }
    if (file_.write(bytes) != bytes.size())
        fail(InstallError{InstallError::System{file_.errorString().toStdString()}});
}

void FileDownload::fail(InstallError error) {
    if (failure_)
        return;
    failure_ = std::move(error);
    if (reply_) {
        reply_->abort();  // `finish` follows through the event loop
    } else {
        QMetaObject::invokeMethod(this, &FileDownload::finish, Qt::QueuedConnection);
    }
}

void FileDownload::finish() {
    // A cancel() after the outcome was delivered queues another call, which ends here.
    if (!done_)
        return;
    Done done = std::move(done_);
    done_ = nullptr;
    // Takes what arrived after the last readyRead. This can itself fail on the limit or the disk,
    // so it has to precede the reading of `failure_`.
    if (reply_)
        received();
    file_.close();
    std::optional<InstallError> error = failure_;
    if (!error && reply_) {
        const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The order decides which error is told: a 404 also sets the reply's error, but is
        // reported as Http with 404 because the status is tested first.
        if (redirectRefused(*reply_))
            error = InstallError{InstallError::System{kRedirectRefusedText}};
        else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            error = InstallError{InstallError::Http{status.toInt()}};
        else if (reply_->error() != QNetworkReply::NoError)
            error = InstallError{InstallError::System{reply_->errorString().toStdString()}};
        else if (!status.isValid())
            error = InstallError{InstallError::System{"the server sent no answer"}};
    }
    if (reply_)
        reply_->deleteLater();
    reply_ = nullptr;
    // No member is used from here on; the callback is a local by now, and `reply_` is already
    // cleared.
    if (error)
        done(std::unexpected(std::move(*error)));
    else
        done({});
}

}  // namespace sw::update
