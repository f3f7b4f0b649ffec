// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The settings window: an E-mail page (whether and to whom a new e-mail is addressed) and an
// Updates page (the check at launch, the release notes). Every change is written to the
// preferences store at once; there is no apply step. The pages follow changes that other
// windows make to the same keys, and re-read the store each time the window is shown.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace sw {
class PreferencesStore;
}

namespace sw::ui {

class EmailSettingsPage final : public QWidget {
    Q_OBJECT
  public:
    EmailSettingsPage(PreferencesStore& store, QString defaultAddress, QWidget* parent = nullptr);

    // Runs the migration of the older preference, then reads the list, the selection and the
    // toggle from the store and shows them. The typed address is kept.
    void reload();

    // Appends the typed address (trimmed), selects it, stores both and empties the field,
    // keeping the focus in it. Does nothing while the address is invalid or a duplicate.
    void addAddress();
    // Removes `address` from the list; the default becomes the selection if it was selected.
    void deleteAddress(const QString& address);
    // Selects `address` and stores it.
    void selectAddress(const QString& address);

    // What the page shows, for tests and screenshots.
    [[nodiscard]] QStringList shownAddresses() const;  // default first
    [[nodiscard]] QString selectedAddress() const { return selected_; }
    [[nodiscard]] QString warningText() const;  // empty while no warning is shown
    [[nodiscard]] QLineEdit* newAddressField() const { return newAddress_; }
    [[nodiscard]] QPushButton* addButton() const { return addButton_; }
    [[nodiscard]] QCheckBox* useRecipientToggle() const { return useRecipient_; }
    [[nodiscard]] QWidget* recipientList() const { return listFrame_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void storeChanged(const QString& key);
    void rebuildRows();
    void updateInputState();
    void updateEnabledState();
    // Writes through the store; on failure the page shows the store's message.
    template <typename Write>
    void write(Write&& operation);

    PreferencesStore& store_;
    QString defaultAddress_;
    QStringList addresses_;
    QString selected_;
    bool writing_ = false;
    QString writeError_;

    QCheckBox* useRecipient_;
    QWidget* listFrame_;
    QVBoxLayout* rows_;
    QWidget* addRow_;
    QLineEdit* newAddress_;
    QPushButton* addButton_;
    QWidget* warning_;
    QLabel* warningIcon_;
    QLabel* warningLabel_;
};

class UpdateSettingsPage final : public QWidget {
    Q_OBJECT
  public:
    UpdateSettingsPage(PreferencesStore& store, std::function<void()> showReleaseNotes,
                       std::function<void()> checkForUpdates, QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* checkAtLaunchToggle() const { return checkAtLaunch_; }
    [[nodiscard]] QPushButton* checkNowButton() const { return checkNow_; }
    void reload();

  private:
    PreferencesStore& store_;
    QCheckBox* checkAtLaunch_;
    QPushButton* checkNow_;
};

class SettingsWindow final : public QWidget {
    Q_OBJECT
  public:
    SettingsWindow(PreferencesStore& store, QString defaultAddress,
                   std::function<void()> showReleaseNotes,
                   std::function<void()> checkForUpdates = {}, QWidget* parent = nullptr);
    [[nodiscard]] EmailSettingsPage* emailPage() const { return emailPage_; }
    [[nodiscard]] UpdateSettingsPage* updatePage() const { return updatePage_; }
    [[nodiscard]] QTabWidget* tabs() const { return tabs_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTabWidget* tabs_;
    EmailSettingsPage* emailPage_;
    UpdateSettingsPage* updatePage_;
};

}  // namespace sw::ui
