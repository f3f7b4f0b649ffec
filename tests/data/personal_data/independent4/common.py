# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Pools and makers for invented people, places and numbers."""
import datetime as dt

GIVEN_F = {
    'de': 'Anke Birgit Carola Doreen Elke Franziska Gesa Hanna Ines Jule Katrin Lotte Mareike Nele Petra Rieke Svenja Tabea Ulrike Wiebke'.split(),
    'tr': 'Ayla Beyza Cemile Derya Elif Filiz Gamze Hülya Merve Sevgi Tuğba Zehra'.split(),
    'pl': 'Agnieszka Beata Dorota Ewa Halina Iwona Joanna Małgorzata Renata Zofia'.split(),
    'en': 'Abigail Bethany Chloe Daisy Eleanor Fiona Gemma Harriet Imogen Lucy'.split(),
    'it': 'Alessia Chiara Federica Giulia Ilaria Martina Serena'.split(),
    'ar': 'Amira Dalia Farah Hiba Layla Nour Rania Samira'.split(),
    'vi': 'Hoa Lan Mai Ngoc Thao Trang'.split(),
    'ru': 'Alina Darja Jelena Ksenija Natalja Olga Tatjana'.split(),
}
GIVEN_M = {
    'de': 'Arne Bernd Christoph Detlef Eike Frank Gunnar Hauke Ingo Jannik Knut Lasse Malte Niklas Ole Rainer Sönke Till Uwe Volker'.split(),
    'tr': 'Baran Cem Emre Furkan Hakan Kerem Murat Onur Serkan Tolga Yusuf'.split(),
    'pl': 'Adam Bartosz Dariusz Grzegorz Krzysztof Łukasz Marek Paweł Tomasz'.split(),
    'en': 'Alfie Callum Duncan Edward Finlay George Harry Oliver Rhys'.split(),
    'it': 'Alessandro Davide Fabio Lorenzo Matteo Riccardo'.split(),
    'ar': 'Bilal Hamza Karim Omar Rami Tarek Yassin'.split(),
    'vi': 'Duc Hung Minh Quang Tuan'.split(),
    'ru': 'Dmitri Igor Juri Maxim Sergej Wadim'.split(),
}
SURNAMES = {
    'de': 'Ahlers Brinkmann Claßen Dierks Eggers Feddersen Gerdes Harms Iwers Janßen Kracht Lüders Meinke Nissen Oltmanns Petersen Quast Rieck Schütt Thode Vogt Wendt Ziesemer Bohlmann Hinrichs Krüger-Lenz Wübbena'.split(),
    'tr': 'Aksoy Bulut Çelik Doğan Erdem Güneş Kılıç Özkan Şahin Tekin Yavuz'.split(),
    'pl': 'Bąk Dudek Jabłoński Kaczmarek Lis Mazur Nowicki Pawlak Wróbel Zając'.split(),
    'en': 'Ashworth Blackwood Cartwright Fairbairn Hargreaves Lockwood Pemberton Whitfield'.split(),
    'it': 'Barone Colombo De Luca Ferrara Greco Marino Rinaldi'.split(),
    'ar': 'Al-Hassan Haddad Khalil Mansour Nasser Saleh'.split(),
    'vi': 'Do Hoang Le Nguyen Pham Tran Vu'.split(),
    'ru': 'Baranow Fedorow Kowaljow Morosow Popow Wolkow'.split(),
}
ORIGINS = ['de'] * 9 + ['tr', 'tr', 'pl', 'pl', 'en', 'it', 'ar', 'vi', 'ru']

TOWNS = [('24103', 'Kiel'), ('23552', 'Lübeck'), ('25813', 'Husum'), ('26122', 'Oldenburg'),
         ('27568', 'Bremerhaven'), ('28195', 'Bremen'), ('21335', 'Lüneburg'), ('49074', 'Osnabrück'),
         ('26721', 'Emden'), ('25746', 'Heide'), ('24937', 'Flensburg'), ('29221', 'Celle'),
         ('38100', 'Braunschweig'), ('30159', 'Hannover'), ('37073', 'Göttingen'), ('18055', 'Rostock'),
         ('19053', 'Schwerin'), ('17489', 'Greifswald'), ('22765', 'Hamburg'), ('21073', 'Hamburg')]
STREETS = ['Achterstraße', 'Bäckergang', 'Deichweg', 'Fährstraße', 'Grüner Weg', 'Hafenstraße', 'Immenhof',
           'Kapellenweg', 'Lindenallee', 'Möwenweg', 'Nordertor', 'Ostlandring', 'Querweg',
           'Reepschlägerstraße', 'Sielstraße', 'Tannenkamp', 'Ulmenhof', 'Vogelsang', 'Wiesengrund',
           'Zum Leuchtturm', 'Am Schöpfwerk', 'Kohlhof', 'Marschweg', 'Dwarsweg']
MOBILE = ['0151', '0152', '0157', '0160', '0162', '0170', '0171', '0176', '0177']
AREA = {'Kiel': '0431', 'Lübeck': '0451', 'Husum': '04841', 'Oldenburg': '0441', 'Bremerhaven': '0471',
        'Bremen': '0421', 'Lüneburg': '04131', 'Osnabrück': '0541', 'Emden': '04921', 'Heide': '0481',
        'Flensburg': '0461', 'Celle': '05141', 'Braunschweig': '0531', 'Hannover': '0511', 'Göttingen': '0551',
        'Rostock': '0381', 'Schwerin': '0385', 'Greifswald': '03834', 'Hamburg': '040'}
MAILDOMAINS = ['mail.example', 'post.example', 'example.com', 'example.net', 'web.example', 'example.org']
FIRMS = ['Nordlicht Logistik GmbH', 'Deichbau Petersen KG', 'Hanse Software AG', 'Kranich Versicherungs AG',
         'Werftwerk Ost GmbH', 'Gezeiten Energie eG', 'Möwe Medien GmbH', 'Brückner & Söhne OHG',
         'Watt Consulting GmbH', 'Leuchtfeuer Bau GmbH', 'Bernstein Handel e.K.', 'Friesenhof Agrar GbR']

FOLD = str.maketrans({'ł': 'l', 'Ł': 'L', 'ş': 's', 'Ş': 'S', 'ğ': 'g', 'ı': 'i', 'İ': 'I', 'ą': 'a', 'ę': 'e',
                      'ń': 'n', 'ś': 's', 'ć': 'c', 'ż': 'z', 'ź': 'z', 'Ż': 'Z', 'Ś': 'S'})


def fold1252(s):
    return s.translate(FOLD)


def person(r, minyear=1940, maxyear=2004):
    o = r.choice(ORIGINS)
    sex = r.choice('fm')
    given = r.choice((GIVEN_F if sex == 'f' else GIVEN_M)[o])
    last = r.choice(SURNAMES[o])
    if o == 'pl' and sex == 'f' and last.endswith('ski'):
        last = last[:-1] + 'a'
    born = dt.date(r.randint(minyear, maxyear), 1, 1) + dt.timedelta(days=r.randint(0, 364))
    plz, town = r.choice(TOWNS)
    plz = plz[:3] + '%02d' % r.randint(0, 99) if r.random() < 0.5 else plz
    street = r.choice(STREETS)
    no = str(r.randint(1, 140)) + (r.choice('abc') if r.random() < 0.12 else '')
    p = dict(o=o, sex=sex, given=given, last=last, born=born, plz=plz, town=town, street=street, no=no)
    p['name'] = given + ' ' + last
    p['rname'] = last + ', ' + given
    p['ini'] = given[0] + last[0]
    p['mobile'] = mobile(r)
    p['phone'] = landline(r, town)
    p['email'] = email(r, given, last)
    p['addr'] = '%s %s, %s %s' % (street, no, plz, town)
    return p


def ascii_name(s):
    t = s.lower().translate(str.maketrans({'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'ß': 'ss', 'ç': 'c', 'ğ': 'g', 'ı': 'i',
                                           'ş': 's', 'ł': 'l', 'ą': 'a', 'ę': 'e', 'ó': 'o', 'ś': 's', 'ż': 'z',
                                           'ź': 'z', 'ń': 'n', 'ć': 'c', ' ': '', "'": ''}))
    return ''.join(ch for ch in t if ch.isalnum() or ch in '.-')


def email(r, given, last):
    g, l = ascii_name(given), ascii_name(last)
    form = r.randrange(5)
    local = [g + '.' + l, g[0] + l, l + str(r.randint(1, 99)), g + '_' + l[:3], g + str(r.randint(60, 99))][form]
    return local + '@' + r.choice(MAILDOMAINS)


def mobile(r):
    m = r.choice(MOBILE)
    d = ''.join(str(r.randrange(10)) for _ in range(7 if m.startswith('015') else r.choice((7, 8))))
    style = r.randrange(3)
    if style == 0:
        return m + ' ' + d
    if style == 1:
        return '+49 ' + m[1:] + ' ' + d
    return m + '/' + d[:3] + ' ' + d[3:]


def landline(r, town):
    a = AREA.get(town, '040')
    n = ''.join(str(r.randrange(10)) for _ in range(8 - len(a) + 3))
    return a + (' ' if r.random() < 0.6 else '/') + n


def iban_de(r):
    blz = '2%07d' % r.randrange(10 ** 7)
    acct = '%010d' % r.randrange(10 ** 9)
    num = int(blz + acct + '131400')
    check = 98 - num % 97
    s = 'DE%02d%s%s' % (check, blz, acct)
    return ' '.join(s[i:i + 4] for i in range(0, len(s), 4)) if r.random() < 0.5 else s


def tax_id(r):
    """German tax id: one digit appears twice among the first ten, MOD 11,10 check digit."""
    while True:
        digits = [r.randrange(1, 10)] + [r.randrange(10) for _ in range(9)]
        if sorted(digits.count(d) for d in set(digits))[-1] == 2 and len(set(digits)) == 9:
            break
    p = 10
    for d in digits:
        s = (d + p) % 10 or 10
        p = (2 * s) % 11
    c = (11 - p) % 10
    return ''.join(map(str, digits)) + str(c)


def luhn(num):
    tot = 0
    for i, ch in enumerate(reversed(num)):
        d = int(ch)
        if i % 2 == 0:
            d *= 2
            if d > 9:
                d -= 9
        tot += d
    return str((10 - tot % 10) % 10)


def with_luhn(r, n, prefix=''):
    body = prefix + ''.join(str(r.randrange(10)) for _ in range(n - len(prefix) - 1))
    return body + luhn(body)


def sv_number(r, p):
    """Pension insurance number: area, birth date, initial, serial, weighted check digit."""
    area = '%02d' % r.choice((12, 13, 15, 18, 24, 25, 28, 38, 40, 65))
    born = p['born'].strftime('%d%m%y')
    serial = '%02d' % (r.randrange(0, 50) if p['sex'] == 'm' else r.randrange(50, 100))
    letter = p['last'][0].upper().translate(str.maketrans('ÄÖÜÇŞŁŻ', 'AOUCSLZ'))
    if not 'A' <= letter <= 'Z':
        letter = 'A'
    digits = area + born + '%02d' % (ord(letter) - 64) + serial
    w = [2, 1, 2, 5, 7, 1, 2, 1, 2, 1, 2, 1]
    s = sum((int(d) * w[i]) // 10 + (int(d) * w[i]) % 10 for i, d in enumerate(digits))
    return area + born + letter + serial + str(s % 10)


def plate(r, prefix=None):
    pre = prefix or r.choice(['KI', 'HL', 'NF', 'OL', 'HB', 'LG', 'OS', 'EMD', 'HEI', 'FL', 'CE', 'BS', 'H', 'HH', 'HRO', 'SN', 'HGW'])
    letters = ''.join(r.choice('ABCDEFGHJKLMNPRSTUVWXYZ') for _ in range(r.choice((1, 2))))
    return '%s-%s %d' % (pre, letters, r.randint(1, 9999))


def day(r, y0=2026, y1=None, m0=1, m1=12):
    y1 = y0 if y1 is None else y1
    a = dt.date(y0, m0, 1)
    b = dt.date(y1, m1, 28)
    return a + dt.timedelta(days=r.randint(0, (b - a).days))


def clock(r, h0=7, h1=19, step=5):
    return '%02d:%02d' % (r.randint(h0, h1 - 1), r.randrange(0, 60, step))


def ean13(r, prefix='40'):
    body = prefix + ''.join(str(r.randrange(10)) for _ in range(12 - len(prefix)))
    s = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(body))
    return body + str((10 - s % 10) % 10)


def digits(r, n):
    return ''.join(str(r.randrange(10)) for _ in range(n))


def maybe(r, p, v, empty=''):
    return v if r.random() < p else empty


def staff(r, n=6):
    """A small fixed team for one table: list of person dicts."""
    return [person(r, 1960, 1998) for _ in range(n)]
