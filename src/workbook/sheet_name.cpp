// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/sheet_name.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

#include "core/text/localization.h"

namespace sw {
namespace {

bool isRemoved(UChar32 c) {
    switch (c) {
        case '[':
        case ']':
        case ':':
        case '*':
        case '?':
        case '/':
        case '\\':
        case 0xFFFE:
        case 0xFFFF:
            return true;
        default:
            return c < 0x20;
    }
}

bool isTrimmed(char16_t c) {
    return c == u'\'' || c == u' ';
}

void trimEnd(icu::UnicodeString& s) {
    int32_t end = s.length();
    while (end > 0 && isTrimmed(s.charAt(end - 1))) {
        --end;
    }
    s.truncate(end);
}

void trim(icu::UnicodeString& s) {
    trimEnd(s);
    int32_t begin = 0;
    while (begin < s.length() && isTrimmed(s.charAt(begin))) {
        ++begin;
    }
    s.remove(0, begin);
}

// The longest prefix of whole grapheme clusters, at most kMaxSheetNameLength of them, that fits
// in kMaxSheetNameLength UTF-16 code units. Spreadsheet programs count the limit in code units,
// so an emoji (two units) or a letter with combining marks counts for more than one.
icu::UnicodeString cutToLimit(const icu::UnicodeString& s) {
    constexpr auto limit = static_cast<int32_t>(kMaxSheetNameLength);
    if (s.length() <= limit) {
        return s;  // every cluster has at least one code unit, so it fits as it is
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    int32_t end = 0;
    if (U_SUCCESS(status) && clusters) {
        clusters->setText(s);
        int32_t count = 0;
        for (int32_t next = clusters->next();
             next != icu::BreakIterator::DONE && next <= limit && count < limit;
             next = clusters->next()) {
            end = next;
            ++count;
        }
    } else {
        // Without break data, fall back to whole code points: still never splits a surrogate pair.
        while (end < s.length()) {
            const int32_t next = s.moveIndex32(end, 1);
            if (next > limit) {
                break;
            }
            end = next;
        }
    }
    icu::UnicodeString cut(s, 0, end);
    trimEnd(cut);
    return cut;
}

std::string toUTF8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::string sanitizeSheetName(std::string_view name, std::string_view fallback) {
    // fromUTF8 turns ill-formed sequences into U+FFFD.
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < input.length();) {
        const UChar32 c = input.char32At(i);
        if (!isRemoved(c)) {
            kept.append(c);
        }
        i += U16_LENGTH(c);
    }
    trim(kept);
    if (!kept.isEmpty()) {
        const icu::UnicodeString cut = cutToLimit(kept);
        if (!cut.isEmpty()) {
            return toUTF8(cut);
        }
    }
    return toUTF8(cutToLimit(icu::UnicodeString::fromUTF8(
        icu::StringPiece(fallback.data(), static_cast<int32_t>(fallback.size())))));
}

std::string sanitizeSheetName(std::string_view name) {
    return sanitizeSheetName(name, L("langDefaultSheetName"));
}

}  // namespace sw
