// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "support/update/minisign_signer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "product/product_settings.h"
#include "update_core/signature.h"

namespace sw::test {

namespace {

std::string base64(const unsigned char* data, std::size_t size) {
    // Every started group of 3 bytes gives 4 characters, and EVP_EncodeBlock adds a terminating
    // zero, hence the extra byte. For 74 bytes that is 25 groups and 101 bytes of room; the
    // returned length of 100 then cuts the zero off.
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data,
                                       static_cast<int>(size));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<unsigned char> unbase64(const std::string& text) {
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (length < 0)
        throw std::runtime_error("bad base64 in a key file");
    // EVP_DecodeBlock counts padding as decoded zero bytes. A key of 158 bytes is 212 characters
    // ending in one "=": 159 bytes come back and one is dropped here.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

// Signs the message as given. Ed25519 does its own hashing, so no digest is named at the init
// call, and the message must be passed in a single EVP_DigestSign call.
std::array<unsigned char, 64> ed25519(const std::array<unsigned char, 32>& seed,
                                      std::string_view message) {
    EVP_PKEY* key =
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size());
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    std::array<unsigned char, 64> signature{};
    std::size_t length = signature.size();
    if (key == nullptr || context == nullptr ||
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(context, signature.data(), &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        throw std::runtime_error("Ed25519 signing failed");
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return signature;
}

std::array<unsigned char, 32> publicKeyOf(const std::array<unsigned char, 32>& seed) {
    EVP_PKEY* key =
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size());
    std::array<unsigned char, 32> publicKey{};
    std::size_t length = publicKey.size();
    if (key == nullptr || EVP_PKEY_get_raw_public_key(key, publicKey.data(), &length) != 1)
        throw std::runtime_error("no Ed25519 public key");
    EVP_PKEY_free(key);
    return publicKey;
}

}  // namespace

// The first line is a comment and is skipped; the second holds the key. A file that cannot be
// opened leaves both empty and ends in an exception.
MinisignSigner MinisignSigner::fromSecretKeyFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string comment;
    std::string line;
    std::getline(file, comment);
    std::getline(file, line);
    // "Ed", the key derivation ("\0\0": none), "B2", salt (32), limits (16), then the key id
    // (8), the secret key (seed and public key, 64) and a checksum (32).
    const std::vector<unsigned char> bytes = unbase64(line);
    // The size is tested first, so that the indexes here and the offsets below stay inside the
    // data.
    if (bytes.size() != 158 || bytes[2] != 0 || bytes[3] != 0)
        throw std::runtime_error("not an unencrypted minisign secret key: " + path.string());
    MinisignSigner signer;
    // The fields before the key id take 2 + 2 + 2 + 32 + 8 + 8 = 54 bytes. The seed follows at 54
    // + 8 = 62 and the public key at 62 + 32 = 94.
    std::copy_n(bytes.begin() + 54, 8, signer.keyId_.begin());
    std::copy_n(bytes.begin() + 62, 32, signer.seed_.begin());
    std::copy_n(bytes.begin() + 94, 32, signer.publicKey_.begin());
    return signer;
}

MinisignSigner MinisignSigner::generate() {
    MinisignSigner signer;
    if (RAND_bytes(signer.keyId_.data(), static_cast<int>(signer.keyId_.size())) != 1 ||
        RAND_bytes(signer.seed_.data(), static_cast<int>(signer.seed_.size())) != 1)
        throw std::runtime_error("no random bytes");
    // Derived from the seed, so that publicKeyLine() matches what sign() produces.
    signer.publicKey_ = publicKeyOf(signer.seed_);
    return signer;
}

MinisignSigner MinisignSigner::testKey() {
    return fromSecretKeyFile(updateFixtures() / "test-key.sec");
}

std::string MinisignSigner::sign(std::string_view payload, std::string_view trustedComment) const {
    // The signature covers the payload's 64-byte BLAKE2b digest and not the payload itself, which
    // is minisign's prehashed form.
    std::array<unsigned char, 64> digest{};
    unsigned int digestLength = 0;
    EVP_Digest(payload.data(), payload.size(), digest.data(), &digestLength, EVP_blake2b512(),
               nullptr);
    const auto signature =
        ed25519(seed_, std::string_view(reinterpret_cast<const char*>(digest.data()), 64));
    // The capital "ED" marks a prehashed signature; publicKeyLine() writes "Ed", the mark of the
    // key. Mark, key id and signature make 2 + 8 + 64 = 74 bytes.
    std::vector<unsigned char> blob{'E', 'D'};
    blob.insert(blob.end(), keyId_.begin(), keyId_.end());
    blob.insert(blob.end(), signature.begin(), signature.end());
    // The second signature covers the first one's raw bytes followed by the trusted comment. This
    // ties the comment to this payload: changing it, or moving it to another signature, breaks
    // verification.
    std::string signedComment(reinterpret_cast<const char*>(signature.data()), signature.size());
    signedComment += trustedComment;
    const auto global = ed25519(seed_, signedComment);
    return "untrusted comment: signature from a test key\n" + base64(blob.data(), blob.size()) +
           "\ntrusted comment: " + std::string(trustedComment) + "\n" +
           base64(global.data(), global.size()) + "\n";
}

// Only the id changes; the seed and public key stay this signer's. A verifier holding the other
// key finds the id it expects, but the signature does not match.
MinisignSigner MinisignSigner::claimingKeyIdOf(const MinisignSigner& other) const {
    MinisignSigner signer = *this;
    signer.keyId_ = other.keyId_;
    return signer;
}

// The blob is 2 + 8 + 32 = 42 bytes, which gives 56 characters without padding.
std::string MinisignSigner::publicKeyLine() const {
    std::vector<unsigned char> blob{'E', 'd'};
    blob.insert(blob.end(), keyId_.begin(), keyId_.end());
    blob.insert(blob.end(), publicKey_.begin(), publicKey_.end());
    return base64(blob.data(), blob.size());
}

std::string payloadComment(std::string_view version, std::string_view architecture,
                           std::string_view appId, std::string_view kind) {
    // Empty means "this build's", so a comment with an empty architecture or application id cannot
    // be made here.
    if (architecture.empty())
        architecture = update::buildArchitecture();
    if (appId.empty())
        appId = product::kAppId;
    return "app:" + std::string(appId) + " version:" + std::string(version) +
           " arch:" + std::string(architecture) + " kind:" + std::string(kind);
}

std::string newerVersion() {
    // One more dot and number is newer whatever the build's version is.
    return std::string(product::kVersionText) + ".1";
}

// A fixed text, unlike newerVersion(): it is older only as long as the build's own version is
// above 0.9.
std::string olderVersion() {
    return "0.9";
}

// The source folder is set at compile time, so the fixtures are found from any working directory.
std::filesystem::path updateFixtures() {
    return std::filesystem::path(SW_SOURCE_DIR) / "tests/data/update";
}

}  // namespace sw::test
