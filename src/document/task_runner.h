// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Runs work off the main thread and hands its result back to the main thread.
//
// The work runs on a worker thread and returns a `Finish` step; the step reaches the main
// thread through deliver(), the one way anything crosses from a worker to the main thread
// (results, and progress in between). When `context` is destroyed before the step runs, the
// step is dropped unrun, so a result never reaches an object that is gone. The work itself
// must own everything it touches (value copies): it may outlive `context`. The test runners
// (run when the test says, or at once) live in the tests' support folder.

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>

namespace sw {

class TaskRunner {
  public:
    using Finish = std::function<void()>;  // runs on the main thread
    using Work = std::function<Finish()>;  // runs on a worker thread

    virtual ~TaskRunner() = default;
    virtual void start(QObject* context, Work work) = 0;

    // From any thread: runs `step` on the main thread through its event loop, unless
    // `context` is gone by then. Steps from one thread arrive in the order they were handed
    // over.
    static void deliver(QPointer<QObject> context, Finish step);
};

// The real runner: a thread pool (the global one unless another is given).
class ThreadPoolTaskRunner final : public TaskRunner {
  public:
    explicit ThreadPoolTaskRunner(QThreadPool* pool = QThreadPool::globalInstance());
    void start(QObject* context, Work work) override;

  private:
    QThreadPool* pool_;
};

}  // namespace sw
