// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/attachment_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstring>

namespace sw {

namespace {

// Makes a fresh, uniquely named folder under a root that is private to the user, and sweeps out
// old ones later. Creation makes the root's parents, checks the root itself and only then makes
// the new folder in it; the sweep repeats the link and owner checks before it deletes anything. No
// state is kept between calls: the sweep knows its folders by name and age alone. Creation fails
// with a path and the text for an errno value, while the sweep just returns a count.
std::unexpected<AttachmentFolderError> failure(const QString& path, int error) {
    return std::unexpected(
        AttachmentFolderError{path, QString::fromLocal8Bit(std::strerror(error))});
}

// Makes `path` as a private folder, or accepts an existing one of ours.
std::expected<void, AttachmentFolderError> ensurePrivateFolder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no error yet: the checks below decide whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return failure(path, errno);
    struct stat info {};
    // lstat describes a link itself, not its target, so a link to a folder fails the S_ISDIR test
    // and ends in ENOTDIR.
    if (::lstat(native.constData(), &info) != 0)
        return failure(path, errno);
    if (!S_ISDIR(info.st_mode))
        return failure(path, ENOTDIR);
    if (info.st_uid != ::geteuid())
        return failure(path, EPERM);
    // Any bit for group or others triggers the change: 0755 & 077 is 055, so the mode becomes
    // 0700; 0700 & 077 is 0 and nothing is done.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return failure(path, errno);
    return {};
}

}  // namespace

QString AttachmentFolderError::description() const {
    return reason + u'\n' + path;
}

QString defaultAttachmentRoot() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(base).filePath(QStringLiteral("schleierwerk-mail"));
}

std::expected<QString, AttachmentFolderError> createAttachmentFolder(const QString& root) {
    // The cache folder itself may not exist yet; its parents are the user's own.
    const QString parent = QFileInfo(root).path();
    if (!QDir().mkpath(parent))
        return failure(parent, EACCES);
    if (auto ready = ensurePrivateFolder(root); !ready)
        return std::unexpected(ready.error());
    const QString folder = QDir(root).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Unlike for the root, EEXIST is an error here, so a returned folder is always newly made.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return failure(folder, errno);
    return folder;
}

int removeStaleAttachmentFolders(const QString& root, const QDateTime& now,
                                 std::chrono::seconds maxAge) {
    struct stat info {};
    if (::lstat(QFile::encodeName(root).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return 0;
    const QDateTime cutoff = now.addSecs(-maxAge.count());
    int removed = 0;
    QDirIterator entries(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        const QFileInfo folder(entries.next());
        const QString name = folder.fileName();
        // A UUID without braces has 32 hex digits and 4 hyphens, 36 characters. The length test
        // also rules out the 38-character form with braces, which fromString would accept.
        if (folder.isSymLink() || name.size() != 36 || QUuid::fromString(name).isNull())
            continue;
        if (folder.lastModified() >= cutoff)
            continue;
        // Removing walks the folder without following links inside it.
        if (QDir(folder.filePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

}  // namespace sw
