// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Who a value is to the anonymizer, and which short replacements went to whom.
//
// A value's identity is the 128-bit hash of its canonical form under seeds drawn for the
// anonymizer: its upper 96 bits name the value's keyed stream (see ValueKeystream), and all
// 128 bits tell it apart from values that happen to share that stream. Two different values
// are taken for one only when all 128 bits agree.
//
// ReplacementOwners records the replacements with few drawn characters (longer ones cannot meet
// again in practice, see kUniqueDraws) by a 64-bit tag, the hash of the replacement's canonical
// form, each with the full identity of the value it went to. Two different replacements with
// one tag look alike: that costs the later one a needless redraw, never a replacement handed
// out twice. Its slots come from ZeroedArray: the tables a shard outgrows go back to the system
// at once instead of staying with the allocator, where they would add up to the size of the
// table itself.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/internal/huge_pages.h"
#include "core/internal/text_hash.h"

namespace sw::internal {

using ValueIdentity = TextHash;

struct ValueIdentityHash {
    std::size_t operator()(const ValueIdentity& id) const noexcept {
        return static_cast<std::size_t>(id.low ^ std::rotl(id.high, 32));
    }
};

// A test seam: masks applied to every hash the anonymizer takes, so that tests can force
// values to share streams or the rest of their identity, and replacements to share tags.
struct CollisionSeam {
    std::uint64_t identityHighMask = ~std::uint64_t{0};
    std::uint64_t identityLowMask = ~std::uint64_t{0};
    std::uint64_t tagMask = ~std::uint64_t{0};
};

class ReplacementOwners {
  public:
    enum class Owner { nobody, self, other };

    // `firstSlots` is the table's size once something is recorded.
    explicit ReplacementOwners(std::size_t firstSlots = 4096) noexcept : firstSlots_(firstSlots) {}

    // Whom the replacement with `tag` went to, as seen by the value `value`.
    [[nodiscard]] Owner ownerOf(std::uint64_t tag, const ValueIdentity& value) const noexcept {
        if (slots_.empty())
            return Owner::nobody;
        tag = nonZero(tag);
        for (std::size_t i = home(tag);; i = next(i)) {
            const Slot& slot = slots_[i];
            if (slot.tag == 0)
                return Owner::nobody;
            if (slot.tag == tag)
                return slot.owner == value ? Owner::self : Owner::other;
        }
    }

    // Whom the replacement with `tag` went to, as ownerOf tells; when nobody, it is recorded as
    // handed to `value` now.
    Owner claim(std::uint64_t tag, const ValueIdentity& value) {
        const Owner owner = ownerOf(tag, value);
        if (owner == Owner::nobody)
            insert(tag, value);
        return owner;
    }

    // Records the replacement with `tag` as handed to `owner`; ownerOf(tag) must be nobody.
    void insert(std::uint64_t tag, const ValueIdentity& owner) {
        if ((count_ + 1) * 5 > slots_.size() * 4)
            grow();
        place({nonZero(tag), owner});
        ++count_;
    }

  private:
    struct Slot {
        std::uint64_t tag = 0;  // 0: empty
        ValueIdentity owner;
    };
    // Open addressing with linear probing, up to four fifths full. A large table grows by half
    // at a time, so that it stays at least half full too: its slots are most of an export's
    // memory for millions of short values. A small one doubles: its memory hardly counts, and
    // every growth maps and unmaps pages, which holds up the other threads' page faults. Any
    // size works: a slot is picked by the high half of the (mixed) tag times the size.
    __extension__ using Wide = unsigned __int128;
    static std::uint64_t nonZero(std::uint64_t tag) noexcept { return tag == 0 ? 1 : tag; }
    [[nodiscard]] std::size_t home(std::uint64_t tag) const noexcept {
        const std::uint64_t mixed = tag * 0x9E3779B97F4A7C15U;
        return static_cast<std::size_t>(static_cast<Wide>(mixed) * slots_.size() >> 64);
    }
    [[nodiscard]] std::size_t next(std::size_t i) const noexcept {
        return i + 1 == slots_.size() ? 0 : i + 1;
    }
    void place(const Slot& slot) noexcept {
        std::size_t i = home(slot.tag);
        while (slots_[i].tag != 0)
            i = next(i);
        slots_[i] = slot;
    }
    void grow() {
        const std::size_t size = slots_.size();
        ZeroedArray<Slot> old(size == 0               ? firstSlots_
                              : size < kDoublingSlots ? size * 2
                                                      : size + size / 2);
        std::swap(old, slots_);
        for (std::size_t i = 0; i < old.size(); ++i)
            if (old[i].tag != 0)
                place(old[i]);
    }

    static constexpr std::size_t kDoublingSlots = 16384;  // 384 KiB

    std::size_t firstSlots_;
    ZeroedArray<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace sw::internal
