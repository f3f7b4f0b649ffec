// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The update window's state machine with a fake check, fake runs and a fake clock.
#include "update/update_view_model.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/text/localization.h"

namespace sw::update {
namespace {

using Kind = UpdateState::Kind;
using namespace std::chrono_literals;

// Both Linux addresses get the same value, so a test sees the same download address whichever of
// the two fields is read.
ProductData offer(const char* version = "2.0") {
    ProductData product;
    product.version = version;
    product.downloadURLLinux = product.downloadURLLinux_ARM = "https://example.org/p.tar.gz";
    return product;
}

// A run that does nothing by itself: it stores the callbacks it is given and the test calls them
// when it wants a report. What it records lies in a Log outside the object, so a test can still
// send late reports through it, whatever the model has done with the run.
class FakeRun final : public InstallRun {
  public:
    struct Log {
        int started = 0;
        int cancels = 0;
        // The answer cancel() gives; false plays a cancel that comes too late to stop the run.
        bool cancelWorks = true;
        Progress progress;
        Done done;
    };
    explicit FakeRun(Log& log) : log_(log) {}
    void start(const ProductData&, Progress progress, Done done) override {
        ++log_.started;
        log_.progress = std::move(progress);
        log_.done = std::move(done);
        // Reports a download without a fraction from inside start(), so the model gets its first
        // progress call before start() has returned. The callbacks must be stored before this
        // line, which calls through the log.
        log_.progress(InstallPhase{InstallPhase::Downloading{}});
    }
    // Counts the request and answers it, but does not call done: the end of a cancelled run is a
    // separate step that the test sends itself.
    bool cancel() override {
        ++log_.cancels;
        return log_.cancelWorks;
    }

  private:
    Log& log_;
};

// The model with fakes for everything it reaches.
struct Harness {
    // Time moves in advance() and nowhere else, so no test has to sleep.
    std::chrono::steady_clock::time_point clock{};
    // Sorted by due time; a multimap keeps two actions due at the same moment, in the order they
    // were added.
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> timers;
    // One callback for each check the model started; calling it delivers the answer.
    std::vector<std::function<void(CheckResult)>> checks;
    // Held by pointer because each FakeRun keeps a reference to its Log, which must stay where it
    // is when the vector grows.
    std::vector<std::unique_ptr<FakeRun::Log>> runs;
    int relaunches = 0;
    bool relaunchWorks = true;
    std::vector<QUrl> opened;
    InstallSupport support = InstallSupport::possible;
    // Declared last and so destroyed first, while the members its services reach through the
    // captured this still exist.
    std::unique_ptr<UpdateViewModel> model;

    // The services capture this, so a harness has to stay where it was built: after a move they
    // would still work on the old object.
    explicit Harness(InstallSupport installSupport = InstallSupport::possible) {
        UpdateModelServices services;
        services.runningVersion = QStringLiteral("1.0");
        services.check = [this](const QString&, QObject*, std::function<void(CheckResult)> done) {
            checks.push_back(std::move(done));
        };
        services.makeRun = [this]() -> std::unique_ptr<InstallRun> {
            // The log is added before its run is built, so run(0) is the first run the model asked
            // for, run(1) the second.
            runs.push_back(std::make_unique<FakeRun::Log>());
            return std::make_unique<FakeRun>(*runs.back());
        };
        services.support = installSupport;
        services.relaunch = [this] {
            // Counts failed attempts too, as the count goes up before the answer is given.
            ++relaunches;
            return relaunchWorks;
        };
        services.openUrl = [this](const QUrl& url) { opened.push_back(url); };
        services.productPage = [] { return QUrl(QStringLiteral("https://example.org/product/")); };
        services.now = [this] { return clock; };
        services.after = [this](std::chrono::milliseconds delay, QObject*,
                                std::function<void()> action) {
            // The due time is fixed here from the fake clock: a delay of 600 ms asked for at 50 ms
            // falls due at 650 ms.
            timers.emplace(clock + delay, std::move(action));
        };
        model = std::make_unique<UpdateViewModel>(std::move(services));
    }

    // Moves the clock by the whole step first, then runs what is due, earliest first. An action
    // that sets a new timer counts from the new time, and the loop runs that one as well if it is
    // already due.
    void advance(std::chrono::milliseconds step) {
        clock += step;
        while (!timers.empty() && timers.begin()->first <= clock) {
            // Taken out and erased before it is called, since the action may add timers to the
            // same map.
            auto action = std::move(timers.begin()->second);
            timers.erase(timers.begin());
            action();
        }
    }
    [[nodiscard]] Kind kind() const { return model->state().kind; }
    // at() throws for a run that was not started, so a wrong index ends the test instead of
    // reading past the vector.
    FakeRun::Log& run(std::size_t index) { return *runs.at(index); }
};

CheckResult result(std::int64_t code, std::string message, std::optional<ProductData> product) {
    return {code, std::move(message), std::move(product)};
}

TEST(UpdateViewModel, ShowsTheCheckingCardAtLeastSixTenthsOfASecond) {
    Harness h;
    h.model->check();
    EXPECT_EQ(h.kind(), Kind::checking);
    ASSERT_EQ(h.checks.size(), 1u);
    h.advance(50ms);
    h.checks[0](result(5, "New version found", offer()));
    EXPECT_EQ(h.kind(), Kind::checking);
    // The answer came after 50 ms. 50 + 549 = 599 ms still shows the check, and one more
    // millisecond reaches the 600.
    h.advance(549ms);
    EXPECT_EQ(h.kind(), Kind::checking);
    h.advance(1ms);
    EXPECT_EQ(h.kind(), Kind::available);
    EXPECT_EQ(h.model->state().product->version, "2.0");

    // A slower answer is shown at once.
    Harness slow;
    slow.model->check();
    // 700 ms is past the minimum, so the state has to change inside the callback, with no further
    // advance().
    slow.advance(700ms);
    slow.checks[0](result(0, "No new version", offer("1.0")));
    EXPECT_EQ(slow.kind(), Kind::upToDate);
}

TEST(UpdateViewModel, TurnsEachCheckOutcomeIntoItsState) {
    struct Case {
        CheckResult result;
        Kind kind;
        bool product;
        std::string text;
    };
    // The code alone does not decide: code 5 without a product counts as up to date, because there
    // is nothing to offer. Code 0 keeps its product, and the failures add the message in brackets
    // on a line of its own.
    const Case cases[] = {
        {result(5, "New version found", offer()), Kind::available, true, ""},
        {result(0, "No new version", offer("1.0")), Kind::upToDate, true, ""},
        {result(5, "New version found", std::nullopt), Kind::upToDate, false, ""},
        {result(3, "HTTP 404", std::nullopt), Kind::failed, false,
         L("langUpdateFailedDetail") + "\n(HTTP 404)"},
        {result(2, "Host not found", std::nullopt), Kind::failed, false,
         L("langUpdateFailedDetail") + "\n(Host not found)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.message);
        Harness h;
        h.model->check();
        // Gets past the minimum display time, so the answer takes effect as soon as it is
        // delivered.
        h.advance(1s);
        h.checks[0](c.result);
        EXPECT_EQ(h.kind(), c.kind);
        EXPECT_EQ(h.model->state().product.has_value(), c.product);
        EXPECT_EQ(h.model->state().text.toStdString(), c.text);
    }
}

TEST(UpdateViewModel, StartsNoSecondCheckAndIgnoresTheLaunchOfferWhileBusy) {
    Harness h;
    h.model->check();
    h.model->check();
    EXPECT_EQ(h.checks.size(), 1u);
    // The refusal has to be visible in the return value as well as in the unchanged state.
    EXPECT_FALSE(h.model->showAvailable(offer("3.0")));
    EXPECT_EQ(h.kind(), Kind::checking);
    h.advance(1s);
    h.checks[0](result(5, "New version found", offer()));
    h.model->install(*h.model->state().product);
    EXPECT_EQ(h.kind(), Kind::downloading);
    h.model->check();
    EXPECT_FALSE(h.model->showAvailable(offer("3.0")));
    EXPECT_EQ(h.checks.size(), 1u);
    EXPECT_EQ(h.kind(), Kind::downloading);

    // The same offer is accepted by a model that is doing nothing, so the refusals above come from
    // being busy.
    Harness idle;
    EXPECT_TRUE(idle.model->showAvailable(offer("3.0")));
    EXPECT_EQ(idle.kind(), Kind::available);
}

TEST(UpdateViewModel, FollowsARunFromDownloadToRelaunch) {
    Harness h;
    ASSERT_TRUE(h.model->showAvailable(offer()));
    h.model->install(offer());
    h.model->install(offer());
    ASSERT_EQ(h.runs.size(), 1u) << "one run at a time";
    // Compares the whole state: the fraction is empty because the fake's first report carries
    // none, and there is no error text.
    EXPECT_EQ(h.model->state(), (UpdateState{Kind::downloading, offer(), std::nullopt, {}}));
    h.run(0).progress(InstallPhase{InstallPhase::Downloading{0.25}});
    EXPECT_EQ(h.model->state().fraction, 0.25);
    h.run(0).progress(InstallPhase{InstallPhase::Installing{}});
    EXPECT_EQ(h.kind(), Kind::installing);
    // An empty result means success; failures are passed as std::unexpected.
    h.run(0).done({});
    EXPECT_EQ(h.relaunches, 1);
    EXPECT_EQ(h.kind(), Kind::installing);
    // The run is over although the window still shows the installation while it waits for the
    // application to quit.
    EXPECT_FALSE(h.model->installing());
    // The application should have ended by now; it has not, so the window says so.
    h.advance(kQuitGrace);
    EXPECT_EQ(h.kind(), Kind::installed);
    h.model->relaunchNow();
    EXPECT_EQ(h.relaunches, 2);

    Harness noRelauncher;
    // With no relauncher to wait for, the installed state must appear at once, without advancing
    // the clock.
    noRelauncher.relaunchWorks = false;
    noRelauncher.model->install(offer());
    noRelauncher.run(0).done({});
    EXPECT_EQ(noRelauncher.kind(), Kind::installed);
}

TEST(UpdateViewModel, CancelReturnsToTheOfferAndLateReportsOfThatRunChangeNothing) {
    Harness h;
    h.model->showAvailable(offer());
    h.model->install(offer());
    h.run(0).progress(InstallPhase{InstallPhase::Downloading{0.5}});
    h.model->cancelDownload();
    EXPECT_EQ(h.run(0).cancels, 1);
    // The run confirms the cancel with its own Cancelled end, which leads back to the offer and
    // leaves no error text.
    h.run(0).done(std::unexpected(InstallError{InstallError::Cancelled{}}));
    EXPECT_EQ(h.model->state(), (UpdateState{Kind::available, offer(), std::nullopt, {}}));

    h.model->install(offer());
    ASSERT_EQ(h.runs.size(), 2u);
    h.run(1).progress(InstallPhase{InstallPhase::Downloading{0.1}});
    // The first run's late reports: neither its progress nor its end touch the second run.
    h.run(0).progress(InstallPhase{InstallPhase::Downloading{0.9}});
    h.run(0).progress(InstallPhase{InstallPhase::Installing{}});
    h.run(0).done(std::unexpected(InstallError{InstallError::Tool{"late"}}));
    // 0.1 is the second run's figure; 0.9 here would mean that the first run's callbacks still
    // reach the state.
    EXPECT_EQ(h.model->state(), (UpdateState{Kind::downloading, offer(), 0.1, {}}));
    EXPECT_TRUE(h.model->installing());
}

TEST(UpdateViewModel, ACancelTooLateShowsTheInstallationItCouldNotStop) {
    Harness h;
    h.model->install(offer());
    h.run(0).cancelWorks = false;  // the download had just ended
    h.model->cancelDownload();
    // The refused cancel is enough to switch the display; the run has not reported Installing yet.
    EXPECT_EQ(h.kind(), Kind::installing);
    h.run(0).progress(InstallPhase{InstallPhase::Downloading{1.0}});
    EXPECT_EQ(h.kind(), Kind::installing) << "a download report cannot bring the bar back";
    h.run(0).done(std::unexpected(InstallError{InstallError::InvalidUpdate{"bad"}}));
    EXPECT_EQ(h.kind(), Kind::installFailed);
}

TEST(UpdateViewModel, AFailedRunCanBeRetriedOrDownloadedByHand) {
    Harness h;
    h.model->install(offer());
    // CancelledByUser is not the Cancelled of the download button: it ends in a failure with its
    // own text instead of going back to the offer.
    h.run(0).done(std::unexpected(InstallError{InstallError::CancelledByUser{}}));
    EXPECT_EQ(h.model->state(), (UpdateState{Kind::installFailed, offer(), std::nullopt,
                                             QString::fromStdString(L("langErrUpdateCancelled"))}));
    h.model->install(offer());
    EXPECT_EQ(h.runs.size(), 2u);
    EXPECT_EQ(h.kind(), Kind::downloading);

    h.model->manualDownload(offer());
    ProductData noAddress = offer();
    // Differs from the usual address in the scheme alone, so it is the plain http that makes the
    // model open the product page instead.
    noAddress.downloadURLLinux = noAddress.downloadURLLinux_ARM = "http://example.org/p.tar.gz";
    h.model->manualDownload(noAddress);
    EXPECT_EQ(h.opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://example.org/p.tar.gz")),
                                           QUrl(QStringLiteral("https://example.org/product/"))}));
}

TEST(UpdateViewModel, InstallsNothingWhereInstallingIsNotPossible) {
    for (const InstallSupport support :
         {InstallSupport::switchedOff, InstallSupport::packageManaged}) {
        Harness h(support);
        h.model->showAvailable(offer());
        h.model->install(offer());
        // No run may even be created; the offer stays on display.
        EXPECT_TRUE(h.runs.empty());
        EXPECT_EQ(h.kind(), Kind::available);
    }
}

TEST(UpdateViewModel, ChoosesTheGermanProductPageInGermanSpeakingRegions) {
    const QUrl german(QStringLiteral("https://example.org/de/"));
    const QUrl english(QStringLiteral("https://example.org/en/"));
    for (const auto territory : {QLocale::Germany, QLocale::Austria, QLocale::Switzerland})
        EXPECT_EQ(productPageFor(territory, german, english), german);
    // AnyTerritory, where no region is known, gets the English page too.
    for (const auto territory : {QLocale::France, QLocale::UnitedStates, QLocale::AnyTerritory})
        EXPECT_EQ(productPageFor(territory, german, english), english);
}

}  // namespace
}  // namespace sw::update
