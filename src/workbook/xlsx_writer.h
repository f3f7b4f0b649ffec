// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Writes one DataTable as a one-sheet XLSX workbook (SpreadsheetML, transitional namespaces).
//
// The package holds six parts, always in this order: [Content_Types].xml, _rels/.rels,
// xl/workbook.xml, xl/_rels/workbook.xml.rels, xl/styles.xml and xl/worksheets/sheet1.xml. Every
// non-empty cell becomes an inline string, or a number when its text has the shape of a plain
// decimal number that a spreadsheet keeps exactly; an optional header row is bold and frozen.
// Cells whose kind (CellKind) the table knows keep it: a number read as a number is written as
// the same digits, a truth value as a truth value, and a date or time (an ISO 8601 text) as the
// serial day number with an ISO date, date-time or time format.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/io/file_error.h"
#include "core/io/file_io.h"
#include "core/io/progress.h"
#include "core/table/cell_kind.h"
#include "core/table/data_table.h"
#include "workbook/zip_error.h"
#include "workbook/zip_file_writer.h"

namespace sw {

// The largest sheet the workbook format allows.
inline constexpr std::size_t kMaxXLSXRows = 1'048'576;
inline constexpr std::size_t kMaxXLSXColumns = 16'384;

// The most characters (UTF-16 code units) spreadsheet programs keep in one cell; they report a
// workbook with a longer cell as damaged, or cut the cell.
inline constexpr std::size_t kMaxXLSXCellLength = 32'767;

// A cell longer than kMaxXLSXCellLength, at zero-based `row` and `column`.
struct XLSXCellTooLong {
    std::size_t row = 0;
    std::size_t column = 0;

    friend bool operator==(const XLSXCellTooLong&, const XLSXCellTooLong&) = default;
};

// True when `text` (UTF-8) has more UTF-16 code units than a cell holds.
[[nodiscard]] bool isTooLongForACell(std::string_view text) noexcept;

// A table with more rows or columns than a worksheet can hold.
struct XLSXTableTooLarge {
    std::size_t rowCount = 0;
    std::size_t columnCount = 0;

    friend bool operator==(const XLSXTableTooLarge&, const XLSXTableTooLarge&) = default;
};

// Why a workbook could not be written.
struct XLSXWriteError {
    // XLSXTableTooLarge: the table does not fit in a worksheet (nothing was written);
    // XLSXCellTooLong: a cell is longer than a spreadsheet holds (nothing was written);
    // ZipError: the package exceeds the ZIP format without ZIP64 (a sheet of 4 GiB or more);
    // FileError: the file system refused the write.
    std::variant<XLSXTableTooLarge, XLSXCellTooLong, ZipError, FileError> cause;

    // The localised text shown to the user.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const XLSXWriteError&, const XLSXWriteError&) = default;
};

// Writes `table` as a workbook to `destination`, atomically: on any failure an existing file
// there is left unchanged and no partial file remains.
//
// `sheetName` is adjusted to the format's rules (see sanitizeSheetName). With `headerRow`, the
// first row is written bold, always as text, and frozen above the rest. Cells of the columns in
// `textColumns` (zero-based; indices outside the table are ignored) are always written as text,
// so anonymised values never turn into numbers. `progress` hears fractions while the sheet is
// built; `timestamp` is the modification time the archive entries carry.
[[nodiscard]] std::expected<void, XLSXWriteError> writeXLSX(
    const DataTable& table, std::string_view sheetName, bool headerRow,
    const std::set<std::int64_t>& textColumns, const std::filesystem::path& destination,
    const ProgressCallback& progress = {},
    std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now());

// A run of worksheet rows, formatted and deflated on any thread (see SheetPieceWriter), for
// XLSXRowWriter::appendPiece.
struct SheetPiece {
    DeflatedPiece deflated;
    std::size_t rows = 0;    // the rows it holds
    std::size_t widest = 0;  // the cells of its widest row
};

// Writes a workbook row by row, for rows that are made while the file is written (an export
// that anonymises and writes in one pass): the bytes of each part are those writeXLSX writes for
// a table of the same rows, and the worksheet goes into the archive file as it is formatted, so
// neither the sheet's text nor a table of the rows is ever held whole. Atomic like writeXLSX.
class XLSXRowWriter {
  public:
    // Starts the temporary file beside `destination` and writes the fixed parts; the arguments
    // are writeXLSX's.
    [[nodiscard]] static std::expected<XLSXRowWriter, XLSXWriteError> create(
        const std::filesystem::path& destination, std::string_view sheetName, bool headerRow,
        const std::set<std::int64_t>& textColumns,
        std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now());

    XLSXRowWriter(XLSXRowWriter&&) noexcept;
    XLSXRowWriter& operator=(XLSXRowWriter&&) noexcept;
    ~XLSXRowWriter();

    // Appends the next row. Fails with XLSXTableTooLarge (the rows so far and the widest row)
    // when the row does not fit in a worksheet, with XLSXCellTooLong when one of its cells is
    // longer than a spreadsheet holds. After a failure the temporary file is gone and
    // every further call fails the same way; a writer dropped unfinished leaves nothing either.
    // `kinds` are the cells' kinds (CellKind), or empty when nothing is known about them.
    [[nodiscard]] std::expected<void, XLSXWriteError> appendRow(
        std::span<const std::string_view> cells, std::span<const CellKind> kinds = {});
    // Appends rows formatted and deflated elsewhere (a SheetPieceWriter begun at rowCount()):
    // the same bytes appendRow writes for them. Fails as appendRow does when they do not fit in
    // a worksheet (a piece's cells were checked for their length as it was made).
    [[nodiscard]] std::expected<void, XLSXWriteError> appendPiece(const SheetPiece& piece);
    // Completes the sheet and the archive and syncs it: the file is complete but not in place
    // (see FinishedFile). The writer is spent.
    [[nodiscard]] std::expected<FinishedFile, XLSXWriteError> finishUnplaced();
    // finishUnplaced(), then puts the file in place.
    [[nodiscard]] std::expected<void, XLSXWriteError> finish();

    [[nodiscard]] std::size_t rowCount() const noexcept;

  private:
    struct State;
    explicit XLSXRowWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

namespace xlsx {

// The fixed parts, byte for byte.
extern const std::string_view kContentTypesXML;
extern const std::string_view kRootRelsXML;
extern const std::string_view kWorkbookRelsXML;
extern const std::string_view kStylesXML;

// xl/workbook.xml for a sheet name that is already sanitised (it is escaped here).
[[nodiscard]] std::string workbookXML(std::string_view sanitizedSheetName);

// Formats xl/worksheets/sheet1.xml row by row into the caller's buffer (sizes are not checked
// here). With `headerRow` the first row is bold and always text, and frozen when there is one.
class SheetXMLFormatter {
  public:
    SheetXMLFormatter(bool headerRow, const std::set<std::int64_t>& textColumns);
    // Appends the next row (after the start of the sheet, for the first row). `kinds` are the
    // cells' kinds, or empty when nothing is known about them; they count outside the header
    // and the text columns only.
    void appendRow(std::string& out, std::span<const std::string_view> cells,
                   std::span<const CellKind> kinds = {});
    // Appends the end of the sheet (and its start when there was no row).
    void finish(std::string& out);
    [[nodiscard]] std::size_t rowCount() const noexcept { return rows_; }
    // For rows formatted in pieces: the next row is row `rows` (zero-based) of a sheet whose
    // start is written elsewhere.
    void continueAt(std::size_t rows) noexcept {
        started_ = true;
        rows_ = rows;
    }
    // Appends the start of a sheet that has rows, unless it is written already.
    void startWithRows(std::string& out) {
        if (!started_)
            start(out, true);
    }

  private:
    void start(std::string& out, bool anyRow);

    bool headerRow_;
    bool started_ = false;
    std::size_t rows_ = 0;
    std::vector<unsigned char> isTextColumn_;
    std::vector<std::string> letters_;
};

}  // namespace xlsx

// Formats and deflates rows of a worksheet on one thread, into pieces that XLSXRowWriter joins
// in order: the rows' bytes are those XLSXRowWriter::appendRow writes. One per thread.
class SheetPieceWriter {
  public:
    SheetPieceWriter(bool headerRow, const std::set<std::int64_t>& textColumns);
    // Starts `piece`, whose first row is row `rowsBefore` (zero-based) of the sheet. The rows
    // are deflated into it as they come; `piece` must stay until finish().
    void begin(std::size_t rowsBefore, SheetPiece& piece);
    // Appends the next row (see XLSXRowWriter::appendRow). Returns the first cell too long for
    // a spreadsheet, if there is one; the row is not appended then.
    [[nodiscard]] std::optional<std::size_t> appendRow(std::span<const std::string_view> cells,
                                                       std::span<const CellKind> kinds = {});
    // Deflates the rest of the rows appended since begin().
    void finish();

  private:
    xlsx::SheetXMLFormatter formatter_;
    PieceDeflater deflater_;
    std::string xml_;  // formatted, not deflated yet
    SheetPiece* piece_ = nullptr;
    std::size_t first_ = 0;
};

namespace xlsx {

// xl/worksheets/sheet1.xml for the whole table at once, for small tables and tests.
[[nodiscard]] std::string sheetXML(const DataTable& table, bool headerRow,
                                   const std::set<std::int64_t>& textColumns,
                                   const ProgressCallback& progress = {});

// True when a cell text is written as a number: an optional minus sign, 0 or a digit 1-9
// followed by digits, optionally a point and one or more digits, optionally e or E with an
// optional sign and one or more digits; at most 15 digits in all; and a value a spreadsheet can
// hold (neither overflowing to infinity nor underflowing below the smallest normal double).
[[nodiscard]] bool isNumberText(std::string_view text) noexcept;

// The column letters of zero-based column `column`: A ... Z, AA ... ZZ, AAA ...
[[nodiscard]] std::string columnLetters(std::size_t column);

// Appends `text` escaped for a double-quoted attribute value: & " < > become entities, a
// carriage return becomes a character reference (so parsers do not turn it into a line feed),
// other control characters below U+0020 except tab and line feed and the non-characters U+FFFE
// and U+FFFF are dropped, and any byte sequence that is not UTF-8 becomes U+FFFD. Everything
// else, the apostrophe included, stays as it is.
void appendEscapedXML(std::string& out, std::string_view text);

// The same for the text of a string cell, which reads back as the same text: the characters
// XML cannot hold (the control characters and non-characters above) are written as _xHHHH_
// escapes instead of being dropped, and an underscore that would read back as the start of an
// escape (see text_escapes.h) is written as "_x005F_".
void appendEscapedCellText(std::string& out, std::string_view text);

}  // namespace xlsx

}  // namespace sw
