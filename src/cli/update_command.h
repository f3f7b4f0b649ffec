// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// `schleierwerk-cli update`: the tool itself has no network code. A portable installation
// carries the updater without a window (libexec/schleierwerk/schleierwerk-update), which this
// command runs in its place, with its output and exit status. Without it (the package of the
// command-line tool alone), the system's package manager updates the installation.

#include <filesystem>

namespace sw::cli {

struct UpdateArguments {
    bool check = false;
    bool install = false;
    bool json = false;
};

// Where the updater lies for a tool at `self` (<tree>/bin/schleierwerk-cli).
[[nodiscard]] std::filesystem::path updaterFor(const std::filesystem::path& self);

// Runs the updater in place of this process; returns only when there is none or it cannot be
// started (exit status 1, the reason on standard error, or the outcome as JSON with --json).
[[nodiscard]] int runUpdate(const UpdateArguments& arguments);

}  // namespace sw::cli
