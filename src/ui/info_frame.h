// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Building blocks shared by the manual, the release notes, the About window and the donation
// sheet: the product logo, rounded cards, the header with logo and version, the close bar, and
// the plain top-level window that hosts such a view.

#include <QFont>
#include <QFrame>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace sw::ui {

// Resource paths of the bundled logos.
inline constexpr const char* kProductLogo = ":/logo/schleierwerk.svg";
inline constexpr const char* kMakerLogoForLightBackground = ":/logo/maker-light.svg";
inline constexpr const char* kMakerLogoForDarkBackground = ":/logo/maker-dark.svg";

// Text sizes relative to the body font, in the roles the windows use.
enum class TextStyle { title2, title3, headline, body, callout, caption, caption2 };
[[nodiscard]] QFont styledFont(const QFont& base, TextStyle style);
// Sets a label's font to `style` and shows it as plain text (never as rich text).
void styleLabel(QLabel& label, TextStyle style);

// An SVG picture drawn into a fixed box, keeping its aspect ratio, with an optional soft shadow.
class SvgImage final : public QWidget {
    Q_OBJECT
  public:
    SvgImage(QString resource, QSize size, QWidget* parent = nullptr);
    void setResource(QString resource);
    void setShadow(qreal opacity, qreal radius, qreal offsetY);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString resource_;
};

// A rounded panel on a faint fill of the text colour; with `accentBorder`, a thin accent line
// inside its edge.
class CardFrame final : public QFrame {
    Q_OBJECT
  public:
    CardFrame(qreal fillStrength, int radius, bool accentBorder, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    qreal fillStrength_;
    int radius_;
    bool accentBorder_;
};

// The logo, the window's title and "product · Version x".
class InfoHeader final : public QWidget {
    Q_OBJECT
  public:
    explicit InfoHeader(const QString& title, QWidget* parent = nullptr);
};

// A bar with one Close button on the right; the button is the default button.
class CloseBar final : public QWidget {
    Q_OBJECT
  public:
    explicit CloseBar(std::function<void()> onClose, QWidget* parent = nullptr);
    [[nodiscard]] QPushButton* button() const { return button_; }

  private:
    QPushButton* button_;
};

// A read-only information window (manual, release notes): header, scrolling body, close bar.
// Closing hides it; the next request shows the same window with its scroll position.
class InfoWindow final : public QWidget {
    Q_OBJECT
  public:
    // `body` is the content of the scroll area; the window takes it.
    InfoWindow(const QString& title, QWidget* body, QSize size, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    CloseBar* closeBar_;
};

}  // namespace sw::ui
