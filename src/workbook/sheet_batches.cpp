// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/sheet_batches.h"

#include <algorithm>

#include "workbook/internal/sheet_chunks.h"
#include "workbook/internal/zip_part.h"

namespace sw {

// Reads a worksheet part as a series of row batches. For each batch, read() takes the next piece
// of the part, parse() turns it into cells, and place() settles which sheet rows they are. read()
// and place() advance state kept in the reader, so batches must be placed in the order they were
// read; parse() is const and works on the batch it is given. After read() returns false, finish()
// tells a complete pass from one that stopped early.
SheetBatchReader::Batch::Batch() : chunk_(std::make_unique<internal::SheetChunk>()) {}
SheetBatchReader::Batch::~Batch() = default;
SheetBatchReader::Batch::Batch(Batch&&) noexcept = default;
SheetBatchReader::Batch& SheetBatchReader::Batch::operator=(Batch&&) noexcept = default;

// The reference points into the batch: the next read() into the same batch recycles that table.
const DataTable& SheetBatchReader::Batch::rows() const noexcept {
    return useJoined_ ? joined_ : chunk_->table;
}

std::uint64_t SheetBatchReader::Batch::endOffset() const noexcept {
    return chunk_->consumed;
}

SheetBatchReader::SheetBatchReader() = default;
SheetBatchReader::SheetBatchReader(SheetBatchReader&&) noexcept = default;
SheetBatchReader& SheetBatchReader::operator=(SheetBatchReader&&) noexcept = default;
SheetBatchReader::~SheetBatchReader() = default;

std::expected<SheetBatchReader, XLSXReadError> SheetBatchReader::open(
    std::shared_ptr<const ZipReader> zip, std::string_view partName,
    std::shared_ptr<const SharedStrings> sharedStrings, CellFormats formats,
    std::size_t chunkBytes) {
    auto stream = zip->stream(partName);
    if (!stream)
        return std::unexpected(XLSXReadError{std::move(stream.error())});
    SheetBatchReader reader;
    // Taken now, because the stream is moved into the source below.
    reader.size_ = stream->declaredSize();
    reader.zip_ = std::move(zip);
    // A null table becomes an empty one, so strings_ can be dereferenced from here on.
    reader.strings_ =
        sharedStrings ? std::move(sharedStrings) : std::make_shared<const SharedStrings>();
    reader.formats_ = std::move(formats);
    for (std::size_t i = 0; i < reader.strings_->size(); ++i)
        reader.longestString_ = std::max(reader.longestString_, (*reader.strings_)[i].size());
    // On the heap, so the source the chunker is given keeps its address when the reader is moved
    // out.
    reader.source_ = std::make_unique<internal::ZipPartSource>(std::move(*stream));
    reader.chunker_ = std::make_unique<internal::PartChunker>(*reader.source_, chunkBytes);
    reader.order_ = std::make_unique<internal::ChunkOrder>(kMaxSheetCells);
    return reader;
}

bool SheetBatchReader::read(Batch& batch) {
    if (readWhole_ || error_)
        return false;
    using Step = internal::PartChunker::Step;
    // A failure with a source error is kept as error_; any other stop except the end sets
    // readWhole_. The end sets neither, which is how finish() recognises it.
    const auto stopped = [&](Step step) {
        if (step == Step::failed && source_->error())
            error_ = XLSXReadError{*source_->error()};
        else if (step != Step::end)
            readWhole_ = true;
        return false;
    };
    if (!started_) {
        started_ = true;
        if (const Step step = chunker_->start(); step != Step::chunk)
            return stopped(step);
    }
    // The batch's tables from its last use hand their memory back.
    batch.chunk_->builder.recycle(std::move(batch.chunk_->table));
    batch.joiner_.recycle(std::move(batch.joined_));
    batch.useJoined_ = false;
    const Step step = chunker_->next(*batch.chunk_);
    return step == Step::chunk || stopped(step);
}

void SheetBatchReader::parse(Batch& batch) const {
    internal::parseSheetChunk(*batch.chunk_, strings_, formats_);
}

bool SheetBatchReader::place(Batch& batch) {
    const internal::SheetChunk& chunk = *batch.chunk_;
    if (!order_->place(chunk.summary, chunk.table.rowCount())) {
        readWhole_ = true;
        return false;
    }
    const auto& placed = order_->placed();
    // A chunk of rows without cells holds no rows: it stands after the rows placed so far.
    batch.firstRow_ = static_cast<std::uint64_t>(placed.empty() ? order_->lastRow() + 1
                                                                : placed.front().firstRow);
    batch.blankBefore_ =
        placed.empty() ? 0 : static_cast<std::uint64_t>(placed.front().blankBefore);
    // A single run needs no joining: rows() then returns the chunk's own table.
    if (placed.size() > 1) {
        // Runs of rows far apart: one table, with the rows without cells between them.
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // The gap before the first run is not stored as rows, only reported in blankBefore_.
            // Runs of 2 and 3 rows with 4 blank rows between them join into 9 rows.
            for (std::int64_t gap = 0; i > 0 && gap < placed[i].blankBefore; ++gap)
                batch.joiner_.endRow();
            batch.joiner_.appendRows(chunk.table, placed[i].begin, placed[i].end);
        }
        batch.joined_ = batch.joiner_.build();
        batch.useJoined_ = true;
    }
    return true;
}

bool SheetBatchReader::finish() {
    if (readWhole_ || error_)
        return false;
    if (!chunker_->frameFits()) {
        readWhole_ = true;
        return false;
    }
    return true;
}

// The order learns of a chunk only in place(), so batches not yet placed are not counted.
std::uint64_t SheetBatchReader::unreadableCells() const noexcept {
    return order_->unreadableCells();
}

}  // namespace sw
