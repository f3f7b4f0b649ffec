#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A fourth part for the personal-data hints, written for the last round of tuning: shapes of
the personal kinds the other parts lack (longer messages with addresses in angle brackets and
numbers after "Tel.", staff named by their work addresses, insurance and member numbers beside
names, profiles on known networks, years of birth beside other years, extensions written with
a dash, whom to call in an emergency with the relation), and tables that only look personal
(suppliers' lines and service addresses, counts by postcode, vehicles with their year of
make, firmware and last logins). The rules were changed while looking at these tables: this
part is tuned on, not held out (split.tsv: part "fourth").

Same labelling as ../generate.py, whose word lists and value makers it uses; own seed.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import generate as g  # noqa: E402  (the first corpus's generator, for its word lists)

g.rnd.seed(4040)
pick = g.pick
rnd = g.rnd
C = g.C
Person = g.Person


def long_message(lang):
    p, other = Person(lang), Person(lang)
    if rnd.random() < 0.45:
        return pick(g.PLAIN_DE if lang == "de" else g.PLAIN_EN)
    if lang == "de":
        return pick([
            f"Guten Tag, ich warte seit zwei Wochen auf meine Bestellung. Bitte melden Sie sich "
            f"bei mir, Tel.: {g.phone(lang)}. Gruß {p.full()}",
            f"Weitergeleitet von {p.full()} <{p.email()}>: Rechnung doppelt erhalten",
            f"Gespräch mit {pick(['Frau', 'Herrn'])} Dr. {p.last} am Telefon, sie wünscht "
            f"Rückruf nach 16 Uhr",
            f"cc {other.email()} – bitte Vertrag kündigen zum Monatsende",
            f"Die Ware ging an die falsche Adresse ({g.street(lang)}), bitte neu senden",
            f"Nachbar {p.first} {p.last[0]}. hat das Paket angenommen",
        ])
    return pick([
        f"Hello, I have been waiting two weeks for my order. Please get back to me on "
        f"{g.phone(lang)}. Regards, {p.full()}",
        f"Forwarded from {p.full()} <{p.email()}>: charged twice",
        f"Talked to Dr {p.last} on the phone, she wants a callback after 4pm",
        f"cc {other.email()} - please cancel at the end of the month",
        f"Sent to the wrong address ({g.street(lang)}), please resend",
        f"Neighbour {p.first} {p.last[0]}. took the parcel in",
    ])


def work_mail(person, domain):
    return f"{g.fold(person.first).lower()}.{g.fold(person.last.split()[-1]).lower()}@{domain}"


def fam_service_inbox(lang):
    agents = [Person(lang) for _ in range(rnd.randint(4, 8))]
    domain = pick(["kundendienst.example", "service.example.com"])
    return [
        C("Eingang", "Received", False, "event-date", lambda r: g.timestamp()),
        C("Kanal", "Channel", False, "status",
          lambda r: pick(["E-Mail", "Telefon", "Formular"] if lang == "de"
                         else ["Email", "Phone", "Web form"])),
        C("Anliegen|Nachrichtentext", "Enquiry|Message body", True, "free-text",
          lambda r: long_message(lang)),
        C("Kategorie", "Category", False, "subject",
          lambda r: pick(["Lieferung", "Rechnung", "Kündigung"] if lang == "de"
                         else ["Delivery", "Billing", "Cancellation"])),
        C("Sachbearbeitung|Agent", "Agent|Owner", True, "staff-role",
          lambda r: work_mail(pick(agents), domain)),
        C("Nebenstelle", "Ext.", True, "extension",
          lambda r: pick([f"-{rnd.randint(10, 99)}", f"App. {rnd.randint(200, 299)}",
                          f"{rnd.randint(2000, 2999)}"] if lang == "de"
                         else [f"x{rnd.randint(200, 299)}", f"{rnd.randint(2000, 2999)}"])),
        C("Antwortzeit (min)", "Reply time (min)", False, "number",
          lambda r: str(rnd.randint(3, 900))),
    ]


def fam_volunteers(lang):
    coordinators = g.staff_pool(lang, 4)
    people = {}

    def person(r):
        return people.setdefault(r, Person(lang))
    return [
        C("Ehrenamtliche(r)", "Volunteer", True, "name", lambda r: person(r).styled("reversed")),
        C("Jg.", "Born in", True, "year-of-birth", lambda r: str(person(r).year)),
        C("Dabei seit", "Joined", False, "event-date", lambda r: str(rnd.randint(2005, 2025))),
        C("Im Notfall", "In an emergency", True, "emergency-contact",
          lambda r: (lambda p, rel: f"{p.full()} ({rel}) {g.phone(lang, 'mobile')}")(
              Person(lang), pick(["Mutter", "Ehemann", "Tochter"] if lang == "de"
                                 else ["mother", "husband", "daughter"]))),
        C("Telefon privat", "Home phone", True, "phone", lambda r: g.phone(lang, "landline")),
        C("Einsatzort", "Placement", False, "place",
          lambda r: pick(["Tafel", "Kleiderkammer", "Seniorentreff"] if lang == "de"
                         else ["Food bank", "Charity shop", "Day centre"])),
        C("Stunden", "Hours", False, "amount", lambda r: str(rnd.randint(2, 160))),
        C("Koordination", "Coordinator", True, "staff-role", lambda r: pick(coordinators)),
    ]


def fam_claims(lang):
    adjusters = g.staff_pool(lang, 5)
    return [
        C("Schaden-Nr.", "Claim ref", False, "ticket-number",
          lambda r: f"S{rnd.randint(2024, 2026)}/{rnd.randint(10000, 99999)}"),
        C("Versicherungsnehmer", "Policyholder", True, "name", lambda r: Person(lang).full()),
        C("Versichertennummer", "Member number", True, "person-identifier",
          lambda r: g.person_id("insurance")),
        C("Schadentag", "Date of loss", False, "event-date", lambda r: g.date(lang, 2024, 2026)),
        C("Regulierer", "Adjuster", True, "staff-role", lambda r: pick(adjusters)),
        C("Schadenhöhe", "Amount claimed", False, "amount", lambda r: g.amount(80, 9000, lang)),
        C("Werkstatt", "Repairer", False, "company", lambda r: g.company(lang)),
        C("Tel. Werkstatt", "Repairer phone", False, "company-phone",
          lambda r: g.company_phone(lang)),
    ]


def fam_creators(lang):
    people = {}

    def person(r):
        return people.setdefault(r, Person(lang))
    hosts = ["linkedin.com/in/", "www.xing.com/profile/", "instagram.com/", "x.com/"]
    return [
        C("Creator", "Creator", True, "name", lambda r: person(r).full()),
        C("Profil", "Profile", True, "profile-address",
          lambda r: f"{pick(['https://', ''])}{pick(hosts)}{person(r).slug().replace('-', '_')}"),
        C("Reichweite", "Followers", False, "number", lambda r: str(rnd.randint(300, 900000))),
        C("Plattform", "Platform", False, "status",
          lambda r: pick(["Video", "Foto", "Blog"] if lang == "de" else ["Video", "Photo", "Blog"])),
        C("Kontakt", "Contact", True, "email", lambda r: person(r).email()),
        C("Geburtsjahr", "Year of birth", True, "year-of-birth", lambda r: str(person(r).year)),
        C("Vertrag bis", "Contract until", False, "event-date", lambda r: g.date(lang, 2026, 2028)),
    ]


def fam_supplier_lines(lang):
    return [
        C("Lieferant", "Supplier", False, "company", lambda r: g.company(lang)),
        C("Zentrale", "Switchboard", False, "company-phone", lambda r: g.company_phone(lang)),
        C("Service-Hotline", "Service line", False, "company-phone",
          lambda r: pick([f"0800 {rnd.randint(100000, 999999)}", f"0180 {rnd.randint(100000, 999999)}"]
                         if lang == "de" else [f"0800 {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}"])),
        C("Service-Adresse", "Service email", False, "company-email",
          lambda r: pick(["service", "info", "support", "orders"]) + "@" +
          pick(g.COMPANY_WORDS).lower() + pick([".example", ".example.de"])),
        C("Anschrift", "Address", False, "company-address",
          lambda r: f"{g.street(lang)}, {g.postcode(lang)} {g.town(lang)}"),
        C("Zahlungsziel", "Payment terms", False, "number",
          lambda r: pick(["14 Tage", "30 Tage"] if lang == "de" else ["14 days", "30 days"])),
    ]


def fam_postcode_counts(lang):
    return [
        C("PLZ", "Postcode area", False, "aggregate-key",
          lambda r: f"{rnd.randint(10, 99)}xxx" if lang == "de"
          else pick(["SW", "NW", "LS", "M", "B", "CF"]) + str(rnd.randint(1, 20))),
        C("Ort", "Town", False, "place", lambda r: g.town(lang)),
        C("Kunden", "Customers", False, "number", lambda r: str(rnd.randint(12, 40000))),
        C("Davon neu", "New", False, "number", lambda r: str(rnd.randint(0, 900))),
        C("Ø Alter", "Average age", False, "number", lambda r: f"{rnd.uniform(28, 61):.1f}"),
        C("Umsatz", "Revenue", False, "amount", lambda r: g.amount(1000, 900000, lang)),
    ]


def fam_vehicles(lang):
    return [
        C("Fahrzeug", "Vehicle", False, "product",
          lambda r: pick(["Transporter", "Kombi", "Kastenwagen"] if lang == "de"
                         else ["Van", "Estate", "Pickup"])),
        C("Baujahr", "Year of make", False, "technical", lambda r: str(rnd.randint(1998, 2025))),
        C("Erstzulassung", "First registered", False, "technical",
          lambda r: g.date(lang, 1999, 2025)),
        C("Firmware", "Firmware", False, "technical",
          lambda r: f"FW {rnd.randint(1, 9)}.{rnd.randint(0, 20)}.{rnd.randint(0, 99)}-b{rnd.randint(1, 400)}"),
        C("Letzte Anmeldung", "Last login", False, "technical", lambda r: g.timestamp()),
        C("km-Stand", "Mileage", False, "number", lambda r: str(rnd.randint(1000, 380000))),
        C("Standort", "Depot", False, "place", lambda r: g.town(lang)),
    ]


def with_mod11(number):
    digits = str(number)
    total = sum(int(c) * (2 + i % 6) for i, c in enumerate(reversed(digits)))
    return f"{digits}{(11 - total % 11) % 11 % 10}"


def fam_shift_log(lang):
    staff = [Person(lang) for _ in range(rnd.randint(4, 7))]
    density = rnd.uniform(0.1, 0.2)
    return [
        C("Schicht", "Shift", False, "status",
          lambda r: pick(["Früh", "Spät", "Nacht"] if lang == "de" else ["Early", "Late", "Night"])),
        C("Datum", "Date", False, "event-date", lambda r: g.date(lang, 2025, 2026)),
        C("Hz.|Kürzel", "Initials|Sign", True, "staff-role",
          lambda r: (lambda p: (p.first[0] + p.last[0] + p.last[1]).upper())(pick(staff))),
        C("Übergabe an", "Handed over to", True, "staff-role", lambda r: pick(staff).first),
        C("Vorkommnisse", "Incidents", True, "free-text", lambda r: g.free_text(lang, density)),
        C("Anzahl Einsätze", "Call-outs", False, "number", lambda r: str(rnd.randint(0, 14))),
    ]


def fam_members(lang):
    people = {}

    def person(r):
        return people.setdefault(r, Person(lang))
    return [
        C("Mitgliedsnr.", "Membership no", True, "person-identifier",
          lambda r: with_mod11(rnd.randint(100000, 999999))),
        C("Nachname", "Surname", True, "name", lambda r: person(r).last),
        C("Vorname", "First name", True, "name", lambda r: person(r).first),
        C("Eintritt", "Joined", False, "event-date", lambda r: str(rnd.randint(1990, 2025))),
        C("Beitrag", "Fee", False, "amount", lambda r: g.amount(24, 240, lang)),
        C("Jahrgang", "Born", True, "year-of-birth", lambda r: str(person(r).year)),
        C("Social", "Social", True, "profile-address", lambda r: g.handle(person(r))),
    ]


def fam_web_metrics(lang):
    return [
        C("Seite", "Page", False, "technical",
          lambda r: pick(["/", "/produkte", "/kontakt", "/blog/neu", "/login"])),
        C("Aufrufe", "Views", False, "number", lambda r: str(rnd.randint(10, 90000))),
        C("Browser", "User agent", False, "technical",
          lambda r: f"Mozilla/5.0 ({pick(['X11; Linux x86_64', 'Windows NT 10.0; Win64; x64'])}) "
          f"Gecko/20100101 Firefox/{rnd.randint(110, 130)}.0"),
        C("App-Build", "App build", False, "technical",
          lambda r: f"{rnd.randint(1, 5)}.{rnd.randint(0, 30)}.{rnd.randint(0, 9)} ({rnd.randint(1000, 9999)})"),
        C("Letzter Abruf", "Last fetched", False, "technical", lambda r: g.timestamp()),
        C("Absprungrate", "Bounce rate", False, "number", lambda r: f"{rnd.uniform(5, 90):.1f} %"),
    ]


def chat_line(lang):
    p = Person(lang)
    if rnd.random() < 0.6:
        return pick(["Danke, alles klar", "Ich schaue nach", "Wann kommt die Lieferung?", "ok"]
                    if lang == "de" else ["Thanks, all good", "Let me check", "When will it arrive?", "ok"])
    return pick([f"Danke, {p.first}!", f"Hallo {p.first}, wie kann ich helfen?",
                 f"{p.first} {p.last} hier, meine Nummer ist {g.phone(lang, 'mobile')}"]
                if lang == "de" else
                [f"Thanks, {p.first}!", f"Hi {p.first}, how can I help?",
                 f"This is {p.first} {p.last}, my number is {g.phone(lang, 'mobile')}"])


def fam_crm_activities(lang):
    users = [Person(lang).styled("login") for _ in range(rnd.randint(3, 6))]
    start = rnd.randint(1000, 90000)
    return [
        C("Aktivität", "Activity", False, "status",
          lambda r: pick(["Anruf", "Termin", "E-Mail"] if lang == "de" else ["Call", "Meeting", "Email"])),
        C("Lead-ID", "Lead ID", True, "person-identifier", lambda r: f"LD-{start + r * 3:06d}"),
        C("Gesprächspartner", "Contact person", True, "name",
          lambda r: (lambda p: f"{pick(['Frau', 'Herr'])} {pick(['Dr. ', ''])}{p.last}" if lang == "de"
                     else f"{pick(['Ms', 'Mr', 'Dr'])} {p.last}")(Person(lang))),
        C("Erstellt von", "Created by", True, "staff-role", lambda r: pick(users)),
        C("Chatverlauf", "Chat transcript", True, "free-text", lambda r: chat_line(lang)),
        C("Wiedervorlage", "Follow-up", False, "event-date", lambda r: g.date(lang, 2026, 2026)),
    ]


def fam_guardians(lang):
    children = {}

    def child(r):
        return children.setdefault(r, Person(lang))
    return [
        C("Schüler/in", "Pupil", True, "name", lambda r: child(r).full()),
        C("Klasse", "Form", False, "status", lambda r: f"{rnd.randint(5, 10)}{pick('abcd')}"),
        C("Geburtsjahr", "Year of birth", True, "year-of-birth", lambda r: str(rnd.randint(2009, 2016))),
        C("Erziehungsberechtigte", "Parent or carer", True, "name",
          lambda r: f"{Person(lang).first} {child(r).last}"),
        C("Tel. Eltern", "Parent phone", True, "phone", lambda r: g.phone(lang)),
        C("Notfallnummer", "Emergency number", True, "emergency-contact",
          lambda r: g.phone(lang, "mobile")),
        C("Bus-Linie", "Bus route", False, "number", lambda r: str(rnd.randint(1, 40))),
    ]


FAMILIES = {
    "service_inbox": fam_service_inbox, "volunteers": fam_volunteers, "claims": fam_claims,
    "creators": fam_creators, "supplier_lines": fam_supplier_lines,
    "postcode_counts": fam_postcode_counts, "vehicles": fam_vehicles,
    "shift_log": fam_shift_log, "members": fam_members, "web_metrics": fam_web_metrics,
    "crm_activities": fam_crm_activities, "guardians": fam_guardians,
}


def main():
    g.write_part(sys.argv[1] if len(sys.argv) > 1 else HERE, FAMILIES, "fourth")


if __name__ == "__main__":
    main()
