// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/given_names.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/hints/personal_header_terms.h"

namespace sw {

namespace {

constexpr std::string_view kGivenNames[] = {
    "Aaron",      "Abbie",      "Abby",       "Abigail",      "Achim",       "Adam",
    "Agnieszka",  "Ahmad",      "Ahmed",      "Ahmet",        "Aidan",       "Aischa",
    "Aisha",      "Alan",       "Alasdair",   "Albert",       "Alejandro",   "Alessandra",
    "Alessandro", "Alexander",  "Alexei",     "Alexej",       "Alfie",       "Alfred",
    "Ali",        "Alice",      "Alina",      "Alison",       "Alistair",    "Allan",
    "Alois",      "Alva",       "Amanda",     "Amelia",       "Amelie",      "Amira",
    "Amit",       "Amy",        "Amélie",     "Ana",          "Anastasia",   "Anastasija",
    "Andrea",     "Andreas",    "Andrei",     "Andrej",       "Andrew",      "Andrzej",
    "Anett",      "Angela",     "Angelika",   "Angus",        "Anika",       "Anil",
    "Anja",       "Anjali",     "Anke",       "Ann",          "Anna",        "Anne",
    "Anneliese",  "Annemarie",  "Annett",     "Annette",      "Annika",      "Anthony",
    "Antje",      "Antoine",    "Anton",      "Antonia",      "Antonio",     "Aoife",
    "Archie",     "Arjun",      "Arne",       "Arnold",       "Arthur",      "Ashley",
    "Astrid",     "Ava",        "Axel",       "Aylin",        "Ayse",        "Ayşe",
    "Barbara",    "Barnaby",    "Barry",      "Bastian",      "Beata",       "Beate",
    "Beatriz",    "Becky",      "Ben",        "Benjamin",     "Bernd",       "Bernhard",
    "Bethany",    "Bettina",    "Betty",      "Beverly",      "Bilal",       "Billy",
    "Birgit",     "Birte",      "Björn",      "Bobby",        "Bradley",     "Brandon",
    "Brenda",     "Brian",      "Brigitte",   "Britta",       "Bronwyn",     "Bruce",
    "Bryan",      "Burak",      "Burkhard",   "Bärbel",       "Büşra",       "Caitlin",
    "Callum",     "Camille",    "Carina",     "Carl",         "Carla",       "Carlos",
    "Carmen",     "Carol",      "Carola",     "Carolyn",      "Carsten",     "Catherine",
    "Celina",     "Cem",        "Cerys",      "Charles",      "Charlie",     "Charlotte",
    "Cheryl",     "Chiara",     "Chloe",      "Chloé",        "Christa",     "Christel",
    "Christian",  "Christina",  "Christine",  "Christoph",    "Christopher", "Cian",
    "Ciara",      "Ciaran",     "Claire",     "Clara",        "Clare",       "Claudia",
    "Clive",      "Colin",      "Connor",     "Corinna",      "Cornelia",    "Craig",
    "Cressida",   "Cynthia",    "Dafydd",     "Dagmar",       "Daniel",      "Daniela",
    "Danielle",   "Daria",      "David",      "Deborah",      "Debra",       "Declan",
    "Deepak",     "Deirdre",    "Denise",     "Deniz",        "Dennis",      "Derek",
    "Derya",      "Detlef",     "Detlev",     "Diana",        "Diane",       "Diego",
    "Dieter",     "Dimitra",    "Dimitrios",  "Dina",         "Dirk",        "Dmitri",
    "Dmitrij",    "Dominic",    "Dominik",    "Donna",        "Doris",       "Dorota",
    "Dorothy",    "Douglas",    "Duncan",     "Dylan",        "Dörte",       "Eamon",
    "Eberhard",   "Eckhard",    "Edgar",      "Edith",        "Edward",      "Egon",
    "Eileen",     "Eilidh",     "Ekaterina",  "Ekkehard",     "Eleanor",     "Elena",
    "Eleni",      "Elfriede",   "Elias",      "Elif",         "Elisa",       "Elisabeth",
    "Elizabeth",  "Elke",       "Ella",       "Elliot",       "Elliott",     "Emil",
    "Emilia",     "Emily",      "Emine",      "Emma",         "Emre",        "Enrico",
    "Eric",       "Erich",      "Erik",       "Erika",        "Erwin",       "Esra",
    "Ethan",      "Euan",       "Eugene",     "Eva",          "Evelyn",      "Evie",
    "Ewa",        "Ewald",      "Ewan",       "Fabian",       "Fatima",      "Fatma",
    "Federica",   "Felix",      "Ferdinand",  "Fergus",       "Finja",       "Finn",
    "Fiona",      "Florian",    "Frances",    "Francesca",    "Francesco",   "Frank",
    "Franz",      "Franziska",  "François",   "Frauke",       "Freddie",     "Freya",
    "Frida",      "Frieda",     "Friedemann", "Friedhelm",    "Friedrich",   "Fritz",
    "Gabriel",    "Gabriele",   "Galina",     "Gareth",       "Gary",        "Gemma",
    "Georg",      "George",     "Georgios",   "Gerald",       "Gerd",        "Gerda",
    "Gerhard",    "Gerold",     "Gertrud",    "Gesine",       "Gillian",     "Giovanni",
    "Gisela",     "Giulia",     "Giuseppe",   "Gloria",       "Gottfried",   "Graham",
    "Gregor",     "Gregory",    "Greta",      "Grzegorz",     "Gunda",       "Gunnar",
    "Gustav",     "Gwen",       "Gwendolyn",  "Götz",         "Gülsen",      "Gülşen",
    "Günter",     "Günther",    "Hagen",      "Hamish",       "Hamza",       "Hanna",
    "Hannah",     "Hannelore",  "Hannes",     "Hans",         "Harald",      "Harold",
    "Harriet",    "Harry",      "Hartmut",    "Hasan",        "Hassan",      "Hatice",
    "Hauke",      "Heather",    "Hedda",      "Hedwig",       "Heidi",       "Heike",
    "Heiko",      "Heinrich",   "Heinz",      "Helen",        "Helene",      "Helga",
    "Helmut",     "Helmuth",    "Hendrik",    "Henri",        "Henriette",   "Henry",
    "Herbert",    "Heribert",   "Hermann",    "Hildegard",    "Hiltrud",     "Hinnerk",
    "Hiroshi",    "Holger",     "Horst",      "Hubert",       "Hugo",        "Hussein",
    "Hüseyin",    "Ian",        "Ibrahim",    "Ida",          "Igor",        "Ilse",
    "Imke",       "Imogen",     "Imran",      "Ines",         "Inge",        "Ingeborg",
    "Ingo",       "Ingrid",     "Insa",       "Ioannis",      "Irene",       "Irina",
    "Irmgard",    "Isabel",     "Isabella",   "Isla",         "Ismail",      "Ivan",
    "Iwan",       "Jack",       "Jacob",      "Jacqueline",   "Jacqui",      "Jakob",
    "Jakub",      "James",      "Jamie",      "Jan",          "Jana",        "Janet",
    "Janice",     "Janina",     "Janine",     "Jannik",       "Jannis",      "Jason",
    "Jasper",     "Javier",     "Jean",       "Jeffrey",      "Jelena",      "Jennifer",
    "Jenny",      "Jens",       "Jeremy",     "Jerry",        "Jesse",       "Jessica",
    "Jessie",     "Joachim",    "Joan",       "Joanna",       "Joanne",      "Jochen",
    "Joel",       "Johanna",    "Johannes",   "John",         "Johnny",      "Jonas",
    "Jonathan",   "Jorge",      "Jose",       "Josef",        "Josefine",    "Joseph",
    "Josephine",  "Joshua",     "Jost",       "José",         "Joyce",       "Juan",
    "Jude",       "Judith",     "Judy",       "Jule",         "Julia",       "Julian",
    "Julie",      "Julien",     "Juri",       "Justin",       "Justyna",     "Jutta",
    "Jörg",       "Jörn",       "Jürgen",     "Kai",          "Karen",       "Karim",
    "Karin",      "Karl",       "Karsten",    "Katarzyna",    "Kate",        "Katharina",
    "Katherine",  "Kathleen",   "Kathrin",    "Kathryn",      "Katie",       "Katja",
    "Katrin",     "Kayleigh",   "Keira",      "Keith",        "Kelly",       "Kelvin",
    "Kemal",      "Kenji",      "Kenneth",    "Kerstin",      "Kevin",       "Khaled",
    "Khalid",     "Kieran",     "Kimberly",   "Kirsten",      "Kirsty",      "Klara",
    "Klaus",      "Knut",       "Konrad",     "Konstantinos", "Kristin",     "Krzysztof",
    "Ksenia",     "Kuno",       "Kurt",       "Kyle",         "Käthe",       "Lachlan",
    "Lara",       "Larry",      "Lars",       "Laura",        "Lauren",      "Lawrence",
    "Layla",      "Lea",        "Leanne",     "Lena",         "Leo",         "Leon",
    "Leonie",     "Leopold",    "Lesley",     "Lewis",        "Leyla",       "Liam",
    "Lily",       "Lina",       "Linda",      "Lisa",         "Liselotte",   "Ljudmila",
    "Logan",      "Lorenzo",    "Lorna",      "Lothar",       "Lotte",       "Louis",
    "Louisa",     "Louise",     "Luca",       "Lucas",        "Lucia",       "Lucy",
    "Lucía",      "Ludwig",     "Luigi",      "Luisa",        "Luise",       "Lukas",
    "Lukasz",     "Lutz",       "Léa",        "Maeve",        "Magdalena",   "Mahmoud",
    "Maik",       "Maike",      "Maja",       "Malcolm",      "Malgorzata",  "Malin",
    "Malte",      "Mandy",      "Manfred",    "Manon",        "Manuel",      "Manuela",
    "Marcel",     "Marco",      "Marcus",     "Mareike",      "Marek",       "Margaret",
    "Margarete",  "Margit",     "Maria",      "Mariam",       "Marianne",    "Marie",
    "Marilyn",    "Mario",      "Marion",     "Marit",        "Marko",       "Markus",
    "Marlene",    "Marta",      "Martha",     "Martin",       "Martina",     "Marvin",
    "Mary",       "Maryam",     "Mason",      "Mathieu",      "Mathis",      "Matilda",
    "Mats",       "Matteo",     "Matthew",    "Matthias",     "Matthis",     "Maureen",
    "Max",        "Maximilian", "Małgorzata", "Megan",        "Mehmet",      "Meik",
    "Meike",      "Melanie",    "Melina",     "Melissa",      "Merle",       "Merve",
    "Meryem",     "Mia",        "Michael",    "Michaela",     "Michal",      "Michał",
    "Michelle",   "Miguel",     "Mike",       "Mila",         "Millie",      "Mira",
    "Miriam",     "Mirko",      "Mohamed",    "Mohammad",     "Mohammed",    "Moira",
    "Molly",      "Monika",     "Morag",      "Moritz",       "Muhammad",    "Murat",
    "Murray",     "Mustafa",    "Nadia",      "Nadine",       "Nancy",       "Natalia",
    "Natalie",    "Natascha",   "Natasha",    "Nathalie",     "Nathan",      "Neha",
    "Neil",       "Nele",       "Nessa",      "Niall",        "Niamh",       "Nicholas",
    "Nicklas",    "Nico",       "Nicolas",    "Nicole",       "Nigel",       "Niklas",
    "Niko",       "Nikolai",    "Nikolaos",   "Nikos",        "Nina",        "Noah",
    "Noor",       "Nora",       "Norbert",    "Nour",         "Oksana",      "Olaf",
    "Ole",        "Oleg",       "Olga",       "Oliver",       "Olivia",      "Olivier",
    "Omar",       "Ophelia",    "Orla",       "Ortrud",       "Oscar",       "Oskar",
    "Osman",      "Oswin",      "Otto",       "Owen",         "Pablo",       "Pamela",
    "Pascal",     "Patricia",   "Patrick",    "Paul",         "Paula",       "Pauline",
    "Pawel",      "Paweł",      "Peggy",      "Percival",     "Peter",       "Petra",
    "Philip",     "Philipp",    "Phillip",    "Phoebe",       "Pia",         "Pierre",
    "Piet",       "Pilar",      "Piotr",      "Polina",       "Pooja",       "Priya",
    "Rachel",     "Rafael",     "Rahul",      "Rainer",       "Raj",         "Ralf",
    "Ralph",      "Ramona",     "Randy",      "Rania",        "Ravi",        "Rebecca",
    "Rebekka",    "Reece",      "Regina",     "Reinhard",     "Reinhold",    "Renate",
    "René",       "Rhiannon",   "Rhys",       "Ricarda",      "Richard",     "Rita",
    "Robert",     "Roberto",    "Robin",      "Rocío",        "Roger",       "Roland",
    "Rolf",       "Romy",       "Ronald",     "Ronja",        "Ronny",       "Rory",
    "Rosalind",   "Rosemarie",  "Rosie",      "Roswitha",     "Rudolf",      "Rupert",
    "Russell",    "Ruth",       "Ryan",       "Rüdiger",      "Sabine",      "Samantha",
    "Samir",      "Samira",     "Samuel",     "Sandra",       "Sandro",      "Sanjay",
    "Saoirse",    "Sara",       "Sarah",      "Sascha",       "Scott",       "Seamus",
    "Sean",       "Sebastian",  "Selina",     "Sergei",       "Sergej",      "Serkan",
    "Sharon",     "Shaun",      "Sheila",     "Shirley",      "Sibel",       "Siegfried",
    "Sigrid",     "Sigrun",     "Silke",      "Silvia",       "Simon",       "Simone",
    "Siobhan",    "Sofía",      "Solveig",    "Sonja",        "Sophia",      "Sophie",
    "Stefan",     "Stefanie",   "Stefano",    "Steffen",      "Stephan",     "Stephanie",
    "Stephen",    "Steven",     "Stuart",     "Sunil",        "Sunita",      "Susan",
    "Susanne",    "Sven",       "Svenja",     "Svetlana",     "Swetlana",    "Sylvia",
    "Sören",      "Tabea",      "Tabitha",    "Takeshi",      "Tanja",       "Tarek",
    "Tarik",      "Tariq",      "Tatiana",    "Tatjana",      "Teresa",      "Terry",
    "Thea",       "Theo",       "Theresa",    "Thies",        "Thomas",      "Thorsten",
    "Till",       "Tim",        "Timo",       "Timothy",      "Tjark",       "Tjorben",
    "Tobias",     "Toby",       "Tomasz",     "Tomke",        "Torsten",     "Tracey",
    "Tracy",      "Trevor",     "Tristan",    "Tyler",        "Ulric",       "Ulrich",
    "Ursula",     "Ute",        "Uwe",        "Valentin",     "Valentina",   "Vanessa",
    "Veit",       "Verena",     "Verity",     "Vikram",       "Vincent",     "Vinzenz",
    "Vladimir",   "Volkan",     "Volker",     "Walter",       "Waltraud",    "Waltraut",
    "Wayne",      "Wei",        "Wendy",      "Werner",       "Wiebke",      "Wilfred",
    "Wilhelm",    "Willi",      "William",    "Willie",       "Willy",       "Wladimir",
    "Wojciech",   "Wolfgang",   "Wolfram",    "Xanthe",       "Xaver",       "Yannik",
    "Yasemin",    "Yasmin",     "Yousef",     "Youssef",      "Yuki",        "Yunus",
    "Yusuf",      "Yvonne",     "Zachary",    "Zainab",       "Zara",        "Zeynep",
    "Zoe",        "Zoë",        "Züleyha",    "Álvaro",       "Élodie",      "Ömer",
    "Özlem",      "İbrahim",    "Łukasz",
};

// A cheap first test before the set: one bit per mix of length and first, second and last
// byte. Most capitalised words that are no name (German nouns, places) end here.
std::size_t quickKey(std::string_view word) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(word[i]); };
    return (word.size() * 7919 + byte(0) * 131 + byte(1) * 31 + byte(word.size() - 1)) % 65536;
}

struct QuickFilter {
    std::array<std::uint64_t, 1024> bits{};

    QuickFilter() {
        for (std::string_view name : kGivenNames) {
            const std::size_t key = quickKey(name);
            bits[key / 64] |= std::uint64_t{1} << (key % 64);
        }
    }
    [[nodiscard]] bool mayHold(std::string_view word) const {
        const std::size_t key = quickKey(word);
        return (bits[key / 64] >> (key % 64)) & 1U;
    }
};

const QuickFilter& quickFilter() {
    static const QuickFilter filter;
    return filter;
}

const std::unordered_set<std::string_view>& givenNames() {
    static const std::unordered_set<std::string_view> names(std::begin(kGivenNames),
                                                            std::end(kGivenNames));
    return names;
}

const std::unordered_set<std::string>& foldedGivenNames() {
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> folded;
        for (std::string_view name : kGivenNames)
            folded.insert(normalizeHeader(name).compact);
        return folded;
    }();
    return names;
}

bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

bool isGivenName(std::string_view word) {
    // Names start with a capital: an ASCII one, or a two-byte letter (Ö, Ł, İ). Most words of
    // running text end here.
    if (word.size() < 2 || word.size() > 40)
        return false;
    const auto first = static_cast<unsigned char>(word[0]);
    if (!(first >= 'A' && first <= 'Z') && !(first >= 0xC3 && first <= 0xC5))
        return false;
    if (const std::size_t hyphen = word.find('-'); hyphen != std::string_view::npos)
        word = word.substr(0, hyphen);
    if (quickFilter().mayHold(word) && givenNames().contains(word))
        return true;
    // All capitals ("JÜRGEN"): compared folded. A word with any lower-case ASCII letter was
    // written as it stands and did not match.
    if (word.size() < 3 || !(word[0] >= 'A' && word[0] <= 'Z'))
        return false;
    for (char c : word)
        if (isAsciiLower(c))
            return false;
    return isFoldedGivenName(normalizeHeader(word).compact);
}

bool isFoldedGivenName(std::string_view word) {
    if (word.size() < 2 || word.size() > 40)
        return false;
    return foldedGivenNames().contains(std::string(word));
}

}  // namespace sw
