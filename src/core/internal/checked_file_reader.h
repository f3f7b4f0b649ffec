// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading a large file into a buffer on a second thread, piece by piece, checking each piece
// for UTF-8 as it arrives, while the calling thread already works on the bytes read and checked
// so far (the CSV parser). Reading, page faults and the check then run alongside the parse
// instead of before it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace sw::internal {

class CheckedFileReader {
  public:
    // How the reading ended, once it has.
    enum class Outcome {
        running,
        complete,  // all `size` bytes are read, valid UTF-8, and the file ended there
        notUTF8,   // some byte is not part of well-formed UTF-8
        changed,   // the file was longer or shorter than `size`
        failed,    // a read failed; error() tells why
    };

    // Starts reading `size` bytes of the open file `fd` into `buffer` in pieces of `piece`
    // bytes. Throws std::system_error when no thread is to be had. `fd` and `buffer` must
    // outlive the reader.
    CheckedFileReader(int fd, char* buffer, std::size_t size, std::size_t piece);
    // Stops after the piece in progress and waits for the thread.
    ~CheckedFileReader();
    CheckedFileReader(const CheckedFileReader&) = delete;
    CheckedFileReader& operator=(const CheckedFileReader&) = delete;

    // Waits until more than `position` bytes are read and checked, or the reading has ended;
    // returns how many bytes are read and checked then.
    std::size_t waitBeyond(std::size_t position);
    // Waits for the reading to end.
    Outcome finish();
    [[nodiscard]] int error() const noexcept { return error_; }

  private:
    void run() noexcept;
    void publish(std::size_t checked, Outcome outcome) noexcept;

    int fd_;
    char* buffer_;
    std::size_t size_;
    std::size_t piece_;
    int error_ = 0;  // written before outcome_ leaves running
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> checked_{0};
    std::atomic<Outcome> outcome_{Outcome::running};
    std::atomic<std::uint64_t> events_{0};  // counts publish() calls; waiters wait on it
    std::thread thread_;                    // last: starts once everything else is set up
};

}  // namespace sw::internal
