// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_file_writer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cerrno>
#include <new>
#include <optional>
#include <utility>

#include "workbook/internal/zip_format.h"
#include "workbook/zip_writer.h"

namespace sw {

namespace {

using namespace internal::zip;

constexpr std::uint64_t kMaxFieldValue = kZip64Value - 1;  // 0xFFFFFFFF itself means ZIP64
constexpr std::uint32_t kMaxEntries = kZip64Count - 1;
// Deflated output is handed to the file in pieces of this size.
constexpr std::size_t kOutputPiece = std::size_t{256} << 10;
// zlib's fastest level: a worksheet is large and repetitive, so it still shrinks about tenfold,
// and the stream keeps up with the rows being formatted.
constexpr int kStreamLevel = 1;

ZipError tooLarge() {
    return ZipError{ZipError::Kind::zip64NotSupported};
}

}  // namespace

struct ZipFileWriter::State {
    State(AtomicFileWriter f, std::uint16_t time, std::uint16_t date)
        : file(std::move(f)), dosTime(time), dosDate(date) {}
    ~State() {
        if (streaming)
            deflateEnd(&stream);
        if (compressor)
            libdeflate_free_compressor(compressor);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::optional<AtomicFileWriter> file;  // dropped (with its temporary file) on failure
    std::uint16_t dosTime;
    std::uint16_t dosDate;
    std::string central;
    std::uint32_t entryCount = 0;
    std::optional<Error> failure;
    libdeflate_compressor* compressor = nullptr;

    // The streamed entry.
    bool streaming = false;
    z_stream stream{};
    std::string name;
    std::uint64_t headerOffset = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::string out;

    std::unexpected<Error> fail(Error error) {
        file.reset();
        failure = error;
        return std::unexpected(std::move(error));
    }
    std::expected<void, Error> write(std::string_view bytes) {
        if (auto written = file->write(bytes); !written)
            return fail(Error{written.error()});
        if (file->size() > kMaxFieldValue)  // the central directory's offset must fit its field
            return fail(Error{tooLarge()});
        return {};
    }
    bool roomForEntry(std::string_view entryName) const {
        return entryCount < kMaxEntries && entryName.size() <= 0xFFFF &&
               central.size() + kCentralHeaderSize + entryName.size() <= kMaxFieldValue;
    }
    std::expected<void, Error> writeLocalHeader(const EntryFields& fields,
                                                std::string_view entryName) {
        char header[kLocalHeaderSize];
        putLocalHeader(header, fields, entryName.size());
        if (auto written = write(std::string_view(header, kLocalHeaderSize)); !written)
            return written;
        return write(entryName);
    }
    // Runs deflate over the input set in `stream` with `flush`, writing what comes out.
    std::expected<void, Error> deflateInput(int flush) {
        for (;;) {
            out.resize(kOutputPiece);
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            const int result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR)
                return fail(Error{FileError{EIO, {}}});
            const std::size_t produced = out.size() - stream.avail_out;
            if (produced > 0)
                if (auto written = write(std::string_view(out.data(), produced)); !written)
                    return written;
            if (flush == Z_FINISH ? result == Z_STREAM_END
                                  : stream.avail_in == 0 && stream.avail_out > 0)
                return {};
        }
    }
};

std::expected<ZipFileWriter, ZipFileWriter::Error> ZipFileWriter::create(
    const std::filesystem::path& destination, std::chrono::system_clock::time_point timestamp) {
    auto file = AtomicFileWriter::create(destination);
    if (!file)
        return std::unexpected(Error{file.error()});
    const ZipWriter clock(timestamp);  // the DOS time and date of every entry
    return ZipFileWriter(
        std::make_unique<State>(std::move(*file), clock.dosTime(), clock.dosDate()));
}

ZipFileWriter::ZipFileWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipFileWriter::ZipFileWriter(ZipFileWriter&&) noexcept = default;
ZipFileWriter& ZipFileWriter::operator=(ZipFileWriter&&) noexcept = default;
ZipFileWriter::~ZipFileWriter() = default;

std::expected<void, ZipFileWriter::Error> ZipFileWriter::addEntry(std::string_view name,
                                                                  std::string_view data) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (!s.roomForEntry(name) || data.size() > kMaxFieldValue)
        return s.fail(Error{tooLarge()});
    if (!s.compressor) {
        s.compressor = libdeflate_alloc_compressor(ZipWriter::kCompressionLevel);
        if (!s.compressor)
            throw std::bad_alloc();
    }
    EntryFields fields{kMethodStored,
                       zipCrc32(data),
                       static_cast<std::uint32_t>(data.size()),
                       static_cast<std::uint32_t>(data.size()),
                       s.dosTime,
                       s.dosDate};
    // Deflated only when that is smaller, as ZipWriter does (tiny entries are always stored).
    std::string packed;
    constexpr std::size_t kStoreAtMost = 64;
    if (data.size() > kStoreAtMost) {
        packed.resize(data.size() - 1);
        const std::size_t size = libdeflate_deflate_compress(s.compressor, data.data(), data.size(),
                                                             packed.data(), packed.size());
        if (size != 0) {
            packed.resize(size);
            fields.method = kMethodDeflated;
            fields.packedSize = static_cast<std::uint32_t>(size);
        }
    }
    const auto offset = s.file->size();
    if (auto written = s.writeLocalHeader(fields, name); !written)
        return written;
    if (auto written = s.write(fields.method == kMethodDeflated ? packed : data); !written)
        return written;
    appendCentralHeader(s.central, fields, name, static_cast<std::uint32_t>(offset));
    ++s.entryCount;
    return {};
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::beginEntry(std::string_view name) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (!s.roomForEntry(name))
        return s.fail(Error{tooLarge()});
    if (deflateInit2(&s.stream, kStreamLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    s.streaming = true;
    s.name = name;
    s.headerOffset = s.file->size();
    s.size = 0;
    s.crc = 0;
    // Sizes and CRC are filled in by endEntry.
    return s.writeLocalHeader(EntryFields{kMethodDeflated, 0, 0, 0, s.dosTime, s.dosDate}, name);
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::appendToEntry(std::string_view data) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    s.size += data.size();
    if (s.size > kMaxFieldValue)
        return s.fail(Error{tooLarge()});
    s.crc = static_cast<std::uint32_t>(libdeflate_crc32(s.crc, data.data(), data.size()));
    s.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    s.stream.avail_in = static_cast<uInt>(data.size());
    return s.deflateInput(Z_NO_FLUSH);
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::endEntry() {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    s.stream.next_in = nullptr;
    s.stream.avail_in = 0;
    if (auto finished = s.deflateInput(Z_FINISH); !finished)
        return finished;
    const std::uint64_t packed = s.stream.total_out;
    deflateEnd(&s.stream);
    s.streaming = false;
    const EntryFields fields{kMethodDeflated,
                             s.crc,
                             static_cast<std::uint32_t>(packed),
                             static_cast<std::uint32_t>(s.size),
                             s.dosTime,
                             s.dosDate};
    char header[kLocalHeaderSize];
    putLocalHeader(header, fields, s.name.size());
    if (auto patched = s.file->overwrite(s.headerOffset, std::string_view(header, sizeof header));
        !patched)
        return s.fail(Error{patched.error()});
    appendCentralHeader(s.central, fields, s.name, static_cast<std::uint32_t>(s.headerOffset));
    ++s.entryCount;
    return {};
}

std::expected<FinishedFile, ZipFileWriter::Error> ZipFileWriter::finishUnplaced() {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    const auto directoryOffset = static_cast<std::uint32_t>(s.file->size());
    std::string tail = std::move(s.central);
    appendEndRecord(tail, s.entryCount, static_cast<std::uint32_t>(tail.size()), directoryOffset);
    if (auto written = s.file->write(tail); !written)
        return s.fail(Error{written.error()});
    auto finished = s.file->finish();
    s.file.reset();
    if (!finished)
        return s.fail(Error{finished.error()});
    s.failure = Error{FileError{EBADF, {}}};  // the writer is spent
    return std::move(*finished);
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::commit() {
    auto finished = finishUnplaced();
    if (!finished)
        return std::unexpected(std::move(finished.error()));
    if (auto placed = finished->place(); !placed)
        return std::unexpected(Error{placed.error()});
    return {};
}

}  // namespace sw
