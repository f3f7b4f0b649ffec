// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// One download into a file, with progress, a size limit and cancellation.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <expected>
#include <functional>
#include <optional>

#include "update/update_network.h"
#include "update_core/install_error.h"

class QNetworkReply;

namespace sw::update {

inline constexpr std::chrono::milliseconds kDownloadTimeout{60000};

class FileDownload final : public QObject {
    Q_OBJECT
  public:
    // Reports: the fraction received (absent while the server gave no total size).
    using Progress = std::function<void(std::optional<double>)>;
    using Done = std::function<void(std::expected<void, InstallError>)>;

    // Starts downloading `url` into the file `destination` (created, replacing nothing the
    // caller has not made itself). More than `maxBytes`, said by the server or received, ends
    // the download with InstallError::InvalidUpdate. A status outside 200 to 299 gives
    // InstallError::Http, a transfer failure InstallError::System with the system's text, a
    // redirect away from HTTPS InstallError::System too. `done` is called exactly once,
    // through the event loop, unless the object is destroyed first.
    FileDownload(const UpdateNetwork& network, const QUrl& url, const QString& destination,
                 qint64 maxBytes, Progress progress, Done done, QObject* parent = nullptr,
                 std::chrono::milliseconds timeout = kDownloadTimeout);
    ~FileDownload() override;

    // Stops the transfer; `done` receives InstallError::Cancelled.
    void cancel();

  private:
    void received();
    void finish();
    void fail(InstallError error);

    QPointer<QNetworkReply> reply_;
    QFile file_;
    qint64 maxBytes_;
    qint64 written_ = 0;
    Progress progress_;
    Done done_;
    std::optional<InstallError> failure_;
};

}  // namespace sw::update
