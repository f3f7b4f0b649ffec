// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Ctrl-C, a closed terminal or a polite kill (SIGINT, SIGHUP, SIGTERM) during a job.
//
// Until the job starts writing, a signal ends the process at once with the status a shell
// expects (128 + the signal's number), after saying so on standard error: nothing has been
// written, so there is nothing to clean up, and a read that waits on a pipe without a writer or
// reads an endless device ends too. Once writing has begun (stopJobOnInterrupt), a first signal
// asks the job to stop through stopToken(): the work ends at its next progress check and leaves
// nothing at the destination, as Cancel does in the app. A second signal ends the process at once.
//
// The signals are taken from a thread of the guard's own (blocked everywhere else, read through
// signalfd), so that stopping runs as ordinary code rather than inside a signal handler.

#include <stop_token>
#include <thread>

namespace sw::cli {

class InterruptGuard {
  public:
    // Watches the three signals, except those ignored already (as for a background job), until
    // destroyed. Make it before any other thread starts: threads inherit the blocked signals.
    // Only one guard may live at a time.
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // From now on a first signal stops the job through stopToken() instead of ending the process.
    void stopJobOnInterrupt() noexcept;
    [[nodiscard]] std::stop_token stopToken() const noexcept;
    [[nodiscard]] bool interrupted() const noexcept;
    // The status a shell expects of a process ended by the signal: 128 + its number.
    [[nodiscard]] int exitStatus() const noexcept;

  private:
    void watch() noexcept;

    int signalFd_ = -1;
    int wakeFd_ = -1;  // written by the destructor to end the watching thread
    std::stop_source stop_;
    std::thread watcher_;
};

}  // namespace sw::cli
