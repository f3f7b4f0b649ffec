// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/cell_values.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sw::xlsx {

namespace {

// Converts between the serial day numbers of workbook cells and ISO 8601 text, and decides which
// number formats show a date or a time. A format code or built-in id is first reduced to a class;
// that class and the serial then give the text and its kind, and the same kind is needed to turn
// the text back into a serial. Both directions share the civil-calendar arithmetic, the epoch
// constants and the fixed-width digit helpers. The parsers report bad input as an empty optional,
// and the appending functions touch their output only once the whole value is known to be good.
constexpr std::int64_t kMsPerDay = 86'400'000;

char lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is folded, so `prefix` must be given in lower case or its capitals never match.
bool startsWithFolded(std::string_view text, std::string_view prefix) noexcept {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i])
            return false;
    return true;
}

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar, and back (the
// well-known civil-calendar algorithms on 400-year eras).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) noexcept {
    // The year is taken to start in March, so a leap day is the last day of its year and shifts no
    // month after it.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are moved down first: year -1 gives (-1 -
    // 399) / 400 = -1, which keeps `yoe` within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, counted from March: March gives 2 / 5 = 0, April 155 / 5 = 31, May
    // 308 / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the count from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 the era is 4 and `doe` 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil civilFromDays(std::int64_t z) noexcept {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days so that a plain division by 365 gives the year. On
    // the era's last day, 146096, they give 146096 - 100 + 4 - 1 = 145999, hence year 399; without
    // the last term it would be 400, a year too many.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so the calendar year is one
    // more.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// `m` must be 1 to 12, since it indexes the table; parseDate checks the month before it calls
// this.
unsigned daysInMonth(std::int64_t y, unsigned m) noexcept {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// The 1900 date system counts 1900 as a leap year: day 60 is 1900-02-29, day 61 1900-03-01.
const std::int64_t kEpoch1900 = daysFromCivil(1899, 12, 30);  // for day 61 on
// One day later than the epoch above, because the days before the counted 1900-02-29 are not
// shifted by it: serial 1 is 1900-01-01 and serial 59 is 1900-02-28.
const std::int64_t kEpoch1900Early = daysFromCivil(1899, 12, 31);
const std::int64_t kEpoch1904 = daysFromCivil(1904, 1, 1);

// Pads with zeros on the left up to `width`; a longer number is written in full, never cut. The
// buffer has room for any 64-bit value.
void appendDigits(std::string& out, std::int64_t value, int width) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto n = static_cast<int>(end - digits); n < width; ++n)
        out.push_back('0');
    out.append(digits, end);
}

void appendDate(std::string& out, const Civil& c) {
    appendDigits(out, c.year, 4);
    out.push_back('-');
    appendDigits(out, c.month, 2);
    out.push_back('-');
    appendDigits(out, c.day, 2);
}

// Expects 0 to 86399999. The fraction is padded to three digits, so 7 ms is written as ".007", not
// ".7".
void appendTime(std::string& out, std::int64_t msOfDay) {
    appendDigits(out, msOfDay / 3'600'000, 2);
    out.push_back(':');
    appendDigits(out, msOfDay / 60'000 % 60, 2);
    out.push_back(':');
    appendDigits(out, msOfDay / 1000 % 60, 2);
    if (msOfDay % 1000 != 0) {
        out.push_back('.');
        appendDigits(out, msOfDay % 1000, 3);
    }
}

// Reads exactly `width` digits at `at`.
std::optional<unsigned> digitsAt(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size())
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return value;
}

struct ParsedDate {
    std::int64_t year;
    unsigned month, day;
};

// "YYYY-MM-DD" at the start of `text`; 1900-02-29 is let through for the 1900 system.
std::optional<ParsedDate> parseDate(std::string_view text) {
    const auto y = digitsAt(text, 0, 4);
    const auto m = digitsAt(text, 5, 2);
    const auto d = digitsAt(text, 8, 2);
    // The digit checks come first: once `d` has a value the text has at least 10 characters, so
    // reading positions 4 and 7 stays in bounds. The month is checked here because daysInMonth
    // relies on it.
    if (!y || !m || !d || text[4] != '-' || text[7] != '-' || *m < 1 || *m > 12 || *d < 1)
        return std::nullopt;
    const bool leapDay1900 = *y == 1900 && *m == 2 && *d == 29;
    if (*d > daysInMonth(*y, *m) && !leapDay1900)
        return std::nullopt;
    return ParsedDate{*y, *m, *d};
}

// "HH:MM:SS" with an optional fraction of a second at the start of `text`, as milliseconds
// (further digits of the fraction cut); `used` receives how many characters it took.
std::optional<std::int64_t> parseTime(std::string_view text, std::size_t& used) {
    const auto h = digitsAt(text, 0, 2);
    const auto m = digitsAt(text, 3, 2);
    const auto s = digitsAt(text, 6, 2);
    if (!h || !m || !s || text[2] != ':' || text[5] != ':' || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    std::int64_t ms = (std::int64_t{*h} * 3600 + *m * 60 + *s) * 1000;
    used = 8;
    if (used < text.size() && text[used] == '.') {
        std::size_t i = used + 1;
        std::int64_t scale = 100;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // `scale` goes 100, 10, 1 and then stays 0, so later digits are read but add nothing:
            // ".5" adds 500 and ".1239" adds 123.
            ms += (text[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
        // A point with no digit after it makes the whole time invalid.
        if (i == used + 1)
            return std::nullopt;
        used = i;
    }
    return ms;
}

}  // namespace

NumberFormatClass classifyFormatCode(std::string_view code) noexcept {
    bool date = false;
    bool time = false;
    bool elapsed = false;
    char previous = 0;  // the last of y m d h s seen
    // Looks ahead for the next date or time letter, which settles what an "m" means. Gives 0 at a
    // quote, a bracket, the end of the section or the end of the code.
    const auto nextToken = [&](std::size_t from) -> char {
        for (std::size_t i = from; i < code.size(); ++i) {
            const char c = lower(code[i]);
            if (c == '"' || c == '[' || c == ';')
                return 0;
            if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's')
                return c;
        }
        return 0;
    };
    if (startsWithFolded(code, "general"))
        return NumberFormatClass::plain;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = lower(code[i]);
        if (c == ';') {
            break;  // only the first section
        } else if (c == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos)
                break;
            i = close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // an escaped character, a space as wide as one, a fill character
        } else if (c == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos)
                break;
            // [h], [mm], [ss]: elapsed time. Other brackets hold colours, conditions, locales.
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            const char unit = inside.empty() ? '\0' : lower(inside[0]);
            bool same = unit == 'h' || unit == 'm' || unit == 's';
            // Every character must be the same unit letter, so "[hh]" counts as elapsed while
            // "[magenta]", which also starts with "m", does not.
            for (const char ch : inside)
                same = same && lower(ch) == unit;
            elapsed = elapsed || same;
            i = close;
        } else if (startsWithFolded(code.substr(i), "am/pm")) {
            time = true;
            i += 4;
        } else if (startsWithFolded(code.substr(i), "a/p")) {
            time = true;
            i += 2;
        } else if (c == 'y' || c == 'd') {
            date = true;
            previous = c;
        } else if (c == 'h' || c == 's') {
            time = true;
            previous = c;
        } else if (c == 'm') {
            std::size_t end = i;
            while (end + 1 < code.size() && lower(code[end + 1]) == 'm')
                ++end;
            // In "h:mm" the hour before decides, in "mm:ss" the second after; in "yyyy-mm-dd"
            // neither applies, so it is a month. The whole run of "m" is taken as one token.
            if (previous == 'h' || nextToken(end + 1) == 's') {
                time = true;
            } else {
                date = true;
            }
            previous = 'm';
            i = end;
        }
    }
    // Checked before the other flags, since the "mm" and "ss" of "[h]:mm:ss" have set `time` as
    // well.
    if (elapsed)
        return NumberFormatClass::plain;
    if (date && time)
        return NumberFormatClass::dateTime;
    if (date)
        return NumberFormatClass::date;
    return time ? NumberFormatClass::time : NumberFormatClass::plain;
}

NumberFormatClass builtInFormatClass(std::int64_t id) noexcept {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return NumberFormatClass::date;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || id == 45 || id == 47)
        return NumberFormatClass::time;
    if (id == 22)
        return NumberFormatClass::dateTime;
    return NumberFormatClass::plain;  // 46 is the elapsed [h]:mm:ss
}

// The grammar is scanned by hand before the conversion because std::from_chars also takes words
// such as "inf" and "nan". "5." and ".5" pass; "." and "1e" do not.
bool isStoredNumber(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t exponent = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == exponent)
            return false;
    }
    if (i != n)
        return false;
    double value = 0;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
    // `text` cannot be empty here, as at least one digit was found.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + n, value);
    return error == std::errc{} && end == text.data() + n && std::isfinite(value);
}

std::optional<CellKind> appendSerialAsISO(std::string& out, double serial, NumberFormatClass format,
                                          bool date1904) {
    // The upper bound keeps the product in milliseconds well inside 64 bits; the exact limit, the
    // year 9999, is tested once the date is known.
    if (!std::isfinite(serial) || serial < 0 || serial > 3.0e6 ||
        format == NumberFormatClass::plain)
        return std::nullopt;
    // Rounding the whole value before splitting it lets a carry reach the day: 0.999999999 becomes
    // 86400000 ms, which is day 1 at 00:00:00 rather than a time of 24:00:00.
    const auto total = static_cast<std::int64_t>(std::llround(serial * kMsPerDay));
    const std::int64_t days = total / kMsPerDay;
    const std::int64_t msOfDay = total % kMsPerDay;
    // Stands for day 60 of the 1900 system, which the calendar functions cannot produce; every
    // other case overwrites it.
    Civil civil{1900, 2, 29};
    if (date1904) {
        civil = civilFromDays(kEpoch1904 + days);
    } else if (days < 60) {
        civil = civilFromDays(kEpoch1900Early + days);
    } else if (days > 60) {
        civil = civilFromDays(kEpoch1900 + days);
    }
    if (civil.year > 9999)
        return std::nullopt;
    // Both parts are written unless the format and the value agree that one can go. With a date
    // format, 1.5 still gives "1900-01-01 12:00:00", so no part of the value is lost.
    CellKind kind = CellKind::dateTime;
    if (format == NumberFormatClass::date && msOfDay == 0)
        kind = CellKind::date;
    if (format == NumberFormatClass::time && days == 0)
        kind = CellKind::time;
    if (kind != CellKind::time)
        appendDate(out, civil);
    if (kind == CellKind::dateTime)
        out.push_back(' ');
    if (kind != CellKind::date)
        appendTime(out, msOfDay);
    return kind;
}

std::optional<double> serialOfISO(std::string_view text, CellKind kind) noexcept {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    std::size_t at = 0;
    if (kind == CellKind::date || kind == CellKind::dateTime) {
        const auto date = parseDate(text);
        if (!date)
            return std::nullopt;
        // daysFromCivil would count this date as 1900-03-01 and give 61.
        if (date->year == 1900 && date->month == 2 && date->day == 29) {
            days = 60;
        } else {
            const std::int64_t civil = daysFromCivil(date->year, date->month, date->day);
            days = civil - kEpoch1900;
            // Below 61 the earlier epoch applies: 1900-02-28 first gives 60 and then 59, while
            // 1900-03-01 stays at 61.
            if (days < 61)
                days = civil - kEpoch1900Early;
            if (days < 0)
                return std::nullopt;
        }
        at = 10;
        if (kind == CellKind::date)
            return at == text.size() ? std::optional<double>(static_cast<double>(days))
                                     : std::nullopt;
        if (at >= text.size() || text[at] != ' ')
            return std::nullopt;
        ++at;
    } else if (kind != CellKind::time) {
        return std::nullopt;
    }
    std::size_t used = 0;
    const auto time = parseTime(text.substr(at), used);
    // parseTime reads only a prefix, so anything left over is refused here.
    if (!time || at + used != text.size())
        return std::nullopt;
    ms = *time;
    return static_cast<double>(days) + static_cast<double>(ms) / kMsPerDay;
}

std::optional<CellKind> appendStoredISODate(std::string& out, std::string_view text) {
    std::string_view rest = text;
    if (rest.ends_with('Z') || rest.ends_with('z'))
        rest.remove_suffix(1);
    std::optional<ParsedDate> date;
    // The dash at position 4 tells a date from a bare time, which may be as long: "08:30:00.5"
    // also has 10 characters.
    if (rest.size() >= 10 && rest[4] == '-') {
        date = parseDate(rest);
        if (!date)
            return std::nullopt;
        rest.remove_prefix(10);
        if (rest.empty()) {
            appendDate(out, Civil{date->year, date->month, date->day});
            return CellKind::date;
        }
        if (rest[0] != 'T' && rest[0] != ' ')
            return std::nullopt;
        rest.remove_prefix(1);
    } else if (!rest.empty() && rest[0] == 'T') {
        rest.remove_prefix(1);
    }
    std::size_t used = 0;
    const auto ms = parseTime(rest, used);
    if (!ms || used != rest.size())
        return std::nullopt;
    // Written only now that the time has parsed too, so a good date followed by a bad time leaves
    // `out` unchanged.
    if (date) {
        appendDate(out, Civil{date->year, date->month, date->day});
        out.push_back(' ');
    }
    appendTime(out, *ms);
    return date ? CellKind::dateTime : CellKind::time;
}

}  // namespace sw::xlsx
