// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The replacement rule, in one place: what a character of a value is, which characters are
// kept, and how a drawn character is chosen. Every replacement the anonymizer hands out, first
// candidate, redraw or fresh draw, is made by ReplacementRule::replace.
//
// A character is a user-perceived character (an extended grapheme cluster). It is drawn unless
// special characters are kept and its first scalar is neither Alphabetic nor has a
// Numeric_Type; an ill-formed byte is a character of its own and special. A drawn character is
// one of the 62 of kReplacementAlphabet, chosen by one random byte: byte b gives the character
// at floor(b * 62 / 256), unless (b * 62) mod 256 is below 256 mod 62 = 8, in which case the
// byte is dropped and the next one is used (see uniformIndex). So every character is equally
// likely, and a replacement uses up the same bytes whatever path drew it.

#include <unicode/ubrk.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sw::internal {

inline constexpr std::string_view kReplacementAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
static_assert(kReplacementAlphabet.size() == 62);

// Random bytes to draw characters from, used from `next` up to `end`; refill() provides more.
class DrawBytes {
  public:
    const std::uint8_t* next = nullptr;
    const std::uint8_t* end = nullptr;
    virtual void refill() = 0;

  protected:
    ~DrawBytes() = default;
};

class ReplacementRule {
  public:
    explicit ReplacementRule(bool keepSpecialCharacters) noexcept
        : keepSpecial_(keepSpecialCharacters) {}
    ~ReplacementRule();
    ReplacementRule(const ReplacementRule&) = delete;
    ReplacementRule& operator=(const ReplacementRule&) = delete;

    // Appends the replacement of `value` to `out`: for each character of `value`, in order,
    // either one character drawn from `bytes` or the character's own bytes. Appends at most
    // value.size() bytes. Returns the number of characters drawn.
    std::size_t replace(std::string_view value, std::string& out, DrawBytes& bytes);

  private:
    template <typename Visit>
    void forEachCharacter(std::string_view value, Visit&& visit);

    bool keepSpecial_;
    UBreakIterator* breaker_ = nullptr;  // opened on first use, for text beyond U+02FF
};

// The canonical (NFC) form of `text`: `text` itself when it already is one (or is not
// well-formed UTF-8, which normalising would blur), else the form written to `scratch`.
[[nodiscard]] std::string_view canonicalForm(std::string_view text, std::string& scratch);

}  // namespace sw::internal
