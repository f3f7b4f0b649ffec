# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Clubs, civic life, travel and culture: one generator per table."""
import datetime as dt

from common import FIRMS, STREETS, clock, day, digits, iban_de, maybe, person, plate, staff, with_luhn
from registry import table


@table('mieterverein_mitglieder.txt', 'txt', '|', 'utf-8', False, (80, 200),
       "Tenants' association: member list (no header)")
def mieterverein(r):
    landlords = ['Wohnbau Nordring GmbH', 'Hansa Immobilien AG', 'Grundstücksges. Kiel-Ost', 'privat',
                 'Baugenossenschaft Eintracht eG', 'Stadtbau Lübeck']
    while True:
        p = person(r)
        yield [('', 1, 'member_no', 'MV-%05d' % r.randrange(100000)),
               ('', 1, 'name', p['name']),
               ('', 1, 'street_address', '%s %s' % (p['street'], p['no'])),
               ('', 1, 'flat', r.choice(['EG li', '1. OG re', '2. OG Mitte', 'DG', 'Whg. %d' % r.randint(1, 40)])),
               ('', 1, 'postcode', p['plz']),
               ('', 0, 'amount', r.choice(['7,50', '9,00', '4,50'])),
               ('', 0, 'event_date', day(r, 1995, 2026).strftime('%d.%m.%Y')),
               ('', 0, 'flag', r.choice(['RS', '', 'RS', '-'])),
               ('', 0, 'organisation', r.choice(landlords))]


@table('kleingarten_wasserzaehler.csv', 'csv', ';', 'cp1252', True, (40, 95),
       'Allotment club: annual water meter readings per plot')
def kleingarten(r):
    board = staff(r, 2)
    n = 0
    while True:
        n += 1
        p = person(r)
        old = r.randint(100, 900)
        new = old + r.randint(3, 60)
        yield [('Parzelle', 0, 'plot', str(n)),
               ('Pächter', 1, 'name_reversed', p['rname']),
               ('Zähler-Nr', 0, 'meter_no', 'WZ' + digits(r, 6)),
               ('Stand alt', 0, 'measure', str(old)),
               ('Stand neu', 0, 'measure', str(new)),
               ('Verbrauch m³', 0, 'measure', str(new - old)),
               ('abgelesen', 0, 'event_date', '%02d.10.2026' % r.randint(1, 20)),
               ('durch', 1, 'staff_initials', r.choice(board)['ini']),
               ('Spalte C', 1, 'phone', maybe(r, 0.7, p['mobile']))]


@table('feuerwehr_einsatzkraefte.xlsx', 'xlsx', '-', 'utf-8', True, (35, 80),
       'Volunteer fire brigade: active members with qualifications', strings='inline', sheet='Aktive')
def feuerwehr(r):
    while True:
        p = person(r, 1962, 2008)
        yield [('Dienstgrad', 0, 'rank', r.choice(['FM', 'OFM', 'HFM', 'LM', 'BM', 'OBM'])),
               ('Name', 1, 'family_name', p['last']),
               ('Vorname', 1, 'given_name', p['given']),
               ('Geb.-Datum', 1, 'birthdate', p['born']),
               ('Meldeempfänger', 1, 'device_personal', 'ME ' + digits(r, 4)),
               ('AGT bis', 1, 'health', maybe(r, 0.6, day(r, 2027, 2029))),
               ('FS-Klasse', 1, 'licence', r.choice(['B', 'C', 'CE', 'B, C1', 'C1E'])),
               ('Löschzug', 0, 'unit', r.choice(['LZ 1', 'LZ 2', 'Jugend'])),
               ('Handy', 1, 'phone', p['mobile']),
               ('Eintritt', 0, 'event_date', day(r, 1990, 2026))]


@table('feuerwehr_einsaetze_2026.csv', 'csv', ',', 'utf-8', True, (60, 150),
       'Volunteer fire brigade: incident journal')
def einsaetze(r):
    leaders = staff(r, 3)
    places = ['B 76 Höhe Abfahrt Nord', 'Kreuzung Ringstraße/Bahnhofstraße', 'Gewerbegebiet Ost, Halle 4',
              'A 7 km 112', 'Hafenbecken 2', 'Schulzentrum', 'Wald bei Gut Rosenhof', '%s %d' % (r.choice(STREETS), r.randint(1, 90))]
    while True:
        yield [('Einsatz-Nr', 0, 'case_no', '26-%04d' % r.randrange(10000)),
               ('Alarm', 0, 'event_time', '%s %s' % (day(r).strftime('%d.%m.%Y'), clock(r, 0, 24, 1))),
               ('Stichwort', 0, 'category', r.choice(['TH 1', 'B 2', 'B BMA', 'TH Öl', 'TH Person Wasser'])),
               ('Einsatzort', 0, 'site', r.choice(places)),
               ('Fahrzeuge', 0, 'vehicles', r.choice(['HLF 20', 'HLF 20, DLK', 'TLF 3000', 'MTW, RW'])),
               ('Kräfte', 0, 'count', str(r.randint(4, 38))),
               ('Einsatzleiter', 1, 'staff_name', r.choice(leaders)['name']),
               ('Bericht', 0, 'free_text_nonpersonal',
                r.choice(['Ölspur abgestreut', 'Fehlalarm Melder 3', 'Baum auf Fahrbahn beseitigt',
                          'Brandmeldeanlage zurückgestellt', 'Keller gelenzt'])),
               ('Dauer (min)', 0, 'count', str(r.randint(15, 300)))]


@table('chor_probenplan.tsv', 'tsv', 'tab', 'utf-8', False, (25, 60),
       'Choir: rehearsal plan with section leaders (no header)')
def chor(r):
    pieces = ['Brahms: Ein deutsches Requiem', 'Mendelssohn: Elias', 'Rutter: Gloria', 'Bach: Magnificat',
              'Fauré: Requiem', 'Volkslieder-Medley']
    lead = staff(r, 4)
    while True:
        yield [('', 0, 'event_date', day(r, 2027, 2027, 1, 6).strftime('%d.%m.%Y')),
               ('', 0, 'time', r.choice(['19:30', '19:00', '10:00'])),
               ('', 0, 'catalogue', r.choice(pieces)),
               ('', 0, 'category', r.choice(['Tutti', 'Sopran/Alt', 'Tenor/Bass', 'Generalprobe'])),
               ('', 1, 'staff_name', r.choice(lead)['given'] + ' ' + r.choice(lead)['last'][0] + '.'),
               ('', 0, 'room', r.choice(['Gemeindesaal', 'Kirche St. Nikolai', 'Aula'])),
               ('', 0, 'count', str(r.randint(18, 64)))]


@table('conference_attendees_2027.xlsx', 'xlsx', '-', 'utf-8', True, (120, 300),
       'Scientific conference: attendee list with badges and dietary needs', sheet='Attendees')
def conference(r):
    orgs = ['University of Example', 'Kiel Institute of Marine Studies', 'Hanse Software AG', 'Nordic Grid Lab',
            'Freelance', 'Example Health Trust']
    countries = ['DE', 'DK', 'NL', 'GB', 'PL', 'SE', 'FR']
    while True:
        p = person(r, 1955, 2001)
        yield [('badge_id', 1, 'badge_no', 'C27-%04d' % r.randrange(10000)),
               ('first_name', 1, 'given_name', p['given']),
               ('last_name', 1, 'family_name', p['last']),
               ('organisation', 0, 'organisation', r.choice(orgs)),
               ('job_title', 0, 'role', r.choice(['PhD student', 'Professor', 'Engineer', 'Postdoc', 'CTO'])),
               ('email', 1, 'email', p['email']),
               ('country', 1, 'country', r.choice(countries)),
               ('ticket_type', 0, 'category', r.choice(['Early bird', 'Regular', 'Student', 'Speaker'])),
               ('dietary', 1, 'health', maybe(r, 0.35, r.choice(['vegan', 'gluten-free (coeliac)', 'nut allergy',
                                                                 'lactose intolerant', 'halal', 'diabetic']))),
               ('sessions', 0, 'category', r.choice(['A1, B2', 'A2', 'B1, B3, C1', 'C2'])),
               ('checked_in', 0, 'event_time', maybe(r, 0.8, dt.datetime(2027, 3, r.randint(8, 10), r.randint(8, 11),
                                                                           r.randrange(60))))]


@table('hotel_belegung_jan.csv', 'csv', ';', 'cp1252', True, (80, 200),
       'Seaside hotel: occupancy list with registration forms', eol='\r\n')
def hotel(r):
    while True:
        p = person(r, 1940, 2004)
        a = day(r, 2027, 2027, 1, 1)
        yield [('Zimmer', 0, 'room', str(r.choice([101, 102, 103, 104, 201, 202, 203, 301, 302]))),
               ('Anreise', 0, 'event_date', a.strftime('%d.%m.%Y')),
               ('Abreise', 0, 'event_date', (a + dt.timedelta(days=r.randint(1, 9))).strftime('%d.%m.%Y')),
               ('Gast', 1, 'name_reversed', p['rname']),
               ('Pers.', 0, 'count', str(r.randint(1, 4))),
               ('Meldeschein', 1, 'form_no', str(r.randint(10000, 99999))),
               ('Staatsang.', 1, 'nationality', r.choice(['deutsch', 'deutsch', 'dänisch', 'niederländisch', 'polnisch'])),
               ('Ausweis-Nr.', 1, 'id_document', maybe(r, 0.6, r.choice('CFGHJKLMNPRTVWXYZ') + digits(r, 8))),
               ('Kfz', 1, 'private_plate', maybe(r, 0.55, plate(r))),
               ('Rate', 0, 'amount', r.choice(['129,00', '149,00', '99,00', '189,00'])),
               ('Bemerkung', 1, 'free_text_personal', maybe(r, 0.3, r.choice(['Rollstuhl', 'Hochzeitstag, Sekt aufs Zimmer',
                                                                              'Hund mit', 'Rückruf ' + p['mobile'],
                                                                              'Stammgast, kennt Fr. %s' % person(r)['last']])))]


@table('hotel_zimmer_inventar.tsv', 'tsv', 'tab', 'utf-8', True, (20, 40),
       'Seaside hotel: room inventory')
def zimmer(r):
    n = 0
    while True:
        n += 1
        yield [('Zimmer', 0, 'room', str(100 * (1 + n // 12) + n % 12)),
               ('Kategorie', 0, 'category', r.choice(['EZ', 'DZ Meerblick', 'DZ', 'Suite'])),
               ('Betten', 0, 'count', str(r.randint(1, 4))),
               ('Fläche m²', 0, 'measure', str(r.randint(14, 48))),
               ('Minibar', 0, 'flag', r.choice(['ja', 'nein'])),
               ('Renoviert', 0, 'year', str(r.randint(2008, 2025))),
               ('Status', 0, 'category', r.choice(['frei', 'belegt', 'Reinigung', 'gesperrt'])),
               ('Wert 2', 0, 'price', '%d,00' % r.choice([99, 129, 149, 189, 249]))]


@table('airline_pax_manifest.txt', 'txt', 'tab', 'utf-8', False, (120, 190),
       'Regional airline: passenger manifest of one flight (no header)')
def airline(r):
    while True:
        p = person(r, 1940, 2024)
        yield [('', 0, 'booking_ref', ''.join(r.choice('ABCDEFGHJKLMNPQRSTUVWXYZ23456789') for _ in range(6))),
               ('', 1, 'family_name', p['last'].upper()),
               ('', 1, 'given_name', p['given'].upper() + ' ' + ('MR' if p['sex'] == 'm' else 'MRS')),
               ('', 1, 'birthdate', p['born'].strftime('%d%b%y').upper()),
               ('', 1, 'id_document', maybe(r, 0.9, r.choice('CFGHJK') + digits(r, 8))),
               ('', 1, 'nationality', r.choice(['DEU', 'DEU', 'DNK', 'POL', 'TUR', 'GBR'])),
               ('', 0, 'seat', '%d%s' % (r.randint(1, 30), r.choice('ABCDEF'))),
               ('', 1, 'loyalty_no', maybe(r, 0.3, 'NX' + digits(r, 9))),
               ('', 1, 'health', maybe(r, 0.12, r.choice(['WCHR', 'DBML', 'BLND', 'MEDA', 'PRGN']))),
               ('', 0, 'flight', 'NX 4711'),
               ('', 0, 'count', str(r.randint(0, 2)))]


@table('taxi_fahrten_nov.csv', 'csv', '|', 'utf-8', True, (200, 380),
       'Taxi company: ride log with pickup addresses')
def taxi(r):
    drivers = [str(r.randint(100, 999)) for _ in range(12)]
    dest = ['Hauptbahnhof', 'Uni-Klinikum Haupteingang', 'Flughafen', 'Hotel Atlantic', 'Ostseekai Terminal',
            'Dialysezentrum Nord', 'Rathaus']
    while True:
        p = person(r)
        yield [('Fahrt', 0, 'ride_no', str(r.randint(10 ** 6, 10 ** 7))),
               ('Start', 0, 'event_time', '2026-11-%02d %s' % (r.randint(1, 30), clock(r, 0, 24, 1))),
               ('Abholadresse', 1, 'street_address', '%s %s' % (p['street'], p['no'])),
               ('Ziel', 0, 'site', r.choice(dest)),
               ('Fahrer', 1, 'employee_no', r.choice(drivers)),
               ('Wagen', 0, 'fleet_no', 'Taxi %d' % r.randint(1, 30)),
               ('km', 0, 'measure', '%.1f' % r.uniform(1, 40)),
               ('Betrag', 0, 'amount', '%.2f' % r.uniform(8, 95)),
               ('Zahlart', 0, 'category', r.choice(['bar', 'EC', 'Krankenfahrt', 'App'])),
               ('Rückruf', 1, 'phone', maybe(r, 0.45, r.choice([p['mobile'], p['phone']])))]


@table('paketstation_abholungen.csv', 'csv', ',', 'utf-8', True, (200, 400),
       'Parcel lockers: deliveries and pickups')
def paket(r):
    while True:
        p = person(r)
        yield [('tracking', 0, 'tracking_no', 'JJD' + digits(r, 18)),
               ('locker_site', 0, 'site', 'Station %d %s' % (r.randint(100, 199), r.choice(['Kiel', 'Lübeck']))),
               ('compartment', 0, 'locker', str(r.randint(1, 80))),
               ('deposited', 0, 'event_time', '2026-12-%02d %s' % (r.randint(1, 22), clock(r))),
               ('picked_up', 0, 'event_time', maybe(r, 0.85, '2026-12-%02d %s' % (r.randint(1, 28), clock(r)))),
               ('post_no', 1, 'customer_no', with_luhn(r, 10)),
               ('pickup_code', 0, 'pin', digits(r, 6)),
               ('recipient', 1, 'name', p['given'][0] + '. ' + p['last']),
               ('sms_to', 1, 'phone', maybe(r, 0.7, p['mobile'])),
               ('size', 0, 'category', r.choice(['S', 'M', 'L', 'XL']))]


@table('strom_ablesung_2026.tsv', 'tsv', 'tab', 'utf-8', False, (150, 300),
       'Electricity supplier: meter readings by field staff (no header)')
def strom(r):
    readers = ['AB%03d' % r.randint(1, 999) for _ in range(5)]
    while True:
        p = person(r)
        acc = r.choice(['Schlüssel bei Nachbarin Fr. %s, EG' % person(r)['last'], 'vorher anrufen %s' % p['mobile'],
                        'Hr. %s öffnet nur nachmittags' % p['last'], 'Keller links, Tür offen', '',
                        'Hund! Frau %s Bescheid geben' % p['last']])
        yield [('', 0, 'meter_no', '1ESY' + digits(r, 10)),
               ('', 0, 'technical', '1.8.0'),
               ('', 0, 'measure', str(r.randint(1000, 90000))),
               ('', 0, 'event_date', day(r, 2026, 2026, 11, 12).strftime('%d.%m.%Y')),
               ('', 1, 'employee_no', r.choice(readers)),
               ('', 1, 'customer_no', '8' + digits(r, 9)),
               ('', 1, 'address', p['addr']),
               ('', 1, 'free_text_personal', acc or 'Zähler im Flur')]


@table('wahlergebnisse_bezirke.csv', 'csv', ';', 'utf-8', True, (30, 70),
       'Municipal election: results by polling district')
def wahl(r):
    n = 0
    while True:
        n += 1
        el = r.randint(800, 2400)
        vt = int(el * r.uniform(0.4, 0.75))
        yield ([('Wahlbezirk', 0, 'district', '%03d' % n),
                ('Bezeichnung', 0, 'site', r.choice(['Grundschule', 'Gemeindehaus', 'Turnhalle', 'Rathaus']) + ' ' + str(n)),
                ('Wahlberechtigte', 0, 'count', str(el)),
                ('Wähler', 0, 'count', str(vt)),
                ('ungültig', 0, 'count', str(r.randint(0, 30)))] +
               [(party, 0, 'count', str(int(vt * r.uniform(0.03, 0.3)))) for party in ['Partei A', 'Partei B', 'Partei C', 'Partei D', 'WG Heimat']] +
               [('Wahlvorsteher/in', 1, 'name', person(r)['name'])])


@table('foerderantraege_kultur.xlsx', 'xlsx', '-', 'utf-8', True, (40, 100),
       'Culture fund: grant applications', sheet='Anträge')
def foerder(r):
    clerks = staff(r, 3)
    assoc = ['Kunstverein Heide e.V.', 'Theater im Speicher e.V.', 'Jazzinitiative Kiel e.V.']
    while True:
        p = person(r, 1960, 2001)
        indiv = r.random() < 0.67
        yield [('Antrags-Nr', 0, 'case_no', 'KF-2027-%03d' % r.randrange(1000)),
               ('Eingang', 0, 'event_date', day(r, 2026, 2026, 9, 12)),
               ('Antragsteller/in', 1, 'name_or_org', p['name'] if indiv else r.choice(assoc)),
               ('Jahrgang', 1, 'birth_year', p['born'].year if indiv else ''),
               ('Projekt', 0, 'title', r.choice(['Ausstellung "Watt"', 'Hörspiel Küste', 'Tanzprojekt Ebbe',
                                                 'Fotoserie Hafen', 'Lesereihe'])),
               ('Summe', 0, 'amount', float(r.randrange(1500, 25000, 250))),
               ('Status', 0, 'category', r.choice(['bewilligt', 'abgelehnt', 'in Prüfung'])),
               ('Begründung', 0, 'free_text_nonpersonal', maybe(r, 0.4, r.choice(['Mittel erschöpft', 'Formfehler',
                                                                                  'Kein regionaler Bezug']))),
               ('Sachbearbeitung', 1, 'staff_name', r.choice(clerks)['rname']),
               ('IBAN', 1, 'iban', iban_de(r))]


@table('amtsgericht_termine_kw3.csv', 'csv', ',', 'utf-8', False, (40, 90),
       'Local court: hearing schedule of one week (no header)')
def gericht(r):
    judges = staff(r, 4)
    while True:
        a, b = person(r), person(r)
        other = b['name'] if r.random() < 0.7 else r.choice(FIRMS)
        yield [('', 0, 'event_date', '%02d.01.2027' % r.randint(18, 22)),
               ('', 0, 'time', clock(r, 8, 16, 15)),
               ('', 0, 'room', 'Saal %d' % r.randint(1, 6)),
               ('', 0, 'case_no', '%d C %d/26' % (r.randint(1, 40), r.randint(1, 999))),
               ('', 0, 'category', r.choice(['Mietsache', 'Verkehrsunfall', 'Kaufvertrag', 'Nachbarrecht'])),
               ('', 1, 'names', '%s ./. %s' % (a['name'], other)),
               ('', 1, 'staff_name', 'RiAG ' + r.choice(judges)['last']),
               ('', 0, 'category', r.choice(['findet statt', 'aufgehoben', 'verlegt']))]


@table('fundbuero_2026.tsv', 'tsv', 'tab', 'utf-8', True, (60, 160),
       'Lost and found office: found items')
def fund(r):
    items = ['Geldbörse', 'Schlüsselbund', 'Regenschirm', 'Smartphone', 'Rucksack', 'Brille', 'Fahrrad']
    while True:
        f, o = person(r), person(r)
        desc = r.choice(['mit Ausweis auf %s' % o['name'], 'Karte auf %s, %s' % (o['name'], o['town']),
                         'Anhänger "%s"' % o['given'], 'schwarz, ohne Inhalt', 'Adresse %s im Fach' % o['addr']])
        yield [('Fund-Nr', 0, 'case_no', '%04d/26' % r.randrange(10000)),
               ('Funddatum', 0, 'event_date', day(r).strftime('%d.%m.%y')),
               ('Gegenstand', 0, 'category', r.choice(items)),
               ('Fundort', 0, 'site', r.choice(['Bus Linie 11', 'Bahnhof', 'Stadtpark', 'Rathausplatz'])),
               ('Beschreibung', 1, 'free_text_personal', desc),
               ('Finder', 1, 'name', r.choice([f['name'], f['name'], 'anonym'])),
               ('Finder Tel', 1, 'phone', maybe(r, 0.5, f['mobile'])),
               ('abgeholt', 0, 'event_date', maybe(r, 0.4, day(r).strftime('%d.%m.%y')))]


@table('museum_objekte.xlsx', 'xlsx', '-', 'utf-8', False, (60, 150),
       'Regional museum: object catalogue (no header)', strings='inline')
def museum(r):
    artists = ['Emil Nolde', 'unbekannt', 'Werkstatt Husum', 'Hans Olde', 'Anna Ancher', 'Lyonel Feininger']
    while True:
        d = person(r)
        yield [('', 0, 'object_no', 'M %d.%03d' % (r.randint(1950, 2026), r.randrange(1000))),
               ('', 0, 'title', r.choice(['Fischerboot', 'Truhe', 'Porträt einer Frau', 'Seekarte', 'Trachtenhaube'])),
               ('', 0, 'catalogue_person', r.choice(artists)),
               ('', 0, 'year', r.randint(1650, 1960)),
               ('', 0, 'category', r.choice(['Öl auf Leinwand', 'Eiche', 'Papier', 'Seide'])),
               ('', 0, 'measure', '%d x %d cm' % (r.randint(10, 200), r.randint(10, 200))),
               ('', 1, 'free_text_personal', r.choice(['Schenkung %s %d' % (d['name'], r.randint(1970, 2020)),
                                                        'Nachlass %s' % d['name'], 'Ankauf Kunsthandel',
                                                        'Dauerleihgabe %s' % d['name']])),
               ('', 0, 'site', r.choice(['Depot A', 'Saal 2', 'Saal 3', 'Restaurierung'])),
               ('', 1, 'name', maybe(r, 0.5, person(r)['name'])),
               ('', 0, 'flag', r.choice(['ja', 'nein']))]


@table('zugverspaetungen_kw50.csv', 'csv', ',', 'utf-8', True, (150, 300),
       'Regional railway: delay log with driver numbers')
def zug(r):
    stations = ['Kiel Hbf', 'Neumünster', 'Rendsburg', 'Husum', 'Heide (Holst)', 'Eckernförde']
    while True:
        plan = clock(r, 5, 23, 1)
        yield [('date', 0, 'event_date', '2026-12-%02d' % r.randint(7, 13)),
               ('train', 0, 'train_no', 'RE %d' % r.randint(21000, 21999)),
               ('line', 0, 'category', r.choice(['RE7', 'RE72', 'RB75'])),
               ('station', 0, 'site', r.choice(stations)),
               ('planned', 0, 'time', plan),
               ('delay_min', 0, 'count', str(r.choice([0, 0, 1, 3, 5, 12, 25]))),
               ('reason', 0, 'category', r.choice(['Signalstörung', 'Verspätung aus Vorleistung', 'Personen im Gleis',
                                                   'Bauarbeiten', 'keine'])),
               ('tf_no', 1, 'employee_no', '%d' % r.randint(700000, 799999))]


@table('vhs_kurse_teilnehmende.xlsx', 'xlsx', '-', 'utf-8', True, (80, 200),
       'Adult education centre: course participants', sheet='TN')
def vhs(r):
    lect = staff(r, 5)
    while True:
        p = person(r, 1940, 2006)
        yield [('Kurs-Nr', 0, 'course', '27A%04d' % r.randrange(10000)),
               ('Titel', 0, 'title', r.choice(['Goethe lesen', 'Italienisch A1', 'Excel Grundlagen', 'Yoga sanft',
                                               'Thomas Mann und Lübeck'])),
               ('Teilnehmer/in', 1, 'name_reversed', p['rname']),
               ('Geb.-Jahr', 1, 'birth_year', p['born'].year),
               ('E-Mail', 1, 'email', maybe(r, 0.8, p['email'])),
               ('Ermäßigung', 1, 'social', maybe(r, 0.25, r.choice(['Bürgergeld', 'Schwerbehindert', 'Schüler/Student',
                                                                    'Sozialpass']))),
               ('Entgelt', 0, 'amount', float(r.choice([49, 69, 89, 120]))),
               ('bezahlt am', 0, 'event_date', maybe(r, 0.8, day(r, 2026, 2026, 10, 12))),
               ('Dozent/in', 1, 'staff_name', r.choice(lect)['name'])]


@table('rezepte_vereinskochbuch.txt', 'txt', 'tab', 'utf-8', True, (30, 70),
       'Rural women\'s club: recipe collection for a cookbook')
def rezepte(r):
    while True:
        p = person(r, 1935, 1990)
        yield [('Rezept', 0, 'title', r.choice(['Omas Apfelkuchen', 'Linzer Torte', 'Friesentorte', 'Birnen, Bohnen und Speck',
                                                'Tante Almas Rote Grütze', 'Labskaus', 'Förtchen'])),
               ('Kategorie', 0, 'category', r.choice(['Kuchen', 'Hauptgericht', 'Nachtisch'])),
               ('Zeit (min)', 0, 'count', str(r.choice([30, 45, 60, 90, 120]))),
               ('Portionen', 0, 'count', str(r.choice([4, 6, 8, 12]))),
               ('Allergene', 0, 'dish_allergens', r.choice(['A, C, G', 'G', 'A, G, H', '-'])),
               ('eingereicht von', 1, 'name', p['given'] + ' ' + p['last']),
               ('Feld7', 0, 'page_no', str(r.randint(3, 180)))]


@table('schornsteinfeger_kehrbuch.csv', 'csv', ';', 'cp1252', False, (80, 220),
       'Chimney sweep district: inspection book of private houses (no header)')
def schornstein(r):
    while True:
        p = person(r, 1940, 1995)
        yield [('', 1, 'address', p['addr']),
               ('', 1, 'name_reversed', p['rname']),
               ('', 0, 'appliance', r.choice(['Gas-Brennwert 24 kW', 'Kaminofen', 'Öl-NT 28 kW', 'Pelletkessel'])),
               ('', 0, 'event_date', day(r).strftime('%d.%m.%Y')),
               ('', 0, 'measure', '%d' % r.randint(20, 180)),
               ('', 0, 'flag', r.choice(['i.O.', 'i.O.', 'Mangel'])),
               ('', 1, 'phone', maybe(r, 0.6, p['phone']))]


@table('ferienwohnung_buchungen.csv', 'csv', ',', 'utf-8-sig', True, (40, 110),
       'Holiday flats: bookings with spa-tax exemptions (mixed German/English headers)')
def fewo(r):
    while True:
        p = person(r, 1950, 2000)
        yield [('booking', 0, 'booking_ref', 'FW%05d' % r.randrange(100000)),
               ('Objekt', 0, 'site', r.choice(['Möwennest', 'Strandgut', 'Dünenblick 2'])),
               ('guest', 1, 'name', p['name']),
               ('Land', 1, 'country', r.choice(['D', 'D', 'DK', 'NL', 'CH'])),
               ('persons', 0, 'count', str(r.randint(1, 5))),
               ('arrival', 0, 'event_date', day(r, 2027).isoformat()),
               ('nights', 0, 'count', str(r.randint(2, 14))),
               ('Kurtaxe', 1, 'health', maybe(r, 0.25, r.choice(['befreit (GdB 80)', 'Kind < 6', 'Begleitperson B']))),
               ('phone', 1, 'phone', p['mobile']),
               ('total', 0, 'amount', '%.2f' % r.uniform(200, 1800))]


@table('newsletter_bounces.txt', 'txt', '|', 'utf-8', False, (150, 350),
       'Newsletter service: bounce report (no header)')
def bounces(r):
    diag = ['550 5.1.1 user unknown', '452 4.2.2 mailbox full', '554 5.7.1 rejected by policy',
            '421 4.7.0 try again later']
    while True:
        p = person(r)
        yield [('', 1, 'email', p['email']),
               ('', 0, 'category', r.choice(['hard', 'soft'])),
               ('', 0, 'technical', r.choice(diag)),
               ('', 0, 'campaign', r.choice(['NL-2026-11', 'NL-2026-12', 'Advent-Special'])),
               ('', 0, 'event_time', '2026-12-%02dT%s' % (r.randint(1, 20), clock(r, 0, 24, 1))),
               ('', 0, 'host', 'mx%d.%s' % (r.randint(1, 4), r.choice(['mail.example', 'example.net', 'web.example'])))]
