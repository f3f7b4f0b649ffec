// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Builds ZIP archives byte by byte for the reader tests, with every field open to forgery.
// Independent of ZipWriter, so the reader is never tested only against its own writer.

#include <libdeflate.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sw::test {

// The buffer is sized for the worst case, then cut to the byte count the compressor returns. The
// stream has no zlib or gzip wrapper, as ZIP method 8 requires.
inline std::string rawDeflate(const std::string& data, int level = 6) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    std::string out(libdeflate_deflate_compress_bound(compressor, data.size()), '\0');
    out.resize(
        libdeflate_deflate_compress(compressor, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

inline std::uint32_t crcOf(const std::string& data) {
    return static_cast<std::uint32_t>(libdeflate_crc32(0, data.data(), data.size()));
}

struct RawEntry {
    std::string name;
    std::string content = {};  // uncompressed
    std::uint16_t method = 0;  // 8: content is deflated here; anything else: stored as is
    // The checksum and uncompressed size still come from content, so a damaged deflate stream can
    // be paired with the right metadata.
    std::optional<std::string> payload = {};  // the entry data as written, instead of the above
    std::optional<std::uint32_t> uncompressedSize = {};  // central directory forgeries
    std::optional<std::uint32_t> compressedSize = {};
    // Goes into both headers, whereas the forged sizes reach the central directory alone.
    std::optional<std::uint32_t> crc = {};
    std::optional<std::uint32_t> localHeaderOffset = {};
    std::string localExtra = {};  // extra field of the local header only
    bool badLocalSignature = false;
};

struct RawArchive {
    std::vector<RawEntry> entries;
    std::string comment =
        {};  // appended after the end record; its length field takes the low 16 bits
    std::optional<std::uint16_t> entryCount;
    std::optional<std::uint32_t> directoryOffset = {};
    std::string prefix = {};  // bytes before the first local header

    // Low byte first, as ZIP stores numbers: 0x0304 becomes 04 03. Bits above the low 16 are
    // dropped.
    static void put16(std::string& out, std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    }
    static void put32(std::string& out, std::uint32_t v) {
        put16(out, v & 0xFFFF);
        put16(out, v >> 16);
    }

    [[nodiscard]] std::string build() const {
        std::string out = prefix;
        std::string central;
        for (const RawEntry& e : entries) {
            const std::string data =
                e.payload ? *e.payload : (e.method == 8 ? rawDeflate(e.content) : e.content);
            // Taken before this entry's header is appended. It counts the prefix too, so a prefix
            // alone does not make the offsets wrong.
            const auto offset = static_cast<std::uint32_t>(out.size());
            const std::uint32_t crc = e.crc.value_or(crcOf(e.content));
            out +=
                e.badLocalSignature ? std::string("PK\x07\x08", 4) : std::string("PK\x03\x04", 4);
            put16(out, 20);
            put16(out, 0);
            put16(out, e.method);
            put32(out, 0);
            put32(out, crc);
            put32(out, static_cast<std::uint32_t>(data.size()));
            put32(out, static_cast<std::uint32_t>(e.content.size()));
            put16(out, static_cast<std::uint32_t>(e.name.size()));
            put16(out, static_cast<std::uint32_t>(e.localExtra.size()));
            out += e.name + e.localExtra + data;

            central += std::string("PK\x01\x02", 4);
            put16(central, 20);
            put16(central, 20);
            put16(central, 0);
            put16(central, e.method);
            put32(central, 0);
            put32(central, crc);
            put32(central, e.compressedSize.value_or(static_cast<std::uint32_t>(data.size())));
            put32(central,
                  e.uncompressedSize.value_or(static_cast<std::uint32_t>(e.content.size())));
            put16(central, static_cast<std::uint32_t>(e.name.size()));
            // The extra length is 0 here even when localExtra is set, so the position of the data
            // follows from the local header's lengths, not from these.
            put16(central, 0);
            put16(central, 0);
            put16(central, 0);
            put16(central, 0);
            put32(central, 0);
            put32(central, e.localHeaderOffset.value_or(offset));
            central += e.name;
        }
        // Must be read before the directory is appended, since it is where the directory starts.
        const auto centralOffset = static_cast<std::uint32_t>(out.size());
        out += central;
        out += std::string("PK\x05\x06", 4);
        put16(out, 0);
        put16(out, 0);
        put16(out, entryCount.value_or(static_cast<std::uint16_t>(entries.size())));
        put16(out, entryCount.value_or(static_cast<std::uint16_t>(entries.size())));
        put32(out, static_cast<std::uint32_t>(central.size()));
        put32(out, directoryOffset.value_or(centralOffset));
        put16(out, static_cast<std::uint32_t>(comment.size() & 0xFFFF));
        out += comment;
        return out;
    }
};

}  // namespace sw::test
