// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A worksheet read batch by batch, for a job that never holds the sheet's table (an export into
// a workbook): the sheet's XML is cut into chunks of whole rows as it inflates, each chunk is
// parsed on any thread, and the chunks are placed in order. The rows are those the sheet's
// table has (XLSXDocument::table), batch after batch, without the rows that hold no cell: a
// batch says how many of those stand before it.
//
// Only a sheet whose rows the chunks can vouch for is read this way (see the chunked reading in
// workbook/internal/sheet_chunks.h: rows in order, nothing unusual around them, within the
// limits). Any other ends the reading with mustReadWhole(), possibly after some batches, and
// the caller reads the table whole instead, which also reports every error and refusal with
// its place in the sheet.
//
// The stages, for runPipeline: read() in order, one batch at a time; parse() on any thread;
// place() in order; after the last batch, finish().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/table/data_table.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/zip_reader.h"

namespace sw {

// About this much of a sheet's XML makes a chunk (a batch), when a sheet is read on several
// threads: enough to keep a thread busy for a millisecond, little enough that the chunks under
// way cost little memory.
inline constexpr std::size_t kSheetChunkBytes = std::size_t{256} << 10;

namespace internal {
class ChunkOrder;
class PartChunker;
class ZipPartSource;
struct SheetChunk;
}  // namespace internal

class SheetBatchReader {
  public:
    // One batch and the buffers it keeps between uses.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(Batch&&) noexcept;
        Batch& operator=(Batch&&) noexcept;

        // After place(): the batch's rows, which are the sheet's rows from firstRow() on, and
        // the rows without cells between the previous batch's rows and these.
        [[nodiscard]] const DataTable& rows() const noexcept;
        [[nodiscard]] std::uint64_t firstRow() const noexcept { return firstRow_; }
        [[nodiscard]] std::uint64_t blankBefore() const noexcept { return blankBefore_; }
        // How much of the sheet's XML was read up to the end of this batch.
        [[nodiscard]] std::uint64_t endOffset() const noexcept;

      private:
        friend class SheetBatchReader;
        std::unique_ptr<internal::SheetChunk> chunk_;
        // The rows of a chunk with rows far apart, joined with the rows between them.
        DataTableBuilder joiner_;
        DataTable joined_;
        bool useJoined_ = false;
        std::uint64_t firstRow_ = 0;
        std::uint64_t blankBefore_ = 0;
    };

    // Reads part `partName` of `zip` with the cell strings `sharedStrings` and the number
    // formats `formats` (see readSheetTable), in batches of about `chunkBytes` of XML. Fails
    // with the ZipError of a missing part.
    [[nodiscard]] static std::expected<SheetBatchReader, XLSXReadError> open(
        std::shared_ptr<const ZipReader> zip, std::string_view partName,
        std::shared_ptr<const SharedStrings> sharedStrings, CellFormats formats,
        std::size_t chunkBytes = kSheetChunkBytes);

    SheetBatchReader(SheetBatchReader&&) noexcept;
    SheetBatchReader& operator=(SheetBatchReader&&) noexcept;
    ~SheetBatchReader();

    // Fills `batch` with the next chunk of the sheet. False after the last one, or when the
    // reading stops (mustReadWhole(), error()).
    [[nodiscard]] bool read(Batch& batch);
    // Parses the batch's rows; on any thread.
    void parse(Batch& batch) const;
    // Places the batch after the ones placed before. False when the sheet must be read whole.
    [[nodiscard]] bool place(Batch& batch);
    // After the last batch was placed: true when the batches are the sheet's rows; false when
    // the sheet must be read whole after all (what stands around its rows says so).
    [[nodiscard]] bool finish();

    // True once the sheet turned out to need the reading as a whole table.
    [[nodiscard]] bool mustReadWhole() const noexcept { return readWhole_; }
    // The damage of the part (its ZipError) when the reading stopped for it.
    [[nodiscard]] const std::optional<XLSXReadError>& error() const noexcept { return error_; }
    // Shared-string cells of the batches placed whose index names no string (see
    // SheetReadNotes).
    [[nodiscard]] std::uint64_t unreadableCells() const noexcept;
    // The sheet's XML size, about, for progress.
    [[nodiscard]] std::uint64_t size() const noexcept { return size_; }
    // The length in bytes of the longest shared string the cells may refer to.
    [[nodiscard]] std::size_t longestSharedString() const noexcept { return longestString_; }

  private:
    SheetBatchReader();

    std::shared_ptr<const ZipReader> zip_;
    std::shared_ptr<const SharedStrings> strings_;
    CellFormats formats_;
    std::unique_ptr<internal::ZipPartSource> source_;
    std::unique_ptr<internal::PartChunker> chunker_;
    std::unique_ptr<internal::ChunkOrder> order_;
    std::uint64_t size_ = 0;
    std::size_t longestString_ = 0;
    bool started_ = false;
    bool readWhole_ = false;
    std::optional<XLSXReadError> error_;
};

}  // namespace sw
