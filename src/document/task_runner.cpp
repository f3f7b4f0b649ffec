// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/task_runner.h"

#include <QCoreApplication>
#include <utility>

namespace sw {

void TaskRunner::deliver(QPointer<QObject> context, Finish step) {
    // Posted to the application object, which outlives every context, and checked there: a
    // worker must not touch a context the main thread may be destroying meanwhile. The guarded
    // pointer was made on the main thread; copying it is safe on any thread.
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || !step)
        return;
    QMetaObject::invokeMethod(
        application,
        [context = std::move(context), step = std::move(step)] {
            if (context)
                step();
        },
        Qt::QueuedConnection);
}

ThreadPoolTaskRunner::ThreadPoolTaskRunner(QThreadPool* pool) : pool_(pool) {}

void ThreadPoolTaskRunner::start(QObject* context, Work work) {
    pool_->start([context = QPointer<QObject>(context), work = std::move(work)] {
        deliver(context, work());
    });
}

}  // namespace sw
