// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/update_checker.h"

#include <QNetworkReply>
#include <QPointer>
#include <memory>

#include "product/product_settings.h"
#include "update_core/feed.h"

namespace sw::update {

namespace {

// Fetches the update feed over HTTPS and hands the evaluated answer to a callback. checkForUpdate
// sends the request, and its signal handlers gather the body in one shared FeedTransfer, aborting
// once the size limit is passed. When the reply has finished, status, error and body are put into
// a FeedResponse for evaluateFeed, whose result goes to the completion. The context object bounds
// the whole transfer: if it is destroyed first, the reply is aborted and the completion is not
// called.
struct FeedTransfer {
    QByteArray body;
    bool tooLarge = false;
};

}  // namespace

// Built on first use and kept, so the returned reference stays valid for callers.
const QUrl& feedURL() {
    static const QUrl url(QString::fromUtf8(
        product::kUpdateFeedUrl.data(), static_cast<qsizetype>(product::kUpdateFeedUrl.size())));
    return url;
}

void checkForUpdate(const UpdateNetwork& network, const QUrl& feed, const QString& currentVersion,
                    QObject* context, std::function<void(CheckResult)> completion,
                    std::chrono::milliseconds timeout) {
    // This outcome alone is delivered before the function returns, so a caller must be ready for
    // the completion to run during the call.
    if (currentVersion.isEmpty()) {
        completion(missingCurrentVersion());
        return;
    }
    if (!isHttps(feed)) {
        // Delivered like any other outcome: later, through the event loop.
        QMetaObject::invokeMethod(
            context,
            [completion = std::move(completion)] {
                completion({checkcode::transportFailed, "The feed address is not an HTTPS address",
                            std::nullopt});
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = sendUpdateRequest(network, updateRequest(network, feed, timeout));
    // Nobody waits for the answer any more.
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        reply->abort();
        reply->deleteLater();
    });
    // Shared ownership, because the handlers that use it run after this function has returned.
    auto transfer = std::make_shared<FeedTransfer>();
    const auto dropIfTooLarge = [reply, transfer](qint64 size) {
        // A feed of exactly kMaxFeedBytes is accepted. The flag also keeps a second signal from
        // aborting again.
        if (size > kMaxFeedBytes && !transfer->tooLarge) {
            transfer->tooLarge = true;
            transfer->body.clear();
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, dropIfTooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length can end the transfer before any body is read; without the header only
        // the received bytes count.
        if (length.isValid())
            dropIfTooLarge(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, dropIfTooLarge] {
        if (transfer->tooLarge)
            return;
        transfer->body += reply->readAll();
        dropIfTooLarge(transfer->body.size());
    });
    QObject::connect(
        reply, &QNetworkReply::finished, context,
        [reply, transfer, completion = std::move(completion),
         current = currentVersion.toStdString()] {
            reply->deleteLater();
            // Picks up bytes that came after the last readyRead. After an overflow the body stays
            // empty.
            if (!transfer->tooLarge)
                transfer->body += reply->readAll();
            FeedResponse response;
            response.tooLarge = transfer->tooLarge;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (status.isValid())
                response.httpStatus = status.toInt();
            // Qt reports a status such as 404 as a network error too. It is passed on as a status
            // only, so that evaluateFeed sees an answer and not a failed transfer.
            const bool answered = response.httpStatus && *response.httpStatus >= 400;
            if (redirectRefused(*reply))
                response.transportError = kRedirectRefusedText;
            else if (reply->error() != QNetworkReply::NoError && !answered && !transfer->tooLarge)
                response.transportError = reply->errorString().toStdString();
            // With a status even an empty body is passed on; with neither status nor bytes the
            // field keeps its default.
            if (status.isValid() || !transfer->body.isEmpty())
                response.body = transfer->body.toStdString();
            completion(evaluateFeed(response, current));
        },
        Qt::QueuedConnection);
}

}  // namespace sw::update
