// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/checked_file_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "core/internal/utf8.h"

namespace sw::internal {

namespace {

// read(2), repeated while interrupted.
ssize_t readSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

}  // namespace

CheckedFileReader::CheckedFileReader(int fd, char* buffer, std::size_t size, std::size_t piece)
    : fd_(fd),
      buffer_(buffer),
      size_(size),
      piece_(std::max<std::size_t>(piece, 1)),
      thread_([this] { run(); }) {}

CheckedFileReader::~CheckedFileReader() {
    stopping_.store(true, std::memory_order_relaxed);
    thread_.join();
}

void CheckedFileReader::publish(std::size_t checked, Outcome outcome) noexcept {
    checked_.store(checked, std::memory_order_release);
    if (outcome != Outcome::running)
        outcome_.store(outcome, std::memory_order_release);
    events_.fetch_add(1, std::memory_order_release);
    events_.notify_all();
}

std::size_t CheckedFileReader::waitBeyond(std::size_t position) {
    for (;;) {
        const std::uint64_t seen = events_.load(std::memory_order_acquire);
        // The outcome first: it is published after the last count, so once it is there the
        // count read next is the last one. Read the other way round, a count from just before
        // the end could be taken for all there is, and a complete file for one that stopped.
        const Outcome outcome = outcome_.load(std::memory_order_acquire);
        const std::size_t checked = checked_.load(std::memory_order_acquire);
        if (checked > position || outcome != Outcome::running)
            return checked;
        events_.wait(seen, std::memory_order_acquire);
    }
}

CheckedFileReader::Outcome CheckedFileReader::finish() {
    for (;;) {
        const std::uint64_t seen = events_.load(std::memory_order_acquire);
        const Outcome outcome = outcome_.load(std::memory_order_acquire);
        if (outcome != Outcome::running)
            return outcome;
        events_.wait(seen, std::memory_order_acquire);
    }
}

void CheckedFileReader::run() noexcept {
    std::size_t read = 0;
    std::size_t checked = 0;
    while (read < size_) {
        if (stopping_.load(std::memory_order_relaxed)) {
            publish(checked, Outcome::changed);  // nobody waits any more
            return;
        }
        const ssize_t n = readSome(fd_, buffer_ + read, std::min(piece_, size_ - read));
        if (n < 0) {
            error_ = errno;
            publish(checked, Outcome::failed);
            return;
        }
        if (n == 0) {
            publish(checked, Outcome::changed);
            return;
        }
        read += static_cast<std::size_t>(n);
        const std::size_t bad =
            firstInvalidUTF8(std::string_view(buffer_ + checked, read - checked));
        if (bad == std::string_view::npos) {
            checked = read;
        } else if (read < size_ && checked + bad + 4 > read) {
            checked += bad;  // a sequence cut by the end of the piece: checked with the next
        } else {
            publish(checked, Outcome::notUTF8);
            return;
        }
        publish(checked, Outcome::running);
    }
    // The file must end where its size said.
    char extra = 0;
    const ssize_t n = readSome(fd_, &extra, 1);
    if (n < 0)
        error_ = errno;
    publish(checked, n == 0 ? Outcome::complete : n > 0 ? Outcome::changed : Outcome::failed);
}

}  // namespace sw::internal
