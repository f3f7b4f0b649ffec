// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/launch_checks.h"

#include <gtest/gtest.h>

#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "ui/qt_app.h"

namespace sw::app {
namespace {

// Runs the launch checks against an in-memory preferences store and counts what they set off:
// release notes, donation sheet and update check. The table crosses the last launched version
// (absent, same, older) with the two stored flags, and each row goes through a helper that plugs
// counting callbacks into the checks and waits for their finished signal. The store is read back
// afterwards, because a run also records the current version and whether the hint was shown. One
// test keeps a single store over several runs to show how an earlier launch affects the next.
struct Case {
    std::optional<QString> last;
    bool hintShown;
    bool checkAtLaunch;
    bool expectNotes;
    bool expectSheet;
};

struct Outcome {
    int releaseNotes = 0;
    int sheets = 0;
    QStringList updateChecks;
    // Empty until the finished signal arrives, which is how runChecks knows that the run is over.
    std::optional<LaunchDecision> decision;
};

// Runs the checks with no delay against `store` and returns what they did.
Outcome runChecks(PreferencesStore& store, bool sheetAppears = true) {
    Outcome outcome;
    LaunchActions actions;
    actions.showReleaseNotes = [&] { ++outcome.releaseNotes; };
    actions.showDonationSheet = [&] {
        // The return value reports whether the sheet could be put up, and the stored hint flag
        // depends on it.
        ++outcome.sheets;
        return sheetAppears;
    };
    actions.checkForUpdates = [&](const QString& version) { outcome.updateChecks << version; };
    LaunchChecks checks(store, "2.0", actions, std::chrono::milliseconds(0));
    QObject::connect(&checks, &LaunchChecks::finished,
                     [&](const LaunchDecision& d) { outcome.decision = d; });
    checks.run();
    checks.run();  // a second start does nothing
    EXPECT_TRUE(test::ScopedQtApp::processUntil([&] { return outcome.decision.has_value(); }));
    // The predicate never holds, so this just pumps events for about 30 ms, and a run queued by
    // the second call would raise the counters here.
    test::ScopedQtApp::processUntil([] { return false; }, 30);  // nothing runs twice
    return outcome;
}

TEST(LaunchChecks, DecisionTable) {
    test::ScopedQtApp app;
    const Case cases[] = {
        // last version absent: first launch, no notes
        {std::nullopt, false, false, false, true},
        {std::nullopt, true, false, false, false},
        {std::nullopt, false, true, false, true},
        {std::nullopt, true, true, false, false},
        // same version again
        {"2.0", false, false, false, true},
        {"2.0", true, false, false, false},
        {"2.0", false, true, false, true},
        {"2.0", true, true, false, false},
        // after an update: notes, never the hint in that launch
        {"1.9", false, false, true, false},
        {"1.9", true, false, true, false},
        {"1.9", false, true, true, false},
        {"1.9", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last=" << c.last.value_or("(absent)").toStdString()
                                        << " hint=" << c.hintShown << " check=" << c.checkAtLaunch);
        InMemoryPreferencesStore store;
        if (c.last) {
            ASSERT_TRUE(store.setText(prefkey::lastLaunchedVersion, *c.last));
        }
        // A false flag is left out of the store rather than written as false, so these rows also
        // cover the value read for an absent key.
        if (c.hintShown) {
            ASSERT_TRUE(store.setBool(prefkey::donationHintShown, true));
        }
        if (c.checkAtLaunch) {
            ASSERT_TRUE(store.setBool(prefkey::checkForUpdatesAtLaunch, true));
        }

        const Outcome outcome = runChecks(store);
        EXPECT_EQ(outcome.releaseNotes, c.expectNotes ? 1 : 0);
        EXPECT_EQ(outcome.sheets, c.expectSheet ? 1 : 0);
        EXPECT_EQ(outcome.updateChecks, c.checkAtLaunch ? QStringList{"2.0"} : QStringList{});
        EXPECT_EQ(store.text(prefkey::lastLaunchedVersion), QString("2.0"));
        // After 1.9 with no hint shown before, the notes take this launch and the flag stays
        // false, which leaves the hint for a later one.
        EXPECT_EQ(store.boolValue(prefkey::donationHintShown), c.hintShown || c.expectSheet);
    }
}

TEST(LaunchChecks, HintCountsAsShownOnlyOnceTheSheetAppeared) {
    test::ScopedQtApp app;
    InMemoryPreferencesStore store;
    // No main window to put the sheet on: the flag stays unset, so the next launch offers it.
    EXPECT_EQ(runChecks(store, false).sheets, 1);
    EXPECT_FALSE(store.contains(prefkey::donationHintShown));
    // The first run has already stored 2.0 as the last version, so this one is a repeat launch and
    // still offers the sheet.
    EXPECT_EQ(runChecks(store, true).sheets, 1);
    EXPECT_TRUE(store.boolValue(prefkey::donationHintShown));
    EXPECT_EQ(runChecks(store, true).sheets, 0);
}

TEST(LaunchChecks, NoUpdateCheckForAnUnknownVersion) {
    EXPECT_FALSE(decideLaunchChecks(std::nullopt, "", false, true).checkForUpdates);
    EXPECT_TRUE(decideLaunchChecks(std::nullopt, "1.0", false, true).checkForUpdates);
}

}  // namespace
}  // namespace sw::app
