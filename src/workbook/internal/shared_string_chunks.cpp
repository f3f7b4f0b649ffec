// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/internal/shared_string_chunks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "core/parallel/staged_pipeline.h"
#include "workbook/internal/shared_strings_events.h"

namespace sw::internal {

namespace {

// One chunk of items on its way through the pipeline.
struct StringsChunk {
    std::string xml;
    std::uint64_t consumed = 0;  // the part's bytes up to the end of this chunk
    SharedStrings strings;
    bool failed = false;  // the chunk does not parse (or breaks a limit) on its own
};

void parseStringsChunk(StringsChunk& chunk) {
    SharedStringsEvents events;
    // The chunk stands where sst's content does: one level deep, as the wrapper.
    const std::array<std::string_view, 3> pieces{"<sst>", chunk.xml, "</sst>"};
    chunk.failed = !parseXmlPieces(pieces, events, {}).has_value();
    chunk.strings = std::move(events.strings);
}

}  // namespace

ChunkedStrings readSharedStringsInChunks(XmlSource& source, std::uint64_t sizeHint,
                                         const ProgressCallback& progress,
                                         const ChunkedReadOptions& options) {
    using Outcome = ChunkedStrings::Outcome;
    ChunkedStrings result;
    PartChunker chunker(source, options.chunkBytes, kSharedStringsShape);
    switch (chunker.start()) {
        case PartChunker::Step::failed:
            result.outcome = Outcome::sourceFailed;
            return result;
        case PartChunker::Step::chunk:
            break;
        default:
            return result;
    }
    // As the serial reader reserves: address space, touched as the strings come.
    const std::uint64_t size = std::min(sizeHint, std::uint64_t{4} << 30);
    result.strings.reserve(static_cast<std::size_t>(size), static_cast<std::size_t>(size / 16));
    std::uint64_t textBytes = 0;
    ChunkedReadFlags flags;
    PipelineStages<StringsChunk> stages;
    stages.produce = [&](StringsChunk& chunk) {
        if (progress.cancelled()) {
            flags.cancelled = true;
            return false;
        }
        return flags.goOn(chunker.next(chunk.xml, chunk.consumed));
    };
    stages.work = [](StringsChunk& chunk, std::size_t) { parseStringsChunk(chunk); };
    stages.consume = [&](StringsChunk& chunk) {
        if (chunk.failed || progress.cancelled()) {
            (chunk.failed ? flags.serially : flags.cancelled) = true;
            return false;
        }
        for (std::size_t i = 0; i < chunk.strings.size(); ++i) {
            result.strings.append(chunk.strings[i]);
            textBytes += chunk.strings[i].size();
        }
        // The serial reader's bounds, by the bytes read so far: only the serial reader can say
        // where they were broken.
        if (result.strings.size() > chunk.consumed / 5 + 1 || textBytes > chunk.consumed) {
            flags.serially = true;
            return false;
        }
        return true;
    };
    const bool finished = runPipeline(threads(options), itemsUnderWay(options), stages);
    if (flags.failed) {
        result.outcome = Outcome::sourceFailed;
    } else if (flags.cancelled) {
        result.outcome = Outcome::cancelled;
    } else if (!flags.serially && finished && chunker.frameFits()) {
        result.outcome = Outcome::done;
        return result;
    }
    result.strings = SharedStrings();
    return result;
}

}  // namespace sw::internal
