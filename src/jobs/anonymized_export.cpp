// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/anonymized_export.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

#include "core/text/localization.h"
#include "jobs/export_pipeline.h"

namespace sw {

// Turns a table, a CSV file or a workbook sheet into an anonymised output file and counts the
// cells it replaced. exportAnonymized works from a table in memory, while the CSV and sheet entry
// points write batches as they read them, through inner functions whose std::bad_alloc they turn
// into an error. Each attempt at a source builds its own Anonymizer, so a second attempt takes no
// mapping or count from the first. A sheet that cannot be handled in batches goes through
// readSheet and then exportAnonymized. The written file is not at its destination until
// placeExport puts it there.
std::string ExportError::description() const {
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

std::string exportSheetName(std::span<const std::string> sheetNames, std::int64_t selectedSheet) {
    // The sign is tested before the cast, so the size comparison is between two unsigned values.
    // With three names, index 2 gives the last one, while 3 and -1 both fall through to the
    // default name, as does any index when the list is empty.
    if (selectedSheet >= 0 && static_cast<std::uint64_t>(selectedSheet) < sheetNames.size())
        return sheetNames[static_cast<std::size_t>(selectedSheet)];
    return L("langDefaultSheetName");
}

std::expected<FinishedExport, ExportError> exportAnonymized(
    const DataTable& table, const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress, RandomSource& random) {
    // Nothing is written for a table that cannot fit in a worksheet.
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(table.columnCount(), 0));
    // Both tests are strict, so a table of exactly kMaxXLSXRows rows or kMaxXLSXColumns columns
    // passes. The column count is clamped to zero first because a negative one would turn into a
    // huge width when cast to size_t.
    if (options.format == OutputFormat::xlsx &&
        (table.rowCount() > kMaxXLSXRows || columnCount > kMaxXLSXColumns))
        return std::unexpected(
            ExportError{XLSXWriteError{XLSXTableTooLarge{table.rowCount(), columnCount}}});
    // Nor for one with a cell longer than a spreadsheet holds: found before the file is begun.
    // An anonymised cell has as many characters as its value and no more code units, so the
    // value decides.
    for (std::size_t row = 0; options.format == OutputFormat::xlsx && row < table.rowCount();
         ++row) {
        // Declared inside the loop so that the error pairs a row with a column found in that same
        // row.
        std::optional<std::size_t> tooLong;
        // The callback cannot end the walk over the row. Once a column is noted, the remaining
        // cells skip the length test, and the first one found is kept.
        table.forEachCell(row, [&](std::size_t column, std::string_view text) {
            if (!tooLong && isTooLongForACell(text))
                tooLong = column;
        });
        if (tooLong)
            return std::unexpected(ExportError{XLSXWriteError{XLSXCellTooLong{row, *tooLong}}});
    }
    // The lambda names its return type because its returns differ: some give std::unexpected, the
    // last a FinishedExport.
    return internal::failingOnOutOfMemory([&]() -> std::expected<FinishedExport, ExportError> {
        Anonymizer anonymizer(options.anonymizer, random);
        auto written = exporting::exportTable(anonymizer, table, options, destination, progress);
        if (!written) {
            // A table source fails only with the export's own errors.
            if (auto* error = std::get_if<ExportError>(&written.error()))
                return std::unexpected(std::move(*error));
            // Only an error other than ExportError gets here. It is reported as Cancelled so that
            // the caller still receives a valid cause.
            return std::unexpected(ExportError{Cancelled{}});
        }
        // The count is read after exportTable has returned, when the whole table has gone through
        // the anonymizer.
        return FinishedExport{.replacedCells = anonymizer.replacedCount(),
                              .file = std::move(written->file)};
    });
}

namespace {

// exportAnonymizedCSVFile without its guard against running out of memory.
std::expected<StreamedExport, StreamedExportError> exportCSVFile(
    const std::filesystem::path& source, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress,
    RandomSource& random) {
    // A file that is not UTF-8 throughout is read again from the start as Windows-1252, with a
    // fresh mapping and a fresh output.
    for (const bool windows1252 : {false, true}) {
        // Opened anew in each pass, so the second one starts at the first byte again. A failure to
        // open ends the job in either pass, without a retry.
        auto reader = CSVBatchReader::open(source, windows1252, exporting::batchBytesFor(options));
        if (!reader)
            return std::unexpected(StreamedExportError{LoadError{std::move(reader.error())}});
        Anonymizer anonymizer(options.anonymizer, random);
        auto written =
            exporting::exportBatches(anonymizer, *reader, options, destination, progress);
        if (written)
            return StreamedExport{.finished = {.replacedCells = anonymizer.replacedCount(),
                                               .file = std::move(written->file)},
                                  .rowCount = written->rows,
                                  .columnCount = written->columnCount};
        // This error and the read error below are final. Whatever else exportBatches returns means
        // the text was not UTF-8, and the loop goes on to Windows-1252.
        if (auto* error = std::get_if<ExportError>(&written.error()))
            return std::unexpected(StreamedExportError{std::move(*error)});
        if (auto* error = std::get_if<CSVReadError>(&written.error()))
            return std::unexpected(StreamedExportError{LoadError{std::move(*error)}});
        // A pipe cannot be read a second time.
        std::error_code notRegular;
        // This overload returns false instead of throwing when the file's status cannot be read,
        // so that case ends with ESPIPE too.
        if (!std::filesystem::is_regular_file(source, notRegular))
            return std::unexpected(
                StreamedExportError{LoadError{CSVReadError{FileError{ESPIPE, source}}}});
    }
    // Not reached: read as Windows-1252, every batch is UTF-8 text.
    return std::unexpected(StreamedExportError{ExportError{Cancelled{}}});
}

// exportAnonymizedSheet without its guard against running out of memory.
std::expected<StreamedExport, StreamedExportError> exportSheet(
    const std::shared_ptr<const XLSXDocument>& workbook, std::int64_t sheetIndex,
    const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress, RandomSource& random) {
    // A sheet read whole after a first try in batches starts over; what was shown stays.
    double shown = 0;
    // Lets a value through only when it exceeds the highest one shown, or is 1.0. If the first try
    // got to 0.6, a second one is silent until it passes 0.6. The lambda refers to the local
    // variable and the caller's callback, so it must not outlive this call.
    const ProgressCallback steady = progress.withReport([&](double done) {
        if (done > shown || done == 1.0)
            progress(shown = done);
    });
    // A negative index skips this branch, where it would be cast to size_t, and is refused by
    // readSheet below.
    if (options.format == OutputFormat::xlsx && sheetIndex >= 0) {
        auto reader =
            workbook->sheetBatches(static_cast<std::size_t>(sheetIndex), steady, options.threads);
        if (!reader) {
            // A stop is taken out of the reader's error, because LoadError promises that Cancelled
            // is never nested inside another cause.
            if (isCancelled(reader.error()))
                return std::unexpected(StreamedExportError{LoadError{Cancelled{}}});
            return std::unexpected(StreamedExportError{LoadError{std::move(reader.error())}});
        }
        Anonymizer anonymizer(options.anonymizer, random);
        auto written =
            exporting::exportSheetBatches(anonymizer, *reader, options, destination, steady);
        if (written) {
            // The width is known only once the last row is written, so the check follows the
            // export. Returning here drops the unplaced file with the result.
            if (written->columnCount > kMaxTableColumns)
                return std::unexpected(
                    StreamedExportError{LoadError{TableTooWideError{written->columnCount}}});
            return StreamedExport{.finished = {.replacedCells = anonymizer.replacedCount(),
                                               .file = std::move(written->file)},
                                  .rowCount = written->rows,
                                  .columnCount = written->columnCount,
                                  .unreadableCells = reader->unreadableCells()};
        }
        if (auto* error = std::get_if<ExportError>(&written.error()))
            return std::unexpected(StreamedExportError{std::move(*error)});
        if (auto* error = std::get_if<XLSXReadError>(&written.error()))
            return std::unexpected(StreamedExportError{LoadError{std::move(*error)}});
        // Else the sheet is read as a table, with a fresh mapping and a fresh output.
    }
    // Only the workbook is filled in, which is all readSheet needs to find the sheet. The pointer
    // is shared, so the workbook itself is not copied.
    LoadedDocument document;
    document.workbook = workbook;
    // Reading reports into the first half of the progress range and writing into the second, so
    // the two steps appear as one job.
    if (auto read = readSheet(document, sheetIndex, steady.part(0, 0.5), options.threads); !read)
        return std::unexpected(StreamedExportError{std::move(read.error())});
    auto written =
        exportAnonymized(document.table, options, destination, steady.part(0.5, 1), random);
    if (!written)
        return std::unexpected(StreamedExportError{std::move(written.error())});
    return StreamedExport{.finished = std::move(*written),
                          .rowCount = document.table.rowCount(),
                          .columnCount = document.table.columnCount(),
                          .unreadableCells = document.unreadableCells};
}

}  // namespace

std::expected<StreamedExport, StreamedExportError> exportAnonymizedSheet(
    const std::shared_ptr<const XLSXDocument>& workbook, std::int64_t sheetIndex,
    const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress, RandomSource& random) {
    try {
        return exportSheet(workbook, sheetIndex, options, destination, progress, random);
    } catch (const std::bad_alloc&) {
        // Running out of memory counts as an export error here, whether reading or writing was
        // under way.
        return std::unexpected(StreamedExportError{ExportError{OutOfMemory{}}});
    }
}

std::expected<StreamedExport, StreamedExportError> exportAnonymizedCSVFile(
    const std::filesystem::path& source, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress,
    RandomSource& random) {
    // Only std::bad_alloc is turned into an error value; any other exception goes on to the
    // caller.
    try {
        return exportCSVFile(source, options, destination, progress, random);
    } catch (const std::bad_alloc&) {
        return std::unexpected(StreamedExportError{ExportError{OutOfMemory{}}});
    }
}

std::expected<std::int64_t, ExportError> placeExport(FinishedExport finished) {
    // The file is owned by this call, since it was passed by value. If placing fails, it is
    // destroyed on return and the caller gets only the error, never a count for a file that is not
    // in place.
    if (auto placed = finished.file.place(); !placed)
        return std::unexpected(ExportError{placed.error()});
    return finished.replacedCells;
}

}  // namespace sw
