// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/anonymize/anonymizer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <thread>

#include "core/internal/replacement_owners.h"
#include "support/seeded_random.h"

namespace sw {
namespace {

using Rows = DataTable::Rows;

// Hands out a fixed script of bytes, over and over.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<std::uint8_t> script) : script_(std::move(script)) {}
    void fill(std::span<std::uint8_t> bytes) override {
        for (auto& byte : bytes) {
            byte = script_[next_];
            next_ = (next_ + 1) % script_.size();
        }
    }

  private:
    std::vector<std::uint8_t> script_;
    std::size_t next_ = 0;
};

using test::SeededRandom;

// Scalars as UTF-8, for building test values.
std::string utf8(std::u32string_view scalars) {
    std::string out;
    for (const char32_t c : scalars) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isAlphabetText(std::string_view text) {
    return text.find_first_not_of(replacementAlphabet()) == std::string_view::npos;
}

// Keeps the rows an anonymizer hands out.
class RowCollector final : public AnonymizedRowSink {
  public:
    bool acceptRow(std::size_t, std::span<const std::string_view> cells) override {
        rows.emplace_back(cells.begin(), cells.end());
        return true;
    }
    Rows rows;
};

TEST(UniformIndexTest, EightAndSixteenBitWordsAcceptEveryIndexEquallyOften) {
    std::array<int, 62> perIndex{};
    int rejected = 0;
    for (unsigned word = 0; word < 256; ++word) {
        std::uint8_t index = 0;
        if (internal::uniformIndex<std::uint8_t, std::uint16_t>(static_cast<std::uint8_t>(word), 62,
                                                                index))
            ++perIndex[index];
        else
            ++rejected;
    }
    EXPECT_EQ(rejected, 256 % 62);
    for (const int count : perIndex)
        EXPECT_EQ(count, 256 / 62);

    std::array<int, 62> perIndex16{};
    int rejected16 = 0;
    for (unsigned word = 0; word < 65536; ++word) {
        std::uint16_t index = 0;
        if (internal::uniformIndex<std::uint16_t, std::uint32_t>(static_cast<std::uint16_t>(word),
                                                                 62, index))
            ++perIndex16[index];
        else
            ++rejected16;
    }
    EXPECT_EQ(rejected16, 65536 % 62);
    for (const int count : perIndex16)
        EXPECT_EQ(count, 65536 / 62);
}

TEST(UniformIndexTest, SixtyFourBitWordsRejectExactlyTheSixteenLowProducts) {
    __extension__ using Wide = unsigned __int128;
    // 2^64 mod 62 == 16: the rejected words are those whose product with 62 leaves a low half
    // of 0, 2, ..., 14, two words each. 31 is odd, so it has an inverse modulo 2^63.
    std::uint64_t inverse = 31;  // Newton iteration: correct bits double each step
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - 31 * inverse;
    const std::uint64_t half = std::uint64_t{1} << 63;
    for (std::uint64_t low = 0; low < 16; low += 2) {
        const std::uint64_t word = ((low / 2) * inverse) % half;
        for (const std::uint64_t w : {word, word + half}) {
            SCOPED_TRACE(w);
            std::uint64_t index = 0;
            EXPECT_EQ(static_cast<std::uint64_t>(static_cast<Wide>(w) * 62), low);
            EXPECT_FALSE((internal::uniformIndex<std::uint64_t, Wide>(w, 62, index)));
            EXPECT_TRUE((internal::uniformIndex<std::uint64_t, Wide>(w + 1, 62, index)));
        }
    }
    std::uint64_t index = 0;
    ASSERT_TRUE((internal::uniformIndex<std::uint64_t, Wide>(~std::uint64_t{0}, 62, index)));
    EXPECT_EQ(index, 61u);
    ASSERT_TRUE((internal::uniformIndex<std::uint64_t, Wide>(half + 1, 62, index)));
    EXPECT_EQ(index, 31u);
}

TEST(AnonymizerTest, EveryRandomByteValueYieldsEachCharacterEqually) {
    // Feeding each byte value once draws every alphabet character exactly four times.
    std::vector<std::uint8_t> everyByte(256);
    for (int b = 0; b < 256; ++b)
        everyByte[b] = static_cast<std::uint8_t>(b);
    ScriptedRandom random(everyByte);
    Anonymizer anonymizer({.consistentMapping = false}, random);
    const std::string replacement = anonymizer.anonymizeValue(std::string(248, 'x'));
    std::map<char, int> counts;
    for (const char c : replacement)
        ++counts[c];
    EXPECT_EQ(counts.size(), 62u);
    for (const auto& [c, count] : counts)
        EXPECT_EQ(count, 4) << c;
}

TEST(AnonymizerTest, DrawsCharactersInTheOrderOfTheRandomBytes) {
    // The characters and the bytes used up must be those of drawing one byte after another,
    // rejected bytes skipped, whatever the lengths.
    // Enough rounds to use up the anonymizer's pool of random bytes more than once.
    std::mt19937 generator(77);
    std::vector<std::uint8_t> script(4099);
    for (auto& byte : script)
        byte = static_cast<std::uint8_t>(generator());
    for (int k = 0; k < 80; ++k)  // a run of rejected bytes (0 times 62 leaves a low byte of 0)
        script[1000 + k] = 0;
    ScriptedRandom random(script);
    Anonymizer anonymizer({.consistentMapping = false}, random);
    std::size_t next = 0;
    auto expected = [&](std::size_t length) {
        std::string text;
        while (text.size() < length) {
            std::uint8_t index = 0;
            if (internal::uniformIndex<std::uint8_t, std::uint16_t>(script[next], 62, index))
                text += replacementAlphabet()[index];
            next = (next + 1) % script.size();
        }
        return text;
    };
    for (std::size_t round = 0; round < 12; ++round)
        for (std::size_t length = 1; length <= 130; length += 1 + length / 10)
            ASSERT_EQ(anonymizer.anonymizeValue(std::string(length, 'x')), expected(length))
                << "length " << length << ", round " << round;
}

// "." in a pattern: a character that is drawn; anything else: a character kept as it is.
std::vector<std::string> drawn(std::size_t count) {
    return std::vector<std::string>(count, ".");
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(AnonymizerTest, ReplacesEveryCharacterByTheRule) {
    // One entry per character of the value, as it comes out with special characters kept.
    // Without keeping them every character is drawn.
    struct Case {
        const char* name;
        std::string value;
        std::vector<std::string> pattern;
    } const cases[] = {
        {"name", "Hans Müller", drawn(4) + std::vector<std::string>{" "} + drawn(6)},
        {"phone",
         "+49 (0) 711-123",
         {"+", ".", ".", " ", "(", ".", ")", " ", ".", ".", ".", "-", ".", ".", "."}},
        {"letters of other scripts", "ßéΩЖ漢字", drawn(6)},
        {"numbers of other scripts", "٣½Ⅻ", drawn(3)},
        {"Hangul jamo", utf8(U"\u1100\u1161\u11A8"), drawn(1)},
        {"combining accent", "e\u0301!", {".", "!"}},
        {"two combining accents", "a\u0301\u0308b", drawn(2)},
        {"combining mark on a symbol", "-\u0301x", {"-\u0301", "."}},
        {"emoji and line break", "a😀\r\nb", {".", "😀", "\r\n", "."}},
        {"emoji sequences", "👍🏽🇩🇪🇫🇷", {"👍🏽", "🇩🇪", "🇫🇷"}},
        {"family with joiners", "👨‍👩‍👧", {"👨‍👩‍👧"}},
        {"CR LF and lone CR and LF", "\r\n\n\r", {"\r\n", "\n", "\r"}},
        {"ill-formed bytes", "a\xFF\xC3", {".", "\xFF", "\xC3"}},
        {"ill-formed bytes around a Latin letter", "\x80\xC3\xA4\xC3", {"\x80", ".", "\xC3"}},
        {"lead byte before CR LF", "\xC3\r\n", {"\xC3", "\r\n"}},
        {"CR LF late in a long text", "abcdefghijk\r\nl",
         drawn(11) + std::vector<std::string>{"\r\n", "."}},
        {"combining accent ending a long text", std::string(62, 'a') + "\u0301", drawn(62)},
        {"Latin letter ending a long text", std::string(62, 'a') + "\u00E4", drawn(63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool keepSpecial : {false, true}) {
            SCOPED_TRACE(keepSpecial);
            SeededRandom random(2);
            Anonymizer anonymizer(
                {.consistentMapping = false, .keepSpecialCharacters = keepSpecial}, random);
            const std::string replacement = anonymizer.anonymizeValue(c.value);
            if (!keepSpecial) {
                EXPECT_EQ(replacement.size(), c.pattern.size());
                EXPECT_TRUE(isAlphabetText(replacement)) << replacement;
                continue;
            }
            std::size_t at = 0;
            for (const std::string& part : c.pattern) {
                ASSERT_LT(at, replacement.size());
                if (part == ".") {
                    EXPECT_TRUE(isAlphabetText(replacement.substr(at, 1))) << replacement;
                    ++at;
                } else {
                    EXPECT_EQ(replacement.substr(at, part.size()), part);
                    at += part.size();
                }
            }
            EXPECT_EQ(at, replacement.size());
        }
    }
}

TEST(AnonymizerTest, SpecialOnlyValueBecomesItsOwnReplacement) {
    SeededRandom random(3);
    Anonymizer anonymizer({.consistentMapping = true, .keepSpecialCharacters = true}, random);
    EXPECT_EQ(anonymizer.anonymizeValue("--"), "--");
    EXPECT_EQ(anonymizer.anonymizeValue("/"), "/");
    EXPECT_EQ(anonymizer.anonymizeValue("--"), "--");
    EXPECT_EQ(anonymizer.anonymizeValue(""), "");
}

TEST(AnonymizerTest, ConsistentMappingReusesAndAvoidsReplacements) {
    SeededRandom random(4);
    Anonymizer anonymizer({.consistentMapping = true}, random);
    const std::string first = anonymizer.anonymizeValue("Müller");
    EXPECT_EQ(anonymizer.anonymizeValue("Müller"), first);
    // Canonically equivalent spellings are one value.
    const std::string composed = anonymizer.anonymizeValue("José");
    EXPECT_EQ(anonymizer.anonymizeValue("Jose\u0301"), composed);
    // Forty one-character values get forty different replacements.
    std::set<std::string> seen;
    for (char32_t i = 0; i < 40; ++i)
        seen.insert(anonymizer.anonymizeValue(utf8(std::u32string(1, U'\u4E00' + i))));
    EXPECT_EQ(seen.size(), 40u);
    EXPECT_EQ(anonymizer.replacedCount(), 0);  // only anonymizeTable counts
}

TEST(AnonymizerTest, RedrawsWhenTheCandidateEqualsTheValueOrIsTaken) {
    // One-character values have 62 possible replacements, so first candidates often equal the
    // value or one handed out before; redraws must avoid both while free ones are left.
    SeededRandom random(4);
    Anonymizer anonymizer({.consistentMapping = true}, random);
    std::set<std::string> handedOut;
    for (const char c : replacementAlphabet().substr(0, 24)) {
        const std::string value(1, c);
        const std::string replacement = anonymizer.anonymizeValue(value);
        EXPECT_NE(replacement, value);
        EXPECT_TRUE(handedOut.insert(replacement).second) << value << " got " << replacement;
    }
    {
        ScriptedRandom scripted({1});
        Anonymizer independent({.consistentMapping = false}, scripted);
        EXPECT_EQ(independent.anonymizeValue("A"), "A");  // no mapping, no redraw
    }
}

TEST(AnonymizerTest, WhenEveryReplacementIsTakenTheLastDrawIsKept) {
    // Two hundred one-character values for 62 replacements: every replacement gets handed out,
    // the values beyond that share one after 26 draws, and each value keeps what it got.
    SeededRandom random(14);
    Anonymizer anonymizer({.consistentMapping = true}, random);
    std::vector<std::string> values;
    std::vector<std::string> first;
    std::set<std::string> handedOut;
    for (char32_t i = 0; i < 200; ++i) {
        values.push_back(utf8(std::u32string(1, U'\u4E00' + i)));
        first.push_back(anonymizer.anonymizeValue(values.back()));
        ASSERT_EQ(first.back().size(), 1u);
        handedOut.insert(first.back());
    }
    EXPECT_EQ(handedOut.size(), 62u);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(anonymizer.anonymizeValue(values[i]), first[i]) << i;
}

TEST(AnonymizerTest, WithoutMappingEqualValuesGetIndependentReplacements) {
    SeededRandom random(5);
    Anonymizer anonymizer({.consistentMapping = false}, random);
    EXPECT_NE(anonymizer.anonymizeValue("Hans Müller"), anonymizer.anonymizeValue("Hans Müller"));
}

TEST(AnonymizerTest, SystemRandomSourceGivesFreshReplacementsPerRun) {
    Anonymizer one;
    Anonymizer two;
    const std::string value = "Maximilian Mustermann-Schäfer";
    const std::string a = one.anonymizeValue(value);
    EXPECT_EQ(a.size(), 29u);
    EXPECT_TRUE(isAlphabetText(a));
    EXPECT_EQ(one.anonymizeValue(value), a);
    EXPECT_NE(two.anonymizeValue(value), a);
}

TEST(AnonymizeTableTest, ReplacesNonEmptyCellsOfChosenColumnsBelowTheHeader) {
    const DataTable table(Rows{{"name", "city", "note"},
                               {"Anna", "Köln", "x"},
                               {"", "Köln"},
                               {"Anna"},
                               {"Bert", "Berlin", "y", "extra"}});
    for (const bool skipFirstRow : {true, false}) {
        SCOPED_TRACE(skipFirstRow);
        SeededRandom random(6);
        Anonymizer anonymizer({}, random);
        std::vector<double> reports;
        // Duplicate and out-of-range indices are ignored.
        const std::vector<std::size_t> columns = {1, 0, 0, 7};
        const DataTable result = anonymizer.anonymizeTable(
            table, columns, skipFirstRow, [&](double done) { reports.push_back(done); });
        ASSERT_EQ(result.rowCount(), table.rowCount());
        EXPECT_EQ(result.columnCount(), table.columnCount());
        for (std::size_t r = 0; r < table.rowCount(); ++r) {
            ASSERT_EQ(result.rowLength(r), table.rowLength(r));
            for (std::size_t c = 0; c < table.rowLength(r); ++c) {
                const bool replaced =
                    c <= 1 && !(skipFirstRow && r == 0) && !table.cell(r, c).empty();
                if (replaced) {
                    EXPECT_TRUE(isAlphabetText(result.cell(r, c)));
                    EXPECT_NE(result.cell(r, c), table.cell(r, c));
                } else {
                    EXPECT_EQ(result.cell(r, c), table.cell(r, c));
                }
            }
        }
        EXPECT_EQ(anonymizer.replacedCount(), skipFirstRow ? 6 : 8);
        // The same value in different rows gets the same replacement.
        EXPECT_EQ(result.cell(1, 0), result.cell(3, 0));
        EXPECT_EQ(result.cell(1, 1), result.cell(2, 1));
        EXPECT_EQ(reports.back(), 1.0);
    }
}

TEST(AnonymizeTableTest, SameValueInTwoColumnsAndRunsAddUp) {
    const DataTable table(Rows{{"Weber", "Weber"}, {"Weber", ""}});
    SeededRandom random(7);
    Anonymizer anonymizer({}, random);
    const DataTable first = anonymizer.anonymizeTable(table, std::set<std::size_t>{0, 1}, false);
    EXPECT_EQ(first.cell(0, 0), first.cell(0, 1));
    EXPECT_EQ(first.cell(0, 0), first.cell(1, 0));
    EXPECT_EQ(first.cell(1, 1), "");
    const DataTable second = anonymizer.anonymizeTable(table, std::set<std::size_t>{0}, false);
    EXPECT_EQ(second.cell(0, 0), first.cell(0, 0));
    EXPECT_EQ(anonymizer.replacedCount(), 5);

    Anonymizer other({}, random);
    EXPECT_EQ(other.anonymizeTable(DataTable(), std::set<std::size_t>{0}, true).rowCount(), 0u);
    EXPECT_EQ(other.replacedCount(), 0);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(AnonymizeTableTest, ReplacementLongerThanItsCanonicallyEquivalentValue) {
    // U+037E GREEK QUESTION MARK is canonically ';'. Kept as a special character, the
    // replacement of the first spelling (two bytes) also serves the second (one byte).
    const DataTable::Rows rows = {{"\u037E"}, {";"}};
    SeededRandom random(10);
    Anonymizer anonymizer({.consistentMapping = true, .keepSpecialCharacters = true}, random);
    const DataTable result =
        anonymizer.anonymizeTable(DataTable(rows), std::vector<std::size_t>{0}, false);
    EXPECT_EQ(result.toRows(), (DataTable::Rows{{"\u037E"}, {"\u037E"}}));
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(AnonymizerTest, ThousandsOfValuesKeepDistinctReplacements) {
    SeededRandom random(11);
    Anonymizer anonymizer({}, random);
    std::vector<std::string> first;
    std::set<std::string> distinct;
    for (int i = 0; i < 20000; ++i) {
        first.push_back(anonymizer.anonymizeValue("value " + std::to_string(i)));
        distinct.insert(first.back());
    }
    EXPECT_EQ(distinct.size(), first.size());
    for (int i = 0; i < 20000; i += 7)
        ASSERT_EQ(anonymizer.anonymizeValue("value " + std::to_string(i)), first[i]);
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(AnonymizeTableTest, ReplacementsHoldAcrossManyRunsAfterTheirTablesAreGone) {
    // Replacements are read back from the tables a run wrote; they must stay right after those
    // tables are dropped, for any number of runs.
    SeededRandom random(12);
    Anonymizer anonymizer({}, random);
    const DataTable::Rows rows = {{"Anna", "Weber"}, {"Ömer", "Anna"}, {"x", ""}};
    std::string anna;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        DataTable table(rows);
        const std::vector<std::size_t> columns = {0, 1};
        const DataTable result = anonymizer.anonymizeTable(table, columns, false);
        if (run == 0)
            anna = std::string(result.cell(0, 0));
        EXPECT_EQ(result.cell(0, 0), anna);
        EXPECT_EQ(result.cell(1, 1), anna);
        EXPECT_EQ(anonymizer.anonymizeValue("Anna"), anna);
    }
    EXPECT_EQ(anonymizer.anonymizeValue("Anna"), anna);
    EXPECT_EQ(anonymizer.replacedCount(), 20 * 5);
}

TEST(AnonymizeTableTest, ValueOfMoreThanSixteenMebibytesKeepsItsReplacement) {
    const std::string huge(std::size_t{1} << 24, 'h');
    SeededRandom random(13);
    Anonymizer anonymizer({}, random);
    const DataTable result = anonymizer.anonymizeTable(DataTable(DataTable::Rows{{huge}, {huge}}),
                                                       std::vector<std::size_t>{0}, false);
    ASSERT_EQ(result.cell(0, 0).size(), huge.size());
    EXPECT_EQ(result.cell(1, 0), result.cell(0, 0));
    EXPECT_EQ(anonymizer.anonymizeValue(huge), result.cell(0, 0));
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(AnonymizeTableTest, TableAndRowRunsAgreeOnMixedRaggedTables) {
    // Random ragged tables of repeating values in several spellings: a table run and a run into
    // a sink must give the same rows for the same random bytes, keep unchosen cells, map equal
    // values (also canonically equal ones) to one replacement and different ones to different
    // ones.
    const std::vector<std::string> pool = {"Anna",
                                           "Jürgen",
                                           "Jürgen",
                                           "Ju\u0308rgen",
                                           "e-mail@example.org",
                                           "+49 (0) 711",
                                           "",
                                           "x",
                                           "Zoë",
                                           "\u037E",
                                           ";",
                                           "line\r\nbreak",
                                           "a much longer value than the others here",
                                           "日本語",
                                           "👩‍👩‍👧"};
    std::mt19937 engine(21);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        DataTable::Rows rows(1 + engine() % 60);
        for (auto& row : rows) {
            row.resize(engine() % 7);
            for (auto& cell : row)
                cell = pool[engine() % pool.size()];
        }
        const std::vector<std::size_t> columns = {1, 3, 4, 9};
        const bool skipFirstRow = engine() % 2 == 0;
        SeededRandom randomA(100 + round);
        SeededRandom randomB(100 + round);
        const AnonymizerOptions options{.keepSpecialCharacters = round % 2 == 1};
        Anonymizer copying(options, randomA);
        Anonymizer handing(options, randomB);
        const DataTable source(rows);
        const DataTable copied = copying.anonymizeTable(source, columns, skipFirstRow);
        RowCollector collected;
        ASSERT_TRUE(handing.anonymizeRowsInto(source, columns, skipFirstRow, collected));
        ASSERT_EQ(copied.toRows(), collected.rows);
        EXPECT_EQ(copying.replacedCount(), handing.replacedCount());

        std::map<std::string, std::string> byValue;  // canonical spelling -> replacement
        std::map<std::string, std::string> byReplacement;
        auto canonical = [](const std::string& value) {
            return value == "Ju\u0308rgen" ? std::string("Jürgen")
                   : value == "\u037E"     ? std::string(";")
                                           : value;
        };
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(copied.rowLength(r), rows[r].size());
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const std::string out(copied.cell(r, c));
                const bool chosen = c == 1 || c == 3 || c == 4;
                if (!chosen || rows[r][c].empty() || (skipFirstRow && r == 0)) {
                    EXPECT_EQ(out, rows[r][c]);
                    continue;
                }
                const auto [value, added] = byValue.emplace(canonical(rows[r][c]), out);
                EXPECT_EQ(value->second, out) << rows[r][c];
                const auto [owner, fresh] = byReplacement.emplace(out, canonical(rows[r][c]));
                EXPECT_EQ(owner->second, canonical(rows[r][c])) << out;
            }
        }
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

TEST(AnonymizeTableTest, BigRunsKeepOneReplacementPerValue) {
    // Enough values that the tables grow and batch many times over: every value keeps one
    // replacement, and different values get different ones.
    DataTable::Rows rows;
    for (int i = 0; i < 40000; ++i)
        rows.push_back({"n" + std::to_string(i % 5000), "mail" + std::to_string(i) + "@x.org",
                        i % 7 == 0 ? "" : "Ö" + std::to_string(i % 900), "kept"});
    {
        Anonymizer anonymizer;
        const DataTable table(rows);
        const std::vector<std::size_t> columns = {0, 1, 2};
        const DataTable result = anonymizer.anonymizeTable(table, columns, false);
        std::map<std::string, std::string> byValue;
        std::map<std::string, std::string> byReplacement;
        std::int64_t nonEmpty = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(result.cell(r, 3), "kept");
            for (std::size_t c = 0; c < 3; ++c) {
                const std::string& value = rows[r][c];
                const std::string out(result.cell(r, c));
                if (value.empty()) {
                    ASSERT_EQ(out, "");
                    continue;
                }
                ++nonEmpty;
                ASSERT_TRUE(isAlphabetText(out)) << out;
                ASSERT_EQ(byValue.emplace(value, out).first->second, out) << value;
                ASSERT_EQ(byReplacement.emplace(out, value).first->second, value) << out;
            }
        }
        EXPECT_EQ(anonymizer.replacedCount(), nonEmpty);
        EXPECT_EQ(anonymizer.anonymizeValue("n42"), byValue["n42"]);
    }
}

TEST(AnonymizeTableTest, BigRunsWithoutMappingDrawEveryCellAfresh) {
    // Every non-empty chosen cell gets a fresh text of its own number of characters, kept
    // characters in place, and equal values almost never get the same text. The same random
    // source gives the same table; a second run draws everything anew.
    DataTable::Rows rows;
    for (int i = 0; i < 40000; ++i)
        rows.push_back(
            {"Zoë " + std::to_string(i % 3), i % 7 == 0 ? "" : "+49 " + std::to_string(i), "kept"});
    const std::vector<std::size_t> columns = {0, 1};
    for (const bool keepSpecial : {false, true}) {
        SCOPED_TRACE(keepSpecial);
        const AnonymizerOptions options{.consistentMapping = false,
                                        .keepSpecialCharacters = keepSpecial};
        SeededRandom random(21);
        SeededRandom sameRandom(21);
        Anonymizer anonymizer(options, random);
        Anonymizer twin(options, sameRandom);
        const DataTable result = anonymizer.anonymizeTable(DataTable(rows), columns, false);
        const DataTable source(rows);
        ASSERT_TRUE(twin.anonymizeTable(source, columns, false) == result);
        std::int64_t nonEmpty = 0;
        std::set<std::string> names;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(result.cell(r, 2), "kept");
            const std::string name(result.cell(r, 0));
            const std::string phone(result.cell(r, 1));
            names.insert(name);
            nonEmpty += rows[r][1].empty() ? 1 : 2;
            // "Zoë n": five characters, the space kept when special characters stay.
            ASSERT_EQ(name.size(), 5u) << name;
            ASSERT_EQ(name[3] == ' ', keepSpecial) << name;
            if (rows[r][1].empty()) {
                ASSERT_EQ(phone, "");
                continue;
            }
            ASSERT_EQ(phone.size(), rows[r][1].size()) << phone;
            ASSERT_EQ(phone[0] == '+' && phone[3] == ' ', keepSpecial) << phone;
        }
        EXPECT_EQ(anonymizer.replacedCount(), nonEmpty);
        // Three different names in 40 000 cells, at least 62^4 possible texts each: nearly all
        // cells differ.
        EXPECT_GT(names.size(), rows.size() - 100);

        const DataTable again = anonymizer.anonymizeTable(DataTable(rows), columns, false);
        std::size_t same = 0;
        for (std::size_t r = 0; r < rows.size(); ++r)
            same += again.cell(r, 0) == result.cell(r, 0) ? 1 : 0;
        EXPECT_LT(same, 100u);
    }
}

TEST(AnonymizeRowsIntoTest, BigRunHandsRowsOnInOrderAndStopsWhenTheSinkSays) {
    // Many batches: the sink gets every row once, in order, on the calling thread, with the
    // table run's texts, and a stop ends the run.
    DataTable::Rows rows;
    for (int i = 0; i < 40000; ++i)
        rows.push_back({"n" + std::to_string(i % 300), std::to_string(i),
                        "mail" + std::to_string(i) + "@x.org"});
    const DataTable table(rows);
    const std::vector<std::size_t> columns = {0, 2};
    SeededRandom tableRandom(8);
    Anonymizer byTable({}, tableRandom);
    const DataTable expected = byTable.anonymizeTable(table, columns, true);

    class Collecting final : public AnonymizedRowSink {
      public:
        Collecting(const DataTable& expected, std::size_t stopAt)
            : expected_(expected), stopAt_(stopAt) {}
        bool acceptRow(std::size_t row, std::span<const std::string_view> cells) override {
            EXPECT_EQ(std::this_thread::get_id(), caller_);
            EXPECT_EQ(row, next_);
            ++next_;
            for (std::size_t c = 0; c < cells.size(); ++c)
                if (cells[c] != expected_.cell(row, c))
                    ++differing_;
            return row != stopAt_;
        }
        std::size_t next_ = 0;
        std::size_t differing_ = 0;

      private:
        const DataTable& expected_;
        std::size_t stopAt_;
        std::thread::id caller_ = std::this_thread::get_id();
    };
    for (const std::size_t stopAt : {std::size_t{25000}, rows.size()}) {
        SCOPED_TRACE(stopAt);
        SeededRandom random(8);
        Anonymizer anonymizer({}, random);
        Collecting sink(expected, stopAt);
        const bool finished = anonymizer.anonymizeRowsInto(table, columns, true, sink);
        EXPECT_EQ(finished, stopAt == rows.size());
        EXPECT_EQ(sink.next_, std::min(stopAt + 1, rows.size()));
        EXPECT_EQ(sink.differing_, 0u);
    }
}

TEST(AnonymizeTableTest, BigRunGivesWhatValueByValueGives) {
    // A run drafted in batches must hand out exactly what the same random bytes give value by
    // value, in row order: the same first candidates, the same redraws for taken ones, in the
    // same order.
    DataTable::Rows rows;
    for (int i = 0; i < 30000; ++i)
        rows.push_back({i % 3 == 0 ? "" : std::string(1, static_cast<char>('a' + i % 26)),
                        "n" + std::to_string(i % 700), "mail" + std::to_string(i) + "@x.org",
                        i % 5 == 0 ? "Jo\u0301se\u0301 " + std::to_string(i % 40) : "Zoë"});
    const std::vector<std::size_t> columns = {0, 1, 2, 3};
    for (const bool keepSpecial : {false, true}) {
        SCOPED_TRACE(keepSpecial);
        const AnonymizerOptions options{.keepSpecialCharacters = keepSpecial};
        SeededRandom tableRandom(15);
        SeededRandom valueRandom(15);
        Anonymizer byTable(options, tableRandom);
        Anonymizer byValue(options, valueRandom);
        const DataTable result = byTable.anonymizeTable(DataTable(rows), columns, false);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < columns.size(); ++c)
                ASSERT_EQ(result.cell(r, c), byValue.anonymizeValue(rows[r][c])) << r << "," << c;
    }
}

}  // namespace
}  // namespace sw

namespace sw {
namespace {

// Values whose replacements are short enough to be checked against each other, in several
// lengths, and (with `long`) a few whose replacements are taken as unique without a look-up.
std::vector<std::string> collisionValues(bool withLong) {
    std::vector<std::string> values;
    for (char32_t i = 0; i < 30; ++i)
        values.push_back(utf8(std::u32string(1, U'\u4E00' + i)));
    for (int i = 0; i < 60; ++i)
        values.push_back("v" + std::to_string(i));
    for (int i = 0; withLong && i < 10; ++i)
        values.push_back("a value long enough to be unique " + std::to_string(i));
    return values;
}

// The stream of a value is named by the upper 96 bits of its identity.
constexpr internal::CollisionSeam kOneStream{.identityHighMask = 0, .identityLowMask = 0xFFFFFFFF};

TEST(AnonymizerCollisionTest, ForcedHashCollisionsKeepTheMappingAndItsUniqueness) {
    // Each seam makes some of the anonymizer's hashes collide on purpose: all values draw their
    // first candidates from one stream, or share everything of their identity but the stream,
    // or replacements share a handful of tags. Equal values must still get equal replacements,
    // and different values different ones that differ from the values. Long replacements are
    // not looked up, so with one stream for all they are left out (see the next test).
    struct Case {
        const char* name;
        internal::CollisionSeam seam;
        bool withLong;
    } const cases[] = {
        {"one stream for all values", kOneStream, false},
        {"one identity but for the stream", {.identityLowMask = 0xFFFFFFFF00000000}, true},
        {"64 tags for all replacements", {.tagMask = 0x3F}, true},
        {"one stream and 64 tags",
         {.identityHighMask = 0, .identityLowMask = 0xFFFFFFFF, .tagMask = 0x3F},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> values = collisionValues(c.withLong);
        SeededRandom random(31);
        Anonymizer anonymizer({}, random, c.seam);
        // Every value twice, in a table run and value by value.
        Rows rows;
        for (const std::string& value : values)
            rows.push_back({value, value});
        const DataTable result =
            anonymizer.anonymizeTable(DataTable(rows), std::vector<std::size_t>{0, 1}, false);
        std::map<std::string, std::string> byReplacement;
        for (std::size_t r = 0; r < values.size(); ++r) {
            const std::string out(result.cell(r, 0));
            EXPECT_EQ(result.cell(r, 1), out) << values[r];
            EXPECT_EQ(anonymizer.anonymizeValue(values[r]), out) << values[r];
            EXPECT_NE(out, values[r]);
            const auto [owner, added] = byReplacement.emplace(out, values[r]);
            EXPECT_TRUE(added) << values[r] << " got " << out << " of " << owner->second;
        }
    }
}

TEST(AnonymizerCollisionTest, ValuesShareOnlyWhereTheContractSays) {
    // With the whole identity forced equal, the anonymizer takes all values for one; with one
    // stream for all, long replacements of values of one shape agree, as they are not looked
    // up. These are the chances the uniqueness promise leaves open, and the seam forces them.
    SeededRandom random(32);
    Anonymizer sameIdentity({}, random, {.identityHighMask = 0, .identityLowMask = 0});
    EXPECT_EQ(sameIdentity.anonymizeValue("Anna"), sameIdentity.anonymizeValue("Bert"));
    Anonymizer oneStream({}, random, kOneStream);
    EXPECT_EQ(oneStream.anonymizeValue("a value long enough to be unique 1"),
              oneStream.anonymizeValue("a value long enough to be unique 2"));
    EXPECT_NE(oneStream.anonymizeValue("Anna"), oneStream.anonymizeValue("Bert"));
    Anonymizer unforced({}, random);
    EXPECT_NE(unforced.anonymizeValue("a value long enough to be unique 1"),
              unforced.anonymizeValue("a value long enough to be unique 2"));
}

}  // namespace
}  // namespace sw
