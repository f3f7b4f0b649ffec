#pragma once

// The anonymizer's memory for consistent mapping, kept small because a run over millions of
// values would otherwise spend more time filling fresh memory than anonymising:
// - ReplacementIndex: value -> where its replacement text is stored. Values are known only by
//   their hash (TextHash), so no value bytes are kept.
// - HashSet: the 64-bit hashes of replacements handed out.
// Both are open-addressing tables with linear probing that start small and double.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/internal/huge_pages.h"
#include "core/internal/text_hash.h"

namespace sw::internal {

// Where a replacement's text lies: `store` 0 is the anonymizer's own byte store, 1 to 15 name
// the output of a table run; `offset` and `length` are bytes in that store.
struct TextLocation {
    static constexpr unsigned kStoreBits = 4;
    static constexpr unsigned kLengthBits = 24;
    static constexpr std::uint64_t kMaxStore = (std::uint64_t{1} << kStoreBits) - 1;
    static constexpr std::uint64_t kMaxLength = (std::uint64_t{1} << kLengthBits) - 1;
    static constexpr std::uint64_t kMaxOffset =
        (std::uint64_t{1} << (64 - kStoreBits - kLengthBits)) - 1;

    std::uint64_t bits = 0;

    static TextLocation make(std::uint64_t store, std::uint64_t offset, std::uint64_t length) {
        return {store << (64 - kStoreBits) | offset << kLengthBits | length};
    }
    [[nodiscard]] static bool fits(std::uint64_t offset, std::uint64_t length) noexcept {
        return offset <= kMaxOffset && length <= kMaxLength;
    }
    [[nodiscard]] std::size_t store() const noexcept { return bits >> (64 - kStoreBits); }
    [[nodiscard]] std::size_t offset() const noexcept {
        return (bits << kStoreBits) >> (kStoreBits + kLengthBits);
    }
    [[nodiscard]] std::size_t length() const noexcept { return bits & kMaxLength; }
};

// Open addressing with linear probing over 8-byte slots, 0 = empty: puts `value` into the first
// empty slot from `start` on.
inline void placeInSlots(ZeroedArray<std::uint64_t>& slots, std::size_t mask, std::size_t start,
                         std::uint64_t value) noexcept {
    std::size_t i = start & mask;
    while (slots[i] != 0)
        i = (i + 1) & mask;
    slots[i] = value;
}

// Replaces `slots` by `size` empty ones and puts the occupied old slots back, each from
// startOf(old slot) on.
template <typename StartOf>
void resizeSlots(ZeroedArray<std::uint64_t>& slots, std::size_t& mask, std::size_t size,
                 StartOf&& startOf) {
    const ZeroedArray<std::uint64_t> old = std::exchange(slots, ZeroedArray<std::uint64_t>(size));
    mask = slots.size() - 1;
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i] != 0)
            placeInSlots(slots, mask, startOf(old[i]), old[i]);
}

// A growing sequence whose elements never move: chunk k holds kFirst * 2^k elements, so
// nothing is copied when it grows and a short sequence stays small.
template <typename T>
class StableVector {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    const T& operator[](std::size_t i) const noexcept {
        const std::size_t n = i + kFirst;
        const int chunk = std::bit_width(n) - 1 - std::countr_zero(kFirst);
        return chunks_[static_cast<std::size_t>(chunk)][n - (kFirst << chunk)];
    }
    void push_back(const T& value) {
        const std::size_t capacity = kFirst * ((std::size_t{1} << chunks_.size()) - 1);
        if (size_ == capacity)
            chunks_.emplace_back(kFirst << chunks_.size());
        const_cast<T&>((*this)[size_++]) = value;
    }

  private:
    static constexpr std::size_t kFirst = 64;
    std::vector<ZeroedArray<T>> chunks_;
    std::size_t size_ = 0;
};

// The slots are 8 bytes (upper half: 32 bits of the key hash, lower half: entry number + 1,
// 0 = empty), so one cache line holds eight and a value not present is usually settled in
// one line without touching an entry. The entries hold 64 more bits of the hash and the
// location, in insertion order. A value is identified by 96 bits of its hash.
class ReplacementIndex {
  public:
    // The first slot `key` probes. Reading these for many keys in a row, with no branch on the
    // values, lets the memory system fetch them all at once; find() then finds them cached.
    [[nodiscard]] std::uint64_t firstSlot(const TextHash& key) const noexcept {
        return slots_.empty() ? 0 : slots_[key.low & mask_];
    }

    // The same for the entry the first slot names when its tag matches (entry 0 otherwise).
    // Call after firstSlot for the same keys, so the slot is cached.
    [[nodiscard]] std::uint64_t firstEntry(const TextHash& key) const noexcept {
        if (entries_.size() == 0)
            return 0;
        const std::uint64_t slot = slots_[key.low & mask_];
        const bool match = (slot >> 32) == (key.high >> 32) && (slot & 0xFFFFFFFFu) != 0;
        return entries_[match ? (slot & 0xFFFFFFFFu) - 1 : 0].low;
    }

    [[nodiscard]] const TextLocation* find(const TextHash& key) const noexcept {
        if (slots_.empty())
            return nullptr;
        const std::uint64_t tag = key.high >> 32;
        for (std::size_t i = key.low & mask_;; i = (i + 1) & mask_) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0)
                return nullptr;
            if ((slot >> 32) == tag) {
                const Entry& entry = entries_[(slot & 0xFFFFFFFFu) - 1];
                if (entry.low == key.low)
                    return &entry.location;
            }
        }
    }

    // Makes room for `count` entries without growing. The slots of a big table come as untouched
    // zero pages, so room that is never used costs address space, not memory; growing instead
    // would move every entry once per doubling.
    void reserve(std::size_t count) {
        const std::size_t wanted = std::bit_ceil(std::min(count, kMaxReserve) * 4 / 3 + 1);
        if (wanted > slots_.size())
            rehash(wanted);
    }

    // `key` must not be present yet.
    void insert(const TextHash& key, TextLocation location) {
        if ((entries_.size() + 1) * 4 > slots_.size() * 3)
            rehash(std::max<std::size_t>(1024, slots_.size() * 2));
        entries_.push_back(Entry{key.low, location});
        place(key.low, (key.high >> 32 << 32) | entries_.size());
    }

  private:
    // The slot index comes from the hash's lower half, which the entry keeps, so growing needs
    // no more than the slot and its entry.
    struct Entry {
        std::uint64_t low;
        TextLocation location;
    };
    static constexpr std::size_t kMaxReserve = std::size_t{1} << 24;

    void place(std::uint64_t low, std::uint64_t slot) { placeInSlots(slots_, mask_, low, slot); }
    void rehash(std::size_t size) {
        resizeSlots(slots_, mask_, size,
                    [this](std::uint64_t slot) { return entries_[(slot & 0xFFFFFFFFu) - 1].low; });
    }

    StableVector<Entry> entries_;
    ZeroedArray<std::uint64_t> slots_;
    std::size_t mask_ = 0;
};

// 64-bit hashes; a hash that matches counts as present. Used for the replacements handed out:
// two texts with one hash cost a needless redraw, never a replacement handed out twice.
class HashSet {
  public:
    void prefetch(std::uint64_t hash) const noexcept {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[nonZero(hash) & mask_]);
    }
    [[nodiscard]] bool contains(std::uint64_t hash) const noexcept {
        if (slots_.empty())
            return false;
        hash = nonZero(hash);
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
        if ((count_ + 1) * 4 > slots_.size() * 3)
            rehash(std::max<std::size_t>(1024, slots_.size() * 2));
        place(nonZero(hash));
        ++count_;
    }
    // Makes room for `count` hashes without growing (see ReplacementIndex::reserve).
    void reserve(std::size_t count) {
        const std::size_t wanted = std::bit_ceil(std::min(count, std::size_t{1} << 24) * 4 / 3 + 1);
        if (wanted > slots_.size())
            rehash(wanted);
    }

  private:
    static std::uint64_t nonZero(std::uint64_t hash) noexcept { return hash == 0 ? 1 : hash; }
    void rehash(std::size_t size) {
        resizeSlots(slots_, mask_, size, [](std::uint64_t hash) { return hash; });
    }
    void place(std::uint64_t hash) { placeInSlots(slots_, mask_, hash, hash); }

    ZeroedArray<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace sw::internal
