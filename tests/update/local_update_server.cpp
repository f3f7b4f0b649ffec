// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "local_update_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QThread>

namespace sw::test {

namespace {

// One certificate and key for the whole test program, made with the openssl tool.
struct Certificate {
    TempDir dir;
    bool made = false;

    // The key is written without a passphrase (-nodes), so the server can load it unattended. The
    // subjectAltName has to be the IP address because url() addresses the server by 127.0.0.1.
    Certificate() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                       QString::fromStdString((dir / "key.pem").string()), QStringLiteral("-out"),
                       QString::fromStdString((dir / "cert.pem").string())});
        // Also false when openssl cannot be started, as waitForFinished then fails.
        made = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
    }
};

const Certificate& certificate() {
    // Built on the first call and shared by every later server; its folder lasts until the program
    // ends.
    static const Certificate shared;
    return shared;
}

}  // namespace

bool waitUntil(const std::function<bool()>& done, int seconds) {
    QDeadlineTimer deadline(seconds * 1000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    // Asked once more, so a condition that came true in the last pass still counts after the
    // deadline.
    return done();
}

// Each early return leaves port_ at 0, which is how running() reports a failed start.
LocalUpdateServer::LocalUpdateServer() {
    const Certificate& made = certificate();
    if (!made.made)
        return;
    certificates_ =
        QSslCertificate::fromPath(QString::fromStdString((made.dir / "cert.pem").string()));
    server_.setProgram(QStringLiteral("python3"));
    server_.setArguments({QStringLiteral(SW_SOURCE_DIR "/tests/support/update/update_server.py"),
                          QString::fromStdString((made.dir / "cert.pem").string()),
                          QString::fromStdString((made.dir / "key.pem").string()),
                          QString::fromStdString(files_.path().string())});
    // Standard output stays readable for the port line, while the server's errors show up in the
    // test's own output.
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    if (!server_.waitForStarted(10000))
        return;
    QDeadlineTimer deadline(10000);
    // Waits for a complete line, since a partial one could cut the port number short.
    while (!deadline.hasExpired() && !server_.canReadLine())
        server_.waitForReadyRead(100);
    const QString line = QString::fromUtf8(server_.readLine()).trimmed();
    // "PORT 40123" gives 40123; text that is not a number gives 0 and so counts as not running.
    if (line.startsWith(QLatin1String("PORT ")))
        port_ = line.mid(5).toInt();
}

// The process must be gone before the members are destroyed, as it serves from files_.
LocalUpdateServer::~LocalUpdateServer() {
    server_.kill();
    server_.waitForFinished(5000);
}

QUrl LocalUpdateServer::url(const QString& path) const {
    // The path is filled in last, so percent-encoded parts of it such as %2F are not mistaken for
    // place markers.
    return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(port_).arg(path));
}

void LocalUpdateServer::put(const std::string& name, const std::string& bytes) const {
    writeFile(files_ / name, bytes);
}

int LocalUpdateServer::requests(const std::string& name) {
    QNetworkReply* reply = manager_.get(update::updateRequest(
        network(), url(QStringLiteral("count/") + QString::fromStdString(name)),
        std::chrono::milliseconds(10000)));
    // The default wait of 20 seconds outlasts the request's own limit of 10.
    waitUntil([reply] { return reply->isFinished(); });
    const int count = reply->readAll().toInt();
    reply->deleteLater();
    return count;
}

update::UpdateNetwork LocalUpdateServer::network() {
    // Points at this server's manager, so the result must not outlive the server.
    return {&manager_, certificates_};
}

std::filesystem::path LocalUpdateServer::certificateFile() const {
    return certificate().dir / "cert.pem";
}

}  // namespace sw::test
