#pragma once

#include <QMainWindow>

namespace sw::app {

// The application's main window.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace sw::app
