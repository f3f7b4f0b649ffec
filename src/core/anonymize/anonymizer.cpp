// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/anonymize/anonymizer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/internal/replacement_owners.h"
#include "core/internal/replacement_rule.h"
#include "core/internal/text_hash.h"
#include "core/internal/value_keystream.h"

namespace sw {

using internal::ValueIdentity;

namespace {

// Redraws after a value's first candidate, at most: 26 candidates in all.
constexpr int kRedrawLimit = 25;
// Candidates with at least this many drawn characters are taken as unique without looking
// them up: two of them are equal with a chance of at most 62^-16 (about 2^-95), far below any
// chance of a hardware fault, so neither the lookup nor the memory for them pays off.
constexpr std::size_t kUniqueDraws = 16;
// Values drafted together: their streams are made with one cipher call. Every lane keeps a
// batch's drafts and streams; a thousand values still spread the call's cost thin.
constexpr std::size_t kBatchValues = 1024;
// Rows, or cells of wider rows, between two progress reports: a sheet of 16 384 columns
// reports too, and can be stopped, every few rows.
constexpr std::size_t kProgressRows = 16384;
constexpr std::size_t kProgressCells = std::size_t{1} << 18;
// Bytes fetched from the random source at once: a call per character would dominate.
constexpr std::size_t kPoolBytes = 16384;
// Stream blocks made at once when a value or a run needs more than was made ahead.
constexpr std::size_t kMoreBlocks = 256;
// Stream blocks made ahead for one value, at most (a huge value makes the rest on the way).
constexpr std::size_t kMostBlocksAhead = 4096;

// Fresh bytes from the random source.
class PoolBytes final : public internal::DrawBytes {
  public:
    explicit PoolBytes(RandomSource& random) : random_(random) {
        next = end = pool_.data() + pool_.size();
    }
    void refill() override {
        random_.fill(pool_);
        next = pool_.data();
        end = next + pool_.size();
    }

  private:
    RandomSource& random_;
    std::array<std::uint8_t, kPoolBytes> pool_{};
};

// The stream of one id, starting with `blocks` blocks already made at `made`.
class StreamBytes final : public internal::DrawBytes {
  public:
    StreamBytes(internal::ValueKeystream& keystream, const internal::TextHash& id,
                const std::uint8_t* made = nullptr, std::size_t blocks = 0)
        : keystream_(keystream), id_(id), nextBlock_(blocks) {
        next = made;
        end = made + blocks * internal::ValueKeystream::kBlockSize;
    }
    void refill() override {
        internal::ValueKeystream::counterBlocks(id_, nextBlock_, kMoreBlocks, counters_.data());
        keystream_.encrypt(counters_.data(), bytes_.data(), bytes_.size());
        nextBlock_ += kMoreBlocks;
        next = bytes_.data();
        end = next + bytes_.size();
    }

  private:
    internal::ValueKeystream& keystream_;
    internal::TextHash id_;
    std::uint64_t nextBlock_;
    std::array<std::uint8_t, kMoreBlocks * internal::ValueKeystream::kBlockSize> counters_;
    std::array<std::uint8_t, kMoreBlocks * internal::ValueKeystream::kBlockSize> bytes_;
};

// Stream blocks made ahead for a value of `size` bytes: it draws at most one character per
// byte, and 248 of 256 bytes are accepted; running short only costs a refill.
std::size_t blocksAheadFor(std::size_t size) {
    return std::min((size + size / 8) / internal::ValueKeystream::kBlockSize + 1, kMostBlocksAhead);
}

internal::TextHashSeeds randomSeeds(RandomSource& random) {
    internal::TextHashSeeds seeds;
    std::uint8_t bytes[sizeof seeds.k];
    random.fill(bytes);
    std::memcpy(seeds.k, bytes, sizeof bytes);
    return seeds;
}

// A value's first candidate, as drafted from its stream.
struct Draft {
    std::string_view key;  // the value's canonical form
    ValueIdentity identity;
    std::size_t begin = 0;  // of the candidate in the batch's arena
    std::size_t size = 0;
    std::size_t drawn = 0;     // characters of the candidate that were drawn
    std::uint64_t tag = 0;     // of the candidate's canonical form
    bool equalsValue = false;  // the candidate is canonically the value itself
};

// The values of a few thousand cells and their first candidates (or, without consistent
// mapping, their replacements).
struct Batch {
    std::vector<std::string_view> values;
    std::vector<Draft> drafts;
    std::string arena;
    std::deque<std::string> forms;  // canonical forms that differ from their text
    std::vector<std::uint8_t> counters;
    std::vector<std::uint8_t> stream;

    [[nodiscard]] std::string_view candidate(std::size_t k) const {
        return std::string_view(arena).substr(drafts[k].begin, drafts[k].size);
    }
};

// The mapping's memory, shared by every lane of an anonymizer: split into shards by hash, each
// with a lock of its own, so that threads rarely wait for each other.
constexpr std::size_t kShards = 64;
constexpr std::size_t kFirstShardSlots = 512;

struct alignas(64) OwnerShard {
    std::mutex mutex;
    internal::ReplacementOwners owners{kFirstShardSlots};
};

struct alignas(64) RedrawShard {
    std::mutex mutex;
    std::unordered_map<ValueIdentity, std::string, internal::ValueIdentityHash> redrawn;
};

// The random source, for several threads: each call takes a lock (lanes fetch kPoolBytes at a
// time, so that is rare).
class LockedRandom final : public RandomSource {
  public:
    explicit LockedRandom(RandomSource& random) : random_(random) {}
    void fill(std::span<std::uint8_t> bytes) override {
        const std::lock_guard lock(mutex_);
        random_.fill(bytes);
    }

  private:
    RandomSource& random_;
    std::mutex mutex_;
};

// The values a lane has seen own their first candidate (identity and tag): ownership never
// changes, so their later occurrences need no look-up in the shared shards. A small table
// that forgets on collision: it only saves work.
class KnownOwners {
  public:
    [[nodiscard]] bool has(const ValueIdentity& id, std::uint64_t tag) const noexcept {
        const Slot& slot = slots_[index(id, tag)];
        return slot.used && slot.tag == tag && slot.id == id;
    }
    void put(const ValueIdentity& id, std::uint64_t tag) noexcept {
        slots_[index(id, tag)] = {id, tag, true};
    }

  private:
    static constexpr std::size_t kSlots = 4096;  // a power of two
    struct Slot {
        ValueIdentity id;
        std::uint64_t tag = 0;
        bool used = false;
    };
    static std::size_t index(const ValueIdentity& id, std::uint64_t tag) noexcept {
        return static_cast<std::size_t>(id.low ^ tag ^ (tag >> 29)) & (kSlots - 1);
    }
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
};

}  // namespace

std::string_view replacementAlphabet() noexcept {
    return internal::kReplacementAlphabet;
}

// Consistent mapping without a map: a value's first candidate is drawn from its own stream, so
// every occurrence of the value draws the same one and nothing needs to be remembered for it.
// Only what the stream cannot settle by itself is kept, shared by all lanes:
// - which short replacements were handed out, and to whom (owners), so that a value whose
//   first candidate went to another value, or equals the value, gets a redraw instead;
// - those redraws (made from the random source), per value, in `redrawn`.
// Lock order: a redraw shard, then an owner shard; never the other way round.
struct Anonymizer::Impl {
    Impl(AnonymizerOptions o, RandomSource& randomSource, const internal::CollisionSeam& s)
        : options(o), random(randomSource), seam(s) {
        if (o.consistentMapping) {
            keystream.emplace(random);
            seeds = randomSeeds(random);
        }
    }

    AnonymizerOptions options;
    LockedRandom random;
    internal::CollisionSeam seam;
    std::atomic<std::int64_t> replaced{0};
    // Consistent mapping only:
    std::optional<internal::ValueKeystream> keystream;  // lanes use copies of it
    internal::TextHashSeeds seeds;
    std::array<OwnerShard, kShards> owners;
    std::array<RedrawShard, kShards> redraws;

    [[nodiscard]] ValueIdentity identify(std::string_view key) const noexcept {
        const internal::TextHash hash = internal::hashText128(key, seeds);
        return {.high = hash.high & seam.identityHighMask, .low = hash.low & seam.identityLowMask};
    }
    [[nodiscard]] std::uint64_t tagOf(std::string_view form) const noexcept {
        return internal::hashText128(form, seeds).low & seam.tagMask;
    }
    // Whom the replacement with `tag` went to; recorded as `value`'s when it went to nobody.
    internal::ReplacementOwners::Owner claim(std::uint64_t tag, const ValueIdentity& value) {
        OwnerShard& shard = owners[static_cast<std::size_t>(tag >> 58) % kShards];
        const std::lock_guard lock(shard.mutex);
        return shard.owners.claim(tag, value);
    }
};

// What one thread needs of its own to anonymise: scratch, its copy of the cipher, its pool of
// fresh bytes and the rule's iterator.
struct Anonymizer::Lane::State {
    State(Impl& i, bool streamPerRun)
        : impl(i),
          pool(i.random),
          rule(i.options.keepSpecialCharacters),
          freshRunStream(streamPerRun) {
        if (i.keystream)
            keystream.emplace(*i.keystream);
    }

    Impl& impl;
    PoolBytes pool;
    internal::ReplacementRule rule;
    std::optional<internal::ValueKeystream> keystream;
    std::string scratch;
    Batch batch;
    KnownOwners known;
    // Without consistent mapping: the stream the draws come from, and whether each run gets a
    // new one (the calls without a lane) or the lane keeps one for all its runs.
    bool freshRunStream;
    std::optional<internal::ValueKeystream> runKeystream;
    std::optional<StreamBytes> runBytes;

    // The canonical form of a candidate: only kept characters can make it differ from the
    // text (drawn ones are ASCII).
    std::string_view candidateForm(std::string_view candidate, std::string& into) {
        return impl.options.keepSpecialCharacters ? internal::canonicalForm(candidate, into)
                                                  : candidate;
    }

    // Drafts the first candidate of every value of `batch` (consistent mapping).
    void draftFirstCandidates(Batch& b) {
        constexpr std::size_t kBlock = internal::ValueKeystream::kBlockSize;
        const std::size_t count = b.values.size();
        b.drafts.resize(count);
        b.forms.clear();
        std::size_t blocks = 0;
        std::size_t bytes = 0;
        for (const std::string_view value : b.values) {
            blocks += blocksAheadFor(value.size());
            bytes += value.size();
        }
        b.counters.resize(blocks * kBlock);
        b.stream.resize(blocks * kBlock);
        std::size_t at = 0;
        for (std::size_t k = 0; k < count; ++k) {
            Draft& d = b.drafts[k];
            d.key = internal::canonicalForm(b.values[k], scratch);
            if (d.key.data() == scratch.data())
                d.key = b.forms.emplace_back(d.key);
            d.identity = impl.identify(d.key);
            const std::size_t ahead = blocksAheadFor(b.values[k].size());
            internal::ValueKeystream::counterBlocks(d.identity, 0, ahead,
                                                    b.counters.data() + at * kBlock);
            at += ahead;
        }
        keystream->encrypt(b.counters.data(), b.stream.data(), blocks * kBlock);
        // A candidate has no more bytes than its value, so the arena never moves.
        b.arena.clear();
        b.arena.reserve(bytes);
        at = 0;
        for (std::size_t k = 0; k < count; ++k) {
            Draft& d = b.drafts[k];
            const std::size_t ahead = blocksAheadFor(b.values[k].size());
            StreamBytes stream(*keystream, d.identity, b.stream.data() + at * kBlock, ahead);
            at += ahead;
            d.begin = b.arena.size();
            d.drawn = rule.replace(b.values[k], b.arena, stream);
            d.size = b.arena.size() - d.begin;
        }
        for (std::size_t k = 0; k < count; ++k) {
            Draft& d = b.drafts[k];
            const std::string_view form = candidateForm(b.candidate(k), scratch);
            d.equalsValue = form == d.key;
            d.tag = d.drawn < kUniqueDraws ? impl.tagOf(form) : 0;
        }
    }

    // Draws a fresh replacement for every value of `batch` from `bytes` (no consistent
    // mapping).
    void draftFresh(Batch& b, internal::DrawBytes& bytes) {
        b.drafts.resize(b.values.size());
        b.arena.clear();
        for (std::size_t k = 0; k < b.values.size(); ++k) {
            Draft& d = b.drafts[k];
            d.begin = b.arena.size();
            rule.replace(b.values[k], b.arena, bytes);
            d.size = b.arena.size() - d.begin;
        }
    }

    // The replacement of value k of `batch` (consistent mapping): its first candidate, unless
    // that went to another value or equals the value. Valid until the batch is drafted again or
    // the anonymizer is gone.
    std::string_view settle(const Batch& b, std::size_t k) {
        const Draft& d = b.drafts[k];
        if (!d.equalsValue) {
            if (d.drawn >= kUniqueDraws || known.has(d.identity, d.tag))
                return b.candidate(k);
            if (impl.claim(d.tag, d.identity) != internal::ReplacementOwners::Owner::other) {
                known.put(d.identity, d.tag);
                return b.candidate(k);
            }
        }
        return redraw(b.values[k], d);
    }

    // The replacement of a value whose first candidate cannot be used: drawn from the random
    // source, redrawing while the candidate went to another value or equals the value, at most
    // kRedrawLimit times (the last candidate is then taken as it is), and kept for the value's
    // later occurrences, whichever lane meets them.
    std::string_view redraw(std::string_view value, const Draft& d) {
        RedrawShard& shard = impl.redraws[internal::ValueIdentityHash{}(d.identity) % kShards];
        const std::lock_guard lock(shard.mutex);
        if (const auto found = shard.redrawn.find(d.identity); found != shard.redrawn.end())
            return found->second;
        std::string candidate;
        std::string formScratch;
        bool usable = false;
        for (int redraws = 0; redraws < kRedrawLimit && !usable; ++redraws) {
            candidate.clear();
            const std::size_t drawn = rule.replace(value, candidate, pool);
            const std::string_view form = candidateForm(candidate, formScratch);
            usable = form != d.key &&
                     (drawn >= kUniqueDraws || impl.claim(impl.tagOf(form), d.identity) ==
                                                   internal::ReplacementOwners::Owner::nobody);
        }
        // The string lives in its node, which stays where it is for the anonymizer's life.
        return shard.redrawn.emplace(d.identity, std::move(candidate)).first->second;
    }

    // Anonymises the chosen cells of rows [firstRow, endRow) of `table` batch by batch and
    // hands each row, in order, to emit(row, cells); stops when it returns false. Returns
    // whether it ran to the end.
    template <typename Emit>
    bool run(const DataTable& table, std::size_t firstRow, std::size_t endRow,
             std::span<const std::size_t> columns, bool skipFirstRow,
             const ProgressCallback& progress, Emit&& emit) {
        const auto width = static_cast<std::size_t>(table.columnCount());
        std::vector<bool> chosen(width, false);
        for (const std::size_t column : columns)
            if (column < width)
                chosen[column] = true;
        std::vector<std::size_t> chosenList;
        for (std::size_t c = 0; c < width; ++c)
            if (chosen[c])
                chosenList.push_back(c);
        auto replaces = [&](std::size_t row, std::string_view cell) {
            return !cell.empty() && !(skipFirstRow && row == 0);
        };

        const bool consistent = impl.options.consistentMapping;
        if (!consistent && (freshRunStream || !runBytes)) {
            runBytes.reset();
            runKeystream.emplace(impl.random);
            runBytes.emplace(*runKeystream, internal::TextHash{});
        }
        const std::size_t rows = std::min(endRow, table.rowCount());
        const std::size_t total = rows > firstRow ? rows - firstRow : 0;
        std::vector<std::string_view> cells;
        std::size_t nextReport = firstRow + kProgressRows;
        std::size_t cellsSinceReport = 0;
        std::int64_t replacedHere = 0;
        for (std::size_t first = firstRow; first < rows;) {
            batch.values.clear();
            std::size_t end = first;
            // Below both limits at the start: a batch holds at least one row, however wide.
            for (; end < rows && batch.values.size() < kBatchValues &&
                   cellsSinceReport < kProgressCells;
                 ++end) {
                cellsSinceReport += table.rowLength(end);
                for (const std::size_t c : chosenList)
                    if (const std::string_view cell = table.cell(end, c); replaces(end, cell))
                        batch.values.push_back(cell);
            }
            if (consistent)
                draftFirstCandidates(batch);
            else
                draftFresh(batch, *runBytes);
            std::size_t k = 0;
            for (std::size_t row = first; row < end; ++row) {
                const std::size_t before = k;
                cells.resize(table.rowLength(row));
                table.forEachCell(row, [&](std::size_t c, std::string_view cell) {
                    if (!chosen[c] || !replaces(row, cell)) {
                        cells[c] = cell;
                    } else {
                        cells[c] = consistent ? settle(batch, k) : batch.candidate(k);
                        ++k;
                    }
                });
                replacedHere += static_cast<std::int64_t>(k - before);
                if (!emit(row, std::span<const std::string_view>(cells))) {
                    impl.replaced.fetch_add(replacedHere, std::memory_order_relaxed);
                    return false;
                }
            }
            first = end;
            if (first >= nextReport || cellsSinceReport >= kProgressCells) {
                nextReport = first + kProgressRows;
                cellsSinceReport = 0;
                if (progress) {
                    if (progress.cancelled()) {
                        impl.replaced.fetch_add(replacedHere, std::memory_order_relaxed);
                        return false;
                    }
                    progress(static_cast<double>(first - firstRow) / static_cast<double>(total));
                }
            }
        }
        impl.replaced.fetch_add(replacedHere, std::memory_order_relaxed);
        if (progress)
            progress(1.0);
        return true;
    }
};

Anonymizer::Lane::Lane(std::unique_ptr<State> state) : state_(std::move(state)) {}
Anonymizer::Lane::Lane(Lane&&) noexcept = default;
Anonymizer::Lane& Anonymizer::Lane::operator=(Lane&&) noexcept = default;
Anonymizer::Lane::~Lane() = default;

Anonymizer::Anonymizer(AnonymizerOptions options, RandomSource& random)
    : Anonymizer(options, random, internal::CollisionSeam{}) {}

Anonymizer::Anonymizer(AnonymizerOptions options, RandomSource& random,
                       const internal::CollisionSeam& seam)
    : impl_(std::make_unique<Impl>(options, random, seam)),
      own_(std::make_unique<Lane::State>(*impl_, true)) {}

Anonymizer::~Anonymizer() = default;

const AnonymizerOptions& Anonymizer::options() const noexcept {
    return impl_->options;
}

Anonymizer::Lane Anonymizer::makeLane() {
    return Lane(std::make_unique<Lane::State>(*impl_, false));
}

std::string Anonymizer::anonymizeValue(std::string_view value) {
    if (value.empty())
        return {};
    Lane::State& lane = *own_;
    if (!impl_->options.consistentMapping) {
        std::string replacement;
        lane.rule.replace(value, replacement, lane.pool);
        return replacement;
    }
    lane.batch.values.assign(1, value);
    lane.draftFirstCandidates(lane.batch);
    return std::string(lane.settle(lane.batch, 0));
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    DataTableBuilder builder;
    builder.reserve(table.byteSize(), table.cellCount(), table.rowCount());
    // No error to end with here: a stop flag is not heeded (a table is never partial).
    own_->run(table, 0, table.rowCount(), columns, skipFirstRow, progress.withoutStop(),
              [&](std::size_t, std::span<const std::string_view> cells) {
                  for (const std::string_view cell : cells)
                      builder.appendCell(cell);
                  builder.endRow();
                  return true;
              });
    return builder.build();
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, const std::set<std::size_t>& columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    const std::vector<std::size_t> list(columns.begin(), columns.end());
    return anonymizeTable(table, list, skipFirstRow, progress);
}

bool Anonymizer::anonymizeRowsInto(const DataTable& table, std::span<const std::size_t> columns,
                                   bool skipFirstRow, AnonymizedRowSink& sink,
                                   const ProgressCallback& progress) {
    return own_->run(table, 0, table.rowCount(), columns, skipFirstRow, progress,
                     [&](std::size_t row, std::span<const std::string_view> cells) {
                         return sink.acceptRow(row, cells);
                     });
}

bool Anonymizer::anonymizeRowsInto(Lane& lane, const DataTable& table, std::size_t firstRow,
                                   std::size_t endRow, std::span<const std::size_t> columns,
                                   bool skipFirstRow, AnonymizedRowSink& sink) {
    return lane.state_->run(table, firstRow, endRow, columns, skipFirstRow, {},
                            [&](std::size_t row, std::span<const std::string_view> cells) {
                                return sink.acceptRow(row, cells);
                            });
}

std::int64_t Anonymizer::replacedCount() const noexcept {
    return impl_->replaced.load(std::memory_order_relaxed);
}

}  // namespace sw
