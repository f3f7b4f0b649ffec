// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/launch_checks.h"

#include <QTimer>

#include "document/preference_keys.h"
#include "document/preferences_store.h"

namespace sw::app {

LaunchDecision decideLaunchChecks(const std::optional<QString>& lastVersion,
                                  const QString& currentVersion, bool hintShown,
                                  bool checkAtLaunch) {
    LaunchDecision decision;
    decision.showReleaseNotes = lastVersion.has_value() && *lastVersion != currentVersion;
    decision.offerDonationHint = !decision.showReleaseNotes && !hintShown;
    decision.checkForUpdates = checkAtLaunch && !currentVersion.isEmpty();
    return decision;
}

LaunchChecks::LaunchChecks(PreferencesStore& store, QString currentVersion, LaunchActions actions,
                           std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent),
      store_(store),
      currentVersion_(std::move(currentVersion)),
      actions_(std::move(actions)),
      delay_(delay) {}

void LaunchChecks::run() {
    if (started_)
        return;
    started_ = true;
    QTimer::singleShot(delay_, this, &LaunchChecks::perform);
}

void LaunchChecks::perform() {
    const std::optional<QString> last = store_.text(prefkey::lastLaunchedVersion);
    // Nothing is shown at launch about a failed write: the worst outcome is that the release
    // notes come again at the next launch.
    (void)store_.setText(prefkey::lastLaunchedVersion, currentVersion_);
    const LaunchDecision decision =
        decideLaunchChecks(last, currentVersion_, store_.boolValue(prefkey::donationHintShown),
                           store_.boolValue(prefkey::checkForUpdatesAtLaunch));
    if (decision.showReleaseNotes && actions_.showReleaseNotes)
        actions_.showReleaseNotes();
    // The hint counts as shown only once the sheet was on screen; without a main window it is
    // offered again at the next launch.
    if (decision.offerDonationHint && actions_.showDonationSheet && actions_.showDonationSheet())
        (void)store_.setBool(prefkey::donationHintShown, true);
    if (decision.checkForUpdates && actions_.checkForUpdates)
        actions_.checkForUpdates(currentVersion_);
    emit finished(decision);
}

}  // namespace sw::app
