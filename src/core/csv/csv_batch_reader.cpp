// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_batch_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/csv/csv_reader.h"
#include "core/internal/csv_parse.h"
#include "core/internal/utf8.h"
#include "core/io/file_io.h"

namespace sw {

namespace {

constexpr std::string_view kUTF8Mark = "\xEF\xBB\xBF";

// Where a batch may end: after the last LF of bytes[from, size), or after a CR that is not
// followed by LF. A CR at the very end is no place to cut unless the file ends there (the LF
// may follow). 0 when there is none.
std::size_t lastCut(std::string_view bytes, std::size_t from, bool atEnd) {
    for (std::size_t p = bytes.size(); p > from; --p) {
        const char c = bytes[p - 1];
        if (c == '\n' || (c == '\r' && (p < bytes.size() || atEnd)))
            return p;
    }
    return 0;
}

// The end of the first record of `text` (the first CR or LF outside double quotes), or npos.
std::size_t firstRecordEnd(std::string_view text) {
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == '\r' || c == '\n'))
            return i;
    }
    return std::string_view::npos;
}

// Rows at the end of `table` without any non-empty cell.
std::size_t blankRowsAtEnd(const DataTable& table) {
    std::size_t blank = 0;
    while (blank < table.rowCount() && table.rowText(table.rowCount() - 1 - blank).empty())
        ++blank;
    return blank;
}

}  // namespace

struct CSVBatchReader::State {
    std::filesystem::path path;
    int fd = -1;
    struct stat info {};  // as the file was opened
    std::uint64_t size = 0;
    std::uint64_t handedOut = 0;  // bytes of the file in batches so far
    bool windows1252 = false;
    std::size_t batchBytes = 0;
    char delimiter = ',';
    std::string carry;   // read but not handed out yet
    bool atEnd = false;  // nothing more to read from the file
    bool done = false;   // the last batch is handed out
    std::optional<CSVReadError> error;
    // A UTF-16 file, decoded whole: batches are cut from `decoded` from `decodedAt` on.
    bool wholeText = false;
    std::string decoded;
    std::size_t decodedAt = 0;
    // In order: the record that spans batches, while it is open, and the rows so far.
    DataTableBuilder stitch;
    bool stitchOpen = false;
    std::uint64_t rows = 0;

    ~State() {
        if (fd >= 0)
            ::close(fd);
    }

    // At the end of a regular file: false, with the error, when it is not the file that was
    // opened any more (its size, its modification time, or the file at its name changed). What
    // was read may then be half of one state and half of another.
    bool unchanged() {
        if (!S_ISREG(info.st_mode) || unchangedSince(fd, info, path))
            return true;
        error = CSVReadError{FileError{0, path, FileError::Kind::changedWhileRead}};
        return false;
    }

    // Reads up to `count` more bytes onto `into`; false on a read error.
    bool readMore(std::string& into, std::size_t count) {
        const std::size_t at = into.size();
        std::size_t got = 0;
        int code = 0;
        into.resize_and_overwrite(at + count, [&](char* data, std::size_t) {
            while (got < count) {
                const ssize_t n = ::read(fd, data + at + got, count - got);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    code = errno;
                    break;
                }
                if (n == 0) {
                    atEnd = true;
                    break;
                }
                got += static_cast<std::size_t>(n);
            }
            return at + got;
        });
        if (code != 0) {
            error = CSVReadError{FileError{code, path}};
            return false;
        }
        return true;
    }

    // Parses text[from, end) into the stitch builder, continuing its open record when
    // `inQuotes`; returns where the parse ended.
    internal::ParseEnd stitchFrom(std::string_view text, std::size_t from, bool inQuotes) {
        return internal::parseInto<false>(stitch, text.data(), from, text.size(), delimiter, {},
                                          inQuotes);
    }
};

CSVBatchReader::CSVBatchReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
CSVBatchReader::CSVBatchReader(CSVBatchReader&&) noexcept = default;
CSVBatchReader& CSVBatchReader::operator=(CSVBatchReader&&) noexcept = default;
CSVBatchReader::~CSVBatchReader() = default;

std::expected<CSVBatchReader, CSVReadError> CSVBatchReader::open(const std::filesystem::path& path,
                                                                 bool windows1252,
                                                                 std::size_t batchBytes) {
    auto state = std::make_unique<State>();
    State& s = *state;
    s.path = path;
    s.windows1252 = windows1252;
    s.batchBytes = std::max<std::size_t>(batchBytes, 1);
    const auto fail = [&](int code) {
        return std::unexpected(CSVReadError{FileError{code, path}});
    };
    s.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (s.fd < 0)
        return fail(errno);
    if (::fstat(s.fd, &s.info) != 0)
        return fail(errno);
    if (S_ISDIR(s.info.st_mode))
        return fail(EISDIR);
    if (S_ISREG(s.info.st_mode) && s.info.st_size > 0)
        s.size = static_cast<std::uint64_t>(s.info.st_size);
#if defined(POSIX_FADV_SEQUENTIAL)
    ::posix_fadvise(s.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif

    // The first bytes tell a file that holds no text (see looksLikeBinary), and six of them
    // UTF-16 and one or two UTF-8 marks apart.
    while (s.carry.size() < kBinarySniffBytes && !s.atEnd)
        if (!s.readMore(s.carry, kBinarySniffBytes - s.carry.size()))
            return std::unexpected(*s.error);
    if (looksLikeBinary(s.carry))
        return std::unexpected(CSVReadError{CSVError{CSVError::Kind::notText, {}, {}}});
    if (s.carry.size() >= 2 && ((s.carry[0] == '\xFF' && s.carry[1] == '\xFE') ||
                                (s.carry[0] == '\xFE' && s.carry[1] == '\xFF'))) {
        while (!s.atEnd)
            if (!s.readMore(s.carry, std::size_t{1} << 20))
                return std::unexpected(*s.error);
        if (!s.unchanged())
            return std::unexpected(*s.error);
        auto decoded = internal::decodeCSVBytes(std::move(s.carry));
        if (!decoded)
            return std::unexpected(CSVReadError{decoded.error()});
        s.wholeText = true;
        s.windows1252 = false;  // the decoded text is UTF-8
        s.decoded = std::move(decoded->text);
        s.decodedAt = decoded->start;
        s.carry.clear();
        s.delimiter = detectDelimiter(std::string_view(s.decoded).substr(s.decodedAt));
        return CSVBatchReader(std::move(state));
    }
    std::size_t marks = 0;
    for (int mark = 0; mark < (windows1252 ? 1 : 2); ++mark)
        if (std::string_view(s.carry).substr(marks).starts_with(kUTF8Mark))
            marks += kUTF8Mark.size();
    s.carry.erase(0, marks);
    s.handedOut = marks;
    // The delimiter comes from the first record (only ASCII decides it, so the raw bytes give
    // what their decoded text gives).
    while (firstRecordEnd(s.carry) == std::string_view::npos && !s.atEnd)
        if (!s.readMore(s.carry, std::max(s.carry.size(), s.batchBytes)))
            return std::unexpected(*s.error);
    s.delimiter = detectDelimiter(s.carry);
    return CSVBatchReader(std::move(state));
}

char CSVBatchReader::delimiter() const noexcept {
    return state_->delimiter;
}

std::uint64_t CSVBatchReader::size() const noexcept {
    return state_->size;
}

bool CSVBatchReader::windows1252() const noexcept {
    return state_->windows1252;
}

const std::optional<CSVReadError>& CSVBatchReader::error() const noexcept {
    return state_->error;
}

bool CSVBatchReader::read(Batch& batch) {
    State& s = *state_;
    if (s.done || s.error)
        return false;
    batch.bytes.clear();
    batch.notUTF8 = batch.open = false;
    batch.openFrom = 0;
    if (s.wholeText) {
        const std::string_view rest = std::string_view(s.decoded).substr(s.decodedAt);
        std::size_t cut = rest.size();
        if (rest.size() > s.batchBytes) {
            const std::size_t next = rest.find_first_of("\r\n", s.batchBytes - 1);
            if (next != std::string_view::npos) {
                cut = next + 1;
                if (rest[next] == '\r' && cut < rest.size() && rest[cut] == '\n')
                    ++cut;
            }
        }
        batch.bytes.assign(rest.substr(0, cut));
        s.decodedAt += cut;
        batch.last = s.decodedAt == s.decoded.size();
    } else {
        batch.bytes.assign(s.carry);
        s.carry.clear();
        std::size_t want = s.batchBytes;
        std::size_t searched = 0;
        std::size_t cut = 0;
        for (;;) {
            if (batch.bytes.size() < want && !s.atEnd &&
                !s.readMore(batch.bytes, want - batch.bytes.size()))
                return false;
            // What was read ahead on opening may hold more than a batch.
            if (batch.bytes.size() > want &&
                (cut = lastCut(std::string_view(batch.bytes).substr(0, want), 0, false)) > 0)
                break;
            if (s.atEnd) {
                if (!s.unchanged())
                    return false;
                cut = batch.bytes.size();
                break;
            }
            cut = lastCut(batch.bytes, searched, false);
            if (cut > 0)
                break;
            // A record longer than a batch: the batch grows until it holds a line end.
            searched = batch.bytes.size() == 0 ? 0 : batch.bytes.size() - 1;
            want = std::max(want * 2, batch.bytes.size() + 1);
        }
        s.carry.assign(batch.bytes, cut);
        batch.bytes.resize(cut);
        batch.last = s.atEnd && s.carry.empty();
    }
    s.handedOut += batch.bytes.size();
    batch.endOffset = s.handedOut;
    s.done = batch.last;
    return true;
}

void CSVBatchReader::parse(Batch& batch) const {
    const State& s = *state_;
    std::string_view text = batch.bytes;
    batch.notUTF8 = batch.open = false;
    if (s.windows1252) {
        batch.text.clear();
        internal::appendWindows1252(batch.text, text);
        text = batch.text;
    } else if (internal::firstInvalidUTF8(text) != std::string_view::npos) {
        batch.notUTF8 = true;
        return;
    }
    DataTableBuilder& builder = batch.builder;
    builder.keepRoom();
    builder.recycle(std::move(batch.table));
    builder.reserve(text.size(), 0, 0);
    const internal::ParseEnd end =
        internal::parseInto<false>(builder, text.data(), 0, text.size(), s.delimiter, {}, false);
    if (batch.last) {
        internal::closeOpenRow(builder);
    } else if (end.inQuotes || !builder.openCell().empty() || builder.openRowLength() > 0) {
        // The last record goes on in the next batch: stitch() parses it in order.
        batch.open = true;
        batch.openFrom = end.recordStart;
        builder.truncateRows(builder.rowCount());
    }
    builder.markKnownValidUTF8();  // checked, or decoded from Windows-1252
    batch.table = builder.build();
}

bool CSVBatchReader::stitch(Batch& batch) {
    State& s = *state_;
    if (batch.notUTF8)
        return false;
    const std::string_view text = s.windows1252 ? std::string_view(batch.text) : batch.bytes;
    const auto stitched = [&] {
        s.stitch.markKnownValidUTF8();
        batch.builder.recycle(std::move(batch.table));
        batch.table = s.stitch.build();
    };
    if (s.stitchOpen) {
        // The batch's own parse began in the wrong place: a record of the batch before is still
        // open. Parse the whole batch on from there, here, in order.
        const internal::ParseEnd end = s.stitchFrom(text, 0, true);
        if (batch.last) {
            internal::closeOpenRow(s.stitch);
            s.stitchOpen = false;
            stitched();
        } else if (end.inQuotes || !s.stitch.openCell().empty() || s.stitch.openRowLength() > 0) {
            if (end.recordStart == 0) {
                // The same record is still open: the batch completes no row.
                batch.builder.recycle(std::move(batch.table));
            } else {
                // Rows were completed, and a record that began in this batch is open now.
                s.stitch.truncateRows(s.stitch.rowCount());
                stitched();
                s.stitchFrom(text, end.recordStart, false);
            }
        } else {
            s.stitchOpen = false;
            stitched();
        }
    } else if (batch.open) {
        s.stitchFrom(text, batch.openFrom, false);
        s.stitchOpen = true;
    }
    batch.firstRow = s.rows;
    s.rows += batch.table.rowCount();
    batch.blankTail = blankRowsAtEnd(batch.table);
    return true;
}

}  // namespace sw
