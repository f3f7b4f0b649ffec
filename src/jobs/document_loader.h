// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Loading a table file the way the app does: the file name's extension picks the reader, the
// reader builds the table. The desktop document model and the command-line tool both load
// through here, so they accept and refuse exactly the same files.
//
// Extensions, compared in lower case: csv, txt, tsv → the CSV reader; xlsx, xlsm → the workbook
// reader; xls → refused as a legacy workbook; anything else → refused as unsupported. The
// extension decides, not the content: a workbook named .csv goes to the CSV reader (which
// refuses it as holding no text).
//
// Everything here may run on any thread; nothing is shared between calls except the workbook,
// which is immutable once open.

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/csv/csv_reader.h"
#include "core/io/file_error.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "jobs/out_of_memory.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader.h"

namespace sw {

// Which reader a file goes to.
enum class DocumentKind { csv, workbook };

// The extensions a document may have, in the order the open dialog lists them, each with its
// reader. Every other name is refused (xls as a legacy workbook).
struct DocumentExtension {
    std::string_view extension;  // lower case, without the dot
    DocumentKind kind;
};
inline constexpr std::array<DocumentExtension, 5> kDocumentExtensions{{
    {"csv", DocumentKind::csv},
    {"txt", DocumentKind::csv},
    {"tsv", DocumentKind::csv},
    {"xlsx", DocumentKind::workbook},
    {"xlsm", DocumentKind::workbook},
}};

// A file whose extension no reader takes; `extension` is lower-cased, without the dot, and
// empty for a name without one.
struct UnsupportedFormatError {
    std::string extension;

    // langUnsupportedFormat with the extension.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const UnsupportedFormatError&, const UnsupportedFormatError&) = default;
};

// The most columns a table may have. Every column costs the hints, the column list and an
// anonymising run that ticks it a few hundred bytes, whatever its cells: a 30 MB line of ten
// million cells took 4.7 GB to hint at and 2.2 GB to anonymise. Four times the widest sheet
// spreadsheet programs make (16 384 columns), so every table they write opens.
inline constexpr std::int64_t kMaxTableColumns = 65536;

// A table wider than kMaxTableColumns.
struct TableTooWideError {
    std::int64_t columns = 0;

    // langErrTableTooWide with the columns and the limit.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const TableTooWideError&, const TableTooWideError&) = default;
};

// Why loading failed. The engine's errors are carried unchanged.
struct LoadError {
    // UnsupportedFormatError: refused by extension; XLSXError: a legacy .xls name
    // (legacyFormat) or a sheet index outside the document (sheetNotFound); CSVReadError: the
    // CSV reader's failure (unreadable file, undecodable text); XLSXOpenError, XLSXReadError:
    // the workbook could not be opened, or the sheet could not be read; Cancelled: the caller
    // stopped the load through its ProgressCallback (the readers' own Cancelled is lifted here,
    // so it is never found inside another cause); TableTooWideError: the table read has too
    // many columns; OutOfMemory: an allocation failed meanwhile.
    std::variant<UnsupportedFormatError, XLSXError, CSVReadError, XLSXOpenError, XLSXReadError,
                 Cancelled, TableTooWideError, OutOfMemory>
        cause;

    // The localised text of the cause, unchanged.
    [[nodiscard]] std::string description() const;
    // True when the file was refused for its name alone, before anything was read. The app
    // shows these texts on their own; read failures go inside its "could not open" message.
    [[nodiscard]] bool rejectedByExtension() const;
};

// The reader for `path`'s extension, or the refusal.
[[nodiscard]] std::expected<DocumentKind, LoadError> documentKindForPath(
    const std::filesystem::path& path);

// An open document: the table shown, and for workbooks the open workbook for other sheets.
struct LoadedDocument {
    DataTable table;                // the CSV table, or the table of sheet `sheetIndex`
    std::optional<char> delimiter;  // the delimiter the CSV reader detected; none for workbooks
    std::vector<std::string> sheetNames;           // the workbook's sheets in order; empty for CSV
    std::int64_t sheetIndex = 0;                   // the sheet `table` comes from (0 for CSV)
    std::shared_ptr<const XLSXDocument> workbook;  // null for CSV
    // Cells of `table` that could not be read and were left empty (see SheetReadNotes); the
    // app and the tool say so once (langUnreadableCellsOne/Other). Always 0 for CSV.
    std::uint64_t unreadableCells = 0;
};

// Opens `path` without reading a sheet: a CSV file is read whole (its table is the document's
// table), a workbook is opened (container, sheet list, shared strings) and `table` stays empty
// until readSheet. Fails only when the file is refused or cannot be opened. `threads` read a
// large CSV file (0: one per core).
[[nodiscard]] std::expected<LoadedDocument, LoadError> openDocument(
    const std::filesystem::path& path, const ProgressCallback& progress = {},
    std::size_t threads = 0);

// openDocument, then the table of sheet `sheetIndex` (zero-based) for workbooks. A CSV file has
// one table, index 0; any other index fails with XLSXError::sheetNotFound, as for workbooks.
// `threads` read a large file or sheet (0: one per core).
[[nodiscard]] std::expected<LoadedDocument, LoadError> loadDocument(
    const std::filesystem::path& path, std::int64_t sheetIndex = 0,
    const ProgressCallback& progress = {}, std::size_t threads = 0);

// A document without a name, such as standard input, given as its whole content: the content
// picks the reader, since there is no extension. A ZIP archive is a workbook, a legacy
// compound-file workbook is refused (XLSXError::legacyFormat), anything else is CSV.
[[nodiscard]] std::expected<DocumentKind, LoadError> documentKindForContent(std::string_view bytes);
// openDocument and loadDocument for such a document.
[[nodiscard]] std::expected<LoadedDocument, LoadError> openDocumentFromBytes(
    std::string bytes, const ProgressCallback& progress = {});
[[nodiscard]] std::expected<LoadedDocument, LoadError> loadDocumentFromBytes(
    std::string bytes, std::int64_t sheetIndex = 0, const ProgressCallback& progress = {},
    std::size_t threads = 0);

// Reads sheet `sheetIndex` of the document's workbook into `document.table` and sets
// `document.sheetIndex`, a large sheet on `threads` threads (0: one per core). On failure the
// document is left as it was.
[[nodiscard]] std::expected<void, LoadError> readSheet(LoadedDocument& document,
                                                       std::int64_t sheetIndex,
                                                       const ProgressCallback& progress = {},
                                                       std::size_t threads = 0);

}  // namespace sw
