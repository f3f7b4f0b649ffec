// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/recent_files.h"

#include <QFileInfo>

#include "document/preference_keys.h"

namespace sw {

// Keeps a short most-recent-first list of paths in the preferences store, which is read afresh on
// each use rather than cached here. Adding removes exact matches before prepending, so [a, b, c]
// with c becomes [c, a, b]. Reading filters the stored list and writes the result back, and failed
// writes are ignored because the list is only a convenience.
QStringList withFileFirst(QStringList list, const QString& path, qsizetype maximum) {
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > maximum)
        list.removeLast();
    return list;
}

RecentFiles::RecentFiles(PreferencesStore& store, Exists exists)
    : store_(store), exists_(std::move(exists)) {
    if (!exists_)
        exists_ = [](const QString& path) { return QFileInfo(path).isFile(); };
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty())
        return;
    const QStringList stored = store_.textList(prefkey::recentFiles).value_or(QStringList());
    (void)store_.setTextList(prefkey::recentFiles, withFileFirst(stored, path, kMaximum));
}

QStringList RecentFiles::files() {
    const QStringList stored = store_.textList(prefkey::recentFiles).value_or(QStringList());
    QStringList present;
    for (const QString& path : stored) {
        // Paths are visited newest first, so of repeated entries the newest position survives.
        if (!path.isEmpty() && exists_(path) && !present.contains(path))
            present.append(path);
    }
    while (present.size() > kMaximum)
        present.removeLast();
    // Writing only on a difference spares the store a write when nothing was dropped.
    if (present != stored)
        (void)store_.setTextList(prefkey::recentFiles, present);
    return present;
}

void RecentFiles::clear() {
    (void)store_.remove(prefkey::recentFiles);
}

}  // namespace sw
