// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Private folders for e-mail attachments. The attachment must outlive the hand-over (the mail
// program reads it later), so it cannot be deleted at once; it must not be readable by other
// users or replaceable by them either, so it is never made under a fixed name in a shared
// temporary folder.

#include <QString>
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

}  // namespace sw
