#pragma once

// AES-256 encryption of independent 16-byte blocks with the processor's AES instructions. The
// crypto library does the same, but its first use in a process sets up its providers, which
// costs milliseconds; this needs nothing but the key schedule, and with 512-bit AES
// instructions it works on four blocks per instruction.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sw::internal {

class Aes256Blocks {
  public:
    static constexpr std::size_t kBlockSize = 16;

    // Whether this processor has the AES instructions; only then may one be constructed.
    [[nodiscard]] static bool available() noexcept;
    // With false, keeps to the 128-bit instructions even where wider ones exist, so tests can
    // compare both kinds of code on one machine. Process-wide.
    static void useWideInstructions(bool use) noexcept;

    explicit Aes256Blocks(std::span<const std::uint8_t, 32> key) noexcept;
    Aes256Blocks(const Aes256Blocks&) = default;
    Aes256Blocks& operator=(const Aes256Blocks&) = default;
    // Wipes the key schedule.
    ~Aes256Blocks();

    // Encrypts `count` blocks from `in` into `out` (the same or non-overlapping).
    void encrypt(const std::uint8_t* in, std::uint8_t* out, std::size_t count) const noexcept;

  private:
    static constexpr std::size_t kRoundKeys = 15;
    alignas(16) std::array<std::uint8_t, kRoundKeys * kBlockSize> roundKeys_{};
};

}  // namespace sw::internal
