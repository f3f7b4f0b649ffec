// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/offset_list.h"

namespace sw {

// Texts back to back in one buffer, found by their index: a table of a million strings costs
// a few allocations, not a million. A workbook's shared strings are one; a table read from the
// workbook refers to it instead of keeping a copy of each string per cell (see DataTable).
// Filled once, then only read, also from several threads at once. A text's end takes 4 bytes
// (see OffsetList).
class StringPool {
  public:
    [[nodiscard]] std::size_t size() const noexcept { return ends_.size(); }
    // The text at `index` (< size()).
    [[nodiscard]] std::string_view operator[](std::size_t index) const noexcept {
        const std::uint64_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(bytes_).substr(begin, ends_[index] - begin);
    }
    // True when the text at `index` (< size()) is empty, without touching the texts: one bit
    // per text, so a look at a random place stays in the cache.
    [[nodiscard]] bool isEmpty(std::size_t index) const noexcept {
        return (empty_[index / 64] >> (index % 64) & 1) != 0;
    }
    // The total length of all texts.
    [[nodiscard]] std::size_t byteSize() const noexcept { return bytes_.size(); }
    // Starts loading the place of text `index` into the cache, ahead of operator[].
    void prefetch(std::size_t index) const noexcept {
        if (index < ends_.size())
            __builtin_prefetch(ends_.data() + index);
    }

    void append(std::string_view text) {
        if (ends_.size() % 64 == 0)
            empty_.push_back(0);
        if (text.empty())
            empty_.back() |= std::uint64_t{1} << (ends_.size() % 64);
        bytes_.append(text);
        ends_.push_back(bytes_.size());
    }
    // Reserves room for `bytes` of text in `count` texts. Lookups jump all over the pool, so it
    // asks for huge pages, which spare most of the address-translation misses.
    void reserve(std::size_t bytes, std::size_t count);

  private:
    std::string bytes_;
    OffsetList ends_;
    std::vector<std::uint64_t> empty_;  // bit i % 64 of word i / 64: text i is empty
};

}  // namespace sw
