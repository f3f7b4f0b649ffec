#include "core/anonymizer.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "core/internal/huge_pages.h"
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

// Bytes that live as long as the anonymizer, in blocks that grow from 64 KiB to 4 MiB, so a
// small run (a preview) stays small and a big one gets huge pages.
class Arena {
  public:
    const char* store(std::string_view text) {
        if (text.size() > free_) {
            nextBlock_ = std::min(nextBlock_ * 2, kLargestBlock);
            blocks_.emplace_back(std::max(nextBlock_, text.size()));
            next_ = &blocks_.back()[0];
            free_ = blocks_.back().size();
        }
        char* stored = next_;
        std::char_traits<char>::copy(stored, text.data(), text.size());
        next_ += text.size();
        free_ -= text.size();
        return stored;
    }

  private:
    static constexpr std::size_t kLargestBlock = std::size_t{4} << 20;
    std::vector<internal::ZeroedArray<char>> blocks_;
    std::size_t nextBlock_ = std::size_t{32} << 10;
    char* next_ = nullptr;
    std::size_t free_ = 0;
};

// A growing sequence whose elements never move: chunk k holds kFirst * 2^k elements, so
// nothing is copied when it grows and a short sequence stays small.
template <typename T>
class StableVector {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    T& operator[](std::size_t i) noexcept { return at(i); }
    const T& operator[](std::size_t i) const noexcept {
        return const_cast<StableVector*>(this)->at(i);
    }
    T& push_back(const T& value) {
        const std::size_t capacity = kFirst * ((std::size_t{1} << chunks_.size()) - 1);
        if (size_ == capacity)
            chunks_.emplace_back(kFirst << chunks_.size());
        T& slot = at(size_++);
        slot = value;
        return slot;
    }

  private:
    static constexpr std::size_t kFirst = 64;
    T& at(std::size_t i) noexcept {
        const std::size_t n = i + kFirst;
        const int chunk = std::bit_width(n) - 1 - std::countr_zero(kFirst);
        return chunks_[static_cast<std::size_t>(chunk)][n - (kFirst << chunk)];
    }

    std::vector<internal::ZeroedArray<T>> chunks_;
    std::size_t size_ = 0;
};

// value -> replacement, keyed by the value's normalised form. The entries sit in insertion
// order; the index is open addressing with linear probing over 8-byte slots (upper half: the
// key hash's upper half, lower half: entry number + 1, 0 = empty), so one cache line holds
// eight slots and a miss is usually settled without touching an entry.
class Mapping {
  public:
    struct Entry {
        std::uint64_t hash;
        const char* key;
        const char* value;
        std::uint32_t keyLength;
        std::uint32_t valueLength;
    };

    void prefetch(std::uint64_t hash) const {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[hash & mask_]);
    }

    const Entry* find(std::string_view key, std::uint64_t hash) const {
        if (slots_.empty())
            return nullptr;
        const std::uint64_t tag = hash >> 32;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0)
                return nullptr;
            if ((slot >> 32) == tag) {
                const Entry& entry = entries_[(slot & 0xFFFFFFFFu) - 1];
                if (entry.hash == hash && std::string_view(entry.key, entry.keyLength) == key)
                    return &entry;
            }
        }
    }

    // `key` must not be present yet. Returns the stored copy of `value`.
    const char* insert(std::string_view key, std::uint64_t hash, std::string_view value,
                       Arena& arena) {
        if ((entries_.size() + 1) * 4 > slots_.size() * 3)
            rehash();
        const Entry& entry = entries_.push_back(Entry{hash, arena.store(key), arena.store(value),
                                                      static_cast<std::uint32_t>(key.size()),
                                                      static_cast<std::uint32_t>(value.size())});
        place(hash, entries_.size());
        return entry.value;
    }

  private:
    void place(std::uint64_t hash, std::size_t number) {
        std::size_t i = hash & mask_;
        while (slots_[i] != 0)
            i = (i + 1) & mask_;
        slots_[i] = (hash >> 32 << 32) | number;
    }
    void rehash() {
        slots_ =
            internal::ZeroedArray<std::uint64_t>(std::max<std::size_t>(1024, slots_.size() * 2));
        mask_ = slots_.size() - 1;
        for (std::size_t n = 0; n < entries_.size(); ++n)
            place(entries_[n].hash, n + 1);
    }

    StableVector<Entry> entries_;
    internal::ZeroedArray<std::uint64_t> slots_;
    std::size_t mask_ = 0;
};

// The replacements handed out, kept as 64-bit hashes of their normalised forms. A hash that
// matches counts as taken: two different texts with one hash would cost a needless redraw
// (odds about 1 in 2^64 / count), never a replacement handed out twice.
class HashSet {
  public:
    void prefetch(std::uint64_t hash) const {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[hash & mask_]);
    }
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
            internal::ZeroedArray<std::uint64_t> old =
                std::exchange(slots_, internal::ZeroedArray<std::uint64_t>(
                                          std::max<std::size_t>(1024, slots_.size() * 2)));
            mask_ = slots_.size() - 1;
            for (std::size_t i = 0; i < old.size(); ++i)
                if (old[i] != 0)
                    place(old[i]);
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

    internal::ZeroedArray<std::uint64_t> slots_;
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
    std::array<std::uint8_t, 16384> pool{};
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

    // Appends `count` characters drawn from the alphabet.
    void appendDrawn(std::string& out, std::size_t count) {
        const std::size_t start = out.size();
        out.resize(start + count);
        char* target = out.data() + start;
        for (std::size_t i = 0; i < count;) {
            if (poolNext == pool.size()) {
                random.fill(pool);
                poolNext = 0;
            }
            std::uint8_t index = 0;
            if (internal::uniformIndex<std::uint8_t, std::uint16_t>(pool[poolNext++], 62, index))
                target[i++] = kAlphabet[index];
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
            if (!options.keepSpecialCharacters) {
                // Only the number of characters matters (the same walk as below).
                std::size_t characters = 0;
                for (std::size_t i = 0; i < n; ++characters) {
                    const bool pair = i + 1 < n && ((p[i] >= 0xC2 && (p[i + 1] & 0xC0) == 0x80) ||
                                                    (p[i] == '\r' && p[i + 1] == '\n'));
                    i += pair ? 2 : 1;
                }
                appendDrawn(out, characters);
                return;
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

    // Draws for a value not in the mapping, starting from a first candidate already drawn into
    // `candidate` (with its normalised `form` and that form's hash), records the result and
    // returns the stored replacement. A candidate that was handed out before or equals the
    // value is redrawn, at most 25 times; the last candidate is taken as it is.
    std::string_view settle(std::string_view value, std::string_view key, std::uint64_t keyHash,
                            std::string& candidateText, std::string& formScratch,
                            std::string_view form, std::uint64_t formHash) {
        for (int redraws = 0; (used.contains(formHash) || form == key) && redraws < 25; ++redraws) {
            randomReplacement(value, candidateText);
            form = normalized(candidateText, formScratch);
            formHash = hashText(form);
        }
        const char* stored = mapping.insert(key, keyHash, candidateText, arena);
        used.insert(formHash);
        return {stored, candidateText.size()};
    }

    // The replacement of `value` (not empty); valid until the next call.
    std::string_view replacementFor(std::string_view value) {
        if (!options.consistentMapping) {
            randomReplacement(value, candidate);
            return candidate;
        }
        const std::string_view key = normalized(value, keyScratch);
        const std::uint64_t keyHash = hashText(key);
        if (const Mapping::Entry* entry = mapping.find(key, keyHash))
            return {entry->value, entry->valueLength};
        randomReplacement(value, candidate);
        const std::string_view form = normalized(candidate, usedScratch);
        return settle(value, key, keyHash, candidate, usedScratch, form, hashText(form));
    }

    // A value of the table path waiting for its replacement. Views into the scratch strings
    // are rebuilt on use, so the batch may grow.
    struct Pending {
        std::string_view value;
        std::string_view result;
        std::uint64_t keyHash = 0;
        std::uint64_t formHash = 0;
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

    // Resolves batch[0, count) through the mapping. Lookups in the big tables are cache misses;
    // hashing every value first and prefetching its slot lets those misses overlap instead of
    // being paid one after the other. The outcome is the same as resolving one by one.
    void resolveBatch(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            Pending& p = batch[k];
            const std::string_view key = normalized(p.value, p.keyScratch);
            p.keyInScratch = key.data() != p.value.data();
            p.keyHash = hashText(key);
            mapping.prefetch(p.keyHash);
        }
        for (std::size_t k = 0; k < count; ++k) {
            Pending& p = batch[k];
            if (const Mapping::Entry* entry = mapping.find(p.key(), p.keyHash)) {
                p.result = {entry->value, entry->valueLength};
                continue;
            }
            p.result = {};
            randomReplacement(p.value, p.candidate);
            const std::string_view form = normalized(p.candidate, p.formScratch);
            p.formInScratch = form.data() != p.candidate.data();
            p.formHash = hashText(form);
            used.prefetch(p.formHash);
        }
        for (std::size_t k = 0; k < count; ++k) {
            Pending& p = batch[k];
            if (p.result.data() != nullptr)
                continue;
            // An equal value earlier in this batch may have been mapped meanwhile.
            if (const Mapping::Entry* entry = mapping.find(p.key(), p.keyHash)) {
                p.result = {entry->value, entry->valueLength};
                continue;
            }
            p.result = settle(p.value, p.key(), p.keyHash, p.candidate, p.formScratch, p.form(),
                              p.formHash);
        }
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
    constexpr std::size_t kBatch = 64;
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
        // Values are looked up in batches of whole rows (see resolveBatch), then the rows are
        // written out.
        auto& batch = impl_->batch;
        std::size_t groupStart = 0;
        std::size_t pending = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < sink.rowLength(r); ++c) {
                const std::string_view cell = sink.cell(r, c);
                if (!replaces(r, c, cell))
                    continue;
                if (pending == batch.size())
                    batch.emplace_back();
                batch[pending++].value = cell;
            }
            if (pending < kBatch && r + 1 < rows)
                continue;
            impl_->resolveBatch(pending);
            std::size_t next = 0;
            for (std::size_t g = groupStart; g <= r; ++g) {
                sink.emitRow(g, [&](std::size_t c, std::string_view cell) {
                    return replaces(g, c, cell) ? batch[next++].result : cell;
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
