// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/job_tracker.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace sw {

// Keeps a map of background jobs and lets a result through only while its job is current.
// startErased() adds the job and hands its work to a runner; the finish step that comes back
// delivers the result, if still wanted, and then calls workReturned() to drop the entry. Ending a
// job goes through retire(), which keeps the entry while its work runs. Methods that change the
// map read isBusy() first and pass it to changed(), so that only a real difference is announced.
// The worker reaches the job's state only through its Shared block.
JobTracker::JobTracker(TaskRunner& runner, QObject* parent) : QObject(parent), runner_(runner) {}

JobTracker::~JobTracker() {
    // Work still running stops early; its results find the tracker gone and are dropped.
    for (auto& [id, job] : jobs_)
        job.shared->stop.request_stop();
}

void JobTracker::useRunner(JobKind kind, TaskRunner& runner) {
    runners_[kind] = &runner;
}

// Saves and e-mails are left out, so a second save runs beside the first instead of ending it.
bool JobTracker::onlyLatestCounts(JobKind kind) {
    return kind == JobKind::load || kind == JobKind::sheetRead || kind == JobKind::hints;
}

JobTracker::Id JobTracker::add(JobKind kind) {
    // Read before the older job is retired, so that replacing one load with another emits no
    // busyChanged.
    const bool wasBusy = isBusy();
    if (onlyLatestCounts(kind)) {
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            // Taken first because retire() may erase the entry; other iterators of a std::map stay
            // valid. endKind() and endBusy() do the same.
            auto next = std::next(it);
            if (it->second.kind == kind && it->second.current)
                retire(it, false);
            it = next;
        }
    }
    const Id id = ++lastId_;
    jobs_.emplace(id, Job{.kind = kind, .shared = std::make_shared<Shared>()});
    changed(wasBusy);
    emit started(kind);
    return id;
}

// `running` stays false, so no workReturned() follows: the job counts as busy until someone ends
// it, and is then erased at once.
JobTracker::Id JobTracker::hold(JobKind kind) {
    return add(kind);
}

JobTracker::Id JobTracker::startErased(JobKind kind, ErasedWork work) {
    const Id id = add(kind);
    Job& job = jobs_.at(id);
    // Set before the runner gets the work, so that a job ended meanwhile keeps its entry until
    // workReturned().
    job.running = true;
    const auto found = runners_.find(kind);
    TaskRunner& runner = found != runners_.end() ? *found->second : runner_;
    runner.start(this,
                 [this, id, work = std::move(work),
                  progress = progressOf(job.shared)]() -> TaskRunner::Finish {
                     Deliver deliver = work(progress);
                     return [this, id, deliver = std::move(deliver)] {
                         if (isCurrent(id))
                             deliver();  // else ended meanwhile: the result goes unused
                         // Comes after the delivery, so a busy job that the result handler starts
                         // takes over without the busy state dropping in between.
                         workReturned(id);
                     };
                 });
    return id;
}

void JobTracker::workReturned(Id id) {
    const auto found = jobs_.find(id);
    if (found == jobs_.end())
        return;
    const bool wasBusy = isBusy();
    jobs_.erase(found);
    changed(wasBusy);
}

// A cancelled job stops counting at once; one ended otherwise counts until its work returns. The
// iterator may be invalid afterwards.
void JobTracker::retire(std::map<Id, Job>::iterator job, bool cancelled) {
    job->second.shared->stop.request_stop();
    job->second.current = false;
    if (cancelled)
        job->second.counted = false;
    if (!job->second.running)
        jobs_.erase(job);
}

bool JobTracker::isCurrent(Id id) const {
    const auto found = jobs_.find(id);
    return found != jobs_.end() && found->second.current;
}

ProgressCallback JobTracker::progressOf(const std::shared_ptr<Shared>& shared) {
    // Called on the worker thread. A report reaches the main thread only when its permille
    // changed and the one handed over before has arrived, so that fast reports never queue up.
    const QPointer<QObject> self(this);
    const auto report = [self, shared](double fraction) {
        // Stored even when no step is sent: updateProgress() reads this value, so a step sent at
        // 0.100 shows 0.105 if the work has got that far.
        shared->fraction.store(fraction, std::memory_order_relaxed);
        // 0.4567 gives 456. Converting NaN to int is undefined, so values that are not finite
        // count as 0.
        const int permille =
            std::isfinite(fraction) ? static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 1000) : 0;
        int shown = shared->shownPermille.load(std::memory_order_relaxed);
        if (shown == permille || shown == -2)
            return;  // the same as shown, or a step is on its way
        // Claims the one delivery: if two threads report at the same moment, the exchange succeeds
        // for one and the other leaves.
        if (!shared->shownPermille.compare_exchange_strong(shown, -2))
            return;
        TaskRunner::deliver(self, [self, shared, permille] {
            // Replaces the -2, which lets the next report through.
            shared->shownPermille.store(permille, std::memory_order_relaxed);
            if (auto* tracker = qobject_cast<JobTracker*>(self.data()))
                tracker->updateProgress();
        });
    };
    return {report, shared->stop.get_token()};
}

void JobTracker::end(Id id) {
    const auto found = jobs_.find(id);
    if (found == jobs_.end() || !found->second.current)
        return;
    const bool wasBusy = isBusy();
    retire(found, false);
    changed(wasBusy);
}

void JobTracker::endKind(JobKind kind) {
    const bool wasBusy = isBusy();
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        auto next = std::next(it);
        if (it->second.kind == kind && it->second.current)
            retire(it, false);
        it = next;
    }
    changed(wasBusy);
}

void JobTracker::endBusy() {
    const bool wasBusy = isBusy();
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        auto next = std::next(it);
        // Does not ask for `current`, unlike endKind(): a replaced load that is still running must
        // stop counting too, or the window would stay busy after Cancel.
        if (keepsBusy(it->second.kind))
            retire(it, true);
        it = next;
    }
    changed(wasBusy);
}

bool JobTracker::hasCurrent(JobKind kind) const {
    return std::ranges::any_of(jobs_, [kind](const auto& entry) {
        return entry.second.kind == kind && entry.second.current;
    });
}

bool JobTracker::isBusy() const {
    return std::ranges::any_of(jobs_, [](const auto& entry) {
        return keepsBusy(entry.second.kind) && entry.second.counted;
    });
}

void JobTracker::changed(bool wasBusy) {
    // Emitted before the progress is updated, so a slot that reads progress() here still gets the
    // earlier value.
    if (isBusy() != wasBusy)
        emit busyChanged();
    updateProgress();
}

void JobTracker::updateProgress() {
    std::optional<double> progress;
    // Identities only grow, so the reverse order meets the latest job first. The loop stops there
    // even if that job has reported nothing: with a save at 0.8 and a load just started, there is
    // no progress to show.
    for (auto it = jobs_.rbegin(); it != jobs_.rend(); ++it) {
        if (!keepsBusy(it->second.kind) || !it->second.counted)
            continue;
        const double fraction = it->second.shared->fraction.load(std::memory_order_relaxed);
        if (fraction >= 0)
            progress = std::min(fraction, 1.0);
        break;
    }
    if (progress == progress_)
        return;
    progress_ = progress;
    emit progressChanged();
}

}  // namespace sw
