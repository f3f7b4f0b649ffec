// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/anonymized_export.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/csv/csv_row_writer.h"
#include "core/text/localization.h"

namespace sw {

namespace {

// Hands the anonymised rows straight to a row writer (CSVRowWriter, XLSXRowWriter): one pass
// over the table, no second table and no whole file in memory. The anonymizer calls it on the
// thread that runs the export.
template <typename Writer, typename Error>
class RowsOut final : public AnonymizedRowSink {
  public:
    RowsOut(Writer& writer, const DataTable& table) : writer_(writer), table_(table) {}
    bool acceptRow(std::size_t row, std::span<const std::string_view> cells) override {
        // A workbook keeps the kinds of the cells (dates stay dates); the anonymised columns
        // are text columns there, so their replacements stay text.
        auto appended = [&] {
            if constexpr (std::is_same_v<Writer, XLSXRowWriter>)
                return writer_.appendRow(cells, table_.rowKinds(row));
            else
                return writer_.appendRow(cells);
        }();
        if (!appended) {
            failure_ = std::move(appended.error());
            return false;
        }
        return true;
    }
    [[nodiscard]] const std::optional<Error>& failure() const { return failure_; }

  private:
    Writer& writer_;
    const DataTable& table_;
    std::optional<Error> failure_;
};

template <typename Writer, typename Error>
std::expected<FinishedFile, ExportError> writeAnonymizedRows(Anonymizer& anonymizer, Writer& writer,
                                                             const DataTable& table,
                                                             std::span<const std::size_t> columns,
                                                             const ExportOptions& options,
                                                             const ProgressCallback& progress) {
    RowsOut<Writer, Error> rows(writer, table);
    // Writing the rest and syncing the file take the last part of the bar. A cancelled run
    // leaves the writer unfinished: its destructor removes the temporary file.
    if (!anonymizer.anonymizeRowsInto(table, columns, options.hasHeaderRow, rows,
                                      progress.part(0, 0.9))) {
        if (rows.failure())
            return std::unexpected(ExportError{*rows.failure()});
        return std::unexpected(ExportError{Cancelled{}});
    }
    auto finished = writer.finishUnplaced();
    if (!finished)
        return std::unexpected(ExportError{std::move(finished.error())});
    if (progress)
        progress(1.0);
    return std::move(*finished);
}

std::expected<FinishedFile, ExportError> writeAnonymized(Anonymizer& anonymizer,
                                                         const DataTable& table,
                                                         std::span<const std::size_t> columns,
                                                         const ExportOptions& options,
                                                         const std::filesystem::path& destination,
                                                         const ProgressCallback& progress) {
    if (options.format != OutputFormat::xlsx) {
        // Replacements of well-formed cells are well-formed: drawn ASCII or the value's own
        // characters.
        auto writer =
            CSVRowWriter::create(destination, options.delimiter, table.isKnownValidUTF8());
        if (!writer)
            return std::unexpected(ExportError{std::move(writer.error())});
        return writeAnonymizedRows<CSVRowWriter, CSVWriteError>(anonymizer, *writer, table, columns,
                                                                options, progress);
    }
    // Nothing is written for a table that cannot fit in a worksheet.
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(table.columnCount(), 0));
    if (table.rowCount() > kMaxXLSXRows || columnCount > kMaxXLSXColumns)
        return std::unexpected(
            ExportError{XLSXWriteError{XLSXTableTooLarge{table.rowCount(), columnCount}}});
    // Nor for one with a cell longer than a spreadsheet holds: found before the file is begun.
    // An anonymised cell has as many characters as its value and no more code units, so the
    // value decides.
    for (std::size_t row = 0; row < table.rowCount(); ++row) {
        std::optional<std::size_t> tooLong;
        table.forEachCell(row, [&](std::size_t column, std::string_view text) {
            if (!tooLong && isTooLongForACell(text))
                tooLong = column;
        });
        if (tooLong)
            return std::unexpected(ExportError{XLSXWriteError{XLSXCellTooLong{row, *tooLong}}});
    }
    // The anonymised columns are text columns: a replacement made only of digits must not turn
    // into a number.
    auto writer = XLSXRowWriter::create(destination, options.sheetName, options.hasHeaderRow,
                                        options.columns);
    if (!writer)
        return std::unexpected(ExportError{std::move(writer.error())});
    return writeAnonymizedRows<XLSXRowWriter, XLSXWriteError>(anonymizer, *writer, table, columns,
                                                              options, progress);
}

}  // namespace

std::string ExportError::description() const {
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

std::string exportSheetName(std::span<const std::string> sheetNames, std::int64_t selectedSheet) {
    if (selectedSheet >= 0 && static_cast<std::uint64_t>(selectedSheet) < sheetNames.size())
        return sheetNames[static_cast<std::size_t>(selectedSheet)];
    return L("langDefaultSheetName");
}

std::expected<FinishedExport, ExportError> exportAnonymized(
    const DataTable& table, const ExportOptions& options, const std::filesystem::path& destination,
    const ProgressCallback& progress, RandomSource& random) {
    std::vector<std::size_t> columns;
    columns.reserve(options.columns.size());
    for (const std::int64_t column : options.columns)
        if (column >= 0)
            columns.push_back(static_cast<std::size_t>(column));
    return internal::failingOnOutOfMemory([&]() -> std::expected<FinishedExport, ExportError> {
        Anonymizer anonymizer(options.anonymizer, random);
        auto written = writeAnonymized(anonymizer, table, columns, options, destination, progress);
        if (!written)
            return std::unexpected(std::move(written.error()));
        return FinishedExport{.replacedCells = anonymizer.replacedCount(),
                              .file = std::move(*written)};
    });
}

std::expected<std::int64_t, ExportError> placeExport(FinishedExport finished) {
    if (auto placed = finished.file.place(); !placed)
        return std::unexpected(ExportError{placed.error()});
    return finished.replacedCells;
}

}  // namespace sw
