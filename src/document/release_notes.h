// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The release-notes text format and the manual's paragraphs.
//
// The release notes are one localised text: blocks of lines separated by two or more blank
// lines, newest release first. A block's first line is its title; a short second line that is
// not a bullet is its date, shown as written; every further line is a bullet ("-" or "•" at the
// start, a second level when indented by two or more spaces or tabs) or a sub-heading.
// Parsing never fails: lines that fit no other rule become headings.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sw::document {

// One line of a release note below its title and date.
struct ReleaseItem {
    enum class Kind { heading, bullet };

    Kind kind = Kind::heading;
    QString text;
    int level = 0;  // bullets only: 0 top level, 1 indented

    static ReleaseItem heading(QString text) { return {Kind::heading, std::move(text), 0}; }
    static ReleaseItem bullet(QString text, int level) {
        return {Kind::bullet, std::move(text), level};
    }
    friend bool operator==(const ReleaseItem&, const ReleaseItem&) = default;
};

// One release: one block of the text.
struct ReleaseNote {
    int id = 0;                      // the block's index, 0 for the first (newest) block
    QString title;                   // the first line, trimmed
    std::optional<QString> version;  // first "digits(.digits)+" run in the title
    QString date;                    // the trimmed date line, empty when the block has none
    std::vector<ReleaseItem> items;

    friend bool operator==(const ReleaseNote&, const ReleaseNote&) = default;
};

// Every block of `text`, in text order. CR LF counts as one line break; an empty or blank text
// gives no notes.
[[nodiscard]] std::vector<ReleaseNote> parseReleaseNotes(const QString& text);

// The note made of one block; `lines` holds at least one line, untrimmed.
[[nodiscard]] ReleaseNote parseReleaseNote(int id, const QStringList& lines);

// One item line, untrimmed (its indentation decides a bullet's level).
[[nodiscard]] ReleaseItem parseReleaseItem(const QString& line);

// The paragraphs of a manual section: its lines, trimmed, without the empty ones.
[[nodiscard]] QStringList manualParagraphs(const QString& text);

// `text` without white space at either end. Line breaks are not white space here (unlike
// QString::trimmed): only tabs and the space separators are removed.
[[nodiscard]] QString trimSpaces(const QString& text);

// The number of user-perceived characters (grapheme clusters) in `text`.
[[nodiscard]] qsizetype graphemeCount(const QString& text);

}  // namespace sw::document
