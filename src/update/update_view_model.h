// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update window's state machine: a check and its outcome, the offer, the download and the
// installation, failures, and the relaunch. It knows the network, the installer, the clock and
// the desktop only through its services, so that tests can drive it with fakes. Main thread
// only.

#include <QEventLoopLocker>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "update/install_run.h"
#include "update_core/check_result.h"
#include "update_core/product_data.h"

namespace sw::update {

struct UpdateState {
    enum class Kind {
        idle,           // nothing has happened yet
        checking,       // a check runs
        upToDate,       // no newer version (the record, when there is one, gives its date)
        available,      // a newer version is offered
        downloading,    // the offered version is downloaded (fraction when the size is known)
        installing,     // the download is complete; verification and installation run
        installFailed,  // the run failed; `text` says why
        failed,         // the check failed; `text` says why
        installed,      // the new version is in place, but this process did not end
    };
    Kind kind = Kind::idle;
    std::optional<ProductData> product;
    std::optional<double> fraction;
    QString text;

    friend bool operator==(const UpdateState&, const UpdateState&) = default;
};

// Whether this installation can install an update itself.
enum class InstallSupport {
    possible,
    switchedOff,     // the build has no public key
    packageManaged,  // a package, a sandbox or a read-only file system: not ours to replace
};

// A check that shows its outcome sooner than this still shows the checking card this long, so
// that the card does not flicker.
inline constexpr std::chrono::milliseconds kMinimumCheckDuration{600};
// After the relaunch was asked for, this process should be gone within this time; if it is
// still running, the window says that the new version is installed.
inline constexpr std::chrono::milliseconds kQuitGrace{5000};

struct UpdateModelServices {
    QString runningVersion;
    // Runs one check; the completion arrives through the event loop of `context`.
    std::function<void(const QString& runningVersion, QObject* context,
                       std::function<void(CheckResult)> completion)>
        check;
    std::function<std::unique_ptr<InstallRun>()> makeRun;
    InstallSupport support = InstallSupport::possible;
    // Starts the relauncher and asks the application to quit; false when the relauncher could
    // not be started.
    std::function<bool()> relaunch;
    std::function<void(const QUrl&)> openUrl;
    // The product page for the user's region.
    std::function<QUrl()> productPage;
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
    // Runs `action` on the thread of `context` after `delay`, unless `context` is gone first.
    std::function<void(std::chrono::milliseconds delay, QObject* context,
                       std::function<void()> action)>
        after;
};

// The German product page in Germany, Austria and Switzerland, else the English one.
[[nodiscard]] QUrl productPageFor(QLocale::Territory territory, const QUrl& german,
                                  const QUrl& english);

class UpdateViewModel final : public QObject {
    Q_OBJECT
  public:
    explicit UpdateViewModel(UpdateModelServices services, QObject* parent = nullptr);
    ~UpdateViewModel() override;

    [[nodiscard]] const UpdateState& state() const { return state_; }
    [[nodiscard]] InstallSupport support() const { return services_.support; }
    [[nodiscard]] const QString& runningVersion() const { return services_.runningVersion; }
    // True while an installation run exists (the guard against a second one).
    [[nodiscard]] bool installing() const { return run_ != nullptr; }
    [[nodiscard]] QUrl productPage() const;

    // Starts a check, unless one runs or a download or installation does.
    void check();
    // Offers `product` without a new check (the launch check found it). Does nothing, and
    // returns false, while a check, download or installation runs.
    bool showAvailable(const ProductData& product);
    // Starts an installation run of `product`, unless one exists or installing is not
    // possible here.
    void install(const ProductData& product);
    // Stops a running download; the offer returns once it has stopped. A run already past its
    // download is not stopped: the state shows the installation instead.
    void cancelDownload();
    // Opens the product's download address in the browser, or the product page without one.
    void manualDownload(const ProductData& product);
    // Opens the product page for the user's region in the browser.
    void openProductPage();
    // Asks for the relaunch again (after `installed`).
    void relaunchNow();

  signals:
    void stateChanged();

  private:
    void setState(UpdateState state);
    void applyCheck(const CheckResult& result);
    void runProgress(unsigned run, const InstallPhase& phase);
    void runDone(unsigned run, std::expected<void, InstallError> result);
    void askForRelaunch(unsigned run);

    UpdateModelServices services_;
    UpdateState state_;
    std::unique_ptr<InstallRun> run_;
    unsigned runId_ = 0;  // the latest run; reports of older ones are dropped
    // Keeps the application alive while a run exists, even without a window.
    std::optional<QEventLoopLocker> keepAlive_;
};

}  // namespace sw::update
