// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Record layouts shared by the ZIP reader and writer. All multi-byte fields are little-endian.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sw::internal::zip {

inline constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
inline constexpr std::uint32_t kCentralHeaderSignature = 0x02014B50;
inline constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
inline constexpr std::size_t kLocalHeaderSize = 30;
inline constexpr std::size_t kCentralHeaderSize = 46;
inline constexpr std::size_t kEndRecordSize = 22;
inline constexpr std::size_t kMaxCommentSize = 65535;

// Field values that mean "see the ZIP64 record"; never valid as plain values.
inline constexpr std::uint16_t kZip64Count = 0xFFFF;
inline constexpr std::uint32_t kZip64Value = 0xFFFFFFFF;

inline constexpr std::uint16_t kMethodStored = 0;
inline constexpr std::uint16_t kMethodDeflated = 8;

// The caller checks that `at + 2` (or `+ 4`) is within `bytes`.
inline std::uint16_t read16(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t read32(std::string_view bytes, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline char* put16(char* out, std::uint16_t value) {
    out[0] = static_cast<char>(value & 0xFF);
    out[1] = static_cast<char>(value >> 8);
    return out + 2;
}
inline char* put32(char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out + 4;
}

// What a writer records of every entry: the fields both of its headers carry.
struct EntryFields {
    std::uint16_t method = kMethodStored;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint16_t dosTime = 0;
    std::uint16_t dosDate = 0;
};

inline constexpr std::uint16_t kWriterVersion = 20;
inline constexpr std::uint16_t kUtf8NameFlag = 0x0800;

// Writes a local header without the name (kLocalHeaderSize bytes); returns its end.
inline char* putLocalHeader(char* p, const EntryFields& e, std::size_t nameSize) {
    p = put32(p, kLocalHeaderSignature);
    p = put16(p, kWriterVersion);
    p = put16(p, kUtf8NameFlag);
    p = put16(p, e.method);
    p = put16(p, e.dosTime);
    p = put16(p, e.dosDate);
    p = put32(p, e.crc);
    p = put32(p, e.packedSize);
    p = put32(p, e.size);
    p = put16(p, static_cast<std::uint16_t>(nameSize));
    return put16(p, 0);  // extra field length
}

// Appends a central directory header and the name to `out`.
inline void appendCentralHeader(std::string& out, const EntryFields& e, std::string_view name,
                                std::uint32_t localHeaderOffset) {
    char header[kCentralHeaderSize];
    char* p = header;
    p = put32(p, kCentralHeaderSignature);
    p = put16(p, kWriterVersion);  // made by: MS-DOS attributes
    p = put16(p, kWriterVersion);
    p = put16(p, kUtf8NameFlag);
    p = put16(p, e.method);
    p = put16(p, e.dosTime);
    p = put16(p, e.dosDate);
    p = put32(p, e.crc);
    p = put32(p, e.packedSize);
    p = put32(p, e.size);
    p = put16(p, static_cast<std::uint16_t>(name.size()));
    p = put16(p, 0);  // extra field length
    p = put16(p, 0);  // comment length
    p = put16(p, 0);  // disk number
    p = put16(p, 0);  // internal attributes
    p = put32(p, 0);  // external attributes
    put32(p, localHeaderOffset);
    out.append(header, kCentralHeaderSize);
    out.append(name);
}

// Appends the end-of-central-directory record.
inline void appendEndRecord(std::string& out, std::uint32_t entryCount, std::uint32_t directorySize,
                            std::uint32_t directoryOffset) {
    char record[kEndRecordSize];
    char* p = record;
    p = put32(p, kEndRecordSignature);
    p = put16(p, 0);  // this disk
    p = put16(p, 0);  // disk of the central directory
    p = put16(p, static_cast<std::uint16_t>(entryCount));
    p = put16(p, static_cast<std::uint16_t>(entryCount));
    p = put32(p, directorySize);
    p = put32(p, directoryOffset);
    put16(p, 0);  // comment length
    out.append(record, kEndRecordSize);
}

}  // namespace sw::internal::zip
