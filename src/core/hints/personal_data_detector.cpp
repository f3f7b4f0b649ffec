// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_data_detector.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/hints/personal_header_terms.h"
#include "core/hints/personal_value_patterns.h"

namespace sw {

namespace {

// Longer values are free text, never one of the shapes looked for.
constexpr std::size_t kMaxShapedValue = 200;
// Fewer sampled values than this are too few to judge a column by its weaker value shapes.
constexpr std::size_t kMinWeakValues = 3;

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
    std::size_t genderWords = 0;
    std::unordered_set<std::string_view> distinctGenderWords;
    std::size_t ipv4 = 0;
    std::size_t ipv4Telling = 0;  // that no version number would be (see countValue)
    std::size_t ipv6 = 0;
    std::size_t streets = 0;
    std::size_t plates = 0;
    std::size_t names = 0;
    std::size_t nameWords = 0;
    std::size_t singleWordNames = 0;
    std::unordered_set<std::string_view> distinctNames;
    std::vector<int> birthYears;  // of the dates that can be birth dates at all
    std::size_t dates = 0;
};

bool hasDigit(std::string_view v) {
    return std::ranges::any_of(v, [](char c) { return c >= '0' && c <= '9'; });
}

void countValue(std::string_view value, int referenceYear, ValueCounts& counts) {
    ++counts.values;
    if (value.size() <= 10 && isGenderWord(value)) {
        ++counts.genderWords;
        counts.distinctGenderWords.insert(value);
        return;
    }
    if (value.size() > kMaxShapedValue)
        return;
    if (value.find('@') != std::string_view::npos) {
        if (looksLikeEmail(value))
            ++counts.emails;
        return;
    }
    const bool digits = hasDigit(value);
    if (!digits) {
        if (const int words = personNameWords(value); words > 0) {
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
        return;
    }
    if (const auto date = parseDateOnly(value, referenceYear)) {
        ++counts.dates;
        if (date->year <= referenceYear && date->year >= referenceYear - 120)
            counts.birthYears.push_back(date->year);
        return;
    }
    if (const auto ip = parseIPv4(value)) {
        ++counts.ipv4;
        // Version numbers ("1.2.3.4", "2.10.0.7") use small parts; addresses have large ones
        // or sit in the private and loopback ranges.
        const bool privateRange = (*ip)[0] == 10 || (*ip)[0] == 127 || (*ip)[0] == 169 ||
                                  (*ip)[0] == 172 || (*ip)[0] == 192;
        if (privateRange || std::ranges::any_of(*ip, [](int part) { return part > 31; }))
            ++counts.ipv4Telling;
        return;
    }
    if (looksLikePostcode(value)) {
        ++counts.postcodes;
        return;
    }
    if (looksLikeNationalId(value)) {
        ++counts.nationalIds;
        return;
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
        return;
    }
    if (value.find(':') != std::string_view::npos && looksLikeIPv6(value)) {
        ++counts.ipv6;
        return;
    }
    if (isValidIban(value)) {
        ++counts.ibans;
        return;
    }
    if (looksLikeStreetAddress(value)) {
        ++counts.streets;
        return;
    }
    if (looksLikeLicencePlate(value)) {
        ++counts.plates;
        return;
    }
    if (looksLikePlace(value))
        ++counts.places;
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
    const bool names =
        c.names >= kMinWeakValues && atLeast(c.names, n, 0.8) &&
        ((atLeast(c.nameWords, c.names, 1.5) && atLeast(c.distinctNames.size(), c.names, 0.7)) ||
         nameInEmail);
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
    if (c.plates >= kMinWeakValues && atLeast(c.plates, n, 0.8))
        add(PersonalDataKind::licencePlates, c.plates);
}

// Postcodes and places on their own are just numbers and words; right after a column of street
// addresses they complete the address ("Hauptstraße 5 | 10115 | Berlin").
void addAddressBlocks(const std::vector<Column>& columns, std::vector<ColumnHint>& hints) {
    std::vector<bool> hasStreets(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        hasStreets[c] = std::ranges::any_of(hints[c].reasons, [](const PersonalDataReason& r) {
            return r.source == PersonalDataReason::Source::values &&
                   r.kind == PersonalDataKind::postalAddresses;
        });
    for (std::size_t street = 0; street < columns.size(); ++street) {
        if (!hasStreets[street])
            continue;
        for (std::size_t c = street + 1; c < columns.size() && c <= street + 3; ++c) {
            const ValueCounts& counts = columns[c].counts;
            const std::size_t part = std::max(counts.postcodes, counts.places);
            if (counts.values < kMinWeakValues || !atLeast(part, counts.values, 0.8))
                break;
            if (!hints[c].looksPersonal())
                hints[c].reasons.push_back({.source = PersonalDataReason::Source::values,
                                            .kind = PersonalDataKind::postalAddresses,
                                            .percent = percentOf(part, counts.values)});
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

    if (options.hasHeaderRow && table.rowCount() > 0) {
        table.forEachCell(0, [&](std::size_t c, std::string_view text) {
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
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (progress.cancelled())
            return std::unexpected(Cancelled{});
        table.forEachCell(rows[i], [&](std::size_t c, std::string_view text) {
            const std::string_view value = trimmedValue(text);
            if (value.empty())
                return;
            columns[c].sampled[i] = value;
            countValue(value, options.referenceYear, columns[c].counts);
        });
    }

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
        if (atLeast(counts.singleWordNames, counts.values, 0.8) && counts.values > 0) {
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
    addNamesSharingWords(columns, hints);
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
