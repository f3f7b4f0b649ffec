// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The checks made once after every launch, a moment after the main window appeared: record the
// running version, show the release notes after a version change or else the donation hint
// (once per installation), and, when the user asked for it, look for updates.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace sw {
class PreferencesStore;
}

namespace sw::app {

struct LaunchDecision {
    bool showReleaseNotes = false;
    bool offerDonationHint = false;
    bool checkForUpdates = false;

    friend bool operator==(const LaunchDecision&, const LaunchDecision&) = default;
};

// Release notes when a previous version is recorded and differs (as text) from the current
// one; otherwise the donation hint unless it was shown before. The update check when the user
// enabled it and the current version is known.
[[nodiscard]] LaunchDecision decideLaunchChecks(const std::optional<QString>& lastVersion,
                                                const QString& currentVersion, bool hintShown,
                                                bool checkAtLaunch);

struct LaunchActions {
    std::function<void()> showReleaseNotes;
    // Shows the donation sheet; true when it is actually on screen (there may be no main
    // window to put it on).
    std::function<bool()> showDonationSheet;
    // Starts a silent update check for the given running version; may be empty.
    std::function<void(const QString&)> checkForUpdates;
};

inline constexpr std::chrono::milliseconds kLaunchCheckDelay{800};

class LaunchChecks final : public QObject {
    Q_OBJECT
  public:
    LaunchChecks(PreferencesStore& store, QString currentVersion, LaunchActions actions,
                 std::chrono::milliseconds delay = kLaunchCheckDelay, QObject* parent = nullptr);

    // Starts the checks after the delay; later calls do nothing.
    void run();
    [[nodiscard]] bool started() const { return started_; }

  signals:
    void finished(const sw::app::LaunchDecision& decision);

  private:
    void perform();

    PreferencesStore& store_;
    QString currentVersion_;
    LaunchActions actions_;
    std::chrono::milliseconds delay_;
    bool started_ = false;
};

}  // namespace sw::app
