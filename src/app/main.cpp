#include <QApplication>

#include "app/application.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    sw::app::configureApplication(application);
    sw::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
