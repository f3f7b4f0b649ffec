// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Writes a ZIP archive straight into a file, atomically (see AtomicFileWriter): entries given
// whole are deflated or stored like ZipWriter's; an entry given in pieces is deflated piece by
// piece as it comes, so it is never held in memory as a whole, and its pieces may be deflated on
// several threads at once (see PieceDeflater). The records are those ZipWriter writes, with
// the same limits (no ZIP64, no data descriptors: a streamed entry's local header is filled in
// once the entry is complete).

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/io/file_error.h"
#include "core/io/file_io.h"
#include "workbook/zip_error.h"

namespace sw {

// One piece of a streamed entry's data, deflated on its own (see PieceDeflater).
struct DeflatedPiece {
    std::string bytes;       // deflate blocks, none of them the last, ending at a byte boundary
    std::uint32_t crc = 0;   // CRC-32 of the piece's data
    std::uint64_t size = 0;  // the size of the piece's data
};

// Deflates the pieces of a streamed entry so that pieces deflated one by one, on any thread,
// join into one deflate stream in the order they are appended: each begins without history and
// ends with a flush to a byte boundary; endEntry adds the last, empty block. One per thread.
class PieceDeflater {
  public:
    PieceDeflater();
    ~PieceDeflater();
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    // Deflates `data` into `piece` (whose buffer is reused): begin, add and end at once.
    void deflate(std::string_view data, DeflatedPiece& piece);
    // The same in steps, for data made bit by bit: only what is deflated is kept.
    void begin(DeflatedPiece& piece);
    void add(std::string_view data, DeflatedPiece& piece);
    void end(DeflatedPiece& piece);

  private:
    void run(int flush, DeflatedPiece& piece);

    struct Stream;
    std::unique_ptr<Stream> stream_;
};

class ZipFileWriter {
  public:
    // ZipError: the archive would need ZIP64; FileError: the file system refused the write.
    using Error = std::variant<ZipError, FileError>;

    // Starts the temporary file beside `destination`.
    [[nodiscard]] static std::expected<ZipFileWriter, Error> create(
        const std::filesystem::path& destination,
        std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now());

    ZipFileWriter(ZipFileWriter&&) noexcept;
    ZipFileWriter& operator=(ZipFileWriter&&) noexcept;
    ~ZipFileWriter();

    // Appends a whole entry, deflated or stored, whichever is smaller. Not while a streamed
    // entry is open.
    [[nodiscard]] std::expected<void, Error> addEntry(std::string_view name, std::string_view data);
    // Opens a deflated entry whose data follows through appendToEntry.
    [[nodiscard]] std::expected<void, Error> beginEntry(std::string_view name);
    [[nodiscard]] std::expected<void, Error> appendToEntry(std::string_view data);
    // Appends data deflated elsewhere to the open entry (see PieceDeflater), after what came
    // before; appendToEntry deflates its data as such a piece too.
    [[nodiscard]] std::expected<void, Error> appendPiece(const DeflatedPiece& piece);
    // Completes the open entry and fills in its local header.
    [[nodiscard]] std::expected<void, Error> endEntry();
    // Writes the central directory and syncs: the archive is complete but not in place (see
    // FinishedFile). The writer is spent.
    [[nodiscard]] std::expected<FinishedFile, Error> finishUnplaced();
    // finishUnplaced(), then puts the file in place.
    [[nodiscard]] std::expected<void, Error> commit();

    // After any failure the temporary file is gone and every further call fails the same way;
    // a writer dropped before commit() removes its temporary file too.

  private:
    struct State;
    explicit ZipFileWriter(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace sw
