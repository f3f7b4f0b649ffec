// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Checking a signed payload: a detached signature in the minisign format (Ed25519 over the
// payload's BLAKE2b-512 digest, plus a second signature over the trusted comment), verified
// with OpenSSL against the maker's public key, and the rules the trusted comment must meet.
//
// The trusted comment of an update payload is exactly
//     app:<application id> version:<version> arch:<x86_64|aarch64> kind:tar.gz
// Each field must match this installation, and the version must be the one the feed offered
// and newer than the running one: an older signed payload can never be installed again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace sw::update {

// The largest signature file that is read.
inline constexpr std::size_t kMaxSignatureBytes = 64 * 1024;

using Blake2bDigest = std::array<unsigned char, 64>;

// The BLAKE2b-512 digest of a byte stream, fed in pieces.
class PayloadHasher {
  public:
    PayloadHasher();
    ~PayloadHasher();
    PayloadHasher(const PayloadHasher&) = delete;
    PayloadHasher& operator=(const PayloadHasher&) = delete;

    void update(std::string_view bytes);
    // The digest of everything fed so far; the hasher is spent.
    [[nodiscard]] Blake2bDigest finish();

  private:
    struct Context;
    std::unique_ptr<Context> context_;
};

// A public key: the key line of a minisign public key file (base64 of "Ed", an 8-byte key id
// and the 32-byte Ed25519 key).
struct PublicKey {
    std::array<unsigned char, 8> keyId{};
    std::array<unsigned char, 32> key{};

    // Absent-key and malformed lines fail with a diagnostic.
    [[nodiscard]] static std::expected<PublicKey, std::string> parse(std::string_view keyLine);
};

// The key id as minisign prints it (16 upper-case hex digits, most significant byte first).
[[nodiscard]] std::string keyIdText(const std::array<unsigned char, 8>& keyId);

// What an installation expects of a payload's signature.
struct PayloadExpectation {
    std::string appId;           // this build's application id
    std::string architecture;    // "x86_64" or "aarch64"
    std::string version;         // the version the feed offered
    std::string runningVersion;  // the installed version; the payload must be newer
};

// The checked contents of a signature file.
struct VerifiedSignature {
    std::string trustedComment;
};

// Verifies `signatureFile` (the text of a .minisig file) for a payload whose digest is
// `payloadDigest`, with `publicKey`, and checks its trusted comment against `expected`. Fails
// with a short English diagnostic that says what did not hold: a malformed file, a signature
// that is not prehashed, another key id, a signature that does not match the payload or the
// trusted comment, or a trusted comment that names another application, version, architecture
// or kind, or a version that is not newer than the running one.
[[nodiscard]] std::expected<VerifiedSignature, std::string> verifyPayloadSignature(
    std::string_view signatureFile, const Blake2bDigest& payloadDigest, const PublicKey& publicKey,
    const PayloadExpectation& expected);

// The trusted-comment rules alone (part of verifyPayloadSignature).
[[nodiscard]] std::expected<void, std::string> checkTrustedComment(
    std::string_view comment, const PayloadExpectation& expected);

// The architecture this program was built for, as `uname -m` names it.
[[nodiscard]] std::string_view buildArchitecture();

}  // namespace sw::update
