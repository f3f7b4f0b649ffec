// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The check that keeps an export from writing over its own source file.

#include <filesystem>

namespace sw {

// True when writing `destination` would replace `source`: both paths name the same location
// once made absolute and resolved (".", "..", symbolic links), or `destination` exists and is
// the same file as `source` (a hard link, a bind mount).
[[nodiscard]] bool wouldOverwriteSource(const std::filesystem::path& source,
                                        const std::filesystem::path& destination);

}  // namespace sw
