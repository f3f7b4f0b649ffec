// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The feed request against a local HTTPS server.
#include "update/update_checker.h"

#include <gtest/gtest.h>

#include <QObject>

#include "local_update_server.h"

namespace sw::update {
namespace {

// Turns the callback into a return value by running the event loop until the answer arrives. An
// empty result means that none came within waitUntil's default time, which the callers catch with
// ASSERT_TRUE before reading it.
std::optional<CheckResult> checkAt(const UpdateNetwork& network, const QUrl& feed,
                                   const QString& version = QStringLiteral("1.0")) {
    QObject context;
    std::optional<CheckResult> result;
    checkForUpdate(network, feed, version, &context, [&](CheckResult r) { result = std::move(r); });
    test::waitUntil([&] { return result.has_value(); });
    return result;
}

TEST(UpdateCheck, ReadsTheFeedOverHttpsAndJudgesEveryAnswer) {
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    const std::string feed =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><productData pVersion=\"2.0\" "
        "productDownloadURLLinux=\"https://example.org/p.tar.gz\"/></plist>";
    server.put("feed.plist", feed);
    server.put("old.plist", "<?xml version=\"1.0\"?><productData pVersion=\"0.5\"/>");
    server.put("empty.plist", "");
    server.put("nothing.plist", "<?xml version=\"1.0\"?><plist/>");
    // The server's own feed as a full address, the target of the absolute redirect; `insecure`
    // below differs from it only in the scheme.
    const QString back = server.url(QStringLiteral("files/feed.plist")).toString();
    QString insecure = back;
    insecure.replace(QLatin1String("https:"), QLatin1String("http:"));
    struct Case {
        const char* name;
        QString path;
        std::int64_t code;
        std::string message;  // a part of it
    };
    // The last two rows mark the size limit: 1048577 bytes are one too many for 1 MiB, while
    // 1048576 pass that check and fail only because zeros are not XML. The 304 row shows that this
    // status is not reported as an HTTP error but fails on its missing body. Redirect targets are
    // percent-encoded so that a whole address fits into one query value.
    const Case cases[] = {
        {"newer version", "files/feed.plist", 5, "New version found"},
        {"older version", "files/old.plist", 0, "No new version"},
        {"not found", "status/404", 3, "HTTP 404"},
        {"server error", "status/503", 3, "HTTP 503"},
        {"not modified, no body", "status/304", 3, "File was not valid XML"},
        {"empty body", "files/empty.plist", 3, "File was not valid XML"},
        {"no record", "files/nothing.plist", 4, "productData tag was not found"},
        {"unknown length", "unknown-length/feed.plist", 5, "New version found"},
        {"redirect to HTTPS", "redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(back)),
         5, "New version found"},
        {"relative redirect", "redirect?to=/files/feed.plist", 5, "New version found"},
        {"redirect to HTTP",
         "redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(insecure)), 2,
         "not HTTPS refused"},
        {"oversized body", "zeros?bytes=1048577", 3, "larger than 1 MiB"},
        {"largest body", "zeros?bytes=1048576", 3, "File was not valid XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = checkAt(server.network(), server.url(c.path));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->code, c.code);
        EXPECT_NE(result->message.find(c.message), std::string::npos) << result->message;
        // A product comes only with the two codes that follow from a readable record, 0 (nothing
        // newer) and 5 (newer); every failure leaves it empty.
        EXPECT_EQ(result->product.has_value(), c.code == 0 || c.code == 5);
    }
}

TEST(UpdateCheck, TrustsOnlyItsOwnCertificatesAndOnlyHttps) {
    test::LocalUpdateServer server;
    ASSERT_TRUE(server.running());
    // Version 2.0 is newer than the 1.0 that checkAt assumes, so an accepted connection would give
    // 5 instead of 2.
    server.put("feed.plist", "<?xml version=\"1.0\"?><productData pVersion=\"2.0\"/>");
    QNetworkAccessManager plain;
    // The system's certificates do not know the test server.
    const auto untrusted = checkAt({&plain, std::nullopt}, server.url("files/feed.plist"));
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->code, 2);
    QUrl insecure = server.url("files/feed.plist");
    // Only the scheme changes; host, port and the accepted certificate stay as they are, so the
    // refusal is due to HTTP alone.
    insecure.setScheme(QStringLiteral("http"));
    const auto http = checkAt(server.network(), insecure);
    ASSERT_TRUE(http);
    EXPECT_EQ(http->code, 2);
    // Neither attempt got as far as asking for the file: both were stopped before a request
    // reached the server.
    EXPECT_EQ(server.requests("feed.plist"), 0);

    std::optional<CheckResult> immediate;
    QObject context;
    // No event loop runs between this call and the assertion, so the callback must be called
    // before checkForUpdate returns.
    checkForUpdate(server.network(), server.url("files/feed.plist"), QString(), &context,
                   [&](CheckResult r) { immediate = std::move(r); });
    ASSERT_TRUE(immediate) << "an empty running version is answered at once";
    EXPECT_EQ(immediate->code, 1);
}

}  // namespace
}  // namespace sw::update
