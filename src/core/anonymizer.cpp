#include "core/anonymizer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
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

// Waits until `counter` reaches `target`. The other side is usually done within microseconds,
// and waking a sleeping thread costs more than that, so it spins a little before sleeping.
void awaitCount(std::atomic<std::uint64_t>& counter, std::uint64_t target) {
    constexpr auto kSpin = std::chrono::microseconds(50);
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

// A second thread that drafts first candidates (the bulk of the work) while the calling
// thread settles and writes out the values drafted before.
class DraftingHelper {
  public:
    explicit DraftingHelper(const internal::ReplacementDrafter& drafter)
        : drafter_(drafter), thread_([this] { run(); }) {}
    ~DraftingHelper() {
        stopping_.store(true, std::memory_order_relaxed);
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_one();
        thread_.join();
    }
    DraftingHelper(const DraftingHelper&) = delete;
    DraftingHelper& operator=(const DraftingHelper&) = delete;

    // Drafts `values` into `drafts` and `arena` (see ReplacementDrafter) on the helper thread.
    // The previous job must have been waited for.
    void start(std::span<const std::string_view> values, std::span<internal::Draft> drafts,
               std::string& arena) {
        values_ = values;
        drafts_ = drafts;
        arena_ = &arena;
        posted_.fetch_add(1, std::memory_order_release);
        posted_.notify_one();
    }
    // Waits for the job given to start(); returns how long the helper worked on it, in
    // seconds. Passes on what the job threw.
    double wait() {
        awaitCount(done_, posted_.load(std::memory_order_relaxed));
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
        return seconds_;
    }

  private:
    void run() {
        for (std::uint64_t handled = 1;; ++handled) {
            awaitCount(posted_, handled);
            if (stopping_.load(std::memory_order_relaxed))
                return;
            const auto begin = std::chrono::steady_clock::now();
            try {
                drafter_.draftFirstCandidates(values_, drafts_, *arena_);
            } catch (...) {
                failure_ = std::current_exception();
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            seconds_ = took.count();
            done_.store(handled, std::memory_order_release);
            done_.notify_one();
        }
    }

    internal::ReplacementDrafter drafter_;
    // A job's fields are written before `posted_` counts it, its results before `done_` does.
    std::span<const std::string_view> values_;
    std::span<internal::Draft> drafts_;
    std::string* arena_ = nullptr;
    double seconds_ = 0;
    std::exception_ptr failure_;
    std::atomic<std::uint64_t> posted_{0};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last: starts once everything else is set up
};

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
    Impl(AnonymizerOptions o, RandomSource& random)
        : options(o),
          pool(random),
          keystream(consistent(o, random)),
          seeds(o.consistentMapping ? randomSeeds(random) : internal::TextHashSeeds{}),
          drafter(o, seeds, keystream ? &*keystream : nullptr) {}

    static std::optional<internal::ValueKeystream> consistent(const AnonymizerOptions& o,
                                                              RandomSource& random) {
        if (!o.consistentMapping)
            return std::nullopt;
        return std::optional<internal::ValueKeystream>(std::in_place, random);
    }

    AnonymizerOptions options;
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
        std::uint64_t fetched = 0;
        for (const Draft& d : drafts)
            fetched += owners.firstSlot(d.formHash());
        asm volatile("" : : "r"(fetched));
    }

    // The replacement of `value`, drafted as `d` with the candidate text `drafted`: that
    // candidate, unless it went to another value or equals the value. Valid until the arena of
    // `drafted` is drafted into again.
    std::string_view settle(std::string_view value, const Draft& d, std::string_view drafted) {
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
        return redraw(value);
    }

    // The replacement of a value whose first candidate cannot be used: drawn from the random
    // source, redrawing while the candidate went to another value or equals the value, at most
    // 25 times (the last candidate is taken as it is), and kept for the value's later
    // occurrences.
    std::string_view redraw(std::string_view value) {
        const std::string_view key = drafter.normalized(value, keyScratch);
        const internal::TextHash keyHash = drafter.hashOf(key);
        if (const auto known = redrawn.find(keyHash); known != redrawn.end())
            return known->second;
        const std::uint32_t owner = internal::ownerOf(keyHash);
        std::size_t drawn = 0;
        std::uint64_t formHash = 0;
        bool usable = false;
        for (int redraws = 0; redraws < 25 && !usable; ++redraws) {
            candidate.clear();
            drawn = drafter.randomReplacement(value, candidate, pool);
            const std::string_view form = drafter.normalized(candidate, formScratch);
            formHash = drafter.hashOf(form).low;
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
        return settle(value, single, singleArena);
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

// Where anonymizeRows reads rows from and hands them to: a builder making a new table, a
// rewriter reusing the storage of a table nobody else holds, or an AnonymizedRowSink.

// Reading the rows of a table that stays as it is.
class TableSource {
  public:
    explicit TableSource(const DataTable& table) : table_(table) {}
    [[nodiscard]] std::size_t rowCount() const { return table_.rowCount(); }
    [[nodiscard]] std::size_t rowLength(std::size_t r) const { return table_.rowLength(r); }
    [[nodiscard]] std::string_view cell(std::size_t r, std::size_t c) const {
        return table_.cell(r, c);
    }

  protected:
    const DataTable& table_;
};

class BuildingSink : public TableSource {
  public:
    explicit BuildingSink(const DataTable& table) : TableSource(table) {
        // Replacements are never longer than their values (one ASCII byte per character, or the
        // character itself), unless a canonically equivalent earlier value had more bytes.
        builder_.reserve(table.byteSize() + table.byteSize() / 16, table.cellCount(),
                         table.rowCount());
    }
    template <typename NewText>
    void emitRow(std::size_t r, NewText&& newText) {
        for (std::size_t c = 0; c < table_.rowLength(r); ++c)
            builder_.appendCell(newText(c, table_.cell(r, c)));
        builder_.endRow();
    }
    [[nodiscard]] static bool stopped() { return false; }
    [[nodiscard]] DataTable finish() { return builder_.build(); }

  private:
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
    [[nodiscard]] static bool stopped() { return false; }
    [[nodiscard]] DataTable finish() { return rewriter_.finish(); }

  private:
    DataTableRewriter rewriter_;
};

// Hands each row on to an AnonymizedRowSink instead of keeping it.
class ForwardingSink : public TableSource {
  public:
    ForwardingSink(const DataTable& table, AnonymizedRowSink& target)
        : TableSource(table), target_(target) {}
    template <typename NewText>
    void emitRow(std::size_t r, NewText&& newText) {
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
    auto replaces = [&](std::size_t row, std::size_t column, std::string_view cell) {
        return chosen[column] != 0 && !cell.empty() && !(skipFirstRow && row == 0);
    };

    constexpr std::size_t kProgressRows = 16384;
    Impl& impl = *impl_;
    const std::size_t rows = sink.rowCount();
    std::size_t nextReport = kProgressRows;
    std::int64_t replaced = 0;
    auto report = [&](std::size_t done) {
        if (progress && done >= nextReport) {
            progress(static_cast<double>(done) / static_cast<double>(rows));
            nextReport = done + kProgressRows;
        }
    };
    if (!impl.options.consistentMapping) {
        // A row's replacements lie side by side in `rowTexts`, so all of them stay valid until
        // the row is written out. They are never longer than their values, so the room
        // reserved for the row's text is never outgrown (which would move the earlier ones).
        std::string rowTexts;
        for (std::size_t r = 0; r < rows; ++r) {
            std::size_t rowBytes = 0;
            for (std::size_t c = 0; c < sink.rowLength(r); ++c)
                rowBytes += sink.cell(r, c).size();
            rowTexts.clear();
            rowTexts.reserve(rowBytes);
            sink.emitRow(r, [&](std::size_t c, std::string_view cell) -> std::string_view {
                if (!replaces(r, c, cell))
                    return cell;
                ++replaced;
                const std::size_t begin = rowTexts.size();
                impl.drafter.randomReplacement(cell, rowTexts, impl.pool);
                return std::string_view(rowTexts).substr(begin);
            });
            if (sink.stopped())
                break;
            report(r + 1);
        }
    } else {
        // The values of a chunk of rows are drafted first (see ReplacementDrafter), then settled
        // and written out row by row. With a second core, a helper drafts part of the next
        // chunk while this thread writes the current one and drafts the rest; the parts are
        // sized from the time each side took on the chunk before.
        struct Chunk {
            std::vector<std::string_view> values;
            std::vector<Draft> drafts;
            std::string copies;                 // of the values, for the helper
            std::array<std::string, 2> arenas;  // this thread's part, the helper's part
            std::size_t count = 0;
            std::size_t mine = 0;  // values [0, mine) were drafted here, the rest by the helper
            std::size_t firstRow = 0;
            std::size_t endRow = 0;
        };
        constexpr std::size_t kChunkValues = 8192;
        constexpr std::size_t kParallelValues = 4 * kChunkValues;
        std::array<Chunk, 3> chunks;
        std::size_t nextRow = 0;
        // The helper drafts from a copy of the chunk's values, not from the table: this thread
        // writes the table's rows out later, and lines the helper read last would have to come
        // from the other core's cache, which costs more than copying the values here.
        auto copyValues = [](Chunk& chunk) {
            std::size_t total = 0;
            for (std::size_t i = 0; i < chunk.count; ++i)
                total += chunk.values[i].size();
            chunk.copies.resize_and_overwrite(total, [](char*, std::size_t n) { return n; });
            char* out = chunk.copies.data();
            for (std::size_t i = 0; i < chunk.count; ++i) {
                const std::string_view value = chunk.values[i];
                internal::moveBytes(out, value.data(), value.size());
                chunk.values[i] = std::string_view(out, value.size());
                out += value.size();
            }
        };
        std::optional<DraftingHelper> helper;
        auto collect = [&](Chunk& chunk) {
            chunk.count = 0;
            chunk.firstRow = nextRow;
            for (; nextRow < rows && chunk.count < kChunkValues; ++nextRow) {
                const std::size_t length = sink.rowLength(nextRow);
                for (const std::size_t c : chosenList) {
                    if (c >= length)
                        break;
                    const std::string_view cell = sink.cell(nextRow, c);
                    if (!replaces(nextRow, c, cell))
                        continue;
                    if (chunk.count == chunk.values.size()) {
                        chunk.values.emplace_back();
                        chunk.drafts.emplace_back();
                    }
                    chunk.values[chunk.count++] = cell;
                }
            }
            chunk.endRow = nextRow;
            if (helper)
                copyValues(chunk);
        };
        // Owner slots are read a window ahead of their use: far enough for the misses to
        // overlap, near enough for the lines to be still cached when settle() needs them.
        constexpr std::size_t kTouchWindow = 256;
        auto emit = [&](Chunk& chunk) {
            const std::span<const Draft> drafts(chunk.drafts.data(), chunk.count);
            std::size_t touched = std::min(chunk.count, 2 * kTouchWindow);
            impl.touchOwners(drafts.first(touched));
            std::size_t next = 0;
            std::array<std::size_t, 2> offsets{};  // in each arena
            for (std::size_t g = chunk.firstRow; g < chunk.endRow; ++g) {
                sink.emitRow(g, [&](std::size_t c, std::string_view cell) -> std::string_view {
                    if (!replaces(g, c, cell))
                        return cell;
                    const std::size_t k = next++;
                    if (k + kTouchWindow == touched) {
                        const std::size_t more = std::min(kTouchWindow, chunk.count - touched);
                        impl.touchOwners(drafts.subspan(touched, more));
                        touched += more;
                    }
                    const Draft& d = chunk.drafts[k];
                    const std::size_t part = k < chunk.mine ? 0 : 1;
                    const std::string_view drafted(chunk.arenas[part].data() + offsets[part],
                                                   d.candidateSize);
                    offsets[part] += d.candidateSize;
                    return impl.settle(cell, d, drafted);
                });
            }
            replaced += static_cast<std::int64_t>(chunk.count);
            report(chunk.endRow);
        };
        // After the first chunk, room for as many short replacements as it suggests for the
        // whole table, instead of growing the table step by step.
        auto reserveOwners = [&](const Chunk& first, std::size_t ownersBefore) {
            if (first.count == 0 || first.endRow == rows)
                return;
            const double added = static_cast<double>(impl.owners.size() - ownersBefore);
            const double perRow = added / static_cast<double>(first.endRow - first.firstRow);
            impl.owners.reserve(static_cast<std::size_t>(perRow * static_cast<double>(rows)));
        };

        const std::size_t estimate = rows * chosenList.size();
        if (estimate >= kParallelValues && std::thread::hardware_concurrency() > 1) {
            try {
                helper.emplace(impl.drafter);
            } catch (const std::system_error&) {
                // No thread to be had: this one does all the work.
            }
        }
        double helperShare = 0.5;  // of the values of a chunk
        double helperRate = 0;     // seconds per value drafted, 0 while unknown
        double ownRate = 0;
        auto smoothed = [](double before, double now) {
            return before > 0 ? (before + now) / 2 : now;
        };
        // `alongside` runs on this thread while the helper drafts its part, `after` once this
        // thread has drafted its own part.
        auto draft = [&](Chunk& chunk, auto&& alongside, auto&& after) {
            const std::span<const std::string_view> values(chunk.values.data(), chunk.count);
            const std::span<Draft> drafts(chunk.drafts.data(), chunk.count);
            if (!helper) {
                alongside();
                chunk.mine = chunk.count;
                impl.drafter.draftFirstCandidates(values, drafts, chunk.arenas[0]);
                after();
                return;
            }
            chunk.mine = chunk.count - static_cast<std::size_t>(helperShare * chunk.count);
            helper->start(values.subspan(chunk.mine), drafts.subspan(chunk.mine), chunk.arenas[1]);
            const auto begin = std::chrono::steady_clock::now();
            alongside();
            const auto middle = std::chrono::steady_clock::now();
            impl.drafter.draftFirstCandidates(values.first(chunk.mine), drafts.first(chunk.mine),
                                              chunk.arenas[0]);
            const auto end = std::chrono::steady_clock::now();
            after();
            const auto afterEnd = std::chrono::steady_clock::now();
            const double helperSeconds = helper->wait();
            // Each side's drafting cost per value (the helper's is higher: its values and
            // results pass between the cores), then the share that makes the helper take as long
            // as this thread's other work plus its own part.
            const double writing = std::chrono::duration<double>(middle - begin).count() +
                                   std::chrono::duration<double>(afterEnd - end).count();
            const double mine = std::chrono::duration<double>(end - middle).count();
            const std::size_t helped = chunk.count - chunk.mine;
            if (helped > 0)
                helperRate = smoothed(helperRate, helperSeconds / static_cast<double>(helped));
            if (chunk.mine > 0)
                ownRate = smoothed(ownRate, mine / static_cast<double>(chunk.mine));
            const double rates = helperRate + ownRate;
            if (chunk.count > 0 && helperRate > 0 && ownRate > 0) {
                const double balanced =
                    (writing + ownRate * static_cast<double>(chunk.count)) / rates;
                helperShare = std::clamp(balanced / static_cast<double>(chunk.count), 0.0, 1.0);
            }
        };

        // Three chunks turn: one written out, one drafted, one collected for the next round.
        collect(chunks[0]);
        draft(
            chunks[0], [] {}, [&] { collect(chunks[1]); });
        for (std::size_t k = 0; chunks[k % 3].firstRow < rows; ++k) {
            Chunk& current = chunks[k % 3];
            Chunk& following = chunks[(k + 1) % 3];
            Chunk& next = chunks[(k + 2) % 3];
            draft(
                following,
                [&] {
                    const std::size_t ownersBefore = impl.owners.size();
                    emit(current);
                    if (k == 0)
                        reserveOwners(current, ownersBefore);
                },
                [&] { collect(next); });
            if (current.endRow == rows || sink.stopped())
                break;
        }
    }
    impl.replaced += replaced;
    if (progress && !sink.stopped())
        progress(1.0);
}

DataTable Anonymizer::anonymizeTable(const DataTable& table, std::span<const std::size_t> columns,
                                     bool skipFirstRow, const ProgressCallback& progress) {
    BuildingSink sink(table);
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
    RewritingSink sink(std::move(*rewriter));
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
