// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Turns a worksheet part into a DataTable.
//
// Cells are placed by their references (or, without one, after the previous cell of the row);
// the table is the rectangle from A1 to the last row and column that hold a non-empty text, with
// every row padded to the full width and empty texts where no cell is stored. Shared-string
// cells take their text from the shared-string table, inline strings their `t` texts without
// phonetic runs, booleans `langTrueValue`/`langFalseValue`, numbers their stored value as
// written, or the ISO 8601 text of the date or time when their cell format shows one (see
// CellFormats), dates stored as ISO 8601 texts (type "d") likewise; every other cell its stored
// value as written. Each cell's kind (CellKind) goes into the table beside its text. Formulas
// and everything else are ignored.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/zip_reader.h"

namespace sw {

// The largest rectangle a sheet may span, in cells. 1 048 576 rows x 256 columns; well above
// real workbooks, and below the point where the cell offsets alone (8 bytes each) would need
// more than 2 GiB. A sheet with one cell at A1 and one far away would otherwise exhaust memory.
inline constexpr std::uint64_t kMaxSheetCells = std::uint64_t{1048576} * 256;

// A cell reference such as "B$3" taken apart: letters make the column, digits the row, wherever
// they stand; other characters are skipped. Each part is zero-based and present only if at least
// one letter (digit) was seen; a part whose number overflows 64 bits is flagged instead.
struct CellReference {
    std::optional<std::int64_t> column;
    std::optional<std::int64_t> row;
    bool columnOverflow = false;
    bool rowOverflow = false;
};
[[nodiscard]] CellReference parseCellReference(std::string_view reference) noexcept;

// What a sheet read was lenient about: cells kept empty that a stricter reader would refuse.
struct SheetReadNotes {
    // Shared-string cells whose index names no shared string (out of range, or not a number;
    // so also every such cell when the shared-strings part is not one, such as a sheet part
    // given in its place). They read as empty.
    std::uint64_t unreadableCells = 0;
};

// Reads the worksheet XML `xml` (the entry `partName`, shown as `sheetName`). The table refers to
// the strings of `sharedStrings` (none when null) instead of copying them (see DataTable), unless
// the sheet uses only a small part of them: then it gets copies. The XML is
// released before the table is finished, to keep the peak memory low. Fails with the
// XML error when the part is not well-formed, or with XLSXError::sheetTooLarge when the
// non-empty cells span more than `maxCells` cells. Cells whose position is negative (such as
// A0) or overflows are dropped. `notes`, if given, receives what the read was lenient about.
[[nodiscard]] std::expected<DataTable, XLSXReadError> readSheetTable(
    std::string xml, std::shared_ptr<const SharedStrings> sharedStrings, std::string_view partName,
    std::string_view sheetName, const ProgressCallback& progress = {},
    std::uint64_t maxCells = kMaxSheetCells, const CellFormats& formats = {},
    SheetReadNotes* notes = nullptr);

// The same for the worksheet part `partName` of `zip`, decoded and parsed piece by piece, a
// large part on `threads` threads (0: one per core) in chunks of rows put together in order,
// with the same result. Fails also with the ZipError of a missing or damaged part.
[[nodiscard]] std::expected<DataTable, XLSXReadError> readSheetTable(
    const ZipReader& zip, std::string_view partName,
    std::shared_ptr<const SharedStrings> sharedStrings, std::string_view sheetName,
    const ProgressCallback& progress = {}, std::uint64_t maxCells = kMaxSheetCells,
    const CellFormats& formats = {}, SheetReadNotes* notes = nullptr, std::size_t threads = 0);

}  // namespace sw
