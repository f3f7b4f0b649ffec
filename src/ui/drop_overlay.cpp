// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/drop_overlay.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/text/localization.h"
#include "document/qt_text.h"
#include "ui/icons.h"

namespace sw::ui {

// Lays a tinted, dashed sheet with a centred note over a parent widget, which must not be null.
// The constructor builds the note, hides the sheet and watches the parent through an event filter,
// so each resize of the parent is copied to the sheet. Painting reads the accent from the palette
// each time, while the note keeps its own palette, which a palette change has to renew.
DropOverlay::DropOverlay(QWidget* parent)
    : QWidget(parent), note_(new QLabel(qs(L("langDropToOpen")), this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(note_->text());
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(note_, 0, Qt::AlignCenter);
    layout->addStretch(1);
    QFont font = note_->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setWeight(QFont::DemiBold);
    note_->setFont(font);
    note_->setAlignment(Qt::AlignCenter);
    note_->setMargin(14);
    note_->setAutoFillBackground(true);
    updateNoteColours();
    hide();
    parent->installEventFilter(this);
    // The filter only sees later resizes, so the present size is taken over here.
    setGeometry(parent->rect());
}

void DropOverlay::updateNoteColours() {
    // The note sits on the window colour, in an accent that stays readable on it.
    QPalette notePalette = palette();
    notePalette.setColor(QPalette::WindowText, accentTextColor(palette()));
    note_->setPalette(notePalette);
}

void DropOverlay::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateNoteColours();
}

bool DropOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed: passing it on lets the parent still handle its own resize.
    return QWidget::eventFilter(watched, event);
}

void DropOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = accentColor(palette());
    QColor fill = accent;
    fill.setAlphaF(0.12f);
    painter.fillRect(rect(), fill);
    QPen pen(accent, 2);
    pen.setDashPattern({4.0, 3.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(12, 12, -12, -12), 18, 18);
}

}  // namespace sw::ui
