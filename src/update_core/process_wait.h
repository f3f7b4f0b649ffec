// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Starting a program with an argument list (never through a shell) and waiting for processes
// to end.

#include <sys/types.h>

#include <chrono>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace sw::update {

// Runs `program` with `arguments` (without the program name), standard input, output and
// error on the null device, and waits for it at most `timeout`; a program still running then
// is killed. Returns its exit status, or fails with a diagnostic when it could not be started,
// was killed by a signal or ran too long.
[[nodiscard]] std::expected<int, std::string> runQuietly(const std::filesystem::path& program,
                                                         const std::vector<std::string>& arguments,
                                                         std::chrono::milliseconds timeout);

// Waits until the process `pid` has ended, at most `timeout`. True when it has ended (or never
// existed), false when it still runs. Watches the process through a pidfd where the kernel has
// them, else by polling.
[[nodiscard]] bool waitForProcessEnd(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace sw::update
