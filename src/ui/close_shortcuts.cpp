// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/close_shortcuts.h"

#include <QKeySequence>

namespace sw::ui {

// Gathers Escape and the platform's close bindings in one action owned by the window, skipping
// empty and repeated sequences so that a key is not listed twice; triggering it calls close(),
// which a close event handler can still refuse.
QAction* addCloseShortcuts(QWidget& window) {
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    auto* close = new QAction(&window);
    close->setObjectName(QStringLiteral("closeWindowAction"));
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
    return close;
}

}  // namespace sw::ui
