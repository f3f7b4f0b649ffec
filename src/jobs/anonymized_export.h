// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The export job shared by the app and the command-line tool: anonymise a copy of a table with
// a fresh anonymizer, write it as CSV or as a one-sheet workbook, report how many cells were
// replaced.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <variant>

#include "core/anonymize/anonymizer.h"
#include "core/anonymize/random_source.h"
#include "core/csv/csv_writer.h"
#include "core/io/file_io.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "jobs/document_loader.h"
#include "jobs/out_of_memory.h"
#include "workbook/output_format.h"
#include "workbook/xlsx_writer.h"

namespace sw {

struct ExportOptions {
    std::set<std::int64_t> columns;  // zero-based columns to anonymise; others are ignored
    bool hasHeaderRow = true;        // the first row is written unchanged
    AnonymizerOptions anonymizer;
    OutputFormat format = OutputFormat::csv;
    char delimiter = ';';   // CSV output only
    std::string sheetName;  // XLSX output only; see exportSheetName
    // Threads that anonymise and format the rows; 0: one per core this process may use. With
    // one thread the export is the plain serial loop (and gives exactly its bytes).
    std::size_t threads = 0;
};

// Why an export failed: the writer's error, unchanged.
struct ExportError {
    // Cancelled: the caller stopped the export through its ProgressCallback; FileError: the
    // finished file could not be put in place (placeExport); OutOfMemory: an allocation
    // failed, and the file begun is removed as after any failure.
    std::variant<CSVWriteError, XLSXWriteError, Cancelled, FileError, OutOfMemory> cause;

    [[nodiscard]] std::string description() const;
};

// The worksheet name an export uses: the name of the selected sheet when `selectedSheet` is a
// valid index into `sheetNames`, otherwise langDefaultSheetName (always for CSV sources).
[[nodiscard]] std::string exportSheetName(std::span<const std::string> sheetNames,
                                          std::int64_t selectedSheet);

// A finished export: the number of replaced cells and the written file, complete and synced but
// not yet in place. The caller places it (FinishedFile::place) once it knows the result is still
// wanted, or drops it, which leaves nothing behind.
struct FinishedExport {
    std::int64_t replacedCells = 0;
    FinishedFile file;
};

// A finished streamed export, and what it saw of its source.
struct StreamedExport {
    FinishedExport finished;
    std::uint64_t rowCount = 0;    // rows written
    std::int64_t columnCount = 0;  // cells of the widest row
    // Cells that could not be read and were left empty (see LoadedDocument); 0 for CSV.
    std::uint64_t unreadableCells = 0;
};

// Why a streamed export failed: its source could not be read, or the export itself failed.
struct StreamedExportError {
    std::variant<LoadError, ExportError> cause;
};

// Anonymises `table` (the header row, when there is one, and all other columns stay as they
// are) and writes it for `destination`, unplaced. On failure no file and no temporary file is
// left, and an existing file at `destination` is unchanged either way. The rows are anonymised
// and written in one pass, for CSV and workbooks alike: there is no second table and no whole
// output in memory. The table itself is never changed. Batches of rows are anonymised and
// formatted on `options.threads` threads at once, through one mapping, and written in order.
// `progress` hears the whole job, anonymising and writing, as one fraction; a stop asked for
// through it ends the job with Cancelled. `random` feeds the anonymizer (tests hand in a fixed
// source).
[[nodiscard]] std::expected<FinishedExport, ExportError> exportAnonymized(
    const DataTable& table, const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress = {}, RandomSource& random = systemRandomSource());

// The same job for the CSV file `source`, read in batches as it is written (see
// CSVBatchReader): the file's table is never held, so memory grows with the distinct values of
// the chosen columns (the consistent mapping remembers them) and not with the file. The rows
// are those readCSVFile gives. The result says how wide the table was, so that the caller can
// check the columns it asked for before it places the file. `source` should be a regular file:
// one that is not UTF-8 throughout is read a second time, as Windows-1252, which a pipe does
// not allow (that fails with ESPIPE).
[[nodiscard]] std::expected<StreamedExport, StreamedExportError> exportAnonymizedCSVFile(
    const std::filesystem::path& source, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress = {},
    RandomSource& random = systemRandomSource());

// The same job for sheet `sheetIndex` of `workbook` into a workbook (`options.format` xlsx): the
// sheet is read in batches as it is written when its rows allow it (see SheetBatchReader), and
// its table is never held then, so memory grows with the distinct values of the chosen
// columns and the workbook's shared strings. Any other sheet is read as a table first, as
// readSheet reads it (and fails as readSheet does), then written; so is every sheet for a CSV
// output, whose rows are padded to the table's width. The result is the file exportAnonymized
// writes for the sheet's table, and says how wide the table was and how many of its cells
// could not be read.
[[nodiscard]] std::expected<StreamedExport, StreamedExportError> exportAnonymizedSheet(
    const std::shared_ptr<const XLSXDocument>& workbook, std::int64_t sheetIndex,
    const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress = {}, RandomSource& random = systemRandomSource());

// Puts the finished file in place (see FinishedFile::place); the number of replaced cells.
[[nodiscard]] std::expected<std::int64_t, ExportError> placeExport(FinishedExport finished);

}  // namespace sw
