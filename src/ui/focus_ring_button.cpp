// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/focus_ring_button.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "ui/icons.h"

namespace sw::ui {

// Switches a push button between its normal colours and an accent fill, and paints a focus ring on
// top of the style's own drawing. The fill is made purely through the widget's palette, which
// updateColours rebuilds from the application's whenever the flag or the application palette
// changes.
void FocusRingButton::setFilled(bool filled) {
    if (filled_ == filled)
        return;
    filled_ = filled;
    updateColours();
}

void FocusRingButton::updateColours() {
    // Starting from the application's palette drops an earlier fill, so switching it off needs no
    // undo.
    QPalette palette = QApplication::palette(this);
    if (filled_) {
        const QColor text = palette.color(QPalette::Active, QPalette::HighlightedText);
        const QColor fill = readableOn(accentColor(palette), text);
        // The disabled group is left out, so a disabled button looks plain even when filled.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Button, fill);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    setPalette(palette);
}

void FocusRingButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // setPalette itself causes a PaletteChange, so reacting to that one instead would call this
    // again from within.
    if (event->type() == QEvent::ApplicationPaletteChange)
        updateColours();
}

void FocusRingButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // Shown when the focus came by keyboard, as styles show focus.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::ButtonText), 1.5);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
}

}  // namespace sw::ui
