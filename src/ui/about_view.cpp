// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/about_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/qt_text.h"
#include "product/product_settings.h"
#include "ui/about_text.h"
#include "ui/close_shortcuts.h"
#include "ui/icons.h"
#include "ui/info_frame.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {

// Builds the whole About content once in the constructor; later events change only the version
// line, the copy button, the maker logo and the look of the links. The first three have update
// methods that derive what is shown from a flag or the palette, so a handler changes the state
// first and then calls the update. Clicks on the version label and the logo arrive through the
// event filter, clicks on buttons through signals. Addresses pass through openAddress to the
// injected opener. AboutWindow wraps the view in a top-level window that takes its size from the
// layout.
constexpr int kCopiedFeedbackMs = 2000;

// Lightness runs from 0 to 255 and the split is in the middle: a window colour of #202020 gives 32
// and counts as dark, #f0f0f0 gives 240 and counts as light.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// A link-styled button: accent colour (kept readable on the window background), underlined
// under the pointer, outlined while it has the keyboard focus.
class HoverLink final : public QPushButton {
  public:
    HoverLink(const QString& title, Symbol symbol, QWidget* parent)
        : QPushButton(parent), symbol_(symbol) {
        setText(title);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setFont(styledFont(font(), TextStyle::callout));
        setIconSize(QSize(14, 14));
        applyColours();
    }

  protected:
    void enterEvent(QEnterEvent* event) override {
        setUnderline(true);
        QPushButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        setUnderline(false);
        QPushButton::leaveEvent(event);
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        // Listens for the application's palette change, not the widget's own: applyColours calls
        // setPalette, which sends this button a PaletteChange, and reacting to that would call it
        // again from within itself.
        if (event->type() == QEvent::ApplicationPaletteChange)
            applyColours();
    }

  private:
    void setUnderline(bool on) {
        // Works on a copy of the current font, so the size and weight set in the constructor
        // survive the change of underline.
        QFont f = font();
        f.setUnderline(on);
        setFont(f);
    }
    void applyColours() {
        // Starts from the application's palette because the button's own palette already carries
        // the ButtonText colour set by an earlier call.
        const QColor color = accentTextColor(QApplication::palette());
        setIcon(symbolIcon(symbol_, color));
        QPalette p = palette();
        p.setColor(QPalette::ButtonText, color);
        setPalette(p);
        setStyleSheet(linkStyleSheet(color, true));
    }

    Symbol symbol_;
};

// Returns a layout without a parent: the caller must add it to another layout, which then owns it.
// The two labels belong to `parent`, which must not be null because its palette is read.
QHBoxLayout* factRow(Symbol symbol, const QString& text, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* icon = new QLabel(parent);
    icon->setPixmap(
        symbolPixmap(symbol, secondaryColor(parent->palette()), 15, icon->devicePixelRatioF()));
    // The column is fixed and a little wider than the 15-pixel symbol, so the texts of stacked
    // rows start at the same x whatever the symbol's shape.
    icon->setFixedWidth(18);
    icon->setAlignment(Qt::AlignCenter);
    row->addWidget(icon);
    auto* label = new QLabel(text, parent);
    styleLabel(*label, TextStyle::callout);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    // The stretch gives the text all the remaining width, which is what its word wrap works
    // against.
    row->addWidget(label, 1);
    return row;
}

}  // namespace

UrlOpener systemUrlOpener() {
    return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

void openAddress(const UrlOpener& opener, const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // Validity alone is not enough: a bare word such as "about" parses as a valid relative URL and
    // is stopped by the missing scheme. The opener is tested too, since calling an empty
    // std::function throws.
    if (!url.isValid() || url.scheme().isEmpty() || !opener)
        return;
    opener(url);
}

AboutView::AboutView(SystemInfo info, UrlOpener openUrl, QDate today, QWidget* parent)
    : QWidget(parent), openUrl_(std::move(openUrl)) {
    const QString product = qs(appDisplayName());
    // Composed once, with the build included, so the copied text is the same whichever form the
    // version line shows.
    systemText_ =
        systemInfoText(product + u' ' + versionWithBuild(executableModificationTime()), info);
    setFixedWidth(440);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 34, 0, 0);
    column->setSpacing(0);

    // Header
    auto* header = new QVBoxLayout;
    header->setSpacing(8);
    auto* logo = new SvgImage(QString::fromLatin1(kProductLogo), QSize(112, 112), this);
    logo->setShadow(0.18, 10, 5);
    header->addWidget(logo, 0, Qt::AlignHCenter);
    header->addSpacing(4);
    auto* name = new QLabel(product, this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(18);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setTextFormat(Qt::PlainText);
    header->addWidget(name, 0, Qt::AlignHCenter);
    // Stays without text until updateVersionLine runs at the end of the constructor.
    versionLine_ = new QLabel(this);
    styleLabel(*versionLine_, TextStyle::callout);
    makeSecondary(*versionLine_);
    versionLine_->setToolTip(qs(L("langShowBuild")));
    versionLine_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter picks up the mouse release instead.
    versionLine_->installEventFilter(this);
    header->addWidget(versionLine_, 0, Qt::AlignHCenter);
    auto* description = new QLabel(qs(L("langAboutText")), this);
    styleLabel(*description, TextStyle::callout);
    makeSecondary(*description);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter);
    description->setContentsMargins(26, 6, 26, 0);
    header->addWidget(description);
    column->addLayout(header);
    column->addSpacing(20);

    // Device box
    auto* deviceBox = new CardFrame(0.45, 12, false, this);
    auto* device = new QVBoxLayout(deviceBox);
    device->setContentsMargins(14, 14, 14, 14);
    device->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    auto* deviceTitle = new QLabel(qs(L("langThisDevice")), deviceBox);
    styleLabel(*deviceTitle, TextStyle::headline);
    titleRow->addWidget(deviceTitle);
    titleRow->addStretch(1);
    copyButton_ = new QPushButton(deviceBox);
    copyButton_->setFlat(true);
    copyButton_->setFont(styledFont(copyButton_->font(), TextStyle::caption));
    copyButton_->setIconSize(QSize(13, 13));
    connect(copyButton_, &QPushButton::clicked, this, &AboutView::copyInfo);
    titleRow->addWidget(copyButton_);
    device->addLayout(titleRow);
    device->addLayout(factRow(Symbol::computer, osLine(info), deviceBox));
    // The row is left out when the processor is unknown or empty; the first test must come first
    // because the second dereferences the value.
    if (info.processor && !info.processor->isEmpty())
        device->addLayout(factRow(Symbol::cpu, *info.processor, deviceBox));
    // The separator is added only after a non-empty memory text: "16 GB" and "Model" give "16 GB ·
    // Model", while an empty memory text gives just "Model".
    QString memoryAndModel = memoryText(info);
    if (!memoryAndModel.isEmpty())
        memoryAndModel += QStringLiteral(" · ");
    memoryAndModel += modelText(info);
    device->addLayout(factRow(Symbol::memorychip, memoryAndModel, deviceBox));
    auto* deviceWrap = new QHBoxLayout;
    deviceWrap->setContentsMargins(22, 0, 22, 0);
    deviceWrap->addWidget(deviceBox);
    column->addLayout(deviceWrap);
    column->addSpacing(12);

    // Maker box
    const QString site = qs(product::kMakerWebsite);
    const QString mail = qs(product::kSupportEmail);
    const QString productPage = qs(product::kProductPage);
    auto* makerBox = new CardFrame(0.45, 12, false, this);
    auto* maker = new QHBoxLayout(makerBox);
    maker->setContentsMargins(14, 14, 14, 14);
    maker->setSpacing(16);
    // Created without a resource; updateMakerLogo picks the one that fits the background, so it
    // has to run after this assignment.
    makerLogo_ = new SvgImage(QString(), QSize(46, 46), makerBox);
    makerLogo_->setCursor(Qt::PointingHandCursor);
    makerLogo_->setToolTip(site);
    makerLogo_->installEventFilter(this);
    makerLogo_->setAccessibleName(site);
    updateMakerLogo();
    maker->addWidget(makerLogo_, 0, Qt::AlignVCenter);
    maker->addStretch(1);
    auto* links = new QVBoxLayout;
    links->setSpacing(5);
    // host() is empty when the address has no scheme to parse, and the link then shows the whole
    // address as its title.
    const QString host = QUrl(site).host();
    const QString mailto = QStringLiteral("mailto:") + mail;
    const struct {
        QString title;
        Symbol symbol;
        QString address;
    } linkRows[] = {
        {host.isEmpty() ? site : host, Symbol::globe, site},
        {mail, Symbol::envelope, mailto},
        {qs(L("langProductPage")), Symbol::safari, productPage},
    };
    for (const auto& link : linkRows) {
        auto* button = new HoverLink(link.title, link.symbol, makerBox);
        button->setToolTip(link.address);
        // The address is captured by value because linkRows is gone once the constructor returns,
        // while the click comes later. The opener is read through `this` at the time of the click.
        connect(button, &QPushButton::clicked, this,
                [this, address = link.address] { openAddress(openUrl_, address); });
        links->addWidget(button, 0, Qt::AlignLeft);
    }
    maker->addLayout(links);
    auto* makerWrap = new QHBoxLayout;
    makerWrap->setContentsMargins(22, 0, 22, 0);
    makerWrap->addWidget(makerBox);
    column->addLayout(makerWrap);

    // Footer
    column->addSpacing(16);
    auto* footer = new QLabel(copyrightLine(today), this);
    styleLabel(*footer, TextStyle::caption);
    makeSecondary(*footer);
    column->addWidget(footer, 0, Qt::AlignHCenter);
    column->addSpacing(16);

    // Both updates dereference their widgets without a null test, so they can run only after the
    // version label and the copy button exist.
    updateVersionLine();
    updateCopyButton();
}

void AboutView::toggleBuild() {
    showBuild_ = !showBuild_;
    updateVersionLine();
}

void AboutView::copyInfo() {
    QGuiApplication::clipboard()->setText(systemText_);
    copied_ = true;
    updateCopyButton();
    // Each click resets the feedback two seconds after itself.
    QTimer::singleShot(kCopiedFeedbackMs, this, [this] {
        // The view is the timer's context object, so this is not run once the view has been
        // destroyed.
        copied_ = false;
        updateCopyButton();
    });
}

bool AboutView::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // Acting on the left button's release and returning true ends the handling there; other
    // buttons fall through to the base class.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == versionLine_) {
            toggleBuild();
            return true;
        }
        if (watched == makerLogo_) {
            openAddress(openUrl_, qs(product::kMakerWebsite));
            return true;
        }
    }
    if (watched == makerLogo_ &&
        (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        // setGraphicsEffect takes ownership and deletes the effect set before, so a new one on
        // each Enter and Leave does not pile up. The event itself still goes on to the logo.
        auto* effect = new QGraphicsOpacityEffect(makerLogo_);
        effect->setOpacity(event->type() == QEvent::Enter ? 0.7 : 1.0);
        makerLogo_->setGraphicsEffect(effect);
    }
    return QWidget::eventFilter(watched, event);
}

void AboutView::changeEvent(QEvent* event) {
    // When this event arrives, palette() already returns the new colours, so the logo can be
    // chosen again straight away.
    if (event->type() == QEvent::PaletteChange)
        updateMakerLogo();
    QWidget::changeEvent(event);
}

void AboutView::updateVersionLine() {
    versionLine_->setText(showBuild_ ? versionWithBuild(executableModificationTime())
                                     : qs(LF("langVersion", appVersion())));
}

void AboutView::updateCopyButton() {
    // Text and icon are both derived from copied_, so they change together.
    copyButton_->setText(qs(L(copied_ ? "langCopied" : "langCopyInfo")));
    copyButton_->setIcon(symbolIcon(copied_ ? Symbol::checkmark : Symbol::docOnDoc));
}

void AboutView::updateMakerLogo() {
    // The null test covers a palette change that arrives before the constructor has created the
    // logo.
    if (makerLogo_)
        makerLogo_->setResource(QString::fromLatin1(
            isDark(palette()) ? kMakerLogoForDarkBackground : kMakerLogoForLightBackground));
}

// Requests only a title and a close button for the window. The view is created as its child, so
// the window owns it.
AboutWindow::AboutWindow(SystemInfo info, UrlOpener openUrl, QDate today, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      view_(new AboutView(std::move(info), std::move(openUrl), today, this)) {
    setWindowTitle(qs(LF("langAbout", appDisplayName())));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    // Keeps the window at the layout's size hint and resizes it when that changes; the view's
    // width is fixed at 440, so only the height can follow its content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    addCloseShortcuts(*this);
}

}  // namespace sw::ui
