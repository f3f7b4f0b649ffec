// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_window/spinner.h"

#include <QPainter>

#include "ui/icons.h"

namespace sw::ui {

// Draws a ring with a 100-degree arc that moves 12 degrees clockwise on each 30 ms tick, a full
// turn in 30 ticks or about 0.9 seconds. The constructor leaves the timer stopped: showEvent()
// starts it and hideEvent() stops it, so a hidden spinner asks for no repaints.
Spinner::Spinner(int diameter, QWidget* parent) : QWidget(parent) {
    setFixedSize(diameter, diameter);
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 12) % 360;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(2.0, width() / 8.0);
    // Half the stroke lies outside the outline, so the inset keeps it within the widget.
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QColor track = secondaryColor(palette());
    track.setAlphaF(0.25f);
    painter.setPen(QPen(track, pen, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(box);
    painter.setPen(QPen(secondaryColor(palette()), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise.
    painter.drawArc(box, -angle_ * 16, 100 * 16);
}

void Spinner::showEvent(QShowEvent* event) {
    timer_.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

}  // namespace sw::ui
