// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Runs the real schleierwerk-cli binary and captures what it prints.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sw::test {

struct CliResult {
    int exitCode = -1;  // the exit status, or -1 when the process did not exit normally
    std::string out;    // standard output
    std::string err;    // standard error
};

struct CliOptions {
    std::filesystem::path standardInput = "/dev/null";
    // Where standard output goes instead of being captured (a terminal); empty to capture it.
    std::filesystem::path standardOutput;
    // NAME=VALUE entries that replace or add to the environment (English texts otherwise).
    std::vector<std::string> environment;
};

// Runs the binary with `arguments` in the folder `workingDirectory`, standard input from
// `options.standardInput`. `whileRunning`, if given, is called with the process id once the
// process is started.
[[nodiscard]] CliResult runCli(const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingDirectory,
                               const std::function<void(pid_t)>& whileRunning = {},
                               const CliOptions& options = {});

}  // namespace sw::test
