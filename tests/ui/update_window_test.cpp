// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The update window over its state machine, with a fake check and fake runs; the Help menu and
// the settings' button that open it.
#include "update_window/update_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "app/app_windows.h"
#include "app/auxiliary_menus.h"
#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "document/qt_text.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "ui/main_window.h"
#include "ui/qt_app.h"
#include "ui/settings_window.h"

namespace sw::ui {
namespace {

using update::UpdateState;
using Kind = UpdateState::Kind;

// Keeps the two callbacks of a run in a Log that the fixture owns, so a test can report progress
// or end the run through run_ although the run itself was handed away as a unique_ptr. One Log
// serves run after run: start() replaces the callbacks, while cancels adds up over the whole test.
class FakeRun final : public update::InstallRun {
  public:
    struct Log {
        Progress progress;
        Done done;
        int cancels = 0;
    };
    explicit FakeRun(Log& log) : log_(log) {}
    // Both callbacks are stored before the first report, which already goes through the stored
    // copy. Reporting at once means a click on the install button has reached the downloading
    // state by the time it returns.
    void start(const update::ProductData&, Progress progress, Done done) override {
        log_.progress = std::move(progress);
        log_.done = std::move(done);
        log_.progress(update::InstallPhase{update::InstallPhase::Downloading{}});
    }
    // Counts the request but does not end the run: the test has to call run_.done itself, as a
    // real run would answer later.
    bool cancel() override {
        ++log_.cancels;
        return true;
    }

  private:
    Log& log_;
};

// The notes mix markup, an entity, a bullet, a hyphen and blank lines on purpose: they must come
// out as the two lines "<b>Faster</b>" and "Safer&nbsp;". Both Linux addresses are the same, so
// the manual download opens one known URL on either architecture.
update::ProductData offer() {
    update::ProductData product;
    product.version = "2.0";
    product.releaseDateString = "2026-03-14";
    product.releaseNotesEN = "<b>Faster</b> \u2022 - Safer&nbsp;\n\n";
    product.downloadURLLinux = product.downloadURLLinux_ARM = "https://example.org/p.tar.gz";
    return product;
}

class UpdateWindowTest : public testing::Test {
  protected:
    // Each call builds a fresh set, but the callbacks capture the fixture and share pending_, run_
    // and opened_. A window built from them must therefore not outlive the fixture.
    update::UpdateModelServices services(
        update::InstallSupport support = update::InstallSupport::possible) {
        update::UpdateModelServices s;
        s.runningVersion = QStringLiteral("1.0");
        // Holds the answer back, so the window stays in its checking state until the test calls
        // answer(). A second check before that would replace the first callback.
        s.check = [this](const QString&, QObject*, std::function<void(update::CheckResult)> done) {
            pending_ = std::move(done);
        };
        s.makeRun = [this] { return std::make_unique<FakeRun>(run_); };
        s.support = support;
        s.relaunch = [] { return true; };
        s.openUrl = [this](const QUrl& url) { opened_.append(url); };
        s.productPage = [] { return QUrl(QStringLiteral("https://example.org/en/")); };
        // No waiting: the 0.6 s rule has its own test with a fake clock.
        s.now = [] { return std::chrono::steady_clock::time_point{} + std::chrono::hours(1); };
        // Runs the action inside the call instead of later, so whatever the model delays is done
        // when answer() returns.
        s.after = [](std::chrono::milliseconds, QObject*, std::function<void()> action) {
            action();
        };
        return s;
    }
    // Finishes the check in progress. A missing check fails the assertion, but that only leaves
    // this helper; the calling test goes on.
    void answer(std::int64_t code, std::optional<update::ProductData> product) {
        ASSERT_TRUE(pending_);
        auto done = std::move(pending_);
        // Cleared before the callback runs: a check started from inside it then keeps its own
        // callback, and a second answer to the same check fails the assertion above.
        pending_ = nullptr;
        done({code, code == 5 ? "New version found" : "No new version", std::move(product)});
    }
    // Finds a button by its translated text, with or without a trailing ellipsis. It gives nullptr
    // when the current state has no such button, which tests also use to prove an absence. Look
    // the button up again after a state change, since the set depends on the state.
    QPushButton* button(UpdateWindow& window, const char* key) {
        for (QPushButton* b : window.stateButtons()) {
            if (b->text() == qs(L(key)) || b->text() == qs(L(key)) + QStringLiteral("\u2026"))
                return b;
        }
        return nullptr;
    }

    // Declared first, so it is destroyed last, after the store and the stored callbacks.
    test::ScopedQtApp app_;
    InMemoryPreferencesStore store_;
    std::function<void(update::CheckResult)> pending_;
    FakeRun::Log run_;
    QList<QUrl> opened_;
};

TEST_F(UpdateWindowTest, ChecksThenOffersWithPlainTextNotesAndGrowsForTheOffer) {
    UpdateWindow window(services(), store_);
    window.showAndCheck();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.headline(), qs(L("langChecking")));
    ASSERT_NE(button(window, "langCheckForUpdates"), nullptr);
    EXPECT_FALSE(button(window, "langCheckForUpdates")->isEnabled());
    EXPECT_FALSE(window.releaseNotesShown());
    EXPECT_EQ(window.minimumHeight(), 300);

    answer(5, offer());
    EXPECT_EQ(window.headline(), qs(LF("langUpdateAvailable", "2.0")));
    EXPECT_TRUE(window.releaseNotesShown());
    // Shown as written, never as markup.
    EXPECT_EQ(window.releaseNoteLines(),
              (QStringList{QStringLiteral("<b>Faster</b>"), QStringLiteral("Safer&nbsp;")}));
    EXPECT_EQ(window.minimumHeight(), 500);
    QPushButton* install = button(window, "langInstallAndRelaunch");
    ASSERT_NE(install, nullptr);
    EXPECT_TRUE(install->isDefault());

    // Later (Escape) closes the window; the next check finds nothing and the window shrinks.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.showAndCheck();
    // The offer is passed along with code 0 as well: the code decides that the program is up to
    // date, not the absence of a product.
    answer(0, offer());
    EXPECT_EQ(window.headline(), qs(L("langUpToDate")));
    EXPECT_EQ(window.detail(), qs(LF("langUpToDateDetail", "1.0")));
    EXPECT_FALSE(window.releaseNotesShown());
    EXPECT_EQ(window.minimumHeight(), 300);
}

TEST_F(UpdateWindowTest, ShowsTheDownloadAndStopsItOnCancelOrClose) {
    UpdateWindow window(services(), store_);
    window.showAvailable(offer());
    QTest::keyClick(&window, Qt::Key_Return);  // Install and Relaunch
    EXPECT_EQ(window.model().state().kind, Kind::downloading);
    ASSERT_NE(window.progressBar(), nullptr);
    EXPECT_EQ(window.progressBar()->maximum(), 0) << "no size yet: a bar without an end";
    run_.progress(update::InstallPhase{update::InstallPhase::Downloading{0.42}});
    EXPECT_EQ(window.percentText(), QStringLiteral("42%"));
    // The bar counts in thousandths and the text in whole percent: 0.42 gives 420 and "42%".
    EXPECT_EQ(window.progressBar()->value(), 420);

    QTest::keyClick(&window, Qt::Key_Escape);  // Cancel
    EXPECT_EQ(run_.cancels, 1);
    // Cancelled leads back to the offer. CancelledByUser, used in the next test, is shown as a
    // failure instead.
    run_.done(std::unexpected(update::InstallError{update::InstallError::Cancelled{}}));
    EXPECT_EQ(window.model().state().kind, Kind::available);

    QTest::keyClick(&window, Qt::Key_Return);
    window.close();  // closing stops the download too
    // The count includes the cancel by Escape above: one for each of the two runs.
    EXPECT_EQ(run_.cancels, 2);
    run_.done(std::unexpected(update::InstallError{update::InstallError::Cancelled{}}));
    window.showAvailable(offer());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.model().state().kind, Kind::available);
}

TEST_F(UpdateWindowTest, ReportsAFailedRunWithRetryAndManualDownload) {
    UpdateWindow window(services(), store_);
    window.showAvailable(offer());
    button(window, "langInstallAndRelaunch")->click();
    run_.progress(update::InstallPhase{update::InstallPhase::Installing{}});
    EXPECT_EQ(window.headline(), qs(L("langInstalling")));
    // While installing, the only button left is disabled, so the run cannot be stopped from here.
    ASSERT_EQ(window.stateButtons().size(), 1);
    EXPECT_FALSE(window.stateButtons().front()->isEnabled());
    run_.done(std::unexpected(update::InstallError{update::InstallError::CancelledByUser{}}));
    EXPECT_EQ(window.headline(), qs(L("langInstallFailed")));
    EXPECT_EQ(window.detail(), qs(L("langErrUpdateCancelled")));
    button(window, "langManualDownload")->click();
    EXPECT_EQ(opened_, QList<QUrl>{QUrl(QStringLiteral("https://example.org/p.tar.gz"))});
    window.productPageButton()->click();
    EXPECT_EQ(opened_.last(), QUrl(QStringLiteral("https://example.org/en/")));
    EXPECT_EQ(window.productPageButton()->toolTip(), QStringLiteral("https://example.org/en/"));
    // The offer survives the failure: the same button starts a second run, whose first report puts
    // the state back to downloading.
    button(window, "langInstallAndRelaunch")->click();
    EXPECT_EQ(window.model().state().kind, Kind::downloading);
}

TEST_F(UpdateWindowTest, OffersOnlyTheManualDownloadWhereItCannotInstall) {
    for (const auto& [support, key] :
         {std::pair{update::InstallSupport::packageManaged, "langUpdateByPackageManager"},
          std::pair{update::InstallSupport::switchedOff, "langUpdateManualOnly"}}) {
        SCOPED_TRACE(key);
        UpdateWindow window(services(support), store_);
        window.showAvailable(offer());
        EXPECT_EQ(window.detail(), qs(L(key)));
        EXPECT_EQ(button(window, "langInstallAndRelaunch"), nullptr);
        QPushButton* manual = button(window, "langManualDownload");
        ASSERT_NE(manual, nullptr);
        // Without an install button, the manual download takes over as the default, so Return
        // still does something useful.
        EXPECT_TRUE(manual->isDefault());
    }
}

TEST_F(UpdateWindowTest, TheCheckAtLaunchSwitchIsTheSettingsOne) {
    UpdateWindow window(services(), store_);
    SettingsWindow settings(store_, QStringLiteral("d@example.org"), [] {});
    window.checkAtLaunchToggle()->click();
    // The first click writes true, so the switch starts off in an empty store.
    EXPECT_TRUE(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
    EXPECT_TRUE(settings.updatePage()->checkAtLaunchToggle()->isChecked());
    settings.updatePage()->checkAtLaunchToggle()->click();
    // The update window was open all along and was not touched: it follows a change made in the
    // settings through the shared store.
    EXPECT_FALSE(window.checkAtLaunchToggle()->isChecked());
}

TEST_F(UpdateWindowTest, HelpMenuAndSettingsOpenItAndTheLaunchCheckOffersOnlyNews) {
    ManualTaskRunner tasks;
    FakeFileDialogs dialogs;
    FakeFileRevealer revealer;
    FakeMailComposer mail;
    DocumentModel document(DocumentModel::Services{store_, tasks, dialogs, revealer, mail});
    MainWindow main(document, store_);
    app::AppWindows::Services appServices;
    appServices.openUrl = [](const QUrl&) {};
    appServices.systemInfo = [] { return SystemInfo{}; };
    appServices.launchDelay = std::chrono::milliseconds(0);
    // Hands the windows the same fake services, so a check started from the menu, the settings or
    // the launch ends up in pending_ and is finished with answer().
    appServices.updates = [this] { return services(); };
    app::AppWindows& windows = app::addAuxiliaryMenuItems(main, store_, appServices);
    QStringList help;
    QAction* check = nullptr;
    for (QAction* action : main.helpMenu()->actions()) {
        // Separators become "-" so that the entry's neighbours can be compared as plain text.
        help << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->objectName() == QLatin1String("checkForUpdatesAction"))
            check = action;
    }
    ASSERT_NE(check, nullptr);
    const int at = help.indexOf(check->text());
    EXPECT_EQ(check->text(), qs(L("langCheckForUpdates")) + QStringLiteral("\u2026"));
    // Four entries starting two before the check: the release news, a separator, the check itself
    // and the separator after it.
    EXPECT_EQ(help.mid(at - 2, 4),
              (QStringList{qs(L("langNewInRelease")), "-", check->text(), "-"}));
    check->trigger();
    EXPECT_TRUE(windows.update().isVisible());
    EXPECT_EQ(windows.update().model().state().kind, Kind::checking);
    // Ends this check before the next one starts, which leaves pending_ empty. The wait for the
    // launch check further down relies on that, as a leftover callback would satisfy it at once.
    answer(0, offer());
    windows.update().close();

    windows.settings().updatePage()->checkNowButton()->click();
    EXPECT_TRUE(windows.update().isVisible());
    answer(0, offer());
    windows.update().close();

    // At launch a newer version is offered in the window.
    ASSERT_TRUE(store_.setBool(prefkey::checkForUpdatesAtLaunch, true));
    main.show();
    windows.runStartupChecks();
    // Even with a delay of zero the event loop has to run before the check starts, hence the wait
    // for its callback.
    ASSERT_TRUE(test::ScopedQtApp::processUntil([&] { return bool(pending_); }));
    answer(5, offer());
    // The window was closed above, so being visible again is the work of the launch check.
    EXPECT_TRUE(windows.update().isVisible());
    EXPECT_EQ(windows.update().model().state().kind, Kind::available);
}

}  // namespace
}  // namespace sw::ui
