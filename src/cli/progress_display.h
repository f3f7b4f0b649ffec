// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A one-line progress indication on standard error, for people watching a terminal.

#include <cstdio>
#include <stop_token>
#include <string>

#include "core/io/progress.h"

namespace sw::cli {

class ProgressDisplay {
  public:
    // Shows nothing unless `enabled`; main enables it only when standard error is a terminal,
    // so logs and pipes never collect carriage returns.
    ProgressDisplay(std::FILE* stream, bool enabled);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // A callback that shows "<label> NN %" whenever the whole percentage changes and carries
    // `stop`. The callback refers to this display and must not outlive it.
    [[nodiscard]] ProgressCallback stage(std::string label, std::stop_token stop = {});
    // Clears the line, so that a following message starts on a clean line.
    void finish();

  private:
    void show(double fraction);

    std::FILE* stream_;
    bool enabled_;
    std::string label_;
    int shownPercent_ = -1;
    bool lineDirty_ = false;
};

}  // namespace sw::cli
