// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/file_revealer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>

namespace sw {
namespace {

// Without a file manager on the session bus (or without a bus at all), the folder is opened
// instead, with the folder as one argument and nothing run through a shell.
TEST(DBusFileRevealerTest, FallsBackToOpeningTheFolder) {
    QStringList calls;
    DBusFileRevealer revealer([&](const QString& program, const QStringList& args) {
        calls.append(program + u'|' + args.join(u'|'));
        return false;  // a failed fallback is not reported either
    });
    revealer.reveal(QStringLiteral("/nonexistent/dir; rm -rf x/out file.csv"));
    QElapsedTimer timer;
    timer.start();
    while (calls.isEmpty() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(
        calls,
        QStringList{QStringLiteral("xdg-open|") +
                    QUrl::fromLocalFile(QStringLiteral("/nonexistent/dir; rm -rf x")).toString()});
}

}  // namespace
}  // namespace sw
