#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A third part for the personal-data hints, written while the rules were made more general:
tables whose shapes the first two parts lack (branches named by their towns, a contact's
details after the company's own, user names of staff, codes with check digits, profiles of one
path part, dates with written months, complete addresses before other columns, flags). The
rules were changed while looking at these tables: this part is tuned on, not held out
(split.tsv: part "third").

Same labelling as ../generate.py, whose word lists and value makers it uses; own seed.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import generate as g  # noqa: E402  (the first corpus's generator, for its word lists)

g.rnd.seed(9090)
pick = g.pick
rnd = g.rnd
C = g.C
Person = g.Person


def with_luhn(number):
    digits = str(number)
    total = 0
    for i, c in enumerate(reversed(digits)):
        d = int(c) * (2 if i % 2 == 0 else 1)
        total += d - 9 if d > 9 else d
    return f"{digits}{(10 - total % 10) % 10}"


def with_mod11(number):
    digits = str(number)
    total = sum(int(c) * (2 + i % 6) for i, c in enumerate(reversed(digits)))
    return f"{digits}{(11 - total % 11) % 11 % 10}"


def login(person):
    return g.fold(person.first[0] + person.last.split()[-1]).lower()


def fam_branch_directory(lang):
    towns = g.TOWNS_DE if lang == "de" else g.TOWNS_EN
    word = pick(["sonne", "nord", "kette"])
    return [
        C("Filiale|Standort", "Branch|Store", False, "place",
          lambda r: f"{pick(towns)}-{pick(['Mitte', 'Nord', 'Süd'] if lang == 'de' else ['Central', 'North', 'South'])}"),
        C("Straße|Anschrift", "Street|Address", False, "company-address", lambda r: g.street(lang)),
        C("PLZ", "Postcode", False, "company-address", lambda r: g.postcode(lang)),
        C("Ort", "Town", False, "company-address", lambda r: pick(towns)),
        C("Telefon", "Phone", False, "company-phone",
          lambda r: g.phone(lang, "landline")),
        C("E-Mail", "Email", False, "company-email",
          lambda r: f"{g.fold(pick(towns)).lower().split('(')[0]}{rnd.randint(1, 9)}@{word}.example"),
        C("Leitung|Filialleiter", "Manager|Branch manager", True, "staff-role",
          lambda r: Person(lang).full()),
        C("Öffnungszeiten", "Opening hours", False, "status",
          lambda r: pick(["Mo-Fr 8-18", "Mo-Sa 9-20"] if lang == "de" else ["Mon-Fri 8-6", "Mon-Sat 9-8"])),
    ]


def fam_key_accounts(lang):
    return [
        C("Kunde|Firma", "Account|Company", False, "company", lambda r: g.company(lang)),
        C("Zentrale", "Switchboard", False, "company-phone", lambda r: g.company_phone(lang)),
        C("Ort", "City", False, "place", lambda r: g.town(lang)),
        C("Ansprechpartner", "Contact", True, "name", lambda r: Person(lang).full()),
        C("Position", "Title", False, "job-title",
          lambda r: pick(["Einkauf", "Geschäftsführung"] if lang == "de" else ["Buyer", "Director"])),
        C("E-Mail Kontakt", "Contact email", True, "email", lambda r: Person(lang).email()),
        C("Mobil", "Mobile", True, "phone", lambda r: g.phone(lang, "mobile")),
    ]


def fam_job_applicants(lang):
    recruiters = g.staff_pool(lang)
    hosts = ["code.example", "git.example.org"]
    density = rnd.uniform(0.15, 0.3)
    return [
        C("Bewerber|Name", "Applicant|Candidate", True, "name", lambda r: Person(lang).full()),
        C("E-Mail", "Email", True, "email", lambda r: Person(lang).email()),
        C("Telefon", "Phone", True, "phone", lambda r: g.phone(lang)),
        C("Code-Profil", "Code profile", True, "profile-address",
          lambda r: f"{pick(hosts)}/{Person(lang).slug()}"),
        C("Stelle", "Position", False, "department",
          lambda r: pick(["Backend", "Frontend", "Test"])),
        C("Geb.", "Born", True, "year-of-birth", lambda r: str(rnd.randint(1965, 2004))),
        C("Recruiter", "Recruiter", True, "staff-role", lambda r: pick(recruiters)),
        C("Gesprächsnotizen", "Interview notes", True, "free-text",
          lambda r: g.free_text(lang, density)),
        C("Bewerber-Ref.|Referenz", "Candidate ref|Reference", True, "person-identifier",
          lambda r: with_luhn(rnd.randint(100000, 999999))),
    ]


def fam_phone_list(lang):
    managers = [f"{p.last}, {p.first[0]}." for p in (Person(lang) for _ in range(5))]
    return [
        C("Name", "Name", True, "name", lambda r: Person(lang).full()),
        C("Abteilung", "Department", False, "department",
          lambda r: pick(["Einkauf", "Vertrieb", "IT"] if lang == "de" else ["Sales", "IT", "HR"])),
        C("Durchwahl", "Extension", True, "extension", lambda r: g.extension(lang)),
        C("Mobil", "Mobile", True, "phone", lambda r: g.phone(lang, "mobile")),
        C("Raum", "Room", False, "number", lambda r: f"{rnd.randint(1, 4)}.{rnd.randint(10, 40)}"),
        C("Vorgesetzte(r)", "Line manager", True, "staff-role", lambda r: pick(managers)),
        C("Notfallkontakt", "Emergency contact", True, "emergency-contact",
          lambda r: Person(lang).full()),
        C("Notfall-Tel.", "Emergency phone", True, "phone", lambda r: g.phone(lang)),
    ]


def fam_web_orders(lang):
    start = rnd.randint(100000, 800000)
    return [
        C("Bestellnr.", "Order no", False, "order-number", lambda r: str(start + r)),
        C("Datum", "Date", False, "event-date", lambda r: g.date(lang, 2024, 2026)),
        C("Kunde", "Customer", True, "name",
          lambda r: (lambda p: f"{p.last}, {p.first}")(Person(lang))),
        C("Kd-Nr", "Cust. no", True, "person-identifier",
          lambda r: with_mod11(rnd.randint(10000, 99999))),
        C("Artikel", "Item", False, "product", lambda r: pick(["Stuhl", "Tisch", "Lampe"])),
        C("Betrag", "Amount", False, "amount", lambda r: g.amount(10, 900, lang)),
        C("Lieferadresse", "Delivery address", True, "address",
          lambda r: f"{g.street(lang)}, {g.postcode(lang)} {g.town(lang)}"),
        C("Zahlart", "Payment", False, "status",
          lambda r: pick(["Rechnung", "Lastschrift"] if lang == "de" else ["Invoice", "Card"])),
        C("Newsletter per E-Mail", "Newsletter by email", False, "status",
          lambda r: pick(["ja", "nein"] if lang == "de" else ["yes", "no"])),
    ]


def fam_newsletter(lang):
    return [
        C("Abonnent", "Subscriber", True, "name", lambda r: Person(lang).full()),
        C("E-Mail", "Email", True, "email", lambda r: Person(lang).email()),
        C("Angemeldet", "Signed up", False, "event-date", lambda r: g.date(lang, 2020, 2026)),
        C("Quelle", "Source", False, "status", lambda r: pick(["web", "shop", "event"])),
        C("Opt-in IP", "Opt-in IP", True, "ip-address",
          lambda r: f"{rnd.randint(1, 223)}.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)}"),
        C("Social", "Social", True, "profile-address",
          lambda r: f"https://{pick(['chirp.example', 'social.example'])}/{Person(lang).slug()}"),
    ]


def fam_asset_register(lang):
    technicians = [login(Person(lang)) for _ in range(4)]
    return [
        C("Inventar-Nr.", "Asset tag", False, "technical", lambda r: f"AT-{10000 + r}"),
        C("Gerät", "Device", False, "product", lambda r: pick(["Laptop", "Tablet", "Telefon"])),
        C("Seriennummer", "Serial no", False, "technical", lambda r: f"SN{rnd.randint(10**8, 10**9)}"),
        C("Firmware", "Firmware", False, "technical",
          lambda r: f"{rnd.randint(1, 12)}.{rnd.randint(0, 9)}.{rnd.randint(0, 30)}"),
        C("Letzte Anmeldung", "Last login", False, "technical", lambda r: g.timestamp(2025, 2026)),
        C("Nutzer", "Assigned to", True, "name", lambda r: Person(lang).full()),
        C("Techniker", "Technician", True, "staff-role", lambda r: pick(technicians)),
    ]


def fam_wealth_clients(lang):
    advisers = [f"{pick(['Dr. ', ''])}{p.first[0]}. {p.last}" for p in (Person(lang) for _ in range(3))]
    months_de = ["Januar", "März", "Mai", "Juli", "Oktober", "Dezember"]
    months_en = ["Jan", "March", "May", "Jul", "Oct", "December"]
    return [
        C("Anrede", "Title", True, "attribute",
          lambda r: pick(["Herr", "Frau"] if lang == "de" else ["Mr", "Mrs", "Ms"])),
        C("Mandant", "Client", True, "name", lambda r: Person(lang).full()),
        C("Geboren am", "Date of birth", True, "birth-date",
          lambda r: f"{rnd.randint(1, 28)}. {pick(months_de)} {rnd.randint(1940, 2000)}" if lang == "de"
          else f"{rnd.randint(1, 28)} {pick(months_en)} {rnd.randint(1940, 2000)}"),
        C("Betreuer", "Adviser", True, "staff-role", lambda r: pick(advisers)),
        C("Produkt", "Product", False, "product", lambda r: pick(["Depot", "Sparplan", "Kredit"])),
        C("Volumen", "Volume", False, "amount", lambda r: g.amount(1000, 90000, lang)),
    ]


def fam_club_register(lang):
    family = [Person(lang).last for _ in range(25)]
    return [
        C("Mitgliedsnr.", "Member no", True, "person-identifier", lambda r: str(rnd.randint(1000, 9999))),
        C("Vorname", "First name", True, "name", lambda r: Person(lang).first),
        C("Nachname", "Surname", True, "name", lambda r: pick(family)),
        C("Jahrgang", "Born", True, "year-of-birth", lambda r: str(rnd.randint(1940, 2015))),
        C("Straße", "Street", True, "address", lambda r: g.street(lang)),
        C("PLZ", "Postcode", True, "address", lambda r: g.postcode(lang)),
        C("Ort", "Town", True, "address", lambda r: g.town(lang)),
        C("Eintritt", "Joined", False, "event-date", lambda r: g.date(lang, 1990, 2026)),
        C("Abteilung", "Section", False, "department",
          lambda r: pick(["Fußball", "Turnen", "Tennis"] if lang == "de" else ["Football", "Tennis", "Gym"])),
    ]


def fam_event_registrations(lang):
    start = rnd.randint(1000, 8000)
    return [
        C("Anmelde-Nr.", "Registration no", False, "booking-number", lambda r: f"REG-{start + r}"),
        C("Teilnehmer", "Attendee", True, "name", lambda r: Person(lang).full()),
        C("E-Mail", "Email", True, "email", lambda r: Person(lang).email()),
        C("Firma", "Company", False, "company", lambda r: g.company(lang)),
        C("Ticket", "Ticket type", False, "status", lambda r: pick(["Standard", "VIP"])),
        C("Profil", "Handle", True, "profile-address", lambda r: g.handle(Person(lang))),
        C("Badge gedruckt", "Badge printed", False, "status",
          lambda r: pick(["ja", "nein"] if lang == "de" else ["yes", "no"])),
    ]


FAMILIES = {
    "branch_directory": fam_branch_directory, "key_accounts": fam_key_accounts,
    "job_applicants": fam_job_applicants, "phone_list": fam_phone_list,
    "web_orders": fam_web_orders, "newsletter": fam_newsletter,
    "asset_register": fam_asset_register, "wealth_clients": fam_wealth_clients,
    "club_register": fam_club_register, "event_registrations": fam_event_registrations,
}


def main():
    g.write_part(sys.argv[1] if len(sys.argv) > 1 else HERE, FAMILIES, "third")


if __name__ == "__main__":
    main()
