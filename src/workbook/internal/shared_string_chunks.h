// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading a workbook's shared strings on several threads: the part is cut into chunks of whole
// `si` items as it inflates (see sheet_chunks.h for the rules that make the cuts safe), each
// chunk is parsed on its own thread, and the strings are appended in order. The result is the
// serial reader's; where that cannot be vouched for, the caller reads the part serially.

#include <cstdint>

#include "core/io/progress.h"
#include "workbook/internal/sheet_chunks.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw::internal {

// How a chunked read of the shared strings ended; `strings` holds them on `done`.
struct ChunkedStrings {
    enum class Outcome { done, readSerially, sourceFailed, cancelled };
    Outcome outcome = Outcome::readSerially;
    SharedStrings strings;
};

// Reads the shared-strings XML that `source` supplies (`sizeHint` bytes, about), as
// parseSharedStrings does. Checks `progress` for a stop between chunks; reports nothing.
[[nodiscard]] ChunkedStrings readSharedStringsInChunks(XmlSource& source, std::uint64_t sizeHint,
                                                       const ProgressCallback& progress,
                                                       const ChunkedReadOptions& options);

}  // namespace sw::internal
