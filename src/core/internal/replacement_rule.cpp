// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/replacement_rule.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <array>

#include "core/anonymize/random_source.h"
#include "core/internal/utf8.h"

namespace sw::internal {

namespace {

// Every scalar from U+0300 on has a UTF-8 lead byte of 0xCC or above. Scalars below U+0300 are
// never joined with their neighbours into one character (except CR LF) and are their own
// canonical form, so text without such bytes needs neither a break iterator nor a normaliser.
constexpr unsigned char kFirstLeadFromU0300 = 0xCC;
constexpr char32_t kSimpleScalarEnd = 0x300;

bool hasScalarsFromU0300(std::string_view text) noexcept {
    bool found = false;
    for (const char c : text)
        found |= static_cast<unsigned char>(c) >= kFirstLeadFromU0300;
    return found;
}

// ASCII without CR: one character per byte.
bool isPlainASCII(std::string_view text) noexcept {
    bool plain = true;
    for (const char c : text)
        plain &= static_cast<unsigned char>(c) < 0x80 && c != '\r';
    return plain;
}

bool isLetterOrNumberByICU(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// The rule's test of a character's first scalar; -1 stands for an ill-formed byte.
bool isLetterOrNumber(UChar32 c) {
    // The scalars below U+0300 are asked about once per process.
    static const auto simple = [] {
        std::array<bool, kSimpleScalarEnd> table{};
        for (char32_t s = 0; s < kSimpleScalarEnd; ++s)
            table[s] = isLetterOrNumberByICU(static_cast<UChar32>(s));
        return table;
    }();
    if (c < 0)
        return false;
    if (static_cast<char32_t>(c) < kSimpleScalarEnd)
        return simple[static_cast<std::size_t>(c)];
    return isLetterOrNumberByICU(c);
}

// The character each random byte draws, 0 for the bytes the draw drops.
constexpr std::array<char, 256> kDrawTable = [] {
    std::array<char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        std::uint8_t index = 0;
        if (uniformIndex<std::uint8_t, std::uint16_t>(static_cast<std::uint8_t>(b), 62, index))
            table[b] = kReplacementAlphabet[index];
    }
    return table;
}();

char drawCharacter(DrawBytes& bytes) {
    for (;;) {
        if (bytes.next == bytes.end)
            bytes.refill();
        if (const char c = kDrawTable[*bytes.next++]; c != 0)
            return c;
    }
}

// Appends `count` drawn characters: drawCharacter's draw without a branch per dropped byte.
void appendDrawn(std::string& out, std::size_t count, DrawBytes& bytes) {
    const std::size_t start = out.size();
    out.resize(start + count);
    char* target = out.data() + start;
    // Kept in locals: a store through `target` could change `bytes` as far as the compiler knows.
    const std::uint8_t* next = bytes.next;
    const std::uint8_t* end = bytes.end;
    for (std::size_t i = 0; i < count;) {
        if (next == end) {
            bytes.refill();
            next = bytes.next;
            end = bytes.end;
        }
        const char c = kDrawTable[*next++];
        target[i] = c;
        i += c != 0 ? 1 : 0;
    }
    bytes.next = next;
}

// The library's NFC normaliser; null when its data is missing. Fetched once under a static's
// guard, so that the thread checker sees its hand-over between threads.
const icu::Normalizer2* nfcInstance() {
    static const icu::Normalizer2* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        return U_FAILURE(status) ? nullptr : nfc;
    }();
    return instance;
}

}  // namespace

ReplacementRule::~ReplacementRule() {
    if (breaker_ != nullptr)
        ubrk_close(breaker_);
}

// Calls visit(begin, end, first) for each character [begin, end) of `value`, with its first
// scalar (-1 for an ill-formed byte).
template <typename Visit>
void ReplacementRule::forEachCharacter(std::string_view value, Visit&& visit) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(value.data());
    if (!hasScalarsFromU0300(value)) {
        const std::size_t n = value.size();
        for (std::size_t i = 0; i < n;) {
            std::size_t length = 1;
            UChar32 first = p[i];
            if (p[i] >= 0x80) {
                // Only two-byte scalars are left; anything else is an ill-formed byte.
                if (p[i] >= 0xC2 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
                    first = ((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F);
                    length = 2;
                } else {
                    first = -1;
                }
            } else if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
                length = 2;
            }
            visit(i, i + length, first);
            i += length;
        }
        return;
    }
    // The break iterator works with 32-bit offsets.
    const auto n = static_cast<std::int32_t>(value.size());
    UErrorCode status = U_ZERO_ERROR;
    if (breaker_ == nullptr)
        breaker_ = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, value.data(), n, &status);
    ubrk_setUText(breaker_, &text, &status);
    if (U_SUCCESS(status)) {
        std::int32_t begin = ubrk_first(breaker_);
        for (std::int32_t end = ubrk_next(breaker_); end != UBRK_DONE;
             begin = end, end = ubrk_next(breaker_)) {
            std::int32_t at = begin;
            UChar32 first = 0;
            U8_NEXT(p, at, n, first);
            visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(end), first);
        }
    } else {
        // Without the library's data every scalar counts as a character; still one per scalar.
        for (std::int32_t i = 0; i < n;) {
            const std::int32_t begin = i;
            UChar32 first = 0;
            U8_NEXT(p, i, n, first);
            visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(i), first);
        }
    }
    utext_close(&text);
}

std::size_t ReplacementRule::replace(std::string_view value, std::string& out, DrawBytes& bytes) {
    // The usual value: every character is drawn, one per byte.
    if (!keepSpecial_ && isPlainASCII(value)) {
        appendDrawn(out, value.size(), bytes);
        return value.size();
    }
    std::size_t drawn = 0;
    forEachCharacter(value, [&](std::size_t begin, std::size_t end, UChar32 first) {
        if (keepSpecial_ && !isLetterOrNumber(first)) {
            out.append(value.substr(begin, end - begin));
            return;
        }
        out.push_back(drawCharacter(bytes));
        ++drawn;
    });
    return drawn;
}

std::string_view canonicalForm(std::string_view text, std::string& scratch) {
    if (!hasScalarsFromU0300(text) || firstInvalidUTF8(text) != std::string_view::npos)
        return text;
    const icu::Normalizer2* nfc = nfcInstance();
    if (nfc == nullptr)
        return text;
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece piece(text.data(), static_cast<std::int32_t>(text.size()));
    if (nfc->isNormalizedUTF8(piece, status) || U_FAILURE(status))
        return text;
    status = U_ZERO_ERROR;
    scratch.clear();
    icu::StringByteSink<std::string> sink(&scratch);
    nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    return U_FAILURE(status) ? text : std::string_view(scratch);
}

}  // namespace sw::internal
