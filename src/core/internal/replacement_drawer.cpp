#include "core/internal/replacement_drawer.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>

#include "core/internal/utf8.h"

namespace sw::internal {

namespace {

static_assert(kReplacementAlphabet.size() == 62);

// Scalars below U+0300 carry no combining marks and are never joined into one character
// with their neighbours, except CR LF; a UTF-8 text without bytes from 0xCC up holds only
// such scalars, so its characters can be found without a break iterator.
constexpr unsigned char kFirstCombiningLead = 0xCC;
constexpr char32_t kSimpleScalars = 0x300;

bool isLetterOrNumberSlow(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Letter-or-number of every scalar below U+0300, computed once per process.
const std::array<bool, kSimpleScalars>& simpleLetterOrNumber() {
    static const auto table = [] {
        std::array<bool, kSimpleScalars> result{};
        for (char32_t c = 0; c < kSimpleScalars; ++c)
            result[c] = isLetterOrNumberSlow(static_cast<UChar32>(c));
        return result;
    }();
    return table;
}

bool isLetterOrNumber(UChar32 c) {
    if (c < 0)
        return false;  // an ill-formed byte is special
    if (static_cast<char32_t>(c) < kSimpleScalars)
        return simpleLetterOrNumber()[static_cast<std::size_t>(c)];
    return isLetterOrNumberSlow(c);
}

// True when no byte is 0xCC or above; eight bytes at a time.
bool isSimpleText(std::string_view text) {
    const char* p = text.data();
    std::size_t n = text.size();
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    // A byte's low seven bits plus 0x34 reach 0x80 exactly when they are 0x4C or more; with the
    // byte's own high bit that means 0xCC or more. No carry crosses into the next byte.
    constexpr std::uint64_t kAdd = 0x3434343434343434ull;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if ((((word & kLow7) + kAdd) & word & kHigh) != 0)
            return false;
    }
    for (; n > 0; ++p, --n)
        if (static_cast<unsigned char>(*p) >= kFirstCombiningLead)
            return false;
    return true;
}

// The alphabet character each random byte draws, 0 for the bytes the draw rejects (see
// uniformIndex): 248 of the 256 values are accepted, each character by exactly four of them.
constexpr std::array<char, 256> kDrawTable = [] {
    std::array<char, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        std::uint8_t index = 0;
        if (uniformIndex<std::uint8_t, std::uint16_t>(static_cast<std::uint8_t>(b), 62,
                                                                index))
            table[b] = kReplacementAlphabet[index];
    }
    return table;
}();

bool hasZeroByte(std::uint64_t word) {
    return ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
}

}  // namespace

std::string_view normalizedText(std::string_view text, std::string& scratch) {
    if (isSimpleText(text))
        return text;
    // Ill-formed bytes would all become U+FFFD and make different values equal.
    if (firstInvalidUTF8(text) != std::string_view::npos)
        return text;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || nfc == nullptr)
        return text;
    const icu::StringPiece piece(text.data(), static_cast<std::int32_t>(text.size()));
    if (nfc->isNormalizedUTF8(piece, status) || U_FAILURE(status))
        return text;
    status = U_ZERO_ERROR;
    scratch.clear();
    icu::StringByteSink<std::string> sink(&scratch);
    nfc->normalizeUTF8(0, piece, sink, nullptr, status);
    return U_FAILURE(status) ? text : std::string_view(scratch);
}

ReplacementDrawer::ReplacementDrawer(RandomSource& random, bool keepSpecialCharacters)
    : random_(random), keepSpecialCharacters_(keepSpecialCharacters) {}

ReplacementDrawer::~ReplacementDrawer() {
    if (breaker_ != nullptr)
        ubrk_close(breaker_);
}

void ReplacementDrawer::refillPool() {
    random_.fill(pool_);
    poolNext_ = 0;
}

char ReplacementDrawer::drawCharacter() {
    for (;;) {
        if (poolNext_ == pool_.size())
            refillPool();
        std::uint8_t index = 0;
        if (uniformIndex<std::uint8_t, std::uint16_t>(pool_[poolNext_++], 62, index))
            return kReplacementAlphabet[index];
    }
}

// Appends `count` characters drawn from the alphabet: the same draw as drawCharacter, eight
// bytes at a time where none of them is rejected.
void ReplacementDrawer::appendDrawn(std::string& out, std::size_t count) {
    const std::size_t start = out.size();
    // The callback may be offered more room than asked for; the size is what it returns.
    out.resize_and_overwrite(start + count,
                             [size = start + count](char*, std::size_t) { return size; });
    char* target = out.data() + start;
    const std::uint8_t* next = pool_.data() + poolNext_;
    const std::uint8_t* const end = pool_.data() + pool_.size();
    std::size_t i = 0;
    while (i < count) {
        if (next == end) {
            refillPool();
            next = pool_.data();
        }
        while (count - i >= 8 && end - next >= 8) {
            std::uint64_t word = 0;
            for (int k = 0; k < 8; ++k)
                word |=
                    static_cast<std::uint64_t>(static_cast<unsigned char>(kDrawTable[next[k]]))
                    << (8 * k);
            next += 8;
            if (!hasZeroByte(word)) {
                std::memcpy(target + i, &word, sizeof word);
                i += 8;
                continue;
            }
            for (int k = 0; k < 8; ++k) {
                const char c = static_cast<char>(word >> (8 * k));
                target[i] = c;
                i += c != 0 ? 1 : 0;
            }
        }
        // Each byte gives at most one character, so this many need no further check.
        const std::size_t take =
            std::min<std::size_t>(static_cast<std::size_t>(end - next), count - i);
        for (std::size_t j = 0; j < take && i < count; ++j) {
            const char c = kDrawTable[next[j]];
            target[i] = c;
            i += c != 0 ? 1 : 0;
        }
        next += take;
    }
    poolNext_ = static_cast<std::size_t>(next - pool_.data());
}

// One character [begin, end) of `value` into `out`; true when it was drawn.
bool ReplacementDrawer::replaceCharacter(std::string_view value, std::size_t begin,
                                         std::size_t end, std::int32_t first, std::string& out) {
    if (!keepSpecialCharacters_ || isLetterOrNumber(first)) {
        out.push_back(drawCharacter());
        return true;
    }
    out.append(value.substr(begin, end - begin));
    return false;
}

// A fresh random text with as many characters as `value`, into `out`. Returns the number
// of characters drawn (the others were kept).
std::size_t ReplacementDrawer::randomReplacement(std::string_view value, std::string& out) {
    out.clear();
    if (!keepSpecialCharacters_ && isASCII(value) &&
        value.find('\r') == std::string_view::npos) {
        appendDrawn(out, value.size());  // one character per byte
        return value.size();
    }
    std::size_t drawn = 0;
    if (isSimpleText(value)) {
        const auto* p = reinterpret_cast<const unsigned char*>(value.data());
        const std::size_t n = value.size();
        if (!keepSpecialCharacters_) {
            // Only the number of characters matters (the same walk as below).
            std::size_t characters = 0;
            for (std::size_t i = 0; i < n; ++characters) {
                const bool pair = i + 1 < n && ((p[i] >= 0xC2 && (p[i + 1] & 0xC0) == 0x80) ||
                                                (p[i] == '\r' && p[i + 1] == '\n'));
                i += pair ? 2 : 1;
            }
            appendDrawn(out, characters);
            return characters;
        }
        for (std::size_t i = 0; i < n;) {
            std::size_t length = 1;
            UChar32 first = p[i];
            if (p[i] >= 0x80) {
                if (p[i] >= 0xC2 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
                    first = ((p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F);
                    length = 2;
                } else {
                    first = -1;  // an ill-formed byte is a character of its own
                }
            } else if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') {
                length = 2;
            }
            drawn += replaceCharacter(value, i, i + length, first, out) ? 1 : 0;
            i += length;
        }
        return drawn;
    }
    UErrorCode status = U_ZERO_ERROR;
    if (breaker_ == nullptr)
        breaker_ = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, value.data(), static_cast<std::int64_t>(value.size()), &status);
    ubrk_setUText(breaker_, &text, &status);
    if (U_FAILURE(status)) {
        // Without ICU's data every scalar counts as a character; still same-length output.
        drawn = fallbackByScalars(value, out);
    } else {
        std::int32_t begin = ubrk_first(breaker_);
        for (std::int32_t end = ubrk_next(breaker_); end != UBRK_DONE;
             begin = end, end = ubrk_next(breaker_)) {
            std::int32_t at = begin;
            UChar32 first = 0;
            U8_NEXT(reinterpret_cast<const std::uint8_t*>(value.data()), at,
                    static_cast<std::int32_t>(value.size()), first);
            drawn += replaceCharacter(value, static_cast<std::size_t>(begin),
                                      static_cast<std::size_t>(end), first, out)
                         ? 1
                         : 0;
        }
    }
    utext_close(&text);
    return drawn;
}

std::size_t ReplacementDrawer::fallbackByScalars(std::string_view value, std::string& out) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(value.data());
    const auto n = static_cast<std::int32_t>(value.size());
    std::size_t drawn = 0;
    for (std::int32_t i = 0; i < n;) {
        const std::int32_t begin = i;
        UChar32 c = 0;
        U8_NEXT(p, i, n, c);
        drawn += replaceCharacter(value, static_cast<std::size_t>(begin),
                                  static_cast<std::size_t>(i), c, out)
                     ? 1
                     : 0;
    }
    return drawn;
}


}  // namespace sw::internal
