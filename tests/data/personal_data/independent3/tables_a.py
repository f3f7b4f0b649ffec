# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Tables 1-28: care, health, education, sport, HR, property, events."""

import datetime as dt

from common import (Person, de_mobile, de_landline, iban_de, tax_id, sv_number, kv_number, rdate, de_date,
                    de_num, de_num_plain, hhmm, plate, vin, COMPANIES, EN_COMPANIES, uk_mobile, FAMILY, GIVEN)

D0, D1 = dt.date(2023, 1, 1), dt.date(2024, 12, 31)


def T(fmt, delim, enc, header, setting, cols, rows, **kw):
    d = dict(fmt=fmt, delim=delim, enc=enc, header=header, setting=setting, cols=cols, rows=rows)
    d.update(kw)
    return d


def staff(r, n=6, english=False):
    return [Person(r, english=english) for _ in range(n)]


def pflegeheim_bewohner(r):
    """pflegeheim_bewohner.csv"""
    cols = [("Bew.-Nr.", 1, "patient_no"), ("Name", 1, "family_name"), ("Vorname", 1, "given_name"),
            ("Geb.-Datum", 1, "birthdate"), ("Zi.", 1, "room_resident"), ("Wohnbereich", 0, "department"),
            ("PG", 1, "health"), ("Diagnosen", 1, "health_text"), ("Kostform", 1, "health"),
            ("Bezugspflege", 1, "staff_initials"), ("Angehörige/r", 1, "emergency_contact"),
            ("Tel. Angeh.", 1, "phone"), ("Einzug", 0, "date"), ("Kostenträger", 0, "org_name")]
    nurses = [p.initials() for p in staff(r, 8)]
    diag = ["Demenz (Alzheimer)", "Z.n. Apoplex, Hemiparese li.", "Diabetes mellitus Typ 2", "M. Parkinson",
            "Herzinsuffizienz NYHA III", "COPD", "Arthrose beidseits, Sturzneigung", "Depression",
            "Niereninsuffizienz", "vaskuläre Demenz, Inkontinenz"]
    rows = []
    for i in range(r.randint(60, 110)):
        p = Person(r, min_age=68, max_age=101)
        rel = Person(r, min_age=35, max_age=70)
        rel_name = r.choice([f"{rel.full} (Tochter)", f"{rel.full} (Sohn)", f"{rel.given} {p.family}",
                             f"Betreuer: {rel.full}", rel.full])
        rows.append([str(1000 + i * 3 + r.randint(0, 2)), p.family, p.given, de_date(p.birth),
                     f"{r.randint(1, 3)}.{r.randint(1, 28):02d}", r.choice(["Lindenhof", "Sonnenseite", "Gartenflügel"]),
                     str(r.choice([2, 3, 3, 4, 4, 5])), ", ".join(r.sample(diag, r.randint(1, 3))),
                     r.choice(["Vollkost", "Diabeteskost", "passiert", "vegetarisch", "Schonkost", "Vollkost"]),
                     r.choice(nurses), rel_name, de_mobile(r) if r.random() < 0.7 else de_landline(r),
                     de_date(rdate(r, dt.date(2015, 1, 1), D1)),
                     r.choice(["AOK Nordwest", "BARMER", "Sozialamt Altheim", "Selbstzahler", "DAK-Gesundheit"])])
    return T("csv", ";", "cp1252", True, "Care home: resident list with care grade, diagnoses and next of kin", cols, rows, crlf=True)


def hausarzt_termine(r):
    """hausarzt_termine.txt"""
    cols = [("", 0, "date"), ("", 0, "time"), ("", 1, "full_name"), ("", 1, "insurance_no"),
            ("", 1, "health_text"), ("", 1, "staff_initials"), ("", 0, "room"), ("", 0, "duration"),
            ("", 0, "status")]
    docs = ["Dr. Ke", "Dr. Sa", "MT", "AB"]
    reasons = ["Grippaler Infekt", "Blutdruckkontrolle", "Impfung Tetanus", "Rückenschmerzen seit 3 Wo.",
               "DMP Diabetes", "Krankschreibung Verlängerung", "Labor nüchtern", "Check-up 35",
               "Hautausschlag Arm", "Überweisung Kardiologie", "Rezept Ramipril", "Schwindel, Übelkeit",
               "Wundkontrolle nach OP", "Gespräch Befund Schilddrüse"]
    rows = []
    d = dt.date(2024, 4, 8)
    for i in range(r.randint(150, 260)):
        if r.random() < 0.08:
            d += dt.timedelta(days=1)
        p = Person(r, min_age=2, max_age=92)
        rows.append([d.strftime("%d.%m.%Y"), hhmm(r.randint(16, 36) * 15 + 420 - 420 + 420 + r.randint(0, 3) * 5)[:5],
                     f"{p.family}, {p.given}", kv_number(r), r.choice(reasons), r.choice(docs),
                     r.choice(["Sprechz. 1", "Sprechz. 2", "Labor", "EKG"]), str(r.choice([5, 10, 15, 20])),
                     r.choice(["erschienen", "erschienen", "abgesagt", "nicht erschienen", "geplant"])])
    return T("txt", "tab", "utf-8", False, "GP practice: appointment book export (no header)", cols, rows)


def klinik_laborwerte(r):
    """klinik_laborwerte.tsv"""
    cols = [("Auftrag", 0, "order_no"), ("Fallnr", 1, "case_patient"), ("Station", 0, "department"),
            ("Geschlecht", 1, "gender"), ("Alter", 1, "age"), ("Parameter", 0, "category"),
            ("Wert", 1, "health"), ("Einheit", 0, "unit"), ("Referenz", 0, "range"), ("Abnahme", 0, "datetime"),
            ("Validiert", 1, "staff_login")]
    params = [("CRP", "mg/l", "< 5", 0.5, 180), ("Hb", "g/dl", "12-16", 7, 17), ("Kreatinin", "mg/dl", "0.5-1.2", 0.4, 4),
              ("Leukozyten", "/nl", "4-10", 2, 25), ("HbA1c", "%", "< 6.0", 4.8, 11), ("TSH", "mU/l", "0.4-4.0", 0.05, 9),
              ("Kalium", "mmol/l", "3.5-5.1", 2.8, 6.4), ("INR", "", "0.9-1.2", 0.9, 4)]
    users = ["mweber", "s.yilmaz", "kpohl2", "th.lange", "j_nguyen"]
    rows = []
    for i in range(r.randint(200, 380)):
        p = Person(r, min_age=0, max_age=95)
        for _ in range(r.randint(1, 3)):
            if len(rows) >= 380:
                break
            nm, unit, ref, lo, hi = r.choice(params)
            rows.append([f"A{24000000 + len(rows) * 7}", f"{70000000 + r.randint(0, 999999)}",
                         r.choice(["ITS", "Kardio 3B", "Chir 2", "Notaufnahme", "Geriatrie"]), r.choice("mw") if r.random() > 0.01 else "d",
                         str(p.age), nm, f"{r.uniform(lo, hi):.1f}", unit, ref,
                         f"2024-05-{r.randint(1, 30):02d} {r.randint(5, 22):02d}:{r.randint(0, 59):02d}", r.choice(users)])
        if len(rows) >= 380:
            break
    return T("tsv", "tab", "utf-8", True, "Hospital laboratory: results export per case with validating user", cols, rows)


def grundschule_elternliste(r):
    """grundschule_elternliste.csv"""
    cols = [("Klasse", 0, "category"), ("Nachname Kind", 1, "family_name"), ("Vorname Kind", 1, "given_name"),
            ("Geburtstag", 1, "birthday"), ("Erziehungsberechtigte", 1, "full_name"), ("Telefon", 1, "phone"),
            ("E-Mail", 1, "email"), ("Abholberechtigt", 1, "free_text_person"), ("Religion/Ethik", 1, "religion"),
            ("Busfahrkind", 0, "flag"), ("OGS", 0, "flag")]
    rows = []
    for k in ["1a", "1b", "2a", "2b", "3a", "4a", "4b"]:
        for _ in range(r.randint(18, 25)):
            c = Person(r, min_age=6, max_age=10)
            par = Person(r, min_age=28, max_age=50)
            par.family = c.family if r.random() < 0.8 else par.family
            other = Person(r)
            rows.append([k, c.family, c.given, c.birth.strftime("%d.%m."), f"{par.given} {par.family}",
                         de_mobile(r, r.randint(0, 2)), par.email(r),
                         r.choice(["", "nur Eltern", f"{'Oma' if other.female else 'Opa'} {other.given} {c.family}", f"{other.full}, Nachbarin",
                                   f"Geschwister {r.choice(GIVEN['de'][0])} (Kl. 4)", ""]),
                         r.choice(["ev.", "rk.", "Ethik", "Ethik", "islam.", "ev."]), r.choice(["ja", "nein", "nein"]),
                         r.choice(["ja", "nein"])])
    return T("csv", ",", "utf-8-sig", True, "Primary school: class contact list for parents' evening", cols, rows)


def uni_pruefungen(r):
    """uni_pruefungen_ws23.xlsx"""
    cols = [("", 1, "student_no"), ("", 1, "login"), ("", 0, "course_no"), ("", 0, "title"), ("", 0, "count"),
            ("", 0, "grade"), ("", 1, "staff_name"), ("", 0, "date"), ("", 0, "count")]
    mods = [("INF-101", "Grundlagen der Programmierung"), ("MAT-110", "Analysis I"), ("INF-204", "Datenbanken"),
            ("BWL-120", "Kostenrechnung"), ("INF-310", "Verteilte Systeme"), ("PHY-101", "Experimentalphysik")]
    profs = [f"Prof. Dr. {p.family}" for p in staff(r, 5)]
    rows = []
    for i in range(r.randint(160, 240)):
        p = Person(r, min_age=19, max_age=30)
        m = r.choice(mods)
        rows.append([r.randint(3100000, 3499999), f"{p.given[0].lower()}{p.family[:6].lower()}".replace("ö", "o").replace("ü", "u").replace("ä", "a").replace("ß", "ss"),
                     m[0], m[1], r.choice([1, 1, 1, 2, 3]),
                     r.choice([1.0, 1.3, 1.7, 2.0, 2.3, 2.7, 3.0, 3.3, 3.7, 4.0, 5.0]), r.choice(profs),
                     rdate(r, dt.date(2024, 2, 5), dt.date(2024, 3, 22)), r.choice([5, 5, 6, 8])])
    return T("xlsx", "-", "utf-8", False, "University exam office: results per student and module (no header)", cols, rows,
             strings="shared")


def hochschule_kursangebot(r):
    """hochschule_kursangebot.csv"""
    cols = [("Kurs-Nr.", 0, "course_no"), ("Titel", 0, "title"), ("Dozent/in", 1, "staff_name"),
            ("Raum", 0, "room"), ("Tag", 0, "category"), ("Beginn", 0, "time"), ("Ende", 0, "time"),
            ("Plätze", 0, "count"), ("SWS", 0, "count"), ("Sprache", 0, "language")]
    titles = ["Goethe und die Romantik", "Einführung in die Makroökonomie", "Kant: Kritik der reinen Vernunft",
              "Marx heute", "Statistik II", "Python für Geisteswissenschaften", "Bach-Kantaten im Kontext",
              "Europarecht", "Humboldt als Naturforscher", "Organische Chemie", "Public Health Basics",
              "Arbeitsrecht kompakt", "Darwin lesen", "Machine Learning Seminar"]
    lect = [Person(r) for _ in range(12)]
    rows = []
    for i in range(r.randint(40, 70)):
        p = r.choice(lect)
        b = r.choice([8, 10, 12, 14, 16, 18]) * 60 + r.choice([0, 15])
        rows.append([f"{r.choice(['GER', 'VWL', 'PHI', 'INF', 'MUS', 'JUR', 'CHE'])}-{r.randint(100, 499)}",
                     r.choice(titles), r.choice([f"Dr. {p.full}", p.full, f"Prof. {p.family}", f"{p.family}, {p.given}"]),
                     f"{r.choice('ABCH')}{r.randint(1, 4)}.{r.randint(1, 40):02d}", r.choice(["Mo", "Di", "Mi", "Do", "Fr"]),
                     hhmm(b), hhmm(b + 90), str(r.choice([20, 30, 40, 60, 120])), str(r.choice([2, 2, 4])),
                     r.choice(["de", "de", "en"])])
    return T("csv", ";", "utf-8", True, "University: course catalogue for the summer term with lecturers", cols, rows)


def sportverein_mitglieder(r):
    """tsv_blau_weiss_mitglieder.csv"""
    cols = [("Mitgl.-Nr.", 1, "member_no"), ("Anrede", 1, "salutation"), ("Nachname", 1, "family_name"),
            ("Vorname", 1, "given_name"), ("Straße", 1, "street_address"), ("PLZ", 1, "postcode"), ("Ort", 1, "town"),
            ("Geb.-Jahr", 1, "birth_year"), ("Abteilung", 0, "department"), ("Beitrag", 0, "amount"),
            ("IBAN", 1, "iban"), ("Eintritt", 0, "date")]
    rows = []
    for i in range(r.randint(120, 220)):
        p = Person(r, min_age=5, max_age=85)
        rows.append([f"{i + 1:05d}", p.salutation if p.age >= 16 else "", p.family, p.given, p.street_addr, p.postcode,
                     p.town, str(p.birth.year), r.choice(["Fußball", "Turnen", "Tischtennis", "Leichtathletik", "Volleyball"]),
                     de_num_plain(r.choice([48, 60, 96, 120, 36])), iban_de(r, spaced=r.random() < 0.5),
                     de_date(rdate(r, dt.date(1975, 1, 1), D1))])
    return T("csv", ",", "utf-8", True, "Sports club: member master data for direct debit", cols, rows)


def stadtlauf_ergebnisse(r):
    """stadtlauf_10km_ergebnisse.txt"""
    cols = [("", 0, "rank"), ("", 1, "bib_no"), ("", 1, "full_name"), ("", 0, "club"), ("", 1, "age_class"),
            ("", 0, "duration"), ("", 0, "duration"), ("", 1, "nationality")]
    clubs = ["LG Altheim", "TV Ebersdorf 1861", "Laufteam Nordlicht", "", "", "SC Rheintal", "Run Crew Ost"]
    res = []
    for i in range(r.randint(150, 300)):
        p = Person(r, min_age=16, max_age=78)
        ak = ("W" if p.female else "M") + (str(p.age // 5 * 5) if p.age >= 30 else "H" if p.age >= 20 else "U20")
        if ak.endswith("H"):
            ak = "Frauen" if p.female else "Männer"
        net = r.randint(33 * 60, 85 * 60)
        res.append([net, str(r.randint(1, 1500)), f"{p.family}, {p.given}", r.choice(clubs), ak, net,
                    r.choice(["GER", "GER", "GER", "GER", "AUT", "POL", "TUR", "NED"])])
    res.sort()
    rows = []
    for k, x in enumerate(res, 1):
        net = x[0]
        gross = net + r.randint(3, 180)
        rows.append([str(k), x[1], x[2], x[3], x[4], f"{net // 3600}:{net % 3600 // 60:02d}:{net % 60:02d}",
                     f"{gross // 3600}:{gross % 3600 // 60:02d}:{gross % 60:02d}", x[6]])
    return T("txt", "|", "utf-8", False, "City 10 km race: results list from the timing company (no header)", cols, rows)


def lohnabrechnung(r):
    """lohnjournal_2024-03.xlsx"""
    cols = [("Pers.-Nr.", 1, "employee_no"), ("Name, Vorname", 1, "full_name"), ("Geburtsdatum", 1, "birthdate"),
            ("StKl", 1, "tax_class"), ("Konf.", 1, "religion"), ("Steuer-ID", 1, "tax_id"),
            ("SV-Nummer", 1, "social_security_no"), ("Kostenstelle", 0, "code"), ("Brutto", 0, "amount"),
            ("Netto", 0, "amount"), ("IBAN", 1, "iban"), ("Eintritt", 0, "date")]
    rows = []
    for i in range(r.randint(45, 90)):
        p = Person(r, min_age=18, max_age=64)
        br = round(r.uniform(1800, 7200), 2)
        rows.append([4000 + i * 2, f"{p.family}, {p.given}", p.birth, r.choice(["I", "I", "III", "IV", "V", "II"]),
                     r.choice(["rk", "ev", "--", "--", "ak"]), tax_id(r), sv_number(r, p),
                     r.choice(["1100", "1200", "2100", "3000"]), br, round(br * r.uniform(0.58, 0.7), 2), iban_de(r),
                     rdate(r, max(dt.date(2001, 1, 1), p.birth + dt.timedelta(days=16 * 366)), dt.date(2024, 3, 1))])
    return T("xlsx", "-", "utf-8", True, "Payroll: monthly payroll journal from the payroll provider", cols, rows,
             strings="inline", sheet="Lohnjournal")


def recruiting_candidates(r):
    """recruiting_candidates.csv"""
    cols = [("candidate_id", 1, "person_ref"), ("first_name", 1, "given_name"), ("last_name", 1, "family_name"),
            ("email", 1, "email"), ("phone", 1, "mobile"), ("linkedin", 1, "profile_url"), ("position", 0, "job_title"),
            ("source", 0, "category"), ("stage", 0, "status"), ("recruiter", 1, "staff_login"),
            ("salary_expectation", 0, "amount"), ("notes", 1, "free_text_person"), ("applied_at", 0, "date")]
    recs = ["jthompson", "a.kowalczyk", "mhughes", "recruiting-bot"]
    notes = ["", "Relocating from Leeds, wife works at {c}", "Referred by {n}", "Notice period 3 months",
             "Called back on {m}", "Asked for part-time due to childcare", "Strong portfolio", "",
             "Disability: requests step-free access for interview", "Previously worked with {n} at {c}"]
    rows = []
    for i in range(r.randint(90, 160)):
        p = Person(r, english=True, min_age=21, max_age=60)
        q = Person(r, english=True)
        note = r.choice(notes).format(c=r.choice(EN_COMPANIES), n=q.full, m=uk_mobile(r))
        rows.append([f"C-{50000 + i * 13}", p.given, p.family, p.email(r), uk_mobile(r),
                     f"https://www.linkedin.example/in/{p.given.lower()}-{p.family.lower()}-{r.randint(10, 999)}" if r.random() < 0.7 else "",
                     r.choice(["Data Analyst", "Warehouse Supervisor", "Backend Engineer", "HR Assistant", "Account Manager"]),
                     r.choice(["LinkedIn", "Referral", "Careers page", "Indeed", "Agency"]),
                     r.choice(["applied", "screen", "interview", "offer", "rejected", "hired"]), r.choice(recs),
                     str(r.randint(26, 85) * 1000), note, str(rdate(r, D0, D1))])
    return T("csv", ",", "utf-8", True, "Recruiting: applicant tracking export", cols, rows)


def hausverwaltung_mieter(r):
    """hausverwaltung_mieterliste.csv"""
    cols = [("Objekt", 0, "site"), ("Straße Objekt", 1, "street_address"), ("Whg.", 1, "flat_no"),
            ("Mieter", 1, "full_name"), ("Mieterkonto", 1, "contract_no"), ("Mietbeginn", 0, "date"),
            ("Kaltmiete", 0, "amount"), ("NK-VZ", 0, "amount"), ("Kaution", 0, "amount"), ("Pers.", 0, "head_count"),
            ("Telefon", 1, "phone"), ("Hinweis", 1, "free_text_person")]
    objs = [(f"WE-{n:04d}", f"{s} {h}") for n, s, h in [(12, "Ulmenstraße", 4), (17, "Am Deich", 22), (23, "Feldstraße", 9),
                                                         (31, "Mozartstraße", 15), (40, "Kastanienallee", 3)]]
    hints = ["", "", "Hund genehmigt", "zahlt oft verspätet", "Rollstuhlfahrerin, Rampe nötig", "Untermieter: {n}",
             "Schlüssel bei {n} (Nachbar)", "Mietminderung Schimmel 2023", "", "Zahlungsplan mit {n}\nab 03/2024"]
    rows = []
    for i in range(r.randint(70, 130)):
        o = r.choice(objs)
        p = Person(r)
        q = Person(r)
        name = p.full if r.random() < 0.7 else f"{p.family}, {p.given} u. {q.given}"
        rows.append([o[0], o[1], f"{r.choice(['EG', '1.OG', '2.OG', '3.OG', 'DG'])} {r.choice(['li', 're', 'Mitte'])}",
                     name, f"{o[0][3:]}-{r.randint(100, 999)}", de_date(rdate(r, dt.date(1998, 1, 1), D1)),
                     de_num(r.uniform(380, 1450)), de_num(r.uniform(90, 320)), de_num(r.choice([900, 1200, 1800, 2400])),
                     str(r.randint(1, 5)), de_landline(r) if r.random() < 0.4 else de_mobile(r),
                     r.choice(hints).format(n=q.full)])
    return T("csv", ";", "cp1252", True, "Property management: tenant list per building", cols, rows, crlf=True)


def heizkosten_ablesung(r):
    """heizkosten_ablesung_2024.tsv"""
    cols = [("Liegenschaft", 1, "address"), ("Nutzeinheit", 1, "flat_no"), ("Nutzer", 1, "full_name"),
            ("Gerät", 0, "device_id"), ("Raum", 0, "room"), ("Stand alt", 0, "measure"), ("Stand neu", 0, "measure"),
            ("Ablesedatum", 0, "date"), ("Ableser", 1, "staff_name")]
    readers = [p.full for p in staff(r, 4)]
    rows = []
    for i in range(r.randint(90, 200)):
        old = r.randint(100, 9000)
        p = Person(r)
        rows.append([r.choice(["Ulmenstraße 4, 30159 Hannover", "Am Deich 22, 28199 Bremen"]), f"NE {r.randint(1, 24):02d}",
                     "Leerstand" if r.random() < 0.05 else p.full, f"HKV{r.randint(1000000, 9999999)}",
                     r.choice(["Küche", "Bad", "Wohnen", "Schlafen", "Kind"]), str(old), str(old + r.randint(50, 2200)),
                     de_date(rdate(r, dt.date(2024, 12, 2), dt.date(2024, 12, 20))), r.choice(readers)])
    return T("tsv", "tab", "utf-8", True, "Heating cost billing: meter readings per flat", cols, rows)


def concert_tickets(r):
    """concert_tickets_export.csv"""
    cols = [("order_no", 0, "order_no"), ("ticket_no", 0, "ticket_no"), ("buyer_name", 1, "full_name"),
            ("buyer_email", 1, "email"), ("block", 0, "category"), ("row", 0, "code"), ("seat", 0, "code"),
            ("price", 0, "amount"), ("category", 0, "category"), ("barcode", 0, "code"), ("scanned_at", 0, "datetime")]
    rows = []
    for i in range(r.randint(200, 390)):
        p = Person(r, english=r.random() < 0.3)
        rows.append([f"ORD-{880000 + i // 2}", f"T{r.randint(10 ** 9, 10 ** 10 - 1)}", p.full, p.email(r),
                     r.choice(["A", "B", "C", "Parkett", "Rang"]), str(r.randint(1, 30)), str(r.randint(1, 40)),
                     f"{r.choice([39.9, 54.5, 69.0, 89.0]):.2f}", r.choice(["Standard", "Ermäßigt", "VIP"]),
                     "".join(str(r.randint(0, 9)) for _ in range(13)),
                     f"2024-09-14T{r.randint(18, 20)}:{r.randint(0, 59):02d}:{r.randint(0, 59):02d}" if r.random() < 0.85 else ""])
    return T("csv", ",", "utf-8", True, "Concert: ticket shop export with entry scans", cols, rows)


def tagung_anmeldungen(r):
    """fachtagung_anmeldungen.xlsx"""
    cols = [("Anmelde-Nr.", 0, "booking_no"), ("Titel", 1, "title"), ("Vorname", 1, "given_name"),
            ("Nachname", 1, "family_name"), ("Institution", 0, "org_name"), ("E-Mail", 1, "email"),
            ("Workshop", 0, "category"), ("Übernachtung", 0, "flag"), ("Essenswunsch", 1, "health"),
            ("Rechnungsanschrift", 0, "org_address"), ("angemeldet am", 0, "date")]
    insts = [("Universität Altheim", "Postfach 1120, 34117 Kassel"), ("Klinikum Ebersdorf", "Klinikstraße 1, 44137 Dortmund"),
             ("Landesamt für Umwelt", "Am Wasserturm 5, 55116 Mainz"), ("Hochschule Nordsee", "Deichweg 10, 26121 Oldenburg")]
    rows = []
    for i in range(r.randint(80, 140)):
        p = Person(r, min_age=25, max_age=66)
        inst = r.choice(insts)
        addr = inst[1] if r.random() < 0.85 else f"privat: {p.street_addr}, {p.postcode} {p.town}"
        rows.append([f"FT24-{i + 1:03d}", r.choice(["", "", "Dr.", "Prof. Dr.", "Dipl.-Ing."]), p.given, p.family, inst[0],
                     p.email(r, r.choice(["uni-altheim.example", "klinikum.example.org", "lfu.example.net"])),
                     r.choice(["W1 Datenqualität", "W2 Monitoring", "W3 Recht"]), r.choice(["ja", "nein"]),
                     r.choice(["", "", "vegetarisch", "vegan", "glutenfrei (Zöliakie)", "Laktoseintoleranz", "Nussallergie", ""]),
                     addr, rdate(r, dt.date(2024, 2, 1), dt.date(2024, 4, 30))])
    return T("xlsx", "-", "utf-8", True, "Professional conference: registrations with dietary needs", cols, rows,
             strings="shared", sheet="Anmeldungen")


def stadtbibliothek_ausleihen(r):
    """stadtbibliothek_ausleihen.txt"""
    cols = [("Leserausweis", 1, "member_no"), ("Mediennr", 0, "item_no"), ("Titel", 0, "title"),
            ("Verfasser", 0, "author"), ("Ausleihe", 0, "date"), ("Fällig", 0, "date"), ("Verl.", 0, "count"),
            ("Mahnstufe", 0, "count"), ("Gebühr", 0, "amount")]
    books = [("Der Gesang der Flusskrebse", "Owens, Delia"), ("Effi Briest", "Fontane, Theodor"),
             ("Die Känguru-Chroniken", "Kling, Marc-Uwe"), ("Tschick", "Herrndorf, Wolfgang"),
             ("Kochen für Anfänger", ""), ("Linux Kommandoreferenz", "Gärtner, Hans"), ("Momo", "Ende, Michael"),
             ("Der Hobbit", "Tolkien, J. R. R."), ("Reiseführer Ostsee", ""), ("Sapiens", "Harari, Yuval Noah")]
    readers = [f"0{r.randint(40000000, 49999999)}" for _ in range(60)]
    rows = []
    for i in range(r.randint(180, 320)):
        b = r.choice(books)
        a = rdate(r, dt.date(2024, 9, 1), dt.date(2024, 11, 30))
        ms = r.choice([0, 0, 0, 0, 1, 2])
        rows.append([r.choice(readers), f"M{r.randint(100000, 999999)}", b[0], b[1], de_date(a),
                     de_date(a + dt.timedelta(days=28)), str(r.randint(0, 2)), str(ms),
                     de_num_plain(ms * 2.5) if ms else ""])
    return T("txt", "tab", "utf-8", True, "Public library: current loans", cols, rows)


def fahrtenbuch(r):
    """fahrtenbuch_pool.csv"""
    cols = [("Kennzeichen", 0, "fleet_plate"), ("Datum", 0, "date"), ("Fahrer", 1, "staff_name"),
            ("Pers.-Nr.", 1, "employee_no"), ("km Start", 0, "measure"), ("km Ende", 0, "measure"), ("Ziel", 0, "org_town"),
            ("Zweck", 1, "free_text_person"), ("Tankkarte", 0, "card_fleet")]
    cars = [plate(r, "KS") for _ in range(5)]
    drivers = [(Person(r), 700 + k) for k in range(10)]
    km = {c: r.randint(10000, 90000) for c in cars}
    rows = []
    for i in range(r.randint(120, 240)):
        c = r.choice(cars)
        d, pn = r.choice(drivers)
        dist = r.randint(8, 420)
        q = Person(r)
        rows.append([c, de_date(rdate(r, D0, D1)), d.full, str(pn), str(km[c]), str(km[c] + dist), r.choice(["Kassel", "Göttingen", "Fulda", "Erfurt", "Paderborn"]),
                     r.choice(["Kundentermin {co}", "Hausbesuch bei {q}, {s}", "Messe", "Schulung", "Termin mit Fr. {f}",
                               "Abholung Ersatzteile", "Hausbesuch bei {q}, {s}", "Begutachtung bei Hr. {f}"]).format(
                         co=r.choice(COMPANIES), q=q.full, s=q.street_addr, f=q.family),
                     f"7000 {r.randint(1000, 9999)} {r.randint(1000, 9999)}"])
        km[c] += dist
    return T("csv", ";", "utf-8", True, "Care service vehicle pool: logbook with drivers and visit purpose", cols, rows)


def spedition_touren(r):
    """delivery_tours_week18.csv"""
    cols = [("tour_id", 0, "tour_no"), ("vehicle", 0, "fleet_plate"), ("driver_id", 1, "employee_no"),
            ("driver_mobile", 1, "mobile"), ("stop", 0, "count"), ("consignee", 0, "org_name"),
            ("zip", 0, "org_postcode"), ("eta", 0, "time"), ("signed_by", 1, "full_name"), ("parcels", 0, "count")]
    trucks = [plate(r, "HB") for _ in range(6)]
    drivers = [(f"D{r.randint(1000, 9999)}", de_mobile(r, 1)) for _ in range(8)]
    rows = []
    for t in range(r.randint(14, 22)):
        tr, dr = r.choice(trucks), r.choice(drivers)
        for s in range(1, r.randint(6, 14)):
            p = Person(r)
            rows.append([f"T18-{t:03d}", tr, dr[0], dr[1], str(s), r.choice(COMPANIES), f"28{r.randint(100, 999)}",
                         hhmm(r.randint(7 * 60, 17 * 60)), r.choice([p.family, p.full, f"{p.given[0]}. {p.family}", ""]),
                         str(r.randint(1, 30))])
    return T("csv", "|", "utf-8", True, "Haulier: delivery tours with drivers and proof of delivery", cols, rows)


def callcenter_anrufe(r):
    """callcenter_anrufe.tsv"""
    cols = [("call_id", 0, "call_no"), ("start", 0, "datetime"), ("dauer_s", 0, "duration"), ("agent", 1, "staff_login"),
            ("ani", 1, "phone"), ("queue", 0, "category"), ("wrapup", 0, "code"), ("notiz", 1, "free_text_person"),
            ("csat", 0, "score")]
    agents = ["ag1042", "ag1077", "m.keller", "t.ozdemir", "ag2001"]
    notes = ["Rückruf gewünscht", "Kundin {n} möchte Vertrag kündigen", "Adresse geändert auf {s}", "", "",
             "Zählerstand durchgegeben", "neue Tel. {t}", "Beschwerde Rechnung", "Herr {f} verstorben, Sohn meldet sich",
             "Ratenzahlung vereinbart", "", "E-Mail geändert: {e}"]
    rows = []
    for i in range(r.randint(200, 380)):
        p = Person(r)
        rows.append([str(9000000 + i * 3), f"2024-10-{r.randint(1, 31):02d} {r.randint(8, 19):02d}:{r.randint(0, 59):02d}:{r.randint(0, 59):02d}",
                     str(r.randint(20, 1500)), r.choice(agents), de_mobile(r, 1).replace(" ", "") if r.random() < 0.6 else de_landline(r, 1).replace(" ", ""),
                     r.choice(["Strom", "Gas", "Umzug", "Rechnung"]), r.choice(["R01", "R07", "K12", "S03"]),
                     r.choice(notes).format(n=p.full, s=f"{p.street_addr}, {p.postcode} {p.town}", t=de_mobile(r), f=p.family, e=p.email(r)),
                     str(r.randint(1, 5)) if r.random() < 0.5 else ""])
    return T("tsv", "tab", "utf-8", True, "Utility call centre: call log with agent notes", cols, rows)


def support_tickets(r):
    """support_tickets.csv"""
    cols = [("ticket", 0, "ticket_no"), ("created", 0, "datetime"), ("subject", 0, "free_text_tech"),
            ("requester", 1, "email"), ("assignee", 1, "staff_name"), ("priority", 0, "category"), ("status", 0, "status"),
            ("product", 0, "product"), ("organization", 0, "org_name"), ("last_comment", 1, "free_text_person")]
    subj = ["Login fails after update 4.2", "Export to PDF hangs", "API returns 502", "Licence key not accepted",
            "Sync error code 0x80070005", "Feature request: dark mode", "Invoice PDF missing"]
    agents = [p.full for p in staff(r, 5, english=True)]
    comments = ["Hi {g}, could you send the log file?", "Call me on {m}, {g}", "Fixed in 4.2.1, closing.",
                "Customer {n} confirmed workaround", "Escalated to dev", "{n} is on sick leave until Monday,\nplease contact {q}",
                "Waiting for reply", "Remote session booked with {n}"]
    rows = []
    for i in range(r.randint(150, 300)):
        p = Person(r, english=True)
        q = Person(r, english=True)
        rows.append([f"#{40000 + i}", f"2024-03-{r.randint(1, 31):02d}T{r.randint(0, 23):02d}:{r.randint(0, 59):02d}Z",
                     r.choice(subj), p.email(r, r.choice(["example.com", "brightline.example", "oakfield.example.net"])),
                     r.choice(agents + [""]), r.choice(["low", "normal", "high", "urgent"]),
                     r.choice(["open", "pending", "solved", "closed"]), r.choice(["Desk", "Desk Pro", "API"]),
                     r.choice(EN_COMPANIES), r.choice(comments).format(g=p.given, m=uk_mobile(r), n=p.full, q=q.full)])
    return T("csv", ",", "utf-8", True, "Software vendor: helpdesk ticket export", cols, rows, quote_all=True)


def crm_kontakte(r):
    """crm_kontakte_b2b.xlsx"""
    cols = [("Kontakt-ID", 1, "person_ref"), ("Firma", 0, "org_name"), ("Anrede", 1, "salutation"),
            ("Vorname", 1, "given_name"), ("Nachname", 1, "family_name"), ("Position", 0, "job_title"),
            ("Durchwahl", 1, "extension"), ("Zentrale", 0, "org_phone"), ("E-Mail", 1, "email"), ("Xing", 1, "profile_url"),
            ("Letzter Kontakt", 0, "date"), ("Owner", 1, "staff_initials"), ("Umsatz Vj.", 0, "amount")]
    owners = [p.initials() for p in staff(r, 4)]
    firms = {c: de_landline(r) for c in COMPANIES[:14]}
    rows = []
    for i in range(r.randint(100, 180)):
        c = r.choice(list(firms))
        p = Person(r)
        dom = c.split()[0].lower().replace("ä", "ae").replace("ü", "ue").replace(".", "") + ".example.com"
        rows.append([f"K{r.randint(100000, 999999)}", c, p.salutation, p.given, p.family,
                     r.choice(["Einkauf", "Geschäftsführer/in", "Leitung IT", "Buchhaltung", "Assistenz"]),
                     f"-{r.randint(10, 399)}" if r.random() < 0.5 else firms[c][:-3] + str(r.randint(100, 999)), firms[c],
                     p.email(r, dom),
                     f"https://www.xing.example/profile/{p.given}_{p.family}{r.randint(1, 9)}" if r.random() < 0.4 else "",
                     rdate(r, D0, D1), r.choice(owners), round(r.uniform(0, 250000), 2)])
    return T("xlsx", "-", "utf-8", True, "B2B CRM: contact persons export", cols, rows, strings="inline", sheet="Kontakte")


def kontoumsaetze(r):
    """kontoumsaetze_praxis.csv"""
    cols = [("Buchungstag", 0, "date"), ("Valuta", 0, "date"), ("Auftraggeber/Empfänger", 1, "party_name"),
            ("IBAN", 1, "iban"), ("Verwendungszweck", 1, "free_text_person"), ("Betrag", 0, "amount"),
            ("Währung", 0, "unit"), ("Saldo", 0, "amount")]
    rows = []
    bal = 23000.0
    d = dt.date(2024, 7, 1)
    for i in range(r.randint(120, 220)):
        d += dt.timedelta(days=r.choice([0, 0, 1, 1, 3]))
        p = Person(r)
        if r.random() < 0.7:
            amt = round(r.uniform(15, 480), 2)
            row = [p.full.upper() if r.random() < 0.3 else p.full, iban_de(r),
                   r.choice(["Rechnung {n} {p}", "RG-Nr {n} Behandlung {p}", "Privatrechnung {n}", "{p} Rg {n} Physio"]).format(
                       n=r.randint(20000, 29999), p=p.full), amt]
        else:
            amt = -round(r.uniform(30, 3000), 2)
            row = [r.choice(COMPANIES), iban_de(r), r.choice(["Miete Praxis Juli", "Abschlag Strom", "Material", "Leasing Rate 12/48"]), amt]
        bal += amt
        rows.append([de_date(d), de_date(d + dt.timedelta(days=r.choice([0, 0, 1]))), row[0], row[1], row[2],
                     de_num(row[3]), "EUR", de_num(bal)])
    return T("csv", ";", "cp1252", True, "Physiotherapy practice: bank account statement (patients paying invoices)", cols, rows)


def versicherung_policen(r):
    """kfz_policen_bestand.csv"""
    cols = [("", 1, "policy_no"), ("", 0, "category"), ("", 1, "full_name"), ("", 1, "birthdate"), ("", 1, "postcode"),
            ("", 0, "amount"), ("", 0, "category"), ("", 0, "date"), ("", 1, "private_plate"), ("", 1, "staff_code")]
    agents = [f"V{r.randint(10000, 99999)}" for _ in range(6)]
    rows = []
    for i in range(r.randint(150, 260)):
        p = Person(r)
        rows.append([f"KF-{r.randint(1000000, 9999999)}", r.choice(["KH", "KH+VK", "KH+TK"]), f"{p.family}, {p.given}",
                     p.birth.strftime("%Y-%m-%d"), p.postcode, f"{r.uniform(180, 1400):.2f}",
                     r.choice(["jährlich", "halbjährlich", "monatlich"]), str(dt.date(r.randint(2010, 2024), 1, 1)),
                     plate(r), r.choice(agents)])
    return T("csv", ",", "utf-8", False, "Car insurer: policy portfolio for agents (no header)", cols, rows)


def pfarrei_gemeindeglieder(r):
    """pfarrei_gemeindeglieder.csv"""
    cols = [("", 1, "family_name"), ("", 1, "given_name"), ("", 1, "birthdate"), ("", 1, "life_event_date"),
            ("", 1, "religion"), ("", 1, "street"), ("", 1, "house_no"), ("", 1, "postcode"), ("", 1, "town"),
            ("", 0, "role"), ("", 0, "flag")]
    rows = []
    for i in range(r.randint(150, 300)):
        p = Person(r, min_age=0, max_age=95)
        bap = p.birth + dt.timedelta(days=r.randint(20, 400))
        rows.append([p.family, p.given, de_date(p.birth), de_date(bap) if r.random() < 0.8 else "",
                     r.choice(["ev.", "ev.", "ev.-ref.", "ev.-luth."]), p.street, p.house, p.postcode, p.town,
                     r.choice(["", "", "", "Kirchenvorstand", "Besuchsdienst", "Kindergottesdienst", "Chor"]) if p.age >= 16 else "",
                     r.choice(["ja", "nein", ""])])
    return T("csv", ";", "utf-8", False, "Parish: member register extract with baptism date (no header)", cols, rows)


def kleingarten_parzellen(r):
    """kleingartenverein_parzellen.txt"""
    cols = [("Parzelle", 0, "plot_no"), ("Größe m²", 0, "measure"), ("Pächter", 1, "full_name"), ("Telefon", 1, "phone"),
            ("Pachtbeginn", 0, "date"), ("Wasserzähler", 0, "device_id"), ("Stand", 0, "measure"), ("Pacht €", 0, "amount"),
            ("Bemerkung", 1, "free_text_person")]
    rem = ["", "", "Hecke schneiden!", "Nachfolger: {n}", "krank, Sohn {g} kümmert sich", "", "Laube ohne Genehmigung",
           "wohnt jetzt {s}", "Abmahnung 2023", "Schlüssel bei {n}"]
    rows = []
    for i in range(1, r.randint(60, 110)):
        p = Person(r, min_age=28, max_age=88)
        q = Person(r)
        rows.append([f"{i:03d}", str(r.choice([250, 300, 320, 400, 450])), p.full if r.random() < 0.8 else f"{p.full} / {q.given} {p.family}",
                     de_landline(r) if r.random() < 0.5 else de_mobile(r), de_date(rdate(r, dt.date(1985, 1, 1), D1)),
                     f"WZ-{r.randint(10000, 99999)}", de_num_plain(r.uniform(10, 400), 1), de_num_plain(r.uniform(80, 260)),
                     r.choice(rem).format(n=q.full, g=q.given, s=f"{q.street_addr}, {q.town}")])
    return T("txt", "|", "cp1252", True, "Allotment garden club: plot list", cols, rows)


def einwohnermeldeamt_zuzuege(r):
    """meldebehoerde_zuzuege_q3.xlsx"""
    cols = [("", 0, "case_no"), ("", 1, "family_name"), ("", 1, "given_name"), ("", 1, "birth_name"), ("", 1, "birthdate"),
            ("", 1, "birthplace"), ("", 1, "nationality"), ("", 1, "address"), ("", 1, "address"), ("", 0, "date"),
            ("", 1, "staff_initials")]
    clerks = [p.initials() for p in staff(r, 3)]
    places = ["Kassel", "Izmir", "Krakau", "Aleppo", "Charkiw", "Leipzig", "Bari", "Hanoi", "Köln", "Teheran"]
    rows = []
    for i in range(r.randint(100, 180)):
        p = Person(r, min_age=0, max_age=90)
        q = Person(r)
        rows.append([f"EMA-2024-{5000 + i}", p.family, p.given, r.choice(FAMILY["de"]) if p.female and r.random() < 0.4 else "",
                     p.birth, r.choice(places), r.choice(["deutsch", "deutsch", "türkisch", "polnisch", "syrisch", "ukrainisch", "italienisch"]),
                     f"{p.street_addr}, 34117 Kassel", f"{q.street_addr}, {q.postcode} {q.town}",
                     rdate(r, dt.date(2024, 7, 1), dt.date(2024, 9, 30)), r.choice(clerks)])
    return T("xlsx", "-", "utf-8", False, "Municipal registration office: people moving in, quarter 3 (no header)", cols, rows,
             strings="shared", sheet="Zuzüge")


def webshop_orders(r):
    """shop_orders_2024.csv"""
    cols = [("order_id", 0, "order_no"), ("order_date", 0, "date"), ("customer_no", 1, "customer_no"),
            ("email", 1, "email"), ("ship_name", 1, "full_name"), ("ship_street", 1, "street_address"),
            ("ship_zip", 1, "postcode"), ("ship_city", 1, "town"), ("ship_country", 1, "country"), ("items", 0, "count"),
            ("total", 0, "amount"), ("payment", 0, "category"), ("tracking", 0, "tracking_no"), ("gift_message", 1, "free_text_person")]
    msgs = ["", "", "", "Alles Gute zum 60., liebe {g}!", "Für Oma {g} von {h}", "Happy birthday {g}!", "Gute Besserung, {g}",
            "", "Danke für alles – {h}"]
    rows = []
    for i in range(r.randint(200, 390)):
        p = Person(r)
        q = Person(r)
        rows.append([f"{100200 + i}", str(rdate(r, D0, D1)), f"{r.randint(10000, 99999)}", p.email(r), p.full, p.street_addr,
                     p.postcode, p.town, r.choice(["DE", "DE", "DE", "AT", "CH"]), str(r.randint(1, 6)),
                     f"{r.uniform(9, 400):.2f}", r.choice(["paypal", "invoice", "card", "sofort"]),
                     f"00340434{r.randint(10 ** 11, 10 ** 12 - 1)}", r.choice(msgs).format(g=q.given, h=p.given)])
    return T("csv", ",", "utf-8-sig", True, "Web shop: order export with shipping addresses and gift messages", cols, rows)


def iot_inventar(r):
    """iot_sensor_inventory.tsv"""
    cols = [("device_id", 0, "device_id"), ("mac", 0, "device_mac"), ("ip", 0, "ip_address"), ("hostname", 0, "hostname"),
            ("model", 0, "product"), ("firmware", 0, "firmware"), ("location", 0, "room"), ("last_seen", 0, "last_login"),
            ("battery_pct", 0, "percent"), ("status", 0, "status"), ("owner_team", 0, "department")]
    rows = []
    for i in range(r.randint(120, 260)):
        mac = ":".join(f"{r.randint(0, 255):02x}" for _ in range(6))
        rows.append([f"SNS-{i:05d}", mac, f"10.20.{r.randint(0, 31)}.{r.randint(2, 254)}", f"sns-{i:05d}.iot.example.net",
                     r.choice(["TH-200 Temp/Hum", "CO2-Pro", "Door-Contact v2", "Leak-L1"]), r.choice(["1.4.2", "1.5.0", "2.0.1-rc3"]),
                     f"Geb. {r.choice('ABC')} / {r.choice(['EG', 'OG1', 'OG2'])} / R{r.randint(1, 60):03d}",
                     f"2024-11-{r.randint(1, 30):02d}T{r.randint(0, 23):02d}:{r.randint(0, 59):02d}:00Z", str(r.randint(3, 100)),
                     r.choice(["online", "online", "offline", "maintenance"]), r.choice(["Facility", "IT-Infra", "Labor"])])
    return T("tsv", "tab", "utf-8", True, "Facility management: building sensor inventory (no persons)", cols, rows)


def produktkatalog(r):
    """produktkatalog_moebel.csv"""
    cols = [("Art.-Nr.", 0, "product_no"), ("EAN", 0, "ean"), ("Bezeichnung", 0, "product"), ("Farbe", 0, "category"),
            ("Preis", 0, "amount"), ("MwSt", 0, "percent"), ("Lager", 0, "quantity"), ("Lieferant", 0, "org_name"),
            ("Gewicht kg", 0, "measure")]
    from common import ean13
    names = ["Hocker GRETA", "Regal HEINRICH", "Sofa LOTTE 3-Sitzer", "Stuhl KARL", "Kommode MATHILDA", "Bett OSKAR 140",
             "Tisch FRIEDA", "Lampe EMIL", "Sessel KLARA", "Spiegel IDA"]
    rows = []
    for i in range(r.randint(80, 160)):
        rows.append([f"{r.randint(100, 999)}.{r.randint(100, 999)}.{r.randint(10, 99)}", ean13(r), r.choice(names),
                     r.choice(["weiß", "Eiche", "anthrazit", "grün", "natur"]), de_num(r.uniform(19, 1299)), "19",
                     str(r.randint(0, 400)), r.choice(["Holzwerk Süd GmbH", "Nordmöbel AS", "Polstermanufaktur Lenz"]),
                     de_num_plain(r.uniform(1, 90), 1)])
    return T("csv", ";", "utf-8", True, "Furniture retailer: product catalogue", cols, rows)


TABLES = [pflegeheim_bewohner, hausarzt_termine, klinik_laborwerte, grundschule_elternliste, uni_pruefungen,
          hochschule_kursangebot, sportverein_mitglieder, stadtlauf_ergebnisse, lohnabrechnung, recruiting_candidates,
          hausverwaltung_mieter, heizkosten_ablesung, concert_tickets, tagung_anmeldungen, stadtbibliothek_ausleihen,
          fahrtenbuch, spedition_touren, callcenter_anrufe, support_tickets, crm_kontakte, kontoumsaetze,
          versicherung_policen, pfarrei_gemeindeglieder, kleingarten_parzellen, einwohnermeldeamt_zuzuege,
          webshop_orders, iot_inventar, produktkatalog]
