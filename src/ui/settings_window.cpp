// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/settings_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "document/qt_text.h"
#include "document/recipients.h"
#include "ui/close_shortcuts.h"
#include "ui/icons.h"
#include "ui/info_frame.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {

// Shows the e-mail recipients and the update check on two tabs and stores changes as they are
// made. On the e-mail page an action first changes addresses_ or selected_, then stores it through
// write, then rebuilds the rows and the warning from those members. While write runs, writing_
// keeps the store's changed signal from leading back into reload; changes made elsewhere do reload
// the page. The default address is held apart from addresses_ and put in front when the rows are
// built. The update page holds one stored toggle and two buttons that run callbacks given by the
// owner.
constexpr qreal kDisabledListOpacity = 0.55;
const QColor kWarningOrange(230, 126, 0);

// `color` drawn at `opacity` over the list's background.
QColor faded(const QColor& color, const QPalette& palette, qreal opacity) {
    // The Active group is named outright, because a disabled widget's palette would otherwise
    // answer with its Disabled colours. Black over a white base at 0.55 gives 255 * 0.45 = 114.75,
    // cut to 114 per channel.
    const QColor back = palette.color(QPalette::Active, QPalette::Base);
    const auto mix = [opacity](int a, int b) {
        return static_cast<int>(a * opacity + b * (1 - opacity));
    };
    return QColor(mix(color.red(), back.red()), mix(color.green(), back.green()),
                  mix(color.blue(), back.blue()));
}

// One row of the recipient list. A click anywhere on it selects its address.
class RecipientRow final : public QFrame {
  public:
    // The opacity reaches only the pixmaps, which are drawn once with fixed colours. The address
    // label dims through the Disabled colours that updateEnabledState puts in the list's palette.
    // A change of selection or opacity therefore needs a new row.
    RecipientRow(const QString& address, bool isDefault, bool isSelected, bool alternate,
                 qreal opacity, std::function<void()> onSelect, std::function<void()> onDelete,
                 QWidget* parent)
        : QFrame(parent), onSelect_(std::move(onSelect)) {
        setAutoFillBackground(true);
        setBackgroundRole(alternate ? QPalette::AlternateBase : QPalette::Base);
        setAccessibleName(address);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(8);
        auto* mark = new QLabel(this);
        const QColor markColor = faded(
            isSelected ? accentColor(palette()) : secondaryColor(palette()), palette(), opacity);
        mark->setPixmap(symbolPixmap(isSelected ? Symbol::largecircleFillCircle : Symbol::circle,
                                     markColor, 16, devicePixelRatioF()));
        row->addWidget(mark);
        auto* text = new QLabel(address, this);
        // An address is user input, so it is shown literally and not tested for markup.
        text->setTextFormat(Qt::PlainText);
        row->addWidget(text, 1);
        // The default row gets a lock and an explanation in place of the delete button, so its
        // onDelete is never connected.
        if (isDefault) {
            auto* lock = new QLabel(this);
            lock->setPixmap(symbolPixmap(Symbol::lockFill,
                                         faded(secondaryColor(palette()), palette(), opacity), 11,
                                         devicePixelRatioF()));
            auto* standard = new QLabel(qs(L("langStandard")), this);
            styleLabel(*standard, TextStyle::caption);
            makeSecondary(*standard);
            const QString tip = qs(L("langDefaultCannotDelete"));
            lock->setToolTip(tip);
            standard->setToolTip(tip);
            row->addWidget(lock);
            row->addWidget(standard);
        } else {
            auto* trash = new QToolButton(this);
            trash->setAutoRaise(true);
            trash->setIcon(symbolIcon(Symbol::trash));
            trash->setIconSize(QSize(15, 15));
            trash->setToolTip(qs(L("langDeleteAddress")));
            trash->setAccessibleName(qs(L("langDeleteAddress")));
            // The callback moves into the connection and lives as long as the button does.
            connect(trash, &QToolButton::clicked, this,
                    [onDelete = std::move(onDelete)] { onDelete(); });
            row->addWidget(trash);
        }
        setMinimumHeight(28);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Releasing outside the row cancels the click. The labels leave mouse events to this
        // parent, so clicking the text selects too, while the delete button handles its own.
        // onSelect_ leads to rebuildRows, which hides this row but defers its deletion, so the
        // base call below still has a live object.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onSelect_();
        QFrame::mouseReleaseEvent(event);
    }

  private:
    std::function<void()> onSelect_;
};

QLabel* secondaryLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    styleLabel(*label, TextStyle::callout);
    makeSecondary(*label);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Success leaves writeError_ alone: when an action makes two writes and the first fails, the
// second must not wipe out the message. Actions that want a fresh start clear it before their
// first write. The flag is raised just for the call, so it covers changed signals sent while the
// operation runs.
template <typename Write>
void EmailSettingsPage::write(Write&& operation) {
    writing_ = true;
    const PreferencesWriteResult result = operation();
    writing_ = false;
    if (!result)
        writeError_ = result.error().description();
}

EmailSettingsPage::EmailSettingsPage(PreferencesStore& store, QString defaultAddress,
                                     QWidget* parent)
    : QWidget(parent), store_(store), defaultAddress_(std::move(defaultAddress)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    useRecipient_ = new QCheckBox(qs(L("langUseRecipient")), this);
    column->addWidget(useRecipient_);
    column->addWidget(secondaryLine(qs(LF("langUseRecipientInfo", L("langEmail"))), this));

    auto* scroll = new QScrollArea(this);
    scroll->setFixedHeight(150);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setBackgroundRole(QPalette::Base);
    auto* content = new QWidget(scroll);
    content->setBackgroundRole(QPalette::Base);
    content->setAutoFillBackground(true);
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // This stretch stays the last item for good. It pushes the rows to the top, and rebuildRows
    // counts on it when it empties the layout down to one item.
    rows_->addStretch(1);
    scroll->setWidget(content);
    // The list is switched on and off, and given its palette, through the scroll area, from which
    // the rows inherit both.
    listFrame_ = scroll;
    column->addWidget(scroll);

    addRow_ = new QWidget(this);
    auto* addLayout = new QHBoxLayout(addRow_);
    addLayout->setContentsMargins(0, 0, 0, 0);
    addLayout->setSpacing(8);
    newAddress_ = new QLineEdit(addRow_);
    newAddress_->setPlaceholderText(qs(L("langAddressPrompt")));
    newAddress_->setAccessibleName(qs(L("langNewAddress")));
    newAddress_->setToolTip(qs(L("langNewAddress")));
    newAddress_->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText |
                                     Qt::ImhNoAutoUppercase);
    addButton_ = new QPushButton(qs(L("langAdd")), addRow_);
    addButton_->setAutoDefault(false);
    addLayout->addWidget(newAddress_, 1);
    addLayout->addWidget(addButton_);
    column->addWidget(addRow_);

    warning_ = new QWidget(this);
    auto* warningLayout = new QHBoxLayout(warning_);
    warningLayout->setContentsMargins(0, 0, 0, 0);
    warningLayout->setSpacing(6);
    warningIcon_ = new QLabel(warning_);
    warningIcon_->setPixmap(
        symbolPixmap(Symbol::exclamationmarkTriangle, kWarningOrange, 14, devicePixelRatioF()));
    warningLabel_ = new QLabel(warning_);
    styleLabel(*warningLabel_, TextStyle::callout);
    warningLabel_->setWordWrap(true);
    QPalette warningPalette = warningLabel_->palette();
    warningPalette.setColor(QPalette::WindowText, kWarningOrange);
    warningLabel_->setPalette(warningPalette);
    warningLayout->addWidget(warningIcon_, 0, Qt::AlignTop);
    warningLayout->addWidget(warningLabel_, 1);
    column->addWidget(warning_);
    column->addStretch(1);

    // The clicked signal comes from the user alone; setChecked in reload does not send it, so
    // loading the stored value does not write it back.
    connect(useRecipient_, &QCheckBox::clicked, this, [this](bool on) {
        write([&] { return store_.setBool(prefkey::emailUseRecipient, on); });
        updateEnabledState();
    });
    connect(newAddress_, &QLineEdit::textChanged, this, &EmailSettingsPage::updateInputState);
    connect(newAddress_, &QLineEdit::returnPressed, this, &EmailSettingsPage::addAddress);
    connect(addButton_, &QPushButton::clicked, this, &EmailSettingsPage::addAddress);
    connect(&store_, &PreferencesStore::changed, this, &EmailSettingsPage::storeChanged);

    // Comes last, since it fills the widgets created above.
    reload();
}

void EmailSettingsPage::reload() {
    // The migration may store the values read below, so it has to run first. Going through write
    // keeps its changes from calling reload again from inside reload.
    write([&] { return migrateLegacyRecipient(store_, defaultAddress_); });
    // A list that was never stored counts as empty, which leaves just the default address on show.
    addresses_ = store_.textList(prefkey::emailRecipientAddresses).value_or(QStringList());
    selected_ = selectedRecipient(store_, defaultAddress_);
    useRecipient_->setChecked(store_.boolOrDefault(prefkey::emailUseRecipient));
    // This also rebuilds the rows, so the addresses, the selection and the toggle must all be up
    // to date by now.
    updateEnabledState();
    updateInputState();
}

void EmailSettingsPage::storeChanged(const QString& key) {
    // The page's own writes are ignored: addAddress stores two keys in turn, and a reload between
    // them would read a half-stored state.
    if (writing_)
        return;
    if (key == prefkey::emailUseRecipient || key == prefkey::emailRecipientAddresses ||
        key == prefkey::emailSelectedRecipient || key == prefkey::emailLegacyRecipient)
        reload();
}

void EmailSettingsPage::showEvent(QShowEvent* event) {
    // Picks up the stored state whenever the page appears, which includes switching to its tab.
    // Changes held in memory after a failed write give way to the stored values here.
    reload();
    QWidget::showEvent(event);
}

void EmailSettingsPage::addAddress() {
    const QString address = newAddress_->text().trimmed();
    // The button is disabled for such input, but Return in the field arrives here directly, so the
    // test is made again.
    if (!isValidAddress(address) || isDuplicateAddress(address, addresses_, defaultAddress_))
        return;
    writeError_.clear();
    addresses_.append(address);
    // The list is stored before the selection that refers to it. If a write fails, the new address
    // stays on the page together with the error message until the next reload.
    write([&] { return store_.setTextList(prefkey::emailRecipientAddresses, addresses_); });
    selected_ = address;
    write([&] { return store_.setText(prefkey::emailSelectedRecipient, selected_); });
    newAddress_->clear();
    newAddress_->setFocus(Qt::OtherFocusReason);
    rebuildRows();
    updateInputState();
}

// The reference may point into the callback of the row being deleted. It stays valid to the end,
// because rebuildRows destroys rows later and not during this call.
void EmailSettingsPage::deleteAddress(const QString& address) {
    writeError_.clear();
    addresses_.removeAll(address);
    write([&] { return store_.setTextList(prefkey::emailRecipientAddresses, addresses_); });
    // The default address takes over because it has no delete button and so is always there to
    // fall back on. Deleting an unselected address leaves the stored selection untouched.
    if (selected_ == address) {
        selected_ = defaultAddress_;
        write([&] { return store_.setText(prefkey::emailSelectedRecipient, selected_); });
    }
    rebuildRows();
    updateInputState();
}

void EmailSettingsPage::selectAddress(const QString& address) {
    writeError_.clear();
    selected_ = address;
    write([&] { return store_.setText(prefkey::emailSelectedRecipient, selected_); });
    rebuildRows();
    updateInputState();
}

QStringList EmailSettingsPage::shownAddresses() const {
    // rebuildRows relies on the default being at index 0 to give it the lock.
    return QStringList{defaultAddress_} + addresses_;
}

QString EmailSettingsPage::warningText() const {
    // isHidden reflects what setVisible was last told. isVisible would also be false while the
    // window or the tab is not on screen, and would hide a message that is due.
    return warning_->isHidden() ? QString() : warningLabel_->text();
}

void EmailSettingsPage::rebuildRows() {
    // Old rows go later: one of them may be running the click that led here.
    while (rows_->count() > 1) {
        // Taking an item out of the layout does not delete its widget, so the two are disposed of
        // separately. The old row is hidden at once to keep it from showing beside its replacement
        // until the event loop deletes it.
        QLayoutItem* item = rows_->takeAt(0);
        if (QWidget* row = item->widget()) {
            row->hide();
            row->deleteLater();
        }
        delete item;
    }
    const QStringList shown = shownAddresses();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString address = shown[i];
        // Both callbacks capture the address by value, so they do not depend on positions in the
        // list, which shift after a deletion. With two added addresses the rows take positions 0,
        // 1 and 2, the middle one in the alternate colour, and the stretch moves to 3.
        auto* row = new RecipientRow(
            address, i == 0, address == selected_, i % 2 == 1,
            useRecipient_->isChecked() ? 1.0 : kDisabledListOpacity,
            [this, address] { selectAddress(address); },
            [this, address] { deleteAddress(address); }, rows_->parentWidget());
        rows_->insertWidget(static_cast<int>(i), row);
    }
}

void EmailSettingsPage::updateInputState() {
    const QString typed = newAddress_->text().trimmed();
    const bool valid = isValidAddress(typed);
    const bool duplicate = isDuplicateAddress(typed, addresses_, defaultAddress_);
    addButton_->setEnabled(valid && !duplicate);
    // A failed write outranks remarks about the typed text. An empty field disables the button but
    // brings no warning, and an address that is a duplicate is reported as such even if it is also
    // invalid.
    QString message = writeError_;
    if (message.isEmpty() && !typed.isEmpty() && (!valid || duplicate))
        message = qs(L(duplicate ? "langDuplicateAddress" : "langInvalidAddress"));
    warningLabel_->setText(message);
    warning_->setVisible(!message.isEmpty());
}

void EmailSettingsPage::updateEnabledState() {
    const bool on = useRecipient_->isChecked();
    listFrame_->setEnabled(on);
    addRow_->setEnabled(on);
    // Dimmed rather than greyed: the rows keep their background and draw their text and marks
    // at reduced strength. (An opacity effect on a scroll area composites it over black.)
    QPalette palette = this->palette();
    // The backgrounds of the disabled list are set to the active ones, so the list does not change
    // its face when it is switched off.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    // At 1.0 faded returns the active colour unchanged, so the same loop serves both states.
    const qreal opacity = on ? 1.0 : kDisabledListOpacity;
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role,
                         faded(palette.color(QPalette::Active, role), palette, opacity));
    listFrame_->setPalette(palette);
    // Follows the palette and the toggle, because new rows take their colours and opacity from
    // them as they are built.
    rebuildRows();
}

UpdateSettingsPage::UpdateSettingsPage(PreferencesStore& store,
                                       std::function<void()> showReleaseNotes,
                                       std::function<void()> checkForUpdates, QWidget* parent)
    : QWidget(parent), store_(store) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    checkAtLaunch_ = new QCheckBox(qs(L("langCheckAtLaunch")), this);
    column->addWidget(checkAtLaunch_);
    column->addWidget(secondaryLine(qs(L("langCheckAtLaunchHint")), this));
    column->addSpacing(4);
    auto* row = new QHBoxLayout;
    checkNow_ = new QPushButton(qs(L("langCheckForUpdates")) + QStringLiteral("\u2026"), this);
    row->addWidget(checkNow_);
    row->addStretch(1);
    auto* releaseNotes = new QPushButton(qs(L("langNewInRelease")), this);
    makeLinkButton(*releaseNotes, false);
    row->addWidget(releaseNotes);
    column->addLayout(row);
    column->addStretch(1);

    // As on the e-mail page, clicked keeps setChecked in reload from causing a write.
    connect(checkAtLaunch_, &QCheckBox::clicked, this, [this](bool on) {
        // A failed write shows as the toggle falling back to the stored value.
        if (!store_.setBool(prefkey::checkForUpdatesAtLaunch, on))
            reload();
    });
    connect(checkNow_, &QPushButton::clicked, this, [checkForUpdates = std::move(checkForUpdates)] {
        // Calling an empty std::function would throw. SettingsWindow lets its caller omit this
        // one, and the button then does nothing.
        if (checkForUpdates)
            checkForUpdates();
    });
    connect(releaseNotes, &QPushButton::clicked, this,
            [showReleaseNotes = std::move(showReleaseNotes)] {
                if (showReleaseNotes)
                    showReleaseNotes();
            });
    // This page hears its own writes as well. No guard is needed, since reload merely sets the box
    // to the stored value and that sends no clicked.
    connect(&store_, &PreferencesStore::changed, this, [this](const QString& key) {
        if (key == prefkey::checkForUpdatesAtLaunch)
            reload();
    });
    reload();
}

void UpdateSettingsPage::reload() {
    checkAtLaunch_->setChecked(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
}

// The members are initialised in the order the class declares them, and tabs_ must stay first
// there because both pages receive it as their parent. With Qt::Window this is a window of its own
// even when it has a parent.
SettingsWindow::SettingsWindow(PreferencesStore& store, QString defaultAddress,
                               std::function<void()> showReleaseNotes,
                               std::function<void()> checkForUpdates, QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabs_(new QTabWidget(this)),
      emailPage_(new EmailSettingsPage(store, std::move(defaultAddress), tabs_)),
      updatePage_(new UpdateSettingsPage(store, std::move(showReleaseNotes),
                                         std::move(checkForUpdates), tabs_)) {
    setWindowTitle(qs(L("langSettingsTitle")));
    tabs_->addTab(emailPage_, symbolIcon(Symbol::envelope), qs(L("langSettingsEmail")));
    tabs_->addTab(updatePage_, symbolIcon(Symbol::arrowDownCircle), qs(L("langSettingsUpdates")));
    tabs_->setDocumentMode(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(tabs_);
    setFixedWidth(500);
    addCloseShortcuts(*this);
}

void SettingsWindow::showEvent(QShowEvent* event) {
    // The e-mail page re-reads the store in its own showEvent; the update page has none, so the
    // window does it.
    updatePage_->reload();
    QWidget::showEvent(event);
}

}  // namespace sw::ui
