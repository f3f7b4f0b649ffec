// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The one place that runs background work for the document and decides whether its result is
// still wanted.
//
// Every load, sheet read, hint search, save and e-mail is a job: an identity, a stop source and
// a progress fraction. Its work runs on a TaskRunner with a ProgressCallback that reports into
// the job and carries its stop token; its result comes back to the main thread through the
// runner's delivery and is handed on only while the job is still current. A job stops being
// current when it is ended: by a newer job of a kind that has only one current job (loads,
// sheet reads, hint searches), by end() or endKind() (the document it was for is gone), or by
// endBusy() (the user's Cancel). Ending a job also asks its work to stop; its result, when it
// arrives, is dropped, which frees it (a finished file is removed).
//
// Busy: a job keeps the document busy while it is current, and an ended one until its work has
// returned (it is still using the processor), except after Cancel, which frees the window at
// once. Main thread only.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "core/io/progress.h"
#include "document/task_runner.h"

namespace sw {

enum class JobKind {
    load,       // a file read for opening; only the latest counts
    sheetRead,  // another sheet of the open workbook; only the latest counts
    hints,      // the personal-data hints of the table shown; only the latest counts; not busy
    save,       // an export to a file the user chose
    email,      // an export for an e-mail, and the hand-over to the mail program
};

class JobTracker : public QObject {
    Q_OBJECT
  public:
    using Id = std::uint64_t;  // never 0; 0 names no job

    // Runs every kind on `runner` (which must outlive the tracker).
    explicit JobTracker(TaskRunner& runner, QObject* parent = nullptr);
    ~JobTracker() override;

    // Runs `kind` on `runner` instead (tests that finish hint searches on their own).
    void useRunner(JobKind kind, TaskRunner& runner);

    // Starts `work` as a job of `kind` and returns its identity. For a kind with one current
    // job, the one before is ended. `work` runs on a worker thread with the job's progress
    // callback; `onResult` runs on the main thread with the result if the job is still current
    // then, and the job ends after it.
    template <typename Result>
    Id start(JobKind kind, std::function<Result(const ProgressCallback&)> work,
             std::function<void(Result)> onResult);

    // A job without work that only counts (busy) until end(): an action waiting for something
    // else, or a hand-over to another program.
    Id hold(JobKind kind);

    // Ends the job: no longer current, its work is asked to stop. Does nothing for a job that
    // has ended already.
    void end(Id id);
    // Ends every job of `kind`.
    void endKind(JobKind kind);
    // Ends every job that keeps the document busy (all kinds but hints): the user's Cancel.
    void endBusy();

    [[nodiscard]] bool isCurrent(Id id) const;
    [[nodiscard]] bool hasCurrent(JobKind kind) const;
    // True while any job but a hint search is current.
    [[nodiscard]] bool isBusy() const;
    // The fraction done, 0 to 1, of the most recently started job that keeps the document busy;
    // nothing while it has reported none or nothing runs.
    [[nodiscard]] std::optional<double> progress() const { return progress_; }

  signals:
    void busyChanged();
    void progressChanged();
    // A job of `kind` started (or a hold was taken).
    void started(JobKind kind);

  private:
    // What the work and the main thread share: the stop source and the reported fraction.
    struct Shared {
        std::stop_source stop;
        std::atomic<double> fraction{-1.0};  // below 0: nothing reported yet
        std::atomic<int> shownPermille{-1};  // the last fraction handed to the main thread
    };
    struct Job {
        JobKind kind;
        std::shared_ptr<Shared> shared;
        bool current = true;
        bool running = false;  // its work has not returned yet
        bool counted = true;   // it keeps the document busy (unless a hint search)
    };
    using Deliver = std::function<void()>;
    using ErasedWork = std::function<Deliver(const ProgressCallback&)>;

    Id startErased(JobKind kind, ErasedWork work);
    Id add(JobKind kind);
    [[nodiscard]] ProgressCallback progressOf(const std::shared_ptr<Shared>& shared);
    [[nodiscard]] static bool keepsBusy(JobKind kind) { return kind != JobKind::hints; }
    [[nodiscard]] static bool onlyLatestCounts(JobKind kind);
    // Marks the job ended; forgets it once its work is done too.
    void retire(std::map<Id, Job>::iterator job, bool cancelled);
    void workReturned(Id id);
    // Emits what changed since `wasBusy`.
    void changed(bool wasBusy);
    void updateProgress();

    TaskRunner& runner_;
    std::map<JobKind, TaskRunner*> runners_;
    std::map<Id, Job> jobs_;  // current jobs and ended ones still running, in order of start
    Id lastId_ = 0;
    std::optional<double> progress_;
};

template <typename Result>
JobTracker::Id JobTracker::start(JobKind kind, std::function<Result(const ProgressCallback&)> work,
                                 std::function<void(Result)> onResult) {
    return startErased(kind,
                       [work = std::move(work), onResult = std::move(onResult)](
                           const ProgressCallback& progress) -> Deliver {
                           // Shared, so that a result that cannot be copied (a finished file) rides
                           // in a copyable step; dropped unrun, it is freed on the main thread.
                           auto result = std::make_shared<Result>(work(progress));
                           return [onResult, result] { onResult(std::move(*result)); };
                       });
}

}  // namespace sw
