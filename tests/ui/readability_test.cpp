// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// What makes the windows readable and usable from the keyboard: text keeps a contrast of at
// least 4.5 : 1 in light and dark palettes, Tab walks the controls in the order they sit on
// screen and each shows that it has the focus, the auxiliary windows close with Escape and
// Ctrl+W, and ellipses are written one way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "app/app_windows.h"
#include "app/auxiliary_menus.h"
#include "scoped_language.h"
#include "tools/shot_support.h"
#include "ui/about_view.h"
#include "ui/icons.h"
#include "ui/preview_table.h"
#include "ui/preview_view.h"
#include "ui/qt_app.h"
#include "ui/segmented_control.h"
#include "ui/settings_window.h"
#include "ui/sidebar_view.h"
#include "ui_fixture.h"

namespace sw::ui {
namespace {

using test::settle;
using test::WindowFixture;

// Builds real windows and measures what they would show, taking colours from widget palettes and
// model roles and comparing grabbed pictures to see the focus. Application-wide state such as the
// palette or the language is set by scoped objects before a window is built and put back after the
// window is gone. The focus and shortcut tests first make their window the active one, because Qt
// gives keyboard focus and window shortcuts only to an active window.
constexpr std::string_view kPeopleCsv =
    "name;email;city;note\r\nAnna;anna@example.org;Köln;Kundin\r\n"
    "Ben;ben@example.org;Graz;Kunde\r\n";

// Puts a palette in place for one scope. The old one is saved in the initializer, before the body
// replaces it, and comes back even when a fatal assertion leaves the test early.
class ScopedPalette {
  public:
    explicit ScopedPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// Creates a Fusion style only to ask for its palette, whatever style the application runs with.
// The palette is returned by value, so it outlives the style deleted here.
QPalette lightPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The text of every label, link, switch segment and preview cell against what lies behind it,
// with columns ticked and the anonymised preview on.
TEST(Contrast, TextIsReadableInLightAndDarkPalettes) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the fixture creates the window and, as locals are destroyed in reverse order,
        // restored only after the window is gone.
        ScopedPalette palette(dark ? shots::darkPalette() : lightPalette());
        WindowFixture f;
        f.load(f.writeCsv("people.csv", kPeopleCsv));
        // Ticking column 0 gives the header cell and the body cell read further down their marked
        // background.
        f.document.toggleColumn(0);
        f.document.setShowAnonymizedPreview(true);
        settle();
        const auto expectReadable = [](const QColor& text, const QColor& back,
                                       const QString& what) {
            // A failure does not stop the test, so one run lists every pair that is too faint.
            EXPECT_GE(contrastRatio(text, back), kMinimumTextContrast)
                << what.toStdString() << ": " << text.name().toStdString() << " on "
                << back.name().toStdString();
        };
        for (const QLabel* label : f.window.findChildren<QLabel*>()) {
            // Hidden or empty labels draw no text, so there is nothing to measure.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QPalette& p = label->palette();
            // Uses the role the label really draws with, so a label set to a secondary role is
            // measured in its own colour. The Active group is named so that the result does not
            // depend on whether the window is active.
            expectReadable(p.color(QPalette::Active, label->foregroundRole()),
                           p.color(QPalette::Active, QPalette::Window), label->text());
        }
        for (SegmentedControl* control :
             {f.window.preview()->modeSwitch(), f.window.sidebar()->formatPicker()}) {
            for (int i = 0; i < 2; ++i) {
                const QPalette& p = control->segment(i)->palette();
                expectReadable(p.color(QPalette::Active, QPalette::ButtonText),
                               p.color(QPalette::Active, QPalette::Button),
                               control->segment(i)->text());
            }
        }
        const QPalette& save = f.window.sidebar()->saveButton()->palette();
        expectReadable(save.color(QPalette::Active, QPalette::ButtonText),
                       save.color(QPalette::Active, QPalette::Button), QStringLiteral("Save"));
        // The preview: a ticked header cell and the cells of ticked columns on odd rows.
        QAbstractItemModel* model = f.window.preview()->table()->model();
        // For the ticked cells the model supplies only the background here, and the text colour is
        // taken from the application palette.
        const QPalette& app = QApplication::palette();
        expectReadable(app.color(QPalette::ButtonText),
                       model->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
                       QStringLiteral("ticked header cell"));
        // Index 1 is the second data row, Ben, in the ticked column 0.
        expectReadable(app.color(QPalette::Text),
                       model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(),
                       QStringLiteral("ticked cell, odd row"));

        // The status bar's link after a save.
        const QPushButton* reveal = f.window.revealLink();
        expectReadable(reveal->palette().color(QPalette::Active, QPalette::ButtonText),
                       app.color(QPalette::Window), reveal->text());

        // The About window's links.
        app::AppWindows::Services services;
        services.systemInfo = [] { return SystemInfo{}; };
        app::AppWindows windows(f.preferences, QStringLiteral("d@example.org"), services);
        for (const QPushButton* link : windows.about().findChildren<QPushButton*>()) {
            // A flat button paints no background of its own, so its text lies on the window
            // colour. Other buttons are skipped because that comparison would not fit them.
            if (!link->isFlat())
                continue;
            expectReadable(link->palette().color(QPalette::Active, QPalette::ButtonText),
                           app.color(QPalette::Window), link->text());
        }
    }
}

// A control as a failure message names it.
std::string nameOf(const QWidget* widget) {
    QString name = widget->accessibleName();
    // Falls back to the button's text when there is no accessible name. For a widget that is not a
    // button the cast gives null and the name stays empty.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && name.isEmpty())
        name = button->text();
    return std::string(widget->metaObject()->className()) + " “" + name.toStdString() + "”";
}

// Where a control sits, in the window's coordinates.
QRect placeOf(const QWidget* widget) {
    // Widgets with different parents can only be compared in shared coordinates, so the top left
    // corner is mapped to the window.
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

QImage picture(QWidget* widget) {
    // Renders the widget itself, so windows lying over it do not matter. A QImage is returned
    // because it can be compared by content.
    return widget->grab().toImage();
}

// Tab from the first control once round the window: the sidebar's controls top to bottom (left
// to right within a row), then the preview's; every stop looks different with the focus than
// without it.
TEST(KeyboardFocus, TabWalksInScreenOrderAndEveryStopShowsTheFocus) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", kPeopleCsv));
    // With a column ticked the export buttons are enabled, and Tab skips disabled controls, so
    // they would otherwise be missing from the walk.
    f.document.toggleColumn(1);
    settle();
    f.window.activateWindow();
    QApplication::setActiveWindow(&f.window);
    QWidget* first = f.window.sidebar()->headerRowToggle();
    first->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(first->hasFocus());

    std::vector<QWidget*> stops;
    // The limit ends the walk if Tab never comes back to the first control.
    for (int i = 0; i < 200; ++i) {
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        // On the first pass the focus is on the starting control too, so the end of the round
        // counts only once a stop is recorded.
        if (!stops.empty() && now == first)
            break;
        stops.push_back(now);
        QTest::keyClick(now, Qt::Key_Tab);
        settle();
    }
    // With very few stops the order checks below would have almost nothing to compare and would
    // pass.
    ASSERT_GT(stops.size(), 10u);
    const auto inSidebar = [&](const QWidget* w) { return f.window.sidebar()->isAncestorOf(w); };
    const auto inPreview = [&](const QWidget* w) { return f.window.preview()->isAncestorOf(w); };
    // Moves past the leading sidebar stops, then past the preview stops. A sequence such as
    // sidebar, preview, sidebar halts at the third stop, so the index does not reach the end.
    std::size_t at = 0;
    while (at < stops.size() && inSidebar(stops[at]))
        ++at;
    while (at < stops.size() && inPreview(stops[at]))
        ++at;
    EXPECT_EQ(at, stops.size()) << "a stop outside the sidebar-then-preview order: "
                                << (at < stops.size() ? nameOf(stops[at]) : "");
    EXPECT_EQ(stops.back(), f.window.preview()->table());
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // The step from the sidebar to the preview goes back to the top of the window, so
        // positions are compared only within one side.
        if (inSidebar(stops[i]) != inSidebar(stops[i - 1]))
            continue;
        const QRect before = placeOf(stops[i - 1]);
        const QRect now = placeOf(stops[i]);
        // Two stops share a row when their vertical ranges overlap. Ranges 10 to 39 and 12 to 35
        // do, so the second must lie further right; a stop whose top is 50 is a new row and must
        // start below 39.
        const bool sameRow = now.top() < before.bottom() && before.top() < now.bottom();
        EXPECT_TRUE(sameRow ? now.left() > before.left() : now.top() > before.bottom())
            << nameOf(stops[i - 1]) << " then " << nameOf(stops[i]) << " at " << now.x() << ","
            << now.y();
    }
    for (QWidget* stop : stops) {
        SCOPED_TRACE(nameOf(stop));
        // The Tab reason matters, since styles may draw the focus frame only when the focus came
        // from the keyboard.
        stop->setFocus(Qt::TabFocusReason);
        settle();
        const QImage focused = picture(stop);
        f.window.menuBar()->setFocus(Qt::TabFocusReason);
        settle();
        // If the stop kept the focus, both pictures would show it and the comparison would mean
        // nothing.
        ASSERT_FALSE(stop->hasFocus());
        EXPECT_NE(focused, picture(stop)) << "the focus does not show";
    }
}

TEST(AuxiliaryWindows, CloseWithEscapeAndTheCloseWindowShortcut) {
    test::ScopedQtApp app;
    InMemoryPreferencesStore store;
    app::AppWindows::Services services;
    services.systemInfo = [] { return SystemInfo{}; };
    app::AppWindows windows(store, QStringLiteral("d@example.org"), services);
    // A platform can bind several keys to Close or none. The first is used, and an empty list
    // gives an empty sequence, which the next line rejects.
    const QKeySequence closeKey = QKeySequence::keyBindings(QKeySequence::Close).value(0);
    ASSERT_FALSE(closeKey.isEmpty());
    struct Case {
        const char* name;
        QWidget* window;
    };
    const Case cases[] = {{"about", &windows.about()},
                          {"settings", &windows.settings()},
                          {"manual", &windows.manual()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), closeKey}) {
            // Each key closes the window, so it is presented again for every round.
            windows.present(*c.window);
            QApplication::setActiveWindow(c.window);
            settle();
            ASSERT_TRUE(c.window->isVisible());
            // The key goes to the focused child if there is one, as real typing would, so closing
            // has to work from inside the window as well.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : c.window;
            QTest::keySequence(target, key);
            settle();
            EXPECT_FALSE(c.window->isVisible()) << key.toString().toStdString();
        }
    }
}

// "Save…", "Öffnen…": an ellipsis follows its word directly, and is the one character "…".
TEST(Ellipses, MenusAndButtonsWriteThemOneWay) {
    for (const std::string language : {"en", "de"}) {
        SCOPED_TRACE(language);
        test::ScopedLanguage scoped(language);
        {
            // The inner block destroys the window before the language is switched back.
            WindowFixture f;
            (void)app::addAuxiliaryMenuItems(f.window, f.preferences);
            QStringList texts;
            // Every entry of the menu bar is expected to carry a menu. Only the direct items are
            // collected, so a submenu adds its own title but not its entries.
            for (const QAction* menu : f.window.menuBar()->actions())
                for (const QAction* action : menu->menu()->actions())
                    texts << action->text();
            for (const QPushButton* button : f.window.findChildren<QPushButton*>())
                texts << button->text();
            int withEllipsis = 0;
            for (const QString& text : texts) {
                SCOPED_TRACE(text.toStdString());
                EXPECT_FALSE(text.contains(QStringLiteral("...")));
                // Catches a blank before the ellipsis: "Save…" passes, "Save …" does not.
                EXPECT_FALSE(text.contains(QStringLiteral(" \u2026")));
                withEllipsis += text.endsWith(QChar(0x2026)) ? 1 : 0;
            }
            // Guards against a pass on texts without any ellipsis, where the two checks above
            // would find nothing to reject.
            EXPECT_GE(withEllipsis, 3) << "Open…, Save…, E-mail… at least";
        }
    }
}

}  // namespace
}  // namespace sw::ui
