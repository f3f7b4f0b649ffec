#!/usr/bin/env python3
"""Writes the labelled corpus for the personal-data hint test: invented tables of many kinds
(customer lists, HR exports, shop orders, surveys, lab values, logs, catalogues ...), German and
English, with and without a header row, and labels.tsv naming the personal columns of each.

All values are made up from the small word lists below; no real person is meant.
Usage: generate.py [OUT_DIR]   (default: this script's folder). Same script, same files.
"""
import os
import random
import sys

rnd = random.Random(20261217)

FIRST_DE = ("Anneliese Bernd Carola Dieter Elke Friedhelm Gesine Hartmut Ilse Jochen Karin "
            "Lothar Margit Norbert Ortrud Petra Rüdiger Sigrid Torsten Ute Volker Waltraud "
            "Xaver Yvonne Züleyha Jörg Bärbel Günter Gülşen Dörte Maik Mandy Ronny Sören "
            "Hiltrud Ekkehard Frauke Hauke Imke Jannik Leonie Finn Emma Mats Ida Tjark").split()
FIRST_EN = ("Abigail Barnaby Cressida Declan Eleanor Fergus Gwendolyn Hamish Imogen Jasper "
            "Keira Lachlan Maeve Niall Ophelia Percival Rosalind Seamus Tabitha Ulric Verity "
            "Wilfred Xanthe Yusuf Zara Bronwyn Callum Deirdre Eamon Fiona Graham Harriet "
            "Isla Jude Kelvin Lorna Murray Nessa Oswin Priya Rhys Saoirse Tariq").split()
LAST_DE = ("Achterberg Bäumler Czerny Dreßler Eckhoff Fröhlich Gerstenberger Hildebrandt "
           "Immerfall Jankowski Kettler Lindemann Mühlhausen Nöthen Oberdörfer Pfannkuch "
           "Quante Rößler Schimanski Thielemann Unterberger Vosskamp Wendland Yilmaz "
           "Zimmerling Aydın Brückner Dąbrowski Engelke Fasbender Grotefend Hußmann "
           "Kowalczyk Lüdtke Marquardt Niederhaus Ostendorf Papadopoulos Rautenberg").split()
LAST_EN = ("Ashworth Blackwood Carrington Dunmore Ellison Fairbanks Greenhalgh Hargreaves "
           "Islington Jennings Kilbride Lockhart Mortimer Northcott Oakley Pemberton "
           "Quigley Radcliffe Sutherland Thistlewood Underhill Vickers Whitmore Yardley "
           "O'Donoghue McAllister Fitzgerald Okonkwo Chaudhry Nakamura Ferreira "
           "Lindqvist Abernathy Bellamy Crowther Dalrymple Everett Featherstone").split()
PARTICLES = ["von", "van der", "de", "zu"]
STREET_DE = ("Ahornweg|Birkenstraße|Drosselgasse|Eichendorffstraße|Feldstraße|Hafenstraße|"
             "Im Winkel|Kastanienallee|Lerchenfeld|Mozartstraße|Nordring|Poststraße|"
             "Rosenstraße|Schulweg|Talstraße|Uferstraße|Am Anger|Zum Sportplatz|"
             "Bgm.-Schmidt-Str.|Kirchplatz|Lange Reihe|Mühlendamm").split("|")
STREET_EN = ("Oak Road|Mill Lane|Church Street|Victoria Avenue|Kings Close|Station Road|"
             "Park Drive|Meadow Way|Orchard Court|Elm Grove|Queens Crescent|High Street|"
             "Harbour View|The Green|Willow Place|Bridge St").split("|")
CITY_DE = ("Bad Oeynhausen|Wuppertal|Rostock|Bamberg|Görlitz|Passau|Tübingen|Cottbus|"
           "Flensburg|Offenbach am Main|Halle (Saale)|Neustadt an der Weinstraße|Jena|"
           "Oldenburg|Gütersloh|Zwickau|Kempten|Siegen").split("|")
CITY_EN = ("Leeds|Bristol|Norwich|Swansea|Aberdeen|Milton Keynes|Harrogate|Exeter|"
           "Stoke-on-Trent|Dundee|Brighton|Cork|Galway|Bath|York|Inverness").split("|")
DOMAINS = ["beispiel.de", "example.org", "mail.example.net", "posteo.example", "web.example.de",
           "example.co.uk", "firma-xy.example.com"]
COUNTRIES = ["DE", "AT", "CH", "NL", "FR", "GB", "IE", "PL"]
PRODUCTS_DE = ["Kaffeebecher 0,3 l", "Notizbuch A5 kariert", "Wanderrucksack 28 l",
               "Edelstahl-Trinkflasche", "LED-Stirnlampe", "Schreibtischlampe Nordlicht",
               "Bio Vollmilch 3,5%", "Gartenschere Profi", "USB-C Kabel 2 m", "Thermoskanne"]
PRODUCTS_EN = ["Ceramic Mug", "Hiking Backpack", "Desk Lamp Aurora", "Wireless Mouse",
               "Notebook A5 Dotted", "Steel Water Bottle", "Garden Shears", "HDMI Cable 2 m",
               "Yoga Mat", "Tea Infuser"]
DEPTS_DE = ["Vertrieb", "Einkauf", "Buchhaltung", "Personal", "IT", "Logistik", "Marketing"]
DEPTS_EN = ["Sales", "Finance", "Operations", "Marketing", "Engineering", "Support", "Legal"]
JOBS_DE = ["Sachbearbeitung", "Teamleitung", "Werkstudent", "Referentin", "Lagerist",
           "Entwickler", "Assistenz der Geschäftsführung"]
JOBS_EN = ["Account Manager", "Analyst", "Software Engineer", "Team Lead", "Intern",
           "Office Manager", "Warehouse Operative"]
COMMENTS_DE = ["bitte vor Lieferung anrufen", "Ware beschädigt angekommen", "",
               "Rechnung an Zentrale", "Kunde wünscht Ratenzahlung", "", "alles in Ordnung",
               "Paket beim Nachbarn abgegeben", "Rückfrage wegen Größe", "",
               "Lieferung verspätet, Gutschein angeboten"]
COMMENTS_EN = ["please call before delivery", "", "arrived damaged", "invoice to head office",
               "gift wrap requested", "", "all good", "left with neighbour", "",
               "asked about sizes", "late delivery, voucher offered"]
LAB_PARAMS = [("Hämoglobin", "g/dl", 12, 17), ("Leukozyten", "G/l", 4, 10),
              ("Kreatinin", "mg/dl", 0.5, 1.3), ("CRP", "mg/l", 0, 5), ("TSH", "mU/l", 0.4, 4),
              ("Glucose", "mg/dl", 70, 110), ("Kalium", "mmol/l", 3.5, 5.1)]
PATHS = ["/", "/login", "/api/v2/orders", "/api/v2/cart", "/static/app.js", "/search?q=lamp",
         "/account/settings", "/health", "/images/logo.svg"]
AGENTS = ["Mozilla/5.0 (X11; Linux x86_64) Firefox/133.0",
          "Mozilla/5.0 (Windows NT 10.0; Win64; x64) Chrome/131.0",
          "curl/8.5.0", "Mozilla/5.0 (iPhone; CPU iPhone OS 18_1) Safari/604.1"]
CAR_MODELS = ["VW Caddy", "Ford Transit", "Opel Vivaro", "Mercedes Sprinter", "Renault Kangoo"]
DISTRICTS = ["B", "HH", "M", "K", "F", "S", "DO", "E", "HB", "L", "DD", "MZ", "KI", "OS"]


def pick(seq):
    return rnd.choice(seq)


def ascii_fold(text):
    table = str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss", "Ä": "Ae", "Ö": "Oe",
                           "Ü": "Ue", "ş": "s", "ı": "i", "ą": "a", "'": "", " ": ""})
    return text.translate(table)


class Person:
    def __init__(self, lang):
        if lang == "de":
            self.first = pick(FIRST_DE)
            self.last = pick(LAST_DE)
            if rnd.random() < 0.06:
                self.last = pick(PARTICLES) + " " + self.last
            if rnd.random() < 0.07:
                self.last = self.last + "-" + pick(LAST_DE)
        else:
            self.first = pick(FIRST_EN)
            self.last = pick(LAST_EN)
        self.lang = lang
        self.birth = (rnd.randint(1938, 2007), rnd.randint(1, 12), rnd.randint(1, 28))
        self.gender = pick(["w", "m", "d"] if lang == "de" else ["female", "male", "diverse"])

    def full(self):
        return f"{self.first} {self.last}"

    def reversed(self):
        return f"{self.last}, {self.first}"

    def email(self):
        f, l = ascii_fold(self.first).lower(), ascii_fold(self.last.split()[-1]).lower()
        style = rnd.random()
        if style < 0.4:
            local = f"{f}.{l}"
        elif style < 0.6:
            local = f"{f[0]}{l}"
        elif style < 0.8:
            local = f"{f}{rnd.randint(1, 99)}"
        else:
            local = f"{l}.{f[0]}"
        return f"{local}@{pick(DOMAINS)}"


def phone_de():
    s = rnd.random()
    if s < 0.3:
        return f"0{rnd.randint(30, 9999)} {rnd.randint(10000, 9999999)}"
    if s < 0.55:
        return f"+49 {rnd.randint(151, 179)} {rnd.randint(1000000, 99999999)}"
    if s < 0.7:
        return f"+49 (0){rnd.randint(30, 999)} {rnd.randint(100, 999)}-{rnd.randint(10, 9999)}"
    if s < 0.85:
        return f"0{rnd.randint(151, 179)}/{rnd.randint(1000000, 9999999)}"
    return f"({rnd.randint(1000, 9999)}) {rnd.randint(10, 99)} {rnd.randint(10, 99)} {rnd.randint(10, 99)}"


def phone_en():
    s = rnd.random()
    if s < 0.4:
        return f"0{rnd.randint(1100, 1999)} {rnd.randint(100000, 999999)}"
    if s < 0.7:
        return f"+44 7{rnd.randint(100, 999)} {rnd.randint(100000, 999999)}"
    if s < 0.85:
        return f"07{rnd.randint(100, 999)} {rnd.randint(100, 999)} {rnd.randint(100, 999)}"
    return f"+353 {rnd.randint(81, 89)} {rnd.randint(100, 999)} {rnd.randint(1000, 9999)}"


def street_de():
    return f"{pick(STREET_DE)} {rnd.randint(1, 180)}{'' if rnd.random() < 0.85 else pick('abc')}"


def street_en():
    return f"{rnd.randint(1, 240)} {pick(STREET_EN)}"


def postcode_de():
    return f"{rnd.randint(1067, 99998):05d}"


def postcode_en():
    letters = "ABCDEFGHJKLMNPRSTUWYZ"
    return (f"{pick(letters)}{pick(letters)}{rnd.randint(1, 29)} "
            f"{rnd.randint(1, 9)}{pick(letters)}{pick(letters)}")


def date_fmt(y, m, d, style):
    if style == "de":
        return f"{d:02d}.{m:02d}.{y}"
    if style == "de_short":
        return f"{d}.{m}.{y % 100:02d}"
    if style == "iso":
        return f"{y}-{m:02d}-{d:02d}"
    if style == "uk":
        return f"{d:02d}/{m:02d}/{y}"
    return f"{m:02d}/{d:02d}/{y}"


def recent_date(style, years=(2024, 2025)):
    return date_fmt(rnd.randint(*years), rnd.randint(1, 12), rnd.randint(1, 28), style)


def timestamp(iso_t=False):
    y, mo, d = rnd.randint(2025, 2026), rnd.randint(1, 12), rnd.randint(1, 28)
    h, mi, s = rnd.randint(0, 23), rnd.randint(0, 59), rnd.randint(0, 59)
    if iso_t:
        return f"{y}-{mo:02d}-{d:02d}T{h:02d}:{mi:02d}:{s:02d}Z"
    return f"{y}-{mo:02d}-{d:02d} {h:02d}:{mi:02d}:{s:02d}"


def iban(country="DE"):
    if country == "DE":
        bban = f"{rnd.randint(10000000, 89999999)}{rnd.randint(0, 9999999999):010d}"
    elif country == "AT":
        bban = f"{rnd.randint(10000, 99999)}{rnd.randint(0, 99999999999):011d}"
    else:  # GB
        bank = "".join(pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(4))
        bban = f"{bank}{rnd.randint(100000, 999999)}{rnd.randint(10000000, 99999999)}"
    numeric = "".join(str(int(c, 36)) for c in bban + country) + "00"
    check = 98 - int(numeric) % 97
    text = f"{country}{check:02d}{bban}"
    if rnd.random() < 0.6:
        text = " ".join(text[i:i + 4] for i in range(0, len(text), 4))
    return text


def tax_id_de():
    # Ten digits and the ISO 7064 MOD 11,10 check digit, as real numbers carry.
    digits = [rnd.randint(1, 9)] + [rnd.randint(0, 9) for _ in range(9)]
    product = 10
    for d in digits:
        total = (d + product) % 10 or 10
        product = (total * 2) % 11
    text = "".join(map(str, digits)) + str((11 - product) % 10)
    return f"{text[:2]} {text[2:5]} {text[5:8]} {text[8:]}"


def sv_number():
    return f"{rnd.randint(10, 89)}{rnd.randint(10, 31):02d}{rnd.randint(1, 12):02d}{rnd.randint(40, 99)}{pick('ABCDEFGHKLMNRSTW')}{rnd.randint(100, 999)}"


def ni_number():
    l = "ABCEGHJKLMNPRSTWXYZ"
    return f"{pick(l)}{pick(l)} {rnd.randint(10, 99)} {rnd.randint(10, 99)} {rnd.randint(10, 99)} {pick('ABCD')}"


def ssn_us():
    return f"{rnd.randint(100, 665)}-{rnd.randint(10, 99)}-{rnd.randint(1000, 9999)}"


def ipv4():
    s = rnd.random()
    if s < 0.3:
        return f"10.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)}"
    if s < 0.45:
        return f"192.168.{rnd.randint(0, 20)}.{rnd.randint(2, 254)}"
    return f"{rnd.randint(11, 223)}.{rnd.randint(0, 255)}.{rnd.randint(0, 255)}.{rnd.randint(1, 254)}"


def ipv6():
    groups = [f"{rnd.randint(0, 65535):x}" for _ in range(4)]
    return "2001:db8:" + ":".join(groups[:2]) + "::" + groups[2]


def plate():
    return f"{pick(DISTRICTS)}-{pick('ABCDEFGHKLMNPRSTUVWXYZ')}{pick('ABCDEFGHKLMNPRSTUVWXYZ')} {rnd.randint(1, 9999)}"


def ean13():
    digits = [4, 0] + [rnd.randint(0, 9) for _ in range(10)]
    total = sum(d * (3 if i % 2 else 1) for i, d in enumerate(digits))
    return "".join(map(str, digits)) + str((10 - total % 10) % 10)


def amount(dec=","):
    return f"{rnd.randint(0, 2999)}{dec}{rnd.randint(0, 99):02d}"


def version(parts=3):
    if parts == 4:
        return f"{rnd.randint(1, 4)}.{rnd.randint(0, 9)}.{rnd.randint(0, 20)}.{rnd.randint(0, 30)}"
    return f"{rnd.randint(1, 5)}.{rnd.randint(0, 12)}.{rnd.randint(0, 25)}"


def maybe_empty(value, share):
    return "" if rnd.random() < share else value


# A column: (German header, English header, personal, make(person, row_index) -> text)
def col(de, en, personal, make):
    return (de, en, personal, make)


def run(seq):
    return lambda p, i: seq(i)


TABLES = []


def table(name, lang, header, rows, columns, delimiter=";"):
    TABLES.append((name, lang, header, rows, columns, delimiter))


# --- customer lists ---
for variant, (lang, header, rows) in enumerate([("de", True, 180), ("en", True, 150),
                                                ("de", False, 120), ("en", False, 90)]):
    street, postcode, city = ((street_de, postcode_de, CITY_DE) if lang == "de"
                              else (street_en, postcode_en, CITY_EN))
    phone = phone_de if lang == "de" else phone_en
    dstyle = ["de", "uk", "iso", "de_short"][variant]
    table(f"customers_{variant}", lang, header, rows, [
        col("Kundennummer", "Customer ID", True, lambda p, i: f"K{10000 + i * 7}"),
        col("Vorname", "First name", True, lambda p, i: p.first),
        col("Nachname", "Last name", True, lambda p, i: p.last),
        col("Straße", "Address", True, lambda p, i, f=street: f()),
        col("PLZ", "Postcode", True, lambda p, i, f=postcode: f()),
        col("Ort", "City", True, lambda p, i, c=city: pick(c)),
        col("Telefon", "Phone", True, lambda p, i, f=phone: maybe_empty(f(), 0.1)),
        col("E-Mail", "Email", True, lambda p, i: maybe_empty(p.email(), 0.05)),
        col("Geburtsdatum", "Date of birth", True,
            lambda p, i, s=dstyle: maybe_empty(date_fmt(*p.birth, s), 0.2)),
        col("Kundengruppe", "Segment", False, lambda p, i: pick(["A", "B", "C", "VIP"])),
        col("Umsatz 2025", "Revenue 2025", False,
            lambda p, i, d=("," if lang == "de" else "."): amount(d)),
        col("Bemerkung", "Notes", False,
            lambda p, i, c=(COMMENTS_DE if lang == "de" else COMMENTS_EN): pick(c)),
    ], delimiter=";" if lang == "de" else ",")

# --- HR exports ---
for variant, (lang, header, rows) in enumerate([("de", True, 60), ("en", True, 75),
                                                ("de", False, 50), ("en", True, 40)]):
    managers = [Person(lang).full() for _ in range(5)]
    if lang == "de":
        columns = [
            col("Personalnr.", "", True, lambda p, i: f"{4000 + i}"),
            col("Name", "", True, lambda p, i: p.reversed()),
            col("Abteilung", "", False, lambda p, i: pick(DEPTS_DE)),
            col("Funktion", "", False, lambda p, i: pick(JOBS_DE)),
            col("Eintritt", "", False,
                lambda p, i: date_fmt(rnd.randint(1995, 2025), rnd.randint(1, 12), 1, "de")),
            col("Geburtsdatum", "", True, lambda p, i: date_fmt(*p.birth, "de")),
            col("Geschlecht", "", True, lambda p, i: p.gender),
            col("Steuer-ID", "", True, lambda p, i: tax_id_de()),
            col("SV-Nummer", "", True, lambda p, i: sv_number()),
            col("IBAN", "", True, lambda p, i: iban(pick(["DE", "DE", "AT"]))),
            col("Bruttogehalt", "", False, lambda p, i: f"{rnd.randint(2400, 9800)},00"),
            col("Wochenstunden", "", False, lambda p, i: pick(["40", "38,5", "30", "20"])),
            col("Vorgesetzte(r)", "", True, lambda p, i, m=managers: pick(m)),
        ]
    else:
        columns = [
            col("", "Employee ID", True, lambda p, i: f"E-{2000 + i}"),
            col("", "Full name", True, lambda p, i: p.full()),
            col("", "Department", False, lambda p, i: pick(DEPTS_EN)),
            col("", "Job title", False, lambda p, i: pick(JOBS_EN)),
            col("", "Start date", False,
                lambda p, i: date_fmt(rnd.randint(1998, 2025), rnd.randint(1, 12), 1, "uk")),
            col("", "DOB", True, lambda p, i: date_fmt(*p.birth, "uk")),
            col("", "NI number", True, lambda p, i: ni_number()),
            col("", "Work email", True, lambda p, i: p.email()),
            col("", "Mobile", True, lambda p, i: phone_en()),
            col("", "Bank account (IBAN)", True, lambda p, i: iban("GB")),
            col("", "Salary", False, lambda p, i: f"{rnd.randint(24, 95)}000"),
            col("", "Line manager", True, lambda p, i, m=managers: pick(m)),
            col("", "Office", False, lambda p, i: pick(CITY_EN[:4])),
        ]
    table(f"hr_{variant}", lang, header, rows, columns,
          delimiter="\t" if variant == 3 else (";" if lang == "de" else ","))

# --- shop orders ---
for variant, (lang, header, rows) in enumerate([("de", True, 250), ("en", True, 200),
                                                ("de", False, 160), ("en", False, 140)]):
    street, postcode, city = ((street_de, postcode_de, CITY_DE) if lang == "de"
                              else (street_en, postcode_en, CITY_EN))
    products = PRODUCTS_DE if lang == "de" else PRODUCTS_EN
    table(f"orders_{variant}", lang, header, rows, [
        col("Bestellnummer", "Order number", False, lambda p, i: f"{2025000 + i * 3}"),
        col("Bestellt am", "Ordered at", False, lambda p, i: timestamp()),
        col("Kunde", "Customer", True, lambda p, i: p.full()),
        col("E-Mail-Adresse", "E-mail address", True, lambda p, i: p.email()),
        col("Lieferanschrift", "Shipping address", True,
            lambda p, i, s=street, pc=postcode, c=city: f"{s()}, {pc()} {pick(c)}"),
        col("EAN", "EAN", False, lambda p, i: ean13()),
        col("Artikel", "Item", False, lambda p, i, pr=products: pick(pr)),
        col("Menge", "Qty", False, lambda p, i: str(rnd.randint(1, 6))),
        col("Preis", "Price", False, lambda p, i, d=("," if lang == "de" else "."): amount(d)),
        col("Land", "Country", False, lambda p, i: pick(COUNTRIES)),
        col("Zahlungsart", "Payment", False,
            lambda p, i, de=(lang == "de"): pick(
                ["PayPal", "Rechnung", "Kreditkarte", "Lastschrift"] if de
                else ["Card", "PayPal", "Invoice", "Gift card"])),
        col("IP", "IP address", True, lambda p, i: ipv4()),
    ], delimiter=";" if variant % 2 == 0 else ",")

# --- survey results ---
for variant, (lang, header, rows) in enumerate([("de", True, 300), ("en", True, 220),
                                                ("de", False, 150), ("en", True, 80)]):
    answers = (["stimme voll zu", "stimme zu", "neutral", "stimme nicht zu"] if lang == "de"
               else ["strongly agree", "agree", "neutral", "disagree"])
    columns = [
        col("Zeitstempel", "Timestamp", False, lambda p, i, t=(variant == 1): timestamp(iso_t=t)),
        col("Teilnehmer-ID", "Respondent", False, lambda p, i: f"R{i + 1:04d}"),
        col("Alter", "Age", True, lambda p, i: str(rnd.randint(18, 79))),
        col("Geschlecht", "Gender", True, lambda p, i: p.gender),
    ]
    for q in range(1, 5):
        columns.append(col(f"Frage {q}", f"Q{q}", False,
                           lambda p, i, a=answers, q=q: pick(a) if q % 2 else str(rnd.randint(1, 5))))
    columns.append(col("Freitext", "Comments", False,
                       lambda p, i, c=(COMMENTS_DE if lang == "de" else COMMENTS_EN): pick(c)))
    columns.append(col("E-Mail für Rückfragen", "Contact email (optional)", True,
                       lambda p, i: maybe_empty(p.email(), 0.6)))
    table(f"survey_{variant}", lang, header, rows, columns)

# --- lab values ---
for variant, (lang, header, rows) in enumerate([("de", True, 200), ("en", True, 160),
                                                ("de", False, 120)]):
    def lab_row_value(p, i, what):
        name, unit, low, high = LAB_PARAMS[i % len(LAB_PARAMS)]
        if what == "param":
            return name
        if what == "unit":
            return unit
        if what == "range":
            return f"{low}-{high}"
        value = rnd.uniform(low * 0.7, high * 1.3)
        return f"{value:.1f}".replace(".", "," if p.lang == "de" else ".")

    table(f"lab_{variant}", lang, header, rows, [
        col("Patienten-Nr.", "Patient ID", True, lambda p, i: f"P{rnd.randint(100000, 999999)}"),
        col("Patient", "Patient name", True,
            lambda p, i, de=(lang == "de"): p.reversed() if de else p.full()),
        col("Geb.-Datum", "DOB", True,
            lambda p, i: date_fmt(*p.birth, "de" if p.lang == "de" else "iso")),
        col("Proben-ID", "Sample ID", False, lambda p, i: f"S-{rnd.randint(10, 99)}-{i:05d}"),
        col("Entnahme", "Collected", False, lambda p, i: timestamp()),
        col("Parameter", "Test", False, lambda p, i: lab_row_value(p, i, "param")),
        col("Wert", "Result", False, lambda p, i: lab_row_value(p, i, "value")),
        col("Einheit", "Unit", False, lambda p, i: lab_row_value(p, i, "unit")),
        col("Referenz", "Reference range", False, lambda p, i: lab_row_value(p, i, "range")),
        col("Befund", "Flag", False, lambda p, i: pick(["", "", "H", "L", "kritisch"])),
    ])

# --- logs ---
for variant, (header, rows) in enumerate([(True, 400), (False, 300), (True, 250)]):
    users = [Person("en") for _ in range(40)]
    table(f"access_log_{variant}", "en", header, rows, [
        col("", "time", False, lambda p, i: timestamp(iso_t=True)),
        col("", "client_ip", True, lambda p, i: ipv6() if rnd.random() < 0.2 else ipv4()),
        col("", "method", False, lambda p, i: pick(["GET", "GET", "POST", "PUT"])),
        col("", "path", False, lambda p, i: pick(PATHS)),
        col("", "status", False, lambda p, i: pick(["200", "200", "304", "404", "500"])),
        col("", "bytes", False, lambda p, i: str(rnd.randint(120, 90000))),
        col("", "duration_ms", False, lambda p, i: f"{rnd.uniform(0.3, 900):.1f}"),
        col("", "user", True, lambda p, i, u=users: maybe_empty(pick(u).email(), 0.3)),
        col("", "user_agent", False, lambda p, i: pick(AGENTS)),
        col("", "app_version", False, lambda p, i: version(3)),
    ], delimiter="\t")
table("app_events", "en", True, 300, [
    col("", "event_id", False, lambda p, i: f"{rnd.randint(0, 2**32):08x}"),
    col("", "timestamp", False, lambda p, i: timestamp(iso_t=True)),
    col("", "level", False, lambda p, i: pick(["INFO", "WARN", "ERROR", "DEBUG"])),
    col("", "session", False, lambda p, i: f"{rnd.randint(0, 2**48):012x}"),
    col("", "user_id", True, lambda p, i: str(rnd.randint(1000, 9999))),
    col("", "message", False,
        lambda p, i: pick(["cache miss", "retrying upload", "sync finished", "token refreshed"])),
    col("", "build", False, lambda p, i: version(4)),
])

# --- no personal data at all ---
for variant, (lang, header) in enumerate([("de", True), ("en", True), ("en", False)]):
    products = PRODUCTS_DE if lang == "de" else PRODUCTS_EN
    table(f"catalogue_{variant}", lang, header, 120, [
        col("Artikelnummer", "SKU", False, lambda p, i: f"{rnd.randint(10, 99)}-{rnd.randint(1000, 9999)}-{rnd.randint(10, 99)}"),
        col("EAN", "GTIN", False, lambda p, i: ean13()),
        col("Bezeichnung", "Product name", False, lambda p, i, pr=products: pick(pr)),
        col("Kategorie", "Category", False,
            lambda p, i, de=(lang == "de"): pick(
                ["Haushalt", "Outdoor", "Büro", "Elektronik"] if de
                else ["Home", "Outdoor", "Office", "Electronics"])),
        col("Preis", "Price", False, lambda p, i, d=("," if lang == "de" else "."): amount(d)),
        col("Bestand", "Stock", False, lambda p, i: str(rnd.randint(0, 500))),
        col("Hotline", "Supplier hotline", False, lambda p, i: pick(["0800 1234567", "0800 7654321"])),
        col("Firmware", "Firmware", False, lambda p, i: version(3)),
        col("Ursprungsland", "Country of origin", False, lambda p, i: pick(COUNTRIES)),
    ])
for variant, header in enumerate([True, False]):
    table(f"sensors_{variant}", "en", header, 500, [
        col("", "device", False, lambda p, i: f"sensor-{rnd.randint(1, 40):03d}"),
        col("", "measured_at", False, lambda p, i: timestamp()),
        col("", "temperature_c", False, lambda p, i: f"{rnd.uniform(-5, 35):.2f}"),
        col("", "humidity", False, lambda p, i: f"{rnd.uniform(20, 95):.1f}"),
        col("", "firmware", False, lambda p, i: version(4)),
        col("", "gateway", False, lambda p, i: f"gw-{rnd.randint(1, 6)}"),
        col("", "battery", False, lambda p, i: f"{rnd.randint(5, 100)}%"),
    ])

# --- smaller administrative lists ---
table("invoices_de", "de", True, 90, [
    col("Rechnungsnr.", "", False, lambda p, i: f"RE-2025-{i + 1:04d}"),
    col("Rechnungsdatum", "", False, lambda p, i: recent_date("de", (2025, 2025))),
    col("Kunde", "", True, lambda p, i: p.full()),
    col("IBAN", "", True, lambda p, i: iban("DE")),
    col("Netto", "", False, lambda p, i: amount(",")),
    col("USt.", "", False, lambda p, i: pick(["19 %", "7 %"])),
    col("Fällig", "", False, lambda p, i: recent_date("de", (2025, 2026))),
    col("Bezahlt", "", False, lambda p, i: pick(["ja", "nein", "teilweise"])),
])
table("fleet_de", "de", True, 45, [
    col("Kennzeichen", "", True, lambda p, i: plate()),
    col("Fahrzeug", "", False, lambda p, i: pick(CAR_MODELS)),
    col("Fahrer", "", True, lambda p, i: p.full()),
    col("Kilometerstand", "", False, lambda p, i: str(rnd.randint(1000, 240000))),
    col("Nächster Service", "", False, lambda p, i: recent_date("de", (2026, 2027))),
    col("Tankkarte", "", False, lambda p, i: pick(["ja", "nein"])),
])
table("fleet_nohdr", "de", False, 45, [
    col("", "", True, lambda p, i: plate()),
    col("", "", False, lambda p, i: pick(CAR_MODELS)),
    col("", "", True, lambda p, i: p.full()),
    col("", "", False, lambda p, i: str(rnd.randint(1000, 240000))),
])
table("newsletter_en", "en", False, 130, [
    col("", "", True, lambda p, i: p.email()),
    col("", "", True, lambda p, i: p.first),
    col("", "", False, lambda p, i: timestamp(iso_t=True)),
    col("", "", False, lambda p, i: pick(["website", "checkout", "event", "import"])),
    col("", "", False, lambda p, i: pick(["true", "false"])),
])
table("donations_de", "de", True, 70, [
    col("Spender/in", "", True, lambda p, i: p.full()),
    col("Anschrift", "", True, lambda p, i: f"{street_de()}, {postcode_de()} {pick(CITY_DE)}"),
    col("Betrag (€)", "", False, lambda p, i: amount(",")),
    col("Eingang", "", False, lambda p, i: recent_date("de")),
    col("Zweck", "", False, lambda p, i: pick(["Jugendarbeit", "Allgemein", "Tierheim"])),
    col("Zuwendungsbestätigung", "", False, lambda p, i: pick(["versandt", "offen"])),
])
table("event_signups_en", "en", True, 85, [
    col("", "Attendee", True, lambda p, i: p.full()),
    col("", "E-mail", True, lambda p, i: p.email()),
    col("", "Telephone", True, lambda p, i: phone_en()),
    col("", "Organisation", False,
        lambda p, i: pick(["Northwind Ltd", "Contoso plc", "Fabrikam Inc", "Acme Trading Co"])),
    col("", "Ticket", False, lambda p, i: pick(["Early bird", "Standard", "Student", "Speaker"])),
    col("", "Dietary needs", False, lambda p, i: pick(["", "vegetarian", "vegan", "gluten-free"])),
    col("", "T-shirt", False, lambda p, i: pick(["S", "M", "L", "XL"])),
])
table("support_tickets_de", "de", True, 110, [
    col("Ticket", "", False, lambda p, i: f"#{48000 + i}"),
    col("Erstellt", "", False, lambda p, i: timestamp()),
    col("Kunden-E-Mail", "", True, lambda p, i: p.email()),
    col("Betreff", "", False,
        lambda p, i: pick(["Passwort vergessen", "Rechnung fehlt", "Lieferstatus?", "Defekt"])),
    col("Priorität", "", False, lambda p, i: pick(["niedrig", "mittel", "hoch"])),
    col("Bearbeiter", "", True, lambda p, i: pick(["M. Albers", "J. Krämer", "S. Yıldız"])),
    col("App-Version", "", False, lambda p, i: version(3)),
])
table("students_de", "de", True, 95, [
    col("Matrikelnummer", "", True, lambda p, i: str(rnd.randint(3000000, 3999999))),
    col("Nachname", "", True, lambda p, i: p.last),
    col("Vorname", "", True, lambda p, i: p.first),
    col("Studiengang", "", False, lambda p, i: pick(["Informatik B.Sc.", "BWL B.A.", "Physik M.Sc."])),
    col("Fachsemester", "", False, lambda p, i: str(rnd.randint(1, 12))),
    col("Note", "", False, lambda p, i: pick(["1,0", "1,3", "1,7", "2,0", "2,3", "3,0", "5,0"])),
    col("Uni-Mail", "", True, lambda p, i: ascii_fold(p.first).lower()[:2] + ascii_fold(p.last.split()[-1]).lower()[:4] + f"{rnd.randint(10, 99)}@uni.example.de"),
])
table("students_nohdr", "de", False, 95, [
    col("", "", True, lambda p, i: str(rnd.randint(3000000, 3999999))),
    col("", "", True, lambda p, i: p.full()),
    col("", "", False, lambda p, i: pick(["Informatik B.Sc.", "BWL B.A.", "Physik M.Sc."])),
    col("", "", False, lambda p, i: pick(["1,0", "1,3", "1,7", "2,0", "2,3", "3,0", "5,0"])),
])
table("tenants_en", "en", False, 60, [
    col("", "", True, lambda p, i: p.full()),
    col("", "", True, lambda p, i: f"Flat {rnd.randint(1, 40)}, {street_en()}"),
    col("", "", True, lambda p, i: phone_en()),
    col("", "", False, lambda p, i: f"{rnd.randint(650, 1900)}.00"),
    col("", "", False, lambda p, i: recent_date("uk", (2019, 2025))),
])
table("payroll_us", "en", True, 55, [
    col("", "Employee", True, lambda p, i: p.full()),
    col("", "SSN", True, lambda p, i: ssn_us()),
    col("", "Birth date", True, lambda p, i: date_fmt(*p.birth, "us")),
    col("", "Pay period", False, lambda p, i: pick(["2025-11", "2025-12"])),
    col("", "Gross", False, lambda p, i: amount(".")),
    col("", "Net", False, lambda p, i: amount(".")),
    col("", "Cost center", False, lambda p, i: f"CC-{rnd.randint(100, 140)}"),
])


def quote(text, delimiter):
    if delimiter in text or '"' in text or "\n" in text:
        return '"' + text.replace('"', '""') + '"'
    return text


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    labels = ["# file\theader\tpersonal columns (letters as the app names them)"]
    for name, lang, header, rows, columns, delimiter in TABLES:
        lines = []
        if header:
            lines.append(delimiter.join(quote(c[0] if lang == "de" else c[1], delimiter)
                                        for c in columns))
        for i in range(rows):
            person = Person(lang)
            lines.append(delimiter.join(quote(c[3](person, i), delimiter) for c in columns))
        file_name = f"{name}.csv"
        with open(os.path.join(out_dir, file_name), "w", encoding="utf-8", newline="") as fh:
            fh.write("\r\n".join(lines) + "\r\n")
        personal = [chr(ord("A") + k) for k, c in enumerate(columns) if c[2]]
        labels.append(f"{file_name}\t{'header' if header else 'no-header'}\t{','.join(personal) or '-'}")
    with open(os.path.join(out_dir, "labels.tsv"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(labels) + "\n")


if __name__ == "__main__":
    main()
