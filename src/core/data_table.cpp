#include "core/data_table.h"

#include <algorithm>

namespace sw {

DataTable::DataTable() : storage_(std::make_shared<const Storage>()) {}

DataTable::DataTable(const Rows& rows) {
    DataTableBuilder builder;
    for (const auto& row : rows) {
        for (const auto& cell : row) builder.appendCell(cell);
        builder.endRow();
    }
    *this = builder.build();
}

DataTable::DataTable(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {
    std::uint64_t previous = 0;
    for (const std::uint64_t end : storage_->rowEnd) {
        columnCount_ = std::max<std::int64_t>(columnCount_, static_cast<std::int64_t>(end - previous));
        previous = end;
    }
}

std::size_t DataTable::rowCount() const noexcept { return storage_->rowEnd.size(); }

std::size_t DataTable::rowLength(std::size_t row) const noexcept {
    if (row >= storage_->rowEnd.size()) return 0;
    const std::uint64_t begin = row == 0 ? 0 : storage_->rowEnd[row - 1];
    return static_cast<std::size_t>(storage_->rowEnd[row] - begin);
}

std::string_view DataTable::cell(std::size_t row, std::size_t column) const noexcept {
    if (column >= rowLength(row)) return {};
    const std::size_t index = (row == 0 ? 0 : storage_->rowEnd[row - 1]) + column;
    const std::uint64_t begin = index == 0 ? 0 : storage_->cellEnd[index - 1];
    const std::uint64_t end = storage_->cellEnd[index];
    return std::string_view(storage_->bytes).substr(begin, end - begin);
}

std::size_t DataTable::byteSize() const noexcept { return storage_->bytes.size(); }

DataTable::Rows DataTable::toRows() const {
    Rows rows(rowCount());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].reserve(rowLength(r));
        for (std::size_t c = 0; c < rowLength(r); ++c) rows[r].emplace_back(cell(r, c));
    }
    return rows;
}

bool operator==(const DataTable& a, const DataTable& b) {
    if (a.storage_ == b.storage_) return true;
    if (a.rowCount() != b.rowCount()) return false;
    for (std::size_t r = 0; r < a.rowCount(); ++r) {
        if (a.rowLength(r) != b.rowLength(r)) return false;
        for (std::size_t c = 0; c < a.rowLength(r); ++c)
            if (a.cell(r, c) != b.cell(r, c)) return false;
    }
    return true;
}

DataTableBuilder::DataTableBuilder() : storage_(std::make_shared<DataTable::Storage>()) {}

void DataTableBuilder::reserve(std::size_t bytes, std::size_t cells, std::size_t rows) {
    storage_->bytes.reserve(bytes);
    storage_->cellEnd.reserve(cells);
    storage_->rowEnd.reserve(rows);
}

std::size_t DataTableBuilder::openRowLength() const noexcept {
    const std::size_t rowStart = storage_->rowEnd.empty() ? 0 : storage_->rowEnd.back();
    return storage_->cellEnd.size() - rowStart;
}

std::string_view DataTableBuilder::openCell() const noexcept {
    const std::size_t begin = storage_->cellEnd.empty() ? 0 : storage_->cellEnd.back();
    return std::string_view(storage_->bytes).substr(begin);
}

bool DataTableBuilder::rowIsBlank(std::size_t row) const noexcept {
    const std::size_t firstCell = row == 0 ? 0 : storage_->rowEnd[row - 1];
    const std::size_t cellsEnd = storage_->rowEnd[row];
    const std::uint64_t begin = firstCell == 0 ? 0 : storage_->cellEnd[firstCell - 1];
    const std::uint64_t end = cellsEnd == 0 ? 0 : storage_->cellEnd[cellsEnd - 1];
    return begin == end;  // every cell of the row is empty
}

void DataTableBuilder::truncateRows(std::size_t rows) {
    auto& s = *storage_;
    rows = std::min(rows, s.rowEnd.size());
    const std::size_t cells = rows == 0 ? 0 : s.rowEnd[rows - 1];
    const std::uint64_t bytes = cells == 0 ? 0 : s.cellEnd[cells - 1];
    s.rowEnd.resize(rows);
    s.cellEnd.resize(cells);
    s.bytes.resize(bytes);
}

DataTable DataTableBuilder::build() {
    truncateRows(storage_->rowEnd.size());  // discard anything left open
    auto storage = std::move(storage_);
    storage_ = std::make_shared<DataTable::Storage>();
    return DataTable(std::shared_ptr<const DataTable::Storage>(std::move(storage)));
}

}  // namespace sw
