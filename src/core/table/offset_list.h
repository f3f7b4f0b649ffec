// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw {

// A list of ascending 64-bit offsets (each at least the one before) kept in 32 bits each: half
// the memory of plain offsets, for the millions that a table's rows or a pool's texts take. The
// rare list whose offsets reach 4 GiB also notes the indices at which they pass a multiple of
// 4 GiB and adds those multiples back when read, so every offset reads as it was appended.
class OffsetList {
  public:
    OffsetList() = default;
    // For tests: offsets kept in `bits` bits (1 to 32), so that small offsets pass the
    // multiples of 2^bits that large ones pass of 4 GiB.
    explicit OffsetList(unsigned bits) noexcept : bits_(bits) {}

    [[nodiscard]] std::size_t size() const noexcept { return lows_.size(); }
    [[nodiscard]] bool empty() const noexcept { return lows_.empty(); }
    [[nodiscard]] std::size_t capacity() const noexcept { return lows_.capacity(); }
    // The kept bits of each offset, for prefetching.
    [[nodiscard]] const std::uint32_t* data() const noexcept { return lows_.data(); }

    // Offset `index` (< size()).
    [[nodiscard]] std::uint64_t operator[](std::size_t index) const noexcept {
        if (passes_.empty())
            return lows_[index];
        const auto passed =
            std::upper_bound(passes_.begin(), passes_.end(), index) - passes_.begin();
        return static_cast<std::uint64_t>(passed) << bits_ | lows_[index];
    }
    // The last offset; 0 when there is none.
    [[nodiscard]] std::uint64_t back() const noexcept { return last_; }

    // Appends `offset`, which must not be less than back().
    void push_back(std::uint64_t offset) {
        passes_.insert(passes_.end(), (offset >> bits_) - (last_ >> bits_), lows_.size());
        lows_.push_back(static_cast<std::uint32_t>(offset & ((std::uint64_t{1} << bits_) - 1)));
        last_ = offset;
    }
    // Keeps the first `count` offsets.
    void truncate(std::size_t count) {
        if (count >= lows_.size())
            return;
        lows_.resize(count);
        while (!passes_.empty() && passes_.back() >= count)
            passes_.pop_back();
        last_ = count == 0 ? 0 : (*this)[count - 1];
    }
    void clear() noexcept {
        lows_.clear();
        passes_.clear();
        last_ = 0;
    }
    // Makes room for `count` offsets in all, asking for huge pages for a large room that is
    // not written yet.
    void reserve(std::size_t count);

  private:
    unsigned bits_ = 32;
    std::vector<std::uint32_t> lows_;  // the low bits_ bits of each offset
    // Ascending: the index of each offset that passed a multiple of 2^bits_, once for every
    // multiple it passed.
    std::vector<std::size_t> passes_;
    std::uint64_t last_ = 0;
};

}  // namespace sw
