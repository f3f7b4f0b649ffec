// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/text/localization.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/internal/utf8.h"
#include "core/text/app_identity.h"

namespace sw {
namespace {

// Every key the application looks up.
// Every key the sources look up: the first argument of each call of L and LF in src/ that is a
// text literal. (The command-line tool's own texts go through cli::text and its own tables.)
std::set<std::string> keysUsedInSources() {
    // The character before L or LF must not belong to a longer name or a qualified call, so
    // neither HTML("x") nor cli::L("x") nor p->L("x") counts. Because ':' is excluded there, the
    // prefix sw:: has to be allowed by its own group. The white space after the bracket may
    // include line breaks, and group 1 is the bare key.
    static const std::regex key("(?:^|[^A-Za-z0-9_:.>])(?:sw::)?LF?\\(\\s*\"([A-Za-z0-9_]+)\"");
    std::set<std::string> keys;
    // The build must define SW_SOURCE_DIR as the root of the source tree. A directory that does
    // not exist makes the iterator throw, so the test fails instead of scanning nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(SW_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        // A directory may also have a name ending in .cpp or .h, so the extension alone is not
        // enough.
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        // The file is read as one string, not line by line, so that a call whose key stands on the
        // next line still matches.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // The iterator refers to `text` and `key` without copying them, so both have to live as
        // long as the loop. Keys used in several places collapse in the set.
        for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

// The arguments of every key that is used as a format, in the order the callers pass them:
// 's' a text, 'd' a whole number. Keys not listed take no arguments.
const std::map<std::string_view, std::string_view> kFormatArguments = {
    {"langErrXLSXTooLarge", "dd"},          // rows, columns
    {"langErrXLSXCellTooLong", "s"},        // cell reference
    {"langErrSheetTooLarge", "sdd"},        // sheet name, rows, columns
    {"langErrSheetTooSparse", "sddd"},      // sheet name, cells with text, rows, columns
    {"langErrExpandsTooFar", "sd"},         // part name, ratio
    {"langErrTableTooWide", "dd"},          // columns, most allowed
    {"langErrNotARegularFile", "s"},        // destination
    {"langErrChangedWhileRead", "s"},       // file
    {"langErrXMLTooDeep", "d"},             // deepest nesting allowed
    {"langErrTooManySharedStrings", "dd"},  // strings, bytes read
    {"langErrSharedTextTooLong", "dd"},     // text bytes, bytes read
    {"langErrCSVEncodingAt", "d"},          // byte offset
    {"langErrCSVWriteRow", "d"},            // row, counted from 1
    {"langErrSheetNumberNotFound", "d"},    // sheet, counted from 1
    {"langErrInvalidXMLPart", "s"},         // part
    {"langErrXMLDetail", "sdds"},           // part, line, column, parser message
    {"langPreferencesWriteFailed", "s"},    // preference key
    {"langEmailFolderStatus", "s"},         // folder of the attachment
    {"langHeaderCellName", "ss"},           // column letters, column name
    {"langHeaderCellNameSelected", "ss"},   // column letters, column name
    {"langUsage", "s"},                     // command name
    {"langUsageError", "s"},                // what was not understood
    {"langReplaceFile", "s"},               // file name
    {"langHintHeader", "s"},                // kind of data
    {"langHintValues", "ds"},               // percent, kind of data
    {"langHintUntickedQuestion", "s"},      // column names
    {"langSavedInTypedFormat", "s"},        // format written
    {"langUnreadableCellsOne", "s"},        // grouped number
    {"langUnreadableCellsOther", "s"},      // grouped number
    {"langErrInFolder", "ss"},              // system's reason, folder
    {"langHeaderCellLikeData", "sss"},      // where, text, kind of data
    {"langHeaderRowQuestion", "ss"},        // cells, the setting's name
    {"langHeaderCellsInAll", "s"},          // counted cells
    {"langHintMarked", "s"},                // reasons
    {"langAbout", "s"},                     // product name
    {"langAdminPrompt", "s"},               // product name
    {"langColumnN", "s"},                   // column letters
    {"langCreateFailed", "s"},              // error description
    {"langDonateMessage", "s"},             // product name
    {"langDonateTitle", "s"},               // product name
    {"langDownloading", "s"},               // offered version
    {"langEmailStatus", "dds"},             // replaced cells, selected columns, attachment name
    {"langEmailSubject", "s"},              // attachment name
    {"langErrCompression", "d"},            // compression method
    {"langErrCorrupt", "s"},                // damaged place
    {"langErrDecompress", "s"},             // part name
    {"langErrEntryMissing", "s"},           // part name
    {"langInstalledVersion", "s"},          // running version
    {"langMailOpenFailed", "s"},            // save button title
    {"langNoMailApp", "s"},                 // save button title
    {"langOpenFailed", "s"},                // error description
    {"langPartLocalHeader", "s"},           // part name
    {"langPreviewCount", "ss"},             // rows shown, data rows (counted)
    {"langReleasedOn", "s"},                // release date
    {"langRowsColumns", "ss"},              // data rows, columns (counted)
    {"langSaveFailed", "s"},                // error description
    {"langSavedStatus", "dds"},             // replaced cells, selected columns, file name
    {"langSelectedOf", "ss"},               // selected columns, all columns (grouped)
    {"langSheetN", "d"},                    // sheet position
    {"langUnsupportedFormat", "s"},         // file extension
    {"langUpToDateDetail", "s"},            // running version
    {"langUpdateAvailable", "s"},           // offered version
    {"langUseRecipientInfo", "s"},          // e-mail button title
    {"langVersion", "s"},                   // version text
    {"langCountRowsOne", "s"},              // the number, grouped
    {"langCountRowsOther", "s"},
    {"langCountColumnsOne", "s"},
    {"langCountColumnsOther", "s"},
    {"langCountCellsOne", "s"},
    {"langCountCellsOther", "s"},
    {"langSavedCountStatus", "sss"},     // counted cells, counted columns, file name
    {"langEmailCountStatus", "sss"},     // counted cells, counted columns, attachment name
    {"langNoColumnMatches", "s"},        // filter text
    {"langErrUpdateHelperUnsafe", "s"},  // why the helper is not trusted
    {"langUpdateInstalled", "s"},        // installed version
};

// Holds a reference, not a copy, so the table has to outlive each NamedTable made from it.
struct NamedTable {
    const char* language;
    const internal::StringTable& table;
};

// Returning the array by value copies only the language names and the references, not the tables.
std::array<NamedTable, 2> shippedTables() {
    return {{{"de", internal::germanTable()}, {"en", internal::englishTable()}}};
}

// The views point into the keys of `table`, which must stay alive and unchanged while the set is
// used. Callers rely on two properties of the set: it drops repeated keys, and it is sorted.
std::set<std::string_view> tableKeys(const internal::StringTable& table) {
    std::set<std::string_view> keys;
    for (const auto& entry : table.entries())
        keys.insert(entry.first);
    return keys;
}

// Collects the missing keys of a table first and compares the list once, so that a single failure
// names all of them. The closing loop looks for entries in kFormatArguments whose key has gone. It
// asks only the English table, because BothTablesHoldTheSameKeysOnce demands the same keys of the
// German one.
TEST(StringTables, EveryKeyTheSourcesUseIsInBothTables) {
    const std::set<std::string> used = keysUsedInSources();
    // A handful at least: an empty set would mean the scan found no sources.
    ASSERT_GT(used.size(), 10u);
    for (const NamedTable& named : shippedTables()) {
        SCOPED_TRACE(named.language);
        std::vector<std::string> missing;
        for (const std::string& key : used)
            if (named.table.find(key) == nullptr)
                missing.push_back(key);
        EXPECT_EQ(missing, std::vector<std::string>{}) << "keys without a text";
    }
    for (const auto& [key, arguments] : kFormatArguments)
        EXPECT_NE(internal::englishTable().find(key), nullptr)
            << key << " has arguments but no text";
}

// A repeated key shows as a difference in size: five entries with one key given twice make a set
// of four.
TEST(StringTables, BothTablesHoldTheSameKeysOnce) {
    for (const NamedTable& named : shippedTables()) {
        SCOPED_TRACE(named.language);
        EXPECT_EQ(tableKeys(named.table).size(), named.table.entries().size())
            << "a key is given twice";
    }
    const std::set<std::string_view> german = tableKeys(internal::germanTable());
    const std::set<std::string_view> english = tableKeys(internal::englishTable());
    std::vector<std::string_view> onlyGerman, onlyEnglish;
    // set_difference needs both inputs sorted in the same order, which std::set provides. It
    // reports only what the first range has and the second lacks, hence the two calls with the
    // arguments swapped.
    std::ranges::set_difference(german, english, std::back_inserter(onlyGerman));
    std::ranges::set_difference(english, german, std::back_inserter(onlyEnglish));
    EXPECT_EQ(onlyGerman, std::vector<std::string_view>{}) << "keys only in de.po";
    EXPECT_EQ(onlyEnglish, std::vector<std::string_view>{}) << "keys only in en.po";
}

TEST(StringTables, EveryTextIsRealUTF8Text) {
    for (const NamedTable& named : shippedTables()) {
        for (const auto& [key, text] : named.table.entries()) {
            SCOPED_TRACE(std::string(named.language) + " " + key);
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text, key);
            // The parser turns the escape \001 into this byte, and lookup passes over a German
            // text that consists of it, as the kMarked case below shows. Such a mark must not be
            // left in a shipped table.
            EXPECT_NE(text, "\x01") << "marked as not translated";
            EXPECT_EQ(text.find("TODO"), std::string::npos);
            // Only "lang" followed by a capital is taken for a key, as in "langSave". Ordinary
            // German words such as "lang" or "langsam" pass.
            EXPECT_FALSE(std::regex_search(text, std::regex("lang[A-Z]"))) << "a key in a text";
            EXPECT_EQ(internal::firstInvalidUTF8(text), std::string::npos);
            // Compares the text with itself cut after its last real character. For "Save \n" that
            // character is at 3, so the first 4 characters, "Save", differ from the text. For a
            // text of blanks alone npos + 1 wraps to 0, and the comparison with an empty string
            // fails as well.
            EXPECT_EQ(text, std::string_view(text).substr(0, text.find_last_not_of(" \n") + 1))
                << "trailing space or line feed";
        }
    }
}

// The placeholders take exactly the arguments the callers pass, in both languages, and only in
// the two plain forms "%s" and "%d" the tables use.
TEST(StringTables, PlaceholdersMatchTheArgumentsOfEachKey) {
    for (const NamedTable& named : shippedTables()) {
        for (const auto& [key, text] : named.table.entries()) {
            SCOPED_TRACE(std::string(named.language) + " " + key + ": " + text);
            // A key that is not listed must have an empty signature. A translator's "%s" in a text
            // whose callers pass nothing therefore fails here.
            const auto expected = kFormatArguments.find(key);
            const std::optional<std::string> signature = internal::placeholderSignature(text);
            // The signature is dereferenced next, so this has to be an ASSERT. It ends the whole
            // test at the first malformed text.
            ASSERT_TRUE(signature.has_value()) << "malformed placeholder";
            EXPECT_EQ(*signature, expected == kFormatArguments.end() ? "" : expected->second);
            // Going on at `at + 2` skips the character after the percent sign, so the second half
            // of "%%" is not taken for a new placeholder. In "100%% %s" the loop stops at offsets
            // 3 and 6. A start beyond the end of the text makes find return npos.
            for (std::size_t at = text.find('%'); at != std::string::npos;
                 at = text.find('%', at + 2)) {
                ASSERT_LT(at + 1, text.size());
                // The signature check alone is too coarse for this rule: "%05d" has the signature
                // "d" just like "%d", but the '0' after the percent sign fails here.
                EXPECT_NE(std::string_view("sd%").find(text[at + 1]), std::string_view::npos)
                    << "placeholder other than %s, %d or %% at offset " << at;
            }
        }
    }
    // Keys added later without an entry in kFormatArguments must still agree between languages.
    for (const auto& [key, german] : internal::germanTable().entries()) {
        // A key without an English text is skipped, since BothTablesHoldTheSameKeysOnce reports
        // it.
        const std::string* english = internal::englishTable().find(key);
        if (english == nullptr)
            continue;
        EXPECT_EQ(internal::placeholderSignature(german), internal::placeholderSignature(*english))
            << key;
    }
}

// The release notes are parsed into cards: one block per release, title with the version, a
// short date line, then headings and "-" bullets. Two blank lines in a row would split the
// text into a second release.
TEST(StringTables, ReleaseNotesDescribeOneRelease) {
    for (const NamedTable& named : shippedTables()) {
        SCOPED_TRACE(named.language);
        const std::string* text = named.table.find("langReleaseNotesText");
        ASSERT_NE(text, nullptr);
        std::vector<std::string> lines;
        // `<=` lets the loop run once more when the text ends in a line feed, so the empty last
        // line is kept and fails the blank-line check. "a\n" has size 2: the first round stores
        // "a" and sets start to 2, the second stores "" and sets it to 3.
        for (std::size_t start = 0; start <= text->size();) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos)
                end = text->size();
            lines.emplace_back(text->substr(start, end - start));
            start = end + 1;
        }
        // Must stop the test, because lines[0] and lines[1] are read below.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_NE(lines[0].find("1.0"), std::string::npos) << lines[0];
        // size() counts bytes, so an umlaut in UTF-8 takes two of the 30.
        EXPECT_LE(lines[1].size(), 30u) << "the date line: " << lines[1];
        EXPECT_FALSE(lines[1].starts_with("-"));
        int bullets = 0;
        for (const std::string& line : lines) {
            // Stricter than the parser needs: one blank line is enough to fail, also one made of
            // spaces and tabs.
            EXPECT_NE(line.find_first_not_of(" \t"), std::string::npos) << "blank line";
            const std::size_t first = line.find_first_not_of(" \t");
            // EXPECT does not stop at a blank line, so npos must be ruled out before the index is
            // used. Indented bullets count too.
            if (first != std::string::npos && line[first] == '-')
                ++bullets;
        }
        EXPECT_GE(bullets, 5);
    }
}

// Puts each key together from a section name, so "Open" becomes langManualOpenText. Paragraphs are
// separated by one line feed, which is why a text needs at least one and must not have two in a
// row.
TEST(StringTables, ManualTextsHaveSeveralParagraphs) {
    for (const char* section :
         {"Open", "Columns", "Options", "Save", "Email", "Security", "Updates"}) {
        for (const NamedTable& named : shippedTables()) {
            const std::string key = std::string("langManual") + section + "Text";
            SCOPED_TRACE(std::string(named.language) + " " + key);
            const std::string* text = named.table.find(key);
            ASSERT_NE(text, nullptr);
            EXPECT_NE(text->find('\n'), std::string::npos) << "one paragraph only";
            EXPECT_EQ(text->find("\n\n"), std::string::npos) << "empty paragraph";
        }
    }
}

// Covers the cases of a German lookup: a plain text, a marked text with an English counterpart, a
// marked text without one, and a key that English lacks. The doubled backslash leaves \001 for the
// parser to decode.
internal::StringTable fixtureGerman() {
    return internal::StringTable::parse(
        "msgid \"kBoth\"\nmsgstr \"Deutsch\"\n"
        "msgid \"kMarked\"\nmsgstr \"\\001\"\n"
        "msgid \"kMarkedOnly\"\nmsgstr \"\\001\"\n"
        "msgid \"kGermanOnly\"\nmsgstr \"Nur deutsch\"\n");
}

// Leaves out kMarkedOnly and kGermanOnly on purpose, so that looking them up in English ends at
// the key itself.
internal::StringTable fixtureEnglish() {
    return internal::StringTable::parse(
        "msgid \"kBoth\"\nmsgstr \"English\"\n"
        "msgid \"kMarked\"\nmsgstr \"English for marked\"\n"
        "msgid \"kEnglishOnly\"\nmsgstr \"Only English\"\n");
}

// The fallback goes one way only. kMarked in "de" meets the mark and moves on to "English for
// marked", while kGermanOnly in "en" gives back the key although German has a text. "fr" has no
// table here and gets English, and "de-AT" is served by the German table.
TEST(Localization, LookupFallsBackFromGermanToEnglishToTheKey) {
    const internal::StringTable german = fixtureGerman();
    const internal::StringTable english = fixtureEnglish();
    struct Case {
        std::string_view key, language, expected;
    };
    const Case cases[] = {
        {"kBoth", "de", "Deutsch"},
        {"kBoth", "de-AT", "Deutsch"},
        {"kBoth", "en", "English"},
        {"kBoth", "fr", "English"},
        {"kEnglishOnly", "de", "Only English"},
        {"kMarked", "de", "English for marked"},
        {"kMarkedOnly", "de", "kMarkedOnly"},
        {"kGermanOnly", "de", "Nur deutsch"},
        {"kGermanOnly", "en", "kGermanOnly"},
        {"langNoSuchKey", "de", "langNoSuchKey"},
        {"langNoSuchKey", "en", "langNoSuchKey"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::string(c.language));
        EXPECT_EQ(internal::lookup(c.key, c.language, german, english), c.expected);
    }
}

// Global because languagesFromEnvironment takes a plain function, which cannot carry a map of its
// own.
std::map<std::string, std::string> fakeEnvironment;

// Stands in for getenv: null means unset, which differs from a variable set to an empty string.
// The pointer leads into fakeEnvironment and is valid only until that entry changes.
const char* fakeGetenv(const char* name) {
    const auto it = fakeEnvironment.find(name);
    return it == fakeEnvironment.end() ? nullptr : it->second.c_str();
}

// LC_ALL beats LC_MESSAGES, which beats LANG, and an empty value counts as unset. The winner loses
// its encoding and modifier, so "de_AT.UTF-8@euro" becomes "de-AT". The LANGUAGE list goes in
// front of it: "fr:de" with LANG "en_US.UTF-8" gives fr, de, en-US. Empty items, as in
// "de_AT::en", are dropped.
TEST(Localization, LanguagesFromEnvironmentFollowGettextPrecedence) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        {{{"LANG", "de_AT.UTF-8@euro"}}, {"de-AT"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en-GB"}},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "en_GB"}, {"LC_ALL", "fr_FR"}}, {"fr-FR"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_CH.UTF-8"}}, {"de-CH"}},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, {"fr", "de", "en-US"}},
        {{{"LANGUAGE", "de_AT::en"}, {"LC_ALL", "fr_FR"}}, {"de-AT", "en", "fr-FR"}},
        // A "C" locale, also an unset one, ignores LANGUAGE.
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "de_DE"}}, {}},
        {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
        {{{"LANGUAGE", "de"}, {"LC_MESSAGES", "POSIX"}}, {}},
        {{{"LANGUAGE", "de"}}, {}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& [name, value] : c.environment)
            trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        // Replaces the whole map, so no variable of the previous case remains set.
        fakeEnvironment = c.environment;
        EXPECT_EQ(languagesFromEnvironment(&fakeGetenv), c.expected);
    }
    fakeEnvironment.clear();
}

// Letter case and region do not matter, and '-' and '_' both end the language part. For {"en-US",
// "de"} English wins by its place in the list, whereas for {"fr"} or an empty list it is the
// fallback.
TEST(Localization, FirstPreferredLanguageWithATableWins) {
    struct Case {
        std::vector<std::string> preferred;
        std::string_view expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{"de"}, "de"},
        {{"de-AT"}, "de"},
        {{"de_CH"}, "de"},
        {{"DE"}, "de"},
        {{"fr", "de"}, "de"},
        {{"en-US", "de"}, "en"},
        {{"fr"}, "en"},
        {{"dsb", "it"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.preferred));
        EXPECT_EQ(internal::uiLanguage(c.preferred), c.expected);
    }
}

// Sets the preferred languages for one test and puts the previous ones back.
class LocalizationWithLanguages : public testing::Test {
  protected:
    // Runs after a failed ASSERT too, so a failing test does not pass its languages on to the next
    // one.
    void TearDown() override { setPreferredLanguages(saved_); }

  private:
    // Filled when the fixture object is built, before the test body changes anything. GoogleTest
    // builds a new object for each test.
    std::vector<std::string> saved_ = preferredLanguages();
};

TEST_F(LocalizationWithLanguages, DisplayNameAndTextsFollowThePreferredLanguage) {
    struct Case {
        std::vector<std::string> preferred;
        std::string_view name, save;
    };
    const Case cases[] = {
        {{"de-AT"}, "Schleier Werk", "Speichern"},
        {{"de"}, "Schleier Werk", "Speichern"},
        {{"fr", "de"}, "Schleier Werk", "Speichern"},
        {{"en"}, "Veil Works", "Save"},
        {{"fr"}, "Veil Works", "Save"},
        {{}, "Veil Works", "Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.preferred));
        setPreferredLanguages(c.preferred);
        // The list comes back as it was given: "de-AT" is not shortened to "de", although the
        // texts come from the German table.
        EXPECT_EQ(preferredLanguages(), c.preferred);
        EXPECT_EQ(appDisplayName(), c.name);
        EXPECT_EQ(L("langSave"), c.save);
        EXPECT_EQ(L("langNoSuchKey"), "langNoSuchKey");
    }
}

// Uses real table texts, so a change of wording in these entries, down to the dash and the curly
// quotes, has to be repeated here.
TEST_F(LocalizationWithLanguages, LFFormatsTableTextsAndKeepsMismatchesRaw) {
    setPreferredLanguages({"en"});
    // The cell count does not fit into 32 bits, and the two numbers differ in type, yet the table
    // needs only "%d" for both.
    EXPECT_EQ(LF("langSavedStatus", std::int64_t{5'000'000'000}, std::size_t{3},
                 std::string("Kunden_anonymised.csv")),
              "5000000000 cells in 3 columns anonymised – saved as “Kunden_anonymised.csv”.");
    EXPECT_EQ(LF("langErrCompression", 99u),
              "The workbook uses an unsupported compression method (99).");
    // L returns the text with its placeholders still in it, which is what LF has to give for a
    // wrong type ("12" for a number) and for a missing argument.
    EXPECT_EQ(LF("langSavedStatus", "12", 3, "x.csv"), L("langSavedStatus"));
    EXPECT_EQ(LF("langSavedStatus", 12, 3), L("langSavedStatus"));
    setPreferredLanguages({"de"});
    EXPECT_EQ(LF("langSheetN", 2), "Tabelle 2");
    // The inserted name depends on the language as well, so both parts must have switched to
    // German.
    EXPECT_EQ(LF("langAbout", appDisplayName()), "Über Schleier Werk");
}

// The arguments' own types decide, not the caller's promise: the count and each kind have to fit
// the format, otherwise the format itself is the result.
TEST(Localization, FormatCheckedPutsArgumentsInOnlyWhenTheyMatch) {
    using internal::formatChecked;
    EXPECT_EQ(formatChecked("%d of %d in %s", 3, 4L, std::string_view("a")), "3 of 4 in a");
    // Whole numbers keep their value whatever their width and signedness.
    EXPECT_EQ(formatChecked("%d", std::uint64_t{18'446'744'073'709'551'615u}),
              "18446744073709551615");
    // Read as a signed 32-bit number this would come out as -294967296.
    EXPECT_EQ(formatChecked("%d", std::uint32_t{4'000'000'000u}), "4000000000");
    // "%u" with -7 gives "-7": the sign comes from the argument, not from the conversion letter.
    EXPECT_EQ(formatChecked("%d|%u", std::int64_t{-5'000'000'000}, -7), "-5000000000|-7");
    EXPECT_EQ(formatChecked("%5d|%x", std::uint16_t{65535}, 255u), "65535|ff");
    // "%%" takes no argument, so one text is enough here.
    EXPECT_EQ(formatChecked("100%% %s", "done"), "100% done");
    // 2.25 lies exactly between 2.2 and 2.3 and is rounded to the even digit. Width 5 then puts
    // two spaces before "2.2".
    EXPECT_EQ(formatChecked("%c%5.1f", 'x', 2.25), "x  2.2");
    // Each mismatch gives the format back unchanged instead of reading a wrong argument.
    EXPECT_EQ(formatChecked("%d", "text"), "%d");
    EXPECT_EQ(formatChecked("%s", 42), "%s");
    EXPECT_EQ(formatChecked("%s %s", "only one"), "%s %s");
    // An argument too many is a mismatch as well, not just one too few.
    EXPECT_EQ(formatChecked("%s", "one", "two"), "%s");
    // A whole number is not converted for "%f".
    EXPECT_EQ(formatChecked("%f", 1), "%f");
    EXPECT_EQ(formatChecked("50%", 1), "50%");
    EXPECT_EQ(formatChecked("%n", 1), "%n");
    // Numbered arguments are refused even though both texts are there, and so is '*' in the next
    // check, which would take its width from an argument.
    EXPECT_EQ(formatChecked("%2$s %1$s", "a", "b"), "%2$s %1$s");
    EXPECT_EQ(formatChecked("%*d", 5, 3), "%*d");
}

// One letter stands for each argument, by kind and not by spelling: "%05d", "%lld", "%zu" and "%x"
// all give 'd', "%5.2f" and "%g" give 'f'. An empty signature means a valid format without
// arguments, while nullopt means that the format cannot be used at all.
TEST(Localization, PlaceholderSignatureNamesEachArgumentKind) {
    struct Case {
        std::string_view format;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"plain text", ""},
        {"%s", "s"},
        {"%d of %d in %s", "dds"},
        {"100%% sure", ""},
        {"%-10s|%05d|%lld|%zu|%x", "sdddd"},
        {"%c %5.2f %g", "cff"},
        {"%", std::nullopt},
        {"50%", std::nullopt},
        {"%q", std::nullopt},
        {"%p", std::nullopt},
        {"%n", std::nullopt},
        {"%1$s", std::nullopt},
        {"%*d", std::nullopt},
        {"%.*s", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(internal::placeholderSignature(c.format), c.expected);
    }
}

// Each block of the input exercises one rule of the format, and the list of entries at the end
// shows which blocks survive. The header with its empty key, the untranslated, the fuzzy and the
// "#~" entries must leave nothing behind, whereas the c-format flag does no harm.
TEST(Localization, PoParsingHandlesEscapesContinuationsAndFlags) {
    const internal::StringTable table = internal::StringTable::parse(
        "# A comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "msgid \"kEscapes\"\n"
        "msgstr \"q\\\"b\\\\n\\nt\\tm\\001o\\101h\\x41\\x4a!\"\n"
        "\n"
        "msgid \"kMulti\"\n"
        "msgstr \"\"\n"
        "\"first \"\n"
        "  \"second\\n\"\n"
        "\"third\"\n"
        "\n"
        "msgid \"kUntranslated\"\n"
        "msgstr \"\"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"kFuzzy\"\n"
        "msgstr \"unsure\"\n"
        "\n"
        "#, c-format\n"
        "msgid \"kFlagged\"\n"
        "msgstr \"sure %s\"\n"
        "\r\n"
        "msgid \"kCRLF\"\r\n"
        "msgstr \"windows\"\r\n"
        "#~ msgid \"kObsolete\"\n"
        "#~ msgstr \"gone\"\n"
        "msgid \"kDuplicate\"\n"
        "msgstr \"first one\"\n"
        "msgid \"kDuplicate\"\n"
        "msgstr \"second one\"\n"
        "msgid \"kLast\"\n"
        "msgstr \"no line feed at the end\"");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Sorted by key and not in the order of the input, with the two kDuplicate entries in the
    // order they were read. In kEscapes "\\n" stays a backslash and an 'n', "\n" becomes a line
    // feed, and \101, \x41 and \x4a become A, A and J. The 'o' after \x01 also ends the
    // hexadecimal escape in this C++ literal.
    const Entries expected = {
        {"kCRLF", "windows"},
        {"kDuplicate", "first one"},
        {"kDuplicate", "second one"},
        {"kEscapes", "q\"b\\n\nt\tm\x01oAhAJ!"},
        {"kFlagged", "sure %s"},
        {"kLast", "no line feed at the end"},
        {"kMulti", "first second\nthird"},
    };
    EXPECT_EQ(Entries(table.entries().begin(), table.entries().end()), expected);
    ASSERT_NE(table.find("kDuplicate"), nullptr);
    // Both duplicates are kept as entries, which is how the shipped tables can be checked for
    // them, but find returns the first.
    EXPECT_EQ(*table.find("kDuplicate"), "first one");
    EXPECT_EQ(table.find("kFuzzy"), nullptr);
    EXPECT_EQ(table.find("kUntranslated"), nullptr);
    EXPECT_EQ(table.find(""), nullptr);
}

}  // namespace
}  // namespace sw
