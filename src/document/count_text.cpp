// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/count_text.h"

#include "core/text/localization.h"
#include "document/qt_text.h"

namespace sw {

namespace {

// German and English have one singular form, for exactly one.
bool takesSingular(std::int64_t n) {
    // Zero takes the plural, as in "0 rows".
    return n == 1;
}

}  // namespace

QString groupedNumber(std::int64_t n) {
    return QLocale().toString(static_cast<qlonglong>(n));
}

QString countText(Counted what, std::int64_t n) {
    // The number goes into the text already grouped, as a string, so the text itself needs no
    // number formatting.
    const std::string number = groupedNumber(n).toStdString();
    const bool one = takesSingular(n);
    switch (what) {
        case Counted::rows:
            return qs(one ? LF("langCountRowsOne", number) : LF("langCountRowsOther", number));
        case Counted::columns:
            return qs(one ? LF("langCountColumnsOne", number)
                          : LF("langCountColumnsOther", number));
        case Counted::cells:
            return qs(one ? LF("langCountCellsOne", number) : LF("langCountCellsOther", number));
    }
    // Reached only for a value that is none of the enumerators; the bare number is then still a
    // usable text.
    return QString::fromStdString(number);
}

QString unreadableCellsText(std::uint64_t n) {
    // Formatted as unsigned here because groupedNumber takes a signed value, in which a count
    // above 2^63 - 1 would turn negative.
    const std::string number = QLocale().toString(static_cast<qulonglong>(n)).toStdString();
    return qs(n == 1 ? LF("langUnreadableCellsOne", number)
                     : LF("langUnreadableCellsOther", number));
}

QLocale numberLocale(const QLocale& system, std::string_view textLanguage) {
    // A real system locale wins even when the texts are in another language: English texts on a
    // German system show "200.000".
    if (system.language() != QLocale::C)
        return system;
    // Any text language other than "de" gets the US English grouping, "200,000".
    return QLocale(textLanguage == "de" ? QLocale::German : QLocale::English,
                   textLanguage == "de" ? QLocale::Germany : QLocale::UnitedStates);
}

}  // namespace sw
