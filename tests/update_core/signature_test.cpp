// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/signature.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/temp_dir.h"
#include "support/update/minisign_signer.h"

namespace sw::update {
namespace {

using test::MinisignSigner;
using test::payloadComment;
using test::updateFixtures;

// Hashes in two calls, so the tests that use it also check that the digest does not depend on how
// the data was cut. Five bytes arrive as two and three; an empty payload gives two empty updates.
Blake2bDigest digestOf(std::string_view bytes) {
    PayloadHasher hasher;
    // In two pieces, as a download arrives.
    hasher.update(bytes.substr(0, bytes.size() / 2));
    hasher.update(bytes.substr(bytes.size() / 2));
    return hasher.finish();
}

std::string keyLine(const std::filesystem::path& publicKeyFile) {
    std::ifstream file(publicKeyFile);
    std::string line;
    // The first line of a minisign key file is a comment. It is read only to be overwritten by the
    // second line, which holds the key.
    std::getline(file, line);
    std::getline(file, line);
    return line;
}

// Changes one character of line `index` of a signature file in place, keeping it base64.
std::string flipInLine(std::string file, std::size_t index, std::size_t position) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i)
        start = file.find('\n', start) + 1;
    char& c = file[start + position];
    // An "A" becomes "B" and everything else becomes "A", so the character is sure to change.
    c = c == 'A' ? 'B' : 'A';
    return file;
}

// The signature made by the minisign tool itself (make_fixtures.sh) checks out with its key.
TEST(PayloadSignature, AcceptsTheFixtureMadeByMinisign) {
    const std::string payload = test::readFile(updateFixtures() / "payload-9.9.tar.gz");
    const std::string signature = test::readFile(updateFixtures() / "payload-9.9.tar.gz.minisig");
    const auto key = PublicKey::parse(keyLine(updateFixtures() / "test-key.pub"));
    ASSERT_TRUE(key) << key.error();
    // The order is application id, architecture, the version the feed offers and the running
    // version, which the offer has to exceed.
    const PayloadExpectation expected{"org.example.Schleierwerk", "x86_64", "9.9", "1.0"};
    const auto verified = verifyPayloadSignature(signature, digestOf(payload), *key, expected);
    ASSERT_TRUE(verified) << verified.error();
    EXPECT_EQ(verified->trustedComment,
              "app:org.example.Schleierwerk version:9.9 arch:x86_64 kind:tar.gz");
}

// Each case departs from the accepted fixture in one respect and adjusts the other values to fit,
// so that the check named by its diagnostic is the one that refuses.
TEST(PayloadSignature, RefusesEveryDeviation) {
    const MinisignSigner signer = MinisignSigner::testKey();
    const MinisignSigner stranger = MinisignSigner::generate();
    const std::string payload = test::readFile(updateFixtures() / "payload-9.9.tar.gz");
    const std::string fixtureSignature =
        test::readFile(updateFixtures() / "payload-9.9.tar.gz.minisig");
    const PayloadExpectation expected{"org.example.Schleierwerk", "x86_64", "9.9", "1.0"};
    const std::string goodComment = payloadComment("9.9", "x86_64", "org.example.Schleierwerk");
    std::string flippedPayload = payload;
    // Flips a single bit and keeps the length, so only the digest can reveal the change.
    flippedPayload[payload.size() / 2] ^= 0x01;

    struct Case {
        const char* name;
        std::string payload;
        std::string signature;
        PayloadExpectation expected;
        std::string key;
        const char* diagnostic;  // a part of the refusal's text
    };
    const std::string testKey = signer.publicKeyLine();
    // The signature line encodes two algorithm bytes, eight key id bytes and then the signature.
    // Character 40 falls in byte 30 (40 * 6 / 8), past the key id, so the refusal is about the
    // signature and not about a foreign key.
    const Case cases[] = {
        {"flipped payload byte", flippedPayload, fixtureSignature, expected, testKey,
         "does not match the payload"},
        {"flipped signature byte", payload, flipInLine(fixtureSignature, 1, 40), expected, testKey,
         "does not match the payload"},
        {"flipped global signature byte", payload, flipInLine(fixtureSignature, 3, 10), expected,
         testKey, "does not match its trusted comment"},
        {"altered trusted comment",
         payload,
         [&] {
             std::string s = fixtureSignature;
             // The expected version is 9.8 too, so the comment agrees with the feed and only the
             // global signature, which covers the comment, can give the change away.
             s.replace(s.find("version:9.9"), 11, "version:9.8");
             return s;
         }(),
         {"org.example.Schleierwerk", "x86_64", "9.8", "1.0"},
         testKey,
         "does not match its trusted comment"},
        {"other key id", payload, stranger.sign(payload, goodComment), expected, testKey,
         "signed with the key"},
        {"same key id, other key", payload,
         stranger.claimingKeyIdOf(signer).sign(payload, goodComment), expected, testKey,
         "does not match"},
        {"equal version",
         payload,
         signer.sign(payload, payloadComment("1.0", "x86_64", "org.example.Schleierwerk")),
         {"org.example.Schleierwerk", "x86_64", "1.0", "1.0"},
         testKey,
         "not newer"},
        {"older version replayed",
         payload,
         signer.sign(payload, payloadComment("0.9", "x86_64", "org.example.Schleierwerk")),
         {"org.example.Schleierwerk", "x86_64", "0.9", "1.0"},
         testKey,
         "not newer"},
        {"other version than the feed's",
         payload,
         fixtureSignature,
         {"org.example.Schleierwerk", "x86_64", "9.10", "1.0"},
         testKey,
         "but the feed offers 9.10"},
        {"other architecture",
         payload,
         fixtureSignature,
         {"org.example.Schleierwerk", "aarch64", "9.9", "1.0"},
         testKey,
         "architecture x86_64, not aarch64"},
        {"other application id",
         payload,
         fixtureSignature,
         {"org.example.Other", "x86_64", "9.9", "1.0"},
         testKey,
         "application"},
        {"other kind", payload,
         signer.sign(payload, payloadComment("9.9", "x86_64", "org.example.Schleierwerk", "deb")),
         expected, testKey, "deb payload"},
        {"extra field in the comment", payload, signer.sign(payload, goodComment + " extra:1"),
         expected, testKey, "not of the form"},
        {"the tool's default comment", payload,
         signer.sign(payload, "timestamp:1767225600\tfile:payload-9.9.tar.gz"), expected, testKey,
         "not of the form"},
        {"not prehashed", payload,
         [&] {
             // Searching with the line break finds "RUR" only at the start of a line; adding 1
             // leaves the break itself in place.
             std::string s = fixtureSignature;
             // "RUR" is base64 of "ED" and the key id's first bits; "RWR" of "Ed".
             s.replace(s.find("\nRUR") + 1, 3, "RWR");
             return s;
         }(),
         expected, testKey, "not over the payload's BLAKE2b-512 digest"},
        {"truncated file", payload, fixtureSignature.substr(0, fixtureSignature.size() / 2),
         expected, testKey, "not in the minisign format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto key = PublicKey::parse(c.key);
        // Every key in the table is well formed, so a refusal below comes from verification and
        // not from parsing.
        ASSERT_TRUE(key);
        const auto verified =
            verifyPayloadSignature(c.signature, digestOf(c.payload), *key, c.expected);
        ASSERT_FALSE(verified);
        // The text is compared by substring, so the wording around the diagnostic may change
        // without breaking the test.
        EXPECT_NE(verified.error().find(c.diagnostic), std::string::npos) << verified.error();
    }
}

TEST(PayloadSignature, NeedsAConfiguredWellFormedKey) {
    // An empty key has a message of its own, which tells a build without a key apart from one with
    // a malformed key.
    EXPECT_EQ(PublicKey::parse("").error(), "no public key is configured");
    // Sixteen base64 characters hold 12 bytes, too few for the 42 of a minisign public key: two
    // for the algorithm, eight for the key id and 32 for the key.
    EXPECT_FALSE(PublicKey::parse("RWRgNKsKOKBnUJVf"));
    EXPECT_FALSE(PublicKey::parse("not base64 at all!"));
    // The same key line with its two leading bytes changed from "Ed".
    std::string line = MinisignSigner::testKey().publicKeyLine();
    // Going from "W" to "X" raises the low bit of this base64 digit, which turns the second byte
    // from "d" (0x64) into "t" (0x74). The length stays right, so it is the algorithm check that
    // must refuse.
    line[1] = 'X';
    EXPECT_FALSE(PublicKey::parse(line));
    // A trailing line break, as left over from reading a key file, is accepted.
    EXPECT_TRUE(PublicKey::parse(MinisignSigner::testKey().publicKeyLine() + "\n"));
}

}  // namespace
}  // namespace sw::update
