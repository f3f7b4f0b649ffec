// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/headless_update.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <optional>
#include <string>

#include "core/text/localization.h"
#include "update/update_checker.h"

namespace sw::update {

namespace {

// Runs an update check or a whole installation from the command line and turns the outcome into
// text or JSON and an exit status. runHeadlessUpdate first rejects locations that do not update
// themselves, then checks the feed, and only for an installation with a newer version creates and
// starts a run. The asynchronous steps are waited for in local event loops. JSON goes to `out`
// even for failures; in text mode results go to `out`, while progress and errors go to `err`, so
// the two can be redirected separately.
void line(std::FILE* stream, const std::string& text) {
    std::fputs((text + "\n").c_str(), stream);
    std::fflush(stream);
}

// The compact form has no line breaks, so a reader can take one line as one object.
void printJson(std::FILE* out, const QJsonObject& object) {
    line(out, QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

// Shared by checks and installations, so both give the same keys; installations add theirs to the
// returned object.
QJsonObject checkObject(const CheckResult& result) {
    QJsonObject object{{"code", static_cast<qint64>(result.code)},
                       {"message", QString::fromStdString(result.message)}};
    if (result.product)
        object.insert("version", QString::fromStdString(result.product->version));
    return object;
}

CheckResult runCheck(const HeadlessServices& services) {
    QEventLoop loop;
    std::optional<CheckResult> outcome;
    // Declared after `loop` and `outcome`, and so destroyed before them: the callback, which
    // refers to both, is tied to this object.
    QObject context;
    checkForUpdate(services.network, services.feed, services.runningVersion, &context,
                   [&](CheckResult result) {
                       outcome = std::move(result);
                       loop.quit();
                   });
    // checkForUpdate answers directly when the running version is empty. quit() has no effect on a
    // loop that has not started, so entering it then would wait forever.
    if (!outcome)
        loop.exec();
    return *outcome;
}

int reportCheck(const CheckResult& result, const HeadlessServices& services, bool json,
                std::FILE* out, std::FILE* err) {
    const bool completed =
        result.code == checkcode::noNewVersion || result.code == checkcode::newVersion;
    if (json) {
        printJson(out, checkObject(result));
    } else if (result.code == checkcode::newVersion && result.product) {
        line(out, LF("langUpdateAvailable", result.product->version) + " \u00b7 " +
                      LF("langInstalledVersion", services.runningVersion.toStdString()));
    } else if (completed) {
        line(out, LF("langUpToDateDetail", services.runningVersion.toStdString()));
    } else {
        line(err, L("langUpdateFailed") + ": " + result.message);
    }
    // The status tells whether the check completed, not whether an update exists: 0 covers both
    // cases, and the JSON "code" tells them apart.
    return completed ? 0 : 1;
}

int failInstall(const InstallError& error, std::optional<CheckResult> check, bool json,
                std::FILE* out, std::FILE* err) {
    if (json) {
        // Without a check, as when installing is switched off, the object holds only "installed"
        // and "error".
        QJsonObject object = check ? checkObject(*check) : QJsonObject{};
        object.insert("installed", false);
        object.insert("error", QString::fromStdString(error.description()));
        printJson(out, object);
    } else {
        line(err, error.description());
    }
    return 1;
}

}  // namespace

int runHeadlessUpdate(const HeadlessRequest& request, const HeadlessServices& services,
                      std::FILE* out, std::FILE* err) {
    // An installation that does not update itself is updated by whoever installed it: said
    // before any request, for a check as for an installation.
    if (!checkLocation(services.tree, services.location)) {
        if (!request.json) {
            line(err, L("langErrUpdateLocation"));
            return 1;
        }
        // Built by hand because no check has run, with the same "code" and "message" keys that
        // checkObject gives.
        QJsonObject object{
            {"code", static_cast<qint64>(checkcode::unsupportedLocation)},
            {"message",
             QString::fromUtf8(checkmessage::unsupportedLocation.data(),
                               static_cast<qsizetype>(checkmessage::unsupportedLocation.size()))}};
        if (request.install)
            object.insert("installed", false);
        printJson(out, object);
        return 1;
    }
    if (!request.install)
        return reportCheck(runCheck(services), services, request.json, out, err);
    // Decided before the check, so no request is sent for an installation that cannot go ahead.
    if (services.installingSwitchedOff)
        return failInstall(InstallError{InstallError::Disabled{}}, std::nullopt, request.json, out,
                           err);
    const CheckResult check = runCheck(services);
    if (check.code != checkcode::newVersion || !check.product) {
        if (!request.json)
            return reportCheck(check, services, false, out, err);
        // Nothing was installed, but the check's own code and message say why, so no "error" is
        // added.
        QJsonObject object = checkObject(check);
        object.insert("installed", false);
        printJson(out, object);
        return check.code == checkcode::noNewVersion ? 0 : 1;
    }

    const std::string version = check.product->version;
    // Written to `err`, which leaves `out` with the final result alone.
    if (!request.json)
        line(err, LF("langDownloading", version));
    QEventLoop loop;
    std::optional<std::expected<void, InstallError>> outcome;
    // Declared after `loop` and `outcome`, so the run is destroyed before the locals its callbacks
    // refer to. makeRun is called only here; a plain check does not need it.
    std::unique_ptr<InstallRun> run = services.makeRun();
    run->start(
        *check.product,
        [&](const InstallPhase& phase) {
            // Downloading reports are ignored: they come with every fraction and would flood the
            // stream.
            if (!request.json && std::holds_alternative<InstallPhase::Installing>(phase.value))
                line(err, L("langInstalling"));
        },
        [&](std::expected<void, InstallError> result) {
            outcome = std::move(result);
            loop.quit();
        });
    if (!outcome)
        loop.exec();
    // The inner test is on the expected value, not on the optional. The check is passed along so
    // that the JSON keeps the version that failed to install.
    if (!*outcome)
        return failInstall(outcome->error(), check, request.json, out, err);
    if (request.json) {
        QJsonObject object = checkObject(check);
        object.insert("installed", true);
        printJson(out, object);
    } else {
        line(out, LF("langUpdateInstalled", version));
    }
    return 0;
}

}  // namespace sw::update
