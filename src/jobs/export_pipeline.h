// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The one anonymise-and-write path of every export (see anonymized_export.h): rows come in
// batches from a source, a table or a CSV file read batch by batch, are anonymised and
// formatted on every core, and are written in order.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <variant>

#include "core/anonymize/anonymizer.h"
#include "core/csv/csv_batch_reader.h"
#include "core/io/file_io.h"
#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "jobs/anonymized_export.h"
#include "workbook/sheet_batches.h"

namespace sw::exporting {

// What a run saw of its rows.
struct PipelineOutcome {
    std::uint64_t rows = 0;        // written (trailing rows without text dropped, for files)
    std::int64_t columnCount = 0;  // the widest row's cells
    FinishedFile file;             // complete, not in place
};

// Why a run ended early: the export's error, the source's read error, the file turned out not
// to be UTF-8 (read it again as Windows-1252), or the sheet turned out to need reading as a
// whole table (see SheetBatchReader).
struct RestartAsWindows1252 {};
struct ReadSheetWhole {};
using PipelineFailure =
    std::variant<ExportError, CSVReadError, RestartAsWindows1252, XLSXReadError, ReadSheetWhole>;

// About how much text a batch holds for an export with `options`: the batches under way hold a
// few megabytes in all, whatever the number of threads. For sources that make the batches.
[[nodiscard]] std::size_t batchBytesFor(const ExportOptions& options);

// Anonymises `table` through `anonymizer` and writes it for `destination`, unplaced.
[[nodiscard]] std::expected<PipelineOutcome, PipelineFailure> exportTable(
    Anonymizer& anonymizer, const DataTable& table, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress);

// The same for the batches of `reader`, never holding the file's table.
[[nodiscard]] std::expected<PipelineOutcome, PipelineFailure> exportBatches(
    Anonymizer& anonymizer, CSVBatchReader& reader, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress);
// The same for the batches of a worksheet, never holding its table. Its rows without cells are
// written as such, and the width of the table is that of its widest row, so the output is that
// of the sheet's table (for a workbook; a CSV file pads every row to the table's width, which
// is known only at the end).
[[nodiscard]] std::expected<PipelineOutcome, PipelineFailure> exportSheetBatches(
    Anonymizer& anonymizer, SheetBatchReader& reader, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress);

}  // namespace sw::exporting
