#include "core/csv_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/file_io.h"
#include "core/internal/csv_format.h"
#include "core/internal/utf8.h"

namespace sw {

namespace {

using internal::appendQuotingCells;
using internal::holdsSpecial;
using internal::isContinuationByte;
using internal::kByteOrderMark;

// Output is formatted into one reused block and handed on in pieces of this size: fresh memory
// is slow to touch the first time, and a piece this large goes to the file without another copy.
constexpr std::size_t kPiece = std::size_t{1} << 20;
// Short cells are copied as 32-byte blocks that may run past their end; the block keeps this
// much room spare behind the worst-case size of a row.
constexpr std::size_t kSlack = 64;
constexpr std::size_t kProgressRows = 16384;
// Rows whose text is checked for UTF-8 in one piece.
constexpr std::size_t kBatchRows = 256;

CSVError writeFailed(std::optional<std::uint64_t> row) {
    return CSVError{CSVError::Kind::writeFailed, {}, row};
}

// True when every cell of the row is valid UTF-8. Checked cell by cell: a sequence split
// across two cells is invalid in both.
bool rowIsValidUTF8(const DataTable& table, std::size_t row) {
    if (internal::isASCII(table.rowText(row)))
        return true;
    for (std::size_t c = 0; c < table.rowLength(row); ++c)
        if (internal::firstInvalidUTF8(table.cell(row, c)) != std::string_view::npos)
            return false;
    return true;
}

// The first row in [from, to) with a cell that is not valid UTF-8; `to` when there is none.
std::size_t firstInvalidRow(const DataTable& table, std::size_t from, std::size_t to) {
    while (from < to && rowIsValidUTF8(table, from))
        ++from;
    return from;
}

constexpr std::size_t kCellsAtOnce = 32;

// Appends a row none of whose cells needs quoting. The cells lie back to back in the table;
// each is copied as one 32-byte block when it fits and the table's text reaches that far
// (`readEnd`): the block may write past the cell, but the next field overwrites that and the
// output keeps room to spare. `split` is set when a cell begins with a UTF-8 continuation byte.
char* appendPlainRow(char* out, const DataTable& table, std::size_t row, const char* readEnd,
                     char delimiter, bool& split) {
    const std::size_t length = table.rowLength(row);
    const char* from = table.rowText(row).data();
    // The sizes are fetched first: after a store through a char pointer the compiler has to
    // reload the table's arrays for every cell.
    std::uint32_t sizes[kCellsAtOnce];
    for (std::size_t first = 0; first < length; first += kCellsAtOnce) {
        const std::size_t count = std::min(kCellsAtOnce, length - first);
        for (std::size_t k = 0; k < count; ++k)
            sizes[k] = static_cast<std::uint32_t>(table.cell(row, first + k).size());
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t size = sizes[k];
            if (size <= 32 && static_cast<std::size_t>(readEnd - from) >= 32)
                std::memcpy(out, from, 32);
            else if (size > 0)
                std::memcpy(out, from, size);
            if (size > 0)
                split |= isContinuationByte(*from);
            out += size;
            from += size;
            *out++ = delimiter;
        }
    }
    if (length > 0)
        --out;  // no delimiter after the last field
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// Appends a row cell by cell, quoting the cells that need it.
char* appendQuotingRow(char* out, const DataTable& table, std::size_t row, char delimiter,
                       bool& split) {
    return appendQuotingCells(
        out, table.rowLength(row), [&](std::size_t c) { return table.cell(row, c); }, row == 0,
        delimiter, split);
}

// Feeds the whole output to `sink` in pieces; stops at the first failure of `sink`.
//
// Rows are taken in batches whose text, back to back in the table, is checked for UTF-8 in
// one piece. A valid batch can still hold an invalid cell only where a sequence is split
// between two cells, and such a split shows as a cell that begins with a continuation byte;
// either finding sends the batch through the exact row-by-row check for the row to report.
template <typename Sink>
auto writeRows(const DataTable& table, char delimiter, const ProgressCallback& progress,
               Sink&& sink) -> decltype(sink(std::string_view{})) {
    using Error = typename decltype(sink(std::string_view{}))::error_type;
    if (static_cast<unsigned char>(delimiter) >= 0x80)
        return std::unexpected(Error{writeFailed({})});
    const std::size_t rows = table.rowCount();
    // The end of the cell texts: blocks copied for short cells never read beyond it.
    const char* readEnd = nullptr;
    if (rows > 0) {
        const std::string_view last = table.rowText(rows - 1);
        readEnd = last.data() + last.size();
    }
    std::size_t capacity = kPiece + kPiece / 4;
    auto block = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(block.get(), kByteOrderMark.data(), kByteOrderMark.size());
    char* out = block.get() + kByteOrderMark.size();
    const auto filled = [&] { return static_cast<std::size_t>(out - block.get()); };
    const auto invalidRow = [&](std::size_t from, std::size_t to) {
        return std::unexpected(Error{writeFailed(firstInvalidRow(table, from, to))});
    };
    // Whether the text of rows [from, to) is valid UTF-8, looked at in runs of rows that lie
    // back to back (a row rewritten shorter in place leaves unused bytes beside it).
    const auto batchIsValid = [&](std::size_t from, std::size_t to) {
        const auto valid = [](const char* begin, const char* end) {
            const std::string_view run(begin, static_cast<std::size_t>(end - begin));
            return internal::firstInvalidUTF8(run) == std::string_view::npos;
        };
        const char* runBegin = table.rowText(from).data();
        const char* runEnd = runBegin;
        for (std::size_t r = from; r < to; ++r) {
            const std::string_view text = table.rowText(r);
            if (text.data() != runEnd) {
                if (!valid(runBegin, runEnd))
                    return false;
                runBegin = text.data();
            }
            runEnd = text.data() + text.size();
        }
        return valid(runBegin, runEnd);
    };
    for (std::size_t batch = 0; batch < rows;) {
        const std::size_t batchEnd = std::min(rows, batch + kBatchRows);
        if (!table.isKnownValidUTF8() && !batchIsValid(batch, batchEnd))
            return invalidRow(batch, batchEnd);
        for (std::size_t r = batch; r < batchEnd; ++r) {
            const std::size_t cells = table.rowLength(r);
            // Every byte doubled, two quotes and a delimiter per cell, CR LF.
            const std::size_t worst = 2 * table.rowText(r).size() + 3 * cells + 2 + kSlack;
            if (worst > capacity - filled()) {
                if (filled() > 0) {
                    if (auto written = sink(std::string_view(block.get(), filled())); !written)
                        return written;
                    out = block.get();
                }
                if (worst > capacity) {  // a row larger than a piece gets a block of its own
                    capacity = worst;
                    block = std::make_unique_for_overwrite<char[]>(capacity);
                    out = block.get();
                }
            }
            bool split = false;
            if (r > 0 && !holdsSpecial(table.rowText(r), delimiter))
                out = appendPlainRow(out, table, r, readEnd, delimiter, split);
            else
                out = appendQuotingRow(out, table, r, delimiter, split);
            if (split)
                return invalidRow(batch, r + 1);
            if (filled() >= kPiece) {
                if (auto written = sink(std::string_view(block.get(), filled())); !written)
                    return written;
                out = block.get();
            }
            if (progress && r % kProgressRows == kProgressRows - 1)
                progress(static_cast<double>(r + 1) / static_cast<double>(rows));
        }
        batch = batchEnd;
    }
    return sink(std::string_view(block.get(), filled()));
}

}  // namespace

bool needsQuoting(std::string_view cell, char delimiter) noexcept {
    return holdsSpecial(cell, delimiter);
}

std::expected<void, CSVWriteError> writeCSV(const DataTable& table, char delimiter,
                                            const std::filesystem::path& path,
                                            const ProgressCallback& progress) {
    auto writer = AtomicFileWriter::create(path);
    if (!writer)
        return std::unexpected(CSVWriteError{writer.error()});
    // The writer removes its temporary file when it is dropped before commit().
    auto written = writeRows(table, delimiter, progress,
                             [&](std::string_view bytes) -> std::expected<void, CSVWriteError> {
                                 if (auto ok = writer->write(bytes); !ok)
                                     return std::unexpected(CSVWriteError{ok.error()});
                                 return {};
                             });
    if (!written)
        return written;
    if (auto committed = writer->commit(); !committed)
        return std::unexpected(CSVWriteError{committed.error()});
    if (progress)
        progress(1.0);
    return {};
}

std::expected<void, CSVError> formatCSV(const DataTable& table, char delimiter,
                                        const std::function<void(std::string_view)>& consume) {
    return writeRows(table, delimiter, {},
                     [&](std::string_view bytes) -> std::expected<void, CSVError> {
                         consume(bytes);
                         return {};
                     });
}

std::expected<std::string, CSVError> csvText(const DataTable& table, char delimiter) {
    std::string out;
    auto written = formatCSV(table, delimiter, [&](std::string_view bytes) { out.append(bytes); });
    if (!written)
        return std::unexpected(written.error());
    return out;
}

}  // namespace sw
