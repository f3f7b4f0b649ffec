// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The single-value tests behind the hints' judgement of text, profiles, extensions and of
// tables about organisations and figures.

#include "core/hints/personal_text_patterns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sw {
namespace {

TEST(PersonalTextPatterns, TellsPersonalShapesFromLookalikes) {
    const auto extension = [](std::string_view value) {
        bool marked = false;
        return looksLikeExtension(value, marked) && marked;
    };
    // "becker" is a name of the table; "weber" is a common family name; "tresor" is neither.
    const auto namedLogin = [](std::string_view value) {
        return loginNamesSomeone(value, [](std::string_view word) { return word == "becker"; });
    };
    const auto bareExtension = [](std::string_view value) {
        bool marked = true;
        return looksLikeExtension(value, marked) && !marked;
    };
    struct Case {
        const char* test;
        std::function<bool(std::string_view)> check;
        std::string value;
        bool expected;
    };
    const Case cases[] = {
        // Running text that names someone or holds contact details.
        {"mention", mentionsPerson, "Bitte Rückruf unter 0171 2345678", true},
        {"mention", mentionsPerson, "Antwort an j.pohl@example.de (privat)", true},
        {"mention", mentionsPerson, "Frau Dr. Kettler hat angerufen", true},
        {"mention", mentionsPerson, "Spoke to Mr Hargreaves about it", true},
        {"mention", mentionsPerson, "An Sabine weitergeleitet", true},
        {"mention", mentionsPerson, "Viele Grüße, JÜRGEN", true},
        {"mention", mentionsPerson, "Lieferung verspätet, Gutschein angeboten", false},
        {"mention", mentionsPerson, "Bestellung 2025-03-01 über 1.520,49 EUR", false},
        {"mention", mentionsPerson, "Bitte an Hr. Quast weiterleiten", true},
        {"mention", mentionsPerson, "Frau", false},
        {"mention", mentionsPerson, "IBAN DE89 3704 0044 0532 0130 00 hinterlegt", false},
        {"mention", mentionsPerson, "Version 10.0.19045 released on 12.03.2024", false},
        // Profiles: handles, and addresses whose last part names someone.
        {"profile", looksLikeProfileAddress, "@anna_schubert", true},
        {"profile", looksLikeProfileAddress, "@jpohl@social.example", true},
        {"profile", looksLikeProfileAddress, "https://net.example/in/anna-schubert-4b2a1", true},
        {"profile", looksLikeProfileAddress, "https://social.example/@jpohl", true},
        {"profile", looksLikeProfileAddress, "www.kontakte.example.de/profil/xy77/", true},
        {"profile", looksLikeProfileAddress, "https://blog.example/juergen.weber", true},
        {"profile", looksLikeProfileAddress, "https://www.firma.example/", false},
        {"profile", looksLikeProfileAddress, "https://shop.example/products/desk-lamp", false},
        {"profile", looksLikeProfileAddress, "https://www.firma.example/team/anna.html", false},
        {"profile", looksLikeProfileAddress, "anna@example.org", false},
        {"profile", looksLikeProfileAddress, "@", false},
        {"profile", looksLikeProfileAddress, "net.example/in/anna-schubert", true},
        {"profile", looksLikeProfileAddress, "social.example/@jpohl", true},
        {"profile", looksLikeProfileAddress, "docs/in/anna-schubert", false},
        {"profile", looksLikeProfileAddress, "https://cdn.app.example/avatars/fc9c7cbec8.png",
         true},
        {"profile", looksLikeProfileAddress, "https://cdn.app.example/assets/logo.png", false},
        // One part after the host: an account or a page, as the column tells.
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); },
         "https://code.example/jpohl", true},
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); },
         "code.example/jpohl/", true},
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); },
         "https://code.example/jpohl/repo", false},
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); },
         "https://firma.example/", false},
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); },
         "https://firma.example/team.html", false},
        {"account", [](std::string_view v) { return accountAddressOf(v).has_value(); }, "12/2024",
         false},
        // User names made of a person's name: common given names, or the words `isName` knows.
        {"login", looksLikeLogin, "mbecker", true},
        {"login", looksLikeLogin, "anna.schulz2", true},
        {"login", looksLikeLogin, "Anna", false},
        {"login", looksLikeLogin, "a1", false},
        {"login", looksLikeLogin, "2fa-on", false},
        {"named login", namedLogin, "anna.quast", true},
        {"named login", namedLogin, "becker_a", true},
        {"named login", namedLogin, "quast_a", false},
        {"named login", namedLogin, "mbecker", true},
        {"named login", namedLogin, "beckerm", true},
        {"named login", namedLogin, "jpbecker", true},
        {"named login", namedLogin, "sabineq", true},
        {"named login", namedLogin, "pending", false},
        {"named login", namedLogin, "closed", false},
        {"named login", namedLogin, "mweber", true},
        {"named login", namedLogin, "s.yilmaz", true},
        {"named login", namedLogin, "th_nguyen2", true},
        {"named login", namedLogin, "mtresor", false},
        {"named login", namedLogin, "fschmidtb", false},
        {"named login", namedLogin, "hschnei", true},
        // Extensions: marked ones count on their own, bare ones are only numbers.
        {"marked extension", extension, "-214", true},
        {"marked extension", extension, "x4412", true},
        {"marked extension", extension, "ext. 4412", true},
        {"marked extension", extension, "Durchwahl 214", true},
        {"marked extension", extension, "Raum 214", false},
        {"marked extension", extension, "-2", false},
        {"marked extension", extension, "x123456", false},
        {"bare extension", bareExtension, "214", true},
        // Shared mailboxes and service lines.
        {"mailbox", isRoleMailbox, "info@firma.example.de", true},
        {"mailbox", isRoleMailbox, "Service-Nord@firma.example", true},
        {"mailbox", isRoleMailbox, "Vertrieb <vertrieb2@firma.example>", true},
        {"mailbox", isRoleMailbox, "anna.info@example.org", false},
        {"mailbox", isRoleMailbox, "j.pohl@example.de", false},
        {"service", isServiceNumber, "0800 1234567", true},
        {"service", isServiceNumber, "+49 180 5 123456", true},
        {"service", isServiceNumber, "0345 266 2338", true},
        {"service", isServiceNumber, "+49 89 1234567-0", true},
        {"service", isServiceNumber, "0171 2345678", false},
        {"service", isServiceNumber, "030 12345670", false},
        // Organisations.
        {"organisation", looksLikeOrganisation, "Nordstern Logistik GmbH", true},
        {"organisation", looksLikeOrganisation, "Falken-Bau UG (haftungsbeschränkt)", true},
        {"organisation", looksLikeOrganisation, "Müller Haustechnik GmbH & Co. KG", true},
        {"organisation", looksLikeOrganisation, "Hargreaves & Co", true},
        {"organisation", looksLikeOrganisation, "Filiale Hamburg", true},
        {"organisation", looksLikeOrganisation, "Anna Schubert", false},
        {"organisation", looksLikeOrganisation, "GmbH", false},
        {"organisation", looksLikeOrganisation, "Agnes Agentur-Müller", false},
        {"organisation", looksLikeOrganisation, "Otto Maschinenbau GmbH", true},
        // Addresses of sites, where in a house a flat is, machines on a network.
        {"site", looksLikeSiteAddress, "Lager Süd, Carl-Zeiss-Ring 3, 85737 Ismaning", true},
        {"site", looksLikeSiteAddress, "Zentrallager, Am Güterbahnhof 7, 28197 Bremen", true},
        {"site", looksLikeSiteAddress, "Werk 2, Industriestraße 40", true},
        {"site", looksLikeSiteAddress, "Hauptstraße 5, 10115 Berlin", false},
        {"site", looksLikeSiteAddress, "Bahnhofstraße 12", false},
        {"flat", looksLikeFlatPosition, "EG links", true},
        {"flat", looksLikeFlatPosition, "2. OG Mitte", true},
        {"flat", looksLikeFlatPosition, "3.OG", true},
        {"flat", looksLikeFlatPosition, "Whg. 4", true},
        {"flat", looksLikeFlatPosition, "Flat 3", true},
        {"flat", looksLikeFlatPosition, "links", false},
        {"flat", looksLikeFlatPosition, "Raum 4", false},
        {"host", looksLikeHostName, "web12.stage.intern", true},
        {"host", looksLikeHostName, "db-7.eu-west.example.net", true},
        {"host", looksLikeHostName, "anna.schulz", false},
        {"host", looksLikeHostName, "1.4.7.13", false},
        {"host", looksLikeHostName, "Web12.Stage.intern", false},
        // Figures and codes.
        {"measure", looksLikeMeasure, "1.520,49", true},
        {"measure", looksLikeMeasure, "12 %", true},
        {"measure", looksLikeMeasure, "18\u201324", true},
        {"measure", looksLikeMeasure, "\u20ac 12,50", true},
        {"measure", looksLikeMeasure, "13:31", true},
        {"measure", looksLikeMeasure, "12 Stück", false},
        {"measure", looksLikeMeasure, "-", false},
        {"code", looksLikeCode, "K-104233", true},
        {"code", looksLikeCode, "V2023-004512", true},
        {"code", looksLikeCode, "12.012345.3", true},
        {"code", looksLikeCode, "4711", true},
        {"code", looksLikeCode, "471", false},
        {"code", looksLikeCode, "12.50", false},
        {"code", looksLikeCode, "12.03.1985", false},
        {"code", looksLikeCode, "KD 1042", false},
        {"code", looksLikeCode, "Anna", false},
        {"spaced code", looksLikeSpacedCode, "5394 1229 98", true},
        {"spaced code", looksLikeSpacedCode, "PH 527 7292", true},
        {"spaced code", looksLikeSpacedCode, "1 250 000", false},
        {"spaced code", looksLikeSpacedCode, "0171 2345678", false},
        {"spaced code", looksLikeSpacedCode, "12 Stück", false},
        {"token", looksLikeToken, "50038874eda33954bec5d6cb", true},
        {"token", looksLikeToken, "3f2c9a1e-7b4d-4e8a-9c21-5d6e7f8a9b0c", true},
        {"token", looksLikeToken, "aZ3kP9qLm2Xw7Rt5Yb8Nc1Vd", true},
        {"token", looksLikeToken, "5078009ed405", false},
        {"token", looksLikeToken, "verylongwordwithoutdigits", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.value), c.expected) << c.test << ": " << c.value;
}

TEST(PersonalTextPatterns, ReadsYearsAlone) {
    EXPECT_EQ(parseYear("1967"), 1967);
    EXPECT_EQ(parseYear(" 2006 "), 2006);
    EXPECT_FALSE(parseYear("1850"));
    EXPECT_FALSE(parseYear("19670"));
    EXPECT_FALSE(parseYear("67"));
    EXPECT_FALSE(parseYear("19a7"));
}

TEST(PersonalTextPatterns, ReadsOnlyTheStartOfVeryLongText) {
    // A mention far into a long text is not looked for: the cost stays linear and bounded.
    std::string text(5000, 'x');
    text += " Sabine";
    EXPECT_FALSE(mentionsPerson(text));
    EXPECT_TRUE(mentionsPerson("Sabine " + text));
}

}  // namespace
}  // namespace sw
