// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_data_detector.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/hints/given_names.h"
#include "core/hints/person_description_patterns.h"
#include "core/hints/personal_header_terms.h"
#include "core/hints/personal_text_patterns.h"
#include "core/hints/personal_value_patterns.h"
#include "core/parallel/staged_pipeline.h"

namespace sw {

namespace {

// Longer values are free text, never one of the shapes looked for.
constexpr std::size_t kMaxShapedValue = 200;
// Fewer sampled values than this are too few to judge a column by its weaker value shapes.
constexpr std::size_t kMinWeakValues = 3;
// Shares that decide between rules already found (an address's postcode, a code's check
// digit) are taken from the first this many sampled values.
constexpr std::size_t kShareSample = 400;
// Notes are searched for words of health among this many of their first values.
constexpr std::size_t kHealthNotes = 100;
// Up to this many sampled rows every value is tried on every shape; above, the shapes of text,
// profiles, extensions, figures and codes are tried on every other row.
constexpr std::size_t kAllShapesRows = 1000;

// The sampled data rows: all of them when there are few, else `limit` spread evenly.
std::vector<std::size_t> sampleRows(std::size_t first, std::size_t end, std::size_t limit) {
    std::vector<std::size_t> rows;
    if (end <= first || limit == 0)
        return rows;
    const std::size_t count = end - first;
    const std::size_t taken = std::min(count, limit);
    rows.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i)
        rows.push_back(first + i * count / taken);  // i * count stays far below 2^64
    return rows;
}

// What the sampled values of one column look like.
struct ValueCounts {
    std::size_t values = 0;  // non-empty
    std::size_t emails = 0;
    std::size_t phones = 0;
    std::size_t phonesAllDigits = 0;
    std::optional<std::size_t> allDigitsLength;  // when every all-digit phone has one length
    bool allDigitLengthsDiffer = false;
    std::unordered_set<std::string_view> distinctPhones;
    std::size_t ibans = 0;
    std::size_t nationalIds = 0;
    std::size_t postcodes = 0;
    std::size_t places = 0;
    std::size_t flags = 0;  // yes or no
    std::size_t genderWords = 0;
    std::unordered_set<std::string> distinctGenderWords;  // lower-case: "X" and "x" are one
    std::size_t addressForms = 0;                         // "Frau", "Mx", "Prof. Dr."
    std::size_t formsTried = 0;   // tried while they may still make the column one of forms
    std::size_t statusWords = 0;  // marital status, confession ("ledig", "ev.")
    std::size_t statusTried = 0;
    std::unordered_set<std::string_view> distinctStatusWords;
    std::size_t ipv4 = 0;
    std::size_t ipv4Telling = 0;  // that no version number would be (see countValue)
    std::size_t ipv4Private = 0;  // in the private and loopback ranges
    std::size_t ipv6 = 0;
    std::size_t streets = 0;
    std::size_t siteAddresses = 0;  // streets that open with a site's name ("Werk 2, …")
    std::size_t flatPositions = 0;  // "EG links", "2. OG"
    std::size_t hostNames = 0;
    std::size_t plates = 0;
    std::size_t names = 0;
    std::size_t nameWords = 0;
    std::size_t singleWordNames = 0;
    std::unordered_set<std::string_view> distinctNames;
    std::vector<int> birthYears;  // of the dates that can be birth dates at all
    std::size_t dates = 0;
    // Names that carry a common given name, or an initial before a family name ("D. Wolf").
    std::size_t namesWithGivenName = 0;
    std::size_t texts = 0;     // of two words or more, not a name
    std::size_t mentions = 0;  // texts naming a person or holding contact details
    std::size_t profiles = 0;
    std::size_t accountAddresses = 0;  // other than profiles (see accountAddressOf)
    std::size_t logins = 0;            // lower-case words as user names are made ("mbecker")
    std::size_t extensions = 0;
    std::size_t markedExtensions = 0;
    // The values the shapes below were tried on: on a large sample every other one, as these
    // are shares that half the sample tells as well.
    std::size_t otherValues = 0;
    std::size_t emailsTried = 0;  // of otherValues: the e-mail addresses, phones and names
    std::size_t phonesTried = 0;
    std::size_t namesTried = 0;
    std::size_t roleMailboxes = 0;
    std::size_t servicePhones = 0;
    std::size_t organisations = 0;
    std::size_t personNames = 0;     // of namesWithGivenName: no organisation's
    std::size_t measures = 0;        // figures, dates and times
    std::size_t timesAndCounts = 0;  // dates, times and small counts: never names or plates
    std::size_t codes = 0;           // also numbers printed in groups ("5394 1229 98")
    std::size_t tokens = 0;          // long random tokens ("50038874eda33954bec5d6cb")
    std::size_t digitCodes = 0;      // codes of digits alone
    std::optional<std::size_t> digitCodeLength;
    bool digitCodeLengthsDiffer = false;
    std::optional<std::size_t> wholeNumberLength;  // of the values of digits alone
    bool wholeNumberLengthsDiffer = false;
    std::vector<int> years;  // values that are a year alone
};

// A given name or an initial marks a person's name; so does a form of address before it ("Frau
// Dr. Köhler", "Mr Okafor"), which no brand or place carries.
bool hasGivenNameOrInitial(std::string_view name) {
    bool initial = false;
    bool form = false;
    bool found = false;
    std::size_t at = 0;
    for (bool leading = true; at < name.size() && !found;) {
        const std::size_t end = std::min(name.find_first_of(" ,", at), name.size());
        const std::string_view word = name.substr(at, end - at);
        // A single word is never a form before a name: most values of a column of given names
        // end here without the look-up.
        leading = leading && !word.empty() && end < name.size() && isFormOfAddress(word);
        if (leading)
            form = true;
        else if (word.size() == 2 && word[1] == '.')
            initial = true;
        else if (!word.empty() && isGivenName(word))
            found = true;
        at = end + 1;
    }
    // The form is no name word: "Mr Okafor" is one name.
    return found || (form && personNameWords(name) >= 1) || (initial && personNameWords(name) >= 2);
}

// What characters a value has, found in one pass, so that each shape is tried only where it
// can fit.
struct Characters {
    bool digit = false;
    bool asciiLetter = false;
    bool space = false;
    bool at = false;
    int letterWords = 0;  // words of two letters or more, counted up to 2
};

Characters charactersOf(std::string_view value) {
    Characters seen;
    int letters = 0;
    for (const char c : value) {
        if (c == ' ') {
            seen.space = true;
            if (letters >= 2 && seen.letterWords < 2)
                ++seen.letterWords;
            letters = 0;
        } else if (c >= '0' && c <= '9') {
            seen.digit = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            seen.asciiLetter = true;
            ++letters;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            ++letters;
        } else if (c == '@') {
            seen.at = true;
        }
    }
    if (letters >= 2 && seen.letterWords < 2)
        ++seen.letterWords;
    return seen;
}

enum class MainShape { name, email, dateOrTime, phone, street, other };

// Shapes that need no other part of the table: text, profiles, extensions, figures, codes;
// tried only where the value's main shape leaves room for them.
void countOtherShapes(std::string_view value, const Characters& seen, MainShape shape,
                      ValueCounts& counts) {
    ++counts.otherValues;
    switch (shape) {
        case MainShape::dateOrTime:
            ++counts.measures;
            ++counts.timesAndCounts;
            return;
        case MainShape::email:
            ++counts.emailsTried;
            if (isRoleMailbox(value))
                ++counts.roleMailboxes;
            return;
        case MainShape::phone:
            ++counts.phonesTried;
            if (isServiceNumber(value))
                ++counts.servicePhones;
            return;
        case MainShape::name: {
            ++counts.namesTried;
            // "Filiale Hamburg" has the shape of a name.
            const bool organisation = seen.space && looksLikeOrganisation(value);
            if (organisation)
                ++counts.organisations;
            if (hasGivenNameOrInitial(value)) {
                ++counts.namesWithGivenName;
                if (!organisation)
                    ++counts.personNames;
            }
            return;
        }
        case MainShape::street:
            return;  // a street may bear a person's name ("Carl-Zeiss-Ring 3")
        case MainShape::other:
            break;
    }
    // Two words or more of letters: a text, not a number written in groups ("0800 1234567").
    if (seen.space && seen.letterWords >= 2) {
        ++counts.texts;
        // A company may carry its founder's given name ("Otto Maschinenbau GmbH").
        if (mentionsPerson(value) && !looksLikeOrganisation(value))
            ++counts.mentions;
    }
    if (value.size() > kMaxShapedValue)
        return;
    if (!seen.space && !seen.at && looksLikeLogin(value))
        ++counts.logins;
    if (!seen.space && !seen.at && looksLikeHostName(value))
        ++counts.hostNames;
    if (seen.asciiLetter && value.size() <= 30 && looksLikeFlatPosition(value))
        ++counts.flatPositions;
    if (value.find('/') != std::string_view::npos || value.front() == '@') {
        if (looksLikeProfileAddress(value))
            ++counts.profiles;
        else if (accountAddressOf(value))
            ++counts.accountAddresses;
    }
    if (seen.space && seen.letterWords >= 1 && looksLikeOrganisation(value))
        ++counts.organisations;
    if (!seen.space && value.size() >= 20 && looksLikeToken(value))
        ++counts.tokens;
    if (!seen.digit || value.size() > 24)
        return;
    bool marked = false;
    if (value.size() <= 16 && looksLikeExtension(value, marked)) {
        ++counts.extensions;
        if (marked)
            ++counts.markedExtensions;
    }
    if (value.size() == 4)
        if (const auto year = parseYear(value))
            counts.years.push_back(*year);
    if (!seen.asciiLetter && value.size() <= 16 && looksLikeMeasure(value)) {
        ++counts.measures;
        if (isAllDigits(value)) {
            if (!counts.wholeNumberLength)
                counts.wholeNumberLength = value.size();
            else if (*counts.wholeNumberLength != value.size())
                counts.wholeNumberLengthsDiffer = true;
        }
        if (value.size() <= 3 || value.find(':') != std::string_view::npos)
            ++counts.timesAndCounts;
    }
    if (seen.space && looksLikeSpacedCode(value))
        ++counts.codes;
    if (!seen.space && looksLikeCode(value)) {
        ++counts.codes;
        if (!seen.asciiLetter && isAllDigits(value)) {
            ++counts.digitCodes;
            if (!counts.digitCodeLength)
                counts.digitCodeLength = value.size();
            else if (*counts.digitCodeLength != value.size())
                counts.digitCodeLengthsDiffer = true;
        }
    }
}

// The shapes a value can have only one of; returns which kind of value it is, for the others.
// "ja", "No", "TRUE": a flag.
bool isYesOrNo(std::string_view value) {
    if (value.size() > 5 ||
        std::string_view("jnytfwJNYTFW").find(value[0]) == std::string_view::npos)
        return false;
    std::string lower(value);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (std::string_view word :
         {"ja", "nein", "yes", "no", "true", "false", "wahr", "falsch", "j", "y", "n"})
        if (lower == word)
            return true;
    return false;
}

MainShape countMainShape(std::string_view value, int referenceYear, const Characters& seen,
                         int nameWords, ValueCounts& counts) {
    if (isYesOrNo(value)) {
        ++counts.flags;
        return MainShape::other;
    }
    // Tried on the first values, and on all only while nearly all of them are forms.
    if (!seen.digit && value.size() <= 30 &&
        (counts.formsTried < 50 || 10 * counts.addressForms >= 9 * counts.formsTried)) {
        ++counts.formsTried;
        if (isFormOfAddress(value))
            ++counts.addressForms;
    }
    if (!seen.digit && value.size() <= 32 &&
        (counts.statusTried < 50 || 10 * counts.statusWords >= 8 * counts.statusTried)) {
        ++counts.statusTried;
        if (isStatusOrConfessionWord(value)) {
            ++counts.statusWords;
            counts.distinctStatusWords.insert(value);
        }
    }
    if (value.size() <= 10 && isGenderWord(value)) {
        ++counts.genderWords;
        std::string lower(value);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        counts.distinctGenderWords.insert(std::move(lower));
        return MainShape::other;
    }
    if (value.size() > kMaxShapedValue)
        return MainShape::other;
    if (seen.at) {
        if (!looksLikeEmail(value))
            return MainShape::other;  // a handle ("@anna_k"), or text with an '@'
        ++counts.emails;
        return MainShape::email;
    }
    if (!seen.digit) {
        if (const int words = nameWords; words > 0) {
            ++counts.names;
            counts.nameWords += static_cast<std::size_t>(words);
            if (words == 1)
                ++counts.singleWordNames;
            counts.distinctNames.insert(value);
        }
        if (looksLikePlace(value))
            ++counts.places;
        if (value.find(':') != std::string_view::npos && looksLikeIPv6(value))
            ++counts.ipv6;
        return nameWords > 0 ? MainShape::name : MainShape::other;
    }
    if (value.size() >= 16 && value[4] == '-' && value[10] == ' ' && value[13] == ':') {
        return MainShape::dateOrTime;  // a timestamp ("2025-03-01 14:22:10")
    }
    if (const auto date = parseDateOnly(value, referenceYear)) {
        ++counts.dates;
        if (date->year <= referenceYear && date->year >= referenceYear - 120)
            counts.birthYears.push_back(date->year);
        return MainShape::dateOrTime;
    }
    if (const auto ip = parseIPv4(value)) {
        ++counts.ipv4;
        // Version numbers ("1.2.3.4", "2.10.0.7") use small parts; addresses have large ones
        // or sit in the private and loopback ranges.
        const bool privateRange = (*ip)[0] == 10 || (*ip)[0] == 127 || (*ip)[0] == 169 ||
                                  (*ip)[0] == 172 || (*ip)[0] == 192;
        if (privateRange || std::ranges::any_of(*ip, [](int part) { return part > 31; }))
            ++counts.ipv4Telling;
        if (privateRange)
            ++counts.ipv4Private;
        return MainShape::other;
    }
    if (looksLikePostcode(value)) {
        ++counts.postcodes;
        return MainShape::other;
    }
    if (looksLikeNationalId(value)) {
        ++counts.nationalIds;
        return MainShape::other;
    }
    if (looksLikePhoneNumber(value)) {
        ++counts.phones;
        counts.distinctPhones.insert(value);
        if (isAllDigits(value)) {
            ++counts.phonesAllDigits;
            const std::size_t length = trimmedValue(value).size();
            if (!counts.allDigitsLength)
                counts.allDigitsLength = length;
            else if (*counts.allDigitsLength != length)
                counts.allDigitLengthsDiffer = true;
        }
        return MainShape::phone;
    }
    if (value.find(':') != std::string_view::npos && looksLikeIPv6(value)) {
        ++counts.ipv6;
        return MainShape::other;
    }
    if (isValidIban(value)) {
        ++counts.ibans;
        return MainShape::other;
    }
    if (looksLikeStreetAddress(value)) {
        ++counts.streets;
        if (looksLikeSiteAddress(value))
            ++counts.siteAddresses;
        return MainShape::street;
    }
    if (looksLikeLicencePlate(value)) {
        ++counts.plates;
        return MainShape::other;
    }
    if (looksLikePlace(value))
        ++counts.places;
    return MainShape::other;
}

void countValue(std::string_view value, int referenceYear, bool otherShapes, ValueCounts& counts) {
    ++counts.values;
    const Characters seen = charactersOf(value);
    // Names have no digits; the words are counted once here and used below.
    const int nameWords =
        !seen.digit && !seen.at && value.size() <= kMaxShapedValue ? personNameWords(value) : 0;
    const MainShape shape = countMainShape(value, referenceYear, seen, nameWords, counts);
    if (otherShapes)
        countOtherShapes(value, seen, shape, counts);
}

int percentOf(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : static_cast<int>(part * 100 / whole);
}

bool atLeast(std::size_t part, std::size_t whole, double share) {
    return whole > 0 && static_cast<double>(part) >= share * static_cast<double>(whole);
}

// Birth dates spread over decades and are not recent; dates of events (orders, visits,
// hirings) cluster in a few years or reach up to now.
bool fitBirthDates(std::vector<int> years, int referenceYear) {
    if (years.size() < kMinWeakValues)
        return false;
    std::ranges::sort(years);
    const int low = years[years.size() / 10];
    const int high = years[years.size() - 1 - years.size() / 10];
    const auto recent = static_cast<std::size_t>(
        std::ranges::count_if(years, [&](int year) { return year > referenceYear - 10; }));
    return high - low >= 15 && !atLeast(recent, years.size(), 0.1);
}

struct Column {
    std::vector<std::string_view> sampled;  // per sampled row, trimmed; empty when missing
    ValueCounts counts;
};

// One folded text per sampled row (empty where the row has none), made once per column: a wide
// sheet pairs every name column with every e-mail column.
using FoldedSample = std::vector<std::string>;

FoldedSample foldedNames(const Column& names) {
    FoldedSample folded(names.sampled.size());
    for (std::size_t row = 0; row < folded.size(); ++row)
        if (!names.sampled[row].empty())
            folded[row] = normalizeHeader(names.sampled[row]).compact;
    return folded;
}

FoldedSample foldedLocalParts(const Column& emails) {
    FoldedSample folded(emails.sampled.size());
    for (std::size_t row = 0; row < folded.size(); ++row) {
        const std::string_view email = emails.sampled[row];
        if (!email.empty())
            folded[row] = normalizeHeader(email.substr(0, email.find('@'))).compact;
    }
    return folded;
}

// Single-word names that appear in the local part of the same row's e-mail address.
bool namesInEmails(const Column& names, const FoldedSample& folded, const Column& emails,
                   const FoldedSample& localParts) {
    const std::size_t rows = names.sampled.size();
    std::size_t both = 0;
    std::size_t found = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        if (names.sampled[row].empty() || emails.sampled[row].empty())
            continue;
        ++both;
        if (folded[row].size() >= 2 && localParts[row].find(folded[row]) != std::string::npos)
            ++found;
        // Done once even a find in every row left would not make half: most pairs of a wide
        // sheet end here after half their rows.
        else if (2 * found + (rows - row - 1) < both)
            return false;
    }
    return both >= kMinWeakValues && atLeast(found, both, 0.5);
}

void addValueReasons(const ValueCounts& c, int referenceYear, bool nameInEmail,
                     std::vector<PersonalDataReason>& reasons) {
    const std::size_t n = c.values;
    const auto add = [&](PersonalDataKind kind, std::size_t count) {
        reasons.push_back({.source = PersonalDataReason::Source::values,
                           .kind = kind,
                           .percent = percentOf(count, n)});
    };
    // Mostly different names of two words or more; or names that carry given names, which may
    // repeat (the few staff who handled the records); or single words found in the addresses.
    const bool names =
        c.names >= kMinWeakValues && atLeast(c.names, n, 0.8) &&
        ((atLeast(c.nameWords, c.names, 1.5) &&
          (atLeast(c.distinctNames.size(), c.names, 0.7) ||
           // Persons who come again (the members in a log of visits) are many.
           (c.distinctNames.size() >= 20 && atLeast(c.namesWithGivenName, c.namesTried, 0.3)))) ||
         atLeast(c.namesWithGivenName, c.namesTried, 0.5) || nameInEmail);
    if (names)
        add(PersonalDataKind::names, c.names);
    if (c.emails > 0 && atLeast(c.emails, n, 0.5))
        add(PersonalDataKind::emailAddresses, c.emails);
    // All-digit numbers of one length without any separator are codes padded with zeros.
    const bool paddedCodes = atLeast(c.phonesAllDigits, c.phones, 0.9) && !c.allDigitLengthsDiffer;
    // Personal numbers differ from row to row; a few repeated ones are shared lines (hotlines).
    const bool mostlyDifferent = c.phones < 10 || atLeast(c.distinctPhones.size(), c.phones, 0.3);
    if (c.phones >= kMinWeakValues && atLeast(c.phones, n, 0.7) && !paddedCodes && mostlyDifferent)
        add(PersonalDataKind::phoneNumbers, c.phones);
    if (c.streets >= kMinWeakValues && atLeast(c.streets, n, 0.7))
        add(PersonalDataKind::postalAddresses, c.streets);
    if (c.dates >= kMinWeakValues && atLeast(c.birthYears.size(), n, 0.8) &&
        fitBirthDates(c.birthYears, referenceYear))
        add(PersonalDataKind::birthDates, c.birthYears.size());
    if (c.ibans > 0 && atLeast(c.ibans, n, 0.5))
        add(PersonalDataKind::bankDetails, c.ibans);
    if (c.nationalIds >= kMinWeakValues && atLeast(c.nationalIds, n, 0.8))
        add(PersonalDataKind::identifiers, c.nationalIds);
    const std::size_t ips = c.ipv4 + c.ipv6;
    if (ips > 0 && atLeast(ips, n, 0.8) && (c.ipv6 > 0 || atLeast(c.ipv4Telling, c.ipv4, 0.3)))
        add(PersonalDataKind::ipAddresses, ips);
    // Nearly all values from the words for genders, and more than one of them.
    if (c.genderWords >= kMinWeakValues && atLeast(c.genderWords, n, 0.95) &&
        c.distinctGenderWords.size() >= 2)
        add(PersonalDataKind::personalAttributes, c.genderWords);
    // Salutations and titles: a title column is mostly empty, its few values all titles.
    else if (c.addressForms >= kMinWeakValues && atLeast(c.addressForms, n, 0.9))
        add(PersonalDataKind::personalAttributes, c.addressForms);
    // Marital status and confession, in words of more than one kind.
    else if (c.statusWords >= kMinWeakValues && atLeast(c.statusWords, n, 0.8) &&
             c.distinctStatusWords.size() >= 2)
        add(PersonalDataKind::personalAttributes, c.statusWords);
    if (c.plates >= kMinWeakValues && atLeast(c.plates, n, 0.8))
        add(PersonalDataKind::licencePlates, c.plates);
    const std::size_t m = c.otherValues;
    if (c.profiles >= kMinWeakValues && atLeast(c.profiles, m, 0.7))
        add(PersonalDataKind::onlineProfiles, c.profiles);
    // Extensions alone are short numbers like room numbers; some must carry their mark.
    if (c.extensions >= kMinWeakValues && atLeast(c.extensions, m, 0.8) &&
        atLeast(c.markedExtensions, c.extensions, 0.3))
        add(PersonalDataKind::phoneNumbers, c.extensions);
    // Running text in which a few values name someone is enough: each is a person left in.
    if (reasons.empty() && c.mentions >= kMinWeakValues && atLeast(c.texts, m, 0.3) &&
        atLeast(c.mentions, m, 0.05))
        add(PersonalDataKind::textMentions, c.mentions);
}

// A postcode among the words of an address after its first ("Hauptstraße 5, 10115 Berlin",
// "8 Kingsway, LS7 5HT Leeds").
bool containsPostcode(std::string_view address) {
    std::string_view previous;  // the word before, for a British postcode's two halves
    std::size_t at = 0;
    bool first = true;
    while (at < address.size()) {
        const std::size_t end = std::min(address.find_first_of(" ,", at), address.size());
        const std::string_view word = address.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        if (!first && looksLikePostcode(word))
            return true;
        if (!previous.empty() && previous.data() + previous.size() + 1 == word.data() &&
            looksLikePostcode(std::string_view(previous.data(), previous.size() + 1 + word.size())))
            return true;
        previous = first ? std::string_view{} : word;
        first = false;
    }
    return false;
}

// Postcodes and places on their own are just numbers and words; right after a column of street
// addresses they complete the address ("Hauptstraße 5 | 10115 | Berlin"), unless its addresses
// hold their postcode and town already.
bool hasKind(const ColumnHint& hint, PersonalDataKind kind);

// The share of the column's first values that fit `shape`, in percent; 0 for too few values.
template <typename Shape>
int percentOfShape(const Column& column, Shape&& shape) {
    std::size_t values = 0;
    std::size_t fitting = 0;
    for (std::string_view value : column.sampled) {
        if (value.empty())
            continue;
        if (values == kShareSample)
            break;
        ++values;
        fitting += shape(value);
    }
    return values >= kMinWeakValues ? percentOf(fitting, values) : 0;
}

// Nearly all of the column's first values fit `shape`.
template <typename Shape>
bool mostlyOfShape(const Column& column, Shape&& shape) {
    return percentOfShape(column, shape) >= 80;
}

void addAddressBlocks(const std::vector<Column>& columns, std::vector<ColumnHint>& hints) {
    // Streets by their values, whole or their names alone; not a postcode or a country found
    // as an address part.
    std::vector<bool> hasStreets(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ValueCounts& v = columns[c].counts;
        const bool byValues =
            std::ranges::any_of(hints[c].reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::values &&
                       r.kind == PersonalDataKind::postalAddresses;
            });
        // Streets' names are looked for only where short numbers follow.
        const bool numbersNext =
            c + 1 < columns.size() && columns[c + 1].counts.otherValues >= kMinWeakValues &&
            columns[c + 1].counts.dates == 0 &&
            atLeast(columns[c + 1].counts.timesAndCounts, columns[c + 1].counts.otherValues, 0.5);
        hasStreets[c] =
            hasKind(hints[c], PersonalDataKind::postalAddresses) &&
            ((byValues && atLeast(v.streets, v.values, 0.7)) ||
             ((byValues || numbersNext) && mostlyOfShape(columns[c], looksLikeStreetName)));
    }
    for (std::size_t street = 0; street < columns.size(); ++street) {
        if (!hasStreets[street])
            continue;
        std::size_t addresses = 0;
        std::size_t complete = 0;
        for (std::string_view value : columns[street].sampled) {
            if (value.empty())
                continue;
            if (addresses == kShareSample)
                break;
            ++addresses;
            if (containsPostcode(value))
                ++complete;
        }
        const bool holdsPlace = atLeast(complete, addresses, 0.5);
        for (std::size_t c = street + 1; c < columns.size() && c <= street + 3; ++c) {
            const ValueCounts& counts = columns[c].counts;
            // Four-digit years ("Baujahr") are no postcodes of Switzerland or Austria.
            const bool years = atLeast(counts.years.size(), counts.otherValues, 0.8);
            const std::size_t part =
                holdsPlace ? 0 : std::max(years ? 0 : counts.postcodes, counts.places);
            // Where in the house the flat is follows the street, whatever it holds.
            const std::size_t flat = counts.otherValues == counts.values
                                         ? counts.flatPositions
                                         : counts.flatPositions * 2;  // tried on every other
            // A street's name alone ("Leibnizstr.") is followed by its number.
            const int houseNumbers = c == street + 1 && !holdsPlace &&
                                             mostlyOfShape(columns[street], looksLikeStreetName)
                                         ? percentOfShape(columns[c], looksLikeHouseNumber)
                                         : 0;
            if (counts.values < kMinWeakValues ||
                (!atLeast(part, counts.values, 0.8) && !atLeast(flat, counts.values, 0.8) &&
                 houseNumbers < 80))
                break;
            if (!hints[c].looksPersonal())
                hints[c].reasons.push_back(
                    {.source = PersonalDataReason::Source::values,
                     .kind = PersonalDataKind::postalAddresses,
                     .percent = std::max(
                         houseNumbers,
                         percentOf(std::min(std::max(part, flat), counts.values), counts.values))});
        }
    }
}

// The words of the names in a column's sample ("Müller, Anna" → "Müller", "Anna").
void addNameWords(const Column& column, std::unordered_set<std::string_view>& words) {
    for (std::string_view value : column.sampled) {
        if (personNameWords(value) == 0)
            continue;
        std::size_t at = 0;
        while (at < value.size()) {
            const std::size_t end = std::min(value.find_first_of(" ,", at), value.size());
            if (end > at)
                words.insert(value.substr(at, end - at));
            at = end + 1;
        }
    }
}

// Names repeat from row to row where few people recur (the manager of each employee), so the
// uniqueness test misses them; but they share first and last names with a column already
// known to hold names.
void addNamesSharingWords(const std::vector<Column>& columns, std::vector<ColumnHint>& hints) {
    const auto candidate = [&](std::size_t c) {
        const ValueCounts& counts = columns[c].counts;
        return !hints[c].looksPersonal() && counts.names >= kMinWeakValues &&
               atLeast(counts.names, counts.values, 0.8);
    };
    bool any = false;
    for (std::size_t c = 0; c < columns.size() && !any; ++c)
        any = candidate(c);
    if (!any)
        return;  // most tables: every column of names is found already
    std::unordered_set<std::string_view> known;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (std::ranges::any_of(hints[c].reasons, [](const PersonalDataReason& r) {
                return r.kind == PersonalDataKind::names;
            }))
            addNameWords(columns[c], known);
    if (known.empty())
        return;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ValueCounts& counts = columns[c].counts;
        if (hints[c].looksPersonal() || counts.names < kMinWeakValues ||
            !atLeast(counts.names, counts.values, 0.8))
            continue;
        std::size_t sharing = 0;
        for (std::string_view value : columns[c].sampled) {
            if (personNameWords(value) == 0)
                continue;
            std::size_t at = 0;
            while (at < value.size()) {
                const std::size_t end = std::min(value.find_first_of(" ,", at), value.size());
                if (end > at && known.contains(value.substr(at, end - at))) {
                    ++sharing;
                    break;
                }
                at = end + 1;
            }
        }
        if (atLeast(sharing, counts.names, 0.5))
            hints[c].reasons.push_back({.source = PersonalDataReason::Source::values,
                                        .kind = PersonalDataKind::names,
                                        .percent = percentOf(counts.names, counts.values)});
    }
}

// Web addresses of one part after the host ("https://social.example/annak") are profiles when
// nearly every row has an account of its own on one of a few hosts: a page of each company's
// site ("/kontakt") repeats its part and differs in its host.
void addAccountAddresses(const std::vector<Column>& columns, std::vector<ColumnHint>& hints) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ValueCounts& counts = columns[c].counts;
        if (hints[c].looksPersonal() || counts.accountAddresses < kMinWeakValues ||
            !atLeast(counts.profiles + counts.accountAddresses, counts.otherValues, 0.7))
            continue;
        std::unordered_set<std::string_view> hosts;
        std::unordered_set<std::string_view> accounts;
        std::size_t found = 0;
        for (std::string_view value : columns[c].sampled) {
            if (const auto address = value.empty() ? std::nullopt : accountAddressOf(value)) {
                ++found;
                hosts.insert(address->host);
                accounts.insert(address->account);
            }
        }
        if (atLeast(accounts.size(), found, 0.7) && 3 * hosts.size() <= found)
            hints[c].reasons.push_back(
                {.source = PersonalDataReason::Source::values,
                 .kind = PersonalDataKind::onlineProfiles,
                 .percent =
                     percentOf(counts.profiles + counts.accountAddresses, counts.otherValues)});
    }
}

// User names made of the names of persons ("mbecker", "a.schulz"): their parts are common given
// names or words of the table's own names, the staff sharing family names with the people they
// serve or with each other.
void addLogins(const std::vector<Column>& columns, std::vector<ColumnHint>& hints) {
    const auto candidate = [&](std::size_t c) {
        const ValueCounts& counts = columns[c].counts;
        return !hints[c].looksPersonal() && counts.logins >= kMinWeakValues &&
               atLeast(counts.logins, counts.otherValues, 0.8);
    };
    std::unordered_set<std::string> known;  // folded, as normalizeHeader spells them
    bool gathered = false;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!candidate(c))
            continue;
        if (!gathered) {
            gathered = true;
            std::unordered_set<std::string_view> words;
            for (std::size_t d = 0; d < columns.size(); ++d)
                if (std::ranges::any_of(hints[d].reasons, [](const PersonalDataReason& r) {
                        return r.kind == PersonalDataKind::names;
                    }))
                    addNameWords(columns[d], words);
            for (std::string_view word : words)
                known.insert(normalizeHeader(word).compact);
        }
        std::size_t logins = 0;
        std::size_t named = 0;
        for (std::string_view value : columns[c].sampled) {
            if (value.empty() || !looksLikeLogin(value))
                continue;
            ++logins;
            if (loginNamesSomeone(value, [&](std::string_view word) {
                    return known.contains(std::string(word));
                }))
                ++named;
        }
        if (logins >= kMinWeakValues && atLeast(named, logins, 0.5))
            hints[c].reasons.push_back({.source = PersonalDataReason::Source::values,
                                        .kind = PersonalDataKind::names,
                                        .percent = percentOf(named, columns[c].counts.values)});
    }
}

bool hasKind(const ColumnHint& hint, PersonalDataKind kind) {
    return std::ranges::any_of(hint.reasons,
                               [&](const PersonalDataReason& r) { return r.kind == kind; });
}

void dropKinds(ColumnHint& hint, std::initializer_list<PersonalDataKind> kinds) {
    std::erase_if(hint.reasons, [&](const PersonalDataReason& r) {
        return std::ranges::find(kinds, r.kind) != kinds.end();
    });
}

void addReason(ColumnHint& hint, PersonalDataReason::Source source, PersonalDataKind kind,
               std::size_t count, std::size_t whole) {
    hint.reasons.push_back(
        {.source = source,
         .kind = kind,
         .percent = source == PersonalDataReason::Source::header ? 0 : percentOf(count, whole)});
}

// Names of the header row where it is one (empty otherwise), and the sampled rows.
struct TableContext {
    const std::vector<std::string_view>& headers;
    const std::vector<std::size_t>& rows;
    bool hasHeaderRow = true;
    int referenceYear = 2000;
};

// The column's own name speaks against the kind its terms suggest: a figure about many
// ("Ø Alter"), a technical field ("Firmware", "Last login"), or a name term over dates, times
// and counts ("Letzter Login", "Personen").
void applyHeaderVetoes(const std::vector<Column>& columns, const TableContext& context,
                       std::vector<ColumnHint>& hints) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ColumnHint& hint = hints[c];
        const ValueCounts& counts = columns[c].counts;
        const std::string_view header = context.headers[c];
        // Dates spread over decades under the name of another date are that date (the first
        // registration of old cars, the joining date of a club's members).
        if (!header.empty() && isEventDateHeader(header))
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::values &&
                       r.kind == PersonalDataKind::birthDates;
            });
        // Places look like names: under the name of an address part they are places.
        if (std::ranges::any_of(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       r.kind == PersonalDataKind::postalAddresses;
            }))
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::values &&
                       r.kind == PersonalDataKind::names;
            });
        // The address of a hall, a site or a firm ("Adresse Halle", "Standort", "Lager Süd, …").
        if ((!header.empty() && isPlaceContactHeader(header)) ||
            (counts.streets >= kMinWeakValues &&
             atLeast(counts.siteAddresses, counts.streets, 0.5)))
            dropKinds(hint, {PersonalDataKind::postalAddresses});
        // A role's name over figures of many lengths counts them ("Teilnehmende": 716, 3430).
        if (counts.otherValues >= kMinWeakValues &&
            atLeast(counts.measures, counts.otherValues, 0.9) && counts.wholeNumberLengthsDiffer)
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       r.kind == PersonalDataKind::names;
            });
        // Nor over amounts ("Preis Gast": 7,20): figures with decimals name nobody.
        if (counts.otherValues >= kMinWeakValues &&
            atLeast(counts.measures, counts.otherValues, 0.9) && !counts.wholeNumberLength &&
            counts.dates == 0)
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       r.kind == PersonalDataKind::names;
            });
        if (!header.empty() && isAggregateOrTechnicalHeader(header)) {
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header;
            });
            dropKinds(hint, {PersonalDataKind::ipAddresses, PersonalDataKind::birthDates,
                             PersonalDataKind::postalAddresses,
                             PersonalDataKind::personalAttributes, PersonalDataKind::identifiers});
        }
        // A flag says whether, not who or where ("Kontakt erlaubt": ja/nein).
        if (counts.values >= kMinWeakValues && atLeast(counts.flags, counts.values, 0.9))
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header;
            });
        if (counts.otherValues >= kMinWeakValues &&
            atLeast(counts.timesAndCounts, counts.otherValues, 0.9))
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       (r.kind == PersonalDataKind::names ||
                        r.kind == PersonalDataKind::licencePlates ||
                        r.kind == PersonalDataKind::emailAddresses ||
                        r.kind == PersonalDataKind::ipAddresses);
            });
    }
}

// The share of different values among the column's sampled codes reaches `share`: counted only
// for the few columns that can be keys, not while sampling every value.
// A code, or a number printed in groups.
bool isKeyShaped(std::string_view value) {
    return looksLikeCode(value) || looksLikeSpacedCode(value);
}

bool codesMostlyDifferent(const Column& column, double share) {
    std::unordered_set<std::string_view> distinct;
    std::size_t codes = 0;
    for (std::string_view value : column.sampled) {
        if (value.empty() || !isKeyShaped(value))
            continue;
        ++codes;
        distinct.insert(value);
    }
    return codes > 0 && atLeast(distinct.size(), codes, share);
}

// Nearly every sampled token, or short number, differs from the others.
bool codesMostlyDifferentTokens(const Column& column) {
    std::unordered_set<std::string_view> distinct;
    std::size_t tokens = 0;
    for (std::string_view value : column.sampled)
        if (!value.empty() && looksLikeToken(value)) {
            ++tokens;
            distinct.insert(value);
        }
    return tokens > 0 && atLeast(distinct.size(), tokens, 0.95);
}

bool codesMostlyDifferentNumbers(const Column& column) {
    std::unordered_set<std::string_view> distinct;
    std::size_t numbers = 0;
    for (std::string_view value : column.sampled)
        if (!value.empty() && isAllDigits(value)) {
            ++numbers;
            distinct.insert(value);
        }
    return numbers >= kMinWeakValues && atLeast(distinct.size(), numbers, 0.95);
}

// "Nr.", "ID", "#": a number whose owner the name does not say at all.
bool isBareNumberName(std::string_view header) {
    const std::string compact = normalizeHeader(header).compact;
    for (std::string_view bare : {"", "id", "nr", "no", "num", "number", "nummer"})
        if (compact == bare)
            return true;
    return false;
}

// A record's key: a code ("K-104233", "10023458") or, under a name that says whose it is, a
// short number ("107").
bool looksLikeKey(std::string_view value, bool shortNumbers) {
    return isKeyShaped(value) ||
           (shortNumbers && value.size() >= 2 && value.size() <= 3 && isAllDigits(value));
}

// Nearly all sampled values are keys that differ from row to row. A bare "Nr." or "ID" holds
// codes, not short numbers, and no count of the rows ("1, 2, 3 …"): that numbers lines, not
// persons.
bool holdsRecordKeys(const Column& column, bool bareName, const TableContext& context) {
    std::unordered_set<std::string_view> distinct;
    std::size_t values = 0;
    std::size_t keys = 0;
    std::size_t countingRows = 0;
    std::optional<std::int64_t> offset;  // value − row of the first key
    for (std::size_t i = 0; i < column.sampled.size(); ++i) {
        const std::string_view value = column.sampled[i];
        if (value.empty())
            continue;
        ++values;
        if (!looksLikeKey(value, !bareName))
            continue;
        ++keys;
        distinct.insert(value);
        if (value.size() <= 12 && isAllDigits(value)) {
            const auto row = static_cast<std::int64_t>(context.rows[i]);
            const std::int64_t difference = std::stoll(std::string(value)) - row;
            if (!offset)
                offset = difference;
            if (*offset == difference)
                ++countingRows;
        }
    }
    if (keys < kMinWeakValues || !atLeast(keys, values, 0.8) ||
        !atLeast(distinct.size(), keys, 0.8))
        return false;
    return !bareName || !atLeast(countingRows, keys, 0.9);
}

// Nearly all sampled values are codes that keep one check-digit rule: by chance one code in ten
// keeps one of them.
bool holdsCheckedCodes(const Column& column) {
    std::size_t values = 0;
    std::size_t codes = 0;
    std::size_t kept[3] = {};
    for (std::string_view value : column.sampled) {
        if (value.empty())
            continue;
        if (values == kShareSample)
            break;
        ++values;
        if (!isKeyShaped(value))
            continue;
        ++codes;
        const unsigned rules = checkDigitRules(value);
        for (unsigned bit = 0; bit < 3; ++bit)
            kept[bit] += (rules >> bit) & 1U;
    }
    return codes >= 5 && atLeast(codes, values, 0.8) &&
           std::ranges::any_of(kept, [&](std::size_t n) { return atLeast(n, codes, 0.9); });
}

// How the numbers in the column's codes go from each sampled row to the next.
struct NumberCourse {
    bool rising = false;      // nearly always up
    bool countsRows = false;  // up by as many rows as lie between: numbered as they came
};

NumberCourse numberCourse(const Column& column, const std::vector<std::size_t>& rows) {
    std::optional<std::uint64_t> previous;
    std::size_t previousRow = 0;
    std::size_t pairs = 0;
    std::size_t rising = 0;
    std::size_t counting = 0;
    for (std::size_t i = 0; i < column.sampled.size(); ++i) {
        const std::string_view value = column.sampled[i];
        std::uint64_t number = 0;
        int digits = 0;
        for (char c : value) {
            if (c >= '0' && c <= '9' && digits < 18) {
                number = number * 10 + static_cast<std::uint64_t>(c - '0');
                ++digits;
            }
        }
        if (digits == 0)
            continue;
        if (previous) {
            ++pairs;
            if (number > *previous)
                ++rising;
            if (number - *previous == rows[i] - previousRow)
                ++counting;
        }
        previous = number;
        previousRow = rows[i];
    }
    const bool enough = pairs >= kMinWeakValues;
    return {.rising = enough && atLeast(rising, pairs, 0.9),
            .countsRows = enough && atLeast(counting, pairs, 0.9)};
}

// Nearly all sampled values are dates written "yyyymmdd" of years long ago that spread over
// decades: births, not the days of events.
bool holdsCompactBirthDates(const Column& column, int referenceYear) {
    std::vector<int> years;
    std::size_t values = 0;
    for (std::string_view value : column.sampled) {
        if (value.empty())
            continue;
        ++values;
        if (value.size() != 8 || !isAllDigits(value))
            continue;
        const int year = std::stoi(std::string(value.substr(0, 4)));
        const int month = std::stoi(std::string(value.substr(4, 2)));
        const int day = std::stoi(std::string(value.substr(6, 2)));
        if (year >= referenceYear - 110 && year <= referenceYear - 5 && month >= 1 && month <= 12 &&
            day >= 1 && day <= 31)
            years.push_back(year);
    }
    if (years.size() < kMinWeakValues || !atLeast(years.size(), values, 0.9))
        return false;
    return fitBirthDates(std::move(years), referenceYear);
}

bool isNamesByValues(const ColumnHint& hint) {
    return std::ranges::any_of(hint.reasons, [](const PersonalDataReason& r) {
        return r.source == PersonalDataReason::Source::values && r.kind == PersonalDataKind::names;
    });
}

// A value that can stand for a person in a record: a code, a number in groups, or a short code
// of capitals (initials: "PAP", "KON").
bool isPersonKeyShaped(std::string_view value) {
    if (value.size() >= 2 && value.size() <= 4 &&
        std::ranges::all_of(value, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return true;
    // A start number ("172") is as short.
    if (value.size() == 3 && value.front() != '0' && isAllDigits(value))
        return true;
    return isKeyShaped(value);
}

// The column's keys go with the names of `names` one to one, and repeat with them: the same
// badge, staff number or initials wherever the same person comes again. Keys that never repeat
// prove nothing: every order number goes with one name.
bool keysGoWithNames(const Column& keys, const Column& names) {
    std::unordered_map<std::string_view, std::string_view> nameOf;
    std::unordered_map<std::string_view, std::string_view> keyOf;
    std::size_t pairs = 0;
    std::size_t kept = 0;
    for (std::size_t row = 0; row < keys.sampled.size() && pairs < kShareSample; ++row) {
        const std::string_view key = keys.sampled[row];
        const std::string_view name = names.sampled[row];
        if (key.empty() || name.empty())
            continue;
        ++pairs;
        const auto [byKey, newKey] = nameOf.try_emplace(key, name);
        const auto [byName, newName] = keyOf.try_emplace(name, key);
        if (byKey->second == name && byName->second == key)
            ++kept;
    }
    const std::size_t repeats = pairs - nameOf.size();
    return nameOf.size() >= kMinWeakValues && atLeast(kept, pairs, 0.9) &&
           atLeast(repeats, pairs, 0.2);
}

// The different values of a column that can name a person who stands in for another: all hold
// a letter, and there are a few of them at least. Empty when the column cannot.
std::unordered_set<std::string_view> standInValues(const Column& column) {
    std::unordered_set<std::string_view> distinct;
    for (std::string_view value : column.sampled) {
        if (value.empty())
            continue;
        if (std::ranges::none_of(
                value, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            return {};
        distinct.insert(value);
    }
    // A few people stand in for many rows: mostly different values are no such column.
    if (distinct.size() < kMinWeakValues || 2 * distinct.size() > column.counts.values)
        return {};
    return distinct;
}

// Nearly all of `distinct` are values of one of the columns of persons (`known`): who stands in
// for whom, who referred whom ("Vertretung": the initials of the staff).
bool valuesOfPersons(const std::unordered_set<std::string_view>& distinct,
                     const std::vector<std::unordered_set<std::string_view>>& known) {
    return std::ranges::any_of(known, [&](const std::unordered_set<std::string_view>& values) {
        const auto found = static_cast<std::size_t>(std::ranges::count_if(
            distinct, [&](std::string_view value) { return values.contains(value); }));
        return atLeast(found, distinct.size(), 0.8);
    });
}

// Most of the column's names share one word: a brand or a firm with its places ("Sonnenkorn
// Berlin", "Sonnenkorn Hamburg"), not persons, who share no word that often. Salutations before
// family names ("Herr Hartmann") are no such word.
bool namesShareOneWord(const Column& column) {
    std::unordered_map<std::string_view, std::size_t> words;
    std::size_t names = 0;
    std::size_t most = 0;
    // Relatives share their family name, each with a given name of their own: not a brand.
    std::size_t givenFirst = 0;
    std::unordered_set<std::string_view> firstWords;
    for (std::string_view value : column.sampled) {
        if (names == kShareSample)
            break;
        if (value.empty() || personNameWords(value) < 2)
            continue;
        ++names;
        const std::string_view firstWord = value.substr(0, value.find(' '));
        if (isGivenName(firstWord)) {
            ++givenFirst;
            firstWords.insert(firstWord);
        }
        std::unordered_set<std::string_view> seen;
        std::size_t at = 0;
        while (at < value.size()) {
            const std::size_t end = std::min(value.find_first_of(" ,-", at), value.size());
            const std::string_view word = value.substr(at, end - at);
            at = end + 1;
            if (word.size() < 3 || isFormOfAddress(word) || !seen.insert(word).second)
                continue;
            most = std::max(most, ++words[word]);
        }
    }
    if (atLeast(givenFirst, names, 0.8) && firstWords.size() >= 2)
        return false;
    return names >= 5 && atLeast(most, names, 0.5);
}

// A wage tax class in Roman numerals ("I" … "VI"), as payrolls write it.
bool isTaxClass(std::string_view value) {
    if (value.size() > 3 || (value.front() != 'I' && value.front() != 'V'))
        return false;
    for (std::string_view numeral : {"I", "II", "III", "IV", "V", "VI"})
        if (value == numeral)
            return true;
    return false;
}

// What describes the persons of a table, or points at what is theirs, without naming them:
// health details, pronouns, age classes, languages, countries, the initials of the staff who
// served them, their devices' hardware addresses, their cars' numbers, their masked cards, and
// without a header row their postcodes. Each shape alone is weak (a "vegan" dish, "DE" as a
// market, initials as codes of a status): only where the rows are persons. Judged on the first
// values of the columns left.
void addPersonDescriptions(const std::vector<Column>& columns, const TableContext& context,
                           const std::vector<bool>& skipped, std::vector<ColumnHint>& hints) {
    const auto nameOrPlace = [&](std::size_t d) {
        const ValueCounts& w = columns[d].counts;
        return hasKind(hints[d], PersonalDataKind::names) ||
               hasKind(hints[d], PersonalDataKind::postalAddresses) ||
               (w.values >= kMinWeakValues && atLeast(w.places, w.values, 0.5));
    };
    const auto nextToNameOrPlace = [&](std::size_t c) {
        return (c > 0 && nameOrPlace(c - 1)) || (c + 1 < columns.size() && nameOrPlace(c + 1));
    };
    // A person has one address: a loose postcode beside a whole one is something else.
    const bool addressed = std::ranges::any_of(columns, [](const Column& column) {
        return column.counts.streets >= kMinWeakValues &&
               atLeast(column.counts.streets, column.counts.values, 0.7);
    });
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ColumnHint& hint = hints[c];
        const ValueCounts& v = columns[c].counts;
        const std::string_view header = context.headers[c];
        if (hint.looksPersonal() || skipped[c] || v.values < kMinWeakValues ||
            (!header.empty() && isAggregateOrTechnicalHeader(header)) ||
            atLeast(v.dates, v.values, 0.5))
            continue;
        std::size_t values = 0;
        std::size_t taxClasses = 0;
        std::size_t health = 0, pronouns = 0, ageClasses = 0, languages = 0, countries = 0,
                    initials = 0, hardware = 0, vehicles = 0, cards = 0, streets = 0,
                    healthNotes = 0;
        // The staff of a team come again though their teams differ ("MS/ES", "ES/YY").
        std::unordered_set<std::string_view> people;
        std::size_t mentioned = 0;
        std::unordered_set<std::string_view> healthValues;
        // Figures (amounts, counts, running numbers) hold none of these shapes: only the
        // postcode below is tried on them.
        // Age bands ("18-24", "65+") are read as figures too.
        const bool figures = atLeast(v.measures, v.otherValues, 0.8) &&
                             (v.dates > 0 || !mostlyOfShape(columns[c], looksLikeAgeClass));
        for (std::string_view value : columns[c].sampled) {
            if (figures)
                break;
            if (value.empty())
                continue;
            if (values == kShareSample)
                break;
            ++values;
            // Notes are read for health on the first values only: the words are searched for
            // all over each one.
            if ((value.size() <= 14 && looksLikeBloodGroup(value)) ||
                (value.size() <= 12 && looksLikeBloodPressure(value)) ||
                (value.size() <= 9 && looksLikeDiagnosisCode(value))) {
                ++health;
                healthValues.insert(value);
            } else if (values <= kHealthNotes && mentionsHealth(value) &&
                       !looksLikeOrganisation(value)) {
                ++healthNotes;
                healthValues.insert(value);
            }
            if (value.size() > 24)
                continue;
            pronouns += looksLikePronouns(value);
            taxClasses += isTaxClass(value);
            ageClasses += looksLikeAgeClass(value) || isGenderWord(value) || value == "Frauen" ||
                          value == "Männer";
            languages += isLanguageName(value);
            countries += isCountry(value);
            if (looksLikeInitials(value)) {
                ++initials;
                for (std::size_t at = 0; at < value.size();) {
                    const std::size_t end = value.find_first_of("/,+ ", at);
                    const std::string_view part = value.substr(at, end - at);
                    if (!part.empty()) {
                        people.insert(part);
                        ++mentioned;
                    }
                    at = end == std::string_view::npos ? value.size() : end + 1;
                }
            }
            streets += looksLikeStreetName(value);
            hardware += looksLikeHardwareAddress(value);
            vehicles += looksLikeVehicleNumber(value);
            cards += looksLikeMaskedCardNumber(value);
        }
        // The different values among the first, counted only where a rule needs them.
        const auto distinct = [&] {
            std::unordered_set<std::string_view> seen;
            std::size_t taken = 0;
            for (std::string_view value : columns[c].sampled)
                if (!value.empty() && taken++ < kShareSample)
                    seen.insert(value);
            return seen.size();
        };
        const auto add = [&](PersonalDataKind kind, std::size_t count) {
            addReason(hint, PersonalDataReason::Source::values, kind, count,
                      values > 0 ? values : v.values);
        };
        // Health in a few notes is enough, as every name in running text is; of more than one
        // kind, not a ward's name.
        if (healthValues.size() >= 2 && (atLeast(health, values, 0.1) ||
                                         atLeast(healthNotes, std::min(values, kHealthNotes), 0.1)))
            add(PersonalDataKind::personalAttributes, health + healthNotes);
        else if (atLeast(pronouns, values, 0.8) ||
                 (atLeast(taxClasses, values, 0.9) && distinct() >= 2) ||
                 (atLeast(ageClasses, values, 0.9) && ageClasses > v.genderWords &&
                  distinct() >= 3) ||
                 (atLeast(languages, values, 0.8) && distinct() >= 2))
            add(PersonalDataKind::personalAttributes, values);
        else if (atLeast(countries, values, 0.8) ||
                 (!header.empty() && isCountryHeader(header) && v.names + v.places > 0 &&
                  atLeast(v.names + v.places + countries, values, 0.8)))
            add(PersonalDataKind::postalAddresses, countries);
        // The few staff who handled the records come again and again.
        else if (atLeast(initials, values, 0.8) && people.size() >= 2 &&
                 atLeast(mentioned, people.size(), 1.5))
            add(PersonalDataKind::names, initials);
        else if (atLeast(hardware, values, 0.8))
            add(PersonalDataKind::identifiers, hardware);
        else if (atLeast(vehicles, values, 0.8))
            add(PersonalDataKind::licencePlates, vehicles);
        else if (atLeast(cards, values, 0.8))
            add(PersonalDataKind::bankDetails, cards);
        // A street's name; its number, postcode and town may follow (see addAddressBlocks).
        else if (atLeast(streets, values, 0.8) && atLeast(distinct(), values, 0.1) &&
                 distinct() >= 2)
            add(PersonalDataKind::postalAddresses, streets);
        // Without a header row, towns beside a postcode of the person found just before.
        else if (header.empty() && c > 0 && !addressed &&
                 hasKind(hints[c - 1], PersonalDataKind::postalAddresses) &&
                 atLeast(columns[c - 1].counts.postcodes, columns[c - 1].counts.values, 0.8) &&
                 atLeast(v.places, v.values, 0.8))
            add(PersonalDataKind::postalAddresses, v.places);
        // Beside a name or a place; not a record's number first in the row, nor years.
        else if (header.empty() && c > 0 && !addressed && nextToNameOrPlace(c) &&
                 atLeast(v.postcodes, v.values, 0.9) &&
                 !atLeast(v.years.size(), v.otherValues, 0.5) &&
                 atLeast(distinct(), std::min(v.values, kShareSample), 0.3))
            add(PersonalDataKind::postalAddresses, v.postcodes);
    }
}

// What the table is about, judged from its columns after their own reasons: persons (names,
// addresses of persons' mailboxes, birth dates, personal numbers, profiles, genders), or
// organisations (company and branch names, shared mailboxes, service lines).
void applyTableContext(const std::vector<Column>& columns, const TableContext& context,
                       std::vector<ColumnHint>& hints) {
    const std::size_t count = columns.size();
    // One account in every row is the payer's own, not the payees': a batch of transfers.
    for (std::size_t c = 0; c < count; ++c) {
        const ValueCounts& v = columns[c].counts;
        if (v.ibans < 10 || !hasKind(hints[c], PersonalDataKind::bankDetails))
            continue;
        std::unordered_set<std::string_view> distinct;
        for (std::string_view value : columns[c].sampled)
            if (!value.empty() && distinct.insert(value).second && distinct.size() > 1)
                break;
        if (distinct.size() == 1)
            dropKinds(hints[c], {PersonalDataKind::bankDetails});
    }
    // A few vehicles that come again in many rows are the firm's fleet, not its customers'.
    for (std::size_t c = 0; c < count; ++c) {
        const ValueCounts& v = columns[c].counts;
        if (v.plates < 10 || !hasKind(hints[c], PersonalDataKind::licencePlates))
            continue;
        std::unordered_set<std::string_view> distinct;
        for (std::string_view value : columns[c].sampled)
            if (!value.empty())
                distinct.insert(value);
        if (!atLeast(v.values, distinct.size(), 2))
            continue;
        std::erase_if(hints[c].reasons, [](const PersonalDataReason& r) {
            return r.kind == PersonalDataKind::licencePlates;
        });
    }
    // The first column that marks an organisation, and the first that names a person: what
    // comes first is what the rows are about (a supplier with its contact, or a lead with the
    // company they work for).
    std::optional<std::size_t> firstOrganisation;
    for (std::size_t c = 0; c < count; ++c) {
        const ValueCounts& v = columns[c].counts;
        ColumnHint& hint = hints[c];
        bool marks = false;
        if (v.emails > 0 && atLeast(v.emails, v.values, 0.5) &&
            atLeast(v.roleMailboxes, v.emailsTried, 0.5)) {
            dropKinds(hint, {PersonalDataKind::emailAddresses});
            marks = true;
        }
        if (v.phones >= kMinWeakValues && atLeast(v.phones, v.values, 0.5) &&
            atLeast(v.servicePhones, v.phonesTried, 0.5)) {
            dropKinds(hint, {PersonalDataKind::phoneNumbers});
            marks = true;
        }
        // Persons and firms in one column (the parties of a case, the customers of a farm
        // trade) stay persons where many of its names are plain persons' names.
        const bool mixed = atLeast(v.personNames, v.namesTried, 0.35);
        if ((v.organisations >= kMinWeakValues && atLeast(v.organisations, v.otherValues, 0.5) &&
             !mixed) ||
            (isNamesByValues(hint) && atLeast(v.nameWords, v.names, 1.5) &&
             namesShareOneWord(columns[c]))) {
            // A firm may carry its founder's name: no mention of a person.
            dropKinds(hint, {PersonalDataKind::names, PersonalDataKind::textMentions});
            marks = true;
        }
        if (marks && !firstOrganisation)
            firstOrganisation = c;
    }
    std::optional<std::size_t> firstName;
    for (std::size_t c = 0; c < count && !firstName; ++c)
        if (hasKind(hints[c], PersonalDataKind::names))
            firstName = c;
    // A column named for an organisation ("Filiale", "Supplier") whose values are no names marks
    // one too where the contact details come before any person's name: a branch with its
    // address and line, then its manager; not a store's customers with their addresses.
    std::optional<std::size_t> firstContact;
    for (std::size_t c = 0; c < count && !firstContact; ++c)
        if (std::ranges::any_of(hints[c].reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::values &&
                       (r.kind == PersonalDataKind::postalAddresses ||
                        r.kind == PersonalDataKind::phoneNumbers ||
                        r.kind == PersonalDataKind::emailAddresses);
            }))
            firstContact = c;
    const auto before = [](std::optional<std::size_t> a, std::optional<std::size_t> b) {
        return a && (!b || *a < *b);
    };
    // So does a first column of places, not names, without a header row: branches and sites
    // by their towns ("Glasgow-South").
    const auto placesFirst = [&](std::size_t c) {
        const ValueCounts& v = columns[c].counts;
        return c == 0 && context.headers[c].empty() && v.values >= kMinWeakValues &&
               atLeast(v.places, v.values, 0.8);
    };
    for (std::size_t c = 0; c < count && before(c, firstOrganisation); ++c)
        if (!hints[c].looksPersonal() && before(firstContact, firstName) &&
            ((!context.headers[c].empty() && isOrganisationHeader(context.headers[c])) ||
             placesFirst(c)))
            firstOrganisation = c;
    const bool organisations = before(firstOrganisation, firstName);
    bool persons = false;
    for (std::size_t c = 0; c < count; ++c) {
        const ColumnHint& hint = hints[c];
        if (hasKind(hint, PersonalDataKind::names) ||
            hasKind(hint, PersonalDataKind::emailAddresses) ||
            hasKind(hint, PersonalDataKind::birthDates) ||
            hasKind(hint, PersonalDataKind::identifiers) ||
            hasKind(hint, PersonalDataKind::bankDetails) ||
            hasKind(hint, PersonalDataKind::onlineProfiles) ||
            (hasKind(hint, PersonalDataKind::personalAttributes) &&
             (columns[c].counts.genderWords > 0 || columns[c].counts.addressForms > 0 ||
              columns[c].counts.statusWords > 0)))
            persons = true;
    }

    // A table of companies or branches: their addresses and lines are not a person's, unless
    // they follow a person's name (the contact's e-mail address and direct line): the
    // organisation's own details come first.
    if (organisations) {
        // Its bank account and tax numbers are the organisation's wherever they stand: a
        // contact brings a name and a line, not an account.
        for (std::size_t c = 0; c < count; ++c) {
            dropKinds(hints[c], {PersonalDataKind::bankDetails});
            std::erase_if(hints[c].reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       r.kind == PersonalDataKind::identifiers;
            });
        }
        for (std::size_t c = 0; c < count && before(c, firstName); ++c) {
            dropKinds(hints[c], {PersonalDataKind::postalAddresses, PersonalDataKind::phoneNumbers,
                                 PersonalDataKind::emailAddresses});
            // A customer number by its name is the company's here.
            std::erase_if(hints[c].reasons, [](const PersonalDataReason& r) {
                return r.source == PersonalDataReason::Source::header &&
                       r.kind == PersonalDataKind::identifiers;
            });
        }
    }

    // Figures by place or group ("PLZ | Kunden | Umsatz"): no person's address or age in it.
    // Vehicles without a keeper in the row are a fleet's.
    if (!persons) {
        for (ColumnHint& hint : hints)
            std::erase_if(hint.reasons, [](const PersonalDataReason& r) {
                return r.kind == PersonalDataKind::licencePlates;
            });
        // Machines by their names on the network: the private addresses are theirs.
        const bool hosts = std::ranges::any_of(columns, [](const Column& column) {
            return column.counts.otherValues >= kMinWeakValues &&
                   atLeast(column.counts.hostNames, column.counts.otherValues, 0.8);
        });
        for (std::size_t c = 0; c < count && hosts; ++c)
            if (atLeast(columns[c].counts.ipv4Private, columns[c].counts.ipv4, 0.9))
                dropKinds(hints[c], {PersonalDataKind::ipAddresses});
        std::size_t figures = 0;
        for (const Column& column : columns)
            if (column.counts.otherValues > 0 &&
                atLeast(column.counts.measures, column.counts.otherValues, 0.8))
                ++figures;
        if (2 * figures >= count)
            for (ColumnHint& hint : hints)
                dropKinds(hint, {PersonalDataKind::postalAddresses,
                                 PersonalDataKind::personalAttributes});
        return;
    }

    // Rows about persons name them early; a thing's rows name its contact late, after the
    // thing ("OBJ-1053 | MFH | address | rooms | price | agent").
    const bool nameNearTheFront = !firstName || *firstName <= 4;
    // The address before such a late name is the thing's (a flat on offer), unless something
    // of a person comes before it too.
    const bool thing =
        !nameNearTheFront &&
        std::ranges::none_of(std::views::iota(std::size_t{0}, *firstName), [&](std::size_t c) {
            return hasKind(hints[c], PersonalDataKind::birthDates) ||
                   hasKind(hints[c], PersonalDataKind::emailAddresses) ||
                   hasKind(hints[c], PersonalDataKind::phoneNumbers) ||
                   hasKind(hints[c], PersonalDataKind::personalAttributes);
        });
    if (thing)
        for (std::size_t c = 0; c < *firstName; ++c)
            dropKinds(hints[c], {PersonalDataKind::postalAddresses});
    // The columns of persons' names, for the keys that go with them.
    std::vector<std::size_t> nameColumns;
    for (std::size_t c = 0; c < count; ++c)
        if (hasKind(hints[c], PersonalDataKind::names))
            nameColumns.push_back(c);

    // Family names beside given names first: the keys beside them go with names then.
    for (std::size_t c = 0; c < count; ++c) {
        ColumnHint& hint = hints[c];
        if (hint.looksPersonal() || (organisations && before(c, firstName)))
            continue;
        const ValueCounts& v = columns[c].counts;
        const auto givenNamesAlone = [&](std::size_t d) {
            const ValueCounts& w = columns[d].counts;
            return isNamesByValues(hints[d]) && atLeast(w.singleWordNames, w.names, 0.8) &&
                   atLeast(w.namesWithGivenName, w.namesTried, 0.5);
        };
        const auto givenBeside = [&](std::size_t distinct) {
            const auto fits = [&](std::size_t d) {
                return givenNamesAlone(d) && columns[d].counts.distinctNames.size() >= distinct;
            };
            return (c > 0 && fits(c - 1)) || (c + 1 < count && fits(c + 1));
        };
        // Family names differ more than the words of a category ("Sales", "IT"); a long list
        // repeats them, but then its given names repeat as little (a few staff and their towns
        // are no person's name).
        const std::size_t distinct = v.distinctNames.size();
        if (v.names >= kMinWeakValues && atLeast(v.names, v.values, 0.8) &&
            atLeast(v.singleWordNames, v.names, 0.8) &&
            ((atLeast(distinct, v.names, 0.3) && givenBeside(0)) ||
             (distinct >= 12 && givenBeside(12))))
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::names, v.names,
                      v.values);
    }
    for (std::size_t c = 0; c < count; ++c)
        if (hasKind(hints[c], PersonalDataKind::names) &&
            std::ranges::find(nameColumns, c) == nameColumns.end())
            nameColumns.push_back(c);
    // Keys go with persons' names, or with their birth dates.
    std::vector<std::size_t> ownerColumns = nameColumns;
    for (std::size_t c = 0; c < count; ++c)
        if (hasKind(hints[c], PersonalDataKind::birthDates))
            ownerColumns.push_back(c);

    // In a table about persons: numbers of records that belong to one person, years of birth,
    // the key next to the name in a table without a header row.
    for (std::size_t c = 0; c < count; ++c) {
        ColumnHint& hint = hints[c];
        if (hint.looksPersonal())
            continue;
        // The numbers of a table of organisations before its contact's name are its own.
        if (organisations && before(c, firstName))
            continue;
        const ValueCounts& v = columns[c].counts;
        const std::string_view header = context.headers[c];
        if (!header.empty() && numberOwnerOfHeader(header) == NumberOwner::record &&
            holdsRecordKeys(columns[c], isBareNumberName(header), context)) {
            addReason(hint, PersonalDataReason::Source::header, PersonalDataKind::identifiers, 0,
                      0);
            continue;
        }
        // A note on a person's health.
        if (!header.empty() && isHealthHeader(header) && !isAggregateOrTechnicalHeader(header)) {
            addReason(hint, PersonalDataReason::Source::header,
                      PersonalDataKind::personalAttributes, 0, 0);
            continue;
        }
        const bool placed = header.empty() || (numberOwnerOfHeader(header) != NumberOwner::thing &&
                                               !isAggregateOrTechnicalHeader(header));
        // Codes made to be checked, unless the name says whose they are: a thing's (an order's,
        // a device's) or a technical field's.
        if (placed && v.codes >= kMinWeakValues && holdsCheckedCodes(columns[c])) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::identifiers,
                      v.codes, v.otherValues);
            continue;
        }
        // Keys that come again with the same person's name.
        if (placed && v.values >= kMinWeakValues && v.dates == 0 && v.phones == 0 &&
            !atLeast(v.texts, v.otherValues, 0.5)) {
            // Keys that repeat at all, among the first values: most columns of codes never do.
            std::size_t keys = 0;
            std::size_t values = 0;
            std::unordered_set<std::string_view> distinct;
            for (std::string_view value : columns[c].sampled) {
                if (value.empty())
                    continue;
                if (values == kShareSample / 2)
                    break;
                ++values;
                if (isPersonKeyShaped(value)) {
                    ++keys;
                    distinct.insert(value);
                }
            }
            if (!atLeast(keys - distinct.size(), keys, 0.2))
                keys = 0;
            // Not where they go as well with a thing's name: a course's number goes with its
            // title as it goes with its teacher.
            const auto goesWith = [&](std::size_t d) {
                return d != c && keysGoWithNames(columns[c], columns[d]);
            };
            const auto thingName = [&](std::size_t d) {
                const ValueCounts& w = columns[d].counts;
                if (hints[d].looksPersonal() || 2 * (w.texts + w.names) < w.values)
                    return false;
                std::size_t shaped = 0;  // initials are no thing's name
                for (std::string_view value : columns[d].sampled)
                    if (!value.empty() && isPersonKeyShaped(value))
                        ++shaped;
                return !atLeast(shaped, w.values, 0.5) && goesWith(d);
            };
            if (atLeast(keys, values, 0.8) && std::ranges::any_of(ownerColumns, goesWith) &&
                !std::ranges::any_of(std::views::iota(std::size_t{0}, count), thingName)) {
                addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::identifiers,
                          keys, values);
                continue;
            }
        }
        // A long random token for each person: a pseudonym that leads back to them.
        if (placed && v.tokens >= kMinWeakValues && atLeast(v.tokens, v.otherValues, 0.9) &&
            codesMostlyDifferentTokens(columns[c])) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::identifiers,
                      v.tokens, v.otherValues);
            continue;
        }
        // A numbered spare field says no more than no name at all.
        const bool unnamed = header.empty() || isPlaceholderHeader(header);
        // Dates of long ago that do not spread over decades: the births of one school year.
        if (unnamed && nameNearTheFront && v.dates >= 5 &&
            atLeast(v.birthYears.size(), v.values, 0.8) &&
            std::ranges::max(v.birthYears) <= context.referenceYear - 6) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::birthDates,
                      v.birthYears.size(), v.values);
            continue;
        }
        // Years alone say birth only without a column name: a name that does not speak of birth
        // ("Mitglied seit", "Baujahr") is trusted over so weak a shape; and only where the rows
        // are persons, named near the front, not things named for their agent late.
        if (unnamed && nameNearTheFront && v.years.size() >= 5 &&
            atLeast(v.years.size(), v.otherValues, 0.8)) {
            std::vector<int> years = v.years;
            std::ranges::sort(years);
            const int low = years[years.size() / 10];
            const int high = years[years.size() - 1 - years.size() / 10];
            if (years.front() >= context.referenceYear - 110 &&
                years.back() <= context.referenceYear - 5 && high - low >= 5) {
                addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::birthDates,
                          v.years.size(), v.otherValues);
                continue;
            }
        }
        // Dates written as one number ("19700501") that spread over decades, as births do.
        if (unnamed && nameNearTheFront && v.digitCodes >= kMinWeakValues &&
            atLeast(v.digitCodes, v.otherValues, 0.8) &&
            holdsCompactBirthDates(columns[c], context.referenceYear)) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::birthDates,
                      v.digitCodes, v.otherValues);
            continue;
        }
        // The key stands beside the name, or first in the row where it is no running number
        // (orders, tickets and bookings are numbered as they come); a record's code that counts
        // the rows with its prefix ("REG-2781", "REG-2782" …) neither. Staff numbered in the
        // order they joined (4000, 4001 …) carry no prefix.
        // Only without a header row do the keys' courses count: a header names them.
        const NumberCourse course =
            context.hasHeaderRow ? NumberCourse{} : numberCourse(columns[c], context.rows);
        const bool nameBeside = (c > 0 && isNamesByValues(hints[c - 1])) ||
                                (c + 1 < count && isNamesByValues(hints[c + 1])) ||
                                (c == 0 && !course.rising && nameNearTheFront);
        // Numbers of one length, or codes with letters; not figures of many lengths
        // (mileages, amounts), and numbers shaped like postcodes only as the table's first
        // column, where its key stands.
        if (!context.hasHeaderRow && !organisations && nameBeside &&
            !(course.countsRows && v.digitCodes < v.codes) && v.codes >= kMinWeakValues &&
            atLeast(v.codes, v.otherValues, 0.9) && v.phones == 0 && v.dates == 0 &&
            (c == 0 || !atLeast(v.postcodes, v.values, 0.5)) &&
            !(v.digitCodes == v.codes && v.digitCodeLengthsDiffer) &&
            codesMostlyDifferent(columns[c], 0.9)) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::identifiers,
                      v.codes, v.otherValues);
            continue;
        }
        // Short numbers that rise with gaps beside a name: a list of persons by their number
        // (members 6, 11, 15 …), not a count of anything.
        if (!context.hasHeaderRow && !organisations && nameBeside && course.rising &&
            !course.countsRows && v.otherValues >= kMinWeakValues &&
            atLeast(v.timesAndCounts, v.otherValues, 0.9) && v.dates == 0 &&
            codesMostlyDifferentNumbers(columns[c])) {
            addReason(hint, PersonalDataReason::Source::values, PersonalDataKind::identifiers,
                      v.otherValues, v.otherValues);
            continue;
        }
    }
    // Nothing before a thing's late contact describes a person.
    std::vector<bool> skipped(count);
    for (std::size_t c = 0; c < count; ++c)
        skipped[c] = (organisations && before(c, firstName)) || (thing && c < *firstName);
    addPersonDescriptions(columns, context, skipped, hints);

    // Who stands in for whom: a column of the values of a column of persons is one too. Only
    // columns of a few values with letters can be: most tables have none left to try.
    const auto standsIn = [&](std::size_t c) {
        const ValueCounts& v = columns[c].counts;
        return !hints[c].looksPersonal() && !(organisations && before(c, firstName)) &&
               v.values >= kMinWeakValues && v.dates == 0 &&
               !atLeast(v.measures, v.otherValues, 0.5) && !atLeast(v.texts, v.otherValues, 0.5);
    };
    std::vector<std::pair<std::size_t, std::unordered_set<std::string_view>>> standing;
    for (std::size_t c = 0; c < count; ++c)
        if (standsIn(c))
            if (auto values = standInValues(columns[c]); !values.empty())
                standing.emplace_back(c, std::move(values));
    if (standing.empty())
        return;
    std::vector<std::unordered_set<std::string_view>> known;
    bool named = false;
    for (std::size_t c = 0; c < count; ++c)
        if (hasKind(hints[c], PersonalDataKind::names) ||
            hasKind(hints[c], PersonalDataKind::identifiers)) {
            named = named || hasKind(hints[c], PersonalDataKind::names);
            known.emplace_back(columns[c].sampled.begin(), columns[c].sampled.end());
            known.back().erase(std::string_view{});
        }
    for (const auto& [c, values] : standing)
        if (valuesOfPersons(values, known))
            addReason(hints[c], PersonalDataReason::Source::values,
                      named ? PersonalDataKind::names : PersonalDataKind::identifiers,
                      columns[c].counts.values, columns[c].counts.values);
}

}  // namespace

std::vector<ColumnHint> detectPersonalData(const DataTable& table,
                                           const PersonalDataOptions& options) {
    return *detectPersonalData(table, options, ProgressCallback{});  // nobody stops it
}

std::expected<std::vector<ColumnHint>, Cancelled> detectPersonalData(
    const DataTable& table, const PersonalDataOptions& options, const ProgressCallback& progress) {
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(0, table.columnCount()));
    std::vector<ColumnHint> hints(columnCount);
    for (std::size_t c = 0; c < columnCount; ++c)
        hints[c].column = static_cast<std::int64_t>(c);
    if (columnCount == 0)
        return hints;

    std::vector<std::string_view> headers(columnCount);
    if (options.hasHeaderRow && table.rowCount() > 0) {
        table.forEachCell(0, [&](std::size_t c, std::string_view text) {
            headers[c] = trimmedValue(text);
            if (const auto kind = personalKindForHeader(text))
                hints[c].reasons.push_back(
                    {.source = PersonalDataReason::Source::header, .kind = *kind, .percent = 0});
        });
    }

    const std::vector<std::size_t> rows =
        sampleRows(options.hasHeaderRow ? 1 : 0, table.rowCount(), options.maxSampledRows);
    std::vector<Column> columns(columnCount);
    for (Column& column : columns)
        column.sampled.resize(rows.size());
    std::vector<std::size_t> bytes(columnCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (progress.cancelled())
            return std::unexpected(Cancelled{});
        table.forEachCell(rows[i], [&](std::size_t c, std::string_view text) {
            columns[c].sampled[i] = trimmedValue(text);
            bytes[c] += text.size();
        });
    }
    // The shapes of the values, column by column on every core: most of the detector's time,
    // and each column's counts its own. The longest texts take longest: they go first, so that
    // no core is left with one of them at the end.
    std::vector<std::size_t> order(columnCount);
    for (std::size_t c = 0; c < columnCount; ++c)
        order[c] = c;
    std::ranges::stable_sort(order,
                             [&](std::size_t a, std::size_t b) { return bytes[a] > bytes[b]; });
    std::size_t next = 0;
    bool stopped = false;
    PipelineStages<std::size_t> stages;
    stages.produce = [&](std::size_t& column) {
        if (next == columnCount)
            return false;
        if (progress.cancelled())
            return !(stopped = true);
        column = order[next++];
        return true;
    };
    stages.work = [&](std::size_t& column, std::size_t) {
        Column& sampled = columns[column];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string_view value = sampled.sampled[i];
            if (!value.empty())
                countValue(value, options.referenceYear,
                           rows.size() <= kAllShapesRows || i % 2 == 0, sampled.counts);
        }
    };
    const std::size_t threads =
        std::min(options.threads == 0 ? availableCores() : options.threads, columnCount);
    if (!runPipeline(threads, threads <= 1 ? 1 : 2 * threads, stages) || stopped)
        return std::unexpected(Cancelled{});

    // Columns that are mostly e-mail addresses, for the single-word name check.
    std::vector<std::size_t> emailColumns;
    for (std::size_t c = 0; c < columnCount; ++c)
        if (atLeast(columns[c].counts.emails, columns[c].counts.values, 0.5) &&
            columns[c].counts.emails > 0)
            emailColumns.push_back(c);

    std::vector<FoldedSample> localParts(columnCount);  // filled for e-mail columns when needed
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (progress.cancelled())
            return std::unexpected(Cancelled{});
        const ValueCounts& counts = columns[c].counts;
        bool nameInEmail = false;
        // Single words need the addresses of their rows to be names, unless they are mostly
        // given names already: then the search, costly on wide sheets, is spared.
        const bool givenNames = counts.names >= kMinWeakValues &&
                                atLeast(counts.namesWithGivenName, counts.namesTried, 0.5);
        if (atLeast(counts.singleWordNames, counts.values, 0.8) && counts.values > 0 &&
            !givenNames) {
            const FoldedSample names = foldedNames(columns[c]);
            nameInEmail = std::ranges::any_of(emailColumns, [&](std::size_t e) {
                if (e == c)
                    return false;
                if (localParts[e].empty())
                    localParts[e] = foldedLocalParts(columns[e]);
                return namesInEmails(columns[c], names, columns[e], localParts[e]);
            });
        }
        addValueReasons(counts, options.referenceYear, nameInEmail, hints[c].reasons);
    }
    const TableContext context{.headers = headers,
                               .rows = rows,
                               .hasHeaderRow = options.hasHeaderRow,
                               .referenceYear = options.referenceYear};
    applyHeaderVetoes(columns, context, hints);
    addNamesSharingWords(columns, hints);
    addLogins(columns, hints);
    addAccountAddresses(columns, hints);
    applyTableContext(columns, context, hints);
    addAddressBlocks(columns, hints);
    return hints;
}

std::vector<std::int64_t> suggestedColumns(const std::vector<ColumnHint>& hints) {
    std::vector<std::int64_t> columns;
    for (const ColumnHint& hint : hints)
        if (hint.looksPersonal())
            columns.push_back(hint.column);
    return columns;
}

}  // namespace sw
