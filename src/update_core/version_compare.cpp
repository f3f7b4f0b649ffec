// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/version_compare.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace sw::update {

namespace {

// Ranked so that a greater value is the newer kind at one position.
enum class Kind { text = 0, dot = 1, number = 2 };

struct Token {
    Kind kind;
    std::string_view text;
};

// The kind of one user-perceived character: a digit followed by a combining mark is a
// character of its own and therefore text.
Kind kindOf(std::string_view character) {
    if (character == ".")
        return Kind::dot;
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
        return Kind::number;
    return Kind::text;
}

// Where the user-perceived characters of `text` end, in bytes. Should the break rules be
// unavailable, every byte ends one: that cuts only non-ASCII text differently, which is text
// either way.
std::vector<std::size_t> characterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    UBreakIterator* characters = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    if (U_SUCCESS(status))
        ubrk_setUText(characters, utext, &status);
    if (U_SUCCESS(status)) {
        for (int32_t end = ubrk_following(characters, 0); end != UBRK_DONE;
             end = ubrk_next(characters))
            ends.push_back(static_cast<std::size_t>(end));
    }
    ubrk_close(characters);
    utext_close(utext);
    if (U_FAILURE(status) || ends.empty() || ends.back() != text.size()) {
        ends.clear();
        for (std::size_t i = 1; i <= text.size(); ++i)
            ends.push_back(i);
    }
    return ends;
}

std::vector<Token> tokenize(std::string_view version) {
    std::vector<Token> tokens;
    std::size_t start = 0;
    for (const std::size_t end : characterEnds(version)) {
        const std::string_view character = version.substr(start, end - start);
        const Kind kind = kindOf(character);
        if (kind != Kind::dot && !tokens.empty() && tokens.back().kind == kind)
            tokens.back().text = std::string_view(tokens.back().text.data(),
                                                  tokens.back().text.size() + character.size());
        else
            tokens.push_back({kind, character});
        start = end;
    }
    return tokens;
}

std::int64_t numberValue(std::string_view digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return 0;
    return value;
}

// Lower-cased and composed, so that equal texts compare equal whatever their encoding form.
std::string comparable(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString composed = nfc->normalize(unicode, status);
        if (U_SUCCESS(status))
            unicode = composed;
    }
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

}  // namespace

std::string lowercased(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toLower(icu::Locale::getRoot());
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

bool isNewer(std::string_view published, std::string_view running) {
    const std::vector<Token> p = tokenize(published);
    const std::vector<Token> r = tokenize(running);
    const std::size_t common = std::min(p.size(), r.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (p[i].kind != r[i].kind)
            return p[i].kind > r[i].kind;
        if (p[i].kind == Kind::number) {
            const std::int64_t pv = numberValue(p[i].text);
            const std::int64_t rv = numberValue(r[i].text);
            if (pv != rv)
                return pv > rv;
        } else if (p[i].kind == Kind::text) {
            // UTF-8 bytes order as code points do.
            const int order = comparable(p[i].text).compare(comparable(r[i].text));
            if (order != 0)
                return order > 0;
        }
    }
    if (p.size() == r.size())
        return false;
    const bool publishedIsLonger = p.size() > r.size();
    const Token& beyond = publishedIsLonger ? p[common] : r[common];
    const bool longerIsNewer = beyond.kind != Kind::text;
    return publishedIsLonger == longerIsNewer;
}

}  // namespace sw::update
