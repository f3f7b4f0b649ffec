// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Assembles a ZIP archive in memory, one entry at a time. Every entry is deflated or stored,
// whichever is smaller; all entries carry one timestamp; names are UTF-8 and flagged as such.
// There are no extra fields, comments, data descriptors, encryption or ZIP64 records: input that
// would need them is refused rather than written with cut fields.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "workbook/zip_error.h"

struct libdeflate_compressor;

namespace sw {

class ZipWriter {
  public:
    // The deflate level used for entries (libdeflate's scale, 1-12).
    static constexpr int kCompressionLevel = 4;

    // The timestamp all entries carry (local time of this moment); the clock is passed in for
    // tests. Years before 1980 are written as 1980.
    explicit ZipWriter(
        std::chrono::system_clock::time_point timestamp = std::chrono::system_clock::now());
    ~ZipWriter();
    ZipWriter(ZipWriter&&) noexcept;
    ZipWriter& operator=(ZipWriter&&) noexcept;
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Appends one entry. Fails (with zip64NotSupported) only when the archive would leave the
    // format without ZIP64: a 65 535th entry, a name of more than 65 535 bytes, or data, sizes or
    // offsets of 4 GiB - 1 or more. After a failure the writer is as it was before the call.
    [[nodiscard]] std::expected<void, ZipError> addEntry(std::string_view name,
                                                         std::string_view data);

    // The whole archive: local headers and data, central directory, end record. The writer is
    // not changed, so calling it twice gives the same bytes (this copies the archive once).
    [[nodiscard]] std::expected<std::string, ZipError> finish() const&;
    // The same bytes without a copy: the archive buffer is moved out and the writer is spent
    // (`std::move(writer).finish()`).
    [[nodiscard]] std::expected<std::string, ZipError> finish() &&;

    [[nodiscard]] std::uint16_t dosTime() const { return dosTime_; }
    [[nodiscard]] std::uint16_t dosDate() const { return dosDate_; }

  private:
    struct CompressorDeleter {
        void operator()(libdeflate_compressor* compressor) const;
    };

    void appendEnd(std::string& out, std::size_t directoryOffset) const;

    std::string output_;   // local headers and entry data, in entry order
    std::string central_;  // central directory headers, in the same order
    std::uint32_t entryCount_ = 0;
    std::uint16_t dosTime_ = 0;
    std::uint16_t dosDate_ = 0;
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor_;  // made on first use
};

// The ZIP/IEEE CRC-32 of `data` (0 for empty data). Thread-safe; no set-up needed.
[[nodiscard]] std::uint32_t zipCrc32(std::string_view data);

}  // namespace sw
