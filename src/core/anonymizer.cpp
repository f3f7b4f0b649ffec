#include "core/anonymizer.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/internal/replacement_tables.h"
#include "core/internal/text_hash.h"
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
        if (internal::uniformIndex<std::uint8_t, std::uint16_t>(static_cast<std::uint8_t>(b), 62,
                                                                index))
            table[b] = kAlphabet[index];
    }
    return table;
}();

bool hasZeroByte(std::uint64_t word) {
    return ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
}

// Candidates with at least this many drawn characters are taken as unique without looking
// them up: two of them are equal with a probability of at most 62^-16 (about 2^-95), far below
// any chance of a hardware fault, so neither the lookup nor the memory for them pays off.
// Shorter candidates (names, short codes) are checked against every replacement handed out.
constexpr std::size_t kUniqueDraws = 16;

internal::TextHashSeeds randomSeeds() {
    internal::TextHashSeeds seeds;
    std::uint8_t bytes[sizeof seeds.k];
    systemRandomSource().fill(bytes);
    std::memcpy(seeds.k, bytes, sizeof bytes);
    return seeds;
}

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
    std::array<std::uint8_t, 16384> pool{};
    std::size_t poolNext = pool.size();

    UBreakIterator* breaker = nullptr;
    const icu::Normalizer2* nfc = nullptr;

    // Consistent mapping: which values have a replacement and where its text lies. The texts of
    // a table run are the ones written into its output, so they are not stored twice; that
    // output is kept (a shared, immutable table) as store 1, 2, ... for later lookups.
    internal::TextHashSeeds seeds = randomSeeds();
    internal::ReplacementIndex mapping;
    internal::HashSet used;
    std::string ownStore;                // store 0: replacements made outside a table run
    std::vector<std::string> longTexts;  // store 0 texts too long for a location
    std::vector<DataTable> outputs;      // store k + 1 = outputs[k]
    std::size_t runStore = 0;            // the store of the table run under way, 0 if none
    std::string_view runOutput;          // its text so far (updated by the run)
    bool runLocated = false;             // whether a location points into that run's output

    // Reused buffers, so a replacement costs no allocation.
    std::string candidate;
    std::string keyScratch;
    std::string usedScratch;

    void refillPool() {
        random.fill(pool);
        poolNext = 0;
    }

    char drawCharacter() {
        for (;;) {
            if (poolNext == pool.size())
                refillPool();
            std::uint8_t index = 0;
            if (internal::uniformIndex<std::uint8_t, std::uint16_t>(pool[poolNext++], 62, index))
                return kAlphabet[index];
        }
    }

    // Appends `count` characters drawn from the alphabet: the same draw as drawCharacter, eight
    // bytes at a time where none of them is rejected.
    void appendDrawn(std::string& out, std::size_t count) {
        const std::size_t start = out.size();
        // The callback may be offered more room than asked for; the size is what it returns.
        out.resize_and_overwrite(start + count,
                                 [size = start + count](char*, std::size_t) { return size; });
        char* target = out.data() + start;
        const std::uint8_t* next = pool.data() + poolNext;
        const std::uint8_t* const end = pool.data() + pool.size();
        std::size_t i = 0;
        while (i < count) {
            if (next == end) {
                refillPool();
                next = pool.data();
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
        poolNext = static_cast<std::size_t>(next - pool.data());
    }

    // One character [begin, end) of `value` into `out`; true when it was drawn.
    bool replaceCharacter(std::string_view value, std::size_t begin, std::size_t end, UChar32 first,
                          std::string& out) {
        if (!options.keepSpecialCharacters || isLetterOrNumber(first)) {
            out.push_back(drawCharacter());
            return true;
        }
        out.append(value.substr(begin, end - begin));
        return false;
    }

    // A fresh random text with as many characters as `value`, into `out`. Returns the number
    // of characters drawn (the others were kept).
    std::size_t randomReplacement(std::string_view value, std::string& out) {
        out.clear();
        if (!options.keepSpecialCharacters && internal::isASCII(value) &&
            value.find('\r') == std::string_view::npos) {
            appendDrawn(out, value.size());  // one character per byte
            return value.size();
        }
        std::size_t drawn = 0;
        if (isSimpleText(value)) {
            const auto* p = reinterpret_cast<const unsigned char*>(value.data());
            const std::size_t n = value.size();
            if (!options.keepSpecialCharacters) {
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
        if (breaker == nullptr)
            breaker = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        UText text = UTEXT_INITIALIZER;
        utext_openUTF8(&text, value.data(), static_cast<std::int64_t>(value.size()), &status);
        ubrk_setUText(breaker, &text, &status);
        if (U_FAILURE(status)) {
            // Without ICU's data every scalar counts as a character; still same-length output.
            drawn = fallbackByScalars(value, out);
        } else {
            std::int32_t begin = ubrk_first(breaker);
            for (std::int32_t end = ubrk_next(breaker); end != UBRK_DONE;
                 begin = end, end = ubrk_next(breaker)) {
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

    std::size_t fallbackByScalars(std::string_view value, std::string& out) {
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

    [[nodiscard]] internal::TextHash hashOf(std::string_view text) const noexcept {
        return internal::hashText128(text, seeds);
    }

    // The text at `location`.
    [[nodiscard]] std::string_view textAt(internal::TextLocation location) const noexcept {
        const std::size_t store = location.store();
        if (store == 0 && location.length() == internal::TextLocation::kMaxLength)
            return longTexts[location.offset()];
        const std::string_view bytes = store == 0          ? std::string_view(ownStore)
                                       : store == runStore ? runOutput
                                                           : outputs[store - 1].text();
        return bytes.substr(location.offset(), location.length());
    }

    // Keeps `text` in store 0.
    internal::TextLocation storeOwn(std::string_view text) {
        if (!internal::TextLocation::fits(ownStore.size(), text.size()) ||
            text.size() == internal::TextLocation::kMaxLength) {
            longTexts.emplace_back(text);
            return internal::TextLocation::make(0, longTexts.size() - 1,
                                                internal::TextLocation::kMaxLength);
        }
        const auto location = internal::TextLocation::make(0, ownStore.size(), text.size());
        ownStore.append(text);
        return location;
    }

    // Where the replacement `text` of a table run will lie once written at `outputOffset` of
    // the run's output (store 0 when the run has no store of its own).
    internal::TextLocation runLocation(std::string_view text, std::size_t outputOffset) {
        if (runStore != 0 && internal::TextLocation::fits(outputOffset, text.size()) &&
            text.size() != internal::TextLocation::kMaxLength) {
            runLocated = true;
            return internal::TextLocation::make(runStore, outputOffset, text.size());
        }
        return storeOwn(text);
    }

    [[nodiscard]] bool taken(std::size_t drawn, std::uint64_t formHash) const noexcept {
        return drawn < kUniqueDraws && used.contains(formHash);
    }

    // Draws for a value not in the mapping, starting from a first candidate already drawn into
    // `candidateText` (`drawn` characters drawn; its normalised `form` and that form's hash),
    // redrawing while the candidate was handed out before or equals the value, at most 25
    // times; the last candidate is taken as it is. Leaves the result in `candidateText` and
    // records it; `locate` says where its text is kept.
    template <typename Locate>
    void settle(std::string_view value, std::string_view key, const internal::TextHash& keyHash,
                std::string& candidateText, std::string& formScratch, std::string_view form,
                std::uint64_t formHash, std::size_t drawn, Locate&& locate) {
        for (int redraws = 0; (taken(drawn, formHash) || form == key) && redraws < 25; ++redraws) {
            drawn = randomReplacement(value, candidateText);
            form = normalized(candidateText, formScratch);
            formHash = hashOf(form).low;
        }
        mapping.insert(keyHash, locate(std::string_view(candidateText)));
        if (drawn < kUniqueDraws)
            used.insert(formHash);
    }

    // The replacement of `value` (not empty) outside a table run; valid until the next call.
    std::string_view replacementFor(std::string_view value) {
        if (!options.consistentMapping) {
            randomReplacement(value, candidate);
            return candidate;
        }
        const std::string_view key = normalized(value, keyScratch);
        const internal::TextHash keyHash = hashOf(key);
        if (const internal::TextLocation* location = mapping.find(keyHash))
            return textAt(*location);
        const std::size_t drawn = randomReplacement(value, candidate);
        const std::string_view form = normalized(candidate, usedScratch);
        settle(value, key, keyHash, candidate, usedScratch, form, hashOf(form).low, drawn,
               [&](std::string_view text) { return storeOwn(text); });
        return candidate;
    }

    // A value of the table path waiting for its replacement. Views into the scratch strings
    // are rebuilt on use, so the batch may grow.
    struct Pending {
        std::string_view value;
        internal::TextHash keyHash;
        std::uint64_t formHash = 0;
        internal::TextLocation location;
        std::size_t drawn = 0;
        bool found = false;
        bool keyInScratch = false;
        bool formInScratch = false;
        std::string keyScratch;
        std::string candidate;
        std::string formScratch;

        [[nodiscard]] std::string_view key() const {
            return keyInScratch ? std::string_view(keyScratch) : value;
        }
        [[nodiscard]] std::string_view form() const {
            return formInScratch ? std::string_view(formScratch) : std::string_view(candidate);
        }
    };
    std::vector<Pending> batch;

    // Looks batch[0, count) up in the mapping and draws a first candidate for each value not
    // found. Lookups in the big tables are cache misses; hashing every value first and
    // prefetching its slot lets those misses overlap instead of being paid one after the other.
    void lookUpBatch(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            Pending& p = batch[k];
            const std::string_view key = normalized(p.value, p.keyScratch);
            p.keyInScratch = key.data() != p.value.data();
            p.keyHash = hashOf(key);
        }
        std::uint64_t fetched = 0;
        for (std::size_t k = 0; k < count; ++k)
            fetched += mapping.firstSlot(batch[k].keyHash);
        for (std::size_t k = 0; k < count; ++k)
            fetched += mapping.firstEntry(batch[k].keyHash);
        asm volatile("" : : "r"(fetched));
        for (std::size_t k = 0; k < count; ++k) {
            Pending& p = batch[k];
            if (const internal::TextLocation* location = mapping.find(p.keyHash)) {
                p.location = *location;
                p.found = true;
                continue;
            }
            p.found = false;
            p.drawn = randomReplacement(p.value, p.candidate);
            const std::string_view form = normalized(p.candidate, p.formScratch);
            p.formInScratch = form.data() != p.candidate.data();
            p.formHash = hashOf(form).low;
            if (p.drawn < kUniqueDraws)
                used.prefetch(p.formHash);
        }
    }

    // The replacement of batch item `p`, about to be written at `outputOffset` of the run's
    // output (whose text so far is runOutput).
    std::string_view settleBatchItem(Pending& p, std::size_t outputOffset) {
        if (p.found)
            return textAt(p.location);
        // An equal value earlier in this batch may have been mapped meanwhile.
        if (const internal::TextLocation* location = mapping.find(p.keyHash))
            return textAt(*location);
        settle(p.value, p.key(), p.keyHash, p.candidate, p.formScratch, p.form(), p.formHash,
               p.drawn, [&](std::string_view text) { return runLocation(text, outputOffset); });
        return p.candidate;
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

namespace {

// Where anonymizeTable reads rows from and writes them to: a builder making a new table, or a
// rewriter reusing the storage of a table nobody else holds.
class BuildingSink {
  public:
    explicit BuildingSink(const DataTable& table) : table_(table) {
        // Replacements are never longer than their values (one ASCII byte per character, or the
        // character itself), unless a canonically equivalent earlier value had more bytes.
        builder_.reserve(table.byteSize() + table.byteSize() / 16, table.cellCount(),
                         table.rowCount());
    }
    [[nodiscard]] std::size_t rowCount() const { return table_.rowCount(); }
    [[nodiscard]] std::size_t rowLength(std::size_t r) const { return table_.rowLength(r); }
    [[nodiscard]] std::string_view cell(std::size_t r, std::size_t c) const {
        return table_.cell(r, c);
    }
    template <typename NewText>
    void emitRow(std::size_t r, NewText&& newText) {
        for (std::size_t c = 0; c < table_.rowLength(r); ++c)
            builder_.appendCell(newText(c, table_.cell(r, c)));
        builder_.endRow();
    }
    // The output so far.
    [[nodiscard]] std::string_view written() {
        return {builder_.arenaData(), builder_.byteCount()};
    }
    // Where the next cell's text will begin in written().
    [[nodiscard]] std::size_t nextOffset() const { return builder_.byteCount(); }
    [[nodiscard]] DataTable finish() { return builder_.build(); }

  private:
    const DataTable& table_;
    DataTableBuilder builder_;
};

class RewritingSink {
  public:
    explicit RewritingSink(DataTableRewriter rewriter) : rewriter_(std::move(rewriter)) {}
    [[nodiscard]] std::size_t rowCount() const { return rewriter_.rowCount(); }
    [[nodiscard]] std::size_t rowLength(std::size_t r) const { return rewriter_.rowLength(r); }
    [[nodiscard]] std::string_view cell(std::size_t r, std::size_t c) const {
        return rewriter_.cell(r, c);
    }
    template <typename NewText>
    void emitRow(std::size_t, NewText&& newText) {
        rewriter_.rewriteRow(std::forward<NewText>(newText));
    }
    [[nodiscard]] std::string_view written() const { return rewriter_.written(); }
    [[nodiscard]] std::size_t nextOffset() const { return rewriter_.nextOffset(); }
    [[nodiscard]] DataTable finish() { return rewriter_.finish(); }

  private:
    DataTableRewriter rewriter_;
};

}  // namespace

template <typename Sink>
DataTable Anonymizer::anonymizeRows(Sink& sink, std::size_t width,
                                    std::span<const std::size_t> columns, bool skipFirstRow,
                                    const ProgressCallback& progress) {
    std::vector<std::uint8_t> chosen(width, 0);
    for (const std::size_t column : columns)
        if (column < width)
            chosen[column] = 1;
    auto replaces = [&](std::size_t row, std::size_t column, std::string_view cell) {
        return chosen[column] != 0 && !cell.empty() && !(skipFirstRow && row == 0);
    };

    constexpr std::size_t kProgressRows = 16384;
    constexpr std::size_t kBatch = 256;
    const std::size_t rows = sink.rowCount();
    std::size_t nextReport = kProgressRows;
    std::int64_t replaced = 0;
    if (!impl_->options.consistentMapping) {
        for (std::size_t r = 0; r < rows; ++r) {
            sink.emitRow(r, [&](std::size_t c, std::string_view cell) -> std::string_view {
                if (!replaces(r, c, cell))
                    return cell;
                ++replaced;
                return impl_->replacementFor(cell);
            });
            if (progress && r + 1 >= nextReport) {
                progress(static_cast<double>(r + 1) / static_cast<double>(rows));
                nextReport = r + 1 + kProgressRows;
            }
        }
    } else {
        // Values are looked up in batches of whole rows (see lookUpBatch), then the rows are
        // written out; a new value's replacement is recorded as it is written, so the mapping
        // can point at its text in the output.
        Impl& impl = *impl_;
        const std::size_t store = impl.outputs.size() + 1;
        impl.runStore = store <= internal::TextLocation::kMaxStore ? store : 0;
        std::size_t chosenColumns = 0;
        for (const std::uint8_t c : chosen)
            chosenColumns += c;
        // Room for half the cells to hold different values: enough for columns of names, mails
        // and numbers alike; a column of all-different values makes it grow once.
        impl.mapping.reserve(rows * chosenColumns / 2);
        impl.used.reserve(rows * chosenColumns / 2);
        auto& batch = impl.batch;
        std::size_t groupStart = 0;
        std::size_t pending = 0;
        std::vector<std::size_t> chosenList;
        for (std::size_t c = 0; c < width; ++c)
            if (chosen[c] != 0)
                chosenList.push_back(c);
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t length = sink.rowLength(r);
            for (const std::size_t c : chosenList) {
                if (c >= length)
                    break;
                const std::string_view cell = sink.cell(r, c);
                if (!replaces(r, c, cell))
                    continue;
                if (pending == batch.size())
                    batch.emplace_back();
                batch[pending++].value = cell;
            }
            if (pending < kBatch && r + 1 < rows)
                continue;
            impl.lookUpBatch(pending);
            std::size_t next = 0;
            for (std::size_t g = groupStart; g <= r; ++g) {
                sink.emitRow(g, [&](std::size_t c, std::string_view cell) -> std::string_view {
                    if (!replaces(g, c, cell))
                        return cell;
                    impl.runOutput = sink.written();
                    return impl.settleBatchItem(batch[next++], sink.nextOffset());
                });
            }
            replaced += static_cast<std::int64_t>(pending);
            pending = 0;
            groupStart = r + 1;
            if (progress && r + 1 >= nextReport) {
                progress(static_cast<double>(r + 1) / static_cast<double>(rows));
                nextReport = r + 1 + kProgressRows;
            }
        }
        DataTable result = sink.finish();
        // Later lookups read this run's replacements from its output.
        if (impl.runStore != 0 && impl.runLocated)
            impl.outputs.push_back(result);
        impl.runStore = 0;
        impl.runLocated = false;
        impl.runOutput = {};
        impl.replaced += replaced;
        if (progress)
            progress(1.0);
        return result;
    }
    impl_->replaced += replaced;
    if (progress)
        progress(1.0);
    return sink.finish();
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    BuildingSink sink(table);
    return anonymizeRows(sink, static_cast<std::size_t>(table.columnCount()), columns, skipFirstRow,
                         progress);
}

DataTable Anonymizer::anonymizeTable(DataTable&& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    const auto width = static_cast<std::size_t>(table.columnCount());
    auto rewriter = DataTableRewriter::adopt(table);
    if (!rewriter)
        return anonymizeTable(static_cast<const DataTable&>(table), columns, skipFirstRow,
                              progress);
    RewritingSink sink(std::move(*rewriter));
    return anonymizeRows(sink, width, columns, skipFirstRow, progress);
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
