// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The facts about this computer that the About window shows and copies: operating system and
// kernel, model, processor and memory. They are read from the usual Linux sources below one
// root folder ("/" on a running system, a fake tree in tests). Nothing that identifies the
// machine or its user (host name, user name, serial numbers) is read: the copied text is meant
// to be pasted into e-mails.

#include <QString>
#include <optional>

namespace sw::ui {

struct SystemInfo {
    std::optional<QString> osName;         // PRETTY_NAME of os-release, else its NAME
    std::optional<QString> kernelRelease;  // /proc/sys/kernel/osrelease
    std::optional<QString> model;          // DMI vendor and product, else the device-tree model
    std::optional<QString> processor;      // the first "model name" of /proc/cpuinfo
    std::optional<qint64> memoryBytes;     // MemTotal of /proc/meminfo
};

// Reads every value that is present below `root`; missing files, unreadable files and
// placeholder texts of board makers ("To be filled by O.E.M.") give absent values.
[[nodiscard]] SystemInfo readSystemInfo(const QString& root = QStringLiteral("/"));

// "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)", with the parts that are missing
// left out; "Linux" when both are missing.
[[nodiscard]] QString osLine(const SystemInfo& info);

// The memory size in the user's locale, in multiples of 1024 ("15.6 GB"); empty when unknown.
[[nodiscard]] QString memoryText(const SystemInfo& info);

// The model, or a localised stand-in when it is unknown.
[[nodiscard]] QString modelText(const SystemInfo& info);

}  // namespace sw::ui
