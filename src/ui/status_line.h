// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The document model's status message in the window's status bar: one line, shortened at its
// end when the window is too narrow, with the whole message as its tooltip. It has a place of
// its own, so a long message never pushes the sidebar's buttons away.

#include <QLabel>
#include <QString>

namespace sw::ui {

class StatusLine final : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows `message` (plain text; its line breaks become spaces); empty clears the line.
    void setMessage(const QString& message);
    [[nodiscard]] const QString& message() const { return message_; }

    // As wide as the whole message on one line; it shrinks (and is cut) below that.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();

    QString message_;
};

}  // namespace sw::ui
