// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// One download against the local HTTPS server: progress, limits, refusals, cancellation.
#include "update/file_download.h"

#include <gtest/gtest.h>

#include <vector>

#include "local_update_server.h"

namespace sw::update {
namespace {

// Collects what a download reports. An empty entry in progress means the size was not known at
// that moment. An empty result means the download has not ended; once set, the inner expected
// tells success from error, which is why the tests check has_value() first and *run.result second.
struct DownloadRun {
    std::vector<std::optional<double>> progress;
    std::optional<std::expected<void, InstallError>> result;
};

// Both callbacks write to run through a reference, so run has to outlive the download. The tests
// declare it first for that reason.
std::unique_ptr<FileDownload> start(test::LocalUpdateServer& server, const QString& path,
                                    const std::filesystem::path& file, qint64 maxBytes,
                                    DownloadRun& run) {
    return std::make_unique<FileDownload>(
        server.network(), server.url(path), QString::fromStdString(file.string()), maxBytes,
        [&run](std::optional<double> fraction) { run.progress.push_back(fraction); },
        [&run](std::expected<void, InstallError> result) { run.result = std::move(result); });
}

TEST(FileDownload, ReportsRisingFractionsOnlyWhenTheSizeIsKnown) {
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    const std::string bytes(200 * 1024, 'p');
    server.put("payload.tar.gz", bytes);
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "with length" : "without length");
        const test::TempDir dir;
        DownloadRun run;
        // The limit of 1 << 20 bytes is well above the 204,800 bytes of the payload, so it plays
        // no part here.
        const auto download = start(server,
                                    known ? "trickle/payload.tar.gz?chunk=20000&pause=0.1"
                                          : "unknown-length/payload.tar.gz",
                                    dir / "file", 1 << 20, run);
        ASSERT_TRUE(test::waitUntil([&] { return run.result.has_value(); }));
        ASSERT_TRUE(*run.result) << run.result->error().description();
        EXPECT_EQ(test::readFile(dir / "file"), bytes);
        ASSERT_FALSE(run.progress.empty());
        if (known) {
            // Several reports prove that progress arrives during the transfer and not just at its
            // end. Neighbouring fractions may be equal but must not fall.
            EXPECT_GT(run.progress.size(), 3u);
            for (std::size_t i = 1; i < run.progress.size(); ++i)
                EXPECT_GE(*run.progress[i], *run.progress[i - 1]);
            EXPECT_DOUBLE_EQ(*run.progress.back(), 1.0);
        } else {
            // Unknown until the end, when the size is known at last.
            for (std::size_t i = 0; i + 1 < run.progress.size(); ++i)
                EXPECT_FALSE(run.progress[i].has_value());
            // Accepts a last report with or without a fraction; if there is one, it has to be 1.
            EXPECT_EQ(run.progress.back().value_or(1.0), 1.0);
        }
    }
}

TEST(FileDownload, RefusesWhatIsNotACleanHttpsAnswerWithinTheLimit) {
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    server.put("big.tar.gz", std::string(300 * 1024, 'b'));
    QString insecure = server.url("files/big.tar.gz").toString();
    // The same file on the same server, with only the scheme changed, so the refusal is about HTTP
    // and not about the target.
    insecure.replace(QLatin1String("https:"), QLatin1String("http:"));
    struct Case {
        const char* name;
        QString path;
        std::string description;  // a part of it
    };
    const Case cases[] = {
        {"forbidden", "status/403", "HTTP 403 \u2013 Forbidden"},
        {"not modified", "status/304", "HTTP 304 \u2013 Not Modified"},
        {"redirect to HTTP",
         "redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(insecure)),
         "not HTTPS refused"},
        {"length over the limit", "files/big.tar.gz", "larger than"},
        {"body over the limit without a length", "unknown-length/big.tar.gz", "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir dir;
        DownloadRun run;
        // The limit is 102,400 bytes and the big file has 307,200. With a length the answer can be
        // refused from its header; without one, only the bytes received can show that it is too
        // large.
        const auto download = start(server, c.path, dir / "file", 100 * 1024, run);
        ASSERT_TRUE(test::waitUntil([&] { return run.result.has_value(); }));
        ASSERT_FALSE(*run.result);
        EXPECT_NE(run.result->error().description().find(c.description), std::string::npos)
            << run.result->error().description();
    }
}

TEST(FileDownload, StopsWhenCancelledWhileTheBodyTrickles) {
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    server.put("slow.tar.gz", std::string(100 * 1024, 's'));
    const test::TempDir dir;
    DownloadRun run;
    const auto download =
        start(server, "trickle/slow.tar.gz?chunk=1000&pause=0.05", dir / "file", 1 << 20, run);
    // Two reports show that the body is under way. At 1,000 bytes a chunk the file needs 103
    // chunks, so most of it is still to come when cancel() is called.
    ASSERT_TRUE(test::waitUntil([&] { return run.progress.size() >= 2; }));
    download->cancel();
    ASSERT_TRUE(test::waitUntil([&] { return run.result.has_value(); }, 3));
    ASSERT_FALSE(*run.result);
    // A cancelled download still calls its result callback, with Cancelled as the error, so an
    // owner can wait for one end in either case.
    EXPECT_TRUE(run.result->error().is<InstallError::Cancelled>());
    const std::size_t reports = run.progress.size();
    (void)test::waitUntil([] { return false; }, 1);  // a second of event loop
    EXPECT_EQ(run.progress.size(), reports) << "no report after the stop";
}

}  // namespace
}  // namespace sw::update
