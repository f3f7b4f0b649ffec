// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/interrupt_guard.h"

#include <csignal>

namespace sw::cli {

namespace {

// Written by the handler: only lock-free atomics may be touched there.
std::atomic<bool> interruptedFlag{false};
std::atomic<int> interruptSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[std::size(kSignals)];

extern "C" void onInterrupt(int signal) {
    if (interruptedFlag.exchange(true)) {
        // Asked twice: the user wants out now.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    interruptSignal.store(signal);
}

}  // namespace

InterruptGuard::InterruptGuard() {
    interruptedFlag.store(false);
    interruptSignal.store(0);
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        // A signal ignored by whoever started us (as for a background job) stays ignored.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

InterruptGuard::~InterruptGuard() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous[i], nullptr);
}

const std::atomic<bool>& InterruptGuard::flag() const noexcept {
    return interruptedFlag;
}

bool InterruptGuard::interrupted() const noexcept {
    return interruptedFlag.load();
}

int InterruptGuard::exitStatus() const noexcept {
    return 128 + interruptSignal.load();
}

}  // namespace sw::cli
