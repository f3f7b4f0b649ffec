// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The request for a voluntary donation: logo with a heart, title, message, the button that
// opens the donation page, a "Maybe later" button and a footnote. It is shown as a
// window-modal sheet over the main window (see `AppWindows`).

#include <QDialog>
#include <QUrl>
#include <functional>
#include <optional>

class QPushButton;

namespace sw::ui {

// The donation page of this build, when it is an https address; absent otherwise, so a
// misconfigured build never hands an unsafe address to the browser.
[[nodiscard]] std::optional<QUrl> donationUrl();

class DonationView final : public QDialog {
    Q_OBJECT
  public:
    // `openUrl` hands the page to the browser; `onClose` ends the sheet. The donate button
    // calls both, in this order; "Maybe later" and Escape only `onClose`.
    DonationView(std::function<void(const QUrl&)> openUrl, std::function<void()> onClose,
                 QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* donateButton() const { return donateButton_; }
    [[nodiscard]] QPushButton* laterButton() const { return laterButton_; }

  protected:
    void reject() override;

  private:
    std::function<void(const QUrl&)> openUrl_;
    std::function<void()> onClose_;
    QPushButton* donateButton_;
    QPushButton* laterButton_;
};

}  // namespace sw::ui
