// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_row_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/internal/csv_format.h"
#include "core/internal/utf8.h"
#include "core/io/file_io.h"

namespace sw {

namespace {

// Output is formatted into one reused block and written in pieces of this size.
constexpr std::size_t kPiece = std::size_t{1} << 20;
// Added to each row's bound before the room check, so this many bytes stay free behind the longest
// row formatCSVRow can produce.
constexpr std::size_t kSlack = 64;

// `row` counts from 0 over the whole output, not within the current block.
CSVWriteError writeFailed(std::uint64_t row) {
    return CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, row}};
}

}  // namespace

void appendCSVRow(std::string& out, std::span<const std::string_view> cells, char delimiter,
                  bool firstRow) {
    internal::appendCSVRow(out, cells, delimiter, firstRow);
}

std::size_t firstNonUTF8Byte(std::string_view bytes) noexcept {
    return internal::firstInvalidUTF8(bytes);
}

// What the writer holds between calls. block[0, filled) is output not yet handed on. Once a file
// writer has failed or finished, `file` is empty and so is `consume`, so each public step that
// writes must test `failure` before it reaches flush().
struct CSVRowWriter::State {
    State(AtomicFileWriter writer, std::filesystem::path p, char d, bool valid)
        : file(std::move(writer)), path(std::move(p)), delimiter(d), knownValid(valid) {
        // The mark counts as filled bytes, so it leaves with the first flush and the first row
        // starts behind it.
        std::memcpy(block.get(), internal::kByteOrderMark.data(), internal::kByteOrderMark.size());
        filled = internal::kByteOrderMark.size();
    }

    // Nobody vouches for the cells here, so flush() checks each block before `consume` sees it.
    State(std::function<void(std::string_view)> c, char d)
        : consume(std::move(c)), delimiter(d), knownValid(false) {
        std::memcpy(block.get(), internal::kByteOrderMark.data(), internal::kByteOrderMark.size());
        filled = internal::kByteOrderMark.size();
    }

    std::optional<AtomicFileWriter> file;           // dropped (with its temporary file) on failure
    std::function<void(std::string_view)> consume;  // instead of a file
    std::filesystem::path path;
    char delimiter;
    bool knownValid;  // the cells need no UTF-8 check
    // Declared before `block`, whose initialiser reads it. Between calls `filled` is below kPiece,
    // so a row bounded by the spare quarter (262144 bytes) fits without an early flush.
    std::size_t capacity = kPiece + kPiece / 4;
    std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t filled = 0;
    std::vector<std::size_t> rowStarts;  // offsets in `block` of the rows formatted into it
    std::uint64_t blockFirstRow = 0;     // the row that rowStarts[0] begins
    std::uint64_t rows = 0;
    std::optional<CSVWriteError> failure;

    // Dropping the file here and keeping a copy of the error makes later calls return the same
    // failure without touching the output.
    std::unexpected<CSVWriteError> fail(CSVWriteError error) {
        file.reset();
        failure = error;
        return std::unexpected(std::move(error));
    }

    // Checks the block and hands it to the file. Cells are valid UTF-8 exactly when the block
    // is: delimiters, quotes and line ends are ASCII and separate the cells, so they can
    // neither complete nor break a sequence of a cell.
    std::expected<void, CSVWriteError> flush() {
        const std::string_view piece(block.get(), filled);
        if (const std::size_t bad =
                knownValid ? std::string_view::npos : internal::firstInvalidUTF8(piece);
            bad != std::string_view::npos) {
            // Finds the last row that starts at or before the bad byte: with starts 3, 40, 90 and
            // a bad byte at 50, `after` points to 90 and the index is 1. The max keeps the index
            // from going below 0.
            const auto after = std::upper_bound(rowStarts.begin(), rowStarts.end(), bad);
            const auto index = static_cast<std::uint64_t>(
                std::max<std::ptrdiff_t>(after - rowStarts.begin(), 1) - 1);
            return fail(writeFailed(blockFirstRow + index));
        }
        if (!file)
            consume(piece);
        else if (auto written = file->write(piece); !written)
            return fail(CSVWriteError{written.error()});
        filled = 0;
        rowStarts.clear();
        // `rows` already counts the rows just handed on, so it is the number of the next row to be
        // formatted.
        blockFirstRow = rows;
        return {};
    }
};

std::expected<CSVRowWriter, CSVWriteError> CSVRowWriter::create(const std::filesystem::path& path,
                                                                char delimiter,
                                                                bool cellsKnownValidUTF8) {
    // Tested before the file is created, so a refused delimiter leaves nothing behind. The cast
    // matters where char is signed. flush() relies on ASCII delimiters to check a whole block at
    // once.
    if (static_cast<unsigned char>(delimiter) >= 0x80)
        return std::unexpected(CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, {}}});
    auto file = AtomicFileWriter::create(path);
    if (!file)
        return std::unexpected(CSVWriteError{file.error()});
    return CSVRowWriter(
        std::make_unique<State>(std::move(*file), path, delimiter, cellsKnownValidUTF8));
}

std::expected<CSVRowWriter, CSVWriteError> CSVRowWriter::create(
    std::function<void(std::string_view)> consume, char delimiter) {
    if (static_cast<unsigned char>(delimiter) >= 0x80)
        return std::unexpected(CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, {}}});
    return CSVRowWriter(std::make_unique<State>(std::move(consume), delimiter));
}

CSVRowWriter::CSVRowWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
// The moves and the destructor are defined here because State is incomplete in the header. A
// moved-from writer has no state and may only be destroyed or assigned to.
CSVRowWriter::CSVRowWriter(CSVRowWriter&&) noexcept = default;
CSVRowWriter& CSVRowWriter::operator=(CSVRowWriter&&) noexcept = default;
CSVRowWriter::~CSVRowWriter() = default;

// Includes rows still waiting in the block.
std::uint64_t CSVRowWriter::rowCount() const noexcept {
    return state_->rows;
}

std::expected<void, CSVWriteError> CSVRowWriter::appendRow(
    std::span<const std::string_view> cells) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    const std::size_t worst = internal::formattedCSVRowBound(cells) + kSlack;
    // With 1000000 of 1310720 bytes filled, a bound of 400000 forces a flush but no new block. The
    // flush has to come first, since replacing the block discards its contents. An enlarged block
    // is kept for later rows.
    if (worst > s.capacity - s.filled) {
        if (auto flushed = s.flush(); !flushed)
            return flushed;
        if (worst > s.capacity) {  // a row larger than a piece gets a block of its own
            s.capacity = worst;
            s.block = std::make_unique_for_overwrite<char[]>(worst);
        }
    }
    // Recorded after the possible flush above, which clears the list.
    s.rowStarts.push_back(s.filled);
    char* const out =
        internal::formatCSVRow(s.block.get() + s.filled, cells, s.delimiter, s.rows == 0);
    s.filled = static_cast<std::size_t>(out - s.block.get());
    // Counted only after formatting, which uses `rows == 0` to recognise the first row, and before
    // the flush below, which takes its next row number from it.
    ++s.rows;
    if (s.filled >= kPiece)
        return s.flush();
    return {};
}

std::expected<void, CSVWriteError> CSVRowWriter::appendFormatted(std::string_view bytes,
                                                                 std::uint64_t rows) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    // Emptying the block first keeps the output in row order, as `bytes` go straight out without
    // passing through it.
    if (auto flushed = s.flush(); !flushed)  // what came before, the byte-order mark at least
        return flushed;
    if (!s.file) {
        s.consume(bytes);
    } else if (auto written = s.file->write(bytes); !written) {
        return s.fail(CSVWriteError{written.error()});
    }
    s.rows += rows;
    // flush() set this to the count before the batch. After 5 single rows and a batch of 100, the
    // next row is number 105, and errors must name it so.
    s.blockFirstRow = s.rows;
    return {};
}

std::expected<FinishedFile, CSVWriteError> CSVRowWriter::finishUnplaced() {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    // Runs even when no row was appended, so an empty output still gets its byte-order mark.
    if (auto flushed = s.flush(); !flushed)
        return std::unexpected(flushed.error());
    if (!s.file) {
        s.failure = CSVWriteError{FileError{EBADF, s.path}};  // the writer is spent
        return FinishedFile{};
    }
    auto finished = s.file->finish();
    // Released before the result is examined, so success and failure both leave the writer without
    // a file.
    s.file.reset();
    if (!finished) {
        s.failure = CSVWriteError{finished.error()};
        return std::unexpected(*s.failure);
    }
    s.failure = CSVWriteError{FileError{EBADF, s.path}};  // the writer is spent
    return std::move(*finished);
}

std::expected<void, CSVWriteError> CSVRowWriter::finish() {
    auto finished = finishUnplaced();
    if (!finished)
        return std::unexpected(std::move(finished.error()));
    // A failure to place the file is returned but not stored; later calls report the EBADF that
    // finishUnplaced() left.
    if (auto placed = finished->place(); !placed)
        return std::unexpected(CSVWriteError{placed.error()});
    return {};
}

}  // namespace sw
