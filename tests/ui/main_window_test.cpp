#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "core/app_identity.h"

namespace {

TEST(MainWindowTest, StartsTitledWithTheProductNameAndQuitsWithTheLastWindow) {
    int argc = 1;
    char name[] = "schleierwerk";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    sw::app::configureApplication(application);
    sw::app::MainWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), sw::appDisplayName());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

    // Closing the only window must end the event loop on its own.
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer watchdog;
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
}

}  // namespace
