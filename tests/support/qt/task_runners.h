// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Task runners for tests: one that runs work at once, one that runs it when the test says.

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <vector>

#include "document/task_runner.h"

namespace sw {

// For tests that do not look at the order of some work: runs it at once on the calling thread
// and then its finish step, as if the worker had been infinitely fast.
class ImmediateTaskRunner final : public TaskRunner {
  public:
    void start(QObject* context, Work work) override;
};

// Work waits until the test runs it, in any order it likes, on the calling thread; the finish
// step is then delivered as the real runner delivers it (process events to receive it).
class ManualTaskRunner final : public TaskRunner {
  public:
    void start(QObject* context, Work work) override;

    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }
    // Runs the work started `index`-th among those still pending (0 = oldest) and delivers its
    // finish step. Returns false when there is no such work.
    bool run(std::size_t index);
    // Runs everything pending, oldest first (work started by finish steps run meanwhile is not
    // included: call again after processing events).
    void runAll();

  private:
    struct Pending {
        QPointer<QObject> context;
        Work work;
    };
    std::vector<Pending> pending_;
};

}  // namespace sw
