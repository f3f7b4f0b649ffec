// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/product_data.h"

#include <chrono>
#include <ctime>

namespace sw::update {

namespace {

// The fields a date pattern may fill.
struct DateFields {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::optional<int> offsetSeconds;  // east of UTC, only for the pattern with a zone
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads between `least` and `most` digits at `at`.
std::optional<int> readNumber(std::string_view text, std::size_t& at, std::size_t least,
                              std::size_t most) {
    std::size_t count = 0;
    int value = 0;
    while (at < text.size() && count < most && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < least)
        return std::nullopt;
    return value;
}

// An RFC 822 zone as the formatter's "Z" reads it: "+HHMM" or "-HHMM"; also "+HH:MM" and "Z".
std::optional<int> readZone(std::string_view text, std::size_t& at) {
    if (at < text.size() && text[at] == 'Z') {
        ++at;
        return 0;
    }
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return std::nullopt;
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    const auto hours = readNumber(text, at, 2, 2);
    if (at < text.size() && text[at] == ':')
        ++at;
    const auto minutes = readNumber(text, at, 2, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    return sign * (*hours * 3600 + *minutes * 60);
}

// Matches the whole of `text` against a pattern of the letters y, M, d, H, m, s (runs of one
// letter are one field), Z, quoted literals and other literal characters.
std::optional<DateFields> match(std::string_view pattern, std::string_view text) {
    DateFields fields;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pattern.size();) {
        const char letter = pattern[p];
        if (letter == '\'') {
            const std::size_t end = pattern.find('\'', p + 1);
            const std::string_view literal = pattern.substr(p + 1, end - p - 1);
            if (text.substr(at, literal.size()) != literal)
                return std::nullopt;
            at += literal.size();
            p = end + 1;
            continue;
        }
        std::size_t run = 1;
        while (p + run < pattern.size() && pattern[p + run] == letter)
            ++run;
        p += run;
        int* target = nullptr;
        std::size_t most = 2;
        switch (letter) {
            case 'y':
                target = &fields.year;
                most = 4;
                break;
            case 'M':
                target = &fields.month;
                break;
            case 'd':
                target = &fields.day;
                break;
            case 'H':
                target = &fields.hour;
                break;
            case 'm':
                target = &fields.minute;
                break;
            case 's':
                target = &fields.second;
                break;
            case 'Z':
                fields.offsetSeconds = readZone(text, at);
                if (!fields.offsetSeconds)
                    return std::nullopt;
                continue;
            default:
                for (std::size_t i = 0; i < run; ++i, ++at) {
                    if (at >= text.size() || text[at] != letter)
                        return std::nullopt;
                }
                continue;
        }
        const auto value = readNumber(text, at, 1, most);
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    if (at != text.size())
        return std::nullopt;
    return fields;
}

bool isRealDate(const DateFields& f) {
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1)
        return false;
    const std::chrono::year_month_day_last last{std::chrono::year{f.year} /
                                                std::chrono::month{static_cast<unsigned>(f.month)} /
                                                std::chrono::last};
    return static_cast<unsigned>(f.day) <= static_cast<unsigned>(last.day()) && f.hour <= 23 &&
           f.minute <= 59 && f.second <= 59;
}

bool isLineBreak(std::string_view text, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x0A && c <= 0x0D) {
        length = 1;
        return true;
    }
    if (c == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x85) {
        length = 2;  // NEL
        return true;
    }
    if (c == 0xE2 && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x80) {
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (third == 0xA8 || third == 0xA9) {
            length = 3;  // LINE SEPARATOR, PARAGRAPH SEPARATOR
            return true;
        }
    }
    return false;
}

std::string_view trimSpacesAndTabs(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<CivilDate> releaseDate(std::string_view releaseDateString) {
    for (const std::string_view pattern :
         {"yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy", "yyyy-MM-dd'T'HH:mm:ssZ"}) {
        const std::optional<DateFields> fields = match(pattern, releaseDateString);
        if (!fields || !isRealDate(*fields))
            continue;
        if (!fields->offsetSeconds)
            return CivilDate{fields->year, static_cast<unsigned>(fields->month),
                             static_cast<unsigned>(fields->day)};
        // A moment given with its zone: the day it is in this process's time zone.
        const std::chrono::sys_days day{std::chrono::year{fields->year} /
                                        std::chrono::month{static_cast<unsigned>(fields->month)} /
                                        std::chrono::day{static_cast<unsigned>(fields->day)}};
        const auto moment = std::chrono::sys_seconds{day} + std::chrono::hours{fields->hour} +
                            std::chrono::minutes{fields->minute} +
                            std::chrono::seconds{fields->second - *fields->offsetSeconds};
        const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
        std::tm local{};
        if (::localtime_r(&seconds, &local) == nullptr)
            return std::nullopt;
        return CivilDate{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)};
    }
    return std::nullopt;
}

const std::string& localizedReleaseNotes(const ProductData& product,
                                         std::span<const std::string> languages) {
    const bool german = !languages.empty() && languages.front().size() >= 2 &&
                        (languages.front()[0] == 'd' || languages.front()[0] == 'D') &&
                        (languages.front()[1] == 'e' || languages.front()[1] == 'E');
    if (german && !product.releaseNotesDE.empty())
        return product.releaseNotesDE;
    return product.releaseNotesEN.empty() ? product.releaseNotesDE : product.releaseNotesEN;
}

std::vector<std::string> releaseNoteLines(std::string_view notes) {
    static constexpr std::string_view kBullet = "\u2022";
    std::vector<std::string> lines;
    const auto addLine = [&lines](std::string_view line) {
        line = trimSpacesAndTabs(line);
        if (line.starts_with('-'))
            line = trimSpacesAndTabs(line.substr(1));
        if (!line.empty())
            lines.emplace_back(line);
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < notes.size();) {
        std::size_t length = 0;
        if (notes.substr(at, kBullet.size()) == kBullet) {
            length = kBullet.size();
        } else if (!isLineBreak(notes, at, length)) {
            ++at;
            continue;
        }
        addLine(notes.substr(start, at - start));
        at += length;
        start = at;
    }
    addLine(notes.substr(start));
    return lines;
}

std::string downloadAddressText(const ProductData& product, std::string_view architecture) {
    const std::string* address = nullptr;
    if (architecture == "x86_64")
        address = &product.downloadURLLinux;
    else if (architecture == "aarch64")
        address = &product.downloadURLLinux_ARM;
    if (address == nullptr)
        return {};
    const std::size_t first = address->find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos)
        return {};
    const std::size_t last = address->find_last_not_of(" \t\r\n\v\f");
    return address->substr(first, last - first + 1);
}

}  // namespace sw::update
