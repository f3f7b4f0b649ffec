// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/about_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/qt_text.h"
#include "product/product_settings.h"

namespace sw::ui {

QString versionWithBuild(const std::optional<QDateTime>& executableModified) {
    const std::string version = appVersion() + " (" + appBuild() + ")";
    QString text = qs(LF("langVersion", version));
    // An empty optional and an invalid date both leave the version standing alone, without the
    // separator.
    if (executableModified && executableModified->isValid())
        text += QStringLiteral(" · ") +
                executableModified->toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return text;
}

// Needs the QCoreApplication to exist already, since the path is asked of it.
std::optional<QDateTime> executableModificationTime() {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QDateTime modified = executable.lastModified();
    if (!executable.exists() || !modified.isValid())
        return std::nullopt;
    return modified;
}

QString systemInfoText(const QString& productLine, const SystemInfo& info) {
    QStringList lines;
    // A missing processor becomes an empty string, which the check below drops like any other
    // empty line; joining then puts breaks only between the lines that are left.
    for (const QString& line : {productLine, osLine(info), modelText(info),
                                info.processor.value_or(QString()), memoryText(info)}) {
        if (!line.isEmpty())
            lines.push_back(line);
    }
    return lines.join(u'\n');
}

QString copyrightLine(int firstYear, QStringView makerName, QDate today) {
    QString years = QString::number(firstYear);
    // An invalid date, or a clock set before the first year, gives the first year alone: with 2026
    // as the first year, a date in 2025 gives "2026" and one in 2028 gives "2026–2028". The
    // character added is an en dash.
    if (today.isValid() && today.year() > firstYear)
        years += QChar(0x2013) + QString::number(today.year());
    return QStringLiteral("© ") + years + u' ' + makerName.toString();
}

QString copyrightLine(QDate today) {
    return copyrightLine(product::kCopyrightFirstYear, qs(product::kMakerName), today);
}

}  // namespace sw::ui
