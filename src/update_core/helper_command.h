// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update helper program: a small program without Qt that the application runs to put a
// downloaded update in place (with administrator rights when the installation needs them) and
// to start the new version once the application has ended. Its commands:
//
//   schleierwerk-update-helper install --version V --payload FILE --signature FILE
//       Installs the payload into the installation tree the helper itself belongs to (the folder
//       two levels above its own folder); see installPayload.
//   schleierwerk-update-helper relaunch --pid PID --executable PROGRAM
//       Waits until process PID has ended (at most a minute), then starts PROGRAM without
//       arguments, as the desktop entry does. Does not start it when the process outlives the
//       wait.
//   schleierwerk-update-helper --version
//
// The public key, the application id and the installed version come from `trust`, which the
// program has built in; nothing of it is read from the arguments or the environment. Messages
// go to standard error, one line each, in English.

#include <chrono>

#include "update_core/tree_install.h"

namespace sw::update {

// The helper's exit statuses. 126 and 127 are left to the program that elevates the helper.
namespace helperexit {
inline constexpr int success = 0;
inline constexpr int invalidUpdate = 1;
inline constexpr int usage = 2;
inline constexpr int unsupportedLocation = 3;
inline constexpr int failed = 4;
inline constexpr int disabled = 5;
inline constexpr int noApp = 6;
}  // namespace helperexit

struct HelperOptions {
    TrustAnchor trust;
    InstallServices services;
    std::chrono::milliseconds relaunchWait{60000};
};

[[nodiscard]] int runUpdateHelper(int argc, char** argv, const HelperOptions& options);

}  // namespace sw::update
