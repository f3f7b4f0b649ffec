// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The values of workbook cells beyond plain text: numbers as stored, dates and times as the
// serial day numbers a workbook stores (days since its epoch, the time of day as the fraction)
// and the number formats that tell them apart. Shared by the reader, which turns serials into
// ISO 8601 texts, and the writer, which turns those texts back into serials.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/cell_kind.h"

namespace sw::xlsx {

// What a number format shows a number as.
enum class NumberFormatClass : std::uint8_t { plain, date, time, dateTime };

// The class of a format code such as "yyyy-mm-dd" or "h:mm AM/PM", from the date and time
// tokens of its first section outside quoted text, escaped characters and brackets ("m" is a
// minute after an hour or before a second, else a month). Elapsed-time formats such as
// "[h]:mm:ss" show durations, not times of day: plain, so the number stays a number.
[[nodiscard]] NumberFormatClass classifyFormatCode(std::string_view code) noexcept;

// The class of a built-in number format id (14-22, 45-47 and the East Asian date ids).
[[nodiscard]] NumberFormatClass builtInFormatClass(std::int64_t id) noexcept;

// True when `text` is a number as workbooks store it: an optional sign, digits with an
// optional fraction (or a fraction alone), an optional exponent; finite as a double.
[[nodiscard]] bool isStoredNumber(std::string_view text) noexcept;

// Appends the ISO 8601 text of `serial` shown with a format of class `format` (not plain) and
// returns its kind: a date, a time of day, or both where the value has both parts (a date with
// a time of day other than midnight, a time beyond the first day). Seconds are rounded to
// milliseconds, which are written only when there are any. Nothing (and nothing appended) for
// a serial that is negative, not finite or beyond the year 9999. In the 1900 date system day
// 60 is 1900-02-29, as spreadsheet programs count it.
[[nodiscard]] std::optional<CellKind> appendSerialAsISO(std::string& out, double serial,
                                                        NumberFormatClass format, bool date1904);

// The serial (1900 date system) of a text that appendSerialAsISO gives for `kind` (date,
// dateTime or time); nothing for any other text, or a day before the system's first.
[[nodiscard]] std::optional<double> serialOfISO(std::string_view text, CellKind kind) noexcept;

// The text and kind of a cell stored as an ISO 8601 date (type "d"): "2024-01-31",
// "2024-01-31T08:30:00" (a trailing Z and further fraction digits are dropped), "08:30:00";
// nothing (and nothing appended) for anything else.
[[nodiscard]] std::optional<CellKind> appendStoredISODate(std::string& out, std::string_view text);

}  // namespace sw::xlsx
