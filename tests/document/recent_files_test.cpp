// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/recent_files.h"

#include <gtest/gtest.h>

#include <set>

#include "document/preference_keys.h"

namespace sw {
namespace {

// Newest first, no repeats, at most ten; files that went away are dropped from the store when
// the list is read; a stored list survives into the next run (a new object on the same store).
TEST(RecentFiles, KeepsTheLastTenThatStillExistNewestFirst) {
    InMemoryPreferencesStore store;
    std::set<QString> present;
    const auto exists = [&](const QString& path) { return present.contains(path); };
    RecentFiles recent(store, exists);
    for (int i = 1; i <= 12; ++i) {
        const QString path = QStringLiteral("/data/t%1.csv").arg(i);
        present.insert(path);
        recent.add(path);
    }
    // Ten at most: t1 and t2 fell off. Opened again, t5 moves to the front.
    recent.add(QStringLiteral("/data/t5.csv"));
    QStringList expected = {QStringLiteral("/data/t5.csv")};
    for (int i = 12; i >= 3; --i) {
        if (i != 5)
            expected << QStringLiteral("/data/t%1.csv").arg(i);
    }
    EXPECT_EQ(recent.files().join(u' ').toStdString(), expected.join(u' ').toStdString());

    present.erase(QStringLiteral("/data/t12.csv"));
    expected.removeAll(QStringLiteral("/data/t12.csv"));
    RecentFiles nextRun(store, exists);
    EXPECT_EQ(nextRun.files().join(u' ').toStdString(), expected.join(u' ').toStdString());
    EXPECT_EQ(store.textList(prefkey::recentFiles), expected) << "the missing file is dropped";

    nextRun.clear();
    EXPECT_TRUE(nextRun.files().isEmpty());
    EXPECT_FALSE(store.contains(prefkey::recentFiles));
}

TEST(RecentFiles, WithFileFirstMovesRepeatsAndCuts) {
    const QStringList list = {"a", "b", "c"};
    EXPECT_EQ(withFileFirst(list, "c", 10), (QStringList{"c", "a", "b"}));
    EXPECT_EQ(withFileFirst(list, "d", 3), (QStringList{"d", "a", "b"}));
    EXPECT_EQ(withFileFirst({}, "a", 10), (QStringList{"a"}));
}

}  // namespace
}  // namespace sw
