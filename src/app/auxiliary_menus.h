#pragma once

// The place where the settings, About and help items join the main window's Edit and Help
// menus, and the windows they open are created.

namespace sw {
class PreferencesStore;
}
namespace sw::ui {
class MainWindow;
}

namespace sw::app {

// Adds the items of the auxiliary windows to `window`'s Edit and Help menus.
void addAuxiliaryMenuItems(ui::MainWindow& window, PreferencesStore& preferences);

}  // namespace sw::app
