// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Runs work off the main thread and hands its result back to the main thread.
//
// The work runs on a worker thread and returns a `Finish` step; the runner calls that step on
// the thread of `context` through a queued call. When `context` is destroyed before that, the
// step is dropped unrun, so a result never reaches an object that is gone. The work itself
// must own everything it touches (value copies): it may outlive `context`.

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <cstddef>
#include <functional>
#include <vector>

namespace sw {

class TaskRunner {
  public:
    using Finish = std::function<void()>;  // runs on the context's thread
    using Work = std::function<Finish()>;  // runs on a worker thread

    virtual ~TaskRunner() = default;
    virtual void start(QObject* context, Work work) = 0;
};

// The real runner: a thread pool (the global one unless another is given).
class ThreadPoolTaskRunner final : public TaskRunner {
  public:
    explicit ThreadPoolTaskRunner(QThreadPool* pool = QThreadPool::globalInstance());
    void start(QObject* context, Work work) override;

  private:
    QThreadPool* pool_;
};

// A runner for tests that do not look at the order of some work: runs it at once on the calling
// thread and then its finish step, as if the worker had been infinitely fast.
class ImmediateTaskRunner final : public TaskRunner {
  public:
    void start(QObject* context, Work work) override;
};

// A runner for tests: work waits until the test runs it, in any order it likes, on the calling
// thread; the finish step is then queued to the context as the real runner does (process
// events to deliver it).
class ManualTaskRunner final : public TaskRunner {
  public:
    void start(QObject* context, Work work) override;

    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }
    // Runs the work started `index`-th among those still pending (0 = oldest) and queues its
    // finish step. Returns false when there is no such work.
    bool run(std::size_t index);
    // Runs everything pending, oldest first (also work started by finish steps run meanwhile
    // is not included: call again after processing events).
    void runAll();

  private:
    struct Pending {
        QPointer<QObject> context;
        Work work;
    };
    std::vector<Pending> pending_;
};

}  // namespace sw
