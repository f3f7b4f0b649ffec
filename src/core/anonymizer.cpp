#include "core/anonymizer.h"

#include <array>
#include <atomic>
#include <barrier>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "core/internal/replacement_drawer.h"
#include "core/internal/replacement_tables.h"
#include "core/internal/text_hash.h"

namespace sw {

namespace {

using internal::TextHash;
using internal::TextLocation;

// Candidates with at least this many drawn characters are taken as unique without looking
// them up: two of them are equal with a probability of at most 62^-16 (about 2^-95), far below
// any chance of a hardware fault, so neither the lookup nor the memory for them pays off.
// Shorter candidates (names, short codes) are checked against every replacement handed out.
constexpr std::size_t kUniqueDraws = 16;

// Values are spread over two shards by their hash, so that two threads can look them up and
// record them at once, each in its own shard.
constexpr std::size_t kShards = 2;
std::size_t shardOf(const TextHash& key) {
    return static_cast<std::size_t>(key.high & 1);
}

// Table runs with fewer values than this stay on the calling thread.
constexpr std::size_t kParallelValues = 65536;

internal::TextHashSeeds randomSeeds() {
    internal::TextHashSeeds seeds;
    std::uint8_t bytes[sizeof seeds.k];
    systemRandomSource().fill(bytes);
    std::memcpy(seeds.k, bytes, sizeof bytes);
    return seeds;
}

}  // namespace

std::string_view replacementAlphabet() noexcept {
    return internal::kReplacementAlphabet;
}

struct Anonymizer::Impl {
    Impl(AnonymizerOptions o, RandomSource& r)
        : options(o),
          random(r),
          drawers{internal::ReplacementDrawer(r, o.keepSpecialCharacters),
                  internal::ReplacementDrawer(r, o.keepSpecialCharacters)} {}

    AnonymizerOptions options;
    RandomSource& random;
    std::int64_t replaced = 0;
    // One drawer per thread of a table run; drawers[0] serves the calling thread.
    std::array<internal::ReplacementDrawer, kShards> drawers;

    // Consistent mapping: which values have a replacement and where its text lies. The texts of
    // a table run are the ones written into its output, so they are not stored twice; that
    // output is kept (a shared, immutable table) as store 1, 2, ... for later lookups.
    internal::TextHashSeeds seeds = randomSeeds();
    std::array<internal::ReplacementIndex, kShards> mapping;
    internal::SharedHashSet used;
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

    [[nodiscard]] TextHash hashOf(std::string_view text) const noexcept {
        return internal::hashText128(text, seeds);
    }

    // The text at `location`.
    [[nodiscard]] std::string_view textAt(TextLocation location) const noexcept {
        const std::size_t store = location.store();
        if (store == 0 && location.length() == TextLocation::kMaxLength)
            return longTexts[location.offset()];
        const std::string_view bytes = store == 0          ? std::string_view(ownStore)
                                       : store == runStore ? runOutput
                                                           : outputs[store - 1].text();
        return bytes.substr(location.offset(), location.length());
    }

    // Keeps `text` in store 0.
    TextLocation storeOwn(std::string_view text) {
        if (!TextLocation::fits(ownStore.size(), text.size()) ||
            text.size() == TextLocation::kMaxLength) {
            longTexts.emplace_back(text);
            return TextLocation::make(0, longTexts.size() - 1, TextLocation::kMaxLength);
        }
        const auto location = TextLocation::make(0, ownStore.size(), text.size());
        ownStore.append(text);
        return location;
    }

    // Where the replacement `text` of a table run will lie once written at `outputOffset` of
    // the run's output (store 0 when the run has no store of its own).
    TextLocation runLocation(std::string_view text, std::size_t outputOffset) {
        if (runStore != 0 && TextLocation::fits(outputOffset, text.size()) &&
            text.size() != TextLocation::kMaxLength) {
            runLocated = true;
            return TextLocation::make(runStore, outputOffset, text.size());
        }
        return storeOwn(text);
    }

    // Draws for a value not in the mapping, starting from a first candidate already drawn into
    // `candidateText` (`drawn` characters drawn, its normalised `form` and that form's hash):
    // a candidate that was handed out before or equals the value is redrawn, at most 25 times;
    // the last candidate is taken as it is. Leaves the result in `candidateText` and records
    // it as handed out. Safe on several threads at once, each with its own drawer.
    void settle(internal::ReplacementDrawer& drawer, std::string_view value, std::string_view key,
                std::string& candidateText, std::string& formScratch, std::string_view form,
                std::uint64_t formHash, std::size_t drawn) {
        for (int redraws = 0;; ++redraws) {
            const bool equal = form == key;
            if (!equal && (drawn >= kUniqueDraws || used.tryInsert(formHash)))
                return;
            if (redraws == 25) {
                if (drawn < kUniqueDraws)
                    used.tryInsert(formHash);
                return;
            }
            drawn = drawer.randomReplacement(value, candidateText);
            form = internal::normalizedText(candidateText, formScratch);
            formHash = hashOf(form).low;
        }
    }

    // The replacement of `value` (not empty) outside a table run; valid until the next call.
    std::string_view replacementFor(std::string_view value) {
        if (!options.consistentMapping) {
            drawers[0].randomReplacement(value, candidate);
            return candidate;
        }
        const std::string_view key = internal::normalizedText(value, keyScratch);
        const TextHash keyHash = hashOf(key);
        internal::ReplacementIndex& shard = mapping[shardOf(keyHash)];
        if (const std::size_t entry = shard.findEntry(keyHash))
            return textAt(shard.location(entry));
        const std::size_t drawn = drawers[0].randomReplacement(value, candidate);
        const std::string_view form = internal::normalizedText(candidate, usedScratch);
        used.ensureRoom(1);
        settle(drawers[0], value, key, candidate, usedScratch, form, hashOf(form).low, drawn);
        shard.insert(keyHash, storeOwn(candidate));
        return candidate;
    }

    // A value of the table path waiting for its replacement. Views into the scratch strings
    // are rebuilt on use, so the batch may grow.
    struct Pending {
        std::string_view value;
        std::uint64_t formHash = 0;
        std::size_t drawn = 0;
        std::size_t entry = 0;  // in the mapping shard of its key hash
        bool fresh = false;     // entry was made for this item: its text is `candidate`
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
    std::vector<TextHash> keyHashes;  // of batch[k], kept apart so that scans stay in cache

    // Hashes the values of batch[from, to).
    void hashBatch(std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            Pending& p = batch[k];
            const std::string_view key = internal::normalizedText(p.value, p.keyScratch);
            p.keyInScratch = key.data() != p.value.data();
            keyHashes[k] = hashOf(key);
        }
    }

    // Looks the values of batch[0, count) up and makes entries for the new ones, in batch
    // order; their locations are set when they are written. With `only` < kShards just the
    // values of that shard, drawing with its own drawer (one thread per shard); otherwise all.
    // Lookups in the big tables are cache misses: reading the first slot (and entry) of every
    // value in a row, with no branch on what they hold, lets those misses overlap.
    void resolve(std::size_t count, std::size_t only = kShards) {
        internal::ReplacementDrawer& drawer = drawers[only < kShards ? only : 0];
        auto mine = [&](std::size_t k) { return only == kShards || shardOf(keyHashes[k]) == only; };
        std::uint64_t fetched = 0;
        for (std::size_t k = 0; k < count; ++k)
            if (mine(k))
                fetched += mapping[shardOf(keyHashes[k])].firstSlot(keyHashes[k]);
        for (std::size_t k = 0; k < count; ++k)
            if (mine(k))
                fetched += mapping[shardOf(keyHashes[k])].firstEntry(keyHashes[k]);
        asm volatile("" : : "r"(fetched));
        for (std::size_t k = 0; k < count; ++k) {
            if (!mine(k))
                continue;
            Pending& p = batch[k];
            p.fresh = false;
            p.entry = mapping[shardOf(keyHashes[k])].findEntry(keyHashes[k]);
            if (p.entry != 0)
                continue;
            p.drawn = drawer.randomReplacement(p.value, p.candidate);
            const std::string_view form = internal::normalizedText(p.candidate, p.formScratch);
            p.formInScratch = form.data() != p.candidate.data();
            p.formHash = hashOf(form).low;
            if (p.drawn < kUniqueDraws)
                used.prefetch(p.formHash);
        }
        for (std::size_t k = 0; k < count; ++k) {
            if (!mine(k))
                continue;
            Pending& p = batch[k];
            if (p.entry != 0)
                continue;
            internal::ReplacementIndex& shard = mapping[shardOf(keyHashes[k])];
            // An equal value earlier in this batch may have been given an entry meanwhile.
            p.entry = shard.findEntry(keyHashes[k]);
            if (p.entry != 0)
                continue;
            settle(drawer, p.value, p.key(), p.candidate, p.formScratch, p.form(), p.formHash,
                   p.drawn);
            p.entry = shard.insert(keyHashes[k], TextLocation{});
            p.fresh = true;
        }
    }

    // The replacement of batch item `p`, about to be written at `outputOffset` of the run's
    // output (whose text so far is runOutput). Items are written in batch order, so an entry
    // made for an earlier item has its location by now.
    std::string_view replacementOf(std::size_t k, std::size_t outputOffset) {
        const Pending& p = batch[k];
        internal::ReplacementIndex& shard = mapping[shardOf(keyHashes[k])];
        if (!p.fresh)
            return textAt(shard.location(p.entry));
        shard.setLocation(p.entry, runLocation(p.candidate, outputOffset));
        return p.candidate;
    }
};

// Runs the lookups of a table run's batches on two threads: the calling one and a helper that
// lives as long as this object. Each batch passes three meeting points: after the batch is
// ready, after hashing (each thread one half) and after the lookups (each thread one shard).
class Anonymizer::BatchWorkers {
  public:
    explicit BatchWorkers(Impl& impl) : impl_(impl), meeting_(2), helper_([this] { helpLoop(); }) {}
    ~BatchWorkers() {
        // Dropping out lets the helper run through whatever phase it is in, also when the
        // calling thread leaves in the middle of a batch.
        stop_ = true;
        meeting_.arrive_and_drop();
        helper_.join();
    }
    BatchWorkers(const BatchWorkers&) = delete;
    BatchWorkers& operator=(const BatchWorkers&) = delete;

    void resolve(std::size_t count) {
        count_ = count;
        meeting_.arrive_and_wait();  // batch ready
        impl_.hashBatch(0, count / 2);
        meeting_.arrive_and_wait();  // hashed
        impl_.resolve(count, 0);
        meeting_.arrive_and_wait();  // resolved
    }

  private:
    void helpLoop() {
        for (;;) {
            meeting_.arrive_and_wait();
            if (stop_)
                return;
            const std::size_t count = count_;
            impl_.hashBatch(count / 2, count);
            meeting_.arrive_and_wait();
            impl_.resolve(count, 1);
            meeting_.arrive_and_wait();
        }
    }

    Impl& impl_;
    std::size_t count_ = 0;
    std::atomic<bool> stop_ = false;
    std::barrier<> meeting_;
    std::thread helper_;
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
    std::vector<std::size_t> chosenList;
    for (std::size_t c = 0; c < width; ++c)
        if (chosen[c] != 0)
            chosenList.push_back(c);
    auto replaces = [&](std::size_t row, std::size_t column, std::string_view cell) {
        return chosen[column] != 0 && !cell.empty() && !(skipFirstRow && row == 0);
    };

    constexpr std::size_t kProgressRows = 16384;
    const std::size_t rows = sink.rowCount();
    std::size_t nextReport = kProgressRows;
    std::int64_t replaced = 0;
    Impl& impl = *impl_;
    if (!impl.options.consistentMapping) {
        for (std::size_t r = 0; r < rows; ++r) {
            sink.emitRow(r, [&](std::size_t c, std::string_view cell) -> std::string_view {
                if (!replaces(r, c, cell))
                    return cell;
                ++replaced;
                return impl.replacementFor(cell);
            });
            if (progress && r + 1 >= nextReport) {
                progress(static_cast<double>(r + 1) / static_cast<double>(rows));
                nextReport = r + 1 + kProgressRows;
            }
        }
        impl.replaced += replaced;
        if (progress)
            progress(1.0);
        return sink.finish();
    }

    // Values are looked up in batches of whole rows, then the rows are written out; a new
    // value's replacement gets its location as it is written, so the mapping can point at its
    // text in the output. Big runs with a generator that may be shared between threads do the
    // lookups on two threads.
    const std::size_t store = impl.outputs.size() + 1;
    impl.runStore = store <= TextLocation::kMaxStore ? store : 0;
    // Room for half the cells to hold different values: enough for columns of names, mails
    // and numbers alike; a column of all-different values makes it grow once per shard.
    const std::size_t values = rows * chosenList.size();
    for (auto& shard : impl.mapping)
        shard.reserve(values / 2 / kShards);
    impl.used.reserve(values / 2);
    std::optional<BatchWorkers> workers;
    if (values >= kParallelValues && impl.random.sharedBetweenThreads() &&
        std::thread::hardware_concurrency() >= 2)
        workers.emplace(impl);
    const std::size_t batchSize = workers ? 2048 : 256;

    auto& batch = impl.batch;
    std::size_t groupStart = 0;
    std::size_t pending = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t length = sink.rowLength(r);
        for (const std::size_t c : chosenList) {
            if (c >= length)
                break;
            const std::string_view cell = sink.cell(r, c);
            if (!replaces(r, c, cell))
                continue;
            if (pending == batch.size()) {
                batch.emplace_back();
                impl.keyHashes.emplace_back();
            }
            batch[pending++].value = cell;
        }
        if (pending < batchSize && r + 1 < rows)
            continue;
        impl.used.ensureRoom(pending);
        if (workers) {
            workers->resolve(pending);
        } else {
            impl.hashBatch(0, pending);
            impl.resolve(pending);
        }
        std::size_t next = 0;
        for (std::size_t g = groupStart; g <= r; ++g) {
            sink.emitRow(g, [&](std::size_t c, std::string_view cell) -> std::string_view {
                if (!replaces(g, c, cell))
                    return cell;
                impl.runOutput = sink.written();
                return impl.replacementOf(next++, sink.nextOffset());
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
    workers.reset();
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
