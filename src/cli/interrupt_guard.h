// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Ctrl-C, a closed terminal or a polite kill end a running job the way Cancel does in the app:
// the work stops at its next progress check and removes the file it had begun to write, instead
// of dying with a hidden temporary file left in the destination folder. A second signal ends the
// process at once.

#include <atomic>

namespace sw::cli {

class InterruptGuard {
  public:
    // Catches SIGINT, SIGTERM and SIGHUP until destroyed, except those ignored already; only
    // one guard may live at a time.
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // Set once a signal arrived: the stop flag for the job's progress callbacks.
    [[nodiscard]] const std::atomic<bool>& flag() const noexcept;
    [[nodiscard]] bool interrupted() const noexcept;
    // The status a shell expects of a process ended by the signal: 128 + its number.
    [[nodiscard]] int exitStatus() const noexcept;
};

}  // namespace sw::cli
