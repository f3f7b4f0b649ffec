/*
 * Builds the main window with its title, starting size and minimum size.
 */
#include "app/main_window.h"

#include "core/app_identity.h"

namespace sw::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromStdString(appDisplayName()));
    resize(1100, 720);
    setMinimumSize(900, 560);
}

}  // namespace sw::app
