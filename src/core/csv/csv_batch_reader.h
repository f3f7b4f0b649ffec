// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading a CSV file in batches of whole records, for work that streams a file instead of
// holding its table, and shares the parse between threads. The rows are exactly those
// readCSVFile gives, batch after batch, except that rows without any non-empty cell at the end
// of the file are still there: whoever takes the batches drops them (see Batch::blankTail).
//
// A batch goes through three steps: read() (in order) takes the next stretch of the file, cut
// after a line break; parse() (on any thread, for several batches at once) checks and parses
// it as if it began a record; stitch() (in order) makes it right where a quoted line break
// spans the cut, by parsing the record that spans it in order. Only the batches under way and
// one record are ever held, so memory does not grow with the file.
//
// The encoding follows decodeCSVText: a file that is UTF-8 throughout is read as UTF-8; where
// stitch() meets a batch that is not, it says so, and the file is read again from the start as
// Windows-1252 (open with `windows1252`). A UTF-16 file is decoded whole on opening.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>

#include "core/csv/csv_error.h"
#include "core/table/data_table.h"

namespace sw {

class CSVBatchReader {
  public:
    // One batch and the buffers it keeps between uses: make a few, and hand each to read()
    // again once its rows are used.
    struct Batch {
        DataTable table;             // its rows, after stitch()
        std::uint64_t firstRow = 0;  // the index in the file of table's first row
        // Rows at the end of `table` without any non-empty cell: they belong to the file only
        // if a later row has text.
        std::size_t blankTail = 0;
        bool last = false;  // the file ends with this batch
        // Where in the file the batch ends (for progress; in decoded text for UTF-16 files).
        std::uint64_t endOffset = 0;

        // The reader's own:
        std::string bytes;  // the stretch of the file
        std::string text;   // the stretch as UTF-8, when it had to be decoded
        DataTableBuilder builder;
        bool notUTF8 = false;
        bool open = false;  // the parse ended inside a quoted part, at openFrom
        std::size_t openFrom = 0;
    };

    // Opens `path` and reads as much as the first record to detect the delimiter. Fails with
    // the file system's error or CSVError unreadableEncoding (a UTF-16 file that does not
    // decode). `batchBytes` is about the size of a batch (a record longer than that makes a
    // longer batch).
    [[nodiscard]] static std::expected<CSVBatchReader, CSVReadError> open(
        const std::filesystem::path& path, bool windows1252 = false,
        std::size_t batchBytes = std::size_t{1} << 20);

    CSVBatchReader(CSVBatchReader&&) noexcept;
    CSVBatchReader& operator=(CSVBatchReader&&) noexcept;
    ~CSVBatchReader();

    [[nodiscard]] char delimiter() const noexcept;
    // The file's size in bytes, for progress; 0 when it is not known.
    [[nodiscard]] std::uint64_t size() const noexcept;
    // Whether the file is read as Windows-1252.
    [[nodiscard]] bool windows1252() const noexcept;

    // In order: the next stretch of the file into `batch`. False when the file is done (the
    // batch before was the last) or a read failed (then error() tells why).
    [[nodiscard]] bool read(Batch& batch);
    // On any thread: checks and parses the batch.
    void parse(Batch& batch) const;
    // In order: makes `batch.table` the batch's rows. False when the batch is not UTF-8 (and
    // the file is not read as Windows-1252): the file must then be read again that way.
    [[nodiscard]] bool stitch(Batch& batch);

    // Why read() failed, if it did.
    [[nodiscard]] const std::optional<CSVReadError>& error() const noexcept;

  private:
    struct State;
    explicit CSVBatchReader(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sw
