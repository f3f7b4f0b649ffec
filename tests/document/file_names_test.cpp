// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/file_names.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Tests the functions that build export file names, feeding tables of inputs through them and
// comparing whole results. fitFileName cuts a stem so that stem plus ending stays within a limit
// counted in UTF-8 bytes. proposedExportName and withExtension apply the same kind of limit while
// replacing or adding an extension, and exportTarget also settles the output format from the typed
// path.
TEST(FileNamesTest, ShortensTheStemAtACharacterBoundary) {
    struct Case {
        const char* name;
        QString stem;
        qsizetype limit;
        QString expected;
    };
    const QString ending = QStringLiteral("_x.csv");  // 6 bytes
    // The stem gets the limit minus the 6 bytes of the ending. For the umlauts that is 255 - 6 =
    // 249 bytes, so 124 two-byte characters fit and the result has 254 bytes. The emoji row has 15
    // - 6 = 9 bytes, enough for two four-byte characters.
    const Case cases[] = {
        {"fits", QStringLiteral("Kunden"), 255, QStringLiteral("Kunden_x.csv")},
        {"exactly at the limit", QString(249, u'a'), 255, QString(249, u'a') + ending},
        {"one byte over", QString(250, u'a'), 255, QString(249, u'a') + ending},
        // Two-byte characters: an odd room keeps whole characters only.
        {"umlauts", QString(200, u'\u00e4'), 255, QString(124, u'\u00e4') + ending},
        // A letter with a combining accent is one character of three bytes.
        {"combining sequence", QString(100, u'e').replace(u'e', QStringLiteral("e\u0301")), 16,
         QStringLiteral("e\u0301e\u0301e\u0301") + ending},
        // A four-byte character is never split into its surrogate halves.
        {"emoji", QStringLiteral("\U0001F600\U0001F600\U0001F600"), 15,
         QStringLiteral("\U0001F600\U0001F600") + ending},
        {"no room at all", QStringLiteral("abc"), 6, ending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fitted = fitFileName(c.stem, ending, c.limit);
        EXPECT_EQ(fitted, c.expected);
        // Measured in UTF-8, because QString::size() counts UTF-16 units: the umlaut result has
        // only 130 of those but takes 254 bytes.
        EXPECT_LE(fitted.toUtf8().size(), c.limit);
    }
}

TEST(FileNamesTest, ProposedNameAndAddedExtension) {
    EXPECT_EQ(proposedExportName(QStringLiteral("Kunden.xlsx"), QStringLiteral("_anon"),
                                 QStringLiteral("csv"), 255),
              QStringLiteral("Kunden_anon.csv"));
    // Only the last extension is replaced, so the inner ".tar" stays part of the stem.
    EXPECT_EQ(proposedExportName(QStringLiteral("archive.tar.csv"), QStringLiteral("_anon"),
                                 QStringLiteral("xlsx"), 255),
              QStringLiteral("archive.tar_anon.xlsx"));
    struct Case {
        const char* path;
        const char* expected;
    };
    // An extension that matches in any letter case is kept as typed. A trailing dot is no
    // extension, so "out." gains a full ".csv" and ends up with two dots.
    const Case cases[] = {
        {"/d/out", "/d/out.csv"},     {"/d/out.csv", "/d/out.csv"},
        {"/d/OUT.CSV", "/d/OUT.CSV"}, {"/d/out.txt", "/d/out.txt.csv"},
        {"/d/out.", "/d/out..csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(withExtension(QString::fromLatin1(c.path), QStringLiteral("csv"), 255),
                  QString::fromLatin1(c.expected));
    }
    // The limit covers the file name alone, not its folder: 251 letters plus the 4 bytes of ".csv"
    // make 255, with "/d/" on top.
    EXPECT_EQ(withExtension(QStringLiteral("/d/") + QString(255, u'a'), QStringLiteral("csv"), 255),
              QStringLiteral("/d/") + QString(251, u'a') + QStringLiteral(".csv"));
}

// The extension typed decides the format; only a name without a format's extension gets the
// chosen one's.
TEST(FileNamesTest, TheTypedExtensionDecidesTheFormat) {
    struct Case {
        OutputFormat chosen;
        const char* typed;
        const char* path;
        OutputFormat format;
    };
    // In the first two rows the typed extension overrides the chosen format. ".2", ".xlsm" and
    // ".txt" name no output format, so they stay in the name and the chosen extension follows
    // them.
    const Case cases[] = {
        {OutputFormat::xlsx, "/d/x.csv", "/d/x.csv", OutputFormat::csv},
        {OutputFormat::csv, "/d/y.XLSX", "/d/y.XLSX", OutputFormat::xlsx},
        {OutputFormat::xlsx, "/d/z.xlsx", "/d/z.xlsx", OutputFormat::xlsx},
        {OutputFormat::xlsx, "/d/report", "/d/report.xlsx", OutputFormat::xlsx},
        {OutputFormat::csv, "/d/v1.2", "/d/v1.2.csv", OutputFormat::csv},
        {OutputFormat::xlsx, "/d/m.xlsm", "/d/m.xlsm.xlsx", OutputFormat::xlsx},
        {OutputFormat::csv, "/d/notes.txt", "/d/notes.txt.csv", OutputFormat::csv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const ExportTarget target = exportTarget(QString::fromLatin1(c.typed), c.chosen, 255);
        EXPECT_EQ(target.path, QString::fromLatin1(c.path));
        EXPECT_EQ(target.format, c.format);
    }
}

}  // namespace
}  // namespace sw
