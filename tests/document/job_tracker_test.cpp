// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The job tracker alone, on the manual runner: which results arrive, which are dropped and
// freed, what keeps the document busy, and how progress reaches the main thread.
#include "document/job_tracker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "support/qt/task_runners.h"

namespace sw {
namespace {

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A result that cannot be copied and says when it is freed, like a finished file.
struct Token {
    Token(std::string tokenName, std::vector<std::string>& freedNames)
        : name(std::move(tokenName)), freed(&freedNames) {}
    Token(Token&& other) noexcept : name(std::move(other.name)), freed(other.freed) {
        other.freed = nullptr;
    }
    Token& operator=(Token&&) = delete;
    ~Token() {
        if (freed != nullptr)
            freed->push_back(name);
    }
    std::string name;
    std::vector<std::string>* freed;
};

class JobTrackerTest : public ::testing::Test {
  public:
    // Starts a job whose result is `name`; delivered names go to `delivered`, and the stop
    // token its work saw goes to `stops`.
    JobTracker::Id start(JobKind kind, const std::string& name) {
        return tracker->start<Token>(
            kind,
            [this, name](const ProgressCallback& progress) {
                stops.push_back(progress.cancelled());
                return Token(name, freed);
            },
            [this](Token token) { delivered.push_back(token.name); });
    }

    ManualTaskRunner runner;
    std::unique_ptr<JobTracker> tracker = std::make_unique<JobTracker>(runner);
    std::vector<std::string> delivered;
    std::vector<std::string> freed;
    std::vector<bool> stops;
};

TEST_F(JobTrackerTest, OnlyTheLatestOfAOneJobKindDeliversAndTheOthersAreStoppedAndFreed) {
    start(JobKind::load, "first load");
    start(JobKind::sheetRead, "sheet");
    start(JobKind::load, "second load");
    start(JobKind::save, "first save");
    start(JobKind::save, "second save");
    // Results arrive in any order; the superseded load's work sees its stop.
    for (const std::size_t index : {4u, 0u, 0u, 0u, 0u})
        ASSERT_TRUE(runner.run(index));
    settle();
    EXPECT_EQ(stops, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(delivered,
              (std::vector<std::string>{"second save", "sheet", "second load", "first save"}));
    EXPECT_EQ(freed.size(), 5u);  // the dropped one too
    EXPECT_FALSE(tracker->isBusy());
}

TEST_F(JobTrackerTest, EndedJobsDeliverNothing) {
    struct Case {
        const char* name;
        std::function<void(JobTrackerTest&, JobTracker::Id)> end;
        bool delivered;
    };
    const Case cases[] = {
        {"kept", [](JobTrackerTest&, JobTracker::Id) {}, true},
        {"end", [](JobTrackerTest& t, JobTracker::Id id) { t.tracker->end(id); }, false},
        {"endKind", [](JobTrackerTest& t, JobTracker::Id) { t.tracker->endKind(JobKind::save); },
         false},
        {"endBusy", [](JobTrackerTest& t, JobTracker::Id) { t.tracker->endBusy(); }, false},
        {"another kind ended",
         [](JobTrackerTest& t, JobTracker::Id) { t.tracker->endKind(JobKind::load); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        freed.clear();
        const JobTracker::Id id = start(JobKind::save, "save");
        EXPECT_TRUE(tracker->isCurrent(id));
        c.end(*this, id);
        EXPECT_EQ(tracker->isCurrent(id), c.delivered);
        ASSERT_TRUE(runner.run(0));
        settle();
        EXPECT_EQ(delivered.size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(freed, std::vector<std::string>{"save"});
        EXPECT_FALSE(tracker->isCurrent(id));
    }
}

// A job keeps the document busy while it is current and, once ended, while its work still
// runs; Cancel frees it at once. Hint searches never do.
TEST_F(JobTrackerTest, BusyWhileAJobIsCurrentOrItsWorkStillRuns) {
    QSignalSpy busy(tracker.get(), &JobTracker::busyChanged);
    start(JobKind::hints, "hints");
    EXPECT_FALSE(tracker->isBusy());
    const JobTracker::Id waiting = tracker->hold(JobKind::save);
    EXPECT_TRUE(tracker->isBusy());
    tracker->end(waiting);  // no work of its own: free at once
    EXPECT_FALSE(tracker->isBusy());

    start(JobKind::load, "load");
    start(JobKind::load, "newer load");  // the first is ended, its work runs on
    tracker->endKind(JobKind::load);
    EXPECT_FALSE(tracker->hasCurrent(JobKind::load));
    EXPECT_TRUE(tracker->isBusy());
    ASSERT_TRUE(runner.run(1));
    settle();
    EXPECT_TRUE(tracker->isBusy());
    ASSERT_TRUE(runner.run(1));
    settle();
    EXPECT_FALSE(tracker->isBusy());

    start(JobKind::save, "save");
    tracker->endBusy();
    EXPECT_FALSE(tracker->isBusy());
    EXPECT_TRUE(tracker->hasCurrent(JobKind::hints));  // Cancel leaves the hints alone
    runner.runAll();
    settle();
    EXPECT_EQ(delivered, std::vector<std::string>{"hints"});
    EXPECT_EQ(busy.count(), 6);
}

// Progress crosses from the workers the way results do. On a real pool: each work reports, then
// waits until the test lets it end.
TEST(JobTrackerProgressTest, ShowsTheLatestBusyJobThatReported) {
    QThreadPool pool;
    ThreadPoolTaskRunner runner(&pool);
    JobTracker tracker(runner);
    std::atomic<int> released{0};
    const auto reporting = [&](JobKind kind, double fraction, int releasedAt) {
        tracker.start<int>(
            kind,
            [&released, fraction, releasedAt](const ProgressCallback& progress) {
                progress(fraction);
                while (released.load() < releasedAt)
                    QThread::msleep(1);
                return 0;
            },
            [](int) {});
    };
    const auto waitFor = [&](std::optional<double> expected) {
        QElapsedTimer timer;
        timer.start();
        while (tracker.progress() != expected && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return tracker.progress();
    };
    reporting(JobKind::save, 0.25, 2);
    reporting(JobKind::email, 0.5, 1);
    reporting(JobKind::hints, 0.9, 0);  // hint searches show no progress
    EXPECT_EQ(waitFor(0.5), 0.5);
    released = 1;  // the e-mail ends: the save is the latest again
    EXPECT_EQ(waitFor(0.25), 0.25);
    released = 2;
    EXPECT_EQ(waitFor(std::nullopt), std::nullopt);
    pool.waitForDone();
    EXPECT_FALSE(tracker.isBusy());
}

TEST_F(JobTrackerTest, NothingArrivesOnceTheTrackerIsGone) {
    start(JobKind::save, "save");
    tracker.reset();
    ASSERT_TRUE(runner.run(0));
    settle();
    EXPECT_EQ(stops, std::vector<bool>{true});  // its work was told to stop
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(freed, std::vector<std::string>{"save"});
}

}  // namespace
}  // namespace sw
