// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The pictures of the user interface. Each symbol the views name maps to one bundled SVG (an
// outline icon drawn with `currentColor`), compiled in as a Qt resource. Icons are tinted when
// they are painted, so they follow the palette: a dark theme gets light strokes.

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QString>

namespace sw::ui {

enum class Symbol {
    folder,              // Open
    squareAndArrowDown,  // Save in the toolbar
    envelope,            // E-mail
    tablecells,          // the drop zone
    doc,                 // the file group
    chevronRight,        // the column list's disclosure
    eyeSlash,            // the column group
    eyeSlashFill,        // a selected column's header cell
    eye,                 // an unselected column's header cell
    sliderHorizontal3,   // the options group
    squareAndArrowUp,    // the export group
    lockShield,          // the Save button of the sidebar
    // The auxiliary windows
    docBadgePlus,             // manual: opening a file
    arrowDownCircle,          // manual and settings: updates
    calendar,                 // a release's date
    checkmarkCircleFill,      // a release's top-level bullet
    circleFill,               // a release's inner bullet (a dot)
    largecircleFillCircle,    // the selected recipient
    circle,                   // a recipient that is not selected
    lockFill,                 // the default recipient, which cannot be deleted
    trash,                    // delete a recipient
    exclamationmarkTriangle,  // an input warning
    docOnDoc,                 // copy the system information
    checkmark,                // copied
    computer,                 // the operating system line
    cpu,                      // the processor line
    memorychip,               // the memory and model line
    globe,                    // the maker's web site
    safari,                   // the product page
    heartFill,                // the donation request
};

// The resource path of the symbol's SVG (":/icons/....svg").
[[nodiscard]] QString symbolResource(Symbol symbol);

// An icon of `symbol` painted in the application palette's colour for `role` at the time it is
// painted (the disabled group's colour for a disabled control).
[[nodiscard]] QIcon symbolIcon(Symbol symbol, QPalette::ColorRole role = QPalette::ButtonText);
// An icon of `symbol` always painted in `color`.
[[nodiscard]] QIcon symbolIcon(Symbol symbol, const QColor& color);

// The symbol drawn in `color` into a pixmap of `size` device-independent pixels.
[[nodiscard]] QPixmap symbolPixmap(Symbol symbol, const QColor& color, int size,
                                   qreal devicePixelRatio = 1.0);

// Semantic colours of the platform's palette.
// The accent: the selection colour (for fills, outlines and symbols).
[[nodiscard]] QColor accentColor(const QPalette& palette);
// The accent for text on the window background (links, notes): the accent, darkened or
// lightened as far as needed to keep the contrast that body text needs.
[[nodiscard]] QColor accentTextColor(const QPalette& palette);
// Secondary text: the window text blended towards the window background, as far as the
// contrast that body text needs allows.
[[nodiscard]] QColor secondaryColor(const QPalette& palette);

// The least contrast ratio of text against its background: 4.5 : 1, the WCAG AA level for
// body text.
inline constexpr double kMinimumTextContrast = 4.5;
// The contrast ratio of two colours as WCAG 2 defines it, from 1 (equal luminance) to 21
// (black on white). Alpha is ignored: pass colours already composed over their background.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);
// `wanted`, moved towards black or white (whichever lies further from `background`) just far
// enough to reach `minimum` against `background`; `wanted` itself when it does already.
[[nodiscard]] QColor readableOn(const QColor& wanted, const QColor& background,
                                double minimum = kMinimumTextContrast);
// `top` at opacity `alpha` composed over the opaque `base`.
[[nodiscard]] QColor blendOver(const QColor& top, qreal alpha, const QColor& base);

}  // namespace sw::ui
