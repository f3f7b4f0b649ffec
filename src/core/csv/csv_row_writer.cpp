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
#include "core/table/move_bytes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sw {

namespace {

// Output is formatted into one reused block and written in pieces of this size.
constexpr std::size_t kPiece = std::size_t{1} << 20;
constexpr std::size_t kSlack = 64;

// True when `row` holds exactly `delimiters` delimiters and no double quote, CR or LF: then,
// with that many cells joined by delimiters, none of its cells needs quoting.
bool isPlainRow(std::string_view row, char delimiter, std::size_t delimiters) noexcept {
    const char* p = row.data();
    const std::size_t n = row.size();
    std::size_t i = 0;
    std::size_t seen = 0;
#if defined(__SSE2__)
    const __m128i d = _mm_set1_epi8(delimiter);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // Delimiters are counted per byte lane (a match is -1, subtracted) and summed every 255
    // blocks, before a lane can overflow; without a popcount instruction in the baseline.
    __m128i counts = _mm_setzero_si128();
    std::size_t blocks = 0;
    const auto sumCounts = [&] {
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        seen += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
        counts = _mm_setzero_si128();
    };
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i other = _mm_or_si128(
            _mm_cmpeq_epi8(v, quote), _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (_mm_movemask_epi8(other) != 0)
            return false;
        counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(v, d));
        if (++blocks % 255 == 0)
            sumCounts();
    }
    sumCounts();
#endif
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '"' || c == '\n' || c == '\r')
            return false;
        seen += c == delimiter ? 1 : 0;
    }
    return seen == delimiters;
}

CSVWriteError writeFailed(std::uint64_t row) {
    return CSVWriteError{CSVError{CSVError::Kind::writeFailed, {}, row}};
}

}  // namespace

struct CSVRowWriter::State {
    State(AtomicFileWriter writer, std::filesystem::path p, char d, bool valid)
        : file(std::move(writer)), path(std::move(p)), delimiter(d), knownValid(valid) {
        std::memcpy(block.get(), internal::kByteOrderMark.data(), internal::kByteOrderMark.size());
        filled = internal::kByteOrderMark.size();
    }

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
    std::size_t capacity = kPiece + kPiece / 4;
    std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t filled = 0;
    std::vector<std::size_t> rowStarts;  // offsets in `block` of the rows formatted into it
    std::uint64_t blockFirstRow = 0;     // the row that rowStarts[0] begins
    std::uint64_t rows = 0;
    std::optional<CSVWriteError> failure;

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
        blockFirstRow = rows;
        return {};
    }
};

std::expected<CSVRowWriter, CSVWriteError> CSVRowWriter::create(const std::filesystem::path& path,
                                                                char delimiter,
                                                                bool cellsKnownValidUTF8) {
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
CSVRowWriter::CSVRowWriter(CSVRowWriter&&) noexcept = default;
CSVRowWriter& CSVRowWriter::operator=(CSVRowWriter&&) noexcept = default;
CSVRowWriter::~CSVRowWriter() = default;

std::uint64_t CSVRowWriter::rowCount() const noexcept {
    return state_->rows;
}

std::expected<void, CSVWriteError> CSVRowWriter::appendRow(
    std::span<const std::string_view> cells) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    std::size_t bytes = 0;
    for (const std::string_view cell : cells)
        bytes += cell.size();
    // Every byte doubled, two quotes and a delimiter per cell, CR LF.
    const std::size_t worst = 2 * bytes + 3 * cells.size() + 2 + kSlack;
    if (worst > s.capacity - s.filled) {
        if (auto flushed = s.flush(); !flushed)
            return flushed;
        if (worst > s.capacity) {  // a row larger than a piece gets a block of its own
            s.capacity = worst;
            s.block = std::make_unique_for_overwrite<char[]>(worst);
        }
    }
    char* const start = s.block.get() + s.filled;
    s.rowStarts.push_back(s.filled);
    char* out = nullptr;
    // Most rows need no quoting: their cells are copied as they are and the row is checked as a
    // whole. The first row is always formatted cell by cell (see appendQuotingCells).
    if (s.rows > 0) {
        out = start;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                *out++ = s.delimiter;
            internal::moveBytes(out, cells[c].data(), cells[c].size());
            out += cells[c].size();
        }
        const std::size_t delimiters = cells.empty() ? 0 : cells.size() - 1;
        if (isPlainRow(std::string_view(start, static_cast<std::size_t>(out - start)), s.delimiter,
                       delimiters)) {
            *out++ = '\r';
            *out++ = '\n';
        } else {
            out = nullptr;
        }
    }
    if (out == nullptr) {
        bool split = false;  // the UTF-8 check of the whole block finds split sequences too
        out = internal::appendQuotingCells(
            start, cells.size(), [&](std::size_t c) { return cells[c]; }, s.rows == 0, s.delimiter,
            split);
    }
    s.filled = static_cast<std::size_t>(out - s.block.get());
    ++s.rows;
    if (s.filled >= kPiece)
        return s.flush();
    return {};
}

std::expected<FinishedFile, CSVWriteError> CSVRowWriter::finishUnplaced() {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (auto flushed = s.flush(); !flushed)
        return std::unexpected(flushed.error());
    if (!s.file) {
        s.failure = CSVWriteError{FileError{EBADF, s.path}};  // the writer is spent
        return FinishedFile{};
    }
    auto finished = s.file->finish();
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
    if (auto placed = finished->place(); !placed)
        return std::unexpected(CSVWriteError{placed.error()});
    return {};
}

}  // namespace sw
