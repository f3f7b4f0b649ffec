// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Counts as people read them: the number grouped the way the user's locale groups digits
// ("200,000", "200.000") and the noun in the singular or the plural ("1 column", "2 columns").
// The locale is the application's default QLocale (the desktop app sets it at start; see
// numberLocale()). Main thread or any thread that does not change the default meanwhile.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <span>
#include <string>

namespace sw {

// The things the window counts.
enum class Counted { rows, columns, cells };

// `n` with the default locale's digit grouping.
[[nodiscard]] QString groupedNumber(std::int64_t n);

// `n` grouped, with the noun in the number that `n` asks for: "1 row", "200,000 rows".
[[nodiscard]] QString countText(Counted what, std::int64_t n);

// The status after a read that left `n` cells empty because they could not be read:
// "1 cell could not be read and is empty.", "2,500 cells could not …".
[[nodiscard]] QString unreadableCellsText(std::uint64_t n);

// The locale numbers are grouped in: the system's, unless it is the neutral "C" locale (no
// grouping, the default of a bare environment), in which case that of the language the texts
// are shown in ("de" or "en"), so that German texts read "200.000".
[[nodiscard]] QLocale numberLocale(const QLocale& system, std::string_view textLanguage);

}  // namespace sw
