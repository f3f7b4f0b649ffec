// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Why a column looks like it holds personal data: what kind of data, and whether the column's
// name or its values gave it away. Plain values; `description()` gives the localised text shown
// to the user.

#include <string>

namespace sw {

// The kinds of personal data a column can hint at.
enum class PersonalDataKind {
    names,               // first, last or full names, user names, contact persons
    emailAddresses,      //
    phoneNumbers,        // phone, mobile, fax
    postalAddresses,     // street, house number, postcode, city
    birthDates,          //
    bankDetails,         // IBAN, BIC, account and card numbers
    identifiers,         // tax, social-security, passport, customer, patient, staff numbers
    ipAddresses,         // IPv4 and IPv6
    licencePlates,       //
    personalAttributes,  // gender, age, nationality, religion, marital status
    onlineProfiles,      // profile addresses and handles on networks
    textMentions,        // running text that names people or holds their contact details
};

struct PersonalDataReason {
    enum class Source {
        header,  // the column's name
        values,  // the sampled values
    };
    Source source = Source::header;
    PersonalDataKind kind = PersonalDataKind::names;
    // For values: the share of the sampled non-empty values that fit `kind`, in percent
    // (rounded down, 0 to 100). 0 for the header.
    int percent = 0;

    // langHintHeader or langHintValues with the kind's text (langHintKind…).
    [[nodiscard]] std::string description() const;

    friend bool operator==(const PersonalDataReason&, const PersonalDataReason&) = default;
};

// The localised plural noun for a kind ("e-mail addresses").
[[nodiscard]] std::string kindText(PersonalDataKind kind);

}  // namespace sw
