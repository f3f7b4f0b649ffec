// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/header_row_question.h"

#include <QStringList>

#include "core/hints/personal_data_reason.h"
#include "core/table/column_letters.h"
#include "core/text/localization.h"
#include "core/text/utf8.h"
#include "document/count_text.h"
#include "document/qt_text.h"

namespace sw {

namespace {

// Enough of a cell to recognise it in a question.
constexpr qsizetype kShownCharacters = 40;

// The first cut keeps a very long cell from being converted whole; a character takes at most 4
// bytes in UTF-8, hence the factor.
QString shownCell(std::string_view cell) {
    QString text = qs(utf8Prefix(trimWhiteSpace(cell), kShownCharacters * 4)).simplified();
    if (text.size() > kShownCharacters) {
        // Sizes are in UTF-16 units, so a cut after a high surrogate would leave half a character.
        // With 39 letters and then an emoji, the 39 letters are kept.
        text.truncate(text[kShownCharacters - 1].isHighSurrogate() ? kShownCharacters - 1
                                                                   : kShownCharacters);
        text.append(u'\u2026');
    }
    return text;
}

}  // namespace

QString headerCellText(const DataTable& table, const HeaderCellLikeData& cell) {
    return qs(LF("langHeaderCellLikeData", columnLetters(cell.column) + "1",
                 shownCell(table.cell(0, static_cast<std::size_t>(cell.column))).toStdString(),
                 kindText(cell.kind)));
}

// Goes through `likeData` once and opens a dialog only if a ticked cell turns up. The files not to
// ask about are added by goesOn() and kept in this object alone, so they are forgotten with it.
bool HeaderRowQuestion::confirm(const DataTable& table,
                                std::span<const HeaderCellLikeData> likeData,
                                const std::set<std::int64_t>& ticked, bool hasHeaderRow,
                                const QString& file, FileDialogs& dialogs) {
    if (!hasHeaderRow || questionOff_.contains(file))
        return true;
    QStringList shown;
    std::int64_t count = 0;
    for (const HeaderCellLikeData& cell : likeData) {
        if (!ticked.contains(cell.column))
            continue;
        // Counts before comparing, so cells past the limit still enter the total: of 13 ticked
        // cells, ten are named and `count` ends at 13.
        if (++count <= static_cast<std::int64_t>(kNamedCells))
            shown.append(headerCellText(table, cell));
    }
    if (count == 0)
        return true;
    // Exactly ten cells need no total, since all of them are named.
    if (count > static_cast<std::int64_t>(kNamedCells))
        shown.append(
            qs(LF("langHeaderCellsInAll", countText(Counted::cells, count).toStdString())));
    return goesOn(dialogs.askAboutHeaderRow(shown), file, questionOff_);
}

}  // namespace sw
