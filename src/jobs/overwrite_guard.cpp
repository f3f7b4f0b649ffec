// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/overwrite_guard.h"

#include <system_error>

namespace sw {

namespace {

// weakly_canonical accepts a path whose last parts do not exist yet, as with a new destination. If
// resolving fails, the absolute path is only tidied as text, so symbolic links in it stay.
std::filesystem::path standardised(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        absolute = path;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    if (error)
        return absolute.lexically_normal();
    return resolved;
}

}  // namespace

bool wouldOverwriteSource(const std::filesystem::path& source,
                          const std::filesystem::path& destination) {
    if (standardised(source) == standardised(destination))
        return true;
    // Hard links to one file have different paths, so the files themselves are compared. A
    // destination that does not exist yet ends as false here.
    std::error_code error;
    const bool same = std::filesystem::equivalent(source, destination, error);
    return !error && same;
}

}  // namespace sw
