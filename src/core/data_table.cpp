#include "core/data_table.h"

#include <algorithm>
#include <cstring>

#include "core/internal/huge_pages.h"
#include "core/move_bytes.h"

namespace sw {

DataTable::DataTable() : storage_(std::make_shared<const Storage>()) {}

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

DataTable::DataTable(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {
    std::uint64_t previous = 0;
    std::uint64_t widest = 0;
    for (const std::uint64_t end : storage_->rowCellEnd) {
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

bool operator==(const DataTable& a, const DataTable& b) {
    if (a.storage_ == b.storage_)
        return true;
    // Equal cell lengths and equal bytes per row mean equal cells, as cells are back to back.
    if (a.rowCount() != b.rowCount())
        return false;
    for (std::size_t r = 0; r < a.rowCount(); ++r) {
        const std::size_t length = a.rowLength(r);
        if (length != b.rowLength(r) || a.rowText(r) != b.rowText(r))
            return false;
        for (std::size_t c = 0; c < length; ++c)
            if (a.cell(r, c).size() != b.cell(r, c).size())
                return false;
    }
    return true;
}

DataTableBuilder::DataTableBuilder() : storage_(std::make_shared<DataTable::Storage>()) {}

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

void DataTableBuilder::reserve(std::size_t bytes, std::size_t cells, std::size_t rows) {
    if (bytes > bytes_.size())
        growArena(bytes);
    reserveUntouched(storage_->cellEnd, cells);
    reserveUntouched(storage_->rowCellEnd, rows);
    reserveUntouched(storage_->rowByteBegin, rows);
}

void DataTableBuilder::grow(std::size_t extra) {
    growArena(std::max({size_ + extra, bytes_.size() * 2, std::size_t{256}}));
}

void DataTableBuilder::appendGrowing(std::string_view text) {
    // Text this builder wrote itself moves with the arena.
    const char* arena = bytes_.data();
    const bool own = !text.empty() && text.data() >= arena && text.data() < arena + size_;
    const std::size_t offset = own ? static_cast<std::size_t>(text.data() - arena) : 0;
    grow(text.size());
    if (own)
        text = {bytes_.data() + offset, text.size()};
    std::char_traits<char>::copy(bytes_.data() + size_, text.data(), text.size());
    size_ += text.size();
}

void DataTableBuilder::growArena(std::size_t size) {
    // The room beyond size_ is scratch space: it is neither zero-filled nor read before written.
    const std::size_t kept = size_;
    bytes_.resize_and_overwrite(size, [kept](char* data, std::size_t n) {
        internal::adviseHugePages(data + kept, n - kept);
        return n;
    });
}

void DataTableBuilder::splitOversizedRow() {
    while (size_ - openRowByteBegin_ > UINT32_MAX) {
        if (openRowLength() > 0) {
            endRow();  // the open cell becomes the first of a new row
        } else {
            // The open cell alone is too long: close a first piece of it as a row of its own.
            storage_->cellEnd.push_back(UINT32_MAX);
            cellBegin_ = openRowByteBegin_ + UINT32_MAX;
            cutLongCell_ = true;
            endRow();
        }
    }
}

void DataTableBuilder::truncateRows(std::size_t rows) {
    auto& s = *storage_;
    rows = std::min(rows, s.rowCellEnd.size());
    const std::uint64_t cells = rows == 0 ? 0 : s.rowCellEnd[rows - 1];
    const std::uint64_t bytes = rows == 0 ? 0 : s.rowByteBegin[rows - 1] + s.rowByteSize(rows - 1);
    s.rowCellEnd.resize(rows);
    s.rowByteBegin.resize(rows);
    s.cellEnd.resize(cells);
    size_ = bytes;
    cellBegin_ = bytes;
    openRowByteBegin_ = bytes;
}

DataTable DataTableBuilder::build() {
    truncateRows(storage_->rowCellEnd.size());  // discard anything left open
    bytes_.resize(size_);
    // A doubling arena may hold much unused room; a compacted arena holds little.
    if (bytes_.capacity() - size_ > size_ / 4 + 4096)
        bytes_.shrink_to_fit();
    storage_->bytes = std::move(bytes_);
    auto storage = std::move(storage_);
    storage_ = std::make_shared<DataTable::Storage>();
    bytes_.clear();
    size_ = cellBegin_ = openRowByteBegin_ = 0;
    cutLongCell_ = false;
    return DataTable(std::shared_ptr<const DataTable::Storage>(std::move(storage)));
}

std::optional<DataTableRewriter> DataTableRewriter::adopt(DataTable& table) {
    // A count of one means no other DataTable (on any thread) can see the storage.
    if (table.storage_.use_count() != 1)
        return std::nullopt;
    // The storage was created mutable by a builder; only DataTable's interface made it const.
    auto storage = std::const_pointer_cast<DataTable::Storage>(std::move(table.storage_));
    storage->knownValidUTF8 = false;  // the new texts are the caller's
    table = DataTable();
    return DataTableRewriter(std::move(storage));
}

DataTableRewriter DataTableRewriter::copyOf(const DataTable& table, RowCopy rows) {
    // Whole arrays copied at once cost far less than appending the table cell by cell.
    const DataTable::Storage& source = *table.storage_;
    auto storage = std::make_shared<DataTable::Storage>();
    storage->bytes.resize_and_overwrite(source.bytes.size(), [&](char* data, std::size_t n) {
        internal::adviseHugePages(data, n);
        return n;
    });
    reserveUntouched(storage->cellEnd, source.cellEnd.size());
    storage->cellEnd.resize(source.cellEnd.size());  // not filled: copyRows does that
    auto copy = [](auto& to, const auto& from) {
        reserveUntouched(to, from.size());
        to.assign(from.begin(), from.end());
    };
    copy(storage->rowCellEnd, source.rowCellEnd);
    copy(storage->rowByteBegin, source.rowByteBegin);
    DataTableRewriter rewriter(std::move(storage));
    rewriter.original_ = table.storage_;
    rewriter.copyInto_ = rewriter.storage_->bytes.data();
    if (rows == RowCopy::now)
        rewriter.copyRows(0, rewriter.rowCount());
    return rewriter;
}

void DataTableRewriter::copyRows(std::size_t first, std::size_t end) const noexcept {
    const DataTable::Storage& from = *original_;
    const std::size_t rows = from.rowCellEnd.size();
    end = std::min(end, rows);
    if (first >= end)
        return;
    const std::uint64_t firstCell = first == 0 ? 0 : from.rowCellEnd[first - 1];
    const std::uint64_t endCell = from.rowCellEnd[end - 1];
    std::copy(from.cellEnd.begin() + static_cast<std::ptrdiff_t>(firstCell),
              from.cellEnd.begin() + static_cast<std::ptrdiff_t>(endCell),
              storage_->cellEnd.begin() + static_cast<std::ptrdiff_t>(firstCell));
    // Rows follow each other in the buffer in their order (rewriting one never moves it past
    // the next), so the texts of consecutive ranges meet: together they cover every byte, also
    // those a row rewritten in place left unused.
    const std::uint64_t begin = first == 0 ? 0 : from.rowByteBegin[first];
    const std::uint64_t stop = end == rows ? from.bytes.size() : from.rowByteBegin[end];
    if (stop > begin)
        std::char_traits<char>::copy(copyInto_ + begin, from.bytes.data() + begin, stop - begin);
}

DataTableRewriter::DataTableRewriter(std::shared_ptr<DataTable::Storage> storage)
    : storage_(std::move(storage)) {
    source_ = storage_->bytes.data();
    target_ = storage_->bytes.data();
    targetSize_ = storage_->bytes.size();
}

void DataTableRewriter::write(std::string_view text, std::uint64_t readEnd) {
    if (inPlace_ && written_ + text.size() > readEnd)
        leaveInPlace(text.size());
    if (!inPlace_ && written_ + text.size() > targetSize_) {
        // Text from written() moves with the buffer.
        const bool own =
            !text.empty() && text.data() >= target_ && text.data() < target_ + written_;
        const std::size_t offset = own ? static_cast<std::size_t>(text.data() - target_) : 0;
        const std::size_t size = std::max(targetSize_ * 2, written_ + text.size());
        fresh_.resize_and_overwrite(size, [](char*, std::size_t n) { return n; });
        target_ = fresh_.data();
        targetSize_ = size;
        if (own)
            text = {target_ + offset, text.size()};
    }
    internal::moveBytes(target_ + written_, text.data(), text.size());
    written_ += text.size();
}

void DataTableRewriter::writeAfterKept(std::string_view text, std::uint64_t keptEnd,
                                       std::uint64_t kept, std::uint64_t readEnd) {
    if (kept == 0) {
        write(text, readEnd);
        return;
    }
    // Moving the kept cells may move the output buffer; text from written() moves with it.
    const bool own = !text.empty() && text.data() >= target_ && text.data() < target_ + written_;
    const std::size_t offset = own ? static_cast<std::size_t>(text.data() - target_) : 0;
    write(std::string_view(source_ + keptEnd - kept, kept), keptEnd);
    if (own)
        text = {target_ + offset, text.size()};
    write(text, readEnd);
}

void DataTableRewriter::leaveInPlace(std::size_t needed) {
    // Writing on would overwrite input not read yet: continue in a buffer of our own.
    const std::size_t size = storage_->bytes.size() + storage_->bytes.size() / 8 + needed;
    fresh_.resize_and_overwrite(size, [this](char* data, std::size_t n) {
        internal::adviseHugePages(data, n);
        std::char_traits<char>::copy(data, target_, written_);
        return n;
    });
    target_ = fresh_.data();
    targetSize_ = size;
    inPlace_ = false;
}

bool DataTableRewriter::rewriteInPlace(std::size_t row, std::uint64_t first, std::size_t length,
                                       std::span<const Change> changes) {
    if (changes.size() == 1 && changes.front().text.size() < changes.front().oldSize()) {
        shrinkOneInPlace(row, first, length, changes.front());
        return true;
    }
    // The row keeps either its first byte (the bytes after a shorter text move towards the
    // front) or its last byte (the bytes before it move towards the back, and the row then
    // begins later): whichever moves fewer bytes. Written in the direction the bytes move, a
    // text may grow into what the texts written before it dropped, never further, or it would
    // overwrite bytes still to be moved.
    auto fitsFrom = [](auto begin, auto end) {
        std::uint64_t room = 0;
        for (auto change = begin; change != end; ++change) {
            room += change->oldSize();
            if (change->text.size() > room)
                return false;
            room -= change->text.size();
        }
        return true;
    };
    std::uint64_t dropped = 0;  // wraps around where texts grow; exact when they fit
    for (const Change& change : changes)
        dropped += change.oldSize() - change.text.size();

    auto& s = *storage_;
    std::uint32_t* ends = s.cellEnd.data() + first;
    char* base = target_ + s.rowByteBegin[row];
    const std::uint32_t rowEnd = ends[length - 1];
    const auto shrink = static_cast<std::uint32_t>(dropped);
    const bool fitsForward = fitsFrom(changes.begin(), changes.end());
    const bool fitsBackward = fitsFrom(changes.rbegin(), changes.rend());
    const bool keepLast =
        fitsBackward && (!fitsForward || changes.back().oldBegin < rowEnd - changes.front().oldEnd);
    if (!fitsForward && !fitsBackward)
        return false;

    // Each cell's new end is its old one less what the changed cells up to it dropped, in
    // either direction; only where the bytes go differs.
    if (!keepLast) {
        std::uint32_t shift = 0;  // dropped so far
        std::uint32_t runBegin = 0;
        std::size_t pending = 0;  // the first cell of the kept run before the next change
        auto moveRun = [&](std::size_t end, std::uint32_t runEnd) {
            if (shift == 0)
                return;
            internal::moveBytes(base + runBegin - shift, base + runBegin, runEnd - runBegin);
            for (std::size_t i = pending; i < end; ++i)
                ends[i] -= shift;
        };
        for (const Change& change : changes) {
            moveRun(change.column, change.oldBegin);
            internal::moveBytes(base + change.oldBegin - shift, change.text.data(),
                                change.text.size());
            shift += change.oldSize() - static_cast<std::uint32_t>(change.text.size());
            ends[change.column] = change.oldEnd - shift;
            pending = change.column + 1;
            runBegin = change.oldEnd;
        }
        moveRun(length, rowEnd);
        written_ = s.rowByteBegin[row] + rowEnd - shift;
    } else {
        std::uint32_t shift = 0;  // dropped by the changes after the current one
        std::uint32_t runEnd = rowEnd;
        std::size_t pending = length;  // the end of the kept run after the current change
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            if (shift != 0)
                internal::moveBytes(base + change->oldEnd + shift, base + change->oldEnd,
                                    runEnd - change->oldEnd);
            for (std::size_t i = change->column + 1; i < pending; ++i)
                ends[i] -= shrink - shift;
            internal::moveBytes(base + change->oldEnd + shift - change->text.size(),
                                change->text.data(), change->text.size());
            ends[change->column] = change->oldEnd - (shrink - shift);
            shift += change->oldSize() - static_cast<std::uint32_t>(change->text.size());
            pending = change->column;
            runEnd = change->oldBegin;
        }
        if (shift != 0)
            internal::moveBytes(base + shift, base, runEnd);
        s.rowByteBegin[row] += shrink;
        written_ = s.rowByteBegin[row] + rowEnd - shrink;
    }
    ++nextRow_;
    return true;
}

void DataTableRewriter::shrinkOneInPlace(std::size_t row, std::uint64_t first, std::size_t length,
                                         const Change& change) {
    // What rewriteInPlace does, for what most changed rows hold: one text that got shorter.
    auto& s = *storage_;
    std::uint32_t* ends = s.cellEnd.data() + first;
    char* base = target_ + s.rowByteBegin[row];
    const std::uint32_t rowEnd = ends[length - 1];
    const auto size = static_cast<std::uint32_t>(change.text.size());
    const std::uint32_t shrink = change.oldSize() - size;
    if (change.oldBegin < rowEnd - change.oldEnd) {
        // Fewer bytes before the text than after it: those move towards the back.
        internal::moveBytes(base + change.oldEnd - size, change.text.data(), size);
        internal::moveBytes(base + shrink, base, change.oldBegin);
        for (std::size_t i = change.column + 1; i < length; ++i)
            ends[i] -= shrink;
        ends[change.column] = change.oldEnd - shrink;
        s.rowByteBegin[row] += shrink;
    } else {
        internal::moveBytes(base + change.oldBegin, change.text.data(), size);
        internal::moveBytes(base + change.oldBegin + size, base + change.oldEnd,
                            rowEnd - change.oldEnd);
        for (std::size_t i = change.column; i < length; ++i)
            ends[i] -= shrink;
    }
    written_ = s.rowByteBegin[row] + rowEnd - shrink;
    ++nextRow_;
}

DataTable DataTableRewriter::finish() {
    auto& s = *storage_;
    s.rowCellEnd.resize(nextRow_);
    s.rowByteBegin.resize(nextRow_);
    s.cellEnd.resize(nextRow_ == 0 ? 0 : s.rowCellEnd[nextRow_ - 1]);
    if (!inPlace_)
        s.bytes = std::move(fresh_);
    s.bytes.resize(written_);
    auto storage = std::move(storage_);
    return DataTable(std::shared_ptr<const DataTable::Storage>(std::move(storage)));
}

}  // namespace sw
