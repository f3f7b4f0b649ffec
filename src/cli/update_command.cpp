// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/update_command.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "update_core/check_result.h"
#include "update_core/install_location.h"

namespace sw::cli {

// Finds the updater relative to the running executable and replaces this process with it, turning
// the parsed flags into its arguments. A failed lookup ends in one shared error branch, before
// anything is executed.
std::filesystem::path updaterFor(const std::filesystem::path& self) {
    // Drops the file name, then its directory: /opt/a/bin/tool gives /opt/a, to which the relative
    // path is added.
    return self.parent_path().parent_path() / update::treepath::frontEnd;
}

int runUpdate(const UpdateArguments& arguments) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link yields an empty path, so it is handled below like a missing updater.
    const std::filesystem::path updater = error ? std::filesystem::path() : updaterFor(self);
    if (updater.empty() || ::access(updater.c_str(), X_OK) != 0) {
        if (arguments.json) {
            std::printf("{\"code\":%lld,\"message\":\"%.*s\"%s}\n",
                        static_cast<long long>(update::checkcode::unsupportedLocation),
                        static_cast<int>(update::checkmessage::unsupportedLocation.size()),
                        update::checkmessage::unsupportedLocation.data(),
                        arguments.install ? ",\"installed\":false" : "");
        } else {
            std::fprintf(stderr, "%s\n", text("langCliUpdatePackageManaged").c_str());
        }
        return exitFailure;
    }
    std::string program = updater.string();
    // Install wins if both flags are set; with neither, the updater only checks.
    std::string command = arguments.install ? "--install" : "--check";
    std::string json = "--json";
    // Without JSON the third entry already ends the list.
    char* argv[] = {program.data(), command.data(), arguments.json ? json.data() : nullptr,
                    nullptr};
    // A successful exec discards unflushed stdio buffers.
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(errno));
    return exitFailure;
}

}  // namespace sw::cli
