// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The place where the settings, About and help items join the main window's Edit and Help
// menus, and the windows they open are created.

#include "app/app_windows.h"

namespace sw {
class PreferencesStore;
}
namespace sw::ui {
class MainWindow;
}

namespace sw::app {

// Creates the auxiliary windows' registry (owned by `window`) and adds their items to
// `window`'s Edit and Help menus: Preferences… (Ctrl+, and the platform's key), the manual
// (F1), the release notes, Check for Updates…, the donation request (when the build asks for
// donations) and About. `services` are the registry's (the running application's by default).
AppWindows& addAuxiliaryMenuItems(ui::MainWindow& window, PreferencesStore& preferences,
                                  AppWindows::Services services = {});

}  // namespace sw::app
