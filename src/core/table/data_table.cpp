// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/data_table.h"

#include <algorithm>
#include <cstring>

#include "core/internal/huge_pages.h"

namespace sw {

// Builds, compares and copies out tables of text cells whose bytes lie back to back in one arena.
// A DataTableBuilder writes cell bytes into its own arena and the cell and row offsets into a
// Storage; build() joins the two and hands them to a DataTable, which shares them read-only.
// recycle() goes the other way and returns a table's memory to a builder. Meanwhile size_,
// cellBegin_ and openRowByteBegin_ mark the end of the text, the open cell and the open row, and
// code that adds, splits or drops rows must keep them in step with the offset lists.
DataTable::DataTable() : storage_(std::make_shared<const Storage>()) {}

// Goes over the rows twice: first to count bytes and cells, so that the arena is sized once, then
// to fill it. storage_ stays null until the assignment at the end.
DataTable::DataTable(const Rows& rows) {
    DataTableBuilder builder;
    std::size_t bytes = 0;
    std::size_t cells = 0;
    for (const auto& row : rows) {
        cells += row.size();
        for (const auto& cell : row)
            bytes += cell.size();
    }
    builder.reserve(bytes, cells, rows.size());
    for (const auto& row : rows) {
        for (const auto& cell : row)
            builder.appendCell(cell);
        builder.endRow();
    }
    *this = builder.build();
}

// Gets row lengths as differences of the running cell ends: ends 3, 5, 9 mean lengths 3, 2, 4 and
// so columnCount 4.
DataTable::DataTable(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {
    std::uint64_t previous = 0;
    // The minimum length counts only when there is a row to pad, so a table without rows keeps
    // columnCount 0.
    std::uint64_t widest = storage_->rowCellEnd.empty() ? 0 : storage_->minimumRowLength;
    for (std::size_t row = 0; row < storage_->rowCellEnd.size(); ++row) {
        const std::uint64_t end = storage_->rowCellEnd[row];
        widest = std::max(widest, end - previous);
        previous = end;
    }
    columnCount_ = static_cast<std::int64_t>(widest);
}

DataTable::Rows DataTable::toRows() const {
    Rows rows(rowCount());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].reserve(rowLength(r));
        for (std::size_t c = 0; c < rowLength(r); ++c)
            rows[r].emplace_back(cell(r, c));
    }
    return rows;
}

// Compares what callers read, not how it is stored: padding equals stored empty cells, and a table
// without kinds equals one whose kinds are all text.
bool operator==(const DataTable& a, const DataTable& b) {
    if (a.storage_ == b.storage_)
        return true;
    if (a.storage_->pool || b.storage_->pool) {
        // The stored bytes of referring cells are indices: compare the texts.
        if (a.rowCount() != b.rowCount())
            return false;
        for (std::size_t r = 0; r < a.rowCount(); ++r) {
            if (a.rowLength(r) != b.rowLength(r))
                return false;
            for (std::size_t c = 0; c < a.rowLength(r); ++c)
                if (a.cell(r, c) != b.cell(r, c) || a.cellKind(r, c) != b.cellKind(r, c))
                    return false;
        }
        return true;
    }
    // Equal cell lengths and equal bytes per row mean equal cells, as cells are back to back.
    if (a.rowCount() != b.rowCount())
        return false;
    for (std::size_t r = 0; r < a.rowCount(); ++r) {
        const std::size_t length = a.rowLength(r);
        if (length != b.rowLength(r) || a.rowText(r) != b.rowText(r))
            return false;
        // The same bytes can be cut differently: "ab", "c" and "a", "bc" both store abc, so the
        // cell lengths must match too.
        for (std::size_t c = 0; c < length; ++c)
            if (a.cell(r, c).size() != b.cell(r, c).size() || a.cellKind(r, c) != b.cellKind(r, c))
                return false;
    }
    return true;
}

DataTableBuilder::DataTableBuilder() : storage_(std::make_shared<DataTable::Storage>()) {}

// size_ stays 0, so output starts at the front of the given arena. bytes_ is declared before
// arenaReadEnd_ and is therefore already filled when its size is read here.
DataTableBuilder::DataTableBuilder(std::string arena)
    : storage_(std::make_shared<DataTable::Storage>()),
      bytes_(std::move(arena)),
      arenaReadEnd_(bytes_.size()) {}

namespace {

template <typename T, typename Allocator>
void reserveUntouched(std::vector<T, Allocator>& vector, std::size_t count) {
    if (count <= vector.capacity())
        return;
    vector.reserve(count);
    internal::adviseHugePages(vector.data() + vector.size(),
                              (vector.capacity() - vector.size()) * sizeof(T));
}
}  // namespace

// The counts are totals for the whole table, not amounts on top of what is already written.
void DataTableBuilder::reserve(std::size_t bytes, std::size_t cells, std::size_t rows) {
    if (bytes > bytes_.size())
        growArena(bytes);
    reserveUntouched(storage_->cellEnd, cells);
    storage_->rowCellEnd.reserve(rows);
    storage_->rowByteBegin.reserve(rows);
}

// Doubling keeps repeated small appends cheap. A full arena of 256 bytes that needs 10 more grows
// to 512; one that needs 1000 more grows to 1256.
void DataTableBuilder::grow(std::size_t extra) {
    growArena(std::max({size_ + extra, bytes_.size() * 2, std::size_t{256}}));
}

void DataTableBuilder::appendGrowing(std::string_view text) {
    // Text this builder wrote itself moves with the arena.
    const char* arena = bytes_.data();
    const bool own = !text.empty() && text.data() >= arena && text.data() < arena + size_;
    // Kept as an offset because growing may free the buffer that the view points into.
    const std::size_t offset = own ? static_cast<std::size_t>(text.data() - arena) : 0;
    grow(text.size());
    if (own)
        text = {bytes_.data() + offset, text.size()};
    // A copy is enough here: the builder's own text ends at or before size_, where the destination
    // starts, so the two cannot overlap.
    std::char_traits<char>::copy(bytes_.data() + size_, text.data(), text.size());
    size_ += text.size();
}

void DataTableBuilder::growArena(std::size_t size) {
    // The room beyond size_ is scratch space: it is neither zero-filled nor read before written.
    const std::size_t kept = size_;
    // Bytes already in the string are carried over, so the callback has nothing to fill in. The
    // advice is given before the new room is first written.
    bytes_.resize_and_overwrite(size, [kept](char* data, std::size_t n) {
        internal::adviseHugePages(data + kept, n - kept);
        return n;
    });
}

void DataTableBuilder::splitOversizedRow() {
    // Each pass closes one row. A cell of 5 GiB alone in its row leaves a row of 4294967295 bytes
    // and an open cell with the other 1073741825.
    while (size_ - openRowByteBegin_ > UINT32_MAX) {
        if (openRowLength() > 0) {
            endRow();  // the open cell becomes the first of a new row
        } else {
            // The open cell alone is too long: close a first piece of it as a row of its own.
            storage_->cellEnd.push_back(UINT32_MAX);
            // Must be set before endRow(), which takes cellBegin_ as the start of the next row.
            cellBegin_ = openRowByteBegin_ + UINT32_MAX;
            cutLongCell_ = true;
            endRow();
        }
    }
}

namespace {

// Sets bits [to, to + count) of `bits` (all clear, words missing beyond its end) as bits
// [from, from + count) of `source` are (missing words read as clear).
void copyBits(std::vector<std::uint64_t>& bits, std::uint64_t to,
              const std::vector<std::uint64_t>& source, std::uint64_t from, std::uint64_t count) {
    if (count == 0)
        return;
    if (bits.size() < (to + count + 63) / 64)
        bits.resize((to + count + 63) / 64, 0);
    for (std::uint64_t done = 0; done < count;) {
        const std::uint64_t at = from + done;
        const std::uint64_t place = to + done;
        // Takes bits up to the end of the source word. Copying 10 bits from bit 60 takes 4 from
        // the first word, then 6 from the next.
        const std::uint64_t take = std::min<std::uint64_t>(64 - at % 64, count - done);
        std::uint64_t word = at / 64 < source.size() ? source[at / 64] >> (at % 64) : 0;
        // Shifting a 64-bit value by 64 is undefined, so a full word skips the mask.
        if (take < 64)
            word &= (std::uint64_t{1} << take) - 1;
        bits[place / 64] |= word << (place % 64);
        // The piece crosses into the next word: 4 bits placed at bit 62 leave 2 here and 2 there.
        // This implies place % 64 > 0, so the shift stays below 64.
        if (place % 64 + take > 64)
            bits[place / 64 + 1] |= word >> (64 - place % 64);
        done += take;
    }
}

}  // namespace

void DataTableBuilder::appendRows(const DataTable& table, std::size_t begin, std::size_t end) {
    DataTable::Storage& s = *storage_;
    const DataTable::Storage& t = *table.storage_;
    end = std::min(end, table.rowCount());
    if (begin >= end)
        return;
    if (t.minimumRowLength > 0 || (t.pool && s.pool && t.pool != s.pool)) {
        // Rows read longer than stored, or another pool: cell by cell.
        for (std::size_t r = begin; r < end; ++r) {
            // rowLength counts the padding, so padded cells are stored here as real empty cells.
            for (std::size_t c = 0; c < table.rowLength(r); ++c)
                appendCellOf(table, r, c);
            endRow();
        }
        return;
    }
    // The copied cells hold indices into this pool and could not be read without it.
    if (t.pool && !s.pool)
        s.pool = t.pool;
    const std::uint64_t firstCell = table.rowCellBegin(begin);
    const std::uint64_t endCell = t.rowCellEnd[end - 1];
    const std::uint64_t firstByte = t.rowByteBegin[begin];
    const std::uint64_t endByte = t.rowByteBegin[end - 1] + t.rowByteSize(end - 1);
    const std::uint64_t cellBase = s.cellEnd.size();
    if (!t.kinds.empty() || !s.kinds.empty()) {
        // Kinds may lag behind the cells, as text cells appended without a kind add no entry. Fill
        // the gap first, or the new kinds would land on earlier cells.
        s.kinds.resize(cellBase, CellKind::text);
        if (t.kinds.empty())
            s.kinds.resize(cellBase + (endCell - firstCell), CellKind::text);
        else
            s.kinds.insert(s.kinds.end(), t.kinds.begin() + static_cast<std::ptrdiff_t>(firstCell),
                           t.kinds.begin() + static_cast<std::ptrdiff_t>(endCell));
    }
    if (!t.pooled.empty())
        copyBits(s.pooled, cellBase, t.pooled, firstCell, endCell - firstCell);
    // Taken before the append below moves size_.
    const std::uint64_t byteBase = size_;
    // Cell ends are relative to their row, so they stay as they are.
    appendToCell(std::string_view(t.bytes).substr(firstByte, endByte - firstByte));
    s.cellEnd.insert(s.cellEnd.end(), t.cellEnd.begin() + static_cast<std::ptrdiff_t>(firstCell),
                     t.cellEnd.begin() + static_cast<std::ptrdiff_t>(endCell));
    for (std::size_t r = begin; r < end; ++r) {
        // Shifts the end from the source's numbering to this builder's: with firstCell 10 and
        // cellBase 4, a row ending at 13 now ends at 7.
        s.rowCellEnd.push_back(t.rowCellEnd[r] - firstCell + cellBase);
        s.rowByteBegin.push_back(t.rowByteBegin[r] - firstByte + byteBase);
    }
    cellBegin_ = openRowByteBegin_ = size_;
}

// The byte and cell ends are worked out first, since rowByteSize reads the lists that are cut
// afterwards.
void DataTableBuilder::truncateRows(std::size_t rows) {
    auto& s = *storage_;
    rows = std::min(rows, s.rowCellEnd.size());
    const std::uint64_t cells = rows == 0 ? 0 : s.rowCellEnd[rows - 1];
    const std::uint64_t bytes = rows == 0 ? 0 : s.rowByteBegin[rows - 1] + s.rowByteSize(rows - 1);
    s.rowCellEnd.truncate(rows);
    s.rowByteBegin.truncate(rows);
    s.cellEnd.resize(cells);
    if (s.kinds.size() > cells)
        s.kinds.resize(cells);
    // Rounds up to whole words: 70 cells keep 2 words, of which the last has 6 bits in use. Marks
    // must not outlive their cells, because appending sets bits but does not clear them.
    if (s.pooled.size() > (cells + 63) / 64)
        s.pooled.resize((cells + 63) / 64);
    // The dropped cells' marks, in the word of the last cell kept (if it has one: the marks
    // end with the last pooled cell).
    if (s.pooled.size() == (cells + 63) / 64 && cells % 64 != 0)
        s.pooled.back() &= (std::uint64_t{1} << (cells % 64)) - 1;
    size_ = bytes;
    cellBegin_ = bytes;
    openRowByteBegin_ = bytes;
}

void DataTableBuilder::recycle(DataTable&& table) {
    std::shared_ptr<const DataTable::Storage> storage = std::move(table.storage_);
    // The move left the table's storage null, which its accessors would dereference; this makes it
    // a valid empty table.
    table = DataTable();
    if (storage.use_count() != 1)
        return;
    // The storage was made by a builder, as a mutable object, and nothing else refers to it.
    auto reused = std::const_pointer_cast<DataTable::Storage>(std::move(storage));
    // Clearing a vector keeps its capacity, which is the memory to be reused.
    reused->cellEnd.clear();
    reused->rowCellEnd.clear();
    reused->rowByteBegin.clear();
    reused->kinds.clear();
    reused->pool.reset();
    reused->pooled.clear();
    reused->knownValidUTF8 = false;
    reused->minimumRowLength = 0;
    // Keeps the larger of the two arenas.
    if (reused->bytes.capacity() > bytes_.capacity()) {
        bytes_ = std::move(reused->bytes);
        // All of it is room to write into (see growArena).
        bytes_.resize_and_overwrite(bytes_.capacity(), [](char*, std::size_t n) { return n; });
    }
    reused->bytes = std::string();
    storage_ = std::move(reused);
    size_ = cellBegin_ = openRowByteBegin_ = 0;
    cutLongCell_ = false;
    arenaReadEnd_ = bytes_.size();
}

void DataTableBuilder::appendCellOf(const DataTable& table, std::size_t row, std::size_t column) {
    const DataTable::Storage& from = *table.storage_;
    const CellKind kind = table.cellKind(row, column);
    const std::uint64_t index = table.rowCellBegin(row) + column;
    // A padding cell has no index of its own; the computed one would belong to a later row, hence
    // the length check first.
    if (column < table.storedLength(row) && from.isPooled(index)) {
        if (!storage_->pool)
            storage_->pool = from.pool;
        const std::uint64_t rowBytes = table.rowByteBegin(row);
        const std::uint32_t begin = column == 0 ? 0 : from.cellEnd[index - 1];
        const std::string_view stored{from.bytes.data() + rowBytes + begin,
                                      from.cellEnd[index] - begin};
        std::uint32_t poolIndex = 0;
        // Reads the lowest byte last: stored bytes 2C 01 give 1, then 1 * 256 + 44 = 300.
        for (std::size_t i = stored.size(); i-- > 0;)
            poolIndex = poolIndex << 8 | static_cast<unsigned char>(stored[i]);
        appendPooledCell(poolIndex, kind);
        return;
    }
    appendCell(table.cell(row, column), kind);
}

DataTable DataTableBuilder::build() {
    truncateRows(storage_->rowCellEnd.size());  // discard anything left open
    // cellKind() indexes this list directly, so once it has entries it needs one for each cell.
    if (!storage_->kinds.empty())
        storage_->kinds.resize(storage_->cellEnd.size(), CellKind::text);
    // Cuts the scratch room off the length, as byteSize() reports the string's size.
    bytes_.resize(size_);
    // A doubling arena may hold much unused room; a compacted arena holds little.
    if (!keepRoom_ && bytes_.capacity() - size_ > size_ / 4 + 4096)
        bytes_.shrink_to_fit();
    storage_->bytes = std::move(bytes_);
    auto storage = std::move(storage_);
    // A fresh Storage lets the builder start another table without touching the one handed out.
    // Pool, minimum row length and UTF-8 mark went with the old one and must be set again.
    storage_ = std::make_shared<DataTable::Storage>();
    bytes_.clear();
    size_ = cellBegin_ = openRowByteBegin_ = 0;
    cutLongCell_ = false;
    return DataTable(std::shared_ptr<const DataTable::Storage>(std::move(storage)));
}

}  // namespace sw
