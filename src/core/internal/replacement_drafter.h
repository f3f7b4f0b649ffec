#pragma once

// Drawing replacement texts: the characters of a value, the random characters for them, and
// for consistent mapping a value's first candidate from its own stream (ValueKeystream). A
// drafter belongs to one thread; several drafters of one anonymizer draw the same first
// candidates, so the work can be shared out.

#include <unicode/ubrk.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/anonymizer.h"
#include "core/internal/text_hash.h"
#include "core/internal/value_keystream.h"

namespace sw::internal {

inline constexpr std::string_view kReplacementAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
static_assert(kReplacementAlphabet.size() == 62);

// The widest vector code that drawing characters and classifying texts may use, where the
// processor has it. Every level gives the same results; the lower ones are there so tests can
// compare each kind of code with the portable one on one machine. Process-wide.
enum class VectorLevel { portable, ssse3, avx512 };
void limitVectorLevel(VectorLevel level) noexcept;

// Candidates with at least this many drawn characters are taken as unique without looking
// them up: two of them are equal with a probability of at most 62^-16 (about 2^-95), far below
// any chance of a hardware fault, so neither the lookup nor the memory for them pays off.
// Shorter candidates (names, short codes) are checked against every replacement handed out.
inline constexpr std::size_t kUniqueDraws = 16;

// Random bytes for drawing characters, used from `next` up to `end`; refill() provides more.
class DrawBytes {
  public:
    const std::uint8_t* next = nullptr;
    const std::uint8_t* end = nullptr;
    virtual void refill() = 0;

  protected:
    ~DrawBytes() = default;
};

// Fresh bytes from the random source, fetched in blocks: a call per character would dominate.
class PoolBytes final : public DrawBytes {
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
    std::array<std::uint8_t, 16384> pool_{};
};

// The stream of one identity (see ValueKeystream) as random bytes, made a chunk at a time.
// Without consistent mapping each block of a table draws from a stream of its own: fresh bytes
// for every cell, the same whichever thread drafts the block.
class StreamBytes final : public DrawBytes {
  public:
    explicit StreamBytes(ValueKeystream& keystream) : keystream_(keystream) {}
    // Starts over at the beginning of the stream of `id`.
    void restart(const TextHash& id) noexcept {
        id_ = id;
        nextBlock_ = 0;
        next = end = nullptr;
    }
    void refill() override {
        ValueKeystream::counterBlocks(id_, nextBlock_, kChunkBlocks, counters_.data());
        keystream_.encrypt(counters_.data(), bytes_.data(), bytes_.size());
        nextBlock_ += kChunkBlocks;
        next = bytes_.data();
        end = next + bytes_.size();
    }

  private:
    static constexpr std::size_t kChunkBlocks = 512;
    ValueKeystream& keystream_;
    TextHash id_;
    std::uint64_t nextBlock_ = 0;
    std::array<std::uint8_t, kChunkBlocks * ValueKeystream::kBlockSize> counters_;
    std::array<std::uint8_t, kChunkBlocks * ValueKeystream::kBlockSize> bytes_;
};

// What the bytes of a text hold, found in one pass: whether any is 0xCC or above (a scalar
// from U+0300 on), and whether any is 0x80 or above or CR.
struct TextBytes {
    bool combining = false;
    bool nonASCIIOrCR = false;
};

// The first candidate drafted for a value: what the anonymizer needs to settle the value,
// kept small because another thread may read it. In the arena they were drafted into, each
// candidate's text begins where its value would if the values lay back to back.
struct Draft {
    std::uint32_t formTag = 0;  // upper half of the hash of the candidate's canonical form
    std::uint32_t owner = 0;    // 32 bits of the value's identity (of its canonical form)
    std::uint32_t candidateSize = 0;
    bool isShort = false;      // fewer than kUniqueDraws characters drawn
    bool equalsValue = false;  // canonically equal to the value
    bool cached = false;       // the value came lately (so did the lookups for it)

    [[nodiscard]] std::uint64_t formHash() const noexcept { return std::uint64_t{formTag} << 32; }
};
static_assert(sizeof(Draft) == 16);

// 32 bits of a value's identity, as drafts and the anonymizer's owner table keep it.
[[nodiscard]] inline std::uint32_t ownerOf(const TextHash& key) noexcept {
    return static_cast<std::uint32_t>(key.high);
}

class ReplacementDrafter {
  public:
    // `seeds` and `keystream` are needed for first candidates only (consistent mapping); the
    // drafter keeps a copy of both.
    ReplacementDrafter(const AnonymizerOptions& options, const TextHashSeeds& seeds,
                       const ValueKeystream* keystream);
    ReplacementDrafter(const ReplacementDrafter& other);
    ReplacementDrafter& operator=(const ReplacementDrafter&) = delete;
    ~ReplacementDrafter();

    // Appends a fresh random text with as many characters as `value` (and no more bytes) to
    // `out`, drawing from `bytes`. Returns the number of characters drawn (the others were
    // kept).
    std::size_t randomReplacement(std::string_view value, std::string& out, DrawBytes& bytes);

    // The canonical (NFC) form of `text`: `text` itself when it already is, else `scratch`.
    std::string_view normalized(std::string_view text, std::string& scratch);

    [[nodiscard]] TextHash hashOf(std::string_view text) const noexcept {
        return hashText128(text, seeds_);
    }

    // Drafts the first candidate of every value into `drafts` (as many as `values`), their
    // texts into `arena` (replacing what it held; see Draft). The streams of all values are made
    // with one call, which costs far less than one per value; values seen lately come from a
    // small cache.
    void draftFirstCandidates(std::span<const std::string_view> values, std::span<Draft> drafts,
                              std::string& arena);

    // Draws a fresh random replacement for every value, from `bytes`, into `drafts` and `arena`
    // as draftFirstCandidates places first candidates; of each draft only candidateSize is set.
    void draftRandom(std::span<const std::string_view> values, std::span<Draft> drafts,
                     std::string& arena, DrawBytes& bytes);

  private:
    struct CachedCandidate;
    struct Work;
    // The number of characters randomReplacement draws for `value` when it draws them all and
    // needs no break iterator: then the replacement is just that many drawn characters.
    [[nodiscard]] std::optional<std::size_t> plainDrawCount(std::string_view value,
                                                            TextBytes kind) const noexcept;
    // randomReplacement for a value whose bytes were looked at already.
    std::size_t randomReplacement(std::string_view value, TextBytes kind, std::string& out,
                                  DrawBytes& bytes);
    // Writes a random replacement of `value` to `out`, which has room for the value's bytes (a
    // replacement never has more), and its size to `size`. Returns the number of characters
    // drawn.
    std::size_t replaceInto(std::string_view value, TextBytes kind, char* out, std::uint32_t& size,
                            DrawBytes& bytes);
    bool replaceCharacter(std::string_view value, std::size_t begin, std::size_t end,
                          std::int32_t first, std::string& out, DrawBytes& bytes);
    std::size_t fallbackByScalars(std::string_view value, std::string& out, DrawBytes& bytes);
    // Drafts into `arena` from `used` on (it has room for every value's bytes), moving `used`.
    void draftSlice(std::span<const std::string_view> values, std::span<Draft> drafts,
                    std::string& arena, std::size_t& used);

    AnonymizerOptions options_;
    TextHashSeeds seeds_;
    std::optional<ValueKeystream> keystream_;
    UBreakIterator* breaker_ = nullptr;
    std::vector<std::uint8_t> counters_;
    std::vector<std::uint8_t> stream_;
    std::vector<std::uint8_t> moreStream_;
    std::vector<CachedCandidate> cache_;
    std::vector<std::uint32_t> seenOnce_;  // a print of the last value not kept, per place
    std::vector<Work> work_;
    std::vector<std::uint32_t> fresh_;  // the values of a slice not found in the cache
    std::deque<std::string> rare_;      // canonical forms that differ from their text
    std::string scratch_;
    std::string candidateScratch_;
};

}  // namespace sw::internal
