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

// Tells whether a single word is a given name, either as it stands in text or already folded the
// way column names are. One UTF-8 list feeds three tables, each built on first use and unchanged
// afterwards: a bit filter, a set of the exact spellings and a set of the folded ones. A word as
// written passes tests of length and first letter, then the filter, then the exact set; if it
// misses and is all capitals, it is folded and handed to the check for folded words. That check
// also takes calls of its own. A name added to the list reaches all three tables without further
// change.
constexpr std::string_view kGivenNames[] = {
    "Aaliyah",    "Aaron",      "Abbie",        "Abby",        "Abdul",      "Abdullah",
    "Abigail",    "Achim",      "Adam",         "Aditya",      "Adrian",     "Adriana",
    "Adrien",     "Agata",      "Agnes",        "Agnieszka",   "Ahmad",      "Ahmed",
    "Ahmet",      "Aida",       "Aidan",        "Aischa",      "Aisha",      "Aisling",
    "Akira",      "Alan",       "Alasdair",     "Albert",      "Alejandro",  "Aleksandar",
    "Aleksander", "Aleksandra", "Alessandra",   "Alessandro",  "Alessio",    "Alexander",
    "Alexandra",  "Alexei",     "Alexej",       "Alexis",      "Alfie",      "Alfonso",
    "Alfred",     "Ali",        "Alice",        "Alicia",      "Alina",      "Alinta",
    "Alison",     "Alistair",   "Allan",        "Alma",        "Almut",      "Alois",
    "Alva",       "Amal",       "Amanda",       "Amara",       "Amelia",     "Amelie",
    "Amina",      "Amir",       "Amira",        "Amit",        "Amy",        "Amélie",
    "Ana",        "Ananya",     "Anastasia",    "Anastasija",  "Anastasios", "Anders",
    "Andrea",     "Andreas",    "Andrei",       "Andrej",      "Andrew",     "Andrzej",
    "Andrés",     "Aneta",      "Anett",        "Angela",      "Angelika",   "Angelo",
    "Angus",      "Anika",      "Anil",         "Anja",        "Anjali",     "Anke",
    "Ann",        "Anna",       "Anne",         "Anneliese",   "Annemarie",  "Annett",
    "Annette",    "Annika",     "Anouk",        "Ansgar",      "Anthony",    "Antje",
    "Antoine",    "Anton",      "Antonella",    "Antonia",     "Antonio",    "Antonín",
    "Anushka",    "Anya",       "Aoife",        "Apostolos",   "Aram",       "Arash",
    "Archie",     "Arda",       "Ardian",       "Ariane",      "Arif",       "Arjen",
    "Arjun",      "Armin",      "Arnaud",       "Arne",        "Arnold",     "Arthur",
    "Arvid",      "Ashley",     "Asli",         "Aslı",        "Astrid",     "Asuka",
    "Atakan",     "Ava",        "Axel",         "Ayaan",       "Aydin",      "Aydın",
    "Ayesha",     "Ayla",       "Aylin",        "Ayodele",     "Ayse",       "Ayşe",
    "Azra",       "Baptiste",   "Barbara",      "Barnaby",     "Barry",      "Bartosz",
    "Barış",      "Basil",      "Bastian",      "Beata",       "Beate",      "Beatrice",
    "Beatriz",    "Becky",      "Belinda",      "Ben",         "Benedikt",   "Bengt",
    "Benjamin",   "Berat",      "Berkay",       "Bernadette",  "Bernd",      "Bernhard",
    "Bethany",    "Bettina",    "Betty",        "Betül",       "Beverly",    "Bianca",
    "Bilal",      "Billy",      "Birgit",       "Birgül",      "Birte",      "Björn",
    "Blessing",   "Bobby",      "Bogdan",       "Bojan",       "Boris",      "Bradley",
    "Bram",       "Brandon",    "Brenda",       "Brian",       "Brigitte",   "Britta",
    "Bronwyn",    "Bruce",      "Bruno",        "Bryan",       "Burak",      "Burcu",
    "Burkhard",   "Bärbel",     "Büşra",        "Caitlin",     "Callum",     "Camille",
    "Caner",      "Carina",     "Carl",         "Carla",       "Carlos",     "Carlotta",
    "Carmen",     "Carol",      "Carola",       "Carolina",    "Caroline",   "Carolyn",
    "Carsten",    "Catherine",  "Cathrin",      "Cecilia",     "Celina",     "Celine",
    "Cem",        "Cengiz",     "Cerys",        "Chantal",     "Charles",    "Charlie",
    "Charlotte",  "Cheryl",     "Chiamaka",     "Chiara",      "Chidi",      "Chinedu",
    "Chioma",     "Chloe",      "Chloé",        "Christa",     "Christel",   "Christian",
    "Christina",  "Christine",  "Christoph",    "Christopher", "Christos",   "Cian",
    "Ciara",      "Ciaran",     "Ciarán",       "Cihan",       "Claire",     "Clara",
    "Clare",      "Claudia",    "Claudio",      "Clemens",     "Clive",      "Colin",
    "Connor",     "Constanze",  "Corinna",      "Cornelia",    "Craig",      "Cressida",
    "Cristian",   "Cristina",   "Cynthia",      "Cédric",      "Céline",     "Daan",
    "Dafydd",     "Dagmar",     "Dalia",        "Damian",      "Damir",      "Dana",
    "Daniel",     "Daniela",    "Daniele",      "Danielle",    "Danuta",     "Daria",
    "Dariusz",    "Darya",      "David",        "Dawid",       "Deborah",    "Debra",
    "Declan",     "Deepak",     "Defne",        "Deirdre",     "Demet",      "Denise",
    "Deniz",      "Dennis",     "Derek",        "Derya",       "Detlef",     "Detlev",
    "Diana",      "Diane",      "Diego",        "Dieter",      "Dilan",      "Dilara",
    "Dimitra",    "Dimitri",    "Dimitrios",    "Dina",        "Dirk",       "Divya",
    "Dmitri",     "Dmitrij",    "Dominic",      "Dominik",     "Dominika",   "Donna",
    "Dora",       "Doris",      "Dorota",       "Dorothy",     "Douglas",    "Dragan",
    "Duncan",     "Dunja",      "Dylan",        "Dzenan",      "Dörte",      "Eamon",
    "Eberhard",   "Ebru",       "Eckhard",      "Edda",        "Edgar",      "Edith",
    "Edward",     "Edyta",      "Efe",          "Egon",        "Eileen",     "Eilidh",
    "Ekaterina",  "Ekkehard",   "Eleanor",      "Elena",       "Eleni",      "Elfriede",
    "Elias",      "Elif",       "Elisa",        "Elisabeth",   "Elizabeth",  "Elke",
    "Ella",       "Elliot",     "Elliott",      "Elsa",        "Elvira",     "Emeka",
    "Emel",       "Emil",       "Emilia",       "Emily",       "Emine",      "Emma",
    "Emre",       "Enrico",     "Enzo",         "Eoin",        "Erdem",      "Eren",
    "Eric",       "Erich",      "Erik",         "Erika",       "Ertan",      "Erwin",
    "Esra",       "Esther",     "Eszter",       "Ethan",       "Euan",       "Eugen",
    "Eugene",     "Eva",        "Evangelia",    "Evelyn",      "Evie",       "Ewa",
    "Ewald",      "Ewan",       "Fabian",       "Fabio",       "Fadi",       "Farah",
    "Farid",      "Fatemeh",    "Fatih",        "Fatima",      "Fatma",      "Federica",
    "Federico",   "Felix",      "Femke",        "Ferdinand",   "Fergus",     "Ferhat",
    "Filip",      "Filippo",    "Finja",        "Finn",        "Fiona",      "Florian",
    "Folake",     "Frances",    "Francesca",    "Francesco",   "Frank",      "Franz",
    "Franziska",  "François",   "Frauke",       "Freddie",     "Freya",      "Frida",
    "Frieda",     "Friedemann", "Friederike",   "Friedhelm",   "Friedrich",  "Fritz",
    "Fuat",       "Gabriel",    "Gabriela",     "Gabriele",    "Galina",     "Gareth",
    "Gary",       "Gaurav",     "Gemma",        "Georg",       "George",     "Georgios",
    "Gerald",     "Gerd",       "Gerda",        "Gerhard",     "Gerold",     "Gerrit",
    "Gertrud",    "Gesine",     "Giacomo",      "Gianluca",    "Gillian",    "Gina",
    "Giorgia",    "Giorgio",    "Giovanni",     "Gisela",      "Giulia",     "Giuseppe",
    "Gloria",     "Goran",      "Gottfried",    "Graham",      "Gregor",     "Gregory",
    "Greta",      "Grzegorz",   "Gudrun",       "Gunda",       "Gunnar",     "Gustav",
    "Gwen",       "Gwendolyn",  "Göran",        "Götz",        "Gül",        "Gülay",
    "Gülsen",     "Gülşen",     "Günter",       "Günther",     "Habib",      "Hagen",
    "Hakan",      "Hamid",      "Hamish",       "Hamza",       "Hana",       "Hanna",
    "Hannah",     "Hanne",      "Hannelore",    "Hannes",      "Hans",       "Harald",
    "Harold",     "Harriet",    "Harry",        "Hartmut",     "Harun",      "Hasan",
    "Hassan",     "Hatice",     "Hauke",        "Hayat",       "Heather",    "Hedda",
    "Hedwig",     "Heidi",      "Heike",        "Heiko",       "Heinrich",   "Heinz",
    "Helen",      "Helena",     "Helene",       "Helga",       "Helmut",     "Helmuth",
    "Hendrik",    "Henri",      "Henriette",    "Henrik",      "Henrike",    "Henry",
    "Herbert",    "Heribert",   "Hermann",      "Hilal",       "Hildegard",  "Hiltrud",
    "Hinnerk",    "Hiroshi",    "Holger",       "Horst",       "Hubert",     "Hugo",
    "Hussein",    "Hüseyin",    "Ian",          "Ibrahim",     "Ida",        "Idris",
    "Igor",       "Ilona",      "Ilse",         "Imke",        "Imogen",     "Imran",
    "Ines",       "Inga",       "Inge",         "Ingeborg",    "Ingo",       "Ingrid",
    "Insa",       "Inês",       "Ioana",        "Ioannis",     "Irem",       "Irene",
    "Irina",      "Iris",       "Irmgard",      "Isabel",      "Isabella",   "Ishaan",
    "Isla",       "Ismail",     "Ivan",         "Ivana",       "Ivo",        "Iwan",
    "Iwona",      "Jack",       "Jacob",        "Jacqueline",  "Jacqui",     "Jakob",
    "Jakub",      "Jamal",      "James",        "Jamie",       "Jan",        "Jana",
    "Janek",      "Janet",      "Janice",       "Janina",      "Janine",     "Jannik",
    "Jannis",     "Janusz",     "Jaroslav",     "Jason",       "Jasper",     "Javier",
    "Jean",       "Jeffrey",    "Jelena",       "Jennifer",    "Jenny",      "Jens",
    "Jeremy",     "Jerry",      "Jesper",       "Jesse",       "Jessica",    "Jessie",
    "Jesús",      "Joachim",    "Joan",         "Joanna",      "Joanne",     "Joaquín",
    "Jochen",     "Joel",       "Johanna",      "Johannes",    "John",       "Johnny",
    "Jolanta",    "Jonas",      "Jonathan",     "Joost",       "Jorge",      "Jose",
    "Josef",      "Josefine",   "Joseph",       "Josephine",   "Joshua",     "Jost",
    "José",       "Jovana",     "Joyce",        "João",        "Juan",       "Jude",
    "Judith",     "Judy",       "Jule",         "Julia",       "Julian",     "Juliane",
    "Julie",      "Julien",     "Juri",         "Justin",      "Justyna",    "Jutta",
    "Jörg",       "Jörn",       "Jürgen",       "Kacper",      "Kai",        "Kamil",
    "Kamila",     "Karen",      "Karim",        "Karin",       "Karl",       "Karolina",
    "Karsten",    "Kasia",      "Katarzyna",    "Kate",        "Katharina",  "Katherine",
    "Kathleen",   "Kathrin",    "Kathryn",      "Katie",       "Katja",      "Katrin",
    "Kavya",      "Kayleigh",   "Keira",        "Keith",       "Kelly",      "Kelvin",
    "Kemal",      "Kenji",      "Kenneth",      "Kerem",       "Kerstin",    "Kevin",
    "Khaled",     "Khalid",     "Kian",         "Kieran",      "Kimberly",   "Kiran",
    "Kirsten",    "Kirsty",     "Klara",        "Klaus",       "Knut",       "Kofi",
    "Konrad",     "Konstantin", "Konstantinos", "Kornelia",    "Kristin",    "Krzysztof",
    "Ksenia",     "Kuno",       "Kurt",         "Kwame",       "Kyle",       "Käthe",
    "Kübra",      "Lachlan",    "Laila",        "Lara",        "Larissa",    "Larry",
    "Lars",       "Laszlo",     "Laura",        "Lauren",      "Laurent",    "Lawrence",
    "Layla",      "Lea",        "Leandro",      "Leanne",      "Leila",      "Leilani",
    "Lejla",      "Lena",       "Leni",         "Leo",         "Leon",       "Leonie",
    "Leopold",    "Lesley",     "Levent",       "Lewis",       "Leyla",      "Liam",
    "Lidia",      "Lily",       "Lina",         "Linda",       "Lisa",       "Liselotte",
    "Liv",        "Ljudmila",   "Logan",        "Lorenzo",     "Lorna",      "Lothar",
    "Lotte",      "Louis",      "Louisa",       "Louise",      "Luana",      "Luca",
    "Lucas",      "Lucia",      "Lucy",         "Lucía",       "Ludwig",     "Luigi",
    "Luis",       "Luisa",      "Luise",        "Luka",        "Lukas",      "Lukasz",
    "Lutz",       "László",     "Léa",          "Lütfiye",     "Maarten",    "Maeve",
    "Magdalena",  "Mahmoud",    "Mahmut",       "Maik",        "Maike",      "Maja",
    "Malak",      "Malcolm",    "Malgorzata",   "Malin",       "Malte",      "Mandy",
    "Manfred",    "Manon",      "Manuel",       "Manuela",     "Marcel",     "Marco",
    "Marcus",     "Mareike",    "Marek",        "Margaret",    "Margarete",  "Margit",
    "Maria",      "Mariam",     "Marianne",     "Marie",       "Marija",     "Marilyn",
    "Marina",     "Mario",      "Marion",       "Marit",       "Marius",     "Marko",
    "Markus",     "Marlene",    "Marta",        "Martha",      "Martin",     "Martina",
    "Marvin",     "Marwa",      "Mary",         "Maryam",      "María",      "Mason",
    "Mateusz",    "Mathieu",    "Mathis",       "Matilda",     "Mats",       "Matteo",
    "Matthew",    "Matthias",   "Matthis",      "Mattia",      "Maureen",    "Max",
    "Maximilian", "Małgorzata", "Meera",        "Megan",       "Mehdi",      "Mehmed",
    "Mehmet",     "Meik",       "Meike",        "Melanie",     "Melek",      "Melike",
    "Melina",     "Melis",      "Melissa",      "Merle",       "Merve",      "Meryem",
    "Metin",      "Mia",        "Michael",      "Michaela",    "Michal",     "Michalis",
    "Michał",     "Michelle",   "Miguel",       "Mihai",       "Mike",       "Mila",
    "Milan",      "Milena",     "Millie",       "Mira",        "Miriam",     "Mirjam",
    "Mirko",      "Mohamed",    "Mohammad",     "Mohammed",    "Moira",      "Molly",
    "Monika",     "Morag",      "Moritz",       "Mounir",      "Muhammad",   "Murat",
    "Murray",     "Mustafa",    "Nadia",        "Nadine",      "Nadja",      "Nancy",
    "Natalia",    "Natalie",    "Natascha",     "Natasha",     "Nathalie",   "Nathan",
    "Neha",       "Neil",       "Nele",         "Nesrin",      "Nessa",      "Niall",
    "Niamh",      "Nicholas",   "Nicklas",      "Nico",        "Nicola",     "Nicolas",
    "Nicole",     "Niels",      "Nigel",        "Niklas",      "Niko",       "Nikola",
    "Nikolai",    "Nikolaos",   "Nikos",        "Nils",        "Nina",       "Nisa",
    "Nkechi",     "Noah",       "Noemi",        "Noor",        "Nora",       "Norbert",
    "Nour",       "Nuno",       "Oksana",       "Olaf",        "Ole",        "Oleg",
    "Oleksandr",  "Olga",       "Oliver",       "Olivia",      "Olivier",    "Oliwia",
    "Oluwaseun",  "Omar",       "Onur",         "Ophelia",     "Orla",       "Ortrud",
    "Oscar",      "Oskar",      "Osman",        "Ostap",       "Oswin",      "Otto",
    "Owain",      "Owen",       "Pablo",        "Pamela",      "Paola",      "Paolo",
    "Pascal",     "Patricia",   "Patrick",      "Patryk",      "Paul",       "Paula",
    "Paulina",    "Pauline",    "Pavel",        "Pawel",       "Paweł",      "Pedro",
    "Peggy",      "Percival",   "Petar",        "Peter",       "Petra",      "Philip",
    "Philipp",    "Phillip",    "Phoebe",       "Pia",         "Pierre",     "Piet",
    "Pieter",     "Pietro",     "Pilar",        "Piotr",       "Polina",     "Pooja",
    "Priya",      "Rachel",     "Rafael",       "Rafał",       "Rahul",      "Rainer",
    "Raj",        "Ralf",       "Ralph",        "Ramazan",     "Rami",       "Ramona",
    "Randy",      "Rania",      "Raphael",      "Rasmus",      "Ravi",       "Rebecca",
    "Rebekka",    "Reece",      "Regina",       "Reinhard",    "Reinhold",   "Renata",
    "Renate",     "René",       "Reza",         "Rhiannon",    "Rhys",       "Ricarda",
    "Ricardo",    "Richard",    "Rita",         "Robert",      "Roberta",    "Roberto",
    "Robin",      "Rocío",      "Rodrigo",      "Roger",       "Rohan",      "Roland",
    "Rolf",       "Roman",      "Romy",         "Ronald",      "Ronja",      "Ronny",
    "Rory",       "Rosalind",   "Rosemarie",    "Rosie",       "Roswitha",   "Ruben",
    "Rubén",      "Rudolf",     "Rukiye",       "Rupert",      "Russell",    "Ruth",
    "Ruud",       "Ryan",       "Ryszard",      "Rüdiger",     "Sabine",     "Sabrina",
    "Sadia",      "Sakura",     "Salma",        "Samantha",    "Samet",      "Samir",
    "Samira",     "Samuel",     "Sandra",       "Sandro",      "Sanja",      "Sanjay",
    "Sanne",      "Saoirse",    "Sara",         "Sarah",       "Sascha",     "Saskia",
    "Scott",      "Seamus",     "Sean",         "Sebastian",   "Selin",      "Selina",
    "Selma",      "Semra",      "Seren",        "Sergei",      "Sergej",     "Sergio",
    "Serkan",     "Sevgi",      "Sevim",        "Sharon",      "Shaun",      "Sheila",
    "Shirley",    "Shreya",     "Sibel",        "Siegfried",   "Sigrid",     "Sigrun",
    "Silke",      "Silvia",     "Simon",        "Simona",      "Simone",     "Sina",
    "Sinan",      "Siobhan",    "Siân",         "Sofia",       "Sofie",      "Sofía",
    "Solveig",    "Sonja",      "Sophia",       "Sophie",      "Stefan",     "Stefanie",
    "Stefano",    "Steffen",    "Stella",       "Stephan",     "Stephanie",  "Stephen",
    "Steven",     "Stuart",     "Suat",         "Sunil",       "Sunita",     "Susan",
    "Susanne",    "Sven",       "Svenja",       "Svetlana",    "Swetlana",   "Sylvia",
    "Szymon",     "Sören",      "Süleyman",     "Tabea",       "Tabitha",    "Tadeusz",
    "Takeshi",    "Tamara",     "Tanja",        "Tarek",       "Tarik",      "Tariq",
    "Tatiana",    "Tatjana",    "Tayfun",       "Teodor",      "Teresa",     "Terry",
    "Thea",       "Theo",       "Theodor",      "Theresa",     "Thies",      "Thijs",
    "Thomas",     "Thorsten",   "Tiago",        "Tijana",      "Till",       "Tim",
    "Timo",       "Timothy",    "Timur",        "Tjark",       "Tjorben",    "Tobias",
    "Toby",       "Tolga",      "Tomasz",       "Tomke",       "Tomás",      "Tomáš",
    "Torsten",    "Tracey",     "Tracy",        "Trevor",      "Tristan",    "Tuncay",
    "Tunde",      "Tyler",      "Tülay",        "Ulla",        "Ulric",      "Ulrich",
    "Ulrike",     "Umut",       "Ursula",       "Ute",         "Uwe",        "Uğur",
    "Valentin",   "Valentina",  "Valeria",      "Vanessa",     "Vasilis",    "Veit",
    "Vera",       "Verena",     "Verity",       "Veronika",    "Vijay",      "Vikram",
    "Viktor",     "Viktoria",   "Vincent",      "Vinzenz",     "Vittoria",   "Vivien",
    "Vlad",       "Vladimir",   "Volkan",       "Volker",      "Waldemar",   "Walid",
    "Walter",     "Waltraud",   "Waltraut",     "Wayne",       "Wei",        "Wendy",
    "Werner",     "Weronika",   "Wiebke",       "Wiktoria",    "Wilfred",    "Wilhelm",
    "Willi",      "William",    "Willie",       "Willy",       "Witold",     "Wladimir",
    "Wojciech",   "Wolfgang",   "Wolfram",      "Wouter",      "Xanthe",     "Xaver",
    "Xenia",      "Yannick",    "Yannik",       "Yasemin",     "Yasin",      "Yasmin",
    "Yosef",      "Yousef",     "Youssef",      "Yuki",        "Yunus",      "Yusuf",
    "Yvonne",     "Yıldız",     "Zachary",      "Zahra",       "Zainab",     "Zara",
    "Zbigniew",   "Zehra",      "Zeynep",       "Zoe",         "Zofia",      "Zoran",
    "Zoë",        "Zuzanna",    "Züleyha",      "Álvaro",      "Élodie",     "Ömer",
    "Özge",       "Özlem",      "Ümit",         "İbrahim",     "Łukasz",
};

// A cheap first test before the set: one bit per mix of length and first, second and last
// byte. Most capitalised words that are no name (German nouns, places) end here.
std::size_t quickKey(std::string_view word) {
    // The cast makes a UTF-8 byte such as 0xC3 count as 195 instead of a negative number where
    // char is signed, so a word has the same key on every platform. Indexes are not checked: the
    // key reads the first two bytes and the last, so a word needs at least two.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(word[i]); };
    // "Anna" gives 4 * 7919 + 65 * 131 + 110 * 31 + 97 = 43698. Longer words wrap: "Christopher"
    // sums to 99224 and ends as 33688. The modulus must stay equal to the number of bits in
    // QuickFilter, 1024 words of 64, or keys would run past the array or leave part of it idle.
    return (word.size() * 7919 + byte(0) * 131 + byte(1) * 31 + byte(word.size() - 1)) % 65536;
}

// A Bloom-style filter with a single hash: 65536 bits in 8 KB, with one bit set for the key of
// each listed name. Names may share a bit, as "Anna", "Anja" and "Anya" do, having the same length
// and the same first, second and last byte. Nothing is ever removed, so a shared bit does no harm.
struct QuickFilter {
    // The braces start all bits at zero; the constructor only sets bits, so it relies on that.
    std::array<std::uint64_t, 1024> bits{};

    // Runs over the whole list, so no listed name can be missing from the filter. A name held by
    // the set but not entered here would be turned away before the set is asked.
    QuickFilter() {
        for (std::string_view name : kGivenNames) {
            // This has to be the same function that mayHold uses. A change to the mix is harmless
            // as long as both sides go through quickKey.
            const std::size_t key = quickKey(name);
            // Key 43698 ("Anna") sets bit 50 of word 682, as 682 * 64 = 43648. The one being
            // shifted must be 64 bits wide: shifting a plain int by up to 63 places would be
            // undefined.
            bits[key / 64] |= std::uint64_t{1} << (key % 64);
        }
    }
    // False is final: the word is not in the list. True only means that some name has the same
    // key, so the caller must still ask the set. "Marke" shows why: it shares length, first two
    // letters and last letter with "Maike", so both have key 52790, bit 54 of word 824, and the
    // filter lets "Marke" through although it is not listed.
    [[nodiscard]] bool mayHold(std::string_view word) const {
        const std::size_t key = quickKey(word);
        // Shifts the wanted bit down to the lowest place and masks off the others; without the
        // mask, any higher bit still set in the same word would make the result true.
        return (bits[key / 64] >> (key % 64)) & 1U;
    }
};

// Gives the one shared filter. Its content is fixed once built, so callers can read it at the same
// time without a lock.
const QuickFilter& quickFilter() {
    // A static local is built on the first call, and the language makes other threads wait until
    // it is ready. A program that never asks for a name does not pay for filling it.
    static const QuickFilter filter;
    return filter;
}

// The exact spellings, compared byte for byte: case and accents count, so "Björn" is found and
// "Bjorn" is not. Input must therefore be UTF-8 with accented letters in the same form as in the
// list.
const std::unordered_set<std::string_view>& givenNames() {
    // The views point into string literals, which live as long as the program, so the set copies
    // no text. Entries built from temporary strings would be left dangling. The order of the list
    // plays no part here, and a name listed twice would simply be kept once.
    static const std::unordered_set<std::string_view> names(std::begin(kGivenNames),
                                                            std::end(kGivenNames));
    return names;
}

// The same names in folded form, for words whose case and accents are already gone. It is built
// apart from the exact set, so the cost of folding the whole list falls due only when the first
// folded word is looked up.
const std::unordered_set<std::string>& foldedGivenNames() {
    // The lambda is called on the spot, so the set can be filled in a loop and still be const
    // afterwards. It runs once, under the same guard as any static local.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> folded;
        // Each name goes through normalizeHeader, the function isGivenName applies to words in
        // capitals. Both sides must keep using it: if only one changed its folding, names with
        // accented letters could stop matching. Spellings that fold to the same text end up as one
        // entry.
        for (std::string_view name : kGivenNames)
            folded.insert(normalizeHeader(name).compact);
        // The set owns its strings, unlike the set of exact spellings: the folded text is made in
        // the loop and exists nowhere else once the call's result is gone.
        return folded;
    }();
    return names;
}

// Compares against fixed bounds instead of using std::islower, which depends on the locale and is
// undefined for negative char values. Bytes of multi-byte UTF-8 letters lie outside the range
// whether char is signed or not, so they never count as lower case.
bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

// Takes one word as written, not a phrase: nothing is trimmed or split except at a hyphen. The
// length limits count bytes, so "Ömer" is five long, and they apply to the whole word before any
// cut at the hyphen. An empty word ends at the first test, which is what lets the next line read
// word[0]. The steps run from cheap to dear, and folding, which has to build new text, comes last.
bool isGivenName(std::string_view word) {
    // Names start with a capital: an ASCII one, or a two-byte letter (Ö, Ł, İ). Most words of
    // running text end here.
    if (word.size() < 2 || word.size() > 40)
        return false;
    // Without the cast, a lead byte such as 0xC3 would be negative where char is signed, and the
    // range test for two-byte letters below would never hold.
    const auto first = static_cast<unsigned char>(word[0]);
    // Lead bytes 0xC3 to 0xC5 cover U+00C0 to U+017F. That range holds small letters as well, so
    // "ömer" gets past this line and fails later, at the exact comparison. A name added to the
    // list with a first letter outside both ranges would never be found here; the ranges would
    // have to grow with it.
    if (!(first >= 'A' && first <= 'Z') && !(first >= 0xC3 && first <= 0xC5))
        return false;
    // Only the part before the first hyphen decides: "Hans-Peter" is looked up as "Hans" and
    // "Anna-Lena-Marie" as "Anna", whatever follows. The first byte is a capital by now, so the
    // cut never leaves an empty word. A list entry that itself contained a hyphen could not match
    // the exact set, because the word no longer has one.
    if (const std::size_t hyphen = word.find('-'); hyphen != std::string_view::npos)
        word = word.substr(0, hyphen);
    // The filter must come first to be of use: it spares most words the hashing of their full
    // text. A miss does not return false yet, since a name in capitals fails here too: "JÜRGEN"
    // differs in its bytes from the listed "Jürgen" and still has to reach the folded comparison.
    // The length is tested again below because the cut may have shortened the word, as "IT-TEAM"
    // becomes "IT".
    if (quickFilter().mayHold(word) && givenNames().contains(word))
        return true;
    // All capitals ("JÜRGEN"): compared folded. A word with any lower-case ASCII letter was
    // written as it stands and did not match.
    if (word.size() < 3 || !(word[0] >= 'A' && word[0] <= 'Z'))
        return false;
    // One ASCII small letter is enough to stop: "PETEr" is not folded. The two bytes of "Ü" are no
    // such letters, so "JÜRGEN" goes on. Without this loop, every capitalised word that missed the
    // set would be folded at some cost, and spellings the list does not hold could match through
    // their folded form.
    for (char c : word)
        if (isAsciiLower(c))
            return false;
    // Folds the word after the cut, so "KARL-HEINZ" is compared as "KARL" alone. The length limits
    // are applied once more in the call, this time to the folded text, whose length may differ
    // from that of the word.
    return isFoldedGivenName(normalizeHeader(word).compact);
}

// Does no folding and no cutting at hyphens itself: the caller passes text already in the form of
// normalizeHeader's compact field. There is no test for a capital and no quick filter on this
// path, because the filter's keys are made from the spellings as listed, capitals and accents
// included, and would turn folded names away.
bool isFoldedGivenName(std::string_view word) {
    if (word.size() < 2 || word.size() > 40)
        return false;
    // The set is keyed by std::string with the default hash, which takes no string_view, so the
    // lookup needs a temporary copy. The limit of 40 bytes above keeps that copy small and refuses
    // long text before anything is copied.
    return foldedGivenNames().contains(std::string(word));
}

}  // namespace sw
