// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The hints judge a column also by the table it stands in: tables about persons, about
// organisations, and of figures.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"

namespace sw {
namespace {

// Reproducible variety without a random source.
std::string nth(const std::vector<std::string>& from, int i, int stride = 7) {
    return from[static_cast<std::size_t>(i * stride) % from.size()];
}

const std::vector<std::string> kGiven = {"Anna",   "Jürgen",  "Petra", "Callum", "Elif",
                                         "Tobias", "Siobhan", "Kemal", "Greta"};
const std::vector<std::string> kFamily = {"Weber",    "Öztürk",     "Lindqvist", "Nowak",
                                          "Schröder", "Hargreaves", "Brandt",    "Quast"};
const std::vector<std::string> kCompanies = {"Nordstern Logistik GmbH", "Falken-Bau AG",
                                             "Elbe Druck KG", "Kristall Software Ltd",
                                             "Horizont Reinigung GmbH"};

// `number` followed by the digit that completes its Luhn check sum.
std::string withLuhnDigit(int number) {
    const std::string digits = std::to_string(number);
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[digits.size() - 1 - i] - '0';
        sum += i % 2 == 0 ? (digit * 2 > 9 ? digit * 2 - 9 : digit * 2) : digit;
    }
    return digits + std::to_string((10 - sum % 10) % 10);
}

std::string person(int i) {
    return nth(kGiven, i) + " " + nth(kFamily, i, 3);
}

// A table of `rows` rows made by `row(i)`, below `header` when it is not empty.
DataTable tableOf(const std::vector<std::string>& header, int rows,
                  const std::function<std::vector<std::string>(int)>& row) {
    DataTable::Rows cells;
    if (!header.empty())
        cells.push_back(header);
    for (int i = 0; i < rows; ++i)
        cells.push_back(row(i));
    return DataTable(cells);
}

TEST(PersonalDataContext, JudgesColumnsByTheTableTheyStandIn) {
    struct Case {
        const char* what;
        DataTable table;
        bool header;
        std::vector<std::int64_t> suggested;
    };
    const Case cases[] = {
        {"suppliers: company addresses, lines and shared mailboxes",
         tableOf({"Lieferant", "Anschrift", "Telefon", "Hotline", "E-Mail"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         nth(kCompanies, i),
                         "Hafenstraße " + std::to_string(i + 1) + ", 20457 Hamburg",
                         "040 " + std::to_string(300000 + i * 17),
                         "0800 " + std::to_string(5550000 + i),
                         nth({"info", "vertrieb", "service"}, i) + "@firma" + std::to_string(i) +
                             ".example"};
                 }),
         true,
         {}},
        {"a contact's address and line after the contact's name are personal",
         tableOf({"Firma", "Zentrale", "Ansprechpartner", "E-Mail", "Direkt"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         nth(kCompanies, i), "040 " + std::to_string(300000 + i) + "-0", person(i),
                         "a.person" + std::to_string(i) + "@firma.example",
                         "040 " + std::to_string(300000 + i) + "-" + std::to_string(20 + i)};
                 }),
         true,
         {2, 3, 4}},
        {"figures by postcode and city",
         tableOf({"PLZ", "Ort", "Kunden", "Umsatz", "Ø Alter"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         std::to_string(10115 + i * 31), nth({"Berlin", "Köln", "Jena"}, i),
                         std::to_string(40 + i), std::to_string(1000 + i * 7) + ",50",
                         std::to_string(30 + i % 20) + ",4"};
                 }),
         true,
         {}},
        {"a person's postcode and city stay personal",
         tableOf({"Name", "PLZ", "Ort", "Umsatz"}, 30,
                 [](int i) {
                     return std::vector<std::string>{person(i), std::to_string(10115 + i * 31),
                                                     nth({"Berlin", "Köln", "Jena"}, i),
                                                     std::to_string(1000 + i * 7) + ",50"};
                 }),
         true,
         {0, 1, 2}},
        {"record numbers, years of birth and technical fields in a table about persons",
         tableOf({"Vertragsnr.", "Kunde", "Geb.", "Mitglied seit", "Last login", "Personen",
                  "Firmware"},
                 30,
                 [](int i) {
                     return std::vector<std::string>{
                         "V2024-" + std::to_string(100400 + i * 13),
                         person(i),
                         std::to_string(1950 + i),
                         std::to_string(1990 + i),
                         "2026-01-" + std::to_string(10 + i % 18) + " 08:15:00",
                         std::to_string(1 + i % 4),
                         "4.2." + std::to_string(i) + ".1044"};
                 }),
         true,
         {0, 1, 2}},
        {"without a header: the key beside the name, years of birth, staff, notes, extensions",
         tableOf({}, 40,
                 [](int i) {
                     return std::vector<std::string>{
                         "KD" + std::to_string(204000 + i * 37),
                         person(i),
                         std::to_string(1948 + i),
                         nth({"Petra Lindner", "Callum Reid", "Tobias Graf"}, i),
                         i % 4 == 0 ? "Rückruf bei " + nth(kGiven, i) : "Lieferung ok",
                         "x" + std::to_string(200 + i),
                         std::to_string(2 + i % 3)};
                 }),
         false,
         {0, 1, 2, 3, 4, 5}},
        {"without a header: given names beside family names",
         tableOf(
             {}, 30,
             [](int i) {
                 const std::string family =
                     nth(kFamily, i, 3) + (i < 8 ? "" : "-" + nth(kFamily, i / 8));
                 return std::vector<std::string>{nth(kGiven, i), family, std::to_string(10 + i)};
             }),
         false,
         {0, 1}},
        {"a lead's number stays personal beside the company the lead works for",
         tableOf({"Lead ID", "First name", "Last name", "Company"}, 30,
                 [](int i) {
                     return std::vector<std::string>{"L-" + std::to_string(50400 + i * 37),
                                                     nth(kGiven, i), nth(kFamily, i, 3),
                                                     nth(kCompanies, i)};
                 }),
         true,
         {0, 1, 2}},
        {"a customer number first in a table of companies is the company's",
         tableOf({"Kundennr.", "Firma", "Telefon", "Ansprechpartnerin"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         std::to_string(20400 + i * 37), nth(kCompanies, i),
                         "040 " + std::to_string(300000 + i) + "-0", person(i)};
                 }),
         true,
         {3}},
        {"without a header: handles, and a first column of codes that do not rise",
         tableOf({}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         "M" + std::to_string(90000 - i * 37 * (i % 2 ? 1 : -1)),
                         "@" + nth({"anna_k", "jpohl", "elif.d", "tgraf"}, i) + std::to_string(i),
                         std::to_string(2 + i % 3)};
                 }),
         false,
         {0, 1}},
        {"without a header: record numbers beside products are no one's",
         tableOf({}, 30,
                 [](int i) {
                     return std::vector<std::string>{"A-" + std::to_string(3000 + i),
                                                     nth({"Becher", "Lampe", "Rucksack"}, i),
                                                     std::to_string(1950 + i)};
                 }),
         false,
         {}},
        {"numbers whose name does not say whose: a person's beside persons, not a thing's",
         tableOf({"Abo-Nr.", "Start-Nr.", "ID", "Bestell-Nr.", "Leser", "Nr."}, 30,
                 [](int i) {
                     return std::vector<std::string>{"AB" + std::to_string(560400 + i * 37),
                                                     std::to_string(100 + i * 3),
                                                     "U" + std::to_string(7000 + i * 11),
                                                     std::to_string(880000 + i * 13),
                                                     person(i),
                                                     std::to_string(1 + i)};
                 }),
         true,
         {0, 1, 2, 4}},
        {"the same numbers in a table of things are no one's",
         tableOf({"Abo-Nr.", "Start-Nr.", "Produkt"}, 30,
                 [](int i) {
                     return std::vector<std::string>{"AB" + std::to_string(560400 + i * 37),
                                                     std::to_string(100 + i * 3),
                                                     nth({"Becher", "Lampe", "Rucksack"}, i)};
                 }),
         true,
         {}},
        {"without a header: user names of staff made of the names in the table, checked codes",
         tableOf({}, 30,
                 [](int i) {
                     std::string login = "x" + nth({"Weber", "Nowak", "Brandt", "Quast"}, i);
                     login[1] = static_cast<char>(login[1] - 'A' + 'a');
                     return std::vector<std::string>{person(i),
                                                     nth({"Becher", "Lampe", "Rucksack"}, i),
                                                     "K" + withLuhnDigit(104000 + i * 37),
                                                     nth({"offen", "erledigt"}, i), login};
                 }),
         false,
         {0, 2, 4}},
        {"profiles of one part after a few hosts; a page of each company's site is no profile",
         tableOf({"Name", "Profil", "Firma", "Website"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         person(i),
                         "https://" + nth({"code.example", "social.example"}, i) + "/" +
                             nth({"ak", "jp", "ed", "tg", "ms"}, i) + std::to_string(i),
                         "Firma " + std::to_string(i) + " GmbH",
                         "https://firma" + std::to_string(i) + ".example/kontakt"};
                 }),
         true,
         {0, 1}},
        {"branches named by their towns: the branch's details are not personal, its manager is",
         tableOf({"Filiale", "Straße", "Ort", "Telefon", "E-Mail", "Leitung"}, 30,
                 [](int i) {
                     const std::string town = nth({"Kiel", "Jena", "Trier", "Hof", "Ulm"}, i);
                     return std::vector<std::string>{
                         town + "-" + nth({"Mitte", "Nord", "Süd"}, i, 1),
                         "Marktstraße " + std::to_string(i + 1),
                         town,
                         "0431 " + std::to_string(560000 + i * 7),
                         "kiel" + std::to_string(i) + "@baeckerei.example",
                         person(i)};
                 }),
         true,
         {5}},
        {"a store's customers with their addresses are persons",
         tableOf({"Filiale", "Kunde", "Straße", "Telefon"}, 30,
                 [](int i) {
                     return std::vector<std::string>{nth({"Kiel", "Jena", "Trier"}, i), person(i),
                                                     "Marktstraße " + std::to_string(i + 1),
                                                     "0171 " + std::to_string(5600000 + i * 7)};
                 }),
         true,
         {1, 2, 3}},
        {"a full address is complete: the column after it is no town; flags are not e-mails",
         tableOf({"Name", "Anschrift", "Zahlweise", "E-Mail erlaubt"}, 30,
                 [](int i) {
                     return std::vector<std::string>{person(i),
                                                     "Marktstraße " + std::to_string(i + 1) + ", " +
                                                         std::to_string(24100 + i) + " Kiel",
                                                     nth({"Rechnung", "Lastschrift"}, i),
                                                     nth({"ja", "nein"}, i)};
                 }),
         true,
         {0, 1}},
        {"dates over decades under the name of another date are that date, not a birth",
         tableOf({"Fahrzeug", "Erstzulassung", "Mitglied seit", "Geb."}, 30,
                 [](int i) {
                     const std::string day =
                         std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".";
                     return std::vector<std::string>{
                         nth({"Käfer", "Ente", "Bulli"}, i), day + std::to_string(1958 + i),
                         day + std::to_string(1962 + i), day + std::to_string(1950 + i)};
                 }),
         true,
         {3}},
        {"roles as the head of a longer name; a user's agent is their browser",
         tableOf({"Ticket", "Support agent", "Kursleiter", "User agent"}, 30,
                 [](int i) {
                     return std::vector<std::string>{
                         "T-" + std::to_string(100 + i), nth({"MK", "JS", "AB"}, i),
                         nth({"TG", "EL"}, i), nth({"curl/8.5.0", "Mozilla/5.0"}, i)};
                 }),
         true,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hints =
            detectPersonalData(c.table, {.hasHeaderRow = c.header, .referenceYear = 2026});
        EXPECT_EQ(suggestedColumns(hints), c.suggested);
    }
}

}  // namespace
}  // namespace sw
