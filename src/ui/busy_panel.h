// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The panel shown over the content while the document model is busy: "Please wait…", a
// progress bar (a fraction when the model knows one, else running back and forth) and a Cancel
// button. It covers the window's content so nothing under it can be clicked meanwhile.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "document/document_model.h"

namespace sw::ui {

class BusyPanel final : public QWidget {
    Q_OBJECT
  public:
    // Covers `parent` entirely (following its size); shown while `document` is busy.
    BusyPanel(DocumentModel& document, QWidget* parent);

    [[nodiscard]] QProgressBar* progressBar() const { return bar_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QWidget* card() const { return card_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void sync();
    void syncProgress();

    DocumentModel& document_;
    QWidget* card_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

}  // namespace sw::ui
