#include "core/csv_writer.h"

#include "core/file_io.h"
#include "core/internal/utf8.h"

namespace sw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

CSVError writeFailed(std::optional<std::uint64_t> row) {
    return CSVError{CSVError::Kind::writeFailed, {}, row};
}

bool rowIsValidUTF8(const DataTable& table, std::size_t row) {
    if (internal::isASCII(table.rowText(row)))
        return true;
    // Checked cell by cell: a sequence split across two cells is invalid in both.
    for (std::size_t c = 0; c < table.rowLength(row); ++c)
        if (internal::firstInvalidUTF8(table.cell(row, c)) != std::string_view::npos)
            return false;
    return true;
}

// Appends row `row` as one line, CR LF included.
void appendRow(std::string& line, const DataTable& table, std::size_t row, char delimiter) {
    const std::size_t length = table.rowLength(row);
    for (std::size_t c = 0; c < length; ++c) {
        if (c > 0)
            line.push_back(delimiter);
        const std::string_view cell = table.cell(row, c);
        // A reader drops one U+FEFF after the byte-order mark; quoting keeps a first cell
        // that begins with one intact.
        const bool keepMark = row == 0 && c == 0 && cell.starts_with(kByteOrderMark);
        if (!keepMark && !needsQuoting(cell, delimiter)) {
            line.append(cell);
            continue;
        }
        line.push_back('"');
        for (const char ch : cell) {
            if (ch == '"')
                line.push_back('"');
            line.push_back(ch);
        }
        line.push_back('"');
    }
    line.append("\r\n");
}

// Feeds the whole output to `sink` in pieces; stops at the first failure of `sink`.
template <typename Sink>
auto writeRows(const DataTable& table, char delimiter, const ProgressCallback& progress,
               Sink&& sink) -> decltype(sink(std::string_view{}, std::uint64_t{})) {
    using Error = typename decltype(sink(std::string_view{}, std::uint64_t{}))::error_type;
    if (static_cast<unsigned char>(delimiter) >= 0x80)
        return std::unexpected(Error{writeFailed({})});
    std::string chunk(kByteOrderMark);
    constexpr std::size_t kChunk = 256 * 1024;
    constexpr std::size_t kProgressRows = 16384;
    const std::size_t rows = table.rowCount();
    for (std::size_t r = 0; r < rows; ++r) {
        if (!rowIsValidUTF8(table, r))
            return std::unexpected(Error{writeFailed(r)});
        appendRow(chunk, table, r, delimiter);
        if (chunk.size() >= kChunk) {
            if (auto written = sink(chunk, r); !written)
                return written;
            chunk.clear();
        }
        if (progress && r % kProgressRows == kProgressRows - 1)
            progress(static_cast<double>(r + 1) / static_cast<double>(rows));
    }
    return sink(chunk, rows);
}

}  // namespace

bool needsQuoting(std::string_view cell, char delimiter) noexcept {
    for (const char c : cell)
        if (c == delimiter || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

std::expected<void, CSVWriteError> writeCSV(const DataTable& table, char delimiter,
                                            const std::filesystem::path& path,
                                            const ProgressCallback& progress) {
    auto writer = AtomicFileWriter::create(path);
    if (!writer)
        return std::unexpected(CSVWriteError{writer.error()});
    // The writer removes its temporary file when it is dropped before commit().
    auto written =
        writeRows(table, delimiter, progress,
                  [&](std::string_view bytes, std::uint64_t) -> std::expected<void, CSVWriteError> {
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

std::expected<std::string, CSVError> csvText(const DataTable& table, char delimiter) {
    std::string out;
    auto written =
        writeRows(table, delimiter, {},
                  [&](std::string_view bytes, std::uint64_t) -> std::expected<void, CSVError> {
                      out.append(bytes);
                      return {};
                  });
    if (!written)
        return std::unexpected(written.error());
    return out;
}

}  // namespace sw
