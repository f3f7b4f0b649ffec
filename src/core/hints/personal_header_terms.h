// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Recognising column names that stand for personal data ("E-Mail", "Nachname", "Kd.-Nr.",
// "date_of_birth"), in German and English, with common abbreviations.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hints/personal_data_reason.h"

namespace sw {

// A column name reduced to what matching needs: lower-case ASCII words. German umlauts and ß
// are spelled out (ä → ae, ß → ss), common accents dropped (é → e); words are split at anything
// that is not a letter or digit and where lower case meets upper case ("firstName", "EMail").
// Other letters are kept, lower-cased.
struct NormalizedHeader {
    std::vector<std::string> words;
    std::string compact;  // the words joined without separators ("e-mail adresse" → "emailadresse")
};

[[nodiscard]] NormalizedHeader normalizeHeader(std::string_view header);

// The kind of personal data a column of this name usually holds; absent when the name says
// nothing of the sort ("Betrag", "Order ID", "Product name", "Version").
[[nodiscard]] std::optional<PersonalDataKind> personalKindForHeader(std::string_view header);

// The name says the column holds figures about many ("Ø Alter", "Anzahl Kunden", "share") or a
// technical field ("Firmware", "Last login", "Build"): no name term of it counts.
[[nodiscard]] bool isAggregateOrTechnicalHeader(std::string_view header);

// The name says a column holds the dates of an event, not of a birth ("Erstzulassung",
// "Eintrittsdatum", "Created", "Member since").
[[nodiscard]] bool isEventDateHeader(std::string_view header);

// The name of a column of organisations: companies, suppliers, branches, stores ("Firma",
// "Lieferant", "Filiale", "Store name").
[[nodiscard]] bool isOrganisationHeader(std::string_view header);

// The name of a note about a person's health ("Allergien", "Diagnose", "Medikation",
// "Pflegegrad"): personal where the rows are persons, not in a catalogue of foods.
[[nodiscard]] bool isHealthHeader(std::string_view header);

// The name of a column of countries ("Land", "Country", "Staat").
[[nodiscard]] bool isCountryHeader(std::string_view header);

// A numbered spare field that says nothing of what it holds ("Feld7", "Wert 2", "field_3"): its
// values are judged as if it had no name.
[[nodiscard]] bool isPlaceholderHeader(std::string_view header);

// A noun for a place or a body that is no person, alone or as the head of a compound, spelled
// as normalizeHeader spells it ("standort", "sporthalle", "wahllokal", "warehouse", "firma").
[[nodiscard]] bool isPlaceNoun(std::string_view folded);

// The name gives the address of such a place or body, not of a person ("Adresse Halle", "Venue
// address", "Firmenanschrift", "Standort"); the head decides ("Filialleitung" is a person).
[[nodiscard]] bool isPlaceContactHeader(std::string_view header);

// Whose number a column holds, as its name says when it names a number ("Abo-Nr.", "Lead ID",
// "Bestellnummer", "Cust. #") or a record that stands for its number ("Vertrag", "Policy").
enum class NumberOwner {
    none,    // the name is not that of a number
    person,  // a role held by a person owns it ("Kunden-Nr.", "Agent ID"): personal anywhere
    thing,   // an event, a transaction or a thing ("Order no", "Ticket-ID", "Seriennummer")
    record,  // a record the name does not place ("Abo-Nr.", "Vertrag", "ID"): a person's in a
             // table about persons
};
[[nodiscard]] NumberOwner numberOwnerOfHeader(std::string_view header);

}  // namespace sw
