#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""A sixth part for the personal-data hints, written for the fifth round of tuning: the staff
who handled a record by their user names alone (no column names them) or by a doctor's short
name ("Dr. Ke"), a team of readers who share a family name, couples in one cell ("Anna Weber /
Jonas Weber"), confession as church registers and payrolls write it ("ev.-luth.", "--"), wage
tax classes in Roman numerals, a survey's age bands ("18-24", "65+") beside a respondent's
number, a reader's card number that comes again with every loan, births written "yyyymmdd" and
years of birth under numbered spare fields ("Feld 7"), and notes of illness, cures and dental
findings; and tables that only look personal (a clinic's departments named for illnesses, a toy
catalogue by age band, firms named for their partners). The rules were changed while looking at
these tables: this part is tuned on, not held out (split.tsv: part "sixth").

Same labelling as ../generate.py, whose word lists and value makers it uses; own seed.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import generate as g  # noqa: E402  (the first corpus's generator, for its word lists)

g.rnd.seed(6060)
pick = g.pick
rnd = g.rnd
C = g.C
Person = g.Person


def keyed(make):
    """A value per person, the same wherever that person comes again."""
    seen = {}

    def value(person):
        return seen.setdefault(id(person), make())
    return value


def recurring(lang, size):
    people = [Person(lang) for _ in range(size)]
    return lambda r: people[(r * 7 + rnd.randint(0, 2)) % size]


def fam_lab_validation(lang):
    staff = [Person(lang) for _ in range(5)]
    logins = [pick([s.styled("login"), g.fold(s.first[0] + "." + s.last.split()[-1]).lower()])
              for s in staff]
    return [
        C("Auftragsnr.", "Request no.", False, "order-number",
          lambda r: f"L{rnd.randint(10**6, 10**7 - 1)}"),
        C("Geschlecht", "Sex", True, "attribute", lambda r: pick(["w", "m"] if lang == "de"
                                                                  else ["f", "m"])),
        C("Analyt", "Analyte", False, "status", lambda r: pick(["CRP", "TSH", "K", "NA", "HB"])),
        C("Ergebnis", "Result", True, "health", lambda r: f"{rnd.uniform(0.1, 150):.1f}"),
        C("Freigabe durch", "Released by", True, "staff-role", lambda r: pick(logins)),
    ]


def fam_practice_book(lang):
    doctors = [f"Dr. {Person(lang).last[:2]}" for _ in range(3)] + ["AB", "MT"]
    return [
        C("Datum", "Date", False, "event-date", lambda r: g.date(lang, 2026, 2026)),
        C("Patient", "Patient", True, "name", lambda r: Person(lang).styled("reversed")),
        C("Anlass", "Reason", True, "health",
          lambda r: pick(["Impfung", "Wundkontrolle", "Blutdruck messen", "Fieber seit 3 Tagen",
                          "Krankmeldung"] if lang == "de" else
                         ["vaccination", "blood pressure check", "sick note", "fever",
                          "injury, left knee"])),
        C("Behandler", "Seen by", True, "staff-role", lambda r: pick(doctors)),
        C("Dauer", "Minutes", False, "number", lambda r: pick(["10", "15", "20", "30"])),
    ]


def fam_meter_round(lang):
    family = Person(lang).last
    readers = [f"{Person(lang).first} {family}" for _ in range(2)] + \
              [Person(lang).full() for _ in range(2)]
    return [
        C("Zählernr.", "Meter no.", False, "device-number",
          lambda r: f"Z{rnd.randint(10**6, 10**7 - 1)}"),
        C("Bewohner", "Occupant", True, "name", lambda r: Person(lang).full()),
        C("Stand", "Reading", False, "number", lambda r: str(rnd.randint(1000, 60000))),
        C("Abgelesen am", "Read on", False, "event-date", lambda r: g.date(lang, 2025, 2026)),
        C("Abgelesen von", "Read by", True, "staff-role", lambda r: pick(readers)),
    ]


def fam_allotments(lang):
    def tenant(r):
        p = Person(lang)
        if rnd.random() < 0.3:
            q = Person(lang)
            joint = pick([" / ", " & "]) if lang == "de" else pick([" / ", " and "])
            return f"{p.full()}{joint}{q.first} {p.last}"
        return p.full()
    return [
        C("Garten", "Plot", False, "number", lambda r: f"{r + 1:03d}"),
        C("Pächter", "Tenant", True, "name", tenant),
        C("Fläche", "Area", False, "number", lambda r: str(rnd.randint(200, 450))),
        C("Telefon", "Phone", True, "phone", lambda r: g.phone(lang)),
        C("Seit", "Since", False, "event-date", lambda r: g.date(lang, 1995, 2025)),
    ]


def fam_parish(lang):
    return [
        C("Name", "Surname", True, "name", lambda r: Person(lang).last),
        C("Vorname", "First name", True, "name", lambda r: Person(lang).first),
        C("Konfession", "Denomination", True, "attribute",
          lambda r: pick(["ev.-luth.", "ev.-ref.", "ev.", "röm.-kath.", "ev.-luth."])),
        C("Straße", "Street", True, "address", lambda r: g.street(lang)),
        C("Ort", "Town", True, "town", lambda r: g.town(lang)),
    ]


def fam_payroll(lang):
    return [
        C("Pers.-Nr.", "Staff no.", True, "person-identifier",
          lambda r: str(rnd.randint(10000, 99999))),
        C("Name", "Name", True, "name", lambda r: Person(lang).styled("reversed")),
        C("Steuerkl.", "Tax cl.", True, "attribute",
          lambda r: pick(["I", "I", "III", "IV", "V", "II"])),
        C("KiSt", "Church tax", True, "attribute", lambda r: pick(["--", "--", "--", "ev", "rk"])),
        C("Brutto", "Gross", False, "amount", lambda r: g.amount(1800, 7000, lang)),
    ]


def fam_opinion_poll(lang):
    return [
        C("Teilnehmer-ID", "Respondent", True, "person-identifier",
          lambda r: f"T{rnd.randint(10**6, 10**7 - 1)}"),
        C("Alter (Gruppe)", "Age band", True, "age-class",
          lambda r: pick(["18-24", "25-34", "35-44", "45-54", "55-64", "65+"])),
        C("Bundesland", "Region", False, "region", lambda r: pick(["Nord", "Süd", "Ost", "West"])),
        C("Frage 1", "Q1", False, "score", lambda r: str(rnd.randint(1, 5))),
        C("Frage 2", "Q2", False, "score", lambda r: str(rnd.randint(1, 5))),
    ]


def fam_reader_loans(lang):
    reader = recurring(lang, 25)
    card = keyed(lambda: f"{rnd.randint(10**7, 10**8 - 1)}")
    return [
        C("Leser-Ausweis", "Reader card", True, "person-identifier",
          lambda r: card(reader(r))),
        C("Medium", "Item", False, "product",
          lambda r: pick(["Momo", "Der Vorleser", "Faust", "Krabat", "Emil"])),
        C("Rückgabe", "Due", False, "event-date", lambda r: g.date(lang, 2026, 2026)),
        C("Verlängert", "Renewed", False, "number", lambda r: pick(["0", "1", "2"])),
    ]


def fam_core_banking(lang):
    def born(r):
        return f"{rnd.randint(1940, 2004)}{rnd.randint(1, 12):02d}{rnd.randint(1, 28):02d}"
    return [
        C("Kontonr.", "Account", True, "person-identifier",
          lambda r: str(rnd.randint(10**9, 10**10 - 1))),
        C("Name", "Name", True, "name", lambda r: Person(lang).styled("reversed")),
        C("Feld 7", "Field7", True, "birth-date", born),
        C("Wert 2", "Value2", True, "year-of-birth", lambda r: str(rnd.randint(1940, 2004))),
        C("Saldo", "Balance", False, "amount", lambda r: g.amount(-500, 20000, lang)),
    ]


def fam_absence_log(lang):
    return [
        C("Mitarbeiter", "Employee", True, "name", lambda r: Person(lang).full()),
        C("Von", "From", False, "event-date", lambda r: g.date(lang, 2026, 2026)),
        C("Grund", "Reason", True, "health",
          lambda r: pick(["Urlaub", "Urlaub", "Krankheit", "Fortbildung", "Kur", "Krankheit"]
                         if lang == "de" else ["holiday", "holiday", "sick", "training",
                                               "illness", "sick"])),
        C("Tage", "Days", False, "number", lambda r: str(rnd.randint(1, 15))),
    ]


def fam_dental_recall(lang):
    return [
        C("Patient", "Patient", True, "name", lambda r: Person(lang).full()),
        C("Letzter Besuch", "Last visit", False, "event-date", lambda r: g.date(lang, 2024, 2026)),
        C("Befundnotiz", "Chart note", True, "health",
          lambda r: pick(["Karies 16", "Parodontitis", "Implantat 46", "Zahnfleisch entzündet",
                          "Bruxismus", ""] if lang == "de" else
                         ["caries 16", "gum disease", "implant 46", "bruxism", "", "fracture 21"])),
        C("Recall", "Recall", False, "status", lambda r: pick(["3 Mon.", "6 Mon.", "12 Mon."])),
    ]


def fam_clinic_hours(lang):
    return [
        C("Ambulanz", "Clinic", False, "department",
          lambda r: pick(["Diabetes", "Fracture Clinic", "Dermatology", "ENT", "Cardiology"])),
        C("Tag", "Day", False, "status", lambda r: pick(["Mo", "Di", "Mi", "Do", "Fr"])),
        C("Beginn", "Opens", False, "time", lambda r: pick(["08:00", "09:30", "13:00"])),
        C("Räume", "Rooms", False, "number", lambda r: str(rnd.randint(1, 9))),
    ]


def fam_toy_catalogue(lang):
    return [
        C("Artikel", "Item", False, "product",
          lambda r: pick(["Holzeisenbahn", "Puzzle 100", "Bausteine", "Kaufladen"])),
        C("Altersgruppe", "Ages", False, "status", lambda r: pick(["3-6", "6-10", "10-14", "14+"])),
        C("Preis", "Price", False, "amount", lambda r: g.amount(5, 90, lang)),
        C("Lager", "Stock", False, "number", lambda r: str(rnd.randint(0, 400))),
    ]


def fam_law_firms(lang):
    return [
        C("Kanzlei", "Firm", False, "org-name",
          lambda r: f"{Person(lang).last} & {pick(['Partner', 'Kollegen', 'Söhne'])}"),
        C("Ort", "Town", False, "town", lambda r: g.town(lang)),
        C("Zentrale", "Switchboard", False, "org-phone", lambda r: g.company_phone(lang)),
        C("Anwälte", "Lawyers", False, "number", lambda r: str(rnd.randint(2, 60))),
    ]


FAMILIES = {
    "lab_validation": fam_lab_validation, "practice_book": fam_practice_book,
    "meter_round": fam_meter_round, "allotments": fam_allotments, "parish": fam_parish,
    "payroll": fam_payroll, "opinion_poll": fam_opinion_poll, "reader_loans": fam_reader_loans,
    "core_banking": fam_core_banking, "absence_log": fam_absence_log,
    "dental_recall": fam_dental_recall, "clinic_hours": fam_clinic_hours,
    "toy_catalogue": fam_toy_catalogue, "law_firms": fam_law_firms,
}


def main():
    g.write_part(sys.argv[1] if len(sys.argv) > 1 else HERE, FAMILIES, "sixth")


if __name__ == "__main__":
    main()
