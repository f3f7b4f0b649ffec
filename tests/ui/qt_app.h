// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The application object for widget tests that need no main window, and a way to let queued
// events and timers run.

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "ui/ui_fixture.h"

namespace sw::test {

class ScopedQtApp {
  public:
    ScopedQtApp() { (void)testApplication(); }

    // Runs queued events and expired timers until `done` holds or `timeoutMs` passes.
    template <typename Predicate>
    static bool processUntil(Predicate done, int timeoutMs = 5000) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        return true;
    }
};

}  // namespace sw::test
