// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/busy_panel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "core/text/localization.h"

namespace sw::ui {

namespace {

// Covers its parent with a translucent veil and a centred card while the document model is busy.
// The model's signals drive it: isBusyChanged leads to sync, which shows or hides the panel, and
// progressChanged leads to syncProgress, which sets the bar. Cancel only passes the request to the
// model; the panel stays until the model reports that it is no longer busy.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}

// The card in the middle: rounded, on a translucent window-coloured background.
class Card final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor back = palette().color(QPalette::Window);
        back.setAlphaF(0.96f);
        QColor edge = palette().color(QPalette::Mid);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(back);
        // A 1-pixel pen is centred on its path, so the half-pixel inset puts the outline on whole
        // pixels inside the widget instead of cutting it at the edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

}  // namespace

BusyPanel::BusyPanel(DocumentModel& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      card_(new Card(this)),
      label_(new QLabel(text("langPleaseWait"), card_)),
      bar_(new QProgressBar(card_)),
      cancel_(new QPushButton(text("langCancel"), card_)) {
    setAccessibleName(text("langPleaseWait"));
    card_->setAccessibleName(text("langPleaseWait"));
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    outer->addWidget(card_, 0, Qt::AlignCenter);
    outer->addStretch(1);

    auto* layout = new QVBoxLayout(card_);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(12);
    label_->setAlignment(Qt::AlignCenter);
    QFont font = label_->font();
    font.setWeight(QFont::DemiBold);
    label_->setFont(font);
    layout->addWidget(label_);
    bar_->setMinimumWidth(260);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(text("langProgress"));
    layout->addWidget(bar_);
    cancel_->setAutoDefault(false);
    layout->addWidget(cancel_, 0, Qt::AlignCenter);

    connect(cancel_, &QPushButton::clicked, this, [this] { document_.cancel(); });
    connect(&document_, &DocumentModel::isBusyChanged, this, &BusyPanel::sync);
    connect(&document_, &DocumentModel::progressChanged, this, &BusyPanel::syncProgress);
    // `parent` must not be null: its resize events and its rectangle determine the panel's
    // geometry.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    // Without an explicit hide, showing the parent would show this child too. The sync that
    // follows covers a model that is already busy.
    hide();
    sync();
}

bool BusyPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BusyPanel::paintEvent(QPaintEvent*) {
    // Dim what lies under the panel a little, so it reads as not available.
    QPainter painter(this);
    QColor veil = palette().color(QPalette::Window);
    veil.setAlphaF(0.45f);
    painter.fillRect(rect(), veil);
}

void BusyPanel::sync() {
    const bool busy = document_.isBusy();
    // isHidden reflects what was asked of this widget, even while its parent is off screen;
    // isVisible would be false then and could not be compared with the busy state.
    if (busy == !isHidden())
        return;
    setVisible(busy);
    if (busy) {
        // Siblings created after the panel would otherwise lie above it.
        raise();
        syncProgress();
        // Takes the keyboard focus away from the covered widgets.
        cancel_->setFocus(Qt::OtherFocusReason);
    }
}

void BusyPanel::syncProgress() {
    const std::optional<double> progress = document_.progress();
    if (!progress) {
        // An empty range of 0 to 0 makes QProgressBar show activity without a fraction.
        bar_->setRange(0, 0);
        return;
    }
    bar_->setRange(0, 1000);
    // The fraction is mapped to thousandths: 0.4567 becomes 457, and 1.2 is clamped to 1000.
    bar_->setValue(static_cast<int>(std::lround(std::clamp(*progress, 0.0, 1.0) * 1000)));
}

}  // namespace sw::ui
