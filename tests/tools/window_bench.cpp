// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Measures the real window's responsiveness under a display (Xvfb):
//   window_bench TABLE_FILE [WIDE_FILE]
// Prints: open to first preview on screen; the longest event-loop stall while loading and while
// exporting; marking a column to the repainted preview; and, for WIDE_FILE (e.g. 16 384
// columns), the longest stall while opening it, selecting all columns and scrolling sideways.
// A benchmark, not a test. Not installed.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "document/document_model.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "ui/main_window.h"
#include "ui/preview_table.h"
#include "ui/preview_view.h"
#include "ui/sidebar_view.h"

namespace {

// Ticks every millisecond and records the longest gap between ticks: how long the event loop
// was kept from running.
class StallMonitor {
  public:
    // The lambda captures this, so the monitor must stay where it was made. A gap is the time
    // between two ticks: after ticks at 1, 2 and 40 ms the longest is 38 ms.
    StallMonitor() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    // Clears the last result, so one monitor serves several measurements. As the clock and last_
    // both begin at 0, the first gap counts from this call.
    void start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    // A gap is recorded by the tick that ends it. The event loop must therefore turn once more
    // after the work being measured, or a stall at its very end is missing from the result.
    double stopMs() {
        timer_.stop();
        return static_cast<double>(longest_) / 1e6;
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    // Nanoseconds since start(), as is the gap below; stopMs() turns them into milliseconds.
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// Returns true as soon as the condition holds and false once the time is up. With a condition that
// is always false it serves as a pause that keeps the window alive.
template <typename Done>
bool waitUntil(Done done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: window_bench TABLE_FILE [WIDE_FILE]\n", stderr);
        return 2;
    }
    // Removed with everything in it at the end, the exported file included. It is declared before
    // the document that is given its path.
    QTemporaryDir out;
    sw::InMemoryPreferencesStore preferences;
    sw::ThreadPoolTaskRunner tasks;
    sw::FakeFileDialogs dialogs;
    sw::FakeFileRevealer revealer;
    sw::FakeMailComposer mail;
    sw::DocumentModel document(
        sw::DocumentModel::Services{preferences, tasks, dialogs, revealer, mail, out.path()});
    sw::ui::MainWindow window(document, preferences);
    window.resize(1100, 700);
    window.show();
    // Lets the empty window lay itself out and paint, so that this work is not counted as part of
    // opening the file.
    waitUntil([] { return false; }, 300);
    sw::ui::PreviewTable* table = window.preview()->table();

    // Open to the first preview painted.
    bool painted = false;
    // A local struct cannot capture the variables around it, hence the pointer, which has to be
    // set before the filter is installed.
    struct PaintWatch : QObject {
        bool* flag;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                *flag = true;
            // Returning false passes the event on; true would swallow the paint and leave the
            // table blank.
            return false;
        }
    } watch;
    watch.flag = &painted;
    // An item view paints its cells on the viewport, so the paint events arrive there and not at
    // the table itself.
    table->viewport()->installEventFilter(&watch);
    StallMonitor stalls;
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    document.open(args[1]);
    waitUntil([&] { return !document.isBusy() && document.table().has_value(); }, 600000);
    // Paints seen while the file was loading do not count; the flag has to be set again now that
    // the table is there.
    painted = false;
    waitUntil([&] { return painted; }, 10000);
    const double openMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const double loadStall = stalls.stopMs();
    std::printf("open to first preview on screen: %.0f ms\n", openMs);
    std::printf("longest stall while loading: %.1f ms\n", loadStall);

    // Marking a column to the repainted preview (anonymised view on, so the preview changes).
    document.toggleColumn(0);
    document.setShowAnonymizedPreview(true);
    waitUntil([] { return false; }, 200);
    double worst = 0;
    for (int round = 0; round < 10; ++round) {
        clock.restart();
        // Goes through columns 1, 2, 3, 1, 2, 3 and so on. Round 3 meets column 1 again and
        // unmarks it, so both directions are timed.
        document.toggleColumn(1 + round % 3);
        QCoreApplication::processEvents();  // the coalesced preview refresh
        table->horizontalHeader()->viewport()->repaint();
        // repaint() paints before it returns, whereas update() would just queue the work and leave
        // it out of the time.
        table->viewport()->repaint();
        worst = std::max(worst, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("column marked to repainted preview: worst of 10 %.1f ms\n", worst);

    // Export.
    dialogs.saveAnswer = out.filePath(QStringLiteral("export.csv"));
    stalls.start();
    clock.restart();
    document.exportFile();
    waitUntil([&] { return !document.isBusy(); }, 600000);
    std::printf("export: %.0f ms, longest stall while exporting: %.1f ms%s\n",
                static_cast<double>(clock.nsecsElapsed()) / 1e6, stalls.stopMs(),
                document.alertMessage() ? " (alert!)" : "");

    if (args.size() >= 3) {
        stalls.start();
        clock.restart();
        document.open(args[2]);
        // More than 1000 columns tells the wide sheet from the table opened before it. A WIDE_FILE
        // with fewer would keep this waiting for the full ten minutes.
        waitUntil([&] { return !document.isBusy() && document.columnCount() > 1000; }, 600000);
        // Gives the view time to lay out the columns and the monitor a tick to record that stall.
        // The pause is part of the printed opening time too.
        waitUntil([] { return false; }, 100);
        const double wideOpen = stalls.stopMs();
        std::printf("wide sheet (%lld columns): open %.0f ms, longest stall %.1f ms\n",
                    static_cast<long long>(document.columnCount()),
                    static_cast<double>(clock.nsecsElapsed()) / 1e6, wideOpen);
        stalls.start();
        window.sidebar()->selectAllButton()->click();
        waitUntil([] { return false; }, 300);
        std::printf("wide sheet: select all, longest stall %.1f ms\n", stalls.stopMs());
        stalls.start();
        QScrollBar* bar = table->horizontalScrollBar();
        for (int step = 0; step <= 50; ++step) {
            // Multiplying before dividing makes the 51 steps run from exactly 0 to exactly the
            // maximum: with a maximum of 16000, step 25 gives 8000. The maximum is read anew at
            // every step in case the layout changes it.
            bar->setValue(bar->maximum() * step / 50);
            QCoreApplication::processEvents();
            table->viewport()->repaint();
        }
        waitUntil([] { return false; }, 100);
        std::printf("wide sheet: scroll sideways end to end, longest stall %.1f ms\n",
                    stalls.stopMs());
    }
    return 0;
}
