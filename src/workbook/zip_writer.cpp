// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>

#include "workbook/internal/zip_format.h"

namespace sw {

namespace {

using namespace internal::zip;

// Small entries gain nothing from deflating once the header overhead is counted.
constexpr std::size_t kStoreAtMost = 64;
// The count kZip64Count itself marks ZIP64, so the highest count written is one less, and addEntry
// refuses the entry that would reach the marker.
constexpr std::uint32_t kMaxEntries = kZip64Count - 1;
constexpr std::uint64_t kMaxFieldValue = kZip64Value - 1;  // 0xFFFFFFFF itself means ZIP64

ZipError tooLarge() {
    return ZipError{ZipError::Kind::zip64NotSupported};
}

}  // namespace

void ZipWriter::CompressorDeleter::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

// Packs the local time into the two 16-bit DOS fields that every entry then carries. If
// localtime_r fails, the preset 1980-01-01 00:00:00 stays.
ZipWriter::ZipWriter(std::chrono::system_clock::time_point timestamp) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(timestamp);
    std::tm local{};
    int hour = 0, minute = 0, second = 0, day = 1, month = 1, year = 1980;
    if (localtime_r(&seconds, &local) != nullptr) {
        hour = local.tm_hour;
        minute = local.tm_min;
        second = local.tm_sec;
        day = local.tm_mday;
        month = local.tm_mon + 1;
        year = local.tm_year + 1900;
    }
    // Seven bits of years: 1980 to 2107. Outside, the nearest representable year.
    const int years = std::clamp(year - 1980, 0, 127);
    // Hours sit above bit 11, minutes above bit 5, and seconds are halved to fit five bits, so an
    // odd second is rounded down: 13:45:31 gives 26624 + 1440 + 15 = 28079.
    dosTime_ = static_cast<std::uint16_t>(hour * 2048 + minute * 32 + second / 2);
    // 15 March 2026 gives 15 + 3 * 32 + 46 * 512 = 23663. A clamped year keeps its month and day.
    dosDate_ = static_cast<std::uint16_t>(day + month * 32 + years * 512);
}

ZipWriter::~ZipWriter() = default;
ZipWriter::ZipWriter(ZipWriter&&) noexcept = default;
ZipWriter& ZipWriter::operator=(ZipWriter&&) noexcept = default;

std::uint32_t zipCrc32(std::string_view data) {
    return static_cast<std::uint32_t>(libdeflate_crc32(0, data.data(), data.size()));
}

std::expected<void, ZipError> ZipWriter::addEntry(std::string_view name, std::string_view data) {
    const std::size_t offset = output_.size();
    // Tested before anything is changed, so a refusal here has nothing to undo. The casts to 32
    // bits further down rely on these limits.
    if (entryCount_ >= kMaxEntries || name.size() > 0xFFFF || data.size() > kMaxFieldValue ||
        offset > kMaxFieldValue ||
        central_.size() + kCentralHeaderSize + name.size() > kMaxFieldValue) {
        return std::unexpected(tooLarge());
    }
    const std::uint32_t crc = zipCrc32(data);

    // Made once and reused by later entries. Allocating before output_ grows means that a
    // bad_alloc thrown here leaves the archive as it was.
    if (data.size() > kStoreAtMost && !compressor_) {
        compressor_.reset(libdeflate_alloc_compressor(kCompressionLevel));
        if (!compressor_) {
            throw std::bad_alloc();
        }
    }
    // The header and name go in front of the data but are written last, because the method and the
    // stored size are known only after compressing.
    const std::size_t dataStart = offset + kLocalHeaderSize + name.size();
    std::uint16_t method = kMethodStored;
    std::size_t written = data.size();
    // Compresses straight into the archive buffer; only a result smaller than the data is kept,
    // so the room offered is one byte less than the data.
    output_.resize_and_overwrite(dataStart + data.size(), [&](char* out, std::size_t) {
        // This test also keeps data.size() - 1 from wrapping around on empty data, and matches the
        // condition under which the compressor was made.
        if (data.size() > kStoreAtMost) {
            const std::size_t packed = libdeflate_deflate_compress(
                compressor_.get(), data.data(), data.size(), out + dataStart, data.size() - 1);
            // libdeflate returns 0 when the result does not fit the room offered; the entry then
            // stays stored, and the copy below overwrites the same place.
            if (packed != 0) {
                method = kMethodDeflated;
                written = packed;
            }
        }
        if (method == kMethodStored && !data.empty()) {
            std::memcpy(out + dataStart, data.data(), data.size());
        }
        const EntryFields fields{method,
                                 crc,
                                 static_cast<std::uint32_t>(written),
                                 static_cast<std::uint32_t>(data.size()),
                                 dosTime_,
                                 dosDate_};
        char* p = putLocalHeader(out + offset, fields, name.size());
        if (!name.empty()) {
            std::memcpy(p, name.data(), name.size());
        }
        // Cuts off the unused room: if 1000 bytes pack to 300, the string ends at dataStart + 300
        // and the next local header starts there.
        return dataStart + written;
    });
    // The central directory must start at an offset that fits its field.
    if (output_.size() > kMaxFieldValue) {
        // Dropping the new bytes is enough to undo the call, since central_ and entryCount_ are
        // only touched after this check.
        output_.resize(offset);
        return std::unexpected(tooLarge());
    }

    const EntryFields fields{method,
                             crc,
                             static_cast<std::uint32_t>(written),
                             static_cast<std::uint32_t>(data.size()),
                             dosTime_,
                             dosDate_};
    // Repeats the local header's values and points to where that header starts, not to the data.
    appendCentralHeader(central_, fields, name, static_cast<std::uint32_t>(offset));
    ++entryCount_;
    return {};
}

void ZipWriter::appendEnd(std::string& out, std::size_t directoryOffset) const {
    appendEndRecord(out, entryCount_, static_cast<std::uint32_t>(central_.size()),
                    static_cast<std::uint32_t>(directoryOffset));
}

// addEntry keeps every count, size and offset within its field, so finishing cannot fail.
std::expected<std::string, ZipError> ZipWriter::finish() const& {
    std::string archive;
    // Reserves the final size, so that the appends need no reallocation.
    archive.reserve(output_.size() + central_.size() + kEndRecordSize);
    archive.append(output_);
    archive.append(central_);
    appendEnd(archive, output_.size());
    return archive;
}

std::expected<std::string, ZipError> ZipWriter::finish() && {
    // Taken before the move, after which the size of output_ is unspecified.
    const std::size_t directoryOffset = output_.size();
    std::string archive = std::move(output_);
    archive.append(central_);
    appendEnd(archive, directoryOffset);
    // Brings both buffers and the count back to agreeing on an empty archive.
    output_.clear();
    central_.clear();
    entryCount_ = 0;
    return archive;
}

}  // namespace sw
