#pragma once

#include <QApplication>

namespace sw::app {

// Tells the engine's text lookup which languages the platform locale prefers.
void adoptPlatformLanguages();

// Sets up the application object: names, languages, quitting with the last window.
void configureApplication(QApplication& application);

}  // namespace sw::app
