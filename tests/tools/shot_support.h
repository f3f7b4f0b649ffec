// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// What the screenshot tools share: the dark palette they render with, a way to let the windows
// finish laying themselves out before a picture is taken, and the run over both palettes.

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

#include "app/application.h"

namespace shots {

inline QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2d, 0x31));
    p.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Base, QColor(0x1f, 0x21, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x35, 0x3a));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::Highlight, QColor(0x4a, 0x90, 0xe2));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x4a, 0x4d, 0x53));
    p.setColor(QPalette::Midlight, QColor(0x42, 0x45, 0x4a));
    p.setColor(QPalette::Mid, QColor(0x55, 0x58, 0x5e));
    p.setColor(QPalette::Dark, QColor(0x18, 0x19, 0x1b));
    p.setColor(QPalette::Shadow, QColor(0x0c, 0x0c, 0x0d));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3d, 0x42));
    p.setColor(QPalette::ToolTipText, QColor(0xe8, 0xe8, 0xea));
    p.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9c, 0xa0));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x82, 0x86));
    return p;
}

inline void settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Starts the application as the program does, in the Fusion style, and calls render(out, suffix,
// args) once in the light and once in the dark palette, where `out` is the folder of args[1] and
// `suffix` ends the picture's file name. Fails with `usage` when fewer than `argumentCount`
// arguments came.
template <typename Render>
int renderInBothPalettes(int argc, char* argv[], int argumentCount, const char* usage,
                         Render render) {
    QApplication application(argc, argv);
    // The languages, Qt's own texts and the number locale, as the application sets them.
    sw::app::configureApplication(application);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments();
    if (args.size() <= argumentCount) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QDir out(args[1]);
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        render(out, dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"), args);
    }
    return 0;
}

}  // namespace shots
