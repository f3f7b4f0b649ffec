// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The texts of the About window that are built from values: the long version, the copied
// system information and the copyright line.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

#include "ui/system_info.h"

namespace sw::ui {

// "Version 1.0 (17)", followed by " · " and the build's date ("dd.MM.yyyy HH:mm", local time)
// when the executable's modification time is known.
[[nodiscard]] QString versionWithBuild(const std::optional<QDateTime>& executableModified);

// The executable's modification time, when it can be read.
[[nodiscard]] std::optional<QDateTime> executableModificationTime();

// The text the copy button puts on the clipboard: product and long version, operating system,
// model, processor and memory, one per line, empty lines left out, no line break at the end.
[[nodiscard]] QString systemInfoText(const QString& productLine, const SystemInfo& info);

// "© 2026 Maker" up to and in the first year, "© 2026–2028 Maker" after it.
[[nodiscard]] QString copyrightLine(int firstYear, QStringView makerName, QDate today);
// The same with the maker's first year and name of this build.
[[nodiscard]] QString copyrightLine(QDate today);

}  // namespace sw::ui
