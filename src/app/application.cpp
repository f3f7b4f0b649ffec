#include "app/application.h"

#include <QLocale>

#include "core/app_identity.h"
#include "core/localization.h"

namespace sw::app {

void adoptPlatformLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    if (!languages.empty())
        setPreferredLanguages(std::move(languages));
}

void configureApplication(QApplication& application) {
    adoptPlatformLanguages();
    QApplication::setApplicationName(QStringLiteral("schleierwerk"));
    QApplication::setApplicationDisplayName(QString::fromStdString(appDisplayName()));
    QApplication::setApplicationVersion(QString::fromStdString(appVersion()));
    QApplication::setQuitOnLastWindowClosed(true);
    (void)application;
}

}  // namespace sw::app
