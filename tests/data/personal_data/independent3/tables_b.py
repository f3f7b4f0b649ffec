# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Tables 29-57: catalogues, statistics, measurements, fleet, clubs, trades."""

import datetime as dt

from common import (Person, de_mobile, de_landline, iban_de, iban_at, kv_number, rdate, de_date, de_num,
                    de_num_plain, hhmm, plate, vin, ean13, COMPANIES, EN_COMPANIES, uk_mobile, TOWNS, STREETS)
from tables_a import T, staff

D0, D1 = dt.date(2023, 1, 1), dt.date(2024, 12, 31)


def preisliste(r):
    """preisliste_ersatzteile_2025.txt"""
    cols = [("", 0, "product_no"), ("", 0, "product"), ("", 0, "unit"), ("", 0, "amount"), ("", 0, "amount"),
            ("", 0, "quantity"), ("", 0, "category"), ("", 0, "ean")]
    parts = ["Dichtung 12x2", "Kugellager 6204", "Keilriemen SPA 1250", "Filterpatrone F7", "Schraube M8x40 A2",
             "Magnetventil 24V", "Sensor PT100", "Kabelbinder 200mm"]
    rows = []
    for i in range(r.randint(150, 300)):
        p = r.uniform(0.2, 480)
        rows.append([f"ET-{r.randint(10000, 99999)}", r.choice(parts), r.choice(["Stk", "VE 10", "VE 100", "m"]),
                     de_num_plain(p), de_num_plain(p * 0.82), str(r.choice([1, 5, 10, 50])),
                     r.choice(["A", "B", "C"]), ean13(r)])
    return T("txt", "tab", "utf-8", False, "Machine parts dealer: price list (no header)", cols, rows)


def filialverzeichnis(r):
    """filialverzeichnis.xlsx"""
    cols = [("Filial-Nr.", 0, "branch_no"), ("Filiale", 0, "branch_name"), ("Straße", 0, "org_street"),
            ("PLZ", 0, "org_postcode"), ("Ort", 0, "org_town"), ("Telefon", 0, "org_phone"), ("E-Mail", 0, "shared_mailbox"),
            ("Leitung", 1, "staff_name"), ("Mo-Fr", 0, "time"), ("Sa", 0, "time")]
    rows = []
    for i in range(r.randint(30, 60)):
        plz2, town = r.choice(TOWNS)
        p = Person(r)
        rows.append([100 + i, f"Filiale {town} {r.choice(['Mitte', 'Nord', 'Süd', 'Bahnhof', 'Center'])}",
                     f"{r.choice(STREETS)} {r.randint(1, 80)}", f"{plz2}{r.randint(0, 999):03d}", town, de_landline(r),
                     f"filiale{100 + i}@baeckerei-sonnenkorn.example", p.full, "06:30-18:30",
                     r.choice(["07:00-13:00", "07:00-14:00", "geschlossen"])])
    return T("xlsx", "-", "utf-8", True, "Bakery chain: branch directory with branch managers", cols, rows,
             strings="inline", sheet="Filialen")


def lieferanten(r):
    """lieferanten_stamm.csv"""
    cols = [("Lief.-Nr.", 0, "supplier_no"), ("Firma", 0, "org_name"), ("Straße", 0, "org_street"), ("PLZ", 0, "org_postcode"),
            ("Ort", 0, "org_town"), ("USt-IdNr.", 0, "vat_id"), ("IBAN", 0, "org_iban"), ("Zentrale", 0, "org_phone"),
            ("Ansprechpartner", 1, "full_name"), ("Mobil AP", 1, "mobile"), ("Zahlungsziel", 0, "terms")]
    rows = []
    for i in range(r.randint(40, 80)):
        plz2, town = r.choice(TOWNS)
        p = Person(r)
        rows.append([f"L{70000 + i * 5}", r.choice(COMPANIES + ["Kühn Verpackung GmbH", "Sauer Metallbau KG", "Frische Ernte eG"]),
                     f"{r.choice(['Industriestraße', 'Gewerbering', 'Hafenstraße', 'Im Gewerbepark'])} {r.randint(1, 60)}",
                     f"{plz2}{r.randint(0, 999):03d}", town, f"DE{r.randint(100000000, 999999999)}", iban_de(r), de_landline(r, 2),
                     f"{p.salutation} {p.family}" if r.random() < 0.5 else p.full, de_mobile(r) if r.random() < 0.75 else "",
                     r.choice(["14 Tage 2%", "30 Tage netto", "sofort"])])
    return T("csv", "|", "utf-8", True, "Wholesaler: supplier master data with contact persons", cols, rows)


def bevoelkerung(r):
    """bevoelkerung_gemeinden_2023.csv"""
    cols = [("", 0, "region"), ("", 0, "code"), ("", 0, "year"), ("", 0, "count"), ("", 0, "count"), ("", 0, "count"),
            ("", 0, "count"), ("", 0, "count"), ("", 0, "count")]
    names = ["Altheim", "Ebersdorf", "Neukirchen", "Lindau-Nord", "Rothenbach", "Wiesental", "Bergheim", "Kleinfeld",
             "Oberau", "Hohenstein", "Mühlhausen", "Steinbach", "Wolfsried", "Eichstetten"]
    rows = []
    for n in names:
        for y in (2021, 2022, 2023):
            tot = r.randint(1200, 60000)
            m = int(tot * r.uniform(0.47, 0.51))
            rows.append([n, f"06{r.randint(100, 999)}{r.randint(100, 999)}", str(y), str(tot), str(m), str(tot - m),
                         str(int(tot * r.uniform(0.14, 0.2))), str(int(tot * r.uniform(0.18, 0.3))), str(int(tot * 0.008))])
    return T("csv", ";", "utf-8", False, "Statistics office: population by municipality and year (no header)", cols, rows)


def bodenproben(r):
    """bodenproben_messreihe.tsv"""
    cols = [("probe", 0, "sample_no"), ("tiefe_cm", 0, "measure"), ("ph", 0, "measure"), ("n_mg_kg", 0, "measure"),
            ("p_mg_kg", 0, "measure"), ("k_mg_kg", 0, "measure"), ("lat", 0, "coordinate"), ("lon", 0, "coordinate"),
            ("datum", 0, "date"), ("bearb", 1, "staff_initials")]
    techs = ["JK", "MS", "AL", "TN"]
    rows = []
    for i in range(r.randint(120, 260)):
        rows.append([f"BP24-{i:04d}", str(r.choice([10, 30, 60, 90])), f"{r.uniform(4.2, 7.8):.2f}", f"{r.uniform(2, 80):.1f}",
                     f"{r.uniform(5, 120):.1f}", f"{r.uniform(40, 400):.1f}", f"{r.uniform(51.2, 51.6):.5f}",
                     f"{r.uniform(9.3, 9.9):.5f}", str(rdate(r, dt.date(2024, 3, 1), dt.date(2024, 6, 30))), r.choice(techs)])
    return T("tsv", "tab", "utf-8", True, "Soil science lab: measurement series with technician initials", cols, rows)


def busfahrplan(r):
    """fahrplan_linie_12.csv"""
    stops = ["Hauptbahnhof", "Heinrich-Heine-Straße", "Rathaus", "Sophie-Scholl-Platz", "Klinikum", "Anne-Frank-Schule",
             "Friedhof", "Am Mühlbach", "Gewerbegebiet Nord", "Wendeschleife Kleinfeld"]
    cols = [("Fahrt", 0, "code"), ("Tagesart", 0, "category")] + [(s, 0, "time") for s in stops[:6]]
    rows = []
    for k in range(r.randint(40, 70)):
        t = 300 + k * r.choice([15, 20, 20, 30])
        row = [f"12-{k + 1:03d}", r.choice(["Mo-Fr", "Sa", "So/Feiertag"])]
        for j in range(6):
            row.append(hhmm(t % 1440))
            t += r.randint(2, 5)
        rows.append(row)
    return T("csv", ",", "utf-8", True, "Public transport: bus timetable (stops named after people)", cols, rows)


def zahnarzt_recall(r):
    """zahnarzt_recall.csv"""
    cols = [("Pat.-Nr.", 1, "patient_no"), ("Name", 1, "full_name"), ("Geb.", 1, "birthdate"), ("letzte PZR", 0, "date"),
            ("Befund", 1, "health_text"), ("Kasse", 0, "org_name"), ("Tel.", 1, "phone"), ("Recall", 0, "date")]
    rows = []
    for i in range(r.randint(100, 200)):
        p = Person(r, min_age=4, max_age=90)
        last = rdate(r, dt.date(2023, 6, 1), dt.date(2024, 6, 1))
        rows.append([str(r.randint(1000, 19999)), f"{p.family}, {p.given}", de_date(p.birth), de_date(last),
                     r.choice(["Parodontitis", "kariesfrei", "Bruxismus, Schiene", "Implantat 36", "Gingivitis",
                               "Brücke 14-16", "Angstpatient, Sedierung", "Zahnfleischbluten"]),
                     r.choice(["AOK", "TK", "BARMER", "privat", "IKK classic"]), de_landline(r) if r.random() < 0.5 else de_mobile(r),
                     de_date(last + dt.timedelta(days=r.choice([182, 365])))])
    return T("csv", ",", "cp1252", True, "Dental practice: recall list for hygiene appointments", cols, rows, crlf=True)


def physio_verordnungen(r):
    """physio_verordnungen.xlsx"""
    cols = [("VO-Nr.", 0, "order_no"), ("Patient", 1, "full_name"), ("Versichertennr.", 1, "insurance_no"),
            ("ICD-10", 1, "health"), ("Heilmittel", 1, "health"), ("Anzahl", 0, "count"), ("verordnet von", 1, "staff_name"),
            ("ausgestellt", 0, "date"), ("Therapeut", 1, "staff_initials")]
    docs = [f"Dr. med. {p.family}" for p in staff(r, 6)]
    ther = [p.initials() for p in staff(r, 4)]
    rows = []
    for i in range(r.randint(80, 150)):
        p = Person(r)
        rows.append([f"VO{24000 + i}", p.full, kv_number(r), r.choice(["M54.5", "M75.1", "S83.5", "M17.1", "G81.1", "M51.2"]),
                     r.choice(["KG", "MT", "KG-ZNS", "MLD 45", "KG + Wärme"]), r.choice([6, 6, 10, 12]), r.choice(docs),
                     rdate(r, dt.date(2024, 1, 1), dt.date(2024, 6, 30)), r.choice(ther)])
    return T("xlsx", "-", "utf-8", True, "Physiotherapy: prescriptions with diagnosis codes", cols, rows, strings="shared",
             sheet="Verordnungen")


def kita_anwesenheit(r):
    """kita_anwesenheit_mai.txt"""
    cols = [("", 1, "full_name"), ("", 0, "category"), ("", 0, "date"), ("", 0, "time"), ("", 0, "time"),
            ("", 1, "full_name"), ("", 1, "free_text_person")]
    kids = [Person(r, min_age=1, max_age=6) for _ in range(30)]
    notes = ["", "", "", "", "Fieber 38,5 – Mutter informiert", "Mittagsschlaf kurz", "Neurodermitis, Creme aufgetragen",
             "", "Zecke entfernt, Eltern informiert", "wird ab Juni von Oma abgeholt", "Inhalation Asthma-Spray 12:00"]
    rows = []
    for day in range(1, 32):
        d = dt.date(2024, 5, day)
        if d.weekday() >= 5:
            continue
        for k in r.sample(kids, r.randint(8, 14)):
            q = Person(r)
            rows.append([k.full, r.choice(["Igel", "Füchse", "Eulen"]), de_date(d), hhmm(r.randint(420, 540)),
                         hhmm(r.randint(750, 1020)), r.choice(["Mutter", q.full, f"{'Oma' if q.female else 'Opa'} {q.given}", q.full, "Vater"]),
                         r.choice(notes)])
            if len(rows) >= 380:
                break
        if len(rows) >= 380:
            break
    return T("txt", "|", "utf-8", False, "Day-care centre: attendance with pick-up persons and notes (no header)", cols, rows)


def gym_checkins(r):
    """gym_checkins.csv"""
    cols = [("", 0, "event_no"), ("", 1, "member_no"), ("", 0, "datetime"), ("", 0, "site"), ("", 1, "card_no"),
            ("", 0, "status")]
    members = [(f"M{r.randint(100000, 999999)}", "".join(r.choice("0123456789ABCDEF") for _ in range(8))) for _ in range(70)]
    rows = []
    for i in range(r.randint(250, 399)):
        m = r.choice(members)
        rows.append([str(5550000 + i), m[0], f"2024-02-{r.randint(1, 29):02d} {r.randint(6, 22):02d}:{r.randint(0, 59):02d}",
                     r.choice(["Haupteingang", "Sauna", "Kursraum 2"]), m[1], r.choice(["OK", "OK", "OK", "DENIED_UNPAID"])])
    return T("csv", ",", "utf-8", False, "Gym: door access log (no header)", cols, rows)


def hr_abwesenheiten(r):
    """hr_abwesenheiten_2024.csv"""
    cols = [("Pers.-Nr.", 1, "employee_no"), ("Mitarbeiter/in", 1, "full_name"), ("Abteilung", 0, "department"),
            ("von", 0, "date"), ("bis", 0, "date"), ("Art", 1, "health"), ("Tage", 0, "count"), ("AU", 1, "health"),
            ("genehmigt", 1, "staff_initials")]
    emps = [(Person(r), 2000 + k * 7, r.choice(["Vertrieb", "Lager", "IT", "Buchhaltung"])) for k in range(40)]
    bosses = [p.initials() for p in staff(r, 4)]
    rows = []
    for i in range(r.randint(150, 260)):
        p, n, dept = r.choice(emps)
        a = rdate(r, dt.date(2024, 1, 1), dt.date(2024, 11, 30))
        days = r.randint(1, 15)
        art = r.choice(["Urlaub", "Urlaub", "Urlaub", "Krankheit", "Kind krank", "Kur/Reha", "Sonderurlaub", "Krankheit"])
        rows.append([str(n), f"{p.family}, {p.given}", dept, de_date(a),
                     de_date(a + dt.timedelta(days=days - 1)), art, str(days),
                     "ja" if art in ("Krankheit", "Kind krank", "Kur/Reha") and r.random() < 0.8 else "",
                     r.choice(bosses)])
    return T("csv", ";", "utf-8", True, "HR: absence records with sickness entries", cols, rows)


def schichtplan(r):
    """schichtplan_station4.tsv"""
    cols = [("Datum", 0, "date"), ("Schicht", 0, "shift"), ("Station", 0, "department"), ("MA", 1, "staff_initials"),
            ("Qualifikation", 0, "job_title"), ("Std", 0, "hours")]
    ma = [p.initials() + str(r.randint(1, 9)) if r.random() < 0.2 else p.initials() for p in staff(r, 16)]
    rows = []
    for day in range(1, 29):
        for s, h in (("F", "7,5"), ("S", "7,5"), ("N", "10")):
            for m in r.sample(ma, r.randint(2, 4)):
                rows.append([f"{day:02d}.04.2024", s, "Station 4 Innere", m, r.choice(["PFK", "PFK", "PFA", "Azubi", "PH"]), h])
    return T("tsv", "tab", "utf-8", True, "Hospital ward: duty roster", cols, rows[:390])


def telefonanlage(r):
    """telefonanlage_cdr.txt"""
    cols = [("", 0, "datetime"), ("", 1, "extension"), ("", 1, "phone"), ("", 0, "duration"), ("", 0, "code"),
            ("", 0, "code"), ("", 0, "amount")]
    exts = [str(r.randint(200, 299)) for _ in range(18)]
    rows = []
    for i in range(r.randint(200, 390)):
        rows.append([f"2024-08-{r.randint(1, 31):02d} {r.randint(7, 19):02d}:{r.randint(0, 59):02d}:{r.randint(0, 59):02d}",
                     r.choice(exts), (de_mobile(r) if r.random() < 0.6 else de_landline(r)).replace(" ", ""),
                     str(r.randint(0, 2400)), r.choice(["SIP1", "SIP2"]), r.choice(["16", "16", "17", "19"]),
                     f"{r.uniform(0, 1.2):.3f}"])
    return T("txt", "tab", "cp1252", False, "Law firm: telephone system call records (no header)", cols, rows)


def vereinsregister(r):
    """vereinsregister_auszug.csv"""
    cols = [("VR-Nr.", 0, "case_no"), ("Name des Vereins", 0, "org_name"), ("Sitz", 0, "org_town"),
            ("Eintragung", 0, "date"), ("Vorstand", 1, "full_name"), ("Zweck", 0, "category"), ("Status", 0, "status")]
    assoc = ["Förderverein Grundschule am Anger", "Tierschutz Nordhessen", "Kulturkreis Ebersdorf", "Freunde des Stadtparks",
             "Schützenverein 1898", "Imkerverein Altheim", "Elterninitiative Kita Sonnenblume", "Theatergruppe Rampenlicht"]
    rows = []
    for i in range(r.randint(60, 120)):
        ps = [Person(r) for _ in range(r.randint(1, 3))]
        rows.append([f"VR {r.randint(100, 4999)}", r.choice(assoc) + ("" if r.random() < 0.5 else f" {r.choice(['e.V.', 'e. V.'])}"),
                     r.choice(TOWNS)[1], de_date(rdate(r, dt.date(1950, 1, 1), D1)), "; ".join(p.full for p in ps),
                     r.choice(["Kultur", "Sport", "Bildung", "Tierschutz", "Soziales"]), r.choice(["aktiv", "aktiv", "gelöscht"])])
    return T("csv", ";", "utf-8", True, "Register court: extract of registered associations with board members", cols, rows)


def immobilien(r):
    """wohnungsangebote_makler.csv"""
    cols = [("Objekt-ID", 0, "listing_no"), ("Straße", 0, "property_street"), ("PLZ", 0, "property_postcode"),
            ("Ort", 0, "property_town"), ("Zimmer", 0, "count"), ("Fläche m²", 0, "measure"), ("Kaltmiete", 0, "amount"),
            ("Baujahr", 0, "year"), ("Energieklasse", 0, "category"), ("Makler", 1, "staff_name"), ("Makler-Mobil", 1, "mobile")]
    agents = [(p.full, de_mobile(r)) for p in staff(r, 5)]
    rows = []
    for i in range(r.randint(60, 120)):
        plz2, town = r.choice(TOWNS)
        a = r.choice(agents)
        rows.append([f"IM-{r.randint(10000, 99999)}", f"{r.choice(STREETS)} {r.randint(1, 90)}", f"{plz2}{r.randint(0, 999):03d}",
                     town, r.choice(["1", "2", "2,5", "3", "4"]), de_num_plain(r.uniform(28, 140), 1), de_num(r.uniform(350, 2200)),
                     str(r.randint(1900, 2023)), r.choice("ABCDEFGH"), a[0], a[1]])
    return T("csv", ",", "utf-8", True, "Estate agency: flats on offer with responsible agent", cols, rows)


def netzbetreiber(r):
    """netzeinspeisung_monat.xlsx"""
    cols = [("", 0, "region"), ("", 0, "month"), ("", 0, "count"), ("", 0, "measure"), ("", 0, "measure"),
            ("", 0, "measure"), ("", 0, "percent"), ("", 0, "date")]
    rows = []
    for reg in ["Netzgebiet Nord", "Netzgebiet Mitte", "Netzgebiet Süd", "Stadtnetz Altheim"]:
        for m in range(1, 13):
            pv = round(r.uniform(100, 9000), 1)
            rows.append([reg, f"2024-{m:02d}", r.randint(800, 9000), pv, round(r.uniform(50, 4000), 1), round(r.uniform(0, 900), 1),
                         round(r.uniform(0.1, 0.6), 4), dt.date(2024, m, 1)])
    return T("xlsx", "-", "utf-8", False, "Grid operator: monthly feed-in statistics by region (no header)", cols, rows,
             strings="inline", sheet="Einspeisung")


def radmarathon(r):
    """radmarathon_anmeldungen.csv"""
    cols = [("Startnr.", 1, "bib_no"), ("Vorname", 1, "given_name"), ("Nachname", 1, "family_name"), ("Jahrgang", 1, "birth_year"),
            ("Geschl.", 1, "gender"), ("Verein/Team", 0, "club"), ("Strecke", 0, "category"), ("Trikot", 0, "size"),
            ("Notfallkontakt", 1, "emergency_contact"), ("Notfallnummer", 1, "phone"), ("bezahlt", 0, "flag")]
    rows = []
    for i in range(r.randint(150, 330)):
        p = Person(r, min_age=16, max_age=80)
        q = Person(r)
        rows.append([str(1 + i), p.given, p.family, str(p.birth.year), "w" if p.female else "m",
                     r.choice(["RSC Altheim", "", "Team Kettenblatt", "RV Wiesental", "", "Cycling Crew Süd"]),
                     r.choice(["60 km", "120 km", "200 km"]), r.choice(["S", "M", "L", "XL", "XXL"]),
                     r.choice([q.full, f"{q.given} ({r.choice(['Ehefrau', 'Partner', 'Mutter', 'Bruder'])})", q.given]),
                     de_mobile(r, r.randint(0, 2)), r.choice(["ja", "ja", "nein"])])
    return T("csv", ";", "utf-8-sig", True, "Cycling marathon: entries with emergency contacts", cols, rows)


def it_konten(r):
    """ad_benutzer_export.csv"""
    cols = [("", 1, "login"), ("", 1, "full_name"), ("", 1, "email"), ("", 0, "department"), ("", 0, "last_login"),
            ("", 0, "flag"), ("", 0, "list"), ("", 0, "asset_no")]
    rows = []
    for i in range(r.randint(80, 160)):
        p = Person(r)
        login = (p.given[0] + p.family).lower().replace("ü", "ue").replace("ö", "oe").replace("ä", "ae").replace("ß", "ss")
        login = "".join(ch for ch in login if ch.isascii() and ch.isalnum())[:12]
        rows.append([login, f"{p.family}, {p.given}", f"{login}@firma.example.com", r.choice(["Vertrieb", "IT", "Einkauf", "Produktion"]),
                     f"2024-12-{r.randint(1, 20):02d} {r.randint(6, 18):02d}:{r.randint(0, 59):02d}", r.choice(["TRUE", "TRUE", "FALSE"]),
                     ";".join(r.sample(["GG_Alle", "GG_VPN", "GG_ERP", "GG_Admins", "GG_Drucker"], 2)), f"NB-{r.randint(1000, 9999)}"])
    return T("csv", ",", "utf-8", False, "IT department: directory user export (no header)", cols, rows)


def lagerbestand(r):
    """lagerbestand_standorte.txt"""
    cols = [("Artikel", 0, "product_no"), ("Bezeichnung", 0, "product"), ("Lagerort", 0, "site"), ("Fach", 0, "code"),
            ("Bestand", 0, "quantity"), ("Mindestbestand", 0, "quantity"), ("Einheit", 0, "unit"), ("Charge", 0, "code"),
            ("MHD", 0, "date")]
    rows = []
    for i in range(r.randint(150, 300)):
        rows.append([f"A{r.randint(100000, 999999)}", r.choice(["Mehl Type 550 25kg", "Zucker 1kg", "Hefe 500g", "Karton 40x30", "Etiketten Rolle"]),
                     r.choice(["Lager Nord", "Lager Süd", "Außenlager Hafen"]), f"{r.choice('ABCD')}-{r.randint(1, 30):02d}-{r.randint(1, 6)}",
                     str(r.randint(0, 900)), str(r.choice([10, 20, 50])), r.choice(["Sack", "Stk", "Kart"]), f"CH{r.randint(10000, 99999)}",
                     de_date(rdate(r, dt.date(2025, 1, 1), dt.date(2026, 6, 30)))])
    return T("txt", "|", "utf-8", True, "Bakery chain: stock per warehouse location", cols, rows)


def werkstatt(r):
    """kfz_werkstatt_auftraege.xlsx"""
    cols = [("Auftrag", 0, "order_no"), ("Kunde", 1, "full_name"), ("Kennzeichen", 1, "private_plate"), ("FIN", 1, "vin"),
            ("Modell", 0, "product"), ("km-Stand", 0, "measure"), ("Arbeiten", 0, "free_text_tech"), ("Monteur", 1, "staff_initials"),
            ("Betrag", 0, "amount"), ("EZ", 0, "registration_date")]
    mech = [p.initials() for p in staff(r, 4)]
    rows = []
    for i in range(r.randint(90, 180)):
        p = Person(r)
        rows.append([f"WA-{31000 + i}", f"{p.family}, {p.given}", plate(r), vin(r), r.choice(["Golf VII", "Astra K", "Fabia III", "Clio", "3er Touring"]),
                     r.randint(5000, 260000), r.choice(["Inspektion, Ölwechsel", "Bremsen VA erneuert", "HU/AU", "Reifenwechsel + Einlagerung",
                                                        "Zahnriemen", "Klimaservice"]), r.choice(mech), round(r.uniform(60, 2400), 2),
                     rdate(r, dt.date(2008, 1, 1), dt.date(2023, 12, 31))])
    return T("xlsx", "-", "utf-8", True, "Car repair shop: work orders of private customers", cols, rows, strings="shared",
             sheet="Aufträge")


def spenden(r):
    """spendenquittungen_2024.csv"""
    cols = [("", 1, "donor_no"), ("", 1, "full_name"), ("", 1, "address"), ("", 0, "amount"), ("", 0, "date"),
            ("", 0, "category"), ("", 0, "receipt_no")]
    rows = []
    for i in range(r.randint(100, 200)):
        p = Person(r)
        rows.append([f"SP{r.randint(10000, 99999)}", f"{p.salutation} {p.full}" if r.random() < 0.6 else p.full,
                     f"{p.street_addr}, {p.postcode} {p.town}", de_num(r.choice([10, 20, 25, 50, 100, 250]) + 0.0),
                     de_date(rdate(r, dt.date(2024, 1, 1), D1)), r.choice(["Tierheim", "Jugendarbeit", "allgemein"]), f"ZB-2024-{i + 1:04d}"])
    return T("csv", ";", "cp1252", False, "Animal welfare association: donation receipts (no header)", cols, rows)


def claims_uk(r):
    """home_insurance_claims.csv"""
    cols = [("claim_ref", 0, "claim_no"), ("policy_number", 1, "policy_no"), ("policyholder", 1, "full_name"),
            ("risk_postcode", 1, "postcode"), ("incident_date", 0, "date"), ("peril", 0, "category"),
            ("description", 1, "free_text_person"), ("reserve_gbp", 0, "amount"), ("handler", 1, "staff_name"), ("status", 0, "status")]
    handlers = [p.full for p in staff(r, 5, english=True)]
    desc = ["Burst pipe in loft, ceiling collapsed", "Neighbour {n} reports water coming through wall",
            "Insured slipped on wet floor, broken wrist, A&E visit", "Theft of bicycle from shed", "Storm damage to roof tiles",
            "Insured's son {g} caused fire in kitchen", "Tree from no. {h} fell on conservatory", "Insured is hospitalised, wife {g} calling on {m}"]
    rows = []
    for i in range(r.randint(100, 220)):
        p = Person(r, english=True)
        q = Person(r, english=True)
        rows.append([f"CLM{r.randint(100000, 999999)}", f"HH{r.randint(10 ** 7, 10 ** 8 - 1)}", f"{p.title} {p.full}", p.postcode,
                     str(rdate(r, D0, D1)), r.choice(["escape of water", "theft", "storm", "fire", "accidental damage"]),
                     r.choice(desc).format(n=q.full, g=q.given, h=r.randint(1, 99), m=uk_mobile(r)), f"{r.uniform(200, 40000):.2f}",
                     r.choice(handlers), r.choice(["open", "settled", "declined", "referred"])])
    return T("csv", ",", "utf-8", True, "UK home insurer: claims register", cols, rows)


def umfrage(r):
    """kundenumfrage_antworten.tsv"""
    cols = [("resp_id", 1, "person_ref"), ("altersgruppe", 1, "age_class"), ("region", 0, "region"), ("f1", 0, "score"),
            ("f2", 0, "score"), ("f3", 0, "score"), ("f4", 0, "score"), ("f5", 0, "score"), ("kommentar", 0, "free_text"),
            ("dauer_s", 0, "duration")]
    comm = ["", "", "", "gut", "Lieferung zu langsam", "Preise zu hoch", "Hotline freundlich", "weiter so", "", "App stürzt ab",
            "Verpackung zu groß", "", "Ware beschädigt"]
    rows = []
    for i in range(r.randint(200, 390)):
        rows.append([f"R{r.randint(10 ** 6, 10 ** 7 - 1)}", r.choice(["18-24", "25-34", "35-44", "45-54", "55-64", "65+"]),
                     r.choice(["Nord", "Süd", "West", "Ost"]), *[str(r.randint(1, 5)) for _ in range(5)], r.choice(comm),
                     str(r.randint(40, 900))])
    return T("tsv", "tab", "utf-8", True, "Market research: survey answers with respondent ids", cols, rows)


def wetter(r):
    """wetterstation_stundenwerte.csv"""
    cols = [("", 0, "code"), ("", 0, "datetime"), ("", 0, "measure"), ("", 0, "measure"), ("", 0, "measure"),
            ("", 0, "measure"), ("", 0, "measure"), ("", 0, "flag")]
    rows = []
    t0 = dt.datetime(2024, 7, 1)
    for h in range(r.randint(200, 390)):
        t = t0 + dt.timedelta(hours=h)
        rows.append(["10488", t.strftime("%Y%m%d%H"), f"{r.uniform(11, 33):.1f}", str(r.randint(25, 99)), f"{r.uniform(0, 12):.1f}",
                     str(r.randint(0, 359)), f"{max(0, r.uniform(-2, 3)):.1f}", r.choice(["1", "1", "3"])])
    return T("csv", ",", "utf-8", False, "Weather station: hourly values (no header)", cols, rows)


def eventlocation(r):
    """eventlocation_buchungen.xlsx"""
    cols = [("Buchungs-Nr.", 0, "booking_no"), ("Anlass", 0, "event"), ("Veranstalter", 1, "party_name"),
            ("Kontakt-Tel.", 1, "phone"), ("Datum", 0, "date"), ("Gäste", 0, "head_count"), ("Raum", 0, "room"),
            ("Catering", 0, "category"), ("Anzahlung", 0, "amount"), ("Notizen", 1, "free_text_person")]
    notes = ["", "Braut {g} möchte Deko selbst mitbringen", "Rollstuhl für Oma {g}", "Rückruf {g} unter {m}", "",
             "Rechnung an {n}", "3 Gäste Zöliakie", "Trauzeuge {n} bringt DJ"]
    rows = []
    for i in range(r.randint(50, 110)):
        p = Person(r)
        q = Person(r)
        occ = r.choice(["Hochzeit", "Hochzeit", "Geburtstag 50", "Taufe", "Firmenfeier", "Trauerfeier", "Geburtstag 80"])
        org = r.choice(COMPANIES) if occ == "Firmenfeier" else r.choice([p.full, f"Familie {p.family}", f"{p.full} & {q.given}"])
        rows.append([f"EV-{2400 + i}", occ, org, de_mobile(r), rdate(r, dt.date(2024, 4, 1), dt.date(2025, 10, 31)),
                     r.randint(20, 180), r.choice(["Saal", "Wintergarten", "Gewölbekeller"]), r.choice(["Buffet", "Menü", "BBQ"]),
                     float(r.choice([500, 1000, 1500])), r.choice(notes).format(g=q.given, m=de_mobile(r), n=q.full)])
    return T("xlsx", "-", "utf-8", True, "Event venue: bookings for weddings and parties", cols, rows, strings="inline",
             sheet="Buchungen")


def handwerker(r):
    """handwerker_rechnungsausgang.csv"""
    cols = [("", 0, "invoice_no"), ("", 0, "date"), ("", 1, "party_name"), ("", 1, "address"), ("", 0, "amount"),
            ("", 0, "amount"), ("", 0, "amount"), ("", 0, "date")]
    rows = []
    for i in range(r.randint(100, 220)):
        p = Person(r)
        d = rdate(r, dt.date(2024, 1, 1), dt.date(2024, 10, 31))
        priv = r.random() < 0.75
        net = r.uniform(80, 9000)
        rows.append([f"RE-24-{i + 1:04d}", de_date(d), p.full if priv else r.choice(COMPANIES),
                     f"{p.street_addr}, {p.postcode} {p.town}" if priv else f"Gewerbering {r.randint(1, 40)}, {p.postcode} {p.town}",
                     de_num(net), de_num(net * 0.19), de_num(net * 1.19),
                     de_date(d + dt.timedelta(days=r.randint(3, 40))) if r.random() < 0.8 else ""])
    return T("csv", "|", "utf-8", False, "Plumber: outgoing invoices with site addresses (no header)", cols, rows)


def wartung(r):
    """maschinen_wartungsplan.tsv"""
    cols = [("", 0, "asset_no"), ("", 0, "product"), ("", 0, "site"), ("", 0, "hours"),
            ("", 0, "date"), ("", 0, "date"), ("", 0, "hours"), ("", 1, "staff_name")]
    techs = [f"{p.given[0]}. {p.family}" for p in staff(r, 4)]
    rows = []
    for i in range(r.randint(40, 90)):
        last = rdate(r, dt.date(2024, 1, 1), dt.date(2024, 12, 1))
        rows.append([f"ANL-{i + 1:03d}", r.choice(["CNC-Fräse DMU 50", "Kompressor SK 22", "Stapler E20", "Presse 250t"]),
                     r.choice(["Halle 1", "Halle 2", "Halle 3"]), str(r.choice([250, 500, 1000])), str(last),
                     str(last + dt.timedelta(days=r.choice([30, 90, 180]))), str(r.randint(100, 40000)),
                     r.choice(techs + ["Fremdfirma"])])
    return T("tsv", "tab", "utf-8", False, "Factory: machine maintenance plan (no header)", cols, rows)


def speiseplan(r):
    """mensa_speiseplan_kw.csv"""
    cols = [("Datum", 0, "date"), ("Linie", 0, "category"), ("Gericht", 0, "product"), ("Allergene", 0, "code"),
            ("Preis Stud.", 0, "amount"), ("Preis Gäste", 0, "amount"), ("kcal", 0, "measure")]
    dishes = ["Spaghetti Bolognese", "Gemüsecurry mit Reis", "Schnitzel Wiener Art", "Linsensuppe", "Falafel-Bowl",
              "Königsberger Klopse", "Kaiserschmarrn"]
    rows = []
    d = dt.date(2024, 10, 7)
    for w in range(8):
        for k in range(5):
            day = d + dt.timedelta(days=w * 7 + k)
            for line in ["Linie 1", "Linie 2", "Vegan"]:
                p = r.uniform(2.2, 4.9)
                rows.append([de_date(day), line, r.choice(dishes), ",".join(sorted(r.sample(["A", "C", "G", "I", "1", "3", "9"], r.randint(1, 3)))),
                             de_num_plain(p), de_num_plain(p * 1.8), str(r.randint(450, 1100))])
    return T("csv", ";", "utf-8", True, "Student canteen: menu plan with allergen codes of dishes", cols, rows)


def unfallstatistik(r):
    """verkehrsunfaelle_kreis.csv"""
    cols = [("district", 0, "region"), ("year", 0, "year"), ("month", 0, "month"), ("accidents", 0, "count"),
            ("injured", 0, "count"), ("killed", 0, "count"), ("cyclists_involved", 0, "count"), ("rate_per_100k", 0, "measure")]
    rows = []
    for dname in ["Altheim", "Ebersdorf", "Wiesental", "Kleinfeld"]:
        for y in (2022, 2023):
            for m in range(1, 13):
                a = r.randint(20, 400)
                rows.append([dname, str(y), str(m), str(a), str(int(a * r.uniform(0.1, 0.4))), str(r.randint(0, 3)),
                             str(int(a * r.uniform(0.05, 0.2))), f"{r.uniform(10, 90):.1f}"])
    return T("csv", ",", "utf-8", True, "Police statistics: road accidents by district and month", cols, rows)


def wechselkurse(r):
    """wechselkurse_ezb.tsv"""
    cols = [("Datum", 0, "date"), ("USD", 0, "measure"), ("GBP", 0, "measure"), ("CHF", 0, "measure"), ("PLN", 0, "measure"),
            ("TRY", 0, "measure")]
    rows = []
    d = dt.date(2024, 1, 2)
    while len(rows) < 180:
        if d.weekday() < 5:
            rows.append([str(d), f"{r.uniform(1.05, 1.12):.4f}", f"{r.uniform(0.83, 0.87):.5f}", f"{r.uniform(0.93, 0.98):.4f}",
                         f"{r.uniform(4.2, 4.4):.4f}", f"{r.uniform(32, 38):.4f}"])
        d += dt.timedelta(days=1)
    return T("tsv", "tab", "utf-8", True, "Reference exchange rates, daily", cols, rows)


def produktion(r):
    """produktionsdaten_linie3.csv"""
    cols = [("Zeitstempel", 0, "datetime"), ("Schicht", 0, "shift"), ("Auftrag", 0, "order_no"), ("Stück gut", 0, "count"),
            ("Ausschuss", 0, "count"), ("Taktzeit s", 0, "measure"), ("Temp °C", 0, "measure"), ("Störung", 0, "free_text_tech")]
    rows = []
    t = dt.datetime(2024, 11, 4, 6, 0)
    for i in range(r.randint(150, 300)):
        t += dt.timedelta(minutes=15)
        rows.append([t.strftime("%d.%m.%Y %H:%M"), "FSN"[(t.hour - 6) % 24 // 8], f"FA{r.randint(400000, 499999)}",
                     str(r.randint(80, 140)), str(r.randint(0, 6)), de_num_plain(r.uniform(6, 9), 2), de_num_plain(r.uniform(180, 220), 1),
                     r.choice(["", "", "", "", "Greifer 2 verklemmt", "Materialmangel", "Sensor B3 ausgefallen", "Werkzeugwechsel"])])
    return T("csv", ";", "utf-8-sig", True, "Factory: production line counters per quarter hour", cols, rows)


def bank_kunden(r):
    """at_bank_kundenkonten.csv"""
    cols = [("Kundennummer", 1, "customer_no"), ("Kontoinhaber", 1, "full_name"), ("IBAN", 1, "iban"), ("Produkt", 0, "product"),
            ("Saldo", 0, "amount"), ("Eröffnet", 0, "date"), ("Berater", 1, "staff_name"), ("Filiale", 0, "branch_name"),
            ("Info", 1, "free_text_person"), ("Feld7", 1, "birthdate")]
    advisors = [p.full for p in staff(r, 4)]
    info = ["", "", "Vollmacht: {n}", "verstorben – Nachlass", "Kontakt nur schriftlich", "Sachwalterschaft {n}", "", "Umzug nach {t}"]
    rows = []
    for i in range(r.randint(90, 170)):
        p = Person(r)
        q = Person(r)
        rows.append([str(r.randint(10 ** 7, 10 ** 8 - 1)), p.full, iban_at(r), r.choice(["Gehaltskonto", "Sparbuch", "Jugendkonto", "Studentenkonto"]),
                     de_num(r.uniform(-2000, 40000)), de_date(rdate(r, dt.date(1990, 1, 1), D1)), r.choice(advisors),
                     r.choice(["Wien-Landstraße", "Graz Mitte", "Linz Hbf"]), r.choice(info).format(n=q.full, t=q.town),
                     p.birth.strftime("%Y%m%d")])
    return T("csv", ";", "utf-8", True, "Austrian bank: customer accounts with vague column names", cols, rows)


def ehrenamt(r):
    """volunteer_schichten_stadtfest.csv"""
    cols = [("Helfer", 1, "full_name"), ("handy", 1, "mobile"), ("Schicht", 0, "shift"), ("Station", 0, "site"),
            ("Wert 2", 1, "birth_year"), ("Shirt", 0, "size"), ("Wert 3", 0, "count"), ("Verein", 0, "club")]
    rows = []
    for i in range(r.randint(60, 140)):
        p = Person(r, min_age=16, max_age=75)
        rows.append([f"{p.given} {p.family[0]}." if r.random() < 0.3 else p.full, de_mobile(r, r.randint(0, 2)),
                     r.choice(["Sa 10-14", "Sa 14-18", "Sa 18-23", "So 11-16"]), r.choice(["Getränke", "Kasse", "Aufbau", "Kinderecke"]),
                     str(p.birth.year), r.choice(["S", "M", "L", "XL"]), str(r.randint(1, 4)),
                     r.choice(["Feuerwehr", "TSV", "Kulturkreis", "Förderverein"])])
    return T("csv", ",", "utf-8", True, "Town festival: volunteer shift plan (mixed German/English, vague headers)", cols, rows)


TABLES = [preisliste, filialverzeichnis, lieferanten, bevoelkerung, bodenproben, busfahrplan, zahnarzt_recall,
          physio_verordnungen, kita_anwesenheit, gym_checkins, hr_abwesenheiten, schichtplan, telefonanlage,
          vereinsregister, immobilien, netzbetreiber, radmarathon, it_konten, lagerbestand, werkstatt, spenden, claims_uk,
          umfrage, wetter, eventlocation, handwerker, wartung, speiseplan, unfallstatistik, produktion,
          bank_kunden, ehrenamt]
