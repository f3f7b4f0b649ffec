// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/status_line.h"

#include <QResizeEvent>

namespace sw::ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Keeps the full text in message_, because text() may hold only the shortened form. fit() and
// sizeHint() both start from message_, so a widened label can show the whole message again.
void StatusLine::setMessage(const QString& message) {
    message_ = message;
    setToolTip(message);
    setAccessibleName(message);
    updateGeometry();
    fit();
}

QSize StatusLine::sizeHint() const {
    QString line = message_;
    line.replace(QLatin1Char('\n'), QStringLiteral("  "));
    const QMargins margins = contentsMargins();
    return {
        fontMetrics().horizontalAdvance(line) + margins.left() + margins.right() + 2 * margin() + 1,
        QLabel::sizeHint().height()};
}

// Zero width lets the layout squeeze the label below its text, which QLabel's own minimum width
// would otherwise resist.
QSize StatusLine::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::fit() {
    QString line = message_;
    line.replace(QLatin1Char('\n'), QStringLiteral("  "));
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, std::max(0, width()));
    // setText() can trigger a new layout pass, so an unchanged result is not set again during
    // resizing.
    if (text() != shown)
        setText(shown);
}

}  // namespace sw::ui
