// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/interrupt_guard.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/io/file_io.h"
#include "core/text/localization.h"

namespace sw::cli {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> stopOnInterrupt{false};
std::atomic<int> interruptSignal{0};
sigset_t watched;
sigset_t previousMask;
std::string cancelledLine;  // made before any signal can arrive: the watcher only writes it

// Ends the process without unwinding: the job may be anywhere. A named temporary file of an
// export is removed first (an unnamed one goes with the process).
[[noreturn]] void endNow(int signal) noexcept {
    removeTemporaryFilesNow();
    if (::isatty(STDERR_FILENO) == 1)
        (void)!::write(STDERR_FILENO, "\r\033[K", 4);  // over a progress line
    (void)!::write(STDERR_FILENO, cancelledLine.data(), cancelledLine.size());
    ::_exit(128 + signal);
}

}  // namespace

InterruptGuard::InterruptGuard() {
    stopOnInterrupt.store(false);
    interruptSignal.store(0);
    cancelledLine = L("langErrCancelled") + "\n";
    sigemptyset(&watched);
    for (const int signal : kSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        if (current.sa_handler != SIG_IGN)
            sigaddset(&watched, signal);
    }
    pthread_sigmask(SIG_BLOCK, &watched, &previousMask);
    signalFd_ = ::signalfd(-1, &watched, SFD_CLOEXEC);
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC);
    if (signalFd_ >= 0 && wakeFd_ >= 0) {
        watcher_ = std::thread([this] { watch(); });
    } else {
        // Without the descriptors the signals keep their usual effect: the process ends.
        pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    }
}

InterruptGuard::~InterruptGuard() {
    if (watcher_.joinable()) {
        const std::uint64_t one = 1;
        (void)!::write(wakeFd_, &one, sizeof one);
        watcher_.join();
    }
    if (signalFd_ >= 0)
        ::close(signalFd_);
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
    // A signal that arrived after the watcher stopped is still pending: unblocking delivers it
    // with its usual effect.
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

void InterruptGuard::watch() noexcept {
    pollfd fds[] = {{signalFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        if (::poll(fds, std::size(fds), -1) < 0)
            continue;  // EINTR
        if (fds[1].revents != 0)
            return;
        signalfd_siginfo info{};
        if (::read(signalFd_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
            continue;
        const int signal = static_cast<int>(info.ssi_signo);
        if (!stopOnInterrupt.load() || interruptSignal.exchange(signal) != 0)
            endNow(signal);  // nothing written yet, or asked twice
        stop_.request_stop();
    }
}

void InterruptGuard::stopJobOnInterrupt() noexcept {
    stopOnInterrupt.store(true);
}

std::stop_token InterruptGuard::stopToken() const noexcept {
    return stop_.get_token();
}

bool InterruptGuard::interrupted() const noexcept {
    return interruptSignal.load() != 0;
}

int InterruptGuard::exitStatus() const noexcept {
    return 128 + interruptSignal.load();
}

}  // namespace sw::cli
