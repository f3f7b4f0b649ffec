# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Table definitions, first half. Each function returns (cols, rows)."""
import datetime as dt
from common import *  # noqa: F401,F403
import common as C


def town_subset(*names):
    return [t for t in DE_TOWNS if t[0] in names]


# ------------------------------------------------------------------ 01 vet practice
PETS = ("Bello Luna Minka Rocky Balu Mia Felix Kira Charly Paul Emma Oskar Lotte Nala Simba Leo Max Sammy Frieda "
        "Mogli Pünktchen Krümel Flocke Tiger Socke Lilly Jack Bruno Momo Hoppel Stupsi Filou Ronja Karla Willi").split()
ANIMALS = [("Hund", 40), ("Katze", 35), ("Kaninchen", 8), ("Meerschweinchen", 6), ("Wellensittich", 4),
           ("Frettchen", 2), ("Pferd", 5)]
VET_N = ["Zahnstein, Termin Zahnsanierung vereinbaren", "Krallen gekürzt", "Futterumstellung besprochen",
         "Kontrolle in 14 Tagen", "Gewicht 8,2 kg", "Ohrentzündung li., Tropfen mitgegeben", "Entwurmung",
         "Kastration geplant", "Blutbild o.B.", "Impfung Tollwut + SHPPi", "lahmt hinten re.; Röntgen"]


def vet_note(o):
    q = Person(towns=town_subset('Rosenheim', 'Bad Tölz'))
    r = R.random()
    if r < .55:
        return pick(VET_N)
    return pick([
        f"Besitzerin bittet um Rückruf unter {q.mobile}",
        f"Rechnung an Sohn {q.given} {o.family}, {q.email}",
        f"Hr. {o.family} ist gehbehindert; Hausbesuch möglich",
        f"Tier wird von Nachbarin Fr. {q.family} gebracht",
        f"neue Handynr.: {q.mobile}",
        f"Abholung durch {q.given} {q.family} (Tochter)",
    ])


@table('tierarztpraxis_patienten.csv', 'csv', ';', 'cp1252', True, (120, 260),
       'Small-animal veterinary practice: owner and patient file exported from old practice software', crlf=True)
def t_vet(n):
    cols = [("Kd-Nr", 1, "customer_no"), ("Besitzer", 1, "full_name"), ("Straße", 1, "street_address"),
            ("PLZ", 1, "postcode"), ("Ort", 1, "town"), ("Tel.", 1, "phone"), ("Tiername", 0, "pet_name"),
            ("Tierart", 0, "category"), ("Geb. Tier", 0, "animal_birthdate"), ("Chip-Nr.", 1, "transponder_no"),
            ("Letzte Impfung", 0, "date"), ("TA", 1, "staff_initials"), ("Notiz", 1, "free_text_person")]
    towns = town_subset('Rosenheim', 'Bad Tölz', 'München', 'Augsburg', 'Sonthofen', 'Passau', 'Regensburg')
    vets = [initials(p) for p in staff(4)]
    rows, owners = [], []
    for _ in range(n):
        if owners and ch(.22):
            o = pick(owners)
        else:
            o = Person(towns=towns)
            o.kd = str(R.randint(1000, 24999)) if ch(.8) else 'K' + digits(5)
            owners.append(o)
        sp = R.choices([s for s, _ in ANIMALS], weights=[w for _, w in ANIMALS])[0]
        born = rd(dt.date(2006, 1, 1), BASE - days(60))
        chip = ('276098' + digits(9)) if sp in ('Hund', 'Katze', 'Pferd', 'Frettchen') and ch(.85) else ''
        tel = o.tel() if ch(.85) else f"{o.phone} / {o.mobile}"
        rows.append([o.kd, nm(o, pick([1, 1, 1, 0, 2])), o.addr1(), o.plz, o.town, blank(tel, .07), pick(PETS), sp,
                     fd(born) if ch(.8) else f"ca. {born.year}", chip,
                     blank(fd(rd(BASE - days(900), BASE)), .2), pick(vets), blank(vet_note(o), .35)])
    return cols, rows


# ------------------------------------------------------------------ 02 driving school
@table('fahrschule_schueler.xlsx', 'xlsx', '', 'utf-8', True, (45, 160),
       'Driving school: student list with instructor, lesson count and exam dates', shared=True, sheet='Schüler')
def t_fahrschule(n):
    cols = [("Schüler-Nr", 1, "student_no"), ("Nachname", 1, "family_name"), ("Vorname", 1, "given_name"),
            ("Geb.-Datum", 1, "birthdate"), ("Klasse", 0, "licence_class"), ("Fahrlehrer", 1, "staff_name"),
            ("Std. gesamt", 0, "count"), ("Theorie bestanden", 0, "date"), ("Prüfung Praxis", 0, "date"),
            ("Schulungsfahrzeug", 0, "fleet_plate"), ("Handy", 1, "mobile"), ("Erste-Hilfe-Kurs", 0, "flag")]
    towns = town_subset('Kassel', 'Göttingen')
    teachers = [f"{p.given} {p.family[0]}." for p in staff(5)]
    cars = [plate('KS') for _ in range(5)]
    rows = []
    for i in range(n):
        p = Person(amin=16, amax=45, towns=towns)
        theo = rd(dt.date(2023, 9, 1), BASE) if ch(.75) else None
        prax = theo + days(R.randint(20, 120)) if theo and ch(.6) else None
        if prax and prax > BASE:
            prax = None
        rows.append([f"FS-{R.choice([2023, 2024])}-{i + 101:04d}", p.family, p.given, p.birth,
                     R.choices(['B', 'BE', 'A2', 'AM', 'B197', 'A1', 'A'], weights=[40, 6, 8, 5, 12, 5, 3])[0],
                     pick(teachers), R.randint(8, 48), theo, prax, pick(cars), blank(p.mobile, .05),
                     pick(['ja', 'ja', 'nein', '', 'ja'])])
    return cols, rows


# ------------------------------------------------------------------ 03 dental lab
PRACTICES = ["Zahnarztpraxis am Rathaus", "Zahnzentrum Lindenplatz", "MVZ Zahngesundheit Nord GmbH",
             "Praxisklinik Elbufer", "Zahnärzte im Hafenviertel", "Dentalzentrum Sonnenhof",
             "Zahnmedizin am Schlossgarten", "Kieferorthopädie Westend", "Zahnarztpraxis Kastanienallee",
             "Oralchirurgie am Markt", "Zahnärztliche Gemeinschaftspraxis Nordtor"]
WORKS = ["Krone 16 VMK", "Krone 36 Zirkon", "Brücke 35-37 Zirkon", "Aufbissschiene OK", "Totalprothese UK",
         "Inlay 26 Keramik", "Teleskop 33/43", "Veneers 12-22", "Modellguss OK", "Provisorium 14-16",
         "Bleaching-Schiene", "Implantatkrone 46"]


@table('dentallabor_auftraege.csv', 'csv', ',', 'utf-8', False, (80, 300),
       'Dental laboratory: incoming work orders from practices')
def t_dental(n):
    cols = [("Auftrag", 0, "order_no"), ("Praxis", 0, "org_name"), ("Patient", 1, "patient_ref"),
            ("Arbeit", 0, "product"), ("Farbe", 0, "code"), ("Material", 0, "category"),
            ("Eingang", 0, "date"), ("Liefertermin", 0, "datetime"), ("Techniker", 1, "staff_login"),
            ("Preis", 0, "amount"), ("Bemerkung", 1, "free_text_person")]
    techs = [login(p, 0) for p in staff(6)]
    rows = []
    for i in range(n):
        p = Person(amin=20, amax=90)
        r = R.random()
        pref = (f"{p.given[0]}.{p.family[0]}. *{p.birth.year}" if r < .45 else
                f"{p.family}, {p.given[0]}." if r < .7 else
                f"{slug(p.family)[:3].upper()}{slug(p.given)[:2].upper()}{p.birth.strftime('%y')}" if r < .9 else
                f"Pat. {p.family}")
        rec = rd(dt.date(2024, 1, 8), BASE)
        due = dt.datetime(rec.year, rec.month, rec.day, pick([9, 12, 14, 16]), 0) + days(R.randint(3, 14))
        q = Person()
        note = pick(["", "", "Abdruck verzogen, neuer Abdruck angefordert", "Eilt!",
                     f"Dr. {q.family} ruft wegen Farbnahme an", f"Pat. verträgt kein Nickel; Rückfragen an Dr. {q.family}",
                     "Gerüstanprobe, dann fertigstellen", f"Pat. {p.family} kommt zur Farbbestimmung ins Labor, "
                     f"Tel. {p.tel()}", "Bissregistrat fehlt", "Farbe nach Foto, \"etwas heller\"\nbitte Rückruf",
                     f"Rechnung direkt an Pat.: {p.addr1()}, {p.plz} {p.town}"])
        rows.append([f"DL{rec.strftime('%y')}-{R.randint(1000, 9999):05d}", pick(PRACTICES), pref, pick(WORKS),
                     pick(['A1', 'A2', 'A3', 'A3,5', 'B1', 'B2', 'C2', '2M2', '3M2', 'BL2', '']),
                     pick(['Zirkon', 'Lithiumdisilikat', 'NEM', 'Gold (Degulor)', 'PMMA', 'Kunststoff', 'VMK']),
                     rec.isoformat(), due.strftime('%Y-%m-%d %H:%M'), pick(techs),
                     f"{R.randint(40, 1400)}.{pick(['00', '50', '90', '25'])}", note])
    return cols, rows


# ------------------------------------------------------------------ 04 athletics results
EVENTS = {'100 m': ('t', 11.0, 16.5), '800 m': ('m', 115, 200), 'Weitsprung': ('f', 3.6, 7.2),
          'Kugelstoß': ('f', 6.5, 15.5), 'Hochsprung': ('f', 1.05, 2.02), '3000 m': ('m', 540, 900),
          'Ballwurf 200 g': ('f', 18, 62)}


def ak_of(year, g):
    age = 2024 - year
    s = 'M' if g == 'm' else 'W'
    if age < 20:
        return f"{s}U{min(20, (age // 2) * 2 + 2)}"
    if age < 30:
        return 'Männer' if g == 'm' else 'Frauen'
    return f"{s}{(age // 5) * 5}"


@table('lg_vereinsmeisterschaft_2024.tsv', 'tsv', '\t', 'utf-8', True, (60, 250),
       'Athletics club championships: results list per event and age class')
def t_athletics(n):
    cols = [("Startnr", 1, "bib_no"), ("Name", 1, "full_name"), ("Jg.", 1, "birth_year"), ("Verein", 0, "club"),
            ("AK", 1, "age_class"), ("Disziplin", 0, "event"), ("Leistung", 0, "result"), ("Wind", 0, "measure"),
            ("Pl.", 0, "rank"), ("Bem.", 0, "code")]
    clubs = ["TSV Grünwald 1889", "LAC Elbtal", "SV Blau-Weiß Lindenberg", "LG Oberland", "TuS Heideblick",
             "SC Rheinau 04", "VfL Kranichfeld", "LC Falkenstein"]
    athletes = []
    for i in range(max(30, n // 2)):
        p = Person(amin=10, amax=72)
        p.bib = str(100 + i * R.randint(1, 3))
        p.club = pick(clubs)
        athletes.append(p)
    entries = []
    for _ in range(n):
        p = pick(athletes)
        ev = pick(list(EVENTS))
        kind, lo, hi = EVENTS[ev]
        v = R.uniform(lo, hi)
        entries.append([p, ev, kind, v])
    groups = {}
    for e in entries:
        groups.setdefault((e[1], ak_of(e[0].birth.year, e[0].g)), []).append(e)
    for g in groups.values():
        g.sort(key=lambda e: e[3] if e[2] in 'tm' else -e[3])
        for k, e in enumerate(g):
            e.append(k + 1)
    rows = []
    for p, ev, kind, v, place in entries:
        if kind == 't':
            res = dec(v, 2)
        elif kind == 'm':
            res = f"{int(v // 60)}:{dec(v % 60, 2).zfill(5)}"
        else:
            res = dec(v, 2)
        wind = f"{R.uniform(-1.8, 2.6):+.1f}".replace('.', ',') if ev in ('100 m', 'Weitsprung') else ''
        code = R.choices(['', 'PB', 'SB', 'DNS', 'DNF', 'DQ', 'a.K.'], weights=[70, 8, 6, 5, 3, 2, 2])[0]
        if code in ('DNS', 'DNF', 'DQ'):
            res, place = '', ''
        rows.append([p.bib, nm(p, pick([1, 2, 1, 0])), str(p.birth.year), p.club, ak_of(p.birth.year, p.g), ev, res,
                     wind, str(place), code])
    rows.sort(key=lambda r: (r[5], r[4], r[8] == '', int(r[8]) if r[8] else 0))
    return cols, rows


# ------------------------------------------------------------------ 05 tenant council
@table('mieterbeirat_kontaktliste.csv', 'csv', ';', 'utf-8-sig', True, (30, 80),
       'Housing cooperative: tenant council contact list with concerns')
def t_tenants(n):
    cols = [("Haus", 1, "street_address"), ("Whg.", 1, "flat_no"), ("Mieter/in", 1, "full_name"),
            ("Mitgl.-Nr.", 1, "member_no"), ("Funktion", 0, "role"), ("Einzug", 0, "date"),
            ("Telefon", 1, "phone"), ("E-Mail", 1, "email"), ("Wohnfläche (m²)", 0, "measure"),
            ("Haustier", 0, "flag"), ("Anliegen", 1, "free_text_person")]
    houses = ["Lindenhof 1", "Lindenhof 3", "Lindenhof 5", "Lindenhof 5a", "Lindenhof 7", "Am Wasserturm 2",
              "Am Wasserturm 4"]
    towns = town_subset('Leipzig')
    verw = Person()
    rows = []
    for i in range(n):
        p = Person(towns=towns, amin=21, amax=90)
        r = R.random()
        name = (f"{p.given} & {Person().given} {p.family}" if r < .15 else
                f"{p.family}, {p.given[0]}. u. {Person().given[0]}." if r < .22 else nm(p, pick([0, 1, 3])))
        fl = pick(["EG li", "EG re", "1. OG li", "1. OG re", "2. OG Mitte", "3. OG re", "DG", f"W {R.randint(1, 24)}"])
        ein = pick([f"seit {R.randint(1975, 2023)}", f"{R.randint(1, 12):02d}/{R.randint(1985, 2023)}",
                    str(R.randint(1980, 2023)), fd(rd(dt.date(1990, 1, 1), BASE))])
        q = Person()
        anl = pick(["", "", "Aufzug oft defekt", f"Schimmel im Bad, Hausverwaltung (Hr. {verw.family}) informiert",
                    "Fahrradkeller zu klein; Vorschlag: Bügel im Hof", f"Nachbar {q.given} {q.family} (Whg. 9) beschwert sich "
                    "über Lärm", "Spielplatz: Sand tauschen", f"bitte Rückruf abends unter {p.mobile}",
                    "Heizung 2. OG \"zu kalt\"; Thermostat?", f"vertritt auch Fr. {q.family}; Vollmacht liegt vor"])
        rows.append([pick(houses), fl, name, f"G-{R.randint(100, 2999):04d}" if ch(.8) else f"{R.randint(100, 999)}/{R.randint(1990, 2023)}",
                     R.choices(['', 'Sprecherin', 'Sprecher', 'Stellv.', 'Kassenprüfer/in', 'Beisitz'],
                               weights=[70, 4, 4, 6, 4, 8])[0], ein, blank(p.tel(), .15), blank(p.email, .4),
                     dec(R.uniform(28, 110), 1) if ch(.8) else str(R.randint(30, 100)), pick(['ja', 'nein', '', 'Katze']),
                     anl])
    return cols, rows


# ------------------------------------------------------------------ 06 court calendar
@table('amtsgericht_sitzungsplan_q2.xlsx', 'xlsx', '', 'utf-8', True, (80, 250),
       'Local court, civil division: hearing calendar with parties and judges', shared=False, sheet='Sitzungen')
def t_court(n):
    cols = [("Datum", 0, "date"), ("Uhrzeit", 0, "time"), ("Saal", 0, "room"), ("Az.", 0, "case_no"),
            ("Verfahren", 0, "category"), ("Kläger/in", 1, "party_name"), ("Beklagte/r", 1, "party_name"),
            ("Richter/in", 1, "staff_name"), ("Prot.", 1, "staff_initials"), ("Dauer (Min.)", 0, "duration"),
            ("Bemerkung", 1, "free_text_person")]
    judges = []
    for p in staff(6):
        judges.append(pick([f"RiAG {p.family}", f"RiAG Dr. {p.family}", f"RinAG {p.family}", f"Ri'inAG Dr. {p.family}"]))
    clerks = [initials(p, 3) for p in staff(5)]

    def party():
        if ch(.62):
            return nm(Person(), pick([1, 0, 1]))
        return pick([company_de(False), f"Wohnungsbaugenossenschaft {pick(INVENT)} eG",
                     f"{pick(INVENT)} Immobilienverwaltung GmbH", f"Stadtwerke {pick(INVENT)} GmbH"])
    rows = []
    d0 = dt.date(2024, 4, 2)
    for i in range(n):
        d = rd(d0, dt.date(2024, 6, 28))
        while d.weekday() > 4:
            d += days(1)
        q = Person()
        rem = pick(["", "", "", f"Zeugin {q.given} {q.family} geladen", "Dolmetscher (Türkisch) bestellt",
                    f"Sachverständiger Dipl.-Ing. {q.family}", "Güteverhandlung", "Videoverhandlung (§ 128a ZPO)",
                    f"Zeuge {q.family}, {q.addr1()}, {q.plz} {q.town}", "Verlegt von 12.04."])
        rows.append([d, f"{R.choice([8, 9, 9, 10, 11, 13, 14])}:{pick(['00', '15', '30', '45'])}",
                     f"Saal {pick(['1.12', '1.14', '2.03', 'E.07'])}",
                     f"{R.randint(1, 24)} C {R.randint(10, 1999)}/{pick([22, 23, 23, 24])}",
                     pick(['Mietsache', 'Verkehrsunfall', 'Kaufvertrag', 'Werklohn', 'Reisevertrag', 'WEG-Sache',
                           'Schmerzensgeld']), party(), party(), pick(judges), pick(clerks),
                     pick([15, 20, 30, 30, 45, 60, 90]), rem])
    rows.sort(key=lambda r: (r[0], r[1]))
    return cols, rows


# ------------------------------------------------------------------ 07 parcel lockers
@table('parcel_locker_events.csv', 'csv', ',', 'utf-8', True, (200, 400),
       'Parcel locker network: compartment event log with recipient notifications')
def t_parcel(n):
    cols = [("locker_id", 0, "device_id"), ("compartment", 0, "slot"), ("event_ts", 0, "datetime"),
            ("event", 0, "category"), ("parcel_no", 0, "tracking_no"), ("recipient_cust_no", 1, "customer_no"),
            ("notify_email", 1, "email"), ("notify_sms", 1, "mobile"), ("pickup_code", 0, "code"),
            ("temp_c", 0, "measure"), ("fw", 0, "firmware")]
    lockers = [(f"PL-DE-{R.randint(10000, 99999)}", pick(['4.2.17', '4.2.17', '4.3.0-rc2', '3.9.8'])) for _ in range(8)]
    people = [Person() for _ in range(max(10, n // 3))]
    for p in people:
        p.cn = '7' + digits(8)
        p.cn += luhn(p.cn)
        p.sms = phone('DE', 'mobile', style=3)
    rows = []
    t = dt.datetime(2024, 5, 2, 6, 0, 0)
    while len(rows) < n:
        lk, fw = pick(lockers)
        comp = f"{pick('ABCDEF')}{R.randint(1, 24):02d}"
        t += dt.timedelta(minutes=R.randint(3, 90))
        temp = dec(R.uniform(4, 31), 1, False)
        if ch(.06):
            rows.append([lk, comp, t.strftime('%Y-%m-%dT%H:%M:%SZ'), pick(['door_open_alarm', 'heartbeat', 'maintenance']),
                         '', '', '', '', '', temp, fw])
            continue
        p = pick(people)
        parcel = '00340434' + digits(12)
        rows.append([lk, comp, t.strftime('%Y-%m-%dT%H:%M:%SZ'), 'deposit', parcel, p.cn, blank(p.email, .2),
                     blank(p.sms, .35), digits(6), temp, fw])
        t1 = t + dt.timedelta(hours=R.randint(1, 70), minutes=R.randint(0, 59))
        rows.append([lk, comp, t1.strftime('%Y-%m-%dT%H:%M:%SZ'), 'pickup' if ch(.9) else 'expired_return', parcel,
                     p.cn, '', '', '', dec(R.uniform(4, 31), 1, False), fw])
    rows.sort(key=lambda r: r[2])
    return cols, rows[:n]


# ------------------------------------------------------------------ 08 coworking
@table('coworking_checkins.txt', 'txt', '|', 'utf-8', False, (150, 400),
       'Coworking space: door and desk check-in log')
def t_cowork(n):
    cols = [("ts", 0, "datetime"), ("member_id", 1, "member_no"), ("name", 1, "full_name"), ("desk", 0, "room"),
            ("plan", 0, "category"), ("company", 0, "org_name"), ("badge_uid", 1, "badge"),
            ("device_mac", 1, "device_mac"), ("minutes", 0, "duration")]
    members = []
    for i in range(R.randint(25, 60)):
        p = Person(W_INT, 'int', 20, 60)
        p.mid = f"CW-{R.randint(1, 999):05d}"
        p.uid = ':'.join(f"{R.randint(0, 255):02X}" for _ in range(R.choice([4, 7])))
        p.mac = mac() if ch(.7) else ''
        p.plan = pick(['Flex 10', 'Flex 10', 'Fixdesk', 'Day Pass', 'Team 5', 'Night Owl'])
        p.co = pick(['', 'freelance', company_de(), company_de(), company_en()])
        members.append(p)
    rows = []
    t = dt.datetime(2024, 5, 6, 7, 30)
    for _ in range(n):
        t += dt.timedelta(minutes=R.randint(1, 50))
        if t.hour > 20:
            t = dt.datetime(t.year, t.month, t.day, 7, R.randint(0, 59)) + days(1)
        p = pick(members)
        rows.append([t.strftime('%Y-%m-%d %H:%M:%S'), p.mid, f"{p.given} {p.family}",
                     pick(['HD-01', 'HD-07', 'HD-12', 'Fix-03', 'Fix-04', 'Raum Elbe', 'Raum Spree', 'Phonebox 2']),
                     p.plan, p.co, p.uid, p.mac, str(R.randint(15, 600)) if ch(.9) else ''])
    return cols, rows


# ------------------------------------------------------------------ 09 blood donation
@table('blutspende_termine_mai.csv', 'csv', ';', 'utf-8', True, (80, 300),
       'Blood donation drive: donor log per session with pre-donation checks')
def t_blood(n):
    cols = [("Termin", 0, "date"), ("Spendelokal", 0, "site"), ("Spender-Nr", 1, "donor_no"),
            ("Name", 1, "full_name"), ("Geb.-Datum", 1, "birthdate"), ("Geschl.", 1, "gender"),
            ("Blutgr.", 1, "health"), ("Hb (g/dl)", 1, "health"), ("RR", 1, "health"),
            ("Rückstellung", 1, "health_text"), ("Arzt", 1, "staff_initials")]
    sites = [(dt.date(2024, 5, 3), "Grundschule Am Park, Turnhalle"), (dt.date(2024, 5, 10), "Gemeindezentrum St. Martin"),
             (dt.date(2024, 5, 17), "Feuerwehrhaus Nord"), (dt.date(2024, 5, 24), "Rathaus, Bürgersaal")]
    docs = [initials(p, 1) for p in staff(3)]
    towns = town_subset('Münster', 'Bielefeld')
    rows = []
    for i in range(n):
        d, site = pick(sites)
        p = Person(amin=18, amax=68, towns=towns)
        base = f"{R.randint(1000000, 9999999)}"
        hb = R.uniform(11.0, 15.8) if p.g == 'f' else R.uniform(12.0, 17.6)
        rs = ''
        if (p.g == 'f' and hb < 12.5) or (p.g == 'm' and hb < 13.5):
            rs = f"Hb zu niedrig ({dec(hb, 1)})"
        elif ch(.08):
            rs = pick(["Antibiotika bis " + fd(d + days(10)), "Tattoo < 4 Monate", "Erkältung, Fieber gestern",
                       "Zahnbehandlung vor 2 Tagen", "Reise Malariagebiet", "RR zu hoch"])
        rows.append([fd(d), site, f"SP{base}{mod11(base)}", nm(p, 1), fd(p.birth, pick(['de', 'de', 'de2'])),
                     'w' if p.g == 'f' else ('m' if ch(.98) else 'd'),
                     pick(['A Rh+', 'A Rh-', '0 Rh+', '0 Rh-', 'B Rh+', 'AB Rh+', 'A pos', '0 neg', '']),
                     dec(hb, 1), f"{R.randint(105, 165)}/{R.randint(60, 100)}", rs, pick(docs)])
    rows.sort(key=lambda r: r[0][3:5] + r[0][:2])
    return cols, rows


# ------------------------------------------------------------------ 10 choir
SCORES = ["Mozart Requiem", "Rutter Gloria", "Brahms Requiem", "Händel Messiah", "Pop-Mappe 2", "Haydn Schöpfung",
          "Gospel-Mappe", "Bach h-Moll-Messe"]


@table('chor_mitglieder.xlsx', 'xlsx', '', 'utf-8', True, (30, 70),
       'Community choir: member roster with voice part, dues and car pools', shared=True, sheet='Mitglieder')
def t_choir(n):
    cols = [("Stimme", 0, "category"), ("Vorname", 1, "given_name"), ("Nachname", 1, "family_name"),
            ("E-Mail", 1, "email"), ("Mobil", 1, "mobile"), ("Geburtstag", 1, "birthday"),
            ("dabei seit", 0, "year"), ("Noten ausgeliehen", 0, "list"), ("Beitrag 2024", 0, "status"),
            ("Fahrgemeinschaft", 1, "person_ref")]
    towns = town_subset('Freiburg im Breisgau', 'Lörrach')
    ps = [Person(amin=17, amax=82, towns=towns) for _ in range(n)]
    rows = []
    for p in ps:
        v = pick(['Sopran 1', 'Sopran 2', 'Alt 1', 'Alt 2']) if p.g == 'f' else pick(['Tenor', 'Bass 1', 'Bass 2', 'Bariton'])
        other = pick(ps)
        rows.append([v, p.given, p.family, blank(p.email, .1), blank(p.mobile, .15), p.birth.strftime('%d.%m.'),
                     R.randint(1988, 2024), '; '.join(R.sample(SCORES, R.randint(0, 3))),
                     pick(['bezahlt', 'bezahlt', 'offen', 'ermäßigt bezahlt']),
                     f"{other.given} {other.family}" if ch(.35) and other is not p else ''])
    rows.sort(key=lambda r: (r[0], r[2]))
    return cols, rows


# ------------------------------------------------------------------ 11 release log
CHANGES = ["Fix crash when importing CSV with BOM", "Speed up XLSX export (~30%)", "Update translations (pt_BR, tr, pl)",
           "Bump zlib to 1.3.1", "Dark mode contrast fixes", "Drop support for Ubuntu 20.04", "Refactor settings dialog",
           "Fix wrong decimal separator in preview", "New CLI flag --dry-run", "Wayland: fix window restore",
           "Flatpak: update runtime to 23.08", "Reduce memory use on large files", "Fix #%d: column order lost on reload",
           "Security: update bundled OpenSSL", "Improve error message for locked files"]


@table('release_log.tsv', 'tsv', '\t', 'utf-8', True, (60, 200),
       'Desktop software project: release and build log')
def t_release(n):
    cols = [("version", 0, "version"), ("build", 0, "build_no"), ("released", 0, "datetime"),
            ("channel", 0, "category"), ("commit", 0, "hash"), ("author", 1, "login"), ("reviewer", 1, "login"),
            ("changes", 0, "free_text_tech"), ("downloads_7d", 0, "count"), ("artifact_sha256", 0, "hash"),
            ("min_os", 0, "version")]
    team = []
    for p in staff(9, W_INT, 'int'):
        team.append(pick([login(p, 0), f"{slug(p.first())}-{slug(p.family)[:1]}", f"{slug(p.family)}-dev",
                          f"{slug(p.first())}{R.randint(7, 99)}", login(p, 3)]))
    rows = []
    maj, mi, pa, b = 3, 2, 0, 4100
    t = dt.datetime(2022, 3, 1, 10, 0)
    for _ in range(n):
        ch_ = pick(['stable', 'beta', 'nightly', 'nightly', 'nightly'])
        b += R.randint(1, 40)
        if ch_ == 'stable':
            if ch(.2):
                mi += 1
                pa = 0
            else:
                pa += 1
        t += dt.timedelta(hours=R.randint(6, 100))
        v = f"{maj}.{mi}.{pa}" + ('' if ch_ == 'stable' else f"-{ch_}.{R.randint(1, 9)}")
        a, r = R.sample(team, 2)
        txt = '; '.join(c % R.randint(300, 2400) if '%d' in c else c for c in R.sample(CHANGES, R.randint(1, 3)))
        rows.append([v, str(b), t.strftime('%Y-%m-%d %H:%M'), ch_, hexid(12), a, r if ch(.85) else '', txt,
                     str(R.randint(3, 9000) if ch_ == 'stable' else R.randint(0, 300)), hexid(64),
                     pick(['Ubuntu 22.04', 'Debian 12', 'Fedora 39', 'openSUSE 15.5', 'Ubuntu 24.04'])])
    return cols, rows


# ------------------------------------------------------------------ 12 IoT sensor readings
@table('sensor_readings_2024w19.csv', 'csv', ',', 'utf-8', False, (250, 400),
       'Office building IoT: environmental sensor readings')
def t_iot(n):
    cols = [("ts", 0, "datetime"), ("device", 0, "device_id"), ("fw", 0, "firmware"), ("temp", 0, "measure"),
            ("rh", 0, "measure"), ("co2", 0, "measure"), ("battery", 0, "measure"), ("rssi", 0, "measure"),
            ("site", 0, "site")]
    devs = [(f"env-{pick(['2F', '3F', '4F', 'EG'])}-{hexid(4).upper()}", pick(['1.8.3', '1.8.3', '1.9.0', '1.7.12']),
             pick(['HQ-3OG-Ost', 'HQ-3OG-West', 'HQ-EG-Empfang', 'Lager Nord', 'HQ-4OG-Kantine'])) for _ in range(12)]
    rows = []
    t = dt.datetime(2024, 5, 6, 0, 0)
    for _ in range(n):
        t += dt.timedelta(seconds=R.randint(20, 600))
        d, fw, site = pick(devs)
        rows.append([t.strftime('%Y-%m-%dT%H:%M:%S'), d, fw, f"{R.uniform(18, 27):.2f}", f"{R.uniform(25, 65):.1f}",
                     str(R.randint(420, 1600)) if ch(.95) else '', str(R.randint(5, 100)), str(R.randint(-95, -45)), site])
    return cols, rows


# ------------------------------------------------------------------ 13 street-use permits
@table('sondernutzung_antraege_2024.csv', 'csv', ';', 'utf-8', True, (60, 200),
       'Municipal roads office: street-use permit applications (scaffolds, containers, terraces)')
def t_permits(n):
    cols = [("Antrags-Nr", 0, "case_no"), ("Eingang", 0, "date"), ("Antragsteller", 1, "party_name"),
            ("Anschrift Antragsteller", 1, "address"), ("Vorhaben", 0, "category"), ("Ort der Nutzung", 0, "site"),
            ("von", 0, "date"), ("bis", 0, "date"), ("Gebühr (EUR)", 0, "amount"), ("Sachbearb.", 1, "staff_name"),
            ("Status", 0, "status")]
    towns = town_subset('Würzburg')
    clerks = [f"{pick(['Fr.', 'Hr.'])} {p.family}" for p in staff(4)]
    rows = []
    for i in range(n):
        d = rd(dt.date(2024, 1, 3), BASE)
        if ch(.5):
            p = Person(towns=towns)
            app, adr = nm(p, pick([0, 1])), f"{p.addr1()}, {p.plz} {p.town}"
            kind = pick(['Umzugswagen / Halteverbot', 'Container (Entrümpelung)', 'Gerüst', 'Baustofflager'])
        else:
            app = company_de()
            a = address('de', towns)
            adr = f"{a['street']} {a['no']}, {a['plz']} {a['town']}"
            kind = pick(['Gerüst', 'Außengastronomie', 'Werbeaufsteller', 'Kran', 'Container'])
        st = pick([f"{street_de()} {house_no()}", f"{street_de()} ggü. Nr. {house_no()}", f"{street_de()} (Gehweg)"])
        v = d + days(R.randint(5, 40))
        dfmt = pick(['de', 'de', 'iso', 'dex', 'de2'])
        rows.append([f"SN-2024-{i + 101:04d}", fd(d, dfmt), app, adr, kind, st, fd(v), fd(v + days(R.randint(1, 120))),
                     eur_de(R.choice([25, 40, 55, 80, 120, 240, 380]) + R.random() * 50), pick(clerks),
                     pick(['genehmigt', 'genehmigt', 'in Prüfung', 'abgelehnt', 'zurückgezogen', 'Unterlagen fehlen'])])
    return cols, rows


# ------------------------------------------------------------------ 14 farm supply invoices
ARTS = [("Kälbermilch 25 kg", "Sack", 58.9), ("Weidezaunband 40 mm", "Rolle", 34.5), ("Saatgut Mais 50.000 K", "Einheit", 96.0),
        ("Mineralfutter Rind", "Sack", 21.4), ("Diesel", "l", 1.49), ("Kalkammonsalpeter", "t", 389.0),
        ("Siloplane 12 x 50 m", "Stk", 212.0), ("Melkfett 1 kg", "Dose", 9.8), ("Hydrauliköl HLP 46", "Kanister", 74.0),
        ("Stroh Quaderballen", "Ballen", 38.0)]


@table('landhandel_rechnungen_h1.xlsx', 'xlsx', '', 'utf-8', True, (120, 350),
       'Farm supply cooperative: invoice lines to farms and agricultural businesses', shared=False, sheet='Rechnungen')
def t_farm(n):
    cols = [("Rechnungs-Nr", 0, "invoice_no"), ("Datum", 0, "date"), ("Kd.-Nr.", 1, "customer_no"),
            ("Kunde", 1, "party_name"), ("Lieferadresse", 1, "address"), ("Art.-Nr.", 0, "product_no"),
            ("Artikel", 0, "product"), ("Menge", 0, "quantity"), ("Einheit", 0, "unit"), ("EP netto", 0, "amount"),
            ("Betrag netto", 0, "amount"), ("Fahrer", 1, "staff_name"), ("fällig am", 0, "date")]
    towns = town_subset('Meppen', 'Oldenburg', 'Husum', 'Neuruppin')
    drivers = [p.given for p in staff(4)]
    custs = []
    for i in range(40):
        p = Person(towns=towns, amin=25, amax=75)
        r = R.random()
        p.kunde = (f"{p.given} {p.family}" if r < .35 else f"{p.family}, {p.given}" if r < .5 else
                   f"Hof {p.family}" if r < .62 else f"Agrar GbR {p.family} & {Person().family}" if r < .72 else
                   f"Agrargenossenschaft {pick(INVENT)} eG" if r < .86 else f"{pick(INVENT)} Agrar GmbH & Co. KG")
        p.kd = str(R.randint(20000, 29999))
        p.lief = f"{p.addr1()}, {p.plz} {p.town}" if ch(.85) else f"{pick(['Feldscheune', 'Stall', 'Hofstelle'])} {pick(INVENT)}, {p.plz} {p.town}"
        custs.append(p)
    arts = {a[0]: f"{R.randint(10000, 99999)}" for a in ARTS}
    rows = []
    nr = 240100
    while len(rows) < n:
        nr += R.randint(1, 4)
        c = pick(custs)
        d = rd(dt.date(2024, 1, 2), BASE)
        drv = pick(drivers)
        for _ in range(R.randint(1, 5)):
            a, u, pr = pick(ARTS)
            q = R.choice([1, 2, 5, 10, 20, 40]) if u != 'l' else R.randint(200, 3000)
            ep = round(pr * R.uniform(.9, 1.1), 2)
            rows.append([f"RE{nr}", d, int(c.kd), c.kunde, c.lief, arts[a], a, q, u, ep, round(ep * q, 2), drv,
                         d + days(pick([14, 30, 30]))])
    return cols, rows[:n]


# ------------------------------------------------------------------ 15 festival volunteers
@table('festival_volunteers_2024.csv', 'csv', ',', 'utf-8', True, (100, 350),
       'Open-air music festival: volunteer shift roster')
def t_festival(n):
    cols = [("volunteer_id", 1, "member_no"), ("first_name", 1, "given_name"), ("last_name", 1, "family_name"),
            ("pronouns", 1, "pronouns"), ("shirt", 0, "size"), ("shift", 0, "shift"), ("area", 0, "category"),
            ("mobile", 1, "mobile"), ("emergency_contact", 1, "emergency_contact"), ("dietary", 1, "health"),
            ("instagram", 1, "handle"), ("checked_in_at", 0, "datetime")]
    rows = []
    for i in range(n):
        p = Person(W_INT, 'int', 16, 70)
        e = Person(W_INT, 'int')
        e.family = p.family if ch(.6) else e.family
        rel = pick(['mother', 'father', 'partner', 'sister', 'Mutter', 'friend', 'Vater'])
        ec = pick([f"{e.given} {e.family} ({rel}) {e.mobile}", f"{e.given} - {e.mobile}", f"{rel}: {e.mobile}",
                   f"{e.given} {e.family}, {e.phone}"])
        h = pick([f"@{slug(p.first())}.{pick(['moves', 'music', 'photo', 'runs', 'x'])}",
                  f"@{slug(p.first())}_{slug(p.family)[:4]}{R.randint(1, 99)}", f"instagram.com/{slug(p.first())}{slug(p.family)}",
                  '', ''])
        day = pick(['Fri', 'Sat', 'Sun'])
        ci = dt.datetime(2024, 7, {'Fri': 19, 'Sat': 20, 'Sun': 21}[day], R.randint(8, 18), R.randint(0, 59))
        rows.append([f"V-2024-{i + 1:04d}", p.given, p.family, R.choices([('she/her' if p.g == 'f' else 'he/him'), ('sie/ihr' if p.g == 'f' else 'er/ihm'), 'they/them', ''],
                               weights=[50, 10, 6, 34])[0],
                     pick(['S', 'M', 'L', 'XL', 'XXL', 'M']),
                     f"{day} {pick(['08-14', '14-20', '20-02', '10-16'])}", pick(['Bar', 'Einlass', 'Awareness', 'Müll',
                     'Info', 'Camping', 'Backstage']), p.mobile, ec,
                     pick(['', '', 'vegan', 'vegetarian', 'gluten-free (coeliac)', 'nut allergy', 'lactose intolerant',
                           'halal', 'diabetic - needs breaks']), h,
                     ci.strftime('%Y-%m-%d %H:%M') if ch(.8) else ''])
    return cols, rows


# ------------------------------------------------------------------ 16 bike sharing
STATIONS = ["Hauptbahnhof Süd", "Marktplatz", "Uni Campus Nord", "Klinikum", "Hafen Ost", "Rathaus", "Stadion",
            "Messe West", "Altstadt / Brücke", "Freibad"]


@table('radverleih_ausleihen_mai.txt', 'txt', '\t', 'utf-8', True, (200, 400),
       'City bike-sharing: rental transactions export')
def t_bike(n):
    cols = [("Ausleihe", 0, "booking_no"), ("Rad", 0, "device_id"), ("Start-Station", 0, "site"),
            ("Ziel-Station", 0, "site"), ("Beginn", 0, "datetime"), ("Ende", 0, "datetime"),
            ("Kunden-ID", 1, "customer_no"), ("Tarif", 0, "category"), ("km", 0, "measure"),
            ("Betrag €", 0, "amount"), ("Zahlart", 0, "category"), ("Karte", 1, "card_last4")]
    custs = [(f"u_{hexid(8)}", pick(['Basis', 'Abo Monat', 'Student', 'Jobrad-Partner']),
              pick(['Kreditkarte', 'Kreditkarte', 'SEPA', 'PayPal', 'Guthaben'])) for _ in range(max(20, n // 4))]
    cards = {c[0]: f"**** {digits(4)}" for c in custs}
    rows = []
    t = dt.datetime(2024, 5, 1, 6, 0)
    for i in range(n):
        t += dt.timedelta(minutes=R.randint(1, 25))
        cid, tarif, pay = pick(custs)
        dur = R.randint(3, 140)
        km = R.uniform(.4, 25)
        rows.append([f"R-{8841230 + i * 7}", f"BK-{R.randint(1, 640):04d}", pick(STATIONS), pick(STATIONS),
                     t.strftime('%d.%m.%Y %H:%M'), (t + dt.timedelta(minutes=dur)).strftime('%d.%m.%Y %H:%M'), cid,
                     tarif, dec(km, 1), dec(0 if tarif == 'Abo Monat' else 1 + dur * .1), pay,
                     cards[cid] if pay == 'Kreditkarte' else ''])
    return cols, rows


# ------------------------------------------------------------------ 17 language school
LANG = dict(de='Deutsch', tr=['Türkisch', 'Kurdisch'], ku='Kurdisch', pl='Polnisch', ru=['Russisch', 'Ukrainisch'],
            it='Italienisch', es='Spanisch', pt='Portugiesisch', fr='Französisch', nl='Niederländisch', sc='Schwedisch',
            gr='Griechisch', bk=['Kroatisch', 'Serbisch', 'Bosnisch'], ro='Rumänisch', hu='Ungarisch',
            ar=['Arabisch', 'Arabisch (syr.)'], fa=['Persisch', 'Dari'], pk='Urdu', vn='Vietnamesisch', zh='Chinesisch',
            kr='Koreanisch', jp='Japanisch', wa=['Englisch', 'Yoruba', 'Igbo', 'Twi'], ea=['Tigrinya', 'Amharisch', 'Somali'],
            en='Englisch', ph='Tagalog', **{'in': ['Hindi', 'Tamil', 'Telugu', 'Malayalam']})


@table('sprachschule_kurse_sommer.csv', 'csv', ';', 'utf-8', False, (80, 250),
       'Language school: course enrolment with attendance and test results')
def t_language(n):
    cols = [("Kursnr", 0, "course_no"), ("Niveau", 0, "category"), ("Teilnehmer", 1, "full_name"),
            ("Erstsprache", 1, "language"), ("Geburtsjahr", 1, "birth_year"), ("E-Mail", 1, "email"),
            ("Lehrkraft", 1, "staff_name"), ("Anwesenheit", 0, "percent"), ("Test", 0, "score"),
            ("Rechnungsempfänger", 1, "party_name")]
    w = dict(W_INT)
    w['de'] = 2
    teachers = [f"{p.given} {p.family}" for p in staff(6)]
    courses = [(f"{pick(['DE', 'DE', 'EN', 'ES'])}-{lv}-24{R.randint(5, 8):02d}-{pick('ABC')}", lv)
               for lv in ['A1', 'A2', 'B1', 'B1', 'B2', 'C1']]
    rows = []
    for _ in range(n):
        p = Person(w, 'de', 17, 66)
        l = LANG[p.origin]
        l = pick(l) if isinstance(l, list) else l
        name = pick(NATIVE) if ch(.04) else nm(p, pick([0, 1, 4]))
        payer = R.random()
        payer = ('selbst' if payer < .3 else 'Agentur für Arbeit' if payer < .38 else company_de(False) if payer < .55
                 else nm(Person(), pick([0, 1])) if payer < .72 else f"{Person().given} {p.family}" if payer < .95
                 else 'BAMF-Integrationskurs')
        c, lv = pick(courses)
        rows.append([c, lv, name, l, str(p.birth.year), blank(p.email, .12), pick(teachers),
                     f"{R.randint(40, 100)}%", f"{R.randint(20, 100)}/100" if ch(.7) else '', payer])
    rows.sort(key=lambda r: r[0])
    return cols, rows


# ------------------------------------------------------------------ 18 CRM export
@table('crm_customers_export.csv', 'csv', ',', 'utf-8', True, (200, 400),
       'Online retailer: customer master data export from CRM', quote_all=True)
def t_crm(n):
    cols = [("customer_id", 1, "customer_no"), ("salutation", 1, "salutation"), ("first_name", 1, "given_name"),
            ("last_name", 1, "family_name"), ("company", 0, "org_name"), ("street", 1, "street_address"),
            ("zip", 1, "postcode"), ("city", 1, "town"), ("country", 1, "country"), ("phone", 1, "phone"),
            ("email", 1, "email"), ("date_of_birth", 1, "birthdate"), ("newsletter", 0, "flag"),
            ("created_at", 0, "datetime"), ("last_login", 0, "last_login"), ("lifetime_value", 0, "amount")]
    rows = []
    for i in range(n):
        p = Person(amin=18, amax=88)
        cid = str(10000000 + i * 37 + R.randint(0, 30))
        cid += luhn(cid)
        cr = rdt(dt.date(2016, 1, 1), BASE, 0, 24)
        ll = rdt(cr.date(), BASE, 0, 24) if ch(.8) else None
        dob = pick([fd(p.birth, 'iso'), fd(p.birth), fd(p.birth, 'de2'), fd(p.birth, 'dex')]) if ch(.7) else ''
        rows.append([cid, pick(['Frau', 'Ms', 'Mrs']) if p.g == 'f' else pick(['Herr', 'Mr']) if ch(.95) else '',
                     p.given, p.family, company_de() if ch(.08) else '', p.addr1(),
                     p.plz if ch(.97) else f"{p.cc}-{p.plz}", p.town, pick([p.cc, p.country]), blank(p.tel(), .2),
                     p.email, dob, pick(['yes', 'no', 'no']), cr.strftime('%Y-%m-%d %H:%M:%S'),
                     ll.strftime('%Y-%m-%d %H:%M:%S') if ll else '', f"{R.expovariate(1 / 400):.2f}"])
    return cols, rows


# ------------------------------------------------------------------ 19 HR master data
DEPTS = ["Vertrieb", "Einkauf", "Produktion", "Lager", "IT", "Buchhaltung", "Personal", "Qualität", "Kundenservice"]


@table('personalstamm_2024.xlsx', 'xlsx', '', 'utf-8', True, (80, 250),
       'Manufacturing company: HR employee master data', shared=True, sheet='Personal')
def t_hr(n):
    cols = [("Pers.-Nr.", 1, "employee_no"), ("Name", 1, "family_name"), ("Vorname", 1, "given_name"),
            ("Geb.-Datum", 1, "birthdate"), ("Eintritt", 0, "date"), ("Abteilung", 0, "department"),
            ("Vorgesetzte(r)", 1, "person_ref"), ("Dienst-Tel.", 1, "extension"), ("Arbeitszeit %", 0, "percent"),
            ("Steuer-ID", 1, "tax_id"), ("SV-Nummer", 1, "social_security_no"), ("IBAN", 1, "iban"),
            ("Konfession", 1, "religion"), ("Notfallkontakt", 1, "emergency_contact")]
    towns = town_subset('Ulm', 'Augsburg', 'Stuttgart')
    ps = [Person(amin=17, amax=66, towns=towns) for _ in range(n)]
    bosses = R.sample(ps, 9)
    rows = []
    for i, p in enumerate(ps):
        b = pick(bosses)
        e = Person(towns=towns)
        rel = pick(['Ehefrau', 'Mutter', 'Partnerin', 'Tochter', 'Schwester']) if e.g == 'f' else \
            pick(['Ehemann', 'Vater', 'Partner', 'Sohn', 'Bruder'])
        rows.append([10001 + i * 3, p.family, p.given, p.birth, rd(max(p.birth + days(16 * 365), dt.date(1985, 1, 1)), BASE),
                     pick(DEPTS), f"{b.family}, {b.given}" if b is not p else '',
                     pick([f"-{R.randint(200, 499)}", f"0731 {R.randint(40, 49)}{digits(2)}-{R.randint(200, 499)}",
                           str(R.randint(200, 499))]),
                     pick([100, 100, 100, 80, 75, 50, 60, 90]), steuer_id() if ch(.95) else '',
                     sv_nr(p, ch(.4)), iban('DE'), R.choices(['ev', 'rk', '--', 'ak', 'is', ''], weights=[30, 30, 30, 1, 3, 6])[0],
                     blank(pick([f"{e.given} {p.family} ({rel}) {e.mobile}", f"{rel}: {e.tel()}", f"{e.given} {e.family}, {e.phone}"]), .15)])
    return cols, rows


# ------------------------------------------------------------------ 20 webshop orders
@table('shop_orders_q2.tsv', 'tsv', '\t', 'utf-8', True, (200, 400),
       'Web shop for outdoor gear: order export with delivery addresses')
def t_orders(n):
    cols = [("order_no", 0, "order_no"), ("order_date", 0, "datetime"), ("cust_no", 1, "customer_no"),
            ("Lieferadresse Name", 1, "full_name"), ("ship_street", 1, "street_address"), ("PLZ", 1, "postcode"),
            ("Ort", 1, "town"), ("Land", 1, "country"), ("items", 0, "count"), ("total_eur", 0, "amount"),
            ("payment", 0, "category"), ("tracking", 0, "tracking_no")]
    custs = []
    for _ in range(max(40, n // 2)):
        p = Person()
        p.cno = f"C{R.randint(100000, 999999)}"
        custs.append(p)
    rows = []
    t = dt.datetime(2024, 4, 1, 0, 5)
    for i in range(n):
        t += dt.timedelta(minutes=R.randint(2, 300))
        p = pick(custs)
        addr = p.addr1() if ch(.9) else f"Packstation {R.randint(100, 299)}"
        rows.append([f"WO-{2400000 + i * 3}", t.strftime('%Y-%m-%dT%H:%M'), p.cno, nm(p, pick([0, 0, 3, 6])), addr,
                     p.plz, p.town, p.cc, str(R.randint(1, 9)), f"{R.uniform(9, 640):.2f}",
                     pick(['paypal', 'invoice', 'card', 'klarna', 'prepayment']),
                     '' if ch(.05) else pick(['00340434', 'JJD0001', 'H1000']) + digits(12)])
    return cols, rows


# ------------------------------------------------------------------ 21 physiotherapy
ICD = ["M54.5", "M54.2", "M75.1", "M17.1", "S83.5", "M51.2", "G43.0", "M79.1", "S82.6", "Z96.6", "M25.56", "R26.8"]


@table('physio_terminbuch.csv', 'csv', ';', 'utf-8', False, (150, 400),
       'Physiotherapy practice: appointment book', crlf=True)
def t_physio(n):
    cols = [("Datum", 0, "date"), ("Uhrzeit", 0, "time"), ("Therapeut", 1, "staff_name"), ("Patient", 1, "full_name"),
            ("Vers.-Nr", 1, "insurance_no"), ("Kasse", 0, "org_name"), ("Verordnung", 0, "category"),
            ("ICD", 1, "health"), ("Status", 0, "status")]
    ther = [p.given for p in staff(5)]
    pats = []
    for _ in range(max(30, n // 6)):
        p = Person(amin=8, amax=92)
        p.kv = kvnr() if ch(.9) else ''
        p.kasse = 'Privat' if not p.kv else pick(['BKK Metallwerk Süd', 'IKK Nordwest-Mitte', 'Krankenkasse Elbe',
                                                'BKK Rheinland-Mitte', 'Betriebskrankenkasse Lindenberg', 'BG'])
        p.icd = pick(ICD)
        p.vo = pick(['KG 6x', 'KG 6x 2/Wo', 'MT 6x', 'KG-ZNS 10x', 'MLD 45 10x', 'KG Gerät 6x', 'Fango+KG'])
        pats.append(p)
    rows = []
    for _ in range(n):
        d = rd(dt.date(2024, 5, 6), dt.date(2024, 6, 28))
        while d.weekday() > 4:
            d += days(1)
        p = pick(pats)
        rows.append([fd(d), f"{R.randint(7, 18):02d}:{pick(['00', '20', '40'])}", pick(ther), nm(p, 1), p.kv, p.kasse,
                     p.vo, p.icd, R.choices(['erschienen', 'abgesagt < 24h', 'nicht erschienen', 'abgesagt', ''],
                                            weights=[80, 5, 4, 6, 5])[0]])
    rows.sort(key=lambda r: (r[0][6:] + r[0][3:5] + r[0][:2], r[1]))
    return cols, rows


# ------------------------------------------------------------------ 22 hotel reservations
@table('hotel_reservations_june.csv', 'csv', ',', 'utf-8', True, (150, 350),
       'City hotel: reservation export from channel manager')
def t_hotel(n):
    cols = [("res_no", 0, "booking_no"), ("arrival", 0, "date"), ("departure", 0, "date"), ("room", 0, "room"),
            ("guest_name", 1, "full_name"), ("adults", 0, "head_count"), ("children", 0, "head_count"),
            ("rate_eur", 0, "amount"), ("channel", 0, "category"), ("loyalty_no", 1, "member_no"),
            ("nationality", 1, "nationality"), ("company", 0, "org_name"), ("remarks", 1, "free_text_person")]
    nat = dict(de='DE', tr='TR', pl='PL', ru='UA', it='IT', es='ES', pt='PT', fr='FR', nl='NL', sc='SE', gr='GR',
               bk='HR', ro='RO', hu='HU', ar='AE', fa='DE', pk='GB', vn='VN', zh='CN', kr='KR', jp='JP', wa='NG',
               ea='DE', en='GB', ph='PH', ku='DE', **{'in': 'IN'})
    rows = []
    for i in range(n):
        p = Person(W_INT, 'int')
        a = rd(dt.date(2024, 6, 1), dt.date(2024, 6, 30))
        q = Person(W_INT, 'int')
        rem = pick(["", "", "", "late arrival ~23:00", "Allergie: Nüsse", f"call guest on {p.mobile}",
                    "Zustellbett gewünscht", f"pays for {q.given} {q.family} (room {R.randint(101, 450)})",
                    "Jahrestag - Sekt aufs Zimmer", "ground floor please; wheelchair user",
                    f"Firmenrechnung an {q.given[0]}. {q.family}, Buchhaltung", "Parkplatz reserviert"])
        rows.append([f"{pick(['BK', 'EX', 'HR', 'DIR'])}{R.randint(10 ** 7, 10 ** 8 - 1)}", a.isoformat(),
                     (a + days(R.randint(1, 6))).isoformat(), str(R.randint(101, 450)),
                     pick(NATIVE) if ch(.04) else nm(p, pick([0, 1, 2, 4])), str(R.choice([1, 2, 2, 2, 3])),
                     str(R.choice([0, 0, 0, 1, 2])), f"{R.uniform(79, 260):.2f}",
                     pick(['Booking portal', 'direct', 'phone', 'GDS', 'corporate']),
                     f"HX{digits(9)}" if ch(.25) else '', nat.get(p.origin, p.cc) if ch(.9) else '',
                     company_en() if ch(.2) else '', rem])
    rows.sort(key=lambda r: r[1])
    return cols, rows


# ------------------------------------------------------------------ 23 supplier master
@table('lieferanten_stammdaten.xlsx', 'xlsx', '', 'utf-8', True, (60, 200),
       'Machine builder: supplier master data with contact persons', shared=False, sheet='Lieferanten')
def t_suppliers(n):
    cols = [("Lief.-Nr", 0, "supplier_no"), ("Firma", 0, "org_name"), ("Straße", 0, "org_street"),
            ("PLZ", 0, "org_postcode"), ("Ort", 0, "org_town"), ("USt-IdNr", 0, "vat_id"), ("IBAN", 0, "org_iban"),
            ("BIC", 0, "bic"), ("Zentrale", 0, "org_phone"), ("Ansprechpartner", 1, "full_name"),
            ("Durchwahl", 1, "extension"), ("E-Mail AP", 1, "email"), ("Zahlungsbed.", 0, "terms")]
    rows = []
    for i in range(n):
        f = company_de()
        a = address('de')
        p = Person()
        dom = company_domain(f)
        mail = pick([f"{email_local(p.first(), p.family, 0)}@{dom}", f"{email_local(p.first(), p.family, 1)}@{dom}",
                     f"{slug(p.family)}@{dom}"]) if ch(.88) else pick([f"einkauf@{dom}", f"vertrieb@{dom}", f"info@{dom}"])
        rows.append([70000 + i * 5, f, f"{a['street']} {a['no']}", a['plz'], a['town'], vat_de(),
                     iban('DE', True), bic(), org_phone(a['area']), blank(nm(p, pick([0, 0, 5])), .08),
                     blank(ext_no(pick([0, 4, 1, 2])), .2), mail,
                     pick(['30 Tage netto', '14 Tage 2 % Skonto, 30 Tage netto', 'sofort', '60 Tage'])])
    return cols, rows


# ------------------------------------------------------------------ 24 bakery branches
@table('filialverzeichnis.csv', 'csv', ';', 'utf-8', False, (40, 120),
       'Regional bakery chain: branch directory')
def t_branches(n):
    cols = [("Filial-Nr", 0, "branch_no"), ("Bezeichnung", 0, "branch_name"), ("Straße", 0, "org_street"),
            ("PLZ", 0, "org_postcode"), ("Ort", 0, "org_town"), ("Telefon", 0, "org_phone"),
            ("E-Mail", 0, "shared_mailbox"), ("Öffnungszeiten", 0, "hours"), ("Filialleitung", 1, "full_name"),
            ("Mitarbeiter", 0, "head_count"), ("Fläche m²", 0, "measure")]
    towns = town_subset('Dresden', 'Görlitz', 'Zittau', 'Leipzig', 'Cottbus')
    rows = []
    for i in range(n):
        a = address('de', towns)
        lbl = pick([f"Filiale {a['street']}", f"{a['town']} Markt", f"im Kaufpark {a['town']}",
                    f"Bahnhof {a['town']}", f"{a['town']}-{pick(['Nord', 'Süd', 'Mitte', 'Altstadt'])}"])
        p = Person(towns=towns)
        nr = f"{i + 1:03d}"
        rows.append([nr, lbl, f"{a['street']} {a['no']}", a['plz'], a['town'], org_phone(a['area']),
                     f"filiale{nr}@{pick(['baeckerei-sonnenkorn.de', 'sonnenkorn-backhaus.de'])}",
                     pick(['Mo-Fr 6-18, Sa 6-12', 'Mo-Sa 6:00-19:00; So 7-11', 'Mo-Fr 5:30-18:30', 'täglich 6-20']),
                     nm(p, pick([0, 1])), str(R.randint(3, 18)), str(R.randint(40, 220))])
    return cols, rows


# ------------------------------------------------------------------ 25 sales by postcode
@table('umsatz_nach_plz_2023.csv', 'csv', ',', 'utf-8-sig', True, (60, 300),
       'Retail chain: yearly sales aggregated by postcode area')
def t_plzagg(n):
    cols = [("PLZ", 0, "agg_postcode"), ("Ort", 0, "agg_town"), ("Bundesland", 0, "region"),
            ("Kunden (Anzahl)", 0, "count"), ("Bestellungen", 0, "count"), ("Umsatz EUR", 0, "amount"),
            ("Ø Warenkorb", 0, "amount"), ("Retourenquote", 0, "percent"), ("Neukunden", 0, "count")]
    seen = set()
    rows = []
    while len(rows) < n:
        name, lo, hi, _, st = pick(DE_TOWNS)
        plz = f"{R.randint(lo, hi):05d}"
        if plz in seen:
            continue
        seen.add(plz)
        k = R.randint(3, 2400)
        o = int(k * R.uniform(1.1, 3.5))
        u = o * R.uniform(25, 140)
        rows.append([plz, name, STATES[st], str(k), str(o), f"{u:.2f}", f"{u / o:.2f}", f"{R.uniform(2, 28):.1f}%",
                     str(int(k * R.uniform(.02, .3)))])
    rows.sort()
    return cols, rows


# ------------------------------------------------------------------ 26 IT inventory
@table('it_inventar_export.tsv', 'tsv', '\t', 'utf-8', False, (100, 300),
       'Mid-size company IT: hardware asset inventory')
def t_itinv(n):
    cols = [("asset", 0, "asset_no"), ("hostname", 0, "hostname"), ("type", 0, "category"), ("model", 0, "product"),
            ("serial", 0, "serial_no"), ("os", 0, "version"), ("bios", 0, "firmware"), ("last_login", 0, "last_login"),
            ("assigned_to", 1, "login"), ("location", 0, "site"), ("warranty", 0, "date")]
    users = [login(p, 1) for p in staff(max(30, n))]
    rows = []
    for i in range(n):
        ty = pick(['Notebook', 'Notebook', 'Desktop', 'Monitor', 'Dockingstation', 'Drucker', 'Tablet'])
        host = {'Notebook': f"NB-{R.randint(1, 999):04d}", 'Desktop': f"PC-{pick(['LAGER', 'EMPF', 'BUCH', 'PROD'])}-{R.randint(1, 40):02d}",
                'Tablet': f"TAB-{R.randint(1, 99):03d}", 'Drucker': f"PRN-{pick(['2OG', '3OG', 'LAGER'])}-{R.randint(1, 9)}"}.get(ty, '')
        rows.append([f"INV-{4000 + i * 2:06d}", host, ty,
                     pick(['Latitude 5440', 'ThinkPad T14 G4', 'EliteBook 840 G10', 'OptiPlex 7010', 'P2723DE',
                           'USB-C Dock G2', 'LaserJet M507', 'Galaxy Tab S9']), hexid(10).upper(),
                     pick(['Windows 11 23H2', 'Windows 10 22H2', 'Ubuntu 22.04', '']) if ty in ('Notebook', 'Desktop', 'Tablet') else '',
                     pick(['1.14.2', 'N3DET74W (1.49)', '01.12.01', 'A17']) if ty in ('Notebook', 'Desktop') else '',
                     rdt(dt.date(2024, 3, 1), BASE).strftime('%Y-%m-%d %H:%M') if ty in ('Notebook', 'Desktop') and ch(.9) else '',
                     pick(users) if ch(.8) else '', pick(['Zentrale 2.OG', 'Zentrale 3.OG', 'Lager Nord', 'Werk 2', 'Homeoffice']),
                     fd(rd(dt.date(2024, 1, 1), dt.date(2028, 12, 31)), 'iso')])
    return cols, rows


# ------------------------------------------------------------------ 27 vehicle fleet
@table('fuhrpark_fahrzeuge.xlsx', 'xlsx', '', 'utf-8', True, (30, 90),
       'Facility services company: vehicle fleet list', shared=True, sheet='Fuhrpark')
def t_fleet(n):
    cols = [("Kennzeichen", 0, "fleet_plate"), ("Hersteller", 0, "category"), ("Modell", 0, "product"),
            ("Erstzulassung", 0, "registration_date"), ("km-Stand", 0, "measure"), ("HU fällig", 0, "month"),
            ("Standort", 0, "site"), ("Nutzer", 1, "staff_name"), ("Tankkarte", 0, "card_no"),
            ("Schäden", 0, "free_text_tech")]
    models = [("VW", "Caddy"), ("VW", "Transporter T6.1"), ("Ford", "Transit Custom"), ("Renault", "Kangoo E-Tech"),
              ("Opel", "Vivaro"), ("Mercedes-Benz", "Sprinter"), ("Škoda", "Octavia Combi"), ("Fiat", "Ducato")]
    rows = []
    for i in range(n):
        mk, md = pick(models)
        ez = rd(dt.date(2015, 1, 1), dt.date(2024, 4, 1))
        p = Person()
        rows.append([plate(pick(['H', 'HB', 'OL', 'HM'])), mk, md, ez, R.randint(4000, 260000),
                     f"{R.randint(1, 12):02d}/{R.randint(2024, 2026)}", pick(['Hannover Zentrale', 'Bremen', 'Oldenburg', 'Hameln']),
                     blank(pick([f"{p.given} {p.family}", f"{p.family}, {p.given[0]}.", 'Pool']), .1),
                     f"7005 {digits(4)} {digits(4)} {digits(3)}" if ch(.9) else '',
                     pick(['', '', '', 'Delle Heckklappe', 'Steinschlag Frontscheibe', 'Kratzer Schiebetür li.',
                           'Spiegel re. erneuert', 'Reifen Sommer auf Lager'])])
    return cols, rows


# ------------------------------------------------------------------ 28 helpdesk tickets
SUBJ = ["Export bricht bei großen Dateien ab", "Login funktioniert nicht", "Rechnung doppelt abgebucht",
        "Feature request: dark mode", "API rate limit too low", "CSV import: Umlaute kaputt", "Kündigung zum Monatsende",
        "2FA device lost", "Webhook liefert 500", "Wrong VAT on invoice"]


@table('helpdesk_tickets_may.csv', 'csv', ',', 'utf-8', True, (150, 350),
       'SaaS vendor: helpdesk ticket export with message bodies')
def t_helpdesk(n):
    cols = [("ticket_id", 0, "ticket_no"), ("created", 0, "datetime"), ("channel", 0, "category"),
            ("subject", 0, "free_text_tech"), ("requester_name", 1, "full_name"), ("requester_email", 1, "email"),
            ("assignee", 1, "login"), ("priority", 0, "category"), ("status", 0, "status"),
            ("first_response_min", 0, "duration"), ("body", 1, "free_text_person"), ("csat", 0, "score")]
    agents = [login(p, 1) for p in staff(7, W_INT, 'int')]
    rows = []
    t = dt.datetime(2024, 5, 1, 7, 0)
    for i in range(n):
        t += dt.timedelta(minutes=R.randint(5, 200))
        p = Person(W_INT, 'int')
        co = company_en() if ch(.5) else company_de()
        s = pick(SUBJ)
        body = pick([
            f"Hallo,\nseit dem Update geht der Export nicht mehr. Bitte rufen Sie mich an: {p.tel()}\nGruß {p.given} {p.family}",
            f"Hi team, {s.lower()}. Account owner is {p.given} {p.family} ({co}).",
            f"Please cancel the subscription for our colleague {Person(W_INT, 'int').given} {Person(W_INT, 'int').family}; "
            f"she left the company. Thanks, {p.given}",
            f"Fehler tritt nur bei Dateien > 50 MB auf; Log anbei.",
            f"Error 500 on POST /v2/hooks, request id {hexid(16)}",
            f"Rückruf bitte an meine Kollegin {Person().given} {Person().family}, Tel. {phone('DE', 'land')}, Durchwahl {R.randint(10, 99)}",
            "Siehe Screenshot; \"Speichern\" bleibt grau.",
            f"Mit freundlichen Grüßen\n{p.given} {p.family}\n{co}\nTel. {p.phone}",
        ])
        rows.append([str(480000 + i * 3), t.strftime('%Y-%m-%d %H:%M:%S'), pick(['email', 'web', 'chat', 'phone']), s,
                     f"{p.given} {p.family}" if ch(.9) else '', p.email if ch(.4) else f"{email_local(p.first(), p.family, 0)}@{company_domain(co)}",
                     pick(agents) if ch(.9) else '', pick(['low', 'normal', 'normal', 'high', 'urgent']),
                     pick(['open', 'pending', 'solved', 'solved', 'closed']), str(R.randint(1, 900)) if ch(.9) else '',
                     body, str(R.randint(1, 5)) if ch(.4) else ''])
    return cols, rows
