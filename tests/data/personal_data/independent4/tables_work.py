# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Work, money, technology and measurements: one generator per table."""
import datetime as dt

from common import FIRMS, clock, day, digits, ean13, iban_de, maybe, person, plate, staff, sv_number, tax_id
from registry import table


@table('steuerberater_mandanten.csv', 'csv', ';', 'cp1252', True, (60, 150),
       'Tax advisor: client master data', quote_all=True)
def steuer(r):
    while True:
        p = person(r, 1940, 2000)
        indiv = r.random() < 0.75
        firm = r.choice(FIRMS)
        yield [('Mandanten-Nr', 1, 'client_no', str(r.randint(10000, 69999))),
               ('Name', 1, 'name_or_org', p['rname'] if indiv else firm),
               ('Rechtsform', 0, 'category', r.choice(['natürl. Person', 'Einzelunternehmen']) if indiv else firm.rsplit(' ', 1)[-1]),
               ('Steuer-ID', 1, 'tax_id', tax_id(r) if indiv else ''),
               ('St.-Nr.', 1, 'tax_no', '%02d/%03d/%05d' % (r.randint(10, 99), r.randint(100, 999), r.randrange(100000))),
               ('Finanzamt', 0, 'organisation', r.choice(['FA Kiel', 'FA Lübeck', 'FA Husum', 'FA Oldenburg'])),
               ('Geburtsdatum', 1, 'birthdate', p['born'].strftime('%d.%m.%Y') if indiv else ''),
               ('Familienstand', 1, 'marital', r.choice(['ledig', 'verh.', 'gesch.', 'verw.']) if indiv else ''),
               ('Kinder', 1, 'count_personal', str(r.choice([0, 0, 1, 2, 3])) if indiv else ''),
               ('Honorar p.a.', 0, 'amount', '%d,00' % r.randrange(400, 9000, 50))]


@table('lohnabrechnung_2026-11.xlsx', 'xlsx', '-', 'utf-8', False, (30, 120),
       'Payroll: November payslip export of a shipyard (no header)', strings='inline')
def lohn(r):
    while True:
        p = person(r, 1960, 2005)
        gross = round(r.uniform(2200, 6800), 2)
        yield [('', 1, 'employee_no', r.randint(1000, 4999)),
               ('', 1, 'name_reversed', p['rname']),
               ('', 1, 'sv_no', sv_number(r, p)),
               ('', 1, 'tax_class', r.choice([1, 1, 3, 4, 4, 5, 2])),
               ('', 1, 'religion', r.choice(['ev', 'rk', '--', '--'])),
               ('', 0, 'amount', gross),
               ('', 0, 'amount', round(gross * r.uniform(0.58, 0.72), 2)),
               ('', 1, 'iban', iban_de(r)),
               ('', 0, 'cost_centre', r.choice(['4100', '4200', '5100', '9000'])),
               ('', 0, 'event_date', day(r, 1990, 2026))]


@table('timesheets_2026-12.csv', 'csv', ',', 'utf-8', True, (200, 400),
       'Software agency: timesheet export')
def timesheets(r):
    devs = ['%s.%s' % (p['given'].lower(), p['last'].lower()) for p in staff(r, 7)]
    mgrs = ['k.ahlers', 'b.nowak']
    while True:
        yield [('employee', 1, 'login', r.choice(devs)),
               ('date', 0, 'event_date', '2026-12-%02d' % r.randint(1, 23)),
               ('project', 0, 'project', r.choice(['HAFEN-APP', 'WEBSHOP-2', 'INTERN', 'GRID-DASH'])),
               ('task', 0, 'ticket_no', '#%d' % r.randint(100, 2999)),
               ('hours', 0, 'measure', '%.2f' % (r.randint(1, 32) / 4)),
               ('billable', 0, 'flag', r.choice(['yes', 'no'])),
               ('approved_by', 1, 'login', maybe(r, 0.7, r.choice(mgrs))),
               ('comment', 0, 'free_text_nonpersonal', r.choice(['Deploy prep', 'Review PR', 'Refactoring Login',
                                                                 'Standup', 'Bugfix Export CSV', 'Sprint planning']))]


@table('bewerbungen_technik.tsv', 'tsv', 'tab', 'utf-8', True, (60, 180),
       'Recruiting: applicants for technical jobs')
def bewerbungen(r):
    rec = staff(r, 3)
    while True:
        p = person(r, 1965, 2004)
        yield [('Bewerber-ID', 1, 'applicant_no', 'BW%05d' % r.randrange(100000)),
               ('Name', 1, 'name', p['name']),
               ('E-Mail', 1, 'email', p['email']),
               ('Mobil', 1, 'phone', p['mobile']),
               ('Stelle', 0, 'role', r.choice(['Elektroniker/in', 'Schweißer/in', 'Konstrukteur/in', 'Azubi Mechatronik'])),
               ('Eingang', 0, 'event_date', day(r).strftime('%d.%m.%Y')),
               ('Quelle', 0, 'category', r.choice(['Website', 'Jobbörse', 'Empfehlung', 'Messe'])),
               ('Gehaltswunsch', 0, 'amount', str(r.randrange(32000, 72000, 1000))),
               ('SB', 1, 'health', r.choice(['', '', '', '', 'ja (GdB 50)', 'gleichgestellt']) or 'nein'),
               ('Status', 0, 'category', r.choice(['Eingang', 'Interview', 'Absage', 'Angebot'])),
               ('Recruiter', 1, 'staff_initials', r.choice(rec)['ini'])]


@table('stipendien_2026.csv', 'csv', '|', 'utf-8', True, (40, 90),
       'Foundation: scholarship holders with mentors')
def stipendien(r):
    mentors = staff(r, 6)
    while True:
        p = person(r, 1998, 2007)
        yield [('Nr', 1, 'member_no', 'ST-%04d' % r.randrange(10000)),
               ('Name', 1, 'name', p['name']),
               ('Geburtsort', 1, 'birthplace', r.choice(['Kiel', 'Izmir', 'Danzig', 'Hanoi', 'Aleppo', 'Bremen', 'Kasan'])),
               ('Hochschule', 0, 'organisation', r.choice(['CAU Kiel', 'Uni Lübeck', 'HAW Hamburg', 'FH Westküste'])),
               ('Fach', 0, 'category', r.choice(['Medizin', 'Informatik', 'Meeresbiologie', 'Jura', 'Lehramt'])),
               ('Semester', 0, 'count', str(r.randint(1, 10))),
               ('Förderbeginn', 0, 'event_date', day(r, 2022, 2026).strftime('%m/%Y')),
               ('monatlich', 0, 'amount', r.choice(['300,00', '450,00', '861,00'])),
               ('Mentor/in', 1, 'name', r.choice(mentors)['name'])]


@table('app_crash_reports.tsv', 'tsv', 'tab', 'utf-8', True, (150, 350),
       'Mobile app: crash reports (device data, no user or device id)')
def crashes(r):
    while True:
        yield [('crash_id', 0, 'crash_no', digits(r, 12)),
               ('app_version', 0, 'version', '4.%d.%d' % (r.randint(0, 9), r.randint(0, 20))),
               ('build', 0, 'version', str(r.randint(4000, 4999))),
               ('os', 0, 'version', r.choice(['Android 14', 'Android 13', 'iOS 18.1', 'iOS 17.6'])),
               ('device_model', 0, 'device', r.choice(['Pixel 8', 'SM-A546B', 'iPhone15,3', 'moto g54'])),
               ('locale', 0, 'category', r.choice(['de_DE', 'en_GB', 'de_AT', 'tr_TR'])),
               ('signal', 0, 'technical', r.choice(['SIGSEGV', 'SIGABRT', 'NSException', 'ANR'])),
               ('top_frame', 0, 'technical', r.choice(['libapp.so+0x1a2b3c', 'CsvParser.readRow', 'ImageCache.trim',
                                                       'SyncWorker.doWork'])),
               ('free_mem_mb', 0, 'measure', str(r.randint(40, 3000))),
               ('battery', 0, 'measure', str(r.randint(1, 100))),
               ('occurred', 0, 'event_time', '2026-12-%02dT%s:%02dZ' % (r.randint(1, 31), clock(r, 0, 24, 1), r.randrange(60)))]


@table('lagerbestand_inventur.csv', 'csv', ';', 'cp1252', True, (100, 300),
       'Furniture warehouse: stock count')
def lager(r):
    counters = staff(r, 3)
    names = ['Hocker LOTTA', 'Regal KNUT', 'Sessel HENRIETTE', 'Lampe OLE', 'Tisch MALTE', 'Kommode FRIEDA']
    while True:
        yield [('Artikelnr', 0, 'product_code', '%03d.%03d.%02d' % (r.randrange(1000), r.randrange(1000), r.randrange(100))),
               ('EAN', 0, 'ean', ean13(r)),
               ('Bezeichnung', 0, 'product', r.choice(names) + ' ' + r.choice(['weiß', 'Eiche', 'anthrazit'])),
               ('Lagerort', 0, 'site', '%s-%02d-%d' % (r.choice('ABCDE'), r.randint(1, 30), r.randint(1, 5))),
               ('Bestand', 0, 'count', str(r.randint(0, 400))),
               ('Mindestbestand', 0, 'count', str(r.choice([5, 10, 20]))),
               ('EK', 0, 'amount', '%.2f' % r.uniform(4, 300)),
               ('Lieferant', 0, 'organisation', r.choice(FIRMS)),
               ('gezählt von', 1, 'staff_initials', r.choice(counters)['ini'])]


@table('wetterstation_10min.csv', 'csv', ',', 'utf-8', False, (300, 400),
       'Weather station: 10-minute values (no header)')
def wetter(r):
    t0 = dt.datetime(2026, 12, 1)
    n = 0
    while True:
        n += 1
        yield [('', 0, 'station', 'WS-KI-03'),
               ('', 0, 'event_time', (t0 + dt.timedelta(minutes=10 * n)).strftime('%Y-%m-%dT%H:%M')),
               ('', 0, 'measure', '%.1f' % r.uniform(-6, 9)),
               ('', 0, 'measure', str(r.randint(60, 100))),
               ('', 0, 'measure', '%.1f' % r.uniform(985, 1035)),
               ('', 0, 'measure', '%.1f' % r.uniform(0, 18)),
               ('', 0, 'measure', str(r.randrange(0, 360, 10))),
               ('', 0, 'measure', '%.1f' % max(0, r.uniform(-2, 1.5)))]


@table('it_assets_buero.csv', 'csv', ',', 'utf-8', True, (50, 120),
       'Office IT: asset list with assigned staff')
def assets(r):
    team = staff(r, 25)
    while True:
        p = r.choice(team)
        yield [('asset_tag', 0, 'asset_no', 'IT-%05d' % r.randrange(100000)),
               ('type', 0, 'category', r.choice(['Laptop', 'Monitor', 'Dockingstation', 'Drucker'])),
               ('model', 0, 'device', r.choice(['ThinkPad T14', 'Latitude 5440', 'U2723QE', 'LaserJet M404'])),
               ('serial', 0, 'serial_no', ''.join(r.choice('ABCDEFGHJKLMNPQRSTUVWXYZ0123456789') for _ in range(10))),
               ('hostname', 0, 'host', 'ws-%04d' % r.randrange(10000)),
               ('ip', 0, 'ip_office', '10.20.%d.%d' % (r.randint(0, 9), r.randint(2, 250))),
               ('assigned_to', 1, 'name', maybe(r, 0.8, p['name'], 'Lager')),
               ('location', 0, 'site', r.choice(['3. OG', '4. OG', 'Empfang', 'Serverraum'])),
               ('warranty_until', 0, 'event_date', day(r, 2026, 2030).isoformat())]


@table('fuhrpark_tankungen.tsv', 'tsv', 'tab', 'utf-8', False, (150, 300),
       'Company fleet: fuel card transactions with drivers (no header)')
def tank(r):
    cars = [(plate(r, 'HH'), '7003' + digits(r, 12)) for _ in range(10)]
    drivers = staff(r, 10)
    while True:
        c = r.choice(cars)
        yield [('', 0, 'fleet_plate', c[0]),
               ('', 0, 'fuel_card', c[1]),
               ('', 0, 'event_time', '%s %s' % (day(r).strftime('%d.%m.%Y'), clock(r, 5, 22, 1))),
               ('', 0, 'measure', '%.2f' % r.uniform(20, 80)),
               ('', 0, 'amount', '%.2f' % r.uniform(35, 150)),
               ('', 0, 'measure', str(r.randint(5000, 190000))),
               ('', 0, 'site', r.choice(['Tankstelle A7 Ost', 'Autohof Neumünster', 'Station Hamburg-Harburg'])),
               ('', 1, 'name', r.choice(drivers)['rname'])]


@table('hotline_calls_q4.csv', 'csv', ';', 'utf-8', True, (150, 350),
       'Utility hotline: call log with agent notes (English headers)')
def hotline(r):
    agents = ['ag%02d' % i for i in range(1, 15)]
    while True:
        p = person(r)
        note = r.choice(['Customer %s wants callback on %s' % (p['last'], p['mobile']),
                         'Moved to %s, new meter reading follows' % p['addr'],
                         'Ms/Mr %s complains about bill' % p['last'], 'Outage info Kiel-Ost given',
                         'Hardship case, %s in hospital' % p['given'], 'Tariff question',
                         'Callback requested\nname: %s\nphone: %s' % (p['name'], p['mobile'])])
        yield [('call_id', 0, 'call_no', digits(r, 9)),
               ('start', 0, 'event_time', '%s %s' % (day(r, 2026, 2026, 10, 12).isoformat(), clock(r, 8, 20, 1))),
               ('duration_s', 0, 'count', str(r.randint(20, 1500))),
               ('agent', 1, 'login', r.choice(agents)),
               ('caller', 1, 'phone', maybe(r, 0.85, r.choice([p['mobile'], p['phone']]), 'anonymous')),
               ('topic', 0, 'category', r.choice(['billing', 'move', 'outage', 'tariff', 'meter'])),
               ('notes', 1, 'free_text_personal', note)]


@table('parkhaus_dauerparker.csv', 'csv', ',', 'cp1252', False, (40, 120),
       'Multi-storey car park: season ticket holders (no header)', eol='\r\n')
def parkhaus(r):
    while True:
        p = person(r)
        yield [('', 1, 'contract_no', 'DP%05d' % r.randrange(100000)),
               ('', 1, 'name', p['name']),
               ('', 1, 'private_plate', plate(r)),
               ('', 0, 'site', 'Ebene %d / %03d' % (r.randint(1, 5), r.randint(1, 300))),
               ('', 1, 'card_no', digits(r, 10)),
               ('', 0, 'organisation', maybe(r, 0.4, r.choice(FIRMS), 'privat')),
               ('', 0, 'event_date', day(r, 2019, 2026).strftime('%d.%m.%Y')),
               ('', 0, 'amount', r.choice(['85,00', '95,00', '110,00']))]


@table('kraftwerk_sensoren.txt', 'txt', '|', 'utf-8', True, (200, 400),
       'Combined heat and power plant: sensor readings')
def kraftwerk(r):
    t0 = dt.datetime(2026, 12, 14, 0, 0)
    n = 0
    while True:
        n += 1
        yield [('ts', 0, 'event_time', (t0 + dt.timedelta(minutes=5 * n)).strftime('%Y-%m-%d %H:%M')),
               ('tag', 0, 'technical', r.choice(['T_VL_01', 'T_RL_01', 'P_KES_2', 'Q_GAS'])),
               ('value', 0, 'measure', '%.2f' % r.uniform(0, 120)),
               ('unit', 0, 'unit', r.choice(['°C', 'bar', 'm³/h'])),
               ('quality', 0, 'category', r.choice(['good', 'good', 'uncertain'])),
               ('alarm', 0, 'flag', r.choice(['0', '0', '0', '1']))]


@table('ebike_stationen_status.csv', 'csv', ';', 'utf-8', True, (30, 60),
       'Bike sharing: station status')
def ebike(r):
    names = ['Dreiecksplatz', 'Sophienhof', 'Willy-Brandt-Ufer', 'Theodor-Heuss-Ring', 'Uni Audimax', 'Hörn']
    n = 0
    while True:
        n += 1
        yield [('Station', 0, 'station', '%03d' % n),
               ('Name', 0, 'site', r.choice(names) + ' ' + str(n)),
               ('Lat', 0, 'geo', '54.%04d' % r.randrange(10000)),
               ('Lon', 0, 'geo', '10.%04d' % r.randrange(10000)),
               ('Räder', 0, 'count', str(r.randint(0, 20))),
               ('Ladestand Ø', 0, 'measure', str(r.randint(10, 100))),
               ('Störung', 0, 'free_text_nonpersonal', maybe(r, 0.2, r.choice(['Terminal offline', 'Schloss 4 defekt']), '-'))]


@table('energie_tarife_2027.xlsx', 'xlsx', '-', 'utf-8', True, (20, 40),
       'Energy supplier: tariff table by postcode area', strings='shared', sheet='Tarife')
def tarife(r):
    while True:
        yield [('PLZ-Gebiet', 0, 'area', '%02dxxx' % r.choice([23, 24, 25, 26])),
               ('Tarif', 0, 'product', r.choice(['Küste Basis', 'Küste Öko', 'Wärmepumpe', 'Nachtstrom'])),
               ('Arbeitspreis ct/kWh', 0, 'price', round(r.uniform(24, 38), 2)),
               ('Grundpreis €/Monat', 0, 'price', round(r.uniform(8, 16), 2)),
               ('gültig ab', 0, 'event_date', dt.date(2027, 1, 1)),
               ('Laufzeit Mon.', 0, 'count', r.choice([1, 12, 24])),
               ('Kunden', 0, 'count', r.randint(100, 9000))]


@table('elternbeirat_kontakte.xlsx', 'xlsx', '-', 'utf-8', True, (20, 45),
       'School parents\' council: contact sheet with class reps', strings='shared', sheet='Beirat')
def elternbeirat(r):
    while True:
        p = person(r, 1975, 1992)
        k = person(r, 2011, 2019)
        yield [('Klasse', 0, 'class', '%d%s' % (r.randint(5, 10), r.choice('abcd'))),
               ('Funktion', 0, 'role', r.choice(['Vorsitz', 'Stellv.', 'Klassenelternvertretung', 'Kasse'])),
               ('Name', 1, 'name', p['name']),
               ('Kind', 1, 'given_name', k['given']),
               ('Telefon privat', 1, 'phone', p['phone']),
               ('E-Mail', 1, 'email', p['email']),
               ('Sprache', 1, 'language', r.choice(['deutsch', 'türkisch', 'polnisch', 'arabisch', 'deutsch'])),
               ('seit', 0, 'event_date', day(r, 2022, 2026))]


@table('lieferanten_zahlungslauf.csv', 'csv', ',', 'utf-8', True, (30, 80),
       'Hospital purchasing: supplier payment run with company accounts')
def zahlungslauf(r):
    approvers = ['s.harms', 'd.kaya', 'm.vogt']
    firms = [(f, iban_de(r), 'DE%09d' % r.randrange(10 ** 9), 'info@%s.example' % f.split()[0].lower())
             for f in ['Nordlicht Logistik GmbH', 'Medi-Bedarf Hanse GmbH', 'Kranich Versicherungs AG',
                       'Gezeiten Energie eG', 'Werftwerk Ost GmbH', 'Sterilgut Service KG', 'Bernstein Handel e.K.']]
    while True:
        f = r.choice(firms)
        yield [('Kreditor', 0, 'supplier_no', '7%04d' % firms.index(f)),
               ('Lieferant', 0, 'organisation', f[0]),
               ('IBAN', 0, 'iban_company', f[1]),
               ('USt-IdNr', 0, 'vat_id', f[2]),
               ('Kontakt', 0, 'email_shared', f[3]),
               ('Zentrale', 0, 'phone_company', '0431 %d0' % (5000 + firms.index(f) * 11)),
               ('Rechnung', 0, 'invoice_no', 'RE-%06d' % r.randrange(10 ** 6)),
               ('Betrag', 0, 'amount', '%.2f' % r.uniform(80, 48000)),
               ('fällig', 0, 'event_date', day(r, 2027, 2027, 1, 2).isoformat()),
               ('Freigabe', 1, 'login', r.choice(approvers))]


@table('einwohner_jahrgaenge_2026.tsv', 'tsv', 'tab', 'utf-8', True, (60, 90),
       'Municipal statistics: residents by year of birth and district')
def jahrgaenge(r):
    y = 1935
    while True:
        y += 1
        yield [('Geburtsjahr', 0, 'year_aggregate', str(y)),
               ('Stadtteil', 0, 'district', r.choice(['Altstadt', 'Nord', 'Süd'])),
               ('männlich', 0, 'count', str(r.randint(20, 400))),
               ('weiblich', 0, 'count', str(r.randint(20, 400))),
               ('divers', 0, 'count', str(r.randint(0, 3))),
               ('davon nichtdeutsch', 0, 'count', str(r.randint(0, 90)))]


@table('kassenbuch_ruderverein.txt', 'txt', '|', 'cp1252', False, (80, 200),
       'Rowing club: cash book of the treasurer (no header)')
def kassenbuch(r):
    while True:
        p = person(r)
        txt = r.choice(['Beitrag %s 2026' % p['rname'], 'Bootsmiete %s' % p['name'], 'Startgeld Regatta %s' % p['last'],
                        'Spende %s' % p['name'], 'Getränke Sommerfest', 'Bootshaus Strom'])
        yield [('', 0, 'receipt_no', str(r.randint(1, 999))),
               ('', 0, 'event_date', day(r).strftime('%d.%m.%Y')),
               ('', 1, 'free_text_personal', txt),
               ('', 0, 'amount', '%.2f' % r.uniform(5, 400)),
               ('', 0, 'category', r.choice(['E', 'A'])),
               ('', 0, 'account', r.choice(['1000 Kasse', '1200 Bank', '8400 Beiträge']))]


@table('bus_fahrgastzaehlung.csv', 'csv', ';', 'utf-8', True, (100, 250),
       'Bus operator: automatic passenger counts per stop')
def fahrgast(r):
    stops = ['Dreiecksplatz', 'Hauptbahnhof', 'Kieler Schloss', 'Sophie-Scholl-Platz', 'Max-Planck-Str.', 'Anna-Pogwisch-Weg']
    while True:
        yield [('Datum', 0, 'event_date', day(r, 2026, 2026, 11, 11).strftime('%d.%m.%Y')),
               ('Linie', 0, 'line', str(r.choice([11, 22, 32, 61]))),
               ('Fahrt', 0, 'trip_no', str(r.randint(100, 999))),
               ('Haltestelle', 0, 'site', r.choice(stops)),
               ('Abfahrt', 0, 'time', clock(r, 5, 24, 1)),
               ('Einstieg', 0, 'count', str(r.randint(0, 40))),
               ('Ausstieg', 0, 'count', str(r.randint(0, 40))),
               ('Fahrzeug', 0, 'fleet_no', 'Wagen %d' % r.randint(400, 480))]
