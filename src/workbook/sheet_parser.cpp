// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/sheet_parser.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/parallel/staged_pipeline.h"
#include "core/text/localization.h"
#include "workbook/internal/sheet_chunks.h"
#include "workbook/internal/sheet_events.h"
#include "workbook/internal/zip_part.h"
#include "workbook/text_escapes.h"
#include "workbook/xlsx_writer.h"

namespace sw {

namespace {

using internal::kEmptyCellAllowance;
using internal::kMaxEmptyCellsPerCell;

// Places non-empty cells into the table as they come. Cells normally arrive row by row, left
// to right, and go straight into the table builder. Rows are not padded: the table's minimum
// row length makes every row as wide as the widest, for free, so empty rows and the empty
// ends of rows cost no memory. The empty cells before a cell in its row are stored, though;
// their number is bounded by the cells with text (see kMaxEmptyCellsPerCell). The first cell
// that arrives out of order (or lands on a place already filled) ends the streaming; the sheet
// is then read again with a collector in sparse mode, which keeps every cell and sorts them
// before building the table.
class CellCollector {
  public:
    enum class Outcome { ok, outOfOrder, tooLarge, tooSparse };

    // `sizeHint` is the length of the sheet's XML, `position` tells how much of it was read.
    // Room for the cell offsets is reserved from the size up front (address space only; memory
    // is touched as the table fills). The text's room is projected from the first megabyte of
    // text: neither regrowing the arena nor shrinking an oversized one costs a copy then.
    // Cells may refer to the strings of `pool` (addPooled).
    CellCollector(bool sparse, std::uint64_t maxCells, std::shared_ptr<const SharedStrings> pool,
                  std::uint64_t sizeHint = 0, std::function<std::uint64_t()> position = {})
        : sparse_(sparse),
          maxCells_(maxCells),
          pool_(std::move(pool)),
          // A forged size must not reserve more than address space can spare.
          sizeHint_(std::min(sizeHint, std::uint64_t{4} << 30)),
          position_(std::move(position)) {
        builder_.setPool(pool_);
        if (!sparse && sizeHint_ > 0) {
            // Typical sheets hold about one cell per 40 bytes of XML and one row per few
            // hundred. Too little is merely regrown.
            const std::uint64_t cells = std::min(sizeHint_ / 24, maxCells);
            builder_.reserve(0, static_cast<std::size_t>(cells),
                             static_cast<std::size_t>(std::min(sizeHint_ / 256, cells)));
        }
    }

    [[nodiscard]] Outcome outcome() const noexcept { return outcome_; }
    [[nodiscard]] std::uint64_t spanRows() const noexcept { return spanRows_; }
    [[nodiscard]] std::uint64_t spanColumns() const noexcept { return spanColumns_; }
    [[nodiscard]] std::uint64_t cellsWithText() const noexcept { return cellsWithText_; }

    // Adds a non-empty text of kind `kind` at a position >= 0. False once the collector refuses
    // further cells.
    bool add(internal::CellPlace at, std::string_view text, CellKind kind) {
        const std::int64_t row = at.row;
        const std::int64_t column = at.column;
        if (!place(row, column))
            return false;
        if (sparse_) {
            records_.push_back(Record{row, column, arena_.size(), text.size(), kind, false});
            arena_.append(text);
            return true;
        }
        if (builder_.byteCount() + text.size() > reservedBytes_) [[unlikely]]
            reserveText(text.size());
        builder_.appendCell(text, kind);
        ++openCells_;
        return true;
    }

    // Adds a cell whose text is the pool's non-empty string `index`, as add does: the table
    // refers to the string instead of copying it.
    bool addPooled(internal::CellPlace at, std::uint32_t index) {
        const std::int64_t row = at.row;
        const std::int64_t column = at.column;
        if (!place(row, column))
            return false;
        ++pooledCells_;
        if (sparse_) {
            records_.push_back(Record{row, column, index, 0, CellKind::text, true});
            return true;
        }
        if (builder_.byteCount() + 4 > reservedBytes_) [[unlikely]]
            reserveText(4);
        builder_.appendPooledCell(index);
        ++openCells_;
        return true;
    }

    // The rectangle from A1 to the last row and column with text, every row full width. A
    // sparse collector may refuse the cells only here (outcome() tells).
    // A table that refers to only a few of the pool's strings gets them copied instead, so
    // that it does not keep a large pool for them (a small sheet of a workbook of many).
    [[nodiscard]] DataTable build() {
        DataTable table = buildRectangle();
        if (internal::usesFewOf(pooledCells_, pool_.get()))
            return internal::withCopiedTexts(table);
        return table;
    }

  private:
    // Checks the place of a new cell and makes room up to it. False once the collector refuses
    // further cells.
    bool place(std::int64_t row, std::int64_t column) {
        if (outcome_ != Outcome::ok)
            return false;
        const std::int64_t newMaxRow = std::max(maxRow_, row);
        const std::int64_t newMaxColumn = std::max(maxColumn_, column);
        const std::uint64_t rows = static_cast<std::uint64_t>(newMaxRow) + 1;
        const std::uint64_t columns = static_cast<std::uint64_t>(newMaxColumn) + 1;
        // Beyond the grid of a worksheet no program places a cell.
        if (rows > maxCells_ / columns || rows > kMaxXLSXRows || columns > kMaxXLSXColumns) {
            spanRows_ = rows;
            spanColumns_ = columns;
            outcome_ = Outcome::tooLarge;
            return false;
        }
        if (sparse_) {
            maxRow_ = newMaxRow;
            maxColumn_ = newMaxColumn;
            return true;
        }
        if (row < openRow_ || (row == openRow_ && column < openCells_)) {
            outcome_ = Outcome::outOfOrder;
            return false;
        }
        // The empty cells stored before this one in its row. (Empty rows cost 16 bytes each,
        // and the grid bounds their number.)
        emptyCells_ += static_cast<std::uint64_t>(column - (row == openRow_ ? openCells_ : 0));
        ++cellsWithText_;
        if (emptyCells_ > std::max(kEmptyCellAllowance, cellsWithText_ * kMaxEmptyCellsPerCell)) {
            spanRows_ = rows;
            spanColumns_ = columns;
            outcome_ = Outcome::tooSparse;
            return false;
        }
        maxRow_ = newMaxRow;
        maxColumn_ = newMaxColumn;
        if (row > openRow_) {
            if (openRow_ >= 0)
                closeRow();
            for (std::int64_t gap = openRow_ + 1; gap < row; ++gap)
                closeRow();
            openRow_ = row;
        }
        for (; openCells_ < column; ++openCells_)
            builder_.endCell();
        return true;
    }

    struct Record {
        std::int64_t row;
        std::int64_t column;
        std::size_t offset;  // in arena_, or the pool index of a referring cell
        std::size_t length;
        CellKind kind;
        bool pooled;
    };

    [[nodiscard]] DataTable buildRectangle() {
        if (maxRow_ < 0)
            return DataTable();
        if (sparse_)
            return buildFromRecords();
        closeRow();
        builder_.setMinimumRowLength(static_cast<std::size_t>(maxColumn_) + 1);
        return builder_.build();
    }

    // Ends the open row (possibly with no cells); the table's minimum row length pads it.
    void closeRow() {
        builder_.endRow();
        openCells_ = 0;
    }

    // Reserves text room for the whole sheet, projected from the text per XML byte so far.
    void reserveText(std::size_t needed) {
        constexpr std::uint64_t kSample = std::uint64_t{1} << 20;
        const std::uint64_t used = builder_.byteCount();
        const std::uint64_t at = position_ ? position_() : 0;
        std::uint64_t target = std::max(kSample, used * 2);
        if (used >= kSample && at > 0 && sizeHint_ > at) {
            const double projected = static_cast<double>(used) * static_cast<double>(sizeHint_) /
                                     static_cast<double>(at);
            target = std::max(used + used / 4, static_cast<std::uint64_t>(
                                                   std::min(projected * 1.05, double{1ULL << 40})));
        }
        target = std::max(target, used + needed);
        builder_.reserve(static_cast<std::size_t>(target), 0, 0);
        reservedBytes_ = target;
    }

    DataTable buildFromRecords() {
        // Stable, so of two cells at one place the later in the file comes last and wins.
        std::stable_sort(records_.begin(), records_.end(), [](const Record& a, const Record& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        CellCollector ordered(false, maxCells_, pool_);
        ordered.builder_.reserve(arena_.size(), records_.size(), 0);
        ordered.reservedBytes_ = arena_.size();
        for (std::size_t i = 0; i < records_.size(); ++i) {
            const Record& r = records_[i];
            if (i + 1 < records_.size() && records_[i + 1].row == r.row &&
                records_[i + 1].column == r.column)
                continue;
            const internal::CellPlace at{r.row, r.column, false};
            const bool added =
                r.pooled
                    ? ordered.addPooled(at, static_cast<std::uint32_t>(r.offset))
                    : ordered.add(at, std::string_view(arena_).substr(r.offset, r.length), r.kind);
            if (!added) {
                outcome_ = ordered.outcome_;
                spanRows_ = ordered.spanRows_;
                spanColumns_ = ordered.spanColumns_;
                cellsWithText_ = ordered.cellsWithText_;
                return DataTable();
            }
        }
        return ordered.buildRectangle();
    }

    bool sparse_;
    std::uint64_t maxCells_;
    std::shared_ptr<const SharedStrings> pool_;
    std::uint64_t pooledCells_ = 0;
    std::uint64_t sizeHint_;
    std::function<std::uint64_t()> position_;
    std::uint64_t reservedBytes_ = 0;
    Outcome outcome_ = Outcome::ok;
    std::uint64_t spanRows_ = 0;
    std::uint64_t spanColumns_ = 0;
    std::int64_t maxRow_ = -1;
    std::int64_t maxColumn_ = -1;
    // Streaming mode.
    DataTableBuilder builder_;
    std::int64_t openRow_ = -1;
    std::int64_t openCells_ = 0;
    std::uint64_t cellsWithText_ = 0;
    std::uint64_t emptyCells_ = 0;  // empty cells stored so far
    // Sparse mode.
    std::vector<Record> records_;
    std::string arena_;
};

}  // namespace

namespace internal {

bool usesFewOf(std::uint64_t pooledCells, const SharedStrings* pool) noexcept {
    return pool != nullptr && pooledCells > 0 && pooledCells < pool->size() / 2;
}

DataTable withCopiedTexts(const DataTable& table) {
    DataTableBuilder builder;
    builder.reserve(0, table.cellCount(), table.rowCount());
    std::size_t width = 0;
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        std::size_t stored = 0;
        table.forEachCell(row, [&](std::size_t column, std::string_view text) {
            if (!text.empty())
                stored = column + 1;
        });
        table.forEachCell(row, [&](std::size_t column, std::string_view text) {
            if (column < stored)
                builder.appendCell(text, table.cellKind(row, column));
        });
        width = std::max(width, table.rowLength(row));
        builder.endRow();
    }
    builder.setMinimumRowLength(width);
    return builder.build();
}

}  // namespace internal

CellReference parseCellReference(std::string_view reference) noexcept {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    CellReference result;
    std::int64_t column = 0;
    std::int64_t row = 0;
    bool sawLetter = false;
    bool sawDigit = false;
    for (const char c : reference) {
        int letter = 0;
        if (c >= 'A' && c <= 'Z')
            letter = c - 'A' + 1;
        if (c >= 'a' && c <= 'z')
            letter = c - 'a' + 1;
        if (letter != 0) {
            sawLetter = true;
            if (!result.columnOverflow && column > (kMax - letter) / 26)
                result.columnOverflow = true;
            if (!result.columnOverflow)
                column = column * 26 + letter;
        } else if (c >= '0' && c <= '9') {
            sawDigit = true;
            if (!result.rowOverflow && row > (kMax - (c - '0')) / 10)
                result.rowOverflow = true;
            if (!result.rowOverflow)
                row = row * 10 + (c - '0');
        }
    }
    if (sawLetter && !result.columnOverflow)
        result.column = column - 1;
    if (sawDigit && !result.rowOverflow)
        result.row = row - 1;
    return result;
}

namespace {

// The refusal of a collector that would not take all cells, if it did not.
std::expected<void, XLSXReadError> refusal(const CellCollector& collector,
                                           std::string_view sheetName) {
    const auto refused = [&](XLSXError::Kind kind) {
        return std::unexpected(XLSXReadError{XLSXError{
            kind, std::string(sheetName), static_cast<std::int64_t>(collector.cellsWithText()),
            collector.spanRows(), collector.spanColumns()}});
    };
    if (collector.outcome() == CellCollector::Outcome::tooLarge)
        return refused(XLSXError::Kind::sheetTooLarge);
    if (collector.outcome() == CellCollector::Outcome::tooSparse)
        return refused(XLSXError::Kind::sheetTooSparse);
    return {};
}

// One pass over the sheet's XML with the given handler.
using SheetPass = std::function<std::expected<void, XLSXReadError>(XmlHandler&)>;

// Reads the sheet with `pass`, streaming the cells into the table; only a sheet whose cells
// come out of order is read a second time. `sizeHint` is the XML's length; `release` frees
// what the passes read from once they are done.
std::expected<DataTable, XLSXReadError> readSheetTableWith(
    const SheetPass& pass, std::uint64_t sizeHint, const std::function<void()>& release,
    std::shared_ptr<const SharedStrings> sharedStrings, std::string_view sheetName,
    std::uint64_t maxCells, const CellFormats& formats, SheetReadNotes* notes) {
    if (!sharedStrings)
        sharedStrings = std::make_shared<const SharedStrings>();
    auto run = [&](CellCollector& collector,
                   const XmlHandler** current = nullptr) -> std::expected<void, XLSXReadError> {
        internal::SheetEvents<CellCollector> parser(*sharedStrings, formats, collector);
        if (current != nullptr)
            *current = &parser;
        if (auto parsed = pass(parser); !parsed)
            return parsed;
        if (notes != nullptr)
            notes->unreadableCells = parser.unreadableCells();  // of the pass that counts
        return refusal(collector, sheetName);
    };

    {
        const XmlHandler* handler = nullptr;
        CellCollector streaming(false, maxCells, sharedStrings, sizeHint, [&handler] {
            return handler != nullptr ? handler->bytesBefore() : 0;
        });
        auto done = run(streaming, &handler);
        handler = nullptr;
        if (!done)
            return std::unexpected(std::move(done.error()));
        if (streaming.outcome() == CellCollector::Outcome::ok) {
            release();
            return streaming.build();
        }
    }
    CellCollector sparse(true, maxCells, sharedStrings);
    if (auto done = run(sparse); !done)
        return std::unexpected(std::move(done.error()));
    release();
    DataTable table = sparse.build();
    if (auto refused = refusal(sparse, sheetName); !refused)
        return std::unexpected(std::move(refused.error()));
    return table;
}

}  // namespace

std::expected<DataTable, XLSXReadError> readSheetTable(
    std::string xml, std::shared_ptr<const SharedStrings> sharedStrings, std::string_view partName,
    std::string_view sheetName, const ProgressCallback& progress, std::uint64_t maxCells,
    const CellFormats& formats, SheetReadNotes* notes) {
    const SheetPass pass = [&](XmlHandler& handler) -> std::expected<void, XLSXReadError> {
        if (auto parsed = parseXml(xml, handler, partName, progress); !parsed)
            return std::unexpected(XLSXReadError{std::move(parsed.error())});
        if (progress.cancelled())
            return std::unexpected(XLSXReadError{Cancelled{}});
        return {};
    };
    // The XML is released before the table is finished, which may need a padded copy.
    return readSheetTableWith(
        pass, xml.size(), [&] { std::string().swap(xml); }, sharedStrings, sheetName, maxCells,
        formats, notes);
}

std::expected<DataTable, XLSXReadError> readSheetTable(
    const ZipReader& zip, std::string_view partName,
    std::shared_ptr<const SharedStrings> sharedStrings, std::string_view sheetName,
    const ProgressCallback& progress, std::uint64_t maxCells, const CellFormats& formats,
    SheetReadNotes* notes, std::size_t threads) {
    const SheetPass pass = [&](XmlHandler& handler) -> std::expected<void, XLSXReadError> {
        auto parsed = internal::parseZipPart(
            zip, partName,
            [&](XmlSource& source) -> std::expected<bool, XMLParseError> {
                if (auto result = parseXml(source, handler, partName, progress); !result)
                    return std::unexpected(std::move(result.error()));
                return true;
            },
            progress);
        if (progress.cancelled())
            return std::unexpected(XLSXReadError{Cancelled{}});
        if (!parsed) {
            return std::unexpected(std::visit(
                [](auto& error) { return XLSXReadError{std::move(error)}; }, parsed.error()));
        }
        return {};
    };
    std::uint64_t sizeHint = 0;
    if (auto stream = zip.stream(partName)) {
        sizeHint = stream->declaredSize();
        if (threads == 0)
            threads = availableCores();
        if (threads > 1 && sizeHint >= internal::kChunkedReadFrom) {
            if (!sharedStrings)
                sharedStrings = std::make_shared<const SharedStrings>();
            internal::ZipPartSource source(std::move(*stream));
            auto chunked =
                internal::readSheetInChunks(source, sizeHint, sharedStrings, maxCells, formats,
                                            progress, internal::ChunkedReadOptions{threads});
            using Outcome = internal::ChunkedSheet::Outcome;
            if (chunked.outcome == Outcome::done) {
                if (notes != nullptr)
                    notes->unreadableCells = chunked.unreadableCells;
                return std::move(chunked.table);
            }
            if (chunked.outcome == Outcome::cancelled || progress.cancelled())
                return std::unexpected(XLSXReadError{Cancelled{}});
            if (chunked.outcome == Outcome::sourceFailed && source.error())
                return std::unexpected(XLSXReadError{*source.error()});
            // Anything else: the serial reader reads the part afresh and decides.
        }
    }
    return readSheetTableWith(
        pass, sizeHint, [] {}, sharedStrings, sheetName, maxCells, formats, notes);
}

}  // namespace sw
