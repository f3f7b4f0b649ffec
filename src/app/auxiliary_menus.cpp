#include "app/auxiliary_menus.h"

#include "ui/main_window.h"

namespace sw::app {

void addAuxiliaryMenuItems(ui::MainWindow& window, PreferencesStore& preferences) {
    // The settings, About and help windows add their items here.
    (void)window;
    (void)preferences;
}

}  // namespace sw::app
