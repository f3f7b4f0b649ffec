// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/tree_swap.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace sw::update {

namespace {

// Puts one folder entry in the place of another through two replaceable calls that work relative
// to a single open folder descriptor. swapTrees tries an atomic exchange first and falls back to
// two renames, with a third to undo the first. The old tree ends up under a different name in each
// form, which is why the path is returned.
int exchangeEntries(int folderFd, const char* first, const char* second) {
    return ::renameat2(folderFd, first, folderFd, second, RENAME_EXCHANGE);
}

int renameEntry(int folderFd, const char* from, const char* to) {
    const int result = ::renameat2(folderFd, from, folderFd, to, RENAME_NOREPLACE);
    // Other errors are final, such as EEXIST when the target name is taken, and errno is left for
    // the caller.
    if (result == 0 || (errno != EINVAL && errno != ENOSYS))
        return result;
    // A file system without RENAME_NOREPLACE: the target's name is freshly made by us.
    return ::renameat(folderFd, from, folderFd, to);
}

std::string systemText(int code) {
    return std::error_code(code, std::system_category()).message();
}

}  // namespace

RenameCalls systemRenameCalls() {
    return {exchangeEntries, renameEntry};
}

std::expected<std::filesystem::path, std::string> swapTrees(const std::filesystem::path& folder,
                                                            const std::string& current,
                                                            const std::string& replacement,
                                                            const RenameCalls& calls) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return std::unexpected(
            fmt::format("{} cannot be opened: {}", folder.string(), systemText(errno)));
    // Declared only after the open has succeeded, so it closes a valid descriptor on every return
    // below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{folderFd};

    if (calls.exchange(folderFd, current.c_str(), replacement.c_str()) == 0)
        return folder / replacement;
    const int exchangeError = errno;
    // Only a file system that cannot exchange gets the two-step form; any other refusal (no
    // right, busy) would refuse the renames too.
    if (exchangeError != EINVAL && exchangeError != ENOSYS && exchangeError != ENOTSUP)
        return std::unexpected(
            fmt::format("the trees cannot be swapped: {}", systemText(exchangeError)));
    // ".demo.new-a1B2c3" becomes ".demo.new-a1B2c3.old". Between the two renames that follow, no
    // entry is named `current`.
    const std::string aside = replacement + ".old";
    if (calls.rename(folderFd, current.c_str(), aside.c_str()) != 0)
        return std::unexpected(
            fmt::format("the installed tree cannot be moved aside: {}", systemText(errno)));
    if (calls.rename(folderFd, replacement.c_str(), current.c_str()) != 0) {
        // Saved because the undoing rename may overwrite errno, and the message for a failed undo
        // needs both errors.
        const int placeError = errno;
        if (calls.rename(folderFd, aside.c_str(), current.c_str()) != 0)
            return std::unexpected(fmt::format(
                "the new tree cannot be put in place ({}), and the installed tree is left at "
                "{}: {}",
                systemText(placeError), (folder / aside).string(), systemText(errno)));
        return std::unexpected(
            fmt::format("the new tree cannot be put in place: {}", systemText(placeError)));
    }
    return folder / aside;
}

}  // namespace sw::update
