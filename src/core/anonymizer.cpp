#include "core/anonymizer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/internal/replacement_drafter.h"
#include "core/internal/replacement_owners.h"
#include "core/internal/text_hash.h"
#include "core/internal/value_keystream.h"

namespace sw {

using internal::Draft;
using internal::kUniqueDraws;

namespace {

internal::TextHashSeeds randomSeeds(RandomSource& random) {
    internal::TextHashSeeds seeds;
    std::uint8_t bytes[sizeof seeds.k];
    random.fill(bytes);
    std::memcpy(seeds.k, bytes, sizeof bytes);
    return seeds;
}

struct TextHashHasher {
    std::size_t operator()(const internal::TextHash& hash) const noexcept { return hash.low; }
};

// Waits until `counter` reaches `target`. The other side is often done within microseconds,
// and waking a sleeping thread costs more than that, so it spins a little before sleeping; not
// longer, as a thread ahead of the other one waits for a whole block, and spinning all that
// time would only burn the processor time of the run.
void awaitCount(std::atomic<std::uint64_t>& counter, std::uint64_t target) {
    constexpr auto kSpin = std::chrono::microseconds(5);
    const auto until = std::chrono::steady_clock::now() + kSpin;
    for (unsigned spins = 1;; ++spins) {
        const std::uint64_t seen = counter.load(std::memory_order_acquire);
        if (seen >= target)
            return;
        if (spins % 64 == 0 && std::chrono::steady_clock::now() > until)
            counter.wait(seen, std::memory_order_acquire);
#if defined(__x86_64__) || defined(__i386__)
        else
            __builtin_ia32_pause();
#endif
    }
}

}  // namespace

std::string_view replacementAlphabet() noexcept {
    return internal::kReplacementAlphabet;
}

// Consistent mapping without a map: a value's first candidate is drawn from its own stream
// (ValueKeystream), so every occurrence of the value draws the same one and nothing needs to
// be remembered for it. Only what the draw cannot settle by itself is kept:
// - which short replacements were handed out, and to whom (ReplacementOwners), so a value whose
//   first candidate went to another value, or equals the value, gets a redraw instead;
// - those redraws (made from the random source), per value, in `redrawn`.
// Candidates with many drawn characters are taken as unique without any lookup (kUniqueDraws).
struct Anonymizer::Impl {
    // Owner slots are read a window ahead of their use: far enough for the misses to overlap,
    // near enough for the lines to be still cached when settle() needs them.
    static constexpr std::size_t kTouchWindow = 256;

    Impl(AnonymizerOptions o, RandomSource& randomSource)
        : options(o),
          random(randomSource),
          pool(randomSource),
          keystream(consistent(o, randomSource)),
          seeds(o.consistentMapping ? randomSeeds(randomSource) : internal::TextHashSeeds{}),
          drafter(o, seeds, keystream ? &*keystream : nullptr) {}

    static std::optional<internal::ValueKeystream> consistent(const AnonymizerOptions& o,
                                                              RandomSource& random) {
        if (!o.consistentMapping)
            return std::nullopt;
        return std::optional<internal::ValueKeystream>(std::in_place, random);
    }

    AnonymizerOptions options;
    RandomSource& random;
    internal::PoolBytes pool;
    std::int64_t replaced = 0;
    std::optional<internal::ValueKeystream> keystream;
    internal::TextHashSeeds seeds;
    internal::ReplacementDrafter drafter;
    internal::ReplacementOwners owners;
    std::unordered_map<internal::TextHash, std::string, TextHashHasher> redrawn;

    // Reused buffers, so a replacement costs no allocation.
    std::string candidate;
    std::string keyScratch;
    std::string formScratch;
    Draft single;
    std::string singleArena;

    // Whether a candidate must be redrawn because it went to another value already.
    [[nodiscard]] bool taken(std::size_t drawn, std::uint64_t formHash,
                             std::uint32_t owner) const noexcept {
        return drawn < kUniqueDraws &&
               owners.ownerOf(formHash, owner) != internal::ReplacementOwners::Owner::nobody;
    }

    // Reads the owner slots of the short candidates in one pass, so their cache misses overlap
    // instead of coming one after another in settle().
    void touchOwners(std::span<const Draft> drafts) const {
        // Only values not seen lately miss; gathered first, their reads come close together,
        // so the processor has many of them under way at once.
        std::array<std::uint64_t, kTouchWindow> hashes;
        std::uint64_t fetched = 0;
        while (!drafts.empty()) {
            const std::size_t part = std::min(drafts.size(), hashes.size());
            std::size_t count = 0;
            for (const Draft& d : drafts.first(part)) {
                hashes[count] = d.formHash();
                count += d.isShort && !d.cached ? 1 : 0;
            }
            for (std::size_t i = 0; i < count; ++i)
                fetched += owners.firstSlot(hashes[i]);
            drafts = drafts.subspan(part);
        }
        asm volatile("" : : "r"(fetched));
    }

    // The replacement of `value`, drafted as `d` with the candidate text `drafted`: that
    // candidate, unless it went to another value or equals the value. Valid until the arena of
    // `drafted` is drafted into again. A redraw is made with `threadDrafter` (the calling
    // thread's).
    std::string_view settle(std::string_view value, const Draft& d, std::string_view drafted,
                            internal::ReplacementDrafter& threadDrafter) {
        if (!d.equalsValue) {
            if (!d.isShort)
                return drafted;
            switch (owners.ownerOf(d.formHash(), d.owner)) {
                case internal::ReplacementOwners::Owner::nobody:
                    owners.insert(d.formHash(), d.owner);
                    return drafted;
                case internal::ReplacementOwners::Owner::self:
                    return drafted;
                case internal::ReplacementOwners::Owner::other:
                    break;
            }
        }
        return redraw(value, threadDrafter);
    }

    // The replacement of a value whose first candidate cannot be used: drawn from the random
    // source, redrawing while the candidate went to another value or equals the value, at most
    // 25 times (the last candidate is taken as it is), and kept for the value's later
    // occurrences.
    std::string_view redraw(std::string_view value, internal::ReplacementDrafter& threadDrafter) {
        const std::string_view key = threadDrafter.normalized(value, keyScratch);
        const internal::TextHash keyHash = threadDrafter.hashOf(key);
        if (const auto known = redrawn.find(keyHash); known != redrawn.end())
            return known->second;
        const std::uint32_t owner = internal::ownerOf(keyHash);
        std::size_t drawn = 0;
        std::uint64_t formHash = 0;
        bool usable = false;
        for (int redraws = 0; redraws < 25 && !usable; ++redraws) {
            candidate.clear();
            drawn = threadDrafter.randomReplacement(value, candidate, pool);
            const std::string_view form = threadDrafter.normalized(candidate, formScratch);
            formHash = threadDrafter.hashOf(form).low;
            usable = !taken(drawn, formHash, owner) && form != key;
        }
        if (usable && drawn < kUniqueDraws)
            owners.insert(formHash, owner);
        return redrawn.emplace(keyHash, candidate).first->second;
    }

    // The replacement of `value` (not empty) outside a table run; valid until the next call.
    std::string_view replacementFor(std::string_view value) {
        if (!options.consistentMapping) {
            candidate.clear();
            drafter.randomReplacement(value, candidate, pool);
            return candidate;
        }
        drafter.draftFirstCandidates(std::span(&value, 1), std::span(&single, 1), singleArena);
        return settle(value, single, std::string_view(singleArena).substr(0, single.candidateSize),
                      drafter);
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

// Where anonymizeRows reads rows from and hands them to: a rewriter working on the storage of a
// table nobody else holds (the caller's, or a copy), or an AnonymizedRowSink.
// emitRow(r, chosen, newText) asks newText(c, cell) for the new text of cells of row r; it may
// skip the cells outside `chosen`, which newText would keep as they are.

// Reading the rows of a table that stays as it is.
class TableSource {
  public:
    explicit TableSource(const DataTable& table) : table_(table) {}
    [[nodiscard]] std::size_t rowCount() const { return table_.rowCount(); }
    static void prepareRows(std::size_t, std::size_t) {}
    // Calls visit(c, text) for the cells of row r at `columns` (ascending) that the row has.
    template <typename Visit>
    void forCells(std::size_t r, std::span<const std::size_t> columns, Visit&& visit) const {
        const std::size_t length = table_.rowLength(r);
        for (const std::size_t c : columns) {
            if (c >= length)
                break;
            visit(c, table_.cell(r, c));
        }
    }

  protected:
    const DataTable& table_;
};

class RewritingSink {
  public:
    // `copying`: the rewriter is a copy whose rows are copied block by block (see prepareRows).
    RewritingSink(DataTableRewriter rewriter, bool copying)
        : rewriter_(std::move(rewriter)), copying_(copying) {}
    // Called for every range of rows before anything else is done with them.
    void prepareRows(std::size_t first, std::size_t end) const {
        if (copying_)
            rewriter_.copyRows(first, end);
    }
    [[nodiscard]] std::size_t rowCount() const { return rewriter_.rowCount(); }
    template <typename Visit>
    void forCells(std::size_t r, std::span<const std::size_t> columns, Visit&& visit) const {
        rewriter_.forCells(r, columns, std::forward<Visit>(visit));
    }
    template <typename NewText>
    void emitRow(std::size_t, std::span<const std::size_t> chosen, NewText&& newText) {
        rewriter_.rewriteCells(chosen, std::forward<NewText>(newText));
    }
    [[nodiscard]] static bool stopped() { return false; }
    [[nodiscard]] DataTable finish() { return rewriter_.finish(); }

  private:
    DataTableRewriter rewriter_;
    bool copying_ = false;
};

// Hands each row on to an AnonymizedRowSink instead of keeping it.
class ForwardingSink : public TableSource {
  public:
    ForwardingSink(const DataTable& table, AnonymizedRowSink& target)
        : TableSource(table), target_(target) {}
    template <typename NewText>
    void emitRow(std::size_t r, std::span<const std::size_t>, NewText&& newText) {
        if (stopped_)
            return;
        cells_.resize(table_.rowLength(r));
        table_.forEachCell(
            r, [&](std::size_t c, std::string_view text) { cells_[c] = newText(c, text); });
        stopped_ = !target_.acceptRow(r, cells_);
    }
    [[nodiscard]] bool stopped() const { return stopped_; }

  private:
    AnonymizedRowSink& target_;
    std::vector<std::string_view> cells_;
    bool stopped_ = false;
};

}  // namespace

template <typename Sink>
void Anonymizer::anonymizeRows(Sink& sink, std::size_t width, std::span<const std::size_t> columns,
                               bool skipFirstRow, const ProgressCallback& progress) {
    std::vector<std::uint8_t> chosen(width, 0);
    for (const std::size_t column : columns)
        if (column < width)
            chosen[column] = 1;
    std::vector<std::size_t> chosenList;
    for (std::size_t c = 0; c < width; ++c)
        if (chosen[c] != 0)
            chosenList.push_back(c);
    // Whether a cell of a chosen column is replaced.
    auto replacesChosen = [&](std::size_t row, std::string_view cell) {
        return !cell.empty() && !(skipFirstRow && row == 0);
    };
    auto replaces = [&](std::size_t row, std::size_t column, std::string_view cell) {
        return chosen[column] != 0 && replacesChosen(row, cell);
    };

    constexpr std::size_t kProgressRows = 16384;
    Impl& impl = *impl_;
    const bool consistent = impl.options.consistentMapping;
    const std::size_t rows = sink.rowCount();
    std::size_t nextReport = kProgressRows;
    std::int64_t replaced = 0;
    auto report = [&](std::size_t done) {
        if (progress && done >= nextReport) {
            progress(static_cast<double>(done) / static_cast<double>(rows));
            nextReport = done + kProgressRows;
        }
    };
    // The rows are worked on in blocks of a few thousand values: each block's values are
    // drafted first (see ReplacementDrafter), then settled and written out row by row. Without
    // consistent mapping a draft is already the replacement, and there is nothing to settle;
    // block k draws from the stream of k under a key drawn for this run, so no random source is
    // shared between threads and the result does not depend on them.
    //
    // With a second core, a helper thread takes blocks too: each thread takes the next block
    // nobody has yet and drafts it while the other one writes out the block before, and blocks
    // are written out strictly in order, so consistent mapping gives the same result as with
    // one thread. Taking blocks as they come, not every other one, lets a thread on a busier
    // core do fewer. A block stays with the thread that drafted it: its rows and drafts are
    // still in that core's cache.
    constexpr std::size_t kBlockValues = 8192;
    constexpr std::size_t kParallelValues = 4 * kBlockValues;
    const std::size_t blockRows =
        std::max<std::size_t>(1, kBlockValues / std::max<std::size_t>(1, chosenList.size()));
    const std::size_t blockCount = (rows + blockRows - 1) / blockRows;

    struct Block {
        std::vector<std::string_view> values;
        std::vector<Draft> drafts;
        std::string arena;
        std::size_t count = 0;
        std::size_t firstRow = 0;
        std::size_t endRow = 0;
    };
    auto collect = [&](Block& block, std::size_t k) {
        block.count = 0;
        block.firstRow = k * blockRows;
        block.endRow = std::min(rows, block.firstRow + blockRows);
        sink.prepareRows(block.firstRow, block.endRow);
        const std::size_t most = (block.endRow - block.firstRow) * chosenList.size();
        if (block.values.size() < most) {
            block.values.resize(most);
            block.drafts.resize(most);
        }
        for (std::size_t row = block.firstRow; row < block.endRow; ++row) {
            sink.forCells(row, chosenList, [&](std::size_t, std::string_view cell) {
                block.values[block.count] = cell;
                block.count += replacesChosen(row, cell) ? 1 : 0;
            });
        }
    };
    auto emit = [&](Block& block, internal::ReplacementDrafter& drafter) {
        const std::span<const Draft> drafts(block.drafts.data(), block.count);
        std::size_t touched = std::min(block.count, 2 * Impl::kTouchWindow);
        if (consistent)
            impl.touchOwners(drafts.first(touched));
        std::size_t next = 0;
        std::size_t offset = 0;  // in the arena: where the values would be back to back
        for (std::size_t g = block.firstRow; g < block.endRow; ++g) {
            sink.emitRow(
                g, chosenList, [&](std::size_t c, std::string_view cell) -> std::string_view {
                    if (!replaces(g, c, cell))
                        return cell;
                    const std::size_t k = next++;
                    if (consistent && k + Impl::kTouchWindow == touched) {
                        const std::size_t more =
                            std::min(Impl::kTouchWindow, block.count - touched);
                        impl.touchOwners(drafts.subspan(touched, more));
                        touched += more;
                    }
                    const Draft& d = block.drafts[k];
                    const std::string_view drafted(block.arena.data() + offset, d.candidateSize);
                    offset += cell.size();
                    return consistent ? impl.settle(cell, d, drafted, drafter) : drafted;
                });
        }
    };

    // After the first block, room for as many short replacements as it suggests for the
    // whole table, instead of growing the table step by step.
    auto reserveOwners = [&](const Block& first, std::size_t ownersBefore) {
        if (first.count == 0 || first.endRow == rows)
            return;
        const double added = static_cast<double>(impl.owners.size() - ownersBefore);
        const double perRow = added / static_cast<double>(first.endRow - first.firstRow);
        impl.owners.reserve(static_cast<std::size_t>(perRow * static_cast<double>(rows)));
    };

    // The blocks written out so far; a halted run sets it beyond any block, so that
    // nobody waits for a turn that never comes.
    std::atomic<std::uint64_t> written{0};
    std::atomic<bool> halted{false};
    auto halt = [&] {
        halted.store(true, std::memory_order_relaxed);
        written.store(std::numeric_limits<std::uint64_t>::max(), std::memory_order_release);
        written.notify_all();
    };
    // The next block nobody has taken.
    std::atomic<std::size_t> untaken{0};
    // Without consistent mapping: the key of this run's streams, with a cipher context for each
    // thread.
    std::optional<internal::ValueKeystream> runStream;
    std::optional<internal::StreamBytes> streamBytes;
    if (!consistent) {
        runStream.emplace(impl.random);
        streamBytes.emplace(*runStream);
    }
    // Takes blocks until none are left: each drafted, then written out in its turn. While
    // the oldest block a thread holds is not up yet, the thread drafts one more, so that a
    // thread on a faster core takes more blocks instead of waiting for the other one.
    // Counts the replaced cells into `count`; `reports` on the calling thread only. `bytes`
    // are the thread's stream bytes (without consistent mapping).
    auto work = [&](internal::ReplacementDrafter& drafter, internal::StreamBytes* bytes,
                    std::int64_t& count, bool reports) {
        std::array<Block, 2> held;  // drafted and waiting for their turn, oldest first
        std::array<std::size_t, 2> numbers{};
        std::size_t heldCount = 0;
        std::size_t oldest = 0;
        bool more = true;
        for (;;) {
            if (more && heldCount < held.size() &&
                (heldCount == 0 || written.load(std::memory_order_acquire) < numbers[oldest])) {
                const std::size_t k = untaken.fetch_add(1, std::memory_order_relaxed);
                if (k >= blockCount) {
                    more = false;
                    continue;
                }
                const std::size_t place = (oldest + heldCount) % held.size();
                Block& block = held[place];
                collect(block, k);
                const std::span<const std::string_view> values(block.values.data(), block.count);
                const std::span<Draft> drafts(block.drafts.data(), block.count);
                if (consistent)
                    drafter.draftFirstCandidates(values, drafts, block.arena);
                else {
                    bytes->restart(internal::TextHash{.high = k, .low = 0});
                    drafter.draftRandom(values, drafts, block.arena, *bytes);
                }
                numbers[place] = k;
                ++heldCount;
                continue;
            }
            if (heldCount == 0)
                return;
            Block& block = held[oldest];
            const std::size_t k = numbers[oldest];
            awaitCount(written, k);
            if (halted.load(std::memory_order_relaxed))
                return;
            const std::size_t ownersBefore = impl.owners.size();
            emit(block, drafter);
            if (k == 0)
                reserveOwners(block, ownersBefore);
            count += static_cast<std::int64_t>(block.count);
            if (sink.stopped()) {
                halt();
                return;
            }
            written.store(k + 1, std::memory_order_release);
            written.notify_all();
            if (reports)
                report(block.endRow);
            oldest = (oldest + 1) % held.size();
            --heldCount;
        }
    };

    const std::size_t estimate = rows * chosenList.size();
    std::optional<internal::ReplacementDrafter> helperDrafter;
    std::optional<internal::ValueKeystream> helperStream;
    std::optional<internal::StreamBytes> helperBytes;
    std::int64_t helperCount = 0;
    std::exception_ptr helperFailure;
    std::thread helper;
    if (estimate >= kParallelValues && blockCount > 1 && std::thread::hardware_concurrency() > 1) {
        helperDrafter.emplace(impl.drafter);
        if (!consistent) {
            helperStream.emplace(*runStream);
            helperBytes.emplace(*helperStream);
        }
        try {
            helper = std::thread([&] {
                try {
                    work(*helperDrafter, helperBytes ? &*helperBytes : nullptr, helperCount, false);
                } catch (...) {
                    helperFailure = std::current_exception();
                    halt();
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: this one does all the work.
        }
    }
    try {
        work(impl.drafter, streamBytes ? &*streamBytes : nullptr, replaced, true);
    } catch (...) {
        halt();
        if (helper.joinable())
            helper.join();
        throw;
    }
    if (helper.joinable())
        helper.join();
    if (helperFailure)
        std::rethrow_exception(helperFailure);
    replaced += helperCount;
    impl.replaced += replaced;
    if (progress && !sink.stopped())
        progress(1.0);
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    // A copy of the table, rewritten in place, costs less than building the new table cell by
    // cell. Each block's rows are copied by the thread that works on it, just before.
    RewritingSink sink(DataTableRewriter::copyOf(table, DataTableRewriter::RowCopy::later), true);
    anonymizeRows(sink, static_cast<std::size_t>(table.columnCount()), columns, skipFirstRow,
                  progress);
    return sink.finish();
}

DataTable Anonymizer::anonymizeTable(DataTable&& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    const auto width = static_cast<std::size_t>(table.columnCount());
    auto rewriter = DataTableRewriter::adopt(table);
    if (!rewriter)
        return anonymizeTable(static_cast<const DataTable&>(table), columns, skipFirstRow,
                              progress);
    RewritingSink sink(std::move(*rewriter), false);
    anonymizeRows(sink, width, columns, skipFirstRow, progress);
    return sink.finish();
}

bool Anonymizer::anonymizeRowsInto(const DataTable& table, std::span<const std::size_t> columns,
                                   bool skipFirstRow, AnonymizedRowSink& sink,
                                   const ProgressCallback& progress) {
    ForwardingSink forwarding(table, sink);
    anonymizeRows(forwarding, static_cast<std::size_t>(table.columnCount()), columns, skipFirstRow,
                  progress);
    return !forwarding.stopped();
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
