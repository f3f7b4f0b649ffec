// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Signs test payloads in the minisign format (prehashed Ed25519 with a trusted comment), with
// the unencrypted test key made by tests/data/update/make_fixtures.sh or a fresh random key.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace sw::test {

class MinisignSigner {
  public:
    // The key of a minisign secret key file made without a password.
    [[nodiscard]] static MinisignSigner fromSecretKeyFile(const std::filesystem::path& path);
    // A new random key with a random key id.
    [[nodiscard]] static MinisignSigner generate();
    // The test key of the fixtures.
    [[nodiscard]] static MinisignSigner testKey();

    // The whole text of a .minisig file for `payload`.
    [[nodiscard]] std::string sign(std::string_view payload, std::string_view trustedComment) const;
    // This key, but signatures claiming `other`'s key id.
    [[nodiscard]] MinisignSigner claimingKeyIdOf(const MinisignSigner& other) const;
    // The key line of the matching public key file.
    [[nodiscard]] std::string publicKeyLine() const;

  private:
    std::array<unsigned char, 8> keyId_{};
    std::array<unsigned char, 32> seed_{};
    std::array<unsigned char, 32> publicKey_{};
};

// The trusted comment of an update payload.
// The trusted comment of an update payload; the application id and architecture are this
// build's unless given.
[[nodiscard]] std::string payloadComment(std::string_view version,
                                         std::string_view architecture = {},
                                         std::string_view appId = {},
                                         std::string_view kind = "tar.gz");

// A version newer than this build's, and one older.
[[nodiscard]] std::string newerVersion();
[[nodiscard]] std::string olderVersion();

// The fixture folder tests/data/update.
[[nodiscard]] std::filesystem::path updateFixtures();

}  // namespace sw::test
