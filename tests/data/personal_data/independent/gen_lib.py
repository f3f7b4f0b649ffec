# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Building blocks for the held-out corpus generator: name pools, persons,
companies, identifiers with check digits, phone numbers, free-text notes,
and writers for CSV/TSV/TXT/XLSX. Python 3 standard library only."""
import csv
import datetime as dt
import io
import unicodedata
import zipfile
from functools import cached_property
from xml.sax.saxutils import escape

D = dt.date

# ---------------------------------------------------------------- name pools
# origin: (male given names, female given names, surnames)
def _s(x):
    return [w.strip() for w in x.split(',') if w.strip()]

POOLS = {
    'de': (_s('Thomas,Michael,Andreas,Stefan,Jürgen,Klaus,Frank,Uwe,Sebastian,Jan,Lukas,Felix,Jonas,Tobias,'
              'Matthias,Dieter,Wolfgang,Hans-Peter,Florian,Maximilian,Niklas,Björn,Sven,Torsten,Rüdiger,'
              'Karl-Heinz,Moritz,Leon,Paul,Finn,Bernd,Ralf,Henning,Jens,Volker,Götz,Malte,Ole,Hendrik,Konrad'),
           _s('Sabine,Petra,Claudia,Andrea,Monika,Ursula,Julia,Anna,Laura,Lea,Sophie,Katharina,Franziska,'
              'Stefanie,Nicole,Birgit,Heike,Jutta,Gisela,Marie,Lena,Hannah,Jana,Miriam,Annegret,Anja,Carina,'
              'Ilse,Ute,Charlotte,Friederike,Wiebke,Antje,Svenja,Marlene,Greta,Paula,Dörte,Ingrid,Hildegard'),
           _s('Müller,Schmidt,Schneider,Fischer,Weber,Meyer,Wagner,Becker,Schulz,Hoffmann,Schäfer,Koch,Bauer,'
              'Richter,Klein,Wolf,Schröder,Neumann,Schwarz,Zimmermann,Braun,Krüger,Hofmann,Hartmann,Lange,'
              'Schmitt,Werner,Krause,Meier,Lehmann,Köhler,Herrmann,König,Walter,Weiß,Jung,Hahn,Vogel,'
              'Friedrich,Keller,Günther,Frank,Berger,Winkler,Roth,Beck,Lorenz,Baumann,Franke,Albrecht,Ludwig,'
              'Böhm,Winter,Kraus,Martin,Schumacher,Vogt,Stein,Jäger,Otto,Sommer,Groß,Seidel,Heinrich,Brandt,'
              'Haas,Schreiber,Graf,Dietrich,Ziegler,Kuhn,Kühn,Pohl,Engel,Horn,Busch,Bergmann,Voigt,Sauer,'
              'Arnold,Wolff,Pfeiffer,Lindner,Brenner,Eckert,Mertens,Ostermann,Rademacher,Thiele,Brinkmann,'
              'Janßen,Oltmanns,Hinrichs,Feldkamp,Wiesner,Scholz,Gerlach,Eichhorn,Stöhr,Lüdtke')),
    'en': (_s('James,Oliver,Harry,George,Jack,William,Daniel,Matthew,Christopher,Ryan,Liam,Noah,Ethan,Samuel,'
              'Connor,Callum,Aiden,Owen,Gareth,Rhys,Alistair,Duncan,Nathan,Toby'),
           _s('Emily,Olivia,Amelia,Jessica,Sophie,Charlotte,Grace,Chloe,Megan,Hannah,Lucy,Ella,Isla,Poppy,'
              'Abigail,Zoe,Bethany,Niamh,Siobhan,Harriet,Imogen,Rosie,Kirsty,Eleanor'),
           _s("Smith,Jones,Taylor,Brown,Williams,Wilson,Johnson,Davies,Robinson,Wright,Thompson,Evans,Walker,"
              "White,Roberts,Green,Hall,Wood,Jackson,Clarke,Hughes,Edwards,Turner,Murphy,O'Connor,McAllister,"
              "Fletcher,Baxter,Holloway,Pritchard,Llewellyn,Sutherland,Cartwright,Ashworth,Kavanagh,Doyle")),
    'tr': (_s('Mehmet,Mustafa,Ahmet,Ali,Hüseyin,Hasan,İbrahim,Emre,Burak,Can,Murat,Yusuf,Kerem,Serkan,Onur,'
              'Ömer,Cem,Tolga,Volkan,Barış,Uğur'),
           _s('Ayşe,Fatma,Emine,Hatice,Zeynep,Elif,Meryem,Esra,Büşra,Selin,Merve,Derya,Gül,Özlem,Sevgi,'
              'Deniz,Ebru,Gülşen,Nur,Tuğba,Şeyma'),
           _s('Yılmaz,Kaya,Demir,Şahin,Çelik,Yıldız,Yıldırım,Öztürk,Aydın,Özdemir,Arslan,Doğan,Kılıç,Aslan,'
              'Çetin,Koç,Kurt,Özkan,Şimşek,Polat,Korkmaz,Güneş,Aksoy,Karaca,Bulut,Tekin,Keskin,Ünal')),
    'pl': (_s('Piotr,Krzysztof,Andrzej,Tomasz,Paweł,Michał,Marcin,Łukasz,Grzegorz,Jakub,Kamil,Mateusz,'
              'Wojciech,Szymon,Bartosz,Dawid'),
           _s('Anna,Katarzyna,Małgorzata,Agnieszka,Barbara,Ewa,Magdalena,Joanna,Aleksandra,Zofia,Natalia,'
              'Weronika,Dorota,Beata,Jadwiga,Iwona'),
           _s('Nowak,Kowalski,Wiśniewski,Wójcik,Kowalczyk,Kamiński,Lewandowski,Zieliński,Szymański,Woźniak,'
              'Dąbrowski,Kozłowski,Jankowski,Mazur,Krawczyk,Piotrowski,Grabowski,Pawlak,Michalski,Zając,'
              'Król,Wieczorek,Jabłoński,Majewski,Olszewski,Stępień')),
    'it': (_s('Marco,Giuseppe,Luca,Alessandro,Francesco,Matteo,Andrea,Lorenzo,Davide,Simone,Giovanni,Antonio,'
              'Stefano,Riccardo,Salvatore,Vincenzo'),
           _s('Giulia,Francesca,Chiara,Sara,Martina,Valentina,Alessia,Federica,Elena,Silvia,Paola,Roberta,'
              'Giorgia,Beatrice,Rosaria,Carmela'),
           _s("Rossi,Russo,Ferrari,Esposito,Bianchi,Romano,Colombo,Ricci,Marino,Greco,Bruno,Gallo,Conti,"
              "De Luca,Mancini,Costa,Giordano,Rizzo,Lombardi,Moretti,Barbieri,Fontana,Santoro,Caruso,D'Angelo,"
              "Ferraro,Pellegrini,Cattaneo")),
    'ar': (_s('Mohammed,Ahmad,Omar,Khalid,Youssef,Karim,Tarek,Samir,Hamza,Bilal,Nabil,Rami,Walid,Ibrahim,'
              'Faris,Mahmoud,Jamal,Ziad'),
           _s('Fatima,Aisha,Layla,Mariam,Nour,Yasmin,Salma,Rania,Huda,Amira,Lina,Dina,Zainab,Hala,Samira,'
              'Noor,Reem,Souad'),
           _s('Al-Hassan,Haddad,Khalil,Mansour,El-Amin,Saleh,Nasser,Hamdan,Aziz,Darwish,Al-Masri,Farouk,'
              'Haddadin,Qasim,Abu-Khalil,Suleiman,Barakat,Toumi,Benali,El Idrissi,Chahine,Bouzid,Hariri')),
    'vi': (_s('Minh,Đức,Tuấn,Huy,Long,Quang,Thanh,Hiếu,Khoa,Nam,Bảo,Dũng,Phúc'),
           _s('Linh,Lan,Mai,Hương,Thảo,Ngọc,Trang,Hoa,Anh,Thu,Phương,Hằng,Nhung'),
           _s('Nguyễn,Trần,Lê,Phạm,Hoàng,Huỳnh,Phan,Vũ,Võ,Đặng,Bùi,Đỗ,Hồ,Ngô,Dương,Lý')),
    'ru': (_s('Dmitri,Sergej,Alexander,Andrej,Wladimir,Igor,Maxim,Oleksandr,Artem,Nikolai,Jewgeni,Pawel'),
           _s('Olga,Natalia,Jelena,Irina,Swetlana,Tatjana,Anastasia,Oksana,Julia,Marina,Ljudmila,Walentina'),
           _s('Iwanow,Petrenko,Kowalenko,Schewtschenko,Smirnow,Popow,Wolkow,Morosow,Bondarenko,Krawtschenko,'
              'Lebedew,Sokolow,Melnyk,Tkatschenko,Orlow,Fedorow')),
    'gr': (_s('Georgios,Dimitrios,Konstantinos,Nikolaos,Ioannis,Christos,Panagiotis,Vasilios,Stavros'),
           _s('Maria,Eleni,Katerina,Sofia,Despina,Anastasia,Georgia,Vasiliki,Chrysoula'),
           _s('Papadopoulos,Georgiou,Nikolaidis,Karagiannis,Vlachos,Christodoulou,Oikonomou,Dimitriou,'
              'Alexiou,Papadakis,Antoniou')),
    'hr': (_s('Ivan,Marko,Luka,Nikola,Stefan,Dario,Goran,Zoran,Emir,Amar,Dragan,Mirko,Tarik'),
           _s('Ana,Ivana,Marija,Jelena,Maja,Mirela,Amra,Lejla,Sanja,Dragana,Vesna,Azra,Snežana'),
           _s('Horvat,Kovačević,Babić,Marić,Jurić,Novak,Petrović,Jovanović,Nikolić,Hodžić,Begić,'
              'Mehmedović,Popović,Knežević,Vuković,Delić,Šarić')),
    'es': (_s('Carlos,Javier,Miguel,Pablo,Diego,João,Pedro,Rui,Alejandro,Sergio,Tiago,Raúl'),
           _s('Lucía,Carmen,María José,Elena,Sofía,Ana Sofia,Inês,Beatriz,Marta,Paula,Rocío,Joana'),
           _s('García,Fernández,Martínez,López,Sánchez,Pérez,Gómez,Rodrigues,Silva,Santos,Ferreira,Oliveira,'
              'Moreno,Jiménez,Carvalho,Navarro')),
    'fr': (_s('Julien,Nicolas,Pierre,Antoine,Mathieu,Théo,Hugo,Louis,Rémi,Baptiste'),
           _s('Camille,Chloé,Manon,Élodie,Aurélie,Léa,Inès,Margaux,Céline,Sandrine'),
           _s('Bernard,Dubois,Lefebvre,Moreau,Laurent,Girard,Fournier,Lambert,Rousseau,Bonnet,Mercier,Chevalier')),
    'nl': (_s('Sander,Bram,Daan,Joost,Pieter,Ruben,Wouter,Jeroen'),
           _s('Sanne,Lotte,Femke,Anouk,Eva,Marieke,Ilse,Fenna'),
           _s('de Vries,van Dijk,Jansen,Bakker,Visser,Smit,de Jong,van den Berg,Mulder,Vermeulen,van Leeuwen')),
    'ir': (_s('Reza,Arash,Dariush,Kian,Babak,Omid'), _s('Shirin,Leila,Parisa,Niloofar,Mahsa,Roya'),
           _s('Ahmadi,Hosseini,Karimi,Rahimi,Moradi,Tehrani,Jafari,Sadeghi')),
    'in': (_s('Arjun,Rahul,Vikram,Sanjay,Aditya,Rohan,Karthik'), _s('Priya,Ananya,Deepika,Kavya,Sunita,Meera,Lakshmi'),
           _s('Sharma,Gupta,Iyer,Reddy,Nair,Singh,Patel,Chatterjee,Menon,Kulkarni')),
    'cn': (_s('Wei,Jun,Hao,Lei,Jian,Yang,Bo'), _s('Xiaoling,Mei,Yan,Jing,Li Na,Xin,Hui'),
           _s('Wang,Li,Zhang,Chen,Liu,Zhao,Huang,Zhou,Wu,Xu')),
    'af': (_s('Kwame,Chidi,Oluwaseun,Kofi,Emeka,Moussa,Abdoulaye,Tendai'),
           _s('Amara,Ngozi,Abena,Adaeze,Fatoumata,Aminata,Chiamaka,Efua'),
           _s('Mensah,Okafor,Adeyemi,Boateng,Diallo,Traoré,Owusu,Nwosu,Asante,Keita')),
}

MIX_DE = {'de': 52, 'tr': 10, 'pl': 7, 'it': 5, 'ru': 5, 'ar': 6, 'hr': 4, 'gr': 3, 'vi': 3, 'es': 2,
          'fr': 1, 'nl': 1, 'en': 2, 'ir': 1, 'in': 1, 'cn': 1, 'af': 1}
MIX_EN = {'en': 55, 'in': 10, 'pl': 5, 'it': 3, 'ar': 5, 'af': 6, 'cn': 4, 'vi': 2, 'tr': 2, 'de': 3,
          'es': 3, 'fr': 2}
MIX_INTL = {'de': 25, 'en': 15, 'fr': 6, 'nl': 6, 'it': 6, 'es': 6, 'pl': 6, 'in': 6, 'cn': 5, 'tr': 5,
            'ar': 4, 'gr': 3, 'hr': 3, 'vi': 2, 'af': 3, 'ir': 2, 'ru': 3}

AUTHORS = ['Henrike Lammert', 'Jonas Quast', 'Ilka Vossberg', 'Tarik Demirci', 'Elsa Morgenroth',
           'Bruno Kettler', 'Mira Falkenhahn', 'Raoul Dessange', 'Agnes Tulloch', 'Oskar Lindqvist',
           'Selma Birkenfeld', 'Viktor Annaberg', 'Claire Ashdown', 'Nuri Eksioglu', 'Dora Wendlandt']

# ---------------------------------------------------------------- places
# (prefix of 5-digit postcode, city, area code)
CITIES_DE = [
    ('10', 'Berlin', '030'), ('12', 'Berlin', '030'), ('13', 'Berlin', '030'), ('20', 'Hamburg', '040'),
    ('22', 'Hamburg', '040'), ('80', 'München', '089'), ('81', 'München', '089'), ('50', 'Köln', '0221'),
    ('51', 'Köln', '0221'), ('60', 'Frankfurt am Main', '069'), ('70', 'Stuttgart', '0711'),
    ('40', 'Düsseldorf', '0211'), ('04', 'Leipzig', '0341'), ('01', 'Dresden', '0351'),
    ('30', 'Hannover', '0511'), ('90', 'Nürnberg', '0911'), ('28', 'Bremen', '0421'), ('45', 'Essen', '0201'),
    ('44', 'Dortmund', '0231'), ('48', 'Münster', '0251'), ('79', 'Freiburg im Breisgau', '0761'),
    ('24', 'Kiel', '0431'), ('18', 'Rostock', '0381'), ('99', 'Erfurt', '0361'), ('55', 'Mainz', '06131'),
    ('93', 'Regensburg', '0941'), ('86', 'Augsburg', '0821'), ('33', 'Bielefeld', '0521'),
    ('34', 'Kassel', '0561'), ('66', 'Saarbrücken', '0681'), ('21', 'Lüneburg', '04131'),
    ('96', 'Bamberg', '0951'), ('37', 'Göttingen', '0551'), ('69', 'Heidelberg', '06221'),
    ('89', 'Ulm', '0731'), ('42', 'Wuppertal', '0202'), ('14', 'Potsdam', '0331'), ('39', 'Magdeburg', '0391'),
    ('26', 'Oldenburg', '0441'), ('97', 'Würzburg', '0931'), ('63', 'Offenbach am Main', '069'),
    ('83', 'Bad Tölz', '08041'), ('38', 'Wolfenbüttel', '05331'), ('67', 'Neustadt an der Weinstraße', '06321'),
    ('08', 'Zwickau', '0375'), ('25', 'Husum', '04841'), ('94', 'Passau', '0851'), ('78', 'Konstanz', '07531'),
    ('54', 'Trier', '0651'), ('52', 'Aachen', '0241'), ('53', 'Bonn', '0228'), ('09', 'Chemnitz', '0371'),
    ('07', 'Jena', '03641'), ('06', 'Halle (Saale)', '0345'), ('31', 'Hildesheim', '05121'),
    ('49', 'Osnabrück', '0541'), ('59', 'Soest', '02921'), ('72', 'Tübingen', '07071'),
]
CITIES_AT = [(['1020', '1050', '1100', '1160', '1190', '1220'], 'Wien', '01'),
             (['8010', '8020', '8045'], 'Graz', '0316'), (['4020', '4030'], 'Linz', '0732'),
             (['5020'], 'Salzburg', '0662'), (['6020'], 'Innsbruck', '0512')]
CITIES_CH = [(['8003', '8004', '8032', '8050'], 'Zürich', '044'), (['4051', '4056'], 'Basel', '061'),
             (['3011', '3014'], 'Bern', '031'), (['6003'], 'Luzern', '041'), (['9000'], 'St. Gallen', '071')]
# UK: (town, postcode area, landline prefix within the drama ranges)
CITIES_UK = [('Leeds', 'LS', '0113 496 0'), ('Manchester', 'M', '0161 496 0'), ('Bristol', 'BS', '0117 496 0'),
             ('Sheffield', 'S', '0114 496 0'), ('Nottingham', 'NG', '0115 496 0'), ('London', 'SE', '020 7946 0'),
             ('London', 'N', '020 7946 0'), ('Edinburgh', 'EH', '0131 496 0'), ('Glasgow', 'G', '0141 496 0'),
             ('Cardiff', 'CF', '029 2018 0'), ('Norwich', 'NR', '01632 960'), ('York', 'YO', '01632 960'),
             ('Reading', 'RG', '0118 496 0'), ('Brighton', 'BN', '01632 960')]
STREETS_DE = _s('Hauptstraße,Bahnhofstraße,Gartenweg,Lindenallee,Am Mühlbach,Schillerstraße,Goethestraße,'
                'Birkenweg,Kirchplatz,Ringstraße,Talstraße,Amselweg,Eichendorffstraße,Rosenstraße,Lessingstraße,'
                'Mozartweg,Im Winkel,An der Lohmühle,Feldstraße,Wiesenweg,Sonnenhang,Ahornweg,Kastanienallee,'
                'Dorfstraße,Heideweg,Bergstraße,Uhlandstraße,Drosselgasse,Am Anger,Finkenweg,Schulstraße,'
                'Parkstraße,Waldstraße,Kantstraße,Beethovenstraße,Zum Steinbruch,Hinter den Höfen,'
                'Käthe-Kollwitz-Straße,Friedrich-Ebert-Str.,Auf der Heide,Pappelallee,Brunnenstraße,'
                'Wilhelmstraße,Luisenstraße,Südring,Am Schlosspark,Grüner Weg,Holunderweg,Marktstraße')
STREETS_UK = _s('Oakfield Road,Church Lane,Victoria Street,Mill Close,Station Road,Kingsway,Park Avenue,'
                'The Crescent,Beech Grove,Meadow View,Albert Terrace,Granville Road,Hollybush Lane,Queens Drive')
STREETS_BIZ = _s('Industriestraße,Gewerbepark Süd,Im Gewerbegebiet,Daimlerstraße,Robert-Bosch-Str.,'
                 'Carl-Zeiss-Ring,Hafenstraße,Am Güterbahnhof,Siemensallee,Otto-Hahn-Straße,Europaallee,'
                 'Max-Planck-Straße,Rudolf-Diesel-Weg,Zeppelinstraße,Handwerkerhof,Am Hafenbecken')

PRIVATE_DOMAINS = ['example.com', 'example.org', 'example.net', 'mailfuchs.de', 'netzpost.de',
                   'posteingang.eu', 'briefkasten24.de', 'mail-box.test', 'inbox.example', 'webpost.example']
PROVIDER_DOMAINS = ['gmx.de', 'web.de', 't-online.de', 'gmail.com', 'outlook.de', 'posteo.de', 'mailbox.org',
                    'yahoo.de', 'icloud.com', 'freenet.de', 'gmx.at', 'bluewin.ch', 'hotmail.com', 'proton.me']

TRADES = _s('Metallbau,Elektrotechnik,Logistik,Feinkost,Haustechnik,Druckerei,Software,Verpackungen,Sanitär,'
            'Bürobedarf,Maschinenbau,Gebäudereinigung,Medizintechnik,Getränkehandel,Kunststofftechnik,Holzbau,'
            'IT-Service,Spedition,Landtechnik,Messebau,Textilpflege,Laborbedarf')
TRADES_EN = _s('Packaging,Logistics,Software,Components,Foods,Engineering,Analytics,Supplies,Systems,Labs')
FANTASY = _s('Nordlicht,Rheintal,Alpina,Weserland,Bergblick,Sonnenhof,Elbtal,Hanse,Taunus,Isartal,Phönix,'
             'Vektor,Kobalt,Polaris,Lindwurm,Brückenwerk,Grünfeld,Silberpfeil,Ostwind,Falkenstein,Nordkap,'
             'Meridian,Auenland,Kranich,Saphir,Quellwerk,Moorland,Leuchtturm')
LEGAL = ['GmbH'] * 6 + ['GmbH & Co. KG'] * 2 + ['AG', 'KG', 'UG (haftungsbeschränkt)', 'e.K.', 'OHG', 'SE']


def wchoice(rng, weights):
    keys = list(weights)
    return rng.choices(keys, [weights[k] for k in keys])[0]


def digits(rng, n):
    return ''.join(rng.choice('0123456789') for _ in range(n))


def slug(s):
    s = s.replace('ä', 'ae').replace('ö', 'oe').replace('ü', 'ue').replace('Ä', 'Ae').replace('Ö', 'Oe')
    s = s.replace('Ü', 'Ue').replace('ß', 'ss').replace('ł', 'l').replace('Ł', 'L').replace('đ', 'd')
    s = s.replace('Đ', 'D').replace('ı', 'i').replace('İ', 'I')
    s = unicodedata.normalize('NFKD', s)
    return ''.join(c for c in s if c.isascii() and (c.isalnum() or c in '-')).lower()


def strip_marks(s):
    s = s.replace('đ', 'd').replace('Đ', 'D').replace('ł', 'l').replace('Ł', 'L').replace('ı', 'i')
    return ''.join(c for c in unicodedata.normalize('NFKD', s) if not unicodedata.combining(c))


def rdate(rng, a, b):
    return a + dt.timedelta(days=rng.randint(0, (b - a).days))


def rdt(rng, a, b, h=(7, 19)):
    d = rdate(rng, a, b)
    return dt.datetime(d.year, d.month, d.day, rng.randint(*h), rng.randint(0, 59), rng.randint(0, 59))


def fmtd(d, f):
    if f == 'd.m.Y':
        return f'{d.day}.{d.month}.{d.year}'
    if f == 'm/d/Y':
        return f'{d.month}/{d.day}/{d.year}'
    return d.strftime(f)


def mixd(rng, d, fmts=('%d.%m.%Y', '%d.%m.%y', '%Y-%m-%d', 'd.m.Y')):
    return fmtd(d, rng.choice(fmts))


class Money(float):
    """A float that is written with exactly two decimals in text exports."""


def money(rng, lo, hi):
    return Money(round(rng.uniform(lo, hi), 2))


# ---------------------------------------------------------------- identifiers
def luhn_digit(s):
    tot = 0
    for i, ch in enumerate(reversed(s)):
        v = int(ch)
        if i % 2 == 0:
            v *= 2
            if v > 9:
                v -= 9
        tot += v
    return str((10 - tot % 10) % 10)


def mod11_digit(s):
    w = list(range(2, 2 + len(s)))
    tot = sum(int(c) * w[i] for i, c in enumerate(reversed(s)))
    r = 11 - tot % 11
    return '0' if r >= 10 else str(r)


def iban(rng, cc='DE', spaced=None):
    if cc == 'DE':
        bban = digits(rng, 8) + digits(rng, 10)
    elif cc == 'AT':
        bban = digits(rng, 5) + digits(rng, 11)
    elif cc == 'CH':
        bban = digits(rng, 5) + digits(rng, 12)
    elif cc == 'NL':
        bban = rng.choice(['ABNA', 'INGB', 'RABO', 'TRIO', 'KNAB']) + digits(rng, 10)
    elif cc == 'PL':
        bban = digits(rng, 24)
    elif cc == 'IT':
        bban = rng.choice('ABCDEFGHIJKLMNOPRSTUVWXYZ') + digits(rng, 10) + digits(rng, 12)
    elif cc == 'TR':
        bban = digits(rng, 5) + '0' + digits(rng, 16)
    elif cc == 'ES':
        bban = digits(rng, 20)
    else:
        raise ValueError(cc)
    conv = ''.join(str(int(c, 36)) for c in bban + cc + '00')
    chk = 98 - int(conv) % 97
    s = f'{cc}{chk:02d}{bban}'
    if spaced is None:
        spaced = rng.random() < 0.55
    if spaced:
        s = ' '.join(s[i:i + 4] for i in range(0, len(s), 4))
    return s


def iban_any(rng):
    cc = rng.choices(['DE', 'AT', 'CH', 'NL', 'PL', 'IT', 'TR', 'ES'], [80, 5, 3, 3, 3, 2, 2, 2])[0]
    return iban(rng, cc)


def kvnr(rng):
    """German health insurance number shape: letter + 8 digits + check digit."""
    letter = rng.choice('ABCDEFGHIJKLMNOPRSTUVWZ')
    body = digits(rng, 8)
    s = f'{ord(letter) - 64:02d}' + body
    tot = 0
    for i, c in enumerate(s):
        v = int(c) * (1 if i % 2 == 0 else 2)
        tot += v // 10 + v % 10
    return letter + body + str(tot % 10)


def nhs_no(rng):
    while True:
        b = str(rng.randint(4, 7)) + digits(rng, 8)
        tot = sum(int(c) * (10 - i) for i, c in enumerate(b))
        chk = 11 - tot % 11
        if chk == 11:
            chk = 0
        if chk != 10:
            s = b + str(chk)
            return f'{s[:3]} {s[3:6]} {s[6:]}'


def id_card_no(rng):
    alpha = 'CFGHJKLMNPRTVWXYZ0123456789'
    s = ''.join(rng.choice(alpha) for _ in range(9))
    w = [7, 3, 1]
    tot = sum((int(c) if c.isdigit() else ord(c) - 55) * w[i % 3] for i, c in enumerate(s))
    return s + str(tot % 10)


def cust_luhn(rng, n=6, prefix='', sep=''):
    b = digits(rng, 1).replace('0', '1') + digits(rng, n - 1)
    return f'{prefix}{b}{sep}{luhn_digit(b)}'


def ean13(rng):
    b = '40' + digits(rng, 10)
    tot = sum(int(c) * (1 if i % 2 == 0 else 3) for i, c in enumerate(b))
    return b + str((10 - tot % 10) % 10)


def doc_ip(rng):
    if rng.random() < 0.15:
        return f'2001:db8:{rng.randint(0, 65535):x}:{rng.randint(0, 65535):x}::{rng.randint(1, 65535):x}'
    net = rng.choice(['192.0.2.', '198.51.100.', '203.0.113.'])
    return net + str(rng.randint(1, 254))


# ---------------------------------------------------------------- phones
DE_MOBILE = ['0151', '0152', '0157', '0159', '0160', '0162', '0163', '0170', '0171', '0172', '0173', '0174',
             '0175', '0176', '0177', '0178', '0179', '01520', '01575']


def de_mobile(rng, style=None):
    pre = rng.choice(DE_MOBILE)
    num = digits(rng, 7 if len(pre) == 5 or rng.random() < 0.4 else 8)
    style = style if style is not None else rng.randint(0, 7)
    intl = pre[1:]
    return [f'{pre} {num}', f'{pre}-{num}', f'{pre}/{num}', f'+49 {intl} {num}', f'+49{intl}{num}',
            f'0049 {intl} {num[:2]} {num[2:4]} {num[4:]}', f'({pre}) {num}',
            f'{pre} {num[:3]} {num[3:]}'][style]


def de_landline(rng, area, style=None, n=None):
    n = n or rng.randint(5 if len(area) > 4 else 6, 8)
    num = digits(rng, n).lstrip('0') or '4'
    num = str(rng.randint(2, 9)) + num[1:]
    style = style if style is not None else rng.randint(0, 6)
    a = area[1:]
    grp = ' '.join(num[i:i + 2] for i in range(0, len(num), 2))
    return [f'{area} {num}', f'{area}/{num}', f'({area}) {grp}', f'+49 {a} {num}', f'+49 (0){a} {num}',
            f'{area}-{num}', f'{area} / {num}'][style]


def foreign_phone(rng, origin):
    m = {'tr': lambda: f'+90 5{digits(rng, 2)} {digits(rng, 3)} {digits(rng, 2)} {digits(rng, 2)}',
         'pl': lambda: f'+48 {rng.choice("5678")}{digits(rng, 2)} {digits(rng, 3)} {digits(rng, 3)}',
         'it': lambda: f'+39 3{digits(rng, 2)} {digits(rng, 7)}',
         'fr': lambda: f'+33 6 {digits(rng, 2)} {digits(rng, 2)} {digits(rng, 2)} {digits(rng, 2)}',
         'nl': lambda: f'+31 6 {digits(rng, 8)}',
         'vi': lambda: f'+84 9{digits(rng, 1)} {digits(rng, 3)} {digits(rng, 4)}',
         'es': lambda: f'+34 6{digits(rng, 2)} {digits(rng, 3)} {digits(rng, 3)}',
         'en': lambda: f'+44 7700 900{digits(rng, 3)}',
         'gr': lambda: f'+30 69{digits(rng, 8)}',
         'hr': lambda: f'+385 9{digits(rng, 1)} {digits(rng, 3)} {digits(rng, 4)}'}
    f = m.get(origin)
    return f() if f else None


def uk_mobile(rng):
    n = digits(rng, 3)
    return rng.choice([f'07700 900{n}', f'07700900{n}', f'+44 7700 900{n}', f'(07700) 900 {n}'])


# ---------------------------------------------------------------- persons
class Person:
    def __init__(self, rng, mix=None, country='DE', byear=(1938, 2006), origin=None):
        self.rng = rng
        o = origin or wchoice(rng, mix or MIX_DE)
        self.origin = o
        males, females, surnames = POOLS[o]
        self.gender = rng.choices('mfd', [49, 49, 2])[0]
        g = self.gender if self.gender != 'd' else rng.choice('mf')
        given = rng.choice(females if g == 'f' else males)
        if o == 'de' and rng.random() < 0.05:
            other = rng.choice(females if g == 'f' else males)
            if '-' not in given and '-' not in other and other != given:
                given = f'{given}-{other}'
        if o == 'vi':
            given = ('Thị ' if g == 'f' else 'Văn ') + given if rng.random() < 0.6 else given
            if rng.random() < 0.5:
                given = strip_marks(given)
        sn = rng.choice(surnames)
        if g == 'f':
            if o == 'pl' and sn.endswith('ki'):
                sn = sn[:-1] + 'a'
            elif o == 'ru' and sn.endswith('ow'):
                sn += 'a'
            elif o == 'gr' and sn.endswith('os'):
                sn = sn[:-2] + 'ou'
        if o == 'vi' and rng.random() < 0.5:
            sn = strip_marks(sn)
        if o == 'de' and rng.random() < 0.04:
            sn = f'{sn}-{rng.choice(POOLS[wchoice(rng, MIX_DE)][2])}'
        if o == 'es' and rng.random() < 0.5:
            sn = f'{sn} {rng.choice(surnames)}'
        self.given, self.surname, self.g = given, sn, g
        self.birth = rdate(rng, D(byear[0], 1, 1), D(byear[1], 12, 31))
        self.country = country
        self.hno = str(rng.randint(1, 140)) + (rng.choice('abcd') if rng.random() < 0.08 else '')
        if country == 'UK':
            town, area, self.area = rng.choice(CITIES_UK)
            self.city = town
            self.street = rng.choice(STREETS_UK)
            self.hno = str(rng.randint(1, 220))
            letters = 'ABDEFGHJLNPQRSTUWXYZ'
            self.plz = f'{area}{rng.randint(1, 28)} {rng.randint(1, 9)}{rng.choice(letters)}{rng.choice(letters)}'
        elif country in ('AT', 'CH'):
            plzs, self.city, self.area = rng.choice(CITIES_AT if country == 'AT' else CITIES_CH)
            self.plz = rng.choice(plzs)
            self.street = rng.choice(STREETS_DE).replace('Friedrich-Ebert-Str.', 'Hauptplatz')
        else:
            pre, self.city, self.area = rng.choice(CITIES_DE)
            self.plz = pre + digits(rng, 3)
            self.street = rng.choice(STREETS_DE)

    # names
    def anrede(self):
        return {'m': 'Herr', 'f': 'Frau'}.get(self.gender, '') if self.gender != 'd' else self.rng.choice(['', 'Divers', 'keine Angabe'])

    def title_en(self):
        if self.gender == 'd':
            return 'Mx'
        return self.rng.choice(['Mr', 'Mr.']) if self.g == 'm' else self.rng.choice(['Mrs', 'Ms', 'Ms.', 'Miss'])

    @property
    def full(self):
        return f'{self.given} {self.surname}'

    def fmt(self, style):
        g, s = self.given, self.surname
        if style == 'first last':
            return f'{g} {s}'
        if style == 'last, first':
            return f'{s}, {g}'
        if style == 'LAST, first':
            return f'{s.upper()}, {g}'
        if style == 'F. Last':
            return f'{g[0]}. {s}'
        if style == 'first L.':
            return f'{g} {s[0]}.'
        if style == 'anr last':
            a = self.anrede()
            return f'{a} {s}'.strip()
        if style == 'first':
            return g.split(' ')[-1] if self.origin == 'vi' else g
        if style == 'login':
            return slug(g)[0] + slug(s).replace('-', '')
        if style == 'dotlogin':
            return slug(g).split('-')[0] + '.' + slug(s).replace('-', '')
        if style == 'initials':
            return (slug(g)[:1] + slug(s)[:1]).upper()
        if style == 'kuerzel':
            return (slug(s).replace('-', '')[:2] + slug(g)[:1]).upper()
        if style == 'mixed':
            return self.fmt(self.rng.choice(['first last', 'last, first', 'first last', 'F. Last']))
        raise ValueError(style)

    @cached_property
    def email(self):
        rng = self.rng
        g, s = slug(self.given.split(' ')[-1] if self.origin == 'vi' else self.given), slug(self.surname).replace('-', '')
        g = g.replace('-', '')
        y = str(self.birth.year)
        local = rng.choice([f'{g}.{s}', f'{g[0]}.{s}', f'{g}{s}', f'{s}.{g}', f'{g}_{s}{y[2:]}',
                            f'{g}.{s}{rng.randint(1, 99)}', f'{g}{y}', f'{s}{g[0]}', f'{g[:3]}{s[:4]}{y[2:]}',
                            f'{g}-{s}', f'{s}.{y}'])
        if rng.random() < 0.6:
            dom = rng.choice(PRIVATE_DOMAINS)
        else:
            dom = rng.choice(PROVIDER_DOMAINS)
            if not any(ch.isdigit() for ch in local):
                local += str(rng.randint(2, 989))
        if rng.random() < 0.04:
            local = local.capitalize()
        return f'{local}@{dom}'

    def work_email(self, domain):
        g, s = slug(self.given).replace('-', ''), slug(self.surname).replace('-', '')
        return self.rng.choice([f'{g}.{s}@{domain}', f'{g[0]}.{s}@{domain}', f'{s}@{domain}', f'{g[0]}{s}@{domain}'])

    def handle(self):
        g, s = slug(self.given).replace('-', ''), slug(self.surname).replace('-', '')
        return self.rng.choice([f'{g}{s[:1]}', f'{g}.{s}', f'{s}_{g[:2]}', f'{g[:1]}{s}{self.birth.year % 100:02d}',
                                f'{g}_{s}', f'the{g}{self.rng.randint(1, 99)}'])

    def mobile(self):
        if self.country == 'UK':
            return uk_mobile(self.rng)
        if self.country == 'AT':
            return self.rng.choice([f'+43 664 {digits(self.rng, 7)}', f'0676 {digits(self.rng, 7)}',
                                    f'0699/{digits(self.rng, 8)}'])
        if self.country == 'CH':
            return self.rng.choice([f'+41 79 {digits(self.rng, 3)} {digits(self.rng, 2)} {digits(self.rng, 2)}',
                                    f'078 {digits(self.rng, 3)} {digits(self.rng, 2)} {digits(self.rng, 2)}'])
        if self.origin != 'de' and self.rng.random() < 0.08:
            f = foreign_phone(self.rng, self.origin)
            if f:
                return f
        return de_mobile(self.rng)

    def landline(self):
        if self.country == 'UK':
            return self.area + digits(self.rng, 3 if self.area.endswith(' 0') else 3)
        if self.country in ('AT', 'CH'):
            a = self.area
            cc = '+43' if self.country == 'AT' else '+41'
            return self.rng.choice([f'{a} {digits(self.rng, 7)}', f'{cc} {a[1:]} {digits(self.rng, 7)}'])
        return de_landline(self.rng, self.area)

    def phone(self):
        return self.mobile() if self.rng.random() < 0.55 else self.landline()

    def addr_line(self):
        if self.country == 'UK':
            return f'{self.hno} {self.street}'
        st = self.street
        r = self.rng.random()
        if r < 0.12:
            st = st.replace('straße', 'str.').replace('Straße', 'Str.')
        elif r < 0.16:
            st = st.replace('straße', 'strasse').replace('Straße', 'Strasse')
        sep = ' ' if self.rng.random() < 0.95 else ', '
        return f'{st}{sep}{self.hno}'

    def plz_ort(self):
        return f'{self.plz} {self.city}'

    def address_block(self, multiline=True):
        sep = '\n' if multiline else ', '
        return sep.join([self.full, self.addr_line(), self.plz_ort()])


# ---------------------------------------------------------------- companies
class Company:
    def __init__(self, rng, en=False):
        self.rng = rng
        if en:
            base = rng.choice(FANTASY + ['Harbourside', 'Bluebell', 'Northgate', 'Crestline', 'Ironbridge'])
            self.name = f'{base} {rng.choice(TRADES_EN)} {rng.choice(["Ltd", "Ltd.", "plc", "LLP", "Inc."])}'
            self.domain = slug(base) + '-' + slug(self.name.split()[1]) + rng.choice(['.co.uk', '.com', '.io'])
        else:
            kind = rng.random()
            trade = rng.choice(TRADES)
            if kind < 0.4:
                base = rng.choice(POOLS['de'][2])
                self.name = f'{base} {trade} {rng.choice(LEGAL)}'
            elif kind < 0.55:
                a, b = rng.sample(POOLS['de'][2], 2)
                self.name = f'{a} & {b} {rng.choice(LEGAL)}'
                base = a
            else:
                base = rng.choice(FANTASY)
                self.name = f'{base} {trade} {rng.choice(LEGAL)}'
            self.domain = slug(base) + ('-' + slug(trade) if rng.random() < 0.6 else '') + rng.choice(
                ['.de', '.de', '.de', '.com', '.eu', '.at'])
        pre, self.city, self.area = rng.choice(CITIES_DE)
        self.plz = pre + digits(rng, 3)
        self.street = f'{rng.choice(STREETS_BIZ)} {rng.randint(1, 90)}'
        self.base_no = str(rng.randint(2, 9)) + digits(rng, rng.randint(3, 5))

    def phone(self, ext='0'):
        a, n = self.area, self.base_no
        return self.rng.choice([f'{a} {n}-{ext}', f'+49 {a[1:]} {n}-{ext}', f'{a}/{n}-{ext}',
                                f'+49 ({a}) {n} {ext}', f'{a} {n} {ext}'])

    def hotline(self):
        return self.rng.choice([f'0800 {digits(self.rng, 7)}', f'0800-{digits(self.rng, 3)} {digits(self.rng, 4)}',
                                f'+49 {self.area[1:]} {self.base_no}-0', f'01806 {digits(self.rng, 6)}'])

    def mailbox(self):
        return self.rng.choice(['info', 'service', 'kontakt', 'vertrieb', 'office', 'buchhaltung', 'einkauf',
                                'support', 'mail']) + '@' + self.domain

    def vat(self):
        return 'DE' + digits(self.rng, 9)


# ---------------------------------------------------------------- free-text notes
NOTES = {
    'helpdesk': [
        'Benutzer kann sich nicht am VPN anmelden. Rückruf unter {ph} erbeten.',
        '{anr} {sn} meldet: Outlook stürzt beim Start ab.',
        'Drucker 3. OG zieht kein Papier ein; Fach 2 getauscht.',
        'Neuer Laptop für {n}, Eintritt nächsten Montag.',
        'Monitor flackert, Kabel getauscht',
        'Passwort-Reset angefordert, Link an {em} geschickt',
        'Teams-Kamera geht nicht; laut {st} Treiberproblem.\nUpdate eingespielt, bitte beobachten.',
        'Zugriff auf Laufwerk P: für Einkauf; genehmigt durch {anr} {sn}',
        'Durchwahl -{ext} klingelt nicht durch, Anlage neu gestartet',
        'Backup-Job "NAS02" schlägt seit 3 Tagen fehl',
        'SAP-Berechtigung fehlt; Ansprechpartner im Fachbereich: {n}, Tel. {ph}',
        'WLAN im Besprechungsraum "Elbe" langsam; Messung: 4 MBit/s',
        'Kunde {n} ({em}) erhält keine Rechnungen per Mail; Spamfilter prüfen',
        'Festplatte voll; temporäre Dateien gelöscht',
        'Fehlermeldung "0x80070005; Zugriff verweigert" bei Installation',
        'Tastatur defekt, Ersatz aus Lager 1',
        'Zertifikat auf Webserver abgelaufen, erneuert',
        'Mailbox von {gn} {sn} auf 50 GB erhöht',
    ],
    'insurance': [
        'Wasserschaden Küche, Gutachter beauftragt', 'VN telefonisch nicht erreichbar, bitte unter {ph} versuchen',
        'Zeugin: {n}, {street}, {plz} {city}', 'Regress gegen Unfallgegner {n} prüfen',
        'Fotos liegen vor; Kostenvoranschlag angefordert', 'Sturmschaden am Carport; Abschlag 500 € angewiesen',
        'Fahrraddiebstahl, Anzeige bei Polizei Az. {num}/23', 'Rückfrage an {anr} {sn} per Mail ({em})',
        'Glasbruch Wohnzimmerfenster', 'Leitungswasser; Trocknungsfirma vor Ort seit {dt}',
        'Ehemann {gn} hat Schaden gemeldet; Vollmacht fehlt noch', 'Abgelehnt – grobe Fahrlässigkeit',
    ],
    'delivery': [
        'Bei Nachbar {sn} (EG links) abgeben', 'Hund im Garten!', 'Hintereingang nutzen', 'Bitte vorher anrufen: {ph}',
        'Ablageort Garage', 'Klingel defekt, Name {sn} steht am Briefkasten', 'Lieferung erst nach 14 Uhr',
        'Nicht bei {n} abgeben!!', 'Zufahrt über Hof, Tor-Code 4711', '', '', '', 'Pakete in Gartenhaus legen',
        'Ansprechpartner vor Ort {gn}, Tel. {ph}',
    ],
    'care': [
        'Schlüssel bei Tochter {gn} {sn}', 'Insulin um 8 Uhr', 'Sohn ruft regelmäßig an ({ph})', 'Treppe rutschig, Vorsicht',
        'Kompressionsstrümpfe anziehen', 'Nachbarin {n} hat Zweitschlüssel', 'Katze nicht rauslassen',
        'Arzttermin Do 10:00, Fahrdienst bestellt', '', 'Hausärztin {anr} {sn} informieren bei Fieber',
        'Wasserflaschen nachfüllen', 'Betreuerin {n}, erreichbar {ph}',
    ],
    'sales_en': [
        'Call back {gn} re pricing', 'Send proposal v2', 'Demo scheduled with {n} (IT lead)', 'Waiting for PO',
        'Intro via {n}, {em}', 'Follow up after trade fair', 'Legal review of NDA', 'Budget approved Q3',
        'Champion left the company, new contact {n}', 'Pilot with 20 seats', '', 'Ask {gn} for reference call',
        'Competitor offered 15% discount',
    ],
    'callcenter': [
        'Kunde möchte Tarif wechseln', 'Rückruf durch {st} zugesagt', 'Ehefrau {gn} hat angerufen, Vollmacht liegt vor',
        'Beschwerde wegen Lieferverzug', 'Adresse geändert auf {street}', 'Bittet um Rückruf nach 17 Uhr unter {ph}',
        'Zählerstand durchgegeben', 'Abschlag reduziert auf 85 €', 'Kündigung angedroht, an Kundenbindung übergeben',
        'Sohn {n} ruft im Auftrag an', 'keine Beanstandung', 'Mail mit Unterlagen an {em}',
    ],
    'lead': [
        'Interesse an Modul B, Angebot bis KW 12', 'Termin mit GF {n} vereinbaren', 'Visitenkarte fehlt; Mail: {em}',
        'Kein Budget 2024', 'nur Broschüre mitgenommen', 'Kennt {n} aus Projekt Hamburg',
        'Rückruf gewünscht {ph}', 'Entscheider ist {anr} {sn} (Einkauf)', 'hot lead!!', 'Testzugang einrichten',
        '', 'Wettbewerber im Einsatz, Vertrag läuft bis 2025',
    ],
    'chat': [
        'Kunde: Hallo, mein Name ist {n}, meine Bestellung ist nicht angekommen.\nAgent: Ich prüfe das.',
        'Kunde: Kann ich die Lieferadresse noch ändern?\nAgent: Ja, bis zum Versand.',
        'Kunde: Bitte schicken Sie die Rechnung an {em}\nAgent: Erledigt.',
        'Kunde: Ich bin unter {ph} erreichbar, bitte zurückrufen.',
        'Kunde: Wo finde ich meine Rechnung?\nAgent: Im Kundenkonto unter "Bestellungen".',
        'Kunde: Wann öffnet die Filiale in Köln?', 'Kunde: Der Gutschein funktioniert nicht; Code SOMMER24',
        'Kunde: Das Paket hat mein Nachbar {n} angenommen, ist aber beschädigt.',
        'Kunde: Ich möchte mein Konto löschen.\nAgent: Bitte bestätigen Sie per Mail.',
        'Kunde: Größe M statt L, geht ein Umtausch?',
    ],
    'hotel': [
        'Allergie Nüsse', 'Late check-in ~23 Uhr', 'Stammgast, reist mit {n}', 'Rechnung an Firma', 'Kinderbett',
        '', '', '', 'Zimmer ruhig, nicht zur Straße', 'Abholung Bahnhof durch {st}', 'Hochzeitstag – Sekt aufs Zimmer',
        'Rückruf erbeten: {ph}',
    ],
    'recruiting': [
        'Gutes Gespräch, Zweitgespräch mit {n} planen', 'Referenz: {n}, Tel. {ph}', 'Zu wenig Erfahrung mit SAP',
        'Absage verschickt', 'Sehr gute Unterlagen', 'Gehaltsvorstellung zu hoch', 'Empfohlen von {gn} {sn} (Vertrieb)',
        '', 'Probearbeit am {dt}', 'Telefoninterview verschoben',
    ],
    'restaurant': ['Geburtstag', 'Firmenessen', 'Jubiläum {gn} (60)', 'Geburtstag von {gn}', 'Hochzeitstag', '', '', '',
                   'Kinderstuhl', 'Rollstuhl, Tisch am Eingang', 'Stammtisch', 'Überraschung für {n}!'],
    'timesheet': ['Abstimmung mit {anr} {sn}', 'Implementierung Schnittstelle', 'Workshop Anforderungen',
                  'Telefonat {n} wg. Abnahme', 'Code-Review', 'Fehleranalyse Ticket #{num}', 'Dokumentation',
                  'Fahrtzeit', 'Schulung Key-User', 'Mails an {em} beantwortet', 'Datenmigration Testlauf'],
    'changelog': ['Fix crash on startup (thanks @{handle})', 'Bump dependencies', 'Add Dutch translation by {n}',
                  'Improve import speed', 'Refactor config loader', 'Security fix, reported by {n} <{em}>',
                  'Drop Python 3.8', 'Docs: new FAQ', 'Fix #{num}: wrong rounding in totals', 'CI: cache wheels'],
    'workshop': ['Bremsen vorn erneuert', 'Ölwechsel + Inspektionsintervall zurückgesetzt', 'Kunde wartet', '',
                 'Ersatzwagen für {n}', 'Rückruf wenn fertig: {ph}', 'Reifenwechsel, Einlagerung', 'Klimaservice'],
    'helpdesk_en': [
        'User cannot log in to the VPN, please call {ph}', 'Printer on 2nd floor jams', '{gn} {sn} reports broken laptop hinge',
        'Reset password, sent link to {em}', 'Monitor replaced', 'Outlook search not working', 'Onboarding {n} next Monday',
        'Disk almost full on FS01', 'Access to shared drive approved by {n}', 'Certificate expired on intranet',
    ],
}


def note(r, key, frac_empty=0.0):
    rng = r.rng
    if rng.random() < frac_empty:
        return ''
    q = Person(rng, r.t.mix)
    tpl = rng.choice(NOTES[key])
    return tpl.format(n=q.full, sn=q.surname, gn=q.given, anr=q.anrede() or 'Frau', ph=q.phone(), em=q.email,
                      st=r.s.given, street=q.addr_line(), plz=q.plz, city=q.city, handle=q.handle(),
                      ext=rng.randint(100, 899), num=rng.randint(100, 9999),
                      dt=fmtd(rdate(rng, D(2023, 1, 1), D(2024, 6, 30)), '%d.%m.'))


# ---------------------------------------------------------------- writers
def render(v, t):
    if v is None:
        return ''
    if isinstance(v, bool):
        return t.yes if v else t.no
    if isinstance(v, dt.datetime):
        return v.strftime(t.dtfmt)
    if isinstance(v, dt.date):
        return fmtd(v, t.dfmt)
    if isinstance(v, float):
        if isinstance(v, Money):
            s = f'{v:,.2f}' if t.thousands else f'{v:.2f}'
        else:
            s = repr(v)
        if t.dec == ',':
            s = s.replace(',', '\x00').replace('.', ',').replace('\x00', '.')
        return s
    return str(v)


def write_text(path, rows, delim, enc, nl, quote_all=False):
    buf = io.StringIO()
    w = csv.writer(buf, delimiter=delim, lineterminator=nl,
                   quoting=csv.QUOTE_ALL if quote_all else csv.QUOTE_MINIMAL)
    for row in rows:
        w.writerow(row)
    with open(path, 'w', encoding=enc, errors='replace', newline='') as f:
        f.write(buf.getvalue())


def col_letter(i):
    s = ''
    i += 1
    while i:
        i, rem = divmod(i - 1, 26)
        s = chr(65 + rem) + s
    return s


def _x(s):
    return escape(s, {'"': '&quot;'})


def write_xlsx(path, rows, sst=True, sheet='Tabelle1', date_style='de', zdt=dt.datetime(2024, 7, 1, 9, 0)):
    """rows: lists of native values (str, int, float, date, datetime, None)."""
    strings, idx = [], {}
    epoch = dt.datetime(1899, 12, 30)
    out = []
    for ri, row in enumerate(rows, 1):
        cells = []
        for ci, v in enumerate(row):
            if v is None or v == '':
                continue
            ref = f'{col_letter(ci)}{ri}'
            if isinstance(v, bool):
                cells.append(f'<c r="{ref}" t="b"><v>{int(v)}</v></c>')
            elif isinstance(v, dt.datetime):
                serial = (v - epoch).total_seconds() / 86400
                cells.append(f'<c r="{ref}" s="2"><v>{serial:.6f}</v></c>')
            elif isinstance(v, dt.date):
                serial = (dt.datetime(v.year, v.month, v.day) - epoch).days
                cells.append(f'<c r="{ref}" s="{3 if date_style == "de" else 1}"><v>{serial}</v></c>')
            elif isinstance(v, (int, float)):
                st = ' s="4"' if isinstance(v, float) else ''
                cells.append(f'<c r="{ref}"{st}><v>{v}</v></c>')
            else:
                v = str(v)
                if sst:
                    if v not in idx:
                        idx[v] = len(strings)
                        strings.append(v)
                    cells.append(f'<c r="{ref}" t="s"><v>{idx[v]}</v></c>')
                else:
                    cells.append(f'<c r="{ref}" t="inlineStr"><is><t xml:space="preserve">{_x(v)}</t></is></c>')
        out.append(f'<row r="{ri}">{"".join(cells)}</row>')
    ncol = max(len(r) for r in rows)
    sheet_xml = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                 f'<dimension ref="A1:{col_letter(ncol - 1)}{len(rows)}"/>'
                 f'<sheetData>{"".join(out)}</sheetData></worksheet>')
    styles = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
              '<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/></numFmts>'
              '<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
              '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
              '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
              '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
              '<cellXfs count="5"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
              '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
              '<xf numFmtId="22" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
              '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
              '<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>'
              '</styleSheet>').replace('dd/mm/yyyy', 'dd.mm.yyyy' if date_style == 'de' else 'dd/mm/yyyy')
    ct = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
          '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
          '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
          '<Default Extension="xml" ContentType="application/xml"/>'
          '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
          '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
          '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
          + ('<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>' if sst else '')
          + '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    wb = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
          '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
          f'<sheets><sheet name="{_x(sheet)}" sheetId="1" r:id="rId1"/></sheets></workbook>')
    wbrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
              '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
              + ('<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>' if sst else '')
              + '</Relationships>')
    ts = zdt.timetuple()[:6]
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        def put(name, data):
            zi = zipfile.ZipInfo(name, ts)
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
        put('[Content_Types].xml', ct)
        put('_rels/.rels', rels)
        put('xl/workbook.xml', wb)
        put('xl/_rels/workbook.xml.rels', wbrels)
        put('xl/styles.xml', styles)
        put('xl/worksheets/sheet1.xml', sheet_xml)
        if sst:
            si = ''.join(f'<si><t xml:space="preserve">{_x(s)}</t></si>' for s in strings)
            put('xl/sharedStrings.xml', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                f'count="{len(strings)}" uniqueCount="{len(strings)}">{si}</sst>')
