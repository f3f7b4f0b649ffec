// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Progress reports of long work (reading, anonymising, writing), and the caller's wish to stop it.

#include <concepts>
#include <functional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "core/io/cancelled.h"

namespace sw {

// Passed to long work: called now and then with the fraction of the work done, from 0.0 to 1.0,
// on the thread doing the work. Long loops call it at most every few thousand rows, so its cost
// stays negligible. It may also carry the stop token of a std::stop_source the caller keeps:
// a stop asked for from any thread is seen where the loops report progress, and the work ends
// with Cancelled, never with a partial result. An empty callback means nobody is listening
// and nobody stops.
class ProgressCallback {
  public:
    using Report = std::function<void(double fractionDone)>;

    ProgressCallback() = default;
    template <typename F>
    requires(!std::same_as<std::remove_cvref_t<F>, ProgressCallback> &&
             std::is_invocable_v<F&, double>)
        ProgressCallback(F&& report)  // NOLINT(google-explicit-constructor): a plain callback
        : report_(std::forward<F>(report)) {}
    ProgressCallback(Report report, std::stop_token stop)
        : report_(std::move(report)), stop_(std::move(stop)) {}

    // True when someone listens or may stop the work: loops skip their checks otherwise.
    explicit operator bool() const { return static_cast<bool>(report_) || stop_.stop_possible(); }
    void operator()(double fractionDone) const {
        if (report_)
            report_(fractionDone);
    }
    [[nodiscard]] bool cancelled() const { return stop_.stop_requested(); }
    // The same stop token with another report.
    [[nodiscard]] ProgressCallback withReport(Report report) const {
        return {std::move(report), stop_};
    }
    // The same report without the stop token, for work that cannot end with an error.
    [[nodiscard]] ProgressCallback withoutStop() const { return {report_, std::stop_token{}}; }
    // The same stop token, with reports of a part of the work shown as the stretch [from, to].
    [[nodiscard]] ProgressCallback part(double from, double to) const {
        if (!report_)
            return {Report{}, stop_};
        return {[report = report_, from, to](double f) { report(from + (to - from) * f); }, stop_};
    }

  private:
    Report report_;
    std::stop_token stop_;
};

}  // namespace sw
