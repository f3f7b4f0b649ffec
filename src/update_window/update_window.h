// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The update window: runs a check and shows its outcome, offers a newer version with its
// release notes, shows the download and the installation, reports failures, and holds the
// switch for the check at launch. A view of UpdateViewModel: it holds no state of its own
// beyond what it shows. Closing the window hides it and stops a running download; a check or
// an installation goes on. Main thread only.

#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>
#include <memory>

#include "update/update_view_model.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace sw {
class PreferencesStore;
}

namespace sw::ui {

class StatusCard;

class UpdateWindow final : public QWidget {
    Q_OBJECT
  public:
    UpdateWindow(update::UpdateModelServices services, PreferencesStore& store,
                 QWidget* parent = nullptr);
    ~UpdateWindow() override;

    [[nodiscard]] update::UpdateViewModel& model() { return *model_; }

    // Shows the window (centred on the screen when it was hidden) and starts a check.
    void showAndCheck();
    // Offers `product` without a new check and brings the window to the front; does nothing
    // while a check, download or installation runs.
    void showAvailable(const update::ProductData& product);

    // What the window shows, for tests and screenshots.
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QString detail() const;
    [[nodiscard]] QList<QPushButton*> stateButtons() const { return buttons_; }
    [[nodiscard]] QPushButton* productPageButton() const { return productPage_; }
    [[nodiscard]] QProgressBar* progressBar() const;
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] QStringList releaseNoteLines() const;
    [[nodiscard]] bool releaseNotesShown() const;
    [[nodiscard]] QCheckBox* checkAtLaunchToggle() const { return checkAtLaunch_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void sync();
    void rebuildButtons();
    void rebuildReleaseNotes();
    void resizeForState();
    QPushButton* addButton(const QString& text, bool primary);

    PreferencesStore& store_;
    std::unique_ptr<update::UpdateViewModel> model_;
    update::UpdateState shown_;  // what the widgets were last built for
    bool built_ = false;

    StatusCard* card_;
    QWidget* notesBlock_;
    QVBoxLayout* notesRows_;
    QScrollArea* notesScroll_;
    QCheckBox* checkAtLaunch_;
    QHBoxLayout* buttonRow_;
    QPushButton* productPage_;
    QList<QPushButton*> buttons_;
    QPointer<QPushButton> cancelButton_;  // the one Escape presses
    QPropertyAnimation heightAnimation_;
};

}  // namespace sw::ui
