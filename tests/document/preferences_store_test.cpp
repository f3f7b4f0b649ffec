// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/preferences_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <set>

#include "document/preference_keys.h"
#include "document/qsettings_preferences_store.h"
#include "support/temp_dir.h"

namespace sw {
namespace {

// Tests preference storage through two stores: one in memory, for the reading rules, defaults,
// change signals and failed writes, and one backed by an INI file, for what survives on disk.
// Values go in through typed setters, as raw variants or as hand-written file text, and come back
// through typed readers that must treat them alike. A reader returning an optional gives nullopt
// for an absent key, while the plain boolean reader gives false. Tests on disk work in their own
// temporary folder, and this helper turns its paths into the QString the stores take.
QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST(PreferencesStoreTest, ReadsEveryStoredKindWithOneBooleanRule) {
    struct Case {
        const char* name;
        QVariant stored;
        bool expected;
    };
    // Text is compared without regard to case or surrounding spaces, and a number is true when it
    // is not zero. A list is false even if its single element reads "true".
    const Case cases[] = {
        {"bool true", QVariant(true), true},
        {"bool false", QVariant(false), false},
        {"text true", QVariant(QStringLiteral("true")), true},
        {"text TRUE with spaces", QVariant(QStringLiteral(" TRUE ")), true},
        {"text yes", QVariant(QStringLiteral("yes")), true},
        {"text on", QVariant(QStringLiteral("on")), true},
        {"text 1", QVariant(QStringLiteral("1")), true},
        {"text 0", QVariant(QStringLiteral("0")), false},
        {"text false", QVariant(QStringLiteral("false")), false},
        {"text garbage", QVariant(QStringLiteral("maybe")), false},
        {"empty text", QVariant(QString()), false},
        {"int 2", QVariant(2), true},
        {"int 0", QVariant(0), false},
        {"list", QVariant(QStringList{QStringLiteral("true")}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryPreferencesStore store;
        // putRaw takes the variant as it is, which lets a row store an int, a kind that none of
        // the typed setters used here would write.
        store.putRaw(QStringLiteral("k"), c.stored);
        EXPECT_EQ(store.boolValue(QStringLiteral("k")), c.expected);
        // A stored value that makes no sense as a boolean still reads as false, not nullopt;
        // nullopt is kept for a key that is absent, as checked after the loop.
        EXPECT_EQ(store.optionalBool(QStringLiteral("k")), std::optional<bool>(c.expected));
    }
    InMemoryPreferencesStore store;
    EXPECT_FALSE(store.boolValue(QStringLiteral("absent")));
    EXPECT_EQ(store.optionalBool(QStringLiteral("absent")), std::nullopt);
}

// One table holds every key with its type and default: keys are distinct, an absent key reads
// as its default, a stored one as stored.
TEST(PreferencesStoreTest, TheTableGivesEachKeyItsDefault) {
    std::set<QString> keys;
    // insert() returns false in second when the key is already in the set, so a duplicate fails
    // here with its name.
    for (const Preference& entry : kPreferences)
        EXPECT_TRUE(keys.insert(QString(entry.key)).second) << QString(entry.key).toStdString();
    // One store serves the whole table. That works only because the keys are distinct: a repeated
    // key would find the value written for the earlier entry instead of its default.
    InMemoryPreferencesStore store;
    for (const Preference& entry : kPreferences) {
        SCOPED_TRACE(QString(entry.key).toStdString());
        // Storing the opposite of the default makes sure that a reader which ignored the stored
        // value would fail. Entries that are neither boolean nor text are checked only for a
        // distinct key.
        if (entry.type == PreferenceType::boolean) {
            EXPECT_EQ(store.boolOrDefault(entry.key), entry.defaultBool);
            ASSERT_TRUE(store.setBool(entry.key, !entry.defaultBool));
            EXPECT_EQ(store.boolOrDefault(entry.key), !entry.defaultBool);
        } else if (entry.type == PreferenceType::text) {
            EXPECT_EQ(store.textOrDefault(entry.key), QString(entry.defaultText));
            ASSERT_TRUE(store.setText(entry.key, QStringLiteral("stored")));
            EXPECT_EQ(store.textOrDefault(entry.key), QStringLiteral("stored"));
        }
    }
    // The loop compares the table with itself, so a changed default would pass there. These two
    // lines pin actual values.
    EXPECT_EQ(preference(prefkey::hasHeaderRow).defaultBool, true);
    EXPECT_EQ(QString(preference(prefkey::csvDelimiter).defaultText), QStringLiteral(";"));
}

TEST(PreferencesStoreTest, SignalsEachRealChangeOnce) {
    InMemoryPreferencesStore store;
    QSignalSpy spy(&store, &PreferencesStore::changed);
    ASSERT_TRUE(store.setBool(QStringLiteral("a"), true));
    ASSERT_TRUE(store.setBool(QStringLiteral("a"), true));  // unchanged
    ASSERT_TRUE(store.remove(QStringLiteral("a")));
    ASSERT_TRUE(store.remove(QStringLiteral("a")));  // already absent
    // Four successful calls give two signals, one for the first set and one for the first remove.
    // The assertion also stops the test before spy[0] is read from an empty list.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toString(), QStringLiteral("a"));
    EXPECT_FALSE(store.contains(QStringLiteral("a")));
}

TEST(PreferencesStoreTest, ReportsFailedWrites) {
    InMemoryPreferencesStore store;
    store.setFailWrites(true);
    // The result converts to false on failure and then carries the error, which names the key both
    // as a field and in its description.
    const PreferencesWriteResult written = store.setText(QStringLiteral("k"), QStringLiteral("v"));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().key, QStringLiteral("k"));
    EXPECT_TRUE(written.error().description().contains(QStringLiteral("k")));
}

// Each value written through one store object reads back the same from a new one on the same
// file, as after a restart.
TEST(QSettingsPreferencesStoreTest, RoundTripsEveryValueKindAcrossARestart) {
    test::TempDir dir;
    const QString file = qpath(dir / "settings.ini");
    struct Case {
        const char* key;
        QVariant value;
    };
    // The values are picked for the INI format, where a bare comma separates list elements and
    // semicolons, equals signs and brackets have meanings of their own. The one-element list "a,b"
    // must not come back as two elements, nor an empty list as absent.
    const Case cases[] = {
        {"boolTrue", QVariant(true)},
        {"boolFalse", QVariant(false)},
        {"text", QVariant(QStringLiteral("a, b; c"))},
        {"emptyText", QVariant(QString())},
        {"unicodeText", QVariant(QStringLiteral("Grüße \u2603 =[x]"))},
        {"emptyList", QVariant(QStringList{})},
        {"oneList", QVariant(QStringList{QStringLiteral("a@b.c")})},
        {"oneCommaList", QVariant(QStringList{QStringLiteral("a,b")})},
        {"twoList", QVariant(QStringList{QStringLiteral("x@y.z"), QStringLiteral("a,b")})},
    };
    {
        // The inner block destroys the writing store before the reading one is created, which is
        // what stands in for the restart.
        QSettingsPreferencesStore store(file);
        for (const Case& c : cases) {
            PreferencesWriteResult written;
            // Each kind has its own setter, so the variant's type picks the call. Whatever is
            // neither bool nor text is treated as a list, so a row of a new kind needs its own
            // branch here and in the reading loop.
            if (c.value.typeId() == QMetaType::Bool)
                written = store.setBool(QString::fromLatin1(c.key), c.value.toBool());
            else if (c.value.typeId() == QMetaType::QString)
                written = store.setText(QString::fromLatin1(c.key), c.value.toString());
            else
                written = store.setTextList(QString::fromLatin1(c.key), c.value.toStringList());
            ASSERT_TRUE(written) << c.key;
        }
    }
    QSettingsPreferencesStore store(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        // Empty text and an empty list count as stored too, so contains() has to hold for every
        // row.
        ASSERT_TRUE(store.contains(key));
        if (c.value.typeId() == QMetaType::Bool) {
            EXPECT_EQ(store.optionalBool(key), std::optional<bool>(c.value.toBool()));
        } else if (c.value.typeId() == QMetaType::QString) {
            // QString compares a null and an empty string as equal, so the emptyText row does not
            // tell which of the two comes back.
            EXPECT_EQ(store.text(key), std::optional<QString>(c.value.toString()));
        } else {
            EXPECT_EQ(store.textList(key), std::optional<QStringList>(c.value.toStringList()));
        }
    }
    ASSERT_TRUE(store.remove(QStringLiteral("text")));
    // The new store has to see the removal while the one that made it is still alive, so the
    // change cannot wait for that store's destructor.
    EXPECT_FALSE(QSettingsPreferencesStore(file).contains(QStringLiteral("text")));
}

TEST(QSettingsPreferencesStoreTest, ReadsHandEditedAndCorruptValuesByTheSameRules) {
    test::TempDir dir;
    // The line without an equals sign comes before "list", so reading that key also shows that a
    // malformed line does not cost the entries after it.
    test::writeFile(dir / "settings.ini",
                    "[General]\n"
                    "yes=YES\n"
                    "number=7\n"
                    "garbage=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)\n"
                    "broken line without equals\n"
                    "list=a, b\n");
    QSettingsPreferencesStore store(qpath(dir / "settings.ini"));
    EXPECT_TRUE(store.boolValue(QStringLiteral("yes")));
    EXPECT_TRUE(store.boolValue(QStringLiteral("number")));
    EXPECT_EQ(store.text(QStringLiteral("number")), std::optional<QString>(QStringLiteral("7")));
    EXPECT_FALSE(store.boolValue(QStringLiteral("garbage")));
    // The unquoted comma makes this a list of two, with the space after it dropped. Asked for as
    // text, the same key gives nullopt rather than a joined string.
    EXPECT_EQ(store.textList(QStringLiteral("list")),
              std::optional<QStringList>(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(store.text(QStringLiteral("list")), std::nullopt);
    EXPECT_FALSE(store.contains(QStringLiteral("absent")));
}

TEST(QSettingsPreferencesStoreTest, ReportsAWriteOverAFolder) {
    test::TempDir dir;
    // A folder where the file should be cannot be written, not even by root.
    std::filesystem::create_directory(dir / "settings.ini");
    // Creating the store over a folder is not where the failure shows; it arrives in the result of
    // the first write.
    QSettingsPreferencesStore store(qpath(dir / "settings.ini"));
    EXPECT_FALSE(store.setBool(QStringLiteral("k"), true));
}

TEST(QSettingsPreferencesStoreTest, UsesTheNamesItIsGivenUnderTheConfigFolder) {
    test::TempDir dir;
    // The variable belongs to the whole process, so its old value is kept and put back for later
    // tests. A null array means it was not set at all, in which case it is unset again rather than
    // left empty.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(qpath(dir.path())));
    QSettingsPreferencesStore store(QStringLiteral("sw-org"), QStringLiteral("sw-app"));
    // Read while the variable still points to the temporary folder, and compared only after the
    // environment is restored.
    const QString fileName = store.fileName();
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);
    // The first name becomes a folder under the config folder, and the second the file name with
    // ".ini" added.
    EXPECT_EQ(fileName, qpath(dir / "sw-org" / "sw-app.ini"));
}

}  // namespace
}  // namespace sw
