# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Pools and makers for invented data. Every maker takes the table's own
random stream, so tables never share state."""

import datetime as dt
import unicodedata

GIVEN = {
    "de": (["Anna", "Birgit", "Claudia", "Doris", "Elke", "Frieda", "Gudrun", "Hannah", "Ilse", "Jana",
            "Katrin", "Lena", "Marlene", "Nadine", "Petra", "Rosemarie", "Sabine", "Tanja", "Ute", "Wiebke"],
           ["Andreas", "Bernd", "Christoph", "Dieter", "Egon", "Florian", "Gerd", "Heiko", "Jens", "Klaus",
            "Lars", "Matthias", "Norbert", "Ole", "Rainer", "Sven", "Torsten", "Uwe", "Volker", "Wolfgang"]),
    "tr": (["Ayşe", "Elif", "Zeynep", "Fatma", "Büşra", "Hatice", "Merve", "Gül"],
           ["Mehmet", "Mustafa", "Hüseyin", "Emre", "Burak", "Cem", "Oğuz", "Serkan"]),
    "pl": (["Agnieszka", "Małgorzata", "Katarzyna", "Joanna", "Ewa"],
           ["Krzysztof", "Paweł", "Tomasz", "Łukasz", "Grzegorz"]),
    "it": (["Giulia", "Francesca", "Chiara", "Alessia"], ["Luca", "Marco", "Giuseppe", "Davide"]),
    "ar": (["Fatima", "Layla", "Amira", "Nour", "Rania"], ["Ahmad", "Omar", "Khaled", "Youssef", "Samir"]),
    "ru": (["Olga", "Natalia", "Swetlana", "Irina", "Oksana"], ["Dmitri", "Sergej", "Alexej", "Wladimir"]),
    "en": (["Emily", "Charlotte", "Olivia", "Grace", "Megan", "Sophie", "Chloe"],
           ["James", "Oliver", "Harry", "Thomas", "George", "Daniel", "Callum"]),
    "vi": (["Linh", "Thu", "Mai", "Hoa"], ["Minh", "Tuan", "Duc", "Quang"]),
    "gr": (["Eleni", "Dimitra", "Katerina"], ["Georgios", "Nikos", "Kostas"]),
    "hr": (["Ivana", "Marija", "Jelena"], ["Ivan", "Marko", "Dragan"]),
    "es": (["Lucía", "Carmen", "Marta"], ["Javier", "Pablo", "Álvaro"]),
    "fa": (["Shirin", "Maryam", "Parisa"], ["Reza", "Dariush", "Arash"]),
}
FAMILY = {
    "de": ["Achterberg", "Böhmer", "Dreyer", "Eggers", "Fricke", "Gerlach", "Hartwig", "Jansen", "Kemper",
           "Lindner", "Möller", "Niehaus", "Ostermann", "Pohl", "Quast", "Reinecke", "Schröder", "Thiele",
           "Vogt", "Wegener", "Ziegler", "Brandt", "Kühn", "Sauer", "Engel", "Hoffmann", "Weiß", "Fuchs",
           "Lange", "Schulze", "Krüger", "Wolff", "Haase", "Busch", "Jäger", "Mertens"],
    "tr": ["Yıldız", "Kaya", "Demir", "Şahin", "Çelik", "Aydın", "Öztürk", "Arslan", "Doğan", "Koç"],
    "pl": ["Nowak", "Wiśniewski", "Zieliński", "Kowalczyk", "Wójcik", "Kamiński"],
    "it": ["Russo", "Esposito", "Bianchi", "Romano", "Colombo"],
    "ar": ["Haddad", "Al-Masri", "Khalil", "Nasser", "Saleh"],
    "ru": ["Iwanow", "Petrenko", "Smirnow", "Kusnezow", "Bondarenko"],
    "en": ["Smith", "Taylor", "Walsh", "Hughes", "Clarke", "Patel", "Wright", "Evans", "Murphy"],
    "vi": ["Nguyen", "Tran", "Pham", "Le"],
    "gr": ["Papadopoulos", "Georgiou", "Nikolaidis"],
    "hr": ["Horvat", "Kovačević", "Babić"],
    "es": ["García", "Fernández", "López"],
    "fa": ["Rahimi", "Karimi", "Hosseini"],
}
ORIGIN_W = [("de", 60), ("tr", 8), ("pl", 5), ("it", 3), ("ar", 4), ("ru", 5), ("en", 3), ("vi", 2),
            ("gr", 2), ("hr", 2), ("es", 2), ("fa", 2)]
EN_ORIGIN_W = [("en", 70), ("de", 6), ("pl", 6), ("it", 4), ("ar", 4), ("vi", 3), ("es", 4), ("fa", 3)]

TOWNS = [("10", "Berlin"), ("20", "Hamburg"), ("28", "Bremen"), ("30", "Hannover"), ("33", "Bielefeld"),
         ("34", "Kassel"), ("38", "Braunschweig"), ("40", "Düsseldorf"), ("44", "Dortmund"), ("45", "Essen"),
         ("48", "Münster"), ("50", "Köln"), ("53", "Bonn"), ("55", "Mainz"), ("60", "Frankfurt am Main"),
         ("64", "Darmstadt"), ("67", "Ludwigshafen"), ("69", "Heidelberg"), ("70", "Stuttgart"),
         ("76", "Karlsruhe"), ("79", "Freiburg im Breisgau"), ("80", "München"), ("86", "Augsburg"),
         ("90", "Nürnberg"), ("93", "Regensburg"), ("97", "Würzburg"), ("99", "Erfurt"), ("04", "Leipzig"),
         ("01", "Dresden"), ("18", "Rostock"), ("24", "Kiel"), ("26", "Oldenburg"), ("49", "Osnabrück")]
STREETS = ["Lindenweg", "Am Mühlbach", "Hauptstraße", "Birkenallee", "Gartenstraße", "Schulstraße",
           "Kirchplatz", "Bahnhofstraße", "Ahornring", "Wiesengrund", "Eichendorffweg", "Am Anger",
           "Rosenstraße", "Talstraße", "Feldstraße", "Heideweg", "Mozartstraße", "Kastanienallee",
           "Sonnenhang", "Brückenstraße", "Ulmenstraße", "Fliederweg", "Am Deich", "Holunderweg"]
UK_TOWNS = ["Leeds", "Bristol", "Norwich", "York", "Cardiff", "Exeter", "Derby", "Reading", "Bath"]
UK_STREETS = ["High Street", "Station Road", "Church Lane", "Mill Road", "Victoria Road", "Park Avenue",
              "Green Lane", "Queens Road", "Manor Close"]
MAIL_DOMAINS = ["example.com", "example.org", "example.net", "mail.example.com", "post.example.de",
                "web.example.net", "beispiel.example"]
COMPANIES = ["Nordlicht Logistik GmbH", "Bäckerei Sonnenkorn", "Haus & Hof Service KG", "Kranich Medizintechnik AG",
             "Elbwerk Maschinenbau GmbH", "Grünfeld Gartenbau", "Tannhof Immobilien GmbH", "Blauwal Software GmbH",
             "Stadtwerke Altheim", "Fa. Reuter Elektro", "Möbelhaus Wohnwelt", "Kaufhof Ebersdorf",
             "Weserblick Hotel GmbH", "Druckerei Sternberg", "Autohaus Eiche", "Apotheke am Markt",
             "Amtsgericht Altheim", "Jobcenter Ebersdorf", "Rheintal Versicherung AG", "Fa. Klaus Weber Sanitär"]
EN_COMPANIES = ["Harbour Freight Ltd", "Greenway Foods plc", "Brightline Software Ltd", "Oakfield Logistics",
                "Northgate Dental Supplies", "Riverside Printing Co", "Kestrel Analytics LLC"]


def pick_w(r, pairs):
    tot = sum(w for _, w in pairs)
    x = r.uniform(0, tot)
    for v, w in pairs:
        x -= w
        if x <= 0:
            return v
    return pairs[-1][0]


def translit(s):
    """Fold letters outside Windows-1252 to plain ones, like an old export."""
    table = {"ł": "l", "Ł": "L", "ş": "s", "Ş": "S", "ğ": "g", "ı": "i", "İ": "I", "ś": "s", "ń": "n",
             "ż": "z", "ź": "z", "ć": "c", "ę": "e", "ą": "a", "č": "c", "ć": "c", "Č": "C"}
    out = []
    for ch in s:
        ch = table.get(ch, ch)
        try:
            ch.encode("cp1252")
        except UnicodeEncodeError:
            ch = unicodedata.normalize("NFKD", ch).encode("ascii", "ignore").decode() or "?"
        out.append(ch)
    return "".join(out)


def ascii_mail(s):
    s = s.lower()
    for a, b in (("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss"), ("é", "e"), ("á", "a"), ("ó", "o"),
                 ("í", "i"), ("ç", "c"), ("ğ", "g"), ("ş", "s"), ("ı", "i"), ("ł", "l"), ("ś", "s"),
                 ("ń", "n"), ("ż", "z"), ("ź", "z"), ("ć", "c"), ("ę", "e"), ("ą", "a"), ("č", "c"),
                 (" ", ""), ("'", ""), ("-", "")):
        s = s.replace(a, b)
    return s


class Person:
    def __init__(self, r, english=False, min_age=18, max_age=90, ref=dt.date(2024, 6, 1)):
        o = pick_w(r, EN_ORIGIN_W if english else ORIGIN_W)
        self.female = r.random() < 0.5
        self.given = r.choice(GIVEN[o][0 if self.female else 1])
        fam = r.choice(FAMILY[o])
        if o == "pl" and self.female and fam.endswith("ski"):
            fam = fam[:-1] + "a"
        if r.random() < 0.04 and o == "de":
            fam = fam + "-" + r.choice(FAMILY["de"])
        self.family = fam
        self.full = f"{self.given} {self.family}"
        age_days = r.randint(min_age * 365, max_age * 365)
        self.birth = ref - dt.timedelta(days=age_days)
        self.age = (ref - self.birth).days // 365
        plz2, town = r.choice(TOWNS)
        self.postcode = plz2 + f"{r.randint(0, 999):03d}"
        self.town = town
        self.street = r.choice(STREETS)
        self.house = str(r.randint(1, 140)) + (r.choice("abc") if r.random() < 0.1 else "")
        self.street_addr = f"{self.street} {self.house}"
        self.salutation = "Frau" if self.female else "Herr"
        self.title = "Ms" if self.female else "Mr"
        if english:
            self.street = r.choice(UK_STREETS)
            self.house = str(r.randint(1, 220))
            self.street_addr = f"{self.house} {self.street}"
            self.town = r.choice(UK_TOWNS)
            self.postcode = uk_postcode(r)

    def email(self, r, domain=None):
        d = domain or r.choice(MAIL_DOMAINS)
        g, f = ascii_mail(self.given), ascii_mail(self.family)
        form = r.randint(0, 4)
        local = [f"{g}.{f}", f"{g[0]}.{f}", f"{f}{r.randint(1, 99)}", f"{g}{f[:3]}", f"{g}_{f}"][form]
        return f"{local}@{d}"

    def initials(self):
        return (self.given[0] + self.family[0]).upper()


def uk_postcode(r):
    L = "ABCDEFGHJKLMNPRSTUWY"
    return f"{r.choice(L)}{r.choice(L)}{r.randint(1, 20)} {r.randint(1, 9)}{r.choice(L)}{r.choice(L)}"


def de_mobile(r, style=0):
    pre = r.choice(["0151", "0152", "0157", "0160", "0162", "0170", "0171", "0176", "0179"])
    num = "".join(str(r.randint(0, 9)) for _ in range(r.choice([7, 8])))
    if style == 1:
        return f"+49 {pre[1:]} {num}"
    if style == 2:
        return f"{pre}/{num}"
    return f"{pre} {num}"


def de_landline(r, style=0):
    area = r.choice(["030", "040", "0421", "0511", "0521", "0561", "0211", "0231", "0221", "069", "0711",
                     "089", "0911", "0341", "0351", "0381", "0431"])
    num = "".join(str(r.randint(0, 9)) for _ in range(r.randint(5, 7)))
    if style == 1:
        return f"+49 {area[1:]} {num}"
    if style == 2:
        return f"{area}-{num}"
    return f"{area} {num}"


def uk_mobile(r):
    return f"07700 900{r.randint(0, 999):03d}"


def uk_landline(r):
    return f"020 7946 0{r.randint(0, 999):03d}"


def _iban_check(country, bban):
    s = bban + country + "00"
    num = "".join(str(int(ch, 36)) for ch in s)
    return f"{98 - int(num) % 97:02d}"


def iban_de(r, spaced=False):
    bban = f"{r.randint(10000000, 89999999)}{r.randint(0, 9999999999):010d}"
    ib = "DE" + _iban_check("DE", bban) + bban
    if spaced:
        return " ".join(ib[i:i + 4] for i in range(0, len(ib), 4))
    return ib


def iban_at(r):
    bban = f"{r.randint(10000, 99999)}{r.randint(0, 99999999999):011d}"
    return "AT" + _iban_check("AT", bban) + bban


def iban_ok(ib):
    ib = ib.replace(" ", "")
    s = ib[4:] + ib[:4]
    return int("".join(str(int(ch, 36)) for ch in s)) % 97 == 1


def tax_id(r):
    digits = list(range(10))
    r.shuffle(digits)
    while digits[0] == 0:
        r.shuffle(digits)
    first = digits[:9]
    rep = r.choice(first[1:])
    body = first + [rep]
    head, tail = body[0], body[1:]
    r.shuffle(tail)
    body = [head] + tail
    prod = 10
    for d in body:
        s = (d + prod) % 10
        if s == 0:
            s = 10
        prod = (s * 2) % 11
    chk = 11 - prod
    if chk == 10:
        chk = 0
    return "".join(map(str, body)) + str(chk)


def sv_number(r, p):
    area = r.choice(["12", "13", "15", "18", "23", "24", "38", "40", "53", "65"])
    bd = p.birth.strftime("%d%m%y")
    letter = ascii_mail(p.family)[0].upper()
    serial = f"{r.randint(0, 49) if not p.female else r.randint(50, 99):02d}"
    digits = area + bd + f"{ord(letter) - 64:02d}" + serial
    w = [2, 1, 2, 5, 7, 1, 2, 1, 2, 1, 2, 1]
    tot = 0
    for d, ww in zip(digits, w):
        v = int(d) * ww
        tot += v // 10 + v % 10
    return area + bd + letter + serial + str(tot % 10)


def luhn_digit(s):
    tot = 0
    for i, ch in enumerate(reversed(s)):
        d = int(ch)
        if i % 2 == 0:
            d *= 2
            if d > 9:
                d -= 9
        tot += d
    return str((10 - tot % 10) % 10)


def kv_number(r):
    body = f"{r.randint(10000000, 99999999)}"
    return r.choice("ABCDEFGHKLMNRSTWZ") + body + luhn_digit(body)


def ean13(r, prefix="40"):
    body = prefix + "".join(str(r.randint(0, 9)) for _ in range(12 - len(prefix)))
    tot = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(body))
    return body + str((10 - tot % 10) % 10)


PLATE_AREAS = ["B", "HH", "HB", "H", "BI", "KS", "BS", "D", "DO", "E", "MS", "K", "BN", "MZ", "F", "DA",
               "HD", "S", "KA", "FR", "M", "A", "N", "R", "WÜ", "EF", "L", "DD", "HRO", "KI", "OL", "OS"]


def plate(r, area=None):
    a = area or r.choice(PLATE_AREAS)
    ll = "".join(r.choice("ABCDEFGHJKLMNPRSTUVWXYZ") for _ in range(r.choice([1, 2])))
    tail = "E" if r.random() < 0.03 else ""
    return f"{a}-{ll} {r.randint(1, 9999)}{tail}"


def vin(r, wmi=None):
    chars = "ABCDEFGHJKLMNPRSTUVWXYZ0123456789"
    w = wmi or r.choice(["WVW", "WBA", "WDD", "VF1", "TMB", "ZFA", "WF0", "YV1"])
    return w + "".join(r.choice(chars) for _ in range(14))


def rdate(r, a, b):
    return a + dt.timedelta(days=r.randint(0, (b - a).days))


def de_date(d):
    return d.strftime("%d.%m.%Y")


def de_num(x, nd=2):
    s = f"{x:,.{nd}f}"
    return s.replace(",", "X").replace(".", ",").replace("X", ".")


def de_num_plain(x, nd=2):
    return f"{x:.{nd}f}".replace(".", ",")


def hhmm(minutes):
    return f"{minutes // 60:02d}:{minutes % 60:02d}"
