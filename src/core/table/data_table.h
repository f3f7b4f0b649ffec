// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The table every document is held in: rows of text cells (UTF-8), rows may differ in length.
//
// Cells live in one shared, immutable byte arena, back to back, so a table of millions of cells
// costs no heap allocation per cell, and copying a DataTable only copies a shared pointer.
// Per cell the table keeps one 32-bit end offset relative to the start of its row, per row its
// cell end and byte start (4 bytes each, see OffsetList): about 4 bytes per cell beside the
// text itself. A row's cells are back to back, and rows follow each other. One row may hold up
// to 4 GiB - 1 of text (see DataTableBuilder::endCell). Tables are built with DataTableBuilder
// and never change afterwards.
// A table read from a workbook also keeps each cell's kind (see CellKind), one byte per cell;
// a table of texts only (CSV files) keeps none. Such a table may also refer to the workbook's
// shared strings (a StringPool it shares) instead of copying them: a cell that does holds the
// string's index in its place in the arena (one to four bytes) and is marked in a bit per cell.
// Every accessor gives the string itself, so callers never see the difference.
//
// A table may give every row a minimum length (DataTableBuilder::setMinimumRowLength): a row
// stored shorter reads as if padded with empty cells, which cost nothing. A sheet whose text
// lies far apart (one cell at A1, one a million rows down) then takes memory for the cells
// that hold text, not for the rectangle between them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/cell_kind.h"
#include "core/table/offset_list.h"
#include "core/table/string_pool.h"
#include "core/table/uninitialized_allocator.h"

namespace sw {

class DataTable {
  public:
    using Rows = std::vector<std::vector<std::string>>;

    // A table with no rows and columnCount 0.
    DataTable();
    // Builds a table from rows; columnCount is the length of the longest row.
    explicit DataTable(const Rows& rows);

    [[nodiscard]] std::size_t rowCount() const noexcept { return storage_->rowCellEnd.size(); }
    // The number of cells in the longest row; 0 for no rows.
    [[nodiscard]] std::int64_t columnCount() const noexcept { return columnCount_; }
    // The number of cells of row `row`: the cells it was built with, or the table's minimum
    // row length when that is more; 0 beyond the last row.
    [[nodiscard]] std::size_t rowLength(std::size_t row) const noexcept {
        if (row >= rowCount())
            return 0;
        return std::max(storedLength(row), storage_->minimumRowLength);
    }
    // The text of a cell; empty when the row has no cell at `column`. The view stays valid as
    // long as any copy of the table lives.
    [[nodiscard]] std::string_view cell(std::size_t row, std::size_t column) const noexcept {
        if (row >= rowCount() || column >= storedLength(row))
            return {};
        const std::uint64_t index = rowCellBegin(row) + column;
        const std::uint64_t rowBytes = rowByteBegin(row);
        const std::uint32_t begin = column == 0 ? 0 : storage_->cellEnd[index - 1];
        const std::string_view stored{storage_->bytes.data() + rowBytes + begin,
                                      storage_->cellEnd[index] - begin};
        return storage_->isPooled(index) ? storage_->pooledText(stored) : stored;
    }
    // Calls `visit(column, text)` for each cell of row `row` in order: what cell() gives, without
    // finding the row again for every cell.
    template <typename Visit>
    void forEachCell(std::size_t row, Visit&& visit) const {
        if (row >= rowCount())
            return;
        const std::uint64_t first = rowCellBegin(row);
        const std::uint32_t* ends = storage_->cellEnd.data() + first;
        const std::size_t length = storedLength(row);
        const char* text = storage_->bytes.data() + rowByteBegin(row);
        std::uint32_t begin = 0;
        if (!storage_->pool) {
            for (std::size_t c = 0; c < length; ++c) {
                const std::uint32_t end = ends[c];
                visit(c, std::string_view(text + begin, end - begin));
                begin = end;
            }
        } else {
            for (std::size_t c = 0; c < length; ++c) {
                const std::uint32_t end = ends[c];
                const std::string_view stored(text + begin, end - begin);
                visit(c, storage_->isPooled(first + c) ? storage_->pooledText(stored) : stored);
                begin = end;
            }
        }
        for (std::size_t c = length; c < storage_->minimumRowLength; ++c)
            visit(c, std::string_view());
    }
    // The kind of a cell: `text` for a cell that is no number, truth value or date, and where
    // the row has no cell at `column`.
    [[nodiscard]] CellKind cellKind(std::size_t row, std::size_t column) const noexcept {
        if (storage_->kinds.empty() || row >= rowCount() || column >= storedLength(row))
            return CellKind::text;
        return storage_->kinds[rowCellBegin(row) + column];
    }
    // The kinds of row `row`'s stored cells in order (the empty cells a minimum row length adds
    // beyond them are text); empty when every cell of the table is text.
    [[nodiscard]] std::span<const CellKind> rowKinds(std::size_t row) const noexcept {
        if (storage_->kinds.empty() || row >= rowCount())
            return {};
        return {storage_->kinds.data() + rowCellBegin(row), storedLength(row)};
    }
    // True when some cell is of a kind other than text.
    [[nodiscard]] bool hasKinds() const noexcept { return !storage_->kinds.empty(); }

    // The stored bytes of row `row`'s cells, back to back: their texts, or for cells that refer
    // to a pool string its index. Empty exactly when every cell of the row is empty.
    [[nodiscard]] std::string_view rowText(std::size_t row) const noexcept {
        if (row >= rowCount())
            return {};
        return {storage_->bytes.data() + rowByteBegin(row), rowByteSize(row)};
    }
    // The size of the table's own text storage in bytes: all cell texts, but for the strings
    // of a pool, which count a few bytes each. For sizing buffers.
    [[nodiscard]] std::size_t byteSize() const noexcept { return storage_->bytes.size(); }
    // The number of cells stored for all rows: without the empty cells a minimum row length
    // adds (see above).
    [[nodiscard]] std::size_t cellCount() const noexcept { return storage_->cellEnd.size(); }
    // True when every cell is known to be well-formed UTF-8 without looking (tables read from
    // files, whose text was checked or converted on the way in); false when nobody knows.
    [[nodiscard]] bool isKnownValidUTF8() const noexcept { return storage_->knownValidUTF8; }

    // A plain copy of the rows, for tests and small tables.
    [[nodiscard]] Rows toRows() const;

    friend bool operator==(const DataTable& a, const DataTable& b);

  private:
    friend class DataTableBuilder;
    struct Storage {
        std::string bytes;  // all cell texts, back to back
        // end of each cell, relative to its row's start; not zeroed when it grows, as every
        // entry is written before it is read
        std::vector<std::uint32_t, internal::UninitializedAllocator<std::uint32_t>> cellEnd;
        OffsetList rowCellEnd;                   // end index in `cellEnd` of each row
        OffsetList rowByteBegin;                 // where each row's text begins in `bytes`
        std::vector<CellKind> kinds;             // one per cell, or none when all are text
        std::shared_ptr<const StringPool> pool;  // the strings cells may refer to
        std::vector<std::uint64_t> pooled;       // bit i % 64 of word i / 64: cell i refers

        [[nodiscard]] bool isPooled(std::uint64_t index) const noexcept {
            return index / 64 < pooled.size() && (pooled[index / 64] >> (index % 64) & 1) != 0;
        }
        // The pool's string whose index a referring cell stores (little-endian).
        [[nodiscard]] std::string_view pooledText(std::string_view stored) const noexcept {
            std::uint32_t index = 0;
            for (std::size_t i = stored.size(); i-- > 0;)
                index = index << 8 | static_cast<unsigned char>(stored[i]);
            return (*pool)[index];
        }
        bool knownValidUTF8 = false;       // see isKnownValidUTF8
        std::size_t minimumRowLength = 0;  // see setMinimumRowLength

        // The bytes of row `row`'s text: where its last cell ends.
        [[nodiscard]] std::uint64_t rowByteSize(std::size_t row) const noexcept {
            const std::uint64_t first = row == 0 ? 0 : rowCellEnd[row - 1];
            return rowCellEnd[row] == first ? 0 : cellEnd[rowCellEnd[row] - 1];
        }
    };
    explicit DataTable(std::shared_ptr<const Storage> storage);

    [[nodiscard]] std::uint64_t rowCellBegin(std::size_t row) const noexcept {
        return row == 0 ? 0 : storage_->rowCellEnd[row - 1];
    }
    // The cells row `row` (< rowCount()) was built with.
    [[nodiscard]] std::size_t storedLength(std::size_t row) const noexcept {
        return static_cast<std::size_t>(storage_->rowCellEnd[row] - rowCellBegin(row));
    }
    [[nodiscard]] std::uint64_t rowByteBegin(std::size_t row) const noexcept {
        return storage_->rowByteBegin[row];
    }
    [[nodiscard]] std::uint64_t rowByteSize(std::size_t row) const noexcept {
        return storage_->rowByteSize(row);
    }

    std::shared_ptr<const Storage> storage_;
    std::int64_t columnCount_ = 0;
};

// Builds a DataTable cell by cell. Cells may be appended whole or in pieces.
class DataTableBuilder {
  public:
    DataTableBuilder();
    // Starts with `arena` as the byte storage, for builders that compact text in place (the CSV
    // parser): the whole arena is scratch space that appendToCell overwrites from the start.
    // Such a builder reads its input from arenaData() at or beyond the bytes written so far,
    // so every append moves text towards the front and never needs to grow the arena.
    explicit DataTableBuilder(std::string arena);
    [[nodiscard]] char* arenaData() noexcept { return bytes_.data(); }
    // Only arenaData()[0, end) may be read (the rest is still being filled by another thread);
    // the whole arena by default.
    void limitArenaReads(std::size_t end) noexcept { arenaReadEnd_ = std::min(end, bytes_.size()); }
    [[nodiscard]] std::size_t arenaSize() const noexcept { return bytes_.size(); }
    // The number of cell bytes written so far.
    [[nodiscard]] std::size_t byteCount() const noexcept { return size_; }

    // Reserves room for about `bytes` of cell text, `cells` cells and `rows` rows.
    void reserve(std::size_t bytes, std::size_t cells, std::size_t rows);

    // Appends bytes to the cell being built (a cell is open until endCell). `text` may be bytes
    // this builder wrote before (arenaData()[0, byteCount())).
    void appendToCell(std::string_view text) {
        if (size_ + text.size() > bytes_.size()) [[unlikely]] {
            appendGrowing(text);
            return;
        }
        if (!text.empty())
            std::char_traits<char>::move(bytes_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void appendToCell(char c) {
        if (size_ == bytes_.size())
            grow(1);
        bytes_[size_++] = c;
    }
    // Closes the cell being built (possibly empty) and adds it to the current row. A row holds
    // at most 4 GiB - 1 of text; a cell that would end beyond that ends the row early and
    // continues as the first cell of a new row, so nothing is lost or overwritten.
    void endCell() {
        std::uint64_t relative = size_ - openRowByteBegin_;
        if (relative > UINT32_MAX) [[unlikely]] {
            splitOversizedRow();
            relative = size_ - openRowByteBegin_;
        }
        storage_->cellEnd.push_back(static_cast<std::uint32_t>(relative));
        cellBegin_ = size_;
    }
    void appendCell(std::string_view text) {
        appendToCell(text);
        endCell();
    }
    void appendCell(std::string_view text, CellKind kind) {
        appendCell(text);
        setLastCellKind(kind);
    }
    // Gives the cell closed last the kind `kind`; every cell is text unless given another.
    void setLastCellKind(CellKind kind) {
        auto& kinds = storage_->kinds;
        if (kind == CellKind::text && kinds.empty())
            return;
        kinds.resize(storage_->cellEnd.size(), CellKind::text);
        kinds.back() = kind;
    }
    // For in-place builders: appends arenaData()[from, from + length) to the cell being built;
    // `from` must lie at or beyond byteCount(). Pieces of up to 64 bytes far enough ahead are
    // moved with one fixed-size copy instead of a memmove call.
    void appendFromArena(std::size_t from, std::size_t length) {
        char* data = bytes_.data();
        const auto copyBlock = [&]<std::size_t kSize>() {
            if (length > kSize || from - size_ < kSize || from + kSize > arenaReadEnd_)
                return false;
            char block[kSize];
            std::char_traits<char>::copy(block, data + from, kSize);
            std::char_traits<char>::copy(data + size_, block, kSize);
            return true;
        };
        const bool copied = copyBlock.template operator()<16>() ||
                            copyBlock.template operator()<32>() ||
                            copyBlock.template operator()<64>();
        if (!copied && from != size_)
            std::char_traits<char>::move(data + size_, data + from, length);
        size_ += length;
    }
    // Appends all rows of `table` as they are, with no row open (as after endRow): for a table
    // put together from tables made on several threads. Cells that refer to a pool keep
    // referring to it: the builder must have no pool, or `table`'s.
    void appendRows(const DataTable& table) { appendRows(table, 0, table.rowCount()); }
    // The same for rows [begin, end) of `table`.
    void appendRows(const DataTable& table, std::size_t begin, std::size_t end);
    // Closes the current row (possibly with no cells).
    void endRow() {
        storage_->rowCellEnd.push_back(storage_->cellEnd.size());
        storage_->rowByteBegin.push_back(openRowByteBegin_);
        openRowByteBegin_ = cellBegin_;
    }

    // Rows completed so far, and the cells of the row being built.
    [[nodiscard]] std::size_t rowCount() const noexcept { return storage_->rowCellEnd.size(); }
    [[nodiscard]] std::size_t openRowLength() const noexcept {
        const std::uint64_t rowStart =
            storage_->rowCellEnd.empty() ? 0 : storage_->rowCellEnd.back();
        return static_cast<std::size_t>(storage_->cellEnd.size() - rowStart);
    }
    // The text of the cell being built (not yet closed).
    [[nodiscard]] std::string_view openCell() const noexcept {
        return {bytes_.data() + cellBegin_, size_ - cellBegin_};
    }
    // True when completed row `row` has no cell with text.
    [[nodiscard]] bool rowIsBlank(std::size_t row) const noexcept {
        return storage_->rowByteSize(row) == 0;
    }
    // Drops completed rows from the end until `rows` remain. Any open row or cell is dropped too.
    void truncateRows(std::size_t rows);
    // Vouches that every cell is well-formed UTF-8 (see DataTable::isKnownValidUTF8): the
    // whole text the cells were cut from was checked. Not when a cell too long for one row was
    // cut in pieces, which may have split a sequence.
    void markKnownValidUTF8() noexcept { storage_->knownValidUTF8 = !cutLongCell_; }
    // Every row of the table reads as at least `length` cells long: a row built shorter is
    // padded with empty cells that are not stored. Ignored for a table without rows.
    void setMinimumRowLength(std::size_t length) noexcept { storage_->minimumRowLength = length; }

    // Lets cells refer to the strings of `pool` (appendPooledCell); set before the first such
    // cell. The table keeps the pool for as long as it lives.
    void setPool(std::shared_ptr<const StringPool> pool) { storage_->pool = std::move(pool); }
    // Appends a cell whose text is string `index` (< 2^32) of the pool.
    void appendPooledCell(std::uint32_t index, CellKind kind = CellKind::text) {
        do {
            appendToCell(static_cast<char>(index & 0xFF));
            index >>= 8;
        } while (index != 0);
        endCell();
        const std::size_t cell = storage_->cellEnd.size() - 1;
        auto& pooled = storage_->pooled;
        if (pooled.size() <= cell / 64)
            pooled.resize(cell / 64 + 1, 0);
        pooled[cell / 64] |= std::uint64_t{1} << (cell % 64);
        setLastCellKind(kind);
    }
    // Appends cell (`row`, `column`) of `table` as it is stored there, referring to the same
    // pool string if it does: the builder must have no pool, or `table`'s.
    void appendCellOf(const DataTable& table, std::size_t row, std::size_t column);

    // Finishes the table (an open cell or row that was not ended is discarded). The builder
    // is empty afterwards.
    [[nodiscard]] DataTable build();
    // Takes back the memory of a table this builder's kind made, when nothing else holds it any
    // more, for the next table: a builder that makes many tables one after another (the batches
    // of a file) then touches no new memory. Discards what is being built. A table still shared
    // is only dropped.
    void recycle(DataTable&& table);
    // Leaves the arena's unused room in the tables built from now on, instead of trimming it:
    // for builders whose tables come back through recycle().
    void keepRoom() noexcept { keepRoom_ = true; }

  private:
    void grow(std::size_t extra);
    void appendGrowing(std::string_view text);
    void growArena(std::size_t size);
    void splitOversizedRow();

    std::shared_ptr<DataTable::Storage> storage_;
    // The arena: bytes_[0, size_) is text, the rest is capacity not yet used. It is handed to
    // the storage in build().
    std::string bytes_;
    std::size_t size_ = 0;
    std::size_t cellBegin_ = 0;         // where the open cell starts in bytes_
    std::size_t openRowByteBegin_ = 0;  // where the open row starts in bytes_
    std::size_t arenaReadEnd_ = 0;      // see limitArenaReads
    bool cutLongCell_ = false;          // see splitOversizedRow
    bool keepRoom_ = false;             // see keepRoom
};

}  // namespace sw
