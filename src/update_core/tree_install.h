// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The installation of a downloaded payload into the tree of the running installation, as the
// update helper performs it (with administrator rights when the tree needs them).
//
// The payload is read exactly once, into a file that only this process can reach (an unnamed
// temporary file); its signature is checked on the digest of exactly those bytes, and the new
// tree is unpacked from the same file. A change to the downloaded file after that read has no
// effect. The new tree is made in a new folder beside the installed one, checked (marker, both
// programs answer --version, the helper is there), and swapped in with one rename; the old tree is
// removed only after the swap. On every failure the installed tree is left as it was and the new
// folder is removed.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "update_core/install_location.h"
#include "update_core/payload_unpacker.h"
#include "update_core/tree_swap.h"

namespace sw::update {

// The largest payload that is downloaded or installed.
inline constexpr std::uint64_t kMaxPayloadBytes = std::uint64_t{512} << 20;

// What the helper trusts. Built into the helper program, never taken from its arguments or its
// environment.
struct TrustAnchor {
    std::string publicKeyLine;   // the key line of the maker's minisign public key; empty: off
    std::string appId;           // the application id the payload must be signed for
    std::string runningVersion;  // the installed version; only newer payloads are accepted
    std::string architecture;    // the architecture the payload must be signed for
};

struct InstallRequest {
    std::filesystem::path tree;       // the installation tree to replace
    std::filesystem::path payload;    // the downloaded .tar.gz
    std::filesystem::path signature;  // its .minisig
    std::string version;              // the version the feed offered
};

struct InstallServices {
    LocationProbe location = systemLocationProbe();
    RenameCalls rename = systemRenameCalls();
    UnpackLimits limits;
    std::uint64_t maxPayloadBytes = kMaxPayloadBytes;
    // How long each new program may take to answer --version.
    std::chrono::milliseconds versionTimeout{30000};
};

struct InstallFailure {
    enum class Kind {
        disabled,       // no public key is built in
        location,       // the tree may not replace itself (see checkLocation)
        invalidUpdate,  // the payload, its signature or the new tree was refused
        noApp,          // the new tree lacks one of the programs
        failed,         // a file-system step failed
    };
    Kind kind;
    std::string message;  // English; for `location` the problem's name
    LocationProblem problem = LocationProblem::packageManaged;  // for `location`
};

[[nodiscard]] std::expected<void, InstallFailure> installPayload(
    const InstallRequest& request, const TrustAnchor& trust, const InstallServices& services = {});

}  // namespace sw::update
