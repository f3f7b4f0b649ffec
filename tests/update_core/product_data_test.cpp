// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/product_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace sw::update {
namespace {

// Sets the process's time zone for one test.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not stay valid once the variable changes.
        const char* old = std::getenv("TZ");
        if (old != nullptr)
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Restores the variable and calls tzset again, since the C library's zone data would otherwise
    // still describe the test's zone.
    ~TimeZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

  private:
    // Empty when TZ was not set at all, which differs from being set to an empty string; the
    // destructor then unsets it.
    std::optional<std::string> old_;
};

TEST(ReleaseDate, ReadsTheFourFormsAndNothingElse) {
    // Central European time, written out so that no time-zone database is needed.
    const TimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* text;
        std::optional<CivilDate> date;
    };
    // A date without an offset is taken as written, whatever the time beside it. With an offset
    // the moment is converted: 01:30 at +0500 is 20:30 UTC on April 30, which is 22:30 summer time
    // in the test's zone, still April 30. The "T" form needs its offset, and days are checked
    // against the calendar, so February 29 exists in 2024 but not in 2023.
    const Case cases[] = {
        {"2024-05-01", CivilDate{2024, 5, 1}},
        {"01.05.2024", CivilDate{2024, 5, 1}},
        {"2024-05-01 23:59:59", CivilDate{2024, 5, 1}},
        {"2024-5-1", CivilDate{2024, 5, 1}},
        // A moment in another zone is the day it is here: 23:30 UTC is already May 2 in Berlin.
        {"2024-05-01T23:30:00+0000", CivilDate{2024, 5, 2}},
        {"2024-05-01T01:30:00+0500", CivilDate{2024, 4, 30}},
        {"2024-05-01T12:00:00Z", CivilDate{2024, 5, 1}},
        {"May 1, 2024", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-05-01 25:00:00", std::nullopt},
        {"2024-05-01x", std::nullopt},
        {"2024-05-01T12:00:00", std::nullopt},
        {"", std::nullopt},
        {"2024-02-29", CivilDate{2024, 2, 29}},
        {"2023-02-29", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(releaseDate(c.text), c.date);
    }
}

TEST(ReleaseNotes, SplitsBulletsAndLinesAndDropsDashesAndBlanks) {
    struct Case {
        const char* notes;
        std::vector<std::string> lines;
    };
    // Each piece is trimmed, loses one leading dash and is dropped if nothing remains: in the
    // bullet case the lone "-" line disappears while "- one" becomes "one". The literal with \x85
    // is split because the following "d" would otherwise be read as another hex digit.
    const Case cases[] = {
        {"Faster \u2022 Safer", {"Faster", "Safer"}},
        {"- Word", {"Word"}},
        {"-\tWord  ", {"Word"}},
        {"--x", {"-x"}},  // only one dash is dropped
        {"a\r\n\r\n\t \nb", {"a", "b"}},
        {"a\u2028b\u2029c\xC2\x85"
         "d\ve\ff",
         {"a", "b", "c", "d", "e", "f"}},
        {"  \u2022  - one\n-\n\u2022two", {"one", "two"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        EXPECT_EQ(releaseNoteLines(c.notes), c.lines);
    }
}

TEST(ReleaseNotes, PicksTheUsersLanguageWithAFallback) {
    ProductData both;
    both.releaseNotesDE = "Deutsch";
    both.releaseNotesEN = "English";
    ProductData germanOnly;
    germanOnly.releaseNotesDE = "Deutsch";
    ProductData englishOnly;
    englishOnly.releaseNotesEN = "English";
    // The region does not matter: "de-AT" selects the German notes.
    const std::vector<std::string> german{"de-AT", "en"};
    // German in second place does not win over English when both texts exist.
    const std::vector<std::string> french{"fr", "de"};
    EXPECT_EQ(localizedReleaseNotes(both, german), "Deutsch");
    EXPECT_EQ(localizedReleaseNotes(both, french), "English");
    EXPECT_EQ(localizedReleaseNotes(both, {}), "English");
    // With a single text present, that one is used even if it is not in the user's first language.
    EXPECT_EQ(localizedReleaseNotes(germanOnly, french), "Deutsch");
    EXPECT_EQ(localizedReleaseNotes(englishOnly, german), "English");
    EXPECT_EQ(localizedReleaseNotes(ProductData{}, german), "");
}

TEST(DownloadAddress, TakesTheBuildsArchitectureOnlyTrimmed) {
    ProductData product;
    // The surrounding blanks and the line break are there to be trimmed.
    product.downloadURLLinux = "  https://example.org/x86.tar.gz\n";
    product.downloadURLLinux_ARM = "https://example.org/arm.tar.gz";
    product.downloadURLmacOS = "https://example.org/mac.zip";
    EXPECT_EQ(downloadAddressText(product, "x86_64"), "https://example.org/x86.tar.gz");
    EXPECT_EQ(downloadAddressText(product, "aarch64"), "https://example.org/arm.tar.gz");
    // An unknown architecture gets an empty address, not one of the others, and the macOS address
    // is no substitute either.
    EXPECT_EQ(downloadAddressText(product, "riscv64"), "");
    product.downloadURLLinux_ARM.clear();
    // No fallback to the other architecture's payload.
    EXPECT_EQ(downloadAddressText(product, "aarch64"), "");
}

}  // namespace
}  // namespace sw::update
