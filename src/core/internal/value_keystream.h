// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Random bytes that belong to a value. A stream's id is the upper 96 bits of a 128-bit hash;
// block i of the stream is AES-256, under a key drawn once from the secure random source, of
// the 16-byte block id ‖ i (96 bits of id, 32 bits of block counter, big-endian): counter mode
// with the id as nonce, so a stream is what OpenSSL's AES-256-CTR gives with the IV id ‖ 0.
// Two ids never share a block, and no id's counter can run into another's: 2^32 blocks (64 GiB)
// are far more than a value of a table row (under 4 GiB) ever draws. So one value always draws
// the same characters within one anonymizer without anything being remembered about it, while
// without the key the bytes cannot be told from fresh random ones and reveal nothing about the
// value. A new key (a new anonymizer) gives every value new bytes.
//
// The cipher comes from OpenSSL (fetched once per process), which uses the processor's AES
// instructions where it has them; OpenSSL's own OPENSSL_ia32cap environment variable turns them
// off (its portable code then gives the same bytes, slower). The blocks of many values are
// encrypted in one call: one call per value would cost more than the encryption.

#include <cstddef>
#include <cstdint>

#include "core/anonymize/random_source.h"
#include "core/internal/text_hash.h"

namespace sw::internal {

class ValueKeystream {
  public:
    static constexpr std::size_t kBlockSize = 16;

    // Draws the key from `random`. Stops the process when OpenSSL cannot run AES-256 (a broken
    // installation): handing out predictable bytes is no option.
    explicit ValueKeystream(RandomSource& random);
    // The same key in a context of its own: one context must not be used by two threads at once.
    ValueKeystream(const ValueKeystream& other);
    ~ValueKeystream();
    ValueKeystream& operator=(const ValueKeystream&) = delete;

    // Writes the counter blocks [first, first + count) of the stream of `id` (its upper 96
    // bits) to `out` (count * kBlockSize bytes); encrypt() turns them into stream bytes. Stops
    // the process if the counter would run beyond 32 bits.
    static void counterBlocks(const TextHash& id, std::uint64_t first, std::size_t count,
                              std::uint8_t* out) noexcept;

    // Encrypts `size` bytes (a multiple of kBlockSize) of counter blocks from `in` into `out`.
    void encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) noexcept;

  private:
    void* context_ = nullptr;  // EVP_CIPHER_CTX
};

}  // namespace sw::internal
