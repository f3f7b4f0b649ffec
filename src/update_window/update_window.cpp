// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_window/update_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "document/qt_text.h"
#include "ui/icons.h"
#include "ui/info_frame.h"
#include "ui/style_helpers.h"
#include "update_window/spinner.h"

namespace sw::ui {

using update::UpdateState;
using Kind = UpdateState::Kind;

namespace {

// Turns the states of the update model into widgets: a tinted status card, the release notes, a
// row of buttons and a fitting window height. The model's stateChanged signal leads to sync(),
// which either moves the progress display alone or rebuilds card, notes and buttons for the new
// state. Clicks go back to the model as calls such as install() or cancelDownload(), and their
// effect comes back as the next state. The box for the check at launch works apart from this and
// follows the preferences store.
constexpr int kWidth = 520;
// Both heights are minimums: resizeForState() takes the larger of the state's minimum and the
// layout's size hint.
constexpr int kTallHeight = 500;
constexpr int kShortHeight = 300;

// Judges the theme by the window colour's lightness on a scale of 0 to 255, so it follows the
// palette in use. Exactly 128 counts as light.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QColor green(const QPalette& palette) {
    return isDark(palette) ? QColor(0x30, 0xd1, 0x58) : QColor(0x1f, 0x8a, 0x3b);
}

QColor orange(const QPalette& palette) {
    return isDark(palette) ? QColor(0xff, 0x9f, 0x0a) : QColor(0xc9, 0x5a, 0x00);
}

// The states that may show release notes. This decides the minimum height as well as the notes
// block, so a new state with notes has to be added here; upToDate and failed stay short even when
// a product is known.
bool tall(Kind kind) {
    return kind == Kind::available || kind == Kind::downloading || kind == Kind::installing ||
           kind == Kind::installFailed || kind == Kind::installed;
}

QString version(const UpdateState& state) {
    return state.product ? qs(state.product->version) : QString();
}

// The release date as a long date without its weekday, in the user's locale.
QString releasedOn(const UpdateState& state) {
    if (!state.product)
        return {};
    // A date that cannot be read gives an empty text, just as a missing product does. The callers
    // test for that and leave the label out.
    const auto date = update::releaseDate(state.product->releaseDateString);
    if (!date)
        return {};
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Removes the weekday with a comma or full stop after it and the blanks that follow: "dddd, d.
    // MMMM yyyy" becomes "d. MMMM yyyy". Where the weekday comes last, the blank before it is left
    // over, which trimmed() takes off below.
    format.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*")));
    const QDate day(date->year, static_cast<int>(date->month), static_cast<int>(date->day));
    return qs(LF("langReleasedOn", locale.toString(day, format.trimmed()).toStdString()));
}

// A whole-number percentage as the user's locale writes it.
QString percent(double fraction) {
    const QLocale locale;
    // Rounds to the nearest whole number: 0.426 gives 43, written with a no-break space before the
    // sign in German and as "43%" otherwise.
    const QString number = locale.toString(qRound(fraction * 100));
    return locale.language() == QLocale::German ? number + QStringLiteral("\u00a0%")
                                                : number + QStringLiteral("%");
}

// Labels wrap by default, because the window's width is fixed and a long translation can only grow
// downwards. Callers that need a single line switch wrapping off afterwards. The parent owns the
// label.
QLabel* label(const QString& text, TextStyle style, QWidget* parent, bool secondary = false) {
    auto* result = new QLabel(text, parent);
    styleLabel(*result, style);
    result->setWordWrap(true);
    if (secondary)
        makeSecondary(*result);
    return result;
}

}  // namespace

// The status card: an icon and a column of texts on a rounded panel tinted in the state's
// colour.
class StatusCard final : public QWidget {
  public:
    explicit StatusCard(QWidget* parent) : QWidget(parent) {
        auto* frame = new QHBoxLayout(this);
        frame->setContentsMargins(16, 16, 16, 16);
    }

    // Rebuilds the card for `state`. The name hides QWidget::show() for callers that hold a
    // StatusCard; the card itself becomes visible together with its window.
    void show(const UpdateState& state, const QString& running, update::InstallSupport support) {
        // The content is made anew for each state; the old one goes with everything in it.
        delete content_;
        content_ = new QWidget(this);
        layout()->addWidget(content_);
        row_ = new QHBoxLayout(content_);
        row_->setContentsMargins(0, 0, 0, 0);
        row_->setSpacing(14);
        // These pointed into the content just deleted. States without a bar or a detail text leave
        // them null, which setFraction() and the accessors test for.
        bar_ = nullptr;
        percent_ = nullptr;
        headline_ = nullptr;
        detail_ = nullptr;

        const QPalette& colours = palette();
        const QColor accent = accentColor(colours);
        QWidget* icon = nullptr;
        const auto symbol = [&](Symbol which, const QColor& colour, int size) {
            auto* picture = new QLabel(content_);
            picture->setPixmap(symbolPixmap(which, colour, size, devicePixelRatioF()));
            // The same width as in spinnerBox(), so the texts start at the same place whichever
            // icon a state has.
            picture->setFixedWidth(34);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        };
        // Has no parent until addLayout() below hands it to the row. The labels are children of
        // content_ from the start and go when it is deleted.
        auto* column = new QVBoxLayout;
        column->setSpacing(3);
        const auto addHeadline = [&](const QString& text) {
            headline_ = label(text, TextStyle::headline, content_);
            column->addWidget(headline_);
        };
        // Stores the label in detail_, which is what detail() reports. Further captions, such as
        // the release date, are added to the column directly and stay out of it.
        const auto addDetail = [&](const QString& text, TextStyle style = TextStyle::callout) {
            detail_ = label(text, style, content_, true);
            column->addWidget(detail_);
        };
        // Each case has to set the tint, the icon and a headline: after the switch the icon goes
        // into the row and headline_ is used without a test for null.
        switch (state.kind) {
            // A model that has not started yet is drawn like one that is checking.
            case Kind::idle:
            case Kind::checking:
                tint_ = secondaryColor(colours);
                icon = spinnerBox();
                addHeadline(qs(L("langChecking")));
                break;
            case Kind::upToDate: {
                tint_ = green(colours);
                icon = symbol(Symbol::checkmarkCircleFill, tint_, 30);
                addHeadline(qs(L("langUpToDate")));
                addDetail(qs(LF("langUpToDateDetail", running.toStdString())));
                if (const QString date = releasedOn(state); !date.isEmpty())
                    column->addWidget(label(date, TextStyle::caption, content_, true));
                break;
            }
            case Kind::available: {
                tint_ = accent;
                icon = symbol(Symbol::arrowDownCircle, accent, 30);
                addHeadline(qs(LF("langUpdateAvailable", version(state).toStdString())));
                // Any value other than the two named here gets the manual text. rebuildButtons()
                // asks for the same support value and offers the install button only for
                // `possible`, so text and button have to agree.
                const char* key = support == update::InstallSupport::possible
                                      ? "langUpdateAvailableDetail"
                                  : support == update::InstallSupport::packageManaged
                                      ? "langUpdateByPackageManager"
                                      : "langUpdateManualOnly";
                addDetail(qs(L(key)));
                auto* versions = new QHBoxLayout;
                versions->setSpacing(12);
                auto* arrow = label(running + QStringLiteral(" \u2192 ") + version(state),
                                    TextStyle::caption, content_, true);
                // Kept on one line so that the pair of versions is not broken at the arrow; the
                // stretch at the end takes the spare width.
                arrow->setWordWrap(false);
                versions->addWidget(arrow);
                if (const QString date = releasedOn(state); !date.isEmpty()) {
                    QLabel* released = label(date, TextStyle::caption, content_, true);
                    released->setWordWrap(false);
                    versions->addWidget(released);
                }
                versions->addStretch(1);
                column->addLayout(versions);
                break;
            }
            case Kind::downloading: {
                tint_ = accent;
                icon = symbol(Symbol::arrowDownCircle, accent, 30);
                column->setSpacing(6);
                addHeadline(qs(LF("langDownloading", version(state).toStdString())));
                bar_ = new QProgressBar(content_);
                bar_->setTextVisible(false);
                bar_->setFixedHeight(8);
                // The bar shows no text, so assistive tools are given the headline as its name.
                bar_->setAccessibleName(headline_->text());
                column->addWidget(bar_);
                percent_ = label({}, TextStyle::caption, content_, true);
                column->addWidget(percent_);
                // Called only after both bar_ and percent_ are set: setFraction() tests bar_ alone
                // and then uses percent_ as well. Later progress arrives through sync().
                setFraction(state.fraction);
                break;
            }
            case Kind::installing:
                tint_ = accent;
                icon = spinnerBox();
                addHeadline(qs(L("langInstalling")));
                addDetail(qs(L("langInstallingDetail")));
                break;
            case Kind::installFailed:
            case Kind::failed:
                tint_ = orange(colours);
                icon = symbol(Symbol::exclamationmarkTriangle, tint_, 28);
                addHeadline(
                    qs(L(state.kind == Kind::failed ? "langUpdateFailed" : "langInstallFailed")));
                addDetail(state.text, TextStyle::caption);
                // Lets the user select and copy the failure message; addDetail() has just set
                // detail_.
                detail_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                                 Qt::TextSelectableByKeyboard);
                break;
            case Kind::installed:
                tint_ = green(colours);
                icon = symbol(Symbol::checkmarkCircleFill, tint_, 30);
                addHeadline(qs(LF("langUpdateInstalled", version(state).toStdString())));
                addDetail(qs(L("langUpdateInstalledDetail")));
                break;
        }
        row_->addWidget(icon, 0, Qt::AlignVCenter);
        row_->addLayout(column, 1);
        setAccessibleName(headline_->text());
        // The tint is drawn by paintEvent(), and assigning tint_ does not cause a repaint by
        // itself.
        update();
    }

    // Does nothing in states without a progress bar, so sync() may call it for any unchanged
    // state.
    void setFraction(const std::optional<double>& fraction) {
        if (bar_ == nullptr)
            return;
        if (fraction) {
            // Thousandths move the bar in finer steps than the text: 0.426 sets it to 426 while
            // the label reads 43.
            bar_->setRange(0, 1000);
            bar_->setValue(qRound(*fraction * 1000));
            percent_->setText(percent(*fraction));
            percent_->show();
        } else {
            bar_->setRange(0, 0);  // runs back and forth
            percent_->clear();
            percent_->hide();
        }
    }

    [[nodiscard]] QProgressBar* bar() const { return bar_; }
    [[nodiscard]] QString percentText() const { return percent_ ? percent_->text() : QString(); }
    [[nodiscard]] QString headline() const { return headline_ ? headline_->text() : QString(); }
    [[nodiscard]] QString detail() const { return detail_ ? detail_->text() : QString(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Moving in by half a pixel puts the one-pixel border on a full row of pixels; on the bare
        // edge half of it would be cut off.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        QColor fill = tint_;
        fill.setAlphaF(0.10f);
        painter.fillPath(path, fill);
        QColor border = tint_;
        border.setAlphaF(0.25f);
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    }

  private:
    // Nobody has to start or stop the spinner made here: its timer follows its own show and hide
    // events, and it is deleted with content_.
    QWidget* spinnerBox() {
        auto* box = new QWidget(content_);
        box->setFixedWidth(34);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new Spinner(20, box), 0, Qt::AlignCenter);
        box->setAccessibleName(qs(L("langPleaseWait")));
        return box;
    }

    // Parent of the widgets that the pointers below refer to. show() deletes and replaces it, so
    // none of them may be kept across a call.
    QWidget* content_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    // Set by show(), which the window's constructor reaches through sync() before the card is
    // first painted.
    QColor tint_;
    QProgressBar* bar_ = nullptr;
    QLabel* percent_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* detail_ = nullptr;
};

// Builds the lasting parts once and leaves those that depend on the state to the sync() at the
// end, which needs the card, the notes and the button row in place. The window owns its model but
// only refers to the store, which has to outlive it.
UpdateWindow::UpdateWindow(update::UpdateModelServices services, PreferencesStore& store,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(store),
      model_(std::make_unique<update::UpdateViewModel>(std::move(services))),
      heightAnimation_(this, "size") {
    setWindowTitle(qs(L("langCheckForUpdates")));
    setObjectName(QStringLiteral("updateWindow"));
    // With the width fixed, the animation of the "size" property changes the height alone.
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header: logo, title, "product · Installed: version x".
    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 34, 24, 18);
    header->setSpacing(14);
    auto* logo = new SvgImage(QString::fromLatin1(kProductLogo), QSize(60, 60), this);
    logo->setShadow(0.15, 5, 2);
    header->addWidget(logo, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(label(qs(L("langCheckForUpdates")), TextStyle::title2, this));
    titles->addWidget(
        label(qs(appDisplayName()) + QStringLiteral(" \u00b7 ") +
                  qs(LF("langInstalledVersion", model_->runningVersion().toStdString())),
              TextStyle::callout, this, true));
    header->addLayout(titles, 1);
    column->addLayout(header);

    card_ = new StatusCard(this);
    auto* cardRow = new QHBoxLayout;
    cardRow->setContentsMargins(24, 0, 24, 0);
    cardRow->addWidget(card_);
    column->addLayout(cardRow);

    // Release notes.
    notesBlock_ = new QWidget(this);
    auto* notes = new QVBoxLayout(notesBlock_);
    notes->setContentsMargins(24, 16, 24, 0);
    notes->setSpacing(8);
    notes->addWidget(label(qs(L("langReleaseInfo")), TextStyle::headline, notesBlock_));
    notesScroll_ = new QScrollArea(notesBlock_);
    notesScroll_->setWidgetResizable(true);
    notesScroll_->setMinimumHeight(150);
    notesScroll_->setMaximumHeight(220);
    notesScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always present, so the width left for the text does not change with the length of the notes.
    notesScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesScroll_->setFrameShape(QFrame::NoFrame);
    auto* notesCard = new CardFrame(0.45, 10, false);
    notesRows_ = new QVBoxLayout(notesCard);
    notesRows_->setContentsMargins(14, 14, 14, 14);
    notesRows_->setSpacing(7);
    // The scroll area takes ownership of the card here. The card's layout has to be set before
    // this call, as Qt requires.
    notesScroll_->setWidget(notesCard);
    notesScroll_->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which switches the automatic background fill on.
    notesCard->setAutoFillBackground(false);
    notes->addWidget(notesScroll_);
    column->addWidget(notesBlock_);

    // Takes the spare height, so the switch and the buttons stay at the bottom; the fixed 20
    // pixels remain when there is none to spare.
    column->addStretch(1);
    column->addSpacing(20);

    checkAtLaunch_ = new QCheckBox(qs(L("langCheckAtLaunch")), this);
    auto* checkRow = new QHBoxLayout;
    checkRow->setContentsMargins(24, 0, 24, 12);
    checkRow->addWidget(checkAtLaunch_);
    column->addLayout(checkRow);
    column->addWidget(makeDivider(this));

    buttonRow_ = new QHBoxLayout;
    buttonRow_->setContentsMargins(20, 14, 20, 14);
    buttonRow_->setSpacing(8);
    productPage_ = new QPushButton(symbolIcon(Symbol::safari, accentColor(palette())),
                                   qs(L("langProductPage")), this);
    productPage_->setFlat(true);
    productPage_->setCursor(Qt::PointingHandCursor);
    productPage_->setAutoDefault(false);
    QPalette link = productPage_->palette();
    link.setColor(QPalette::ButtonText, accentColor(link));
    productPage_->setPalette(link);
    productPage_->setToolTip(model_->productPage().toString());
    buttonRow_->addWidget(productPage_);
    buttonRow_->addStretch(1);
    column->addLayout(buttonRow_);

    connect(productPage_, &QPushButton::clicked, model_.get(),
            &update::UpdateViewModel::openProductPage);
    // clicked() is sent for the user's clicks but not for setChecked(), so the corrections below
    // do not write to the store again. When the store does not take the change, the box returns to
    // the stored value.
    connect(checkAtLaunch_, &QCheckBox::clicked, this, [this](bool on) {
        if (!store_.setBool(prefkey::checkForUpdatesAtLaunch, on))
            checkAtLaunch_->setChecked(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
    });
    // Keeps the box right when the preference is changed elsewhere while the window exists.
    connect(&store_, &PreferencesStore::changed, this, [this](const QString& key) {
        if (key == prefkey::checkForUpdatesAtLaunch)
            checkAtLaunch_->setChecked(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
    });
    checkAtLaunch_->setChecked(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
    connect(model_.get(), &update::UpdateViewModel::stateChanged, this, &UpdateWindow::sync);
    heightAnimation_.setDuration(250);
    heightAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    // Fills the window from the model's present state without starting a check. As the window is
    // still hidden, its height is set without animation.
    sync();
}

UpdateWindow::~UpdateWindow() = default;

// Brings the widgets in line with the model. It runs on each stateChanged signal, and from
// changeEvent() with built_ cleared to force a full rebuild.
void UpdateWindow::sync() {
    const UpdateState& state = model_->state();
    // Compares everything shown except the fraction. Rebuilding on each step of a download would
    // replace the Cancel button under the pointer and reset the scrolled notes.
    const bool sameCase = built_ && state.kind == shown_.kind && state.product == shown_.product &&
                          state.text == shown_.text;
    if (sameCase) {
        card_->setFraction(state.fraction);  // only the download's progress moved
        shown_ = state;
        return;
    }
    // Has to be worked out before the next two lines overwrite what it compares.
    const bool kindChanged = !built_ || state.kind != shown_.kind;
    // The rebuilds of notes and buttons and the resizing read shown_ and not the model, so it is
    // set before they run.
    shown_ = state;
    built_ = true;
    card_->show(state, model_->runningVersion(), model_->support());
    rebuildReleaseNotes();
    rebuildButtons();
    // A new text or product within the same kind leaves the height as it is.
    if (kindChanged)
        resizeForState();
}

void UpdateWindow::rebuildReleaseNotes() {
    // A tall state without a product keeps its height but shows no notes.
    const bool shown = tall(shown_.kind) && shown_.product.has_value();
    notesBlock_->setVisible(shown);
    // Each line is a row layout whose labels belong to the card and not to the row, so they are
    // deleted one by one before it. The closing stretch has neither layout nor widget, and
    // deleting the null widget does nothing.
    while (QLayoutItem* item = notesRows_->takeAt(0)) {
        if (item->layout() != nullptr) {
            while (QLayoutItem* inner = item->layout()->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item->widget();
        delete item;
    }
    if (!shown)
        return;
    const std::string& notes =
        update::localizedReleaseNotes(*shown_.product, sw::preferredLanguages());
    QWidget* card = notesScroll_->widget();
    for (const std::string& line : update::releaseNoteLines(notes)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        auto* bullet = new QLabel(card);
        bullet->setPixmap(
            symbolPixmap(Symbol::circleFill, accentColor(palette()), 5, devicePixelRatioF()));
        bullet->setFixedWidth(8);
        bullet->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Lowers the dot to about the middle of the first text line: with an ascent of 14 it
        // starts 7 pixels down. A wrapped paragraph thus has its bullet at the top.
        bullet->setContentsMargins(0, fontMetrics().ascent() / 2, 0, 0);
        row->addWidget(bullet, 0, Qt::AlignTop);
        auto* text = label(qs(line), TextStyle::body, card);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // releaseNoteLines() finds the texts by this name, which sets them apart from the bullets
        // on the same card.
        text->setObjectName(QStringLiteral("releaseNoteLine"));
        row->addWidget(text, 1);
        notesRows_->addLayout(row);
    }
    // Keeps a few short lines together at the top when the card is taller than they are.
    notesRows_->addStretch(1);
}

// Adds at the right end of the row, so the order of calls is the order on screen. The button is
// also listed in buttons_, from which rebuildButtons() removes it and keyPressEvent() finds the
// primary one.
QPushButton* UpdateWindow::addButton(const QString& text, bool primary) {
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(false);
    button->setDefault(primary);
    buttonRow_->addWidget(button);
    buttons_.append(button);
    return button;
}

void UpdateWindow::rebuildButtons() {
    // A button may be the one whose click led here: it goes once its signal has returned.
    for (QPushButton* button : buttons_) {
        // The old button lives on until control is back in the event loop. Without removing and
        // hiding it now, it would stand beside the new ones until then.
        buttonRow_->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    buttons_.clear();
    // The pointer would clear itself only when the button is destroyed; until then Escape could
    // press one that has been retired.
    cancelButton_ = nullptr;
    const UpdateState& state = shown_;
    const bool canInstall = model_->support() == update::InstallSupport::possible;
    const auto installButton = [this, &state] {
        QPushButton* install = addButton(qs(L("langInstallAndRelaunch")), true);
        install->setIcon(symbolIcon(Symbol::arrowDownCircle, QPalette::ButtonText));
        // The click handler keeps its own copy, because a state change set off by the click
        // replaces shown_ through sync(). The state must carry a product when this or
        // manualButton() is called.
        const update::ProductData product = *state.product;
        connect(install, &QPushButton::clicked, this,
                [this, product] { model_->install(product); });
        return install;
    };
    const auto manualButton = [this, &state](bool primary) {
        QPushButton* manual = addButton(qs(L("langManualDownload")), primary);
        const update::ProductData product = *state.product;
        connect(manual, &QPushButton::clicked, this,
                [this, product] { model_->manualDownload(product); });
        return manual;
    };
    switch (state.kind) {
        case Kind::available: {
            // As the cancel button, Later is also what Escape presses here.
            cancelButton_ = addButton(qs(L("langLater")), false);
            connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
            if (canInstall)
                installButton();
            else
                manualButton(true);
            break;
        }
        case Kind::downloading:
            cancelButton_ = addButton(qs(L("langCancel")), false);
            connect(cancelButton_, &QPushButton::clicked, this,
                    [this] { model_->cancelDownload(); });
            break;
        case Kind::installing: {
            // Keeps the install button in view, but disabled and without a handler, so no second
            // installation can be started from here.
            QPushButton* busy = addButton(qs(L("langInstallAndRelaunch")), true);
            busy->setEnabled(false);
            break;
        }
        case Kind::installFailed:
            // Where installing is possible it is offered again as the default, with the manual
            // download beside it. Otherwise the manual download stands alone and is the default.
            manualButton(!canInstall);
            if (canInstall)
                installButton();
            break;
        case Kind::installed: {
            QPushButton* close = addButton(qs(L("langClose")), false);
            connect(close, &QPushButton::clicked, this, &QWidget::close);
            QPushButton* relaunch = addButton(qs(L("langRelaunch")), true);
            connect(relaunch, &QPushButton::clicked, this, [this] { model_->relaunchNow(); });
            break;
        }
        case Kind::idle:
        case Kind::checking:
        case Kind::upToDate:
        case Kind::failed: {
            QPushButton* check = addButton(qs(L("langCheckForUpdates")), false);
            // Stays in place during a check but cannot start another one.
            check->setEnabled(state.kind != Kind::checking);
            connect(check, &QPushButton::clicked, this, [this] { model_->check(); });
            QPushButton* close = addButton(qs(L("langClose")), true);
            connect(close, &QPushButton::clicked, this, &QWidget::close);
            break;
        }
    }
    // The default button takes Return wherever the focus is.
    for (QPushButton* button : buttons_) {
        if (button->isDefault() && button->isEnabled())
            button->setFocus();
    }
}

void UpdateWindow::resizeForState() {
    const int minimum = tall(shown_.kind) ? kTallHeight : kShortHeight;
    // Raising the minimum enlarges a smaller window at once. The animation below therefore has
    // work left when the window shrinks, say from 500 to 300, or when the layout asks for more
    // than the minimum.
    setMinimumHeight(minimum);
    // Lays out the rebuilt widgets now and not on a later event, so that the size hint below
    // counts them.
    layout()->activate();
    const QSize target(kWidth, std::max(minimum, sizeHint().height()));
    // An animation still running would go on overwriting the size. The new one starts from the
    // height reached so far.
    heightAnimation_.stop();
    if (!isVisible()) {
        resize(target);
        return;
    }
    heightAnimation_.setStartValue(size());
    heightAnimation_.setEndValue(target);
    heightAnimation_.start();
}

void UpdateWindow::showAndCheck() {
    if (!isVisible()) {
        // A hidden window returns to its natural height, whatever height the user had dragged it
        // to.
        resize(kWidth, std::max(minimumHeight(), sizeHint().height()));
        // Puts centre on centre: in an area of 1920 by 1080 the middle is (959, 539), that of a
        // 520 by 300 window is (259, 149), so its corner goes to (700, 390).
        if (const QScreen* screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    model_->check();
}

// The model decides whether the offer is taken; if not, the window is neither shown nor raised. A
// window already on screen stays where the user put it.
void UpdateWindow::showAvailable(const update::ProductData& product) {
    if (!model_->showAvailable(product))
        return;
    if (!isVisible()) {
        if (const QScreen* screen = QApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

QString UpdateWindow::headline() const {
    return card_->headline();
}

QString UpdateWindow::detail() const {
    return card_->detail();
}

// Null except in the downloading state. The bar is deleted with the card's content on the next
// rebuild, so callers should fetch it anew each time.
QProgressBar* UpdateWindow::progressBar() const {
    return card_->bar();
}

QString UpdateWindow::percentText() const {
    return card_->percentText();
}

// Reads the texts back from the labels, so it reports what was built and is empty when the state
// has no notes.
QStringList UpdateWindow::releaseNoteLines() const {
    QStringList lines;
    for (const QLabel* line : notesScroll_->widget()->findChildren<QLabel*>(
             QStringLiteral("releaseNoteLine"), Qt::FindDirectChildrenOnly))
        lines.append(line->text());
    return lines;
}

bool UpdateWindow::releaseNotesShown() const {
    // isHidden() asks about the block itself, so the answer also holds while the window is off
    // screen, when isVisible() would be false.
    return !notesBlock_->isHidden();
}

void UpdateWindow::closeEvent(QCloseEvent* event) {
    // Closing stops a download (the offer comes back), not a check or an installation.
    model_->cancelDownload();
    QWidget::closeEvent(event);
}

void UpdateWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // During a download Escape cancels it and leaves the window open. In states without a
        // cancel button, such as a running installation, it closes the window.
        if (cancelButton_ && cancelButton_->isEnabled())
            cancelButton_->click();
        else
            close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : buttons_) {
            if (button->isDefault() && button->isEnabled()) {
                // The click can lead to rebuildButtons(), which empties the list this loop walks,
                // so the method has to return at once.
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void UpdateWindow::changeEvent(QEvent* event) {
    // The tints and symbols follow a change of the palette (light to dark).
    if (event->type() == QEvent::PaletteChange && built_) {
        // The state itself is unchanged, so without this sync() would take its short path and keep
        // the old colours. Events that arrive before the first build are passed over, since the
        // widgets may not exist yet.
        built_ = false;
        sync();
    }
    QWidget::changeEvent(event);
}

}  // namespace sw::ui
