// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/relaunch.h"

#include <QProcess>
#include <QString>

#include "update_core/install_location.h"

namespace sw::update {

// Launches the helper program found in the tree as a detached process, handing it the process id
// to wait for and the application to start afterwards.
bool startRelauncher(const std::filesystem::path& tree, qint64 pid) {
    QProcess relauncher;
    relauncher.setProgram(QString::fromStdString((tree / treepath::helper).string()));
    relauncher.setArguments({QStringLiteral("relaunch"), QStringLiteral("--pid"),
                             QString::number(pid), QStringLiteral("--executable"),
                             QString::fromStdString((tree / treepath::app).string())});
    // The helper outlives this process, so it must not hold on to its terminal or pipes.
    relauncher.setStandardInputFile(QProcess::nullDevice());
    relauncher.setStandardOutputFile(QProcess::nullDevice());
    relauncher.setStandardErrorFile(QProcess::nullDevice());
    // Reports only the helper's start, not whether the application comes up later.
    return relauncher.startDetached();
}

}  // namespace sw::update
