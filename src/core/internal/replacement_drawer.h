#pragma once

// Fresh random replacement texts, one value at a time.
//
// A "character" here is a user-perceived character (an extended grapheme cluster): a letter
// with combining accents or an emoji with modifiers is one character. Each character of a value
// becomes one character drawn uniformly from the 62 letters and digits of the alphabet, except
// that with keepSpecialCharacters a character that is neither a letter (its first scalar has
// the Unicode property Alphabetic) nor a number (its first scalar has a Numeric_Type) stays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/random_source.h"

struct UBreakIterator;

namespace sw::internal {

inline constexpr std::string_view kReplacementAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The canonical (NFC) form of `text`: `text` itself when it already is (or is not valid
// UTF-8), else the normalised text in `scratch`. Safe to call from any thread.
[[nodiscard]] std::string_view normalizedText(std::string_view text, std::string& scratch);

// Draws replacements with random bytes fetched in blocks from `random`. One drawer per thread.
class ReplacementDrawer {
  public:
    ReplacementDrawer(RandomSource& random, bool keepSpecialCharacters);
    ~ReplacementDrawer();
    ReplacementDrawer(const ReplacementDrawer&) = delete;
    ReplacementDrawer& operator=(const ReplacementDrawer&) = delete;

    // A fresh random text with as many characters as `value` (valid UTF-8; an invalid byte
    // counts as one character), into `out`. Returns the number of characters drawn (the others
    // were kept).
    std::size_t randomReplacement(std::string_view value, std::string& out);

  private:
    void refillPool();
    char drawCharacter();
    void appendDrawn(std::string& out, std::size_t count);
    bool replaceCharacter(std::string_view value, std::size_t begin, std::size_t end,
                          std::int32_t first, std::string& out);
    std::size_t fallbackByScalars(std::string_view value, std::string& out);

    RandomSource& random_;
    bool keepSpecialCharacters_;
    // Random bytes are fetched in blocks: one call per character would dominate.
    std::array<std::uint8_t, 16384> pool_{};
    std::size_t poolNext_ = pool_.size();
    UBreakIterator* breaker_ = nullptr;
};

}  // namespace sw::internal
