#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A second held-out part for the personal-data hints, written after the first check part had
been measured and its misses read: new families of tables, none of them in ../ (the first
corpus), so that rules changed after that reading meet tables they were not changed for.
All its tables belong to the part "second" (split.tsv); none is tuned on.

Same labelling as ../generate.py, whose word lists and value makers it uses; own seed.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import generate as g  # noqa: E402  (the first corpus's generator, for its word lists)

g.rnd.seed(4242)
pick = g.pick
rnd = g.rnd
C = g.C
Person = g.Person


def fam_subscriptions(lang):
    referrers = g.staff_pool(lang)
    density = rnd.uniform(0.15, 0.4)
    return [
        C("Abo-Nr.|Abonnement", "Subscription no|Subscriber ID", True, "person-identifier",
          lambda r: f"AB{rnd.randint(100000, 999999)}"),
        C("Abonnent|Bezieher", "Subscriber|Reader", True, "name", lambda r: Person(lang).full()),
        C("Lieferanschrift|Zustelladresse", "Delivery address|Postal address", True, "address",
          lambda r: f"{g.street(lang)}, {g.postcode(lang)} {g.town(lang)}"),
        C("Zahlweise", "Payment", False, "status",
          lambda r: pick(["Lastschrift", "Rechnung"] if lang == "de" else ["Direct debit", "Card"])),
        C("Seit|Abo-Beginn", "Since|Started", False, "event-date", lambda r: g.date(lang, 2010, 2026)),
        C("Geworben von|Werber", "Referred by|Introduced by", True, "staff-role",
          lambda r: pick(referrers)),
        C("Notiz|Anmerkung", "Memo|Comments", True, "free-text",
          lambda r: g.free_text(lang, density)),
    ]


def fam_volunteers(lang):
    coordinators = g.staff_pool(lang, 3)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Helfer/in|Ehrenamtliche(r)", "Volunteer|Helper", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Handy|Telefon", "Mobile|Phone", True, "phone", lambda r: g.phone(lang, "mobile")),
        C("Einsatz|Bereich", "Role|Area", False, "department",
          lambda r: pick(["Ausgabe", "Fahrdienst", "Küche", "Lager"] if lang == "de"
                         else ["Front desk", "Driving", "Kitchen", "Stores"])),
        C("Schicht", "Shift", False, "status", lambda r: pick(["früh", "spät"] if lang == "de"
                                                              else ["early", "late"])),
        C("Koordination|Koordiniert von", "Coordinator|Coordinated by", True, "staff-role",
          lambda r: pick(coordinators)),
        C("Jahrgang|Geburtsjahr", "Born|Year of birth", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Bemerkung", "Notes", True, "free-text", lambda r: g.free_text(lang, density)),
    ]


def fam_tenancies(lang):
    clerks = g.staff_pool(lang, 4)
    density = rnd.uniform(0.2, 0.4)
    return [
        C("Wohnung|WE-Nr.", "Flat|Unit", False, "technical",
          lambda r: f"{pick('ABCD')}-{rnd.randint(1, 5)}.{rnd.randint(1, 8):02d}"),
        C("Mieter/in|Mietpartei", "Tenant|Lessee", True, "name", lambda r: Person(lang).full()),
        C("Mietbeginn", "Lease start", False, "event-date", lambda r: g.date(lang, 1995, 2026)),
        C("Kaltmiete", "Rent", False, "amount", lambda r: g.amount(350, 1800, lang)),
        C("Kaution", "Deposit", False, "amount", lambda r: g.amount(700, 5000, lang)),
        C("Sachbearbeiter/in|Betreut von", "Property manager|Case worker", True, "staff-role",
          lambda r: pick(clerks)),
        C("Notfallnummer|Telefon im Notfall", "Emergency phone|Emergency number", True, "phone",
          lambda r: g.phone(lang)),
        C("Hinweis", "Remark", True, "free-text", lambda r: g.free_text(lang, density)),
    ]


def fam_service_desk(lang):
    agents = g.staff_pool(lang)
    density = rnd.uniform(0.3, 0.6)
    return [
        C("Störung|Incident", "Incident|Ticket", False, "ticket-number",
          lambda r: f"INC{rnd.randint(1000000, 9999999)}"),
        C("Gemeldet von|Melder", "Reported by|Caller", True, "name",
          lambda r: Person(lang).full()),
        C("Gruppe", "Assignment group", False, "department",
          lambda r: pick(["Netzwerk", "Arbeitsplatz", "SAP"] if lang == "de"
                         else ["Network", "Workplace", "ERP"])),
        C("Bearbeiter/in|Zugewiesen an", "Assignee|Assigned to", True, "staff-role",
          lambda r: pick(agents)),
        C("Rückrufnummer", "Callback number", True, "phone", lambda r: g.phone(lang)),
        C("Kurzbeschreibung", "Short description", False, "subject",
          lambda r: pick(["Drucker offline", "VPN bricht ab", "Passwort gesperrt"] if lang == "de"
                         else ["Printer offline", "VPN drops", "Account locked"])),
        C("Arbeitsnotizen|Verlauf", "Work notes|Activity", True, "free-text",
          lambda r: g.free_text(lang, density)),
        C("Gelöst am", "Resolved", False, "event-date", lambda r: g.timestamp()),
    ]


def fam_alumni(lang):
    return [
        C("Alumni-Nr.|Absolventen-ID", "Alumni ID|Graduate no", True, "person-identifier",
          lambda r: f"AL-{rnd.randint(10000, 99999)}"),
        C("Name", "Name", True, "name", lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Abschlussjahr|Abschluss", "Graduated|Class of", False, "event-year",
          lambda r: str(rnd.randint(1975, 2025))),
        C("Geburtsjahr", "Year of birth|Birth year", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Profil|Profil-Link", "Profile|LinkedProfile", True, "profile-address",
          lambda r: g.profile_url(Person(lang))),
        C("Arbeitgeber", "Employer", False, "company", lambda r: g.company(lang)),
        C("Wohnort", "Home town|Lives in", True, "address", lambda r: g.town(lang)),
    ]


def fam_salon(lang):
    stylists = g.staff_pool(lang, 4)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Termin", "Appointment", False, "event-date", lambda r: g.timestamp(2026, 2026)),
        C("Kundin/Kunde|Kund*in", "Client|Customer", True, "name", lambda r: Person(lang).full()),
        C("Telefon|Tel.", "Phone|Tel.", True, "phone", lambda r: g.phone(lang)),
        C("Bei|Stylist/in", "With|Stylist", True, "staff-role", lambda r: pick(stylists)),
        C("Leistung", "Service", False, "product",
          lambda r: pick(["Schnitt", "Farbe", "Föhnen"] if lang == "de" else ["Cut", "Colour", "Blow-dry"])),
        C("Preis", "Price", False, "amount", lambda r: g.amount(20, 160, lang)),
        C("Notiz", "Note", True, "free-text", lambda r: g.free_text(lang, density)),
    ]


def fam_claims(lang):
    handlers = g.staff_pool(lang)
    density = rnd.uniform(0.3, 0.6)
    return [
        C("Schaden-Nr.|Schadennummer", "Claim no|Claim ref", False, "order-number",
          lambda r: f"S-{rnd.randint(2024, 2026)}-{rnd.randint(10000, 99999)}"),
        C("Versicherungsschein|Police-Nr.", "Policy|Policy ref", True, "person-identifier",
          lambda r: g.person_id("policy")),
        C("Versicherte Person|Geschädigte(r)", "Insured person|Claimant", True, "name",
          lambda r: Person(lang).full()),
        C("Schadentag", "Date of loss", False, "event-date", lambda r: g.date(lang, 2024, 2026)),
        C("Regulierer/in|Schadenbearbeitung", "Claims handler|Adjuster", True, "staff-role",
          lambda r: pick(handlers)),
        C("Summe|Schadenhöhe", "Amount|Estimate", False, "amount",
          lambda r: g.amount(100, 25000, lang)),
        C("Schilderung|Hergang", "Description|Circumstances", True, "free-text",
          lambda r: g.free_text(lang, density)),
    ]


def fam_race_results(lang):
    clubs = ["TSV Nord", "LG Süd", "SC Hafen", "Running Club East", "Harriers West"]
    return [
        C("Startnr.|Start-Nr.", "Bib|Bib no", True, "person-identifier",
          lambda r: str(100 + r)),
        C("Name|Läufer/in", "Name|Runner", True, "name", lambda r: Person(lang).full()),
        C("Verein", "Club", False, "company", lambda r: pick(clubs)),
        C("Jahrgang|JG", "Year of birth|YOB", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Zeit|Nettozeit", "Time|Chip time", False, "time",
          lambda r: f"{rnd.randint(0, 2)}:{rnd.randint(10, 59)}:{rnd.randint(10, 59)}"),
        C("Platz", "Place|Position", False, "number", lambda r: str(r + 1)),
    ]


def fam_warehouses(lang):
    return [
        C("Lager|Standort", "Warehouse|Site", False, "company",
          lambda r: f"{pick(['Standort', 'Lager']) if lang == 'de' else pick(['Site', 'Depot'])} "
                    f"{g.town(lang)}"),
        C("Adresse|Anschrift", "Address", False, "company-address",
          lambda r: f"{g.street(lang)}, {g.postcode(lang)} {g.town(lang)}"),
        C("Telefon|Zentrale", "Phone|Switchboard", False, "company-phone",
          lambda r: g.company_phone(lang)),
        C("E-Mail", "Email", False, "company-email",
          lambda r: g.role_mail(pick(g.COMPANY_WORDS), lang)),
        C("Fläche (m²)|Fläche", "Area (sq m)|Floor space", False, "number",
          lambda r: str(rnd.randint(800, 40000))),
        C("Tore|Rampen", "Docks|Gates", False, "number", lambda r: str(rnd.randint(2, 40))),
    ]


def fam_store_figures(lang):
    return [
        C("Filiale|Markt", "Store|Branch", False, "company",
          lambda r: f"{pick(['Filiale', 'Markt']) if lang == 'de' else pick(['Store', 'Branch'])} "
                    f"{g.town(lang)}"),
        C("PLZ", "Postcode", False, "aggregate-key", lambda r: g.postcode(lang)),
        C("Umsatz", "Sales|Revenue", False, "amount", lambda r: g.amount(10000, 900000, lang)),
        C("Besucher|Kunden", "Visitors|Footfall", False, "number",
          lambda r: str(rnd.randint(1000, 90000))),
        C("Conversion|Quote", "Conversion|Rate", False, "number", lambda r: g.amount(5, 40, lang)),
        C("Ø Bon|Durchschnittsbon", "Avg basket|Average sale", False, "amount",
          lambda r: g.amount(10, 90, lang)),
    ]


def fam_server_log(lang):
    messages = ["connection reset by peer", "disk usage above 90 %", "certificate renewed",
                "job finished in 42 s", "retrying upstream request", "cache cleared"]
    return [
        C("Zeit|Zeitpunkt", "Time|Timestamp", False, "technical", lambda r: g.timestamp(2026, 2026)),
        C("Host|Server", "Host|Server", False, "technical",
          lambda r: f"{pick(['web', 'db', 'mq', 'api'])}-{rnd.randint(1, 9):02d}"),
        C("Dienst", "Service", False, "technical", lambda r: pick(["nginx", "postgres", "worker"])),
        C("Level|Stufe", "Level|Severity", False, "status", lambda r: pick(["INFO", "WARN", "ERROR"])),
        C("Meldung|Nachricht", "Message", False, "plain-text", lambda r: pick(messages)),
        C("Version|Build", "Version|Build", False, "technical",
          lambda r: f"{rnd.randint(1, 3)}.{rnd.randint(0, 30)}.{rnd.randint(0, 9)}"),
    ]


def fam_municipalities(lang):
    return [
        C("Gemeinde|Kommune", "Municipality|Borough", False, "aggregate-key",
          lambda r: g.town(lang)),
        C("Kreis|Landkreis", "County|District", False, "place",
          lambda r: pick(["Nord", "Süd", "Mitte", "Land"] if lang == "de"
                         else ["North", "South", "Central", "Rural"])),
        C("PLZ", "Postcode", False, "aggregate-key", lambda r: g.postcode(lang)),
        C("Einwohner", "Population|Residents", False, "number",
          lambda r: str(rnd.randint(800, 900000))),
        C("Fläche km²|Fläche", "Area km²|Area", False, "number", lambda r: g.amount(5, 900, lang)),
        C("Durchschnittsalter|Ø Alter", "Median age|Average age", False, "number",
          lambda r: g.amount(38, 52, lang)),
    ]


def fam_machines(lang):
    return [
        C("Maschine|Anlage", "Machine|Asset", False, "product",
          lambda r: pick(["Fräse F3", "Presse P12", "Drehbank D7", "Roboter R2"])),
        C("Seriennummer|Serien-Nr.", "Serial number|Serial", False, "technical",
          lambda r: f"{pick('ABCDEF')}{rnd.randint(100000, 999999)}"),
        C("Baujahr", "Year built|Built", False, "event-year", lambda r: str(rnd.randint(1988, 2023))),
        C("Steuerung|Software-Stand", "Controller|Software level", False, "technical",
          lambda r: f"V{rnd.randint(1, 9)}.{rnd.randint(0, 20)}.{rnd.randint(0, 99)}"),
        C("Letzte Wartung", "Last service", False, "event-date", lambda r: g.date(lang, 2024, 2026)),
        C("Halle|Standort", "Hall|Location", False, "place", lambda r: f"Halle {rnd.randint(1, 6)}"),
    ]


FAMILIES = {
    "subscriptions": fam_subscriptions, "volunteers": fam_volunteers,
    "tenancies": fam_tenancies, "service_desk": fam_service_desk, "alumni": fam_alumni,
    "salon": fam_salon, "claims": fam_claims, "race_results": fam_race_results,
    "warehouses": fam_warehouses, "store_figures": fam_store_figures,
    "server_log": fam_server_log, "municipalities": fam_municipalities, "machines": fam_machines,
}


def main():
    g.write_part(sys.argv[1] if len(sys.argv) > 1 else HERE, FAMILIES, "second")


if __name__ == "__main__":
    main()
