// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/drop_zone_view.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "core/text/localization.h"
#include "ui/icons.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {
// Builds the invitation column and shows in two places whether a file hovers: in the symbol's
// colour and in the painted outline. Both depend on one flag, which setTargeted changes before it
// renews the symbol and asks for a repaint. The symbol is a ready-made picture in a fixed colour,
// so a palette change must renew it too, whereas the outline reads the palette at each paint. A
// click on the button is passed on as a signal, and the choice of file is left to the receiver.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}
}  // namespace

DropZoneView::DropZoneView(QWidget* parent)
    : QWidget(parent), symbol_(new QLabel(this)), choose_(new QPushButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(18);
    layout->addStretch(1);

    symbol_->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol_, 0, Qt::AlignHCenter);

    auto* title = new QLabel(text("langDropTitle"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* body = new QLabel(text("langDropText"), this);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    body->setFixedWidth(460);
    // A wrapped label's height depends on its width. Reserving the height for exactly the fixed
    // width of 460 keeps the layout from cutting off lines.
    body->setMinimumHeight(body->heightForWidth(460));
    makeSecondary(*body);
    layout->addWidget(body, 0, Qt::AlignHCenter);

    layout->addSpacing(18);
    choose_->setText(text("langChooseFile"));
    choose_->setIcon(symbolIcon(Symbol::folder, QPalette::ButtonText));
    choose_->setDefault(true);
    choose_->setMinimumHeight(38);
    choose_->setIconSize(QSize(18, 18));
    QFont large = choose_->font();
    large.setPointSizeF(large.pointSizeF() * 1.1);
    choose_->setFont(large);
    layout->addWidget(choose_, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    setAccessibleName(text("langDropTitle"));
    setAccessibleDescription(text("langDropText"));
    connect(choose_, &QPushButton::clicked, this, &DropZoneView::chooseFileRequested);
    updateSymbol();
}

void DropZoneView::setTargeted(bool targeted) {
    // Repeated calls with the same value cost nothing, neither a new symbol nor a repaint.
    if (targeted_ == targeted)
        return;
    targeted_ = targeted;
    updateSymbol();
    update();
}

void DropZoneView::updateSymbol() {
    const QColor color = targeted_ ? accentColor(palette()) : secondaryColor(palette());
    symbol_->setPixmap(symbolPixmap(Symbol::tablecells, color, 56, devicePixelRatioF()));
}

void DropZoneView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateSymbol();
}

void DropZoneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = targeted_ ? accentColor(palette()) : secondaryColor(palette());
    // At rest the outline is faint; while targeted it has the full accent and the area inside gets
    // a light fill.
    if (!targeted_)
        color.setAlphaF(0.35f);
    QPen pen(color, 2);
    pen.setDashPattern({4.0, 3.0});  // 8 on, 6 off at a width of 2
    painter.setPen(pen);
    if (targeted_) {
        QColor fill = accentColor(palette());
        fill.setAlphaF(0.06f);
        painter.setBrush(fill);
    }
    // The inset of 24 lies within the layout margin of 40, so the outline runs around the content
    // and not through it.
    painter.drawRoundedRect(QRectF(rect()).adjusted(24, 24, -24, -24), 18, 18);
}

}  // namespace sw::ui
