// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/update_view_model.h"

#include "core/text/localization.h"
#include "update/download_address.h"

namespace sw::update {

namespace {

using Kind = UpdateState::Kind;

// The states in which check() and showAvailable() refuse to act.
bool busy(Kind kind) {
    return kind == Kind::checking || kind == Kind::downloading || kind == Kind::installing;
}

}  // namespace

QUrl productPageFor(QLocale::Territory territory, const QUrl& german, const QUrl& english) {
    const bool germanSpeaking = territory == QLocale::Germany || territory == QLocale::Austria ||
                                territory == QLocale::Switzerland;
    return germanSpeaking ? german : english;
}

UpdateViewModel::UpdateViewModel(UpdateModelServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

UpdateViewModel::~UpdateViewModel() = default;

QUrl UpdateViewModel::productPage() const {
    return services_.productPage ? services_.productPage() : QUrl();
}

void UpdateViewModel::setState(UpdateState state) {
    // Compares all fields, so a repeated fraction of 0.5 emits nothing, while a change from 0.5 to
    // 0.6 emits stateChanged.
    if (state == state_)
        return;
    state_ = std::move(state);
    emit stateChanged();
}

void UpdateViewModel::check() {
    if (busy(state_.kind))
        return;
    setState({Kind::checking, {}, {}, {}});
    const auto started = services_.now();
    services_.check(services_.runningVersion, this, [this, started](CheckResult result) {
        // A check that took 200 ms is shown for another 400 ms; one that took 600 ms or more is
        // applied at once.
        const auto elapsed = services_.now() - started;
        if (elapsed >= kMinimumCheckDuration) {
            applyCheck(result);
            return;
        }
        services_.after(
            std::chrono::duration_cast<std::chrono::milliseconds>(kMinimumCheckDuration - elapsed),
            this, [this, result = std::move(result)] { applyCheck(result); });
    });
}

void UpdateViewModel::applyCheck(const CheckResult& result) {
    // install() does not look for a running check, so the state may have moved on before the
    // result or its delay arrives. The outcome is then dropped rather than written over the
    // download.
    if (state_.kind != Kind::checking)
        return;
    // A new version without a product record can't be offered; it falls through to upToDate, with
    // no product.
    if (result.code == checkcode::newVersion && result.product) {
        setState({Kind::available, result.product, {}, {}});
    } else if (result.code == checkcode::noNewVersion || result.code == checkcode::newVersion) {
        setState({Kind::upToDate, result.product, {}, {}});
    } else {
        setState(
            {Kind::failed,
             {},
             {},
             QString::fromStdString(L("langUpdateFailedDetail") + "\n(" + result.message + ")")});
    }
}

bool UpdateViewModel::showAvailable(const ProductData& product) {
    if (busy(state_.kind))
        return false;
    setState({Kind::available, product, {}, {}});
    return true;
}

void UpdateViewModel::install(const ProductData& product) {
    if (run_ || services_.support != InstallSupport::possible || !services_.makeRun)
        return;
    run_ = services_.makeRun();
    // Both callbacks carry this number, which lets runProgress() and runDone() tell this run's
    // reports from those of an earlier one.
    const unsigned run = ++runId_;
    keepAlive_.emplace();
    // Set before start(), because runProgress() needs a product in the state and takes fractions
    // only while it is downloading.
    setState({Kind::downloading, product, {}, {}});
    run_->start(
        product, [this, run](const InstallPhase& phase) { runProgress(run, phase); },
        [this, run](std::expected<void, InstallError> result) { runDone(run, std::move(result)); });
}

void UpdateViewModel::runProgress(unsigned run, const InstallPhase& phase) {
    // A report of a run that has ended, or of an earlier one, changes nothing.
    if (run != runId_ || !run_ || !state_.product)
        return;
    if (const auto* downloading = std::get_if<InstallPhase::Downloading>(&phase.value)) {
        // A fraction that arrives once the state shows the installation is ignored, so the window
        // does not go back to the download.
        if (state_.kind == Kind::downloading)
            setState({Kind::downloading, state_.product, downloading->fraction, {}});
    } else {
        setState({Kind::installing, state_.product, {}, {}});
    }
}

void UpdateViewModel::runDone(unsigned run, std::expected<void, InstallError> result) {
    if (run != runId_ || !run_)
        return;
    // The run calls from inside itself: it is deleted once that call has returned.
    std::shared_ptr<InstallRun> finished(std::move(run_));
    // The empty lambda exists for its capture: it holds the run until the event loop gets to it.
    // run_ itself is already null, so installing() is false from here on.
    QMetaObject::invokeMethod(
        this, [finished] {}, Qt::QueuedConnection);
    const std::optional<ProductData> product = state_.product;
    if (result) {
        setState({Kind::installing, product, {}, {}});
        // The event loop lock is released only after this call, so the application can't end for
        // lack of windows before the relaunch was asked for.
        askForRelaunch(run);
        keepAlive_.reset();
        return;
    }
    keepAlive_.reset();
    // Only Cancelled brings the offer back. CancelledByUser, which helperResult() gives for a
    // dismissed pkexec prompt, is another type and ends in installFailed.
    if (result.error().is<InstallError::Cancelled>()) {
        setState({Kind::available, product, {}, {}});
        return;
    }
    setState(
        {Kind::installFailed, product, {}, QString::fromStdString(result.error().description())});
}

void UpdateViewModel::askForRelaunch(unsigned run) {
    // A missing relaunch service counts as a relauncher that did not start.
    const bool asked = services_.relaunch && services_.relaunch();
    if (!asked) {
        setState({Kind::installed, state_.product, {}, {}});
        return;
    }
    // Were this process still here after a while, the quit was refused: say what happened
    // instead of showing the installation forever.
    services_.after(kQuitGrace, this, [this, run] {
        if (run == runId_ && !run_ && state_.kind == Kind::installing)
            setState({Kind::installed, state_.product, {}, {}});
    });
}

void UpdateViewModel::relaunchNow() {
    if (state_.kind != Kind::installed)
        return;
    setState({Kind::installing, state_.product, {}, {}});
    // The ended run's number is still the latest one, so the grace timer accepts it unless a new
    // install() raises it within those 5 seconds.
    askForRelaunch(runId_);
}

void UpdateViewModel::cancelDownload() {
    if (state_.kind != Kind::downloading || !run_)
        return;
    // When the cancel is accepted the state stays at downloading; it changes once the run reports
    // its end to runDone().
    if (!run_->cancel())
        setState({Kind::installing, state_.product, {}, {}});
}

void UpdateViewModel::openProductPage() {
    if (services_.openUrl)
        services_.openUrl(productPage());
}

void UpdateViewModel::manualDownload(const ProductData& product) {
    if (!services_.openUrl)
        return;
    const std::optional<QUrl> url = downloadURL(product);
    // The product page stands in when the product has no download address.
    services_.openUrl(url ? *url : productPage());
}

}  // namespace sw::update
