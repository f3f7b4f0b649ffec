// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Progress reports of long work (reading, anonymising, writing), and the caller's wish to stop it.

#include <atomic>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace sw {

// Passed to long work: called now and then with the fraction of the work done, from 0.0 to 1.0,
// on the thread doing the work. Long loops call it at most every few thousand rows, so its cost
// stays negligible. It may also carry a flag the caller owns and sets from any thread to stop
// the work: the loops look at it where they report progress and end with a cancelled error,
// never with a partial result. An empty callback means nobody is listening and nobody stops.
class ProgressCallback {
  public:
    using Report = std::function<void(double fractionDone)>;

    ProgressCallback() = default;
    template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, ProgressCallback> &&
             std::is_invocable_v<F&, double>)
        ProgressCallback(F&& report)  // NOLINT(google-explicit-constructor): a plain callback
        : report_(std::forward<F>(report)) {}
    ProgressCallback(Report report, const std::atomic<bool>* stop)
        : report_(std::move(report)), stop_(stop) {}

    // True when someone listens or may stop the work: loops skip their checks otherwise.
    explicit operator bool() const { return static_cast<bool>(report_) || stop_ != nullptr; }
    void operator()(double fractionDone) const {
        if (report_)
            report_(fractionDone);
    }
    [[nodiscard]] bool cancelled() const {
        return stop_ != nullptr && stop_->load(std::memory_order_relaxed);
    }
    // The same stop flag with another report.
    [[nodiscard]] ProgressCallback withReport(Report report) const {
        return {std::move(report), stop_};
    }
    // The same report without the stop flag, for work that cannot end with an error.
    [[nodiscard]] ProgressCallback withoutStop() const { return {report_, nullptr}; }
    // The same stop flag, with reports of a part of the work shown as the stretch [from, to].
    [[nodiscard]] ProgressCallback part(double from, double to) const {
        if (!report_)
            return {Report{}, stop_};
        return {[report = report_, from, to](double f) { report(from + (to - from) * f); }, stop_};
    }

  private:
    Report report_;
    const std::atomic<bool>* stop_ = nullptr;
};

// The work was stopped through its ProgressCallback: nothing was made or written.
struct Cancelled {
    [[nodiscard]] std::string description() const;
    friend bool operator==(const Cancelled&, const Cancelled&) = default;
};

}  // namespace sw
