// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Starting the new version once this process has ended.

#include <QtGlobal>
#include <filesystem>

namespace sw::update {

// Starts the update helper of `tree` detached, with its standard streams on the null device,
// to wait until process `pid` has ended and then start the tree's application (see the
// helper's relaunch command). The process id and the program's path are arguments of their
// own; no shell reads them. True when the helper started.
[[nodiscard]] bool startRelauncher(const std::filesystem::path& tree, qint64 pid);

}  // namespace sw::update
