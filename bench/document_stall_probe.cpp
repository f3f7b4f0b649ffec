// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Measures how the document model treats the main thread during a real load and export: a
// probe timer ticks every millisecond and the longest gap between ticks is the longest stall.
// Also times installing a loaded table with its first preview, a preview rebuild after a
// column toggle, and reports the peak memory against the input file's size.
//
//   document_stall_probe [--columns B,C,D,E] FILE OUTPUT_FOLDER
//
// The export replaces every column but D, or the columns --columns lists (letters, comma
// separated), so that a figure names the columns it was measured with.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/table/column_letters.h"
#include "document/document_model.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "document/task_runner.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"

namespace {

qint64 threadCpuNs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest time the event loop did not get to the probe, in milliseconds: by the wall
// clock (includes time the scheduler gave to other processes on a busy machine) and by the
// main thread's own processor time (only work done on the main thread).
struct Stall {
    double wallMs = 0;
    double cpuMs = 0;
};

class StallProbe {
  public:
    StallProbe() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            longest_ = std::max(longest_, now - last_);
            longestCpu_ = std::max(longestCpu_, cpu - lastCpu_);
            last_ = now;
            lastCpu_ = cpu;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        lastCpu_ = threadCpuNs();
        longest_ = 0;
        longestCpu_ = 0;
        timer_.start();
    }
    Stall stop() {
        timer_.stop();
        return {static_cast<double>(longest_) / 1e6, static_cast<double>(longestCpu_) / 1e6};
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 lastCpu_ = 0;
    qint64 longest_ = 0;
    qint64 longestCpu_ = 0;
};

// The probe with nothing of ours running, while two threads burn processor time as a load
// and an export do: the stalls the machine alone causes.
Stall referenceStall() {
    StallProbe probe;
    std::atomic<bool> stop{false};
    std::vector<std::thread> burners;
    for (int i = 0; i < 2; ++i)
        burners.emplace_back([&] {
            volatile unsigned x = 0;
            while (!stop)
                x = x + 1;
        });
    probe.start();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    stop = true;
    for (auto& burner : burners)
        burner.join();
    return probe.stop();
}

void waitUntilIdle(sw::DocumentModel& model) {
    QCoreApplication::processEvents();
    while (model.isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

// Starts `begin` (a load or an export), waits until a third of it is done, then calls `then`
// (nothing, a cancel, another load); returns the time from that point until the worker threads
// are idle. The run with nothing shows what a cancel would cost if the engine did not stop.
template <typename Begin, typename Then>
double msToJobEnd(sw::DocumentModel& model, Begin begin, Then then) {
    begin();
    while (model.isBusy() && model.progress().value_or(0) < 0.3)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QElapsedTimer timer;
    timer.start();
    then();
    QThreadPool::globalInstance()->waitForDone();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    waitUntilIdle(model);
    QThreadPool::globalInstance()->waitForDone();  // work started by the result (hints)
    return ms;
}

// The columns of a list like "B,C,D,E"; nothing when a name is not a column's letters.
std::optional<std::set<std::int64_t>> columnsOf(const std::string& list) {
    std::set<std::int64_t> columns;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const std::size_t end = std::min(list.find(',', begin), list.size());
        const auto column = sw::columnIndex(std::string_view(list).substr(begin, end - begin));
        if (!column)
            return std::nullopt;
        columns.insert(*column);
        begin = end + 1;
    }
    return columns;
}

long peakMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool listed = argc == 5 && std::string_view(argv[1]) == "--columns";
    const auto exportColumns = listed ? columnsOf(argv[2]) : std::nullopt;
    if (listed) {
        argv += 2;
        argc -= 2;
    }
    if (argc != 3 || (listed && !exportColumns)) {
        std::fprintf(stderr,
                     "usage: document_stall_probe [--columns B,C,D,E] FILE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output =
        QDir(QString::fromLocal8Bit(argv[2]))
            .filePath(QStringLiteral("probe-out.") + QFileInfo(input).suffix().toLower());
    sw::InMemoryPreferencesStore preferences;
    sw::ThreadPoolTaskRunner tasks;
    sw::FakeFileDialogs dialogs;
    sw::FakeFileRevealer revealer;
    sw::FakeMailComposer mail;
    sw::DocumentModel model({preferences, tasks, dialogs, revealer, mail});
    const auto format = QFileInfo(input).suffix().toLower() == u"csv" ? sw::OutputFormat::csv
                                                                      : sw::OutputFormat::xlsx;
    model.setOutputFormat(format);

    // Installing the table: from the first field changed to the preview built.
    QElapsedTimer install;
    qint64 installNs = -1;
    qint64 installCpuStart = 0;
    qint64 installCpuNs = -1;
    QObject::connect(&model, &sw::DocumentModel::filePathChanged, [&] {
        install.start();
        installCpuStart = threadCpuNs();
    });
    QObject::connect(&model, &sw::DocumentModel::previewChanged, [&] {
        if (installNs < 0 && install.isValid()) {
            installNs = install.nsecsElapsed();
            installCpuNs = threadCpuNs() - installCpuStart;
        }
    });
    int progressUpdates = 0;
    QObject::connect(&model, &sw::DocumentModel::progressChanged, [&] { ++progressUpdates; });

    const Stall reference = referenceStall();
    StallProbe probe;
    QElapsedTimer wall;
    probe.start();
    wall.start();
    model.open(input);
    waitUntilIdle(model);
    const Stall loadStall = probe.stop();
    const double loadSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const int loadUpdates = progressUpdates;
    if (!model.table() || model.alertMessage()) {
        std::fprintf(stderr, "load failed: %s\n",
                     model.alertMessage().value_or(QString()).toLocal8Bit().constData());
        return 1;
    }

    model.setShowAnonymizedPreview(true);
    model.selectAllColumns();
    QCoreApplication::processEvents();
    QElapsedTimer toggle;
    toggle.start();
    const qint64 toggleCpuStart = threadCpuNs();
    model.toggleColumn(3);
    QCoreApplication::processEvents();  // the coalesced rebuild
    const double toggleMs = static_cast<double>(toggle.nsecsElapsed()) / 1e6;
    const double toggleCpuMs = static_cast<double>(threadCpuNs() - toggleCpuStart) / 1e6;
    // The header switch finds the column hints again.
    QElapsedTimer header;
    header.start();
    model.setHasHeaderRow(!model.hasHeaderRow());
    QCoreApplication::processEvents();
    const double headerMs = static_cast<double>(header.nsecsElapsed()) / 1e6;
    model.setHasHeaderRow(!model.hasHeaderRow());
    QCoreApplication::processEvents();

    if (exportColumns) {
        model.setSelectedColumns(*exportColumns);
        QCoreApplication::processEvents();
    }
    dialogs.saveAnswer = output;
    progressUpdates = 0;
    probe.start();
    wall.restart();
    model.exportFile();
    waitUntilIdle(model);
    const Stall exportStall = probe.stop();
    const double exportSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    if (model.alertMessage()) {
        std::fprintf(stderr, "export failed: %s\n",
                     model.alertMessage()->toLocal8Bit().constData());
        return 1;
    }
    const double inputMiB = static_cast<double>(QFileInfo(input).size()) / (1024.0 * 1024.0);
    std::printf(
        "reference (2 busy threads, nothing of ours): longest stall %.1f ms wall, "
        "%.1f ms main-thread cpu\n",
        reference.wallMs, reference.cpuMs);
    std::printf(
        "load: %.2f s, longest stall %.1f ms wall, %.1f ms main-thread cpu, "
        "%d progress updates\n",
        loadSeconds, loadStall.wallMs, loadStall.cpuMs, loadUpdates);
    std::printf("install table + first preview: %.1f ms wall, %.1f ms cpu\n",
                static_cast<double>(installNs) / 1e6, static_cast<double>(installCpuNs) / 1e6);
    std::printf("preview rebuild after a column toggle (anonymised): %.1f ms wall, %.1f ms cpu\n",
                toggleMs, toggleCpuMs);
    std::printf("header row switched, to the preview rebuilt: %.1f ms\n", headerMs);
    std::printf(
        "export: %.2f s, longest stall %.1f ms wall, %.1f ms main-thread cpu, "
        "%d progress updates\n",
        exportSeconds, exportStall.wallMs, exportStall.cpuMs, progressUpdates);
    std::printf("peak memory %ld MiB for a %.0f MiB input (%.2fx)\n", peakMiB(), inputMiB,
                static_cast<double>(peakMiB()) / inputMiB);
    const auto load = [&] { model.open(input); };
    const auto save = [&] {
        model.selectAllColumns();  // a new load cleared the choice
        dialogs.saveAnswer = output;
        model.exportFile();
    };
    const auto nothing = [] {};
    const auto cancel = [&] { model.cancel(); };
    const double loadRun = msToJobEnd(model, load, nothing);
    const double loadCancel = msToJobEnd(model, load, cancel);
    const double exportRun = msToJobEnd(model, save, nothing);
    const double exportCancel = msToJobEnd(model, save, cancel);
    // The first load's result can no longer be shown: it should stop, not compete.
    const double reopen = msToJobEnd(model, load, load);
    std::printf(
        "cancel at 30%%, to the job's end: load %.0f ms (running on: %.0f ms), "
        "export %.0f ms (running on: %.0f ms)\n",
        loadCancel, loadRun, exportCancel, exportRun);
    std::printf("opened again at 30%%, to idle: %.0f ms (one whole load took %.0f ms)\n", reopen,
                loadSeconds * 1000);

    // Cancel early in a load, where a workbook is still being opened (its shared strings read)
    // and nothing is reported yet.
    model.open(input);
    QElapsedTimer early;
    early.start();
    while (early.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    const bool nothingReported = !model.progress().has_value();
    QElapsedTimer afterCancel;
    afterCancel.start();
    model.cancel();
    QThreadPool::globalInstance()->waitForDone();
    const double earlyCancel = static_cast<double>(afterCancel.nsecsElapsed()) / 1e6;
    waitUntilIdle(model);
    QThreadPool::globalInstance()->waitForDone();
    std::printf("cancel 0.3 s into a load (%s), to the job's end: %.0f ms\n",
                nothingReported ? "nothing reported yet" : "progress reported", earlyCancel);
    QFile::remove(output);
    return 0;
}
