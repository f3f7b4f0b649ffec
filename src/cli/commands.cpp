// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_texts.h"
#include "cli/column_list.h"
#include "cli/interrupt_guard.h"
#include "cli/progress_display.h"
#include "cli/standard_streams.h"
#include "cli/suggestions.h"
#include "cli/table_printer.h"
#include "core/csv/delimiters.h"
#include "core/text/localization.h"
#include "jobs/anonymized_export.h"
#include "jobs/document_loader.h"
#include "jobs/overwrite_guard.h"
#include "workbook/output_format.h"

namespace sw::cli {

namespace {

void printError(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
}

// The whole text must be a number: "12x" stops early, "-1" is negative, and an empty or
// overflowing text sets the error. std::from_chars also refuses leading spaces and a plus sign.
std::optional<std::int64_t> parseNonNegative(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

std::optional<OutputFormat> parseFormat(std::string_view text) {
    const std::string lower = lowerCased(text);
    for (const OutputFormat format : allOutputFormats)
        if (lower == fileExtension(format))
            return format;
    return std::nullopt;
}

// The format OUT's extension names, else CSV.
OutputFormat formatForPath(const std::filesystem::path& path) {
    // The string is kept in a local because the view below points into it. extension() includes
    // the dot, which is cut off before the comparison; with no extension the offset stays 0, since
    // substr(1) on an empty view would throw.
    const std::string extension = path.extension().string();
    return parseFormat(std::string_view(extension).substr(extension.empty() ? 0 : 1))
        .value_or(OutputFormat::csv);
}

// The app shows extension refusals on their own and read failures inside its open-failed text.
std::string loadFailureMessage(const LoadError& error) {
    if (error.rejectedByExtension())
        return error.description();
    return LF("langOpenFailed", error.description());
}

// Asks about standard error, where the progress goes, so redirecting the results to a file does
// not turn the progress line off.
bool progressWanted() {
    return isatty(STDERR_FILENO) == 1;
}

// Reads a sheet of FILE with a progress line; on failure prints the reason and returns nothing.
// Says once how many cells could not be read and were left empty, if any.
void reportUnreadableCells(std::uint64_t n) {
    if (n > 0)
        printError(
            LF(n == 1 ? "langUnreadableCellsOne" : "langUnreadableCellsOther", std::to_string(n)));
}

std::optional<LoadedDocument> loadReportingFailure(const std::filesystem::path& file,
                                                   std::int64_t sheet, ProgressDisplay& display,
                                                   std::size_t threads = 0) {
    auto document = loadInput(file, sheet, display.stage(text("langCliReading")), threads);
    display.finish();
    if (!document) {
        printError(loadFailureMessage(document.error()));
        return std::nullopt;
    }
    reportUnreadableCells(document->unreadableCells);
    return std::move(*document);
}

// Puts a finished export where OUT says: in place, or onto standard output for "-". The data
// goes to standard output, the report to standard error then.
int deliver(FinishedExport finished, std::size_t columns, const std::filesystem::path& output) {
    const auto columnCount = static_cast<std::int64_t>(columns);
    if (isStandardStream(output)) {
        const std::int64_t replaced = finished.replacedCells;
        if (auto written = finished.file.writeTo(STDOUT_FILENO); !written) {
            printError(LF("langSaveFailed", written.error().description()));
            return exitFailure;
        }
        printError(textf("langCliWrittenToStandardOutput", replaced, columnCount));
        return exitSuccess;
    }
    const auto replaced = placeExport(std::move(finished));
    if (!replaced) {
        printError(LF("langSaveFailed", replaced.error().description()));
        return exitFailure;
    }
    const std::string status =
        LF("langSavedStatus", *replaced, columnCount, output.filename().string());
    std::fputs(status.c_str(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? exitSuccess : exitFailure;
}

// Reports a streamed export's failure, or checks its columns and delivers its file.
int deliverStreamed(std::expected<StreamedExport, StreamedExportError> streamed,
                    const AnonymiseArguments& arguments, const ColumnList& list,
                    const ExportOptions& options, InterruptGuard& interrupt);

// anonymise for a CSV file and listed columns: read, anonymised and written in one pass.
int anonymiseStreamed(const AnonymiseArguments& arguments, const ColumnList& list,
                      ExportOptions options, InterruptGuard& interrupt) {
    for (const ColumnList::Column& column : list.columns)
        options.columns.insert(column.index);
    options.sheetName = exportSheetName({}, 0);
    ProgressDisplay display(stderr, progressWanted());
    // The export reads while it writes; a read from a regular file always comes back, so a
    // signal can stop the job at its next look.
    interrupt.stopJobOnInterrupt();
    auto streamed = exportAnonymizedCSVFile(
        arguments.file, options,
        isStandardStream(arguments.output) ? scratchDestination() : arguments.output,
        display.stage(text("langCliWriting"), interrupt.stopToken()));
    display.finish();
    return deliverStreamed(std::move(streamed), arguments, list, options, interrupt);
}

// Sheet `sheet` of a workbook anonymised into a workbook as it is read (see
// exportAnonymizedSheet): its table is held only when the sheet needs it.
int anonymiseSheetStreamed(const AnonymiseArguments& arguments, const ColumnList& list,
                           std::int64_t sheet, ExportOptions options, InterruptGuard& interrupt) {
    for (const ColumnList::Column& column : list.columns)
        options.columns.insert(column.index);
    ProgressDisplay display(stderr, progressWanted());
    auto document = openInput(arguments.file, display.stage(text("langCliReading")));
    display.finish();
    if (!document) {
        printError(loadFailureMessage(document.error()));
        return exitFailure;
    }
    if (static_cast<std::uint64_t>(sheet) >= document->sheetNames.size()) {
        printError(loadFailureMessage(LoadError{XLSXError{.kind = XLSXError::Kind::sheetNotFound,
                                                          .text = {},
                                                          .number = sheet,
                                                          .rows = 0,
                                                          .columns = 0}}));
        return exitFailure;
    }
    options.sheetName = exportSheetName(document->sheetNames, sheet);
    interrupt.stopJobOnInterrupt();
    auto streamed = exportAnonymizedSheet(
        document->workbook, sheet, options,
        isStandardStream(arguments.output) ? scratchDestination() : arguments.output,
        display.stage(text("langCliWriting"), interrupt.stopToken()));
    display.finish();
    return deliverStreamed(std::move(streamed), arguments, list, options, interrupt);
}

int deliverStreamed(std::expected<StreamedExport, StreamedExportError> streamed,
                    const AnonymiseArguments& arguments, const ColumnList& list,
                    const ExportOptions& options, InterruptGuard& interrupt) {
    const auto interrupted = [&] {
        printError(L("langErrCancelled"));
        return interrupt.exitStatus();
    };
    if (!streamed) {
        const auto& cause = streamed.error().cause;
        if (const auto* load = std::get_if<LoadError>(&cause)) {
            if (isCancelled(*load))
                return interrupted();
            printError(loadFailureMessage(*load));
            return exitFailure;
        }
        const ExportError& error = std::get<ExportError>(cause);
        if (isCancelled(error))
            return interrupted();
        printError(LF("langSaveFailed", error.description()));
        return exitFailure;
    }
    reportUnreadableCells(streamed->unreadableCells);
    // As when the table is read first: a listed column the file does not have is refused, and
    // the file, written already, is dropped.
    const auto columns = resolveColumns(list, streamed->columnCount);
    if (!columns) {
        printError(columns.error().description());
        return exitUsage;
    }
    if (interrupt.interrupted())
        return interrupted();
    return deliver(std::move(streamed->finished), options.columns.size(), arguments.output);
}

}  // namespace

int runShow(const ShowArguments& arguments) {
    const std::optional<std::int64_t> sheet = parseNonNegative(arguments.sheet);
    if (!sheet) {
        printError(textf("langCliErrSheet", arguments.sheet));
        return exitUsage;
    }
    // An absent limit stays empty, which is different from a limit of 0.
    std::optional<std::size_t> limit;
    if (arguments.limit) {
        const std::optional<std::int64_t> value = parseNonNegative(*arguments.limit);
        if (!value) {
            printError(textf("langCliErrLimit", *arguments.limit));
            return exitUsage;
        }
        limit = static_cast<std::size_t>(*value);
    }

    ProgressDisplay display(stderr, progressWanted());
    auto document = loadReportingFailure(arguments.file, *sheet, display);
    if (!document)
        return exitFailure;

    OutputBuffer out(stdout);
    // The listing points at the table inside `document`, so the document must stay alive until
    // printing is done. The sheet shown is the one the loader reports, not the number from the
    // arguments.
    const TableListing listing{.table = &document->table,
                               .delimiter = document->delimiter,
                               .sheetNames = document->sheetNames,
                               .sheet = document->sheetIndex,
                               .rowLimit = limit};
    if (arguments.json) {
        printTableJson(out, listing);
    } else {
        printTableText(out, listing);
    }
    // Output is buffered, so a write error such as a full disk may show only at the flush; it then
    // decides the exit status.
    return out.flush() ? exitSuccess : exitFailure;
}

int runSheets(const SheetsArguments& arguments) {
    ProgressDisplay display(stderr, progressWanted());
    auto document = openInput(arguments.file, display.stage(text("langCliReading")));
    display.finish();
    if (!document) {
        printError(loadFailureMessage(document.error()));
        return exitFailure;
    }
    OutputBuffer out(stdout);
    printSheetList(out, document->sheetNames, arguments.json);
    return out.flush() ? exitSuccess : exitFailure;
}

int runSuggest(const SuggestArguments& arguments) {
    const std::optional<std::int64_t> sheet = parseNonNegative(arguments.sheet);
    if (!sheet) {
        printError(textf("langCliErrSheet", arguments.sheet));
        return exitUsage;
    }
    ProgressDisplay display(stderr, progressWanted());
    auto document = loadReportingFailure(arguments.file, *sheet, display);
    // The reason has already been printed by loadReportingFailure.
    if (!document)
        return exitFailure;
    const std::vector<ColumnSuggestion> suggestions =
        suggestColumns(document->table, !arguments.noHeader, currentYear());
    OutputBuffer out(stdout);
    printSuggestions(out, suggestions, arguments.json);
    return out.flush() ? exitSuccess : exitFailure;
}

int runAnonymise(const AnonymiseArguments& arguments) {
    // Everything about the arguments is checked before any file is touched.
    const std::optional<std::int64_t> sheet = parseNonNegative(arguments.sheet);
    if (!sheet) {
        printError(textf("langCliErrSheet", arguments.sheet));
        return exitUsage;
    }
    const std::optional<char> delimiter = parseDelimiter(arguments.delimiter);
    if (!delimiter) {
        printError(textf("langCliErrDelimiter", arguments.delimiter));
        return exitUsage;
    }
    const bool toStandardOutput = isStandardStream(arguments.output);
    OutputFormat format = toStandardOutput ? OutputFormat::csv : formatForPath(arguments.output);
    if (arguments.format) {
        const std::optional<OutputFormat> chosen = parseFormat(*arguments.format);
        if (!chosen) {
            printError(textf("langCliErrFormat", *arguments.format));
            return exitUsage;
        }
        format = *chosen;
    }
    const auto columnList = parseColumnList(arguments.columns);
    if (!columnList) {
        printError(columnList.error().description());
        return exitUsage;
    }
    // A workbook's bytes would only garble a terminal.
    if (toStandardOutput && format == OutputFormat::xlsx && isatty(STDOUT_FILENO) == 1) {
        printError(text("langCliErrWorkbookToTerminal"));
        return exitUsage;
    }
    std::size_t threads = 0;
    if (arguments.threads) {
        const std::optional<std::int64_t> value = parseNonNegative(*arguments.threads);
        if (!value || *value == 0) {
            printError(textf("langCliErrThreads", *arguments.threads));
            return exitUsage;
        }
        threads = static_cast<std::size_t>(*value);
    }
    if (!toStandardOutput && !isStandardStream(arguments.file) &&
        wouldOverwriteSource(arguments.file, arguments.output)) {
        printError(L("langDontOverwrite"));
        return exitFailure;
    }

    // Until the export begins, a signal ends the process at once: nothing is written yet.
    InterruptGuard interrupt;

    ExportOptions options;
    options.hasHeaderRow = !arguments.noHeader;
    options.anonymizer.consistentMapping = !arguments.noConsistent;
    options.anonymizer.keepSpecialCharacters = arguments.keepSpecial;
    options.format = format;
    options.delimiter = *delimiter;
    options.threads = threads;

    // A CSV file with its columns named is anonymised as it is read, never held whole.
    // "all" and "suggested" need the whole table first, and a pipe or a device (standard input
    // among them) is read once, whole: a file that turns out not to be UTF-8 is read a second
    // time.
    const auto kind = documentKindForPath(arguments.file);
    std::error_code notRegular;
    if (!isStandardStream(arguments.file) && kind && *kind == DocumentKind::csv && *sheet == 0 &&
        !columnList->all && !columnList->suggested &&
        std::filesystem::is_regular_file(arguments.file, notRegular))
        return anonymiseStreamed(arguments, *columnList, std::move(options), interrupt);
    // So is a worksheet exported into a workbook.
    if (!isStandardStream(arguments.file) && kind && *kind == DocumentKind::workbook &&
        format == OutputFormat::xlsx && !columnList->all && !columnList->suggested)
        return anonymiseSheetStreamed(arguments, *columnList, *sheet, std::move(options),
                                      interrupt);

    const auto interrupted = [&] {
        printError(L("langErrCancelled"));
        return interrupt.exitStatus();
    };
    ProgressDisplay display(stderr, progressWanted());
    auto document = loadReportingFailure(arguments.file, *sheet, display, threads);
    if (!document)
        return exitFailure;
    auto columns = resolveColumns(*columnList, document->table.columnCount());
    if (!columns) {
        printError(columns.error().description());
        return exitUsage;
    }
    if (columnList->suggested) {
        std::string letters;
        for (const ColumnSuggestion& suggestion :
             suggestColumns(document->table, !arguments.noHeader, currentYear())) {
            columns->push_back(suggestion.column);
            letters += (letters.empty() ? "" : ",") + suggestion.letters;
        }
        if (columns->empty()) {
            printError(text("langCliNoSuggestions"));
            return exitFailure;
        }
        printError(textf("langCliSuggestedColumns", letters));
    }
    if (columns->empty()) {  // "all" on a table without columns: nothing to anonymise
        printError(L("langTableEmpty"));
        return exitFailure;
    }

    options.columns.insert(columns->begin(), columns->end());
    options.sheetName = exportSheetName(document->sheetNames, document->sheetIndex);

    interrupt.stopJobOnInterrupt();
    auto finished = exportAnonymized(document->table, options,
                                     toStandardOutput ? scratchDestination() : arguments.output,
                                     display.stage(text("langCliWriting"), interrupt.stopToken()));
    display.finish();
    if (!finished) {
        if (isCancelled(finished.error()))
            return interrupted();
        printError(LF("langSaveFailed", finished.error().description()));
        return exitFailure;
    }
    // A signal after the job's last look at the stop: the file is complete, but no longer
    // wanted. Dropping it leaves nothing.
    if (interrupt.interrupted())
        return interrupted();
    return deliver(std::move(*finished), options.columns.size(), arguments.output);
}

}  // namespace sw::cli
