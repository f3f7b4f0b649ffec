#include "core/internal/replacement_drafter.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "core/internal/utf8.h"

#if defined(__x86_64__) && defined(__SSE2__)
#include <immintrin.h>
#define SW_X86_VECTORS 1
#endif

namespace sw::internal {

namespace {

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

// The library's NFC normaliser, shared by every drafter; null when its data is missing. The
// library makes it thread-safely, but in code the thread checker cannot see into: fetched once
// under a static's guard, its hand-over to drafters on other threads is visible to the checker.
const icu::Normalizer2* nfcInstance() {
    static const icu::Normalizer2* const instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        return U_FAILURE(status) ? nullptr : nfc;
    }();
    return instance;
}

std::atomic<VectorLevel> vectorLimit{VectorLevel::avx512};

#if defined(SW_X86_VECTORS)

// The widest vector code this processor runs: the 64-byte kernels below need AVX-512 with
// byte compress and two-table byte permutes. Found once, when the library is loaded.
VectorLevel processorLevel() noexcept {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi") &&
        __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2"))
        return VectorLevel::avx512;
    return __builtin_cpu_supports("ssse3") ? VectorLevel::ssse3 : VectorLevel::portable;
}
const VectorLevel kProcessorLevel = processorLevel();

bool uses(VectorLevel level) noexcept {
    return kProcessorLevel >= level && vectorLimit.load(std::memory_order_relaxed) >= level;
}
bool hasSSSE3() noexcept {
    return uses(VectorLevel::ssse3);
}
bool hasAVX512Draw() noexcept {
    return uses(VectorLevel::avx512);
}

#endif

bool hasZeroByte(std::uint64_t word) {
    return ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
}

#if defined(SW_X86_VECTORS)
// A text of at most 64 bytes with one masked load and three compares.
__attribute__((target("avx512f,avx512bw"))) TextBytes textBytesWide(
    std::string_view text) noexcept {
    const __mmask64 loaded = text.size() == 64 ? ~__mmask64{0} : (__mmask64{1} << text.size()) - 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(loaded, text.data());
    const __mmask64 combining =
        _mm512_cmpge_epu8_mask(bytes, _mm512_set1_epi8(static_cast<char>(kFirstCombiningLead)));
    const __mmask64 other =
        _mm512_movepi8_mask(bytes) | _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'));
    return {.combining = combining != 0, .nonASCIIOrCR = other != 0};
}
#endif

// Reads the text in words of eight bytes, the last one overlapping the one before and short
// texts as one word, so the usual short values cost no loop over single bytes (whose varying
// lengths the branch predictor cannot follow).
TextBytes textBytes(std::string_view text) noexcept {
#if defined(SW_X86_VECTORS)
    if (text.size() <= 64 && hasAVX512Draw())
        return textBytesWide(text);
#endif
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    // A byte's low seven bits plus 0x34 reach 0x80 exactly when they are 0x4C or more; with the
    // byte's own high bit that means 0xCC or more. No carry crosses into the next byte.
    constexpr std::uint64_t kAdd = 0x3434343434343434ull;
    static_assert(0x80 - (kFirstCombiningLead & 0x7F) == (kAdd & 0xFF));
    constexpr std::uint64_t kCR = 0x0D0D0D0D0D0D0D0Dull;
    const char* p = text.data();
    const std::size_t n = text.size();
    std::uint64_t combining = 0;
    std::uint64_t high = 0;
    std::uint64_t cr = 0;
    // Bytes a word does not cover are zero: neither high, nor CR, nor 0xCC.
    auto add = [&](std::uint64_t word) {
        combining |= ((word & kLow7) + kAdd) & word & kHigh;
        high |= word & kHigh;
        const std::uint64_t other = word ^ kCR;  // a zero byte where the text has CR
        cr |= (other - 0x0101010101010101ull) & ~other & kHigh;
    };
    auto load = [](const char* at, auto word) {
        std::memcpy(&word, at, sizeof word);
        return static_cast<std::uint64_t>(word);
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            add(load(p + i, std::uint64_t{}));
        add(load(p + n - 8, std::uint64_t{}));
    } else if (n >= 4) {
        add(load(p, std::uint32_t{}));
        add(load(p + n - 4, std::uint32_t{}));
    } else if (n > 0) {
        add(static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
    }
    return {.combining = combining != 0, .nonASCIIOrCR = (high | cr) != 0};
}

// True when no byte is 0xCC or above.
bool isSimpleText(std::string_view text) {
    return !textBytes(text).combining;
}

// The alphabet character each random byte draws, 0 for the bytes the draw rejects (see
// uniformIndex): 248 of the 256 values are accepted, each character by exactly four of them.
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
        const char c = kDrawTable[*bytes.next++];
        if (c != 0)
            return c;
    }
}

#if defined(SW_X86_VECTORS)

// For each mask of accepted bytes in eight: the shuffle that moves them to the front, in order.
struct PackTable {
    std::array<std::array<std::uint8_t, 8>, 256> shuffle{};
    std::array<std::uint8_t, 256> count{};
};
constexpr PackTable kPack = [] {
    PackTable table;
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::uint8_t n = 0;
        for (std::uint8_t bit = 0; bit < 8; ++bit)
            if ((mask >> bit & 1) != 0)
                table.shuffle[mask][n++] = bit;
        for (std::uint8_t k = n; k < 8; ++k)
            table.shuffle[mask][k] = 0x80;  // zero; written past the characters and overwritten
        table.count[mask] = n;
    }
    return table;
}();

// Draws from blocks of sixteen bytes while at least sixteen characters are still wanted and
// sixteen bytes are there: the same characters as kDrawTable, computed side by side, the
// rejected bytes squeezed out. Returns the number of characters written to `target`, each
// block writing at most sixteen; `next` is left after the bytes used.
__attribute__((target("ssse3"))) std::size_t drawBlocks(char* target, std::size_t count,
                                                        const std::uint8_t*& next,
                                                        const std::uint8_t* end) noexcept {
    const __m128i zero = _mm_setzero_si128();
    const __m128i times = _mm_set1_epi16(62);
    const __m128i lowByte = _mm_set1_epi16(0xFF);
    const __m128i threshold = _mm_set1_epi8(static_cast<char>(256 % 62 - 1));
    std::size_t i = 0;
    while (count - i >= 16 && end - next >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(next));
        next += 16;
        // Each byte times 62: the high byte is the index, a low byte below 256 % 62 rejects.
        const __m128i low = _mm_mullo_epi16(_mm_unpacklo_epi8(bytes, zero), times);
        const __m128i high = _mm_mullo_epi16(_mm_unpackhi_epi8(bytes, zero), times);
        const __m128i index = _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
        const __m128i rest =
            _mm_packus_epi16(_mm_and_si128(low, lowByte), _mm_and_si128(high, lowByte));
        const __m128i rejected = _mm_cmpeq_epi8(_mm_min_epu8(rest, threshold), rest);
        // 0..25 "A".."Z", 26..51 "a".."z", 52..61 "0".."9".
        __m128i c = _mm_add_epi8(index, _mm_set1_epi8('A'));
        c = _mm_add_epi8(c, _mm_and_si128(_mm_cmpgt_epi8(index, _mm_set1_epi8(25)),
                                          _mm_set1_epi8('a' - 'A' - 26)));
        c = _mm_add_epi8(c, _mm_and_si128(_mm_cmpgt_epi8(index, _mm_set1_epi8(51)),
                                          _mm_set1_epi8(static_cast<char>('0' - 'a' - 26))));
        const auto accepted = static_cast<unsigned>(~_mm_movemask_epi8(rejected)) & 0xFFFF;
        if (accepted == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), c);
            i += 16;
            continue;
        }
        // At most sixteen characters wanted are written, so the eight-byte stores stay inside.
        const unsigned first = accepted & 0xFF;
        const unsigned second = accepted >> 8;
        const __m128i firstPacked = _mm_shuffle_epi8(
            c, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPack.shuffle[first].data())));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + i), firstPacked);
        i += kPack.count[first];
        const __m128i secondPacked = _mm_shuffle_epi8(
            _mm_srli_si128(c, 8),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPack.shuffle[second].data())));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + i), secondPacked);
        i += kPack.count[second];
    }
    return i;
}

// Draws up to `count` characters from the bytes [next, end), 64 bytes at a time: each byte is
// looked up in kDrawTable (two two-table permutes, chosen by the byte's high bit), and the
// accepted ones are compressed to the front. Uses up exactly the bytes the one-byte draw would:
// after the last character wanted, nothing more. Returns the number written to `target`.
__attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi2,popcnt"))) std::size_t drawWide(
    char* target, std::size_t count, const std::uint8_t*& next, const std::uint8_t* end) noexcept {
    const char* table = kDrawTable.data();
    const __m512i t0 = _mm512_loadu_si512(table);
    const __m512i t1 = _mm512_loadu_si512(table + 64);
    const __m512i t2 = _mm512_loadu_si512(table + 128);
    const __m512i t3 = _mm512_loadu_si512(table + 192);
    std::size_t i = 0;
    while (i < count && next < end) {
        const auto available = std::min<std::size_t>(64, static_cast<std::size_t>(end - next));
        const __mmask64 loaded = available == 64 ? ~__mmask64{0} : (__mmask64{1} << available) - 1;
        const __m512i bytes = _mm512_maskz_loadu_epi8(loaded, next);
        const __m512i lowHalf = _mm512_permutex2var_epi8(t0, bytes, t1);
        const __m512i highHalf = _mm512_permutex2var_epi8(t2, bytes, t3);
        const __m512i c = _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), lowHalf, highHalf);
        const __mmask64 accepted = _mm512_test_epi8_mask(c, c) & loaded;
        const auto found = static_cast<std::size_t>(__builtin_popcountll(accepted));
        const std::size_t take = std::min(found, count - i);
        const __mmask64 stored = take == 64 ? ~__mmask64{0} : (__mmask64{1} << take) - 1;
        _mm512_mask_storeu_epi8(target + i, stored, _mm512_maskz_compress_epi8(accepted, c));
        i += take;
        if (i < count) {
            next += available;
        } else {
            // Up to and including the byte of the last character taken.
            const std::uint64_t last = _pdep_u64(std::uint64_t{1} << (take - 1), accepted);
            next += static_cast<std::size_t>(__builtin_ctzll(last)) + 1;
        }
    }
    return i;
}

#endif

// Writes `count` characters drawn from the alphabet to `target`: the same draw as
// drawCharacter, many bytes at a time.
void drawInto(char* target, std::size_t count, DrawBytes& bytes) {
    std::size_t i = 0;
    while (i < count) {
        if (bytes.next == bytes.end)
            bytes.refill();
        const std::uint8_t* next = bytes.next;
        const std::uint8_t* const end = bytes.end;
#if defined(SW_X86_VECTORS)
        if (hasAVX512Draw()) {
            i += drawWide(target + i, count - i, next, end);
            bytes.next = next;
            continue;
        }
        if (count - i >= 16 && hasSSSE3())
            i += drawBlocks(target + i, count - i, next, end);
#endif
        while (count - i >= 8 && end - next >= 8) {
            std::uint64_t word = 0;
            for (int k = 0; k < 8; ++k)
                word |= static_cast<std::uint64_t>(static_cast<unsigned char>(kDrawTable[next[k]]))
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
        bytes.next = next + take;
    }
}

// Appends `count` characters drawn as drawInto does.
void appendDrawn(std::string& out, std::size_t count, DrawBytes& bytes) {
    const std::size_t start = out.size();
    // The callback may be offered more room than asked for; the size is what it returns.
    out.resize_and_overwrite(start + count,
                             [size = start + count](char*, std::size_t) { return size; });
    drawInto(out.data() + start, count, bytes);
}

// The number of characters of a text without bytes from 0xCC up (see randomReplacement).
std::size_t simpleCharacterCount(std::string_view text) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t characters = 0;
    for (std::size_t i = 0; i < n; ++characters) {
        const bool pair = i + 1 < n && ((p[i] >= 0xC2 && (p[i + 1] & 0xC0) == 0x80) ||
                                        (p[i] == '\r' && p[i + 1] == '\n'));
        i += pair ? 2 : 1;
    }
    return characters;
}

// The stream of one value (see ValueKeystream), starting with `blocks` blocks already made;
// more are made into `more` (ValueBytes::kMoreSize bytes) when those run out.
class ValueBytes final : public DrawBytes {
  public:
    static constexpr std::size_t kMoreBlocks = 64;
    static constexpr std::size_t kMoreSize = kMoreBlocks * ValueKeystream::kBlockSize;

    ValueBytes(ValueKeystream& keystream, const TextHash& id, const std::uint8_t* made,
               std::size_t blocks, std::uint8_t* more)
        : keystream_(keystream), id_(id), nextBlock_(blocks), more_(more) {
        next = made;
        end = made + blocks * ValueKeystream::kBlockSize;
    }
    void refill() override {
        std::array<std::uint8_t, kMoreSize> counters;
        ValueKeystream::counterBlocks(id_, nextBlock_, kMoreBlocks, counters.data());
        keystream_.encrypt(counters.data(), more_, kMoreSize);
        nextBlock_ += kMoreBlocks;
        next = more_;
        end = more_ + kMoreSize;
    }

  private:
    ValueKeystream& keystream_;
    TextHash id_;
    std::uint64_t nextBlock_;
    std::uint8_t* more_;
};

// Stream blocks made ahead for a value of `size` bytes: it draws at most one character per
// byte, and 248 of 256 bytes are accepted; running short only costs a refill.
std::size_t streamBlocksFor(std::size_t size) {
    return std::min<std::size_t>((size + size / 8) / ValueKeystream::kBlockSize + 1, 4096);
}

}  // namespace

void limitVectorLevel(VectorLevel level) noexcept {
    vectorLimit.store(level, std::memory_order_relaxed);
}

// First candidates of values seen lately, by the values' own bytes: names and other repeating
// values are drawn once per drafter instead of once per cell, and a value found here needs
// neither its canonical form nor its hash. Only values that are their own canonical form are
// kept, so another spelling of one never matches (its kept special characters would differ).
// A value's entry survives a few others wanting its place while it is being hit, so a column of
// ever new values (mail addresses) does not push out the names.
struct alignas(64) ReplacementDrafter::CachedCandidate {
    static constexpr std::size_t kCapacity = 24;  // bytes of the value, and of the candidate
    static constexpr std::uint8_t kEmpty = 0xFF;
    static constexpr std::uint8_t kMaxCredit = 3;
    std::uint32_t owner = 0;
    std::uint32_t formTag = 0;
    std::uint8_t valueSize = kEmpty;
    std::uint8_t candidateSize = 0;
    bool isShort = false;
    bool equalsValue = false;
    std::uint8_t credit = 0;  // hits not yet used up by others wanting the place
    char value[kCapacity] = {};
    char candidate[kCapacity] = {};
};

static constexpr std::size_t kCacheEntries = 1024;
static constexpr std::size_t kArenaSlack = 64;
static constexpr std::size_t kSeenOnceEntries = 4 * kCacheEntries;

namespace {

// Where a value of at most CachedCandidate::kCapacity bytes is looked for in the cache: a
// quick hash of its bytes, seeded per anonymizer so no input can crowd one place on purpose.
std::size_t cacheSlot(std::string_view text, const TextHashSeeds& seeds) noexcept {
    const char* p = text.data();
    const std::size_t n = text.size();
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n >= 8) {
        a = detail::load64(p);
        b = detail::load64(p + n - 8) ^ (n > 16 ? detail::load64(p + 8) : 0);
    } else if (n >= 4) {
        a = detail::load32(p) << 32 | detail::load32(p + n - 4);
    } else if (n > 0) {
        a = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
            static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
            static_cast<unsigned char>(p[n - 1]);
    }
    const std::uint64_t mixed = detail::fold(a ^ seeds.k[0], b ^ seeds.k[1] ^ n);
    return static_cast<std::size_t>(mixed % kCacheEntries);
}

// Whether `text` (at most CachedCandidate::kCapacity bytes) equals the `size` bytes at `kept`.
bool sameShortText(std::string_view text, const char* kept, std::size_t size) noexcept {
    if (text.size() != size)
        return false;
    const char* p = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        return detail::load64(p) == detail::load64(kept) &&
               detail::load64(p + n - 8) == detail::load64(kept + n - 8) &&
               (n <= 16 || detail::load64(p + 8) == detail::load64(kept + 8));
    }
    if (n >= 4)
        return detail::load32(p) == detail::load32(kept) &&
               detail::load32(p + n - 4) == detail::load32(kept + n - 4);
    return std::memcmp(p, kept, n) == 0;
}

}  // namespace

// A value being drafted.
struct ReplacementDrafter::Work {
    std::size_t slot = 0;    // its place in the cache; kCacheEntries when too long for it
    std::size_t offset = 0;  // of the candidate in the arena
    // Set for values not found in the cache only:
    std::string_view key;        // the value's canonical form
    TextHash keyHash;            // the hash of `key`
    TextBytes kind;              // what the value's bytes hold
    std::size_t firstBlock = 0;  // of its stream blocks among those of all values
    std::size_t blocks = 0;
};

ReplacementDrafter::ReplacementDrafter(const AnonymizerOptions& options, const TextHashSeeds& seeds,
                                       const ValueKeystream* keystream)
    : options_(options), seeds_(seeds), moreStream_(ValueBytes::kMoreSize) {
    static_assert(sizeof(CachedCandidate) == 64);
    if (keystream != nullptr)
        keystream_.emplace(*keystream);
}

ReplacementDrafter::ReplacementDrafter(const ReplacementDrafter& other)
    : ReplacementDrafter(other.options_, other.seeds_,
                         other.keystream_ ? &*other.keystream_ : nullptr) {}

ReplacementDrafter::~ReplacementDrafter() {
    if (breaker_ != nullptr)
        ubrk_close(breaker_);
}

// One character [begin, end) of `value` into `out`; true when it was drawn.
bool ReplacementDrafter::replaceCharacter(std::string_view value, std::size_t begin,
                                          std::size_t end, std::int32_t first, std::string& out,
                                          DrawBytes& bytes) {
    if (!options_.keepSpecialCharacters || isLetterOrNumber(first)) {
        out.push_back(drawCharacter(bytes));
        return true;
    }
    out.append(value.substr(begin, end - begin));
    return false;
}

std::size_t ReplacementDrafter::randomReplacement(std::string_view value, std::string& out,
                                                  DrawBytes& bytes) {
    return randomReplacement(value, textBytes(value), out, bytes);
}

std::optional<std::size_t> ReplacementDrafter::plainDrawCount(std::string_view value,
                                                              TextBytes kind) const noexcept {
    if (options_.keepSpecialCharacters || kind.combining)
        return std::nullopt;
    // One character per byte, or per scalar and CR LF (the same walk as randomReplacement's).
    return kind.nonASCIIOrCR ? simpleCharacterCount(value) : value.size();
}

std::size_t ReplacementDrafter::randomReplacement(std::string_view value, TextBytes kind,
                                                  std::string& out, DrawBytes& bytes) {
    if (const std::optional<std::size_t> count = plainDrawCount(value, kind)) {
        appendDrawn(out, *count, bytes);
        return *count;
    }
    std::size_t drawn = 0;
    if (!kind.combining) {
        const auto* p = reinterpret_cast<const unsigned char*>(value.data());
        const std::size_t n = value.size();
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
            drawn += replaceCharacter(value, i, i + length, first, out, bytes) ? 1 : 0;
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
        drawn = fallbackByScalars(value, out, bytes);
    } else {
        std::int32_t begin = ubrk_first(breaker_);
        for (std::int32_t end = ubrk_next(breaker_); end != UBRK_DONE;
             begin = end, end = ubrk_next(breaker_)) {
            std::int32_t at = begin;
            UChar32 first = 0;
            U8_NEXT(reinterpret_cast<const std::uint8_t*>(value.data()), at,
                    static_cast<std::int32_t>(value.size()), first);
            drawn += replaceCharacter(value, static_cast<std::size_t>(begin),
                                      static_cast<std::size_t>(end), first, out, bytes)
                         ? 1
                         : 0;
        }
    }
    utext_close(&text);
    return drawn;
}

std::size_t ReplacementDrafter::fallbackByScalars(std::string_view value, std::string& out,
                                                  DrawBytes& bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(value.data());
    const auto n = static_cast<std::int32_t>(value.size());
    std::size_t drawn = 0;
    for (std::int32_t i = 0; i < n;) {
        const std::int32_t begin = i;
        UChar32 c = 0;
        U8_NEXT(p, i, n, c);
        drawn += replaceCharacter(value, static_cast<std::size_t>(begin),
                                  static_cast<std::size_t>(i), c, out, bytes)
                     ? 1
                     : 0;
    }
    return drawn;
}

std::string_view ReplacementDrafter::normalized(std::string_view text, std::string& scratch) {
    if (isSimpleText(text))
        return text;
    // Ill-formed bytes would all become U+FFFD and make different values equal.
    if (firstInvalidUTF8(text) != std::string_view::npos)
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

namespace {

// Makes `arena` (its old contents are not kept) hold a draft of every value: each goes where
// its value would be if the values lay back to back, since a draft has no more bytes than its
// value. The room beyond lets short copies write whole words.
void prepareArena(std::span<const std::string_view> values, std::string& arena) {
    std::size_t room = kArenaSlack;
    for (const std::string_view value : values)
        room += value.size();
    arena.resize_and_overwrite(room, [](char*, std::size_t n) { return n; });
}

}  // namespace

void ReplacementDrafter::draftFirstCandidates(std::span<const std::string_view> values,
                                              std::span<Draft> drafts, std::string& arena) {
    // A few hundred values at a time keep the working data in the core's own caches.
    constexpr std::size_t kSlice = 512;
    if (cache_.empty()) {
        cache_.resize(kCacheEntries);
        seenOnce_.resize(kSeenOnceEntries);
    }
    prepareArena(values, arena);
    std::size_t used = 0;
    for (std::size_t begin = 0; begin < values.size(); begin += kSlice) {
        const std::size_t size = std::min(kSlice, values.size() - begin);
        draftSlice(values.subspan(begin, size), drafts.subspan(begin, size), arena, used);
    }
    arena.resize(used);
}

std::size_t ReplacementDrafter::replaceInto(std::string_view value, TextBytes kind, char* out,
                                            std::uint32_t& size, DrawBytes& bytes) {
    if (const std::optional<std::size_t> count = plainDrawCount(value, kind)) {
        drawInto(out, *count, bytes);
        size = static_cast<std::uint32_t>(*count);
        return *count;
    }
    candidateScratch_.clear();
    const std::size_t drawn = randomReplacement(value, kind, candidateScratch_, bytes);
    // Every character is replaced by one byte or kept with its own bytes.
    if (candidateScratch_.size() > value.size())
        std::abort();
    std::memcpy(out, candidateScratch_.data(), candidateScratch_.size());
    size = static_cast<std::uint32_t>(candidateScratch_.size());
    return drawn;
}

void ReplacementDrafter::draftRandom(std::span<const std::string_view> values,
                                     std::span<Draft> drafts, std::string& arena,
                                     DrawBytes& bytes) {
    prepareArena(values, arena);
    std::size_t used = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        replaceInto(values[k], textBytes(values[k]), arena.data() + used, drafts[k].candidateSize,
                    bytes);
        used += values[k].size();
    }
    arena.resize(used);
}

void ReplacementDrafter::draftSlice(std::span<const std::string_view> values,
                                    std::span<Draft> drafts, std::string& arena,
                                    std::size_t& used) {
    constexpr std::size_t kBlock = ValueKeystream::kBlockSize;
    rare_.clear();
    fresh_.clear();
    work_.resize(values.size());
    // The canonical form of `text`, kept in rare_ when it is not `text` itself.
    auto canonical = [&](std::string_view text) {
        const std::string_view form = normalized(text, scratch_);
        return form.data() == text.data() ? form : std::string_view(rare_.emplace_back(form));
    };
    // Where each value would be in the cache, and the entries read before they are compared,
    // without branching on them, so their misses overlap. The values' bytes are mostly not in
    // the processor's caches either: the loop asks for them a few values ahead.
    constexpr std::size_t kAhead = 8;
    // A value may reach into the next cache line: both are asked for.
    auto prefetch = [](std::string_view value) {
        __builtin_prefetch(value.data());
        __builtin_prefetch(value.data() + value.size());
    };
    for (std::size_t k = 0; k < std::min(kAhead, values.size()); ++k)
        prefetch(values[k]);
    std::uint64_t fetched = 0;
    std::size_t mostBlocks = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k + kAhead < values.size())
            prefetch(values[k + kAhead]);
        Work& w = work_[k];
        const bool fits = values[k].size() <= CachedCandidate::kCapacity;
        w.slot = fits ? cacheSlot(values[k], seeds_) : kCacheEntries;
        fetched += fits ? cache_[w.slot].valueSize : 0;
        mostBlocks += streamBlocksFor(values[k].size());
    }
    asm volatile("" : : "r"(fetched));
    // Only grown, so the buffers are not filled with zeros again for every slice.
    if (counters_.size() < mostBlocks * kBlock) {
        counters_.resize(mostBlocks * kBlock);
        stream_.resize(mostBlocks * kBlock);
    }
    // Cached values are done here, with their candidates copied; the others only get their
    // stream blocks ready, and are drawn below in one go.
    static_assert(kArenaSlack >= CachedCandidate::kCapacity);
    std::size_t blocks = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        Work& w = work_[k];
        Draft& d = drafts[k];
        w.offset = used;
        used += values[k].size();
        if (w.slot != kCacheEntries) {
            CachedCandidate& cached = cache_[w.slot];
            if (sameShortText(values[k], cached.value, cached.valueSize)) {
                d.owner = cached.owner;
                d.candidateSize = cached.candidateSize;
                d.formTag = cached.formTag;
                d.isShort = cached.isShort;
                d.equalsValue = cached.equalsValue;
                d.cached = true;
                // A whole entry's worth: what lies beyond the candidate is overwritten by the
                // candidates after it, or is room to spare.
                std::memcpy(arena.data() + w.offset, cached.candidate, CachedCandidate::kCapacity);
                cached.credit =
                    std::min<std::uint8_t>(cached.credit + 1, CachedCandidate::kMaxCredit);
                continue;
            }
        }
        fresh_.push_back(static_cast<std::uint32_t>(k));
        w.firstBlock = blocks;
        // Text without bytes from 0xCC up is its own canonical form (see normalized).
        w.kind = textBytes(values[k]);
        w.key = w.kind.combining ? canonical(values[k]) : values[k];
        w.keyHash = hashOf(w.key);
        d.owner = ownerOf(w.keyHash);
        w.blocks = streamBlocksFor(values[k].size());
        ValueKeystream::counterBlocks(w.keyHash, 0, w.blocks, counters_.data() + blocks * kBlock);
        blocks += w.blocks;
    }
    keystream_->encrypt(counters_.data(), stream_.data(), blocks * kBlock);
    for (const std::uint32_t k : fresh_) {
        const Work& w = work_[k];
        Draft& d = drafts[k];
        char* out = arena.data() + w.offset;
        ValueBytes bytes(*keystream_, w.keyHash, stream_.data() + w.firstBlock * kBlock, w.blocks,
                         moreStream_.data());
        const std::size_t drawn = replaceInto(values[k], w.kind, out, d.candidateSize, bytes);
        const std::string_view candidate(out, d.candidateSize);
        // Without kept characters a candidate is letters and digits only: its own form.
        const std::string_view form =
            options_.keepSpecialCharacters ? canonical(candidate) : candidate;
        d.isShort = drawn < kUniqueDraws;
        d.cached = false;
        d.formTag = d.isShort ? static_cast<std::uint32_t>(hashOf(form).low >> 32) : 0;
        // Almost always the first byte differs already; the library compare is kept for the rest.
        d.equalsValue = form.size() == w.key.size() &&
                        (form.empty() || (form.front() == w.key.front() && form == w.key));
    }
    // Remembered once all candidates are in the arena, so the cached ones were still there.
    for (const std::uint32_t k : fresh_) {
        const Work& w = work_[k];
        const Draft& d = drafts[k];
        if (w.slot == kCacheEntries || w.key.data() != values[k].data() ||
            d.candidateSize > CachedCandidate::kCapacity)
            continue;
        // Kept only when it comes a second time: most values that come once (numbers, mail
        // addresses) never come again, and would cost the look into their place for nothing.
        std::uint32_t& seen = seenOnce_[(w.keyHash.low >> 32) % kSeenOnceEntries];
        const std::uint32_t print = static_cast<std::uint32_t>(w.keyHash.high) | 1;
        if (seen != print) {
            seen = print;
            continue;
        }
        CachedCandidate& entry = cache_[w.slot];
        if (entry.credit > 0) {
            --entry.credit;
            continue;
        }
        entry.owner = d.owner;
        entry.formTag = d.formTag;
        entry.isShort = d.isShort;
        entry.equalsValue = d.equalsValue;
        entry.valueSize = static_cast<std::uint8_t>(values[k].size());
        entry.candidateSize = static_cast<std::uint8_t>(d.candidateSize);
        std::memcpy(entry.value, values[k].data(), values[k].size());
        std::memcpy(entry.candidate, arena.data() + w.offset, d.candidateSize);
    }
}

}  // namespace sw::internal
