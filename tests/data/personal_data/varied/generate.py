#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Writes the second labelled corpus of the personal-data hints: tables of kinds the first
corpus lacks (tickets and call logs with free-text notes, CRM leads, policies, staff
directories with extensions and emergency contacts, member lists with years of birth, profile
addresses) and tables that are not about persons but look it (branch offices, suppliers,
hotlines, aggregates by city or postcode, device inventories, firmware, release lists).

German and English; CSV, TSV, TXT and XLSX; with and without a header row. Every value is made
up from the word lists below; no real person is meant. Column headers are drawn from several
spellings per column, so that no two tables of a family need share them.

Writes the tables and labels.tsv (one line per column: file, header or no-header, column
letter, personal yes/no, the class of the column). The families are split into a tuning part
and a check part once, by split.py, into split.tsv.

Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
Labelling: personal is what names a person, reaches them (e-mail, phone, extension, profile
address, postal address of a person), dates their birth, or is a number given to one person
(customer, member, policy, contract, lead, applicant, patient numbers) — and free text in which
such things appear. Staff who handled a record are persons too. Not personal: companies,
branches and suppliers with their addresses and lines, aggregates, dates of events, amounts,
statuses, products, job titles, technical fields, numbers of orders, tickets and bookings.
"""
import os
import random
import sys
import zipfile
from xml.sax.saxutils import escape

rnd = random.Random(36036)

# --- word lists ----------------------------------------------------------------------------
GIVEN_DE = ("Anna Sabine Petra Ursula Monika Karin Heike Claudia Birgit Jutta Renate Sophie Marie "
            "Lena Johanna Greta Frieda Paula Nele Ilse Gisela Hannelore Dagmar Silke Antje Imke "
            "Wiebke Mechthild Gunhild Ottilie Fenja Liv Edeltraud Roswitha Thekla Jolanda "
            "Thomas Michael Andreas Stefan Jürgen Klaus Uwe Frank Dieter Bernd Jörg Ralf Martin "
            "Florian Tobias Lukas Felix Jonas Moritz Hannes Till Malte Ole Henning Thilo Eike "
            "Bogdan Radomir Lutz Gernot Wendelin Ansgar Kemal Murat Mehmet Elif Zeynep Ayşe "
            "Agnieszka Piotr Katarzyna Dmitri Olga Giulia Luca").split()
GIVEN_EN = ("Emily Sarah Jessica Hannah Olivia Charlotte Amelia Grace Chloe Lucy Megan Rachel "
            "Fiona Niamh Siobhan Aoife Bronwyn Cerys Imogen Harriet Tamsin Morwenna Philippa "
            "Elspeth Ottoline Marigold James John David Daniel Thomas Oliver Harry George "
            "Jack William Callum Connor Rhys Owen Gareth Angus Hamish Fergus Rory Toby Rupert "
            "Crispin Peregrine Lysander Dougal Alasdair Priya Arjun Ravi Aisha Yusuf Tariq "
            "Omar Wei Kenji Chidi Ngozi Oluwaseun").split()
FAMILY_DE = ("Müller Schmidt Schneider Fischer Weber Wagner Becker Hoffmann Schulz Koch Richter "
             "Klein Wolf Neumann Schwarz Zimmermann Krüger Hartmann Lange Werner Krause Lehmann "
             "Köhler Brandt Vogt Haas Sommer Graf Jansen Kuhn Lorenz Pohl Seidel Scholz Ullrich "
             "Böttcher Dietrich Engelhardt Förster Gottschalk Hinrichs Iwersen Jacobsen "
             "Kretschmer Lüttke Mertens Nowak Ostrowski Petersen Quast Reimers Sauerland "
             "Tiedemann Uhlig Voß Wiegand Yıldırım Zielinski Aydın Öztürk Kowalski Popescu "
             "Rossi Esposito Nguyen").split()
FAMILY_EN = ("Smith Jones Taylor Brown Williams Wilson Johnson Davies Robinson Wright Thompson "
             "Evans Walker White Roberts Green Hall Wood Jackson Clarke Patel Khan Lewis "
             "Harrison Murphy O'Connor McDonald Campbell Stewart Ferguson Whitaker Holloway "
             "Pennington Ravenscroft Tremayne Fairweather Ashcombe Goodfellow Llewellyn Nwosu "
             "Okafor Singh Chen Tanaka Kowalczyk Novak").split()
STREETS_DE = ("Lindenstraße|Hauptstraße|Am Bahnhof|Gartenweg|Bergstraße|Schillerplatz|"
              "Mühlenweg|Kirchgasse|Friedrich-Ebert-Str.|Goethestr.|An der Linde|Seestraße|"
              "Ringstraße|Wiesenweg|Marktplatz|Burgstraße|Kolpingstraße|Im Grund").split("|")
STREETS_EN = ("Church Lane|Station Road|Victoria Street|Mill Road|The Crescent|Park Avenue|"
              "Green Lane|Manor Close|Kingsway|Chapel Street|Orchard Way|Queen's Road").split("|")
TOWNS_DE = ("Hamburg|München|Köln|Leipzig|Dresden|Hannover|Nürnberg|Bremen|Münster|Kiel|Ulm|"
            "Freiburg im Breisgau|Frankfurt (Oder)|Bad Homburg|Lüneburg|Erfurt|Wismar").split("|")
TOWNS_EN = ("London|Manchester|Birmingham|Glasgow|Cardiff|Belfast|Leicester|Oxford|Cambridge|"
            "Reading|Plymouth|Newcastle upon Tyne|St Albans").split("|")
MAIL_DOMAINS = ["example.com", "example.de", "post.example.org", "mailbox.example", "example.net",
                "freemail.example.de", "example.co.uk"]
COMPANY_WORDS = ["Nordstern", "Alpen", "Elbe", "Rhein", "Sonnen", "Blau", "Weser", "Kristall",
                 "Falken", "Eichen", "Silber", "Horizont"]
COMPANY_TRADES_DE = ["Logistik", "Haustechnik", "Druck", "Bau", "Elektro", "Metallbau", "Software",
                     "Reinigung", "Papier", "Verpackung"]
COMPANY_TRADES_EN = ["Logistics", "Plumbing", "Print", "Building", "Electrical", "Software",
                     "Cleaning", "Packaging", "Supplies", "Engineering"]
FORMS_DE = ["GmbH", "AG", "GmbH & Co. KG", "KG", "e.K.", "UG (haftungsbeschränkt)"]
FORMS_EN = ["Ltd", "Ltd.", "plc", "LLP", "Limited", "& Co"]


def pick(seq):
    return rnd.choice(seq)


def fold(text):
    table = str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss", "Ä": "Ae", "Ö": "Oe",
                           "Ü": "Ue", "ş": "s", "ı": "i", "ø": "o", "'": "", " ": "", "ç": "c"})
    return text.translate(table)


class Person:
    def __init__(self, lang):
        self.first = pick(GIVEN_DE if lang == "de" else GIVEN_EN)
        self.last = pick(FAMILY_DE if lang == "de" else FAMILY_EN)
        if lang == "de" and rnd.random() < 0.05:
            self.last = pick(["von", "van", "de"]) + " " + self.last
        self.lang = lang
        self.year = rnd.randint(1941, 2006)

    def full(self):
        return f"{self.first} {self.last}"

    def styled(self, style):
        if style == "full":
            return self.full()
        if style == "reversed":
            return f"{self.last}, {self.first}"
        if style == "initial":
            return f"{self.first[0]}. {self.last}"
        if style == "first":
            return self.first
        if style == "login":
            return fold(self.first[0] + self.last.split()[-1]).lower()
        if style == "short":
            return f"{self.first} {self.last[0]}."
        raise ValueError(style)

    def email(self):
        f, l = fold(self.first).lower(), fold(self.last.split()[-1]).lower()
        local = pick([f"{f}.{l}", f"{f[0]}.{l}", f"{f}{l[0]}", f"{l}{rnd.randint(1, 99)}",
                      f"{f}_{l}"])
        return f"{local}@{pick(MAIL_DOMAINS)}"

    def slug(self):
        f, l = fold(self.first).lower(), fold(self.last.split()[-1]).lower()
        return pick([f"{f}-{l}", f"{f}-{l}-{rnd.randrange(16**5):05x}", f"{f}{l}", f"{f}.{l}",
                     f"{f[0]}{l}{rnd.randint(1, 99)}"])


def phone(lang, kind="any"):
    if lang == "de":
        if kind == "mobile" or (kind == "any" and rnd.random() < 0.5):
            return pick([f"0{rnd.randint(151, 179)} {rnd.randint(1000000, 99999999)}",
                         f"+49 {rnd.randint(151, 179)} {rnd.randint(1000000, 99999999)}",
                         f"0{rnd.randint(151, 179)}-{rnd.randint(1000000, 9999999)}"])
        return pick([f"0{rnd.randint(30, 9999)} {rnd.randint(10000, 9999999)}",
                     f"0{rnd.randint(30, 999)}/{rnd.randint(100000, 9999999)}",
                     f"+49 {rnd.randint(30, 999)} {rnd.randint(100000, 9999999)}"])
    if kind == "mobile" or (kind == "any" and rnd.random() < 0.5):
        return pick([f"07{rnd.randint(100, 999)} {rnd.randint(100000, 999999)}",
                     f"+44 7{rnd.randint(100, 999)} {rnd.randint(100000, 999999)}"])
    return pick([f"0{rnd.randint(113, 199)} {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}",
                 f"020 {rnd.randint(7000, 8999)} {rnd.randint(1000, 9999)}",
                 f"+44 {rnd.randint(113, 199)} {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}"])


def company_phone(lang):
    if lang == "de":
        return pick([f"0{rnd.randint(30, 999)} {rnd.randint(1000, 99999)}-0",
                     f"+49 {rnd.randint(30, 999)} {rnd.randint(10000, 999999)}-0",
                     f"0{rnd.randint(30, 999)} {rnd.randint(100000, 9999999)}",
                     f"0800 {rnd.randint(100000, 9999999)}"])
    return pick([f"0{rnd.randint(113, 199)} {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}",
                 f"0800 {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}",
                 f"0345 {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}"])


def street(lang):
    if lang == "de":
        return f"{pick(STREETS_DE)} {rnd.randint(1, 180)}{pick(['', '', '', 'a', 'b'])}"
    return f"{rnd.randint(1, 240)} {pick(STREETS_EN)}"


def postcode(lang):
    if lang == "de":
        return f"{rnd.randint(1067, 99998):05d}"
    return (f"{pick(['SW', 'NW', 'E', 'M', 'B', 'LS', 'CF', 'EH', 'OX'])}{rnd.randint(1, 20)} "
            f"{rnd.randint(1, 9)}{pick('ABDEFGHJLNPQRSTUWXYZ')}{pick('ABDEFGHJLNPQRSTUWXYZ')}")


def town(lang):
    return pick(TOWNS_DE if lang == "de" else TOWNS_EN)


def company(lang):
    if rnd.random() < 0.3:
        founder = pick(FAMILY_DE if lang == "de" else FAMILY_EN)
        trade = pick(COMPANY_TRADES_DE if lang == "de" else COMPANY_TRADES_EN)
        name = f"{founder} {trade}"
    else:
        trade = pick(COMPANY_TRADES_DE if lang == "de" else COMPANY_TRADES_EN)
        name = f"{pick(COMPANY_WORDS)}{'-' if lang == 'de' else ' '}{trade}"
    return f"{name} {pick(FORMS_DE if lang == 'de' else FORMS_EN)}"


def date(lang, first=2019, last=2026):
    y, m, d = rnd.randint(first, last), rnd.randint(1, 12), rnd.randint(1, 28)
    if lang == "de":
        return pick([f"{d:02d}.{m:02d}.{y}", f"{y}-{m:02d}-{d:02d}"])
    return pick([f"{d:02d}/{m:02d}/{y}", f"{y}-{m:02d}-{d:02d}"])


def timestamp(first=2023, last=2026):
    return (f"{rnd.randint(first, last)}-{rnd.randint(1, 12):02d}-{rnd.randint(1, 28):02d} "
            f"{rnd.randint(0, 23):02d}:{rnd.randint(0, 59):02d}:{rnd.randint(0, 59):02d}")


def amount(low, high, lang):
    value = f"{rnd.uniform(low, high):.2f}"
    return value.replace(".", ",") if lang == "de" else value


def staff_pool(lang, size=None):
    people = [Person(lang) for _ in range(size or rnd.randint(4, 9))]
    style = pick(["full", "full", "reversed", "initial", "first", "login", "short"])
    return [p.styled(style) for p in people]


def person_id(kind):
    """Numbers given to one person, of several shapes (some with a check digit)."""
    n = rnd.randint(10000, 999999)
    if kind == "customer":
        return pick([f"K-{n}", f"KD{n:07d}", f"{n}", f"C-{rnd.randint(2015, 2026)}-{n % 100000:05d}",
                     f"{n}-{sum(int(c) for c in str(n)) % 10}"])
    if kind == "policy":
        return pick([f"VS-{n % 10000:04d}-{rnd.randint(100, 999)}-{rnd.randint(0, 9)}",
                     f"PL{n:08d}", f"{rnd.randint(10, 99)}.{n:06d}.{rnd.randint(1, 9)}"])
    if kind == "insurance":
        return f"{pick('ABCDEFGHJKLMNPRSTUVWZ')}{rnd.randint(100000000, 999999999)}"
    if kind == "contract":
        return pick([f"V{rnd.randint(2018, 2026)}-{n:06d}", f"CT-{n}", f"{n:08d}"])
    if kind == "lead":
        return pick([f"L-{n % 100000:05d}", f"LD{n}", f"{n}"])
    if kind == "member":
        return pick([f"M{n % 100000:05d}", f"{n % 100000}", f"{rnd.randint(1, 40):02d}-{n % 10000:04d}"])
    if kind == "applicant":
        return pick([f"BW-{n % 100000:05d}", f"APP{n}", f"{n}"])
    if kind == "staff":
        return pick([f"{n % 100000:05d}", f"P{n % 10000:04d}", f"MA-{n % 10000}"])
    raise ValueError(kind)


def profile_url(person):
    return pick([
        f"https://www.businessnet.example/in/{person.slug()}",
        f"https://social.example/@{person.slug().replace('-', '_')}",
        f"https://profiles.example.com/u/{person.slug()}",
        f"www.kontakte.example.de/profil/{person.slug()}",
        f"https://community.example.org/members/{person.slug()}/",
    ])


def handle(person):
    base = person.slug().replace("-", "_").replace(".", "_")[:18]
    return pick([f"@{base}", f"@{base}@social.example"])


def extension(lang):
    n = rnd.randint(100, 4999)
    if lang == "de":
        return pick([f"{n}", f"-{n}", f"Durchwahl {n}", f"App. {n}"])
    return pick([f"{n}", f"ext. {n}", f"x{n}", f"Ext {n}"])


def emergency(lang):
    p = Person(lang)
    rel = pick(["Mutter", "Vater", "Ehefrau", "Ehemann", "Schwester", "Partnerin", "Sohn"]
               if lang == "de" else ["mother", "father", "wife", "husband", "sister", "partner"])
    return pick([f"{p.full()} ({rel}), {phone(lang)}", f"{p.full()} ({rel})",
                 f"{rel.capitalize()}: {p.full()}, {phone(lang, 'mobile')}",
                 f"{p.full()}, {phone(lang)}"])


# Running text: notes, messages, comments. `density` is the share of values naming a person or
# holding contact details; the others are plain remarks.
PLAIN_DE = ["Lieferung verspätet, Gutschein angeboten", "Rechnung erneut versendet",
            "Ware beschädigt angekommen, Ersatz unterwegs", "Passwort zurückgesetzt",
            "Termin auf nächste Woche verschoben", "keine Rückmeldung bisher",
            "Zahlung eingegangen", "Vertrag läuft weiter wie gehabt", "Anfrage erledigt",
            "Unterlagen fehlen noch", "Bitte Rückruf am Vormittag", "Kunde zufrieden",
            "Gerät getauscht", "Reklamation abgelehnt, Frist überschritten", ""]
PLAIN_EN = ["Delivery delayed, voucher offered", "Invoice sent again", "Arrived damaged, "
            "replacement on its way", "Password reset", "Moved to next week", "No reply yet",
            "Payment received", "Contract continues as before", "Request closed",
            "Documents still missing", "Please call back in the morning", "Happy with the fix",
            "Device replaced", "Complaint rejected, outside the deadline", ""]


def personal_text(lang):
    p = Person(lang)
    other = Person(lang)
    if lang == "de":
        return pick([
            f"Bitte Rückruf unter {phone(lang)}",
            f"{pick(['Herr', 'Frau'])} {p.last} hat angerufen, Termin verschieben",
            f"Antwort bitte an {p.email()} schicken",
            f"An {p.first} weitergeleitet",
            f"Laut {pick(['Herrn', 'Frau'])} {p.last} ist die Lieferung unvollständig",
            f"Hallo, die Ware kam nicht an. Viele Grüße, {p.full()}",
            f"Kundin erreichbar unter {phone(lang, 'mobile')} ab 17 Uhr",
            f"Rücksprache mit {other.full()} gehalten, Gutschrift ok",
            f"Neue Adresse: {street(lang)}, {postcode(lang)} {town(lang)}",
            f"Ehemann {p.first} holt das Paket ab",
            f"Mail von {p.email()}: bitte Rechnung korrigieren",
        ])
    return pick([
        f"Please call back on {phone(lang)}",
        f"{pick(['Mr', 'Mrs', 'Ms'])} {p.last} rang, wants to rebook",
        f"Send the reply to {p.email()}",
        f"Forwarded to {p.first}",
        f"Spoke to {other.full()}, credit note approved",
        f"Hi, the parcel never arrived. Thanks, {p.full()}",
        f"Customer reachable on {phone(lang, 'mobile')} after 5pm",
        f"New address: {street(lang)}, {town(lang)} {postcode(lang)}",
        f"Her son {p.first} will collect it",
        f"Email from {p.email()}: invoice address wrong",
        f"{p.full()} asked for a callback",
    ])


def free_text(lang, density):
    if rnd.random() < density:
        return personal_text(lang)
    return pick(PLAIN_DE if lang == "de" else PLAIN_EN)


class Column:
    def __init__(self, headers, personal, cls, make):
        self.headers = headers  # (German spellings, English spellings)
        self.personal = personal
        self.cls = cls
        self.make = make


def C(de, en, personal, cls, make):
    return Column((de.split("|"), en.split("|")), personal, cls, make)


# --- families: each returns its columns for one table; rows are made by calling make(row) ---
def fam_tickets(lang):
    staff = staff_pool(lang)
    density = rnd.uniform(0.2, 0.6)
    people = {}

    def person(r):
        return people.setdefault(r, Person(lang))
    return [
        C("Ticket-Nr.|Ticket|Vorgang", "Ticket no|Ticket ID|Case", False, "ticket-number",
          lambda r: f"#{50000 + r}"),
        C("Eingang|Erstellt am|Datum", "Opened|Created|Date", False, "event-date",
          lambda r: timestamp()),
        C("Kunde|Kundenname|Name", "Customer|Customer name|Name", True, "name",
          lambda r: person(r).full()),
        C("Kd.-Nr.|Kundennummer|Kunden-ID", "Customer no|Customer ID|Account ref", True,
          "person-identifier", lambda r: person_id("customer")),
        C("Betreff|Thema", "Subject|Topic", False, "subject",
          lambda r: pick(["Lieferung fehlt", "Rechnung falsch", "Login geht nicht", "Rückgabe"]
                         if lang == "de" else ["Missing delivery", "Wrong invoice",
                                               "Cannot log in", "Return"])),
        C("Nachricht|Beschreibung|Text", "Message|Description|Details", True, "free-text",
          lambda r: free_text(lang, density)),
        C("Bearbeiter|Zuständig|Bearbeitet von", "Assignee|Assigned to|Handled by", True,
          "staff-role", lambda r: pick(staff)),
        C("Status", "Status|State", False, "status",
          lambda r: pick(["offen", "erledigt", "wartet"] if lang == "de"
                         else ["open", "closed", "pending"])),
        C("App-Version|Version", "App version|Client version", False, "technical",
          lambda r: f"{rnd.randint(1, 6)}.{rnd.randint(0, 14)}.{rnd.randint(0, 30)}"),
    ]


def fam_crm_leads(lang):
    owners = staff_pool(lang)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Lead-ID|Lead-Nr.", "Lead ID|Lead no", True, "person-identifier",
          lambda r: person_id("lead")),
        C("Angelegt|Erfasst am", "Created|Created on", False, "event-date", lambda r: date(lang)),
        C("Verantwortlich|Betreuer|Owner", "Owner|Lead owner|Responsible", True, "staff-role",
          lambda r: pick(owners)),
        C("Vorname", "First name|Given name", True, "name", lambda r: Person(lang).first),
        C("Nachname|Name", "Last name|Surname", True, "name", lambda r: Person(lang).last),
        C("Firma|Unternehmen", "Company|Organisation", False, "company",
          lambda r: company(lang)),
        C("Position|Funktion", "Job title|Position", False, "job-title",
          lambda r: pick(["Einkauf", "Geschäftsführung", "IT-Leitung", "Vertrieb"] if lang == "de"
                         else ["Buyer", "Managing Director", "Head of IT", "Sales"])),
        C("Profil|Profil-URL|Netzwerkprofil", "Profile|Profile URL|Social profile", True,
          "profile-address", lambda r: profile_url(Person(lang))),
        C("Quelle", "Source|Lead source", False, "status",
          lambda r: pick(["Messe", "Website", "Empfehlung"] if lang == "de"
                         else ["Trade fair", "Website", "Referral"])),
        C("Score|Bewertung", "Score|Rating", False, "number", lambda r: str(rnd.randint(0, 100))),
        C("Notizen|Notiz", "Notes|Note", True, "free-text", lambda r: free_text(lang, density)),
    ]


def fam_policies(lang):
    agents = staff_pool(lang)
    return [
        C("Versicherungsschein-Nr.|Police|Vertragsnummer", "Policy number|Policy no|Policy",
          True, "person-identifier", lambda r: person_id("policy")),
        C("Versicherungsnehmer|VN", "Policyholder|Insured", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Geburtsjahr|Jahrgang|Geb.-Jahr", "Year of birth|Birth year|YOB", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Tarif", "Plan|Tariff", False, "status",
          lambda r: pick(["Basis", "Komfort", "Premium"] if lang == "de"
                         else ["Basic", "Comfort", "Premium"])),
        C("Beitrag|Monatsbeitrag", "Premium|Monthly premium", False, "amount",
          lambda r: amount(8, 240, lang)),
        C("Beginn|Versicherungsbeginn", "Start|Start date", False, "event-date",
          lambda r: date(lang, 2005, 2026)),
        C("Vermittler|Betreuer|Makler", "Agent|Broker|Account manager", True, "staff-role",
          lambda r: pick(agents)),
        C("SF-Klasse|Stufe", "Class|Level", False, "number", lambda r: str(rnd.randint(0, 35))),
    ]


def fam_staff_directory(lang):
    departments = (["Vertrieb", "Einkauf", "Buchhaltung", "IT", "Lager", "Empfang"] if lang == "de"
                   else ["Sales", "Purchasing", "Accounts", "IT", "Warehouse", "Reception"])
    return [
        C("Personalnr.|MA-Nr.", "Staff no|Employee ID", True, "person-identifier",
          lambda r: person_id("staff")),
        C("Name|Mitarbeiter", "Name|Employee", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Abteilung|Bereich", "Department|Team", False, "department",
          lambda r: pick(departments)),
        C("Durchwahl|Nebenstelle|Tel. intern", "Extension|Ext.|Internal phone", True,
          "extension", lambda r: extension(lang)),
        C("Mobil|Diensthandy", "Mobile|Work mobile", True, "phone",
          lambda r: phone(lang, "mobile")),
        C("Notfallkontakt|Im Notfall", "Emergency contact|In case of emergency", True,
          "emergency-contact", lambda r: emergency(lang)),
        C("Eintritt|Eintrittsdatum", "Start date|Joined", False, "event-date",
          lambda r: date(lang, 1995, 2026)),
        C("Standort|Büro", "Location|Office", False, "place",
          lambda r: pick(TOWNS_DE if lang == "de" else TOWNS_EN)),
    ]


def fam_hotel(lang):
    clerks = staff_pool(lang)
    density = rnd.uniform(0.15, 0.4)
    return [
        C("Buchungsnr.|Reservierung", "Booking ref|Reservation", False, "booking-number",
          lambda r: f"{pick('ABCDEFGH')}{rnd.randint(100000, 999999)}"),
        C("Gast|Gastname", "Guest|Guest name", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Anreise", "Arrival|Check-in", False, "event-date", lambda r: date(lang, 2025, 2026)),
        C("Abreise", "Departure|Check-out", False, "event-date",
          lambda r: date(lang, 2025, 2026)),
        C("Zimmer", "Room", False, "number", lambda r: str(rnd.randint(101, 480))),
        C("Gebucht von|Angelegt von|Rezeption", "Booked by|Clerk|Entered by", True,
          "staff-role", lambda r: pick(clerks)),
        C("Anmerkungen|Wünsche", "Remarks|Requests", True, "free-text",
          lambda r: free_text(lang, density)),
        C("Personen|Anzahl", "Guests|Persons", False, "number", lambda r: str(rnd.randint(1, 4))),
    ]


def fam_club(lang):
    groups = (["Nord", "Süd", "Jugend", "Senioren", "Tennis", "Turnen"] if lang == "de"
              else ["North", "South", "Youth", "Seniors", "Tennis", "Rowing"])
    return [
        C("Mitgliedsnr.|Mitglieds-ID", "Member no|Membership ID", True, "person-identifier",
          lambda r: person_id("member")),
        C("Vorname", "First name|Forename", True, "name", lambda r: Person(lang).first),
        C("Name|Nachname", "Surname|Last name", True, "name", lambda r: Person(lang).last),
        C("Jahrgang|Geburtsjahr", "Year of birth|Born", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Eintrittsjahr|Mitglied seit", "Joined|Member since", False, "event-year",
          lambda r: str(rnd.randint(1978, 2026))),
        C("Beitragsklasse|Beitrag", "Fee class|Fee", False, "status",
          lambda r: pick(["A", "B", "C", "Familie"] if lang == "de"
                         else ["A", "B", "C", "Family"])),
        C("Abteilung|Gruppe", "Section|Group", False, "department", lambda r: pick(groups)),
        C("E-Mail|Mail", "Email|E-mail", True, "email", lambda r: Person(lang).email()),
    ]


def fam_applicants(lang):
    recruiters = staff_pool(lang)
    density = rnd.uniform(0.3, 0.7)
    return [
        C("Bewerber-ID|Bewerbungsnr.", "Applicant ID|Application no", True, "person-identifier",
          lambda r: person_id("applicant")),
        C("Name|Bewerber", "Full name|Candidate", True, "name", lambda r: Person(lang).full()),
        C("E-Mail", "Email|Email address", True, "email", lambda r: Person(lang).email()),
        C("Stelle|Position", "Role|Position", False, "job-title",
          lambda r: pick(["Buchhaltung", "Entwicklung", "Lager", "Vertrieb"] if lang == "de"
                         else ["Accounts", "Development", "Warehouse", "Sales"])),
        C("Recruiter|Ansprechpartner intern|Betreut von", "Recruiter|Hiring manager|Handled by",
          True, "staff-role", lambda r: pick(recruiters)),
        C("Profil|Online-Profil", "Profile|Online profile", True, "profile-address",
          lambda r: profile_url(Person(lang))),
        C("Geburtsjahr|Jahrgang", "Year of birth|Birth year", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Status|Stand", "Stage|Status", False, "status",
          lambda r: pick(["Eingang", "Gespräch", "Absage", "Zusage"] if lang == "de"
                         else ["Received", "Interview", "Rejected", "Offer"])),
        C("Gesprächsnotizen|Eindruck", "Interview notes|Feedback", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_work_orders(lang):
    technicians = staff_pool(lang)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Auftrag|Auftragsnr.", "Job no|Work order", False, "order-number",
          lambda r: f"WO-{70000 + r}"),
        C("Kundennr.|Kunden-Nr.", "Customer no|Account no", True, "person-identifier",
          lambda r: person_id("customer")),
        C("Kunde|Auftraggeber", "Customer|Client", True, "name", lambda r: Person(lang).full()),
        C("Einsatzort|Anschrift", "Site address|Address", True, "address",
          lambda r: f"{street(lang)}, {postcode(lang)} {town(lang)}" if lang == "de"
          else f"{street(lang)}, {town(lang)} {postcode(lang)}"),
        C("Techniker|Monteur", "Technician|Engineer", True, "staff-role",
          lambda r: pick(technicians)),
        C("Termin", "Appointment|Visit", False, "event-date", lambda r: date(lang, 2025, 2026)),
        C("Gerät|Modell", "Device|Model", False, "product",
          lambda r: pick(["Therme X200", "Wärmepumpe WP9", "Router R7", "Zähler Z3"])),
        C("Firmware|FW-Stand", "Firmware|FW version", False, "technical",
          lambda r: f"{rnd.randint(1, 9)}.{rnd.randint(0, 20)}.{rnd.randint(0, 9)}."
                    f"{rnd.randint(256, 9999)}"),
        C("Seriennr.|Seriennummer", "Serial no|Serial number", False, "technical",
          lambda r: f"SN{rnd.randint(10**9, 10**10 - 1)}"),
        C("Bemerkung|Hinweis", "Remark|Note", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_patients(lang):
    doctors = staff_pool(lang, 5)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Datum", "Date", False, "event-date", lambda r: date(lang, 2025, 2026)),
        C("Uhrzeit|Zeit", "Time|Slot", False, "time",
          lambda r: f"{rnd.randint(8, 18):02d}:{pick(['00', '15', '30', '45'])}"),
        C("Patient|Patientin|Name", "Patient|Name", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Versichertennr.|KV-Nummer", "Insurance no|Member number", True, "person-identifier",
          lambda r: person_id("insurance")),
        C("Behandler|Ärztin/Arzt|Therapeut", "Clinician|Seen by|Therapist", True, "staff-role",
          lambda r: pick(doctors)),
        C("Raum|Zimmer", "Room", False, "number", lambda r: f"R{rnd.randint(1, 12)}"),
        C("Notiz|Hinweis", "Note|Comment", True, "free-text", lambda r: free_text(lang, density)),
    ]


def fam_contracts(lang):
    managers = staff_pool(lang)
    density = rnd.uniform(0.15, 0.4)
    return [
        C("Vertragsnr.|Vertrag", "Contract no|Contract", True, "person-identifier",
          lambda r: person_id("contract")),
        C("Kunde|Vertragspartner", "Customer|Account holder", True, "name",
          lambda r: Person(lang).full()),
        C("Tarif|Produkt", "Tariff|Product", False, "status",
          lambda r: pick(["Strom Öko", "Gas Fix", "Strom Basis"] if lang == "de"
                         else ["Green Power", "Fixed Gas", "Standard"])),
        C("Beginn", "Start", False, "event-date", lambda r: date(lang, 2015, 2026)),
        C("Monatlich|Abschlag", "Monthly|Instalment", False, "amount",
          lambda r: amount(20, 180, lang)),
        C("Kundenbetreuer|Zuständige(r)|Sachbearbeitung", "Account manager|Responsible|Clerk",
          True, "staff-role", lambda r: pick(managers)),
        C("Kommentar|Vermerk", "Comment|Memo", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_course(lang):
    classes = ["5a", "5b", "6a", "6c", "7b", "Kurs 1", "Kurs 2"]
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Teilnehmer-Nr.|TN-Nr.", "Student no|Pupil ID", True, "person-identifier",
          lambda r: person_id("member")),
        C("Name|Schüler/in", "Name|Pupil", True, "name", lambda r: Person(lang).full()),
        C("Erziehungsberechtigte(r)|Eltern", "Parent/guardian|Guardian", True,
          "emergency-contact", lambda r: Person(lang).full()),
        C("Telefon Eltern|Notfallnummer", "Guardian phone|Emergency number", True, "phone",
          lambda r: phone(lang)),
        C("Klasse|Kurs", "Class|Form", False, "department", lambda r: pick(classes)),
        C("Jahrgang|Geburtsjahr", "Year of birth|Born", True, "year-of-birth",
          lambda r: str(rnd.randint(2008, 2016))),
        C("Bemerkungen|Hinweise", "Remarks|Notes", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_community(lang):
    return [
        C("Handle|Nutzerkennung", "Handle|Username", True, "profile-address",
          lambda r: handle(Person(lang))),
        C("Profil|Profil-Link", "Profile|Profile link", True, "profile-address",
          lambda r: profile_url(Person(lang))),
        C("Anzeigename", "Display name", True, "name", lambda r: Person(lang).full()),
        C("Beigetreten|Registriert", "Joined|Signed up", False, "event-date",
          lambda r: date(lang, 2012, 2026)),
        C("Beiträge", "Posts", False, "number", lambda r: str(rnd.randint(0, 4000))),
        C("Follower", "Followers", False, "number", lambda r: str(rnd.randint(0, 90000))),
        C("Letzter Login|Zuletzt angemeldet", "Last login|Last seen", False, "technical",
          lambda r: timestamp(2025, 2026)),
        C("Client-Version|App", "Client version|App build", False, "technical",
          lambda r: f"{rnd.randint(2, 9)}.{rnd.randint(0, 40)}.{rnd.randint(0, 9)}"),
    ]


def fam_call_log(lang):
    agents = staff_pool(lang)
    density = rnd.uniform(0.3, 0.6)
    return [
        C("Zeitpunkt|Beginn", "Time|Started", False, "event-date", lambda r: timestamp()),
        C("Anrufer|Rufnummer", "Caller|Caller number", True, "phone", lambda r: phone(lang)),
        C("Agent|Mitarbeiter|Angenommen von", "Agent|Taken by|Operator", True, "staff-role",
          lambda r: pick(agents)),
        C("Nebenstelle|Durchwahl", "Extension|Line", True, "extension", lambda r: extension(lang)),
        C("Dauer", "Duration", False, "number",
          lambda r: f"{rnd.randint(0, 40):02d}:{rnd.randint(0, 59):02d}"),
        C("Thema|Anliegen", "Topic|Reason", False, "subject",
          lambda r: pick(["Rechnung", "Umzug", "Störung", "Kündigung"] if lang == "de"
                         else ["Billing", "Moving", "Fault", "Cancellation"])),
        C("Gesprächsnotiz|Notiz", "Call notes|Summary", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_events(lang):
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Anmeldung|Anmelde-Nr.", "Registration|Reg no", False, "booking-number",
          lambda r: f"A-{3000 + r}"),
        C("Teilnehmer|Teilnehmende", "Attendee|Participant", True, "name",
          lambda r: Person(lang).full()),
        C("E-Mail", "Email", True, "email", lambda r: Person(lang).email()),
        C("Begleitperson|Begleitung", "Guest|Plus one", True, "name",
          lambda r: Person(lang).full() if rnd.random() < 0.6 else ""),
        C("Essen|Menü", "Meal|Menu", False, "status",
          lambda r: pick(["vegetarisch", "vegan", "Fleisch", "Fisch"] if lang == "de"
                         else ["vegetarian", "vegan", "meat", "fish"])),
        C("Anmerkung", "Comment|Remarks", True, "free-text", lambda r: free_text(lang, density)),
        C("Ticket|Kategorie", "Ticket|Category", False, "status",
          lambda r: pick(["Standard", "Ermäßigt", "VIP"] if lang == "de"
                         else ["Standard", "Concession", "VIP"])),
    ]


def fam_mail_export(lang):
    density = rnd.uniform(0.4, 0.8)

    def addr(r):
        p = Person(lang)
        return pick([f"{p.full()} <{p.email()}>", p.email()])
    return [
        C("Von|Absender", "From|Sender", True, "email", addr),
        C("An|Empfänger", "To|Recipient", True, "email", addr),
        C("Betreff", "Subject", False, "subject",
          lambda r: pick(["Ihre Bestellung", "Rechnung Januar", "Termin", "Rückfrage"]
                         if lang == "de" else ["Your order", "January invoice", "Appointment",
                                               "Question"])),
        C("Gesendet|Datum", "Sent|Date", False, "event-date", lambda r: timestamp()),
        C("Nachricht|Inhalt", "Body|Message", True, "free-text",
          lambda r: free_text(lang, density)),
        C("Anhänge|Anlagen", "Attachments|Files", False, "technical",
          lambda r: pick(["", "rechnung.pdf", "foto.jpg", "vertrag.pdf", ""])),
    ]


def fam_loans(lang):
    advisors = staff_pool(lang)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Antragsnr.|Antrag", "Application no|Application", True, "person-identifier",
          lambda r: person_id("applicant")),
        C("Antragsteller|Kreditnehmer", "Applicant|Borrower", True, "name",
          lambda r: Person(lang).styled(pick(["full", "reversed"]))),
        C("Geburtsjahr|Jahrgang", "Birth year|Year of birth", True, "year-of-birth",
          lambda r: str(Person(lang).year)),
        C("Betrag|Kreditsumme", "Amount|Loan amount", False, "amount",
          lambda r: amount(1000, 60000, lang)),
        C("Laufzeit (Monate)|Laufzeit", "Term (months)|Term", False, "number",
          lambda r: str(pick([12, 24, 36, 48, 60, 84]))),
        C("Berater|Bearbeitet durch", "Adviser|Processed by", True, "staff-role",
          lambda r: pick(advisors)),
        C("Entscheidung", "Decision", False, "status",
          lambda r: pick(["genehmigt", "abgelehnt", "offen"] if lang == "de"
                         else ["approved", "declined", "open"])),
        C("Notizen", "Notes", True, "free-text", lambda r: free_text(lang, density)),
    ]


def fam_parcels(lang):
    drivers = staff_pool(lang)
    density = rnd.uniform(0.2, 0.5)
    return [
        C("Sendungsnr.|Sendung", "Tracking no|Parcel", False, "order-number",
          lambda r: f"00{rnd.randint(10**15, 10**16 - 1)}"),
        C("Empfänger", "Recipient|Addressee", True, "name", lambda r: Person(lang).full()),
        C("Straße|Adresse", "Street|Address line", True, "address", lambda r: street(lang)),
        C("PLZ", "Postcode", True, "address", lambda r: postcode(lang)),
        C("Ort", "Town|City", True, "address", lambda r: town(lang)),
        C("Fahrer|Zusteller", "Driver|Courier", True, "staff-role", lambda r: pick(drivers)),
        C("Zugestellt|Zustellung", "Delivered|Delivered at", False, "event-date",
          lambda r: timestamp(2025, 2026)),
        C("Zustellhinweis|Vermerk", "Delivery note|Remark", True, "free-text",
          lambda r: free_text(lang, density)),
    ]


def fam_donors(lang):
    return [
        C("Spendernr.|Spender-ID", "Donor no|Supporter ID", True, "person-identifier",
          lambda r: person_id("member")),
        C("Anrede", "Title|Salutation", True, "attribute",
          lambda r: pick(["Frau", "Herr"] if lang == "de" else ["Mrs", "Mr", "Ms"])),
        C("Name|Spender", "Name|Donor", True, "name", lambda r: Person(lang).full()),
        C("Betrag", "Amount|Gift", False, "amount", lambda r: amount(5, 500, lang)),
        C("Jahrgang", "Year of birth", True, "year-of-birth", lambda r: str(Person(lang).year)),
        C("Quittung|Zuwendungsbestätigung", "Receipt sent|Gift aid", False, "status",
          lambda r: pick(["ja", "nein"] if lang == "de" else ["yes", "no"])),
        C("Aktion|Kampagne", "Campaign|Appeal", False, "status",
          lambda r: pick(["Weihnachten", "Frühjahr", "Nothilfe"] if lang == "de"
                         else ["Christmas", "Spring", "Emergency"])),
    ]


def fam_gym(lang):
    trainers = staff_pool(lang, 4)
    return [
        C("Mitglied|Mitgl.-Nr.", "Member|Member ID", True, "person-identifier",
          lambda r: person_id("member")),
        C("Name", "Name", True, "name", lambda r: Person(lang).full()),
        C("Check-in", "Check-in|Visited", False, "event-date", lambda r: timestamp(2025, 2026)),
        C("Studio|Filiale", "Club|Site", False, "place", lambda r: town(lang)),
        C("Trainer|Betreut durch", "Trainer|Coach", True, "staff-role",
          lambda r: pick(trainers)),
        C("Tarif|Vertrag", "Plan|Membership", False, "status",
          lambda r: pick(["Basic", "Premium", "Flex"])),
    ]


def fam_rentals(lang):
    clerks = staff_pool(lang)
    return [
        C("Mietvertrag|Vertragsnr.", "Rental agreement|Agreement no", True, "person-identifier",
          lambda r: person_id("contract")),
        C("Mieter|Kunde", "Renter|Hirer", True, "name", lambda r: Person(lang).full()),
        C("Abholung|Station", "Pick-up branch|Branch", False, "place", lambda r: town(lang)),
        C("Von", "From", False, "event-date", lambda r: date(lang, 2025, 2026)),
        C("Bis", "Until|To", False, "event-date", lambda r: date(lang, 2025, 2026)),
        C("Ausgegeben von|Mitarbeiter", "Issued by|Clerk", True, "staff-role",
          lambda r: pick(clerks)),
        C("km", "Miles|Mileage", False, "number", lambda r: str(rnd.randint(20, 3000))),
    ]


def fam_b2b_contacts(lang):
    return [
        C("Firma", "Company", False, "company", lambda r: company(lang)),
        C("Kundennr.", "Account no", False, "company-identifier",
          lambda r: f"{rnd.randint(20000, 29999)}"),
        C("Zentrale|Telefon Zentrale", "Switchboard|Main phone", False, "company-phone",
          lambda r: company_phone(lang)),
        C("Ansprechpartner|Kontakt", "Contact|Contact person", True, "name",
          lambda r: Person(lang).full()),
        C("E-Mail Kontakt|E-Mail", "Contact email|Email", True, "email",
          lambda r: Person(lang).email()),
        C("Durchwahl|Direkt", "Direct line|Direct dial", True, "phone", lambda r: phone(lang)),
        C("Branche", "Sector|Industry", False, "department",
          lambda r: pick(["Handel", "Bau", "IT", "Logistik"] if lang == "de"
                         else ["Retail", "Construction", "IT", "Logistics"])),
    ]


# --- tables not about persons --------------------------------------------------------------
def role_mail(domain_word, lang):
    local = pick(["info", "kontakt", "service", "filiale", "vertrieb", "office", "bestellung"]
                 if lang == "de" else ["info", "hello", "sales", "office", "enquiries", "orders",
                                       "support"])
    return f"{local}@{domain_word.lower()}.example.{'de' if lang == 'de' else 'co.uk'}"


def fam_branches(lang):
    with_manager = rnd.random() < 0.5
    towns = {}

    def branch_town(r):
        return towns.setdefault(r, town(lang))
    columns = [
        C("Filiale|Standort|Niederlassung", "Branch|Store|Office", False, "company",
          lambda r: f"{pick(['Filiale', 'Niederlassung']) if lang == 'de' else 'Branch'} "
                    f"{branch_town(r)}"),
        C("Straße|Anschrift", "Street|Address", False, "company-address", lambda r: street(lang)),
        C("PLZ", "Postcode", False, "company-address", lambda r: postcode(lang)),
        C("Ort|Stadt", "Town|City", False, "company-address", branch_town),
        C("Telefon", "Phone|Telephone", False, "company-phone", lambda r: company_phone(lang)),
        C("Fax|Telefax", "Fax", False, "company-phone", lambda r: company_phone(lang)),
        C("E-Mail", "Email", False, "company-email",
          lambda r: role_mail(pick(COMPANY_WORDS), lang)),
        C("Öffnungszeiten", "Opening hours", False, "status",
          lambda r: pick(["Mo–Fr 8–18", "Mo–Sa 9–20", "Di–Fr 10–18"] if lang == "de"
                         else ["Mon–Fri 8–6", "Mon–Sat 9–8", "Tue–Fri 10–6"])),
    ]
    if with_manager:
        columns.append(C("Filialleitung|Leitung", "Manager|Branch manager", True, "name",
                         lambda r: Person(lang).full()))
    return columns


def fam_suppliers(lang):
    return [
        C("Lieferant", "Supplier|Vendor", False, "company", lambda r: company(lang)),
        C("Lieferantennr.|Kreditor", "Supplier no|Vendor ID", False, "company-identifier",
          lambda r: f"L{rnd.randint(70000, 79999)}"),
        C("Anschrift|Adresse", "Address", False, "company-address",
          lambda r: f"{street(lang)}, {postcode(lang)} {town(lang)}" if lang == "de"
          else f"{street(lang)}, {town(lang)} {postcode(lang)}"),
        C("Telefon|Tel.", "Phone|Tel", False, "company-phone", lambda r: company_phone(lang)),
        C("Hotline|Service-Hotline", "Hotline|Service line", False, "company-phone",
          lambda r: pick(["0800 " + str(rnd.randint(100000, 999999)),
                          "0180 6 " + str(rnd.randint(100000, 999999))])),
        C("Bestell-E-Mail|E-Mail", "Order email|Email", False, "company-email",
          lambda r: role_mail(pick(COMPANY_WORDS), lang)),
        C("USt-IdNr.", "VAT no", False, "company-identifier",
          lambda r: f"DE{rnd.randint(100000000, 999999999)}" if lang == "de"
          else f"GB{rnd.randint(100000000, 999999999)}"),
        C("Zahlungsziel", "Payment terms", False, "status",
          lambda r: pick(["14 Tage", "30 Tage netto"] if lang == "de" else ["14 days", "net 30"])),
    ]


def fam_city_aggregates(lang):
    seen = set()

    def unique_postcode(r):
        while True:
            p = postcode(lang)
            if p not in seen:
                seen.add(p)
                return p
    return [
        C("PLZ|Postleitzahl", "Postcode|Postal district", False, "aggregate-key",
          unique_postcode),
        C("Ort|Stadt", "Town|City", False, "aggregate-key", lambda r: town(lang)),
        C("Kunden|Anzahl Kunden", "Customers|Customer count", False, "number",
          lambda r: str(rnd.randint(3, 4000))),
        C("Umsatz|Umsatz (EUR)", "Revenue|Sales (GBP)", False, "amount",
          lambda r: amount(100, 900000, lang)),
        C("Anteil|Anteil %", "Share|Share %", False, "number",
          lambda r: amount(0, 12, lang)),
        C("Ø Alter|Durchschnittsalter", "Average age|Mean age", False, "number",
          lambda r: amount(24, 61, lang)),
    ]


def fam_region_sales(lang):
    towns = list(TOWNS_DE if lang == "de" else TOWNS_EN)
    rnd.shuffle(towns)
    return [
        C("Stadt|Ort", "City|Town", False, "aggregate-key", lambda r: towns[r % len(towns)]),
        C("Region|Bundesland", "Region|County", False, "place",
          lambda r: pick(["Nord", "Süd", "West", "Ost"] if lang == "de"
                         else ["North", "South", "West", "East"])),
        C("Bestellungen", "Orders", False, "number", lambda r: str(rnd.randint(10, 9000))),
        C("Umsatz", "Revenue", False, "amount", lambda r: amount(1000, 400000, lang)),
        C("Retouren", "Returns", False, "number", lambda r: str(rnd.randint(0, 400))),
        C("Ø Warenkorb", "Avg basket", False, "amount", lambda r: amount(20, 140, lang)),
    ]


def fam_devices(lang):
    return [
        C("Geräte-ID|Inventarnr.", "Device ID|Asset tag", False, "technical",
          lambda r: f"DEV-{rnd.randint(1000, 9999)}"),
        C("Hostname|Rechnername", "Hostname|Host", False, "technical",
          lambda r: f"{pick(['ws', 'lt', 'srv', 'prn'])}-{rnd.randint(100, 999)}"),
        C("Modell", "Model", False, "product",
          lambda r: pick(["ThinBook 14", "Desk Mini 3", "Printer P4", "Switch 24"])),
        C("Firmware|BIOS", "Firmware|BIOS version", False, "technical",
          lambda r: pick([f"{rnd.randint(1, 4)}.{rnd.randint(0, 30)}.{rnd.randint(0, 9)}."
                          f"{rnd.randint(256, 4000)}",
                          f"v{rnd.randint(1, 9)}.{rnd.randint(0, 20)}.{rnd.randint(0, 99)}",
                          f"{rnd.randint(1, 3)}.{rnd.randint(0, 9)}.{rnd.randint(0, 9)}"])),
        C("Letzter Login|Letzte Anmeldung", "Last login|Last logon", False, "technical",
          lambda r: timestamp(2025, 2026)),
        C("Zuletzt gesehen", "Last seen", False, "technical", lambda r: timestamp(2025, 2026)),
        C("Raum|Standort", "Room|Location", False, "place",
          lambda r: f"{pick(['Raum', 'R.']) if lang == 'de' else 'Room'} "
                    f"{rnd.randint(0, 4)}.{rnd.randint(1, 40):02d}"),
        C("Status", "Status", False, "status", lambda r: pick(["aktiv", "Lager", "defekt"]
                                                              if lang == "de" else
                                                              ["active", "stock", "broken"])),
    ]


def fam_fleet_tech(lang):
    return [
        C("Fahrzeug|Modell", "Vehicle|Model", False, "product",
          lambda r: pick(["Transporter T6", "Kombi K3", "Kastenwagen KW2", "E-Van 40"])),
        C("FIN|Fahrgestellnr.", "VIN|Chassis no", False, "technical",
          lambda r: "W" + "".join(pick("ABCDEFGHJKLMNPRSTUVWXYZ0123456789") for _ in range(16))),
        C("Erstzulassung|EZ", "First registration|Registration date", False, "event-date",
          lambda r: date(lang, 2008, 2025)),
        C("Kilometerstand|km-Stand", "Mileage|Odometer", False, "number",
          lambda r: str(rnd.randint(500, 280000))),
        C("Nächste HU|HU fällig", "Next MOT|MOT due", False, "event-date",
          lambda r: date(lang, 2026, 2028)),
        C("Kraftstoff", "Fuel", False, "status",
          lambda r: pick(["Diesel", "Benzin", "Elektro"] if lang == "de"
                         else ["Diesel", "Petrol", "Electric"])),
        C("Standort|Depot", "Depot|Location", False, "place", lambda r: town(lang)),
    ]


def fam_releases(lang):
    notes = (["Absturz beim Öffnen großer Dateien behoben", "Neue Exportoptionen",
              "Übersetzungen ergänzt", "Schnellere Suche", "Sicherheitsupdate"] if lang == "de"
             else ["Fixed a crash when opening large files", "New export options",
                   "Translations added", "Faster search", "Security update"])
    return [
        C("Version", "Version|Release", False, "technical",
          lambda r: f"{r // 10 + 1}.{r % 10}.{rnd.randint(0, 5)}"),
        C("Build", "Build", False, "technical", lambda r: str(10000 + r * 7)),
        C("Veröffentlicht|Datum", "Released|Date", False, "event-date",
          lambda r: date(lang, 2015, 2026)),
        C("Downloads", "Downloads", False, "number", lambda r: str(rnd.randint(100, 900000))),
        C("Prüfsumme|SHA-256", "Checksum|SHA-256", False, "technical",
          lambda r: "".join(pick("0123456789abcdef") for _ in range(16))),
        C("Änderungen|Hinweise", "Changes|Notes", False, "plain-text", lambda r: pick(notes)),
    ]


def fam_catalogue(lang):
    descriptions = (["Robuste Trinkflasche aus Edelstahl, 0,75 l", "Leichte Stirnlampe mit drei "
                     "Leuchtstufen", "Notizbuch mit festem Einband, 192 Seiten", "Kaffeebecher "
                     "aus Steingut, spülmaschinenfest", "Rucksack mit Laptopfach, 24 l"]
                    if lang == "de" else
                    ["Sturdy steel water bottle, 750 ml", "Light head torch with three levels",
                     "Hardback notebook, 192 pages", "Stoneware mug, dishwasher safe",
                     "Backpack with laptop sleeve, 24 l"])
    return [
        C("Artikelnr.|SKU", "SKU|Item no", False, "technical",
          lambda r: f"{rnd.randint(100000, 999999)}"),
        C("Bezeichnung|Artikel", "Product|Item", False, "product",
          lambda r: pick(["Trinkflasche", "Stirnlampe", "Notizbuch", "Becher", "Rucksack"])),
        C("Beschreibung", "Description", False, "plain-text", lambda r: pick(descriptions)),
        C("Preis", "Price", False, "amount", lambda r: amount(3, 120, lang)),
        C("EAN|GTIN", "EAN|Barcode", False, "technical",
          lambda r: str(rnd.randint(4000000000000, 4099999999999))),
        C("Hersteller", "Manufacturer|Brand", False, "company", lambda r: company(lang)),
        C("Hersteller-Hotline|Service", "Manufacturer hotline|Service line", False,
          "company-phone", lambda r: company_phone(lang)),
    ]


def fam_app_sessions(lang):
    return [
        C("Sitzung|Session-ID", "Session|Session ID", False, "technical",
          lambda r: "".join(pick("0123456789abcdef") for _ in range(12))),
        C("Beginn|Start", "Started|Start", False, "technical", lambda r: timestamp(2025, 2026)),
        C("Ereignis", "Event", False, "status",
          lambda r: pick(["app_open", "export", "settings", "crash"])),
        C("App-Version", "App version", False, "technical",
          lambda r: f"{rnd.randint(1, 5)}.{rnd.randint(0, 12)}.{rnd.randint(0, 9)}"),
        C("OS-Version|System", "OS version|OS", False, "technical",
          lambda r: pick(["14.4.1", "10.0.22631", "6.8.0", "17.2"])),
        C("Letzter Login|Vorheriger Login", "Last login|Previous login", False, "technical",
          lambda r: timestamp(2024, 2026)),
        C("Dauer (s)|Dauer", "Duration (s)|Seconds", False, "number",
          lambda r: str(rnd.randint(1, 4000))),
    ]


def fam_age_statistics(lang):
    return [
        C("Altersgruppe|Alter", "Age group|Age band", False, "aggregate-key",
          lambda r: pick(["18–24", "25–34", "35–44", "45–54", "55–64", "65+"])),
        C("PLZ-Bereich|PLZ-Gebiet", "Postcode area|Area", False, "aggregate-key",
          lambda r: f"{rnd.randint(0, 9)}{rnd.randint(0, 9)}xxx" if lang == "de"
          else pick(["SW", "NW", "LS", "M", "B", "EH", "CF"])),
        C("Fälle|Anzahl", "Cases|Count", False, "number", lambda r: str(rnd.randint(0, 900))),
        C("Anteil", "Share", False, "number", lambda r: amount(0, 40, lang)),
        C("Jahr", "Year", False, "event-year", lambda r: str(rnd.randint(2015, 2025))),
    ]


def fam_hotlines(lang):
    return [
        C("Service|Bereich", "Service|Department", False, "department",
          lambda r: pick(["Störung", "Rechnung", "Umzug", "Technik", "Vertrieb"] if lang == "de"
                         else ["Faults", "Billing", "Moving", "Technical", "Sales"])),
        C("Hotline|Rufnummer", "Hotline|Number", False, "company-phone",
          lambda r: company_phone(lang)),
        C("Erreichbar|Zeiten", "Hours|Open", False, "status",
          lambda r: pick(["Mo–Fr 8–20", "24/7", "Mo–Sa 9–17"])),
        C("E-Mail", "Email", False, "company-email",
          lambda r: role_mail(pick(COMPANY_WORDS), lang)),
        C("Kosten|Preis/Min.", "Cost|Per minute", False, "status",
          lambda r: pick(["kostenlos", "14 ct/Min.", "Ortstarif"] if lang == "de"
                         else ["free", "7p/min", "local rate"])),
    ]


def fam_stock(lang):
    return [
        C("Artikel", "Item", False, "product",
          lambda r: pick(["Schrauben M6", "Dübel 8 mm", "Kabelbinder", "Klebeband"] if lang == "de"
                         else ["Screws M6", "Wall plugs 8 mm", "Cable ties", "Tape"])),
        C("Lagerplatz|Fach", "Bin|Location", False, "technical",
          lambda r: f"{pick('ABCDEF')}-{rnd.randint(1, 30):02d}-{rnd.randint(1, 6)}"),
        C("Bestand|Menge", "Qty|On hand", False, "number", lambda r: str(rnd.randint(0, 5000))),
        C("Inventur|Gezählt am", "Counted|Last count", False, "event-date",
          lambda r: date(lang, 2024, 2026)),
        C("Charge|Los", "Lot|Batch", False, "technical",
          lambda r: f"{rnd.randint(2024, 2026)}{rnd.randint(1, 52):02d}-{rnd.randint(1, 99)}"),
        C("Bemerkung", "Remark", False, "plain-text",
          lambda r: pick(["", "Karton beschädigt", "nachbestellen", "", "Restposten"] if lang == "de"
                         else ["", "box damaged", "reorder", "", "end of line"])),
    ]


FAMILIES = {
    "tickets": fam_tickets, "crm_leads": fam_crm_leads, "policies": fam_policies,
    "staff_directory": fam_staff_directory, "hotel": fam_hotel, "club": fam_club,
    "applicants": fam_applicants, "work_orders": fam_work_orders, "patients": fam_patients,
    "contracts": fam_contracts, "course": fam_course, "community": fam_community,
    "call_log": fam_call_log, "events": fam_events, "mail_export": fam_mail_export,
    "loans": fam_loans, "parcels": fam_parcels, "donors": fam_donors, "gym": fam_gym,
    "rentals": fam_rentals, "b2b_contacts": fam_b2b_contacts,
    "branches": fam_branches, "suppliers": fam_suppliers, "city_aggregates": fam_city_aggregates,
    "region_sales": fam_region_sales, "devices": fam_devices, "fleet_tech": fam_fleet_tech,
    "releases": fam_releases, "catalogue": fam_catalogue, "app_sessions": fam_app_sessions,
    "age_statistics": fam_age_statistics, "hotlines": fam_hotlines, "stock": fam_stock,
}

FORMATS = ["csv", "tsv", "txt", "xlsx"]


def column_letter(index):
    letters = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def write_delimited(path, rows, delimiter):
    def quoted(cell):
        if any(c in cell for c in (delimiter, '"', "\n", "\r")):
            return '"' + cell.replace('"', '""') + '"'
        return cell
    with open(path, "w", encoding="utf-8", newline="") as fh:
        for row in rows:
            fh.write(delimiter.join(quoted(c) for c in row) + "\r\n")


def write_xlsx(path, rows, sheet_name):
    """A plain workbook written here with the standard library (no reader of ours involved):
    shared strings for text, numbers as numbers."""
    strings, index = [], {}

    def cell_xml(ref, value):
        if value == "":
            return ""
        if value.isdigit() and len(value) < 12 and not value.startswith("0"):
            return f'<c r="{ref}"><v>{value}</v></c>'
        if value not in index:
            index[value] = len(strings)
            strings.append(value)
        return f'<c r="{ref}" t="s"><v>{index[value]}</v></c>'
    sheet_rows = []
    for r, row in enumerate(rows, start=1):
        cells = "".join(cell_xml(f"{column_letter(c)}{r}", v) for c, v in enumerate(row))
        sheet_rows.append(f'<row r="{r}">{cells}</row>')
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
             f'<sheetData>{"".join(sheet_rows)}</sheetData></worksheet>')
    shared = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
              f'count="{len(strings)}" uniqueCount="{len(strings)}">'
              + "".join(f'<si><t xml:space="preserve">{escape(s)}</t></si>' for s in strings)
              + "</sst>")
    main = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    parts = {
        "[Content_Types].xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.'
            'relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>'
            '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-'
            'officedocument.spreadsheetml.sheet.main+xml"/>'
            '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.'
            'openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
            '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.'
            'openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>',
        "_rels/.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{main}/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>',
        "xl/workbook.xml":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
            f'xmlns:r="{main}"><sheets><sheet name="{escape(sheet_name)}" sheetId="1" '
            'r:id="rId1"/></sheets></workbook>',
        "xl/_rels/workbook.xml.rels":
            '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{main}/worksheet" Target="worksheets/sheet1.xml"/>'
            f'<Relationship Id="rId2" Type="{main}/sharedStrings" Target="sharedStrings.xml"/>'
            '</Relationships>',
        "xl/worksheets/sheet1.xml": sheet,
        "xl/sharedStrings.xml": shared,
    }
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text)


def variants():
    """Three tables per family: with a header row as text, without one as text, and a
    workbook with or without one; languages and formats drawn at random."""
    for family in FAMILIES:
        langs = ["de", "en"]
        rnd.shuffle(langs)
        text_formats = ["csv", "tsv", "txt"]
        yield family, langs[0], True, pick(text_formats)
        yield family, langs[1], False, pick(text_formats)
        yield family, pick(["de", "en"]), rnd.random() < 0.6, "xlsx"


def main():
    main_into(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))


def write_part(out_dir, families, part):
    """For a later part's generator: writes the tables of `families` and their labels into
    `out_dir`, and a split.tsv that puts every one of them into `part`."""
    FAMILIES.clear()
    FAMILIES.update(families)
    main_into(out_dir)
    with open(os.path.join(out_dir, "labels.tsv"), encoding="utf-8") as fh:
        files = []
        for line in fh:
            if not line.startswith("#") and line.split("\t")[0] not in files:
                files.append(line.split("\t")[0])
    with open(os.path.join(out_dir, "split.tsv"), "w", encoding="utf-8") as fh:
        fh.write("# file\tfamily\tpart\n")
        for f in files:
            fh.write(f"{f}\t{f.rsplit('.', 1)[0].rsplit('_', 2)[0]}\t{part}\n")


def main_into(out_dir):
    labels = ["# file\theader\tcolumn\tpersonal\tclass"]
    counter = {}
    for family, lang, header, fmt in variants():
        columns = FAMILIES[family](lang)
        rows_count = rnd.randint(30, 160)
        body = [[col.make(r) for col in columns] for r in range(rows_count)]
        headers = [pick(col.headers[0 if lang == "de" else 1]) for col in columns]
        rows = ([headers] if header else []) + body
        n = counter.get(family, 0)
        counter[family] = n + 1
        file_name = f"{family}_{lang}_{n}.{fmt}"
        path = os.path.join(out_dir, file_name)
        if fmt == "xlsx":
            write_xlsx(path, rows, "Tabelle1" if lang == "de" else "Sheet1")
        else:
            write_delimited(path, rows, {"csv": ";" if lang == "de" else ",", "tsv": "\t",
                                         "txt": pick([";", "\t", "|"])}[fmt])
        for c, col in enumerate(columns):
            labels.append("\t".join([file_name, "header" if header else "no-header",
                                     column_letter(c), "yes" if col.personal else "no", col.cls]))
    with open(os.path.join(out_dir, "labels.tsv"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(labels) + "\n")


if __name__ == "__main__":
    main()
