// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Private folders for e-mail attachments. The attachment must outlive the hand-over (the mail
// program reads it later), so it cannot be deleted at once; it must not be readable by other
// users or replaceable by them either, so it is never made under a fixed name in a shared
// temporary folder.

#include <QDateTime>
#include <QString>
#include <chrono>
#include <expected>

namespace sw {

struct AttachmentFolderError {
    QString path;
    QString reason;  // the system's message

    // The system's message with the path, for langCreateFailed.
    [[nodiscard]] QString description() const;
};

// The folder under which attachment folders are made: "<app>-mail" in $XDG_RUNTIME_DIR when it
// is set, else in the user's cache folder.
[[nodiscard]] QString defaultAttachmentRoot();

// Makes a new folder named by a fresh UUID inside `root` and returns its path. `root` is made
// when missing; `root` and the new folder are made with mode 0700, and `root` must be a real
// folder (not a link) owned by this user; wider permissions on it are narrowed to 0700.
[[nodiscard]] std::expected<QString, AttachmentFolderError> createAttachmentFolder(
    const QString& root);

// How long an attachment is kept for the mail program to read it.
inline constexpr std::chrono::hours kAttachmentLifetime{24};

// Removes the attachment folders in `root` last changed before `now` − `maxAge`: only folders
// (not links) named by a UUID, as createAttachmentFolder makes them, and only when `root` is a
// real folder owned by this user. Anything else in `root` stays. Returns how many went.
int removeStaleAttachmentFolders(const QString& root,
                                 const QDateTime& now = QDateTime::currentDateTimeUtc(),
                                 std::chrono::seconds maxAge = kAttachmentLifetime);

}  // namespace sw
