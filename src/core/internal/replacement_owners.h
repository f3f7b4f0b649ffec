#pragma once

// The replacements handed out so far, each with the value it was handed to. Only replacements
// with few drawn characters are kept (longer ones cannot meet again in practice), so this is
// the anonymizer's only memory that grows with the number of different values.
//
// Open addressing with linear probing over 8-byte slots: the upper half holds 32 bits of the
// replacement's hash (they also choose the slot, so the table can grow without the rest of
// the hash), the lower half 32 bits of the owner's identity; 0 is an empty slot. Two different
// replacements with the same 32 bits look alike: that costs the later one a needless redraw,
// never a replacement handed out twice.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/internal/huge_pages.h"

namespace sw::internal {

class ReplacementOwners {
  public:
    enum class Owner { nobody, self, other };

    // The slot `hash` starts at, read without branching on its contents: reading these for a
    // batch of hashes first lets the memory system fetch them all at once.
    [[nodiscard]] std::uint64_t firstSlot(std::uint64_t hash) const noexcept {
        return slots_.empty() ? 0 : slots_[tagOf(hash) & mask_];
    }

    // Whom the replacement with `hash` was handed to, as seen by the value `owner`.
    [[nodiscard]] Owner ownerOf(std::uint64_t hash, std::uint32_t owner) const noexcept {
        if (slots_.empty())
            return Owner::nobody;
        const std::uint64_t tag = tagOf(hash);
        for (std::size_t i = tag & mask_;; i = (i + 1) & mask_) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0)
                return Owner::nobody;
            if ((slot >> 32) == tag)
                return static_cast<std::uint32_t>(slot) == owner ? Owner::self : Owner::other;
        }
    }

    [[nodiscard]] std::size_t size() const noexcept { return count_; }

    // Makes room for `count` replacements without growing on the way there.
    void reserve(std::size_t count) {
        const std::size_t wanted = std::bit_ceil(std::min(count, kMaxReserve) * 4 / 3 + 1);
        if (wanted > slots_.size())
            rehash(wanted);
    }

    // Records the replacement with `hash` as handed to `owner`; it must be new.
    void insert(std::uint64_t hash, std::uint32_t owner) {
        if ((count_ + 1) * 4 > slots_.size() * 3)
            rehash(std::max<std::size_t>(4096, slots_.size() * 2));
        place(tagOf(hash) << 32 | owner);
        ++count_;
    }

  private:
    static constexpr std::size_t kMaxReserve = std::size_t{1} << 24;

    // Never 0, so an occupied slot is never 0.
    static std::uint64_t tagOf(std::uint64_t hash) noexcept {
        const std::uint64_t tag = hash >> 32;
        return tag + (tag == 0 ? 1 : 0);
    }
    void place(std::uint64_t slot) noexcept {
        std::size_t i = (slot >> 32) & mask_;
        while (slots_[i] != 0)
            i = (i + 1) & mask_;
        slots_[i] = slot;
    }
    void rehash(std::size_t size) {
        const ZeroedArray<std::uint64_t> old =
            std::exchange(slots_, ZeroedArray<std::uint64_t>(size));
        mask_ = size - 1;
        for (std::size_t i = 0; i < old.size(); ++i)
            if (old[i] != 0)
                place(old[i]);
    }

    ZeroedArray<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace sw::internal
