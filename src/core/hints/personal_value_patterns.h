// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Tests of single cell values for the shapes personal data takes: e-mail addresses, phone
// numbers, IBANs, calendar dates, IP addresses, person names, street addresses, licence plates.
// Each looks at one value only; whether a column as a whole fits is decided by the detector.
// Values are UTF-8 and are taken as they are, apart from white space at both ends.

#include <array>
#include <optional>
#include <string_view>

namespace sw {

// local@domain.tld, also inside "Display Name <local@domain.tld>".
[[nodiscard]] bool looksLikeEmail(std::string_view value);

// A phone number as people write it: 7 to 15 digits with spaces, "-", "/", ".", "(", ")" and a
// leading "+", starting the way dialled numbers start (+49…, 0049…, 0711…, (0711)…) or in the
// North American 3-3-4 grouping. Dates and bare numbers without a leading 0 do not count.
[[nodiscard]] bool looksLikePhoneNumber(std::string_view value);

// True when every character is a digit (after trimming): no separators at all.
[[nodiscard]] bool isAllDigits(std::string_view value);

// An IBAN, with or without spaces, whose ISO 7064 mod-97 check sum holds.
[[nodiscard]] bool isValidIban(std::string_view value);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// A date without a time of day (a time of exactly midnight is allowed, as spreadsheets export
// dates that way): 1985-03-12, 1985/03/12, 12.03.1985, 12.3.85, 12/03/1985, 03/12/1985,
// 12-03-1985. Two-digit years are placed in the hundred years ending with `referenceYear`.
// Absent for anything else, including impossible days (31.02.).
[[nodiscard]] std::optional<CalendarDate> parseDateOnly(std::string_view value, int referenceYear);

// Dotted-decimal IPv4 (four parts of 0 to 255); the parts when it is one.
[[nodiscard]] std::optional<std::array<int, 4>> parseIPv4(std::string_view value);
// IPv6 in any textual form the standard allows ("2001:db8::1", "::ffff:10.0.0.1").
[[nodiscard]] bool looksLikeIPv6(std::string_view value);

// One to four words, each a capitalised run of letters (hyphens and apostrophes inside:
// "Núñez-García", "O'Brien"), lower-case name particles allowed between them ("von", "van
// der"), also "Last, First". No digits, no company forms ("GmbH", "Ltd").
[[nodiscard]] bool looksLikePersonName(std::string_view value);
// The number of words looksLikePersonName saw (0 when it is no name).
[[nodiscard]] int personNameWords(std::string_view value);

// A street with a house number: "Hauptstraße 12a", "Am Mühlweg 3", "12 High Street",
// "Lindenallee 5, 10115 Berlin".
[[nodiscard]] bool looksLikeStreetAddress(std::string_view value);

// A national personal number: a German tax identification number (11 digits whose ISO 7064
// MOD 11,10 check digit holds), a German social-insurance number (12 characters, the birth date
// as DDMMYY at the third place, a capital letter at the ninth), a British National Insurance
// number ("AB 12 34 56 C") or a US social-security number ("123-45-6789"). Spaces allowed.
[[nodiscard]] bool looksLikeNationalId(std::string_view value);

// The check-digit rules the digits of a code keep, one bit each (codes made to be checked, as
// numbers given to persons often are): kLuhnCheck (weights 2 and 1 from the right, digit sums,
// mod 10), kMod11Check (weights 2 to 7 from the right, mod 11), kMod97Check (ISO 7064 mod 97-10
// over all digits). 0 when none holds or the code has fewer than 6 digits or more than 18; the
// digits are read through letters and separators ("KD-104233-7").
inline constexpr unsigned kLuhnCheck = 1;
inline constexpr unsigned kMod11Check = 2;
inline constexpr unsigned kMod97Check = 4;
[[nodiscard]] unsigned checkDigitRules(std::string_view code);

// A postcode: German (5 digits, also "D-12345"), Austrian and Swiss (4 digits) or British
// ("SW1A 1AA").
[[nodiscard]] bool looksLikePostcode(std::string_view value);

// The name of a place: up to five words without digits, the first one capitalised
// ("Offenbach am Main", "Halle (Saale)", "Stoke-on-Trent"), optionally after a postcode
// ("10115 Berlin").
[[nodiscard]] bool looksLikePlace(std::string_view value);

// A word for a person's gender or its usual abbreviation, German or English ("w", "männlich",
// "female", "divers"), or a salutation ("Frau", "Mr").
[[nodiscard]] bool isGenderWord(std::string_view value);

// A word for a marital status or a confession, German or English ("verheiratet", "ledig",
// "divorced", "ev.", "römisch-katholisch", "konfessionslos").
[[nodiscard]] bool isStatusOrConfessionWord(std::string_view value);

// A form of address or an academic title alone, or several of them ("Frau", "Familie", "Mx",
// "Prof. Dr.", "Dipl.-Ing."): what a letter puts before a person's name.
[[nodiscard]] bool isFormOfAddress(std::string_view value);

// A German vehicle licence plate: "M-AB 1234", "B XY 12E", "HH-A 7".
[[nodiscard]] bool looksLikeLicencePlate(std::string_view value);

// `value` without white space at both ends.
[[nodiscard]] std::string_view trimmedValue(std::string_view value);

}  // namespace sw
