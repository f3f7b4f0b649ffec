// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A local HTTPS server for the update tests (tests/support/update/update_server.py) with a
// certificate made for this run, and a network that trusts that certificate and nothing else.

#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "support/temp_dir.h"
#include "update/update_network.h"

namespace sw::test {

class LocalUpdateServer {
  public:
    LocalUpdateServer();
    ~LocalUpdateServer();
    LocalUpdateServer(const LocalUpdateServer&) = delete;
    LocalUpdateServer& operator=(const LocalUpdateServer&) = delete;

    [[nodiscard]] bool running() const { return port_ != 0; }
    // https://127.0.0.1:PORT/<path>
    [[nodiscard]] QUrl url(const QString& path) const;
    // The folder whose files the server hands out under /files/ and its siblings.
    [[nodiscard]] const std::filesystem::path& folder() const { return files_.path(); }
    void put(const std::string& name, const std::string& bytes) const;
    // How often a file was asked for.
    [[nodiscard]] int requests(const std::string& name);
    // A network that trusts this server's certificate only.
    [[nodiscard]] update::UpdateNetwork network();
    // The certificate file, for programs that take one.
    [[nodiscard]] std::filesystem::path certificateFile() const;

  private:
    TempDir files_;
    QProcess server_;
    int port_ = 0;
    QNetworkAccessManager manager_;
    QList<QSslCertificate> certificates_;
};

// Runs the event loop until `done` holds or `seconds` have passed; returns `done()`.
bool waitUntil(const std::function<bool()>& done, int seconds = 20);

}  // namespace sw::test
