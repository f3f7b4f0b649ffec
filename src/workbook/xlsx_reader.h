// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// An opened XLSX/XLSM workbook that yields one DataTable per worksheet.
//
// Opening refuses legacy compound-file workbooks by their first bytes, indexes the ZIP container
// and reads the workbook's relationships, sheet list and shared strings. The workbook part is
// the one the package's relationships (_rels/.rels) name, else xl/workbook.xml. A workbook opened
// from a file keeps the file open instead of holding it in memory. A sheet's cells are read only
// when its table is asked for, afresh on every request; numbers that the styles format as dates
// or times come as ISO 8601 texts (see CellKind). The shared strings read at opening go to the
// first table, which refers to them instead of copying them; the document keeps no hold on them,
// as they may be about as large as the file. A later table (another sheet) uses them while a
// table that refers to them lives, and else reads them again, which costs about as long as
// opening did. A file changed in
// place since opening is reported (ZipError::Kind::fileChanged), not misread. table() may be
// called from any thread, also several at once.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "workbook/sheet_batches.h"
#include "workbook/sheet_parser.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/zip_reader.h"

namespace sw {

class XLSXDocument {
  public:
    struct Sheet {
        std::string name;  // shown to the user
        std::string path;  // the ZIP entry of the sheet's XML part, e.g. xl/worksheets/sheet1.xml

        friend bool operator==(const Sheet&, const Sheet&) = default;
    };

    // Opens the workbook at `path`. Fails with the file system's error, XLSXError::legacyFormat
    // or ::noSheets, a ZipError, or the XML error of the relationships, workbook or
    // shared-strings part. Missing relationships, workbook or shared-strings parts are no
    // failure: the sheets are then found by scanning xl/worksheets/. Reading the shared strings
    // (a hundred megabytes and more) ends with Cancelled when `progress` asks to
    // stop; it reports no progress. Large shared strings are read on `threads` threads (0: one
    // per core).
    [[nodiscard]] static std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> open(
        const std::filesystem::path& path, const ProgressCallback& progress = {},
        std::size_t threads = 0);
    // The same for a workbook already in memory (the file's whole content). Fails likewise, but
    // for the file system's errors.
    [[nodiscard]] static std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError>
    openFromBytes(std::string bytes, std::size_t threads = 0);

    // The sheets in workbook order; never empty.
    [[nodiscard]] const std::vector<Sheet>& sheets() const noexcept { return sheets_; }

    // The table of sheet `sheetIndex`. Fails with XLSXError::sheetNotFound for an index outside
    // sheets(), XLSXError::sheetTooLarge when the cells span more than `maxCells` cells, a
    // ZipError (such as a sheet part missing from the archive, or the file changed since it was
    // opened) or the XML error of the sheet or of the shared strings read again. `notes`, if
    // given, receives what the read was lenient about (see SheetReadNotes). A large sheet is
    // read on `threads` threads (0: one per core).
    [[nodiscard]] std::expected<DataTable, XLSXReadError> table(
        std::size_t sheetIndex, ProgressCallback progress = {},
        std::uint64_t maxCells = kMaxSheetCells, SheetReadNotes* notes = nullptr,
        std::size_t threads = 0) const;

    // Sheet `sheetIndex` read batch by batch (see SheetBatchReader), for a job that never
    // holds its table. Fails as table() does before it reads the sheet: sheetNotFound, the
    // ZipError of a missing part, or the errors of the shared strings read again (on
    // `threads` threads, as table() reads them).
    [[nodiscard]] std::expected<SheetBatchReader, XLSXReadError> sheetBatches(
        std::size_t sheetIndex, const ProgressCallback& progress = {},
        std::size_t threads = 0) const;

    // Use open(); public only so that std::make_shared can reach it.
    struct Token {
        explicit Token() = default;
    };
    XLSXDocument(Token, std::shared_ptr<const ZipReader> zip, std::vector<Sheet> sheets,
                 std::optional<std::string> sharedStringsPath,
                 std::shared_ptr<const SharedStrings> sharedStrings, CellFormats formats)
        : zip_(std::move(zip)),
          sheets_(std::move(sheets)),
          sharedStringsPath_(std::move(sharedStringsPath)),
          formats_(std::move(formats)),
          openedStrings_(std::move(sharedStrings)) {}

  private:
    // The shared strings for a sheet read: those read at opening, those of a table still
    // alive, or read again.
    [[nodiscard]] std::expected<std::shared_ptr<const SharedStrings>, XLSXReadError> stringsForRead(
        const ProgressCallback& progress, std::size_t threads) const;

    std::shared_ptr<const ZipReader> zip_;
    std::vector<Sheet> sheets_;
    std::optional<std::string> sharedStringsPath_;  // none: the workbook has no shared strings
    CellFormats formats_;                           // which numbers are dates, from the styles
    // The shared strings read at opening, until a table read takes them; then the ones the
    // last table read, for as long as a table that refers to them lives.
    mutable std::mutex openedStringsMutex_;
    mutable std::shared_ptr<const SharedStrings> openedStrings_;
    mutable std::weak_ptr<const SharedStrings> lastStrings_;
};

}  // namespace sw
