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
    // The walk reaches every entry just when the stride shares no factor with the list's size:
    // five entries at stride 7 come in the order 0, 2, 4, 1, 3, but a list of seven would yield
    // its first entry forever. The list must not be empty and `i` must not be negative. The result
    // is a copy because callers pass temporary lists.
    return from[static_cast<std::size_t>(i * stride) % from.size()];
}

// Nine given names against eight family names: the sizes share no factor, so person() can pair
// them in 72 ways before it repeats. Changing either length changes how often people come again in
// the tables.
const std::vector<std::string> kGiven = {"Anna",   "Jürgen",  "Petra", "Callum", "Elif",
                                         "Tobias", "Siobhan", "Kemal", "Greta"};
const std::vector<std::string> kFamily = {"Weber",    "Öztürk",     "Lindqvist", "Nowak",
                                          "Schröder", "Hargreaves", "Brandt",    "Quast"};
// Five names for 30 rows, so each company comes six times where a table takes them by row number.
const std::vector<std::string> kCompanies = {"Nordstern Logistik GmbH", "Falken-Bau AG",
                                             "Elbe Druck KG", "Kristall Software Ltd",
                                             "Horizont Reinigung GmbH"};

// `number` followed by the digit that completes its Luhn check sum.
std::string withLuhnDigit(int number) {
    // `number` must not be negative, since a minus sign would be summed as if it were a digit.
    const std::string digits = std::to_string(number);
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Reads from the right, because Luhn weights count from the end of the number.
        const int digit = digits[digits.size() - 1 - i] - '0';
        // The last digit of `number` is doubled, as it becomes the second from the right once the
        // check digit is appended. A doubled value above 9 loses 9, which equals adding its two
        // digits: 7 gives 14, then 5.
        sum += i % 2 == 0 ? (digit * 2 > 9 ? digit * 2 - 9 : digit * 2) : digit;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten. For 104000
    // the sum is 4 + 1 = 5, so the digit is 5 and the result 1040005.
    return digits + std::to_string((10 - sum % 10) % 10);
}

// A German IBAN for `account`, with its mod-97 check digits.
std::string ibanFor(long long account) {
    // Eight fixed digits and then ten for the account. Adding 1000000000 keeps the second part at
    // ten digits for accounts from 0 to 8999999999, so the finished IBAN has 22 characters.
    std::string bban = "37040044" + std::to_string(1000000000LL + account);
    const std::string digits = bban + "131400";  // "DE" as digits, then "00"
    // The 24-digit number is too long for a 64-bit integer, so the remainder is carried from digit
    // to digit; it stays below 97, and the step before the reduction at most 969.
    int rest = 0;
    for (const char c : digits)
        rest = (rest * 10 + (c - '0')) % 97;
    // Lies between 2 and 98, so one digit may need a leading zero. ibanFor(42) leaves the
    // remainder 45 and gets the check digits 53.
    const int check = 98 - rest;
    return std::string("DE") + (check < 10 ? "0" : "") + std::to_string(check) + bban;
}

std::string person(int i) {
    // Different strides move the two lists out of step: row 0 is Anna Weber, row 1 Kemal Nowak. No
    // table here has more than 60 rows, so person(i) gives a different person in each.
    return nth(kGiven, i) + " " + nth(kFamily, i, 3);
}

// A table of `rows` rows made by `row(i)`, below `header` when it is not empty.
DataTable tableOf(const std::vector<std::string>& header, int rows,
                  const std::function<std::vector<std::string>(int)>& row) {
    DataTable::Rows cells;
    // The header goes in as an ordinary first row; DataTable is not told of it here, so the case's
    // `header` flag has to say so to the detector.
    if (!header.empty())
        cells.push_back(header);
    // `row` is called with 0 to rows - 1 in order and builds its cells from that number, so a
    // table has the same content in every run.
    for (int i = 0; i < rows; ++i)
        cells.push_back(row(i));
    return DataTable(cells);
}

// Many cases come in pairs that keep the same kind of values and change the columns around them,
// so a change to the detector that mends one side can break the other. Run the whole table after
// touching a rule.
TEST(PersonalDataContext, JudgesColumnsByTheTableTheyStandIn) {
    struct Case {
        const char* what;
        DataTable table;
        // Must be true exactly when tableOf() got a header list that is not empty; otherwise the
        // names would be judged as data, or the first record as names.
        bool header;
        // Zero-based column indexes in ascending order. The vectors are compared whole, so a
        // column too many fails just like a missing one.
        std::vector<std::int64_t> suggested;
    };
    // Every table is built before the first one is judged. A case gives its title, table, header
    // flag and expected columns, in that order.
    const Case cases[] = {
        {"suppliers: company addresses, lines and shared mailboxes",
         tableOf({"Lieferant", "Anschrift", "Telefon", "Hotline", "E-Mail"}, 30,
                 [](int i) {
                     // The mailbox names are functions such as info, not people, and no column
                     // holds a person. That leaves the addresses and telephone lines with the
                     // companies, so nothing is expected.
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
                     // Both numbers of a row share a stem: row 3 has 040 300003-0 for the
                     // switchboard and 040 300003-23 for the direct line. Just the second, which
                     // follows the contact's name, is expected.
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
                     // The last column has the word for age in its name, yet its cells are
                     // averages with a decimal, 30,4 to 49,4. The postcodes and towns stand beside
                     // counts and sums here.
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
                     // Postcode, town and turnover are made by the same formulas as in the figures
                     // table before it. A column of persons is what turns columns 1 and 2
                     // personal; turnover stays out.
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
                     // Two columns hold plausible years, 1950 to 1979 and 1990 to 2019, and their
                     // headers tell birth from membership. The column named Personen holds counts
                     // from 1 to 4, and the firmware has four dotted parts like a network address,
                     // though 1044 is too large for one.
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
                     // With no names to go by, the values must speak: the years 1948 to 1987 mean
                     // ages of 78 down to 39 in the reference year. One note in four names
                     // somebody, and that is enough for column 4. The small counts at the end stay
                     // out.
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
                 // The first eight rows use each family name once; later rows append a second name
                 // that changes every eight rows, as in Weber-Quast for row 8. So all 30 family
                 // names differ, and most are double names, not plain list entries.
                 const std::string family =
                     nth(kFamily, i, 3) + (i < 8 ? "" : "-" + nth(kFamily, i / 8));
                 return std::vector<std::string>{nth(kGiven, i), family, std::to_string(10 + i)};
             }),
         false,
         {0, 1}},
        {"a lead's number stays personal beside the company the lead works for",
         tableOf({"Lead ID", "First name", "Last name", "Company"}, 30,
                 [](int i) {
                     // The number leads, followed by the lead's own two name columns, so it
                     // belongs to the person. The company in the last column is not expected and
                     // must not pull the number to its side.
                     return std::vector<std::string>{"L-" + std::to_string(50400 + i * 37),
                                                     nth(kGiven, i), nth(kFamily, i, 3),
                                                     nth(kCompanies, i)};
                 }),
         true,
         {0, 1, 2}},
        {"a customer number first in a table of companies is the company's",
         tableOf({"Kundennr.", "Firma", "Telefon", "Ansprechpartnerin"}, 30,
                 [](int i) {
                     // Here the company stands right after the number and the contact comes last,
                     // the reverse of the lead table. The telephone ends in -0, a switchboard, so
                     // the contact is the one personal column.
                     return std::vector<std::string>{
                         std::to_string(20400 + i * 37), nth(kCompanies, i),
                         "040 " + std::to_string(300000 + i) + "-0", person(i)};
                 }),
         true,
         {3}},
        {"without a header: handles, and a first column of codes that do not rise",
         tableOf({}, 30,
                 [](int i) {
                     // Even rows add and odd rows subtract, giving M90000, M89963, M90074, M89889:
                     // all different but in no rising order, so the codes must be recognised
                     // without a sequence.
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
                     // The years 1950 to 1979 would pass for births beside a name. With products
                     // in the middle column and no person anywhere, neither they nor the rising
                     // record numbers may be suggested.
                     return std::vector<std::string>{"A-" + std::to_string(3000 + i),
                                                     nth({"Becher", "Lampe", "Rucksack"}, i),
                                                     std::to_string(1950 + i)};
                 }),
         false,
         {}},
        {"numbers whose name does not say whose: a person's beside persons, not a thing's",
         tableOf({"Abo-Nr.", "Start-Nr.", "ID", "Bestell-Nr.", "Leser", "Nr."}, 30,
                 [](int i) {
                     // The order number names a thing of its own, and the last column merely
                     // counts rows from 1 to 30; both stay out although a reader stands in the
                     // table. The other three numbers go to the reader.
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
                     // The first two columns repeat the formulas of the table before, with a
                     // product in place of the reader, so the neighbour alone decides.
                     return std::vector<std::string>{"AB" + std::to_string(560400 + i * 37),
                                                     std::to_string(100 + i * 3),
                                                     nth({"Becher", "Lampe", "Rucksack"}, i)};
                 }),
         true,
         {}},
        {"without a header: user names of staff made of the names in the table, checked codes",
         tableOf({}, 30,
                 [](int i) {
                     // Built as xWeber, then lowered to xweber. The login need not match its own
                     // row: row 1 is Kemal Nowak with xquast, so the link is to names found
                     // anywhere in the table.
                     std::string login = "x" + nth({"Weber", "Nowak", "Brandt", "Quast"}, i);
                     // Works on a single byte, which holds for these four names; Öztürk would
                     // break it, as Ö takes two bytes in UTF-8.
                     login[1] = static_cast<char>(login[1] - 'A' + 'a');
                     // The codes carry a valid Luhn digit, K1040005 in the first row. They are
                     // expected along with the names and logins, while products and states are
                     // not.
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
                     // The two link columns are opposites: profiles have many different paths on
                     // two hosts, company pages have one path on 30 different hosts.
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
                     // Computed once so that the branch name and the town column agree within a
                     // row: row 1 is Trier-Nord in Trier. Drawing them separately could lose the
                     // tie the case is about.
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
                     // A branch column opens this table too, but with a customer beside it the
                     // street and telephone turn personal, unlike in the bakery's table.
                     return std::vector<std::string>{nth({"Kiel", "Jena", "Trier"}, i), person(i),
                                                     "Marktstraße " + std::to_string(i + 1),
                                                     "0171 " + std::to_string(5600000 + i * 7)};
                 }),
         true,
         {1, 2, 3}},
        {"a full address is complete: the column after it is no town; flags are not e-mails",
         tableOf({"Name", "Anschrift", "Zahlweise", "E-Mail erlaubt"}, 30,
                 [](int i) {
                     // The address already ends in postcode and town, so the single words in the
                     // next column must not be taken for its town. The last header speaks of
                     // e-mail, but its cells hold ja or nein.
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
                     // The fixed zero before the month is right because the month runs from 1 to
                     // 9; days stay between 10 and 27, so every date exists.
                     const std::string day =
                         std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".";
                     // The three date columns share day and month and each covers 30 years, from
                     // 1958, 1962 and 1950. Their values would all pass for births, so the header
                     // has to decide.
                     return std::vector<std::string>{
                         nth({"Käfer", "Ente", "Bulli"}, i), day + std::to_string(1958 + i),
                         day + std::to_string(1962 + i), day + std::to_string(1950 + i)};
                 }),
         true,
         {3}},
        {"roles as the head of a longer name; a user's agent is their browser",
         tableOf({"Ticket", "Support agent", "Kursleiter", "User agent"}, 30,
                 [](int i) {
                     // Two-letter initials say little alone; the role in the header makes them
                     // staff. The last header also has agent in it, but its cells name browsers
                     // and tools.
                     return std::vector<std::string>{
                         "T-" + std::to_string(100 + i), nth({"MK", "JS", "AB"}, i),
                         nth({"TG", "EL"}, i), nth({"curl/8.5.0", "Mozilla/5.0"}, i)};
                 }),
         true,
         {1, 2}},
        {"a brand with its towns names branches, not persons",
         tableOf({"Filiale", "Straße", "PLZ", "Telefon", "Leitung"}, 30,
                 [](int i) {
                     // Sonnenkorn Kiel has the form of a given and a family name. The repeated
                     // first word and the towns after it must keep the column, and the address
                     // beside it, from being taken for a person's.
                     return std::vector<std::string>{
                         "Sonnenkorn " + nth({"Kiel", "Jena", "Trier", "Hof", "Ulm", "Bonn"}, i),
                         "Marktstraße " + std::to_string(i + 1), std::to_string(24100 + i * 7),
                         "0431 " + std::to_string(560000 + i * 7), person(i)};
                 }),
         true,
         {4}},
        {"the address of a hall and of a firm's sites are theirs; weekdays are no towns",
         tableOf({"Gruppe", "Trainer/in", "Adresse Halle", "Tag", "Lieferanschrift"}, 30,
                 [](int i) {
                     // Two addresses alternate in each address column, and the delivery ones open
                     // with a site such as Werk 2. The trainer's name stands next to them but must
                     // not claim them.
                     return std::vector<std::string>{
                         "Gold " + std::to_string(1 + i % 5), person(i),
                         nth({"Schulstraße 22, Adendorf", "Wiesenweg 12, Lüneburg"}, i),
                         nth({"Mo", "Di", "Fr"}, i),
                         nth({"Lager Süd, Carl-Zeiss-Ring 3, 85737 Ismaning",
                              "Werk 2, Industriestraße 40, 27755 Delmenhorst"},
                             i)};
                 }),
         true,
         {1}},
        {"counts under a role's name and towns of a survey are figures",
         tableOf({"Stadt", "Teilnehmende", "Anteil Frauen (%)"}, 30,
                 [](int i) {
                     // The header names participants, but the cells are totals, from 716 to 743 in
                     // every third row and from 2097 to 4813 in the others. Both ranges are there
                     // so that the counts differ in size.
                     return std::vector<std::string>{
                         nth({"Aachen", "Bonn", "Essen", "Jena", "Kiel"}, i),
                         std::to_string(i % 3 == 0 ? 716 + i : 2000 + i * 97),
                         std::to_string(50 + i % 9) + ",2"};
                 }),
         true,
         {}},
        {"without a header: private addresses of machines named on the network",
         tableOf({}, 30,
                 [](int i) {
                     // The middle parts rise to 203 and the last ones fall to 171 over 30 rows,
                     // within the 0 to 255 of an IPv4 address. Beyond 37 rows the third part would
                     // be too large.
                     return std::vector<std::string>{
                         "web" + std::to_string(i) + ".stage.intern",
                         "10.6." + std::to_string(i * 7) + "." + std::to_string(200 - i),
                         std::to_string(10 + i) + ",5"};
                 }),
         false,
         {}},
        {"a supplier's account after its contact is the supplier's; firms named for people",
         tableOf({"Firma", "Ansprechpartner", "E-Mail", "IBAN"}, 30,
                 [](int i) {
                     // The firms begin with given names that could mark them as people; the legal
                     // forms behind them say otherwise. Every row has its own account, so variety
                     // alone must not make the IBAN the contact's.
                     return std::vector<std::string>{
                         nth({"Otto Maschinenbau GmbH", "Anna Druck KG", "Kemal Bau AG"}, i),
                         person(i), "p" + std::to_string(i) + "@firma.example",
                         ibanFor(4000 + i * 37)};
                 }),
         true,
         {1, 2}},
        {"salutations, titles and the floor of the flat are personal; an x marks presence",
         tableOf({"Anrede", "Titel", "Name", "Anschrift", "Lage", "anwesend"}, 30,
                 [](int i) {
                     // The titles fill just six of 30 rows and are still expected. The final
                     // column has one-letter marks and blanks, which must not pass for initials.
                     return std::vector<std::string>{nth({"Frau", "Herr", "Familie"}, i),
                                                     i % 5 == 0 ? nth({"Dr.", "Prof. Dr."}, i) : "",
                                                     person(i),
                                                     "Marktstraße " + std::to_string(i + 1) + ", " +
                                                         std::to_string(24100 + i) + " Kiel",
                                                     nth({"EG links", "2. OG", "DG", "Whg. 4"}, i),
                                                     i % 3 == 0 ? "" : nth({"x", "X"}, i)};
                 }),
         true,
         {0, 1, 2, 3, 4}},
        {"without a header: badges and initials that come again with the same person's name",
         tableOf({}, 60,
                 [](int i) {
                     // Multiplying by 5 visits all nine people before repeating, so over 60 rows
                     // each comes six or seven times and seldom in an obvious order.
                     const int who = (i * 5) % 9;  // nine people, each several times
                     // Badge, name and initials all derive from `who`, so they recur together. Row
                     // 1 has badge 674439, Greta Quast and FKL: the letters do not fit the name,
                     // which leaves the shared recurrence as the tie.
                     return std::vector<std::string>{
                         "10.06.2024 0" + std::to_string(6 + i % 4) + ":12",
                         nth({"Serverraum", "Tiefgarage", "Labor"}, i),
                         std::to_string(669374 + who * 1013),
                         person(who),
                         std::string(1, static_cast<char>('A' + who)) + "KL",
                         nth({"OK", "abgewiesen"}, i)};
                 }),
         false,
         {2, 3, 4}},
        {"a course's number goes with its title as with its teacher: the course's",
         tableOf({"Kurs", "Titel", "Teilnehmer", "Dozent"}, 60,
                 [](int i) {
                     // Number, title and teacher depend on the course alone, so each number goes
                     // with one teacher as strictly as a badge goes with its owner. The title
                     // follows just as strictly, and that makes the number the course's.
                     const int course = i % 6;
                     return std::vector<std::string>{
                         "24F-" + std::to_string(101 + course * 103),
                         nth({"Spanisch A1", "Rhetorik", "Yoga am Morgen", "Aquarell",
                              "Italienisch für die Reise", "Fotografie"},
                             course, 1),
                         person(i), person(course * 2 + 1)};
                 }),
         true,
         {2, 3}},
        {"who stands in for whom: the initials of the staff in another column",
         tableOf({"Datum", "MA-Kürzel", "Vertreten durch"}, 40,
                 [](int i) {
                     const std::vector<std::string> staff = {"PAP", "HIS", "LOP", "MEL", "TKO"};
                     return std::vector<std::string>{"0" + std::to_string(1 + i % 9) + ".05.2024",
                                                     nth(staff, i, 1),
                                                     i % 3 == 0 ? "" : nth(staff, i + 2, 1)};
                 }),
         true,
         {1, 2}},
        {"a token for each subscriber, a health note, the births of one school year",
         tableOf({}, 40,
                 [](int i) {
                     std::string token = "50038874eda33954bec5d6cb";
                     // Changes one character by row, and the next line a second one; in rows such
                     // as 0 and 4 both hit the same place and the later write stays.
                     token[static_cast<std::size_t>(i % 24)] = "0123456789abcdef"[i % 16];
                     token[static_cast<std::size_t>((i * 7) % 24)] = "fedcba9876543210"[i % 16];
                     // The appended row number makes every token different, whatever the two
                     // replacements did. The births fall in 2011 and 2012 alone, a narrow range
                     // that must still count as dates of birth beside a name.
                     return std::vector<std::string>{person(i),
                                                     std::to_string(10 + i % 18) + ".0" +
                                                         std::to_string(1 + i % 9) + ".201" +
                                                         std::to_string(1 + i % 2),
                                                     token + std::to_string(i)};
                 }),
         false,
         {0, 1, 2}},
        {"allergies of the children of a nursery; allergens of a menu are no one's",
         tableOf({"Kind Vorname", "Kind Nachname", "Allergien"}, 30,
                 [](int i) {
                     // Just ten of the 30 rows name an allergy, so a mostly empty column still has
                     // to be found beside the children's names.
                     return std::vector<std::string>{nth(kGiven, i), nth(kFamily, i, 3),
                                                     i % 3 ? "" : nth({"Nüsse", "Laktose"}, i)};
                 }),
         true,
         {0, 1, 2}},
        {"allergens of a menu are no one's",
         tableOf({"Gericht", "Allergene", "Preis"}, 30,
                 [](int i) {
                     // Nüsse appears here as well, this time in a dish's row; the word by itself
                     // must not mark the column.
                     return std::vector<std::string>{nth({"Suppe", "Salat", "Pasta"}, i),
                                                     nth({"Nüsse", "Gluten"}, i),
                                                     std::to_string(5 + i % 9) + ",50"};
                 }),
         true,
         {}},
        {"without a header: marital status and confession in words",
         tableOf({}, 30,
                 [](int i) {
                     // Stride 2 keeps confession out of step with marital status; at the default
                     // stride both three-word lists would move together. Row 1 is verheiratet and
                     // konfessionslos. The payment state has the same form and stays out.
                     return std::vector<std::string>{
                         person(i), nth({"ledig", "verheiratet", "geschieden"}, i),
                         nth({"ev.", "rk", "konfessionslos"}, i, 2), nth({"offen", "bezahlt"}, i)};
                 }),
         false,
         {0, 1, 2}},
        {"without a header: members by their numbers, which rise with gaps",
         tableOf({}, 40,
                 [](int i) {
                     // The first column counts 1, 2, 3 and is a mere row number. The third goes 6,
                     // 11, 16, 18, 23, rising with uneven gaps, and is expected as the members'
                     // own.
                     return std::vector<std::string>{std::to_string(1 + i), person(i),
                                                     std::to_string(6 + i * 4 + i % 3),
                                                     nth({"ja", "nein"}, i)};
                 }),
         false,
         {1, 2}},
        {"without a header: a property's number first, its agent named late, is the property's",
         tableOf({}, 30,
                 [](int i) {
                     // The remainder makes the numbers climb from 1053 to 1534 and drop back to
                     // 1071 in row 14. The years from 1950 stand among the property's figures, so
                     // they are no births although an agent is named at the end.
                     return std::vector<std::string>{
                         "OBJ-" + std::to_string(1053 + (i * 37) % 500),
                         nth({"MFH", "ETW", "EFH", "RH"}, i, 1),
                         std::to_string(60 + i * 3),
                         std::to_string(2 + i % 4),
                         std::to_string(1950 + i),
                         std::to_string(200000 + i * 1000) + ".0",
                         nth({"Petra Lindner", "Callum Reid", "Tobias Graf"}, i)};
                 }),
         false,
         {6}},
        {"without a header: what describes persons beside their names",
         tableOf({}, 30,
                 [](int i) {
                     // Each column has one shape from which a person can be described, and health
                     // is filled in just 12 of 30 rows. The hardware addresses need two digits at
                     // the end, which 10 + i gives for up to 90 rows. The small numbers in the
                     // last column stay out.
                     return std::vector<std::string>{
                         person(i),
                         nth({"A Rh+", "0 neg", "B Rh-", "AB Rh+"}, i),
                         nth({"AY/XB", "KS", "XB/ND", "AY"}, i),
                         nth({"DE", "AT", "CH"}, i),
                         nth({"she/her", "he/him", "they/them"}, i),
                         nth({"", "", "", "Nussallergie", "Asthma"}, i),
                         nth({"60:3D:88:FE:DE:", "DC:55:76:AA:97:"}, i) + std::to_string(10 + i),
                         std::to_string(10 + i % 5)};
                 }),
         false,
         {0, 1, 2, 3, 4, 5, 6}},
        {"the same shapes in a table of dishes describe no one",
         tableOf({"Gericht", "Kürzel", "Land", "Hinweis"}, 30,
                 [](int i) {
                     // Initials, country codes and intolerances recur from the table before, now
                     // beside dishes. Nothing is expected, so these shapes need a person in the
                     // table to count.
                     return std::vector<std::string>{
                         nth({"Linsensuppe", "Schnitzel", "Gemüsecurry"}, i),
                         nth({"AY", "KS", "XB"}, i), nth({"DE", "AT", "CH"}, i),
                         nth({"", "", "Laktoseintoleranz beachten", "enthält Gluten"}, i)};
                 }),
         true,
         {}},
        {"vans that come again are the firm's; a batch's one payer account is the payer's",
         tableOf({"Kunde", "Kennzeichen", "Transporter", "IBAN", "Auftraggeber-IBAN"}, 30,
                 [](int i) {
                     // Repetition separates the pairs: 30 different plates against three vans, and
                     // a different account in each row against a single one throughout.
                     return std::vector<std::string>{
                         person(i), "HH-K " + std::to_string(1000 + i * 7),
                         nth({"B-VN 6363", "B-PH 8262", "B-RV 5631"}, i), ibanFor(5000 + i * 13),
                         ibanFor(42)};
                 }),
         true,
         {0, 1, 3}},
        {"flats on offer: their address comes before the agent, named late",
         tableOf({"Objekt-Nr.", "Straße", "PLZ", "Ort", "Zimmer", "Miete", "Makler"}, 30,
                 [](int i) {
                     // The address follows directly on the property's number, and the four agents
                     // come again in turn at the far end, so the homes are the properties' and the
                     // agent is the one person.
                     return std::vector<std::string>{"W-" + std::to_string(9064 - i * 17),
                                                     "Dürerplatz " + std::to_string(1 + i),
                                                     std::to_string(65184 + i * 3),
                                                     nth({"Wiesbaden", "Mainz"}, i),
                                                     std::to_string(1 + i % 4),
                                                     std::to_string(700 + i * 11) + ",00",
                                                     person(i % 4)};
                 }),
         true,
         {6}},
        {"numbered spare fields holding births and years of birth; one holding order days",
         tableOf({"Name", "Feld 7", "Wert 2", "Feld 8"}, 30,
                 [](int i) {
                     // Pads to two digits, so a date written without separators keeps its eight
                     // characters: row 1 gives 19480202.
                     const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
                     // The headers say nothing, so the ranges must: births spread from 1941 to
                     // 2000, years of birth take just five values from 1945 to 1989, and the order
                     // days all lie in 2025. Days end at 28, so they exist in every month.
                     return std::vector<std::string>{
                         person(i),
                         std::to_string(1941 + (i * 7) % 60) + two(1 + i % 12) + two(1 + i % 28),
                         std::to_string(1945 + (i * 11) % 55),
                         "2025" + two(1 + i % 12) + two(1 + (i * 3) % 28)};
                 }),
         true,
         {0, 1, 2}},
        {"a payroll's tax classes and church tax marks; a survey's age bands",
         tableOf({"Name", "StK", "KiSt", "Gruppe", "Punkte"}, 30,
                 [](int i) {
                     // Three of five church marks are dashes and the tax classes are bare Roman
                     // numerals; beside a name both are expected, as are the age bands. Points
                     // from 0 to 4 are not.
                     return std::vector<std::string>{
                         person(i), nth({"I", "III", "IV", "V", "I"}, i),
                         nth({"--", "--", "ev", "rk", "--"}, i),
                         nth({"18-24", "25-34", "35-44", "65+"}, i), std::to_string(i % 5)};
                 }),
         true,
         {0, 1, 2, 3}},
        {"age bands of toys are no one's",
         tableOf({"Artikel", "Empfohlen", "Preis"}, 30,
                 [](int i) {
                     // These bands are written like the survey's, including an open one at the
                     // end, but they stand beside toys and no person.
                     return std::vector<std::string>{nth({"Puzzle", "Bausteine", "Kaufladen"}, i),
                                                     nth({"3-6", "6-10", "10-14", "14+"}, i),
                                                     std::to_string(5 + i % 9) + ",99"};
                 }),
         true,
         {}},
        {"a reader's card comes again with each loan; relatives reading the meters",
         tableOf({"Leserausweis", "Titel", "Abgelesen von"}, 30,
                 [](int i) {
                     // Six card numbers serve 30 rows, five rows each, so coming again must not
                     // rule out a card as it does the vans. Two of the three readers share a
                     // family name, which must not turn that column into something other than
                     // persons.
                     return std::vector<std::string>{
                         std::to_string(44809804 + (i % 6) * 7919),
                         nth({"Momo", "Krabat", "Faust"}, i),
                         nth({"Petra Lindqvist", "Tobias Lindqvist", "Elif Nowak"}, i)};
                 }),
         true,
         {0, 2}},
    };
    for (const Case& c : cases) {
        // Puts the case's title on a failure, as the column lists alone would not tell which table
        // was meant.
        SCOPED_TRACE(c.what);
        // The year is fixed, not read from the clock, so ages stay the same whenever the test
        // runs: a birth in 1950 always means 76.
        const auto hints =
            detectPersonalData(c.table, {.hasHeaderRow = c.header, .referenceYear = 2026});
        // A mismatch prints both lists and the loop goes on, so one run shows every table that a
        // changed rule affects.
        EXPECT_EQ(suggestedColumns(hints), c.suggested);
    }
}

}  // namespace
}  // namespace sw
