#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Generate the held-out column-hint corpus.

    nice python3 generate.py            # writes tables/, labels.tsv, files.tsv

Python 3 standard library only; fixed seed (SEED below); every table has its own
random stream derived from SEED and the file name, so editing one table does not
change the others."""
import os
import random
from collections import namedtuple
from functools import cached_property

from gen_lib import (D, STREETS_BIZ, FANTASY, MIX_DE, MIX_EN, MIX_INTL, AUTHORS, CITIES_DE, STREETS_DE, POOLS, Person, Company,
                     rdate, rdt, fmtd, mixd, money, digits, slug, iban, iban_any, kvnr, nhs_no, id_card_no,
                     cust_luhn, luhn_digit, mod11_digit, ean13, doc_ip, de_landline, de_mobile, note, render,
                     write_text, write_xlsx)
import datetime as dt

SEED = 'schleierwerk-heldout-2024'
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'tables')

C = namedtuple('C', 'header personal cls fn empty')


def col(header, personal, cls, fn, empty=0.0):
    return C(header, personal, cls, fn, empty)


class Table:
    def __init__(self, name, fmt, header, rows, desc, delim=None, enc='utf-8', nl='\r\n', mix=None,
                 dfmt='%d.%m.%Y', dtfmt='%d.%m.%Y %H:%M', dec=',', thousands=False, yes='ja', no='nein',
                 sst=True, sheet='Tabelle1', staff=6, mess=0.02, sort=None, quote_all=False, country='DE',
                 byear=(1938, 2006), en=False, date_style='de', staff_mix=None):
        self.__dict__.update(locals())
        del self.__dict__['self']
        self.mix = mix or MIX_DE
        self.rng = random.Random(f'{SEED}/{name}')
        self.staff = [Person(self.rng, staff_mix or self.mix, byear=(1960, 2000)) for _ in range(staff)]
        self.counter = 0

    def next_no(self, start=1000, step=(1, 7)):
        self.counter = (self.counter or start) + self.rng.randint(*step)
        return self.counter


class Row:
    def __init__(self, t, i):
        self.t, self.i, self.rng = t, i, t.rng

    @cached_property
    def p(self):
        c = self.t.country
        if c == 'DE' and self.rng.random() < 0.04:
            c = self.rng.choice(['AT', 'CH'])
        return Person(self.rng, self.t.mix, country=c, byear=self.t.byear)

    @cached_property
    def p2(self):
        return Person(self.rng, self.t.mix, country=self.t.country, byear=(1940, 2000))

    @cached_property
    def s(self):
        return self.rng.choice(self.t.staff)

    @cached_property
    def s2(self):
        return self.rng.choice(self.t.staff)

    @cached_property
    def co(self):
        return Company(self.rng, en=self.t.en)

    @cached_property
    def d(self):
        return rdate(self.rng, D(2023, 1, 1), D(2024, 6, 30))


TABLES = []


def table(name, fmt, header, rows, desc, **kw):
    def deco(fn):
        TABLES.append((Table(name, fmt, header, rows, desc, **kw), fn))
        return fn
    return deco


def pick(r, *opts):
    return r.rng.choice(opts)


def yn(r, p_yes=0.5):
    return r.rng.random() < p_yes


def hhmm(r, lo=7, hi=18, step=15):
    return f'{r.rng.randint(lo, hi):02d}:{r.rng.randrange(0, 60, step):02d}'


def relative(r, p):
    """An emergency-contact style entry: related person, relation, phone."""
    q = Person(r.rng, r.t.mix, country=r.t.country)
    if r.rng.random() < 0.5:
        q.surname = p.surname
    rel = pick(r, 'Ehemann', 'Ehefrau', 'Partner', 'Partnerin', 'Mutter', 'Vater', 'Sohn', 'Tochter', 'Schwester',
               'Bruder', 'Lebensgefährtin', 'Nachbar')
    return pick(r, f'{q.full} ({rel}) {q.phone()}', f'{q.full}, {q.phone()}', f'{rel}: {q.given} {q.phone()}',
                f'{q.phone()} ({q.given}, {rel.lower()})', f'{q.surname}, {q.given} – {rel} – {q.mobile()}')


def ext(r, style=None):
    n = str(r.rng.randint(100, 899)) if r.rng.random() < 0.8 else str(r.rng.randint(10, 99))
    style = style if style is not None else r.rng.randint(0, 4)
    return [n, f'-{n}', f'Dw. {n}', f'App. {n}', f'x{n}'][style]


def plate(r, city_codes=('B', 'HH', 'M', 'K', 'F', 'S', 'D', 'L', 'DD', 'H', 'N', 'HB', 'E', 'DO', 'MS', 'KI',
                         'FR', 'UL', 'HD', 'GÖ', 'LG', 'BA', 'OF', 'WF', 'TÖL')):
    letters = 'ABCDEFGHJKLMNPRSTUVWXYZ'
    s = f'{r.rng.choice(city_codes)}-{"".join(r.rng.choice(letters) for _ in range(r.rng.randint(1, 2)))} {r.rng.randint(1, 9999)}'
    if r.rng.random() < 0.1:
        s += 'E'
    if r.rng.random() < 0.2:
        s = s.replace('-', ' ').replace(' ', '', 1) if r.rng.random() < 0.5 else s.replace('-', ' ')
    return s


def linkedin(p, r):
    h = f'{slug(p.given)}-{slug(p.surname)}'
    return pick(r, f'https://www.linkedin.com/in/{h}-{r.rng.randrange(16**5, 16**6):x}/', f'linkedin.com/in/{h}',
                f'https://de.linkedin.com/in/{slug(p.given)[0]}{slug(p.surname)}',
                f'https://www.xing.com/profile/{p.given.replace(" ", "_")}_{p.surname.replace(" ", "")}{r.rng.randint(1, 9)}',
                f'www.xing.com/profile/{slug(p.given).capitalize()}_{slug(p.surname).capitalize()}')


# =====================================================================================
# Tables about persons
# =====================================================================================

@table('crm_kontakte_export.csv', 'csv', True, (180, 260), 'CRM contact export of a regional energy retailer',
       delim=';', enc='utf-8-sig')
def _t(t):
    return [
        col('Kd.-Nr.', 1, 'customer_id', lambda r: cust_luhn(r.rng, 6, sep='-')),
        col('Anrede', 1, 'salutation', lambda r: r.p.anrede(), .03),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Nachname', 1, 'surname', lambda r: r.p.surname.upper() if r.rng.random() < .05 else r.p.surname),
        col('Firma', 0, 'company_name', lambda r: r.co.name, .75),
        col('Straße', 1, 'street_address', lambda r: r.p.addr_line()),
        col('PLZ', 1, 'postcode', lambda r: r.p.plz),
        col('Ort', 1, 'city', lambda r: r.p.city),
        col('Telefon', 1, 'phone', lambda r: r.p.phone(), .15),
        col('E-Mail', 1, 'email', lambda r: r.p.email, .1),
        col('Angelegt am', 0, 'record_created', lambda r: rdate(r.rng, D(2015, 1, 1), D(2024, 5, 31))),
        col('Umsatz 2023 (€)', 0, 'amount', lambda r: money(r.rng, 0, 4800)),
        col('Betreuer', 1, 'staff_member', lambda r: r.s.fmt('F. Last')),
    ]


@table('hr_mitarbeiterliste_2024.xlsx', 'xlsx', True, (120, 220), 'HR staff list of a mid-sized manufacturer',
       sst=True, sheet='Mitarbeiter', byear=(1958, 2003))
def _t(t):
    depts = ['Vertrieb', 'Einkauf', 'Produktion', 'Logistik', 'IT', 'Personal', 'Buchhaltung', 'QS', 'Entwicklung']
    jobs = ['Sachbearbeiter/in', 'Teamleitung', 'Facharbeiter/in', 'Werkstudent/in', 'Ingenieur/in', 'Azubi',
            'Referent/in', 'Leitung', 'Lagerist/in', 'Entwickler/in']
    return [
        col('Personalnr.', 1, 'employee_id', lambda r: t.next_no(20000, (1, 9))),
        col('Name', 1, 'surname', lambda r: r.p.surname),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Geburtsdatum', 1, 'birth_date', lambda r: r.p.birth),
        col('Eintritt', 0, 'hire_date', lambda r: rdate(r.rng, D(1992, 1, 1), D(2024, 6, 1))),
        col('Abteilung', 0, 'department', lambda r: r.rng.choice(depts)),
        col('Kostenstelle', 0, 'cost_centre', lambda r: r.rng.choice([4100, 4110, 4200, 4310, 4400, 5100, 5200, 6100])),
        col('Position', 0, 'job_title', lambda r: r.rng.choice(jobs)),
        col('Durchwahl', 1, 'phone_extension', lambda r: int(ext(r, 0)) if r.rng.random() < .6 else ext(r), .1),
        col('Notfallkontakt', 1, 'emergency_contact', lambda r: relative(r, r.p), .2),
        col('Wochenstd.', 0, 'working_hours', lambda r: r.rng.choice([40, 40, 40, 38.5, 35, 30, 20, 19.5])),
        col('Resturlaub', 0, 'leave_days', lambda r: r.rng.randint(0, 30)),
    ]


@table('schule_jahrgang7.csv', 'csv', False, (95, 120), 'school roster of grade 7 with parent contacts',
       delim=',', byear=(2011, 2012), nl='\n')
def _t(t):
    def guardian(r):
        g = r.p2
        if r.rng.random() < .75:
            g.surname = r.p.surname
        return g
    return [
        col('Nr', 0, 'row_number', lambda r: r.i + 1),
        col('Nachname', 1, 'surname', lambda r: r.p.surname),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Geb.-Datum', 1, 'birth_date', lambda r: mixd(r.rng, r.p.birth, ('%d.%m.%Y', '%d.%m.%Y', 'd.m.Y', '%d.%m.%y'))),
        col('Klasse', 0, 'class_group', lambda r: '7' + 'abcd'[r.i * 4 // 120]),
        col('Geschlecht', 1, 'gender', lambda r: {'m': 'm', 'f': 'w', 'd': 'd'}[r.p.gender]),
        col('Erziehungsberechtigte/r', 1, 'guardian_name', lambda r: guardian(r).fmt('mixed')),
        col('Telefon', 1, 'phone', lambda r: r.p2.phone(), .05),
        col('E-Mail', 1, 'email', lambda r: r.p2.email, .15),
        col('Ganztag', 0, 'flag', lambda r: yn(r, .4)),
        col('Bus', 0, 'flag', lambda r: pick(r, 'x', '', '', 'x', 'Linie 12')),
    ]


@table('praxis_termine_kw14.txt', 'txt', True, (140, 200), 'GP practice appointment list for one week',
       delim='|', sort=lambda v: (v[0], v[1]), dfmt='%d.%m.%Y')
def _t(t):
    kassen = ['AOK', 'TK', 'Barmer', 'DAK', 'IKK classic', 'KKH', 'BKK', 'privat', 'HEK', 'hkk']
    arten = ['Kontrolle', 'Erstuntersuchung', 'Impfung', 'Blutabnahme', 'Check-up', 'Akut', 'Rezept', 'Befundbesprechung']
    pr_notes = ['Überweisung von Dr. {sn} mitbringen', 'Rückruf {ph}', 'Dolmetscher nötig', 'Begleitperson {n}',
                'Nüchtern kommen', '', '', '', 'Befund an Hausarzt', 'Neupatient', 'verschoben von Mo',
                'Tochter {gn} bringt Versichertenkarte']

    def pnote(r):
        q = Person(r.rng, t.mix)
        return r.rng.choice(pr_notes).format(sn=q.surname, ph=q.phone(), n=q.full, gn=q.given)
    return [
        col('Datum', 0, 'appointment_date', lambda r: rdate(r.rng, D(2024, 4, 1), D(2024, 4, 5))),
        col('Uhrzeit', 0, 'time', lambda r: hhmm(r, 7, 17, 10)),
        col('Patient', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('Geb.', 1, 'birth_date', lambda r: r.p.birth),
        col('Vers.-Nr.', 1, 'insurance_number', lambda r: kvnr(r.rng), .08),
        col('Kasse', 0, 'insurer_name', lambda r: r.rng.choice(kassen)),
        col('Behandler', 1, 'staff_member', lambda r: 'Dr. ' + r.s.surname if r.s.g == 'm' or r.rng.random() < .5 else r.s.fmt('F. Last')),
        col('Raum', 0, 'room', lambda r: r.rng.choice(['1', '2', '3', 'Labor', 'Impfraum'])),
        col('Terminart', 0, 'appointment_type', lambda r: r.rng.choice(arten)),
        col('Bemerkung', 1, 'free_text_with_names', pnote),
    ]


@table('verein_mitglieder.xlsx', 'xlsx', True, (150, 300), 'sports club membership list with direct-debit data',
       sst=False, sheet='Mitglieder', byear=(1940, 2016))
def _t(t):
    def holder(r):
        if r.p.birth.year > 2005:
            return f'{r.p2.given} {r.p.surname}'
        return r.p.full if r.rng.random() < .9 else r.p2.full
    def insta(r):
        h = r.p.handle()
        return pick(r, f'@{h}', f'instagram.com/{h}', f'https://www.instagram.com/{h}/', h)
    return [
        col('Mitgl.-Nr.', 1, 'membership_number', lambda r: f'M-{t.next_no(100, (1, 3)):05d}'),
        col('Name', 1, 'surname', lambda r: r.p.surname),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Jahrgang', 1, 'birth_year', lambda r: r.p.birth.year),
        col('Eintritt', 0, 'join_date', lambda r: rdate(r.rng, D(1985, 1, 1), D(2024, 5, 1))),
        col('Sparte', 0, 'club_section', lambda r: pick(r, 'Fußball', 'Turnen', 'Leichtathletik', 'Tischtennis', 'Volleyball', 'Yoga')),
        col('Beitrag (€/Jahr)', 0, 'amount', lambda r: r.rng.choice([48.0, 96.0, 120.0, 144.0, 60.0])),
        col('IBAN', 1, 'iban', lambda r: iban_any(r.rng), .05),
        col('Kontoinhaber/in', 1, 'account_holder', holder, .05),
        col('Mandatsreferenz', 1, 'mandate_reference', lambda r: f'TSV{r.rng.randint(10000, 99999)}-{r.i + 1:04d}'),
        col('Instagram', 1, 'social_profile', insta, .75),
    ]


@table('devconf_registrations.csv', 'csv', True, (200, 380), 'attendee registrations of a developer conference',
       delim=',', mix=MIX_INTL, en=True, dtfmt='%Y-%m-%d %H:%M:%S', dec='.', nl='\n', yes='yes', no='no')
def _t(t):
    jobs = ['Software Engineer', 'Senior Developer', 'CTO', 'Data Scientist', 'Student', 'DevOps Engineer',
            'Product Manager', 'Engineering Manager', 'Freelancer', 'Researcher', 'QA Engineer']
    return [
        col('Order #', 0, 'order_number', lambda r: f'DC24-{t.next_no(10400, (1, 4))}'),
        col('First Name', 1, 'given_name', lambda r: r.p.given),
        col('Last Name', 1, 'surname', lambda r: r.p.surname),
        col('Email', 1, 'email', lambda r: r.p.work_email(r.co.domain) if r.rng.random() < .6 else r.p.email),
        col('Company', 0, 'company_name', lambda r: r.co.name, .12),
        col('Job Title', 0, 'job_title', lambda r: r.rng.choice(jobs), .1),
        col('Ticket Type', 0, 'ticket_type', lambda r: pick(r, 'Early Bird', 'Regular', 'Student', 'Speaker', 'Sponsor')),
        col('LinkedIn', 1, 'social_profile', lambda r: linkedin(r.p, r), .45),
        col('T-Shirt', 0, 'tshirt_size', lambda r: pick(r, 'S', 'M', 'L', 'XL', 'XXL', 'fitted M'), .2),
        col('Dietary', 0, 'meal_choice', lambda r: pick(r, 'none', 'vegetarian', 'vegan', 'none', 'halal', 'gluten-free'), .3),
        col('Checked In', 0, 'checkin_time', lambda r: rdt(r.rng, D(2024, 9, 18), D(2024, 9, 19), (8, 11)), .2),
    ]


@table('helpdesk_tickets_q3.tsv', 'tsv', True, (200, 320), 'internal IT helpdesk tickets with free-text description',
       delim='\t', staff=7)
def _t(t):
    cats = ['Hardware', 'Software', 'Netzwerk', 'Zugang', 'Telefonie', 'Drucker', 'Sonstiges']
    subj = ['VPN-Problem', 'Drucker', 'Outlook', 'Neuer Arbeitsplatz', 'Passwort', 'Berechtigung', 'WLAN', 'Telefon',
            'Laufwerk', 'Monitor', 'Backup', 'Zertifikat']
    return [
        col('Ticket', 0, 'ticket_number', lambda r: f'INC{t.next_no(104500, (1, 5)):07d}'),
        col('Erstellt', 0, 'created_at', lambda r: rdt(r.rng, D(2024, 7, 1), D(2024, 9, 30))),
        col('Kategorie', 0, 'category', lambda r: r.rng.choice(cats)),
        col('Priorität', 0, 'priority', lambda r: pick(r, 'niedrig', 'mittel', 'hoch', 'mittel', 'kritisch')),
        col('Betreff', 0, 'subject', lambda r: r.rng.choice(subj)),
        col('Beschreibung', 1, 'free_text_with_names', lambda r: note(r, 'helpdesk')),
        col('Bearbeiter', 1, 'assignee', lambda r: r.s.fmt('login'), .1),
        col('Status', 0, 'status', lambda r: pick(r, 'offen', 'in Bearbeitung', 'gelöst', 'geschlossen', 'gelöst')),
        col('Asset', 0, 'asset_tag', lambda r: f'IT-{r.rng.randint(1, 2400):05d}', .3),
        col('Lösungszeit (h)', 0, 'duration', lambda r: round(r.rng.uniform(.1, 72), 1), .15),
    ]


@table('sales_pipeline_2024.xlsx', 'xlsx', True, (90, 180), 'B2B sales pipeline export',
       sst=True, sheet='Pipeline', en=True, mix=MIX_INTL, staff=5, date_style='en')
def _t(t):
    return [
        col('Deal ID', 0, 'deal_id', lambda r: f'OPP-{t.next_no(3000, (1, 11))}'),
        col('Account', 0, 'company_name', lambda r: r.co.name),
        col('Contact', 1, 'full_name', lambda r: r.p.full, .05),
        col('Contact e-mail', 1, 'email', lambda r: r.p.work_email(r.co.domain), .1),
        col('Stage', 0, 'stage', lambda r: pick(r, 'Qualification', 'Discovery', 'Proposal', 'Negotiation', 'Closed Won', 'Closed Lost')),
        col('Amount (EUR)', 0, 'amount', lambda r: float(r.rng.randrange(2000, 250000, 500))),
        col('Probability %', 0, 'percentage', lambda r: r.rng.choice([10, 20, 40, 60, 80, 100, 0])),
        col('Close date', 0, 'close_date', lambda r: rdate(r.rng, D(2024, 1, 1), D(2025, 3, 31))),
        col('Owner', 1, 'staff_member', lambda r: r.s.fmt('first last')),
        col('Next step', 1, 'free_text_with_names', lambda r: note(r, 'sales_en'), .1),
        col('Region', 0, 'region', lambda r: pick(r, 'DACH', 'Nordics', 'Benelux', 'UK&I', 'Southern Europe')),
    ]


@table('schadenmeldungen_2023.csv', 'csv', True, (150, 260), 'household/liability insurance claims list',
       delim=';', enc='cp1252', staff=6, thousands=True)
def _t(t):
    arten = ['Leitungswasser', 'Sturm/Hagel', 'Einbruchdiebstahl', 'Glasbruch', 'Haftpflicht', 'Fahrraddiebstahl', 'Feuer']
    return [
        col('Schaden-Nr.', 0, 'claim_number', lambda r: f'S23-{t.next_no(10000, (1, 40)):06d}'),
        col('Policen-Nr.', 1, 'policy_number', lambda r: pick(r, f'HR-{digits(r.rng, 7)}', f'PH {digits(r.rng, 3)} {digits(r.rng, 4)}', f'HR{digits(r.rng, 7)}')),
        col('VN Name', 1, 'full_name', lambda r: r.p.fmt('LAST, first') if r.rng.random() < .3 else r.p.fmt('last, first')),
        col('Geb.-Datum VN', 1, 'birth_date', lambda r: r.p.birth, .04),
        col('Schadentag', 0, 'event_date', lambda r: rdate(r.rng, D(2023, 1, 1), D(2023, 12, 31))),
        col('Schadenart', 0, 'claim_type', lambda r: r.rng.choice(arten)),
        col('Schadenhöhe €', 0, 'amount', lambda r: money(r.rng, 80, 38000)),
        col('Reserve €', 0, 'amount', lambda r: money(r.rng, 0, 20000), .3),
        col('Sachbearbeiter/in', 1, 'staff_member', lambda r: r.s.fmt('kuerzel')),
        col('Notiz', 1, 'free_text_with_names', lambda r: note(r, 'insurance', .3)),
    ]


@table('mietvertraege_bestand.xlsx', 'xlsx', False, (60, 140), 'rental contracts of a housing company (no header)',
       sst=False, sheet='Bestand', byear=(1940, 2002))
def _t(t):
    def unit(r):
        return pick(r, 'EG links', 'EG rechts', '1. OG li.', '1. OG re.', '2. OG Mitte', 'DG', 'Whg. 4', 'WE 12', '3.OG')
    return [
        col('', 1, 'contract_number', lambda r: f'{r.rng.randint(10, 58)}/{t.next_no(100, (1, 3)):04d}-{r.rng.randint(1, 9)}'),
        col('', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('', 1, 'full_name', lambda r: r.p2.fmt('last, first'), .7),
        col('', 1, 'street_address_full', lambda r: f'{r.p.addr_line()}, {r.p.plz_ort()}'),
        col('', 1, 'address_unit', lambda r: unit(r)),
        col('', 0, 'amount', lambda r: money(r.rng, 320, 1450)),
        col('', 0, 'amount', lambda r: float(r.rng.randrange(80, 320, 5))),
        col('', 0, 'contract_start', lambda r: rdate(r.rng, D(1998, 1, 1), D(2024, 6, 1))),
        col('', 0, 'amount', lambda r: float(r.rng.randrange(900, 4200, 50)), .1),
        col('', 1, 'phone', lambda r: r.p.phone(), .25),
        col('', 1, 'iban', lambda r: iban(r.rng, 'DE'), .15),
    ]


@table('newsletter_subscribers.csv', 'csv', True, (250, 400), 'newsletter mailing list of an online shop',
       delim=',', nl='\n', dtfmt='%Y-%m-%dT%H:%M:%SZ')
def _t(t):
    return [
        col('email', 1, 'email', lambda r: r.p.email),
        col('opt_in_date', 0, 'consent_timestamp', lambda r: rdt(r.rng, D(2019, 1, 1), D(2024, 6, 30), (0, 23))),
        col('source', 0, 'channel', lambda r: pick(r, 'checkout', 'footer', 'popup', 'gewinnspiel', 'import_2021')),
        col('first_name', 1, 'given_name', lambda r: r.p.given, .35),
        col('zip', 1, 'postcode', lambda r: r.p.plz, .5),
        col('lang', 0, 'locale', lambda r: pick(r, 'de', 'de', 'de', 'en', 'de-AT', 'tr')),
        col('bounces', 0, 'count', lambda r: r.rng.choice([0, 0, 0, 0, 1, 2, 5])),
        col('unsub_token', 1, 'person_token', lambda r: ''.join(r.rng.choice('abcdef0123456789') for _ in range(24))),
    ]


@table('tour12_lieferliste.txt', 'txt', True, (40, 90), 'parcel delivery route list of a courier',
       delim='\t', enc='utf-8', nl='\n')
def _t(t):
    def recip(r):
        if r.rng.random() < .12:
            return r.co.name
        return r.p.fmt(r.rng.choice(['first last', 'last, first', 'first last', 'anr last']))
    return [
        col('Stopp', 0, 'row_number', lambda r: r.i + 1),
        col('Lieferschein-Nr.', 0, 'delivery_note_number', lambda r: f'LS{digits(r.rng, 8)}'),
        col('Empfänger', 1, 'full_name', recip),
        col('Straße + Nr.', 1, 'street_address', lambda r: r.p.addr_line()),
        col('PLZ', 1, 'postcode', lambda r: r.p.plz),
        col('Ort', 1, 'city', lambda r: r.p.city),
        col('Tel. Empfänger', 1, 'phone', lambda r: r.p.mobile(), .4),
        col('Hinweis', 1, 'free_text_with_names', lambda r: note(r, 'delivery')),
        col('Pakete', 0, 'count', lambda r: r.rng.choice([1, 1, 1, 2, 3])),
        col('Gewicht kg', 0, 'weight', lambda r: round(r.rng.uniform(.2, 31.5), 1)),
        col('Zeitfenster', 0, 'time_window', lambda r: pick(r, '08-12', '12-16', '16-20', 'ganztags')),
    ]


@table('webshop_bestellungen_maerz.csv', 'csv', True, (200, 350), 'web shop orders with quoted multi-line addresses',
       delim=';', quote_all=False, dtfmt='%d.%m.%Y %H:%M')
def _t(t):
    items = ['Kaffeemühle "Barista"', 'Teekanne 1,2 l', 'Espressotassen (6 Stk.)', 'Milchaufschäumer', 'Filterpapier; 100er',
             'Siebträger 58 mm', 'Bohnen Hausmischung 1 kg', 'Entkalker 500 ml', 'Thermobecher']
    def addr(r):
        p = r.p
        lines = [p.full]
        if r.rng.random() < .15:
            lines.append(r.rng.choice(['c/o ', 'bei ']) + Person(r.rng, t.mix).surname)
        lines += [p.addr_line(), f'{p.plz} {p.city}']
        if p.country != 'DE':
            lines.append({'AT': 'Österreich', 'CH': 'Schweiz'}[p.country])
        return '\n'.join(lines) if r.rng.random() < .8 else ', '.join(lines)
    return [
        col('Bestellnr.', 0, 'order_number', lambda r: f'{t.next_no(500000, (1, 9))}'),
        col('Bestelldatum', 0, 'order_timestamp', lambda r: rdt(r.rng, D(2024, 3, 1), D(2024, 3, 31), (0, 23))),
        col('Kundennr.', 1, 'customer_id', lambda r: cust_luhn(r.rng, 7, prefix='K')),
        col('Rechnungsname', 1, 'full_name', lambda r: r.p.full),
        col('Lieferadresse', 1, 'address_block', addr),
        col('E-Mail', 1, 'email', lambda r: r.p.email),
        col('Telefon', 1, 'phone', lambda r: r.p.phone(), .55),
        col('Artikel', 0, 'product_name', lambda r: r.rng.choice(items)),
        col('Menge', 0, 'quantity', lambda r: r.rng.choice([1, 1, 1, 2, 3, 6])),
        col('Summe brutto', 0, 'amount', lambda r: money(r.rng, 6.9, 420)),
        col('Zahlart', 0, 'payment_method', lambda r: pick(r, 'PayPal', 'Rechnung', 'Kreditkarte', 'Vorkasse', 'Klarna')),
        col('Versandart', 0, 'shipping_method', lambda r: pick(r, 'DHL', 'Hermes', 'DPD', 'Abholung')),
        col('Sendungsnummer', 0, 'tracking_number', lambda r: digits(r.rng, 12) if r.rng.random() < .7 else f'H{digits(r.rng, 19)}', .15),
    ]


@table('rueckrufliste_callcenter.csv', 'csv', False, (150, 260), 'call-centre callback list (no header)',
       delim=',', dtfmt='%Y-%m-%d %H:%M', staff=9, nl='\n')
def _t(t):
    topics = ['Tarifwechsel', 'Abschlag', 'Umzug', 'Rechnung', 'Zählerstand', 'Kündigung', 'Störung', 'Bonus']
    return [
        col('', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 5, 1), D(2024, 5, 31), (8, 19))),
        col('', 1, 'full_name', lambda r: r.p.fmt(r.rng.choice(['first last', 'last, first', 'anr last']))),
        col('', 1, 'phone', lambda r: r.p.phone()),
        col('', 1, 'customer_id', lambda r: cust_luhn(r.rng, 8), .2),
        col('', 0, 'topic', lambda r: r.rng.choice(topics)),
        col('', 1, 'staff_id', lambda r: f'A-{100 + t.staff.index(r.s) * 7}'),
        col('', 0, 'flag', lambda r: pick(r, 'ja', 'nein', 'ja')),
        col('', 1, 'free_text_with_names', lambda r: note(r, 'callcenter', .15)),
    ]


@table('clinic_patients_leeds.csv', 'csv', True, (120, 240), 'UK outpatient clinic patient list',
       delim=',', mix=MIX_EN, country='UK', en=True, dfmt='%d/%m/%Y', dtfmt='%d/%m/%Y %H:%M', dec='.', staff=6,
       staff_mix=MIX_EN)
def _t(t):
    return [
        col('Patient ID', 1, 'patient_id', lambda r: f'LTH{digits(r.rng, 6)}'),
        col('NHS No.', 1, 'insurance_number', lambda r: nhs_no(r.rng), .06),
        col('Title', 1, 'salutation', lambda r: r.p.title_en(), .1),
        col('Forename', 1, 'given_name', lambda r: r.p.given),
        col('Surname', 1, 'surname', lambda r: r.p.surname.upper() if r.rng.random() < .3 else r.p.surname),
        col('DOB', 1, 'birth_date', lambda r: r.p.birth),
        col('Address 1', 1, 'street_address', lambda r: r.p.addr_line()),
        col('Town', 1, 'city', lambda r: r.p.city),
        col('Postcode', 1, 'postcode', lambda r: r.p.plz),
        col('Mobile', 1, 'phone', lambda r: r.p.mobile(), .2),
        col('Registered GP', 1, 'staff_member', lambda r: f'Dr {r.s.fmt("F. Last")}'),
        col('Next appt', 0, 'appointment_time', lambda r: rdt(r.rng, D(2024, 7, 1), D(2024, 9, 30), (8, 16)), .25),
        col('Clinic', 0, 'clinic_name', lambda r: pick(r, 'Dermatology', 'Cardiology OPD', 'Fracture Clinic', 'Diabetes', 'ENT')),
    ]


@table('vhs_kursanmeldungen.txt', 'txt', False, (120, 260), 'adult-education course registrations (no header)',
       delim='|', staff=10)
def _t(t):
    kurse = [('24F-101', 'Spanisch A1'), ('24F-114', 'Italienisch für die Reise'), ('24F-203', 'Excel Grundlagen'),
             ('24F-310', 'Yoga am Abend'), ('24F-402', 'Töpfern'), ('24F-415', 'Fotografie mit dem Smartphone'),
             ('24F-520', 'Deutsch B1 Intensiv'), ('24F-611', 'Rhetorik')]
    return [
        col('', 0, 'course_id', lambda r: kurse[r.i * 7 % len(kurse)][0]),
        col('', 0, 'course_title', lambda r: kurse[r.i * 7 % len(kurse)][1]),
        col('', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('', 1, 'birth_year', lambda r: r.p.birth.year, .1),
        col('', 1, 'email', lambda r: r.p.email, .12),
        col('', 1, 'phone', lambda r: r.p.phone(), .2),
        col('', 0, 'discount', lambda r: pick(r, '', '', '', 'Schüler/Studierende', 'Sozialpass', '50%')),
        col('', 0, 'flag', lambda r: pick(r, 'ja', 'ja', 'nein', 'offen')),
        col('', 1, 'staff_member', lambda r: t.staff[r.i * 7 % len(kurse)].fmt('first last')),
    ]


@table('hotel_gaesteliste_mai.xlsx', 'xlsx', True, (120, 220), 'hotel guest list with registration data',
       sst=True, sheet='Gäste', mix=MIX_INTL, staff=4)
def _t(t):
    nat = {'de': 'deutsch', 'en': 'britisch', 'fr': 'französisch', 'nl': 'niederländisch', 'it': 'italienisch',
           'es': 'spanisch', 'pl': 'polnisch', 'in': 'indisch', 'cn': 'chinesisch', 'tr': 'türkisch', 'ar': 'jordanisch',
           'gr': 'griechisch', 'hr': 'kroatisch', 'vi': 'vietnamesisch', 'af': 'ghanaisch', 'ir': 'iranisch', 'ru': 'ukrainisch'}
    def arrival(r):
        r.__dict__['arr'] = rdate(r.rng, D(2024, 5, 1), D(2024, 5, 31))
        return r.arr
    def passport(r):
        return id_card_no(r.rng) if r.p.origin == 'de' else r.rng.choice('CPUXY') + digits(r.rng, 7 + r.rng.randint(0, 1))
    return [
        col('Res.-Nr.', 0, 'booking_number', lambda r: f'R{t.next_no(88000, (1, 6))}'),
        col('Gast', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('Anreise', 0, 'arrival_date', arrival),
        col('Abreise', 0, 'departure_date', lambda r: r.arr + dt.timedelta(days=r.rng.choice([1, 1, 2, 3, 7]))),
        col('Zimmer', 0, 'room', lambda r: r.rng.choice([101, 102, 105, 110, 201, 204, 207, 301, 305, 312])),
        col('Pers.', 0, 'count', lambda r: r.rng.choice([1, 1, 2, 2, 3])),
        col('Nationalität', 1, 'nationality', lambda r: nat[r.p.origin] if r.rng.random() < .8 else nat[r.p.origin][:3].upper()),
        col('Geburtsdatum', 1, 'birth_date', lambda r: r.p.birth, .1),
        col('Ausweis-Nr.', 1, 'id_document_number', passport, .2),
        col('Rate €', 0, 'amount', lambda r: float(r.rng.choice([89, 99, 109, 119, 139, 159]))),
        col('Bemerkung', 1, 'free_text_with_names', lambda r: note(r, 'hotel')),
    ]


@table('bewerbungen_2024.csv', 'csv', True, (80, 160), 'applicant tracking export of a recruiting team',
       delim=';', staff=4)
def _t(t):
    stellen = ['Buchhalter/in (m/w/d)', 'Java-Entwickler/in', 'Lagerlogistik', 'Vertriebsinnendienst', 'Ausbildung Industriekaufleute']
    return [
        col('Bewerber-ID', 1, 'applicant_id', lambda r: f'BW-24-{t.next_no(100, (1, 4)):04d}'),
        col('Name', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('E-Mail', 1, 'email', lambda r: r.p.email),
        col('Telefon', 1, 'phone', lambda r: r.p.mobile(), .1),
        col('Stelle', 0, 'job_posting', lambda r: r.rng.choice(stellen)),
        col('Eingang', 0, 'received_date', lambda r: rdate(r.rng, D(2024, 1, 2), D(2024, 6, 28))),
        col('Status', 0, 'status', lambda r: pick(r, 'Eingang', 'Vorauswahl', 'Interview', 'Absage', 'Angebot', 'Zusage')),
        col('Profil (XING/LinkedIn)', 1, 'social_profile', lambda r: linkedin(r.p, r), .5),
        col('Gehaltswunsch (T€)', 0, 'amount', lambda r: r.rng.randrange(32, 85), .3),
        col('Kommentar', 1, 'free_text_with_names', lambda r: note(r, 'recruiting', .2)),
        col('Recruiter/in', 1, 'staff_member', lambda r: r.s.fmt('first L.')),
    ]


@table('spenden_2023.xlsx', 'xlsx', False, (200, 380), 'donor list of a charity, postcodes stored as numbers',
       sst=False, sheet='Spenden 2023', byear=(1930, 1998))
def _t(t):
    return [
        col('', 1, 'donor_id', lambda r: t.next_no(70000, (1, 13))),
        col('', 1, 'salutation', lambda r: r.p.anrede() if r.rng.random() < .9 else pick(r, 'Familie', 'Eheleute')),
        col('', 1, 'academic_title', lambda r: pick(r, 'Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dr. med.'), .88),
        col('', 1, 'given_name', lambda r: r.p.given),
        col('', 1, 'surname', lambda r: r.p.surname),
        col('', 1, 'street_address', lambda r: r.p.addr_line()),
        col('', 1, 'postcode', lambda r: int(r.p.plz) if r.p.plz.isdigit() else r.p.plz),
        col('', 1, 'city', lambda r: r.p.city),
        col('', 0, 'amount', lambda r: float(r.rng.choice([10, 20, 25, 50, 50, 100, 150, 250, 500, 1000]))),
        col('', 0, 'donation_date', lambda r: rdate(r.rng, D(2023, 1, 1), D(2023, 12, 31))),
        col('', 0, 'purpose', lambda r: pick(r, 'Allgemein', 'Nothilfe', 'Patenschaft', 'Projekt Brunnen', 'Weihnachtsaktion')),
        col('', 0, 'flag', lambda r: pick(r, 'ja', 'ja', 'nein', 'Sammelbestätigung')),
    ]


@table('chat_export_kundenservice.tsv', 'tsv', True, (150, 300), 'customer-service chat export with transcript excerpts',
       delim='\t', dtfmt='%Y-%m-%d %H:%M:%S', staff=8)
def _t(t):
    return [
        col('Chat-ID', 0, 'session_id', lambda r: f'c-{r.rng.randrange(16**7, 16**8):x}'),
        col('Start', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 4, 1), D(2024, 6, 30), (6, 23))),
        col('Dauer (s)', 0, 'duration', lambda r: r.rng.randint(30, 2400)),
        col('Kanal', 0, 'channel', lambda r: pick(r, 'Web', 'App', 'WhatsApp', 'Web')),
        col('Anzeigename', 1, 'display_name', lambda r: pick(r, r.p.given, r.p.handle(), r.p.fmt('first L.'), 'Gast'), .1),
        col('E-Mail Kunde', 1, 'email', lambda r: r.p.email, .4),
        col('Agent', 1, 'staff_member', lambda r: r.s.fmt('first')),
        col('Bewertung', 0, 'rating', lambda r: r.rng.choice([1, 2, 3, 4, 5, 5, 5]), .4),
        col('Verlauf (Auszug)', 1, 'free_text_with_names', lambda r: note(r, 'chat')),
    ]


@table('mv_2024_anwesenheit.txt', 'txt', False, (60, 140), 'attendance list of an association general meeting (no header)',
       delim='\t', nl='\n')
def _t(t):
    return [
        col('', 0, 'row_number', lambda r: r.i + 1),
        col('', 1, 'surname', lambda r: r.p.surname),
        col('', 1, 'given_name', lambda r: r.p.given),
        col('', 1, 'membership_number', lambda r: str(t.next_no(1, (1, 5))), .05),
        col('', 0, 'flag', lambda r: pick(r, 'ja', 'ja', 'ja', 'nein')),
        col('', 0, 'flag', lambda r: pick(r, 'x', 'x', '', 'X')),
        col('', 1, 'proxy_name', lambda r: Person(r.rng, t.mix).fmt('first last') if r.rng.random() < .12 else ''),
    ]


@table('app_user_accounts.xlsx', 'xlsx', True, (150, 300), 'user accounts of a SaaS app (admin export)',
       sst=True, sheet='users', en=True, mix=MIX_INTL, date_style='en')
def _t(t):
    return [
        col('user_id', 1, 'user_id', lambda r: t.next_no(4000, (1, 30))),
        col('username', 1, 'username', lambda r: r.p.handle()),
        col('display_name', 1, 'full_name', lambda r: pick(r, r.p.full, r.p.full, r.p.fmt('first L.')), .1),
        col('email', 1, 'email', lambda r: r.p.email),
        col('role', 0, 'role', lambda r: pick(r, 'member', 'member', 'admin', 'viewer', 'owner')),
        col('created_at', 0, 'record_created', lambda r: rdt(r.rng, D(2020, 1, 1), D(2024, 1, 1), (0, 23))),
        col('last_login', 0, 'last_login', lambda r: rdt(r.rng, D(2024, 1, 2), D(2024, 6, 30), (0, 23)), .1),
        col('mfa_enabled', 0, 'flag', lambda r: yn(r, .4)),
        col('locale', 0, 'locale', lambda r: pick(r, 'en-GB', 'de-DE', 'fr-FR', 'nl-NL', 'en-US')),
        col('avatar_url', 1, 'profile_url', lambda r: f'https://cdn.app.example/avatars/{r.rng.randrange(16**9, 16**10):x}.png', .4),
    ]


@table('messe_leads_hannover.csv', 'csv', False, (80, 160), 'trade-fair lead scans (no header)',
       delim=',', dtfmt='%d.%m.%Y %H:%M', staff=5, mix=MIX_INTL)
def _t(t):
    pos = ['Einkauf', 'Geschäftsführung', 'Head of Operations', 'IT-Leiter', 'Werksleitung', 'Purchasing Manager', 'Konstrukteur']
    return [
        col('', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 4, 22), D(2024, 4, 26), (9, 18))),
        col('', 1, 'badge_id', lambda r: f'HM24{digits(r.rng, 8)}'),
        col('', 1, 'full_name', lambda r: r.p.full),
        col('', 0, 'company_name', lambda r: r.co.name),
        col('', 0, 'job_title', lambda r: r.rng.choice(pos), .2),
        col('', 1, 'email', lambda r: r.p.work_email(r.co.domain), .1),
        col('', 1, 'phone', lambda r: r.co.phone(ext=str(r.rng.randint(100, 899))) if r.rng.random() < .5 else r.p.mobile(), .3),
        col('', 0, 'interest', lambda r: pick(r, 'Modul A', 'Modul B', 'Service', 'Retrofit', 'allgemein')),
        col('', 1, 'free_text_with_names', lambda r: note(r, 'lead', .15)),
        col('', 1, 'staff_member', lambda r: r.s.fmt('initials')),
    ]


@table('kita_anmeldungen_2025.xlsx', 'xlsx', True, (60, 120), 'day-care registrations with parents and emergency contacts',
       sst=False, sheet='Anmeldungen', byear=(2021, 2024))
def _t(t):
    def parent2(r):
        q = Person(r.rng, t.mix)
        if r.rng.random() < .5:
            q.surname = r.p.surname
        r.__dict__['par2'] = q
        return q.full
    return [
        col('Kind Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Kind Nachname', 1, 'surname', lambda r: r.p.surname),
        col('Geb.-Datum', 1, 'birth_date', lambda r: r.p.birth),
        col('Elternteil 1', 1, 'guardian_name', lambda r: f'{r.p2.given} {r.p.surname}'),
        col('Telefon 1', 1, 'phone', lambda r: r.p2.mobile()),
        col('Elternteil 2', 1, 'guardian_name', parent2, .25),
        col('Telefon 2', 1, 'phone', lambda r: r.par2.mobile() if 'par2' in r.__dict__ else Person(r.rng, t.mix).mobile(), .3),
        col('E-Mail', 1, 'email', lambda r: r.p2.email),
        col('Notfallkontakt', 1, 'emergency_contact', lambda r: relative(r, r.p).replace('Ehemann', 'Oma').replace('Ehefrau', 'Opa'), .15),
        col('Allergien/Unverträglichkeiten', 1, 'health_note', lambda r: pick(r, 'keine', 'Laktose', 'Nüsse', '-', 'Erdbeeren', 'Gluten'), .4),
        col('Betreuungsumfang (h)', 0, 'hours', lambda r: r.rng.choice([25, 35, 45])),
        col('Wunschtermin', 0, 'start_date', lambda r: D(2025, r.rng.choice([1, 3, 8, 9]), 1)),
    ]


@table('schichtplan_station3.csv', 'csv', True, (120, 220), 'hospital ward shift plan',
       delim=',', staff=14, sort=lambda v: v[0])
def _t(t):
    exts = {id(s): str(4200 + i * 3) for i, s in enumerate(t.staff)}
    return [
        col('Datum', 0, 'shift_date', lambda r: rdate(r.rng, D(2024, 6, 1), D(2024, 6, 30))),
        col('Schicht', 0, 'shift', lambda r: pick(r, 'F', 'S', 'N', 'F', 'S')),
        col('Station', 0, 'ward', lambda r: pick(r, '3A', '3B', 'ITS')),
        col('MA-Kürzel', 1, 'staff_initials', lambda r: r.s.fmt('kuerzel')),
        col('Name', 1, 'staff_member', lambda r: r.s.fmt('last, first')),
        col('Tel. intern', 1, 'phone_extension', lambda r: exts[id(r.s)]),
        col('Vertretung', 1, 'staff_member', lambda r: r.s2.fmt('kuerzel'), .6),
        col('Überstunden', 0, 'hours', lambda r: round(r.rng.choice([0, 0, 0, .5, 1, 1.5, 2]), 1)),
    ]


@table('alumni_verzeichnis.csv', 'csv', False, (100, 200), 'alumni directory of a university of applied sciences (no header)',
       delim=';', byear=(1960, 2000))
def _t(t):
    return [
        col('', 0, 'graduation_year', lambda r: r.rng.randint(1988, 2023)),
        col('', 1, 'full_name', lambda r: r.p.full),
        col('', 1, 'birth_name', lambda r: Person(r.rng, t.mix).surname if r.p.g == 'f' and r.rng.random() < .3 else ''),
        col('', 0, 'study_programme', lambda r: pick(r, 'BWL', 'Maschinenbau (B.Eng.)', 'Informatik', 'Soziale Arbeit', 'Architektur M.A.')),
        col('', 0, 'company_name', lambda r: r.co.name, .25),
        col('', 0, 'job_title', lambda r: pick(r, 'Projektleiter/in', 'Consultant', 'Geschäftsführer/in', 'Referent/in', 'Entwickler/in'), .3),
        col('', 1, 'email', lambda r: r.p.email, .2),
        col('', 1, 'social_profile', lambda r: linkedin(r.p, r), .45),
        col('', 1, 'city', lambda r: r.p.city, .15),
    ]


@table('laborbefunde_export.xlsx', 'xlsx', True, (200, 380), 'laboratory results export',
       sst=False, sheet='Befunde', staff=3)
def _t(t):
    params = [('Hb', 'g/dl', '12-16'), ('CRP', 'mg/l', '<5'), ('TSH', 'mU/l', '0.4-4.0'), ('HbA1c', '%', '<5.7'),
              ('Kreatinin', 'mg/dl', '0.5-1.2'), ('Ferritin', 'ng/ml', '30-400')]
    def par(r):
        r.__dict__['par'] = r.rng.choice(params)
        return r.par[0]
    return [
        col('Proben-Nr.', 0, 'sample_id', lambda r: f'{24}{digits(r.rng, 7)}'),
        col('Eingang', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 6, 3), D(2024, 6, 14), (6, 20))),
        col('Einsender', 0, 'practice_name', lambda r: pick(r, 'MVZ Nordstadt', 'Praxis am Markt', 'Gemeinschaftspraxis Lindenhof', 'Klinikum Süd, Station 4', 'Hausarztzentrum Ost')),
        col('Pat.-ID', 1, 'patient_id', lambda r: f'P{digits(r.rng, 7)}'),
        col('Geschl.', 1, 'gender', lambda r: {'m': 'M', 'f': 'W', 'd': 'D'}[r.p.gender]),
        col('Geb.-Jahr', 1, 'birth_year', lambda r: r.p.birth.year),
        col('Parameter', 0, 'lab_parameter', par),
        col('Wert', 0, 'measurement', lambda r: round(r.rng.uniform(.3, 15), 2)),
        col('Einheit', 0, 'unit', lambda r: r.par[1]),
        col('Referenz', 0, 'reference_range', lambda r: r.par[2]),
        col('Validiert von', 1, 'staff_member', lambda r: r.s.fmt('F. Last'), .1),
    ]


@table('anwohnerparken.csv', 'csv', True, (150, 300), 'residents\' parking permits of a city office',
       delim=';', dfmt='%d.%m.%Y')
def _t(t):
    return [
        col('Ausweis-Nr.', 1, 'permit_number', lambda r: f'AP-{r.rng.choice("ABCDEFG")}-{t.next_no(1000, (1, 5))}'),
        col('Name', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('Anschrift', 1, 'street_address', lambda r: r.p.addr_line()),
        col('Kennzeichen', 1, 'vehicle_plate_private', lambda r: plate(r)),
        col('Zone', 0, 'zone', lambda r: r.rng.choice('ABCDEFG')),
        col('gültig ab', 0, 'valid_from', lambda r: rdate(r.rng, D(2023, 7, 1), D(2024, 6, 30))),
        col('gültig bis', 0, 'valid_to', lambda r: rdate(r.rng, D(2024, 7, 1), D(2025, 6, 30))),
        col('Gebühr €', 0, 'amount', lambda r: r.rng.choice([30.7, 120.0, 240.0])),
    ]


@table('ausleihen_stadtbibliothek.tsv', 'tsv', False, (200, 400), 'library loans (no header)',
       delim='\t', nl='\n')
def _t(t):
    titles = ['Das Schweigen der Fjorde', 'Kochen für Einsteiger', 'Geschichte der Hanse', 'Der kleine Drache Funkel',
              'Python für Kids', 'Wandern im Harz', 'Nachtzug nach Triest', 'Die Vermessung des Gartens',
              'Kompaktwissen Steuern 2024', 'Sternenstaub und Apfelkuchen']
    def lent(r):
        r.__dict__['lent'] = rdate(r.rng, D(2024, 5, 1), D(2024, 6, 28))
        return r.lent
    return [
        col('', 1, 'library_card_number', lambda r: f'{digits(r.rng, 4)} {digits(r.rng, 4)} {digits(r.rng, 2)}'),
        col('', 0, 'item_id', lambda r: f'M{digits(r.rng, 9)}'),
        col('', 0, 'title', lambda r: r.rng.choice(titles)),
        col('', 0, 'book_author', lambda r: r.rng.choice(AUTHORS) if r.rng.random() < .5 else
            ', '.join(reversed(r.rng.choice(AUTHORS).split(' '))), .1),
        col('', 0, 'loan_date', lent),
        col('', 0, 'due_date', lambda r: r.lent + dt.timedelta(days=r.rng.choice([14, 28, 28]))),
        col('', 0, 'count', lambda r: r.rng.choice([0, 0, 1, 2])),
        col('', 0, 'amount', lambda r: r.rng.choice([0.0, 0.0, 0.0, 1.5, 3.0])),
    ]


@table('contest_entries.csv', 'csv', True, (250, 400), 'online prize-draw entries', delim=',', mix=MIX_EN,
       country='UK', en=True, dfmt='%Y-%m-%d', dtfmt='%Y-%m-%dT%H:%M:%S', dec='.', yes='TRUE', no='FALSE', nl='\n')
def _t(t):
    return [
        col('entry_id', 0, 'record_id', lambda r: t.next_no(1, (1, 1))),
        col('submitted_at', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 6, 1), D(2024, 6, 21), (0, 23))),
        col('full_name', 1, 'full_name', lambda r: r.p.full if r.rng.random() < .9 else r.p.full.lower()),
        col('email', 1, 'email', lambda r: r.p.email),
        col('phone', 1, 'phone', lambda r: r.p.mobile(), .35),
        col('dob', 1, 'birth_date', lambda r: r.p.birth, .1),
        col('answer', 0, 'answer', lambda r: pick(r, 'B', 'B', 'A', 'C', 'b')),
        col('newsletter_opt_in', 0, 'flag', lambda r: yn(r, .3)),
        col('ip', 1, 'ip_address', lambda r: doc_ip(r.rng)),
    ]


@table('reisekosten_q2.csv', 'csv', False, (80, 160), 'travel expense claims (no header)', delim=';', staff=5,
       enc='utf-8-sig')
def _t(t):
    emps = [(Person(t.rng, MIX_DE), str(t.rng.randint(20000, 29999))) for _ in range(35)]
    def emp(r):
        if 'emp' not in r.__dict__:
            r.__dict__['emp'] = r.rng.choice(emps)
        return r.emp
    def start(r):
        r.__dict__['st'] = rdate(r.rng, D(2024, 4, 1), D(2024, 6, 28))
        return r.st
    return [
        col('', 0, 'receipt_number', lambda r: f'RK-2024-{t.next_no(100, (1, 3)):04d}'),
        col('', 1, 'employee_id', lambda r: emp(r)[1]),
        col('', 1, 'full_name', lambda r: emp(r)[0].fmt('last, first')),
        col('', 0, 'destination_city', lambda r: r.rng.choice(CITIES_DE)[1]),
        col('', 0, 'start_date', start),
        col('', 0, 'end_date', lambda r: r.st + dt.timedelta(days=r.rng.choice([0, 1, 1, 2, 4]))),
        col('', 0, 'distance', lambda r: r.rng.randint(0, 1400)),
        col('', 0, 'amount', lambda r: money(r.rng, 12, 1800)),
        col('', 1, 'staff_member', lambda r: r.s.fmt('F. Last')),
    ]


@table('reservierungen_restaurant.tsv', 'tsv', True, (100, 200), 'restaurant table reservations',
       delim='\t', staff=4, sort=lambda v: (v[0], v[1]))
def _t(t):
    return [
        col('Datum', 0, 'reservation_date', lambda r: rdate(r.rng, D(2024, 6, 1), D(2024, 6, 30))),
        col('Uhrzeit', 0, 'time', lambda r: hhmm(r, 11, 21, 30)),
        col('Name', 1, 'full_name', lambda r: pick(r, r.p.surname, r.p.full, r.p.fmt('anr last'), r.p.surname + ' (Firma)')),
        col('Pers.', 0, 'count', lambda r: r.rng.randint(1, 12)),
        col('Telefon', 1, 'phone', lambda r: r.p.phone(), .15),
        col('Tisch', 0, 'table_no', lambda r: pick(r, '1', '2', '4', '7', '12', 'Terrasse 3', 'Nebenraum'), .2),
        col('Anlass/Notiz', 1, 'free_text_with_names', lambda r: note(r, 'restaurant')),
        col('angelegt von', 1, 'staff_member', lambda r: r.s.fmt('first')),
    ]


@table('pflege_tourenplan.csv', 'csv', True, (60, 120), 'home-care route plan with relatives\' phones',
       delim=',', byear=(1925, 1960), staff=8)
def _t(t):
    return [
        col('Tour', 0, 'route_id', lambda r: f'T{1 + r.i * 6 // 120}'),
        col('Uhrzeit', 0, 'time', lambda r: hhmm(r, 6, 20, 5)),
        col('Klient/in', 1, 'full_name', lambda r: r.p.fmt(pick(r, 'anr last', 'last, first', 'first last'))),
        col('Adresse', 1, 'street_address_full', lambda r: f'{r.p.addr_line()}, {r.p.city}'),
        col('Schlüssel', 0, 'key_info', lambda r: pick(r, 'Box 12', 'Box 7', 'vorhanden', 'Angehörige öffnen', 'Tresor')),
        col('Leistung', 0, 'service_code', lambda r: pick(r, 'LK 1+3', 'LK 2', 'SGB V Med.', 'LK 1, 4', 'Injektion')),
        col('Pflegekraft', 1, 'staff_member', lambda r: r.s.fmt('first L.')),
        col('Angehörige (Tel.)', 1, 'emergency_contact', lambda r: relative(r, r.p), .2),
        col('Hinweis', 1, 'free_text_with_names', lambda r: note(r, 'care')),
    ]


@table('werkstatt_auftraege.xlsx', 'xlsx', False, (120, 240), 'car repair shop work orders (no header)',
       sst=False, sheet='Aufträge', staff=4)
def _t(t):
    cars = ['VW Golf VII', 'Opel Corsa E', 'Skoda Octavia Combi', 'BMW 320d', 'Ford Fiesta', 'Renault Zoe', 'Toyota Yaris', 'Mercedes B 180']
    return [
        col('', 0, 'order_number', lambda r: f'WA{t.next_no(24000, (1, 3))}'),
        col('', 0, 'order_date', lambda r: rdate(r.rng, D(2024, 3, 1), D(2024, 6, 30))),
        col('', 1, 'full_name', lambda r: r.p.fmt('last, first')),
        col('', 1, 'phone', lambda r: r.p.phone(), .1),
        col('', 1, 'vehicle_plate_private', lambda r: plate(r, ('GÖ', 'NOM', 'HI', 'KS', 'EIC', 'OHA'))),
        col('', 0, 'vehicle_model', lambda r: r.rng.choice(cars)),
        col('', 0, 'vehicle_registration_date', lambda r: rdate(r.rng, D(2006, 1, 1), D(2023, 12, 31))),
        col('', 0, 'mileage', lambda r: r.rng.randint(4000, 260000)),
        col('', 0, 'work_description', lambda r: pick(
            r, 'Bremsen vorn erneuert', 'Ölwechsel, Service', 'Reifenwechsel + Einlagerung', 'HU/AU', 'Klimaservice',
            'Zahnriemen', 'Auspuff geschweißt')),
        col('', 0, 'amount', lambda r: money(r.rng, 49, 2400)),
        col('', 1, 'staff_member', lambda r: r.s.fmt('first')),
    ]


@table('wahlhelfer_einteilung.csv', 'csv', True, (90, 180), 'poll-worker assignment list of a municipality',
       delim=';')
def _t(t):
    venues = [(f'{i:03d}', f'{n}', f'{s} {r}') for i, (n, s, r) in enumerate([
        ('Grundschule Am Anger', 'Am Anger', 3), ('Gemeindehaus St. Paul', 'Kirchplatz', 1), ('Turnhalle Süd', 'Südring', 40),
        ('Bürgerhaus', 'Marktstraße', 12), ('Kita Regenbogen', 'Finkenweg', 8), ('Gymnasium', 'Schulstraße', 22),
        ('Feuerwehrhaus', 'Hauptstraße', 101), ('Seniorentreff', 'Parkstraße', 5)], 101)]
    def venue(r):
        if 'v' not in r.__dict__:
            r.__dict__['v'] = r.rng.choice(venues)
        return r.v
    return [
        col('Wahlbezirk', 0, 'district_id', lambda r: venue(r)[0]),
        col('Wahllokal', 0, 'venue_name', lambda r: venue(r)[1]),
        col('Adresse Wahllokal', 0, 'venue_address', lambda r: venue(r)[2]),
        col('Funktion', 0, 'role', lambda r: pick(r, 'Wahlvorsteher/in', 'Stellv.', 'Schriftführer/in', 'Beisitzer/in', 'Beisitzer/in')),
        col('Name', 1, 'surname', lambda r: r.p.surname),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Handy', 1, 'phone', lambda r: r.p.mobile(), .2),
        col('Wohnort', 1, 'city', lambda r: r.p.city),
        col('Erfrischungsgeld €', 0, 'amount', lambda r: r.rng.choice([35.0, 50.0, 35.0])),
    ]


@table('telefonliste_intern.txt', 'txt', True, (60, 140), 'internal staff phone directory', delim='|')
def _t(t):
    dom = 'weserland-logistik.de'
    return [
        col('Name', 1, 'surname', lambda r: r.p.surname),
        col('Vorname', 1, 'given_name', lambda r: r.p.given),
        col('Abteilung', 0, 'department', lambda r: pick(r, 'Disposition', 'Lager', 'Buchhaltung', 'GF', 'Vertrieb', 'IT', 'Fuhrpark')),
        col('Raum', 0, 'room', lambda r: f'{r.rng.randint(0, 3)}.{r.rng.randint(1, 40):02d}'),
        col('Durchwahl', 1, 'phone_extension', lambda r: ext(r, r.rng.choice([0, 0, 1]))),
        col('Mobil (dienstl.)', 1, 'phone', lambda r: de_mobile(r.rng, 0), .55),
        col('E-Mail', 1, 'email', lambda r: r.p.work_email(dom)),
        col('Vertretung', 1, 'staff_member', lambda r: r.p2.fmt('first last'), .3),
    ]


@table('projektzeiten_juni.xlsx', 'xlsx', True, (200, 380), 'project time sheets of a consultancy',
       sst=True, sheet='Zeiten', staff=9)
def _t(t):
    return [
        col('Datum', 0, 'work_date', lambda r: rdate(r.rng, D(2024, 6, 3), D(2024, 6, 28))),
        col('Mitarbeiter/in', 1, 'staff_member', lambda r: r.s.fmt('last, first')),
        col('Projekt', 0, 'project_code', lambda r: pick(r, 'P-2024-011 ERP-Migration', 'P-2024-017 Webshop', 'P-2023-140 Support', 'intern')),
        col('Kunde', 0, 'company_name', lambda r: r.co.name if r.rng.random() < .9 else 'intern'),
        col('Tätigkeit', 1, 'free_text_with_names', lambda r: note(r, 'timesheet')),
        col('Std.', 0, 'hours', lambda r: r.rng.choice([.5, 1.0, 1.5, 2.0, 3.0, 4.0, 8.0])),
        col('abrechenbar', 0, 'flag', lambda r: yn(r, .75)),
    ]


# =====================================================================================
# Tables about organisations, places, things
# =====================================================================================

@table('filialverzeichnis.csv', 'csv', True, (40, 90), 'branch directory of a bakery chain', delim=';')
def _t(t):
    def branch(r):
        if 'b' not in r.__dict__:
            pre, city, area = CITIES_DE[r.i % len(CITIES_DE)]
            r.__dict__['b'] = (pre + digits(r.rng, 3), city, area)
        return r.b
    return [
        col('Filial-Nr.', 0, 'branch_id', lambda r: f'{r.i + 1:03d}'),
        col('Filiale', 0, 'branch_name', lambda r: f'Sonnenkorn {branch(r)[1]}' + (f' {r.rng.choice(["Mitte", "Hbf", "Süd", "Altstadt"])}' if r.rng.random() < .3 else '')),
        col('Straße', 0, 'branch_address', lambda r: f'{r.rng.choice(STREETS_DE)} {r.rng.randint(1, 80)}'),
        col('PLZ', 0, 'branch_postcode', lambda r: branch(r)[0]),
        col('Ort', 0, 'branch_city', lambda r: branch(r)[1]),
        col('Telefon', 0, 'branch_phone', lambda r: de_landline(r.rng, branch(r)[2])),
        col('Fax', 0, 'branch_fax', lambda r: de_landline(r.rng, branch(r)[2], 0), .5),
        col('E-Mail', 0, 'branch_mailbox', lambda r: f'filiale.{slug(branch(r)[1]).split("-")[0]}{r.i + 1}@sonnenkorn-baeckerei.de'),
        col('Öffnungszeiten', 0, 'opening_hours', lambda r: pick(r, 'Mo-Fr 6-18, Sa 6-13', 'Mo–Sa 6:30–19:00; So 8–11', 'täglich 7-20 Uhr')),
        col('Filialleitung', 1, 'staff_member', lambda r: r.p.fmt(pick(r, 'first last', 'anr last')), .1),
        col('Region', 0, 'region', lambda r: pick(r, 'Nord', 'Süd', 'West', 'Ost')),
    ]


@table('lieferanten_stammdaten.xlsx', 'xlsx', True, (60, 140), 'supplier master data with contact persons',
       sst=True, sheet='Lieferanten')
def _t(t):
    return [
        col('Lief.-Nr.', 0, 'supplier_id', lambda r: t.next_no(70000, (1, 20))),
        col('Firma', 0, 'company_name', lambda r: r.co.name),
        col('Straße', 0, 'supplier_address', lambda r: r.co.street),
        col('PLZ/Ort', 0, 'supplier_city', lambda r: f'{r.co.plz} {r.co.city}'),
        col('Land', 0, 'country', lambda r: pick(r, 'DE', 'DE', 'DE', 'Deutschland', 'D')),
        col('Zentrale', 0, 'company_phone', lambda r: r.co.phone('0')),
        col('E-Mail allgemein', 0, 'company_mailbox', lambda r: r.co.mailbox()),
        col('Ansprechpartner/in', 1, 'contact_person', lambda r: r.p.fmt(pick(r, 'first last', 'anr last', 'last, first')), .1),
        col('Durchwahl AP', 1, 'phone_extension', lambda r: r.co.phone(str(r.rng.randint(100, 899))) if r.rng.random() < .5 else ext(r), .2),
        col('E-Mail AP', 1, 'email', lambda r: r.p.work_email(r.co.domain), .2),
        col('USt-IdNr.', 0, 'vat_id', lambda r: r.co.vat(), .1),
        col('IBAN', 0, 'company_iban', lambda r: iban(r.rng, 'DE'), .1),
        col('Zahlungsziel (Tage)', 0, 'payment_terms', lambda r: r.rng.choice([14, 30, 30, 45, 60])),
    ]


@table('umsatz_nach_plz_2023.csv', 'csv', True, (80, 200), 'sales aggregated by postcode', delim=',', dec='.',
       sort=lambda v: v[0])
def _t(t):
    seen = set()
    def plz(r):
        while True:
            pre, city, _ = r.rng.choice(CITIES_DE)
            p = pre + digits(r.rng, 3)
            if p not in seen:
                seen.add(p)
                r.__dict__['c'] = city
                return p
    return [
        col('PLZ', 0, 'aggregate_postcode', plz),
        col('Ort', 0, 'aggregate_by_city', lambda r: r.c),
        col('Anzahl Kunden', 0, 'count', lambda r: r.rng.randint(3, 900)),
        col('Umsatz netto', 0, 'amount', lambda r: money(r.rng, 300, 250000)),
        col('Ø Bestellwert', 0, 'amount', lambda r: money(r.rng, 18, 140)),
        col('Retourenquote %', 0, 'percentage', lambda r: round(r.rng.uniform(1, 30), 1)),
    ]


@table('geraeteinventar_it.tsv', 'tsv', True, (150, 300), 'IT device inventory', delim='\t', staff=40,
       dtfmt='%Y-%m-%d %H:%M')
def _t(t):
    models = [('Notebook', 'Lenovo', 'ThinkPad T14 Gen 3', 'N3'), ('Notebook', 'HP', 'EliteBook 840 G8', 'T37'),
              ('Desktop', 'Dell', 'OptiPlex 7090', '2.'), ('Monitor', 'Eizo', 'EV2485', ''), ('Drucker', 'Kyocera', 'ECOSYS M3645', '2ZK'),
              ('Smartphone', 'Samsung', 'Galaxy A54', 'A546'), ('Tablet', 'Apple', 'iPad 10', ''), ('Switch', 'Cisco', 'CBS350-24P', '')]
    def m(r):
        if 'm' not in r.__dict__:
            r.__dict__['m'] = r.rng.choice(models)
        return r.m
    def fw(r):
        typ = m(r)[0]
        if typ == 'Monitor':
            return f'M{r.rng.randint(1, 9)}.{r.rng.randint(0, 9)}'
        if typ in ('Smartphone', 'Tablet'):
            return f'{r.rng.randint(13, 17)}.{r.rng.randint(0, 6)}.{r.rng.randint(0, 3)}'
        if typ == 'Switch':
            return f'3.{r.rng.randint(1, 4)}.{r.rng.randint(0, 2)}.{r.rng.randint(10, 90)}'
        return f'{m(r)[3]}{r.rng.randint(10, 40)}.{r.rng.randint(0, 30):02d}.{r.rng.randint(0, 9)}'
    return [
        col('Inventar-Nr.', 0, 'asset_tag', lambda r: f'IT-{t.next_no(0, (1, 9)):05d}'),
        col('Hostname', 0, 'hostname', lambda r: f'{"NB" if m(r)[0] == "Notebook" else "WS"}-{r.rng.randint(100, 999)}-{r.rng.choice(["HB", "HH", "B"])}' if m(r)[0] in ('Notebook', 'Desktop') else '', ),
        col('Typ', 0, 'device_type', lambda r: m(r)[0]),
        col('Hersteller', 0, 'manufacturer', lambda r: m(r)[1]),
        col('Modell', 0, 'model', lambda r: m(r)[2]),
        col('Seriennummer', 0, 'serial_number', lambda r: ''.join(r.rng.choice('ABCDEFGHJKLMNPRSTVWXYZ0123456789') for _ in range(10))),
        col('Firmware/BIOS', 0, 'firmware_version', fw, .1),
        col('Betriebssystem', 0, 'os_version', lambda r: {'Notebook': pick(r, 'Windows 11 23H2', 'Windows 10 22H2', '10.0.22631'),
                                                            'Desktop': pick(r, 'Windows 11 23H2', 'Windows 10 22H2', '10.0.19045'),
                                                            'Smartphone': 'Android 14', 'Tablet': 'iPadOS 17.5'}.get(m(r)[0], ''), .1),
        col('Letzte Anmeldung', 0, 'last_login', lambda r: rdt(r.rng, D(2024, 5, 1), D(2024, 6, 30), (6, 22)), .2),
        col('Zugewiesen an', 1, 'staff_member', lambda r: r.s.fmt(pick(r, 'last, first', 'dotlogin')), .25),
        col('Standort', 0, 'site', lambda r: pick(r, 'Bremen Zentrale', 'Hamburg Lager', 'Berlin Büro', 'Homeoffice')),
        col('Garantie bis', 0, 'warranty_date', lambda r: rdate(r.rng, D(2023, 1, 1), D(2028, 12, 31))),
    ]


@table('fuhrpark_2024.xlsx', 'xlsx', True, (40, 90), 'company vehicle fleet', sst=False, sheet='Fahrzeuge', staff=60)
def _t(t):
    cars = ['VW Passat Variant', 'Skoda Enyaq', 'VW ID.4', 'Ford Transit Custom', 'Mercedes Sprinter', 'BMW 318d Touring', 'Tesla Model 3', 'Opel Vivaro']
    return [
        col('Kennzeichen', 0, 'vehicle_plate_company', lambda r: plate(r, ('HB', 'HB', 'HH', 'B'))),
        col('Fahrzeug', 0, 'vehicle_model', lambda r: r.rng.choice(cars)),
        col('Erstzulassung', 0, 'vehicle_registration_date', lambda r: rdate(r.rng, D(2017, 1, 1), D(2024, 4, 30))),
        col('km-Stand', 0, 'mileage', lambda r: r.rng.randint(1200, 210000)),
        col('Nächste HU', 0, 'next_check_date', lambda r: pick(r, '03/2025', '11/2024', '07/2025', '01/2026', '09/2024')),
        col('Fahrer/in', 1, 'staff_member', lambda r: r.s.fmt('last, first') if r.rng.random() < .85 else 'Pool'),
        col('Kostenstelle', 0, 'cost_centre', lambda r: r.rng.choice([4100, 4200, 4500, 6100])),
        col('Leasinggeber', 0, 'company_name', lambda r: pick(r, 'Hanse Auto Leasing GmbH', 'Nordkap Fleet AG', 'Eigentum')),
        col('Leasingende', 0, 'contract_end', lambda r: rdate(r.rng, D(2024, 8, 1), D(2027, 12, 31)), .2),
    ]


@table('artikelstamm.tsv', 'tsv', False, (200, 400), 'product master data (no header)', delim='\t', nl='\n')
def _t(t):
    base = ['Schraube M6x20 verzinkt', 'Kabelbinder 200 mm schwarz', 'LED-Röhre T8 120 cm', 'Schutzhandschuhe Gr. 9',
            'Klebeband 50 mm x 66 m', 'Druckerpapier A4 80 g', 'Akkuschrauber 18 V', 'Werkzeugkoffer leer', 'Bohrer-Set 19-tlg.',
            'Verlängerungskabel 5 m', 'Putzlappen 10 kg', 'Warnweste gelb']
    sup = [Company(t.rng) for _ in range(8)]
    return [
        col('', 0, 'product_number', lambda r: f'{t.next_no(100000, (1, 17))}'),
        col('', 0, 'ean', lambda r: ean13(r.rng), .05),
        col('', 0, 'product_name', lambda r: r.rng.choice(base) + pick(r, '', '', ' (VE 10)', ' NEU')),
        col('', 0, 'product_group', lambda r: pick(r, 'Befestigung', 'Elektro', 'Arbeitsschutz', 'Büro', 'Werkzeug')),
        col('', 0, 'amount', lambda r: money(r.rng, .1, 180)),
        col('', 0, 'vat_rate', lambda r: r.rng.choice([19, 19, 19, 7])),
        col('', 0, 'stock_count', lambda r: r.rng.randint(0, 5000)),
        col('', 0, 'company_name', lambda r: r.rng.choice(sup).name),
        col('', 0, 'weight', lambda r: r.rng.randint(2, 4800)),
    ]


@table('aufzug_wartung.csv', 'csv', True, (60, 140), 'elevator maintenance log of a service company', delim=',',
       staff=6)
def _t(t):
    befund = ['ohne Befund', 'Tragseile nachgespannt', 'Türkontakt erneuert', 'Notruf getestet, ok', 'Ölstand ergänzt',
              'Fangvorrichtung geprüft', 'Steuerung Update eingespielt', 'Lichtgitter justiert']
    return [
        col('Anlage-Nr.', 0, 'equipment_id', lambda r: f'AZ-{r.rng.randint(1000, 9999)}'),
        col('Standort', 0, 'site_address', lambda r: f'{r.co.street}, {r.co.plz} {r.co.city}' if r.rng.random() < .5 else f'{r.rng.choice(STREETS_DE)} {r.rng.randint(1, 120)}, {r.rng.choice(CITIES_DE)[1]}'),
        col('Hersteller', 0, 'manufacturer', lambda r: pick(r, 'Schindler', 'Kone', 'Otis', 'TK Elevator', 'Haushahn')),
        col('Baujahr', 0, 'construction_year', lambda r: r.rng.randint(1968, 2022)),
        col('Letzte Wartung', 0, 'service_date', lambda r: rdate(r.rng, D(2024, 1, 1), D(2024, 6, 30))),
        col('Techniker', 1, 'staff_member', lambda r: r.s.fmt('F. Last')),
        col('Befund', 0, 'technical_note', lambda r: r.rng.choice(befund)),
        col('Firmware Steuerung', 0, 'firmware_version', lambda r: f'v{r.rng.randint(1, 6)}.{r.rng.randint(0, 20)}.{r.rng.randint(0, 99)}', .3),
        col('Nächste Prüfung', 0, 'next_check_date', lambda r: rdate(r.rng, D(2024, 7, 1), D(2026, 6, 30))),
    ]


@table('zaehlerablesung_liegenschaften.csv', 'csv', False, (100, 200), 'meter readings of a company\'s buildings (no header)',
       delim=';', staff=4)
def _t(t):
    sites = ['Verwaltung Hauptgebäude', 'Halle 3', 'Lager Nord', 'Werk 2 / Kantine', 'Parkhaus', 'Labor']
    return [
        col('', 0, 'site', lambda r: r.rng.choice(sites)),
        col('', 0, 'meter_id', lambda r: f'1ESY{digits(r.rng, 10)}' if r.rng.random() < .6 else digits(r.rng, 8)),
        col('', 0, 'medium', lambda r: pick(r, 'Strom', 'Gas', 'Wasser', 'Wärme')),
        col('', 0, 'reading_date', lambda r: rdate(r.rng, D(2023, 1, 1), D(2024, 6, 30))),
        col('', 0, 'meter_reading', lambda r: round(r.rng.uniform(1000, 990000), 1)),
        col('', 0, 'consumption', lambda r: round(r.rng.uniform(10, 40000), 1)),
        col('', 1, 'staff_member', lambda r: r.s.fmt('F. Last')),
    ]


@table('trainingsgruppen.csv', 'csv', True, (30, 45), 'training groups of a swimming club', delim=',', staff=14)
def _t(t):
    halls = [('Hallenbad West', 'Wiesenweg 12, Lüneburg'), ('Sportbad Mitte', 'Kantstraße 3, Lüneburg'),
             ('Schulschwimmhalle', 'Schulstraße 22, Adendorf')]
    def hall(r):
        if 'h' not in r.__dict__:
            r.__dict__['h'] = r.rng.choice(halls)
        return r.h
    def years(r):
        y = r.rng.randint(2008, 2018)
        return pick(r, f'{y}–{y + 2}', f'{y}/{y + 1}', f'ab {y}', 'Erwachsene', f'{y}-{y + 1}')
    return [
        col('Gruppe', 0, 'group_name', lambda r: f'{pick(r, "Seepferdchen", "Bronze", "Silber", "Gold", "Masters", "Wettkampf")} {r.i % 5 + 1}'),
        col('Trainer/in', 1, 'staff_member', lambda r: r.s.fmt('first last')),
        col('Handy Trainer/in', 1, 'phone', lambda r: r.s.mobile(), .2),
        col('Halle', 0, 'venue_name', lambda r: hall(r)[0]),
        col('Adresse Halle', 0, 'venue_address', lambda r: hall(r)[1]),
        col('Tag', 0, 'weekday', lambda r: pick(r, 'Mo', 'Di', 'Mi', 'Do', 'Fr', 'Sa')),
        col('Uhrzeit', 0, 'time', lambda r: (lambda h, m: f'{h}:{m:02d}–{h + 1}:{m:02d}' if m else f'{h}:00–{h + 1}:30')(r.rng.randint(15, 19), r.rng.choice([0, 30]))),
        col('TN', 0, 'count', lambda r: r.rng.randint(6, 22)),
        col('Jahrgänge', 0, 'aggregate_birth_years', years),
    ]


@table('ladesaeulen_standorte.csv', 'csv', True, (120, 260), 'public EV charging stations', delim=';', dec=',')
def _t(t):
    ops = [Company(t.rng) for _ in range(6)]
    def op(r):
        if 'o' not in r.__dict__:
            r.__dict__['o'] = r.rng.choice(ops)
        return r.o
    def city(r):
        if 'c' not in r.__dict__:
            r.__dict__['c'] = r.rng.choice(CITIES_DE)
        return r.c
    return [
        col('ID', 0, 'station_id', lambda r: f'DE*{r.rng.choice(["NKP", "HBE", "ELB"])}*E{digits(r.rng, 6)}'),
        col('Betreiber', 0, 'company_name', lambda r: op(r).name),
        col('Straße', 0, 'station_address', lambda r: f'{r.rng.choice(STREETS_DE + ["Parkplatz Rathaus", "P+R Nord"])} {r.rng.randint(1, 60)}'),
        col('PLZ', 0, 'station_postcode', lambda r: city(r)[0] + digits(r.rng, 3)),
        col('Ort', 0, 'station_city', lambda r: city(r)[1]),
        col('Breitengrad', 0, 'latitude', lambda r: round(r.rng.uniform(47.5, 54.8), 6)),
        col('Längengrad', 0, 'longitude', lambda r: round(r.rng.uniform(6.0, 14.9), 6)),
        col('Leistung (kW)', 0, 'power', lambda r: r.rng.choice([11, 22, 22, 50, 150, 300])),
        col('Ladepunkte', 0, 'count', lambda r: r.rng.choice([1, 2, 2, 4, 6])),
        col('Inbetriebnahme', 0, 'commissioning_date', lambda r: rdate(r.rng, D(2016, 1, 1), D(2024, 5, 1))),
        col('Störungshotline', 0, 'company_phone', lambda r: op(r).hotline()),
        col('FW-Version', 0, 'firmware_version', lambda r: f'{r.rng.randint(1, 5)}.{r.rng.randint(0, 12)}.{r.rng.randint(0, 40)}', .15),
    ]


@table('wetterstationen_messwerte.txt', 'txt', False, (200, 400), 'weather station telemetry (no header)',
       delim='|', dec='.', dtfmt='%Y-%m-%dT%H:%M:%S', sort=lambda v: v[1])
def _t(t):
    return [
        col('', 0, 'station_id', lambda r: pick(r, 'WS-HB-01', 'WS-HB-02', 'WS-OL-07', 'WS-CUX-03')),
        col('', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 6, 1), D(2024, 6, 7), (0, 23))),
        col('', 0, 'temperature', lambda r: round(r.rng.uniform(6, 29), 1)),
        col('', 0, 'humidity', lambda r: r.rng.randint(35, 99)),
        col('', 0, 'pressure', lambda r: round(r.rng.uniform(995, 1030), 1)),
        col('', 0, 'wind_speed', lambda r: round(r.rng.uniform(0, 18), 1)),
        col('', 0, 'firmware_version', lambda r: pick(r, '2.4.1', '2.4.1', '2.5.0-beta', '2.3.9')),
        col('', 0, 'battery_voltage', lambda r: round(r.rng.uniform(3.4, 4.2), 2)),
    ]


@table('rechnungsausgang_2024.csv', 'csv', True, (150, 300), 'outgoing B2B invoices', delim=';', thousands=True)
def _t(t):
    custs = [(Company(t.rng), cust_luhn(t.rng, 5)) for _ in range(25)]
    def c(r):
        if 'c' not in r.__dict__:
            r.__dict__['c'] = r.rng.choice(custs)
        return r.c
    def net(r):
        r.__dict__['n'] = money(r.rng, 90, 48000)
        return r.n
    def inv_date(r):
        r.__dict__['dd'] = rdate(r.rng, D(2024, 1, 2), D(2024, 6, 28))
        return r.dd
    return [
        col('Rechnungsnr.', 0, 'invoice_number', lambda r: f'RE-2024-{t.next_no(0, (1, 2)):05d}'),
        col('Datum', 0, 'invoice_date', inv_date),
        col('Kunde', 0, 'company_name', lambda r: c(r)[0].name),
        col('Kd.-Nr.', 0, 'company_customer_id', lambda r: c(r)[1]),
        col('Netto', 0, 'amount', net),
        col('USt', 0, 'amount', lambda r: round(r.n * .19, 2)),
        col('Brutto', 0, 'amount', lambda r: round(r.n * 1.19, 2)),
        col('fällig am', 0, 'due_date', lambda r: r.dd + dt.timedelta(days=30)),
        col('bezahlt am', 0, 'payment_date', lambda r: r.dd + dt.timedelta(days=r.rng.randint(3, 70)), .25),
        col('Mahnstufe', 0, 'dunning_level', lambda r: r.rng.choice([0, 0, 0, 0, 1, 2])),
    ]


@table('bestellungen_einkauf.tsv', 'tsv', False, (100, 200), 'purchase orders to suppliers (no header)',
       delim='\t', staff=5, dfmt='%Y-%m-%d')
def _t(t):
    sups = [Company(t.rng) for _ in range(10)]
    whs = [('Zentrallager', 'Am Güterbahnhof 7, 28197 Bremen'), ('Werk 2', 'Industriestraße 40, 27755 Delmenhorst'),
           ('Lager Süd', 'Carl-Zeiss-Ring 3, 85737 Ismaning')]
    return [
        col('', 0, 'po_number', lambda r: f'4500{t.next_no(12000, (1, 4))}'),
        col('', 0, 'company_name', lambda r: r.rng.choice(sups).name),
        col('', 0, 'order_date', lambda r: rdate(r.rng, D(2024, 1, 2), D(2024, 6, 28))),
        col('', 0, 'product_name', lambda r: pick(r, 'Palettenregal 3 Ebenen', 'Stretchfolie 23 my', 'Kartonage 600x400', 'Hubwagen', 'Etiketten 100x150')),
        col('', 0, 'quantity', lambda r: r.rng.choice([1, 2, 5, 10, 50, 200])),
        col('', 0, 'amount', lambda r: money(r.rng, 1, 2500)),
        col('', 1, 'staff_member', lambda r: r.s.fmt('dotlogin')),
        col('', 0, 'company_address', lambda r: ', '.join(r.rng.choice(whs))),
        col('', 0, 'status', lambda r: pick(r, 'bestellt', 'geliefert', 'teilgeliefert', 'storniert')),
    ]


@table('immobilien_angebote.xlsx', 'xlsx', False, (40, 100), 'real-estate listings of an agency (no header)',
       sst=True, sheet='Objekte', staff=4)
def _t(t):
    return [
        col('', 0, 'listing_id', lambda r: f'OBJ-{r.rng.randint(1000, 9999)}'),
        col('', 0, 'property_type', lambda r: pick(r, 'ETW', 'EFH', 'DHH', 'RMH', 'MFH', 'Grundstück')),
        col('', 0, 'property_address', lambda r: f'{r.rng.choice(STREETS_DE)} {r.rng.randint(1, 90)}, {r.rng.choice(CITIES_DE)[1]}' if r.rng.random() < .6 else f'{r.rng.choice(CITIES_DE)[1]}-{pick(r, "Nord", "Süd", "Zentrum", "Ost")} (Adresse auf Anfrage)'),
        col('', 0, 'area', lambda r: r.rng.randint(38, 260)),
        col('', 0, 'rooms', lambda r: r.rng.choice([1.0, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0])),
        col('', 0, 'construction_year', lambda r: r.rng.randint(1895, 2023)),
        col('', 0, 'amount', lambda r: float(r.rng.randrange(89000, 1250000, 1000))),
        col('', 1, 'staff_member', lambda r: r.s.fmt('first last')),
        col('', 1, 'phone', lambda r: de_mobile(r.rng, 0) if r.rng.random() < .6 else de_landline(r.rng, '0421', 3) + f'-{r.rng.randint(10, 40)}'),
        col('', 0, 'energy_class', lambda r: pick(r, 'A+', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'), .15),
    ]


@table('umfrage_staedte_2024.csv', 'csv', True, (40, 50), 'citizen survey results aggregated by city', delim=',',
       dec='.')
def _t(t):
    cities = sorted({c[1] for c in CITIES_DE})
    land = {'Berlin': 'BE', 'Hamburg': 'HH', 'Bremen': 'HB', 'München': 'BY', 'Köln': 'NW', 'Dresden': 'SN', 'Leipzig': 'SN'}
    return [
        col('Stadt', 0, 'aggregate_by_city', lambda r: cities[r.i % len(cities)]),
        col('Bundesland', 0, 'region', lambda r: land.get(cities[r.i % len(cities)], r.rng.choice(['NI', 'NW', 'BW', 'BY', 'HE', 'RP', 'SH', 'TH']))),
        col('Teilnehmende', 0, 'count', lambda r: r.rng.randint(120, 4000)),
        col('Zufriedenheit (Ø)', 0, 'score', lambda r: round(r.rng.uniform(2.1, 4.4), 2)),
        col('Anteil Frauen (%)', 0, 'percentage', lambda r: round(r.rng.uniform(44, 58), 1)),
        col('Median Geburtsjahr', 0, 'aggregate_birth_year', lambda r: r.rng.randint(1968, 1984)),
        col('Rücklauf (%)', 0, 'percentage', lambda r: round(r.rng.uniform(8, 35), 1)),
    ]


@table('releases.txt', 'txt', True, (60, 140), 'release history of an open-source package (EN)', delim='\t',
       mix=MIX_INTL, dfmt='%Y-%m-%d', staff=6, nl='\n')
def _t(t):
    vs = []
    ma, mi, pa = 0, 9, 0
    for i in range(400):
        pa += 1
        if t.rng.random() < .2:
            mi, pa = mi + 1, 0
        if t.rng.random() < .03:
            ma, mi, pa = ma + 1, 0, 0
        vs.append(f'{ma}.{mi}.{pa}')
    return [
        col('package', 0, 'package_name', lambda r: 'tabfold'),
        col('version', 0, 'version', lambda r: vs[r.i] + ('rc1' if r.rng.random() < .08 else '')),
        col('build', 0, 'build_number', lambda r: 1000 + r.i * 3),
        col('date', 0, 'release_date', lambda r: D(2019, 3, 1) + dt.timedelta(days=r.i * 9 + r.rng.randint(0, 6))),
        col('commit', 0, 'commit_hash', lambda r: f'{r.rng.randrange(16**6, 16**7):07x}'),
        col('author', 1, 'staff_member', lambda r: r.s.handle() if r.rng.random() < .3 else r.s.fmt('first last')),
        col('changelog', 1, 'free_text_with_names', lambda r: note(r, 'changelog')),
        col('downloads', 0, 'count', lambda r: r.rng.randint(20, 90000)),
    ]


@table('kraftstoffpreise.csv', 'csv', False, (150, 300), 'fuel prices per station (no header)', delim=',', dec='.',
       dtfmt='%Y-%m-%d %H:%M:%S+02', nl='\n')
def _t(t):
    return [
        col('', 0, 'station_id', lambda r: '-'.join(f'{r.rng.randrange(16**n):0{n}x}' for n in (8, 4, 4, 4, 12))),
        col('', 0, 'brand', lambda r: pick(r, 'ARAL', 'Shell', 'JET', 'TotalEnergies', 'Esso', 'Raiffeisen', 'freie Tankstelle')),
        col('', 0, 'station_address', lambda r: f'{r.rng.choice(STREETS_DE + STREETS_BIZ)} {r.rng.randint(1, 200)}'),
        col('', 0, 'station_postcode', lambda r: r.rng.choice(CITIES_DE)[0] + digits(r.rng, 3)),
        col('', 0, 'station_city', lambda r: r.rng.choice(CITIES_DE)[1]),
        col('', 0, 'price', lambda r: round(r.rng.uniform(1.72, 1.99), 3)),
        col('', 0, 'price', lambda r: round(r.rng.uniform(1.66, 1.93), 3)),
        col('', 0, 'price', lambda r: round(r.rng.uniform(1.58, 1.84), 3)),
        col('', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 6, 20), D(2024, 6, 20), (5, 22))),
    ]


@table('zutrittsprotokoll.txt', 'txt', True, (250, 400), 'door access-control log', delim='|',
       dtfmt='%d.%m.%Y %H:%M:%S', staff=30, sort=lambda v: v[0])
def _t(t):
    badges = {id(s): f'{t.rng.randint(100000, 999999)}' for s in t.staff}
    return [
        col('Zeitstempel', 0, 'timestamp', lambda r: rdt(r.rng, D(2024, 6, 10), D(2024, 6, 14), (6, 20))),
        col('Tür', 0, 'door', lambda r: pick(r, 'Haupteingang', 'Tiefgarage', 'Serverraum', 'Lager Tor 2', 'Labor 1.14')),
        col('Ausweis-ID', 1, 'badge_id', lambda r: badges[id(r.s)] if r.rng.random() < .97 else str(r.rng.randint(100000, 999999))),
        col('Person', 1, 'staff_member', lambda r: r.s.fmt('LAST, first') if r.rng.random() < .97 else 'unbekannt'),
        col('Ergebnis', 0, 'status', lambda r: pick(r, 'OK', 'OK', 'OK', 'OK', 'abgewiesen', 'OK (PIN)')),
        col('Leser-FW', 0, 'firmware_version', lambda r: pick(r, '4.2.18', '4.2.18', '4.3.0', '3.9.7')),
    ]


@table('wochenmarkt_staende.txt', 'txt', False, (30, 60), 'weekly market stall allocation (no header)', delim='\t')
def _t(t):
    kinds = [('Obsthof', 'Obst, Säfte'), ('Gärtnerei', 'Gemüse, Kräuter'), ('Käserei', 'Käse'), ('Fischräucherei', 'Fisch'),
             ('Bäckerei', 'Brot, Kuchen'), ('Imkerei', 'Honig'), ('Metzgerei', 'Wurst, Fleisch'), ('Blumen', 'Schnittblumen')]
    def op(r):
        k = r.rng.choice(kinds)
        r.__dict__['k'] = k
        if r.rng.random() < .6:
            return f'{k[0]} {r.rng.choice(POOLS["de"][2])}'
        return f'{r.rng.choice(FANTASY_SHORT)} {k[0]} {pick(r, "GbR", "e.K.", "GmbH", "")}'.strip()
    return [
        col('', 0, 'stall_id', lambda r: f'{r.i + 1:02d}'),
        col('', 0, 'company_name', op),
        col('', 0, 'product_range', lambda r: r.k[1]),
        col('', 0, 'area', lambda r: r.rng.choice([6, 9, 12, 12, 18, 24])),
        col('', 0, 'flag', lambda r: pick(r, 'ja', 'nein', 'ja')),
        col('', 0, 'amount', lambda r: r.rng.choice([18.0, 24.0, 30.0, 42.0])),
    ]


FANTASY_SHORT = ['Sonnenhof', 'Elbtal', 'Moorland', 'Grünfeld', 'Auenland', 'Quellwerk']


@table('server_monitoring.csv', 'csv', False, (40, 90), 'server monitoring snapshot (no header)', delim=';',
       dec=',', dtfmt='%d.%m.%Y %H:%M')
def _t(t):
    return [
        col('', 0, 'hostname', lambda r: f'{pick(r, "app", "db", "web", "mq", "backup")}{r.rng.randint(1, 30):02d}.{pick(r, "prod", "stage")}.intern'),
        col('', 0, 'server_ip', lambda r: f'10.{r.rng.randint(0, 40)}.{r.rng.randint(0, 255)}.{r.rng.randint(2, 254)}'),
        col('', 0, 'percentage', lambda r: round(r.rng.uniform(1, 98), 1)),
        col('', 0, 'percentage', lambda r: round(r.rng.uniform(10, 95), 1)),
        col('', 0, 'percentage', lambda r: round(r.rng.uniform(5, 99), 1)),
        col('', 0, 'uptime_days', lambda r: r.rng.randint(0, 400)),
        col('', 0, 'os_version', lambda r: pick(r, '6.1.0-21-amd64', '5.15.0-105-generic', '6.8.0-31-generic', '4.18.0-513.el8')),
        col('', 0, 'last_check', lambda r: rdt(r.rng, D(2024, 6, 30), D(2024, 6, 30), (9, 9))),
    ]


# =====================================================================================
def build():
    os.makedirs(OUT, exist_ok=True)
    labels, files = [], []
    for t, colfn in sorted(TABLES, key=lambda x: x[0].name):
        cols = colfn(t)
        n = t.rng.randint(*t.rows)
        data = []
        for i in range(n):
            r = Row(t, i)
            vals = []
            for c in cols:
                v = c.fn(r)
                if c.empty and t.rng.random() < c.empty:
                    v = None
                vals.append(v)
            data.append(vals)
        if t.sort:
            def key(v):
                k = t.sort(v)
                k = k if isinstance(k, tuple) else (k,)
                return tuple((x is not None, '' if x is None else x) for x in k)
            data.sort(key=key)
        # messiness: stray leading/trailing blanks on some text cells
        for row in data:
            for j, v in enumerate(row):
                if isinstance(v, str) and v and t.rng.random() < t.mess:
                    row[j] = v + pick_ws(t.rng) if t.rng.random() < .8 else ' ' + v
        path = os.path.join(OUT, t.name)
        head = [c.header for c in cols]
        if t.fmt == 'xlsx':
            rows = ([head] if t.header else []) + data
            write_xlsx(path, rows, sst=t.sst, sheet=t.sheet, date_style=t.date_style)
        else:
            rows = ([head] if t.header else []) + [[render(v, t) for v in row] for row in data]
            write_text(path, rows, t.delim, t.enc, t.nl, t.quote_all)
        for j, c in enumerate(cols):
            labels.append((t.name, j, c.header if t.header else '', c.personal, c.cls))
        fmtname = t.fmt if t.fmt != 'xlsx' else ('xlsx-sharedstrings' if t.sst else 'xlsx-inlinestrings')
        delim = {None: '', ';': 'semicolon', ',': 'comma', '\t': 'tab', '|': 'pipe'}[t.delim]
        files.append((t.name, fmtname, delim, t.enc if t.fmt != 'xlsx' else '', int(t.header), n, len(cols), t.desc))
    with open(os.path.join(HERE, 'labels.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        for row in labels:
            assert '\t' not in row[2] and '\n' not in row[2]
            f.write('\t'.join(str(x) for x in row) + '\n')
    with open(os.path.join(HERE, 'files.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('file\tformat\tdelimiter\tencoding\theader_row\tdata_rows\tcolumns\tsetting\n')
        for row in files:
            f.write('\t'.join(str(x) for x in row) + '\n')
    print(f'{len(files)} tables, {len(labels)} columns, {sum(l[3] for l in labels)} personal')


def pick_ws(rng):
    return rng.choice([' ', ' ', '  ', '\u00a0'])


if __name__ == '__main__':
    build()
