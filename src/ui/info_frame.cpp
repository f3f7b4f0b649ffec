// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/info_frame.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/qt_text.h"
#include "ui/close_shortcuts.h"
#include "ui/icons.h"
#include "ui/style_helpers.h"

namespace sw::ui {

// Builds the shared pieces of the information windows from plain Qt widgets. InfoWindow stacks an
// InfoHeader, a scroll area around the caller's body and a CloseBar, with dividers between them,
// and gives the bar a callback that closes the window. Label fonts are scaled from the font the
// label already has, so text sizes follow the base font. SvgImage and CardFrame only store their
// parameters and do their drawing in paintEvent.
QFont styledFont(const QFont& base, TextStyle style) {
    QFont font = base;
    // pointSizeF() is -1 for a font sized in pixels, so 10 points stand in for it. With a base of
    // 10 points, title2 gives 13.5 and caption 8.4.
    const qreal size = base.pointSizeF() > 0 ? base.pointSizeF() : 10.0;
    const auto set = [&](qreal factor, QFont::Weight weight) {
        font.setPointSizeF(size * factor);
        font.setWeight(weight);
    };
    switch (style) {
        case TextStyle::title2:
            set(1.35, QFont::Bold);
            break;
        case TextStyle::title3:
            set(1.18, QFont::Bold);
            break;
        case TextStyle::headline:
            set(1.0, QFont::DemiBold);
            break;
        // Body returns the base untouched, including its weight and a size given in pixels.
        case TextStyle::body:
            break;
        case TextStyle::callout:
            set(0.93, QFont::Normal);
            break;
        case TextStyle::caption:
            set(0.84, QFont::Normal);
            break;
        case TextStyle::caption2:
            set(0.78, QFont::Normal);
            break;
    }
    return font;
}

// The scale starts from the label's current font, so style a label once: caption applied twice
// gives 0.84 * 0.84, about 0.71 of the first size.
void styleLabel(QLabel& label, TextStyle style) {
    label.setFont(styledFont(label.font(), style));
    label.setTextFormat(Qt::PlainText);
}

SvgImage::SvgImage(QString resource, QSize size, QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)) {
    setFixedSize(size);
}

void SvgImage::setResource(QString resource) {
    resource_ = std::move(resource);
    update();
}

void SvgImage::setShadow(qreal opacity, qreal radius, qreal offsetY) {
    auto* shadow = new QGraphicsDropShadowEffect(this);
    // Opacity runs from 0 to 1 and is cut to a whole alpha step: 0.15 * 255 = 38.25 becomes 38.
    shadow->setColor(QColor(0, 0, 0, static_cast<int>(opacity * 255)));
    shadow->setBlurRadius(radius * 2);
    shadow->setOffset(0, offsetY);
    // The widget takes the effect and deletes the one it had, so a repeated call replaces the
    // shadow.
    setGraphicsEffect(shadow);
}

void SvgImage::paintEvent(QPaintEvent*) {
    // The picture is loaded again at each paint, which is why setResource() only has to swap the
    // path and ask for a repaint. A resource that does not load leaves the box empty.
    QSvgRenderer renderer(resource_);
    if (!renderer.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer.defaultSize();
    // The larger side fills the box and the other is centred: a 100 x 50 picture in a 54 x 54 box
    // is drawn 54 x 27, starting 13.5 down.
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    renderer.render(&painter, target);
}

CardFrame::CardFrame(qreal fillStrength, int radius, bool accentBorder, QWidget* parent)
    : QFrame(parent), fillStrength_(fillStrength), radius_(radius), accentBorder_(accentBorder) {}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::WindowText);
    // A strength of 1 gives a fill of 13 % opacity, 0.5 gives 6.5 %.
    fill.setAlphaF(static_cast<float>(0.13 * fillStrength_));
    // A pen of width 1 is centred on the path, so the half-pixel inset puts the line on whole
    // pixels and keeps its outer half from being clipped at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, radius_, radius_);
    painter.fillPath(path, fill);
    if (accentBorder_) {
        QColor border = accentColor(palette());
        border.setAlphaF(0.4f);
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    }
}

InfoHeader::InfoHeader(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 34, 24, 16);
    row->setSpacing(14);
    auto* logo = new SvgImage(QString::fromLatin1(kProductLogo), QSize(54, 54), this);
    logo->setShadow(0.15, 5, 2);
    row->addWidget(logo, 0, Qt::AlignVCenter);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);
    auto* titleLabel = new QLabel(title, this);
    styleLabel(*titleLabel, TextStyle::title2);
    auto* subtitle = new QLabel(
        qs(appDisplayName()) + QStringLiteral(" · ") + qs(LF("langVersion", appVersion())), this);
    styleLabel(*subtitle, TextStyle::callout);
    makeSecondary(*subtitle);
    lines->addWidget(titleLabel);
    lines->addWidget(subtitle);
    row->addLayout(lines);
    row->addStretch(1);
}

CloseBar::CloseBar(std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), button_(new QPushButton(qs(L("langClose")), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 12);
    row->addStretch(1);
    row->addWidget(button_);
    button_->setDefault(true);
    button_->setAutoDefault(true);
    // An empty callback is allowed; the button then does nothing.
    connect(button_, &QPushButton::clicked, this, [onClose = std::move(onClose)] {
        if (onClose)
            onClose();
    });
}

InfoWindow::InfoWindow(const QString& title, QWidget* body, QSize size, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(title);
    setMinimumSize(480, 420);
    resize(size);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new InfoHeader(title, this));
    column->addWidget(makeDivider(this));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar stays on so that the width left for the body does not change with its height, which
    // would wrap the text anew.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll area becomes the owner of the body. It resizes the body to the width of the view,
    // and with no horizontal bar, a body whose minimum width is larger gets cut off.
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    column->addWidget(makeDivider(this));
    closeBar_ = new CloseBar([this] { close(); }, this);
    column->addWidget(closeBar_);
    addCloseShortcuts(*this);
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
    // Return triggers the default button as in a dialog (Escape and Ctrl+W close through
    // their shortcut).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog clicks its default button on Return, but a plain QWidget window does not, so the
        // click is made here and runs the bar's callback.
        closeBar_->button()->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace sw::ui
