#pragma once

// The table every document is held in: rows of text cells (UTF-8), rows may differ in length.
//
// Cells live in one shared, immutable byte arena with offsets, so a table of millions of cells
// costs no heap allocation per cell, and copying a DataTable only copies a shared pointer.
// Tables are built with DataTableBuilder and never change afterwards.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class DataTable {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // A table with no rows and columnCount 0.
    DataTable();
    // Builds a table from rows; columnCount is the length of the longest row.
    explicit DataTable(const Rows& rows);

    [[nodiscard]] std::size_t rowCount() const noexcept;
    // The number of cells in the longest row; 0 for no rows.
    [[nodiscard]] std::int64_t columnCount() const noexcept { return columnCount_; }
    // The number of cells row `row` really has (rows are never padded).
    [[nodiscard]] std::size_t rowLength(std::size_t row) const noexcept;
    // The text of a cell; empty when the row has no cell at `column`.
    [[nodiscard]] std::string_view cell(std::size_t row, std::size_t column) const noexcept;
    // The total size of all cell texts in bytes.
    [[nodiscard]] std::size_t byteSize() const noexcept;

    // A plain copy of the rows, for tests and small tables.
    [[nodiscard]] Rows toRows() const;

    friend bool operator==(const DataTable& a, const DataTable& b);

private:
    friend class DataTableBuilder;
    struct Storage {
        std::string bytes;                   // all cell texts, back to back
        std::vector<std::uint64_t> cellEnd;  // end offset in `bytes` of each cell
        std::vector<std::uint64_t> rowEnd;   // end index in `cellEnd` of each row
    };
    explicit DataTable(std::shared_ptr<const Storage> storage);

    std::shared_ptr<const Storage> storage_;
    std::int64_t columnCount_ = 0;
};

// Builds a DataTable cell by cell. Cells may be appended whole or in pieces.
class DataTableBuilder {
public:
    DataTableBuilder();

    // Reserves room for about `bytes` of cell text, `cells` cells and `rows` rows.
    void reserve(std::size_t bytes, std::size_t cells, std::size_t rows);

    // Appends bytes to the cell being built (a cell is open until endCell).
    void appendToCell(std::string_view text) { storage_->bytes.append(text); }
    void appendToCell(char c) { storage_->bytes.push_back(c); }
    // Closes the cell being built (possibly empty) and adds it to the current row.
    void endCell() { storage_->cellEnd.push_back(storage_->bytes.size()); }
    void appendCell(std::string_view text) {
        appendToCell(text);
        endCell();
    }
    // Closes the current row (possibly with no cells).
    void endRow() { storage_->rowEnd.push_back(storage_->cellEnd.size()); }

    // Rows completed so far, and the cells of the row being built.
    [[nodiscard]] std::size_t rowCount() const noexcept { return storage_->rowEnd.size(); }
    [[nodiscard]] std::size_t openRowLength() const noexcept;
    // The text of the cell being built (not yet closed).
    [[nodiscard]] std::string_view openCell() const noexcept;
    // True when completed row `row` has no cell with text.
    [[nodiscard]] bool rowIsBlank(std::size_t row) const noexcept;
    // Drops completed rows from the end until `rows` remain. Any open row or cell is dropped too.
    void truncateRows(std::size_t rows);

    // Finishes the table (an open cell or row that was not ended is discarded). The builder
    // is empty afterwards.
    [[nodiscard]] DataTable build();

private:
    std::shared_ptr<DataTable::Storage> storage_;
};

}  // namespace sw
