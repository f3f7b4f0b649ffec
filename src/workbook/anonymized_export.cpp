/*
 * Produces an anonymised copy of a table in two stages: the chosen columns are anonymised in
 * memory, then the result is written as XLSX or CSV. A failed write ends the export with the
 * writer's error wrapped in ExportError, while success yields the anonymizer's replacement count.
 * A separate helper picks the sheet name from a list.
 */
#include "workbook/anonymized_export.h"

#include <vector>

#include "core/localization.h"

namespace sw {

namespace {

// Anonymising and writing cost about the same per cell, so each gets half of the bar.
ProgressCallback span(const ProgressCallback& progress, double from, double to) {
    if (!progress)
        return {};
    // Maps a stage's own 0 to 1 onto its share of the bar: with `from` 0.5 and `to` 1, a fraction
    // of 0.5 reports 0.75. The caller's callback is held by reference and must outlive the result.
    return [&progress, from, to](double fraction) { progress(from + (to - from) * fraction); };
}

}  // namespace

std::string ExportError::description() const {
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

std::string exportSheetName(std::span<const std::string> sheetNames, std::int64_t selectedSheet) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned index.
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
    // Negative indexes are dropped before the unsigned cast, the rest keep their order: {2, -1, 0}
    // becomes {2, 0}.
    for (const std::int64_t column : options.columns)
        if (column >= 0)
            columns.push_back(static_cast<std::size_t>(column));
    Anonymizer anonymizer(options.anonymizer, random);
    const DataTable output = anonymizer.anonymizeTable(
        std::move(table), columns, options.hasHeaderRow, span(progress, 0, 0.5));

    if (options.format == OutputFormat::xlsx) {
        // The anonymised columns are text columns: a replacement made only of digits must not
        // turn into a number.
        auto written = writeXLSX(output, options.sheetName, options.hasHeaderRow, options.columns,
                                 destination, span(progress, 0.5, 1));
        if (!written)
            return std::unexpected(ExportError{std::move(written.error())});
    } else {
        auto written = writeCSV(output, options.delimiter, destination, span(progress, 0.5, 1));
        if (!written)
            return std::unexpected(ExportError{std::move(written.error())});
    }
    return anonymizer.replacedCount();
}

}  // namespace sw
