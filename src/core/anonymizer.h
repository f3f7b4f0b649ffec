#pragma once

// Replacing cell texts by random texts of the same length.
//
// A "character" here is a user-perceived character (an extended grapheme cluster): a letter
// with combining accents or an emoji with modifiers is one character. Each character of a value
// becomes one character drawn uniformly from the 62 letters and digits of
// replacementAlphabet(), except that with keepSpecialCharacters a character that is neither a
// letter (its first scalar has the Unicode property Alphabetic) nor a number (its first scalar
// has a Numeric_Type) stays as it is.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/progress.h"
#include "core/random_source.h"

namespace sw {

struct AnonymizerOptions {
    // One value always gets the same replacement within one anonymizer, and different values
    // get different replacements (unless 25 redraws in a row all hit a taken one).
    bool consistentMapping = true;
    // Characters that are neither letters nor numbers are copied into the replacement.
    bool keepSpecialCharacters = false;

    friend bool operator==(const AnonymizerOptions&, const AnonymizerOptions&) = default;
};

// "A" to "Z", "a" to "z", "0" to "9".
[[nodiscard]] std::string_view replacementAlphabet() noexcept;

// Takes the rows of an anonymised table one by one, in order (see Anonymizer::anonymizeRowsInto).
// Calls never overlap, but for a big table they may come from a helper thread as well as from
// the thread that started the run (each call sees everything the calls before it did).
class AnonymizedRowSink {
  public:
    // Row `row` with the texts of all its cells, replaced or not; the views are valid during
    // the call only. Returning false stops the run.
    virtual bool acceptRow(std::size_t row, std::span<const std::string_view> cells) = 0;

  protected:
    ~AnonymizedRowSink() = default;
};

// One anonymisation run (one export, one preview refresh): create, use on one thread, drop.
// The mapping lives only as long as the anonymizer. Values are compared under Unicode
// canonical equivalence ("é" precomposed and "e" with a combining accent are one value), for
// the mapping as for the replacements handed out; canonically equivalent spellings get
// replacements with the same drawn characters (each keeps its own spelling of kept ones).
// With consistentMapping the random characters of a value's first candidate come from a
// stream keyed by a secret drawn from `random` for this anonymizer, so repeating values need
// no memory; redraws come from `random` directly. Nothing here fails.
class Anonymizer {
  public:
    explicit Anonymizer(AnonymizerOptions options = {},
                        RandomSource& random = systemRandomSource());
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
    // With consistentMapping, a big table is worked on with a second thread where there is a
    // second core; the result is the same as value by value.
    [[nodiscard]] DataTable anonymizeTable(const DataTable& table,
                                           std::span<const std::size_t> columns, bool skipFirstRow,
                                           const ProgressCallback& progress = {});
    [[nodiscard]] DataTable anonymizeTable(const DataTable& table,
                                           const std::set<std::size_t>& columns, bool skipFirstRow,
                                           const ProgressCallback& progress = {});
    // The same for a table handed over: when it is the only copy of its storage, the result
    // reuses that storage instead of building a second table (about half the peak memory);
    // otherwise this is the copying form above.
    [[nodiscard]] DataTable anonymizeTable(DataTable&& table, std::span<const std::size_t> columns,
                                           bool skipFirstRow,
                                           const ProgressCallback& progress = {});

    // The rows anonymizeTable would return, handed to `sink` as they are made instead of being
    // kept: for writing them out in the same pass. Returns false when the sink stopped the run.
    bool anonymizeRowsInto(const DataTable& table, std::span<const std::size_t> columns,
                           bool skipFirstRow, AnonymizedRowSink& sink,
                           const ProgressCallback& progress = {});

    // The number of cells anonymizeTable replaced so far (a replacement that happens to equal
    // its value counts too).
    [[nodiscard]] std::int64_t replacedCount() const noexcept;

  private:
    template <typename Sink>
    void anonymizeRows(Sink& sink, std::size_t width, std::span<const std::size_t> columns,
                       bool skipFirstRow, const ProgressCallback& progress);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sw
