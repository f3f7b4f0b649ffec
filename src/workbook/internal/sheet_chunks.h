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

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/io/progress.h"
#include "core/table/data_table.h"
#include "workbook/sheet_parser.h"
#include "workbook/xlsx_error.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw::internal {

// Sheets from this size on are read in chunks; below it the threads cost more than they save.
inline constexpr std::uint64_t kChunkedReadFrom = std::uint64_t{4} << 20;
// About this much XML makes a chunk: enough to keep a thread busy for a millisecond, little
// enough that the chunks under way cost little memory.
inline constexpr std::size_t kSheetChunkBytes = std::size_t{256} << 10;

// Where the element `local` (compared by local name) starts at `at` in `xml`: `at` holds "<",
// then a name whose part after its last ":" is `local`, then white space, "/" or ">". Nothing
// when the bytes there are no such start, or when `xml` ends before that can be told.
enum class TagMatch { yes, no, cutShort };
[[nodiscard]] TagMatch startTagAt(std::string_view xml, std::size_t at,
                                  std::string_view local) noexcept;
// The same for an end tag "</name" followed by white space or ">".
[[nodiscard]] TagMatch endTagAt(std::string_view xml, std::size_t at,
                                std::string_view local) noexcept;

struct ChunkedReadOptions {
    std::size_t threads = 1;
    std::size_t chunkBytes = kSheetChunkBytes;
};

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
