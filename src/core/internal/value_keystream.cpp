#include "core/internal/value_keystream.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sw::internal {

namespace {

[[noreturn]] void stop(const char* what) {
    std::fprintf(stderr, "AES-256 is not available from the crypto library (%s)\n", what);
    std::abort();
}

}  // namespace

ValueKeystream::ValueKeystream(RandomSource& random) {
    std::array<std::uint8_t, 32> key{};
    random.fill(key);
    if (Aes256Blocks::available()) {
        blocks_.emplace(key);
        OPENSSL_cleanse(key.data(), key.size());
        return;
    }
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (context == nullptr)
        stop("no cipher context");
    context_ = context;
    // Counter blocks are encrypted one by one (ECB over distinct inputs is counter mode).
    if (EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, key.data(), nullptr) != 1)
        stop("no key set-up");
    EVP_CIPHER_CTX_set_padding(context, 0);
    OPENSSL_cleanse(key.data(), key.size());
}

ValueKeystream::ValueKeystream(const ValueKeystream& other) : blocks_(other.blocks_) {
    if (blocks_)
        return;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (context == nullptr)
        stop("no cipher context");
    context_ = context;
    if (EVP_CIPHER_CTX_copy(context, static_cast<const EVP_CIPHER_CTX*>(other.context_)) != 1)
        stop("no copy of the cipher context");
}

ValueKeystream::~ValueKeystream() {
    EVP_CIPHER_CTX_free(static_cast<EVP_CIPHER_CTX*>(context_));
}

void ValueKeystream::encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t size) noexcept {
    if (blocks_) {
        blocks_->encrypt(in, out, size / kBlockSize);
        return;
    }
    auto* context = static_cast<EVP_CIPHER_CTX*>(context_);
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
