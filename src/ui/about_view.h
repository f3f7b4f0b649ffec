// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The About window's content: logo, name and version (a click shows build and date), a short
// description, this computer's facts with a copy button, the maker's logo and links, and the
// copyright line.

#include <QDate>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "ui/system_info.h"

class QLabel;
class QPushButton;

namespace sw::ui {

class SvgImage;

// Opens an address with the system (browser, mail program). Injected so tests open nothing.
using UrlOpener = std::function<void(const QUrl&)>;
[[nodiscard]] UrlOpener systemUrlOpener();

// Opens `text` as a URL when it forms one with a scheme; anything else does nothing.
void openAddress(const UrlOpener& opener, const QString& text);

class AboutView final : public QWidget {
    Q_OBJECT
  public:
    AboutView(SystemInfo info, UrlOpener openUrl, QDate today, QWidget* parent = nullptr);

    [[nodiscard]] bool showsBuild() const { return showBuild_; }
    [[nodiscard]] bool showsCopied() const { return copied_; }
    [[nodiscard]] QPushButton* copyButton() const { return copyButton_; }
    [[nodiscard]] QString copiedText() const { return systemText_; }

    // Toggles between the short version line and the one with build and date.
    void toggleBuild();
    // Puts the system facts on the clipboard and says "Copied" for two seconds.
    void copyInfo();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void updateVersionLine();
    void updateCopyButton();
    void updateMakerLogo();

    UrlOpener openUrl_;
    QString systemText_;
    bool showBuild_ = false;
    bool copied_ = false;
    QLabel* versionLine_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    SvgImage* makerLogo_ = nullptr;
};

// The About window: a fixed-size top-level window titled "About <product>".
class AboutWindow final : public QWidget {
    Q_OBJECT
  public:
    AboutWindow(SystemInfo info, UrlOpener openUrl, QDate today, QWidget* parent = nullptr);
    [[nodiscard]] AboutView* view() const { return view_; }

  private:
    AboutView* view_;
};

}  // namespace sw::ui
