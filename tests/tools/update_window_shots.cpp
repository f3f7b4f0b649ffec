// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Renders the update window in each of its states into PNG files, in a light and a dark
// palette, reached as a user reaches them: Help → Check for Updates… in the main window, against
// a local HTTPS feed (tests/support/update/update_server.py), installing into a fake
// installation tree with the test helper:
//   update_window_shots OUTPUT_FOLDER
// Run under a real display (Xvfb); see scripts/screenshots.sh. Not installed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>

#include "app/app_windows.h"
#include "app/auxiliary_menus.h"
#include "document/preferences_store.h"
#include "product/product_settings.h"
#include "shot_support.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "support/update/fake_install.h"
#include "support/update/minisign_signer.h"
#include "ui/main_window.h"
#include "update/local_update_server.h"
#include "update/update_checker.h"
#include "update/update_installer.h"

namespace {

using Kind = sw::update::UpdateState::Kind;

// Line breaks in an attribute are written as character references: XML reads a plain one as a
// space.
const char* kNotesEN =
    "Exports of large workbooks are twice as fast \xE2\x80\xA2 The preview keeps its scroll "
    "position when a column is ticked&#10;- Updates are verified with the maker's signature before "
    "anything is installed&#10;- Long cells no longer slow down the column list";
// Written in plain UTF-8, which holds because feed() declares that encoding. Like the English
// notes it has one inline bullet and two "- " items after a break, so both kinds of list marker
// reach the window.
const char* kNotesDE =
    "Große Arbeitsmappen werden doppelt so schnell exportiert \xE2\x80\xA2 Die Vorschau behält "
    "ihre Position, wenn eine Spalte angehakt wird&#10;- Updates werden vor der Installation mit "
    "der "
    "Signatur des Herstellers geprüft&#10;- Lange Zellen bremsen die Spaltenliste nicht mehr";

// Builds a feed with a single product. Apart from the address, the texts go in as they are, so the
// version and the notes must hold no bare quote, "&" or "<". The search goes on one character past
// the "&" just replaced, or it would find the one in "&amp;" again and never end:
// "chunk=8192&pause=0.05" becomes "chunk=8192&amp;pause=0.05".
std::string feed(const std::string& version, std::string address) {
    // The address goes into an attribute: its "&" is written as XML wants it.
    for (std::size_t at = address.find('&'); at != std::string::npos;
         at = address.find('&', at + 1))
        address.replace(at, 1, "&amp;");
    // Both Linux attributes carry the same address, so the offer reads the same on an x86 and on
    // an ARM machine.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><productData pVersion=\"" + version +
           "\" pReleaseDateString=\"2026-03-14\" pReleaseNotesEN=\"" + kNotesEN +
           "\" pReleaseNotesDE=\"" + kNotesDE + "\" productDownloadURLLinux=\"" + address +
           "\" productDownloadURLLinux_ARM=\"" + address + "\"/></plist>";
}

// Runs the event loop until the condition holds or the time is up. The condition is asked again at
// the end, so one that came true in the last pass still counts; it is called at least twice and
// must have no side effects. A condition that is always false makes this a plain pause.
bool waitFor(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* usage = "usage: update_window_shots OUTPUT_FOLDER\n";
    // The lambda runs once for each palette and builds everything anew: server, installation tree
    // and windows. The dark run therefore starts again from an installation that has not been
    // updated.
    return shots::renderInBothPalettes(
        argc, argv, 1, usage, [](const QDir& out, const QString& suffix, const QStringList&) {
            sw::test::LocalUpdateServer server;
            if (!server.running()) {
                std::fputs("update_window_shots: the local HTTPS server did not start\n", stderr);
                return;
            }
            // Declared before the windows, so it is destroyed after them.
            const sw::test::TempDir dir;
            const std::filesystem::path tree = dir / "schleierwerk";
            sw::test::writeTree(tree, sw::test::treeEntries("x", sw::product::kVersionText));
            // Puts the test helper into the tree, as it accepts the test key that signs the good
            // archive below. Without overwrite_existing the copy would throw where writeTree has
            // already put a file.
            std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, tree / sw::update::treepath::helper,
                                       std::filesystem::copy_options::overwrite_existing);
            const std::string version = sw::test::newerVersion();
            // The zero bytes have to be added before signing, since the signature covers the whole
            // file. They are 409600 bytes, or 50 chunks of the 8192 bytes asked for in
            // newer.plist; with pauses of 0.05 s that is about 2.5 s of download.
            const std::string archive =
                sw::test::makeTarGz(sw::test::treeEntries("schleierwerk-" + version, version)) +
                std::string(400 * 1024, '\0');  // long enough to watch its download
            server.put("good.tar.gz", archive);
            server.put("good.tar.gz.minisig", sw::test::MinisignSigner::testKey().sign(
                                                  archive, sw::test::payloadComment(version)));
            server.put("bad.tar.gz", archive);
            // The same archive, signed with a freshly generated key. The signature is well formed
            // but does not belong to the installer's public key, so nothing but the signature sets
            // this offer apart from the good one.
            server.put("bad.tar.gz.minisig", sw::test::MinisignSigner::generate().sign(
                                                 archive, sw::test::payloadComment(version)));
            const auto address = [&](const char* path) {
                return server.url(QString::fromLatin1(path)).toString().toStdString();
            };
            server.put("newer.plist",
                       feed(version, address("trickle/good.tar.gz?chunk=8192&pause=0.05")));
            server.put("bad.plist", feed(version, address("files/bad.tar.gz")));
            // Offers the very version that is running, so the check finds nothing newer.
            server.put("same.plist",
                       feed(std::string(sw::product::kVersionText), address("files/good.tar.gz")));

            // The installation pauses a moment in a stand-in for pkexec, long enough to be seen.
            const std::filesystem::path pkexec = dir / "pkexec";
            // The script waits, then replaces itself with the command it was given, so the caller
            // gets that command's own exit status.
            sw::test::writeFile(pkexec, "#!/bin/sh\nsleep 2\nexec \"$@\"\n");
            // Without the execute bit the script could not be started as a program.
            std::filesystem::permissions(pkexec, std::filesystem::perms(0755));
            sw::update::InstallerServices installer;
            installer.network = server.network();
            installer.tree = tree;
            installer.publicKey = sw::test::MinisignSigner::testKey().publicKeyLine();
            installer.cacheFolder = QString::fromStdString((dir / "cache").string());
            // The temporary tree is in fact writable. Answering no sends the installation through
            // pkexec, which the picture of the installing state relies on.
            installer.mayWrite = [](const std::filesystem::path&) { return false; };
            // A default-built std::expected<void, ...> holds success, so this check passes for the
            // temporary tree.
            installer.trustedForElevation = [](const std::filesystem::path&) {
                return std::expected<void, std::string>();
            };
            installer.pkexec = QString::fromStdString(pkexec.string());

            // The update check below reads this by reference at the moment it runs, so changing it
            // steers the next check even after the services have been moved away.
            QString feedPath = QStringLiteral("status/503");
            sw::app::AppWindows::Services services;
            services.openUrl = [](const QUrl&) {};
            services.updates = [&] {
                sw::update::UpdateModelServices update;
                // Just the pointer is passed, so kVersionText has to end in a zero byte.
                update.runningVersion = QString::fromUtf8(sw::product::kVersionText.data());
                update.check = [&](const QString& running, QObject* context,
                                   std::function<void(sw::update::CheckResult)> done) {
                    sw::update::checkForUpdate(server.network(), server.url(feedPath), running,
                                               context, std::move(done));
                };
                update.makeRun = [&] {
                    return std::make_unique<sw::update::UpdateInstaller>(installer);
                };
                // As if the relauncher could not be started: the window says what to do instead.
                update.relaunch = [] { return false; };
                update.openUrl = [](const QUrl&) {};
                update.productPage = [] { return QUrl(QStringLiteral("https://example.org/")); };
                // With a context object, Qt drops the action if that object is destroyed before
                // the delay is over.
                update.after = [](std::chrono::milliseconds delay, QObject* context,
                                  std::function<void()> action) {
                    QTimer::singleShot(delay, context, std::move(action));
                };
                return update;
            };

            sw::InMemoryPreferencesStore preferences;
            sw::ManualTaskRunner tasks;
            sw::FakeFileDialogs dialogs;
            sw::FakeFileRevealer revealer;
            sw::FakeMailComposer mail;
            sw::DocumentModel document(
                sw::DocumentModel::Services{preferences, tasks, dialogs, revealer, mail});
            sw::ui::MainWindow mainWindow(document, preferences);
            mainWindow.resize(1000, 680);
            mainWindow.show();
            sw::app::AppWindows& windows =
                sw::app::addAuxiliaryMenuItems(mainWindow, preferences, std::move(services));
            QAction* menuItem =
                mainWindow.helpMenu()->findChild<QAction*>(QStringLiteral("checkForUpdatesAction"));
            // findChild sees just the objects the menu owns. An action may be listed in a menu and
            // belong to another object, so the menu's own list is searched as well.
            if (menuItem == nullptr)
                menuItem = [&]() -> QAction* {
                    for (QAction* action : mainWindow.helpMenu()->actions()) {
                        if (action->objectName() == QLatin1String("checkForUpdatesAction"))
                            return action;
                    }
                    return nullptr;
                }();
            // The path has to be set before the menu item is triggered, because the check reads it
            // then. Closing first lets the window open afresh for each state.
            const auto check = [&](const char* path) {
                feedPath = QString::fromLatin1(path);
                windows.update().close();
                menuItem->trigger();
            };
            const auto shoot = [&](const char* name) {
                shots::settle();
                // Let a size animation end before the picture.
                waitFor([] { return false; }, 350);
                windows.update().grab().save(out.filePath(QLatin1String(name) + suffix));
            };
            const auto kind = [&] { return windows.update().model().state().kind; };

            check("status/503");
            shoot("update-1-checking");
            waitFor([&] { return kind() != Kind::checking; });
            shoot("update-2-failed");
            check("files/same.plist");
            waitFor([&] { return kind() != Kind::checking; });
            shoot("update-3-up-to-date");
            check("files/newer.plist");
            waitFor([&] { return kind() != Kind::checking; });
            shoot("update-4-available");
            // Dereferences the offered product, so an offer must have been found by now.
            windows.update().model().install(*windows.update().model().state().product);
            // Also ends when the download does, so a fast or failed one does not hold the run up.
            // An unknown fraction counts as 0.
            waitFor([&] {
                const auto& state = windows.update().model().state();
                return state.kind != Kind::downloading || state.fraction.value_or(0) > 0.15;
            });
            shoot("update-5-downloading");
            // From 0.15 to 0.6 is nearly half of the download, roughly a second at the pace above
            // and longer than the pause in shoot, so the two pictures show different progress.
            waitFor([&] {
                const auto& state = windows.update().model().state();
                return state.kind != Kind::downloading || state.fraction.value_or(0) > 0.6;
            });
            shoot("update-6-downloading-later");
            // The two seconds of sleep in the pkexec script keep this state up while shoot waits
            // its 350 ms.
            waitFor([&] { return kind() == Kind::installing; });
            shoot("update-7-installing");
            waitFor([&] { return kind() == Kind::installed; }, 60000);
            shoot("update-8-installed");
            // A second offer whose payload is signed by a stranger's key.
            sw::test::writeTree(tree, sw::test::treeEntries("x", sw::product::kVersionText));
            // The installation that just succeeded has changed the tree, so the old version and
            // the test helper are put back before the second attempt.
            std::filesystem::copy_file(SW_UPDATE_TEST_HELPER, tree / sw::update::treepath::helper,
                                       std::filesystem::copy_options::overwrite_existing);
            check("files/bad.plist");
            // Waits for the offer itself and not just for the end of the check, since the next
            // line needs its product.
            waitFor([&] { return kind() == Kind::available; });
            windows.update().model().install(*windows.update().model().state().product);
            waitFor([&] { return kind() == Kind::installFailed; }, 60000);
            shoot("update-9-install-failed");
            // Closes the window and handles its remaining events while the server and the settings
            // it refers to still exist.
            windows.update().close();
            shots::settle();
        });
}
