// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/settings_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "document/preference_keys.h"
#include "document/preferences_store.h"
#include "document/recipients.h"
#include "ui/qt_app.h"

namespace sw::ui {
namespace {

// Drives the e-mail page, alone or inside the settings window, over an in-memory preferences store
// and checks both what the widgets show and what reaches the store. Edits go in through the
// widgets or the page's own methods, then the raw stored values are read back. The default address
// is handed to the page separately: it is shown first but is not part of the stored list, while
// the selection may name it. Tests that need earlier contents write them before building the page.
const QString kDefault = "default@example.org";

// GoogleTest builds a new fixture for each test, so every test starts with an empty store. Pages
// and windows are locals of the test bodies and so are destroyed before the store and the
// application object they depend on.
class SettingsPageTest : public testing::Test {
  protected:
    test::ScopedQtApp app_;
    InMemoryPreferencesStore store_;

    // The marker entry keeps a missing key apart from a stored empty list; a comparison with an
    // empty QStringList passes only if the key exists.
    [[nodiscard]] QStringList storedList() const {
        return store_.textList(prefkey::emailRecipientAddresses).value_or(QStringList{"(absent)"});
    }
    [[nodiscard]] QString storedSelection() const {
        return store_.text(prefkey::emailSelectedRecipient).value_or("(absent)");
    }
};

// setText replaces the whole text and emits textChanged but not textEdited, so the page has to
// react to changes made by code as well as to key presses.
void type(EmailSettingsPage& page, const QString& text) {
    page.newAddressField()->setText(text);
}

TEST_F(SettingsPageTest, EmptyStoreShowsTheDefaultSelectedAndTogglesInTheirDefaults) {
    SettingsWindow window(store_, kDefault, nullptr);
    EmailSettingsPage& page = *window.emailPage();
    EXPECT_EQ(page.shownAddresses(), QStringList{kDefault});
    EXPECT_EQ(page.selectedAddress(), kDefault);
    // The two toggles have opposite defaults with no stored value: sending to the recipient is on,
    // checking at launch is off.
    EXPECT_TRUE(page.useRecipientToggle()->isChecked());
    EXPECT_FALSE(window.updatePage()->checkAtLaunchToggle()->isChecked());
    EXPECT_EQ(page.warningText(), "");
    EXPECT_FALSE(page.addButton()->isEnabled());
}

TEST_F(SettingsPageTest, TypedAddressesWarnAndGateTheAddButton) {
    ASSERT_TRUE(store_.setTextList(prefkey::emailRecipientAddresses, {"anna@example.com"}));
    EmailSettingsPage page(store_, kDefault);
    const struct {
        const char* typed;
        const char* warning;
        bool addEnabled;
    } cases[] = {
        {"", "", false},
        {"   ", "", false},
        {"  ANNA@example.COM ", "This address is already in the list.", false},
        {"Default@Example.org", "This address is already in the list.", false},
        {"bo b@example.com", "This is not a valid e-mail address.", false},
        {"bob@examplecom", "This is not a valid e-mail address.", false},
        {"bob@", "This is not a valid e-mail address.", false},
        {" bob@example.com\t", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(page, c.typed);
        EXPECT_EQ(page.warningText().toStdString(), c.warning);
        EXPECT_EQ(page.addButton()->isEnabled(), c.addEnabled);
    }
    // Return with a duplicate in the field changes nothing.
    type(page, "anna@EXAMPLE.com");
    // Return in the field is a second way to add, which a disabled button does not block by
    // itself.
    QTest::keyClick(page.newAddressField(), Qt::Key_Return);
    EXPECT_EQ(storedList(), QStringList{"anna@example.com"});
    EXPECT_EQ(storedSelection(), "(absent)");
}

TEST_F(SettingsPageTest, AddDeleteAndSelectWriteThrough) {
    EmailSettingsPage page(store_, kDefault);

    type(page, "  anna@example.com ");
    // The first address is added with Return and the second with the button, so both routes must
    // trim, store and select alike.
    QTest::keyClick(page.newAddressField(), Qt::Key_Return);
    type(page, "bob@example.com");
    page.addButton()->click();
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // two macro arguments.
    EXPECT_EQ(storedList(), (QStringList{"anna@example.com", "bob@example.com"}));
    EXPECT_EQ(storedSelection(), "bob@example.com");
    EXPECT_EQ(page.newAddressField()->text(), "");
    EXPECT_EQ(page.shownAddresses(),
              (QStringList{kDefault, "anna@example.com", "bob@example.com"}));

    page.selectAddress("anna@example.com");
    EXPECT_EQ(storedSelection(), "anna@example.com");

    // Deleting another address leaves the selection alone ...
    page.deleteAddress("bob@example.com");
    EXPECT_EQ(storedList(), QStringList{"anna@example.com"});
    EXPECT_EQ(storedSelection(), "anna@example.com");
    // ... deleting the selected one selects the default and stores it.
    page.deleteAddress("anna@example.com");
    // An empty list must be stored here; a removed key would read back as "(absent)".
    EXPECT_EQ(storedList(), QStringList{});
    EXPECT_EQ(storedSelection(), kDefault);
    EXPECT_EQ(page.selectedAddress(), kDefault);
    EXPECT_EQ(emailRecipients(store_, kDefault), QStringList{kDefault});
}

TEST_F(SettingsPageTest, StaleSelectionShowsTheDefaultWithoutRewritingIt) {
    ASSERT_TRUE(store_.setTextList(prefkey::emailRecipientAddresses, {"anna@example.com"}));
    ASSERT_TRUE(store_.setText(prefkey::emailSelectedRecipient, "gone@example.com"));
    EmailSettingsPage page(store_, kDefault);
    EXPECT_EQ(page.selectedAddress(), kDefault);
    // Falling back to the default is display only: building the page must not overwrite the stored
    // selection, even though it names an address outside the list.
    EXPECT_EQ(storedSelection(), "gone@example.com");
}

TEST_F(SettingsPageTest, ToggleOffDimsAndDisablesTheListAndTheAddRow) {
    EmailSettingsPage page(store_, kDefault);
    page.useRecipientToggle()->click();
    // The value is compared as an optional, so a key that was not written fails too. The toggle
    // starts checked on an empty store, hence one click turns it off.
    EXPECT_EQ(store_.optionalBool(prefkey::emailUseRecipient), false);
    EXPECT_FALSE(page.recipientList()->isEnabled());
    EXPECT_FALSE(page.newAddressField()->isEnabled());
    // Dimmed: the disabled text lies between the text and the background, nearer the text.
    const QPalette palette = page.recipientList()->palette();
    const int text = palette.color(QPalette::Active, QPalette::Text).lightness();
    const int base = palette.color(QPalette::Active, QPalette::Base).lightness();
    const int dimmed = palette.color(QPalette::Disabled, QPalette::Text).lightness();
    // Works for light and dark themes, as the difference carries its sign: text 0 on base 255
    // gives 114.75, text 255 on base 0 gives 140.25. The tolerance of 3 absorbs rounding to whole
    // colour values.
    EXPECT_NEAR(dimmed, text + (base - text) * 0.45, 3);
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base),
              palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(emailRecipients(store_, kDefault), QStringList{});
}

TEST_F(SettingsPageTest, ShowingTheWindowRereadsTheStoreAndPagesFollowOtherWriters) {
    SettingsWindow window(store_, kDefault, nullptr);
    window.show();
    // Changed behind the window's back (no change signal), as another process would.
    store_.putRaw(prefkey::emailRecipientAddresses, QStringList{"new@example.com"});
    store_.putRaw(prefkey::emailSelectedRecipient, QString("new@example.com"));
    // Calling show() on a visible window has no effect, so it is hidden first to get a real show
    // that rereads the store.
    window.hide();
    window.show();
    EXPECT_EQ(window.emailPage()->shownAddresses(), (QStringList{kDefault, "new@example.com"}));
    EXPECT_EQ(window.emailPage()->selectedAddress(), "new@example.com");

    // A write by another window through the shared store shows at once.
    ASSERT_TRUE(store_.setBool(prefkey::checkForUpdatesAtLaunch, true));
    EXPECT_TRUE(window.updatePage()->checkAtLaunchToggle()->isChecked());
    ASSERT_TRUE(store_.setBool(prefkey::emailUseRecipient, false));
    EXPECT_FALSE(window.emailPage()->useRecipientToggle()->isChecked());
    // The write above left this toggle checked, so the click must turn it off and store false.
    window.updatePage()->checkAtLaunchToggle()->click();
    EXPECT_FALSE(store_.boolValue(prefkey::checkForUpdatesAtLaunch));
}

TEST_F(SettingsPageTest, FailedWriteIsShownOnThePage) {
    EmailSettingsPage page(store_, kDefault);
    // Writes start failing only after the page is built. The typed address is valid and new, which
    // gives no warning by itself, so any text found below comes from the failed write.
    store_.setFailWrites(true);
    type(page, "anna@example.com");
    page.addButton()->click();
    EXPECT_FALSE(page.warningText().isEmpty());
}

}  // namespace
}  // namespace sw::ui
