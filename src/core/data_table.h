#pragma once

// The table every document is held in: rows of text cells (UTF-8), rows may differ in length.
//
// Cells live in one shared, immutable byte arena, back to back, so a table of millions of cells
// costs no heap allocation per cell, and copying a DataTable only copies a shared pointer.
// Per cell the table keeps one 32-bit end offset relative to the start of its row, per row its
// 64-bit cell end and byte start: about 4 bytes per cell beside the text itself. A row's cells
// are back to back; rows follow each other, but a row rewritten shorter in place leaves
// unused bytes before or behind it (see DataTableRewriter). One row may hold up to
// 4 GiB - 1 of text (see DataTableBuilder::endCell). Tables are built with
// DataTableBuilder and never change afterwards.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/move_bytes.h"
#include "core/uninitialized_allocator.h"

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
    // The number of cells row `row` really has (rows are never padded); 0 beyond the last row.
    [[nodiscard]] std::size_t rowLength(std::size_t row) const noexcept {
        if (row >= rowCount())
            return 0;
        return static_cast<std::size_t>(storage_->rowCellEnd[row] - rowCellBegin(row));
    }
    // The text of a cell; empty when the row has no cell at `column`. The view stays valid as
    // long as any copy of the table lives.
    [[nodiscard]] std::string_view cell(std::size_t row, std::size_t column) const noexcept {
        if (column >= rowLength(row))
            return {};
        const std::uint64_t index = rowCellBegin(row) + column;
        const std::uint64_t rowBytes = rowByteBegin(row);
        const std::uint32_t begin = column == 0 ? 0 : storage_->cellEnd[index - 1];
        return {storage_->bytes.data() + rowBytes + begin, storage_->cellEnd[index] - begin};
    }
    // Calls `visit(column, text)` for each cell of row `row` in order: what cell() gives, without
    // finding the row again for every cell.
    template <typename Visit>
    void forEachCell(std::size_t row, Visit&& visit) const {
        if (row >= rowCount())
            return;
        const std::uint32_t* ends = storage_->cellEnd.data() + rowCellBegin(row);
        const std::size_t length = rowLength(row);
        const char* text = storage_->bytes.data() + rowByteBegin(row);
        std::uint32_t begin = 0;
        for (std::size_t c = 0; c < length; ++c) {
            const std::uint32_t end = ends[c];
            visit(c, std::string_view(text + begin, end - begin));
            begin = end;
        }
    }
    // All cell texts of row `row`, back to back (empty when every cell is empty).
    [[nodiscard]] std::string_view rowText(std::size_t row) const noexcept {
        if (row >= rowCount())
            return {};
        return {storage_->bytes.data() + rowByteBegin(row), rowByteSize(row)};
    }
    // The size of the table's text storage in bytes: all cell texts, plus any bytes rows
    // rewritten in place left unused. For sizing buffers.
    [[nodiscard]] std::size_t byteSize() const noexcept { return storage_->bytes.size(); }
    // The total number of cells of all rows.
    [[nodiscard]] std::size_t cellCount() const noexcept { return storage_->cellEnd.size(); }
    // True when every cell is known to be well-formed UTF-8 without looking (tables read from
    // files, whose text was checked or converted on the way in); false when nobody knows.
    [[nodiscard]] bool isKnownValidUTF8() const noexcept { return storage_->knownValidUTF8; }

    // A plain copy of the rows, for tests and small tables.
    [[nodiscard]] Rows toRows() const;

    friend bool operator==(const DataTable& a, const DataTable& b);

  private:
    friend class DataTableBuilder;
    friend class DataTableRewriter;
    struct Storage {
        std::string bytes;  // all cell texts, back to back
        // end of each cell, relative to its row's start; not zeroed when it grows, as every
        // entry is written before it is read
        std::vector<std::uint32_t, internal::UninitializedAllocator<std::uint32_t>> cellEnd;
        std::vector<std::uint64_t> rowCellEnd;    // end index in `cellEnd` of each row
        std::vector<std::uint64_t> rowByteBegin;  // where each row's text begins in `bytes`
        bool knownValidUTF8 = false;              // see isKnownValidUTF8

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

    // Finishes the table (an open cell or row that was not ended is discarded). The builder
    // is empty afterwards.
    [[nodiscard]] DataTable build();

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
};

// Replaces the cell texts of a table in place, row by row, reusing its storage: for work that
// turns one big table into another of the same shape (the anonymizer), this saves a second
// copy of the whole table. Only possible when no other copy shares the storage.
//
// Rows are rewritten in order, each exactly once, where they stand: a row that gets shorter
// leaves unused bytes before or behind it, and no later row moves. Rows not yet rewritten can be
// read through rowLength() and cell(); their views stay valid until that row is rewritten. New
// texts may be longer than the old ones; the rewriter then moves on to a fresh buffer by itself.
class DataTableRewriter {
  public:
    // Takes over `table`'s storage if `table` is its only copy (`table` is then empty);
    // otherwise returns nothing and leaves `table` as it is.
    [[nodiscard]] static std::optional<DataTableRewriter> adopt(DataTable& table);
    // Rewrites a copy of `table`'s storage; `table` stays as it is. With RowCopy::later the
    // cells are not copied yet: copyRows must copy those of every row before the row is read or
    // rewritten, so the work can be shared out and each row is still in the processor's caches
    // when it is worked on.
    enum class RowCopy { now, later };
    [[nodiscard]] static DataTableRewriter copyOf(const DataTable& table,
                                                  RowCopy rows = RowCopy::now);
    // Copies the cells of rows [first, end) of the table copyOf was given (with
    // RowCopy::later). Disjoint ranges may be copied at the same time on different threads, also
    // while rows before them are rewritten.
    void copyRows(std::size_t first, std::size_t end) const noexcept;

    [[nodiscard]] std::size_t rowCount() const noexcept { return storage_->rowCellEnd.size(); }
    [[nodiscard]] std::size_t rowLength(std::size_t row) const noexcept {
        const std::uint64_t begin = row == 0 ? 0 : storage_->rowCellEnd[row - 1];
        return static_cast<std::size_t>(storage_->rowCellEnd[row] - begin);
    }
    // A cell of a row at or after nextRow(). Rewriting a row touches nothing of the rows after
    // it, so these may be read on another thread while earlier rows are rewritten.
    [[nodiscard]] std::string_view cell(std::size_t row, std::size_t column) const noexcept {
        const std::uint64_t first = row == 0 ? 0 : storage_->rowCellEnd[row - 1];
        const std::uint32_t begin = column == 0 ? 0 : storage_->cellEnd[first + column - 1];
        return {source_ + storage_->rowByteBegin[row] + begin,
                storage_->cellEnd[first + column] - begin};
    }
    // Calls `visit(column, text)` for the cells at `columns` (ascending) that row `row` (at or
    // after nextRow()) has: what cell() gives, without finding the row again for every cell.
    template <typename Visit>
    void forCells(std::size_t row, std::span<const std::size_t> columns, Visit&& visit) const {
        const auto& s = *storage_;
        const std::uint64_t first = row == 0 ? 0 : s.rowCellEnd[row - 1];
        const auto length = static_cast<std::size_t>(s.rowCellEnd[row] - first);
        const std::uint32_t* ends = s.cellEnd.data() + first;
        const char* text = source_ + s.rowByteBegin[row];
        for (const std::size_t c : columns) {
            if (c >= length)
                break;
            const std::uint32_t begin = c == 0 ? 0 : ends[c - 1];
            visit(c, std::string_view(text + begin, ends[c] - begin));
        }
    }
    [[nodiscard]] std::size_t nextRow() const noexcept { return nextRow_; }
    // The new texts written so far: the finished table's cells begin with them. Valid until
    // the next rewriteRow.
    [[nodiscard]] std::string_view written() const noexcept { return {target_, written_}; }

    // Rewrites row nextRow(): cell c gets the text `newText(c, oldText)` returns, which may be
    // `oldText` itself, a view into written(), or any view that does not point into later rows.
    // Cells kept as they are, side by side, are moved with one copy.
    template <typename NewText>
    void rewriteRow(NewText&& newText) {
        auto& s = *storage_;
        const std::size_t row = nextRow_;
        const std::uint64_t first = row == 0 ? 0 : s.rowCellEnd[row - 1];
        const std::uint64_t last = s.rowCellEnd[row];
        const std::uint64_t oldRowBegin = s.rowByteBegin[row];
        // In place, a row is rewritten where it stands: one that gets shorter leaves bytes
        // unused behind it instead of moving all rows after it.
        if (inPlace_)
            written_ = oldRowBegin;
        const std::uint64_t newRowBegin = written_;
        std::uint32_t oldBegin = 0;
        std::uint64_t kept = 0;  // bytes of kept cells not moved yet, up to oldBegin
        for (std::uint64_t index = first; index < last; ++index) {
            const std::uint32_t oldEnd = s.cellEnd[index];
            const std::string_view old(source_ + oldRowBegin + oldBegin, oldEnd - oldBegin);
            const std::string_view text = newText(static_cast<std::size_t>(index - first), old);
            if (text.data() == old.data() && text.size() == old.size()) {
                kept += old.size();
            } else if (inPlace_ && written_ + kept + text.size() <= oldRowBegin + oldEnd) {
                // The common case, inline: the output stays behind the input not read yet.
                char* out = target_ + written_;
                const char* keptBegin = source_ + oldRowBegin + oldBegin - kept;
                if (keptBegin != out)
                    internal::moveBytes(out, keptBegin, kept);
                internal::moveBytes(out + kept, text.data(), text.size());
                written_ += kept + text.size();
                kept = 0;
            } else {
                writeAfterKept(text, oldRowBegin + oldBegin, kept, oldRowBegin + oldEnd);
                kept = 0;
            }
            s.cellEnd[index] = static_cast<std::uint32_t>(written_ + kept - newRowBegin);
            oldBegin = oldEnd;
        }
        if (kept > 0)
            write(std::string_view(source_ + oldRowBegin + oldBegin - kept, kept),
                  oldRowBegin + oldBegin);
        s.rowByteBegin[row] = newRowBegin;
        ++nextRow_;
    }

    // Rewrites row nextRow() as rewriteRow does, but asks `newText(c, oldText)` only for the
    // cells at `columns` (ascending); all other cells are kept. Every text returned must stay
    // valid until the call returns. Kept cells move only where a changed cell before or after
    // them got shorter, so a few changed columns in a wide row cost little more than those cells.
    template <typename NewText>
    void rewriteCells(std::span<const std::size_t> columns, NewText&& newText) {
        auto& s = *storage_;
        const std::size_t row = nextRow_;
        const std::uint64_t first = row == 0 ? 0 : s.rowCellEnd[row - 1];
        const std::size_t length = static_cast<std::size_t>(s.rowCellEnd[row] - first);
        // The row is still where it was read from (also once the output moved out of place).
        char* rowSource = s.bytes.data() + s.rowByteBegin[row];
        // Room for a change per column, so recording one is a plain store.
        if (changes_.size() < columns.size())
            changes_.resize(columns.size());
        std::size_t changed = 0;
        for (const std::size_t c : columns) {
            if (c >= length)
                break;
            const std::uint32_t oldBegin = c == 0 ? 0 : s.cellEnd[first + c - 1];
            const std::uint32_t oldEnd = s.cellEnd[first + c];
            const std::string_view old(rowSource + oldBegin, oldEnd - oldBegin);
            const std::string_view text = newText(c, old);
            if (text.size() == old.size()) {
                // Written over the old text right away: from here on a cell like any kept one.
                if (text.data() != old.data())
                    internal::moveBytes(rowSource + oldBegin, text.data(), text.size());
                continue;
            }
            changes_[changed++] = {c, oldBegin, oldEnd, text};
        }
        const std::span<const Change> changes(changes_.data(), changed);
        if (inPlace_ && changes.empty()) {
            written_ = s.rowByteBegin[row] + (length == 0 ? 0 : s.cellEnd[first + length - 1]);
            ++nextRow_;
            return;
        }
        if (inPlace_ && rewriteInPlace(row, first, length, changes))
            return;
        std::size_t next = 0;
        rewriteRow([&](std::size_t c, std::string_view old) {
            if (next < changes.size() && changes[next].column == c)
                return changes[next++].text;
            return old;
        });
    }

    // The rewritten table; rows never rewritten are dropped.
    [[nodiscard]] DataTable finish();

  private:
    explicit DataTableRewriter(std::shared_ptr<DataTable::Storage> storage);
    // Appends `text` to the output; `readEnd` is where the unread input begins.
    void write(std::string_view text, std::uint64_t readEnd);
    // Appends the `kept` bytes of old text that end at `keptEnd`, then `text`.
    void writeAfterKept(std::string_view text, std::uint64_t keptEnd, std::uint64_t kept,
                        std::uint64_t readEnd);
    void leaveInPlace(std::size_t needed);

    struct Change {
        std::size_t column = 0;
        std::uint32_t oldBegin = 0;  // in the row
        std::uint32_t oldEnd = 0;
        std::string_view text;
        [[nodiscard]] std::uint32_t oldSize() const noexcept { return oldEnd - oldBegin; }
    };
    // Writes `changes` (at least one) into row `row` where it stands and finishes the row;
    // false, touching nothing, when a text would overwrite bytes still to be moved.
    bool rewriteInPlace(std::size_t row, std::uint64_t first, std::size_t length,
                        std::span<const Change> changes);
    // rewriteInPlace for a single change to a shorter text.
    void shrinkOneInPlace(std::size_t row, std::uint64_t first, std::size_t length,
                          const Change& change);

    std::vector<Change> changes_;  // room for the changes of the row being rewritten

    std::shared_ptr<DataTable::Storage> storage_;
    std::shared_ptr<const DataTable::Storage> original_;  // what copyOf copies from
    char* copyInto_ = nullptr;                            // and where to
    const char* source_ = nullptr;                        // the old cell texts
    char* target_ = nullptr;  // where new texts go: source_'s buffer, or fresh_
    std::size_t targetSize_ = 0;
    std::string fresh_;
    bool inPlace_ = true;
    std::uint64_t written_ = 0;
    std::size_t nextRow_ = 0;
};

}  // namespace sw
