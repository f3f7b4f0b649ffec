// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Putting a new installation tree in the place of the old one, so that the tree's path always
// names one complete tree: the old one until the swap, the new one after it.

#include <expected>
#include <filesystem>
#include <string>

namespace sw::update {

// The system calls of the swap, replaceable in tests. Each returns 0 or -1 with errno set.
struct RenameCalls {
    // Exchanges two entries of one folder atomically (renameat2 with RENAME_EXCHANGE).
    int (*exchange)(int folderFd, const char* first, const char* second);
    // Renames an entry of a folder, replacing nothing (renameat2 with RENAME_NOREPLACE, or
    // renameat where that flag is refused).
    int (*rename)(int folderFd, const char* from, const char* to);
};
[[nodiscard]] RenameCalls systemRenameCalls();

// Swaps the trees `current` and `replacement`, two entries of `folder`. Afterwards `current`
// holds what `replacement` held, and the old tree is at the returned path (to be removed by
// the caller). Where the file system cannot exchange atomically, `current` is first renamed
// aside and `replacement` put in its place; if that second step fails the first is undone.
// On failure nothing has moved (or has been moved back) and the diagnostic says why.
[[nodiscard]] std::expected<std::filesystem::path, std::string> swapTrees(
    const std::filesystem::path& folder, const std::string& current, const std::string& replacement,
    const RenameCalls& calls = systemRenameCalls());

}  // namespace sw::update
