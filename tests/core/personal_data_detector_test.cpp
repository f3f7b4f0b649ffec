// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The personal-data hints: column names, single values, and whole columns.

#include "core/hints/personal_data_detector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "core/hints/personal_header_terms.h"
#include "core/hints/personal_value_patterns.h"
#include "core/table/data_table.h"
#include "core/text/localization.h"

namespace sw {
namespace {

using Kind = PersonalDataKind;

// Runs personalKindForHeader over header texts alone, with no table behind them. The loop uses a
// non-fatal check, so one run reports each header that gets the wrong kind.
TEST(PersonalHeaderTerms, NamesColumnsByTheirHeader) {
    struct Case {
        const char* header;
        // An empty optional is an expectation of its own: the header must yield no kind. It is
        // compared like the others, so a lookalike that gains a kind fails the test just as a
        // missed personal header does.
        std::optional<Kind> kind;
    };
    // Many rows come in pairs that pin down how far a term may reach. "Ort" is an address, but
    // "Sport", "Export" and "Lieferort", which end in the same letters, are nothing. "Booked by"
    // names a person, while "by" alone does not. "Kundennummer" is an identifier and
    // "Kundenauftragsnummer" is not. When adding a term, add the nearest innocent word as well,
    // because a looser match shows up in those rows first.
    const Case cases[] = {
        {"Name", Kind::names},
        {"Vorname", Kind::names},
        {"NACHNAME", Kind::names},
        {"first_name", Kind::names},
        {"lastName", Kind::names},
        {"Surname", Kind::names},
        {"Vor- und Nachname", Kind::names},
        {"Name, Vorname", Kind::names},
        {"Customer name", Kind::names},
        {"Kundenname", Kind::names},
        {"Ansprechpartnerin", Kind::names},
        {"Kundin", Kind::names},
        {"Benutzername", Kind::names},
        {"Kontoinhaber", Kind::names},
        {"E-Mail", Kind::emailAddresses},
        {"eMail", Kind::emailAddresses},
        {"E_Mail-Adresse", Kind::emailAddresses},
        {"EMailAddress", Kind::emailAddresses},
        {"Mail", Kind::emailAddresses},
        {"Tel.", Kind::phoneNumbers},
        {"Telefon privat", Kind::phoneNumbers},
        {"Tel.-Nr.", Kind::phoneNumbers},
        {"Mobile", Kind::phoneNumbers},
        {"Handynummer", Kind::phoneNumbers},
        {"Fax", Kind::phoneNumbers},
        {"phone_number", Kind::phoneNumbers},
        {"Straße", Kind::postalAddresses},
        {"Strasse", Kind::postalAddresses},
        {"STRASSE", Kind::postalAddresses},
        {"Str.", Kind::postalAddresses},
        {"Straßenname", Kind::postalAddresses},
        {"PLZ", Kind::postalAddresses},
        {"Postleitzahl", Kind::postalAddresses},
        {"Zip Code", Kind::postalAddresses},
        {"postcode", Kind::postalAddresses},
        {"Ort", Kind::postalAddresses},
        {"PLZ/Ort", Kind::postalAddresses},
        {"City", Kind::postalAddresses},
        {"Address line 1", Kind::postalAddresses},
        {"Geburtsdatum", Kind::birthDates},
        {"Geb.-Datum", Kind::birthDates},
        {"geb.", Kind::birthDates},
        {"Date of birth", Kind::birthDates},
        {"DOB", Kind::birthDates},
        {"birthday", Kind::birthDates},
        {"IBAN", Kind::bankDetails},
        {"BIC", Kind::bankDetails},
        {"Kontonummer", Kind::bankDetails},
        {"Steuer-ID", Kind::identifiers},
        {"Steuernummer", Kind::identifiers},
        {"SV-Nummer", Kind::identifiers},
        {"Sozialversicherungsnummer", Kind::identifiers},
        {"SSN", Kind::identifiers},
        {"Kundennummer", Kind::identifiers},
        {"Kd.-Nr.", Kind::identifiers},
        {"Kunden-ID", Kind::identifiers},
        {"customer_id", Kind::identifiers},
        {"Patienten-Nr.", Kind::identifiers},
        {"PatientID", Kind::identifiers},
        {"Personalnummer", Kind::identifiers},
        {"IP", Kind::ipAddresses},
        {"IP-Adresse", Kind::ipAddresses},
        {"client_ip", Kind::ipAddresses},
        {"Kennzeichen", Kind::licencePlates},
        {"Kfz-Kennzeichen", Kind::licencePlates},
        {"Licence plate", Kind::licencePlates},
        {"Geschlecht", Kind::personalAttributes},
        {"Staatsangehörigkeit", Kind::personalAttributes},
        {"Staatsangehoerigkeit", Kind::personalAttributes},
        // Staff who handled the record, and the people it is for.
        {"Assignee", Kind::names},
        {"Assigned to", Kind::names},
        {"Zuständig", Kind::names},
        {"Booked by", Kind::names},
        {"Gebucht von", Kind::names},
        {"Betreut durch", Kind::names},
        {"Responsible person", Kind::names},
        {"Clerk", Kind::names},
        {"Notfallkontakt", Kind::names},
        {"Emergency contact", Kind::names},
        {"Versicherungsnehmerin", Kind::names},
        // Years of birth, extensions, more personal numbers.
        {"Geburtsjahr", Kind::birthDates},
        {"Year of birth", Kind::birthDates},
        {"YOB", Kind::birthDates},
        {"Durchwahl", Kind::phoneNumbers},
        {"Ext.", Kind::phoneNumbers},
        {"Lead ID", Kind::identifiers},
        {"Kontakt-Nr.", Kind::identifiers},
        {"Insurance no", Kind::identifiers},
        {"Ärztin/Arzt", Kind::names},
        {"Schüler/in", Kind::names},
        // A role as the head of a compound, but not a word that merely ends like one.
        {"Servicemitarbeiter", Kind::names},
        {"Stellvertreterin", Kind::names},
        {"Zugewiesen an", Kind::names},
        {"MA-Kürzel", Kind::identifiers},
        {"Hersteller", std::nullopt},
        {"Einsender", std::nullopt},
        {"Versender", std::nullopt},
        {"Herstellernummer", std::nullopt},
        {"Kursleitung", Kind::names},
        {"Stromleitung", std::nullopt},
        {"Geb.-Dat.", Kind::birthDates},
        {"Anrede", Kind::personalAttributes},
        {"LinkedIn", Kind::onlineProfiles},
        {"Festnetz", Kind::phoneNumbers},
        // Not personal: things named, numbers of things, amounts, dates of events.
        {"Produktname", std::nullopt},
        {"Product name", std::nullopt},
        {"Dateiname", std::nullopt},
        {"Hostname", std::nullopt},
        {"Firmenname", std::nullopt},
        {"Bestellnummer", std::nullopt},
        {"Order ID", std::nullopt},
        {"Artikelnummer", std::nullopt},
        {"Kundenauftragsnummer", std::nullopt},
        {"Kundengruppe", std::nullopt},
        {"Betrag", std::nullopt},
        {"Amount", std::nullopt},
        {"Version", std::nullopt},
        {"Timestamp", std::nullopt},
        {"Bestelldatum", std::nullopt},
        {"Land", std::nullopt},
        {"Country code", std::nullopt},
        {"Kommentar", std::nullopt},
        {"Sport", std::nullopt},
        {"Export", std::nullopt},
        {"Lieferort", std::nullopt},
        {"Sortiert", std::nullopt},
        {"by", std::nullopt},
        {"Preis/Min.", std::nullopt},
        {"Smartphone-Modell", std::nullopt},
        {"Cell count", std::nullopt},
        {"Status", std::nullopt},
        {"ID", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the header text to a failure message; the check below would otherwise print just
        // the two kinds, not the row they belong to.
        SCOPED_TRACE(c.header);
        EXPECT_EQ(personalKindForHeader(c.header), c.kind);
    }
}

// Both lists are needed: the first catches a predicate that is too narrow, the second one that is
// too wide. "Durchschnittsalter" and "Average age" are figures about a group, whereas "Alter" is a
// value of one person and must stay outside.
TEST(PersonalHeaderTerms, KnowsNamesOfFiguresTechnicalFieldsAndPersonalRecords) {
    for (const char* header : {"Ø Alter", "Durchschnittsalter", "Average age", "Anzahl Kunden",
                               "Share %", "Firmware", "App-Version", "Build", "MAC-Adresse"})
        EXPECT_TRUE(isAggregateOrTechnicalHeader(header)) << header;
    // These share words or subject with the list above ("Alter" with "Ø Alter", "Kunde" with
    // "Anzahl Kunden"), so finding the shared word is not enough for a match.
    for (const char* header : {"Alter", "Kunde", "Last name", "Telefon", "Vertrag"})
        EXPECT_FALSE(isAggregateOrTechnicalHeader(header)) << header;
}

// Covers four header predicates, each with headers it must accept and headers it must refuse. A
// change to the terms of one group should be checked against the refused list of the same group.
TEST(PersonalHeaderTerms, KnowsNamesOfEventDatesAndOfOrganisations) {
    for (const char* header : {"Erstzulassung", "Eintrittsdatum", "Created", "Member since"})
        EXPECT_TRUE(isEventDateHeader(header)) << header;
    // Names for a date of birth must not pass as event dates, even though "Eintrittsdatum" and
    // "Geburtsdatum" both end in "datum".
    for (const char* header : {"Geburtsdatum", "Date of birth", "Geb.", "Kunde"})
        EXPECT_FALSE(isEventDateHeader(header)) << header;
    for (const char* header : {"Firmenname", "Lieferant", "Filiale", "Store name", "Supplier"})
        EXPECT_TRUE(isOrganisationHeader(header)) << header;
    // "Name" must be refused although "Store name" and "Firmenname" are accepted, so the word in
    // front decides. "Arbeitgeber" is expected outside this group too.
    for (const char* header : {"Kunde", "Name", "Arbeitgeber", "Ort"})
        EXPECT_FALSE(isOrganisationHeader(header)) << header;
    // Whose address a column name gives: the head of the name decides.
    for (const char* header : {"Adresse Halle", "Hallenadresse", "Venue address", "Standort",
                               "Adresse Wahllokal", "Firmenanschrift"})
        EXPECT_TRUE(isPlaceContactHeader(header)) << header;
    // "Filialleitung" begins with a place but its head is a role, and "Home address" has the same
    // head as "Venue address" with a different owner. Plain "Adresse" says nothing about a place
    // and is refused as well.
    for (const char* header :
         {"Adresse", "Wohnort", "Lieferadresse", "Filialleitung", "Home address"})
        EXPECT_FALSE(isPlaceContactHeader(header)) << header;
    for (const char* header : {"Allergien/Unverträglichkeiten", "Diagnose", "Medikation"})
        EXPECT_TRUE(isHealthHeader(header)) << header;
    // Words that may stand in a medical table but also elsewhere are refused; the name has to
    // speak of health by itself, as "Diagnose" does.
    for (const char* header : {"Befund", "Status", "Notiz"})
        EXPECT_FALSE(isHealthHeader(header)) << header;
}

// Four answers are told apart: person, thing, record for a number whose owner the name leaves
// open, and none for a header that names no number.
TEST(PersonalHeaderTerms, TellsWhoseNumberAColumnNameNames) {
    using Owner = NumberOwner;
    // The second value of a row is what counts, and close neighbours differ in it. "Ausweis-ID" is
    // a record but "Leserausweis" belongs to a person; "Vertrag" is a record but "Vertragsbeginn"
    // is no number; "Policy number" is a record and "Policy type" is none. "Paid" and "Casino" end
    // in "id" and "no", which must not be taken for number words inside a longer word.
    const std::pair<const char*, Owner> cases[] = {
        // A role held by a person, also abbreviated, in compounds and lower-case exports.
        {"Kundennummer", Owner::person},
        {"Mitgl.-Nr.", Owner::person},
        {"Agent ID", Owner::person},
        {"Bearbeiter-Nr.", Owner::person},
        {"Cust. #", Owner::person},
        {"userid", Owner::person},
        {"Kunden-ID 2", Owner::person},
        // Events, transactions, things: also behind a person's role ("Kundenauftrag").
        {"Kundenauftragsnummer", Owner::thing},
        {"Order #", Owner::thing},
        {"Booking ref", Owner::thing},
        {"Serien-Nr.", Owner::thing},
        {"Claim no", Owner::thing},
        {"lfd. Nr.", Owner::thing},
        {"Chat-ID", Owner::thing},
        {"Res.-Nr.", Owner::thing},
        {"entry_id", Owner::thing},
        {"USt-IdNr.", Owner::thing},
        {"VAT no", Owner::thing},
        {"Hersteller-Nr.", Owner::thing},
        // Records the name does not place: a person's in a table about persons.
        {"Abo-Nr.", Owner::record},
        {"Alumni ID", Owner::record},
        {"Startnr.", Owner::record},
        {"Policy number", Owner::record},
        {"Vertrag", Owner::record},
        {"Rental agreement", Owner::record},
        {"Mandatsreferenz", Owner::record},
        {"Ausweis-ID", Owner::record},
        {"Leserausweis", Owner::person},
        {"Mitgliedskarte", Owner::person},
        {"Fall-Nr.", Owner::person},
        {"resp_id", Owner::person},
        {"Adress-Nr.", Owner::record},
        {"ID", Owner::record},
        {"#", Owner::record},
        // No number: English number words only as words of their own, codes of all kinds.
        {"Paid", Owner::none},
        {"Casino", Owner::none},
        {"Aktionscode", Owner::none},
        {"Vertragsbeginn", Owner::none},
        {"Policy type", Owner::none},
    };
    for (const auto& [header, owner] : cases)
        EXPECT_EQ(numberOwnerOfHeader(header), owner) << header;
}

// Checks the two forms a header is reduced to: compact, the text in one piece, and words, the list
// of its parts. Both are lower case in the results expected here.
TEST(PersonalHeaderTerms, NormalisesSpellingCaseAndWordBoundaries) {
    // Because ß becomes ss, the headers "Straße", "Strasse" and "STRASSE" from the first table
    // meet in one spelling.
    EXPECT_EQ(normalizeHeader("Straße").compact, "strasse");
    // Capital umlauts need folding too: Ü becomes ue, so the result is one letter longer than the
    // header.
    EXPECT_EQ(normalizeHeader("GEBÜHR").compact, "gebuehr");
    // A capital after a small letter starts a new word. The extra parentheses around the expected
    // vector are required, since the preprocessor would otherwise split the macro arguments at the
    // comma inside the braces.
    EXPECT_EQ(normalizeHeader("firstName").words, (std::vector<std::string>{"first", "name"}));
    // Two capitals in a row are harder: the second one starts "Mail", so the leading E must become
    // a word of its own instead of staying attached.
    EXPECT_EQ(normalizeHeader("EMailAddress").words,
              (std::vector<std::string>{"e", "mail", "address"}));
    // Runs of dots, hyphens, blanks and brackets act as one break and leave no empty words behind,
    // also at both ends of the text.
    EXPECT_EQ(normalizeHeader(" Tel.-Nr. (privat) ").words,
              (std::vector<std::string>{"tel", "nr", "privat"}));
    // Letters outside the Latin alphabet are kept and put in lower case; the accent on the last
    // letter stays, unlike the umlauts above, which are spelled out.
    EXPECT_EQ(normalizeHeader("Ελληνικά").compact, "ελληνικά");
}

// Many single-value tests share one table, so a value can be listed next to the lookalike that
// must fail. These tests see one text at a time and know nothing of the column around it.
TEST(PersonalValuePatterns, TellsPersonalShapesFromLookalikes) {
    struct Case {
        const char* value;
        // A plain function pointer, so a function fits in this table only if it takes one
        // std::string_view and returns bool. Functions with more parameters or another result,
        // such as parseDateOnly, have tests of their own below.
        bool (*test)(std::string_view);
        bool expected;
    };
    // For the IBAN rows, the standard rule moves the first four characters to the end, turns
    // letters into numbers (D = 13, E = 14) and asks for a remainder of 1 modulo 97. The number
    // with DE89 leaves 1. With DE88 it leaves 0, and with a last digit of 1 it leaves 28, because
    // that digit stands six places before the end and 1000000 % 97 is 27. Changes to spacing or
    // letter case must not matter.
    const Case cases[] = {
        {"anna.mueller@example.org", looksLikeEmail, true},
        {"  j.o'neil+news@mail.example.co.uk ", looksLikeEmail, true},
        {"Anna Müller <anna@example.de>", looksLikeEmail, true},
        {"anna@localhost", looksLikeEmail, false},
        {"@example.org", looksLikeEmail, false},
        {"anna at example.org", looksLikeEmail, false},
        {"anna@example.o", looksLikeEmail, false},
        {"+49 (0)711 123-4567", looksLikePhoneNumber, true},
        {"0171/1234567", looksLikePhoneNumber, true},
        {"0049 30 1234567", looksLikePhoneNumber, true},
        {"(0711) 12 34 56", looksLikePhoneNumber, true},
        {"+33 6 12 34 56 78", looksLikePhoneNumber, true},
        {"020 7946 0958", looksLikePhoneNumber, true},
        {"555-123-4567", looksLikePhoneNumber, true},
        // Product codes and other numbers that look like phone numbers.
        {"4006381333931", looksLikePhoneNumber, false},  // EAN-13
        {"4711-0815-12", looksLikePhoneNumber, false},
        {"0012345", looksLikePhoneNumber, false},
        {"000123456789", looksLikePhoneNumber, false},
        {"0.1234567", looksLikePhoneNumber, false},
        {"12345", looksLikePhoneNumber, false},
        {"+49 711 ABC", looksLikePhoneNumber, false},
        {"DE89 3704 0044 0532 0130 00", isValidIban, true},
        {"de89370400440532013000", isValidIban, true},
        {"GB82 WEST 1234 5698 7654 32", isValidIban, true},
        {"AT61 1904 3002 3457 3201", isValidIban, true},
        {"DE88 3704 0044 0532 0130 00", isValidIban, false},  // wrong check sum
        {"DE89 3704 0044 0532 0130 01", isValidIban, false},  // a digit changed
        {"DE89", isValidIban, false},
        {"2001:db8::1", looksLikeIPv6, true},
        {"fe80::1ff:fe23:4567:890a", looksLikeIPv6, true},
        {"12:30:45", looksLikeIPv6, false},
        {"00:1A:2B:3C:4D:5E", looksLikeIPv6, false},
        {"Anna Müller", looksLikePersonName, true},
        {"Müller, Anna", looksLikePersonName, true},
        {"Ludwig van der Berg", looksLikePersonName, true},
        {"Fatima Núñez-García", looksLikePersonName, true},
        {"Seán O'Brien", looksLikePersonName, true},
        {"J. R. Tolkien", looksLikePersonName, true},
        {"Dr. Anna Müller", looksLikePersonName, true},
        {"Frau Prof. Quast", looksLikePersonName, true},
        {"Dr.", looksLikePersonName, false},
        {"Müller GmbH", looksLikePersonName, false},
        {"Bio Vollmilch 3,5%", looksLikePersonName, false},
        {"bitte zurückrufen", looksLikePersonName, false},
        {"DE", looksLikePersonName, false},
        {"Kunde rief an wegen Rechnung", looksLikePersonName, false},
        {"Katrin Lindner / Ahmad Lindner", looksLikePersonName, true},
        {"Anna & Jonas Weber", looksLikePersonName, true},
        {"Schmidt & Partner", looksLikePersonName, false},
        {"Müller & Söhne GmbH", looksLikePersonName, false},
        {"Ein- / Ausgang", looksLikePersonName, false},
        {"Hauptstraße 12a", looksLikeStreetAddress, true},
        {"Am Mühlenweg 3", looksLikeStreetAddress, true},
        {"Friedrich-Ebert-Str. 140", looksLikeStreetAddress, true},
        {"12 High Street", looksLikeStreetAddress, true},
        {"Lindenallee 5, 10115 Berlin", looksLikeStreetAddress, true},
        {"Hauptstraße", looksLikeStreetAddress, false},
        {"iPhone 15", looksLikeStreetAddress, false},
        {"12 345 678 903", looksLikeNationalId, true},  // tax ID, check digit 3
        {"12 345 678 904", looksLikeNationalId, false},
        {"65170839J003", looksLikeNationalId, true},  // social insurance, born 17.08.39
        {"65 170839 J 003", looksLikeNationalId, true},
        {"65174539J003", looksLikeNationalId, false},  // month 45
        {"AB 12 34 56 C", looksLikeNationalId, true},
        {"AB123456E", looksLikeNationalId, false},
        {"123-45-6789", looksLikeNationalId, true},
        {"123-456-789", looksLikeNationalId, false},
        {"10115", looksLikePostcode, true},
        {"D-01067", looksLikePostcode, true},
        {"8010", looksLikePostcode, true},
        {"SW1A 1AA", looksLikePostcode, true},
        {"M1 1AE", looksLikePostcode, true},
        {"123456", looksLikePostcode, false},
        {"SKU 123", looksLikePostcode, false},
        {"Offenbach am Main", looksLikePlace, true},
        {"Halle (Saale)", looksLikePlace, true},
        {"Stoke-on-Trent", looksLikePlace, true},
        {"10115 Berlin", looksLikePlace, true},
        {"berlin", looksLikePlace, false},
        {"Berlin 2", looksLikePlace, false},
        {"Mo", looksLikePlace, false},
        {"Freitag", looksLikePlace, false},
        {"Ulm", looksLikePlace, true},
        {"Familie", isFormOfAddress, true},
        {"Mx", isFormOfAddress, true},
        {"Prof. Dr.", isFormOfAddress, true},
        {"Dipl.-Ing.", isFormOfAddress, true},
        {"Dr. Weber", isFormOfAddress, false},
        {"Praxis", isFormOfAddress, false},
        {"Verheiratet", isStatusOrConfessionWord, true},
        {"ev.", isStatusOrConfessionWord, true},
        {"divorced", isStatusOrConfessionWord, true},
        {"verheiratet seit", isStatusOrConfessionWord, false},
        {"ev.-luth.", isStatusOrConfessionWord, true},
        {"--", isStatusOrConfessionWord, true},
        {"-", isStatusOrConfessionWord, false},
        {"w", isGenderWord, true},
        {"Weiblich", isGenderWord, true},
        {"female", isGenderWord, true},
        {"Mrs.", isGenderWord, true},
        {"XL", isGenderWord, false},
        {"M-AB 1234", looksLikeLicencePlate, true},
        {"B XY 12E", looksLikeLicencePlate, true},
        {"HH-A 7", looksLikeLicencePlate, true},
        {"ABCD-12", looksLikeLicencePlate, false},
        {"M-AB 0", looksLikeLicencePlate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The expected value is compared in both directions, so a pattern that becomes too
        // generous fails here as surely as one that becomes too strict.
        EXPECT_EQ(c.test(c.value), c.expected);
    }
}

// The result is a set of flags in an unsigned number, with 0 for no rule. It is compared as a
// whole, so a code listed with one rule must not be reported as fitting another one too.
TEST(PersonalValuePatterns, TellsWhichCheckDigitRuleACodeKeeps) {
    // Luhn by hand for 79927398713: from the right, every second digit is doubled and 9 is taken
    // off results above 9, giving 3+2+7+7+9+6+7+4+9+9+7 = 70, a multiple of 10. With a final 0 the
    // sum is 67 and the rule fails. The row starting with "KD-" shows that letters and hyphens do
    // not disturb the calculation.
    const std::pair<const char*, unsigned> cases[] = {
        {"79927398713", kLuhnCheck},  // the usual example of the Luhn rule
        {"KD-7992739871-3", kLuhnCheck},
        {"79927398710", 0},
        {"123456785", kMod11Check},  // 8·2 + 7·3 + … + 2·2 + 1·3 = 138 → 11 − 138 % 11 = 5
        {"123456784", 0},
        {"1000010055", kMod97Check},  // 1000010055 = 97 · 10309382 + 1
        {"4006381333931", 0},         // EAN-13: weights 1 and 3, none of these
        {"12345", 0},                 // too short to tell
    };
    for (const auto& [code, rules] : cases)
        EXPECT_EQ(checkDigitRules(code), rules) << code;
}

// Checks that a text is read as a calendar date only when it holds a real day and no meaningful
// time of day; the IPv4 parser is checked at the end, as it has to cope with similar dotted
// numbers.
TEST(PersonalValuePatterns, ParsesDatesWithoutTimes) {
    struct Case {
        const char* value;
        // Empty when the text must be refused, either because the day does not exist or because
        // the text is something other than a complete date.
        std::optional<std::array<int, 3>> date;  // year, month, day
    };
    // Dotted dates are read day first: "1.2.1985" is 1 February. With slashes both orders occur,
    // and 25 can only be a day, so "25/12/1990" and "12/25/1990" give the same date. 1900 is no
    // leap year, being divisible by 100 but not by 400, while 2000 is one. A time of midnight is
    // dropped, but 14:30 makes the whole value fail. Two-digit years are accepted in "12.03.85"
    // but not after a month written as a word.
    const Case cases[] = {
        {"1985-03-12", std::array{1985, 3, 12}},
        {"12.03.1985", std::array{1985, 3, 12}},
        {"1.2.1985", std::array{1985, 2, 1}},
        {"12.03.85", std::array{1985, 3, 12}},
        {"12.03.19", std::array{2019, 3, 12}},
        {"25/12/1990", std::array{1990, 12, 25}},
        {"12/25/1990", std::array{1990, 12, 25}},
        {"1985-03-12T00:00:00", std::array{1985, 3, 12}},
        {"1985-03-12 00:00", std::array{1985, 3, 12}},
        {"29.02.2000", std::array{2000, 2, 29}},
        {"29.02.1900", std::nullopt},
        {"31.04.1985", std::nullopt},
        {"1985-03-12 14:30", std::nullopt},  // the time of an event
        {"1.2.3", std::nullopt},             // version numbers
        {"10.4.22.1", std::nullopt},
        {"1985", std::nullopt},
        {"12.03.", std::nullopt},
        // Months written as words, German and English.
        {"12 Mar 1985", std::array{1985, 3, 12}},
        {"12. März 1985", std::array{1985, 3, 12}},
        {"3-Sept-1970", std::array{1970, 9, 3}},
        {"December 24, 1961", std::array{1961, 12, 24}},
        {"31 Feb 1980", std::nullopt},
        {"12 Mar 85", std::nullopt},
        {"12 High 1985", std::nullopt},
        {"12 Mar", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The reference year is passed in as a constant, so the expected results do not move with
        // the year in which the tests run. With 2026, the year 85 must become 1985 and 19 must
        // become 2019.
        const auto parsed = parseDateOnly(c.value, 2026);
        // Must be a fatal check: it guarantees that c.date holds a value whenever parsed does,
        // which the dereference below relies on. The price is that the first mismatch ends the
        // test and later rows are not tried.
        ASSERT_EQ(parsed.has_value(), c.date.has_value());
        if (parsed) {
            // Putting the three fields into an array compares them in one step, in the order year,
            // month, day used by the table. The outer parentheses protect the commas from the
            // macro.
            EXPECT_EQ((std::array{parsed->year, parsed->month, parsed->day}), *c.date);
        }
    }
    EXPECT_EQ(parseIPv4("192.168.0.1"), (std::array{192, 168, 0, 1}));
    // A part may be at most 255, so 256 spoils the whole address.
    EXPECT_FALSE(parseIPv4("256.1.1.1"));
    // Exactly four parts are needed: three are refused here and five in the next line, which also
    // keeps three-part version numbers out.
    EXPECT_FALSE(parseIPv4("1.2.3"));
    EXPECT_FALSE(parseIPv4("1.2.3.4.5"));
}

// A table of one column, with or without the header `header`, from `count` values made by
// `value(i)`.
template <typename Make>
DataTable oneColumn(const char* header, int count, Make value) {
    DataTable::Rows rows;
    // With a null header no extra row is added and row 0 already holds value(0). The caller must
    // then tell the detector that there is no header row, or the first value would be taken for
    // one.
    if (header)
        rows.push_back({header});
    // The index is passed on to the callback, so the cells depend on nothing but i and a failing
    // table can be rebuilt by hand.
    for (int i = 0; i < count; ++i)
        rows.push_back({value(i)});
    return DataTable(rows);
}

std::vector<PersonalDataReason> reasonsFor(const DataTable& table, bool header) {
    // Only one-column tables make sense here, since the result describes the first column alone.
    const auto hints = detectPersonalData(table, {.hasHeaderRow = header, .referenceYear = 2026});
    // A fatal check is not possible in a function that returns a value, because it would need a
    // plain return. This one just records the failure, so the next line has to deal with an empty
    // list itself.
    EXPECT_EQ(hints.size(), 1U);
    return hints.empty() ? std::vector<PersonalDataReason>{} : hints[0].reasons;
}

std::optional<Kind> valueKind(const DataTable& table) {
    // Passing false for the header leaves the values as the sole evidence, which is what the
    // table-driven test below wants to measure.
    const auto reasons = reasonsFor(table, false);
    if (reasons.empty())
        return std::nullopt;
    // Where a column has several reasons, the first one counts, so the order in which the detector
    // lists them is part of what is tested.
    return reasons.front().kind;
}

// Reproducible variety without a random source: the i-th value of a small table.
std::string pick(const std::vector<std::string>& from, int i, int stride = 7) {
    // The index is i * stride modulo the list size. With stride 7 and 4 entries, i = 0, 1, 2, 3
    // picks 0, 3, 2, 1. The stride should share no factor with the size: a list of 7 entries with
    // the default stride would yield its first entry for each i. The list must not be empty, and i
    // must not be negative, since the cast to an unsigned type would turn it into a huge number.
    return from[static_cast<std::size_t>(i * stride) % from.size()];
}

// Judges generated columns without any header. The first group must be recognised by kind; the
// second has values that resemble personal data one by one but, as a column, must stay
// unsuggested. What separates them is often variety or spread: birth dates cover 1940 to 1999,
// while order dates cover two years and hiring dates run from 1990 up to 2025.
TEST(PersonalDataDetector, JudgesColumnsByTheirValues) {
    const std::vector<std::string> first = {"Anna", "Jürgen", "Zoë",   "Björn", "Sabine", "Kai",
                                            "Ömer", "Chloé",  "Lukas", "Mia",   "Paul"};
    // Eight family names against eleven first names: 8 and 11 share no factor, so the first 40
    // combinations used for "full names" are all different.
    const std::vector<std::string> last = {"Weber",    "Öztürk",   "Lefèvre", "Nowak",
                                           "Schröder", "Kowalski", "O'Neill", "Brandt"};
    struct Case {
        // A short label for the failure message; the generated cells would say little about which
        // case went wrong.
        const char* what;
        DataTable table;
        std::optional<Kind> kind;
    };
    // The lambdas capture the two name lists by reference. That is fine because oneColumn calls
    // them while the table is being built, and the finished tables hold the resulting cells.
    const Case cases[] = {
        {"full names",
         oneColumn(nullptr, 40, [&](int i) { return pick(first, i) + " " + pick(last, i, 3); }),
         Kind::names},
        {"family names after a form of address, repeating",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // Taking i % 5 limits the column to five family names. Together with four
                       // forms of address this makes 20 different values, each occurring twice in
                       // 40 rows, so the kind must be found despite the repeats.
                       return pick({"Herr ", "Frau Dr. ", "Mr ", "Ms "}, i) + pick(last, i % 5);
                   }),
         Kind::names},
        {"e-mail addresses",
         oneColumn(nullptr, 40, [&](int i) { return "user" + std::to_string(i) + "@example.org"; }),
         Kind::emailAddresses},
        {"phone numbers",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // Gives "+49 (0)30 123456" for i = 0 and "+49 (0)69 124899" for i = 39.
                       // Area code and number both change from row to row, in contrast to the
                       // shared hotline further down.
                       return "+49 (0)" + std::to_string(30 + i) + " " +
                              std::to_string(123456 + i * 37);
                   }),
         Kind::phoneNumbers},
        {"birth dates over decades",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // The day stays between 1 and 28, so it exists in each month. The year
                       // steps by 13 modulo 60, which gives 40 different years: row 0 is 1.1.1940
                       // and row 39 is 12.4.1967.
                       return std::to_string(1 + i % 28) + "." + std::to_string(1 + i % 12) + "." +
                              std::to_string(1940 + (i * 13) % 60);
                   }),
         Kind::birthDates},
        {"IPv4 addresses",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // The last part runs from 10 to 49, so no address repeats and each part
                       // stays within range.
                       return "192.168." + std::to_string(i % 7) + "." + std::to_string(10 + i);
                   }),
         Kind::ipAddresses},
        {"IPv6 addresses",
         oneColumn(nullptr, 10, [&](int i) { return "2001:db8::" + std::to_string(100 + i); }),
         Kind::ipAddresses},
        {"tax identification numbers",
         oneColumn(nullptr, 6,
                   [&](int i) {
                       // Three numbers, each used twice. The vector is a temporary, but the lambda
                       // returns the chosen string by value, so the copy is made before the vector
                       // is destroyed.
                       return std::vector<std::string>{"12345678903", "86095742719",
                                                       "47036892816"}[i % 3];
                   }),
         Kind::identifiers},
        {"gender",
         oneColumn(nullptr, 20,
                   [&](int i) {
                       // Three single letters repeated over 20 rows: here little variety must not
                       // count against the column, since a gender column has few different values
                       // by nature.
                       return pick({"w", "m", "d"}, i);
                   }),
         Kind::personalAttributes},
        {"IBANs",
         oneColumn(nullptr, 4,
                   [&](int i) {
                       // Both numbers occur in the pattern table above as valid, one written in
                       // groups of four and one without blanks, so a column may mix the two ways
                       // of writing.
                       return i % 2 == 0 ? "DE89 3704 0044 0532 0130 00" : "GB82WEST12345698765432";
                   }),
         Kind::bankDetails},
        {"streets",
         oneColumn(nullptr, 20,
                   [&](int i) {
                       // The house number i + 1 is essential, as a street name without a number is
                       // not accepted as a street address by the pattern test.
                       return pick({"Hauptstraße", "Gartenweg", "Am Markt"}, i) + " " +
                              std::to_string(i + 1);
                   }),
         Kind::postalAddresses},
        // Lookalikes that must stay unsuggested.
        {"IBANs with wrong check sums",
         oneColumn(nullptr, 20,
                   [&](int i) {
                       // Row 0 is "DE10 3704 0044 0532 0130 00", an account whose right check
                       // number is 89. Length and grouping are those of a real IBAN, so the check
                       // sum alone keeps this column out.
                       return "DE" + std::to_string(10 + i) + " 3704 0044 0532 0130 0" +
                              std::to_string(i % 10);
                   }),
         std::nullopt},
        {"EAN product codes",
         oneColumn(nullptr, 40, [&](int i) { return "40063813" + std::to_string(10000 + i * 7); }),
         std::nullopt},
        {"zero-padded order numbers",
         oneColumn(nullptr, 40, [&](int i) { return "0" + std::to_string(1000000000 + i * 7919); }),
         std::nullopt},
        {"version numbers",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // Produces texts such as "1.0.0", "2.1.1" and "1.3.9", which have the three
                       // dotted parts of a date but no believable year.
                       return std::to_string(1 + i % 3) + "." + std::to_string(i % 12) + "." +
                              std::to_string(i % 30);
                   }),
         std::nullopt},
        {"four-part version numbers",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       return std::to_string(1 + i % 4) + ".2." + std::to_string(i % 9) + "." +
                              std::to_string(i % 20);
                   }),
         std::nullopt},
        {"order dates of two years",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // Valid dates from "2024-01-10" on; with the month at most 9 and the second
                       // day digit at most 8, the fixed "0" and "1" in front keep each part at two
                       // digits.
                       return std::to_string(2024 + i % 2) + "-0" + std::to_string(1 + i % 9) +
                              "-1" + std::to_string(i % 9);
                   }),
         std::nullopt},
        {"hiring dates up to now",
         oneColumn(nullptr, 40,
                   [&](int i) { return std::to_string(1990 + (i * 7) % 36) + "-03-01"; }),
         std::nullopt},
        {"event timestamps",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // The minutes run from 10 to 49, so each value carries a time other than
                       // midnight and is refused as a plain date.
                       return "2025-11-0" + std::to_string(1 + i % 9) +
                              " 12:" + std::to_string(10 + i);
                   }),
         std::nullopt},
        {"product names from a catalogue",
         oneColumn(
             nullptr, 40,
             [&](int i) {
                 // Two capitalised words have the outline of a first and a family name. Four
                 // products repeated ten times each must still not be taken for people.
                 return pick({"Wireless Mouse", "Office Chair", "Desk Lamp", "Paper Tray"}, i);
             }),
         std::nullopt},
        {"cities",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // Cities by themselves are not suggested. The test on neighbouring columns
                       // below shows the same kind of values being suggested once streets stand
                       // beside them.
                       return pick({"Berlin", "Hamburg", "München", "Köln", "Leipzig"}, i);
                   }),
         std::nullopt},
        {"one size letter",
         oneColumn(nullptr, 20,
                   [&](int i) {
                       // "M" is also a letter used for gender, and it fills a quarter of this
                       // column; the sizes around it must outweigh it.
                       return pick({"S", "M", "L", "XL"}, i);
                   }),
         std::nullopt},
        {"a shared hotline",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       // The numbers are proper phone numbers, but 40 rows hold just two different
                       // ones, which speaks for a service line and not for the numbers of 40
                       // people.
                       return pick({"0800 1234567", "0800 7654321"}, i);
                   }),
         std::nullopt},
        {"country codes",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       return pick({"DE", "AT", "CH", "FR"}, i);
                   }),
         std::nullopt},
        {"comments",
         oneColumn(nullptr, 40,
                   [&](int i) {
                       return pick({"bitte zurückrufen", "Lieferung verspätet", "alles ok", ""}, i);
                   }),
         std::nullopt},
        {"amounts",
         oneColumn(
             nullptr, 40,
             [&](int i) { return std::to_string(i * 13 % 1000) + "," + std::to_string(10 + i); }),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(valueKind(c.table), c.kind);
    }
}

// Shows evidence passing from one column to another: a column of lone first names is suggested
// because the names reappear in the addresses of the same rows.
TEST(PersonalDataDetector, FindsSingleNamesThroughTheEmailAddressesOfTheSameRows) {
    const std::vector<std::string> first = {"Anna", "Jürgen", "Björn", "Sabine", "Kai", "Mia"};
    const std::vector<std::string> city = {"Berlin", "Hamburg", "Köln", "Essen"};
    DataTable::Rows rows;
    for (int i = 0; i < 30; ++i) {
        const std::string name = pick(first, i);
        const std::string folded = name == "Jürgen" ? "juergen" : name == "Björn" ? "bjoern" : name;
        std::string local = folded;
        local[0] = static_cast<char>(local[0] - 'A' + 'a');
        // The customer numbers' addresses come first: the names are looked for past them.
        rows.push_back({name, pick(city, i), "kd" + std::to_string(4711 + i) + "@example.org",
                        local + "." + std::to_string(i) + "@example.org"});
    }
    const auto hints =
        detectPersonalData(DataTable(rows), {.hasHeaderRow = false, .referenceYear = 2026});
    // The city column, index 1, must be missing from the result: it too holds single capitalised
    // words, but none of them turns up in an address.
    EXPECT_EQ(suggestedColumns(hints), (std::vector<std::int64_t>{0, 2, 3}));
}

TEST(PersonalDataDetector, CompletesAddressesAndNamesFromTheirNeighbours) {
    // Postcodes and cities next to streets; managers' names, repeated, sharing words with the
    // employees' names; the same postcodes and cities elsewhere stay unsuggested.
    const std::vector<std::string> employees = {"Anna Weber",    "Kai Brandt",  "Mia Nowak",
                                                "Paul Lefèvre",  "Ida Weber",   "Jörg Brandt",
                                                "Lena Schröder", "Tom Kowalski"};
    DataTable::Rows rows;
    // The eight employees combine with five further names through i / 8, so column 0 has 40
    // different entries. Column 4 alternates between two managers who are also on the employee
    // list. Columns 5 and 6 repeat the form of columns 2 and 3, with numbers from 20000 to 23549
    // and city names, but stand apart from the street in column 1.
    for (int i = 0; i < 40; ++i)
        rows.push_back(
            {pick(employees, i, 1) + " " + pick({"Ute", "Bo", "Eva", "Max", "Jo"}, i / 8, 1),
             pick({"Hauptstraße", "Gartenweg"}, i) + " " + std::to_string(i + 1),
             std::to_string(10115 + i * 37), pick({"Berlin", "Halle (Saale)"}, i),
             pick({"Mia Nowak", "Kai Brandt"}, i), std::to_string(20000 + i * 91),
             pick({"Berlin", "Köln"}, i)});
    const auto hints =
        detectPersonalData(DataTable(rows), {.hasHeaderRow = false, .referenceYear = 2026});
    // Columns 5 and 6 are the counterproof: if they appear here, postcodes and cities are being
    // accepted without regard to where they stand.
    EXPECT_EQ(suggestedColumns(hints), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST(PersonalDataDetector, GivesTheHeaderReasonFirstAndSkipsTheHeaderInTheSample) {
    const DataTable table(DataTable::Rows{
        {"E-Mail", "Betrag", "Notiz"},
        {"anna@example.org", "12,50", ""},
        {"ben@example.org", "3,00", "ben@example.org"},
        {"", "", "Rückruf"},
        {"carl@example.org", "7,10"},
    });
    // The last row has two cells for three columns, so this call also covers a row that ends
    // early.
    const auto hints = detectPersonalData(table, {.hasHeaderRow = true, .referenceYear = 2026});
    ASSERT_EQ(hints.size(), 3U);
    // Whole reasons are compared, including their order. The header reason carries 0 percent
    // because no share of values stands behind it, and the values reason has 100 because the
    // header text is left out of the sample.
    const std::vector<PersonalDataReason> expected = {
        {.source = PersonalDataReason::Source::header, .kind = Kind::emailAddresses, .percent = 0},
        {.source = PersonalDataReason::Source::values,
         .kind = Kind::emailAddresses,
         .percent = 100},
    };
    EXPECT_EQ(hints[0].reasons, expected);
    EXPECT_FALSE(hints[1].looksPersonal());
    // One e-mail address among two notes is half of them: suggested by its values.
    EXPECT_TRUE(hints[2].looksPersonal());
    EXPECT_EQ(suggestedColumns(hints), (std::vector<std::int64_t>{0, 2}));

    // Without a header row, "E-Mail" is a value like any other.
    const auto noHeader = detectPersonalData(table, {.hasHeaderRow = false, .referenceYear = 2026});
    // Fatal, because the two checks below read the first reason. The single entry also proves that
    // no header reason is given when the table is said to have no header.
    ASSERT_EQ(noHeader[0].reasons.size(), 1U);
    EXPECT_EQ(noHeader[0].reasons[0].source, PersonalDataReason::Source::values);
    // 75 is three addresses out of four counted values: the former header text now takes part and
    // is the one that does not match.
    EXPECT_EQ(noHeader[0].reasons[0].percent, 75);
}

TEST(PersonalDataDetector, SamplesAtMostTheGivenRowsSpreadOverTheTable) {
    // E-mail addresses only in the second half: a sample from the top alone would miss them.
    DataTable::Rows rows;
    // The addresses start at row 5000 and the sample is capped at 100 rows, so they are found only
    // if the sampled rows reach beyond the first half.
    for (int i = 0; i < 10000; ++i)
        rows.push_back({i < 5000 ? "" : "u" + std::to_string(i) + "@example.org"});
    const auto hints = detectPersonalData(
        DataTable(rows), {.hasHeaderRow = false, .referenceYear = 2026, .maxSampledRows = 100});
    ASSERT_EQ(hints[0].reasons.size(), 1U);
    EXPECT_EQ(hints[0].reasons[0].kind, Kind::emailAddresses);
    // The share refers to the cells that hold something, so rows without an address do not pull it
    // down to about one half.
    EXPECT_EQ(hints[0].reasons[0].percent, 100);
}

TEST(PersonalDataDetector, HandlesEmptyAndRaggedTables) {
    // A table without columns gives an empty list and not an error, even with default options.
    EXPECT_TRUE(detectPersonalData(DataTable(), {}).empty());
    const DataTable headerOnly(DataTable::Rows{{"Name", "Menge"}});
    const auto hints =
        detectPersonalData(headerOnly, {.hasHeaderRow = true, .referenceYear = 2026});
    // With no data rows at all, the header is enough to suggest "Name", while "Menge" stays out.
    EXPECT_EQ(suggestedColumns(hints), (std::vector<std::int64_t>{0}));
    // The rows have one and three cells. Column 2 exists only in the longer row, so the number of
    // columns must not be taken from the first one.
    const DataTable ragged(DataTable::Rows{{"a"}, {"b", "c", "anna@example.org"}});
    EXPECT_EQ(suggestedColumns(detectPersonalData(ragged, {.hasHeaderRow = false})),
              (std::vector<std::int64_t>{2}));
}

// Uses the form of detectPersonalData that takes a callback and returns an optional result, and
// compares it with the plain form on the same table and options.
TEST(PersonalDataDetector, StopsWhenAskedAndOtherwiseFindsTheSameHints) {
    DataTable::Rows rows{{"Vorname", "E-Mail", "Menge"}};
    for (int i = 0; i < 50; ++i)
        rows.push_back({i % 2 ? "Anna" : "Kai", "k" + std::to_string(i) + "@example.org", "3"});
    const DataTable table(rows);
    const PersonalDataOptions options{.hasHeaderRow = true, .referenceYear = 2026};
    std::stop_source stop;
    // No progress function is given, just the stop token, so the detector has to work with an
    // empty one.
    const ProgressCallback stoppable({}, stop.get_token());
    const auto found = detectPersonalData(table, options, stoppable);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(suggestedColumns(*found), (std::vector<std::int64_t>{0, 1}));
    // Compares which columns are suggested, not the reasons behind them.
    EXPECT_EQ(suggestedColumns(*found), suggestedColumns(detectPersonalData(table, options)));
    // A stop request cannot be withdrawn, so the complete run has to come before this line; the
    // same callback is used again afterwards.
    stop.request_stop();
    // A stopped run returns no value at all, which callers can tell apart from a finished run that
    // found nothing.
    EXPECT_FALSE(detectPersonalData(table, options, stoppable).has_value());
}

// The expected sentences are the English ones and the test sets no language itself, so it depends
// on English texts being in effect when it runs.
TEST(PersonalDataReason, DescribesItselfInTheUsersLanguage) {
    // The percentage is left out here, as the sentence for a header reason does not mention one.
    const PersonalDataReason header{.source = PersonalDataReason::Source::header,
                                    .kind = Kind::phoneNumbers};
    const PersonalDataReason values{
        .source = PersonalDataReason::Source::values, .kind = Kind::bankDetails, .percent = 87};
    EXPECT_EQ(header.description(), "The column name suggests phone numbers.");
    // The number and the kind are both inserted into the sentence; the blank before the percent
    // sign is part of the expected text.
    EXPECT_EQ(values.description(), "87 % of the sampled values look like bank details.");
}

}  // namespace
}  // namespace sw
