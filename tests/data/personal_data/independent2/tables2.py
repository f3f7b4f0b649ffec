# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Table definitions, second half. Each function returns (cols, rows)."""
import datetime as dt
from common import *  # noqa: F401,F403
from tables1 import town_subset


# ------------------------------------------------------------------ 29 gym
@table('fitnessstudio_mitglieder.txt', 'txt', '|', 'utf-8', True, (100, 300),
       'Gym: member list with contract and direct-debit data')
def t_gym(n):
    cols = [("Mitgl.-Nr", 1, "member_no"), ("Name", 1, "full_name"), ("Geb.Dat.", 1, "birthdate"),
            ("Tarif", 0, "category"), ("Vertragsbeginn", 0, "date"), ("Kündigung zum", 0, "date"),
            ("IBAN", 1, "iban"), ("Kontoinhaber", 1, "full_name"), ("Mandatsref.", 1, "mandate_ref"),
            ("Chip-ID", 1, "badge"), ("Letzter Check-in", 0, "last_login")]
    towns = town_subset('Essen', 'Dortmund')
    rows = []
    for i in range(n):
        p = Person(amin=16, amax=78, towns=towns)
        mnr = f"{R.randint(1, 9999):06d}"
        owner = f"{p.family}, {p.given}"
        if p.birth > dt.date(2006, 6, 1) or ch(.08):
            owner = f"{p.family}, {Person().given}"
        beg = rd(dt.date(2017, 1, 1), BASE)
        rows.append([mnr, nm(p, pick([1, 1, 0])), fd(p.birth, pick(['de', 'de', 'de2'])),
                     pick(['Basic 24', 'Premium', 'Flex', 'Student', 'Firmenfitness']), fd(beg),
                     fd(dt.date(pick([2024, 2025]), pick([6, 9, 12]), 30)) if ch(.15) else '',
                     iban(pick(['DE'] * 9 + ['NL']), False), owner, f"FIT-{mnr}-{R.randint(1, 3):02d}",
                     str(R.randint(10 ** 9, 4 * 10 ** 9)) if ch(.7) else hexid(8).upper(),
                     rdt(dt.date(2024, 1, 1), BASE, 6, 23).strftime('%d.%m.%Y %H:%M') if ch(.85) else ''])
    return cols, rows


# ------------------------------------------------------------------ 30 library loans
TITLE_A = ["Die Frau am Fluss", "Mein Sommer mit Jakob", "Das Erbe der Marie Lindqvist", "Kochen mit Oma Gerda",
           "Gärtnern für Einsteiger", "Die Spur im Schnee", "Linux für alle", "Der kleine Drache Kokosnuss",
           "Paulas Reise", "Wandern im Harz", "Ein Jahr in Lissabon", "Elternzeit", "Python kurz & gut",
           "Kommissar Brandt und der Tote im Moor", "Tagebuch einer Anna", "Sternenstaub"]


@table('bibliothek_ausleihen.csv', 'csv', ';', 'utf-8', True, (150, 400),
       'Public library: current loans per card')
def t_library(n):
    cols = [("Ausweis-Nr", 1, "member_no"), ("Medien-Nr", 0, "item_no"), ("Titel", 0, "title"),
            ("Verfasser", 0, "author"), ("Mediengruppe", 0, "category"), ("Ausleihe", 0, "date"),
            ("Fällig", 0, "date"), ("Verl.", 0, "count"), ("Mahnstufe", 0, "count"), ("Zweigstelle", 0, "site")]
    cards = [f"{pick(['0', '1'])}{digits(9)}" for _ in range(max(30, n // 3))]
    authors = [f"{p.family}, {p.given}" for p in [Person(W_INT) for _ in range(30)]]
    books = [(pick(TITLE_A) + (f", Bd. {R.randint(1, 9)}" if ch(.2) else ''), pick(authors)) for _ in range(60)]
    rows = []
    for _ in range(n):
        t, a = pick(books)
        d = rd(dt.date(2024, 4, 15), BASE)
        v = R.choice([0, 0, 0, 1, 2])
        rows.append([pick(cards), f"M{digits(8)}", t, a if ch(.9) else '',
                     pick(['Roman', 'Sachbuch', 'Kinderbuch', 'DVD', 'Hörbuch', 'Zeitschrift']), fd(d),
                     fd(d + days(28 * (v + 1))), str(v), str(R.choices([0, 1, 2, 3], weights=[80, 10, 6, 4])[0]),
                     pick(['Zentralbibliothek', 'Stadtteilbibliothek Nord', 'Fahrbibliothek', 'Zweigstelle Hafen'])])
    return cols, rows


# ------------------------------------------------------------------ 31 school class list (legacy encoding)
@table('klassenliste_jg7.csv', 'csv', ';', 'cp1252', False, (30, 90),
       'Secondary school: year-7 class lists with parent and emergency contacts', crlf=True)
def t_class(n):
    cols = [("Klasse", 0, "category"), ("Nachname", 1, "family_name"), ("Vorname", 1, "given_name"),
            ("Geb.", 1, "birthdate"), ("Erziehungsberechtigte", 1, "person_ref"), ("Telefon", 1, "phone"),
            ("Notfall", 1, "emergency_contact"), ("Religion", 1, "religion"), ("Buslinie", 0, "category"),
            ("Allergien/Medikamente", 1, "health"), ("Foto ok", 0, "flag")]
    towns = town_subset('Hameln', 'Hannover')
    rows = []
    for i in range(n):
        p = Person(towns=towns)
        p.birth = rd(dt.date(2011, 7, 1), dt.date(2012, 9, 30))
        m, v = Person(towns=towns), Person(towns=towns)
        par = pick([f"{m.given} {p.family}", f"{m.given} u. {v.given} {p.family}", f"{m.given} {m.family}",
                    f"Fr. {p.family} / Hr. {v.family}"])
        o = Person(towns=towns)
        nf = pick([f"Oma {o.phone}", f"{o.given} {o.family} {o.mobile}", f"Tante: {o.mobile}", f"Nachbarin Fr. {o.family}, {o.phone}", ''])
        rows.append([pick(['7a', '7b', '7c']), p.family, p.given, fd(p.birth, pick(['de', 'de', 'dex'])), par,
                     p.tel(), nf, R.choices(['ev.', 'kath.', 'Werte u. Normen', 'islam.', ''], weights=[30, 15, 35, 8, 12])[0],
                     pick(['', '', '31', '33', '36', 'Fahrrad']),
                     R.choices(['', 'Heuschnupfen', 'Asthma (Spray im Ranzen)', 'Nussallergie - Notfallset!',
                                'Diabetes Typ 1', 'ADHS, Medikation morgens', 'Laktoseintoleranz', 'Bienengift'],
                               weights=[70, 6, 5, 4, 2, 3, 5, 2])[0], pick(['ja', 'ja', 'nein', ''])])
    rows.sort(key=lambda r: (r[0], r[1]))
    return cols, rows


# ------------------------------------------------------------------ 32 conference attendees
@table('conference_attendees.xlsx', 'xlsx', '', 'utf-8', True, (100, 350),
       'Industry trade conference: attendee registrations', shared=False, sheet='Registrations')
def t_conf(n):
    cols = [("reg_no", 0, "booking_no"), ("first name", 1, "given_name"), ("last name", 1, "family_name"),
            ("organisation", 0, "org_name"), ("job title", 0, "job_title"), ("email", 1, "email"),
            ("linkedin", 1, "profile_url"), ("ticket", 0, "category"), ("dietary", 1, "health"),
            ("badge_printed", 0, "flag")]
    rows = []
    for i in range(n):
        p = Person(W_INT, 'int', 22, 68)
        co = company_en() if ch(.5) else company_de()
        li = f"https://www.linkedin.com/in/{slug(p.first())}-{slug(p.family)}-{hexid(6)}" if ch(.55) else ''
        rows.append([f"TC24-{R.randint(10000, 99999)}", p.given if not ch(.03) else pick(NATIVE), p.family, co,
                     pick(['Head of Procurement', 'CTO', 'Sales Manager', 'Data Engineer', 'Geschäftsführer',
                           'Projektleiterin', 'Student', 'Consultant', 'Einkauf']),
                     pick([f"{email_local(p.first(), p.family, 0)}@{company_domain(co)}", p.email]), li,
                     pick(['Full Pass', 'Day 1', 'Day 2', 'Speaker', 'Exhibitor', 'Student']),
                     pick(['', '', '', 'vegetarian', 'vegan', 'gluten free', 'no pork', 'shellfish allergy']),
                     pick(['yes', 'no', 'yes'])])
    return cols, rows


# ------------------------------------------------------------------ 33 phone system CDR
@table('telefonanlage_cdr_0524.txt', 'txt', '\t', 'utf-8', False, (250, 400),
       'Office phone system: call detail records of the service team')
def t_cdr(n):
    cols = [("start", 0, "datetime"), ("ext", 1, "extension"), ("remote", 1, "phone"), ("dir", 0, "category"),
            ("dur_s", 0, "duration"), ("trunk", 0, "code"), ("cost", 0, "amount"), ("queue", 0, "category"),
            ("agent", 1, "login")]
    agents = [(str(R.randint(2100, 2399)), login(p, 0)) for p in staff(10)]
    callers = [Person().tel() for _ in range(60)] + [org_phone() for _ in range(20)] + \
              [phone(pick(FOREIGN), 'mobile') for _ in range(8)]
    rows = []
    t = dt.datetime(2024, 5, 2, 7, 55)
    for _ in range(n):
        t += dt.timedelta(seconds=R.randint(30, 1800))
        if t.hour >= 18:
            t = dt.datetime(t.year, t.month, t.day, 7, 55) + days(1)
        ext, ag = pick(agents)
        d = pick(['in', 'in', 'out', 'int'])
        rem = pick(agents)[0] if d == 'int' else pick(callers)
        dur = R.randint(0, 1500)
        rows.append([t.strftime('%Y-%m-%d %H:%M:%S'), ext, rem, d, str(dur), pick(['SIP1', 'SIP2', 'ISDN-B1']),
                     f"{dur / 60 * .019:.3f}" if d == 'out' else '0.000', pick(['Support', 'Vertrieb', 'Zentrale', '']),
                     ag if ch(.95) else ''])
    return cols, rows


# ------------------------------------------------------------------ 34 meter readings
@table('zaehlerablesung_2023.csv', 'csv', ',', 'utf-8', True, (150, 400),
       'Municipal utility: annual electricity meter readings per household', quote_all=True)
def t_meter(n):
    cols = [("Zählernummer", 0, "device_id"), ("Vertragskonto", 1, "contract_no"), ("Kunde", 1, "full_name"),
            ("Verbrauchsstelle", 1, "address"), ("Ablesedatum", 0, "date"), ("Zählerstand kWh", 0, "measure"),
            ("Ableseart", 0, "category"), ("Ableser", 1, "staff_code"), ("Abschlag neu €", 0, "amount")]
    towns = town_subset('Trier', 'Saarbrücken', 'Mainz')
    readers = [pick([f"A{R.randint(10, 60)}", initials(p, 3)]) for p in staff(6)]
    rows = []
    for _ in range(n):
        p = Person(towns=towns)
        d = rd(dt.date(2023, 12, 1), dt.date(2024, 1, 20))
        art = pick(['Kunde', 'Kunde', 'Ableser', 'Schätzung', 'Fernauslesung'])
        rows.append([f"{R.randint(1, 9)}{pick(['ESY', 'EMH', 'ITF', 'LGZ', 'EBZ'])}{digits(8)}", f"4000{digits(8)}",
                     nm(p, pick([1, 0, 2])), f"{p.addr1()}, {p.plz} {p.town}", fd(d), str(R.randint(1200, 98000)), art,
                     pick(readers) if art == 'Ableser' else '', str(R.choice([38, 45, 52, 61, 74, 88, 96, 112, 130]))])
    return cols, rows


# ------------------------------------------------------------------ 35 insurance claims
@table('schadenmeldungen_2024.xlsx', 'xlsx', '', 'utf-8', True, (80, 250),
       'Insurer: motor and household claims intake', shared=True, sheet='Schäden')
def t_claims(n):
    cols = [("Schaden-Nr", 0, "claim_no"), ("Policen-Nr", 1, "policy_no"), ("VN", 1, "full_name"),
            ("Geb.-Dat. VN", 1, "birthdate"), ("Schadentag", 0, "date"), ("Schadenort", 0, "event_place"),
            ("Sparte", 0, "category"), ("Kennzeichen VN", 1, "private_plate"), ("Reserve €", 0, "amount"),
            ("Sachbearbeiter", 1, "staff_login"), ("Schilderung", 1, "free_text_person"), ("Gutachter", 0, "org_name")]
    clerks = [login(p, 4) for p in staff(6)]
    rows = []
    for i in range(n):
        p = Person(amin=18, amax=90)
        sp = pick(['Kfz-Haftpflicht', 'Kasko', 'Hausrat', 'Wohngebäude', 'Privathaftpflicht'])
        q = Person()
        kfz = sp in ('Kfz-Haftpflicht', 'Kasko')
        txt = pick([f"VN parkte rückwärts aus und touchierte Pkw von Hr. {q.family} (Tel. {q.tel()})",
                    f"Auffahrunfall an Ampel; Unfallgegner {q.given} {q.family}, {plate()}", "Hagelschaden Dach und Motorhaube",
                    "Wasserschaden Küche nach Rohrbruch", f"Nachbarin {q.given} {q.family} meldet Wasser in ihrer Whg.",
                    "Fahrraddiebstahl aus Kellerabteil", "Glasbruch Terrassentür", "Wildunfall (Reh), Polizei vor Ort",
                    f"Sohn des VN ({q.given}) hat beim Freund ein Tablet beschädigt"])
        rows.append([f"S-24-{R.randint(100000, 999999)}", pick([f"KH-{digits(9)}", f"HR {digits(2)} {digits(3)} {digits(3)}",
                     f"P{digits(10)}"]), nm(p, pick([1, 1, 0])), p.birth, rd(dt.date(2024, 1, 1), BASE),
                     pick(['A7 km 312', f"{pick(DE_TOWNS)[0]}, Parkhaus", f"{pick(DE_TOWNS)[0]}", 'B27 Höhe Ausfahrt', 'Wohnung VN',
                           'Supermarktparkplatz']), sp, plate() if kfz else '', round(R.uniform(300, 25000), -1),
                     pick(clerks), txt, pick(['', '', 'Gutachterbüro Elbtal GmbH', 'KFZ-Sachverständige Nordlicht GbR',
                                             'Bausachverständige Rheinau GmbH'])])
    return cols, rows


# ------------------------------------------------------------------ 36 estate listings
@table('wohnungsangebote.csv', 'csv', ';', 'utf-8', True, (40, 150),
       'Estate agency: apartment listings for rent', crlf=True)
def t_estate(n):
    cols = [("Objekt-Nr", 0, "listing_no"), ("Straße", 0, "property_street"), ("PLZ", 0, "property_postcode"),
            ("Ort", 0, "property_town"), ("Zimmer", 0, "count"), ("Wohnfläche", 0, "measure"),
            ("Kaltmiete", 0, "amount"), ("Baujahr", 0, "year"), ("frei ab", 0, "date"), ("Makler", 1, "staff_name"),
            ("Makler-Tel.", 1, "phone"), ("Besichtigungen", 0, "count")]
    towns = town_subset('Heidelberg', 'Mainz', 'Wiesbaden', 'Frankfurt am Main')
    agents = []
    for p in staff(5, region='de'):
        agents.append((f"{p.given} {p.family}", p.mobile if ch(.6) else f"{org_phone('06221')[:-2]}-{R.randint(10, 40)}"))
    rows = []
    for i in range(n):
        a = address('de', towns)
        ag, tel = pick(agents)
        fl = R.uniform(28, 140)
        rows.append([f"W-{R.randint(1000, 9999)}", f"{a['street']} {a['no']}" if ch(.7) else a['street'], a['plz'],
                     a['town'], dec(pick([1, 1.5, 2, 2, 3, 3, 4, 5]), 1).replace(',0', ''), f"{dec(fl, 1)} m²",
                     f"{eur_de(fl * R.uniform(9, 19))} €", str(R.randint(1900, 2023)) if ch(.9) else 'Altbau',
                     pick(['sofort', fd(rd(BASE, BASE + days(120))), 'nach Vereinbarung']), ag, tel,
                     str(R.randint(0, 40))])
    return cols, rows


# ------------------------------------------------------------------ 37 newsletter
@table('newsletter_subscribers.csv', 'csv', ',', 'utf-8', False, (200, 400),
       'Newsletter tool: subscriber export')
def t_news(n):
    cols = [("email", 1, "email"), ("subscribed_at", 0, "datetime"), ("source", 0, "category"), ("lang", 0, "code"),
            ("ip", 1, "ip_address"), ("double_opt_in", 0, "flag"), ("bounces", 0, "count"), ("status", 0, "status")]
    rows = []
    for _ in range(n):
        p = Person(W_INT, 'int')
        rows.append([p.email, rdt(dt.date(2019, 1, 1), BASE, 0, 24).strftime('%Y-%m-%dT%H:%M:%S+02:00'),
                     pick(['footer', 'checkout', 'popup', 'import_2021', 'event']), pick(['de', 'de', 'en', 'fr']),
                     ipv4() if ch(.85) else '', pick(['true', 'true', 'false']), str(R.choice([0, 0, 0, 1, 3])),
                     pick(['subscribed', 'subscribed', 'unsubscribed', 'cleaned'])])
    return cols, rows


# ------------------------------------------------------------------ 38 web server stats
@table('http_requests_daily.tsv', 'tsv', '\t', 'utf-8', True, (40, 150),
       'Web server: daily request statistics per endpoint')
def t_http(n):
    cols = [("date", 0, "date"), ("path", 0, "path"), ("method", 0, "category"), ("status", 0, "code"),
            ("requests", 0, "count"), ("avg_ms", 0, "measure"), ("p95_ms", 0, "measure"), ("bytes_out", 0, "count")]
    paths = ['/', '/login', '/api/v2/items', '/api/v2/orders', '/static/app.js', '/healthz', '/download/latest',
             '/api/v2/export', '/docs/install']
    rows = []
    for _ in range(n):
        d = rd(dt.date(2024, 6, 1), dt.date(2024, 6, 27))
        a = R.uniform(3, 400)
        rows.append([d.isoformat(), pick(paths), pick(['GET', 'GET', 'POST']), pick(['200', '200', '200', '304', '404', '500']),
                     str(R.randint(1, 90000)), f"{a:.1f}", f"{a * R.uniform(1.5, 4):.1f}", str(R.randint(1000, 10 ** 9))])
    rows.sort()
    return cols, rows


# ------------------------------------------------------------------ 39 product catalogue
@table('artikelstamm_wohnen.csv', 'csv', ';', 'utf-8', True, (100, 300),
       'Furniture and home shop: product catalogue')
def t_products(n):
    cols = [("Artikelnr", 0, "product_no"), ("EAN", 0, "ean"), ("Bezeichnung", 0, "product"), ("Farbe", 0, "category"),
            ("VK brutto", 0, "amount"), ("Bestand", 0, "count"), ("Lieferant", 0, "org_name"), ("Gewicht (kg)", 0, "measure")]
    names = ["Sofa HENRIK 3-Sitzer", "Tasse Emma 300 ml", "Regal Ingrid", "Kissen Lotte 40x40", "Stuhl Oskar",
             "Bettwäsche Marie 135x200", "Lampe Finn", "Teppich Greta 160x230", "Vase Ida", "Sessel Jakob",
             "Couchtisch Nordlicht", "Kerze Vanille 3er", "Spiegel rund 60 cm", "Küchenwaage digital", "Handtuch 50x100"]
    sup = [company_de() for _ in range(8)]
    rows = []
    for i in range(n):
        rows.append([f"{R.randint(100, 999)}.{R.randint(100, 999)}.{R.randint(10, 99)}", ean13(), pick(names),
                     pick(['weiß', 'anthrazit', 'salbei', 'natur', 'terrakotta', 'blau', '']),
                     dec(R.choice([4.99, 9.99, 19.9, 29.0, 49.0, 129.0, 349.0, 899.0, 1299.0])), str(R.randint(0, 400)),
                     pick(sup), dec(R.uniform(.2, 80), 2)])
    return cols, rows


# ------------------------------------------------------------------ 40 medical lab results
TESTS = [("HBA1C", "%", 4.0, 9.5, 4.0, 6.0), ("GLU", "mg/dl", 60, 220, 70, 99), ("CRP", "mg/l", .1, 80, 0, 5),
         ("TSH", "mU/l", .1, 8, .4, 4.0), ("HB", "g/dl", 9, 18, 12, 16), ("LDL", "mg/dl", 60, 220, 0, 116),
         ("KREA", "mg/dl", .5, 2.5, .5, 1.1), ("FERR", "ng/ml", 5, 400, 15, 150), ("VITD", "ng/ml", 5, 80, 30, 100),
         ("PSA", "ng/ml", .1, 12, 0, 4)]


@table('labor_befunde_export.tsv', 'tsv', '\t', 'utf-8', False, (200, 400),
       'Medical laboratory: result lines sent to practices')
def t_lab(n):
    cols = [("sample_id", 0, "sample_no"), ("patient_id", 1, "patient_no"), ("dob", 1, "birthdate"), ("sex", 1, "gender"),
            ("test", 0, "code"), ("value", 1, "health"), ("unit", 0, "unit"), ("ref", 0, "range"), ("flag", 1, "health"),
            ("sender", 0, "org_name"), ("validated_by", 1, "staff_initials")]
    pats = [Person(amin=1, amax=95) for _ in range(max(30, n // 4))]
    for p in pats:
        p.pid = f"{R.randint(10 ** 6, 10 ** 7 - 1)}"
    senders = ["Hausarztpraxis am Dom", "MVZ Innere Nord", "Gemeinschaftspraxis Lindenstraße", "Praxis für Urologie Mitte",
               "Klinikum Süd, Station 4"]
    val = [initials(p, 0) for p in staff(4)]
    rows = []
    for _ in range(n):
        p = pick(pats)
        code, unit, lo, hi, rlo, rhi = pick(TESTS if p.g == 'm' else TESTS[:-1])
        v = R.uniform(lo, hi)
        fl = 'H' if v > rhi else ('L' if v < rlo else '')
        ref = f"<{rhi}" if rlo == 0 else f"{rlo}-{rhi}"
        rows.append([f"L24{digits(7)}", p.pid, fd(p.birth, 'iso'), 'F' if p.g == 'f' else 'M', code,
                     f"{v:.1f}" if v > 10 else f"{v:.2f}", unit, ref, fl, pick(senders), pick(val)])
    return cols, rows


# ------------------------------------------------------------------ 41 payroll SEPA batch
@table('sepa_gehaelter_2024-05.csv', 'csv', ';', 'utf-8', False, (40, 200),
       'Payroll office: SEPA credit transfer batch for monthly salaries', crlf=True)
def t_sepa(n):
    cols = [("Empfänger", 1, "full_name"), ("IBAN", 1, "iban"), ("BIC", 0, "bic"), ("Betrag", 0, "amount"),
            ("Verwendungszweck", 1, "free_text_person"), ("Ausführung", 0, "date"), ("Auftraggeber-IBAN", 0, "org_iban")]
    own = iban('DE', False)
    rows = []
    for i in range(n):
        p = Person()
        pnr = 10001 + i * 3
        rows.append([f"{p.given} {p.family}"[:70], iban(pick(['DE'] * 12 + ['AT', 'PL', 'FR', 'BE']), False), bic(),
                     dec(R.uniform(900, 6200)), pick([f"Lohn/Gehalt 05/2024 PNr {pnr}", f"Gehalt Mai 2024 {p.family}",
                     f"Entgelt 05/24 Pers.-Nr. {pnr}", f"Reisekosten 04/2024 {p.given[0]}. {p.family}"]), '28.05.2024', own])
    return cols, rows


# ------------------------------------------------------------------ 42 dog tax
BREEDS = ["Mischling", "Labrador", "Dackel", "Schäferhund", "Border Collie", "Golden Retriever", "Chihuahua",
          "Staffordshire Bullterrier", "Rottweiler", "Pudel", "Beagle", "Französische Bulldogge"]


@table('hundesteuer_register.xlsx', 'xlsx', '', 'utf-8', False, (60, 250),
       'Town tax office: dog tax register', shared=False, sheet='Register')
def t_dogtax(n):
    cols = [("Marke-Nr", 1, "tag_no"), ("Halter", 1, "full_name"), ("Straße", 1, "street"), ("Hausnr", 1, "house_no"),
            ("PLZ", 1, "postcode"), ("Ort", 1, "town"), ("Rasse", 0, "category"), ("Listenhund", 0, "flag"),
            ("Anzahl Hunde", 0, "head_count"), ("Anmeldung", 0, "date"), ("Jahressteuer €", 0, "amount")]
    towns = town_subset('Eberswalde')
    rows = []
    for i in range(n):
        p = Person(towns=towns)
        br = pick(BREEDS)
        lh = br in ('Staffordshire Bullterrier', 'Rottweiler')
        k = R.choice([1, 1, 1, 2, 3])
        rows.append([f"{R.choice([23, 24])}-{i + 1:04d}", nm(p, pick([1, 1, 0])), p.street, p.no, p.plz,
                     pick([p.town, p.town, f"{p.town}-{pick(['Finow', 'Nord', 'Westend'])}"]), br, 'ja' if lh else '', k,
                     rd(dt.date(2005, 1, 1), BASE), (600 if lh else 72) + (k - 1) * 96])
    return cols, rows


# ------------------------------------------------------------------ 43 weather station
@table('wetterstation_tageswerte.csv', 'csv', ',', 'utf-8', False, (100, 365),
       'Amateur weather station network: daily aggregates')
def t_weather(n):
    cols = [("date", 0, "date"), ("station", 0, "device_id"), ("tmin", 0, "measure"), ("tmax", 0, "measure"),
            ("precip_mm", 0, "measure"), ("sun_h", 0, "measure"), ("wind_max", 0, "measure"), ("pressure", 0, "measure")]
    rows = []
    d = dt.date(2023, 7, 1)
    st = pick(['WS-DE-0417', 'WS-DE-1130'])
    for i in range(n):
        d2 = d + days(i)
        base = 10 - 9 * __import__('math').cos((d2.timetuple().tm_yday - 20) / 365 * 6.283)
        tmin = base - R.uniform(2, 7)
        rows.append([d2.isoformat(), st, f"{tmin:.1f}", f"{tmin + R.uniform(3, 13):.1f}",
                     f"{max(0, R.gauss(1.5, 4)):.1f}", f"{R.uniform(0, 14):.1f}", f"{R.uniform(8, 85):.0f}",
                     f"{R.uniform(990, 1035):.1f}" if ch(.97) else ''])
    return cols, rows


# ------------------------------------------------------------------ 44 removal company
@table('umzugsauftraege_2024.csv', 'csv', ';', 'utf-8-sig', True, (60, 200),
       'Removal company: moving jobs with both addresses')
def t_removal(n):
    cols = [("Auftrag", 0, "order_no"), ("Termin", 0, "date"), ("Kunde", 1, "full_name"), ("Auszug", 1, "address"),
            ("Einzug", 1, "address"), ("Etage/Aufzug", 1, "address_part"), ("Volumen m³", 0, "measure"),
            ("Team", 1, "staff_initials"), ("LKW", 0, "fleet_plate"), ("Festpreis €", 0, "amount"),
            ("Hinweise", 1, "free_text_person")]
    crew = [initials(p) for p in staff(8)]
    trucks = [plate('B') for _ in range(4)]
    towns = town_subset('Berlin', 'Potsdam')
    rows = []
    for i in range(n):
        p = Person(towns=towns)
        a2 = Person(towns=towns) if ch(.85) else Person()
        q = Person(towns=towns)
        hint = pick(["", "Klavier!", f"Hr. {p.family} ruft vorher an: {p.mobile}", "Halteverbot beantragt; Schild ab 6 Uhr",
                     f"Schlüssel bei Hausmeister {q.given} {q.family}", "Kartons vorab liefern (30 Stk.)",
                     "Aquarium 300 l; \"vorsichtig\"\nerst leeren lassen", f"Rechnung an Arbeitgeber: {company_de()}",
                     f"Kundin schwanger, bitte nichts Schweres von ihr tragen lassen"])
        rows.append([f"U-24-{i + 301:04d}", fd(rd(dt.date(2024, 2, 1), dt.date(2024, 9, 30))), nm(p, pick([0, 1])),
                     f"{p.addr1()}, {p.plz} {p.town}", f"{a2.addr1()}, {a2.plz} {a2.town}",
                     pick(['EG', '1. OG', '2. OG, kein Aufzug', '3. OG / Aufzug', '4. OG o. Aufzug', 'HH 2. OG', '']),
                     dec(R.uniform(8, 70), 1), '/'.join(R.sample(crew, R.randint(2, 4))), pick(trucks),
                     eur_de(R.uniform(380, 4800)), hint])
    return cols, rows


# ------------------------------------------------------------------ 45 daycare pick-up list
@table('kita_abholberechtigte.txt', 'txt', '|', 'utf-8', False, (40, 150),
       'Daycare centre: persons authorised to pick up children')
def t_kita(n):
    cols = [("Kind", 1, "full_name"), ("Gruppe", 0, "category"), ("Abholberechtigt", 1, "full_name"),
            ("Beziehung", 0, "relationship"), ("Telefon", 1, "phone"), ("Ausweis geprüft", 0, "flag"),
            ("gültig bis", 0, "date")]
    towns = town_subset('Kiel')
    kids = []
    for _ in range(max(15, n // 3)):
        k = Person(towns=towns)
        k.grp = pick(['Igel', 'Füchse', 'Marienkäfer', 'Eulen', 'Krippe Sonnenschein'])
        kids.append(k)
    rows = []
    for _ in range(n):
        k = pick(kids)
        a = Person(towns=towns)
        rel = pick(['Mutter', 'Vater', 'Oma', 'Opa', 'Tante', 'Nachbarin', 'Au-pair', 'Bruder (18)'])
        if rel in ('Mutter', 'Vater', 'Oma', 'Opa') and ch(.7):
            a.family = k.family
        rows.append([f"{k.given} {k.family}", k.grp, f"{a.given} {a.family}", rel, a.tel(), pick(['ja', 'ja', 'nein']),
                     fd(rd(BASE, dt.date(2025, 7, 31))) if ch(.6) else ''])
    rows.sort()
    return cols, rows


# ------------------------------------------------------------------ 46 elevator maintenance
@table('aufzug_wartungsprotokoll.txt', 'txt', '|', 'utf-8', True, (100, 300),
       'Elevator service company: maintenance visits at customer buildings')
def t_elevator(n):
    cols = [("Anlage", 0, "device_id"), ("Objekt", 0, "site_address"), ("Hersteller", 0, "category"),
            ("Besuch", 0, "date"), ("Art", 0, "category"), ("Techniker", 1, "staff_name"), ("Befund", 0, "free_text_tech"),
            ("Notruf 24h", 0, "org_phone"), ("Hausmeister Tel.", 1, "phone")]
    techs = [f"{p.given} {p.family}" for p in staff(6)]
    objs = []
    for _ in range(40):
        a = address('de', town_subset('Hamburg', 'Lübeck', 'Kiel'))
        objs.append((f"AZ-{R.randint(10000, 99999)}",
                     pick([f"{a['street']} {a['no']}, {a['plz']} {a['town']}", f"Wohnanlage {pick(INVENT)}, Haus {pick('ABCD')}",
                           f"Bürohaus {a['street']} {a['no']}"]), pick(['Hebetec', 'Liftwerk Nord', 'Aufzugbau Rheinau', 'Vertikal Technik', 'Steigmann']),
                     Person(towns=town_subset('Hamburg', 'Lübeck', 'Kiel')).tel()))
    hot = "0800 444 12 12"
    rows = []
    for _ in range(n):
        a, obj, mk, hm = pick(objs)
        rows.append([a, obj, mk, fd(rd(dt.date(2023, 7, 1), BASE)), pick(['Wartung', 'Wartung', 'Störung', 'TÜV-Begleitung']),
                     pick(techs), pick(['o.B.', 'Tragseile nachgestellt', 'Türkontakt getauscht', 'Notrufmodul defekt, getauscht',
                                       'Fangvorrichtung geprüft', 'Ölstand ok', 'Lichtgitter justiert']), hot,
                     hm if ch(.75) else ''])
    return cols, rows


# ------------------------------------------------------------------ 47 B2B leads
@table('b2b_leads_sued.csv', 'csv', ',', 'utf-8', True, (100, 300),
       'B2B sales team: lead list for field sales with contact persons')
def t_leads(n):
    cols = [("Firma", 0, "org_name"), ("Branche", 0, "category"), ("Ort", 0, "org_town"), ("Zentrale", 0, "org_phone"),
            ("Ansprechpartner", 1, "full_name"), ("Position", 0, "job_title"), ("Tel. direkt", 1, "phone"),
            ("E-Mail", 1, "email"), ("Profil", 1, "profile_url"), ("MA", 0, "head_count"), ("Owner", 1, "login"),
            ("Letzter Kontakt", 0, "date")]
    reps = [login(p, 2) for p in staff(5)]
    towns = town_subset('München', 'Augsburg', 'Regensburg', 'Nürnberg', 'Stuttgart', 'Ulm', 'Rosenheim')
    rows = []
    for _ in range(n):
        f = company_de()
        a = address('de', towns)
        p = Person()
        dom = company_domain(f)
        prof = pick([f"https://www.linkedin.com/in/{slug(p.first())}-{slug(p.family)}",
                     f"https://www.xing.com/profile/{fold(p.first())}_{fold(p.family).replace(' ', '')}{R.randint(2, 40)}", '', ''])
        zen = org_phone(a['area'])
        rows.append([f, pick(['Maschinenbau', 'Handel', 'Logistik', 'IT', 'Handwerk', 'Lebensmittel', 'Bau']), a['town'],
                     zen, blank(nm(p, pick([0, 0, 5])), .05), pick(['GF', 'Einkaufsleiter/in', 'IT-Leitung', 'Inhaber/in', 'Assistenz GF', '']),
                     zen[:-1] + str(R.randint(10, 299)) if zen.endswith('-0') and ch(.5) else p.mobile,
                     f"{email_local(p.first(), p.family, pick([0, 1, 3]))}@{dom}", prof, str(R.choice([8, 12, 25, 40, 80, 150, 400, 1200])),
                     pick(reps), fd(rd(dt.date(2023, 1, 1), BASE)) if ch(.7) else ''])
    return cols, rows


# ------------------------------------------------------------------ 48 escape room
@table('escape_room_bookings.csv', 'csv', ',', 'utf-8', True, (100, 300),
       'Escape room venue: bookings per game slot')
def t_escape(n):
    cols = [("booking_ref", 0, "booking_no"), ("date", 0, "date"), ("slot", 0, "time"), ("room", 0, "room"),
            ("players", 0, "head_count"), ("booker", 1, "full_name"), ("phone", 1, "phone"), ("paid_eur", 0, "amount"),
            ("game_master", 1, "staff_name"), ("notes", 1, "free_text_person")]
    gms = [p.given for p in staff(5, W_EN, 'uk')]
    rows = []
    for i in range(n):
        p = Person(W_EN, 'uk')
        k = R.randint(2, 7)
        q = Person(W_EN, 'uk')
        rows.append([f"ER{hexid(6).upper()}", fd(rd(dt.date(2024, 5, 1), dt.date(2024, 7, 31)), 'uk'),
                     pick(['10:00', '12:00', '14:30', '17:00', '19:30', '21:45']),
                     pick(['The Vault', "Pharaoh's Tomb", 'Lab 13', 'Ghost Ship']), str(k), f"{p.given} {p.family}",
                     p.tel(), f"{k * R.choice([22, 25, 28]):.2f}", pick(gms),
                     pick(['', '', '', f"birthday for {q.given} (12)", 'team event, invoice to company',
                           f"late by 10 min - call {p.mobile}", 'hen party', f"{q.given} {q.family} uses a wheelchair",
                           'voucher redeemed'])])
    return cols, rows


# ------------------------------------------------------------------ 49 university exam registrations
@table('pruefungsanmeldungen_sose24.xlsx', 'xlsx', '', 'utf-8', False, (150, 400),
       'University examination office: exam registrations', shared=True, sheet='Anmeldungen')
def t_exams(n):
    cols = [("Matrikelnr", 1, "student_no"), ("Nachname", 1, "family_name"), ("Vorname", 1, "given_name"),
            ("Studiengang", 0, "category"), ("Modul", 0, "course_no"), ("Prüfer/in", 1, "staff_name"),
            ("Versuch", 0, "count"), ("Termin", 0, "date"), ("Note", 0, "grade")]
    examiners = [pick([f"Prof. Dr. {p.family}", f"Dr. {p.family}", f"Prof. {p.given[0]}. {p.family}"]) for p in staff(7, W_INT, 'int')]
    studs = [Person(W_INT, 'de', 19, 35) for _ in range(max(40, n // 3))]
    for s in studs:
        s.mat = R.randint(3000000, 3999999)
        s.sg = pick(['B.Sc. Informatik', 'B.Sc. Mathematik', 'M.Sc. Data Science', 'B.A. Soziologie', 'B.Sc. Physik'])
    mods = [(f"{pick(['INF', 'MAT', 'DS', 'SOZ', 'PHY'])}-{R.randint(100, 499)}", pick(examiners), rd(dt.date(2024, 7, 15), dt.date(2024, 8, 2)))
            for _ in range(12)]
    rows = []
    for _ in range(n):
        s = pick(studs)
        m, ex, d = pick(mods)
        rows.append([s.mat, s.family, s.given, s.sg, m, ex, R.choices([1, 2, 3], weights=[80, 15, 5])[0], d,
                     pick(['', '', 1.0, 1.3, 1.7, 2.0, 2.3, 2.7, 3.0, 3.3, 3.7, 4.0, 5.0, 'NE'])])
    return cols, rows


# ------------------------------------------------------------------ 50 car repair shop
@table('werkstatt_auftraege.csv', 'csv', ';', 'utf-8', True, (100, 300),
       'Independent car repair shop: job cards', crlf=True)
def t_workshop(n):
    cols = [("Auftrag", 0, "order_no"), ("Datum", 0, "date"), ("Kennzeichen", 1, "private_plate"), ("FIN", 1, "vin"),
            ("Kunde", 1, "full_name"), ("Telefon", 1, "phone"), ("Arbeiten", 0, "free_text_tech"),
            ("Mechaniker", 1, "staff_initials"), ("km-Stand", 0, "measure"), ("Erstzulassung", 0, "registration_date"),
            ("Betrag €", 0, "amount")]
    mech = [initials(p, 0) for p in staff(5)]
    towns = town_subset('Bielefeld')
    rows = []
    for i in range(n):
        p = Person(towns=towns)
        ez = rd(dt.date(2005, 1, 1), dt.date(2023, 12, 31))
        rows.append([f"A{24000 + i}", fd(rd(dt.date(2024, 3, 1), BASE)), plate('BI'), vin() if ch(.8) else '',
                     nm(p, pick([1, 0])), p.tel(), pick(['Inspektion + Ölwechsel', 'Bremsen VA neu', 'HU/AU', 'Reifenwechsel',
                     'Klimaservice', 'Zahnriemen; Wasserpumpe', 'Auspuff geschweißt', 'Fehlerspeicher auslesen']),
                     '/'.join(R.sample(mech, R.choice([1, 1, 2]))), str(R.randint(8000, 310000)),
                     pick([fd(ez), ez.strftime('%m/%Y')]), eur_de(R.uniform(39, 2400))])
    return cols, rows


# ------------------------------------------------------------------ 51 charity donations
@table('spendeneingang_2024.csv', 'csv', ',', 'utf-8', False, (100, 350),
       'Charity association: incoming donations')
def t_donations(n):
    cols = [("Spenden-Nr", 0, "receipt_no"), ("Datum", 0, "date"), ("Spender", 1, "full_name"), ("PLZ", 1, "postcode"),
            ("Betrag", 0, "amount"), ("Zweck", 0, "category"), ("Zuwendungsbestätigung", 0, "flag"), ("Kanal", 0, "category")]
    rows = []
    for i in range(n):
        p = Person()
        anon = ch(.07)
        rows.append([f"SP-{24001 + i}", fd(rd(dt.date(2024, 1, 1), BASE), 'iso'),
                     'anonym' if anon else (company_de() if ch(.1) else nm(p, pick([0, 1]))), '' if anon else p.plz,
                     dec(pick([5, 10, 20, 25, 50, 100, 250, 1000]) * R.choice([1, 1, 1.5]), 2, False),
                     pick(['Kinderhilfe', 'Katastrophenhilfe', 'allgemein', 'Tierschutz', 'Schulprojekt Ghana']),
                     pick(['ja', 'nein', 'Sammelbestätigung']), pick(['Überweisung', 'Lastschrift', 'PayPal', 'Bar'])])
    return cols, rows


# ------------------------------------------------------------------ 52 canteen
@table('kantine_speiseplan_absatz.tsv', 'tsv', '\t', 'utf-8', True, (60, 200),
       'Company canteen: menu plan with prices and portions sold')
def t_canteen(n):
    cols = [("Datum", 0, "date"), ("Linie", 0, "category"), ("Gericht", 0, "product"), ("kcal", 0, "measure"),
            ("Allergene", 0, "code"), ("Preis MA", 0, "amount"), ("Preis Gast", 0, "amount"), ("Portionen", 0, "count")]
    dishes = ["Spaghetti nach Art Mamma Rosa", "Toast Hawaii", "Kaiserschmarrn mit Apfelmus", "Linsen-Dal (vegan)",
              "Schnitzel Wiener Art", "Königsberger Klopse", "Gemüsecurry Anjali", "Fischstäbchen, Kartoffelsalat",
              "Ofenkartoffel mit Kräuterquark", "Chili sin Carne", "Käsespätzle", "Hähnchen Tikka Masala"]
    rows = []
    d = dt.date(2024, 4, 1)
    while len(rows) < n:
        if d.weekday() < 5:
            for line in ['Linie 1', 'Linie 2', 'Veggie']:
                if len(rows) >= n:
                    break
                pr = R.choice([3.9, 4.5, 5.2, 5.8])
                rows.append([fd(d), line, pick(dishes), str(R.randint(420, 1100)),
                             ','.join(sorted(R.sample(list('ACGHLM'), R.randint(0, 3)))), dec(pr), dec(pr * 1.6),
                             str(R.randint(20, 260))])
        d += days(1)
    return cols, rows


# ------------------------------------------------------------------ 53 transit stops
@table('haltestellen_liste.txt', 'txt', '\t', 'utf-8', True, (80, 300),
       'Regional public transport: stop list')
def t_stops(n):
    cols = [("stop_id", 0, "stop_no"), ("Name", 0, "stop_name"), ("lat", 0, "coordinate"), ("lon", 0, "coordinate"),
            ("Tarifzone", 0, "code"), ("barrierefrei", 0, "flag"), ("Linien", 0, "list")]
    pre = ["Heinrich-Heine-Str.", "Clara-Zetkin-Platz", "Marie-Curie-Gymnasium", "Rathaus", "Hauptbahnhof",
           "Gustav-Mahler-Weg", "Sophie-Scholl-Schule", "Friedhof", "Klinikum", "Gewerbegebiet Ost", "Max-Planck-Institut",
           "Am Anger", "Kirche", "Lindenallee", "Schwimmhalle", "Anna-Seghers-Ring"]
    rows = []
    seen = set()
    while len(rows) < n:
        t = pick(DE_TOWNS[:20])[0]
        nmx = f"{t}, {pick(pre)}"
        if nmx in seen:
            nmx += f" {pick(['Nord', 'Süd', 'Ost', 'West', 'Mitte', '2', 'Schleife'])}"
            if nmx in seen:
                continue
        seen.add(nmx)
        rows.append([f"de:{R.randint(1000, 16999)}:{R.randint(100, 9999)}", nmx, f"{R.uniform(47.5, 54.8):.6f}",
                     f"{R.uniform(6.1, 14.9):.6f}", pick(['A', 'B', 'C', '1', '2', '3']), pick(['ja', 'nein', 'teilweise']),
                     ','.join(str(R.randint(1, 99)) for _ in range(R.randint(1, 4)))])
    return cols, rows


# ------------------------------------------------------------------ 54 time sheets
@table('zeiterfassung_export.csv', 'csv', ',', 'utf-8', False, (200, 400),
       'Construction company: time sheet export per worker and site')
def t_time(n):
    cols = [("PNr", 1, "employee_no"), ("Datum", 0, "date"), ("Kommt", 0, "time"), ("Geht", 0, "time"),
            ("Pause", 0, "duration"), ("Baustelle", 0, "site"), ("Kostenstelle", 0, "code"), ("Tätigkeit", 0, "category"),
            ("Bemerkung", 1, "free_text_person")]
    pnrs = [str(R.randint(500, 899)) for _ in range(18)]
    sites = ["BV Kita Lindenweg", "BV Wohnpark Süd, Haus 3", "Brücke B96 Sanierung", "Halle Fa. Nordlicht", "Lager/Bauhof"]
    rows = []
    for _ in range(n):
        d = rd(dt.date(2024, 5, 2), dt.date(2024, 6, 28))
        k = dt.datetime(2024, 1, 1, R.choice([6, 6, 7, 7, 8]), R.choice([0, 15, 30, 45]))
        g = k + dt.timedelta(hours=R.uniform(5, 10.5))
        rows.append([pick(pnrs), fd(d), k.strftime('%H:%M'), g.strftime('%H:%M'), pick(['0:30', '0:45', '1:00', '']),
                     pick(sites), str(R.randint(4100, 4199)), pick(['Maurer', 'Schalung', 'Fahrer', 'Polier', 'Helfer', 'Kran']),
                     R.choices(['', 'Arzttermin 8-10', 'krank ab 11:00', 'Kind krank', 'Schlechtwetter', 'Materialfahrt',
                                'Überstunden lt. Polier', 'Zahnarzt', 'Rückenschmerzen, früher gegangen', 'Berufsschule'],
                               weights=[60, 5, 4, 4, 6, 6, 5, 3, 3, 4])[0]])
    return cols, rows


# ------------------------------------------------------------------ 55 camping site
@table('campingplatz_belegung.csv', 'csv', ';', 'utf-8', True, (100, 300),
       'Lakeside camping site: stays per pitch')
def t_camping(n):
    cols = [("Platz", 0, "pitch_no"), ("Anreise", 0, "date"), ("Abreise", 0, "date"), ("Gast", 1, "full_name"),
            ("Wohnort", 1, "town"), ("Land", 1, "country"), ("Kfz", 1, "private_plate"), ("Personen", 0, "head_count"),
            ("Hund", 0, "flag"), ("Betrag", 0, "amount")]
    land = {'DE': 'D', 'AT': 'A', 'CH': 'CH', 'GB': 'GB', 'US': 'USA'}
    rows = []
    for _ in range(n):
        p = Person(W_INT, 'int')
        a = rd(dt.date(2024, 5, 1), dt.date(2024, 9, 15))
        k = R.randint(1, 6)
        nights = R.randint(1, 14)
        extra_nl = ch(.12)
        rows.append([f"{pick('ABCD')}{R.randint(1, 60):02d}", fd(a), fd(a + days(nights)), nm(p, pick([1, 0])),
                     pick(['Utrecht', 'Aarhus', 'Gent']) if extra_nl else p.town,
                     pick(['NL', 'DK', 'B']) if extra_nl else land.get(p.cc, p.cc),
                     plate() if p.cc == 'DE' and ch(.85) else (f"{pick(['NL', 'DK'])} {hexid(2).upper()}-{digits(3)}" if extra_nl else ''),
                     str(k), pick(['', '', 'ja']), eur_de(nights * (14 + k * 7.5))])
    return cols, rows


# ------------------------------------------------------------------ 56 lost and found office
@table('fundbuero_fundsachen.xlsx', 'xlsx', '', 'utf-8', True, (60, 200),
       'Municipal lost-and-found office: found items with finder and owner', shared=True, sheet='Fundsachen')
def t_lost(n):
    cols = [("Fund-Nr", 0, "item_no"), ("Funddatum", 0, "date"), ("Fundort", 0, "event_place"),
            ("Gegenstand", 0, "category"), ("Finder/in", 1, "full_name"), ("Tel. Finder", 1, "phone"),
            ("Eigentümer/in", 1, "full_name"), ("abgeholt am", 0, "date"), ("Finderlohn €", 0, "amount")]
    rows = []
    for i in range(n):
        f = Person()
        o = Person()
        d = rd(dt.date(2024, 1, 2), BASE)
        got = ch(.4)
        rows.append([f"F-2024-{i + 1:05d}", d, pick(['Straßenbahn Linie 4', 'Hauptbahnhof, Gleis 3', 'Stadtpark',
                     'Bus 36', 'Freibad', 'Rathausplatz', 'Bürgerbüro']),
                     pick(['Schlüsselbund (5 Schlüssel)', 'Geldbörse braun', 'Smartphone', 'Regenschirm', 'Brille im Etui',
                           'Fahrrad, blau', 'Rucksack', 'Ehering']),
                     nm(f, pick([0, 1])) if ch(.6) else '', f.tel() if ch(.5) else '', nm(o, pick([0, 1])) if got else '',
                     d + days(R.randint(1, 40)) if got else None, round(R.uniform(2, 40), 2) if got and ch(.3) else None])
    return cols, rows
