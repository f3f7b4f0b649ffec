// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading a worksheet on several threads: the sheet's XML is cut into chunks of whole rows as it
// inflates, each chunk is parsed on its own thread into a table of its rows, and the tables are
// put together in order. The result is the table the serial reader makes, cell for cell; where
// that cannot be vouched for, the read gives up and the caller reads the sheet serially.
//
// A chunk begins where a row element begins (`<row`, any prefix). It is parsed as the content
// of an element of its own, which is exactly what it is in the sheet when every chunk parses
// well-formed on its own and the rest of the sheet - the part before the first row and the
// part from the end of `sheetData` on - parses well-formed around a placeholder that stands
// directly in worksheet > sheetData. A cut in a wrong place (a `<row` inside a comment, CDATA
// section or processing instruction) leaves a chunk that does not parse, which ends the read
// here. A document with a DOCTYPE (its entities and default attributes would be unknown to
// the chunks), in an encoding other than UTF-8, with `row` or `c` elements outside
// `sheetData`, with a row continued in the next chunk or cells out of order, or whose rows
// carry no numbers while their cells do, is left to the serial reader, as is every failure
// (so that errors are reported with their place in the whole document) and every refusal.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "workbook/sheet_batches.h"
#include "workbook/sheet_parser.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw::internal {

// Sheets from this size on are read in chunks; below it the threads cost more than they save.
inline constexpr std::uint64_t kChunkedReadFrom = std::uint64_t{4} << 20;

// Where the element `local` (compared by local name) starts at `at` in `xml`: `at` holds "<",
// then a name whose part after its last ":" is `local`, then white space, "/" or ">". Nothing
// when the bytes there are no such start, or when `xml` ends before that can be told.
enum class TagMatch { yes, no, cutShort };
[[nodiscard]] TagMatch startTagAt(std::string_view xml, std::size_t at,
                                  std::string_view local) noexcept;
// The same for an end tag "</name" followed by white space or ">".
[[nodiscard]] TagMatch endTagAt(std::string_view xml, std::size_t at,
                                std::string_view local) noexcept;

// What a chunk's parse found besides its table: its rows in runs, its state for the next
// chunk, its counts, and whether it has to be left to the serial reader.
struct ChunkSummary {
    // Rows [tableRow, next run's tableRow) of the chunk's table are the sheet's rows from
    // `row` on (counted from the row before the chunk when `relative`).
    struct Run {
        std::size_t tableRow;
        std::int64_t row;
        bool relative;
    };
    std::vector<Run> runs;
    std::int64_t endRow = 0;  // the row of the chunk's last row element (see SheetEvents)
    bool endRelative = true;
    bool sawRelativeCell = false;
    std::int64_t maxColumn = -1;
    std::uint64_t cellsWithText = 0;
    std::uint64_t emptyCells = 0;
    std::uint64_t pooledCells = 0;
    std::uint64_t unreadableCells = 0;
    bool readSerially = false;
};

// One chunk on its way through a pipeline.
struct SheetChunk {
    std::string xml;
    std::uint64_t consumed = 0;  // the sheet's bytes up to the end of this chunk
    DataTableBuilder builder;    // makes `table`, which comes back to it once used
    DataTable table;             // the chunk's rows (see ChunkSummary::runs)
    ChunkSummary summary;
};

class ChunkSplitter;

// Where the repeated elements of a part stand, for cutting it into chunks: a chunk begins with
// `element`; the tail begins with the end tag of `parent`; the chunks stand directly in the
// elements of `path` (outermost first; an empty name ends it), outside of which no element
// named in `foreign` may stand.
struct PartShape {
    std::string_view element;
    std::string_view parent;
    std::array<std::string_view, 2> path;
    std::array<std::string_view, 2> foreign;
};
inline constexpr PartShape kWorksheetShape{
    "row", "sheetData", {"worksheet", "sheetData"}, {"row", "c"}};
inline constexpr PartShape kSharedStringsShape{"si", "sst", {"sst", ""}, {"si", ""}};

// The stages of a chunked read, for a pipeline: start(), then next() in order, one chunk at a
// time; the chunks parsed on any thread; after the last chunk, frameFits().
class PartChunker {
  public:
    enum class Step { chunk, end, readSerially, failed };

    PartChunker(XmlSource& source, std::size_t chunkBytes,
                const PartShape& shape = kWorksheetShape);
    ~PartChunker();
    PartChunker(const PartChunker&) = delete;
    PartChunker& operator=(const PartChunker&) = delete;

    // Reads the part before the first chunk: `chunk` when chunks may follow, `readSerially`
    // when the part is not one for chunks, `failed` when the source failed.
    [[nodiscard]] Step start();
    // Puts the next chunk into `xml` (whose buffer it takes over for its own): `end` after the
    // last one. `consumed` is then the part's bytes up to the end of this chunk.
    [[nodiscard]] Step next(std::string& xml, std::uint64_t& consumed);
    [[nodiscard]] Step next(SheetChunk& chunk) { return next(chunk.xml, chunk.consumed); }
    // Whether the parts around the chunks parse around them as they stand in the part.
    [[nodiscard]] bool frameFits() const;

  private:
    PartShape shape_;
    std::unique_ptr<ChunkSplitter> splitter_;
};

// What the stages of a chunked read learn on the way, set by produce and consume, which may run
// at the same time: the source failed, the part has to be read serially, or the read was
// stopped.
struct ChunkedReadFlags {
    std::atomic<bool> failed{false};
    std::atomic<bool> serially{false};
    std::atomic<bool> cancelled{false};

    // Notes what the chunker's `step` says; true when it gave a chunk to go on with.
    bool goOn(PartChunker::Step step) noexcept {
        switch (step) {
            case PartChunker::Step::chunk:
                return true;
            case PartChunker::Step::failed:
                failed = true;
                return false;
            case PartChunker::Step::readSerially:
                serially = true;
                return false;
            case PartChunker::Step::end:
                return false;
        }
        return false;
    }
};

// Parses a worksheet chunk's XML into its table and summary.
void parseSheetChunk(SheetChunk& chunk, const std::shared_ptr<const SharedStrings>& pool,
                     const CellFormats& formats);

// Places parsed chunks in order, checking what each chunk could not check alone: that its rows
// come after the rows before, and that the sheet stays within the limits. False where the
// serial reader has to decide.
class ChunkOrder {
  public:
    // Rows [begin, end) of a chunk's table are sheet rows from `firstRow` on, after
    // `blankBefore` rows without cells since the rows placed before.
    struct Placed {
        std::size_t begin;
        std::size_t end;
        std::int64_t firstRow;
        std::int64_t blankBefore;
    };

    explicit ChunkOrder(std::uint64_t maxCells);

    // Places the next chunk, whose table has `tableRows` rows; placed() then says where.
    [[nodiscard]] bool place(const ChunkSummary& chunk, std::size_t tableRows);
    [[nodiscard]] const std::vector<Placed>& placed() const noexcept { return placed_; }

    [[nodiscard]] std::int64_t lastRow() const noexcept { return lastRow_; }
    [[nodiscard]] std::int64_t maxColumn() const noexcept { return maxColumn_; }
    [[nodiscard]] std::uint64_t pooledCells() const noexcept { return pooledCells_; }
    [[nodiscard]] std::uint64_t unreadableCells() const noexcept { return unreadableCells_; }

  private:
    std::uint64_t maxCells_;
    std::vector<Placed> placed_;
    std::int64_t base_ = -1;  // the row of the last row element so far: before the first row
    std::int64_t lastRow_ = -1;
    std::int64_t maxColumn_ = -1;
    std::uint64_t emptyCells_ = 0;
    std::uint64_t pooledCells_ = 0;
    std::uint64_t unreadableCells_ = 0;
};

struct ChunkedReadOptions {
    std::size_t threads = 1;
    std::size_t chunkBytes = kSheetChunkBytes;
};

// The threads of a chunked read (at least 1), and the chunks under way at most: about 8 MiB
// of XML in all, whatever the number of threads.
[[nodiscard]] std::size_t threads(const ChunkedReadOptions& options) noexcept;
[[nodiscard]] std::size_t itemsUnderWay(const ChunkedReadOptions& options) noexcept;

// How a chunked read ended. `table` and `unreadableCells` hold the sheet on `done`; on
// `sourceFailed` the source keeps its error; `readSerially` means nothing was decided.
struct ChunkedSheet {
    enum class Outcome { done, readSerially, sourceFailed, cancelled };
    Outcome outcome = Outcome::readSerially;
    DataTable table;
    std::uint64_t unreadableCells = 0;
};

// Reads the worksheet XML that `source` supplies (`sizeHint` bytes, about), as readSheetTable
// does. Reports progress as the fraction of `sizeHint` put together, and checks `progress`
// for a stop between chunks. After anything but `done`, the source has been read in part.
[[nodiscard]] ChunkedSheet readSheetInChunks(XmlSource& source, std::uint64_t sizeHint,
                                             std::shared_ptr<const SharedStrings> sharedStrings,
                                             std::uint64_t maxCells, const CellFormats& formats,
                                             const ProgressCallback& progress,
                                             const ChunkedReadOptions& options);

}  // namespace sw::internal
