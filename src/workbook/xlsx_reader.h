#pragma once

// An opened XLSX/XLSM workbook that yields one DataTable per worksheet.
//
// Opening reads the whole file, refuses legacy compound-file workbooks by their first bytes,
// indexes the ZIP container and reads the workbook's relationships, sheet list and shared
// strings. A sheet's cells are read only when its table is asked for, afresh on every request.
// The document is immutable after opening; table() may be called from any thread.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/io/progress.h"
#include "core/table/data_table.h"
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
    // failure: the sheets are then found by scanning xl/worksheets/.
    [[nodiscard]] static std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> open(
        const std::filesystem::path& path);
    // The same for a workbook already in memory (the file's whole content).
    [[nodiscard]] static std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError>
    openFromBytes(std::string bytes);

    // The sheets in workbook order; never empty.
    [[nodiscard]] const std::vector<Sheet>& sheets() const noexcept { return sheets_; }
    [[nodiscard]] const SharedStrings& sharedStrings() const noexcept { return sharedStrings_; }

    // The table of sheet `sheetIndex`. Fails with XLSXError::sheetNotFound for an index outside
    // sheets(), XLSXError::sheetTooLarge when the cells span more than `maxCells` cells, a
    // ZipError (such as a sheet part missing from the archive) or the sheet's XML error. The
    // document is unchanged by a failure.
    [[nodiscard]] std::expected<DataTable, XLSXReadError> table(
        std::size_t sheetIndex, ProgressCallback progress = {},
        std::uint64_t maxCells = kMaxSheetCells) const;

    // Use open(); public only so that std::make_shared can reach it.
    struct Token {
        explicit Token() = default;
    };
    XLSXDocument(Token, std::shared_ptr<const ZipReader> zip, std::vector<Sheet> sheets,
                 SharedStrings sharedStrings)
        : zip_(std::move(zip)),
          sheets_(std::move(sheets)),
          sharedStrings_(std::move(sharedStrings)) {}

  private:
    std::shared_ptr<const ZipReader> zip_;
    std::vector<Sheet> sheets_;
    SharedStrings sharedStrings_;
};

}  // namespace sw
