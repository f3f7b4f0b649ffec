#pragma once

// Random bytes that belong to a value: the stream of a value's identity (its 128-bit hash) is
// AES-256, under a key drawn once from the secure random source, of the counter blocks
// identity, identity + 1, ... So one value always draws the same characters within one
// anonymizer without anything being remembered about it, while without the key the bytes
// cannot be told apart from fresh random ones and reveal nothing about the value. A new key
// (a new anonymizer) gives every value new bytes. Runs without consistent mapping use the same
// construction with a key of their own, one stream per block of rows (see StreamBytes).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/internal/aes256_blocks.h"
#include "core/internal/text_hash.h"
#include "core/random_source.h"

namespace sw::internal {

class ValueKeystream {
  public:
    static constexpr std::size_t kBlockSize = 16;

    // Draws the key from `random`. Stops the process when neither the processor nor the crypto
    // library can run AES-256 (a broken installation): handing out predictable bytes is no
    // option.
    explicit ValueKeystream(RandomSource& random);
    ~ValueKeystream();
    // The same key with a cipher context of its own, for another thread.
    ValueKeystream(const ValueKeystream& other);
    ValueKeystream& operator=(const ValueKeystream&) = delete;

    // Writes the counter blocks [first, first + count) of the stream of `id` to `out`
    // (count * kBlockSize bytes); encrypt() turns them into stream bytes.
    static void counterBlocks(const TextHash& id, std::uint64_t first, std::size_t count,
                              std::uint8_t* out) noexcept {
        for (std::size_t i = 0; i < count; ++i, out += kBlockSize) {
            storeLittleEndian(id.low + first + i, out);
            storeLittleEndian(id.high, out + 8);
        }
    }

    // Encrypts `size` bytes (a multiple of kBlockSize) of counter blocks from `in` into `out`.
    // Many values' blocks at once cost far less than one call per value.
    void encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) noexcept;

  private:
    static void storeLittleEndian(std::uint64_t value, std::uint8_t* out) noexcept {
        if constexpr (std::endian::native == std::endian::big)
            value = __builtin_bswap64(value);
        std::memcpy(out, &value, sizeof value);
    }

    // The processor's AES instructions where it has them, else the crypto library's cipher.
    std::optional<Aes256Blocks> blocks_;
    void* context_ = nullptr;  // EVP_CIPHER_CTX
};

}  // namespace sw::internal
