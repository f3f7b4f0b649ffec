// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "support/qt/task_runners.h"

#include <utility>

namespace sw {

// The context is watched from before the work runs. If the work destroys it, or it was null, the
// finish step is dropped.
void ImmediateTaskRunner::start(QObject* context, Work work) {
    const QPointer<QObject> alive(context);
    Finish finish = work();
    if (alive && finish)
        finish();
}

void ManualTaskRunner::start(QObject* context, Work work) {
    pending_.push_back({QPointer<QObject>(context), std::move(work)});
}

bool ManualTaskRunner::run(std::size_t index) {
    if (index >= pending_.size())
        return false;
    // Taken out of the list before it runs, so work that calls start() or run() finds a consistent
    // list.
    Pending task = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    deliver(task.context, task.work());
    return true;
}

void ManualTaskRunner::runAll() {
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count; ++i)
        run(0);
}

}  // namespace sw
