#pragma once

// Writing filled blocks of output to a file on a thread of its own, so that the thread making
// the output does not wait while each block is copied into the system's file cache.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/file_error.h"
#include "core/file_io.h"

namespace sw::internal {

// A block of output bytes: [0, filled) of `capacity`.
struct OutputBlock {
    std::unique_ptr<char[]> data;
    std::size_t capacity = 0;
    std::size_t filled = 0;

    [[nodiscard]] static OutputBlock ofSize(std::size_t capacity) {
        return {std::make_unique_for_overwrite<char[]>(capacity), capacity, 0};
    }
};

class BlockWriter {
  public:
    // Starts the thread; throws std::system_error when there is none to be had. `file` must
    // outlive the writer and is used by nothing else meanwhile.
    explicit BlockWriter(AtomicFileWriter& file);
    // Stops after the write in progress; blocks not written yet are dropped.
    ~BlockWriter();
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    // Queues `filled` for writing and returns an empty block of at least `capacity` bytes,
    // waiting while two blocks are queued already. Fails with the error of an earlier write.
    [[nodiscard]] std::expected<OutputBlock, FileError> exchange(OutputBlock filled,
                                                                 std::size_t capacity);
    // Waits until every queued block is written; the error of the first failed write, if any.
    [[nodiscard]] std::expected<void, FileError> drain();

  private:
    static constexpr std::size_t kMaxQueued = 2;
    void run();

    AtomicFileWriter& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<OutputBlock> queued_;
    std::vector<OutputBlock> spare_;
    bool writing_ = false;  // a block is being written outside the lock
    bool stopping_ = false;
    std::optional<FileError> failure_;
    std::thread thread_;  // last: starts once everything else is set up
};

}  // namespace sw::internal
