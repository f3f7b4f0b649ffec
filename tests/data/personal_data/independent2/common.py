# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Shared helpers for the synthetic table generator (Python 3 standard library only).

Everything here is invented: name pools, streets, numbers. Random state is a
module-level generator that gen.py re-seeds per table (seed string = SEED:file).
"""
import datetime as dt
import random
import re
import unicodedata

R = random.Random(0)
BASE = dt.date(2024, 6, 28)


def reseed(s):
    global R
    R.seed(s)


def ch(p):
    return R.random() < p


def pick(seq):
    return R.choice(seq)


def blank(v, p):
    return '' if R.random() < p else v


def digits(n):
    return ''.join(R.choice('0123456789') for _ in range(n))


def wchoice(d):
    keys = list(d)
    return R.choices(keys, weights=[d[k] for k in keys])[0]


# ---------------------------------------------------------------- name pools
# origin: (female given names, male given names, family names); '_' = space
POOLS_RAW = {
    'de': ("Anna Lena Julia Sabine Petra Monika Ursula Katrin Stefanie Jana Franziska Marlene Hannelore Ingrid "
           "Birgit Claudia Nadine Svenja Leonie Mia Emma Greta Ida Frieda Johanna Luisa Carolin Annegret Renate "
           "Gisela Heike Anke Silke Dörte Wiebke Maren Theresa Agnes Elke Kerstin Anna-Lena Marie-Luise Rosi Gerlinde",
           "Thomas Michael Andreas Stefan Jürgen Klaus Wolfgang Frank Uwe Dieter Bernd Jan Lukas Felix Jonas "
           "Maximilian Tobias Florian Sebastian Matthias Henning Jörg Ralf Sven Dirk Holger Till Moritz Paul Ben "
           "Finn Karl-Heinz Hans-Peter Günther Helmut Rüdiger Volker Ole Malte Korbinian Xaver Detlef Lutz Gerd",
           "Müller Schmidt Schneider Fischer Weber Meyer Wagner Becker Schulz Hoffmann Koch Bauer Richter Klein "
           "Wolf Schröder Neumann Schwarz Zimmermann Braun Krüger Hofmann Hartmann Lange Schmitt Werner Krause "
           "Meier Lehmann Schmid Schulze Maier Köhler Herrmann König Walter Mayer Huber Kaiser Fuchs Peters Lang "
           "Scholz Möller Weiß Jung Hahn Schubert Vogel Friedrich Keller Günther Berger Winkler Roth Beck Lorenz "
           "Baumann Franke Albrecht Schuster Ludwig Böhm Winter Kraus Schumacher Krämer Vogt Stein Jäger Sommer "
           "Groß Seidel Brandt Haas Schreiber Graf Schulte Dietrich Ziegler Kuhn Kühn Pohl Engel Horn Busch "
           "Bergmann Voigt Sauer Arnold Wolff Pfeiffer Gruber Brandner Oberhuber Moser Steiner Hollerbach "
           "Eichhorn Thielemann Wendt Rademacher Ostermann Janssen Hinrichs Petersen Feddersen Niederberger "
           "Wimmer Aigner Lindemann Kessler Strobel Ehrhardt Grünewald Dreßler Habermann Kowalke Lüders"),
    'tr': ("Ayşe Fatma Elif Zeynep Emine Merve Esra Büşra Derya Gülay Hatice Sibel Özlem Yasemin Selin Melek Dilara Cansu",
           "Mehmet Mustafa Ahmet Ali Hüseyin Hasan İbrahim Murat Emre Burak Serkan Cem Kemal Yusuf Onur Okan Deniz Tolga",
           "Yılmaz Kaya Demir Şahin Çelik Yıldız Yıldırım Öztürk Aydın Özdemir Arslan Doğan Kılıç Aslan Çetin Kara "
           "Koç Kurt Özkan Şimşek Polat Güneş Aksoy Uçar Tekin Karaca Erdem Bulut"),
    'ku': ("Rojda Berfin Dilan Zilan Hêvî Nûjîn Viyan",
           "Azad Rojhat Şêrko Baran Dilşad Bawer Serhat",
           "Aktaş Bozkurt Zana Ekinci Kaplan Tunç Demirtaş Güler"),
    'pl': ("Agnieszka Katarzyna Małgorzata Joanna Magdalena Ewa Monika Aleksandra Zofia Dorota Beata Karolina Kinga",
           "Piotr Krzysztof Tomasz Paweł Marcin Michał Grzegorz Łukasz Jakub Wojciech Mateusz Andrzej Bartosz",
           "Nowak Kowalski Wiśniewski Wójcik Kowalczyk Kamiński Lewandowski Zieliński Szymański Woźniak "
           "Dąbrowski Kozłowski Jankowski Mazur Krawczyk Piotrowski Grabowski Pawłowski Michalski Zając Wróbel"),
    'ru': ("Olga Natalia Tatiana Irina Svetlana Elena Anastasia Yulia Oksana Daria Ksenia Viktoria Larissa",
           "Sergei Dmitri Alexei Andrei Ivan Nikolai Oleksandr Mykola Vladimir Yuri Artem Bohdan Taras",
           "Ivanov Petrov Smirnov Kuznetsov Popov Sokolov Lebedev Kozlov Novikov Morozov Shevchenko Kovalenko "
           "Bondarenko Tkachenko Kravchenko Melnyk Boyko Savchenko Fedorov Volkov"),
    'it': ("Giulia Francesca Chiara Sara Martina Alessandra Valentina Federica Elisa Paola Roberta Silvia Giorgia",
           "Marco Luca Giuseppe Francesco Alessandro Andrea Matteo Lorenzo Davide Stefano Giovanni Antonio Salvatore",
           "Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti De_Luca "
           "Mancini Costa Giordano Rizzo Lombardi Moretti D'Angelo Barbieri Fontana Caruso"),
    'es': ("María Carmen Lucía Sofía Isabel Laura Paula Elena Marta Ana Valeria Camila Daniela Gabriela Ximena",
           "José Antonio Manuel Francisco Javier David Daniel Carlos Miguel Alejandro Diego Sebastián Mateo Pablo",
           "García Rodríguez González Fernández López Martínez Sánchez Pérez Gómez Jiménez Ruiz Hernández "
           "Díaz Moreno Álvarez Romero Torres Ramírez Flores Castillo Vargas Navarro"),
    'pt': ("Ana Beatriz Mariana Inês Joana Larissa Fernanda Juliana Rita Leonor Thaís",
           "João Pedro Tiago Rafael Gonçalo Rodrigo Lucas Gabriel Thiago Bruno Vinícius",
           "Silva Santos Ferreira Pereira Oliveira Costa Rodrigues Martins Sousa Fernandes Gonçalves Gomes "
           "Lopes Marques Almeida Ribeiro Carvalho"),
    'fr': ("Camille Chloé Manon Léa Inès Sophie Nathalie Isabelle Céline Amélie Aurélie Margaux",
           "Pierre Jean Nicolas Julien Antoine Maxime Guillaume Thibault Mathieu Benoît François Étienne",
           "Bernard Dubois Robert Richard Petit Durand Leroy Moreau Laurent Lefèvre Michel David Bertrand Roux "
           "Vincent Fournier Morel Girard Faure Rousseau Blanc Chevalier"),
    'nl': ("Sanne Femke Lotte Anouk Eva Fleur Marieke Ilse Noor Lieke",
           "Daan Bram Sem Thijs Ruben Jeroen Pieter Joost Maarten Wouter",
           "de_Jong Jansen de_Vries van_den_Berg van_Dijk Bakker Visser Smit Meijer de_Boer Mulder de_Groot "
           "Bos Vos Hendriks van_Leeuwen Dekker Brouwer"),
    'sc': ("Ingrid Astrid Sigrid Freja Maja Linnea Karin Elin Sofie Hanna Liv",
           "Lars Erik Anders Nils Magnus Henrik Johan Olav Mikkel Sören Björn Jens",
           "Johansson Andersson Karlsson Nilsson Eriksson Larsson Hansen Jensen Nielsen Pedersen Olsen "
           "Lindqvist Haugen Solberg Dahl"),
    'gr': ("Maria Eleni Katerina Dimitra Sofia Georgia Ioanna Vasiliki Despina",
           "Georgios Dimitrios Konstantinos Ioannis Nikolaos Panagiotis Christos Vasilis Athanasios Stavros",
           "Papadopoulos Nikolaidis Georgiou Papadakis Vlachos Antoniou Oikonomou Karagiannis Dimitriou "
           "Konstantinidis Makris Alexiou"),
    'bk': ("Ana Ivana Jelena Marija Maja Milica Dragana Snežana Amra Lejla Emina Mirela",
           "Ivan Marko Luka Nikola Stefan Dragan Zoran Goran Damir Emir Edin Dario",
           "Horvat Kovačević Babić Marić Jurić Petrović Jovanović Nikolić Đorđević Hadžić Begić Delić Kovač "
           "Perić Tomić Mehmedović"),
    'ro': ("Andreea Ioana Elena Alexandra Mihaela Cristina Roxana Bianca",
           "Andrei Alexandru Mihai Ionuț Florin Cristian Bogdan Vlad",
           "Popescu Ionescu Popa Dumitru Stan Stoica Gheorghe Munteanu Constantin Rusu Dobre Lazăr"),
    'hu': ("Zsófia Eszter Katalin Réka Dóra Noémi Ildikó",
           "László István Gábor Zoltán Balázs Péter Attila Ferenc",
           "Nagy Kovács Tóth Szabó Horváth Varga Kiss Molnár Németh Farkas Balogh Papp"),
    'ar': ("Fatima Aisha Mariam Noor Layla Yasmin Rania Huda Salma Amira Lina Dalia",
           "Mohammed Ahmad Omar Khaled Youssef Ibrahim Samir Karim Tarek Hassan Bilal Mahmoud",
           "Al-Sayed Haddad Khalil Nasser Saleh Hamdan Mansour Darwish Aziz Abdullah El-Amin Rahman Othman "
           "Hussein Jaber Barakat Qasim Kassem Al-Masri"),
    'fa': ("Shirin Maryam Parisa Niloufar Leila Mahsa Roya Sara",
           "Reza Ali Amir Behnam Farhad Kaveh Dariush Arash Navid",
           "Hosseini Mohammadi Karimi Rahimi Ahmadi Jafari Moradi Rezaei Tehrani Sadeghi Kazemi Ebrahimi"),
    'in': ("Priya Ananya Kavya Lakshmi Deepa Sunita Meera Pooja Neha Aishwarya Divya Shreya",
           "Rahul Arjun Vikram Sanjay Rajesh Amit Anil Suresh Karthik Rohan Aditya Venkatesh",
           "Sharma Patel Gupta Singh Kumar Reddy Iyer Nair Menon Rao Joshi Chatterjee Banerjee Mukherjee "
           "Desai Pillai Krishnan Subramanian Agarwal Verma"),
    'pk': ("Ayesha Sana Hira Zainab Mehwish Rabia",
           "Imran Faisal Usman Zubair Asad Kamran",
           "Khan Qureshi Malik Chaudhry Butt Siddiqui Raza Shah Mirza Hashmi"),
    'vn': ("Lan Linh Huong Mai Thao Trang Ngoc Hoa Thu",
           "Minh Tuan Duc Hung Anh Quang Long Nam Phuc",
           "Nguyen Tran Le Pham Hoang Phan Vu Vo Dang Bui Do Ngo Duong Ly"),
    'zh': ("Fang Jing Na Xiu Ying Yan Mei Xiaoling Yuting Jiayi Hui",
           "Wei Hao Jun Lei Qiang Tao Bo Zhiwei Ming Jian Yifan",
           "Wang Li Zhang Liu Chen Yang Huang Zhao Wu Zhou Xu Sun Ma Zhu Hu Guo Lin He Gao Luo"),
    'kr': ("Ji-woo Seo-yeon Min-ji Soo-ah Ha-eun Yu-na Eun-ji",
           "Min-jun Seo-jun Ji-ho Hyun-woo Dong-hyun Joon-young Tae-yang",
           "Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Shin"),
    'jp': ("Yuki Sakura Haruka Aoi Yui Misaki Akiko Keiko Naoko Emi",
           "Haruto Yuto Sota Takumi Kenji Hiroshi Takeshi Daisuke Ryo Kaito",
           "Sato Suzuki Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida Yamada "
           "Sasaki Matsumoto Inoue"),
    'wa': ("Chioma Ngozi Adaeze Funmilayo Amaka Yetunde Abena Akosua Efua Ama",
           "Chinedu Emeka Oluwaseun Tunde Babajide Ikechukwu Kwame Kofi Kwabena Yaw",
           "Okafor Adeyemi Okonkwo Eze Nwosu Balogun Ogunleye Adebayo Mensah Asante Boateng Owusu Osei "
           "Appiah Danquah Oyelaran"),
    'ea': ("Selam Hiwot Meron Tsion Hana Saba Hodan Amina",
           "Dawit Yonas Tesfaye Abebe Samuel Tekle Abdi Mohamed",
           "Haile Bekele Girma Tadesse Wolde Gebremedhin Kidane Abdullahi Warsame Mohamud"),
    'en': ("Emily Olivia Charlotte Sophie Jessica Hannah Grace Chloe Amelia Lucy Siobhan Niamh Aoife Fiona "
           "Kirsty Megan Rebecca Sarah Ashley Jennifer Madison Brittany Kayla Morgan",
           "James Oliver Jack Harry George William Thomas Daniel Matthew Callum Liam Connor Seán Ciarán Euan "
           "Hamish Rhys Owen Tyler Brandon Justin Austin Dylan Jamal Darnell",
           "Smith Jones Williams Taylor Brown Davies Evans Wilson Johnson Roberts Robinson Thompson Wright "
           "Walker White Edwards Hughes Green Hall Murphy O'Brien O'Connor Kelly Byrne Walsh MacDonald "
           "Campbell Stewart Fraser Ferguson McKenzie Llewellyn Miller Davis Anderson Jackson Harris Clark "
           "Lewis Young Allen Scott Baker Nelson Carter Mitchell"),
    'ph': ("Maricel Joy Kristine Analyn Rowena Lovely",
           "Jhon Rommel Arnel Jun Reynaldo Mark",
           "Santos Reyes Cruz Bautista Dela_Cruz Mendoza Villanueva Ramos Castillo Fernandez Dizon"),
}
POOLS = {k: tuple([w.replace('_', ' ') for w in part.split()] for part in v) for k, v in POOLS_RAW.items()}
ALL_SUR = [s for v in POOLS.values() for s in v[2]]

W_DE = dict(de=46, tr=8, ku=1, pl=5, ru=5, it=4, bk=4, ar=4, gr=2, es=2, pt=2, fr=2, nl=2, sc=1, ro=2, hu=1,
            fa=2, **{'in': 2}, pk=1, vn=2, zh=2, kr=1, jp=1, wa=2, ea=1, en=2, ph=1)
W_EN = dict(en=42, **{'in': 8}, pk=4, wa=5, zh=4, ph=3, es=5, pl=4, it=2, fr=2, de=4, ar=3, pt=2, vn=2, kr=2,
            jp=1, gr=1, ea=2, ro=2, tr=1, nl=1, sc=1, fa=1)
W_INT = {k: 3 for k in POOLS}
W_INT.update(de=14, en=10)

NATIVE = ["王芳", "李伟", "张静", "刘洋", "陈晓玲", "Ольга Смирнова", "Дмитрий Козлов", "Олена Коваленко",
          "Γιώργος Παπαδόπουλος", "Ελένη Νικολαΐδου", "佐藤 花子", "田中 健", "김민준", "이서연",
          "محمد حداد", "فاطمة خليل", "Nguyễn Thị Lan", "Trần Văn Minh", "Łukasz Wróbel", "Şêrko Tunç"]


def femin(s, o, g):
    if g != 'f':
        return s
    if o == 'pl':
        for a, b in (('dzki', 'dzka'), ('ski', 'ska'), ('cki', 'cka')):
            if s.endswith(a):
                return s[:-len(a)] + b
    if o == 'ru' and s.endswith(('ov', 'ev', 'in')):
        return s + 'a'
    if o == 'gr':
        for a, b in (('opoulos', 'opoulou'), ('idis', 'idou'), ('akis', 'aki'), ('os', 'ou'), ('is', 'i')):
            if s.endswith(a):
                return s[:-len(a)] + b
    return s


TRMAP = str.maketrans({'ä': 'ae', 'ö': 'oe', 'ü': 'ue', 'Ä': 'Ae', 'Ö': 'Oe', 'Ü': 'Ue', 'ß': 'ss', 'ł': 'l',
                       'Ł': 'L', 'ı': 'i', 'İ': 'I', 'đ': 'd', 'Đ': 'D', 'ø': 'o', 'Ø': 'O', 'æ': 'ae'})


def fold(s):
    s = s.translate(TRMAP)
    s = unicodedata.normalize('NFKD', s)
    return ''.join(c for c in s if not unicodedata.combining(c))


def slug(s):
    return re.sub(r'[^a-z0-9]', '', fold(s).lower())


def cp1252_safe(s):
    out = []
    for c in s:
        try:
            c.encode('cp1252')
            out.append(c)
        except UnicodeEncodeError:
            d = fold(c)
            try:
                d.encode('cp1252')
                out.append(d)
            except UnicodeEncodeError:
                out.append('?')
    return ''.join(out)


# ---------------------------------------------------------------- places
DE_TOWNS = [
    ("Berlin", 10115, 14199, "030", "BE"), ("Hamburg", 20095, 22769, "040", "HH"),
    ("München", 80331, 81929, "089", "BY"), ("Köln", 50667, 51149, "0221", "NW"),
    ("Frankfurt am Main", 60306, 60599, "069", "HE"), ("Stuttgart", 70173, 70629, "0711", "BW"),
    ("Düsseldorf", 40210, 40629, "0211", "NW"), ("Leipzig", 4103, 4357, "0341", "SN"),
    ("Dresden", 1067, 1328, "0351", "SN"), ("Hannover", 30159, 30669, "0511", "NI"),
    ("Nürnberg", 90402, 90491, "0911", "BY"), ("Bremen", 28195, 28779, "0421", "HB"),
    ("Essen", 45127, 45359, "0201", "NW"), ("Dortmund", 44135, 44388, "0231", "NW"),
    ("Freiburg im Breisgau", 79098, 79117, "0761", "BW"), ("Heidelberg", 69115, 69126, "06221", "BW"),
    ("Tübingen", 72070, 72076, "07071", "BW"), ("Jena", 7743, 7751, "03641", "TH"),
    ("Rostock", 18055, 18147, "0381", "MV"), ("Kiel", 24103, 24159, "0431", "SH"),
    ("Rosenheim", 83022, 83026, "08031", "BY"), ("Augsburg", 86150, 86199, "0821", "BY"),
    ("Kassel", 34117, 34134, "0561", "HE"), ("Bielefeld", 33602, 33739, "0521", "NW"),
    ("Münster", 48143, 48167, "0251", "NW"), ("Mainz", 55116, 55131, "06131", "RP"),
    ("Bonn", 53111, 53229, "0228", "NW"), ("Erfurt", 99084, 99099, "0361", "TH"),
    ("Magdeburg", 39104, 39130, "0391", "ST"), ("Potsdam", 14467, 14482, "0331", "BB"),
    ("Saarbrücken", 66111, 66133, "0681", "SL"), ("Würzburg", 97070, 97084, "0931", "BY"),
    ("Regensburg", 93047, 93059, "0941", "BY"), ("Lübeck", 23552, 23570, "0451", "SH"),
    ("Göttingen", 37073, 37085, "0551", "NI"), ("Oldenburg", 26121, 26135, "0441", "NI"),
    ("Ulm", 89073, 89081, "0731", "BW"), ("Passau", 94032, 94036, "0851", "BY"),
    ("Flensburg", 24937, 24944, "0461", "SH"), ("Görlitz", 2826, 2828, "03581", "SN"),
    ("Cottbus", 3042, 3055, "0355", "BB"), ("Trier", 54290, 54296, "0651", "RP"),
    ("Konstanz", 78462, 78467, "07531", "BW"), ("Bad Tölz", 83646, 83646, "08041", "BY"),
    ("Wolfenbüttel", 38300, 38304, "05331", "NI"), ("Eberswalde", 16225, 16227, "03334", "BB"),
    ("Meppen", 49716, 49716, "05931", "NI"), ("Lörrach", 79539, 79541, "07621", "BW"),
    ("Neuruppin", 16816, 16816, "03391", "BB"), ("Husum", 25813, 25813, "04841", "SH"),
    ("Sonthofen", 87527, 87527, "08321", "BY"), ("Zittau", 2763, 2763, "03583", "SN"),
    ("Hameln", 31785, 31789, "05151", "NI"), ("Halle (Saale)", 6108, 6132, "0345", "ST"),
    ("Wiesbaden", 65183, 65207, "0611", "HE"),
]
STATES = dict(BE="Berlin", HH="Hamburg", BY="Bayern", NW="Nordrhein-Westfalen", HE="Hessen",
              BW="Baden-Württemberg", SN="Sachsen", NI="Niedersachsen", HB="Bremen", TH="Thüringen",
              MV="Mecklenburg-Vorpommern", SH="Schleswig-Holstein", RP="Rheinland-Pfalz", ST="Sachsen-Anhalt",
              BB="Brandenburg", SL="Saarland")
AT_TOWNS = [("Wien", 1010, 1230, "01"), ("Graz", 8010, 8055, "0316"), ("Salzburg", 5020, 5026, "0662"),
            ("Innsbruck", 6020, 6080, "0512"), ("Linz", 4020, 4040, "0732"), ("Klagenfurt", 9020, 9073, "0463"),
            ("Bregenz", 6900, 6900, "05574")]
CH_TOWNS = [("Zürich", 8001, 8064, "044"), ("Bern", 3001, 3027, "031"), ("Basel", 4001, 4059, "061"),
            ("Luzern", 6003, 6015, "041"), ("St. Gallen", 9000, 9016, "071"), ("Winterthur", 8400, 8411, "052")]
UK_TOWNS = [("London", ["E8", "N16", "SE15", "SW9", "NW5", "E17"], "020"), ("Manchester", ["M14", "M20", "M4"], "0161"),
            ("Leeds", ["LS6", "LS8"], "0113"), ("Bristol", ["BS3", "BS7"], "0117"), ("Edinburgh", ["EH6", "EH9"], "0131"),
            ("Cardiff", ["CF24", "CF11"], "029"), ("Glasgow", ["G12", "G41"], "0141"), ("Belfast", ["BT7", "BT9"], "028"),
            ("Birmingham", ["B13", "B29"], "0121"), ("Norwich", ["NR2", "NR3"], "01603")]
US_TOWNS = [("Springfield", "IL", 62701, 62712, "217"), ("Portland", "OR", 97201, 97239, "503"),
            ("Austin", "TX", 78701, 78759, "512"), ("Columbus", "OH", 43201, 43235, "614"),
            ("Madison", "WI", 53703, 53726, "608"), ("Albany", "NY", 12203, 12210, "518"),
            ("Tucson", "AZ", 85701, 85750, "520")]

ST_A = ("Haupt Bahnhof Linden Garten Schul Kirch Berg Wald Rosen Birken Mühlen Feld Wiesen Eichen Ahorn Buchen "
        "Tannen Blumen Sonnen Brunnen Markt Post Dorf Industrie Bach Kastanien Holunder Flieder Lerchen Amsel "
        "Falken Burg Schloss Hafen Wein Hopfen Weiden Kiefern Ulmen Quellen Grenz Ziegelei").split()
ST_P = "Goethe Schiller Mozart Beethoven Kant Lessing Herder Uhland Heine Humboldt Röntgen Dürer Gutenberg Kepler Leibniz".split()
ST_S = ["straße", "straße", "str.", "weg", "allee", "gasse", "ring", "platz", "damm", "steig", "pfad"]
ST_FIX = ["Am Mühlbach", "Im Winkel", "An der Schmiede", "Zur Alten Mühle", "Auf dem Kamp", "Hinter den Höfen",
          "Unter den Eichen", "Alte Dorfstraße", "Neue Reihe", "Am Anger", "Im Grund", "Auf der Höhe",
          "Friedrich-Ebert-Straße", "Rosa-Luxemburg-Str.", "Karl-Liebknecht-Str.", "Am Sportplatz"]
UK_ST = "Mill Church Victoria Albert Station Park Queen's King's Manor Ash Willow Chapel Highfield Orchard Meadow Springfield Grange Brook Windsor Elm".split()
UK_SUF = "Road Street Lane Avenue Close Crescent Terrace Gardens Way Grove".split()
US_ST = "Maple Oak Cedar Elm Pine Washington Lincoln Lakeview Hillcrest Sunset Walnut Jefferson".split()
US_SUF = "St Ave Rd Blvd Dr Ln Ct".split()


def street_de():
    r = R.random()
    if r < .15:
        s = pick(ST_FIX)
    elif r < .35:
        s = pick(ST_P) + pick(["straße", "str.", "weg", "platz", "allee"])
    else:
        s = pick(ST_A) + pick(ST_S)
    if s.endswith('straße') and ch(.06):
        s = s[:-6] + 'strasse'
    return s


def house_no():
    n = str(R.choices([R.randint(1, 20), R.randint(1, 140)], weights=[3, 2])[0])
    r = R.random()
    if r < .1:
        n += pick('abcd')
    elif r < .13:
        n = f"{n}-{int(n) + 2}"
    return n


def uk_inward():
    return str(R.randint(1, 9)) + ''.join(R.choice('ABDEFGHJLNPQRSTUWXYZ') for _ in range(2))


def address(region='de', towns=None):
    if region == 'int':
        region = R.choices(['de', 'uk', 'us', 'at', 'ch'], weights=[45, 20, 12, 12, 11])[0]
    if region == 'de' and towns is None:
        r = R.random()
        region = 'at' if r < .03 else ('ch' if r < .05 else 'de')
    if region == 'de':
        name, lo, hi, area, st = pick(towns or DE_TOWNS)
        return dict(street=street_de(), no=house_no(), plz=f"{R.randint(lo, hi):05d}", town=name, cc='DE',
                    country='Deutschland', area=area, state=st)
    if region == 'at':
        name, lo, hi, area = pick(AT_TOWNS)
        plz = f"1{R.randint(1, 23):02d}0" if name == 'Wien' else str(R.randint(lo, hi))
        return dict(street=street_de(), no=house_no(), plz=plz, town=name, cc='AT', country='Österreich', area=area, state='')
    if region == 'ch':
        name, lo, hi, area = pick(CH_TOWNS)
        return dict(street=street_de(), no=house_no(), plz=str(R.randint(lo, hi)), town=name, cc='CH', country='Schweiz',
                    area=area, state='')
    if region == 'uk':
        name, outs, area = pick(UK_TOWNS)
        st = f"{pick(UK_ST)} {pick(UK_SUF)}"
        no = str(R.randint(1, 180))
        if ch(.1):
            no = f"Flat {R.randint(1, 12)}, {no}"
        return dict(street=st, no=no, plz=f"{pick(outs)} {uk_inward()}", town=name, cc='GB', country='United Kingdom',
                    area=area, state='')
    name, state, lo, hi, area = pick(US_TOWNS)
    return dict(street=f"{pick(US_ST)} {pick(US_SUF)}", no=str(R.randint(100, 9899)), plz=str(R.randint(lo, hi)),
                town=name, cc='US', country='USA', area=area, state=state)


# ---------------------------------------------------------------- phones
DE_MOB = "0151 0152 0157 0159 0160 0162 0163 0170 0171 0172 0173 0174 0175 0176 0177 0178 0179 01520 01575".split()
DE_AREAS = [t[3] for t in DE_TOWNS]


def ph_de(kind, area=None, style=None):
    if kind == 'mobile':
        pre = pick(DE_MOB)
        num = digits(7 if pre in ('0160', '0170', '0171', '0175') else (7 if len(pre) == 5 else 8))
        st = R.randrange(8) if style is None else style
        return [f"{pre} {num}", f"{pre}/{num}", f"+49 {pre[1:]} {num}", f"+49{pre[1:]}{num}",
                f"{pre}-{num[:3]} {num[3:]}", f"0049 {pre[1:]} {num}", f"{pre} {num[:3]} {num[3:]}",
                f"{pre}{num}"][st]
    area = area or pick(DE_AREAS)
    ln = {3: 8, 4: 7, 5: 6}.get(len(area), 6) - R.randint(0, 1)
    num = str(R.randint(2, 9)) + digits(ln - 1)
    st = R.randrange(9) if style is None else style
    return [f"{area} {num}", f"{area}/{num}", f"{area}-{num}", f"+49 {area[1:]} {num}",
            f"+49 (0){area[1:]} {num}", f"({area}) {num}",
            f"{area} {num[:2]} {num[2:4]} {num[4:]}" if len(num) > 6 else f"{area} {num[:3]} {num[3:]}",
            f"{area}/{num[:3]} {num[3:]}", f"+49{area[1:]}{num}"][st]


def phone(cc='DE', kind='land', area=None, style=None):
    if cc == 'DE':
        return ph_de(kind, area, style)
    if cc == 'AT':
        if kind == 'mobile':
            pre, n = pick(['0664', '0676', '0699', '0650', '0660']), digits(7)
            return pick([f"{pre} {n}", f"+43 {pre[1:]} {n}", f"{pre}/{n}"])
        area = area or pick([t[3] for t in AT_TOWNS])
        n = str(R.randint(2, 9)) + digits(5 if len(area) > 2 else 6)
        return pick([f"{area} {n}", f"+43 {area[1:]} {n}", f"{area}/{n}"])
    if cc == 'CH':
        if kind == 'mobile':
            pre = pick(['079', '078', '076', '077'])
        else:
            pre = area or pick([t[3] for t in CH_TOWNS])
        n = digits(7)
        return pick([f"{pre} {n[:3]} {n[3:5]} {n[5:]}", f"+41 {pre[1:]} {n[:3]} {n[3:5]} {n[5:]}", f"+41{pre[1:]}{n}"])
    if cc == 'GB':
        if kind == 'mobile':
            n = f"900{R.randint(0, 999):03d}"
            return pick([f"07700 {n}", f"+44 7700 {n}", f"+447700{n}"])
        area = area or pick(['020', '0113', '0161', '0117', '0131'])
        if area == '020':
            n = f"7946 0{R.randint(0, 999):03d}"
        else:
            n = f"496 0{R.randint(0, 999):03d}"
        return pick([f"{area} {n}", f"+44 {area[1:]} {n}", f"({area}) {n}"])
    if cc == 'US':
        a = area or pick([t[4] for t in US_TOWNS])
        n = f"01{R.randint(0, 99):02d}"
        return pick([f"({a}) 555-{n}", f"{a}-555-{n}", f"+1 {a} 555 {n}", f"{a}.555.{n}"])
    if cc == 'FR':
        n = digits(8)
        p = pick('67') if kind == 'mobile' else pick('12345')
        return pick([f"0{p} {n[:2]} {n[2:4]} {n[4:6]} {n[6:]}", f"+33 {p} {n[:2]} {n[2:4]} {n[4:6]} {n[6:]}"])
    if cc == 'NL':
        n = digits(8)
        return pick([f"+31 6 {n}", f"06-{n}", f"+31 (0)6 {n[:4]} {n[4:]}"])
    if cc == 'PL':
        n = str(R.randint(5, 8)) + digits(8)
        return pick([f"+48 {n[:3]} {n[3:6]} {n[6:]}", f"+48{n}", f"0048 {n}"])
    if cc == 'IT':
        n = '3' + digits(9)
        return pick([f"+39 {n[:3]} {n[3:6]} {n[6:]}", f"+39 {n}", f"0039 {n[:3]} {n[3:]}"])
    if cc == 'TR':
        n = '5' + digits(9)
        return pick([f"+90 {n[:3]} {n[3:6]} {n[6:8]} {n[8:]}", f"+90{n}", f"0090 {n[:3]} {n[3:]}"])
    if cc == 'ES':
        n = pick('67') + digits(8)
        return pick([f"+34 {n[:3]} {n[3:5]} {n[5:7]} {n[7:]}", f"+34 {n}"])
    return phone('DE', kind)


FOREIGN = ['AT', 'CH', 'GB', 'US', 'FR', 'NL', 'PL', 'IT', 'TR', 'ES']


def ext_no(style=None):
    st = R.randrange(7) if style is None else style
    return [f"-{R.randint(10, 399)}", f"App. {R.randint(100, 999)}", f"DW {R.randint(10, 99)}",
            f"x{R.randint(1000, 9999)}", f"{R.randint(200, 899)}", f"ext. {R.randint(100, 499)}",
            f"Durchwahl {R.randint(11, 79)}"][st]


def org_phone(area=None):
    area = area or pick(DE_AREAS)
    r = R.random()
    if r < .15:
        return f"0800 {digits(3)} {digits(4)}"
    if r < .25:
        return f"0180{R.randint(1, 6)} {digits(3)} {digits(3)}"
    n = str(R.randint(2, 9)) + digits(R.randint(3, 5))
    return pick([f"{area} {n}-0", f"+49 {area[1:]} {n}-0", f"{area}/{n}0", f"{area} {n}0"])


# ---------------------------------------------------------------- e-mail
DE_DOM = ["netzpost.de", "kabelbrief.de", "mailzentrale.de", "postfach-online.de", "briefkasten.net", "elbmail.de",
          "funkpost.de", "freemail-box.de", "sonnenpost.de", "ostseemail.de", "example.de", "example.org",
          "example.com", "mx-mail.eu", "web-brief.de", "posteingang24.de", "heimnetz-mail.de"]
AT_DOM = ["alpenpost.at", "donaumail.at", "example.at"]
CH_DOM = ["seemail.ch", "bergpost.ch", "example.ch"]
EN_DOM = ["mailhub.co.uk", "inboxly.com", "postmark-mail.net", "example.com", "example.net", "fastletter.org",
          "mymailbox.io", "letterbox.uk", "swiftmail.us", "example.org", "pigeonpost.net", "quillmail.com"]


def email_local(given, family, st=None):
    g = slug(given.split()[0]) or 'x'
    f = slug(family.split()[-1]) or 'y'
    st = R.randrange(10) if st is None else st
    return [f"{g}.{f}", f"{g[0]}.{f}", f"{g}{f}", f"{f}.{g}", f"{g}_{f}", f"{g}{R.randint(1, 99)}",
            f"{g[0]}{f}{R.randint(60, 99)}", f"{f}{g[0]}", f"{g}.{f}{R.randint(1, 9)}",
            f"{g}-{f}"][st]


def email_for(p, domain=None):
    cc = getattr(p, 'cc', 'DE')
    if domain is None:
        domain = pick(AT_DOM if cc == 'AT' else CH_DOM if cc == 'CH' else EN_DOM if cc in ('GB', 'US') else DE_DOM)
    e = f"{email_local(p.given if p.origin != 'vn' else p.given.split()[-1], p.family)}@{domain}"
    if ch(.03):
        e = e.capitalize()
    return e


# ---------------------------------------------------------------- persons
class Person:
    def __init__(self, w=None, region='de', amin=18, amax=85, towns=None):
        self.origin = wchoice(w or (W_EN if region in ('uk', 'us') else W_DE))
        fem, mal, sur = POOLS[self.origin]
        self.g = 'f' if R.random() < .5 else 'm'
        self.given = pick(fem if self.g == 'f' else mal)
        fam = pick(sur)
        if self.origin == 'es' and ch(.45):
            fam = fam + ' ' + pick(sur)
        if self.origin == 'de' and ch(.04):
            fam = fam + '-' + pick(ALL_SUR)
        if self.origin == 'de' and ch(.015):
            fam = pick(['von ', 'von der ', 'zu ']) + fam
        self.family = femin(fam, self.origin, self.g)
        if self.origin == 'vn':
            self.given = ('Thi ' if self.g == 'f' else pick(['Van ', 'Duc ', 'Minh ', 'Quang '])) + self.given
        self.birth = BASE - dt.timedelta(days=R.randint(amin * 365, amax * 365 + 300))
        self.__dict__.update(address(region, towns))
        self.phone = phone(self.cc, 'land', self.area)
        self.mobile = phone(self.cc, 'mobile')
        self.email = email_for(self)

    def tel(self):
        return self.mobile if ch(.5) else self.phone

    def addr1(self):
        if self.cc in ('GB', 'US'):
            return f"{self.no} {self.street}"
        return f"{self.street} {self.no}"

    def first(self):
        return self.given.split()[-1] if self.origin == 'vn' else self.given


def nm(p, st=None):
    st = R.randrange(7) if st is None else st
    g, f = p.given, p.family
    s = [f"{g} {f}", f"{f}, {g}", f"{f.upper()}, {g}", f"{g} {f}", f"{f} {g}", f"{g[0]}. {f}", f"{g} {f.upper()}"][st]
    if ch(.03):
        s = pick(["Dr. ", "Prof. Dr. ", "Dipl.-Ing. "]) + s if st in (0, 3, 5) else s + pick([", Dr.", " (Dr.)"])
    return s


def initials(p, st=0):
    gs = [x for x in re.split(r'[- ]', p.given) if x]
    fs = [x for x in re.split(r'[- ]', p.family) if x and x[0].isupper()] or [p.family]
    gi, fi = fold(gs[0][0]).upper(), fold(fs[0][0]).upper()
    if st == 0:
        return gi + fi
    if st == 1:
        return f"{gi}.{fi}."
    if st == 2:
        return (gi + fi).lower()
    return gi + fold(fs[0][:2]).upper()


def login(p, st=None):
    g = slug(p.first()) or 'x'
    f = slug(p.family.split()[-1]) or 'y'
    st = R.randrange(5) if st is None else st
    return [g[0] + f, f"{g}.{f}", f + g[0], g[:2] + f[:3], f"{g[0]}.{f}"][st][:20]


def staff(k, w=None, region='de'):
    return [Person(w, region, 22, 64) for _ in range(k)]


# ---------------------------------------------------------------- dates
def rd(a, b):
    return a + dt.timedelta(days=R.randint(0, max(0, (b - a).days)))


def rdt(a, b, h0=7, h1=19):
    d = rd(a, b)
    return dt.datetime(d.year, d.month, d.day, R.randint(h0, h1 - 1), R.randint(0, 59), R.randint(0, 59))


def fd(d, st='de'):
    if st == 'dex':
        return f"{d.day}.{d.month}.{d.year}"
    return d.strftime({'de': '%d.%m.%Y', 'de2': '%d.%m.%y', 'iso': '%Y-%m-%d', 'us': '%m/%d/%Y',
                       'uk': '%d/%m/%Y'}[st])


def days(n):
    return dt.timedelta(days=n)


def dec(x, nd=2, comma=True):
    s = f"{x:.{nd}f}"
    return s.replace('.', ',') if comma else s


def eur_de(x):
    s = f"{x:,.2f}"
    return s.replace(',', 'X').replace('.', ',').replace('X', '.')


# ---------------------------------------------------------------- numbers with check digits
def luhn(s):
    tot = 0
    for i, c in enumerate(reversed(s)):
        d = int(c)
        if i % 2 == 0:
            d *= 2
            d = d - 9 if d > 9 else d
        tot += d
    return str((10 - tot % 10) % 10)


def mod11(s):
    w = [2, 3, 4, 5, 6, 7]
    tot = sum(int(c) * w[i % 6] for i, c in enumerate(reversed(s)))
    r = 11 - tot % 11
    return 'X' if r == 10 else ('0' if r == 11 else str(r))


def iso7064(ds):
    prod = 10
    for d in ds:
        s = (int(d) + prod) % 10
        if s == 0:
            s = 10
        prod = (s * 2) % 11
    c = 11 - prod
    return 0 if c == 10 else c


def steuer_id():
    while True:
        ds = R.sample(range(10), 9)
        arr = ds + [R.choice(ds)]
        R.shuffle(arr)
        if arr[0] != 0:
            break
    return ''.join(map(str, arr)) + str(iso7064(arr))


def vat_de():
    b = str(R.randint(1, 9)) + digits(7)
    return f"DE{b}{iso7064(b)}"


SV_AREAS = ("02 03 04 08 09 10 11 12 13 14 15 16 17 18 19 20 21 23 24 25 26 28 29 38 39 40 42 43 44 45 46 47 48 49 "
            "50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 89").split()


def sv_nr(p, spaced=False):
    a = pick(SV_AREAS)
    b = p.birth.strftime('%d%m%y')
    fam = [x for x in p.family.split() if x[0].isupper()] or [p.family]
    L = fold(fam[0])[0].upper()
    if not ('A' <= L <= 'Z'):
        L = 'X'
    ser = f"{R.randint(0, 49) if p.g == 'm' else R.randint(50, 99):02d}"
    ds = a + b + f"{ord(L) - 64:02d}" + ser
    w = [2, 1, 2, 5, 7, 1, 2, 1, 2, 1, 2, 1]
    tot = sum(sum(map(int, str(int(d) * wi))) for d, wi in zip(ds, w))
    c = str(tot % 10)
    return f"{a} {b} {L} {ser}{c}" if spaced else f"{a}{b}{L}{ser}{c}"


def kvnr():
    L = R.choice('ABCDEFGHIJKLMNOPQRSTUVWXYZ')
    num = str(R.randint(1, 9)) + digits(7)
    ds = f"{ord(L) - 64:02d}" + num
    tot = 0
    for i, d in enumerate(ds):
        v = int(d) * (1 if i % 2 == 0 else 2)
        tot += v // 10 + v % 10
    return L + num + str(tot % 10)


def ean13(prefix=None):
    b = (prefix or pick(['400', '401', '402', '403', '404', '405', '426', '428'])) + digits(9)
    b = b[:12]
    s = sum(int(c) * (1 if i % 2 == 0 else 3) for i, c in enumerate(b))
    return b + str((10 - s % 10) % 10)


def iban(cc='DE', spaced=None):
    if cc == 'DE':
        bban = str(R.randint(1, 8)) + digits(7) + digits(10)
    elif cc == 'AT':
        bban = digits(16)
    elif cc == 'CH':
        bban = digits(17)
    elif cc == 'NL':
        bban = pick(['NLBK', 'HDLB', 'POLD', 'ZEEB']) + digits(10)
    elif cc == 'BE':
        b = digits(10)
        bban = b + f"{(int(b) % 97) or 97:02d}"
    elif cc == 'FR':
        bank, br, acc = digits(5), digits(5), digits(11)
        key = 97 - ((89 * int(bank) + 15 * int(br) + 3 * int(acc)) % 97)
        bban = f"{bank}{br}{acc}{key:02d}"
    elif cc == 'GB':
        bban = pick(['WEST', 'NTHB', 'CLYD', 'MERC']) + digits(14)
    else:  # PL
        cc = 'PL'
        bban = digits(24)
    num = ''.join(str(int(c, 36)) for c in bban + cc + '00')
    s = f"{cc}{98 - int(num) % 97:02d}{bban}"
    if spaced is None:
        spaced = ch(.6)
    return ' '.join(s[i:i + 4] for i in range(0, len(s), 4)) if spaced else s


def bic(cc='DE'):
    return ''.join(R.choice('ABCDEFGHKLMNOPRSTUVWXZ') for _ in range(4)) + cc + pick(
        ['M1', 'FF', 'DD', 'HH', 'MM', '21', '33']) + (pick(['XXX', '', '', '123', 'K01']))


PLATE_CODES = "B HH M K F S D L DD H N HB E DO FR HD TÜ J HRO KI RO A KS BI MS MZ BN EF MD P SB WÜ R HL GÖ OL UL PA FL GR CB TR KN TÖL WF BAR LÖ OPR NF OA ZI HM HAL WI".split()


def plate(code=None, sep=None):
    code = code or pick(PLATE_CODES)
    let = ''.join(R.choice('ABCDEFGHJKLMNPRSTUVWXYZ') for _ in range(R.choice([1, 2, 2])))
    num = str(R.randint(1, 9999 if len(code) + len(let) < 4 else 999))
    sep = pick(['-', ' ', '-']) if sep is None else sep
    s = f"{code}{sep}{let} {num}"
    if ch(.06):
        s += 'E'
    return s


def vin():
    return pick(['WVW', 'WBA', 'WDD', 'VF1', 'TMB', 'ZFA', 'WF0', 'YV1', 'VSS', 'WAU']) + ''.join(
        R.choice('ABCDEFGHJKLMNPRSTUVWXYZ0123456789') for _ in range(14))


def mac():
    return ':'.join([pick(['3C', 'A4', 'F0', 'DC', '8C', '60'])] + [f"{R.randint(0, 255):02X}" for _ in range(5)])


def ipv4():
    if ch(.3):
        return pick(['192.0.2.', '198.51.100.', '203.0.113.']) + str(R.randint(1, 254))
    return f"{pick([31, 37, 46, 77, 78, 79, 84, 87, 89, 91, 93, 95, 109, 176, 178, 185, 188, 212, 217])}." \
           f"{R.randint(0, 255)}.{R.randint(0, 255)}.{R.randint(1, 254)}"


def hexid(n):
    return ''.join(R.choice('0123456789abcdef') for _ in range(n))


# ---------------------------------------------------------------- organisations
TRADES = ("Metallbau Elektrotechnik Haustechnik Logistik Landtechnik Druckerei Softwareentwicklung Baustoffe Gartenbau "
          "Dentaltechnik Verpackungen Kunststofftechnik Gebäudereinigung Messebau Feinmechanik Holzbau Malerbetrieb "
          "Sanitärtechnik Antriebstechnik Datentechnik Kältetechnik Zerspanung").split()
FORMS = ["GmbH", "GmbH", "GmbH & Co. KG", "AG", "KG", "UG (haftungsbeschränkt)", "OHG", "eG", "SE"]
INVENT = ("Nordlicht Elbtal Sonnenfeld Weserbogen Lindenberg Ostwind Bergblick Talblick Rheinau Silberquell Mainufer "
          "Moorland Heideblick Brückenhof Kranich Falkenstein Quellgrund Seeblick Eichenhain Drei Linden").split()
FANTASY = "Tecnova Ventura Lumatec Axiron Brightwell Qubeo Finoro Terravis Mexxo Corvana Sylvatec Datorix Pragmo Velastra Omnitek Prisma".split()
SHOPS = ["Backstube", "Fahrradladen", "Eiscafé", "Blumenwerkstatt", "Hofladen", "Keramikstudio", "Nähstube",
         "Kaffeerösterei", "Weinkontor", "Feinkost"]


def company_de(given_ok=True):
    p = Person(W_DE)
    r = R.randrange(8 if given_ok else 6)
    if r == 0:
        return f"{p.family} {pick(TRADES)} {pick(FORMS)}"
    if r == 1:
        return f"{p.family} & {Person(W_DE).family} {pick(['GmbH', 'KG', 'OHG', 'Partnerschaft mbB'])}"
    if r == 2:
        return f"{pick(INVENT)} {pick(TRADES)} {pick(FORMS)}"
    if r == 3:
        return f"{pick(FANTASY)} {pick(['Solutions', 'Systems', 'Consulting', 'Technik', 'Services'])} {pick(FORMS)}"
    if r == 4:
        return f"{pick(TRADES)} {pick(DE_TOWNS)[0]} {pick(FORMS)}"
    if r == 5:
        return f"{pick(FANTASY)} {pick(FORMS)}"
    if r == 6:
        return f"{p.given} {p.family} {pick(TRADES)} {pick(['GmbH', 'GmbH & Co. KG'])}"
    return f"{p.given}s {pick(SHOPS)} {pick(['GmbH', 'UG (haftungsbeschränkt)'])}"


def company_en(given_ok=True):
    p = Person(W_EN, 'uk')
    r = R.randrange(6 if given_ok else 4)
    if r == 0:
        return f"{p.family} & {Person(W_EN, 'uk').family} {pick(['Ltd', 'LLP'])}"
    if r == 1:
        return f"{pick(FANTASY)} {pick(['Analytics', 'Labs', 'Digital', 'Logistics'])} {pick(['Ltd', 'Inc.', 'LLC', 'GmbH'])}"
    if r == 2:
        return f"{pick(['Northgate', 'Bluefield', 'Harbourside', 'Greenway', 'Redbridge', 'Silverline'])} " \
               f"{pick(['Logistics', 'Foods', 'Engineering', 'Media', 'Health'])} {pick(['plc', 'Ltd', 'Inc.'])}"
    if r == 3:
        return f"{pick(FANTASY)} {pick(['Ltd', 'SE', 'AG', 'B.V.', 'S.r.l.'])}"
    if r == 4:
        return f"{p.given}'s {pick(['Kitchen', 'Bakery', 'Garage', 'Studio', 'Print Shop'])} Ltd"
    return f"{p.given} {p.family} {pick(['Consulting', 'Architects', 'Design'])} Ltd"


def company_domain(name):
    w = [x for x in re.split(r'[ &]+', name) if x and x not in ('GmbH', 'AG', 'KG', 'Co.', 'UG', 'Ltd', 'Inc.', 'LLC', 'plc', 'eG', 'SE', 'OHG')]
    base = slug('-'.join(w[:2])) if ch(.5) else '-'.join(slug(x) for x in w[:2])
    return f"{base or 'firma'}.{pick(['de', 'de', 'com', 'eu', 'net'])}"


# ---------------------------------------------------------------- registry
TABLES = []


def table(file, fmt, delim, enc, header, nrange, setting, **kw):
    """Register a table function fn(n) -> (cols, rows); cols = [(header, personal, class), ...]."""
    def deco(fn):
        TABLES.append(dict(file=file, fmt=fmt, delim=delim, enc=enc, header=header, nrange=nrange,
                           setting=setting, fn=fn, **kw))
        return fn
    return deco
