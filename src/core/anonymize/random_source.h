// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Where the anonymizer's randomness comes from. The real source is the operating system's
// cryptographically secure generator; tests hand in a deterministic fake.

#include <cstddef>
#include <cstdint>
#include <span>

namespace sw {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Fills `bytes` with random bytes. Must not fail: a source that cannot deliver stops the
    // process rather than hand out predictable bytes.
    virtual void fill(std::span<std::uint8_t> bytes) = 0;
};

// The operating system's cryptographically secure generator: getrandom on Linux (the random
// device on kernels without it), arc4random_buf elsewhere.
// The one shared instance may be used from any thread.
[[nodiscard]] RandomSource& systemRandomSource();

namespace internal {
// Maps a uniformly random word to an index below `n` without bias (multiply and reject): the
// index is the upper half of word * n; the word is rejected (no value) when the lower half
// is below 2^bits mod n, which leaves exactly floor(2^bits / n) accepted words per index.
template <typename Word, typename Wide>
[[nodiscard]] constexpr bool uniformIndex(Word word, Word n, Word& index) noexcept {
    constexpr unsigned kBits = sizeof(Word) * 8;
    const Wide product = static_cast<Wide>(static_cast<Wide>(word) * n);
    const auto low = static_cast<Word>(product);
    // 2^bits mod n, computed without a type wider than Word: (2^bits - n) mod n.
    const auto threshold = static_cast<Word>(static_cast<Word>(0 - n) % n);
    if (low < threshold)
        return false;
    index = static_cast<Word>(product >> kBits);
    return true;
}
}  // namespace internal

}  // namespace sw
