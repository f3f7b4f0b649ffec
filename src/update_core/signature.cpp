// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "update_core/version_compare.h"

namespace sw::update {

struct PayloadHasher::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
};

PayloadHasher::PayloadHasher() : context_(std::make_unique<Context>()) {
    if (context_->md != nullptr)
        (void)EVP_DigestInit_ex(context_->md, EVP_blake2b512(), nullptr);
}

PayloadHasher::~PayloadHasher() = default;

void PayloadHasher::update(std::string_view bytes) {
    (void)EVP_DigestUpdate(context_->md, bytes.data(), bytes.size());
}

Blake2bDigest PayloadHasher::finish() {
    // A failing digest (no memory) leaves zeros, which no signature matches.
    Blake2bDigest digest{};
    unsigned int length = 0;
    (void)EVP_DigestFinal_ex(context_->md, digest.data(), &length);
    return digest;
}

namespace {

// Standard base64 with padding, the whole text; absent on anything else.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    for (const char c : text) {
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!valid)
            return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int length =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (length < 0)
        return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    std::size_t padding = 0;
    if (text.ends_with("=="))
        padding = 2;
    else if (text.ends_with('='))
        padding = 1;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

bool verifyEd25519(const std::array<unsigned char, 32>& key, const unsigned char* signature,
                   std::string_view message) {
    EVP_PKEY* pkey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size());
    if (pkey == nullptr)
        return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    bool valid = false;
    if (context != nullptr && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, pkey) == 1) {
        valid = EVP_DigestVerify(context, signature, 64,
                                 reinterpret_cast<const unsigned char*>(message.data()),
                                 message.size()) == 1;
    }
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(pkey);
    return valid;
}

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

std::unexpected<std::string> refuse(std::string text) {
    return std::unexpected(std::move(text));
}

}  // namespace

std::string keyIdText(const std::array<unsigned char, 8>& keyId) {
    // Stored little-endian; minisign shows it as one 64-bit number.
    std::string text;
    for (std::size_t i = keyId.size(); i-- > 0;)
        text += fmt::format("{:02X}", keyId[i]);
    return text;
}

std::expected<PublicKey, std::string> PublicKey::parse(std::string_view keyLine) {
    while (!keyLine.empty() &&
           (keyLine.back() == '\n' || keyLine.back() == '\r' || keyLine.back() == ' '))
        keyLine.remove_suffix(1);
    if (keyLine.empty())
        return refuse("no public key is configured");
    const auto bytes = decodeBase64(keyLine);
    if (!bytes || bytes->size() != 42)
        return refuse("the public key is not a minisign key line");
    if ((*bytes)[0] != 'E' || (*bytes)[1] != 'd')
        return refuse("the public key is not an Ed25519 key");
    PublicKey key;
    std::copy_n(bytes->begin() + 2, 8, key.keyId.begin());
    std::copy_n(bytes->begin() + 10, 32, key.key.begin());
    return key;
}

std::expected<void, std::string> checkTrustedComment(std::string_view comment,
                                                     const PayloadExpectation& expected) {
    static constexpr std::array<std::string_view, 4> kFields{"app:", "version:", "arch:", "kind:"};
    std::array<std::string_view, 4> values;
    std::string_view rest = comment;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::size_t space = rest.find(' ');
        const std::string_view field = rest.substr(0, space);
        if (!field.starts_with(kFields[i]) || (i + 1 < kFields.size()) == (space == rest.npos))
            return refuse(
                fmt::format("trusted comment \"{}\" is not of the form app:… "
                            "version:… arch:… kind:…",
                            comment));
        values[i] = field.substr(kFields[i].size());
        rest = space == rest.npos ? std::string_view() : rest.substr(space + 1);
    }
    const auto& [app, version, arch, kind] = values;
    if (app != expected.appId)
        return refuse(fmt::format("signed for the application {}, not {}", app, expected.appId));
    if (arch != expected.architecture)
        return refuse(
            fmt::format("signed for the architecture {}, not {}", arch, expected.architecture));
    if (kind != "tar.gz")
        return refuse(fmt::format("signed as a {} payload, not tar.gz", kind));
    if (version != expected.version)
        return refuse(
            fmt::format("signed as version {}, but the feed offers {}", version, expected.version));
    if (!isNewer(version, lowercased(expected.runningVersion)))
        return refuse(fmt::format("version {} is not newer than the installed {}", version,
                                  expected.runningVersion));
    return {};
}

std::expected<VerifiedSignature, std::string> verifyPayloadSignature(
    std::string_view signatureFile, const Blake2bDigest& payloadDigest, const PublicKey& publicKey,
    const PayloadExpectation& expected) {
    static constexpr std::string_view kUntrusted = "untrusted comment:";
    static constexpr std::string_view kTrusted = "trusted comment: ";
    if (signatureFile.size() > kMaxSignatureBytes)
        return refuse("the signature file is too large");
    const std::vector<std::string_view> text = lines(signatureFile);
    if (text.size() < 4 || !text[0].starts_with(kUntrusted) || !text[2].starts_with(kTrusted))
        return refuse("the signature file is not in the minisign format");
    for (std::size_t i = 4; i < text.size(); ++i) {
        if (!text[i].empty())
            return refuse("the signature file is not in the minisign format");
    }
    const auto signature = decodeBase64(text[1]);
    const auto globalSignature = decodeBase64(text[3]);
    if (!signature || signature->size() != 74 || !globalSignature || globalSignature->size() != 64)
        return refuse("the signature file is not in the minisign format");
    if ((*signature)[0] != 'E' || (*signature)[1] != 'D')
        return refuse("the signature is not over the payload's BLAKE2b-512 digest");
    std::array<unsigned char, 8> keyId{};
    std::copy_n(signature->begin() + 2, 8, keyId.begin());
    if (keyId != publicKey.keyId)
        return refuse(fmt::format("signed with the key {}, not {}", keyIdText(keyId),
                                  keyIdText(publicKey.keyId)));
    const unsigned char* payloadSignature = signature->data() + 10;
    if (!verifyEd25519(publicKey.key, payloadSignature,
                       std::string_view(reinterpret_cast<const char*>(payloadDigest.data()),
                                        payloadDigest.size())))
        return refuse("the signature does not match the payload");
    const std::string_view trustedComment = text[2].substr(kTrusted.size());
    std::string signedComment(reinterpret_cast<const char*>(payloadSignature), 64);
    signedComment += trustedComment;
    if (!verifyEd25519(publicKey.key, globalSignature->data(), signedComment))
        return refuse("the signature does not match its trusted comment");
    if (auto rules = checkTrustedComment(trustedComment, expected); !rules)
        return std::unexpected(std::move(rules.error()));
    return VerifiedSignature{std::string(trustedComment)};
}

std::string_view buildArchitecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#else
    return "unsupported";
#endif
}

}  // namespace sw::update
