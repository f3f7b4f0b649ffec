// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The files opened last, newest first, for File → Open Recent. Kept in the preferences store
// under "recentFiles" as absolute paths; at most ten; a file opened again moves to the front;
// files that no longer exist are left out when the list is shown and dropped from the store.

#include <QString>
#include <QStringList>
#include <functional>

#include "document/preferences_store.h"

namespace sw {

class RecentFiles {
  public:
    static constexpr qsizetype kMaximum = 10;
    using Exists = std::function<bool(const QString& path)>;

    // `exists` tells whether a path is still there (the file system by default).
    explicit RecentFiles(PreferencesStore& store, Exists exists = {});

    // Puts `path` first. A failed write leaves the stored list as it was.
    void add(const QString& path);
    // The stored files that still exist, newest first; drops the others from the store.
    [[nodiscard]] QStringList files();
    // Forgets every file.
    void clear();

  private:
    PreferencesStore& store_;
    Exists exists_;
};

// `list` with `path` first, without repeats, at most `maximum` long.
[[nodiscard]] QStringList withFileFirst(QStringList list, const QString& path, qsizetype maximum);

}  // namespace sw
