// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Every error the engine reports says what went wrong and, where it knows, where: one table
// over every error type, in both languages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text/localization.h"
#include "jobs/anonymized_export.h"
#include "jobs/document_loader.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_writer.h"
#include "workbook/zip_error.h"

namespace sw {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Describes each listed error in English and then in German, and checks that both texts are
// complete and show the details the error carries. A case holds a closure, not a finished text,
// because the language is a global setting that counts when the text is made:
// setPreferredLanguages has to run before each describe(). The fixture sets English again
// afterwards, so that German does not leak into later tests.
struct Case {
    const char* name;
    std::function<std::string()> describe;
    std::vector<std::string> where;  // what the text must show, in either language
    bool translated = true;          // false where the text is the system's own
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new error needs only an entry here, with the details its text must show in where,
// or an empty list if it has none.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"CSV: undecodable text",
         [] {
             // The second member is the position where decoding stopped and the third a row
             // counted from 0; the one that does not apply is given as {}.
             return CSVReadError{CSVError{CSVError::Kind::unreadableEncoding, 4711, {}}}
                 .description();
         },
         {"4711"}},
        {"CSV: cell not UTF-8 (row counted from 1)",
         [] {
             return CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, 41}}.description();
         },
         {"42"}},
        {"CSV: file system",
         [] {
             return CSVReadError{FileError{ENOENT, "dir/kunden.csv"}}.description();
         },
         {"kunden.csv"},
         false},
        {"workbook: sheet number (counted from 1)",
         [] {
             // The error holds the sheet index from 0, so 6 must appear as 7 in the text.
             return XLSXReadError{XLSXError{XLSXError::Kind::sheetNotFound, {}, 6, 0, 0}}
                 .description();
         },
         {"7"}},
        {"workbook: invalid XML in a part",
         [] {
             return XLSXOpenError{
                 XLSXError{XLSXError::Kind::invalidXML, "xl/workbook.xml", 0, 0, 0}}
                 .description();
         },
         {"xl/workbook.xml"}},
        {"workbook: sheet too large",
         [] {
             // 300 does not occur within 2000000, so finding it proves that the second figure is
             // shown as well.
             return XLSXReadError{
                 XLSXError{XLSXError::Kind::sheetTooLarge, "Daten", 0, 2000000, 300}}
                 .description();
         },
         {"Daten", "2000000", "300"}},
        {"workbook: no sheets",
         [] { return XLSXError::of(XLSXError::Kind::noSheets).description(); },
         {}},
        {"workbook: legacy file",
         [] { return XLSXError::of(XLSXError::Kind::legacyFormat).description(); },
         {}},
        {"workbook: XML parser",
         [] {
             // The parser's own message is looked for in both texts, so the German one must carry
             // it untranslated.
             return XLSXReadError{
                 XMLParseError{"xl/worksheets/sheet2.xml", 17, 93, "mismatched tag"}}
                 .description();
         },
         {"xl/worksheets/sheet2.xml", "17", "93", "mismatched tag"}},
        {"ZIP: damaged",
         [] {
             return ZipError{ZipError::Kind::corrupt, "entry 12 of 40"}.description();
         },
         {"entry 12 of 40"}},
        {"ZIP: missing entry",
         [] {
             return ZipError{ZipError::Kind::entryNotFound, "xl/styles.xml"}.description();
         },
         {"xl/styles.xml"}},
        {"ZIP: compression",
         [] {
             return ZipError{ZipError::Kind::unsupportedCompression, {}, 14}.description();
         },
         {"14"}},
        {"ZIP: does not inflate",
         [] {
             return ZipError{ZipError::Kind::decompressionFailed, "xl/sharedStrings.xml"}
                 .description();
         },
         {"xl/sharedStrings.xml"}},
        {"XLSX writer: table too large",
         [] {
             // A worksheet holds at most 1048576 rows, so this is one row too many.
             return XLSXWriteError{XLSXTableTooLarge{1048577, 3}}.description();
         },
         {"1048577"}},
        {"load: extension",
         [] { return LoadError{UnsupportedFormatError{"md"}}.description(); },
         {"md"}},
        {"export: file system",
         [] {
             return ExportError{FileError{ENOSPC, "dir/out.xlsx"}}.description();
         },
         {"out.xlsx"},
         false},
        {"stopped", [] { return ExportError{Cancelled{}}.description(); }, {}},
    };
    return all;
}

class ErrorTextsTest : public ::testing::Test {
  protected:
    // Runs after a failed assertion too, so a test that stops while German is set still leaves
    // English behind.
    void TearDown() override { setPreferredLanguages({"en"}); }
};

TEST_F(ErrorTextsTest, EveryErrorSaysWhatAndWhereInBothLanguages) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        setPreferredLanguages({"en"});
        const std::string english = c.describe();
        setPreferredLanguages({"de"});
        const std::string german = c.describe();
        for (const std::string& text : {english, german}) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(text.empty());
            EXPECT_THAT(text, Not(HasSubstr("%")));     // every placeholder filled
            // The keys begin with lang, so a key shown in place of its text is caught here. The
            // search also hits inside words, so no message in the table may contain these letters,
            // not even in a German word such as verlangt.
            EXPECT_THAT(text, Not(HasSubstr("lang")));  // no key shown for a missing text
            for (const std::string& where : c.where)
                EXPECT_THAT(text, HasSubstr(where));
        }
        // Equal texts would mean that one language lacks its own wording. Messages from the system
        // are left out, as they need not follow setPreferredLanguages.
        if (c.translated) {
            EXPECT_NE(english, german);
        }
    }
}

}  // namespace
}  // namespace sw
