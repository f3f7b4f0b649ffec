// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Replacing cell texts by random texts of the same length.
//
// A "character" here is a user-perceived character (an extended grapheme cluster): a letter
// with combining accents or an emoji with modifiers is one character. Each character of a value
// becomes one character drawn uniformly from the 62 letters and digits of
// replacementAlphabet(), except that with keepSpecialCharacters a character that is neither a
// letter (its first scalar has the Unicode property Alphabetic) nor a number (its first scalar
// has a Numeric_Type) stays as it is. Ill-formed UTF-8 bytes count as one special character
// each.
//
// Where the randomness comes from: the operating system's secure generator (`random`, by
// default systemRandomSource()) for every draw, except
// - with consistentMapping, a value's first candidate: it is drawn from the value's own stream,
//   AES-256 in counter mode under a key drawn from `random` for this anonymizer (see
//   internal/value_keystream.h), so every occurrence of the value draws the same characters
//   and repeating values need no map;
// - without consistentMapping, a table run's draws: they come from one such stream under a key
//   drawn from `random` for that run, as the generator itself is too slow for millions of
//   cells on some systems.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/anonymize/anonymizer_options.h"
#include "core/anonymize/random_source.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"

namespace sw {

namespace internal {
struct CollisionSeam;
}

// "A" to "Z", "a" to "z", "0" to "9".
[[nodiscard]] std::string_view replacementAlphabet() noexcept;

// Takes the rows of an anonymised table one by one, in order (see Anonymizer::anonymizeRowsInto).
// Every call comes from the thread that called anonymizeRowsInto, never from another one.
class AnonymizedRowSink {
  public:
    // Row `row` with the texts of all its cells, replaced or not; the views are valid during
    // the call only. Returning false stops the run.
    virtual bool acceptRow(std::size_t row, std::span<const std::string_view> cells) = 0;

  protected:
    ~AnonymizedRowSink() = default;
};

// One anonymisation run (one export, one preview refresh): create, use, drop. The calls without a
// Lane are for one thread at a time.
// The mapping lives only as long as the anonymizer. Values are compared under Unicode
// canonical equivalence ("é" precomposed and "e" with a combining accent are one value), for
// the mapping as for the replacements handed out; canonically equivalent spellings get
// replacements with the same drawn characters (each keeps its own spelling of kept ones).
//
// With consistentMapping, two different values get the same replacement only when 25 redraws
// in a row all hit a taken one, or by a chance small enough to ignore. A value's identity is a
// 128-bit hash of it under seeds drawn for this anonymizer; its upper 96 bits name the value's
// stream. Replacements with fewer than 16 drawn characters are checked against every one handed
// out, with the full identity of its owner, so two such values share only when all 128 bits of
// their identities agree. Longer ones are not looked up: two values share one when their
// streams agree (96 bits) or when two independent redraws agree (62^-16, about 2^-95). For n
// different values the chance of any such sharing is below n^2 / 2^94: under 10^-14 for ten
// million values. Nothing here fails.
class Anonymizer {
  public:
    explicit Anonymizer(AnonymizerOptions options = {},
                        RandomSource& random = systemRandomSource());
    // For tests: every hash narrowed by `seam`, so that collisions can be forced.
    Anonymizer(AnonymizerOptions options, RandomSource& random,
               const internal::CollisionSeam& seam);
    ~Anonymizer();
    Anonymizer(const Anonymizer&) = delete;
    Anonymizer& operator=(const Anonymizer&) = delete;

    [[nodiscard]] const AnonymizerOptions& options() const noexcept;

    // The replacement for one cell value (valid UTF-8; invalid bytes count as one character
    // each). An empty value stays empty. With consistentMapping the value's earlier replacement
    // is reused, or a new one is drawn that was not handed out before and differs from the
    // value (at most 26 draws; after that the last draw is taken as it is). Does not change
    // replacedCount().
    [[nodiscard]] std::string anonymizeValue(std::string_view value);

    // A table like `table` in which every non-empty cell of the chosen columns is replaced by
    // anonymizeValue, except in row 0 when `skipFirstRow` is set. Column indices beyond a row's
    // length (or repeated) are ignored; row lengths and columnCount stay as they are. Adds the
    // number of replaced cells to replacedCount(). `progress` hears the fraction of rows done.
    // With consistentMapping the result is the same as value by value in row order.
    [[nodiscard]] DataTable anonymizeTable(const DataTable& table,
                                           std::span<const std::size_t> columns, bool skipFirstRow,
                                           const ProgressCallback& progress = {});
    [[nodiscard]] DataTable anonymizeTable(const DataTable& table,
                                           const std::set<std::size_t>& columns, bool skipFirstRow,
                                           const ProgressCallback& progress = {});

    // The rows anonymizeTable would return, handed to `sink` as they are made instead of being
    // kept: for writing them out in the same pass. `sink` and `progress` are called on the
    // calling thread only. Returns false when the sink stopped the run or `progress` was
    // cancelled; the cells of the rows handed over until then count in replacedCount().
    bool anonymizeRowsInto(const DataTable& table, std::span<const std::size_t> columns,
                           bool skipFirstRow, AnonymizedRowSink& sink,
                           const ProgressCallback& progress = {});

    // One thread's share of a run on several threads at once. Rows anonymised through several
    // lanes of one anonymizer, at the same time, share its one mapping with every guarantee
    // above; what one lane alone would give them, they get, except where two different values'
    // first candidates meet: which of them is redrawn, and the fresh bytes redraws take, then
    // depend on the timing of the threads. Without consistentMapping each lane draws from a
    // stream of its own. A lane is used by one thread at a time and must not outlive its
    // anonymizer.
    class Lane {
      public:
        Lane(Lane&&) noexcept;
        Lane& operator=(Lane&&) noexcept;
        ~Lane();

      private:
        friend class Anonymizer;
        struct State;
        explicit Lane(std::unique_ptr<State> state);
        std::unique_ptr<State> state_;
    };
    [[nodiscard]] Lane makeLane();

    // anonymizeRowsInto for rows [firstRow, endRow) of `table` through `lane`: may be called
    // from several threads at once, each with a lane of its own. `skipFirstRow` spares row 0 of
    // the table. `sink` is called on the calling thread; the caller reports progress.
    bool anonymizeRowsInto(Lane& lane, const DataTable& table, std::size_t firstRow,
                           std::size_t endRow, std::span<const std::size_t> columns,
                           bool skipFirstRow, AnonymizedRowSink& sink);

    // The number of cells the table runs replaced so far, through every lane (a replacement
    // that happens to equal its value counts too).
    [[nodiscard]] std::int64_t replacedCount() const noexcept;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Lane::State> own_;  // the lane of the calls without one
};

}  // namespace sw
