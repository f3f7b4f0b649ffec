// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/release_notes.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace sw::document {

namespace {

// Turns plain text into structured release notes and manual paragraphs. Release text is split into
// blocks at runs of blank lines, each block becomes a note, and the lines after its title and
// optional date become bullets or headings. White space is judged by one shared rule throughout,
// so blank-line detection and trimming agree. The functions keep no state between calls apart from
// a compiled pattern.
constexpr QChar kBulletDot(0x2022);
constexpr QChar kFullWidthColon(0xFF1A);
// A date line is short; anything longer is taken for a sub-heading.
constexpr qsizetype kMaxDateLength = 30;

// The separator category covers no-break and ideographic spaces as well as the plain one. Line
// feed and carriage return are control characters, so they do not count.
bool isSpace(QChar c) {
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

bool startsWithBulletMarker(const QString& trimmed) {
    return trimmed.startsWith(u'-') || trimmed.startsWith(kBulletDot);
}

bool isBlank(const QString& line) {
    return trimSpaces(line).isEmpty();
}

}  // namespace

QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

qsizetype graphemeCount(const QString& text) {
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder starts at position 0 and stops at the end of each cluster, the last being the end
    // of the text, so the stops equal the clusters: "e" plus a combining accent counts as 1.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

ReleaseItem parseReleaseItem(const QString& line) {
    QString trimmed = trimSpaces(line);
    if (startsWithBulletMarker(trimmed)) {
        // Indentation is measured on the raw line, since trimming has removed it from `trimmed`.
        // Two spaces before "-" give level 1; a single tab counts as one and gives level 0.
        qsizetype indent = 0;
        while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t'))
            ++indent;
        return ReleaseItem::bullet(trimSpaces(trimmed.mid(1)), indent >= 2 ? 1 : 0);
    }
    // Trailing colons and spaces are removed in any mix, so "Fixes : " becomes "Fixes". A line of
    // colons alone ends up as an empty heading.
    while (!trimmed.isEmpty() &&
           (trimmed.back() == u':' || trimmed.back() == kFullWidthColon || trimmed.back() == u' '))
        trimmed.chop(1);
    return ReleaseItem::heading(trimmed);
}

ReleaseNote parseReleaseNote(int id, const QStringList& lines) {
    ReleaseNote note;
    note.id = id;
    if (lines.isEmpty())
        return note;
    note.title = trimSpaces(lines.front());

    qsizetype first = 1;
    if (lines.size() > 1) {
        const QString candidate = trimSpaces(lines[1]);
        // The length is counted in graphemes, so combining marks do not push a date over the
        // limit. A line of 31 is left for the item loop, where it becomes a heading.
        if (!startsWithBulletMarker(candidate) && graphemeCount(candidate) <= kMaxDateLength) {
            note.date = candidate;
            first = 2;
        }
    }
    for (qsizetype i = first; i < lines.size(); ++i)
        note.items.push_back(parseReleaseItem(lines[i]));

    // \d with Unicode properties, so digits of other scripts count as they do in the text's
    // own language.
    static const QRegularExpression versionPattern(QStringLiteral(R"(\d+(\.\d+)+)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    // The first match wins, and at least one dot is needed: "App 2.10.3" gives "2.10.3", while
    // "App 7" leaves the version unset.
    const QRegularExpressionMatch match = versionPattern.match(note.title);
    if (match.hasMatch())
        note.version = match.captured(0);
    return note;
}

std::vector<ReleaseNote> parseReleaseNotes(const QString& text) {
    QString normalised = text;
    // This must come before the split: a leftover carriage return is not white space to isBlank(),
    // so blank lines would go unnoticed and blocks would run together.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalised.split(u'\n');

    std::vector<QStringList> blocks;
    QStringList current;
    int blankRun = 0;
    for (const QString& line : lines) {
        if (isBlank(line)) {
            ++blankRun;
            continue;
        }
        // Blank lines are only counted until the next text line shows whether they separate
        // blocks. A, blank, B, blank, blank, C gives [A, B] and [C]; blank lines at the start
        // create no empty block.
        if (blankRun >= 2 && !current.isEmpty()) {
            blocks.push_back(current);
            current.clear();
        }
        blankRun = 0;
        current.push_back(line);
    }
    // The last block has no text line after it to close it, so it is stored here.
    if (!current.isEmpty())
        blocks.push_back(current);

    std::vector<ReleaseNote> notes;
    notes.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        notes.push_back(parseReleaseNote(static_cast<int>(i), blocks[i]));
    return notes;
}

QStringList manualParagraphs(const QString& text) {
    QStringList paragraphs;
    for (const QString& piece : text.split(u'\n')) {
        QString trimmed = trimSpaces(piece);
        if (!trimmed.isEmpty())
            paragraphs.push_back(std::move(trimmed));
    }
    return paragraphs;
}

}  // namespace sw::document
