// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_value_patterns.h"

#include <arpa/inet.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/hints/given_names.h"
#include "core/hints/personal_header_terms.h"

namespace sw {

namespace {

// Compares with ASCII values directly, so no locale plays a part and the bytes of a UTF-8
// sequence, which may be negative as char, simply count as no digit.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Knows four ASCII characters only; a no-break space is not among them, so trimmedValue leaves it
// in place.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The number in text[at, at + digits) and the position after it; absent when fewer than
// `minDigits` or more than `maxDigits` digits stand there.
struct Number {
    int value = 0;
    // Kept beside the value because leading zeros vanish from it: "05" has value 5 but 2 digits,
    // and parseDateOnly tells a year from a day by this count.
    int digits = 0;
};
// Moves `at` past the digits it reads even when it then returns nothing, so a caller must not go
// on from `at` after a failure. The callers here ask for four digits at most, which keeps the
// value far below the range of int.
std::optional<Number> readNumber(std::string_view text, std::size_t& at, int minDigits,
                                 int maxDigits) {
    Number number;
    while (at < text.size() && isDigit(text[at]) && number.digits < maxDigits) {
        number.value = number.value * 10 + (text[at] - '0');
        ++number.digits;
        ++at;
    }
    // The second half turns a longer run away instead of cutting it: "12345" with at most 4 digits
    // stops after 1234, sees the 5 and fails.
    if (number.digits < minDigits || (at < text.size() && isDigit(text[at])))
        return std::nullopt;
    return number;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The last step of every date parser here: it alone decides whether a day exists in its month. 29
// February passes for 2000, which 400 divides, and fails for 1900. The year itself has no range of
// its own.
std::optional<CalendarDate> checkedDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes the table below; the upper limit of the day has
    // to wait until the month is known.
    if (month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const int last = kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (day > last)
        return std::nullopt;
    return CalendarDate{.year = year, .month = month, .day = day};
}

// A time of midnight after a date: "T00:00:00", " 00:00", " 00:00:00.000", optional "Z".
bool isMidnightSuffix(std::string_view rest) {
    // Nothing after the date is the plain case and counts as midnight.
    if (rest.empty())
        return true;
    if (rest.front() != 'T' && rest.front() != ' ')
        return false;
    rest.remove_prefix(1);
    if (!rest.empty() && rest.back() == 'Z')
        rest.remove_suffix(1);
    // Only zeros, colons and dots may remain, and hours and minutes must both be there: " 00:00"
    // passes, "T00" and "T08:30" do not. A value with a real time of day is therefore no pure
    // date.
    return !rest.empty() && rest.find_first_not_of("0:.") == std::string_view::npos &&
           rest.starts_with("00:00");
}

// The month of a German or English month name or its abbreviation ("März", "Sept", "Dec");
// 0 for any other word.
int monthOfName(std::string_view word) {
    // The rows stand in calendar order, as the row index plus one is the month. Names are spelled
    // the way normalizeHeader leaves them ("maerz" for "März"); the empty strings only fill a row
    // up to four and are skipped in the search.
    static constexpr std::string_view kMonths[][4] = {
        {"januar", "january", "jan", "jaenner"},
        {"februar", "february", "feb", ""},
        {"maerz", "march", "mar", "mrz"},
        {"april", "apr", "", ""},
        {"mai", "may", "", ""},
        {"juni", "june", "jun", ""},
        {"juli", "july", "jul", ""},
        {"august", "aug", "", ""},
        {"september", "sep", "sept", ""},
        {"oktober", "october", "okt", "oct"},
        {"november", "nov", "", ""},
        {"dezember", "december", "dez", "dec"},
    };
    // A cheap test before the costly normalising. Lengths are bytes, so "März" counts five; a name
    // added to the table must fit these limits and start with one of these letters.
    if (word.size() < 3 || word.size() > 12 ||
        std::string_view("JFMASONDjfmasond").find(word[0]) == std::string_view::npos)
        return 0;
    const std::string folded = normalizeHeader(word).compact;
    for (int month = 0; month < 12; ++month)
        for (std::string_view name : kMonths[month])
            if (!name.empty() && folded == name)
                return month + 1;
    return 0;
}

// A date with its month written as a word: "12 Mar 1985", "12. März 1985", "12-Mar-1985",
// "March 12, 1985". Four-digit years only.
std::optional<CalendarDate> parseWrittenDate(std::string_view value) {
    // Ends in a year of four digits after a separator: most other values end here.
    if (value.size() < 8 || value.size() > 24 ||
        !std::all_of(value.end() - 4, value.end(), isDigit) || isDigit(value[value.size() - 5]))
        return std::nullopt;
    // Views into `value`, in the order in which they stand there: day, month, year or month, day,
    // year.
    std::string_view parts[3];
    std::size_t count = 0;
    std::size_t at = 0;
    // Splits at runs of separators, so the dot and the space of "12. März 1985" count as one gap
    // and the parts are "12", "März" and "1985".
    while (at < value.size()) {
        while (at < value.size() &&
               (value[at] == ' ' || value[at] == '.' || value[at] == ',' || value[at] == '-'))
            ++at;
        const std::size_t start = at;
        while (at < value.size() && value[at] != ' ' && value[at] != '.' && value[at] != ',' &&
               value[at] != '-')
            ++at;
        if (at == start)
            break;
        if (count == 3)
            return std::nullopt;
        parts[count++] = value.substr(start, at - start);
    }
    if (count != 3)
        return std::nullopt;
    // Gives -1 for text that is not 1 to `digits` digits. A zero comes through as 0 and is left to
    // checkedDate, which refuses day 0.
    const auto number = [](std::string_view text, std::size_t digits) -> int {
        if (text.empty() || text.size() > digits || !std::ranges::all_of(text, isDigit))
            return -1;
        int n = 0;
        for (const char c : text)
            n = n * 10 + (c - '0');
        return n;
    };
    // The first character settles the order: "March 12, 1985" takes the month from part 0 and the
    // day from part 1, while "12 Mar 1985" takes them the other way round.
    const bool monthFirst = !parts[0].empty() && isAsciiLetter(parts[0][0]);
    const int month = monthOfName(parts[monthFirst ? 0 : 1]);
    const int day = number(parts[monthFirst ? 1 : 0], 2);
    // The size is tested again because the check at the top looks only at the last five
    // characters: "12 Mar x1985" passes there, but its last part has five characters and fails
    // here.
    const int year = parts[2].size() == 4 ? number(parts[2], 4) : -1;
    if (month == 0 || day < 0 || year < 0)
        return std::nullopt;
    return checkedDate(year, month, day);
}

// Compared exactly, so only the lower-case spelling is a particle. A capitalised "Van" goes on
// through the tests of classifyNameWord and counts as a name word.
constexpr std::string_view kNameParticles[] = {
    "von", "van", "de",  "der", "den", "du",  "da", "di", "del", "della", "la",
    "le",  "zu",  "zum", "ten", "ter", "bin", "al", "y",  "dos", "das",   "vom",
};
// Titles and salutations before a name ("Dr. Anna Weber", "Frau Prof. Quast"): no name words
// of their own.
constexpr std::string_view kTitles[] = {
    "Dr.", "Dr", "Prof.", "Prof", "Dipl.-Ing.", "Ing.", "Mag.", "Herr", "Frau", "Hr.",
    "Fr.", "Mr", "Mr.",   "Mrs",  "Mrs.",       "Ms",   "Ms.",  "Miss", "Mx",   "Sir",
};
// Lower-case, as classifyNameWord folds the word before it looks here. The longest entries have
// seven bytes, and its buffer and length limit are built on that; a longer form needs both raised.
constexpr std::string_view kCompanyForms[] = {
    "gmbh", "ag", "kg",   "ohg",  "gbr", "ug", "se",  "ltd",  "inc",     "llc",
    "plc",  "co", "corp", "e.v.", "ev",  "eg", "mbh", "kgaa", "gmbh&co", "limited",
};

// Checks one word of a name: a capitalised run of letters, parts joined by '-' or an
// apostrophe each starting with a letter; an initial ("J.") also counts.
enum class NameWord { no, name, particle };
// The word must not be empty, since its first and last characters are read; oneNameWords splits at
// spaces and passes no empty ones. The order of the tests matters: "Herr" and "Dr" would pass as
// capitalised names further down, so titles are taken out first. Particles and titles both return
// `particle`, which the caller allows but does not count.
NameWord classifyNameWord(std::string_view word) {
    if (std::ranges::find(kNameParticles, word) != std::end(kNameParticles))
        return NameWord::particle;
    // Titles are short and end in a dot, or are one of the few salutations.
    if (word.size() <= 10 && (word.back() == '.' || word.size() <= 4) &&
        std::string_view("DPIMHFS").find(word.front()) != std::string_view::npos &&
        std::ranges::find(kTitles, word) != std::end(kTitles))
        return NameWord::particle;
    // The limit keeps the copy within the seven bytes of the buffer. Only ASCII capitals are
    // folded, so "GmbH" becomes "gmbh" and is refused, and with it the whole value that contains
    // it.
    if (word.size() <= 7) {  // the longest company form
        char lower[7];
        for (std::size_t i = 0; i < word.size(); ++i)
            lower[i] =
                word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (std::ranges::find(kCompanyForms, std::string_view(lower, word.size())) !=
            std::end(kCompanyForms))
            return NameWord::no;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(word.data());
    const auto length = static_cast<std::int32_t>(word.size());
    std::int32_t at = 0;
    // True at the beginning and after each hyphen or apostrophe, until a letter follows. It
    // demands the capital of each part and catches parts without letters.
    bool partStart = true;
    int letters = 0;
    int upper = 0;
    bool endsWithDot = false;
    while (at < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // U8_NEXT moves `at` past one code point and gives a negative value for malformed UTF-8,
        // so text in another encoding is refused here.
        if (c < 0)
            return NameWord::no;
        if (endsWithDot)
            return NameWord::no;  // nothing may follow the dot of an initial
        if (c == '-' || c == '\'' || c == 0x2019) {
            // No part may be empty: "-Anna" and "Anna--Lena" fail, while "O'Brien" passes as the
            // parts "O" and "Brien".
            if (partStart)
                return NameWord::no;
            partStart = true;
            continue;
        }
        if (c == '.') {
            // Letters are counted over the whole word, so a dot is allowed only when exactly one
            // came before it: "J." passes, "Jo." does not.
            if (letters != 1)
                return NameWord::no;
            endsWithDot = true;
            continue;
        }
        // ASCII letters without asking ICU: most names are written in them.
        const bool isUpper = c < 0x80 ? c >= 'A' && c <= 'Z' : u_isupper(c) != 0;
        if (c < 0x80 ? !(isUpper || (c >= 'a' && c <= 'z')) : !u_isalpha(c))
            return NameWord::no;
        // Each part needs a capital, so "Anna-lena" fails at the "l". Outside ASCII, title-case
        // letters, which Unicode keeps apart from capitals, are accepted as well.
        if (partStart && !isUpper && (c < 0x80 || !u_istitle(c)))
            return NameWord::no;
        if (isUpper)
            ++upper;
        partStart = false;
        ++letters;
    }
    // A hyphen or apostrophe at the end leaves a part open, as in "Anna-".
    if (partStart && !endsWithDot)
        return NameWord::no;
    // Short all-capital words are codes and acronyms ("DE", "HR", "IT"); an initial without its
    // dot is too.
    if (upper == letters && letters <= 2 && !endsWithDot)
        return NameWord::no;
    return NameWord::name;
}

// Replaces what `words` held. The results are views into `text`, which must outlive them; only the
// space separates words, and runs of spaces yield no empty ones.
void splitWords(std::string_view text, std::vector<std::string_view>& words) {
    words.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ')
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
}

// German street words end in one of these ("Hauptstraße" → "hauptstrasse").
constexpr std::string_view kStreetEndings[] = {
    "strasse",  "str",  "weg",   "gasse", "allee",  "platz", "ring", "damm", "ufer",
    "chaussee", "pfad", "steig", "markt", "graben", "stieg", "wall", "hof",  "zeile",
};
// Street words that stand on their own ("High Street", "Am Ring", "Rue de la Paix").
constexpr std::string_view kStreetWords[] = {
    "street",  "st",       "road",    "rd",    "lane",     "ln",        "avenue", "ave",
    "drive",   "close",    "way",     "court", "ct",       "place",     "square", "sq",
    "gardens", "crescent", "terrace", "row",   "grove",    "boulevard", "blvd",   "parade",
    "mews",    "str",      "strasse", "weg",   "ring",     "allee",     "platz",  "rue",
    "via",     "calle",    "gasse",   "damm",  "chaussee", "markt",     "hill",
};

// Expects a word as normalizeHeader leaves it: lower case, umlauts spelled out.
bool isStreetWord(std::string_view word) {
    if (std::ranges::find(kStreetWords, word) != std::end(kStreetWords))
        return true;
    // An ending needs at least three bytes in front of it: "hauptstr" has eight bytes and needs
    // six, while "umweg" has five and is no street. An ending that may stand alone, such as "weg",
    // has to be in kStreetWords too.
    return std::ranges::any_of(kStreetEndings, [&](std::string_view ending) {
        return word.size() >= ending.size() + 3 && word.ends_with(ending);
    });
}

bool hasDigitIn(std::string_view text) {
    return std::ranges::any_of(text, isDigit);
}

// One to four digits and at most one letter: "12" and "12a" pass. Five digits do not, which keeps
// a postcode such as "10115" from serving as the number of a street.
bool isHouseNumber(std::string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits]))
        ++digits;
    if (digits == 0 || digits > 4)
        return false;
    const std::string_view rest = word.substr(digits);
    return rest.empty() || (rest.size() == 1 && isAsciiLetter(rest[0]));
}

}  // namespace

// Returns a view into the same characters and copies nothing, so the result lives as long as the
// caller's text. A blank value becomes an empty view, which callers must expect before they read
// its first character.
std::string_view trimmedValue(std::string_view value) {
    while (!value.empty() && isSpace(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && isSpace(value.back()))
        value.remove_suffix(1);
    return value;
}

bool looksLikeEmail(std::string_view value) {
    value = trimmedValue(value);
    if (!value.empty() && value.back() == '>') {
        const std::size_t open = value.rfind('<');
        if (open == std::string_view::npos)
            return false;
        value = value.substr(open + 1, value.size() - open - 2);
    }
    // Splits at the first '@'; a second one ends up in the domain, where no label allows it.
    // Position 0 is refused here, so the local part read below has at least one character.
    const std::size_t at = value.find('@');
    if (at == 0 || at == std::string_view::npos || at > 64)
        return false;
    const std::string_view local = value.substr(0, at);
    const std::string_view domain = value.substr(at + 1);
    for (char c : local) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 on pass unchecked, so local parts with letters such as "ü" are accepted.
        if (byte < 0x80 && !isAsciiLetter(c) && !isDigit(c) &&
            std::string_view("._%+-'!#$&*=?^`{|}~").find(c) == std::string_view::npos)
            return false;
    }
    if (local.front() == '.' || local.back() == '.')
        return false;
    // Domain: labels of letters, digits and hyphens; at least two; the last one letters only.
    std::size_t labels = 0;
    std::size_t start = 0;
    // Each round either returns or moves `start` past a dot, so the loop ends. A dot at the end of
    // the domain leaves an empty label and fails.
    while (true) {
        const std::size_t dot = domain.find('.', start);
        const std::string_view label = domain.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (label.empty() || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label)
            if (!isAsciiLetter(c) && !isDigit(c) && c != '-' &&
                static_cast<unsigned char>(c) < 0x80)
                return false;
        ++labels;
        if (dot == std::string_view::npos) {
            return labels >= 2 && label.size() >= 2 &&
                   std::ranges::all_of(label, [](char c) { return isAsciiLetter(c); });
        }
        start = dot + 1;
    }
}

bool isAllDigits(std::string_view value) {
    value = trimmedValue(value);
    return !value.empty() && std::ranges::all_of(value, isDigit);
}

// First collects the digits and refuses foreign characters, then lets the beginning of the number
// decide. The branches run from the most specific prefix to the least: '+', "00", a single 0, a
// bracket, and last the fixed North American grouping. A run of digits with none of these marks is
// refused, as it could be any number.
bool looksLikePhoneNumber(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 7 || value.size() > 30)
        return false;
    int digits = 0;
    int opens = 0;
    int closes = 0;
    std::string digitText;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (isDigit(c)) {
            ++digits;
            digitText.push_back(c);
        } else if (c == '+') {
            // A plus sign counts only as the very first character.
            if (i != 0)
                return false;
        } else if (c == '(') {
            ++opens;
        } else if (c == ')') {
            ++closes;
            if (closes > opens)
                return false;
        } else if (c != ' ' && c != '-' && c != '/' && c != '.') {
            return false;
        }
    }
    // Sixteen digits are let through for now, because a "(0)" may still take one off below. The
    // minimum of seven also guarantees that the first three digits read further down exist.
    if (opens != closes || opens > 1 || digits < 7 || digits > 16)
        return false;
    // "(0)" after a country code adds a digit that is never dialled.
    if (value.find("(0)") != std::string_view::npos && value.front() != '(')
        --digits;
    // The limit on the digits that are dialled: "+49 (0) 30 1234567" contains 12 and counts as 11.
    // `digitText` keeps the bracketed zero, which does no harm as only its beginning is read.
    if (digits > 15)
        return false;
    const std::string_view d = digitText;
    if (value.front() == '+')
        return d.front() != '0';
    // Must come before the test for a single 0, which every such number would reach as well. "0049
    // 30 123456" has 12 digits and a 4 after the prefix, so it passes.
    if (d.starts_with("00"))  // international prefix, then a country code
        return d[2] != '0' && digits >= 10;
    // The zero must open the value and touch the next digit, or stand behind an opening bracket:
    // "030 1234567" and "(030) 1234567" pass, "0 30 1234567" does not.
    if (d.front() == '0')  // national trunk prefix, then an area code
        return d[1] != '0' && ((value.front() == '0' && isDigit(value[1])) || value.front() == '(');
    // An area code in brackets without a leading zero, as in "(555) 123-4567", needs exactly ten
    // digits.
    if (value.front() == '(')
        return digits == 10;
    // North American numbers: 555-123-4567, 555.123.4567, 555 123 4567.
    if (digits == 10 && value.size() == 12) {
        // Ten digits in twelve characters leave room for two separators. They must stand at
        // positions 3 and 7 and be the same, so "555-123.4567" fails.
        const char s1 = value[3];
        const char s2 = value[7];
        return s1 == s2 && (s1 == '-' || s1 == '.' || s1 == ' ');
    }
    return false;
}

// Works on a copy without spaces and in capitals, so both the printed groups of four and a compact
// lower-case form are accepted. Other separators such as hyphens are refused. The length is held
// to the general range of 15 to 34; the one a given country uses is not looked up.
bool isValidIban(std::string_view value) {
    value = trimmedValue(value);
    std::string iban;
    for (char c : value) {
        if (c == ' ')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (!isDigit(c) && !(c >= 'A' && c <= 'Z'))
            return false;
        iban.push_back(c);
    }
    if (iban.size() < 15 || iban.size() > 34)
        return false;
    if (!(iban[0] >= 'A' && iban[0] <= 'Z') || !(iban[1] >= 'A' && iban[1] <= 'Z') ||
        !isDigit(iban[2]) || !isDigit(iban[3]))
        return false;
    // ISO 7064 mod 97-10: the country and check digits move to the end, letters count 10 to 35.
    int remainder = 0;
    // Appends one character to a long decimal number but keeps only its remainder, so nothing
    // overflows even for 34 characters. A letter stands for two digits and therefore shifts by
    // 100: 'D' adds 13.
    const auto add = [&](char c) {
        if (isDigit(c)) {
            remainder = (remainder * 10 + (c - '0')) % 97;
        } else {
            remainder = (remainder * 100 + (c - 'A' + 10)) % 97;
        }
    };
    for (std::size_t i = 4; i < iban.size(); ++i)
        add(iban[i]);
    for (std::size_t i = 0; i < 4; ++i)
        add(iban[i]);
    return remainder == 1;
}

// Handles three layouts: a month written as a word, which goes to parseWrittenDate, year first,
// and day first. A time behind a date in figures is accepted only when it is midnight.
// `referenceYear` matters for two-digit years alone.
std::optional<CalendarDate> parseDateOnly(std::string_view value, int referenceYear) {
    value = trimmedValue(value);
    if (value.size() < 6)
        return std::nullopt;
    std::size_t at = 0;
    const auto first = readNumber(value, at, 1, 4);
    // A month written as a word needs a year of four digits at the end.
    const bool written = isDigit(value.back());
    // A value that starts with a letter, such as "March 12, 1985", has no first number and lands
    // here.
    if (!first || at >= value.size())
        return written && (!first || first->digits <= 2) ? parseWrittenDate(value) : std::nullopt;
    // These beginnings belong to "12 Mar 1985", "12. März 1985" and "12-Mar-1985". The hyphen
    // needs a letter behind it, so "12-03-1985" stays on the path for figures. A date in figures
    // with spaces after its dots takes the written path and is refused there, as "03" is no month
    // name.
    if (first->digits <= 2 &&
        (value[at] == ' ' || (value[at] == '.' && at + 1 < value.size() && value[at + 1] == ' ') ||
         (value[at] == '-' && at + 1 < value.size() && isAsciiLetter(value[at + 1]))))
        return written ? parseWrittenDate(value) : std::nullopt;
    const char separator = value[at];
    if (separator != '-' && separator != '.' && separator != '/')
        return std::nullopt;
    ++at;
    const auto second = readNumber(value, at, 1, 2);
    // Both separators must be the same, so "12.03-1985" is no date.
    if (!second || at >= value.size() || value[at] != separator)
        return std::nullopt;
    ++at;
    if (first->digits == 4) {  // year first: 1985-03-12
        const auto day = readNumber(value, at, 1, 2);
        if (!day || !isMidnightSuffix(value.substr(at)))
            return std::nullopt;
        return checkedDate(first->value, second->value, day->value);
    }
    if (first->digits > 2)
        return std::nullopt;
    const auto year = readNumber(value, at, 2, 4);
    // A year has two or four digits; readNumber would also let three through.
    if (!year || year->digits == 3 || !isMidnightSuffix(value.substr(at)))
        return std::nullopt;
    int fullYear = year->value;
    // Puts a short year into the century of the reference year and goes back a hundred years if
    // that lies in the future. With 2026 as reference, "85" becomes 2085 and then 1985, "26" stays
    // 2026 and "27" becomes 1927.
    if (year->digits == 2) {
        const int century = referenceYear / 100 * 100;
        fullYear = century + year->value;
        if (fullYear > referenceYear)
            fullYear -= 100;
    }
    // Slashes are month first in American use; take day first unless that is impossible.
    if (separator == '/') {
        // "03/04/1985" is read as 3 April. "03/25/1985" has no month 25, so the second attempt
        // below makes it 25 March.
        if (auto date = checkedDate(fullYear, second->value, first->value))
            return date;
        return checkedDate(fullYear, first->value, second->value);
    }
    // With dots and hyphens the day comes first without a second attempt, so "03.25.1985" is
    // refused.
    return checkedDate(fullYear, second->value, first->value);
}

// Reads four numbers of one to three digits with a dot before each but the first. Leading zeros
// are accepted and read as decimal, so "010" is 10.
std::optional<std::array<int, 4>> parseIPv4(std::string_view value) {
    value = trimmedValue(value);
    std::array<int, 4> parts{};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at >= value.size() || value[at] != '.')
                return std::nullopt;
            ++at;
        }
        const auto part = readNumber(value, at, 1, 3);
        if (!part || part->value > 255)
            return std::nullopt;
        parts[static_cast<std::size_t>(i)] = part->value;
    }
    // Anything after the fourth number makes the value something else, for instance a port or a
    // fifth group.
    if (at != value.size())
        return std::nullopt;
    return parts;
}

// The tests of length and colons are cheap and spare most values the copy and the library call.
// Even the shortest address, "::", has two colons; 45 characters is the longest text form, with an
// IPv4 address written out at its end.
bool looksLikeIPv6(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 2 || value.size() > 45 || std::ranges::count(value, ':') < 2)
        return false;
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string text(value);
    in6_addr address{};
    return inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

namespace {

// The name words of one person's name ("Anna Müller", "Müller, Anna"); 0 when it is none, -1
// when it fails at a short word after names, which may join two persons' names.
[[gnu::always_inline]] inline int oneNameWords(std::string_view value) {
    // Counts name words and leaves particles and titles out of the count: "Frau Anna von Berg"
    // gives 2. One word that fits no name ends the whole test.
    value = trimmedValue(value);
    if (value.empty() || value.size() > 80)
        return 0;
    // "Müller, Anna": the comma only right after the first part.
    std::string joined;
    // `joined` is declared outside this block because `value` becomes a view of it and is read
    // until the end. The parts keep their order, since only their number matters, and the double
    // space this can produce is skipped by the loop below.
    if (const std::size_t comma = value.find(','); comma != std::string_view::npos) {
        if (value.find(',', comma + 1) != std::string_view::npos)
            return 0;
        joined.append(value.substr(0, comma));
        joined.push_back(' ');
        joined.append(value.substr(comma + 1));
        value = joined;
    }
    // The words one by one, without gathering them first: every value without digits passes.
    int names = 0;
    int words = 0;
    std::size_t at = 0;
    while (at < value.size()) {
        while (at < value.size() && value[at] == ' ')
            ++at;
        const std::size_t start = at;
        while (at < value.size() && value[at] != ' ')
            ++at;
        if (at == start)
            break;
        // Counts particles and titles too, so a name with several of them reaches the limit of
        // five sooner.
        if (++words > 5)
            return 0;
        switch (classifyNameWord(value.substr(start, at - start))) {
            case NameWord::no:
                // In "Anna & Jonas Weber" the "&" fails after one name and has one byte, so the
                // result is -1 and personNameWords tries the value as a couple. "Schmidt GmbH"
                // fails at a word of four bytes and gives 0 at once.
                return names > 0 && at - start <= 3 ? -1 : 0;
            case NameWord::name:
                ++names;
                break;
            case NameWord::particle:
                break;
        }
    }
    // Without any real name word, as in a lone "Herr" or "von", the result is 0.
    return names >= 1 && names <= 4 ? names : 0;
}

// A couple ("Katrin Lindner / Ahmad Lindner", "Anna & Jonas Weber"): two persons' names, the
// first at least a given name; not a firm and its partner ("Schmidt & Partner"). Tried only on
// values that are no one name.
[[gnu::noinline]] int coupleNameWords(std::string_view value) {
    // The spaces belong to the joints, so letters inside a word never split it. The first joint of
    // this list that occurs in the value decides; the others are not tried after it.
    static constexpr std::string_view kJoints[] = {" / ", " & ", " und ", " and "};
    for (std::string_view joint : kJoints) {
        const std::size_t at = value.find(joint);
        if (at == std::string_view::npos)
            continue;
        const std::string_view first = trimmedValue(value.substr(0, at));
        // Turns the -1 of a half that is itself joined into 0. Three persons, "Anna & Jonas & Eva
        // Weber", are therefore no couple.
        const int one = std::max(0, oneNameWords(first));
        const int other = std::max(0, oneNameWords(value.substr(at + joint.size())));
        const bool givenFirst =
            one == 1 && first.find(' ') == std::string_view::npos && isGivenName(first);
        // The second half needs two name words. With "Anna" among the common given names, "Anna &
        // Jonas Weber" gives 1 + 2 = 3; "Schmidt & Partner" has one word behind the joint and
        // gives 0. The sum is capped at 4, the most that a single name can give.
        return other >= 2 && (one >= 2 || givenFirst) ? std::min(4, one + other) : 0;
    }
    return 0;
}

}  // namespace

// Returns 0 to 4. The couple test runs only on -1, so a plain name or a value that fails early
// does not pay for its searches.
int personNameWords(std::string_view value) {
    const int words = oneNameWords(value);
    return words >= 0 ? words : coupleNameWords(value);
}

bool looksLikePersonName(std::string_view value) {
    return personNameWords(value) > 0;
}

// Needs both a street word and a house number close to it; a street name alone is not enough. The
// cheap tests of length and letters come first, because the normalising builds new strings.
bool looksLikeStreetAddress(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 5 || value.size() > 120 || std::ranges::count_if(value, [](char c) {
                                                      return isAsciiLetter(c) ||
                                                             static_cast<unsigned char>(c) >= 0x80;
                                                  }) < 2)
        return false;
    // Words as column names are normalised: lower case, umlauts spelled out, split at
    // punctuation ("Hauptstr. 5" → "hauptstr", "5").
    const NormalizedHeader normalized = normalizeHeader(value);
    // Refers into `normalized`, which has to stay alive for the whole loop.
    const auto& words = normalized.words;
    if (words.size() < 2 || words.size() > 12)
        return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!isStreetWord(words[i]))
            continue;
        // German order: the number follows the street; English: it comes first.
        const bool numberAfter = i + 1 < words.size() && isHouseNumber(words[i + 1]);
        // English order: the number stands up to three words before ("Flat 2, 14 Oak Road").
        const std::size_t from = i > 3 ? i - 3 : 0;
        // In "Flat 2, 14 Oak Road" the word "road" has index 4, so the words 1 to 3 are searched:
        // "2", "14" and "oak". A street word without a number does not end the search, as a later
        // one may have it.
        const bool numberBefore = std::any_of(
            words.begin() + static_cast<long>(from), words.begin() + static_cast<long>(i),
            [](const std::string& w) { return isHouseNumber(w); });
        if (numberAfter || numberBefore)
            return true;
    }
    return false;
}

// Tries four shapes in turn, told apart by length and by where letters stand. Where a German shape
// fits, its own check gives the final answer. Spaces are ignored for the first three; the last is
// tested on the trimmed value itself.
bool looksLikeNationalId(std::string_view value) {
    value = trimmedValue(value);
    std::string compact;  // without spaces
    for (char c : value)
        if (c != ' ')
            compact.push_back(c);
    // The length is tested first, so the iterators behind it stay within the string.
    const auto digitsAt = [&](std::size_t from, std::size_t count) {
        return from + count <= compact.size() &&
               std::all_of(compact.begin() + static_cast<long>(from),
                           compact.begin() + static_cast<long>(from + count), isDigit);
    };
    const auto upperAt = [&](std::size_t at) {
        return at < compact.size() && compact[at] >= 'A' && compact[at] <= 'Z';
    };
    // German tax identification number: ISO 7064 MOD 11,10 over the first ten digits.
    if (compact.size() == 11 && digitsAt(0, 11) && compact[0] != '0') {
        int product = 10;
        for (std::size_t i = 0; i < 10; ++i) {
            // A sum of 0 counts as 10, which keeps `product` from ever becoming 0. A digit 0 with
            // product 10 gives 0, hence 10, and the next product is 20 % 11 = 9.
            int sum = (compact[i] - '0' + product) % 10;
            if (sum == 0)
                sum = 10;
            product = (sum * 2) % 11;
        }
        // `product` lies between 1 and 10, so the difference does too, and the last step turns a
        // 10 into the check digit 0.
        const int check = (11 - product) % 10;
        return check == compact[10] - '0';
    }
    // German social-insurance number: area, DDMMYY, initial letter, serial and check digit.
    if (compact.size() == 12 && digitsAt(0, 8) && upperAt(8) && digitsAt(9, 3)) {
        // Positions 2 to 5 hold day and month; only their ranges decide, whatever the length of
        // the month.
        const int day = (compact[2] - '0') * 10 + (compact[3] - '0');
        const int month = (compact[4] - '0') * 10 + (compact[5] - '0');
        return day >= 1 && day <= 31 && month >= 1 && month <= 12;
    }
    // British National Insurance number.
    if (compact.size() == 9 && upperAt(0) && upperAt(1) && digitsAt(2, 6) && compact[8] >= 'A' &&
        compact[8] <= 'D')
        return true;
    // US social-security number, always written with its dashes.
    return value.size() == 11 && value[3] == '-' && value[6] == '-' &&
           std::all_of(value.begin(), value.begin() + 3, isDigit) && isDigit(value[4]) &&
           isDigit(value[5]) && std::all_of(value.begin() + 7, value.end(), isDigit);
}

// Returns a set of bits, one for each rule the digits satisfy, as several can hold at once.
// "123455" gives a Luhn sum of 15, and 15 + 5 = 20 fits; its weighted sum is 50, 50 % 11 = 6 and
// 11 - 6 = 5 fits too; its remainder by 97 is 71, so that third bit stays clear. Characters other
// than digits are skipped.
unsigned checkDigitRules(std::string_view code) {
    int digits[18];
    std::size_t count = 0;
    for (const char c : code) {
        if (!isDigit(c))
            continue;
        // More than 18 digits give no rules at all; checking only the first 18 would test the
        // wrong check digit.
        if (count == std::size(digits))
            return 0;
        digits[count++] = c - '0';
    }
    if (count < 6)
        return 0;
    unsigned rules = 0;
    int luhn = 0;
    int mod11 = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t fromRight = count - 2 - i;  // 0 for the digit before the check digit
        // Doubles every second digit, beginning next to the check digit. Taking 9 from a result
        // above 9 equals adding its two digits: 7 becomes 14 and then 5, which is 1 + 4.
        const int doubled = digits[i] * (fromRight % 2 == 0 ? 2 : 1);
        luhn += doubled > 9 ? doubled - 9 : doubled;
        // The weights run from 2 to 7 from right to left and then start again at 2.
        mod11 += digits[i] * static_cast<int>(2 + fromRight % 6);
    }
    const int check = digits[count - 1];
    if ((luhn + check) % 10 == 0)
        rules |= kLuhnCheck;
    // A remainder of 0 leads to 11 and one of 1 to 10; the two last steps turn both into check
    // digit 0. A remainder of 4 gives 7.
    if ((11 - mod11 % 11) % 11 % 10 == check)
        rules |= kMod11Check;
    int remainder = 0;
    // Unlike the two sums above, this one runs over all digits, the check digits included.
    for (std::size_t i = 0; i < count; ++i)
        remainder = (remainder * 10 + digits[i]) % 97;
    if (remainder == 1)
        rules |= kMod97Check;
    return rules;
}

bool looksLikePostcode(std::string_view value) {
    value = trimmedValue(value);
    // Drops the country letters up to and including the hyphen, so "CH-8001" goes on as "8001".
    if (value.starts_with("D-") || value.starts_with("A-") || value.starts_with("CH-"))
        value.remove_prefix(value.find('-') + 1);
    if ((value.size() == 5 || value.size() == 4) && std::ranges::all_of(value, isDigit))
        return true;
    // British: outward code (letter, letter or digit, up to two more) and inward code (digit,
    // two letters).
    const std::size_t space = value.find(' ');
    // The inward code has three characters, which with the space makes four: "SW1A 1AA" has its
    // space at 4 and a length of 8. The lower limit also means the outward code has at least two
    // characters.
    if (space == std::string_view::npos || space < 2 || space > 4 || value.size() != space + 4)
        return false;
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const std::string_view outward = value.substr(0, space);
    const std::string_view inward = value.substr(space + 1);
    return upper(outward[0]) && std::ranges::any_of(outward, isDigit) &&
           std::ranges::all_of(outward, [&](char c) { return upper(c) || isDigit(c); }) &&
           isDigit(inward[0]) && upper(inward[1]) && upper(inward[2]);
}

namespace {

// Days and months are words of a calendar ("Tue", "Freitag", "März"), no places. Looked up by
// the first letter, as every name of a place passes here.
bool isCalendarWord(std::string_view word) {
    // The lengths are bytes and fit the lists below, up to "Donnerstag" with ten. They also ensure
    // there is a first character to switch on. Words match in this spelling only, so "MAI" is not
    // found.
    if (word.size() < 3 || word.size() > 10)
        return false;
    const auto any = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::find(words, word) != words.end();
    };
    switch (word.front()) {
        case 'M':
            return any({"Mon", "Montag", "Monday", "Mittwoch", "März", "Mai", "March", "May"});
        case 'D':
            return any({"Dienstag", "Donnerstag", "Dezember", "December"});
        case 'F':
            return any({"Fri", "Freitag", "Friday", "Februar", "February"});
        case 'S':
            return any({"Sat", "Sun", "Samstag", "Sonntag", "Saturday", "Sunday", "September"});
        case 'T':
            return any({"Tue", "Thu", "Tuesday", "Thursday"});
        case 'W':
            return any({"Wed", "Wednesday"});
        case 'J':
            return any({"Januar", "January", "Juni", "Juli", "June", "July"});
        case 'A':
            return any({"April", "August"});
        case 'O':
            return any({"Oktober", "October"});
        case 'N':
            return word == "November";
        default:
            return false;
    }
}

}  // namespace

// Checks form only: there is no list of places, so other capitalised words pass as well, a
// person's name among them. Callers need more than this answer to tell the two apart.
bool looksLikePlace(std::string_view value) {
    value = trimmedValue(value);
    // "10115 Berlin": a postcode in front.
    if (const std::size_t space = value.find(' ');
        space != std::string_view::npos && looksLikePostcode(value.substr(0, space)))
        value = trimmedValue(value.substr(space + 1));
    if (value.size() < 3 || value.size() > 60 || hasDigitIn(value))
        return false;
    std::vector<std::string_view> words;
    splitWords(value, words);
    if (words.size() > 5)
        return false;
    // Applies to a single word; in a longer value a word such as "Mai" may well be part of a
    // place's name.
    if (words.size() == 1 && isCalendarWord(words[0]))
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(value.data());
    std::int32_t at = 0;
    UChar32 first = 0;
    U8_NEXT(bytes, at, static_cast<std::int32_t>(value.size()), first);
    // Decoded as a code point so that a first letter such as "Ö" counts as a capital too.
    if (first < 0 || !u_isupper(first))
        return false;
    // Works byte by byte and lets every byte from 0x80 on pass. The punctuation covers "Frankfurt
    // (Oder)" and "St. Gallen"; a comma or a slash fails.
    return std::ranges::all_of(value, [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || isAsciiLetter(c) ||
               std::string_view(" -'().").find(c) != std::string_view::npos;
    });
}

bool isGenderWord(std::string_view value) {
    static constexpr std::string_view kWords[] = {
        "m",    "w",      "d",       "f",          "x",         "männlich", "weiblich", "divers",
        "male", "female", "diverse", "non-binary", "nonbinary", "herr",     "frau",     "mr",
        "mrs",  "ms",     "mr.",     "mrs.",       "ms.",       "man",      "woman",    "mann",
    };
    value = trimmedValue(value);
    // Each of the words starts with one of these letters: most values end here.
    if (value.empty() || value.size() > 10 ||
        std::string_view("dfhmnwxDFHMNWX").find(value.front()) == std::string_view::npos)
        return false;
    // Folds ASCII only: "Männlich" is found, but "MÄNNLICH" keeps its capital "Ä" and is not.
    std::string lower;
    for (char c : value)
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    return std::ranges::find(kWords, lower) != std::end(kWords);
}

namespace {

// One word of a form of address or a title, lower-case; looked up by its first letter, as every
// name passes here.
bool isFormWord(std::string_view word) {
    const auto any = [&](std::initializer_list<std::string_view> words) {
        return std::ranges::find(words, word) != words.end();
    };
    // Needs a word that is not empty and already lower-case. An entry belongs under the case of
    // its first letter, or it is never found.
    switch (word.front()) {
        case 'h':
            return any({"herr", "herrn", "hr.", "h.c."});
        case 'f':
            return any({"frau", "fr.", "familie", "fam.", "fräulein", "frl."});
        case 'm':
            return any({"mr", "mrs", "ms", "miss", "mx", "mr.", "mrs.", "ms.", "mx.", "med.",
                        "mag.", "m.a.", "m.sc.", "mba"});
        case 's':
            return word == "sir";
        case 'd':
            return any({"dame", "dr.", "dr", "dent.", "dipl.", "dipl.-ing.", "dipl.-kfm.",
                        "dipl.-psych."});
        case 'l':
            return any({"lady", "lord", "llm", "ll.m."});
        case 'p':
            return any({"prof.", "prof", "pol.", "phil.", "phd"});
        case 'v':
            return word == "vet.";
        case 'r':
            return any({"rer.", "rev."});
        case 'n':
            return word == "nat.";
        case 'j':
            return word == "jur.";
        case 'i':
            return word == "ing.";
        case 'b':
            return any({"b.a.", "b.sc."});
        default:
            return false;
    }
}

}  // namespace

// True only when every word is a form: "Herr Dr." passes, "Dr. Weber" fails at the name. The list
// of first letters includes space and tab because the value is not trimmed yet; a form with a new
// first letter must be added there as well.
bool isFormOfAddress(std::string_view value) {
    // Every form starts with one of these letters: most names end here, untrimmed.
    if (value.empty() || value.size() > 40 ||
        std::string_view("HFMSDLPVRNJIBhfmsdlpvrnjib \t").find(value.front()) ==
            std::string_view::npos)
        return false;
    value = trimmedValue(value);
    std::size_t start = 0;
    bool any = false;
    // Runs one step past the end, so that the end closes the last word as a space would.
    for (std::size_t at = 0; at <= value.size(); ++at) {
        if (at < value.size() && value[at] != ' ')
            continue;
        const std::string_view word = value.substr(start, at - start);
        start = at + 1;
        if (word.empty())
            continue;
        // Longer words of a form end in a dot ("Dipl.-Ing.") or are one of a few.
        if (word.size() > 12 ||
            (word.size() > 4 && word.back() != '.' && word != "Familie" && word != "familie" &&
             word != "Herrn" && word != "herrn" && word != "Fräulein" && word != "FAMILIE"))
            return false;
        // Twelve bytes hold the longest form, "dipl.-psych."; the length check above keeps longer
        // words out.
        char lower[12];
        for (std::size_t i = 0; i < word.size(); ++i)
            lower[i] =
                word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (!isFormWord(std::string_view(lower, word.size())))
            return false;
        any = true;
    }
    // Still false when the value held nothing but blanks.
    return any;
}

bool isStatusOrConfessionWord(std::string_view value) {
    static constexpr std::string_view kWords[] = {
        "ledig",
        "verheiratet",
        "geschieden",
        "verwitwet",
        "getrennt lebend",
        "verpartnert",
        "eingetragene lebenspartnerschaft",
        "single",
        "married",
        "divorced",
        "widowed",
        "separated",
        "civil partnership",
        "ev.",
        "ev",
        "evang.",
        "kath.",
        "islam.",
        "alevitisch",
        "o. b.",
        "ohne bekenntnis",
        "werte u. normen",
        "werte und normen",
        "ethik",
        "evangelisch",
        "rk",
        "rk.",
        "r.k.",
        "katholisch",
        "römisch-katholisch",
        "evangelisch-lutherisch",
        "reformiert",
        "orthodox",
        "muslimisch",
        "islamisch",
        "jüdisch",
        "konfessionslos",
        "ohne",
        "keine",
        "catholic",
        "protestant",
        "muslim",
        "jewish",
        "none",
        "ak",
        "lt",
        "rf",
        "ev.-luth.",
        "ev.-luth",
        "ev.-ref.",
        "ev.-ref",
        "luth.",
        "ref.",
        "röm.-kath.",
        "orth.",
        "freikirchlich",
        "neuapostolisch",
        "altkatholisch",
        // Payroll's mark for no church tax.
        "--",
    };
    // The words' first characters, lower-cased: most values start with none of them.
    static constexpr auto kFirst = [] {
        // Filled at compile time from the list itself, so a new word needs no second entry. The
        // index goes through unsigned char, as a plain char may be negative.
        std::array<bool, 256> first{};
        for (std::string_view word : kWords)
            first[static_cast<unsigned char>(word.front())] = true;
        return first;
    }();
    value = trimmedValue(value);
    // The upper limit is both the size of the buffer below and the length of the longest entry,
    // "eingetragene lebenspartnerschaft"; a longer entry needs both raised.
    if (value.size() < 2 || value.size() > 32)
        return false;
    const char front =
        value[0] >= 'A' && value[0] <= 'Z' ? static_cast<char>(value[0] - 'A' + 'a') : value[0];
    if (!kFirst[static_cast<unsigned char>(front)])
        return false;
    char lower[32];
    for (std::size_t i = 0; i < value.size(); ++i)
        lower[i] =
            value[i] >= 'A' && value[i] <= 'Z' ? static_cast<char>(value[i] - 'A' + 'a') : value[i];
    return std::ranges::find(kWords, std::string_view(lower, value.size())) != std::end(kWords);
}

// Reads from left to right with one position shared by all steps. "B-AB 1234E" is taken as "B",
// the hyphen, "AB", the space, 1234 and "E", which ends exactly at its ten characters. Lower-case
// letters are refused.
bool looksLikeLicencePlate(std::string_view value) {
    value = trimmedValue(value);
    std::size_t at = 0;
    // Moves `at` past the letters it takes, up to `max`, and tells whether there were at least
    // `min`. Letters beyond `max` stay unread and make the next step fail.
    const auto letters = [&](std::size_t min, std::size_t max) {
        std::size_t count = 0;
        while (at < value.size() && value[at] >= 'A' && value[at] <= 'Z' && count < max) {
            ++at;
            ++count;
        }
        // Umlauts in district codes (Ö, Ü) are two bytes each; count them as one letter.
        while (at + 1 < value.size() && static_cast<unsigned char>(value[at]) == 0xC3 &&
               count < max) {
            at += 2;
            ++count;
        }
        return count >= min && count <= max;
    };
    if (!letters(1, 3))
        return false;
    // This separator is required, since "BAB 123" would not show where the district ends. The one
    // before the number may be missing, as the change from letters to digits marks it: "B-AB1234".
    if (at >= value.size() || (value[at] != '-' && value[at] != ' '))
        return false;
    ++at;
    if (!letters(1, 2))
        return false;
    if (at < value.size() && (value[at] == ' ' || value[at] == '-'))
        ++at;
    const auto number = readNumber(value, at, 1, 4);
    if (!number || number->value == 0)
        return false;
    // One letter may follow the number: E for electric and H for historic vehicles.
    if (at < value.size() && (value[at] == 'E' || value[at] == 'H'))
        ++at;
    // Anything left over, such as a fifth digit or more text, means the value is no plate.
    return at == value.size();
}

}  // namespace sw
