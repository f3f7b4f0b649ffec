// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The one error of work that was asked to stop. Every top-level error of the engine (the CSV
// reader's and writer's, the workbook reader's, the load and export jobs') holds its cases in a
// variant named `cause`, with Cancelled among them: callers test for it one way, isCancelled.

#include <concepts>
#include <string>
#include <variant>

namespace sw {

// The work was stopped through its ProgressCallback: nothing was made or written.
struct Cancelled {
    // langErrCancelled.
    [[nodiscard]] std::string description() const;
    friend bool operator==(const Cancelled&, const Cancelled&) = default;
};

// True when `error` is Cancelled or carries it in its `cause`, however deeply wrapped.
template <typename Error>
[[nodiscard]] bool isCancelled(const Error& error) {
    if constexpr (std::same_as<Error, Cancelled>) {
        return true;
    } else if constexpr (requires { error.cause; }) {
        return std::visit([](const auto& cause) { return isCancelled(cause); }, error.cause);
    } else {
        return false;
    }
}

}  // namespace sw
