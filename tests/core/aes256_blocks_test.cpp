/*
 * Checks AES-256 encryption of whole blocks against a published example and against OpenSSL in ECB
 * mode, where each block is encrypted on its own. Each test runs once with wide instructions and
 * once without: the suite's parameter reaches the static switch in SetUp, before the test body
 * builds its cipher, and TearDown turns the switch on again.
 */
#include "core/internal/aes256_blocks.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <vector>

namespace sw::internal {
namespace {

std::array<std::uint8_t, 32> countingKey() {
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i);
    return key;
}

// What the crypto library makes of the same blocks.
std::vector<std::uint8_t> libraryEncrypt(const std::array<std::uint8_t, 32>& key,
                                         const std::vector<std::uint8_t>& in) {
    std::vector<std::uint8_t> out(in.size());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    // The ASSERT macros need a function returning void, so failures are recorded with EXPECT and
    // the context is still freed below.
    EXPECT_EQ(EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, key.data(), nullptr), 1);
    // Without padding the output is exactly as long as the input, and the update call writes all
    // of it, so no final call follows.
    EVP_CIPHER_CTX_set_padding(context, 0);
    int written = 0;
    if (!in.empty()) {
        EXPECT_EQ(EVP_EncryptUpdate(context, out.data(), &written, in.data(),
                                    static_cast<int>(in.size())),
                  1);
    }
    EVP_CIPHER_CTX_free(context);
    return out;
}

class Aes256BlocksTest : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // The skip returns from SetUp, so neither the switch below nor the test body is reached.
        if (!Aes256Blocks::available())
            GTEST_SKIP() << "no AES instructions on this processor";
        Aes256Blocks::useWideInstructions(GetParam());
    }
    void TearDown() override { Aes256Blocks::useWideInstructions(true); }
};

TEST_P(Aes256BlocksTest, EncryptsTheStandardsExampleBlock) {
    const Aes256Blocks aes(countingKey());
    const std::array<std::uint8_t, 16> plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                                0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const std::array<std::uint8_t, 16> expected = {0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf,
                                                   0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    std::array<std::uint8_t, 16> out{};
    aes.encrypt(plain.data(), out.data(), 1);
    EXPECT_EQ(out, expected);
}

TEST_P(Aes256BlocksTest, AgreesWithTheCryptoLibraryForEveryBatchSize) {
    // Sizes around the 4- and 16-block steps, a copy of the schedule, and encryption in place.
    std::array<std::uint8_t, 32> key{};
    // The cast keeps the low eight bits: for i = 7, 270 becomes 14.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const Aes256Blocks original(key);
    const Aes256Blocks aes = original;
    // The largest size, 41, is two steps of 16, two of 4 and one single block; zero blocks must
    // work too.
    for (std::size_t count = 0; count <= 41; ++count) {
        std::vector<std::uint8_t> in(count * 16);
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = static_cast<std::uint8_t>(i * 7 + count);
        std::vector<std::uint8_t> out(in.size());
        aes.encrypt(in.data(), out.data(), count);
        EXPECT_EQ(out, libraryEncrypt(key, in)) << count << " blocks";
        // This overwrites the plain blocks, so it has to come after the library has encrypted
        // them.
        aes.encrypt(in.data(), in.data(), count);
        EXPECT_EQ(in, out) << count << " blocks in place";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Aes256BlocksTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& width) {
                             return width.param ? "Wide" : "Narrow";
                         });

}  // namespace
}  // namespace sw::internal
