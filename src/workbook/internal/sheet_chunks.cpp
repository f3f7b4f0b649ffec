// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/internal/sheet_chunks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/parallel/staged_pipeline.h"
#include "workbook/internal/sheet_events.h"
#include "workbook/xlsx_writer.h"

namespace sw::internal {

namespace {

bool isSpace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The name that starts at `from` in `xml`, up to white space, "/" or ">"; nothing when `xml`
// ends first.
std::optional<std::string_view> nameAt(std::string_view xml, std::size_t from) noexcept {
    std::size_t end = from;
    while (end < xml.size() && !isSpace(xml[end]) && xml[end] != '/' && xml[end] != '>')
        ++end;
    if (end == xml.size())
        return std::nullopt;
    return xml.substr(from, end - from);
}

TagMatch localNameIs(std::optional<std::string_view> name, std::string_view local) noexcept {
    if (!name)
        return TagMatch::cutShort;
    return !name->empty() && localName(*name) == local ? TagMatch::yes : TagMatch::no;
}

// Beyond this a piece of the sheet without a place to cut it (a head, a tail, a row of tens of
// megabytes) is left to the serial reader rather than held.
constexpr std::size_t kMaxHeld = std::size_t{64} << 20;
// Rows without cells between two rows with cells of a chunk are stored as empty rows up to this
// many; a longer gap starts a new run of rows.
constexpr std::int64_t kMaxGapRows = 64;
// A chunk may store this many empty cells (those before a cell in its row) per byte of its XML
// before it is left to the serial reader, which bounds the memory of the chunks under way.
constexpr std::uint64_t kMaxEmptyCellsPerByte = 2;
// The chunks under way hold about this much XML at most, whatever the number of threads.
constexpr std::size_t kXmlUnderWay = std::size_t{8} << 20;

// True when the head declares no encoding but UTF-8 (the chunks are parsed as UTF-8) and has
// no DOCTYPE (whose entities and default attributes the chunks would not know).
bool headAllowsChunks(std::string_view head) noexcept {
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    if (head.empty() || (head.front() != '<' && !isSpace(head.front())))
        return false;  // another byte order mark, or UTF-16 without one
    if (head.find("<!DOCTYPE") != std::string_view::npos)
        return false;
    if (!head.starts_with("<?xml"))
        return true;
    const std::string_view declaration = head.substr(0, head.find("?>"));
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return true;
    const std::size_t quote = declaration.find_first_of("\"'", at);
    if (quote == std::string_view::npos)
        return false;
    const std::size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string_view::npos)
        return false;
    const std::string_view name = declaration.substr(quote + 1, close - quote - 1);
    constexpr std::string_view kUTF8 = "utf-8";
    return name.size() == kUTF8.size() &&
           std::equal(name.begin(), name.end(), kUTF8.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

// Checks the sheet around the chunks: the head, a placeholder where the chunks go, and the
// tail must parse as a document in which the placeholder stands directly in worksheet >
// sheetData, with no row or cell outside it.
class FrameCheck final : public XmlHandler {
  public:
    FrameCheck(std::uint64_t placeholderAt, const PartShape& shape)
        : placeholderAt_(placeholderAt), shape_(shape) {}

    void startElement(std::string_view name, const XmlAttributes&) override {
        if (!placeholderSeen_ && bytesBefore() == placeholderAt_) {
            placeholderSeen_ = true;
            const std::size_t depth = shape_.path[1].empty() ? 1 : 2;
            inPlace_ = depth_ == depth && path_[0] == shape_.path[0] &&
                       (depth == 1 || path_[1] == shape_.path[1]);
        } else {
            note(name);
            if (depth_ < path_.size())
                path_[depth_] = localName(name);
        }
        ++depth_;
    }
    void endElement(std::string_view name) override {
        note(name);
        --depth_;
    }
    void characters(std::string_view) override {}

    [[nodiscard]] bool fits() const noexcept { return placeholderSeen_ && inPlace_ && !foreign_; }

  private:
    void note(std::string_view name) {
        const std::string_view local = localName(name);
        for (const std::string_view foreign : shape_.foreign)
            foreign_ = foreign_ || (!foreign.empty() && local == foreign);
    }

    std::uint64_t placeholderAt_;
    PartShape shape_;
    std::array<std::string, 2> path_;
    std::size_t depth_ = 0;
    bool placeholderSeen_ = false;
    bool inPlace_ = false;
    bool foreign_ = false;
};

// Places a chunk's cells into its own table as they come, like the serial reader's collector
// in its streaming form, in row runs. Leaves the chunk to the serial reader at anything
// unusual: cells out of order, a refusal in sight, a cell in a relative row after one whose row
// is known.
class ChunkCollector {
  public:
    ChunkCollector(DataTableBuilder& builder, ChunkSummary& summary, std::size_t xmlBytes)
        : builder_(builder),
          summary_(summary),
          maxEmptyCells_(std::max<std::uint64_t>(xmlBytes, 64) * kMaxEmptyCellsPerByte) {}

    bool add(CellPlace at, std::string_view text, CellKind kind) {
        if (!place(at))
            return false;
        builder_.appendCell(text, kind);
        ++openCells_;
        return true;
    }
    bool addPooled(CellPlace at, std::uint32_t index) {
        if (!place(at))
            return false;
        builder_.appendPooledCell(index);
        ++openCells_;
        ++summary_.pooledCells;
        return true;
    }
    void finish() {
        if (!summary_.runs.empty())
            builder_.endRow();
    }

  private:
    bool refuse() {
        summary_.readSerially = true;
        return false;
    }

    bool place(CellPlace at) {
        if (at.column >= static_cast<std::int64_t>(kMaxXLSXColumns) ||
            at.row >= static_cast<std::int64_t>(kMaxXLSXRows))
            return refuse();  // beyond the grid: the serial reader says so
        bool newRun = summary_.runs.empty();
        if (at.relative) {
            if (sawAbsolute_)
                return refuse();
        } else if (!sawAbsolute_) {
            sawAbsolute_ = true;
            newRun = true;
        }
        if (!newRun) {
            if (at.row < openRow_ || (at.row == openRow_ && at.column < openCells_))
                return refuse();  // out of order: the serial reader sorts
            if (at.row > openRow_ + kMaxGapRows) {
                newRun = true;
            } else if (at.row > openRow_) {
                builder_.endRow();
                for (std::int64_t gap = openRow_ + 1; gap < at.row; ++gap)
                    builder_.endRow();
                openRow_ = at.row;
                openCells_ = 0;
            }
        }
        if (newRun) {
            if (!summary_.runs.empty())
                builder_.endRow();
            summary_.runs.push_back({builder_.rowCount(), at.row, at.relative});
            openRow_ = at.row;
            openCells_ = 0;
        }
        summary_.emptyCells += static_cast<std::uint64_t>(at.column - openCells_);
        if (summary_.emptyCells > maxEmptyCells_)
            return refuse();
        for (; openCells_ < at.column; ++openCells_)
            builder_.endCell();
        ++summary_.cellsWithText;
        summary_.maxColumn = std::max(summary_.maxColumn, at.column);
        return true;
    }

    DataTableBuilder& builder_;
    ChunkSummary& summary_;
    std::uint64_t maxEmptyCells_;
    bool sawAbsolute_ = false;
    std::int64_t openRow_ = 0;
    std::int64_t openCells_ = 0;
};

// `base` + `offset` (> 0) as the serial reader counts rows on: lost past the largest number.
std::int64_t countedOn(std::int64_t base, std::int64_t offset) noexcept {
    if (base == kNowhere || (base > 0 && offset > std::numeric_limits<std::int64_t>::max() - base))
        return kNowhere;
    return base + offset;
}

// Puts the chunks' tables together in order into the sheet's table.
class Assembler {
  public:
    Assembler(std::shared_ptr<const SharedStrings> pool, std::uint64_t sizeHint,
              std::uint64_t maxCells)
        : pool_(std::move(pool)),
          sizeHint_(std::min(sizeHint, std::uint64_t{4} << 30)),
          order_(maxCells) {
        builder_.setPool(pool_);
        if (sizeHint_ > 0) {
            // As the serial reader reserves: address space, touched as the table fills.
            const std::uint64_t cells = std::min(sizeHint_ / 24, maxCells);
            builder_.reserve(0, static_cast<std::size_t>(cells),
                             static_cast<std::size_t>(std::min(sizeHint_ / 256, cells)));
        }
    }

    [[nodiscard]] bool add(const SheetChunk& chunk) {
        if (!order_.place(chunk.summary, chunk.table.rowCount()))
            return false;
        reserveText(chunk.table.byteSize(), chunk.consumed);
        for (const ChunkOrder::Placed& run : order_.placed()) {
            for (std::int64_t gap = 0; gap < run.blankBefore; ++gap)
                builder_.endRow();
            builder_.appendRows(chunk.table, run.begin, run.end);
        }
        return true;
    }

    [[nodiscard]] std::uint64_t unreadableCells() const noexcept {
        return order_.unreadableCells();
    }

    [[nodiscard]] DataTable finish() {
        if (order_.lastRow() < 0)
            return DataTable();
        builder_.setMinimumRowLength(static_cast<std::size_t>(order_.maxColumn()) + 1);
        DataTable table = builder_.build();
        if (usesFewOf(order_.pooledCells(), pool_.get()))
            return withCopiedTexts(table);
        return table;
    }

  private:
    // Room for the whole sheet's text, projected from the text per XML byte so far, so that
    // the table's text is not copied as it grows (a copy at the end would need twice its
    // memory). The projection leaves a fifth more room, which the table keeps (see
    // DataTableBuilder::build): the first chunks need not be like the rest.
    void reserveText(std::size_t needed, std::uint64_t consumed) {
        const std::uint64_t used = builder_.byteCount();
        if (used + needed <= reservedBytes_)
            return;
        std::uint64_t target = std::max<std::uint64_t>(std::uint64_t{1} << 20, used * 2);
        if (consumed > 0 && sizeHint_ > consumed) {
            const double projected = static_cast<double>(used + needed) *
                                     static_cast<double>(sizeHint_) / static_cast<double>(consumed);
            target =
                std::max(used + used / 4,
                         static_cast<std::uint64_t>(std::min(projected * 1.2, double{1ULL << 40})));
        }
        target = std::max(target, used + needed);
        builder_.reserve(static_cast<std::size_t>(target), 0, 0);
        reservedBytes_ = target;
    }

    std::shared_ptr<const SharedStrings> pool_;
    std::uint64_t sizeHint_;
    ChunkOrder order_;
    DataTableBuilder builder_;
    std::uint64_t reservedBytes_ = 0;
};

}  // namespace

// Cuts the XML of `source` into the head (before the first row), chunks of whole rows (each
// beginning with a row's start tag) and the tail (from the last end tag of sheetData on).
class ChunkSplitter {
  public:
    enum class Step { chunk, end, readSerially, failed };

    ChunkSplitter(XmlSource& source, std::size_t chunkBytes, std::string_view element,
                  std::string_view parent)
        : source_(source),
          chunkBytes_(std::max<std::size_t>(chunkBytes, 1)),
          element_(element),
          parent_(parent) {}

    // Reads up to the start of the first row.
    Step head() {
        std::size_t searched = 0;
        for (;;) {
            for (std::size_t at = buffer_.find('<', searched); at != std::string::npos;
                 at = buffer_.find('<', at + 1)) {
                const TagMatch match = startTagAt(buffer_, at, element_);
                if (match == TagMatch::cutShort)
                    break;
                if (match == TagMatch::yes) {
                    head_.assign(buffer_, 0, at);
                    buffer_.erase(0, at);
                    consumed_ = at;
                    return Step::chunk;
                }
                searched = at + 1;
            }
            if (ended_ || buffer_.size() >= kMaxHeld)
                return Step::readSerially;  // no rows at all, or none in sight
            if (!fill(buffer_.size() + std::min<std::size_t>(chunkBytes_, 64 << 10)))
                return Step::failed;
        }
    }

    // Puts the next chunk into `chunk` (whose buffer it takes over for its own). `end` once the
    // tail is reached.
    Step next(std::string& chunk) {
        if (finished_)
            return Step::end;
        if (!fill(chunkBytes_))
            return Step::failed;
        for (;;) {
            if (ended_) {
                const std::size_t tail = lastEndTag();
                if (tail == std::string::npos || tail == 0)
                    return Step::readSerially;
                tail_.assign(buffer_, tail);
                buffer_.resize(tail);
                chunk.swap(buffer_);
                buffer_.clear();
                consumed_ += chunk.size();
                finished_ = true;
                return Step::chunk;
            }
            if (const std::size_t cut = lastRowStart(); cut != std::string::npos) {
                chunk.swap(buffer_);
                buffer_.assign(chunk, cut);
                chunk.resize(cut);
                consumed_ += cut;
                return Step::chunk;
            }
            if (buffer_.size() >= kMaxHeld)
                return Step::readSerially;
            if (!fill(buffer_.size() + chunkBytes_))
                return Step::failed;
        }
    }

    [[nodiscard]] std::string_view headBytes() const noexcept { return head_; }
    [[nodiscard]] std::string_view tailBytes() const noexcept { return tail_; }
    // The bytes handed out so far, head and chunks.
    [[nodiscard]] std::uint64_t consumed() const noexcept { return consumed_; }

  private:
    // Reads until the buffer holds `size` bytes or the source has ended. False when the
    // source failed.
    bool fill(std::size_t size) {
        while (!ended_ && buffer_.size() < size) {
            const std::size_t had = buffer_.size();
            // GCC 12 passes the grown capacity to the callback: the size asked for is the size.
            buffer_.resize_and_overwrite(size, [size](char*, std::size_t) { return size; });
            const std::optional<std::size_t> count = source_.read(buffer_.data() + had, size - had);
            buffer_.resize(had + count.value_or(0));
            if (!count)
                return false;
            ended_ = *count == 0;
        }
        return true;
    }

    // The start of the last row in the buffer, after its first byte.
    [[nodiscard]] std::size_t lastRowStart() const noexcept {
        const std::string_view xml = buffer_;
        for (std::size_t at = xml.size(); at > 1;) {
            const void* found = memrchr(xml.data() + 1, '<', at - 1);
            if (found == nullptr)
                break;
            at = static_cast<std::size_t>(static_cast<const char*>(found) - xml.data());
            if (startTagAt(xml, at, element_) == TagMatch::yes)
                return at;
        }
        return std::string::npos;
    }

    // The start of the last end tag of sheetData in the buffer.
    [[nodiscard]] std::size_t lastEndTag() const noexcept {
        const std::string_view xml = buffer_;
        for (std::size_t at = xml.size(); at > 0;) {
            const void* found = memrchr(xml.data(), '<', at);
            if (found == nullptr)
                break;
            at = static_cast<std::size_t>(static_cast<const char*>(found) - xml.data());
            if (endTagAt(xml, at, parent_) == TagMatch::yes)
                return at;
        }
        return std::string::npos;
    }

    XmlSource& source_;
    std::size_t chunkBytes_;
    std::string_view element_;
    std::string_view parent_;
    std::string buffer_;
    std::string head_;
    std::string tail_;
    std::uint64_t consumed_ = 0;
    bool ended_ = false;
    bool finished_ = false;
};

void parseSheetChunk(SheetChunk& chunk, const std::shared_ptr<const SharedStrings>& pool,
                     const CellFormats& formats) {
    chunk.summary = ChunkSummary{};
    chunk.builder.keepRoom();  // the table comes back through recycle()
    chunk.builder.setPool(pool);
    ChunkCollector collector(chunk.builder, chunk.summary, chunk.xml.size());
    SheetEvents<ChunkCollector> events(*pool, formats, collector,
                                       SheetEvents<ChunkCollector>::Start::relativeRows);
    // The chunk stands where sheetData's content does: two levels deep, the wrapper one.
    const std::array<std::string_view, 3> pieces{"<sheetData>", chunk.xml, "</sheetData>"};
    const auto parsed = parseXmlPieces(pieces, events, {}, 1);
    if (!parsed || events.stopped())
        chunk.summary.readSerially = true;
    collector.finish();
    chunk.summary.endRow = events.currentRow();
    chunk.summary.endRelative = events.rowIsRelative();
    chunk.summary.sawRelativeCell = events.sawRelativeCell();
    chunk.summary.unreadableCells = events.unreadableCells();
    chunk.table = chunk.builder.build();
}

ChunkOrder::ChunkOrder(std::uint64_t maxCells) : maxCells_(maxCells) {}

bool ChunkOrder::place(const ChunkSummary& chunk, std::size_t tableRows) {
    placed_.clear();
    if (chunk.readSerially)
        return false;
    // Rows counted on from a row before the chunk that is not a plain row of the sheet: the
    // serial reader would drop or refuse their cells.
    if (chunk.sawRelativeCell && base_ < -1)
        return false;
    for (std::size_t i = 0; i < chunk.runs.size(); ++i) {
        const ChunkSummary::Run& run = chunk.runs[i];
        const std::size_t end = i + 1 < chunk.runs.size() ? chunk.runs[i + 1].tableRow : tableRows;
        const std::int64_t first = run.relative ? countedOn(base_, run.row) : run.row;
        const auto rows = static_cast<std::int64_t>(end - run.tableRow);
        if (first <= lastRow_ ||
            first + rows > static_cast<std::int64_t>(kMaxXLSXRows))  // first >= 0 here
            return false;
        placed_.push_back({run.tableRow, end, first, first - lastRow_ - 1});
        lastRow_ = first + rows - 1;
    }
    maxColumn_ = std::max(maxColumn_, chunk.maxColumn);
    emptyCells_ += chunk.emptyCells;
    pooledCells_ += chunk.pooledCells;
    unreadableCells_ += chunk.unreadableCells;
    if (lastRow_ >= 0) {
        const auto rows = static_cast<std::uint64_t>(lastRow_) + 1;
        const auto columns = static_cast<std::uint64_t>(maxColumn_) + 1;
        if (rows > maxCells_ / columns || columns > kMaxXLSXColumns)
            return false;
    }
    // Only beyond the allowance may the ratio refuse: the serial reader tells.
    if (emptyCells_ > kEmptyCellAllowance)
        return false;
    base_ = chunk.endRelative ? countedOn(base_, chunk.endRow) : chunk.endRow;
    return true;
}

PartChunker::PartChunker(XmlSource& source, std::size_t chunkBytes, const PartShape& shape)
    : shape_(shape),
      splitter_(std::make_unique<ChunkSplitter>(source, chunkBytes, shape.element, shape.parent)) {}

PartChunker::~PartChunker() = default;

PartChunker::Step PartChunker::start() {
    const ChunkSplitter::Step step = splitter_->head();
    if (step == ChunkSplitter::Step::failed)
        return Step::failed;
    if (step != ChunkSplitter::Step::chunk || !headAllowsChunks(splitter_->headBytes()))
        return Step::readSerially;
    return Step::chunk;
}

PartChunker::Step PartChunker::next(std::string& xml, std::uint64_t& consumed) {
    switch (splitter_->next(xml)) {
        case ChunkSplitter::Step::chunk:
            consumed = splitter_->consumed();
            return Step::chunk;
        case ChunkSplitter::Step::failed:
            return Step::failed;
        case ChunkSplitter::Step::readSerially:
            return Step::readSerially;
        case ChunkSplitter::Step::end:
            break;
    }
    return Step::end;
}

bool PartChunker::frameFits() const {
    FrameCheck frame(splitter_->headBytes().size(), shape_);
    const std::array<std::string_view, 3> pieces{splitter_->headBytes(), "<placeholder/>",
                                                 splitter_->tailBytes()};
    return parseXmlPieces(pieces, frame, {}).has_value() && frame.fits();
}

TagMatch startTagAt(std::string_view xml, std::size_t at, std::string_view local) noexcept {
    if (at >= xml.size() || xml[at] != '<')
        return TagMatch::no;
    if (at + 1 < xml.size() && (xml[at + 1] == '/' || xml[at + 1] == '!' || xml[at + 1] == '?'))
        return TagMatch::no;
    return localNameIs(nameAt(xml, at + 1), local);
}

TagMatch endTagAt(std::string_view xml, std::size_t at, std::string_view local) noexcept {
    if (at >= xml.size() || xml[at] != '<')
        return TagMatch::no;
    if (at + 1 >= xml.size())
        return TagMatch::cutShort;
    if (xml[at + 1] != '/')
        return TagMatch::no;
    return localNameIs(nameAt(xml, at + 2), local);
}

ChunkedSheet readSheetInChunks(XmlSource& source, std::uint64_t sizeHint,
                               std::shared_ptr<const SharedStrings> sharedStrings,
                               std::uint64_t maxCells, const CellFormats& formats,
                               const ProgressCallback& progress,
                               const ChunkedReadOptions& options) {
    using Outcome = ChunkedSheet::Outcome;
    const auto ended = [](Outcome outcome) {
        ChunkedSheet sheet;
        sheet.outcome = outcome;
        return sheet;
    };
    PartChunker chunker(source, options.chunkBytes);
    switch (chunker.start()) {
        case PartChunker::Step::failed:
            return ended(Outcome::sourceFailed);
        case PartChunker::Step::chunk:
            break;
        default:
            return {};
    }

    Assembler assembler(sharedStrings, sizeHint, maxCells);
    ChunkedReadFlags flags;
    PipelineStages<SheetChunk> stages;
    stages.produce = [&](SheetChunk& chunk) {
        if (progress.cancelled()) {
            flags.cancelled = true;
            return false;
        }
        return flags.goOn(chunker.next(chunk));
    };
    stages.work = [&](SheetChunk& chunk, std::size_t) {
        parseSheetChunk(chunk, sharedStrings, formats);
    };
    stages.consume = [&](SheetChunk& chunk) {
        const bool added = assembler.add(chunk);
        chunk.builder.recycle(std::move(chunk.table));
        if (!added) {
            flags.serially = true;
            return false;
        }
        if (progress.cancelled()) {  // no report after a stop
            flags.cancelled = true;
            return false;
        }
        if (progress && sizeHint > 0)
            progress(
                std::min(1.0, static_cast<double>(chunk.consumed) / static_cast<double>(sizeHint)));
        return true;
    };
    const bool finished = runPipeline(threads(options), itemsUnderWay(options), stages);
    if (flags.failed)
        return ended(Outcome::sourceFailed);
    if (flags.cancelled)
        return ended(Outcome::cancelled);
    if (flags.serially || !finished || !chunker.frameFits())
        return {};
    ChunkedSheet sheet = ended(Outcome::done);
    sheet.table = assembler.finish();
    sheet.unreadableCells = assembler.unreadableCells();
    return sheet;
}

std::size_t threads(const ChunkedReadOptions& options) noexcept {
    return std::max<std::size_t>(options.threads, 1);
}

std::size_t itemsUnderWay(const ChunkedReadOptions& options) noexcept {
    return std::clamp<std::size_t>(kXmlUnderWay / std::max<std::size_t>(options.chunkBytes, 1), 2,
                                   2 * threads(options) + 2);
}

}  // namespace sw::internal
