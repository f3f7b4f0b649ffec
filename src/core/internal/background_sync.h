// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Puts a file's written data on disk on a thread of its own while more is being written, so
// the sync that ends the writing has little left to wait for. Where storage is cached below
// the system (virtual disks), a sync costs time in proportion to the data written since the
// one before, however early the system started writing it back.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace sw::internal {

class BackgroundSync {
  public:
    // Syncs `fd`, which must stay open until stop() returns. Throws std::system_error when
    // no thread can be started.
    explicit BackgroundSync(int fd);
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // Syncs the data written so far: at once, or after the sync under way.
    void request();
    // Waits for a sync under way and stops (a requested one that has not begun is dropped:
    // the caller syncs last). Returns the error number of the first sync that failed, else 0.
    // A failed sync must fail the whole write: the system reports a lost write-back to one
    // sync only.
    int stop();

  private:
    void run();

    int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
    bool stopping_ = false;
    int error_ = 0;
    std::thread thread_;  // last: starts once everything else is set up
};

}  // namespace sw::internal
