// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/count_text.h"

#include <gtest/gtest.h>

#include "core/text/localization.h"

namespace sw {
namespace {

// Checks the texts that state a count, in English and German, and the choice of locale that groups
// their digits. The fixture's use() switches two process-wide settings together, the preferred
// languages and the default QLocale, and the expected words and digit signs hold only with both in
// place. The originals are read while the fixture is constructed and put back in TearDown, so
// other tests in the same program see no change.
class CountTextTest : public testing::Test {
  protected:
    void TearDown() override {
        setPreferredLanguages(savedLanguages_);
        QLocale::setDefault(savedLocale_);
    }
    void use(const std::string& language) {
        setPreferredLanguages({language});
        // The neutral C locale stands in for the system's, so the language alone decides the
        // grouping. With the machine's own locale, a German one would win even for "en" and give
        // 200.000.
        QLocale::setDefault(numberLocale(QLocale::c(), language));
    }

  private:
    std::vector<std::string> savedLanguages_ = preferredLanguages();
    // A default-constructed QLocale takes the current default, so this keeps the one in force
    // before use().
    QLocale savedLocale_;
};

// The singular for exactly one, the plural for everything else, digits grouped as the
// language's locale groups them.
TEST_F(CountTextTest, TakesTheNumberItCountsAndGroupsItsDigits) {
    struct Case {
        std::string language;
        Counted what;
        std::int64_t n;
        const char* text;
    };
    // Five billion does not fit in 32 bits, and -1 takes the plural.
    const Case cases[] = {
        {"en", Counted::rows, 0, "0 rows"},
        {"en", Counted::rows, 1, "1 row"},
        {"en", Counted::columns, 1, "1 column"},
        {"en", Counted::cells, 25, "25 cells"},
        {"en", Counted::rows, 200000, "200,000 rows"},
        {"en", Counted::cells, 5'000'000'000, "5,000,000,000 cells"},
        {"de", Counted::rows, 1, "1 Zeile"},
        {"de", Counted::columns, 1, "1 Spalte"},
        {"de", Counted::cells, 57, "57 Zellen"},
        {"de", Counted::rows, 200000, "200.000 Zeilen"},
        {"de", Counted::columns, -1, "-1 Spalten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + std::to_string(c.n));
        use(c.language);
        EXPECT_EQ(countText(c.what, c.n).toStdString(), c.text);
    }
}

TEST_F(CountTextTest, UnreadableCellsAgreeWithTheirNumber) {
    use("en");
    EXPECT_EQ(unreadableCellsText(1).toStdString(), "1 cell could not be read and is empty.");
    EXPECT_EQ(unreadableCellsText(2500).toStdString(),
              "2,500 cells could not be read and are empty.");
    use("de");
    EXPECT_EQ(unreadableCellsText(1).toStdString(),
              "1 Zelle konnte nicht gelesen werden und ist leer.");
    EXPECT_EQ(unreadableCellsText(3).toStdString(),
              "3 Zellen konnten nicht gelesen werden und sind leer.");
}

TEST(NumberLocale, IsTheSystemsUnlessThatIsTheNeutralOne) {
    EXPECT_EQ(numberLocale(QLocale::c(), "de").language(), QLocale::German);
    EXPECT_EQ(numberLocale(QLocale::c(), "en").language(), QLocale::English);
    const QLocale austrian(QLocale::German, QLocale::Austria);
    EXPECT_EQ(numberLocale(austrian, "en"), austrian) << "the user's own locale wins";
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    // Compared with Qt's own output, as the grouping sign comes from its locale data.
    EXPECT_EQ(numberLocale(swiss, "de").toString(1234567), swiss.toString(1234567));
}

}  // namespace
}  // namespace sw
