#include "jobs/anonymized_export.h"

#include <optional>
#include <vector>

#include "core/csv_row_writer.h"
#include "core/localization.h"

namespace sw {

namespace {

// Progress of one part of the job, shown as the stretch [from, to] of the whole bar.
ProgressCallback span(const ProgressCallback& progress, double from, double to) {
    if (!progress)
        return {};
    return [&progress, from, to](double fraction) { progress(from + (to - from) * fraction); };
}

// Writes the anonymised rows straight into the CSV file: one pass over the table, no second
// table and no second walk over it for writing.
class CSVRowsOut final : public AnonymizedRowSink {
  public:
    explicit CSVRowsOut(CSVRowWriter& writer) : writer_(writer) {}
    bool acceptRow(std::size_t, std::span<const std::string_view> cells) override {
        if (auto appended = writer_.appendRow(cells); !appended) {
            failure_ = std::move(appended.error());
            return false;
        }
        return true;
    }
    [[nodiscard]] const std::optional<CSVWriteError>& failure() const { return failure_; }

  private:
    CSVRowWriter& writer_;
    std::optional<CSVWriteError> failure_;
};

std::expected<void, ExportError> writeAnonymizedCSV(Anonymizer& anonymizer, const DataTable& table,
                                                    std::span<const std::size_t> columns,
                                                    const ExportOptions& options,
                                                    const std::filesystem::path& destination,
                                                    const ProgressCallback& progress) {
    // Replacements of well-formed cells are well-formed: drawn ASCII or the value's own
    // characters.
    auto writer = CSVRowWriter::create(destination, options.delimiter, table.isKnownValidUTF8());
    if (!writer)
        return std::unexpected(ExportError{std::move(writer.error())});
    CSVRowsOut rows(*writer);
    // Writing the rest and syncing the file take the last part of the bar.
    if (!anonymizer.anonymizeRowsInto(table, columns, options.hasHeaderRow, rows,
                                      span(progress, 0, 0.9)))
        return std::unexpected(ExportError{*rows.failure()});
    if (auto finished = writer->finish(); !finished)
        return std::unexpected(ExportError{std::move(finished.error())});
    if (progress)
        progress(1.0);
    return {};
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

std::expected<std::int64_t, ExportError> exportAnonymized(DataTable table,
                                                          const ExportOptions& options,
                                                          const std::filesystem::path& destination,
                                                          const ProgressCallback& progress,
                                                          RandomSource& random) {
    std::vector<std::size_t> columns;
    columns.reserve(options.columns.size());
    for (const std::int64_t column : options.columns)
        if (column >= 0)
            columns.push_back(static_cast<std::size_t>(column));
    Anonymizer anonymizer(options.anonymizer, random);
    if (options.format != OutputFormat::xlsx) {
        if (auto written =
                writeAnonymizedCSV(anonymizer, table, columns, options, destination, progress);
            !written)
            return std::unexpected(std::move(written.error()));
        return anonymizer.replacedCount();
    }
    // Anonymising and writing a workbook cost about the same per cell: half of the bar each.
    const DataTable output = anonymizer.anonymizeTable(
        std::move(table), columns, options.hasHeaderRow, span(progress, 0, 0.5));
    // The anonymised columns are text columns: a replacement made only of digits must not turn
    // into a number.
    auto written = writeXLSX(output, options.sheetName, options.hasHeaderRow, options.columns,
                             destination, span(progress, 0.5, 1));
    if (!written)
        return std::unexpected(ExportError{std::move(written.error())});
    return anonymizer.replacedCount();
}

}  // namespace sw
