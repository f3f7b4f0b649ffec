// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reads a ZIP archive, in memory or from an open file (see ZipSource): the central directory is
// indexed once, and single entries are decoded on demand by name. Only what an ordinary single-disk
// archive needs is supported: stored and deflated entries with 32-bit sizes and offsets.

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "workbook/zip_error.h"
#include "workbook/zip_source.h"

namespace sw {

// A deflated entry may expand to at most this many times its stored size, once it is past
// kExpansionAllowance: a few megabytes of archive cannot make gigabytes of XML to parse and
// hold. Real workbooks stay far below (their parts expand 5 to 30 times; see the tests), while
// archives built to exhaust memory expand hundreds of times. The same ratio as the office-file
// reader most used on servers applies by default.
inline constexpr std::uint64_t kMaxExpansionRatio = 100;
// What any entry may expand to whatever its ratio: small parts (styles, themes, a short sheet)
// compress much better than 1 : 100, and a few megabytes of them cost nothing.
inline constexpr std::uint64_t kExpansionAllowance = std::uint64_t{8} << 20;

// The uncompressed bytes of one entry, handed out piece by piece, so that a part of hundreds of
// megabytes never has to be held (and its memory first touched) as a whole. Made by
// ZipReader::stream; reads from the reader's archive, so the reader must outlive it.
class ZipEntryStream {
  public:
    ZipEntryStream(ZipEntryStream&&) noexcept;
    ZipEntryStream& operator=(ZipEntryStream&&) noexcept;
    ~ZipEntryStream();

    // Writes the next bytes of the entry to `buffer` (at most `capacity` > 0 of them) and returns
    // how many; 0 once the entry has ended and its size and CRC-32 were found right. Fails with
    // the errors of ZipReader::read, and keeps failing after the first failure.
    [[nodiscard]] std::expected<std::size_t, ZipError> read(char* buffer, std::size_t capacity);

    // The uncompressed size the archive declares, capped at what the data can expand to (a
    // hint: a damaged entry may differ).
    [[nodiscard]] std::uint64_t declaredSize() const noexcept;

  private:
    friend class ZipReader;
    struct State;
    explicit ZipEntryStream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

class ZipReader {
  public:
    // One central-directory record. The central directory's values rule over the local header's,
    // so entries written with a trailing data descriptor read correctly.
    struct Entry {
        std::string name;         // decoded as UTF-8, invalid sequences replaced by U+FFFD
        std::int64_t method = 0;  // 0 stored, 8 deflated; others are recorded and refused on read
        std::int64_t compressedSize = 0;
        std::int64_t uncompressedSize = 0;
        std::int64_t localHeaderOffset = 0;
        std::uint32_t crc32 = 0;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Takes the archive's source and indexes its central directory. Fails with notAZip (no end
    // record in the last 65 557 bytes), zip64NotSupported (a 0xFFFF entry count or a 0xFFFFFFFF
    // size or offset), corrupt (a central header out of place) or fileChanged (the file reads
    // short). Of two entries with the same name, the later one is kept.
    [[nodiscard]] static std::expected<std::shared_ptr<const ZipReader>, ZipError> open(
        ZipSource source);
    // The same for the whole archive in memory (moved in, not copied).
    [[nodiscard]] static std::expected<std::shared_ptr<const ZipReader>, ZipError> open(
        std::string bytes);

    // The entry of exactly that name; else the first (in name order) whose lower-cased name,
    // with backslashes read as slashes, equals the request in that form; else nothing. Entry
    // names are only ever looked up, never used as paths on disk.
    [[nodiscard]] std::optional<Entry> entry(std::string_view name) const;

    // The uncompressed bytes of the entry found as by `entry`, decoded afresh on every call,
    // by the same decoder and checks as `stream` (so both accept exactly the same data).
    // Fails with entryNotFound, corrupt (bad local header, data past the end, CRC-32 mismatch),
    // unsupportedCompression, decompressionFailed (the stream does not decode, or decodes to
    // more than the declared size + 1024 bytes), expandsTooFar (see kMaxExpansionRatio), or
    // fileChanged (the open file was changed since it was opened, or reads short). Safe to call
    // from several threads at once.
    [[nodiscard]] std::expected<std::string, ZipError> read(std::string_view name) const;

    // The same bytes as `read`, checked the same way, but decoded piece by piece as they are
    // asked for. Fails at once with entryNotFound, unsupportedCompression, corrupt (bad local
    // header, data past the end) or fileChanged; the other failures of `read` come from the
    // stream's reads. Safe to call from several threads at once.
    [[nodiscard]] std::expected<ZipEntryStream, ZipError> stream(std::string_view name) const;

    // The names of all entries, sorted.
    [[nodiscard]] std::vector<std::string> entryNames() const;

    // Use `open`; public only so that std::make_shared can reach it.
    struct Token {
        explicit Token() = default;
    };
    ZipReader(Token, ZipSource source) : source_(std::move(source)) {}
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

  private:
    [[nodiscard]] const Entry* find(std::string_view name) const;
    // Where the stored bytes of an entry lie in the archive.
    struct StoredData {
        const Entry* entry;
        std::uint64_t offset;
        std::uint64_t size;
    };
    // The entry called `name` and the place of its stored bytes, after checking its local
    // header.
    [[nodiscard]] std::expected<StoredData, ZipError> storedData(std::string_view name) const;

    ZipSource source_;
    std::map<std::string, Entry, std::less<>> entries_;
    // Lookup form (see entry) -> the first entry (in name order) with that form.
    std::map<std::string, const Entry*, std::less<>> folded_;
};

}  // namespace sw
