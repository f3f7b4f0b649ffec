// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace sw::internal {
namespace {

// Well-formed UTF-8 after the Unicode standard's table of byte ranges, decoded sequence by
// sequence: the check for the block-wise validator used on longer texts.
std::size_t referenceFirstInvalid(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        std::size_t length = 1;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead == 0xE0)
            length = 3, low = 0xA0;
        else if (lead == 0xED)
            length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF)
            length = 3;
        else if (lead == 0xF0)
            length = 4, low = 0x90;
        else if (lead == 0xF4)
            length = 4, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3)
            length = 4;
        else
            return i;
        if (i + length > text.size())
            return i;
        if (length > 1 && (byte(i + 1) < low || byte(i + 1) > high))
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

// Every sequence of up to four bytes from the values where the rules change, placed where the
// block-wise check changes its way of working.
TEST(FirstInvalidUTF8Test, AgreesWithTheRulesForEveryShortSequenceAnywhere) {
    const unsigned char values[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                    0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                    0xED, 0xEF, 0xF0, 0xF3, 0xF4, 0xF5, 0xFF};
    const std::size_t count = std::size(values);
    // (bytes before, bytes after): inside a 64-byte stretch, at its end before an all-ASCII
    // stretch, across its end, and in a last partial block.
    const std::pair<std::size_t, std::size_t> placements[] = {{14, 50}, {60, 68}, {62, 66},
                                                              {63, 0},  {61, 5},  {0, 64}};
    std::size_t checked = 0;
    for (std::size_t length = 1; length <= 4; ++length) {
        std::size_t combinations = 1;
        for (std::size_t k = 0; k < length; ++k)
            combinations *= count;
        for (std::size_t index = 0; index < combinations; ++index) {
            std::string sequence;
            for (std::size_t rest = index, k = 0; k < length; ++k, rest /= count)
                sequence += static_cast<char>(values[rest % count]);
            for (const auto& [before, after] : placements) {
                const std::string text =
                    std::string(before, 'a') + sequence + std::string(after, 'z');
                const std::size_t expected = referenceFirstInvalid(text);
                if (firstInvalidUTF8(text) != expected) {
                    ADD_FAILURE() << testing::PrintToString(sequence) << " after " << before
                                  << " bytes: " << firstInvalidUTF8(text) << " instead of "
                                  << expected;
                    return;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000000u);
}

// Long texts of valid characters of every length, with now and then one byte spoiled.
TEST(FirstInvalidUTF8Test, AgreesWithTheRulesOnLongMixedText) {
    const char32_t edges[] = {0x41,   0x7F,    0x80,     0x7FF, 0x800,  0xD7FF,  0xE000, 0xFFFD,
                              0xFFFF, 0x10000, 0x10FFFF, 0xE4,  0x20AC, 0x1F600, 0x9,    0x0};
    std::mt19937 random(99);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const std::size_t characters = random() % 400;
        for (std::size_t k = 0; k < characters; ++k) {
            const char32_t c = random() % 3 == 0 ? edges[random() % std::size(edges)]
                                                 : static_cast<char32_t>(0x20 + random() % 0x60);
            appendUTF8(text, c);
        }
        if (!text.empty() && random() % 2 == 0)
            text[random() % text.size()] = static_cast<char>(random());
        if (!text.empty() && random() % 8 == 0)
            text.pop_back();  // may cut a sequence short at the very end
        ASSERT_EQ(firstInvalidUTF8(text), referenceFirstInvalid(text))
            << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace sw::internal
