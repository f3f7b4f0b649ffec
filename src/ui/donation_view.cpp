// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/donation_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/qt_text.h"
#include "product/product_settings.h"
#include "ui/icons.h"
#include "ui/info_frame.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {

// The button's colours: a warm yellow with dark blue text, as the payment service's own
// donate buttons look.
const QColor kDonateTint = QColor::fromRgbF(1.0f, 0.77f, 0.22f);
const QColor kDonateText = QColor::fromRgbF(0.0f, 0.19f, 0.53f);
const QColor kHeartPink(255, 45, 85);

// The logo with a white heart on a pink disc over its lower right corner, the disc's edge
// 8 pixels right of and 6 below that corner.
class LogoWithHeart final : public QWidget {
  public:
    // The side margins are equal although the disc overhangs only on the right, so centring the
    // widget also centres the logo. The heart is rendered once here and only copied when painting.
    explicit LogoWithHeart(QWidget* parent) : QWidget(parent) {
        // This gives 104 by 92. The disc reaches x 102 and y 90, so its smoothed edge is not cut
        // off.
        setFixedSize(kLogo + 2 * kSide, kLogo + kBelow + 2);
        heart_ = symbolPixmap(Symbol::heartFill, Qt::white, 20, devicePixelRatioF());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer logo(QString::fromLatin1(kProductLogo));
        logo.render(&painter, QRectF(kSide, 0, kLogo, kLogo));
        const QPoint corner(kSide + kLogo, kLogo);
        // The corner is (94, 84), so the disc starts at x 94 + 8 - 34 = 68 and y 84 + 6 - 34 = 56.
        const QRect circle(corner.x() + kRight - kDisc, corner.y() + kBelow - kDisc, kDisc, kDisc);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHeartPink);
        painter.drawEllipse(circle);
        // Measured in layout units, not pixels: at a ratio of 2 the pixmap holds 40 pixels but
        // measures 20. That gives an offset of 7 across, and 8 down because of the extra pixel.
        const QSize heart = heart_.deviceIndependentSize().toSize();
        painter.drawPixmap(circle.x() + (kDisc - heart.width()) / 2,
                           circle.y() + (kDisc - heart.height()) / 2 + 1, heart_);
    }

  private:
    static constexpr int kLogo = 84;
    static constexpr int kDisc = 34;
    static constexpr int kRight = 8;
    static constexpr int kBelow = 6;
    static constexpr int kSide = 10;
    QPixmap heart_;
};

QLabel* centredText(const QString& text, TextStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(*label, style);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

std::optional<QUrl> donationUrl() {
    // The address is parsed on the first call and the outcome kept, an absent one included, so
    // later calls give the same answer.
    static const std::optional<QUrl> url = []() -> std::optional<QUrl> {
        const QUrl parsed(QString::fromUtf8(product::kDonationPage.data(),
                                            static_cast<qsizetype>(product::kDonationPage.size())),
                          QUrl::StrictMode);
        // Strict parsing rejects malformed input instead of repairing it. QUrl lower-cases the
        // scheme, so "HTTPS" passes as well; an address without a host does not.
        if (!parsed.isValid() || parsed.scheme() != QLatin1String("https") ||
            parsed.host().isEmpty())
            return std::nullopt;
        return parsed;
    }();
    return url;
}

// Builds the whole sheet in one column. Either callback may be empty, as each is tested before it
// is called. The dialog owns the child widgets and deletes them.
DonationView::DonationView(std::function<void(const QUrl&)> openUrl, std::function<void()> onClose,
                           QWidget* parent)
    : QDialog(parent),
      openUrl_(std::move(openUrl)),
      onClose_(std::move(onClose)),
      donateButton_(new QPushButton(this)),
      laterButton_(new QPushButton(qs(L("langDonateLater")), this)) {
    const std::string product = appDisplayName();
    setWindowTitle(qs(LF("langDonateTitle", product)));
    setFixedWidth(400);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(16);
    column->addSpacing(8);
    column->addWidget(new LogoWithHeart(this), 0, Qt::AlignHCenter);
    column->addWidget(centredText(qs(LF("langDonateTitle", product)), TextStyle::title2, this));
    auto* message = centredText(qs(LF("langDonateMessage", product)), TextStyle::callout, this);
    makeSecondary(*message);
    column->addWidget(message);

    donateButton_->setText(qs(L("langDonateButton")));
    donateButton_->setIcon(symbolIcon(Symbol::heartFill, kDonateText));
    donateButton_->setIconSize(QSize(16, 16));
    QFont buttonFont = donateButton_->font();
    buttonFont.setWeight(QFont::DemiBold);
    donateButton_->setFont(buttonFont);
    donateButton_->setMinimumHeight(40);
    // name() gives the #rrggbb form that style sheets read. The tint's red is already at full, so
    // the lighter hover shade gets paler rather than brighter.
    donateButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
                       " padding: 8px 12px; }"
                       "QPushButton:hover { background: %3; }"
                       "QPushButton:pressed { background: %4; }")
            .arg(kDonateTint.name(), kDonateText.name(), kDonateTint.lighter(106).name(),
                 kDonateTint.darker(110).name()));
    const std::optional<QUrl> page = donationUrl();
    donateButton_->setToolTip(QStringLiteral("PayPal – ") + (page ? page->toString() : QString()));
    donateButton_->setEnabled(page.has_value());
    donateButton_->setDefault(true);
    donateButton_->setAutoDefault(true);
    // onClose_ runs last, so nothing here uses the dialog after its owner has ended it.
    connect(donateButton_, &QPushButton::clicked, this, [this] {
        if (const std::optional<QUrl> url = donationUrl(); url && openUrl_)
            openUrl_(*url);
        if (onClose_)
            onClose_();
    });
    column->addWidget(donateButton_);

    laterButton_->setFlat(true);
    // Push buttons in a dialog are auto-default from the start, which would let this one take the
    // Enter key from the donate button once focused.
    laterButton_->setAutoDefault(false);
    connect(laterButton_, &QPushButton::clicked, this, &DonationView::reject);
    column->addWidget(laterButton_, 0, Qt::AlignHCenter);

    auto* footnote = centredText(qs(L("langDonateFootnote")), TextStyle::caption, this);
    makeSecondary(*footnote);
    column->addWidget(footnote);
}

// QDialog also comes here for Escape and for closing the visible window. With onClose_ set the
// base class is not called, so the dialog does not hide by itself: the callback has to end it.
void DonationView::reject() {
    if (onClose_)
        onClose_();
    else
        QDialog::reject();
}

}  // namespace sw::ui
