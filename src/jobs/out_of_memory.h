// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Running out of memory as an error of a job, not an end of the process.

#include <expected>
#include <new>
#include <string>
#include <utility>

namespace sw {

// An allocation failed during the job; what it had allocated is freed again, and a file it had
// begun to write is removed.
struct OutOfMemory {
    // langErrOutOfMemory.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const OutOfMemory&, const OutOfMemory&) = default;
};

namespace internal {
// Runs `job`, which returns std::expected<T, Error>; a std::bad_alloc thrown by it becomes the
// Error made from OutOfMemory. Unwinding frees what the job held, so a few bytes for the error
// are there again.
template <typename Job>
auto failingOnOutOfMemory(Job&& job) -> decltype(job()) {
    using Error = typename decltype(job())::error_type;
    try {
        return std::forward<Job>(job)();
    } catch (const std::bad_alloc&) {
        return std::unexpected(Error{OutOfMemory{}});
    }
}
}  // namespace internal

}  // namespace sw
