// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace sw {

// What a cell held in the file it was read from, beside its text: a workbook keeps numbers,
// truth values and dates apart from texts, which a copy written as a workbook keeps. The text
// of a cell is what is shown and anonymised in every case: numbers as stored, truth values as
// the localised texts, dates and times in ISO 8601 (2010-01-01, 2010-01-01 08:30:00, 08:30:00).
// Tables read from CSV files, and anonymised cells, are all `text`.
enum class CellKind : std::uint8_t {
    text,       // a text, or nothing known (then a writer may still see a number in it)
    number,     // a number, its text as the file stored it
    boolTrue,   // a truth value
    boolFalse,  //
    date,       // a day: YYYY-MM-DD
    dateTime,   // a day and a time of day: YYYY-MM-DD HH:MM:SS, seconds possibly with .mmm
    time,       // a time of day: HH:MM:SS, seconds possibly with .mmm
};

}  // namespace sw
