// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/progress_display.h"

#include <algorithm>
#include <cmath>

namespace sw::cli {

// Draws one stage's percentage at a time on a single terminal line, rewriting it in place. The
// callback from stage() feeds show(), and finish(), also run by the destructor, erases what is
// left.
ProgressDisplay::ProgressDisplay(std::FILE* stream, bool enabled)
    : stream_(stream), enabled_(enabled) {}

ProgressDisplay::~ProgressDisplay() {
    finish();
}

ProgressCallback ProgressDisplay::stage(std::string label, std::stop_token stop) {
    // The empty function draws nothing, but the stop token still travels with it, so a job can be
    // stopped without a display.
    if (!enabled_)
        return {{}, std::move(stop)};
    label_ = std::move(label);
    // No percentage equals -1, so a new stage draws even its 0 %.
    shownPercent_ = -1;
    return {[this](double fraction) { show(fraction); }, std::move(stop)};
}

void ProgressDisplay::show(double fraction) {
    // Truncates: 0.426 shows 42, and 100 appears only at 1.0. NaN and infinities become 0, as
    // converting NaN to int is undefined.
    const int percent =
        std::isfinite(fraction) ? static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100) : 0;
    if (percent == shownPercent_)
        return;
    shownPercent_ = percent;
    std::fprintf(stream_, "\r\033[K%s %3d %%", label_.c_str(), percent);
    std::fflush(stream_);
    lineDirty_ = true;
}

void ProgressDisplay::finish() {
    if (!lineDirty_)
        return;
    std::fputs("\r\033[K", stream_);
    std::fflush(stream_);
    lineDirty_ = false;
}

}  // namespace sw::cli
