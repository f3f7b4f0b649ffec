#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A fifth part for the personal-data hints, written for the fourth round of tuning: what
describes persons without naming them (blood values, diagnoses, allergies and sick notes,
pronouns, age classes, first languages, confession), the initials of the staff who handled a
record (alone or as a team), persons' numbers under weak names or none (start numbers that come
again per event, patients' numbers that go with their birth dates, students first in the row),
a country, a postcode or a street's name alone in tables about persons, the hardware addresses
of members' devices, a customer's vehicle number, the last digits of a card; and tables that
only look personal (vehicles of a fleet that come again in many rows, a fleet list without
keepers, flats on offer with their agent named late, one payer's account in every row of a
transfer batch, prices under a guest's name, dishes marked vegan). The rules were changed while
looking at these tables: this part is tuned on, not held out (split.tsv: part "fifth").

Same labelling as ../generate.py, whose word lists and value makers it uses; own seed.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import generate as g  # noqa: E402  (the first corpus's generator, for its word lists)

g.rnd.seed(5050)
pick = g.pick
rnd = g.rnd
C = g.C
Person = g.Person

BLOOD = ["0 Rh+", "0 Rh-", "A Rh+", "A Rh-", "B Rh+", "B Rh-", "AB Rh+", "AB Rh-", "A pos",
         "0 neg", "B positiv", "AB negativ"]
CODES = ["M54.5", "M17.1", "J06.9", "I10.00", "E11.9", "S83.2", "F32.1", "K21.0", "R51.0",
         "M75.1"]


def iban():
    bban = f"{rnd.randint(10**7, 10**8 - 1)}{rnd.randint(0, 10**10 - 1):010d}"
    check = 98 - int(bban + "131400") % 97
    return f"DE{check:02d}{bban}"


def initials(person):
    return (person.first[0] + person.last.split()[-1][0]).upper()


def keyed(make):
    """A value per person, the same wherever that person comes again."""
    seen = {}

    def value(person):
        return seen.setdefault(id(person), make())
    return value


def recurring(lang, size):
    people = [Person(lang) for _ in range(size)]
    return lambda r: people[(r * 7 + rnd.randint(0, 2)) % size]


def fam_blood_drive(lang):
    donor = recurring(lang, 45)
    cache = {}

    def d(r):
        return cache.setdefault(r, donor(r))
    number = keyed(lambda: f"BS{rnd.randint(1000000, 9999999)}")
    return [
        C("Termin", "Session", False, "event-date", lambda r: g.date(lang, 2025, 2026)),
        C("Spender-Nr.", "Donor no.", True, "person-identifier", lambda r: number(d(r))),
        C("Name", "Donor", True, "name", lambda r: d(r).styled("reversed")),
        C("Blutgruppe", "Blood group", True, "health", lambda r: pick(BLOOD)),
        C("Blutdruck", "Blood pressure", True, "health",
          lambda r: f"{rnd.randint(100, 170)}/{rnd.randint(60, 99)}"),
        C("Hb", "Hb", True, "health", lambda r: f"{rnd.uniform(11, 17):.1f}"),
        C("Hinweis", "Note", True, "health",
          lambda r: pick(["", "", "", "Hb zu niedrig", "Antibiotika bis Monatsende",
                          "Allergie gegen Pflaster", "krank, neuer Termin"] if lang == "de" else
                         ["", "", "", "low Hb, deferred", "on antibiotics", "plaster allergy",
                          "sick, rebooked"])),
        C("Menge (ml)", "Volume (ml)", False, "number", lambda r: pick(["500", "450", ""])),
    ]


def fam_lab_lines(lang):
    patient = recurring(lang, 30)
    cache = {}

    def p(r):
        return cache.setdefault(r, patient(r))
    number = keyed(lambda: str(rnd.randint(1000000, 9999999)))
    born = keyed(lambda: f"{rnd.randint(1940, 2010)}-{rnd.randint(1, 12):02d}-{rnd.randint(1, 28):02d}")
    staff = [Person(lang) for _ in range(4)]
    return [
        C("Probe", "Sample", False, "order-number", lambda r: f"P{rnd.randint(10**8, 10**9 - 1)}"),
        C("Patient", "Patient", True, "person-identifier", lambda r: number(p(r))),
        C("Geburtsdatum", "Date of birth", True, "birth-date", lambda r: born(p(r))),
        C("Diagnose", "Diagnosis", True, "health", lambda r: pick(CODES)),
        C("Test", "Test", False, "status", lambda r: pick(["CRP", "TSH", "HBA1C", "FERR"])),
        C("Eingang", "Received", False, "event-date", lambda r: g.timestamp(2026, 2026)),
        C("Kürzel", "Initials", True, "staff-role", lambda r: initials(pick(staff))),
    ]


def fam_removals(lang):
    crew = [initials(Person(lang)) for _ in range(6)]
    vans = [f"{pick(['B', 'HH', 'M', 'K'])}-{pick(['AB', 'XY', 'KL'])} {rnd.randint(100, 9999)}"
            for _ in range(3)]
    return [
        C("Auftrag", "Job", False, "order-number", lambda r: f"U-{rnd.randint(10000, 99999)}"),
        C("Kunde", "Customer", True, "name", lambda r: Person(lang).styled("reversed")),
        C("Von", "From", True, "address", lambda r: g.street(lang)),
        C("Team", "Crew", True, "staff-role",
          lambda r: "/".join(rnd.sample(crew, rnd.randint(2, 4)))),
        C("Fahrzeug", "Van", False, "fleet-plate", lambda r: pick(vans)),
        C("Preis", "Price", False, "amount", lambda r: g.amount(300, 3000, lang)),
    ]


def fam_race_results(lang):
    athlete = recurring(lang, 40)
    cache = {}

    def a(r):
        return cache.setdefault(r, athlete(r))
    bib = keyed(lambda: str(rnd.randint(100, 450)))
    age = keyed(lambda: pick(["M30", "M35", "M40", "W35", "W40", "W45", "M50", "WU18", "MU20",
                              "M55", "W50"]))
    return [
        C("Startnr", "Bib", True, "person-identifier", lambda r: bib(a(r))),
        C("Name", "Athlete", True, "name", lambda r: a(r).styled("reversed")),
        C("Jg.", "YOB", True, "year-of-birth", lambda r: str(a(r).year)),
        C("AK", "Age group", True, "age-class", lambda r: age(a(r))),
        C("Disziplin", "Event", False, "status",
          lambda r: pick(["100 m", "Weitsprung", "Kugel"] if lang == "de"
                         else ["100 m", "Long jump", "Shot put"])),
        C("Leistung", "Result", False, "number", lambda r: f"{rnd.uniform(10, 60):.2f}"),
        C("Platz", "Place", False, "number", lambda r: str(rnd.randint(1, 12))),
    ]


def fam_school_roll(lang):
    return [
        C("Klasse", "Form", False, "status", lambda r: f"{rnd.randint(5, 10)}{pick('abc')}"),
        C("Name", "Surname", True, "name", lambda r: Person(lang).last),
        C("Vorname", "First name", True, "name", lambda r: Person(lang).first),
        C("Pronomen", "Pronouns", True, "attribute",
          lambda r: pick(["sie/ihr", "er/ihm", "they/them"] if lang == "de"
                         else ["she/her", "he/him", "they/them"])),
        C("Erstsprache", "First language", True, "attribute",
          lambda r: pick(["Deutsch", "Türkisch", "Arabisch", "Polnisch", "Russisch"]
                         if lang == "de" else ["English", "Polish", "Arabic", "Turkish", "Urdu"])),
        C("Religion", "Religion", True, "attribute",
          lambda r: pick(["ev.", "rk.", "islam.", "Werte u. Normen", "Ethik"])),
        C("Allergien", "Allergies", True, "health",
          lambda r: pick(["", "", "", "", "Nussallergie", "Laktoseintoleranz", "Asthma"]
                         if lang == "de" else ["", "", "", "", "nut allergy", "lactose intolerance",
                                               "asthma"])),
        C("Bus", "Bus", False, "number", lambda r: str(rnd.randint(1, 40))),
    ]


def fam_web_customers(lang):
    return [
        C("Kd.-Nr.", "Customer no.", True, "person-identifier",
          lambda r: str(rnd.randint(10**7, 10**8 - 1))),
        C("Name", "Name", True, "name", lambda r: Person(lang).full()),
        C("PLZ", "Postcode", True, "postcode", lambda r: g.postcode(lang)),
        C("Ort", "Town", True, "town", lambda r: g.town(lang)),
        C("Land", "Country", True, "country",
          lambda r: pick(["DE", "DE", "DE", "AT", "CH"] if lang == "de" else ["GB", "GB", "IE"])),
        C("Umsatz", "Revenue", False, "amount", lambda r: g.amount(10, 900, lang)),
    ]


def fam_donations(lang):
    return [
        C("Eingang", "Received", False, "event-date", lambda r: g.date(lang, 2025, 2026)),
        C("Spender", "Donor", True, "name", lambda r: Person(lang).full()),
        C("PLZ", "Postcode", True, "postcode", lambda r: pick(["", g.postcode("de")])),
        C("Betrag", "Amount", False, "amount", lambda r: g.amount(5, 500, lang)),
        C("Zweck", "Purpose", False, "status", lambda r: pick(["allgemein", "Projekt", "Nothilfe"])),
    ]


def fam_desk_checkins(lang):
    member = recurring(lang, 35)
    cache = {}

    def m(r):
        return cache.setdefault(r, member(r))
    code = keyed(lambda: f"M-{rnd.randint(100, 999):05d}")

    def mac():
        return ":".join(f"{rnd.randint(0, 255):02X}" for _ in range(6))
    device = keyed(mac)
    badge = keyed(lambda: ":".join(f"{rnd.randint(0, 255):02X}" for _ in range(pick([4, 7]))))
    return [
        C("Zeit", "Time", False, "event-date", lambda r: g.timestamp(2026, 2026)),
        C("Mitglied", "Member", True, "person-identifier", lambda r: code(m(r))),
        C("Name", "Name", True, "name", lambda r: m(r).full()),
        C("Karte", "Badge", True, "device-identifier", lambda r: badge(m(r))),
        C("Gerät", "Device", True, "device-identifier", lambda r: device(m(r))),
        C("Raum", "Room", False, "status", lambda r: pick(["Raum 1", "Raum 2", "Lounge"])),
    ]


def fam_repairs(lang):
    def vin():
        return "".join(pick("ABCDEFGHJKLMNPRSTUVWXYZ0123456789") for _ in range(8)) + \
            f"{rnd.randint(100000, 999999)}"
    return [
        C("Auftrag", "Job card", False, "order-number", lambda r: f"A{rnd.randint(10000, 99999)}"),
        C("Kunde", "Customer", True, "name", lambda r: Person(lang).styled("reversed")),
        C("FIN", "VIN", True, "vehicle-identifier", lambda r: "WF0" + vin()),
        C("Karte", "Card", True, "bank-details",
          lambda r: pick(["", f"**** {rnd.randint(0, 9999):04d}", f"XXXX-{rnd.randint(0, 9999):04d}"])),
        C("Arbeiten", "Work", False, "subject",
          lambda r: pick(["Ölwechsel", "Bremsen vorne", "Inspektion"] if lang == "de"
                         else ["Oil change", "Front brakes", "Service"])),
        C("Betrag", "Amount", False, "amount", lambda r: g.amount(80, 2500, lang)),
    ]


def fam_dog_register(lang):
    return [
        C("Marke", "Tag", True, "person-identifier", lambda r: f"{rnd.randint(24, 26)}-{r + 1:04d}"),
        C("Halter", "Keeper", True, "name", lambda r: Person(lang).full()),
        C("Straße", "Street", True, "street",
          lambda r: g.street(lang).rsplit(" ", 1)[0] if lang == "de" else
          g.street(lang).split(" ", 1)[1]),
        C("Nr.", "No.", True, "house-number", lambda r: f"{rnd.randint(1, 120)}{pick(['', '', 'a'])}"),
        C("PLZ", "Postcode", True, "postcode", lambda r: g.postcode(lang)),
        C("Ort", "Town", True, "town", lambda r: g.town(lang)),
        C("Rasse", "Breed", False, "status", lambda r: pick(["Mischling", "Pudel", "Dackel"])),
    ]


def fam_fleet_list(lang):
    return [
        C("Kennzeichen", "Registration", False, "fleet-plate",
          lambda r: f"{pick(['H', 'HB', 'OL'])}-{pick(['AB', 'K', 'LM'])} {rnd.randint(10, 9999)}"),
        C("Hersteller", "Make", False, "status", lambda r: pick(["VW", "Ford", "Opel"])),
        C("Modell", "Model", False, "status", lambda r: pick(["Caddy", "Transit", "Vivaro"])),
        C("Erstzulassung", "First registered", False, "event-date", lambda r: g.date(lang, 2015, 2025)),
        C("km", "Mileage", False, "number", lambda r: str(rnd.randint(1000, 250000))),
        C("Standort", "Depot", False, "site", lambda r: pick(["Zentrale", "Lager Nord", "Werk 2"])),
    ]


def fam_flats_on_offer(lang):
    agents = [Person(lang) for _ in range(4)]
    return [
        C("Objekt-Nr.", "Listing no.", False, "order-number", lambda r: f"W-{rnd.randint(1000, 9999)}"),
        C("Straße", "Street", False, "property-address", lambda r: g.street(lang)),
        C("PLZ", "Postcode", False, "property-address", lambda r: g.postcode(lang)),
        C("Ort", "Town", False, "property-address", lambda r: g.town(lang)),
        C("Zimmer", "Rooms", False, "number", lambda r: str(rnd.randint(1, 5))),
        C("Miete", "Rent", False, "amount", lambda r: g.amount(400, 2000, lang)),
        C("Makler", "Agent", True, "staff-role", lambda r: pick(agents).full()),
    ]


def fam_salary_batch(lang):
    payer = iban()
    return [
        C("Empfänger", "Payee", True, "name", lambda r: Person(lang).full()),
        C("IBAN", "IBAN", True, "bank-details",
          lambda r: iban()),
        C("Betrag", "Amount", False, "amount", lambda r: g.amount(1500, 6000, lang)),
        C("Auftraggeber-IBAN", "Payer IBAN", False, "org-iban", lambda r: payer),
    ]


def fam_canteen(lang):
    return [
        C("Datum", "Date", False, "event-date", lambda r: g.date(lang, 2026, 2026)),
        C("Gericht", "Dish", False, "product",
          lambda r: pick(["Gemüsecurry (vegan)", "Schnitzel", "Linsensuppe, vegetarisch"]
                         if lang == "de" else ["Veg curry (vegan)", "Fish and chips", "Lentil soup"])),
        C("Allergene", "Allergens", False, "status", lambda r: pick(["A,C,G", "G", "A", ""])),
        C("Preis Gast", "Guest price", False, "amount", lambda r: g.amount(3, 9, lang)),
        C("Portionen", "Portions", False, "number", lambda r: str(rnd.randint(20, 400))),
    ]


FAMILIES = {
    "blood_drive": fam_blood_drive, "lab_lines": fam_lab_lines, "removals": fam_removals,
    "race_results": fam_race_results, "school_roll": fam_school_roll,
    "web_customers": fam_web_customers, "donations": fam_donations,
    "desk_checkins": fam_desk_checkins, "repairs": fam_repairs, "dog_register": fam_dog_register,
    "fleet_list": fam_fleet_list, "flats_on_offer": fam_flats_on_offer,
    "salary_batch": fam_salary_batch, "canteen": fam_canteen,
}


def main():
    g.write_part(sys.argv[1] if len(sys.argv) > 1 else HERE, FAMILIES, "fifth")


if __name__ == "__main__":
    main()
