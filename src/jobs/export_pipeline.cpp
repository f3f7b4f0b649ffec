// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/export_pipeline.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/csv/csv_row_writer.h"
#include "core/parallel/staged_pipeline.h"
#include "workbook/xlsx_writer.h"

namespace sw::exporting {

namespace {

// The batches under way hold about this much text in all, whatever the number of threads: with
// more threads each batch is smaller, so that an export's memory does not grow with the cores.
constexpr std::size_t kTextUnderWay = std::size_t{8} << 20;
// A batch holds at least this much text (below it, handing batches over costs more than
// spreading them gains) and at most this much.
constexpr std::size_t kMinBatchText = std::size_t{128} << 10;
constexpr std::size_t kMaxBatchText = std::size_t{1} << 20;
// And at most this many rows, so that progress is heard every so often even for short rows.
constexpr std::size_t kBatchRows = 16384;

// One batch of rows on its way through the pipeline.
struct Item {
    CSVBatchReader::Batch batch;      // the file source's
    SheetBatchReader::Batch sheet;    // the worksheet source's
    const DataTable* rows = nullptr;  // the rows to anonymise: rows [first, end) of this table
    std::size_t first = 0;
    std::size_t end = 0;
    std::uint64_t firstRow = 0;     // the index in the export of row `first`
    std::size_t blankTail = 0;      // rows at the end without text (see CSVBatchReader)
    std::uint64_t blankBefore = 0;  // rows without cells before the rows, not in the table
    // Made by the work stage:
    std::string csv;                     // the rows formatted as CSV
    std::size_t csvBlankFrom = 0;        // where in `csv` the blank tail begins
    std::vector<std::size_t> rowStarts;  // in `csv`, when it has to be checked for UTF-8
    std::optional<std::uint64_t> notUTF8Row;
    SheetPiece piece;  // or, for workbooks, the rows formatted and deflated
    std::optional<XLSXCellTooLong> tooLong;
    std::int64_t widest = 0;  // of the rows before the blank tail
};

// Formats the anonymised rows of an item as CSV as they come.
class CSVFormatting final : public AnonymizedRowSink {
  public:
    CSVFormatting(Item& item, char delimiter, bool check)
        : item_(item), delimiter_(delimiter), check_(check) {}
    bool acceptRow(std::size_t row, std::span<const std::string_view> cells) override {
        if (row == item_.end - item_.blankTail)
            item_.csvBlankFrom = item_.csv.size();
        if (check_)
            item_.rowStarts.push_back(item_.csv.size());
        const bool firstOfFile = item_.firstRow + (row - item_.first) == 0;
        appendCSVRow(item_.csv, cells, delimiter_, firstOfFile);
        return true;
    }

  private:
    Item& item_;
    char delimiter_;
    bool check_;
};

// Formats the anonymised rows of an item as worksheet rows as they come, up to its blank tail
// (a workbook keeps the cells' kinds: dates stay dates). Stops at a cell too long for a
// spreadsheet.
class SheetFormatting final : public AnonymizedRowSink {
  public:
    SheetFormatting(Item& item, SheetPieceWriter& writer) : item_(item), writer_(writer) {}
    bool acceptRow(std::size_t row, std::span<const std::string_view> cells) override {
        if (row >= item_.end - item_.blankTail)
            return true;
        if (const auto column = writer_.appendRow(cells, item_.rows->rowKinds(row))) {
            item_.tooLong = XLSXCellTooLong{item_.firstRow + (row - item_.first), *column};
            return false;
        }
        return true;
    }

  private:
    Item& item_;
    SheetPieceWriter& writer_;
};

// Where the items go, in order. Rows without text at the end of a batch are held back until a
// row with text follows: at the end of a file they are dropped, as the reader drops them.
class Output {
  public:
    virtual ~Output() = default;

    [[nodiscard]] std::expected<void, ExportError> write(const Item& item) {
        if (item.tooLong)
            return std::unexpected(ExportError{XLSXWriteError{*item.tooLong}});
        if (item.notUTF8Row)
            return std::unexpected(ExportError{
                CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, *item.notUTF8Row}}});
        // Rows without cells count as blank rows of no cells (for workbooks; the table they
        // belong to is as wide as its widest row, which counts alone for the width).
        held_.insert(held_.end(), static_cast<std::size_t>(item.blankBefore), std::size_t{0});
        const std::size_t count = item.end - item.first;
        const std::size_t textRows = count - item.blankTail;
        if (textRows > 0) {
            for (const std::size_t cells : held_) {
                if (auto written = writeBlank(cells); !written)
                    return written;
                widest_ = std::max(widest_, static_cast<std::int64_t>(cells));
            }
            rows_ += held_.size();
            held_.clear();
            if (auto written = writeText(item, textRows); !written)
                return written;
            widest_ = std::max(widest_, item.widest);
            rows_ += textRows;
        }
        for (std::size_t r = item.first + textRows; r < item.end; ++r)
            held_.push_back(item.rows->rowLength(r));
        return {};
    }
    [[nodiscard]] virtual std::expected<FinishedFile, ExportError> finish() = 0;
    // Whether the work stage formats the rows as CSV (else as pieces of a worksheet).
    [[nodiscard]] virtual bool takesCSV() const = 0;

    [[nodiscard]] std::int64_t widest() const noexcept { return widest_; }
    [[nodiscard]] std::uint64_t rows() const noexcept { return rows_; }

  private:
    // A row of `cells` empty cells.
    [[nodiscard]] virtual std::expected<void, ExportError> writeBlank(std::size_t cells) = 0;
    // The first `textRows` rows of the item.
    [[nodiscard]] virtual std::expected<void, ExportError> writeText(const Item& item,
                                                                     std::size_t textRows) = 0;

    std::vector<std::size_t> held_;
    std::int64_t widest_ = 0;
    std::uint64_t rows_ = 0;
};

// An Output over a row writer (CSVRowWriter, XLSXRowWriter) whose errors are ExportError causes.
template <typename Writer>
class WriterOutput : public Output {
  public:
    explicit WriterOutput(Writer writer) : writer_(std::move(writer)) {}

    std::expected<FinishedFile, ExportError> finish() override {
        auto finished = writer_.finishUnplaced();
        if (!finished)
            return std::unexpected(ExportError{std::move(finished.error())});
        return std::move(*finished);
    }

  protected:
    template <typename Error>
    static std::expected<void, ExportError> wrap(std::expected<void, Error> result) {
        if (!result)
            return std::unexpected(ExportError{std::move(result.error())});
        return {};
    }

    Writer writer_;
};

class CSVOutput final : public WriterOutput<CSVRowWriter> {
  public:
    CSVOutput(CSVRowWriter writer, char delimiter)
        : WriterOutput(std::move(writer)), delimiter_(delimiter) {}
    [[nodiscard]] bool takesCSV() const override { return true; }

  private:
    std::expected<void, ExportError> writeBlank(std::size_t cells) override {
        blank_.assign(cells > 1 ? cells - 1 : 0, delimiter_);
        blank_ += "\r\n";
        return wrap(writer_.appendFormatted(blank_, 1));
    }
    std::expected<void, ExportError> writeText(const Item& item, std::size_t textRows) override {
        return wrap(writer_.appendFormatted(std::string_view(item.csv).substr(0, item.csvBlankFrom),
                                            textRows));
    }

    char delimiter_;
    std::string blank_;
};

class XLSXOutput final : public WriterOutput<XLSXRowWriter> {
  public:
    using WriterOutput::WriterOutput;
    [[nodiscard]] bool takesCSV() const override { return false; }

  private:
    std::expected<void, ExportError> writeBlank(std::size_t cells) override {
        cells_.assign(cells, std::string_view());
        return wrap(writer_.appendRow(cells_));
    }
    std::expected<void, ExportError> writeText(const Item& item, std::size_t) override {
        return wrap(writer_.appendPiece(item.piece));
    }

    std::vector<std::string_view> cells_;
};

// The sorted column list the anonymizer takes.
std::vector<std::size_t> columnList(const ExportOptions& options) {
    std::vector<std::size_t> columns;
    for (const std::int64_t column : options.columns)
        if (column >= 0)
            columns.push_back(static_cast<std::size_t>(column));
    return columns;
}

std::expected<std::unique_ptr<Output>, ExportError> makeOutput(
    const ExportOptions& options, const std::filesystem::path& destination,
    bool cellsKnownValidUTF8) {
    if (options.format != OutputFormat::xlsx) {
        // Replacements of well-formed cells are well-formed: drawn ASCII or the value's own
        // characters.
        auto writer = CSVRowWriter::create(destination, options.delimiter, cellsKnownValidUTF8);
        if (!writer)
            return std::unexpected(ExportError{std::move(writer.error())});
        return std::make_unique<CSVOutput>(std::move(*writer), options.delimiter);
    }
    // The anonymised columns are text columns: a replacement made only of digits must not turn
    // into a number.
    auto writer = XLSXRowWriter::create(destination, options.sheetName, options.hasHeaderRow,
                                        options.columns);
    if (!writer)
        return std::unexpected(ExportError{std::move(writer.error())});
    return std::make_unique<XLSXOutput>(std::move(*writer));
}

// The last step of every export that ran to its end: the file completed, the bar full.
std::expected<PipelineOutcome, PipelineFailure> finishOutput(Output& output,
                                                             const ProgressCallback& progress) {
    auto done = output.finish();
    if (!done)
        return std::unexpected(PipelineFailure{std::move(done.error())});
    if (progress)
        progress(1.0);
    return PipelineOutcome{
        .rows = output.rows(), .columnCount = output.widest(), .file = std::move(*done)};
}

// The stages an export's items go through after their rows are known: anonymised and
// formatted on any thread, written in order.
class ExportRun {
  public:
    ExportRun(Anonymizer& anonymizer, const ExportOptions& options, Output& output,
              std::size_t threads, bool checkUTF8)
        : anonymizer_(anonymizer),
          options_(options),
          output_(output),
          columns_(columnList(options)),
          checkUTF8_(checkUTF8) {
        lanes_.reserve(threads);
        for (std::size_t t = 0; t < threads; ++t)
            lanes_.push_back(anonymizer.makeLane());
        if (!output.takesCSV()) {
            sheets_.reserve(threads);
            for (std::size_t t = 0; t < threads; ++t)
                sheets_.push_back(
                    std::make_unique<SheetPieceWriter>(options.hasHeaderRow, options.columns));
        }
    }

    void work(Item& item, std::size_t worker) {
        const DataTable& rows = *item.rows;
        item.widest = 0;
        for (std::size_t r = item.first; r < item.end - item.blankTail; ++r)
            item.widest = std::max(item.widest, static_cast<std::int64_t>(rows.rowLength(r)));
        const bool skipFirst = options_.hasHeaderRow && item.firstRow == 0 && item.first == 0;
        if (output_.takesCSV()) {
            item.csv.clear();
            item.rowStarts.clear();
            item.notUTF8Row.reset();
            item.csvBlankFrom = std::string::npos;
            CSVFormatting sink(item, options_.delimiter, checkUTF8_);
            (void)anonymizer_.anonymizeRowsInto(lanes_[worker], rows, item.first, item.end,
                                                columns_, skipFirst, sink);
            if (item.csvBlankFrom == std::string::npos)
                item.csvBlankFrom = item.csv.size();
            if (checkUTF8_) {
                if (const std::size_t bad = firstNonUTF8Byte(item.csv);
                    bad != std::string_view::npos) {
                    const auto after =
                        std::upper_bound(item.rowStarts.begin(), item.rowStarts.end(), bad);
                    item.notUTF8Row = item.firstRow + static_cast<std::uint64_t>(
                                                          after - item.rowStarts.begin() - 1);
                }
            }
            return;
        }
        // The sheet's rows are formatted and deflated here too: joining the pieces is all that
        // is left to the in-order stage.
        SheetPieceWriter& sheet = *sheets_[worker];
        sheet.begin(item.firstRow, item.piece);
        item.tooLong.reset();
        SheetFormatting sink(item, sheet);
        (void)anonymizer_.anonymizeRowsInto(lanes_[worker], rows, item.first, item.end, columns_,
                                            skipFirst, sink);
        sheet.finish();
    }

    bool consume(Item& item) {
        if (auto written = output_.write(item); !written) {
            failure_ = std::move(written.error());
            return false;
        }
        return true;
    }

    std::optional<ExportError>& failure() { return failure_; }

  private:
    Anonymizer& anonymizer_;
    const ExportOptions& options_;
    Output& output_;
    std::vector<std::size_t> columns_;
    bool checkUTF8_;
    std::vector<Anonymizer::Lane> lanes_;
    std::vector<std::unique_ptr<SheetPieceWriter>> sheets_;  // for workbooks, one per thread
    std::optional<ExportError> failure_;
};

std::size_t threadsFor(const ExportOptions& options) {
    return options.threads > 0 ? options.threads : availableCores();
}

// Items under way: one for a serial run; otherwise two per thread and a few more, so that no
// thread waits for the in-order stages.
std::size_t itemsFor(std::size_t threads) {
    return threads <= 1 ? 1 : 2 * threads + 2;
}

// The average text of a row (with one byte per cell for its separator), from rows spread over
// the table: the strings of a pool count as the texts they are, not as the few bytes that
// refer to them.
std::size_t textBytesPerRow(const DataTable& table) {
    const std::size_t rows = table.rowCount();
    if (rows == 0)
        return 1;
    const std::size_t step = std::max<std::size_t>(1, rows / 1024);
    std::uint64_t bytes = 0;
    std::uint64_t sampled = 0;
    for (std::size_t row = 0; row < rows; row += step, ++sampled)
        table.forEachCell(row,
                          [&](std::size_t, std::string_view text) { bytes += text.size() + 1; });
    return static_cast<std::size_t>(std::max<std::uint64_t>(1, bytes / sampled));
}

}  // namespace

std::size_t batchBytesFor(const ExportOptions& options) {
    return std::clamp(kTextUnderWay / itemsFor(threadsFor(options)), kMinBatchText, kMaxBatchText);
}

std::expected<PipelineOutcome, PipelineFailure> exportTable(
    Anonymizer& anonymizer, const DataTable& table, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress) {
    auto output = makeOutput(options, destination, table.isKnownValidUTF8());
    if (!output)
        return std::unexpected(PipelineFailure{std::move(output.error())});
    const std::size_t threads = threadsFor(options);
    ExportRun run(anonymizer, options, **output, threads, !table.isKnownValidUTF8());
    const std::size_t rows = table.rowCount();
    const std::size_t perItem =
        std::clamp<std::size_t>(batchBytesFor(options) / textBytesPerRow(table), 1, kBatchRows);
    std::size_t next = 0;
    std::atomic<bool> cancelled{false};  // set by produce and consume
    PipelineStages<Item> stages;
    stages.produce = [&](Item& item) {
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        if (next >= rows)
            return false;
        item.rows = &table;
        item.first = next;
        item.end = std::min(rows, next + perItem);
        item.firstRow = next;
        item.blankTail = 0;
        next = item.end;
        return true;
    };
    stages.work = [&](Item& item, std::size_t worker) { run.work(item, worker); };
    stages.consume = [&](Item& item) {
        if (!run.consume(item))
            return false;
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        // Writing the rest and syncing the file take the last part of the bar.
        if (progress)
            progress(0.9 * static_cast<double>(item.end) / static_cast<double>(rows));
        return true;
    };
    const bool finished = runPipeline(threads, itemsFor(threads), stages);
    if (run.failure())
        return std::unexpected(PipelineFailure{std::move(*run.failure())});
    if (cancelled || !finished)
        return std::unexpected(PipelineFailure{ExportError{Cancelled{}}});
    return finishOutput(**output, progress);
}

std::expected<PipelineOutcome, PipelineFailure> exportBatches(
    Anonymizer& anonymizer, CSVBatchReader& reader, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress) {
    auto output = makeOutput(options, destination, true);
    if (!output)
        return std::unexpected(PipelineFailure{std::move(output.error())});
    const std::size_t threads = threadsFor(options);
    ExportRun run(anonymizer, options, **output, threads, false);
    std::atomic<bool> cancelled{false};  // set by produce and consume
    bool restart = false;
    PipelineStages<Item> stages;
    stages.produce = [&](Item& item) {
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        return reader.read(item.batch);
    };
    stages.prepare = [&](Item& item, std::size_t) { reader.parse(item.batch); };
    stages.order = [&](Item& item) {
        if (!reader.stitch(item.batch)) {
            restart = true;
            return false;
        }
        item.rows = &item.batch.table;
        item.first = 0;
        item.end = item.batch.table.rowCount();
        item.firstRow = item.batch.firstRow;
        item.blankTail = item.batch.blankTail;
        return true;
    };
    stages.work = [&](Item& item, std::size_t worker) { run.work(item, worker); };
    stages.consume = [&](Item& item) {
        if (!run.consume(item))
            return false;
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        if (progress && reader.size() > 0)
            progress(0.9 * std::min(1.0, static_cast<double>(item.batch.endOffset) /
                                             static_cast<double>(reader.size())));
        return true;
    };
    const bool finished = runPipeline(threads, itemsFor(threads), stages);
    if (run.failure())
        return std::unexpected(PipelineFailure{std::move(*run.failure())});
    if (restart)
        return std::unexpected(PipelineFailure{RestartAsWindows1252{}});
    if (reader.error())
        return std::unexpected(PipelineFailure{*reader.error()});
    if (cancelled || !finished)
        return std::unexpected(PipelineFailure{ExportError{Cancelled{}}});
    return finishOutput(**output, progress);
}

std::expected<PipelineOutcome, PipelineFailure> exportSheetBatches(
    Anonymizer& anonymizer, SheetBatchReader& reader, const ExportOptions& options,
    const std::filesystem::path& destination, const ProgressCallback& progress) {
    auto output = makeOutput(options, destination, false);
    if (!output)
        return std::unexpected(PipelineFailure{std::move(output.error())});
    const std::size_t threads = threadsFor(options);
    ExportRun run(anonymizer, options, **output, threads, true);
    std::atomic<bool> cancelled{false};  // set by produce and consume
    PipelineStages<Item> stages;
    stages.produce = [&](Item& item) {
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        return reader.read(item.sheet);
    };
    stages.prepare = [&](Item& item, std::size_t) { reader.parse(item.sheet); };
    stages.order = [&](Item& item) {
        if (!reader.place(item.sheet))
            return false;
        item.rows = &item.sheet.rows();
        item.first = 0;
        item.end = item.rows->rowCount();
        item.firstRow = item.sheet.firstRow();
        item.blankTail = 0;  // a chunk's last row holds a cell
        item.blankBefore = item.sheet.blankBefore();
        return true;
    };
    stages.work = [&](Item& item, std::size_t worker) {
        // As for a table (see exportAnonymized): a value too long for a cell is refused
        // whatever its replacement.
        item.tooLong.reset();
        for (std::size_t row = item.first; row < item.end && !item.tooLong; ++row) {
            // No cell holds more UTF-16 units than bytes: most rows need no closer look.
            if (reader.longestSharedString() <= kMaxXLSXCellLength &&
                item.rows->rowText(row).size() <= kMaxXLSXCellLength)
                continue;
            item.rows->forEachCell(row, [&](std::size_t column, std::string_view text) {
                if (!item.tooLong && isTooLongForACell(text))
                    item.tooLong = XLSXCellTooLong{item.firstRow + (row - item.first), column};
            });
        }
        if (!item.tooLong)
            run.work(item, worker);
    };
    stages.consume = [&](Item& item) {
        if (!run.consume(item))
            return false;
        if (progress.cancelled()) {
            cancelled = true;
            return false;
        }
        if (progress && reader.size() > 0)
            progress(0.9 * std::min(1.0, static_cast<double>(item.sheet.endOffset()) /
                                             static_cast<double>(reader.size())));
        return true;
    };
    const bool finished = runPipeline(threads, itemsFor(threads), stages);
    if (run.failure())
        return std::unexpected(PipelineFailure{std::move(*run.failure())});
    if (reader.error())
        return std::unexpected(PipelineFailure{*reader.error()});
    if (cancelled)
        return std::unexpected(PipelineFailure{ExportError{Cancelled{}}});
    if (reader.mustReadWhole() || !finished || !reader.finish())
        return std::unexpected(PipelineFailure{ReadSheetWhole{}});
    return finishOutput(**output, progress);
}

}  // namespace sw::exporting
