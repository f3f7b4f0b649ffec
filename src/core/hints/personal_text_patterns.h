// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Tests of single values that the shapes of personal_value_patterns.h do not cover: running
// text that names a person or holds contact details, profile addresses, phone extensions, and
// the values that mark a table as one about organisations (company names, shared mailboxes,
// hotlines) or about figures (measures, years). Each looks at one value only, in time linear in
// its length.

#include <functional>
#include <optional>
#include <string_view>

namespace sw {

// Running text that names a person or holds contact details: an e-mail address or a phone
// number inside it, a salutation before a name ("Frau Kettler", "Mr Jones"), or a common given
// name ("an Sabine weitergeleitet"). Only the first kilobyte is read.
[[nodiscard]] bool mentionsPerson(std::string_view text);

// A person's address on a network: a handle ("@anna_k", "@anna@host.example") or a web address
// whose last path part names someone ("…/in/anna-schubert-4b2a", "…/u/jpohl", "…/@jpohl").
[[nodiscard]] bool looksLikeProfileAddress(std::string_view value);

// A web address whose path is one part that can name an account ("https://social.example/annak",
// "code.example/jpohl"): a profile when a column of them has one account per row on a few
// hosts, a page of a site otherwise ("/kontakt" of every company).
struct AccountAddress {
    std::string_view host;
    std::string_view account;
};
[[nodiscard]] std::optional<AccountAddress> accountAddressOf(std::string_view value);

// An internal phone extension: 2 to 5 digits, bare or marked ("-214", "x4412", "ext. 4412",
// "Durchwahl 214"). `marked` tells whether it carried a mark: bare numbers are ambiguous.
[[nodiscard]] bool looksLikeExtension(std::string_view value, bool& marked);

// A user name as systems make them from a person's name: 3 to 30 lower-case letters, digits
// and ".-_", starting with a letter, at least three letters ("anna.schulz", "mbecker").
[[nodiscard]] bool looksLikeLogin(std::string_view value);

// Such a user name is made of a person's name: its parts, or what is left after one or two
// initials, or a given name with an initial, are names ("a.schulz", "mbecker", "annas").
// `isName` tells whether a word (lower-case, spelled as normalizeHeader spells it) is a name;
// given names of the common list count anyway.
[[nodiscard]] bool loginNamesSomeone(std::string_view login,
                                     const std::function<bool(std::string_view)>& isName);

// An e-mail address of a shared mailbox rather than a person ("info@", "service-nord@").
[[nodiscard]] bool isRoleMailbox(std::string_view email);

// A phone number of a service rather than a person: free and shared-cost lines (0800, 0180,
// 0900; the British 03, 08) and switchboards ending in "-0".
[[nodiscard]] bool isServiceNumber(std::string_view phone);

// The name of a company or a branch: a legal form ("GmbH", "Ltd") or an opening word such as
// "Filiale", "Branch", "Niederlassung".
[[nodiscard]] bool looksLikeOrganisation(std::string_view value);

// A street address that opens with the name of a site ("Lager Süd, Carl-Zeiss-Ring 3",
// "Werk 2, Industriestraße 40", "Zentrallager, Am Güterbahnhof 7"): a firm's, not a person's.
[[nodiscard]] bool looksLikeSiteAddress(std::string_view address);
// Where a flat lies in its house ("EG links", "2. OG Mitte", "Whg. 4", "Flat 3", "DG"): a part
// of a person's address beside the street.
[[nodiscard]] bool looksLikeFlatPosition(std::string_view value);
// The name of a machine on a network: three or more lower-case labels ("web12.stage.intern").
[[nodiscard]] bool looksLikeHostName(std::string_view value);
// A number written in groups that no phone number or amount is ("5394 1229 98", "PH 527 7292"):
// a card's or a policy's number as printed.
[[nodiscard]] bool looksLikeSpacedCode(std::string_view value);
// A long random token: 20 to 64 hexadecimal digits, a UUID, or 22 to 64 characters of base64
// with both cases and digits ("50038874eda33954bec5d6cb"). A pseudonym where it is a person's.
[[nodiscard]] bool looksLikeToken(std::string_view value);
// A year on its own (four digits from 1900 to 2100).
[[nodiscard]] std::optional<int> parseYear(std::string_view value);

// A figure: digits with separators, signs, a percent or currency sign, a range or a duration
// ("1.520,49", "12 %", "18–24", "65+", "13:31"), no letters.
[[nodiscard]] bool looksLikeMeasure(std::string_view value);

// A code that numbers something: 3 to 16 characters of letters, digits and "-_./#" with at
// least one digit, and no spaces ("K-104233", "V2023-004512", "10023458"); digits alone count
// from four on, and amounts and dates do not count.
[[nodiscard]] bool looksLikeCode(std::string_view value);

}  // namespace sw
