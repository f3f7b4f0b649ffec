// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/task_runner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace sw {

ThreadPoolTaskRunner::ThreadPoolTaskRunner(QThreadPool* pool) : pool_(pool) {}

void ThreadPoolTaskRunner::start(QObject* context, Work work) {
    // The watcher lives on the context's thread as its child: the future's result arrives as a
    // queued signal, and destroying the context destroys the watcher, which drops the result.
    auto* watcher = new QFutureWatcher<Finish>(context);
    QObject::connect(watcher, &QFutureWatcher<Finish>::finished, watcher, [watcher] {
        const Finish finish = watcher->result();
        watcher->deleteLater();
        if (finish)
            finish();
    });
    watcher->setFuture(QtConcurrent::run(pool_, std::move(work)));
}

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
    Pending task = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    Finish finish = task.work();
    if (task.context && finish)
        QMetaObject::invokeMethod(task.context, std::move(finish), Qt::QueuedConnection);
    return true;
}

void ManualTaskRunner::runAll() {
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count; ++i)
        run(0);
}

}  // namespace sw
