// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/value_keystream.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace sw::internal {

namespace {

// Turns value ids into keystream bytes in two steps that the caller joins: counterBlocks() lays
// out plain counter blocks, then encrypt() runs them through AES-256 under the key held in the
// context. ECB mode carries nothing from block to block, so blocks of different ids can share one
// call. Every OpenSSL failure checked here ends in stop(), which aborts instead of returning.
[[noreturn]] void stop(const char* what) {
    std::fprintf(stderr, "AES-256 is not available from the crypto library (%s)\n", what);
    std::abort();
}

// AES-256 applied block by block to counter blocks we lay out ourselves (see counterBlocks):
// that is counter mode, with many values' counters in one call.
const EVP_CIPHER* blockCipher() {
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
    if (cipher == nullptr)
        stop("no cipher");
    return cipher;
}

// Fills from the last byte backwards and drops higher bits that do not fit: 0x0102 in 4 bytes
// gives 00 00 01 02.
void storeBigEndian(std::uint64_t value, std::uint8_t* out, int bytes) noexcept {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        out[i] = static_cast<std::uint8_t>(value);
}

}  // namespace

ValueKeystream::ValueKeystream(RandomSource& random) {
    std::array<std::uint8_t, 32> key{};
    random.fill(key);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (context == nullptr)
        stop("no cipher context");
    context_ = context;
    if (EVP_EncryptInit_ex2(context, blockCipher(), key.data(), nullptr, nullptr) != 1)
        stop("no key set-up");
    EVP_CIPHER_CTX_set_padding(context, 0);
    // The context keeps its own key schedule, so the local copy can be wiped.
    OPENSSL_cleanse(key.data(), key.size());
}

ValueKeystream::ValueKeystream(const ValueKeystream& other) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (context == nullptr)
        stop("no cipher context");
    context_ = context;
    if (EVP_CIPHER_CTX_copy(context, static_cast<const EVP_CIPHER_CTX*>(other.context_)) != 1)
        stop("no copy of the key set-up");
}

ValueKeystream::~ValueKeystream() {
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context_));
}

void ValueKeystream::counterBlocks(const TextHash& id, std::uint64_t first, std::size_t count,
                                   std::uint8_t* out) noexcept {
    // A sum of exactly 2^32 passes, as the last counter is then 0xFFFFFFFF.
    if (first + count > (std::uint64_t{1} << 32))
        stop("stream too long");
    for (std::size_t i = 0; i < count; ++i, out += kBlockSize) {
        storeBigEndian(id.high, out, 8);
        // The lower 32 bits of id.low are left out, so ids differing only there share a stream.
        storeBigEndian(id.low >> 32, out + 8, 4);
        storeBigEndian(first + i, out + 12, 4);
    }
}

void ValueKeystream::encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) noexcept {
    auto* context = static_cast<EVP_CIPHER_CTX*>(context_);
    // OpenSSL takes an int length; rounding down to 2147483632 keeps each full part on a block
    // boundary.
    constexpr std::size_t kMaxPart = INT_MAX / kBlockSize * kBlockSize;
    while (size > 0) {
        const std::size_t part = size < kMaxPart ? size : kMaxPart;
        int written = 0;
        if (EVP_EncryptUpdate(context, out, &written, in, static_cast<int>(part)) != 1 ||
            static_cast<std::size_t>(written) != part)
            stop("encryption failed");
        in += part;
        out += part;
        size -= part;
    }
}

}  // namespace sw::internal
