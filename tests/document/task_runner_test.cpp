// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/task_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <memory>

#include "support/qt/task_runners.h"

namespace sw {
namespace {

// Checks that work runs on a pool thread while the finish it returns runs on the thread that
// started it, and that a finish is dropped once its context object is destroyed. The manual runner
// is held to the same dropping rule, with the test choosing the order. A finish arrives through
// the event loop, so this helper keeps processing events until the condition holds; after ten
// seconds it gives up, and a lost finish then fails an expectation instead of hanging the run.
void waitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(ThreadPoolTaskRunnerTest, RunsWorkOffTheMainThreadAndFinishesOnIt) {
    QThreadPool pool;
    ThreadPoolTaskRunner runner(&pool);
    QObject context;
    QThread* workThread = nullptr;
    QThread* finishThread = nullptr;
    runner.start(&context, [&]() -> TaskRunner::Finish {
        workThread = QThread::currentThread();
        return [&] { finishThread = QThread::currentThread(); };
    });
    waitFor([&] { return finishThread != nullptr; });
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(finishThread, QThread::currentThread());
}

TEST(ThreadPoolTaskRunnerTest, DropsTheResultOfAContextThatIsGone) {
    QThreadPool pool;
    ThreadPoolTaskRunner runner(&pool);
    auto context = std::make_unique<QObject>();
    // Holds the work back until the context has been destroyed, so the finish is certain to come
    // too late. Both flags cross threads and are therefore atomic.
    std::atomic<bool> release{false};
    std::atomic<bool> worked{false};
    bool finished = false;
    runner.start(context.get(), [&]() -> TaskRunner::Finish {
        while (!release)
            QThread::msleep(1);
        worked = true;
        return [&] { finished = true; };
    });
    context.reset();
    release = true;
    // The work must have ended and pending events must have been processed; otherwise a finish
    // still on its way would go unnoticed.
    pool.waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(worked);
    EXPECT_FALSE(finished);
}

TEST(ManualTaskRunnerTest, RunsInTheOrderTheTestChoosesAndDropsForAGoneContext) {
    ManualTaskRunner runner;
    std::vector<int> order;
    QObject kept;
    auto gone = std::make_unique<QObject>();
    for (int i = 0; i < 3; ++i)
        runner.start(i == 1 ? gone.get() : &kept, [&order, i]() -> TaskRunner::Finish {
            return [&order, i] { order.push_back(i); };
        });
    gone.reset();
    // The argument is a position among the tasks still waiting. After 2 is taken, position 0 is
    // task 0, then task 1, whose run reports true although its finish is dropped. The fourth call
    // finds nothing left.
    EXPECT_TRUE(runner.run(2));
    EXPECT_TRUE(runner.run(0));
    EXPECT_TRUE(runner.run(0));
    EXPECT_FALSE(runner.run(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace sw
