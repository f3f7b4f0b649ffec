# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Health, animals, lessons and sport: one generator per table."""
from common import clock, day, digits, email, iban_de, maybe, person, plate, staff, with_luhn
from registry import table

INSURERS = ['AOK Nordwest', 'TK', 'Barmer', 'DAK-Gesundheit', 'hkk', 'IKK classic', 'privat', 'BKK Küste']


@table('zahnarzt_recall.csv', 'csv', ';', 'cp1252', True, (90, 220),
       'Dental practice: recall list for professional cleaning', eol='\r\n')
def zahnarzt(r):
    team = staff(r, 4)
    codes = ['K02.1', 'K05.1', 'K03.6', 'K04.5', 'K08.1', 'K07.3', 'o.B.', 'K05.3 PA-Therapie']
    while True:
        p = person(r, 1938, 2012)
        yield [('PatNr', 1, 'patient_no', 'P%05d' % r.randrange(100000)),
               ('Nachname', 1, 'family_name', p['last']),
               ('Vorname', 1, 'given_name', p['given']),
               ('Geb.', 1, 'birthdate', p['born']),
               ('Tel.', 1, 'phone', r.choice([p['phone'], p['mobile']])),
               ('Letzte PZR', 0, 'event_date', day(r, 2025, 2026)),
               ('Befund', 1, 'health', r.choice(codes)),
               ('Behandler', 1, 'staff_initials', r.choice(team)['ini']),
               ('Zimmer', 0, 'room', 'BZ %d' % r.randint(1, 4)),
               ('Kasse', 0, 'insurer', r.choice(INSURERS)),
               ('Recall (Mon.)', 0, 'count', r.choice([3, 4, 6, 6, 12]))]


@table('apotheke_abgaben.tsv', 'tsv', 'tab', 'utf-8', True, (150, 320),
       'Pharmacy: dispensing journal with customer card and prescriber')
def apotheke(r):
    arts = [('Ibuprofen 400 mg 20 St', '01016000'), ('Pantoprazol 20 mg 30 St', '05483512'),
            ('Metformin 1000 mg 120 St', '03736110'), ('Salbutamol Dosieraerosol', '02141523'),
            ('L-Thyroxin 75 µg 100 St', '04307440'), ('Nasenspray 0,1 %', '00766731'),
            ('Ramipril 5 mg 100 St', '06312078'), ('Vitamin D3 1000 IE', '11113200')]
    doctors = [(digits(r, 9), person(r)) for _ in range(8)]
    while True:
        p = person(r)
        a = r.choice(arts)
        note = r.choice(['Wechselwirkung mit Marcumar besprochen (%s)' % p['last'],
                         'Fr./Hr. %s: schwanger, Rücksprache Arzt' % p['last'],
                         'Rückruf %s wegen Nachlieferung' % p['mobile'],
                         'Kunde %s, Diabetiker, Teststreifen mitgeben' % p['name'],
                         'Lieferengpass, Ersatzpräparat', 'Botendienst an %s %s' % (p['street'], p['no'])])
        yield [('Beleg', 0, 'receipt_no', 'B%07d' % r.randrange(10 ** 7)),
               ('Datum', 0, 'event_date', day(r).strftime('%Y-%m-%d')),
               ('PZN', 0, 'product_code', a[1]),
               ('Artikel', 0, 'product', a[0]),
               ('Menge', 0, 'count', str(r.choice([1, 1, 1, 2, 3]))),
               ('Kundenkarte', 1, 'customer_no', maybe(r, 0.7, with_luhn(r, 12, '2781'))),
               ('Rezeptart', 0, 'category', r.choice(['Kasse', 'Privat', 'OTC', 'Grünes Rezept'])),
               ('Arzt-LANR', 1, 'doctor_no', maybe(r, 0.75, r.choice(doctors)[0])),
               ('Zuzahlung', 0, 'amount', '%.2f' % r.choice([0, 5, 5.5, 7.2, 10])),
               ('Hinweis', 1, 'free_text_personal', maybe(r, 0.35, note))]


@table('tierklinik_aufnahme.csv', 'csv', ',', 'utf-8', False, (60, 180),
       'Veterinary clinic: admissions with owner and animal (no header)')
def tierklinik(r):
    pets = ['Max', 'Luna', 'Bella', 'Oskar', 'Emma', 'Paul', 'Kira', 'Balu', 'Frieda', 'Sammy', 'Lotte', 'Charly']
    kinds = [('Hund', ['Labrador', 'Dackel', 'Mischling', 'Border Collie', 'Mops'], 4, 42),
             ('Katze', ['EKH', 'Maine Coon', 'Perser'], 2.5, 8), ('Kaninchen', ['Zwergwidder', 'Löwenkopf'], 1, 3)]
    diag = ['Otitis externa', 'Zahnstein', 'Impfung', 'Kastration', 'Fremdkörper', 'Lahmheit HL', 'Durchfall']
    while True:
        p = person(r)
        k, breeds, w0, w1 = r.choice(kinds)
        yield [('', 1, 'name_reversed', p['rname']),
               ('', 1, 'street_address', '%s %s' % (p['street'], p['no'])),
               ('', 1, 'phone', r.choice([p['mobile'], p['phone']])),
               ('', 0, 'animal_name', r.choice(pets)),
               ('', 0, 'species', k),
               ('', 0, 'breed', r.choice(breeds)),
               ('', 0, 'animal_birthdate', day(r, 2012, 2025).strftime('%d.%m.%Y')),
               ('', 1, 'chip_no', maybe(r, 0.8, '276098' + digits(r, 9))),
               ('', 0, 'measure', '%.1f' % r.uniform(w0, w1)),
               ('', 0, 'animal_health', r.choice(diag))]


@table('blutspende_termine.txt', 'txt', '|', 'utf-8', False, (120, 260),
       'Blood donation service: appointment list of a mobile drive (no header)')
def blutspende(r):
    places = ['DGH Süderbrarup', 'Gymnasium Heide', 'Rathaus Husum', 'Feuerwehrhaus Tarp']
    while True:
        p = person(r, 1958, 2007)
        yield [('', 0, 'appointment_no', 'T-%05d' % r.randrange(100000)),
               ('', 0, 'event_date', day(r, 2027, 2027, 1, 3).strftime('%d.%m.%Y')),
               ('', 0, 'time', clock(r, 14, 20, 10)),
               ('', 0, 'site', r.choice(places)),
               ('', 1, 'donor_no', str(r.randint(10 ** 8, 10 ** 9 - 1))),
               ('', 1, 'name', p['name']),
               ('', 1, 'blood_group', r.choice(['0+', 'A+', 'B+', 'AB+', '0-', 'A-'])),
               ('', 0, 'event_date', maybe(r, 0.8, day(r, 2025, 2026).strftime('%d.%m.%Y'))),
               ('', 1, 'health', maybe(r, 0.25, r.choice(['Antibiotika bis 12.01.', 'Tattoo 11/2026',
                                                          'Hb zu niedrig', 'Reise Malaria-Gebiet', 'OP 10/2026'])))]


@table('impfbuch_praxis.csv', 'csv', ';', 'utf-8', True, (100, 240),
       'GP practice: vaccination register')
def impfbuch(r):
    docs = staff(r, 3)
    vacc = ['Influenza 2026/27', 'COVID-19 XBB', 'Tdap', 'FSME', 'Pneumokokken', 'Herpes zoster', 'Hepatitis B']
    while True:
        p = person(r, 1935, 2010)
        yield [('Pat-ID', 1, 'patient_no', '%06d' % r.randrange(10 ** 6)),
               ('Patient', 1, 'name_reversed', p['rname']),
               ('Geb.-Datum', 1, 'birthdate', p['born'].strftime('%d.%m.%Y')),
               ('Impfstoff', 1, 'health', r.choice(vacc)),
               ('Charge', 0, 'batch_no', r.choice('ABKX') + digits(r, 5) + r.choice('ABC')),
               ('Dosis', 1, 'health', r.choice(['1/2', '2/2', '1/3', 'Auffr.', '1/1'])),
               ('Datum', 0, 'event_date', day(r).strftime('%d.%m.%Y')),
               ('Arzt', 1, 'staff_name', 'Dr. ' + r.choice(docs)['last']),
               ('Impfstelle', 0, 'site', r.choice(['Praxis', 'Betrieb Werft', 'Hausbesuch Pflegeheim'])),
               ('Reaktion', 1, 'health', maybe(r, 0.2, r.choice(['Rötung', 'Fieber 38,5', 'Kopfschmerz', 'keine'])))]


@table('laborproben_studie.tsv', 'tsv', 'tab', 'utf-8', True, (200, 400),
       'Research lab: samples with pseudonymised patient codes')
def labor(r):
    analysts = ['jkraus', 'mnowak', 'tpetersen', 'aerdem']
    analytes = [('CRP', 'mg/l', '<5'), ('HbA1c', '%', '4,0-6,0'), ('TSH', 'mU/l', '0,4-4,0'),
                ('Ferritin', 'µg/l', '30-400'), ('Kreatinin', 'mg/dl', '0,7-1,2')]
    pats = ['SN-%03d-%s' % (r.randint(1, 999), r.choice('ABCDEFGHK')) for _ in range(60)]
    while True:
        a = r.choice(analytes)
        yield [('sample_no', 0, 'sample_no', 'S26-%06d' % r.randrange(10 ** 6)),
               ('patient_code', 1, 'pseudonym', r.choice(pats)),
               ('visit', 0, 'category', r.choice(['V1', 'V2', 'V3', 'FU'])),
               ('received', 0, 'event_time', '%s %s' % (day(r).isoformat(), clock(r))),
               ('matrix', 0, 'category', r.choice(['Serum', 'EDTA', 'Urin'])),
               ('analyte', 0, 'catalogue', a[0]),
               ('result', 1, 'health', '%.1f' % r.uniform(0.3, 60)),
               ('unit', 0, 'unit', a[1]),
               ('ref_range', 0, 'catalogue', a[2]),
               ('analyst', 1, 'login', r.choice(analysts)),
               ('instrument', 0, 'device', r.choice(['Cobas-2', 'Atellica-1', 'Cobas-3']))]


@table('umfrage_panel_welle3.csv', 'csv', ',', 'utf-8', False, (150, 350),
       'Research survey on public transport: respondent codes and answers (no header)')
def umfrage(r):
    comments = ['Busse öfter pünktlich', 'Mehr Fahrradstellplätze', 'App stürzt ab', 'Ticketpreis zu hoch',
                'Haltestelle ohne Dach', '', '', 'Abends Takt verdichten']
    while True:
        yield ([('', 1, 'pseudonym', 'R%04d%s' % (r.randrange(10000), r.choice('XYZ')))] +
               [('', 0, 'category', r.choice(['W3']))] +
               [('', 0, 'rating', str(r.randint(1, 5))) for _ in range(5)] +
               [('', 1, 'age_band', r.choice(['18-29', '30-44', '45-59', '60-74', '75+'])),
                ('', 1, 'sex', r.choice(['w', 'm', 'd', 'k.A.'])),
                ('', 0, 'free_text_nonpersonal', r.choice(comments) or 'keine Angabe')])


@table('schwimmkurs_anmeldungen.csv', 'csv', ';', 'utf-8-sig', True, (40, 120),
       'Swimming pool: children\'s course registrations')
def schwimmkurs(r):
    while True:
        k = person(r, 2016, 2021)
        par = person(r, 1978, 1995)
        par['last'] = k['last'] if r.random() < 0.8 else par['last']
        yield [('Kurs', 0, 'course', r.choice(['Seepferdchen Mo 15:00', 'Seepferdchen Mi 16:00', 'Bronze Sa 10:00'])),
               ('Kind', 1, 'name', k['given'] + ' ' + k['last']),
               ('Geburtsdatum', 1, 'birthdate', k['born'].strftime('%d.%m.%Y')),
               ('Erziehungsberechtigte/r', 1, 'name', par['given'] + ' ' + par['last']),
               ('Notfallnummer', 1, 'phone', par['mobile']),
               ('E-Mail', 1, 'email', email(r, par['given'], par['last'])),
               ('Gesundheit', 1, 'health', maybe(r, 0.2, r.choice(['Asthma', 'Epilepsie', 'Hörgerät', 'Paukenröhrchen']))),
               ('bezahlt', 0, 'flag', r.choice(['ja', 'ja', 'nein'])),
               ('Plätze frei', 0, 'count', str(r.randint(0, 6)))]


@table('hundeschule_kurse.xlsx', 'xlsx', '-', 'utf-8', True, (30, 90),
       'Dog school: course bookings with keeper and dog', strings='inline', sheet='Kurse')
def hundeschule(r):
    trainers = staff(r, 3)
    while True:
        p = person(r)
        yield [('Halter/in', 1, 'name', p['name']),
               ('Mobil', 1, 'phone', p['mobile']),
               ('Hund', 0, 'animal_name', r.choice(['Ronja', 'Emil', 'Nala', 'Bruno', 'Mia', 'Henry'])),
               ('Rasse', 0, 'breed', r.choice(['Golden Retriever', 'Mischling', 'Aussie', 'Beagle'])),
               ('Alter Hund (Mon.)', 0, 'count', r.randint(3, 60)),
               ('Kurs', 0, 'course', r.choice(['Welpen', 'Junghunde', 'Alltag', 'Rückruf'])),
               ('Start', 0, 'event_date', day(r, 2027, 2027, 1, 4)),
               ('Trainer/in', 1, 'staff_name', r.choice(trainers)['given']),
               ('Preis', 0, 'amount', float(r.choice([120, 149, 99]))),
               ('Wohnort', 1, 'town', p['town'])]


@table('reitstall_einsteller.txt', 'txt', 'tab', 'utf-8', True, (20, 45),
       'Riding stable: boarders with horse, box and farrier')
def reitstall(r):
    smiths = staff(r, 3)
    while True:
        p = person(r)
        yield [('Box', 0, 'site', 'B%02d' % r.randint(1, 40)),
               ('Pferd', 0, 'animal_name', r.choice(['Amadeus', 'Fritzi', 'Cassiopeia', 'Donnerhall', 'Lotte'])),
               ('Einsteller/in', 1, 'name', p['name']),
               ('Tel', 1, 'phone', p['mobile']),
               ('Futter', 0, 'category', r.choice(['Heu ad lib', 'Heulage', 'Müsli 2x'])),
               ('Hufschmied', 1, 'name', r.choice(smiths)['name']),
               ('Miete', 0, 'amount', '%d,00' % r.choice([380, 420, 450])),
               ('Info', 1, 'iban', iban_de(r))]


@table('fahrschule_fahrstunden.xlsx', 'xlsx', '-', 'utf-8', True, (100, 260),
       'Driving school: lessons log with students and instructors', sheet='Fahrstunden')
def fahrschule(r):
    teachers = staff(r, 4)
    cars = [plate(r, 'OL') for _ in range(4)]
    studs = [(str(r.randint(1000, 9999)), person(r, 2006, 2009)) for _ in range(40)]
    while True:
        nr, s = r.choice(studs)
        yield [('Datum', 0, 'event_date', day(r)),
               ('Beginn', 0, 'time', clock(r, 7, 20, 15)),
               ('Schüler-Nr', 1, 'student_no', nr),
               ('Schüler/in', 1, 'name', s['name']),
               ('Fahrlehrer', 1, 'staff_name', r.choice(teachers)['last']),
               ('Fahrzeug', 0, 'fleet_plate', r.choice(cars)),
               ('Art', 0, 'category', r.choice(['Übung', 'Überland', 'Autobahn', 'Nacht', 'Prüfung'])),
               ('Min', 0, 'count', r.choice([45, 90, 90, 135])),
               ('Sehhilfe', 1, 'health', r.choice(['nein', 'nein', 'nein', 'ja'])),
               ('Bemerkung', 1, 'free_text_personal',
                maybe(r, 0.4, r.choice(['Mutter %s holt ab' % s['last'], 'Rückruf ' + s['mobile'],
                                        'sehr nervös, Prüfungsangst', '%s krank gemeldet' % s['given']])))]


@table('musikschule_unterricht.csv', 'csv', ',', 'utf-8-sig', True, (60, 160),
       'Music school: weekly lessons, pupils, teachers, guardians')
def musikschule(r):
    teachers = staff(r, 6)
    while True:
        k = person(r, 2008, 2020)
        g = person(r, 1972, 1992)
        yield [('Schüler/in', 1, 'name', k['name']),
               ('Jahrgang', 1, 'birth_year', str(k['born'].year)),
               ('Instrument', 0, 'category', r.choice(['Klavier', 'Geige', 'Gitarre', 'Schlagzeug', 'Cello', 'Querflöte'])),
               ('Lehrkraft', 1, 'staff_name', r.choice(teachers)['rname']),
               ('Raum', 0, 'room', r.choice(['R 1', 'R 2', 'Saal', 'R 5'])),
               ('Tag', 0, 'weekday', r.choice(['Mo', 'Di', 'Mi', 'Do', 'Fr'])),
               ('Zeit', 0, 'time', clock(r, 13, 19, 15)),
               ('Erziehungsberechtigte/r', 1, 'name', g['given'] + ' ' + k['last']),
               ('Telefon', 1, 'phone', g['phone']),
               ('Ermäßigung', 1, 'social', maybe(r, 0.3, r.choice(['Sozialpass', 'Bürgergeld', 'Geschwister', 'Schwerbehindert'])))]


@table('gym_checkins_dez.csv', 'csv', ';', 'utf-8', True, (250, 400),
       'Gym chain: check-in log of one month')
def gym(r):
    members = [str(r.randint(10 ** 6, 10 ** 7 - 1)) for _ in range(70)]
    coaches = ['TS', 'MK', 'LB', 'JH']
    while True:
        yield [('Zeit', 0, 'event_time', '2026-12-%02d %s' % (r.randint(1, 31), clock(r, 6, 23, 1))),
               ('Studio', 0, 'site', r.choice(['Kiel-Mitte', 'Kiel-Gaarden', 'Lübeck-Hafen'])),
               ('Mitglied', 1, 'member_no', r.choice(members)),
               ('Tarif', 0, 'category', r.choice(['Basic', 'Premium', 'Student'])),
               ('Bereich', 0, 'category', r.choice(['Kraft', 'Cardio', 'Kurs', 'Sauna'])),
               ('Spind', 0, 'locker', str(r.randint(1, 220))),
               ('Min.', 0, 'count', str(r.randint(20, 140))),
               ('Coach', 1, 'staff_initials', maybe(r, 0.3, r.choice(coaches)))]


@table('dating_moderation_log.csv', 'csv', ',', 'utf-8', True, (80, 200),
       'Dating app: moderation log of reported profiles and messages', quote_all=True)
def dating(r):
    mods = ['mod_anna', 'mod_kerem', 'mod_lisa', 'mod_tobi']
    while True:
        p = person(r, 1970, 2006)
        q = person(r, 1970, 2006)
        ex = r.choice(['text me on %s' % p['mobile'], 'add me on insta @%s%d' % (p['given'].lower(), r.randint(1, 99)),
                       'I know where you live, %s' % q['given'], 'send money to %s' % iban_de(r),
                       'ich bin %s aus %s, schreib mir' % (p['given'], p['town']), 'spam link example.net/x'])
        yield [('case_id', 0, 'case_no', 'MC-%06d' % r.randrange(10 ** 6)),
               ('reported_user', 1, 'user_id', 'u%08d' % r.randrange(10 ** 8)),
               ('reporter', 1, 'user_id', 'u%08d' % r.randrange(10 ** 8)),
               ('reason', 0, 'category', r.choice(['spam', 'harassment', 'fake_profile', 'underage', 'scam'])),
               ('message_excerpt', 1, 'free_text_personal', ex),
               ('profile_age', 1, 'age', str(2026 - p['born'].year)),
               ('city', 1, 'town', p['town']),
               ('moderator', 1, 'login', r.choice(mods)),
               ('action', 0, 'category', r.choice(['warn', 'ban', 'dismiss', 'shadow'])),
               ('created_at', 0, 'event_time', '2026-%02d-%02dT%s:00Z' % (r.randint(1, 12), r.randint(1, 28), clock(r, 0, 24, 1)))]


@table('forum_users_export.tsv', 'tsv', 'tab', 'utf-8', True, (100, 300),
       'Online forum (sailing): user export')
def forum(r):
    while True:
        p = person(r, 1950, 2005)
        uid = r.randint(100, 99999)
        sig = r.choice(['Gruß, %s' % p['given'], '%s aus %s' % (p['given'], p['town']),
                        'www.%s-segelt.example' % p['last'].lower(), 'Mast- und Schotbruch!',
                        '%s | SY Albatros | %s' % (p['name'], p['town'])])
        yield [('user_id', 1, 'user_id', str(uid)),
               ('username', 1, 'handle', r.choice([p['given'].lower() + str(r.randint(1, 99)), 'skipper_' + p['last'].lower(),
                                                   p['ini'].lower() + '_segler'])),
               ('joined', 0, 'event_date', day(r, 2008, 2026).isoformat()),
               ('posts', 0, 'count', str(r.randint(0, 4000))),
               ('rank', 0, 'category', r.choice(['Leichtmatrose', 'Bootsmann', 'Kapitän'])),
               ('signature', 1, 'free_text_personal', maybe(r, 0.7, sig)),
               ('last_ip', 1, 'ip', '%d.%d.%d.%d' % (r.choice([37, 84, 91, 178]), r.randrange(256), r.randrange(256), r.randrange(1, 255))),
               ('avatar', 1, 'url', maybe(r, 0.6, 'https://forum.example.org/avatars/%d.png' % uid)),
               ('birthday', 1, 'birthdate', maybe(r, 0.5, p['born'].strftime('%d.%m.')))]


@table('regatta_results_2026.csv', 'csv', ',', 'utf-8', True, (40, 110),
       'Rowing regatta: results list')
def regatta(r):
    clubs = ['RC Germania Kiel', 'Lübecker RG', 'RV Weser', 'Ruderclub Flensburg', 'Hannoverscher RC']
    boats = ['Hanna', 'Wilhelm', 'Frieda', 'Seeadler', 'Greta', 'Nordstern', 'Karl']
    while True:
        crew = [person(r, 1950, 2010) for _ in range(r.choice([2, 4]))]
        yield [('race', 0, 'event_no', 'R%02d' % r.randint(1, 60)),
               ('category', 1, 'age_class', r.choice(['MM 2x Masters C', 'WJ-B 4x', 'M 2-', 'W Masters D 4x+', 'LM 2x'])),
               ('lane', 0, 'count', str(r.randint(1, 6))),
               ('club', 0, 'organisation', r.choice(clubs)),
               ('boat', 0, 'boat_name', r.choice(boats)),
               ('crew', 1, 'names', ' / '.join(c['last'] for c in crew)),
               ('stroke', 1, 'name', crew[-1]['name']),
               ('cox', 1, 'name', maybe(r, 0.35, person(r)['name'])),
               ('time', 0, 'duration', '%d:%02d.%02d' % (r.randint(6, 8), r.randrange(60), r.randrange(100))),
               ('place', 0, 'rank', str(r.randint(1, 6)))]
