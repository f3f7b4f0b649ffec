// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Installation trees and update payloads for the tests: a tree on disk laid out like the
// portable installation (with programs that are small shell scripts), the gzip-compressed tar
// archive of such a tree, hostile archives, and a fingerprint of a whole tree.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sw::test {

struct TarEntry {
    enum class Type { file, folder, symlink, hardlink, fifo, characterDevice };
    std::string path;
    Type type = Type::file;
    std::string content;  // the file's bytes, or the link's target
    mode_t mode = 0644;
};

// The entries of a valid installation tree of `version` under the top folder `top`: both
// programs and the helper (scripts that print their version line, and write it, their path and
// their arguments to the file named by $SW_TEST_RELAUNCH_LOG when it is set), and the marker saying
// `kind`.
// The helper is a script that does nothing unless `helper` gives the program's bytes.
[[nodiscard]] std::vector<TarEntry> treeEntries(std::string_view top, std::string_view version,
                                                std::string_view kind = "tar.gz",
                                                std::string_view helper = {});

// A gzip-compressed tar archive (pax format) of `entries`, in this order.
[[nodiscard]] std::string makeTarGz(const std::vector<TarEntry>& entries);

// Writes the entries below `root` (the top folder's part of each path stripped), as an
// unpacked installation would lie on disk.
void writeTree(const std::filesystem::path& root, const std::vector<TarEntry>& entries);

// A fingerprint of everything below `root`: every path, its type, permission bits, content or
// link target. Equal fingerprints mean byte-identical trees.
[[nodiscard]] std::string treeFingerprint(const std::filesystem::path& root);

}  // namespace sw::test
