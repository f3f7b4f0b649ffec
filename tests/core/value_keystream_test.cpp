// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/value_keystream.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace sw::internal {
namespace {

// Hands out 0, 1, 2, ...: the key is 00 01 ... 1f.
class CountingRandom final : public RandomSource {
  public:
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes)
            byte = next_++;
    }

  private:
    std::uint8_t next_ = 0;
};

// The upper 96 bits name the stream; the rest of the hash does not matter.
constexpr TextHash kId{.high = 0x0011223344556677, .low = 0x8899AABB12345678};
constexpr std::uint64_t kFirstBlock = 0xCCDDEEFF;
constexpr std::size_t kBlocks = 3;

std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (const std::uint8_t byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

// The stream blocks [kFirstBlock, kFirstBlock + kBlocks) of kId under the key 00 01 ... 1f.
std::vector<std::uint8_t> ourStream() {
    CountingRandom random;
    ValueKeystream keystream(random);
    std::vector<std::uint8_t> counters(kBlocks * ValueKeystream::kBlockSize);
    std::vector<std::uint8_t> stream(counters.size());
    ValueKeystream::counterBlocks(kId, kFirstBlock, kBlocks, counters.data());
    keystream.encrypt(counters.data(), stream.data(), stream.size());
    return stream;
}

TEST(ValueKeystreamTest, IsAes256InCounterModeWithTheIdAsNonce) {
    // The first block is the FIPS-197 example: key 00 .. 1f, block 00 11 22 .. ff.
    const std::vector<std::uint8_t> stream = ourStream();
    EXPECT_EQ(hex(stream).substr(0, 32), "8ea2b7ca516745bfeafc49904b496089");
    // The whole stream is what OpenSSL's own counter mode gives with the IV id ‖ first block.
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t>(i);
    std::array<std::uint8_t, 16> iv{};
    ValueKeystream::counterBlocks(kId, kFirstBlock, 1, iv.data());
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    ASSERT_NE(context, nullptr);
    std::vector<std::uint8_t> zeros(stream.size(), 0);
    std::vector<std::uint8_t> reference(stream.size());
    int written = 0;
    ASSERT_EQ(EVP_EncryptInit_ex(context, EVP_aes_256_ctr(), nullptr, key.data(), iv.data()), 1);
    ASSERT_EQ(EVP_EncryptUpdate(context, reference.data(), &written, zeros.data(),
                                static_cast<int>(zeros.size())),
              1);
    EVP_CIPHER_CTX_free(context);
    EXPECT_EQ(hex(stream), hex(reference));
    // The written file is read by the switch test below, in another process.
    if (const char* out = std::getenv("SW_TEST_KEYSTREAM_OUT"))
        std::ofstream(out) << hex(stream);
}

TEST(ValueKeystreamTest, PortableCipherGivesTheSameStream) {
    // OpenSSL's OPENSSL_ia32cap switch turns its AES instructions off; it is read when the
    // library loads, so the stream is made again in a child process with the switch set.
#if defined(__x86_64__)
    if (!__builtin_cpu_supports("aes"))
        GTEST_SKIP() << "this processor has no AES instructions: the cipher runs portable code "
                        "anyway, there is nothing to compare it with";
#else
    GTEST_SKIP() << "the switch is OpenSSL's for x86-64 processors";
#endif
    const std::string out = testing::TempDir() + "sw_keystream_portable.txt";
    std::remove(out.c_str());
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "OPENSSL_ia32cap='~0x200000200000000' SW_TEST_KEYSTREAM_OUT='" + out + "' '" + self +
        "' --gtest_filter=ValueKeystreamTest.IsAes256InCounterModeWithTheIdAsNonce >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::stringstream portable;
    portable << std::ifstream(out).rdbuf();
    std::remove(out.c_str());
    EXPECT_EQ(portable.str(), hex(ourStream()));
}

}  // namespace
}  // namespace sw::internal
