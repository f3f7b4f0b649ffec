// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// File names the program makes up: the proposed name of an export, the extension added to a
// name chosen without it, and names kept within the file system's limit.

#include <QString>

namespace sw {

// The longest file name, in bytes, that the file system holding `folder` takes (255 when it
// cannot be asked).
[[nodiscard]] qsizetype fileNameLimit(const QString& folder);

// `stem` + `ending`, with `stem` shortened at a character boundary (never inside a character
// or a combined sequence) until the whole name takes at most `limitBytes` bytes in UTF-8.
// `ending` (suffix and extension) is always kept whole.
[[nodiscard]] QString fitFileName(const QString& stem, const QString& ending, qsizetype limitBytes);

// The proposed name of an export of `sourceFileName`: its name without the last extension,
// then `suffix`, ".", and `extension`, fitted to `limitBytes`.
[[nodiscard]] QString proposedExportName(const QString& sourceFileName, const QString& suffix,
                                         const QString& extension, qsizetype limitBytes);

// `path` when its extension is already `extension` (in any letter case), otherwise `path` with
// "." + `extension` appended; the name is fitted to `limitBytes` either way.
[[nodiscard]] QString withExtension(const QString& path, const QString& extension,
                                    qsizetype limitBytes);

}  // namespace sw
