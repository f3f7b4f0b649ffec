// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "app/auxiliary_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <utility>

#include "app/app_windows.h"
#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/qt_text.h"
#include "document/recipients.h"
#include "ui/main_window.h"

namespace sw::app {

namespace {

// Ctrl+, everywhere, and the platform's own key for settings where it has one.
QList<QKeySequence> preferencesShortcuts() {
    // Ctrl+, comes first because Qt treats the first shortcut in the list as the primary one, the
    // one shown in the menu. Where the platform's key is also Ctrl+, the check below keeps the
    // list at one entry, not two.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Comma)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Preferences)) {
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

// Built the same way, with F1 as the primary key and the platform's help keys after it, without
// empty or repeated ones.
QList<QKeySequence> manualShortcuts() {
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F1)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::HelpContents)) {
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

}  // namespace

// The registry is a child of the window, so the returned reference is valid for as long as the
// window exists and callers must not delete it.
AppWindows& addAuxiliaryMenuItems(ui::MainWindow& window, PreferencesStore& preferences,
                                  AppWindows::Services services) {
    auto* windows = new AppWindows(preferences, defaultRecipient(), std::move(services), &window);
    // Being the parent is not enough: without this call the donation sheet is refused and the
    // other windows have no main window to be placed over.
    windows->setMainWindow(&window);

    QAction* settings = window.editMenu()->addAction(qs(L("langMenuPreferences")));
    settings->setObjectName(QStringLiteral("preferencesAction"));
    settings->setShortcuts(preferencesShortcuts());
    settings->setMenuRole(QAction::PreferencesRole);
    // The registry is the receiver, so Qt drops the connection when it is destroyed. The settings
    // window itself is not built until the item is first used.
    QObject::connect(settings, &QAction::triggered, windows, &AppWindows::showSettings);

    QMenu* help = window.helpMenu();
    QAction* manual = help->addAction(qs(L("langManual")));
    manual->setObjectName(QStringLiteral("manualAction"));
    manual->setShortcuts(manualShortcuts());
    QObject::connect(manual, &QAction::triggered, windows, &AppWindows::showManual);
    QAction* notes = help->addAction(qs(L("langNewInRelease")));
    notes->setObjectName(QStringLiteral("releaseNotesAction"));
    QObject::connect(notes, &QAction::triggered, windows, &AppWindows::showReleaseNotes);
    help->addSeparator();
    QAction* updates = help->addAction(qs(L("langCheckForUpdates")) + QStringLiteral("\u2026"));
    updates->setObjectName(QStringLiteral("checkForUpdatesAction"));
    QObject::connect(updates, &QAction::triggered, windows, &AppWindows::checkForUpdates);
    help->addSeparator();
    // Decided once, while the menu is built. The separator belongs to the item, so without
    // donations there are not two separators in a row before About.
    if (windows->donationEnabled()) {
        QAction* donate = help->addAction(qs(L("langDonateMenu")));
        donate->setObjectName(QStringLiteral("donateAction"));
        QObject::connect(donate, &QAction::triggered, windows,
                         [windows] { (void)windows->showDonationSheet(); });
        help->addSeparator();
    }
    QAction* about = help->addAction(qs(LF("langAbout", appDisplayName())));
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, windows, &AppWindows::showAbout);
    return *windows;
}

}  // namespace sw::app
