// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/recipients.h"

#include <gtest/gtest.h>

#include "document/preference_keys.h"

namespace sw {
namespace {

// Checks which addresses are accepted, which count as duplicates, who receives a new e-mail, and
// how an older free-text setting is turned into the current list and selection. The
// stored-settings cases each fill a fresh in-memory store through put(), call the function under
// test, then read the keys back to see what was changed. The address below plays the built-in
// recipient that is passed in wherever a fallback or a duplicate check needs one.
const QString kDefault = QStringLiteral("support@maker.example");

TEST(RecipientsTest, ValidityRule) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The rule shown here is loose: one @ with text before it, a domain whose dot is neither its
    // first nor its last character, and no space. A tab passes although a space does not.
    const Case cases[] = {
        {"anna@example.org", true},
        {"a@b.c", true},
        {"anna@example..org", true},  // odd, but only the ends of the domain are examined
        {"an\tna@example.org", true},
        {"anna@example", false},
        {"@example.org", false},
        {"anna@.example.org", false},
        {"anna@example.org.", false},
        {"anna@bob@example.org", false},
        {"anna smith@example.org", false},
        {"anna@example.org ", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidAddress(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(RecipientsTest, DuplicateRuleIgnoresLetterCaseAndIncludesTheDefault) {
    const QStringList list{QStringLiteral("anna@example.org"), QStringLiteral("bob@example.org")};
    struct Case {
        const char* text;
        bool duplicate;
    };
    // The default counts as taken although the list does not hold it. Only letter case is
    // levelled: a trailing dot makes a different text, so it is no duplicate.
    const Case cases[] = {
        {"ANNA@example.org", true},  {"bob@example.org", true},    {"Support@Maker.Example", true},
        {"carl@example.org", false}, {"anna@example.org.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isDuplicateAddress(QString::fromUtf8(c.text), list, kDefault), c.duplicate);
    }
}

// An unset member leaves its key out of the store, which is not the same as storing false or an
// empty list.
struct Stored {
    std::optional<bool> use = {};
    std::optional<QStringList> list = {};
    std::optional<QString> selected = {};
    std::optional<QString> legacy = {};
};

// A failed ASSERT leaves only this helper, not the test that called it, and it compiles only in a
// function returning void.
void put(InMemoryPreferencesStore& store, const Stored& stored) {
    if (stored.use) {
        ASSERT_TRUE(store.setBool(prefkey::emailUseRecipient, *stored.use));
    }
    if (stored.list) {
        ASSERT_TRUE(store.setTextList(prefkey::emailRecipientAddresses, *stored.list));
    }
    if (stored.selected) {
        ASSERT_TRUE(store.setText(prefkey::emailSelectedRecipient, *stored.selected));
    }
    if (stored.legacy) {
        ASSERT_TRUE(store.setText(prefkey::emailLegacyRecipient, *stored.legacy));
    }
}

TEST(RecipientsTest, RecipientsOfANewEmail) {
    const QString anna = QStringLiteral("anna@example.org");
    struct Case {
        const char* name;
        Stored stored;
        QStringList expected;
    };
    // A missing switch counts as on, so an empty store gives the default, while a stored false
    // gives no recipient at all. Unlike the duplicate check, the selection must match a list entry
    // exactly: "anna@…" against "Anna@…" falls back to the default. In the last row no list is
    // stored, yet the selection stands, with the older key holding the same address.
    const Case cases[] = {
        {"nothing stored", {}, {kDefault}},
        {"switched off", {.use = false, .list = QStringList{anna}, .selected = anna}, {}},
        {"switched on", {.use = true, .list = QStringList{anna}, .selected = anna}, {anna}},
        {"selection not in the list", {.list = QStringList{}, .selected = anna}, {kDefault}},
        {"selection differs in case from the list",
         {.list = QStringList{QStringLiteral("Anna@example.org")}, .selected = anna},
         {kDefault}},
        {"selection only in the older key",
         {.selected = anna, .legacy = QStringLiteral("anna@example.org")},
         {anna}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryPreferencesStore store;
        put(store, c.stored);
        EXPECT_EQ(emailRecipients(store, kDefault), c.expected);
        // The fallback is never written back.
        EXPECT_EQ(store.text(prefkey::emailSelectedRecipient), c.stored.selected);
    }
}

TEST(RecipientsTest, MigratesTheOlderTextOnce) {
    const QString a = QStringLiteral("anna@example.org");
    const QString c = QStringLiteral("carl@example.org");
    struct Case {
        const char* name;
        Stored stored;
        QStringList list;
        std::optional<QString> selected;
    };
    // Semicolons, commas and line breaks separate the pieces. In the first row "not an address" is
    // dropped, and the capitalised variant stays as an entry of its own. In the last row the
    // default in capitals is not added, and the selection goes to the address after it. Without a
    // valid piece, list and selection stay as they were, but the older key is removed all the
    // same.
    const Case cases[] = {
        {"valid, invalid and a case variant",
         {.legacy =
              a + QStringLiteral("; ") + c + QStringLiteral(",not an address\n") + a.toUpper()},
         {a, c, a.toUpper()},
         a},
        {"every piece invalid",
         {.list = QStringList{c}, .selected = c, .legacy = QStringLiteral("x; y@z;;")},
         {c},
         c},
        {"the default and a listed address",
         {.list = QStringList{a}, .legacy = kDefault.toUpper() + QStringLiteral("\n") + a},
         {a},
         a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        InMemoryPreferencesStore store;
        put(store, k.stored);
        ASSERT_TRUE(migrateLegacyRecipient(store, kDefault));
        EXPECT_EQ(store.textList(prefkey::emailRecipientAddresses),
                  std::optional<QStringList>(k.list));
        EXPECT_EQ(store.text(prefkey::emailSelectedRecipient), k.selected);
        EXPECT_FALSE(store.contains(prefkey::emailLegacyRecipient));
        // A second run finds nothing to do.
        ASSERT_TRUE(store.setTextList(prefkey::emailRecipientAddresses, {}));
        // The list was emptied just before, so a repeated import would show up as addresses coming
        // back. Having nothing to migrate still counts as success.
        ASSERT_TRUE(migrateLegacyRecipient(store, kDefault));
        EXPECT_EQ(store.textList(prefkey::emailRecipientAddresses),
                  std::optional<QStringList>(QStringList{}));
    }
}

TEST(RecipientsTest, AFailedMigrationKeepsTheOlderKeyForTheNextTry) {
    InMemoryPreferencesStore store;
    ASSERT_TRUE(store.setText(prefkey::emailLegacyRecipient, QStringLiteral("anna@example.org")));
    // Switched on only after the older key is in place, since that write has to succeed.
    store.setFailWrites(true);
    EXPECT_FALSE(migrateLegacyRecipient(store, kDefault));
    EXPECT_TRUE(store.contains(prefkey::emailLegacyRecipient));
    // Until the migration succeeds, the address in the older key is not used as the selection.
    EXPECT_EQ(selectedRecipient(store, kDefault), kDefault);
}

}  // namespace
}  // namespace sw
