// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_header_terms.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "core/hints/personal_value_patterns.h"

namespace sw {

namespace {

// Latin letters with diacritics that header names commonly carry, as their plain spelling.
std::string_view plainSpelling(UChar32 c) {
    // `u_tolower` folds capitals first, so one label serves both "Ä" and "ä". The umlauts and "ß"
    // become two letters because the term tables spell them out: "Ärztin" has to become "aerztin"
    // and "Straße" "strasse". An empty result means that there is no plain spelling here, and
    // normalizeHeader then decides whether the character is a letter to keep or a separator. The
    // views point at string literals, so they stay valid.
    switch (u_tolower(c)) {
        case U'ä':
            return "ae";
        case U'ö':
            return "oe";
        case U'ü':
            return "ue";
        case U'ß':
            return "ss";
        case U'á':
        case U'à':
        case U'â':
        case U'å':
            return "a";
        case U'é':
        case U'è':
        case U'ê':
        case U'ë':
            return "e";
        case U'í':
        case U'ì':
        case U'î':
        case U'ï':
            return "i";
        case U'ó':
        case U'ò':
        case U'ô':
            return "o";
        case U'ú':
        case U'ù':
        case U'û':
            return "u";
        case U'ç':
            return "c";
        case U'ñ':
            return "n";
        default:
            return {};
    }
}

// Plain range checks, because the standard character functions depend on the locale and are
// undefined for negative `char` values. Bytes of multi-byte UTF-8 characters fall outside all
// three ranges.
bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// How a term is compared with a normalised header.
enum class Match {
    // Trailing digits are dropped here as well: "Kunde 2" has the compact form "kunde2" and still
    // matches "kunde". Suits words that mean a person or a number on their own but not inside a
    // longer name.
    whole,  // the compact form equals the term
    word,   // one word equals the term (trailing digits of the word ignored: "phone2")
    // The hit may span several words, as "Date of birth" becomes "dateofbirth". A short term would
    // turn up inside unrelated words, which is why such terms use `word` or `whole`: "tel" sits in
    // "hotel" and "ext" in "text".
    part,   // the compact form contains the term
};

// `text` has to be written the way normalizeHeader writes it: lower case, umlauts and "ß" spelled
// out, no spaces or punctuation. A term such as "führerschein" could not match, while
// "fuehrerschein" does. It should not end in a digit either when it is compared as `whole` or
// `word`, since the header's trailing digits are gone by then.
struct Term {
    std::string_view text;
    Match match;
};

// Pairs a kind with its table. The span does not own the terms; it refers to the constexpr arrays
// of this namespace, which live as long as the program.
struct KindTerms {
    PersonalDataKind kind;
    std::span<const Term> terms;
};

// Terms per kind. The kinds are tried in the order of kKindTerms, so that a more specific kind
// wins: "E-Mail-Adresse" is an e-mail address, "IP-Adresse" an IP address, not a postal one.
constexpr Term kEmailTerms[] = {
    {"email", Match::part},       {"mail", Match::word},  {"mailadresse", Match::part},
    {"mailaddress", Match::part}, {"emial", Match::part},
};
// "ip" has to be a word of its own, as the letters also occur in "recipient" and "description".
// Names written without a separator therefore need entries of their own: "Client IP" is found
// through the word "ip", "clientip" through its whole form. "ipv" catches "ipv4" and "ipv6" once
// the digit is dropped.
constexpr Term kIpTerms[] = {
    {"ip", Match::word},         {"ipv", Match::word},        {"ipaddress", Match::part},
    {"ipadresse", Match::part},  {"ipaddr", Match::part},     {"remoteaddr", Match::part},
    {"clientaddr", Match::part}, {"sourceaddr", Match::part}, {"srcip", Match::whole},
    {"dstip", Match::whole},     {"clientip", Match::whole},  {"remoteip", Match::whole},
};
// The abbreviations "geb", "dob", "jg" and "yob" count as the complete name, with punctuation
// already gone: "Geb." becomes "geb" and "geb. am" becomes "gebam". The longer terms may stand
// anywhere, so "Geburtsdatum Kind" is found too.
constexpr Term kBirthTerms[] = {
    {"geburtsdatum", Match::part}, {"geburtstag", Match::part},  {"gebdatum", Match::part},
    {"gebdat", Match::part},       {"geburtsdat", Match::part},  {"geboren", Match::part},
    {"gebam", Match::whole},       {"geb", Match::whole},        {"birthdate", Match::part},
    {"dateofbirth", Match::part},  {"birthday", Match::part},    {"birth", Match::word},
    {"dob", Match::whole},         {"bday", Match::whole},       {"geburtsjahr", Match::part},
    {"gebjahr", Match::part},      {"jahrgang", Match::whole},   {"jg", Match::whole},
    {"birthyear", Match::part},    {"yearofbirth", Match::part}, {"yob", Match::whole},
    {"born", Match::word},
};
// "bic" is matched as a word because it also ends "cubic". The long compounds may stand anywhere
// in the name, with or without a separator: "Account number" and "accountnumber" have the same
// compact form.
constexpr Term kBankTerms[] = {
    {"iban", Match::part},          {"bic", Match::word},
    {"swift", Match::word},         {"blz", Match::word},
    {"kontonummer", Match::part},   {"kontonr", Match::part},
    {"accountnumber", Match::part}, {"accountno", Match::part},
    {"bankaccount", Match::part},   {"bankverbindung", Match::part},
    {"creditcard", Match::part},    {"kreditkarte", Match::part},
    {"cardnumber", Match::part},    {"kartennummer", Match::part},
    {"sortcode", Match::part},
};
// Numbers that identify a person without a role in front of them. Numbers named after their owner
// ("Kundennummer") are worked out by ownerOf instead. "stnr" has to be the whole name, since
// "Best.-Nr." normalises to "bestnr" and contains it; "tin" has to be a word, since it also occurs
// in "rating".
constexpr Term kIdentifierTerms[] = {
    {"steuerid", Match::part},
    {"steuernummer", Match::part},
    {"steuernr", Match::part},
    {"steueridentifikationsnummer", Match::part},
    {"stnr", Match::whole},
    {"taxid", Match::part},
    {"taxnumber", Match::part},
    {"taxno", Match::part},
    {"tin", Match::word},
    {"ssn", Match::word},
    {"socialsecurity", Match::part},
    {"sozialversicherung", Match::part},
    {"svnr", Match::whole},
    {"svnummer", Match::part},
    {"rentenversicherungsnummer", Match::part},
    {"rvnr", Match::whole},
    {"nationalinsurance", Match::part},
    {"nino", Match::whole},
    {"ninumber", Match::part},
    {"personalausweis", Match::part},
    {"ausweisnummer", Match::part},
    {"ausweisnr", Match::part},
    {"passnummer", Match::part},
    {"passnr", Match::part},
    {"passport", Match::part},
    {"reisepass", Match::part},
    {"idcard", Match::part},
    {"fuehrerschein", Match::part},
    {"driverslicence", Match::part},
    {"driverslicense", Match::part},
    {"drivinglicence", Match::part},
    {"krankenversichertennummer", Match::part},
    {"nhs", Match::word},
    {"kvnr", Match::whole},
    {"kdnr", Match::whole},
};
// "mobile" and "cell" count just as the whole name, because as one word among others they may
// describe something else ("Mobile app"). Their compounds with a number word or "phone" are listed
// separately and may stand anywhere.
constexpr Term kPhoneTerms[] = {
    {"telefon", Match::part},       {"telephone", Match::part},   {"phone", Match::word},
    {"phonenumber", Match::part},   {"phoneno", Match::part},     {"mobilephone", Match::part},
    {"cellphone", Match::part},     {"homephone", Match::part},   {"workphone", Match::part},
    {"tel", Match::word},           {"telnr", Match::part},       {"fon", Match::word},
    {"fax", Match::word},           {"faxnummer", Match::part},   {"faxnr", Match::part},
    {"mobil", Match::word},         {"mobile", Match::whole},     {"mobilnummer", Match::part},
    {"mobilnr", Match::part},       {"handy", Match::word},       {"handynummer", Match::part},
    {"handynr", Match::part},       {"cell", Match::whole},       {"rufnummer", Match::part},
    {"mobilenumber", Match::part},  {"mobileno", Match::part},    {"mobiltelefon", Match::part},
    {"durchwahl", Match::part},     {"nebenstelle", Match::part}, {"extension", Match::word},
    {"ext", Match::word},           {"apparat", Match::word},     {"diensthandy", Match::part},
    {"notfallnummer", Match::part}, {"notruf", Match::part},      {"festnetz", Match::part},
    {"landline", Match::part},      {"direktwahl", Match::part},  {"whatsapp", Match::part},
};
// "kennzeichen" and "kfz" must be the whole name: a longer name can use either word for another
// mark or for data about the vehicle. "KFZ-Kennzeichen" is covered by its own entry, whose compact
// form is "kfzkennzeichen".
constexpr Term kPlateTerms[] = {
    {"kennzeichen", Match::whole},
    {"kfzkennzeichen", Match::part},
    {"kfz", Match::whole},
    {"autokennzeichen", Match::part},
    {"amtlicheskennzeichen", Match::part},
    {"nummernschild", Match::part},
    {"licenceplate", Match::part},
    {"licenseplate", Match::part},
    {"numberplate", Match::part},
    {"vehicleregistration", Match::part},
};
// A person's accounts on networks and their pictures.
constexpr Term kProfileTerms[] = {
    {"handle", Match::word},      {"twitter", Match::part},        {"linkedin", Match::part},
    {"instagram", Match::part},   {"xing", Match::word},           {"facebook", Match::part},
    {"tiktok", Match::part},      {"mastodon", Match::part},       {"github", Match::part},
    {"gitlab", Match::part},      {"skype", Match::part},          {"telegram", Match::part},
    {"socialmedia", Match::part}, {"profilurl", Match::part},      {"profileurl", Match::part},
    {"profillink", Match::part},  {"profilelink", Match::part},    {"avatar", Match::part},
    {"profilbild", Match::part},  {"profilepicture", Match::part},
};
// Roles that, as the whole column name, stand for the person ("Kunde", "Ansprechpartnerin").
constexpr Term kPersonRoleTerms[] = {
    {"kunde", Match::whole},
    {"customer", Match::whole},
    {"client", Match::whole},
    {"patient", Match::whole},
    {"mitarbeiter", Match::whole},
    {"employee", Match::whole},
    {"ansprechpartner", Match::part},
    {"kontaktperson", Match::part},
    {"contactperson", Match::part},
    {"contact", Match::whole},
    {"kontakt", Match::whole},
    {"person", Match::whole},
    {"empfaenger", Match::whole},
    {"recipient", Match::whole},
    {"absender", Match::whole},
    {"sender", Match::whole},
    {"teilnehmer", Match::whole},
    {"participant", Match::whole},
    {"bewerber", Match::whole},
    {"applicant", Match::whole},
    {"user", Match::whole},
    {"benutzer", Match::whole},
    {"nutzer", Match::whole},
    {"login", Match::word},
    {"autor", Match::whole},
    {"author", Match::whole},
    {"inhaber", Match::part},
    {"accountholder", Match::part},
    {"cardholder", Match::part},
    {"arzt", Match::whole},
    {"aerztin", Match::whole},
    {"doctor", Match::whole},
    {"bearbeiter", Match::whole},
    {"bearb", Match::whole},
    {"sachb", Match::whole},
    {"ableser", Match::whole},
    {"paechter", Match::whole},
    {"pfleger", Match::whole},
    {"erzieher", Match::whole},
    {"sachbearbeiter", Match::whole},
    {"verkaeufer", Match::whole},
    {"salesrep", Match::whole},
    {"mitglied", Match::whole},
    {"member", Match::whole},
    {"student", Match::whole},
    {"schueler", Match::whole},
    {"unterschrift", Match::part},
    {"signature", Match::word},
    {"vertreter", Match::whole},
    {"vormund", Match::whole},
    {"guardian", Match::word},
    {"manager", Match::word},
    {"supervisor", Match::word},
    {"vorgesetzte", Match::word},
    {"vorgesetzter", Match::word},
    {"betreuer", Match::whole},
    {"agent", Match::whole},
    {"leiter", Match::whole},
    {"officer", Match::whole},
    {"worker", Match::whole},
    {"handler", Match::whole},
    {"instructor", Match::whole},
    {"mentor", Match::whole},
    // Staff who handled a record: people too.
    {"assignee", Match::word},
    {"assigned", Match::word},
    {"zustaendig", Match::part},
    {"verantwortlich", Match::part},
    {"responsible", Match::word},
    {"clerk", Match::word},
    {"operator", Match::word},
    {"recruiter", Match::word},
    {"vermittler", Match::whole},
    {"makler", Match::whole},
    {"broker", Match::whole},
    {"accountmanager", Match::part},
    {"fahrer", Match::whole},
    {"driver", Match::whole},
    {"zusteller", Match::whole},
    {"courier", Match::whole},
    {"dozent", Match::whole},
    {"teacher", Match::whole},
    {"lehrer", Match::whole},
    {"tutor", Match::whole},
    {"rezeption", Match::whole},
    {"reviewer", Match::word},
    {"pruefer", Match::whole},
    {"ersteller", Match::whole},
    {"hiringmanager", Match::part},
    {"owner", Match::word},
    {"berater", Match::part},
    {"adviser", Match::word},
    {"advisor", Match::word},
    {"consultant", Match::word},
    {"kundenbetreuer", Match::part},
    {"sachbearbeitung", Match::whole},
    {"monteur", Match::word},
    {"techniker", Match::word},
    {"technician", Match::word},
    {"trainer", Match::whole},
    {"coach", Match::whole},
    {"therapeut", Match::part},
    {"therapist", Match::word},
    {"behandler", Match::part},
    {"clinician", Match::word},
    {"pflegekraft", Match::part},
    {"nurse", Match::word},
    // The people a record is about or for.
    {"gast", Match::whole},
    {"guest", Match::whole},
    {"guestname", Match::whole},
    {"mieter", Match::whole},
    {"tenant", Match::whole},
    {"renter", Match::whole},
    {"hirer", Match::whole},
    {"versicherungsnehmer", Match::part},
    {"policyholder", Match::part},
    {"insured", Match::whole},
    {"vn", Match::whole},
    {"addressee", Match::word},
    {"anrufer", Match::whole},
    {"caller", Match::whole},
    {"candidate", Match::word},
    {"pupil", Match::whole},
    {"eltern", Match::whole},
    {"erziehungsberechtigt", Match::part},
    {"parent", Match::whole},
    {"notfallkontakt", Match::part},
    {"imnotfall", Match::whole},
    {"emergency", Match::word},
    {"angehoerige", Match::part},
    {"nextofkin", Match::part},
    {"parents", Match::whole},
    {"spender", Match::whole},
    {"donor", Match::whole},
    {"supporter", Match::whole},
    {"kreditnehmer", Match::part},
    {"borrower", Match::word},
    {"antragsteller", Match::part},
    {"vertragspartner", Match::part},
    {"auftraggeber", Match::whole},
    {"teilnehmende", Match::whole},
    {"attendee", Match::word},
    {"begleitperson", Match::part},
    {"companion", Match::word},
    // A person's initials or mark stand for them ("Handzeichen", "Initials").
    {"initialen", Match::word},
    {"initials", Match::word},
    {"handzeichen", Match::part},
    {"namenskuerzel", Match::part},
    {"paraphe", Match::word},
    {"zugewiesen", Match::part},
    {"zugeordnet", Match::part},
    {"vertretung", Match::whole},
    {"deputy", Match::word},
    // Family, household and the parties to a case.
    {"ehepartner", Match::part},
    {"lebenspartner", Match::part},
    {"partner", Match::whole},
    {"spouse", Match::word},
    {"ehefrau", Match::whole},
    {"ehemann", Match::whole},
    {"geschwister", Match::whole},
    {"sohn", Match::whole},
    {"tochter", Match::whole},
    {"vater", Match::whole},
    {"mutter", Match::whole},
    {"hausarzt", Match::part},
    {"bewohner", Match::whole},
    {"resident", Match::whole},
    {"occupant", Match::whole},
    {"passenger", Match::whole},
    {"passagier", Match::whole},
    {"fahrgast", Match::whole},
    {"besucher", Match::whole},
    {"visitor", Match::whole},
    {"holder", Match::whole},
    {"besitzer", Match::whole},
    {"halter", Match::whole},
    {"eigentuemer", Match::whole},
    {"vermieter", Match::whole},
    {"landlord", Match::whole},
    {"lehrkraft", Match::whole},
    {"verfasser", Match::whole},
    {"creator", Match::whole},
    {"requester", Match::word},
    {"melder", Match::whole},
    {"reporter", Match::whole},
    {"hinweisgeber", Match::part},
    {"zeuge", Match::whole},
    {"witness", Match::word},
    {"beschuldigte", Match::part},
    {"opfer", Match::whole},
    {"geschaedigte", Match::part},
    {"klaeger", Match::whole},
    {"beklagte", Match::part},
    {"mandant", Match::whole},
    {"besteller", Match::whole},
    {"kaeufer", Match::whole},
    {"buyer", Match::whole},
    {"assessor", Match::word},
    {"interviewer", Match::word},
    {"rep", Match::whole},
    {"pfleger", Match::whole},
    {"referent", Match::whole},
    // "Leitung" heads a unit; a "Stromleitung" is a cable.
    {"leitung", Match::word},
    {"kursleitung", Match::part},
    {"projektleitung", Match::part},
    {"teamleitung", Match::part},
    {"filialleitung", Match::part},
    {"abteilungsleitung", Match::part},
    {"bereichsleitung", Match::part},
    {"gruppenleitung", Match::part},
    {"standortleitung", Match::part},
    {"stationsleitung", Match::part},
    {"praxisleitung", Match::part},
    {"marktleitung", Match::part},
    {"schulleitung", Match::part},
    {"heimleitung", Match::part},
    {"einsatzleitung", Match::part},
    {"schichtleitung", Match::part},
    {"bauleitung", Match::part},
    {"interessent", Match::whole},
    {"lead", Match::whole},
    {"prospect", Match::whole},
    {"subscriber", Match::whole},
    {"abonnent", Match::whole},
    {"follower", Match::whole},
    {"spieler", Match::whole},
    {"player", Match::whole},
    {"athlete", Match::whole},
    {"sportler", Match::whole},
    {"laeufer", Match::whole},
    {"runner", Match::whole},
    {"rider", Match::whole},
    {"gastgeber", Match::whole},
    {"speaker", Match::whole},
    {"redner", Match::whole},
    {"moderator", Match::whole},
};
// Short place words are matched as words, since "ort" also ends "report" and "city" ends
// "capacity". "strasse" finds "Straße" because the "ß" has been spelled out. "Postcode" gets this
// far although it ends in the number word "code": ownerOf finds no owner in "post" and returns
// `none`, so kindForWholeHeader goes on to this table.
constexpr Term kAddressTerms[] = {
    {"strasse", Match::part},    {"str", Match::word},          {"street", Match::part},
    {"adresse", Match::part},    {"address", Match::part},      {"addr", Match::word},
    {"anschrift", Match::part},  {"plz", Match::word},          {"zip", Match::word},
    {"zipcode", Match::part},    {"postleitzahl", Match::part}, {"postcode", Match::part},
    {"postalcode", Match::part}, {"ort", Match::word},          {"wohnort", Match::part},
    {"stadt", Match::word},      {"city", Match::word},         {"town", Match::word},
    {"hausnummer", Match::part}, {"hausnr", Match::part},       {"hnr", Match::word},
    {"postfach", Match::part},   {"wohnsitz", Match::part},     {"plzort", Match::whole},
    {"heimatort", Match::part},  {"adresszusatz", Match::part},
};
// "alter" and "age" must be words of their own: "Halter" ends in the one, "page" in the other.
// "anrede" and "salutation" must be the whole name. This table is tried last, so a name that also
// fits an address term is reported as an address.
constexpr Term kAttributeTerms[] = {
    {"geschlecht", Match::part},
    {"gender", Match::word},
    {"sex", Match::word},
    {"alter", Match::word},
    {"age", Match::word},
    {"nationalitaet", Match::part},
    {"staatsangehoerigkeit", Match::part},
    {"staatsang", Match::part},
    {"nationality", Match::part},
    {"citizenship", Match::part},
    {"religion", Match::part},
    {"konfession", Match::part},
    {"familienstand", Match::part},
    {"maritalstatus", Match::part},
    {"geburtsort", Match::part},
    {"placeofbirth", Match::part},
    {"anrede", Match::whole},
    {"salutation", Match::whole},
    {"akadtitel", Match::part},
    {"academictitle", Match::part},
    {"sterbedatum", Match::part},
    {"todestag", Match::part},
    {"dateofdeath", Match::part},
    {"steuerklasse", Match::part},
    {"muttersprache", Match::part},
    {"mothertongue", Match::part},
};

// The kinds in the order they are tried; names are tried between these (see
// personalKindForHeader), after the identifiers and before the postal addresses.
constexpr KindTerms kSpecificKinds[] = {
    {PersonalDataKind::emailAddresses, kEmailTerms},
    {PersonalDataKind::ipAddresses, kIpTerms},
    {PersonalDataKind::birthDates, kBirthTerms},
    {PersonalDataKind::bankDetails, kBankTerms},
    {PersonalDataKind::identifiers, kIdentifierTerms},
    {PersonalDataKind::phoneNumbers, kPhoneTerms},
    {PersonalDataKind::licencePlates, kPlateTerms},
    {PersonalDataKind::onlineProfiles, kProfileTerms},
};
// These are reached when neither the specific kinds, nor a person's number, nor a person's name or
// role fits. "Kontaktperson Adresse" is therefore reported as `names`: "kontaktperson" is found
// before "adresse" is looked for.
constexpr KindTerms kGeneralKinds[] = {
    {PersonalDataKind::postalAddresses, kAddressTerms},
    {PersonalDataKind::personalAttributes, kAttributeTerms},
};

// Words that, before "name", make it a person's name ("Vorname", "customer name", "fname").
constexpr std::string_view kNameQualifiers[] = {
    "vor",       "nach",       "familien",    "zu",         "ruf",         "geburts",
    "maedchen",  "spitz",      "first",       "last",       "given",       "middle",
    "sur",       "fore",       "full",        "nick",       "maiden",      "user",
    "benutzer",  "nutzer",     "display",     "anzeige",    "kunde",       "kunden",
    "customer",  "client",     "patient",     "patienten",  "mitarbeiter", "employee",
    "staff",     "kontakt",    "contact",     "person",     "personen",    "mitglieds",
    "member",    "teilnehmer", "participant", "student",    "schueler",    "bewerber",
    "applicant", "inhaber",    "holder",      "empfaenger", "recipient",   "absender",
    "sender",    "eltern",     "parent",      "mutter",     "vater",       "mother",
    "father",    "kind",       "child",       "partner",    "ehepartner",  "vollstaendiger",
    "voller",    "real",       "legal",       "f",          "l",           "account",
    "arzt",      "doctor",     "autor",       "author",     "login",       "spouse",
    "zustell",   "tn",
};

// Person roles that, followed by a number word, make a personal identifier beside the roles of
// kPersonRoleTerms ("Kd.-Nr.", "Personalnummer", "Versichertennr.").
constexpr std::string_view kIdentifierRoles[] = {
    "kunde",
    "kunden",
    "kd",
    "cust",
    "mandant",
    "mandanten",
    "pat",
    "ma",
    "emp",
    "empl",
    "staff",
    "personal",
    "pers",
    "mitgl",
    "member",
    "versicherten",
    "versicherungs",
    "versicherte",
    "matrikel",
    "lead",
    "tn",
    "insurance",
    "bewerbungs",
    "kv",
    // Those who stand for one person in a patient's case, a survey or a library.
    "fall",
    "resp",
    "respondent",
    "befragten",
    "leser",
    "reader",
    "teilnehmer",
    "participant",
};
// Records that belong to one person and stand for their number on their own ("Mietvertrag",
// "Policy"), as the last part of the name: a person's in a table about persons, a thing's
// elsewhere (a machine's service contract).
constexpr std::string_view kRecordRoles[] = {
    "vertrag", "contract",    "agreement",  "police",         "policy",
    "antrag",  "application", "membership", "mitgliedschaft", "versicherungsschein",
    "mandat",  "mandate",     "ausweis",    "badge",          "karte",
    "card",    "permit",      "abo",        "abonnement",     "subscription",
    "konto",
};
// The heads of numbers that count events, transactions and things, not persons: the last part
// of the name before its number word ("Kundenauftrags-Nr." → "auftrag").
constexpr std::string_view kThingHeads[] = {
    "order",
    "bestell",
    "auftrag",
    "invoice",
    "rechnung",
    "beleg",
    "receipt",
    "ticket",
    "incident",
    "request",
    "anfrage",
    "vorgang",
    "booking",
    "buchung",
    "reservation",
    "reservierung",
    "anmelde",
    "registration",
    "reg",
    "transaction",
    "transaktion",
    "payment",
    "zahlung",
    "shipment",
    "sendung",
    "tracking",
    "lieferschein",
    "lieferung",
    "delivery",
    "claim",
    "schaden",
    "job",
    "task",
    "aufgabe",
    "project",
    "projekt",
    "event",
    "veranstaltung",
    "batch",
    "charge",
    "call",
    "anruf",
    "termin",
    "appointment",
    "besuch",
    "visit",
    "flight",
    "flug",
    "message",
    "nachricht",
    "item",
    "medien",
    "medium",
    "media",
    "fund",
    "objekt",
    "object",
    "listing",
    "inserat",
    "zaehler",
    "meter",
    "sensor",
    "sample",
    "probe",
    "artikel",
    "article",
    "produkt",
    "product",
    "sku",
    "serial",
    "serien",
    "inventar",
    "inventory",
    "asset",
    "device",
    "geraet",
    "machine",
    "maschine",
    "anlage",
    "chassis",
    "fahrgestell",
    "vehicle",
    "fahrzeug",
    "tank",
    "part",
    "teil",
    "model",
    "modell",
    "room",
    "raum",
    "zimmer",
    "seat",
    "platz",
    "store",
    "filiale",
    "branch",
    "shop",
    "lager",
    "warehouse",
    "standort",
    "site",
    "firma",
    "company",
    "supplier",
    "lieferant",
    "vendor",
    "hersteller",
    "manufacturer",
    "kostenstelle",
    "tarif",
    "plan",
    "voucher",
    "gutschein",
    "coupon",
    "rabatt",
    "discount",
    "kurs",
    "course",
    "gruppe",
    "group",
    "team",
    "abteilung",
    "department",
    "lfd",
    "laufende",
    "pos",
    "position",
    "version",
    "build",
    "release",
    "session",
    "host",
    "server",
    "imei",
    "fehler",
    "error",
    "sample",
    "probe",
    "paket",
    "parcel",
    "package",
    "stelle",
    "posting",
    "vacancy",
    "kampagne",
    "campaign",
    "kasse",
    "till",
    "tour",
    "route",
    "survey",
    "umfrage",
    "question",
    "frage",
    "filial",
    "firmen",
    "chat",
    "conversation",
    "gespraech",
    "entry",
    "eintrag",
    "res",
    "log",
    "protokoll",
    "case",
    "fall",
    "vorfall",
    "submission",
    "einreichung",
    "response",
    "antwort",
    "deal",
    "angebot",
    "offer",
    "quote",
    "quittung",
    "bon",
    "mahnung",
    "gutschrift",
    "bewertung",
    "rating",
    // A company's own numbers: its tax and trade registers.
    "ustid",
    "vat",
    "umsatzsteuer",
    "handelsregister",
    "hrb",
    "eori",
    "duns",
    "gln",
};
// Words for "number" after the name of its owner ("Kunden-Nr.", "patient_id").
constexpr std::string_view kNumberWords[] = {
    "id",      "nr",   "no",  "num",       "number",   "nummer",
    "kennung", "code", "ref", "reference", "referenz", "kuerzel",
};
// Endings that join the parts of a German compound. The empty entry makes anyStem test the text as
// it stands, so removing it would lose owners written without a link, such as "patient" in
// "patient_id".
constexpr std::string_view kIdentifierLinks[] = {"", "s", "n", "en", "es"};

// Lets numbered columns share one term: "phone2" becomes "phone". A word made of digits alone
// becomes empty, which ownerOf uses to skip a running number. The result is a view into the
// argument, so the string behind it has to outlive the result.
std::string_view withoutTrailingDigits(std::string_view word) {
    while (!word.empty() && isAsciiDigit(word.back()))
        word.remove_suffix(1);
    return word;
}

// Compares one term with both forms of the header: `whole` and `part` look at the joined text,
// `word` at each word separately. A header built with `words` left empty, like the stem in
// isPersonRole, can therefore not match a `word` term.
bool matches(const NormalizedHeader& header, const Term& term) {
    switch (term.match) {
        case Match::whole:
            return withoutTrailingDigits(header.compact) == term.text;
        case Match::word:
            return std::ranges::any_of(header.words, [&](const std::string& word) {
                return withoutTrailingDigits(word) == term.text;
            });
        case Match::part:
            return header.compact.find(term.text) != std::string::npos;
    }
    return false;
}

// Answers yes or no, so the order inside a table has no effect on the result; just the order of
// the tables does.
bool matchesAny(const NormalizedHeader& header, std::span<const Term> terms) {
    return std::ranges::any_of(terms, [&](const Term& term) { return matches(header, term); });
}

// Compares for equality, not for an ending. Each form in use has to be listed, which is why both
// "kunde" and "kunden" are there: "Kunde Name" needs the first and "Kundenname" the second.
bool isNameQualifier(std::string_view text) {
    return std::ranges::find(kNameQualifiers, text) != std::end(kNameQualifiers);
}

// A word ending in "name" (or "names", "namen") whose qualifier is a person: the part of the
// word before "name", else the word before it; a bare "name" with nothing before it counts.
bool isPersonName(const NormalizedHeader& header) {
    // The first word with one of these endings decides, and later words are not looked at.
    // "Vorname" leaves "vor", a qualifier. "Customer name" leaves nothing, so the word before it
    // is looked up. "Product name" fails because "product" is no qualifier.
    for (std::size_t i = 0; i < header.words.size(); ++i) {
        std::string_view word = withoutTrailingDigits(header.words[i]);
        for (std::string_view suffix : {"names", "namen", "name"}) {
            if (word.ends_with(suffix)) {
                word.remove_suffix(suffix.size());
                if (!word.empty())
                    return isNameQualifier(word);
                // "Name" at the very start has no qualifier that could speak against a person, so
                // it counts, also in "Name 2". The check also keeps `i - 1` below from wrapping
                // around.
                if (i == 0)
                    return true;
                return isNameQualifier(header.words[i - 1]);
            }
        }
    }
    return false;
}

// German prefixes that make a word of their own out of a verb's noun ("Einsender" is not a
// kind of "Sender", "Versender" a company as often as not): no modifier of a compound.
constexpr std::string_view kWordPrefixes[] = {
    "ab",     "an",   "auf",    "aus",     "be",       "bei",    "dar",    "durch",  "ein",
    "emp",    "ent",  "er",     "fort",    "ge",       "her",    "hin",    "los",    "miss",
    "mit",    "nach", "nieder", "ueber",   "um",       "unter",  "ver",    "vor",    "weg",
    "wieder", "zer",  "zu",     "zurueck", "zusammen", "heraus", "herein", "hinaus", "voraus",
};

// `word` is `head` or a compound that ends in it: what comes before is a word of its own (three
// letters or more, not a prefix), so that "Hersteller" is no "Ersteller", but
// "Servicemitarbeiter" is a "Mitarbeiter".
bool isCompoundOf(std::string_view word, std::string_view head) {
    // Once the ending is known to fit, the subtraction below cannot go under zero. Traced:
    // "hersteller" minus "ersteller" leaves "h", too short; "versender" minus "sender" leaves
    // "ver", a prefix; "servicemitarbeiter" minus "mitarbeiter" leaves "service", which passes. An
    // equal word leaves an empty modifier and counts as well.
    if (!word.ends_with(head))
        return false;
    const std::string_view modifier = word.substr(0, word.size() - head.size());
    return modifier.empty() ||
           (modifier.size() >= 3 &&
            std::ranges::find(kWordPrefixes, modifier) == std::end(kWordPrefixes));
}

// Tries the role table on the header as it is, then roles at the end of a longer name, then names
// ending in "by" or its German counterparts, and last the header without a feminine or plural
// ending. Each step can just add a match, so a failed step falls through to the next. isPersonStem
// also calls this with a single word.
bool isPersonRole(const NormalizedHeader& header) {
    if (matchesAny(header, kPersonRoleTerms))
        return true;
    // A role as the head of a longer name: the last of several words ("Support agent", "Staff
    // member") unless a role comes before it (a user's agent is their browser), or the end of a
    // compound ("Servicemitarbeiter", "Kursleiter"; short roles not, as "kunde" ends "Urkunde").
    const auto isRoleWord = [](std::string_view word) {
        // Looks at `whole` terms alone, by exact comparison, without dropping digits or endings.
        return std::ranges::any_of(kPersonRoleTerms, [&](const Term& term) {
            return term.match == Match::whole && term.text == word;
        });
    };
    for (const Term& term : kPersonRoleTerms) {
        if (term.match != Match::whole)
            continue;
        // "Support agent" passes: "agent" is the last word and "support" is no role. "User agent"
        // does not, as "user" is itself a role. The first word is the one checked, not those in
        // between. The size test comes before `back()` and `front()`, which need a word to exist.
        if (header.words.size() >= 2 && withoutTrailingDigits(header.words.back()) == term.text &&
            !isRoleWord(header.words.front()))
            return true;
        // Six letters is the limit that keeps "kunde" from matching "urkunde", while "leiter"
        // still matches "kursleiter": the modifier "kurs" has four letters and is no prefix.
        if (header.words.size() == 1 && term.text.size() >= 6 &&
            isCompoundOf(header.compact, term.text))
            return true;
    }
    // "Booked by", "Gebucht von", "Betreut durch": whoever did something to the record.
    if (header.words.size() >= 2 && header.words.size() <= 4) {
        // A bare "by" has no verb to go with it, and a name of more than four words reads as a
        // sentence or a note, so both are left out. The last word is compared as it stands:
        // "Booked by 2" ends in "2" and does not match here.
        const std::string& last = header.words.back();
        if (last == "by" || last == "von" || last == "durch" || last == "an")
            return true;
    }
    // German feminine and plural forms: "Kundin", "Mitarbeiterinnen", "Teilnehmende".
    for (std::string_view ending : {"innen", "in", "s"}) {
        // No two of these endings can fit the same name, so their order is free.
        // "Mitarbeiterinnen" loses "innen" and leaves "mitarbeiter", which is in the table.
        if (!header.compact.ends_with(ending))
            continue;
        // `words` stays empty on purpose of the comparison: the stem is tested as joined text, so
        // `whole` and `part` terms can match and `word` terms cannot. "Customers" is accepted
        // through "customer".
        NormalizedHeader stem{.words = {}, .compact = header.compact};
        stem.compact.resize(stem.compact.size() - ending.size());
        // "Kundin" and "Kundinnen" both leave "kund", which lacks the final "e" of the table's
        // "kunde" and so needs a test of its own.
        if (stem.compact == "kund")
            return true;
        if (matchesAny(stem, kPersonRoleTerms))
            return true;
        // The compound rule again, now for the stem: "Servicemitarbeiterin" leaves
        // "servicemitarbeiter", which ends in "mitarbeiter". The same six-letter limit applies.
        if (header.words.size() == 1 && std::ranges::any_of(kPersonRoleTerms, [&](const Term& t) {
                return t.match == Match::whole && t.text.size() >= 6 &&
                       isCompoundOf(stem.compact, t.text);
            }))
            return true;
    }
    return false;
}

// A role held by a person, or its abbreviation, as the owner of a number ("kunden", "agent").
bool isPersonStem(std::string_view stem) {
    // With no owner in front of the number word there is no person to name.
    if (stem.empty())
        return false;
    if (std::ranges::find(kIdentifierRoles, stem) != std::end(kIdentifierRoles))
        return true;
    // The stem is passed as a header of one word, so `word` terms, compounds and feminine forms
    // work for it too: "servicemitarbeiter" counts as a person, as does "mitarbeiterin". The rules
    // for several words cannot apply.
    const std::string text(stem);
    return isPersonRole(NormalizedHeader{.words = {text}, .compact = text});
}

bool isThingStem(std::string_view stem) {
    // Accepts compounds, so one entry covers many names: "kundenauftrag" counts through "auftrag",
    // because "kunden" is a valid modifier. The thing at the end decides, not the person at the
    // front.
    return std::ranges::any_of(kThingHeads,
                               [&](std::string_view head) { return isCompoundOf(stem, head); });
}

// `test` holds for `front` or for `front` without a linking ending ("kunden", "auftrags").
template <typename Test>
bool anyStem(std::string_view front, Test&& test) {
    // The size test has to be strict: it keeps an empty stem from reaching `test` and makes an
    // empty `front` fail for each link. For "patienten" the link "en" leaves "patient", a role.
    // For "auftrags" the link "s" leaves "auftrag", a thing.
    return std::ranges::any_of(kIdentifierLinks, [&](std::string_view link) {
        return front.size() > link.size() && front.ends_with(link) &&
               test(front.substr(0, front.size() - link.size()));
    });
}

// Needs both forms of the header. The words and the joined text carry the owner, but normalising
// drops "#", which has to be looked for in the raw text. Names that end in a record
// ("Mietvertrag") are settled first; the others must end in "#" or a number word, or the result is
// `none`.
NumberOwner ownerOf(std::string_view header, const NormalizedHeader& normalized) {
    // This view and the ones cut from it below refer to `normalized`, which has to live until the
    // function returns. The result is a plain enum, so nothing of it escapes.
    const std::string_view compact = withoutTrailingDigits(normalized.compact);
    for (std::string_view record : kRecordRoles)
        if (compact.ends_with(record)) {
            // A thing's card or contract ("Job card", "Tankkarte") is the thing's.
            const std::string_view front = compact.substr(0, compact.size() - record.size());
            // Things are asked before persons here, the reverse of the order used for number words
            // below. It matters for "fall", which is in both tables: "Fallkarte" belongs to a
            // thing, "Fallnummer" to a person.
            if (!front.empty() && (isThingStem(front) || anyStem(front, isThingStem)))
                return NumberOwner::thing;
            // A reader's or a member's card is theirs, however often they come.
            return !front.empty() && anyStem(front, isPersonStem) ? NumberOwner::person
                                                                  : NumberOwner::record;
        }
    std::string_view front;
    std::string_view number;
    bool separate = false;  // the number word is a word of its own ("Lead ID", not "leadid")
    // For "Kunde #" the compact form is already "kunde", so all of it is the owner. A column named
    // just "#" leaves `front` empty and ends as `record` through the last line.
    if (trimmedValue(header).ends_with('#')) {
        front = compact;
        number = "#";
        separate = true;
    } else {
        for (std::string_view word : kNumberWords)
            if (compact.ends_with(word) && word.size() > number.size())
                number = word;
        // Without a number word at the end the column is not a number of anyone, whatever roles it
        // mentions.
        if (number.empty())
            return NumberOwner::none;
        front = compact.substr(0, compact.size() - number.size());
        // Walks back over words that are just digits to find the last real one. "Kunden-Nr. 2" has
        // the words "kunden", "nr" and "2"; the "2" is skipped and "nr" equals the number word.
        // "leadid" is one word, so `separate` stays false.
        for (auto word = normalized.words.rbegin(); word != normalized.words.rend(); ++word) {
            if (withoutTrailingDigits(*word).empty())
                continue;  // "Telefon 2"
            separate = *word == number;
            break;
        }
    }
    // A person has to be asked for before a thing, as "fall" is listed as both. The number word
    // need not stand apart here: "leadid" belongs to a person because "lead" is a known owner.
    if (anyStem(front, isPersonStem))
        return NumberOwner::person;
    if (anyStem(front, isThingStem))
        return NumberOwner::thing;
    // "Mandatsreferenz", "Ausweis-ID": the number of a record that stands for one person.
    if (anyStem(front, [](std::string_view stem) {
            return std::ranges::any_of(
                kRecordRoles, [&](std::string_view record) { return isCompoundOf(stem, record); });
        }))
        return NumberOwner::record;
    // Codes and references name all sorts of things ("Rabattcode", "Booking ref"); English
    // number words only count as words of their own ("paid", "casino").
    if (number == "code" || number == "ref" || number == "reference")
        return NumberOwner::none;
    const bool german = number == "nr" || number == "nummer" || number == "kennung";
    // What remains has no known owner. "Aktennummer" passes as German, "File ID" because the
    // number word is separate, and "ID" because nothing stands before it. "paid" ends in "id" too,
    // but has "pa" in front and no separate word, so it yields `none`.
    return german || separate || front.empty() ? NumberOwner::record : NumberOwner::none;
}

// Words that make a column a figure about many ("Ø Alter", "average age", "Anzahl Kunden") or
// a technical field ("Firmware", "last login"), whatever else its name says.
constexpr std::string_view kAggregateWords[] = {
    "durchschnitt", "durchschnittlich",
    "average",      "avg",
    "mean",         "median",
    "anteil",       "share",
    "summe",        "total",
    "anzahl",       "count",
    "quote",        "rate",
    "prozent",      "percent",
};
// Compared with whole words after their trailing digits are dropped: "build7" is a hit, a compound
// such as "Versionshinweis" is not.
constexpr std::string_view kTechnicalWords[] = {
    "firmware", "fw",   "bios",    "version", "build",   "release",
    "checksum", "hash", "zuletzt", "session", "sitzung", "mac",
};

}  // namespace

namespace {
// Declared here because personalKindForHeader calls it before its definition. The unnamed
// namespace opened again further down is the same one, so both refer to one function.
std::optional<PersonalDataKind> kindForWholeHeader(std::string_view header);
}  // namespace

bool isAggregateOrTechnicalHeader(std::string_view header) {
    const NormalizedHeader normalized = normalizeHeader(header);
    // Searched in the raw UTF-8 bytes, because normalizeHeader would turn the sign into a small
    // letter. "Ø Alter" would otherwise be just the words "ø" and "alter".
    if (header.find("\xc3\x98") != std::string_view::npos)  // "Ø", the sign of an average
        return true;
    for (const std::string& word : normalized.words) {
        const std::string_view w = withoutTrailingDigits(word);
        if (std::ranges::find(kAggregateWords, w) != std::end(kAggregateWords) ||
            std::ranges::find(kTechnicalWords, w) != std::end(kTechnicalWords))
            return true;
        // German compounds: "Durchschnittsalter", "Anzahlkunden", "Gesamtumsatz".
        for (std::string_view stem : {"durchschnitt", "anzahl", "anteil", "gesamt"})
            if (w.starts_with(stem))
                return true;
    }
    return false;
}

bool isEventDateHeader(std::string_view header) {
    // Has to come first: "Geburtsdatum" contains "datum" and would otherwise be taken for the date
    // of an event.
    if (personalKindForHeader(header) == PersonalDataKind::birthDates)
        return false;
    const NormalizedHeader normalized = normalizeHeader(header);
    // Stems that may stand anywhere in the joined name. "registr" covers both "Registrierung" and
    // "registration".
    for (std::string_view part : {"datum", "zulassung", "registr", "eintritt", "beginn"})
        if (normalized.compact.find(part) != std::string::npos)
            return true;
    // The English words are short and must match a complete word: "Start date" has two of them,
    // while "Updated" merely contains "date" and does not count. "startDate" works as well, as
    // normalising splits it before the "D".
    return std::ranges::any_of(normalized.words, [](const std::string& word) {
        for (std::string_view event :
             {"date", "dated", "start", "since", "seit", "joined", "created", "opened"})
            if (word == event)
                return true;
        return false;
    });
}

bool isOrganisationHeader(std::string_view header) {
    static constexpr std::string_view kOrganisations[] = {
        "firm",     "company", "unternehm",  "organisation",  "organization",     "lieferant",
        "supplier", "vendor",  "hersteller", "manufacturer",  "haendler",         "dealer",
        "filiale",  "branch",  "standort",   "niederlassung", "geschaeftsstelle", "store",
        "shop",     "markt",   "werk",       "depot",         "agentur",          "agency",
    };
    const NormalizedHeader normalized = normalizeHeader(header);
    return !normalized.words.empty() &&
           std::ranges::any_of(kOrganisations, [&](std::string_view organisation) {
               // Just the first word is examined, and by its beginning, so "Firmenname" fits
               // through "firm" while "Kontakt Firma" does not. The test for empty `words` has to
               // stay in front, as `front()` needs an element.
               return normalized.words.front().starts_with(organisation);
           });
}

namespace {

// Read in two directions: isPlaceNoun looks for a noun at the end of a word ("Schwimmhalle"),
// startsWithPlaceNoun for one at the beginning, followed by a contact word. An entry added here
// affects both.
constexpr std::string_view kPlaceNouns[] = {
    "standort",     "site",          "venue",      "halle",        "hall",       "lokal",
    "lager",        "warehouse",     "werk",       "plant",        "gebaeude",   "building",
    "objekt",       "property",      "station",    "depot",        "filiale",    "branch",
    "firma",        "firmen",        "company",    "unternehmen",  "klinik",     "clinic",
    "praxis",       "practice",      "schule",     "school",       "hotel",      "zentrale",
    "headquarters", "niederlassung", "laden",      "store",        "shop",       "markt",
    "anlage",       "facility",      "campus",     "stelle",       "treffpunkt", "lieferant",
    "supplier",     "vendor",        "hersteller", "manufacturer", "haendler",   "dealer",
    "verein",       "club",          "gemeinde",   "behoerde",     "kirche",     "bad",
    "stadion",      "arena",
};
// The words of a contact that may follow a place's name in a compound ("Hallenadresse").
constexpr std::string_view kContactWords[] = {
    "adresse", "anschrift", "address", "strasse", "street", "telefon", "phone",
    "tel",     "email",     "mail",    "fax",     "plz",    "ort",
};

// Splits a word into place noun, linking ending and contact word, with nothing left over:
// "hallenadresse" is "halle", "n" and "adresse". "standortleitung" fails, as "leitung" is no
// contact word.
bool startsWithPlaceNoun(std::string_view word) {
    for (std::string_view noun : kPlaceNouns) {
        if (!word.starts_with(noun))
            continue;
        std::string_view rest = word.substr(noun.size());
        // A link that fits but leads nowhere must not end the search. In "hotelstrasse" the rest
        // is "strasse"; taking "s" off leaves "trasse", which is unknown, and the empty link then
        // finds "strasse".
        for (std::string_view link : {"ns", "en", "es", "n", "s", ""}) {
            if (!rest.starts_with(link))
                continue;
            const std::string_view contact = rest.substr(link.size());
            if (std::ranges::find(kContactWords, contact) != std::end(kContactWords))
                return true;
        }
    }
    return false;
}

}  // namespace

bool isHealthHeader(std::string_view header) {
    static constexpr std::string_view kHealth[] = {
        "allergi",     "unvertraeglich", "intoleran",   "diagnos",       "medikament",
        "medikation",  "medication",     "krankheit",   "erkrankung",    "illness",
        "behinderung", "disability",     "pflegegrad",  "impfstatus",    "vaccination",
        "blutgruppe",  "bloodtype",      "gesundheit",  "health",        "medical",
        "medizinisch", "vorerkrankung",  "symptom",     "therapie",      "treatment",
        "blutgr",      "blutdruck",      "bloodgroup",  "bloodpressure", "haemoglobin",
        "hamoglobin",  "hemoglobin",     "cholesterin", "cholesterol",   "blutzucker",
        "glucose",
    };
    // Abbreviations that only stand as words of their own ("Hb (g/dl)", "RR", "BMI").
    static constexpr std::string_view kHealthWords[] = {"hb", "rr", "bmi", "hba1c", "icd", "puls"};
    // The stems are searched in the joined text, so "Blood type" is found as "bloodtype". The
    // abbreviations must equal a word. "HbA1c" splits before the "A" and is found through "hb";
    // "HBA1C" stays one word and is found through its own entry.
    const NormalizedHeader normalized = normalizeHeader(header);
    return std::ranges::any_of(kHealth,
                               [&](std::string_view word) {
                                   return normalized.compact.find(word) != std::string::npos;
                               }) ||
           std::ranges::any_of(normalized.words, [](const std::string& word) {
               return std::ranges::find(kHealthWords, word) != std::end(kHealthWords);
           });
}

bool isCountryHeader(std::string_view header) {
    static constexpr std::string_view kCountry[] = {"land",    "country",     "staat",
                                                    "laender", "countrycode", "laendercode"};
    const NormalizedHeader normalized = normalizeHeader(header);
    // Whole words, because "land" is part of many other names, such as "Landkreis" or
    // "Deutschland". "Country code" fits through its first word; "Ländercode" is one word and
    // needs its own entry.
    return std::ranges::any_of(normalized.words, [](const std::string& word) {
        return std::ranges::find(kCountry, word) != std::end(kCountry);
    });
}

bool isPlaceholderHeader(std::string_view header) {
    // The words of a system's spare fields, numbered: "Feld 7", "Wert2", "field_3", "UDF1".
    static constexpr std::string_view kPlaceholders[] = {
        "feld",     "field",     "wert",      "value",    "spalte",   "column",     "col",
        "attribut", "attribute", "merkmal",   "freifeld", "zusatz",   "zusatzfeld", "extra",
        "custom",   "udf",       "userfield", "var",      "variable", "info",       "data",
    };
    // The number is required, and comparing the two lengths tests for it. "Feld 7" becomes "feld7"
    // with the stem "feld" and counts. Plain "Feld" loses nothing and does not, and a header of
    // digits alone leaves an empty stem that is not in the list.
    const NormalizedHeader normalized = normalizeHeader(header);
    const std::string_view compact = normalized.compact;
    const std::string_view stem = withoutTrailingDigits(compact);
    return stem.size() < compact.size() &&
           std::ranges::find(kPlaceholders, stem) != std::end(kPlaceholders);
}

bool isPlaceNoun(std::string_view folded) {
    // Expects one word already in the spelling of normalizeHeader: "gebaeude" is found, "Gebäude"
    // is not. The rules of isCompoundOf apply, so a bare noun counts and a modifier needs at least
    // three letters.
    return std::ranges::any_of(kPlaceNouns,
                               [&](std::string_view noun) { return isCompoundOf(folded, noun); });
}

bool isPlaceContactHeader(std::string_view header) {
    const NormalizedHeader normalized = normalizeHeader(header);
    // One fitting word is enough, and a place noun alone is one: "Standort Telefon" counts, but so
    // does "Lager". A true result therefore does not show that the column holds contact details.
    return std::ranges::any_of(normalized.words, [](const std::string& word) {
        const std::string_view w = withoutTrailingDigits(word);
        return isPlaceNoun(w) || startsWithPlaceNoun(w);
    });
}

NumberOwner numberOwnerOfHeader(std::string_view header) {
    // The temporary header lives until the call has returned, long enough for the views that
    // ownerOf takes into it.
    return ownerOf(header, normalizeHeader(header));
}

// Gives the form that the checks in this namespace compare with: lower-case words, and `compact`,
// which is those words joined. "Kunden-Nr." becomes "kunden" and "nr", with "kundennr" as compact
// form. A header without letters or digits gives no words and an empty `compact`.
NormalizedHeader normalizeHeader(std::string_view header) {
    NormalizedHeader result;
    std::string word;
    const auto endWord = [&] {
        // Several separators in a row add nothing, so `words` holds no empty strings.
        if (word.empty())
            return;
        result.compact += word;
        result.words.push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is cleared before the next word is
        // collected in it.
        word.clear();
    };
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.data());
    // The ICU macros work with 32-bit signed offsets, so the header has to be shorter than 2 GiB.
    const auto length = static_cast<std::int32_t>(header.size());
    std::int32_t at = 0;
    char previous = 0;  // the previous ASCII character, 0 after anything else
    while (at < length) {
        UChar32 c = 0;
        // Moves `at` past the character it reads, also when the bytes are malformed, so the loop
        // ends in each case. Malformed input gives a negative `c` and acts as a separator.
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            endWord();
            previous = 0;
            continue;
        }
        if (c < 0x80) {
            const char ascii = static_cast<char>(c);
            if (isAsciiUpper(ascii)) {
                // "firstName" splits before N; "EMail" before M (an upper-case letter followed
                // by a lower-case one starts a word).
                const bool nextLower = at < length && isAsciiLower(static_cast<char>(bytes[at]));
                // `at` already points behind the current letter, so `bytes[at]` is the following
                // one. "userID" splits before the "I" but not before the "D", which gives "user"
                // and "id"; "IBAN" stays one word. A capital after a digit starts no new word:
                // "Tel2Fax" becomes "tel2fax".
                if (isAsciiLower(previous) || (isAsciiUpper(previous) && nextLower))
                    endWord();
                word.push_back(static_cast<char>(ascii - 'A' + 'a'));
            } else if (isAsciiLower(ascii) || isAsciiDigit(ascii)) {
                word.push_back(ascii);
            } else {
                endWord();
            }
            previous = ascii;
            continue;
        }
        // A capital right after a non-ASCII letter therefore starts no new word, since neither
        // test above can hold for 0.
        previous = 0;
        if (const std::string_view plain = plainSpelling(c); !plain.empty()) {
            word += plain;
        } else if (u_isalpha(c)) {
            // The append macro does not check bounds; the buffer has the size of the longest UTF-8
            // sequence, which one character cannot exceed. Letters of other scripts are kept in
            // lower case in this way, so their words stay whole.
            char lower[U8_MAX_LENGTH];
            std::int32_t size = 0;
            U8_APPEND_UNSAFE(lower, size, u_tolower(c));
            word.append(lower, static_cast<std::size_t>(size));
        } else {
            endWord();
        }
    }
    // The last word has no separator after it and would be lost without this call.
    endWord();
    return result;
}

// The whole header is tried before its parts, and there the order of the tables decides, not the
// order in the name: "Telefon/E-Mail" is reported as `emailAddresses`. Figures about many are not
// sorted out here: "Ø Alter" gives `personalAttributes`, so isAggregateOrTechnicalHeader has to be
// asked separately.
std::optional<PersonalDataKind> personalKindForHeader(std::string_view header) {
    if (const auto kind = kindForWholeHeader(header))
        return kind;
    // "Ärztin/Arzt", "Schüler/in": each part on its own.
    if (header.find('/') == std::string_view::npos || header.size() > 200)
        return std::nullopt;
    std::size_t at = 0;
    // "Ärztin/Arzt" fails as a whole, since a role at the end does not count after another role,
    // but its first part gives `names`. The parts are tried from left to right and the first with
    // a kind wins.
    while (at <= header.size()) {
        const std::size_t end = std::min(header.find('/', at), header.size());
        // Skips the empty parts that a doubled, leading or trailing slash leaves.
        if (end > at && end - at < header.size())
            if (const auto kind = kindForWholeHeader(header.substr(at, end - at)))
                return kind;
        // At the last part `end` is the header's size, so `at` moves one past it and ends the
        // loop.
        at = end + 1;
    }
    return std::nullopt;
}

namespace {

// Tries the kinds from specific to general and returns the first that fits, so the order of the
// steps is part of the result. The `/` is an ordinary separator here.
std::optional<PersonalDataKind> kindForWholeHeader(std::string_view header) {
    const NormalizedHeader normalized = normalizeHeader(header);
    if (normalized.compact.empty())
        return std::nullopt;
    for (const KindTerms& kind : kSpecificKinds)
        if (matchesAny(normalized, kind.terms))
            return kind.kind;
    // Has to come before the role test: "Ansprechpartner-Nr." contains "ansprechpartner" and would
    // otherwise be reported as `names`. The other owners do not settle the kind. "Vertragsnummer"
    // is a `record`, fits none of the later tables and gives no kind; numberOwnerOfHeader is what
    // reports such a record to callers.
    if (ownerOf(header, normalized) == NumberOwner::person)
        return PersonalDataKind::identifiers;
    if (isPersonName(normalized) || isPersonRole(normalized))
        return PersonalDataKind::names;
    for (const KindTerms& kind : kGeneralKinds)
        if (matchesAny(normalized, kind.terms))
            return kind.kind;
    return std::nullopt;
}

}  // namespace

}  // namespace sw
