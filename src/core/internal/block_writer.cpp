/*
 * Passes output blocks between the producing thread and one writer thread, with one mutex and one
 * condition variable guarding all shared state. Blocks circulate: exchange() queues a filled one
 * and takes a spare, while run() writes it and puts it back among the spares. A failed write stays
 * recorded, so later exchange() and drain() calls report it.
 */
#include "core/internal/block_writer.h"

#include <string_view>
#include <utility>

namespace sw::internal {

BlockWriter::BlockWriter(AtomicFileWriter& file) : file_(file), thread_([this] { run(); }) {}

BlockWriter::~BlockWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::expected<OutputBlock, FileError> BlockWriter::exchange(OutputBlock filled,
                                                            std::size_t capacity) {
    std::unique_lock lock(mutex_);
    if (failure_)
        return std::unexpected(*failure_);
    queued_.push_back(std::move(filled));
    changed_.notify_all();
    // The block just queued counts here: with it alone the caller goes on, with two it sleeps
    // until a spare or a place appears. Without a spare, `next` keeps capacity 0 and is allocated
    // below.
    changed_.wait(lock, [&] { return failure_ || !spare_.empty() || queued_.size() < kMaxQueued; });
    if (failure_)
        return std::unexpected(*failure_);
    OutputBlock next;
    if (!spare_.empty()) {
        next = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    if (next.capacity < capacity)
        next = OutputBlock::ofSize(capacity);
    next.filled = 0;
    return next;
}

std::expected<void, FileError> BlockWriter::drain() {
    std::unique_lock lock(mutex_);
    // run() takes a block off the queue before writing it, so an empty queue alone would not prove
    // that the last block is written.
    changed_.wait(lock, [&] { return failure_ || (queued_.empty() && !writing_); });
    if (failure_)
        return std::unexpected(*failure_);
    return {};
}

void BlockWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_)
            return;
        OutputBlock block = std::move(queued_.front());
        queued_.pop_front();
        writing_ = true;
        lock.unlock();
        auto written = file_.write(std::string_view(block.data.get(), block.filled));
        lock.lock();
        writing_ = false;
        if (!written) {
            failure_ = written.error();
            queued_.clear();
        }
        spare_.push_back(std::move(block));
        changed_.notify_all();
    }
}

}  // namespace sw::internal
