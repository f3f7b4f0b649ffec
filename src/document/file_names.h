// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// File names the program makes up: the proposed name of an export, the extension added to a
// name chosen without it, and names kept within the file system's limit.

#include <QString>

#include "workbook/output_format.h"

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

// Where a save goes and in which format.
struct ExportTarget {
    QString path;
    OutputFormat format;
};
// The name the user chose decides: a name ending in a format's extension ("x.csv", "y.XLSX")
// is written in that format under that name; any other name gets `chosen`'s extension added
// ("report" → "report.xlsx", "v1.2" → "v1.2.xlsx"). The name is fitted to `limitBytes`.
[[nodiscard]] ExportTarget exportTarget(const QString& path, OutputFormat chosen,
                                        qsizetype limitBytes);

}  // namespace sw
