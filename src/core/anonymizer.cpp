#include "core/anonymizer.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <array>
#include <functional>
#include <vector>

#include "core/internal/utf8.h"

namespace sw {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
static_assert(kAlphabet.size() == 62);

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

bool isSimpleText(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= kFirstCombiningLead)
            return false;
    return true;
}

std::uint64_t hashText(std::string_view text) {
    const std::uint64_t h = std::hash<std::string_view>{}(text);
    return h == 0 ? 1 : h;  // 0 marks an empty slot
}

// Bytes that live as long as the anonymizer, in large blocks.
class Arena {
  public:
    const char* store(std::string_view text) {
        if (text.size() > free_) {
            const std::size_t size = std::max(kBlock, text.size());
            blocks_.push_back(std::make_unique<char[]>(size));
            next_ = blocks_.back().get();
            free_ = size;
        }
        char* stored = next_;
        std::char_traits<char>::copy(stored, text.data(), text.size());
        next_ += text.size();
        free_ -= text.size();
        return stored;
    }

  private:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t free_ = 0;
};

// value -> replacement, keyed by the value's normalised form. Open addressing, linear probing.
class Mapping {
  public:
    struct Slot {
        std::uint64_t hash = 0;
        const char* key = nullptr;
        const char* value = nullptr;
        std::uint32_t keyLength = 0;
        std::uint32_t valueLength = 0;
    };

    const Slot* find(std::string_view key, std::uint64_t hash) const {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.hash == 0)
                return nullptr;
            if (slot.hash == hash && std::string_view(slot.key, slot.keyLength) == key)
                return &slot;
        }
    }

    // `key` must not be present yet. Returns the stored copy of `value`.
    const char* insert(std::string_view key, std::uint64_t hash, std::string_view value,
                       Arena& arena) {
        if ((count_ + 1) * 4 > slots_.size() * 3)
            rehash();
        Slot slot{hash, arena.store(key), arena.store(value),
                  static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(value.size())};
        place(slot);
        ++count_;
        return slot.value;
    }

  private:
    void place(const Slot& slot) {
        std::size_t i = slot.hash & mask_;
        while (slots_[i].hash != 0)
            i = (i + 1) & mask_;
        slots_[i] = slot;
    }
    void rehash() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old)
            if (slot.hash != 0)
                place(slot);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

// The replacements handed out, kept as 64-bit hashes of their normalised forms. A hash that
// matches counts as taken: two different texts with one hash would cost a needless redraw
// (odds about 1 in 2^64 / count), never a replacement handed out twice.
class HashSet {
  public:
    bool contains(std::uint64_t hash) const {
        if (slots_.empty())
            return false;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == hash)
                return true;
            if (slots_[i] == 0)
                return false;
        }
    }
    void insert(std::uint64_t hash) {
        if (contains(hash))
            return;
        if ((count_ + 1) * 4 > slots_.size() * 3) {
            std::vector<std::uint64_t> old = std::move(slots_);
            slots_.assign(std::max<std::size_t>(64, old.size() * 2), 0);
            mask_ = slots_.size() - 1;
            for (const std::uint64_t h : old)
                if (h != 0)
                    place(h);
        }
        place(hash);
        ++count_;
    }

  private:
    void place(std::uint64_t hash) {
        std::size_t i = hash & mask_;
        while (slots_[i] != 0)
            i = (i + 1) & mask_;
        slots_[i] = hash;
    }

    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace

std::string_view replacementAlphabet() noexcept {
    return kAlphabet;
}

struct Anonymizer::Impl {
    Impl(AnonymizerOptions o, RandomSource& r) : options(o), random(r) {}
    ~Impl() {
        if (breaker != nullptr)
            ubrk_close(breaker);
    }

    AnonymizerOptions options;
    RandomSource& random;
    std::int64_t replaced = 0;

    // Random bytes are fetched in blocks: one system call per character would dominate.
    std::array<std::uint8_t, 4096> pool{};
    std::size_t poolNext = pool.size();

    UBreakIterator* breaker = nullptr;
    const icu::Normalizer2* nfc = nullptr;

    Arena arena;
    Mapping mapping;
    HashSet used;

    // Reused buffers, so a replacement costs no allocation.
    std::string candidate;
    std::string keyScratch;
    std::string usedScratch;

    char drawCharacter() {
        for (;;) {
            if (poolNext == pool.size()) {
                random.fill(pool);
                poolNext = 0;
            }
            std::uint8_t index = 0;
            if (internal::uniformIndex<std::uint8_t, std::uint16_t>(pool[poolNext++], 62, index))
                return kAlphabet[index];
        }
    }

    // One character [begin, end) of `value` into `out`.
    void replaceCharacter(std::string_view value, std::size_t begin, std::size_t end, UChar32 first,
                          std::string& out) {
        if (!options.keepSpecialCharacters || isLetterOrNumber(first))
            out.push_back(drawCharacter());
        else
            out.append(value.substr(begin, end - begin));
    }

    // A fresh random text with as many characters as `value`.
    void randomReplacement(std::string_view value, std::string& out) {
        out.clear();
        if (isSimpleText(value)) {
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
                replaceCharacter(value, i, i + length, first, out);
                i += length;
            }
            return;
        }
        UErrorCode status = U_ZERO_ERROR;
        if (breaker == nullptr)
            breaker = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        UText text = UTEXT_INITIALIZER;
        utext_openUTF8(&text, value.data(), static_cast<std::int64_t>(value.size()), &status);
        ubrk_setUText(breaker, &text, &status);
        if (U_FAILURE(status)) {
            // Without ICU's data every scalar counts as a character; still same-length output.
            fallbackByScalars(value, out);
        } else {
            std::int32_t begin = ubrk_first(breaker);
            for (std::int32_t end = ubrk_next(breaker); end != UBRK_DONE;
                 begin = end, end = ubrk_next(breaker)) {
                std::int32_t at = begin;
                UChar32 first = 0;
                U8_NEXT(reinterpret_cast<const std::uint8_t*>(value.data()), at,
                        static_cast<std::int32_t>(value.size()), first);
                replaceCharacter(value, static_cast<std::size_t>(begin),
                                 static_cast<std::size_t>(end), first, out);
            }
        }
        utext_close(&text);
    }

    void fallbackByScalars(std::string_view value, std::string& out) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(value.data());
        const auto n = static_cast<std::int32_t>(value.size());
        for (std::int32_t i = 0; i < n;) {
            const std::int32_t begin = i;
            UChar32 c = 0;
            U8_NEXT(p, i, n, c);
            replaceCharacter(value, static_cast<std::size_t>(begin), static_cast<std::size_t>(i), c,
                             out);
        }
    }

    // The canonical (NFC) form of `text`: `text` itself when it already is, else `scratch`.
    std::string_view normalized(std::string_view text, std::string& scratch) {
        if (isSimpleText(text))
            return text;
        // Ill-formed bytes would all become U+FFFD and make different values equal.
        if (internal::firstInvalidUTF8(text) != std::string_view::npos)
            return text;
        UErrorCode status = U_ZERO_ERROR;
        if (nfc == nullptr)
            nfc = icu::Normalizer2::getNFCInstance(status);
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

    // The replacement of `value` (not empty); valid until the next call.
    std::string_view replacementFor(std::string_view value) {
        if (!options.consistentMapping) {
            randomReplacement(value, candidate);
            return candidate;
        }
        const std::string_view key = normalized(value, keyScratch);
        const std::uint64_t keyHash = hashText(key);
        if (const Mapping::Slot* slot = mapping.find(key, keyHash))
            return {slot->value, slot->valueLength};
        std::uint64_t usedHash = 0;
        for (int redraws = 0;; ++redraws) {
            randomReplacement(value, candidate);
            const std::string_view form = normalized(candidate, usedScratch);
            usedHash = hashText(form);
            const bool taken = used.contains(usedHash) || form == key;
            if (!taken || redraws > 24)
                break;
        }
        const char* stored = mapping.insert(key, keyHash, candidate, arena);
        used.insert(usedHash);
        return {stored, candidate.size()};
    }
};

Anonymizer::Anonymizer(AnonymizerOptions options, RandomSource& random)
    : impl_(std::make_unique<Impl>(options, random)) {}

Anonymizer::~Anonymizer() = default;

const AnonymizerOptions& Anonymizer::options() const noexcept {
    return impl_->options;
}

std::string Anonymizer::anonymizeValue(std::string_view value) {
    if (value.empty())
        return {};
    return std::string(impl_->replacementFor(value));
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    const auto width = static_cast<std::size_t>(table.columnCount());
    std::vector<std::uint8_t> chosen(width, 0);
    for (const std::size_t column : columns)
        if (column < width)
            chosen[column] = 1;

    DataTableBuilder builder;
    // Replacements are never longer than their values (one ASCII byte per character, or the
    // character itself), but a canonically equivalent earlier value may have had more bytes.
    builder.reserve(table.byteSize() + table.byteSize() / 16, table.cellCount(), table.rowCount());
    constexpr std::size_t kProgressRows = 16384;
    const std::size_t rows = table.rowCount();
    std::int64_t replaced = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t length = table.rowLength(r);
        const bool skipped = skipFirstRow && r == 0;
        for (std::size_t c = 0; c < length; ++c) {
            const std::string_view cell = table.cell(r, c);
            if (skipped || !chosen[c] || cell.empty()) {
                builder.appendCell(cell);
            } else {
                builder.appendCell(impl_->replacementFor(cell));
                ++replaced;
            }
        }
        builder.endRow();
        if (progress && r % kProgressRows == kProgressRows - 1)
            progress(static_cast<double>(r + 1) / static_cast<double>(rows));
    }
    impl_->replaced += replaced;
    if (progress)
        progress(1.0);
    return builder.build();
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, const std::set<std::size_t>& columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    const std::vector<std::size_t> list(columns.begin(), columns.end());
    return anonymizeTable(table, list, skipFirstRow, progress);
}

std::int64_t Anonymizer::replacedCount() const noexcept {
    return impl_->replaced;
}

}  // namespace sw
