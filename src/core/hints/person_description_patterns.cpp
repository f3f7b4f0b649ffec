// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/person_description_patterns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "core/hints/personal_value_patterns.h"

namespace sw {

namespace {

// These tests compare plain ASCII ranges, so they do not depend on the locale, and the bytes of a
// UTF-8 letter such as "Ä" are neither digit nor capital.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Lower-cased: ASCII letters and the Latin-1 capitals of UTF-8 ("Ö" → "ö").
std::string lowered(std::string_view value) {
    std::string lower(value);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (isUpper(lower[i]))
            lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
        else if (byte == 0xC3 && i + 1 < lower.size()) {
            // In UTF-8 the capitals "À" to "Þ" are 0xC3 followed by 0x80 to 0x9E, and their small
            // letters lie 0x20 higher: "Ö" is C3 96, "ö" is C3 B6. 0x97 is the sign "×", which has
            // no small form. The length in bytes stays the same.
            const auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                lower[i + 1] = static_cast<char>(next + 0x20);
            // Steps over the second byte, which belongs to the letter just handled.
            ++i;
        }
    }
    return lower;
}

// Compares whole words exactly, without folding, so the caller first brings `word` into the case
// used in the list.
template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    return std::ranges::find(words, word) != words.end();
}

// Reads up to `maxDigits` digits from `at` and leaves `at` behind them, even on failure. A longer
// run is refused rather than cut: with three digits allowed, "1200" gives nothing, not 120. The
// callers here allow at most four digits, which fit an int, so the result of from_chars is not
// checked.
std::optional<int> numberAt(std::string_view text, std::size_t& at, std::size_t maxDigits) {
    const std::size_t begin = at;
    while (at < text.size() && isDigit(text[at]) && at - begin < maxDigits)
        ++at;
    if (at == begin || (at < text.size() && isDigit(text[at])))
        return std::nullopt;
    int number = 0;
    std::from_chars(text.data() + begin, text.data() + at, number);
    return number;
}

}  // namespace

// Takes the value apart from the front: group, spaces, "rh", spaces; what is left has to be a
// sign. The limit of 14 bytes is the length of "AB Rh negative". A bare "A" leaves an empty rest
// and is refused.
bool looksLikeBloodGroup(std::string_view value) {
    value = trimmedValue(value);
    if (value.empty() || value.size() > 14)
        return false;
    const std::string lower = lowered(value);
    // `rest` is a view into `lower`, so the string has to live until the last comparison. "ab" is
    // tried before the single letters; otherwise "AB+" would lose only its "a" and leave "b+",
    // which is no sign.
    std::string_view rest = lower;
    if (rest.starts_with("ab"))
        rest.remove_prefix(2);
    else if (rest.front() == '0' || rest.front() == 'o' || rest.front() == 'a' ||
             rest.front() == 'b')
        rest.remove_prefix(1);
    else
        return false;
    const auto skipSpaces = [&] {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
    };
    skipSpaces();
    if (rest.starts_with("rh"))
        rest.remove_prefix(2);
    skipSpaces();
    static constexpr std::array<std::string_view, 8> kSigns = {
        "+", "-", "pos", "neg", "positiv", "negativ", "positive", "negative"};
    return isOneOf(rest, kSigns);
}

// "120/80 mmHg" loses the unit and the space before it, then yields 120 and 80 with nothing left
// over. The ranges and the order of the two values keep other pairs out: "12/24" fails on the
// first range, "80/120" because the second value is the higher one. Spaces around the slash are
// not accepted.
bool looksLikeBloodPressure(std::string_view value) {
    value = trimmedValue(value);
    if (value.ends_with("mmHg"))
        value = trimmedValue(value.substr(0, value.size() - 4));
    std::size_t at = 0;
    const auto systolic = numberAt(value, at, 3);
    if (!systolic || at >= value.size() || value[at] != '/')
        return false;
    ++at;
    const auto diastolic = numberAt(value, at, 3);
    return diastolic && at == value.size() && *systolic >= 70 && *systolic <= 260 &&
           *diastolic >= 30 && *diastolic <= 160 && *diastolic < *systolic;
}

// Accepts a capital, two digits, a dot and one to three more digits, hence 5 to 7 bytes. The dot
// is required: "M17" alone does not pass.
bool looksLikeDiagnosisCode(std::string_view value) {
    value = trimmedValue(value);
    // A side or certainty may follow after a space ("M17.1 R", "F32.1 G").
    if (value.size() >= 3 && value[value.size() - 2] == ' ' && isUpper(value.back()))
        value.remove_suffix(2);
    // The length is tested first because the fixed positions after it rely on it. "M17.1 R"
    // arrives here as "M17.1", 5 bytes.
    if (value.size() < 5 || value.size() > 7 || !isUpper(value[0]) || !isDigit(value[1]) ||
        !isDigit(value[2]) || value[3] != '.')
        return false;
    return std::all_of(value.begin() + 4, value.end(), [](char c) { return isDigit(c); });
}

// Finds a stem anywhere in the text, inside a longer word too, so "Nussallergie" matches through
// "allerg". The plain word "krank" is handled apart from the stems, because as a stem it would
// also match "Krankenkasse".
bool mentionsHealth(std::string_view text) {
    // Stems that no name of a practice or an insurer carries ("Hausarztpraxis", "Krankenkasse").
    static constexpr auto kStems = std::to_array<std::string_view>({
        "allerg",       "diabetic",   "diabetiker", "asthma",       "epilep",      "zöliakie",
        "zoeliakie",    "coeliac",    "celiac",     "gluten",       "laktose",     "lactose",
        "intoleran",    "unverträgl", "krankmeld",  "krankgeschr",  "erkrankt",    "arzttermin",
        "arztbesuch",   "zahnarzt",   "antibiotik", "medikament",   "medication",  "schwanger",
        "pregnan",      "rollstuhl",  "wheelchair", "insulin",      "blutdruck",   "sick",
        "illness",      "migräne",    "rückenschm", "erkält",       "attest",      "hb zu",
        "krankheit",    "vollkost",   "schonkost",  "pürier",       "neurodermit", "zecke",
        "fieber",       "parodont",   "implantat",  "karies",       "zahnfleisch", "bruxismus",
        "angstpatient", "sedier",     "lymphdrain", "wundkontroll", "impfung",     "injury",
        "caries",       "implant",    "bruxism",    "periodont",    "gum disease",
    });
    // The stems by their first letter: every note of a column passes here, each position is
    // tried only on the few stems that start with its letter.
    static const auto kByFirst = [] {
        // There is one slot per ASCII byte, so a new stem must begin with an ASCII letter; a
        // leading "ö" would index past the end. It must also be in lower case, since only the text
        // is folded. The table is built once, on the first call, and its views point to string
        // literals.
        std::array<std::vector<std::string_view>, 128> byFirst;
        for (std::string_view stem : kStems)
            byFirst[static_cast<unsigned char>(stem.front())].push_back(stem);
        return byFirst;
    }();
    // The shortest stem, "sick", has four bytes, so a shorter text cannot match.
    if (text.size() < 4)
        return false;
    // Bounds the work on long notes: a stem that begins or ends beyond the first 400 bytes is not
    // found.
    text = text.substr(0, 400);
    const auto lower = [](char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; };
    // Bytes from 0x80 up count as letters, so an umlaut next to "krank" makes it part of a longer
    // word. The cast is needed because isalpha is undefined for negative values.
    const auto letter = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char first = lower(text[at]);
        // No stem starts with such a byte, and skipping it keeps the index into `kByFirst` within
        // its 128 slots.
        if (static_cast<unsigned char>(first) >= 128)
            continue;
        for (std::string_view stem : kByFirst[static_cast<unsigned char>(first)]) {
            if (text.size() - at < stem.size())
                continue;
            // The first letter already agrees through the choice of the list, so the comparison
            // starts at the second. The length test above keeps `at + i` inside the text.
            std::size_t i = 1;
            while (i < stem.size() && lower(text[at + i]) == stem[i])
                ++i;
            if (i == stem.size())
                return true;
        }
        // "krank" as a word of its own.
        if (first == 'k' && text.size() - at >= 5 && (at == 0 || !letter(text[at - 1])) &&
            (at + 5 == text.size() || !letter(text[at + 5]))) {
            // The letters on both sides were tested before: "krank gemeldet" gets here and
            // matches, "Krankenkasse" does not because an "e" follows.
            std::size_t i = 1;
            while (i < 5 && lower(text[at + i]) == "krank"[i])
                ++i;
            if (i == 5)
                return true;
        }
    }
    return false;
}

// Needs a listed word on each side of the first slash, without spaces around it. The limits are
// those of the shortest pair, two words of two letters and a slash, and of "they/them/theirs" with
// 16 bytes.
bool looksLikePronouns(std::string_view value) {
    static constexpr std::array<std::string_view, 22> kPronouns = {
        "he", "him", "his", "she", "her", "hers", "they", "them", "theirs", "xe",  "xem",
        "ze", "zir", "er",  "ihm", "ihn", "sie",  "ihr",  "dey",  "xier",   "any", "ask"};
    value = trimmedValue(value);
    if (value.size() < 5 || value.size() > 16)
        return false;
    const std::string lower = lowered(value);
    const std::size_t slash = lower.find('/');
    if (slash == std::string::npos)
        return false;
    std::string_view first(lower.data(), slash);
    std::string_view second(lower.data() + slash + 1, lower.size() - slash - 1);
    // Of "she/her/hers" only "she" and "her" are compared; whatever follows the second slash is
    // dropped unchecked.
    if (const std::size_t more = second.find('/'); more != std::string_view::npos)
        second = second.substr(0, more);
    return isOneOf(first, kPronouns) && isOneOf(second, kPronouns);
}

namespace {

// "18-24", "18–24", "65+": the age bands of a survey.
bool looksLikeAgeBand(std::string_view value) {
    // A lower bound has one or two digits, so a year such as "2018-2024" already fails here.
    std::size_t at = 0;
    const auto low = numberAt(value, at, 2);
    if (!low || at == 0)
        return false;
    if (value.substr(at) == "+")
        return *low >= 10 && *low <= 99;
    // The en dash takes three bytes in UTF-8, the hyphen one.
    std::string_view rest = value.substr(at);
    if (rest.starts_with("-"))
        rest.remove_prefix(1);
    else if (rest.starts_with("\u2013"))
        rest.remove_prefix(3);
    else
        return false;
    std::size_t next = 0;
    const auto high = numberAt(rest, next, 2);
    // A band spans 3 to 20 years: "18-24" has a difference of 6 and passes, "12-13" with 1 and
    // "10-50" with 40 do not. Nothing may follow the upper bound.
    return high && next == rest.size() && *low < *high && *high - *low >= 3 && *high - *low <= 20 &&
           *high <= 99;
}

}  // namespace

// A leading digit leads to the age bands; other values are read as letters followed by an age, as
// in "M45" or "WU18".
bool looksLikeAgeClass(std::string_view value) {
    value = trimmedValue(value);
    if (!value.empty() && value[0] >= '0' && value[0] <= '9')
        return looksLikeAgeBand(value);
    // Takes one to three of the class letters. "U" and "J" count only behind another letter, so
    // "MU18" passes while "U18" alone is refused.
    std::size_t at = 0;
    while (at < value.size() && at < 3 &&
           std::string_view("MWFUJ").find(value[at]) != std::string_view::npos)
        ++at;
    if (at == 0 || value[0] == 'U' || value[0] == 'J')
        return false;
    // The age must end the value and lie between 6 and 95. Three bytes are the minimum, so "M8" is
    // refused while "M08" passes.
    const auto age = numberAt(value, at, 2);
    return age && at == value.size() && *age >= 6 && *age <= 95 && value.size() - at == 0 &&
           value.size() >= 3;
}

bool isLanguageName(std::string_view value) {
    static constexpr std::array<std::string_view, 60> kLanguages = {
        "deutsch",       "englisch",   "französisch", "spanisch",   "italienisch",
        "portugiesisch", "türkisch",   "polnisch",    "russisch",   "ukrainisch",
        "arabisch",      "kurdisch",   "persisch",    "farsi",      "dari",
        "paschtu",       "rumänisch",  "bulgarisch",  "griechisch", "niederländisch",
        "schwedisch",    "norwegisch", "dänisch",     "finnisch",   "ungarisch",
        "tschechisch",   "slowakisch", "kroatisch",   "serbisch",   "bosnisch",
        "albanisch",     "chinesisch", "japanisch",   "koreanisch", "vietnamesisch",
        "thai",          "hindi",      "urdu",        "tamil",      "tigrinya",
        "somali",        "amharisch",  "german",      "english",    "french",
        "spanish",       "italian",    "portuguese",  "turkish",    "polish",
        "russian",       "ukrainian",  "arabic",      "dutch",      "swedish",
        "hungarian",     "chinese",    "japanese",    "romanian",   "greek",
    };
    // Lengths are in bytes: "niederländisch" has 14 letters but 15 bytes. The test for a space
    // limits the match to a single word, so a list such as "Deutsch, Englisch" is refused.
    value = trimmedValue(value);
    if (value.size() < 4 || value.size() > 16 || value.find(' ') != std::string_view::npos)
        return false;
    // The temporary string lives until the end of this statement, long enough for the view passed
    // to isOneOf.
    return isOneOf(std::string_view(lowered(value)), kLanguages);
}

bool isCountry(std::string_view value) {
    static constexpr std::array<std::string_view, 44> kNames = {
        "deutschland",
        "germany",
        "österreich",
        "austria",
        "schweiz",
        "switzerland",
        "frankreich",
        "france",
        "italien",
        "italy",
        "spanien",
        "spain",
        "niederlande",
        "netherlands",
        "belgien",
        "belgium",
        "polen",
        "poland",
        "dänemark",
        "denmark",
        "schweden",
        "sweden",
        "tschechien",
        "czechia",
        "luxemburg",
        "luxembourg",
        "türkei",
        "turkey",
        "vereinigtes königreich",
        "united kingdom",
        "großbritannien",
        "uk",
        "usa",
        "vereinigte staaten",
        "united states",
        "irland",
        "ireland",
        "portugal",
        "norwegen",
        "norway",
        "ungarn",
        "hungary",
        "griechenland",
        "greece",
    };
    // Two-letter codes of the countries most addresses here are in, and the letters cars carry.
    static constexpr std::array<std::string_view, 40> kCodes = {
        "de", "at", "ch", "fr", "it", "es", "nl", "be",  "pl",  "dk",  "se",  "cz", "lu", "tr",
        "gb", "us", "ie", "pt", "no", "hu", "gr", "fi",  "ro",  "hr",  "si",  "sk", "li", "ca",
        "d",  "a",  "f",  "i",  "e",  "nl", "b",  "deu", "aut", "che", "fra", "usa"};
    // The limit of 24 bytes leaves room for the longest name, "vereinigtes königreich" with 23.
    value = trimmedValue(value);
    if (value.empty() || value.size() > 24)
        return false;
    const std::string lower = lowered(value);
    // Up to three bytes the value is treated as a code and has to be in capitals: "IT" and "NO"
    // pass, while "it" and "no" are also everyday words and do not. Longer values are compared as
    // names in whatever case they are written.
    if (value.size() <= 3)
        return std::ranges::all_of(value, isUpper) && isOneOf(std::string_view(lower), kCodes);
    return isOneOf(std::string_view(lower), kNames);
}

bool looksLikeInitials(std::string_view value) {
    // Currencies, and the marks of results and lists.
    static constexpr std::array<std::string_view, 22> kNotInitials = {
        "EUR", "USD", "GBP", "CHF", "PLN", "SEK", "DKK", "NOK", "CZK", "OK",  "NA",
        "NN",  "DNS", "DNF", "DQ",  "DSQ", "PB",  "SB",  "NM",  "TBD", "TBC", "KO"};
    value = trimmedValue(value);
    // A doctor's short name in a practice's book ("Dr. Ke"): the title and two letters.
    for (std::string_view title : {"Dr. ", "Dr ", "Prof. "})
        if (value.starts_with(title)) {
            // A value with a title is decided here and does not reach the list of initials below.
            // One capital and one or two small letters have to follow, so "Dr. Ke" passes and "Dr.
            // Keller" does not.
            const std::string_view rest = value.substr(title.size());
            return (rest.size() == 2 || rest.size() == 3) && isUpper(rest[0]) &&
                   std::ranges::all_of(rest.substr(1), [](char c) { return c >= 'a' && c <= 'z'; });
        }
    if (value.size() < 2 || value.size() > 24)
        return false;
    std::size_t run = 0;
    std::size_t runs = 0;
    std::size_t start = 0;
    // Runs one step past the end so that the last group is closed by the same code as those before
    // a separator. `start` marks where the current group begins, `run` counts its capitals.
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && isUpper(value[i])) {
            ++run;
            continue;
        }
        if (i < value.size() && std::string_view("/,+ ").find(value[i]) == std::string_view::npos)
            return false;
        if (run == 0) {
            if (i < value.size() && value[i] == ' ')
                continue;  // "AY / XB"
            return false;
        }
        // Each group has two or three capitals and is checked by itself, so a single listed mark
        // refuses the whole value: "AB/EUR" fails on its second group.
        if (run < 2 || run > 3 || isOneOf(value.substr(start, run), kNotInitials))
            return false;
        ++runs;
        run = 0;
        // Moves on to the next group over the spaces behind the separator: in "AB, CD" the comma
        // at 2 sets `start` to 4. `i` is set one lower because the loop adds one.
        start = i + 1;
        while (start < value.size() && value[start] == ' ')
            ++start;
        i = start - 1;
    }
    return runs >= 1 && runs <= 6;
}

// Pairs of hex digits with one separator between them take 3n - 1 bytes, which is why the length
// plus one must divide by 3. The limits 11 and 23 stand for four to eight pairs; the usual six
// take 17.
bool looksLikeHardwareAddress(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 11 || value.size() > 23 || (value.size() + 1) % 3 != 0)
        return false;
    // The first separator sets the one for the whole value, so a mix of ":" and "-" is refused.
    const char separator = value[2];
    if (separator != ':' && separator != '-')
        return false;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (i % 3 == 2 ? value[i] != separator : !isHex(value[i]))
            return false;
    return true;
}

// Vehicle identification numbers have 17 characters and do not use I, O or Q, which are easily
// taken for 1 and 0. At least three digits and three letters are required, so a plain 17-digit
// number or a long word in capitals does not pass.
bool looksLikeVehicleNumber(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() != 17)
        return false;
    std::size_t digits = 0;
    std::size_t letters = 0;
    for (char c : value) {
        if (isDigit(c))
            ++digits;
        else if (isUpper(c) && c != 'I' && c != 'O' && c != 'Q')
            ++letters;
        else
            return false;
    }
    return digits >= 3 && letters >= 3;
}

bool looksLikeStreetName(std::string_view value) {
    static constexpr std::array<std::string_view, 30> kEndings = {
        "str.",   "straße", "strasse", "weg",      "allee",    "platz",  "ring",  "gasse",
        "damm",   "pfad",   "steig",   "chaussee", "ufer",     "markt",  "anger", "höhe",
        "berg",   "graben", "hof",     "kamp",     "twiete",   "street", "road",  "lane",
        "avenue", "close",  "drive",   "way",      "crescent", "grove"};
    static constexpr std::array<std::string_view, 14> kOpenings = {
        "am ",     "an der ", "an den ", "auf der ",    "auf dem ",    "im ",        "in der ",
        "in den ", "zum ",    "zur ",    "hinter der ", "hinter den ", "unter den ", "vor dem "};
    // Digits are refused, so this is for a street without its house number; "Hauptstraße 5" does
    // not pass. Lengths are in bytes, and the first byte has to be an ASCII capital.
    value = trimmedValue(value);
    if (value.size() < 4 || value.size() > 40 ||
        std::ranges::any_of(value, [](char c) { return isDigit(c) || c == '@' || c == ','; }) ||
        !isUpper(value.front()))
        return false;
    // Compared as lower case without a copy: every short text of a column passes here.
    const auto sameFolded = [](std::string_view text, std::string_view word) {
        return std::ranges::equal(text, word, [](char a, char b) {
            return (isUpper(a) ? static_cast<char>(a - 'A' + 'a') : a) == b;
        });
    };
    // Something has to stand before an ending or after an opening: "Lindenallee" passes through
    // "allee", but "Allee" alone does not. The size test also keeps the subtraction from wrapping
    // below zero.
    return std::ranges::any_of(kEndings,
                               [&](std::string_view end) {
                                   return value.size() > end.size() &&
                                          sameFolded(value.substr(value.size() - end.size()), end);
                               }) ||
           std::ranges::any_of(kOpenings, [&](std::string_view open) {
               return value.size() > open.size() && sameFolded(value.substr(0, open.size()), open);
           });
}

// Accepts "12", "12a", "12-14" and "12-14b", all without spaces. The first number must lie between
// 1 and 2000.
bool looksLikeHouseNumber(std::string_view value) {
    value = trimmedValue(value);
    std::size_t at = 0;
    const auto number = numberAt(value, at, 4);
    if (!number || *number == 0 || *number > 2000)
        return false;
    // The second number of a range needs only one to four digits; its value is not compared with
    // the first.
    if (at < value.size() && value[at] == '-') {
        ++at;
        if (!numberAt(value, at, 4))
            return false;
    }
    if (at < value.size() && value[at] >= 'a' && value[at] <= 'z')
        ++at;
    // Whatever the steps above did not consume, such as the " a" in "12 a", makes the value fail.
    return at == value.size();
}

// The masked part comes first and the last four digits stay readable, as in "**** **** **** 1234".
// Two mask characters and four digits make the minimum of 6 bytes.
bool looksLikeMaskedCardNumber(std::string_view value) {
    value = trimmedValue(value);
    if (value.size() < 6 || value.size() > 24)
        return false;
    std::size_t masks = 0;
    // Declared outside the loop because the position where the masked part ends is needed
    // afterwards. Spaces and hyphens are passed over without counting as masks, so "- - 1234" has
    // none and is refused.
    std::size_t i = 0;
    for (; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '*' || c == 'x' || c == 'X' || c == '#')
            ++masks;
        else if (c != ' ' && c != '-')
            break;
    }
    if (masks < 2)
        return false;
    // The rest must be exactly four digits: "**** 12 3456" stops at the "1" and leaves "12 3456",
    // which is too long. A value made of masks alone leaves nothing and fails too.
    const std::string_view digits = value.substr(i);
    return digits.size() == 4 && isAllDigits(digits);
}

}  // namespace sw
