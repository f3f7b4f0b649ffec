// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The installation run of the application: checks that this installation may replace itself,
// downloads the payload and its signature into a private folder, and hands both to the update
// helper, which verifies and installs them (through pkexec when the user may not write the
// installation tree). The downloaded files are removed when the run ends, however it ends.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "update/file_download.h"
#include "update/install_run.h"
#include "update/update_network.h"
#include "update_core/install_location.h"
#include "update_core/signature.h"
#include "update_core/tree_install.h"

namespace sw::update {

struct InstallerServices {
    UpdateNetwork network;
    std::filesystem::path tree;  // the installation tree to update
    std::string publicKey;       // the build's key line; empty: installing is switched off
    std::string architecture = std::string(buildArchitecture());
    // Where the run's private download folder is made (the user's cache folder).
    QString cacheFolder;
    LocationProbe location = systemLocationProbe();
    // Whether this process may write a folder (so that the helper needs no extra rights).
    std::function<bool(const std::filesystem::path&)> mayWrite;
    // Whether the helper may be run with administrator rights (see checkRootOwnedChain).
    std::function<std::expected<void, std::string>(const std::filesystem::path&)>
        trustedForElevation = checkRootOwnedChain;
    QString pkexec = QStringLiteral("/usr/bin/pkexec");
    qint64 maxPayloadBytes = static_cast<qint64>(kMaxPayloadBytes);

    // The services of the running program, which lies `depth` folders below its tree; the
    // build's key and the user's cache folder.
    [[nodiscard]] static InstallerServices forRunningProgram(UpdateNetwork network, int depth);
};

class UpdateInstaller final : public QObject, public InstallRun {
    Q_OBJECT
  public:
    explicit UpdateInstaller(InstallerServices services, QObject* parent = nullptr);
    ~UpdateInstaller() override;

    void start(const ProductData& product, Progress progress, Done done) override;
    bool cancel() override;

  private:
    void downloadPayload(const QUrl& url);
    void runHelper();
    void helperFinished(int exitCode, QProcess::ExitStatus status);
    void finish(std::expected<void, InstallError> result);

    InstallerServices services_;
    ProductData product_;
    Progress progress_;
    Done done_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<FileDownload> download_;
    QProcess* helper_ = nullptr;
    bool elevated_ = false;
    bool installing_ = false;
};

// The error a helper's exit status stands for (see helperexit), with its message on standard
// error; `elevated` when it ran through pkexec, whose 126 and 127 mean a dismissed prompt.
[[nodiscard]] std::expected<void, InstallError> helperResult(int exitCode, const QString& errors,
                                                             bool elevated);

}  // namespace sw::update
