// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/background_sync.h"

#include <unistd.h>

#include <cerrno>

namespace sw::internal {

// A worker thread sleeps on a condition variable and runs fdatasync when asked; one mutex guards
// the flags and the error, and is released during the sync so request() need not wait for the
// disk.
BackgroundSync::BackgroundSync(int fd) : fd_(fd), thread_([this] { run(); }) {}

BackgroundSync::~BackgroundSync() {
    stop();
}

void BackgroundSync::request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_one();
}

int BackgroundSync::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
    // Read without the lock, since the join has already ended the thread that writes it.
    return error_;
}

void BackgroundSync::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || requested_; });
        if (stopping_)
            return;
        // Cleared before the sync, so a request arriving meanwhile causes another round; several
        // merge into one.
        requested_ = false;
        lock.unlock();
        const int code = ::fdatasync(fd_) == 0 ? 0 : errno;
        lock.lock();
        if (error_ == 0)
            error_ = code;
    }
}

}  // namespace sw::internal
