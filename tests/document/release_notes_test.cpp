// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/release_notes.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/text/localization.h"

namespace sw::document {

// Readable failure output for the table below.
void PrintTo(const ReleaseItem& item, std::ostream* os) {
    *os << (item.kind == ReleaseItem::Kind::heading ? "heading(" : "bullet(")
        << item.text.toStdString() << ", " << item.level << ")";
}
// GoogleTest finds this overload through the namespace of its argument, so it must stay outside
// the unnamed namespace below. A missing version prints as "-", which keeps it apart from an empty
// one.
void PrintTo(const ReleaseNote& note, std::ostream* os) {
    *os << "{" << note.id << " title=" << note.title.toStdString()
        << " version=" << (note.version ? note.version->toStdString() : "-")
        << " date=" << note.date.toStdString() << " items=[";
    for (const ReleaseItem& item : note.items) {
        PrintTo(item, os);
        *os << " ";
    }
    *os << "]}";
}

namespace {

using Item = ReleaseItem;

// The braces fill the members by position, so the arguments must follow their order in
// ReleaseNote. Items default to none, for notes that are only a title and perhaps a date.
ReleaseNote note(int id, QString title, std::optional<QString> version, QString date,
                 std::vector<Item> items = {}) {
    return {id, std::move(title), std::move(version), std::move(date), std::move(items)};
}

// An empty expected list means that the text holds no note.
struct Case {
    const char* name;
    QString text;
    std::vector<ReleaseNote> expected;
};

TEST(ReleaseNotes, ParsesTheTextFormat) {
    // A second line counts as the date up to 30 characters, so these two sit on either side of
    // that limit.
    const QString thirty(30, u'x');
    const QString thirtyOne(31, u'x');
    // "é" written as e + combining accent: 31 code units, 30 user-perceived characters.
    const QString thirtyGraphemes = QString(29, u'x') + QStringLiteral("e\u0301");
    // Ids count the notes from 0 in text order. Indentation is counted in characters, a tab being
    // one: "\t\t•" and " \t-" both have two and give level 1, a single space or tab gives level 0.
    // A version needs a dot, so "(417)" is passed over in favour of 2.0.1 and "Build 42" has none.
    // A line of nothing but colons still yields a heading, with empty text.
    const Case cases[] = {
        {"empty text", "", {}},
        {"blank text", "  \n\t\n \n", {}},
        {"one line: no date, no items", "Version 1.2", {note(0, "Version 1.2", "1.2", "")}},
        {"title, date, heading and two bullet levels",
         "Version 2.0.1 (417)\nMarch 2026\nNew:\n- Top\n  - Inner\n\t\t• Tabbed\n \t-Mixed",
         {note(0, "Version 2.0.1 (417)", "2.0.1", "March 2026",
               {Item::heading("New"), Item::bullet("Top", 0), Item::bullet("Inner", 1),
                Item::bullet("Tabbed", 1), Item::bullet("Mixed", 1)})}},
        {"CR LF like LF",
         "Version 1.1\r\nToday\r\n- A\r\n\r\n\r\nVersion 1.0\r\n- B",
         {note(0, "Version 1.1", "1.1", "Today", {Item::bullet("A", 0)}),
          note(1, "Version 1.0", "1.0", "", {Item::bullet("B", 0)})}},
        {"single blank line keeps the note, blank lines before the first note are ignored",
         "\n\n\nRelease\n- A\n\n- B",
         {note(0, "Release", std::nullopt, "", {Item::bullet("A", 0), Item::bullet("B", 0)})}},
        {"two blank lines holding spaces and tabs start a new note",
         "One\n \n\t\nTwo\n\n\n\nThree",
         {note(0, "One", std::nullopt, ""), note(1, "Two", std::nullopt, ""),
          note(2, "Three", std::nullopt, "")}},
        {"second line with a hyphen is a bullet, not a date",
         "V 3.1\n-x",
         {note(0, "V 3.1", "3.1", "", {Item::bullet("x", 0)})}},
        {"second line with the bullet dot is a bullet",
         "V\n • y",
         {note(0, "V", std::nullopt, "", {Item::bullet("y", 0)})}},
        {"second line of exactly 30 characters is the date",
         "V\n  " + thirty + "  ",
         {note(0, "V", std::nullopt, thirty)}},
        {"second line of 31 characters is a heading",
         "V\n" + thirtyOne,
         {note(0, "V", std::nullopt, "", {Item::heading(thirtyOne)})}},
        {"30 graphemes in 31 code units are still a date",
         "V\n" + thirtyGraphemes,
         {note(0, "V", std::nullopt, thirtyGraphemes)}},
        {"one space or one tab of indent is level 0",
         "V\nd\n - a\n\t- b",
         {note(0, "V", std::nullopt, "d", {Item::bullet("a", 0), Item::bullet("b", 0)})}},
        {"headings lose trailing colons, full-width colons and spaces",
         "V\nd\nA:\nB\uFF1A\nC: : \n:::",
         {note(0, "V", std::nullopt, "d",
               {Item::heading("A"), Item::heading("B"), Item::heading("C"), Item::heading("")})}},
        {"a number without a dot is no version",
         "Build 42\nd",
         {note(0, "Build 42", std::nullopt, "d")}},
        {"trimming keeps a stray carriage return (it is no space)",
         "V\r\r\nd",
         {note(0, "V\r", std::nullopt, "d")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseReleaseNotes(c.text), c.expected);
    }
}

TEST(ReleaseNotes, ShippedTextsGiveVersionedNotesWithADate) {
    // The texts translators edit must keep to the format: a card title needs a version.
    for (const char* language : {"de", "en"}) {
        SCOPED_TRACE(language);
        // The language is passed in explicitly, so both texts are checked in one run.
        const auto notes = parseReleaseNotes(QString::fromStdString(
            sw::internal::lookup("langReleaseNotesText", language, sw::internal::germanTable(),
                                 sw::internal::englishTable())));
        // Without this stop, a text that parses to nothing would pass, because the loop below
        // would have no note to check.
        ASSERT_FALSE(notes.empty());
        // EXPECT rather than ASSERT lets one run report each faulty note by its title.
        for (const ReleaseNote& n : notes) {
            EXPECT_TRUE(n.version.has_value()) << n.title.toStdString();
            EXPECT_FALSE(n.date.isEmpty()) << n.title.toStdString();
        }
    }
}

TEST(ManualParagraphs, DropsBlankLinesAndIndentation) {
    // Spaces are removed at both ends of a line, and a line holding only a space counts as blank.
    EXPECT_EQ(manualParagraphs("  First\n\n\t Second \n \n\nThird"),
              (QStringList{"First", "Second", "Third"}));
    // Empty text gives an empty list, not a list with one empty paragraph.
    EXPECT_EQ(manualParagraphs(""), QStringList{});
}

TEST(Trimming, KeepsLineBreaksUnlikeQStringTrimmed) {
    // No-break and ideographic spaces are trimmed like plain ones. From the right, trimming stops
    // at the line break, so "\n" stays in the result.
    EXPECT_EQ(trimSpaces(QStringLiteral("\u00A0\t a\n \u3000")), QStringLiteral("a\n"));
    // The letter with its combining accent is one character, and the two regional indicators
    // together form one flag: 2 characters in 6 UTF-16 code units.
    EXPECT_EQ(graphemeCount(QStringLiteral("e\u0301\U0001F1E9\U0001F1EA")), 2);
}

}  // namespace
}  // namespace sw::document
