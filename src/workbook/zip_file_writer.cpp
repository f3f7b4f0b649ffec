// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_file_writer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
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
// One below the count that ZipReader::open takes as the mark of a ZIP64 archive.
constexpr std::uint32_t kMaxEntries = kZip64Count - 1;
// zlib's fastest level: a worksheet is large and repetitive, so it still shrinks about tenfold,
// and deflating keeps up with the rows being formatted.
constexpr int kStreamLevel = 1;
// The last block of a deflate stream, empty: the final bit, fixed codes, the end-of-block code.
constexpr std::string_view kFinalEmptyBlock("\x03\x00", 2);

ZipError tooLarge() {
    return ZipError{ZipError::Kind::zip64NotSupported};
}

}  // namespace

// What the writer keeps between calls. `file` is empty after a failure and after finishUnplaced,
// and `failure` is set in both cases, so a method must test `failure` before it touches `file`.
struct ZipFileWriter::State {
    State(AtomicFileWriter f, std::uint16_t time, std::uint16_t date)
        : file(std::move(f)), dosTime(time), dosDate(date) {}
    ~State() {
        if (compressor)
            libdeflate_free_compressor(compressor);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    std::optional<AtomicFileWriter> file;  // dropped (with its temporary file) on failure
    std::uint16_t dosTime;
    std::uint16_t dosDate;
    // The central directory's records, gathered in memory as entries complete and written behind
    // the last entry by finishUnplaced.
    std::string central;
    std::uint32_t entryCount = 0;
    std::optional<Error> failure;
    // Allocated by the first addEntry and kept for later ones; an archive of streamed entries
    // alone never needs it.
    libdeflate_compressor* compressor = nullptr;

    // The streamed entry.
    std::string name;
    std::uint64_t headerOffset = 0;
    std::uint64_t size = 0;
    std::uint64_t packed = 0;
    std::uint32_t crc = 0;
    std::optional<PieceDeflater> deflater;  // for appendToEntry
    DeflatedPiece piece;

    // One copy of the error stays in `failure` for later calls, the other goes to the caller.
    std::unexpected<Error> fail(Error error) {
        file.reset();
        failure = error;
        return std::unexpected(std::move(error));
    }
    // The size is tested after each write, so on success the file is at most 0xFFFFFFFE bytes long
    // and the 32-bit casts of offsets taken from it lose nothing.
    std::expected<void, Error> write(std::string_view bytes) {
        if (auto written = file->write(bytes); !written)
            return fail(Error{written.error()});
        if (file->size() > kMaxFieldValue)  // the central directory's offset must fit its field
            return fail(Error{tooLarge()});
        return {};
    }
    // Asked before anything of the entry is written. The name's length has a 16-bit field, and the
    // directory's size, this entry's record included, must fit the 32-bit field of the end record.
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
};

// zlib's internal state points back at its z_stream, so the struct must stay at one address;
// PieceDeflater holds it by pointer.
struct PieceDeflater::Stream {
    z_stream z{};
    Stream() {
        // Negative window bits give raw deflate without zlib's header and trailer, which is what a
        // ZIP entry holds.
        if (deflateInit2(&z, kStreamLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~Stream() { deflateEnd(&z); }
};

PieceDeflater::PieceDeflater() : stream_(std::make_unique<Stream>()) {}
PieceDeflater::~PieceDeflater() = default;

void PieceDeflater::deflate(std::string_view data, DeflatedPiece& piece) {
    begin(piece);
    add(data, piece);
    end(piece);
}

void PieceDeflater::begin(DeflatedPiece& piece) {
    deflateReset(&stream_->z);  // no history: a piece refers to nothing before it
    piece.bytes.clear();
    piece.crc = 0;
    piece.size = 0;
}

// May be called many times between begin and end: the CRC continues from the piece's last value.
// run takes all the input before it returns, so `data` need not outlive the call.
void PieceDeflater::add(std::string_view data, DeflatedPiece& piece) {
    piece.crc = static_cast<std::uint32_t>(libdeflate_crc32(piece.crc, data.data(), data.size()));
    piece.size += data.size();
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    run(Z_NO_FLUSH, piece);
}

void PieceDeflater::end(DeflatedPiece& piece) {
    // A sync flush ends the piece at a byte boundary with nothing left inside, and no block of
    // it is the last: pieces deflated apart join into one stream.
    stream_->z.avail_in = 0;
    run(Z_SYNC_FLUSH, piece);
}

// Runs deflate until it has taken all input (and, for a flush, given all output), appending
// what comes out to the piece.
void PieceDeflater::run(int flush, DeflatedPiece& piece) {
    z_stream& z = stream_->z;
    for (;;) {
        const std::size_t used = piece.bytes.size();
        // At least 64 KiB, or a quarter of the input left if that is more: 1 MiB of input gets 256
        // KiB of room. If that fills up, the loop goes round again.
        const std::size_t room = std::max<std::size_t>(std::size_t{64} << 10, z.avail_in / 4);
        piece.bytes.resize_and_overwrite(used + room, [&](char* out, std::size_t) {
            z.next_out = reinterpret_cast<Bytef*>(out + used);
            z.avail_out = static_cast<uInt>(room);
            ::deflate(&z, flush);
            return used + (room - z.avail_out);
        });
        // Output that exactly fills the room may have more waiting inside zlib, so only spare room
        // together with used-up input ends the loop.
        if (z.avail_out > 0 && z.avail_in == 0)
            return;
    }
}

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
// A moved-from writer has no state, and calling its other methods would dereference null; it may
// only be destroyed or assigned to.
ZipFileWriter::ZipFileWriter(ZipFileWriter&&) noexcept = default;
ZipFileWriter& ZipFileWriter::operator=(ZipFileWriter&&) noexcept = default;
ZipFileWriter::~ZipFileWriter() = default;

// Even an entry refused for its size ends the whole archive, since fail drops the file.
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
    // Begins as a stored entry, both sizes being the data's; the method and packed size change
    // below only if deflating pays.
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
        // libdeflate returns 0 when its output does not fit. With one byte less than the data as
        // room, a success is sure to be smaller: 1000 bytes are deflated if they pack into 999 or
        // fewer, else stored.
        packed.resize(data.size() - 1);
        const std::size_t size = libdeflate_deflate_compress(s.compressor, data.data(), data.size(),
                                                             packed.data(), packed.size());
        if (size != 0) {
            packed.resize(size);
            fields.method = kMethodDeflated;
            fields.packedSize = static_cast<std::uint32_t>(size);
        }
    }
    // Taken before the header is written, because the central record must point at the header's
    // first byte.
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
    // Copied, because endEntry needs the name again when the caller's text may be gone.
    s.name = name;
    s.headerOffset = s.file->size();
    s.size = 0;
    s.packed = 0;
    // Zero is the CRC-32 of no data, the right start for the combining in appendPiece.
    s.crc = 0;
    // Sizes and CRC are filled in by endEntry.
    return s.writeLocalHeader(EntryFields{kMethodDeflated, 0, 0, 0, s.dosTime, s.dosDate}, name);
}

// Each call makes a piece of its own, without history and with a flush at its end, so many tiny
// calls pack worse than a few large ones.
std::expected<void, ZipFileWriter::Error> ZipFileWriter::appendToEntry(std::string_view data) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (!s.deflater)
        s.deflater.emplace();
    s.deflater->deflate(data, s.piece);
    return appendPiece(s.piece);
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::appendPiece(const DeflatedPiece& piece) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    s.size += piece.size;
    if (s.size > kMaxFieldValue)
        return s.fail(Error{tooLarge()});
    // Gives the CRC of the joined data from the two CRCs and the second part's length, without
    // reading the data again. The order counts: pieces must be appended in the order of their
    // data.
    s.crc = static_cast<std::uint32_t>(
        crc32_combine(s.crc, piece.crc, static_cast<z_off_t>(piece.size)));
    s.packed += piece.bytes.size();
    return s.write(piece.bytes);
}

std::expected<void, ZipFileWriter::Error> ZipFileWriter::endEntry() {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (auto written = s.write(kFinalEmptyBlock); !written)
        return written;
    // The closing block counts as packed data: pieces of 100 and 50 bytes make a packed size of
    // 152. An entry without pieces is just these two bytes.
    s.packed += kFinalEmptyBlock.size();
    if (s.packed > kMaxFieldValue)
        return s.fail(Error{tooLarge()});
    const EntryFields fields{kMethodDeflated,
                             s.crc,
                             static_cast<std::uint32_t>(s.packed),
                             static_cast<std::uint32_t>(s.size),
                             s.dosTime,
                             s.dosDate};
    char header[kLocalHeaderSize];
    putLocalHeader(header, fields, s.name.size());
    // The header has the same fixed length as the one beginEntry wrote, so the name and data
    // behind it stay untouched.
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
    // Where the directory will start; it must be read before the tail is written.
    const auto directoryOffset = static_cast<std::uint32_t>(s.file->size());
    std::string tail = std::move(s.central);
    // The size argument is taken before the call appends anything, so it covers the directory
    // without the end record.
    appendEndRecord(tail, s.entryCount, static_cast<std::uint32_t>(tail.size()), directoryOffset);
    // Goes to the file directly, not through State::write: that limit guards the directory's
    // offset, which is already fixed, and the tail itself may run past it.
    if (auto written = s.file->write(tail); !written)
        return s.fail(Error{written.error()});
    auto finished = s.file->finish();
    s.file.reset();
    if (!finished)
        return s.fail(Error{finished.error()});
    // Without this, a later call would find no failure and use the empty `file`.
    s.failure = Error{FileError{EBADF, {}}};  // the writer is spent
    return std::move(*finished);
}

// The writer is already spent when place() runs, so a failed placement cannot be tried again
// through it.
std::expected<void, ZipFileWriter::Error> ZipFileWriter::commit() {
    auto finished = finishUnplaced();
    if (!finished)
        return std::unexpected(std::move(finished.error()));
    if (auto placed = finished->place(); !placed)
        return std::unexpected(Error{placed.error()});
    return {};
}

}  // namespace sw
