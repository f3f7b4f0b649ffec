// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

namespace sw::ui {

namespace {

// Turns symbols into tinted pictures and works out the colours that go with them. A symbol leads
// through the table to an SVG resource, whose text is recoloured, parsed and cached; both the
// icons and the single pixmaps are painted from that cache. Icons without a fixed colour look up
// the application palette whenever they are drawn, while a pixmap keeps the colour it was made
// with. The colour functions at the end blend colours and shift them towards black or white until
// they reach a wanted contrast.
struct SymbolFile {
    Symbol symbol;
    const char* file;  // in resources/icons
};

// The one table of symbols and their pictures.
constexpr std::array kSymbolFiles = {
    SymbolFile{Symbol::folder, "folder-open.svg"},
    SymbolFile{Symbol::squareAndArrowDown, "download.svg"},
    SymbolFile{Symbol::envelope, "mail.svg"},
    SymbolFile{Symbol::tablecells, "table.svg"},
    SymbolFile{Symbol::doc, "file-text.svg"},
    SymbolFile{Symbol::chevronRight, "chevron-right.svg"},
    SymbolFile{Symbol::eyeSlash, "eye-off.svg"},
    SymbolFile{Symbol::eyeSlashFill, "eye-off.svg"},
    SymbolFile{Symbol::eye, "eye.svg"},
    SymbolFile{Symbol::sliderHorizontal3, "adjustments-horizontal.svg"},
    SymbolFile{Symbol::squareAndArrowUp, "file-export.svg"},
    SymbolFile{Symbol::lockShield, "shield-lock.svg"},
    SymbolFile{Symbol::docBadgePlus, "file-plus.svg"},
    SymbolFile{Symbol::arrowDownCircle, "circle-arrow-down.svg"},
    SymbolFile{Symbol::calendar, "calendar.svg"},
    SymbolFile{Symbol::checkmarkCircleFill, "circle-check-filled.svg"},
    SymbolFile{Symbol::circleFill, "point-filled.svg"},
    SymbolFile{Symbol::largecircleFillCircle, "circle-dot-filled.svg"},
    SymbolFile{Symbol::circle, "circle.svg"},
    SymbolFile{Symbol::lockFill, "lock-filled.svg"},
    SymbolFile{Symbol::trash, "trash.svg"},
    SymbolFile{Symbol::exclamationmarkTriangle, "alert-triangle.svg"},
    SymbolFile{Symbol::docOnDoc, "copy.svg"},
    SymbolFile{Symbol::checkmark, "check.svg"},
    SymbolFile{Symbol::computer, "device-desktop.svg"},
    SymbolFile{Symbol::cpu, "cpu.svg"},
    SymbolFile{Symbol::memorychip, "memory.svg"},
    SymbolFile{Symbol::globe, "world.svg"},
    SymbolFile{Symbol::safari, "compass.svg"},
    SymbolFile{Symbol::heartFill, "heart-filled.svg"},
};

// The symbol's SVG with its strokes and fills in `color`. Renderers are parsed once per symbol
// and colour and kept: the header paints the same few icons for every visible column.
QSvgRenderer& renderer(Symbol symbol, const QColor& color) {
    // Entries are never removed, so the cache grows with the number of different pictures and
    // colours. The shared pointer keeps each renderer at its address when the hash grows, so
    // returned references stay valid.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    const QString path = symbolResource(symbol);
    // The path is the key, not the symbol: eyeSlash and eyeSlashFill name the same file and share
    // a renderer.
    const QString key = path + color.name(QColor::HexArgb);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return **found;
    QFile file(path);
    QByteArray svg;
    // A resource that cannot be opened leaves the data empty. The renderer made from it is
    // invalid, draws nothing and is cached like the others.
    if (file.open(QIODevice::ReadOnly))
        svg = file.readAll();
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    auto made = std::make_shared<QSvgRenderer>(svg);
    // Qt's SVG renderer ignores a colour's alpha in the hex form: apply it when painting.
    cache.insert(key, made);
    return *made;
}

// The alpha goes into the painter's opacity and the renderer gets the opaque colour. A colour at
// full strength and the same one at 40 % thus share one cache entry. Save and restore keep the
// caller's opacity unchanged.
void paintSymbol(QPainter& painter, const QRect& rect, Symbol symbol, const QColor& color) {
    painter.save();
    painter.setOpacity(painter.opacity() * color.alphaF());
    QColor opaque = color;
    opaque.setAlpha(255);
    renderer(symbol, opaque).render(&painter, QRectF(rect));
    painter.restore();
}

// Draws one symbol at whatever size is asked for. The fixed colour wins if there is one; otherwise
// the palette role decides.
class TintedSymbolEngine final : public QIconEngine {
  public:
    TintedSymbolEngine(Symbol symbol, QPalette::ColorRole role, std::optional<QColor> color)
        : symbol_(symbol), role_(role), color_(std::move(color)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        paintSymbol(*painter, squareIn(rect), symbol_, colorFor(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // The pixmap is filled in device pixels and gets its ratio only afterwards: a size of 16
        // at scale 2 is painted as 32 pixels and then measures 16. Setting the ratio first would
        // make the painter scale a second time.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            paintSymbol(painter, squareIn(QRect(QPoint(0, 0), size * scale)), symbol_,
                        colorFor(mode));
        }
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new TintedSymbolEngine(*this); }
    QString key() const override { return QStringLiteral("sw.tinted-symbol"); }

  private:
    // The largest centred square, so a symbol is not stretched: a 30 by 20 area at the origin
    // gives a square of 20 starting at x 5.
    static QRect squareIn(const QRect& rect) {
        const int side = std::min(rect.width(), rect.height());
        return {rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side,
                side};
    }

    QColor colorFor(QIcon::Mode mode) const {
        // Read at every drawing, so icons by role take on a new application palette without being
        // rebuilt.
        const QPalette palette = QGuiApplication::palette();
        if (color_) {
            // A fixed colour has no disabled variant in the palette, so it is faded to 40 % of its
            // own alpha. The selected state leaves it as it is.
            if (mode != QIcon::Disabled)
                return *color_;
            QColor faded = *color_;
            faded.setAlphaF(faded.alphaF() * 0.4f);
            return faded;
        }
        const QPalette::ColorGroup group =
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        if (mode == QIcon::Selected)
            return palette.color(group, QPalette::HighlightedText);
        return palette.color(group, role_);
    }

    Symbol symbol_;
    QPalette::ColorRole role_;
    std::optional<QColor> color_;
};

}  // namespace

// Gives an empty path for a symbol that the table lacks, so a new symbol needs an entry there to
// be visible.
QString symbolResource(Symbol symbol) {
    for (const SymbolFile& entry : kSymbolFiles) {
        if (entry.symbol == symbol)
            return QStringLiteral(":/icons/") + QLatin1StringView(entry.file);
    }
    return {};
}

// QIcon takes ownership of the engine.
QIcon symbolIcon(Symbol symbol, QPalette::ColorRole role) {
    return QIcon(new TintedSymbolEngine(symbol, role, std::nullopt));
}

QIcon symbolIcon(Symbol symbol, const QColor& color) {
    // The role is only a filler here, as the colour takes precedence.
    return QIcon(new TintedSymbolEngine(symbol, QPalette::ButtonText, color));
}

// The size is in layout units: 56 at a ratio of 2 gives 112 pixels that still measure 56. Callers
// must make a new pixmap when the palette or the ratio changes.
QPixmap symbolPixmap(Symbol symbol, const QColor& color, int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSymbol(painter, QRect(QPoint(0, 0), QSize(size, size) * devicePixelRatio), symbol,
                    color);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QColor accentColor(const QPalette& palette) {
    // The active group is read even for an inactive or disabled widget, so the accent stays the
    // same in all of them.
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QColor accentTextColor(const QPalette& palette) {
    return readableOn(accentColor(palette), palette.color(QPalette::Active, QPalette::Window));
}

QColor secondaryColor(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor back = palette.color(QPalette::Active, QPalette::Window);
    // The text colour at 62 % over the window: black on white becomes a grey of about 97 of 255.
    // It is strengthened again if that leaves too little contrast.
    return readableOn(blendOver(text, 0.62, back), back);
}

namespace {

// Undoes the sRGB transfer curve, because luminance has to be summed from linear light.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

}  // namespace

// The order of the colours does not matter. The result runs from 1 for equal luminance to 21 for
// black against white.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Only the given alpha counts; the colours' own alpha is ignored and the result is opaque.
QColor blendOver(const QColor& top, qreal alpha, const QColor& base) {
    const QColor t = top.toRgb();
    const QColor b = base.toRgb();
    const auto mix = [alpha](float x, float y) {
        return static_cast<float>(x * alpha + y * (1 - alpha));
    };
    return QColor::fromRgbF(mix(t.redF(), b.redF()), mix(t.greenF(), b.greenF()),
                            mix(t.blueF(), b.blueF()));
}

// Returns the wanted colour untouched if its contrast suffices. Otherwise it moves towards black
// or white, whichever stands out more against the background: yellow on white is darkened, for
// example.
QColor readableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (contrastRatio(wanted, background) >= minimum)
        return wanted;
    const QColor target =
        contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background)
            ? QColor(Qt::black)
            : QColor(Qt::white);
    // Small steps keep the hue as close to the wanted one as the contrast allows.
    for (int step = 1; step <= 20; ++step) {
        // Each step moves another 5 % from the wanted colour to the target, so the first one that
        // passes is the smallest change found. Step 20 is the target itself.
        const QColor moved = blendOver(target, step / 20.0, wanted);
        if (contrastRatio(moved, background) >= minimum)
            return moved;
    }
    // Reached only when not even black or white gives the minimum; this is then the best contrast
    // there is.
    return target;
}

}  // namespace sw::ui
