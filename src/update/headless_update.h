// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update commands without a window, for installations that have none (servers): the same
// check, download, verification and installation as the update window, with the outcome on
// the standard streams. There is no relaunch.

#include <QString>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>

#include "update/install_run.h"
#include "update/update_network.h"
#include "update_core/install_location.h"

namespace sw::update {

struct HeadlessRequest {
    bool install = false;  // else only check
    bool json = false;     // one JSON object on standard output instead of sentences
};

struct HeadlessServices {
    UpdateNetwork network;
    QUrl feed;
    QString runningVersion;
    std::filesystem::path tree;
    bool installingSwitchedOff = false;  // the build has no public key
    LocationProbe location = systemLocationProbe();
    std::function<std::unique_ptr<InstallRun>()> makeRun;
};

// Runs the command to its end inside a local event loop and returns the exit status: for a
// check 0 when it completed (codes 0 and 5), for an installation 0 when the new version is in
// place or nothing newer exists; 1 otherwise, also for an installation that does not update
// itself (code 6, before any request). The JSON object has "code", "message" and, with a
// record, "version"; an installation adds "installed" and, on failure, "error".
[[nodiscard]] int runHeadlessUpdate(const HeadlessRequest& request,
                                    const HeadlessServices& services, std::FILE* out,
                                    std::FILE* err);

}  // namespace sw::update
