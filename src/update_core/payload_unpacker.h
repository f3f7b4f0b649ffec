// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Unpacking an update payload: a gzip-compressed tar archive holding one top folder, whose
// contents become a new installation tree. Only folders, regular files and links that stay in
// the tree are written; everything else refuses the whole archive.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace sw::update {

struct UnpackLimits {
    std::uint64_t maxBytes = std::uint64_t{2} << 30;  // file contents written, all entries
    std::uint64_t maxEntries = 200000;
};

// Unpacks the archive read from `payloadFd` (from its start) into the empty folder
// `destination`, which takes the place of the archive's one top folder. Entries are refused
// when their path is absolute or holds "..", when they lie outside the top folder, when they
// are devices, FIFOs or sockets, carry a set-user-id or set-group-id bit, or are links whose
// target lies outside the tree (also after following the links already written); file modes
// are restricted by the process's umask, and owners are not restored. Fails with an English
// diagnostic naming the entry; `destination` may then hold a partial tree, which the caller
// removes.
//
// Changes the process's working folder to `destination` while it runs (the archive's paths
// are resolved relative to it) and restores it before returning: single-threaded callers only.
[[nodiscard]] std::expected<void, std::string> unpackPayload(
    int payloadFd, const std::filesystem::path& destination, const UnpackLimits& limits = {});

}  // namespace sw::update
