// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/compound_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/internal/zip_format.h"

namespace sw {

namespace {

using internal::zip::read16;
using internal::zip::read32;

constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kHeaderFatSectors = 109;  // FAT sector numbers the header holds itself
constexpr std::size_t kEntrySize = 128;
constexpr std::uint32_t kLastRegularSector = 0xFFFFFFFA;

// The sectors of a compound file, read where asked. Sector n starts at (n + 1) x sector size.
class Sectors {
  public:
    Sectors(const ZipSource& source, std::string header) : source_(source) {
        const std::uint16_t shift = read16(header, 0x1E);
        valid_ = shift == 9 || shift == 12;
        size_ = std::size_t{1} << (valid_ ? shift : 9);
        // The FAT's own sectors: 109 in the header, the rest in a chain of DIFAT sectors,
        // each ending with the number of the next.
        for (std::size_t i = 0; i < kHeaderFatSectors; ++i)
            fatSectors_.push_back(read32(header, 0x4C + 4 * i));
        std::uint32_t difat = read32(header, 0x44);
        for (std::uint64_t hops = 0; valid_ && difat <= kLastRegularSector && hops < count();
             ++hops) {
            const auto sector = read(difat);
            if (!sector)
                break;
            for (std::size_t i = 0; i + 4 < size_; i += 4)
                fatSectors_.push_back(read32(*sector, i));
            difat = read32(*sector, size_ - 4);
        }
    }

    [[nodiscard]] bool valid() const noexcept { return valid_; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    // How many whole sectors the file holds: no chain can be longer.
    [[nodiscard]] std::uint64_t count() const noexcept {
        return source_.size() < kHeaderSize ? 0 : (source_.size() - kHeaderSize) / size_;
    }

    [[nodiscard]] std::optional<std::string> read(std::uint32_t sector) const {
        const std::uint64_t offset = (std::uint64_t{sector} + 1) * size_;
        if (sector > kLastRegularSector || offset + size_ > source_.size())
            return std::nullopt;
        std::string scratch;
        auto bytes = source_.bytes(offset, size_, scratch);
        if (!bytes)
            return std::nullopt;
        return std::string(*bytes);
    }

    // The sector after `sector` in its chain, from the FAT.
    [[nodiscard]] std::optional<std::uint32_t> next(std::uint32_t sector) const {
        const std::size_t perSector = size_ / 4;
        const std::size_t index = sector / perSector;
        if (index >= fatSectors_.size())
            return std::nullopt;
        const auto fat = read(fatSectors_[index]);
        if (!fat)
            return std::nullopt;
        return read32(*fat, (sector % perSector) * 4);
    }

  private:
    const ZipSource& source_;
    bool valid_ = false;
    std::size_t size_ = 512;
    std::vector<std::uint32_t> fatSectors_;
};

// The name of a directory entry: UTF-16LE, its byte length (with the terminating zero) at 0x40.
// Only ASCII names matter here; others compare unequal.
std::string entryName(std::string_view entry) {
    const std::size_t length = std::min<std::size_t>(read16(entry, 0x40), 64);
    std::string name;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        const auto unit = static_cast<std::uint16_t>(read16(entry, i));
        if (unit == 0)
            break;
        name.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return name;
}

}  // namespace

bool hasCompoundFileSignature(const ZipSource& source) {
    if (source.size() < 4)
        return false;
    std::string scratch;
    const auto start = source.bytes(0, 4, scratch);
    return start && *start == kSignature.substr(0, 4);
}

bool isEncryptedPackage(const ZipSource& source) {
    if (source.size() < kHeaderSize)
        return false;
    std::string scratch;
    const auto header = source.bytes(0, kHeaderSize, scratch);
    if (!header || !header->starts_with(kSignature))
        return false;
    const Sectors sectors(source, std::string(*header));
    if (!sectors.valid())
        return false;
    bool info = false;
    bool package = false;
    std::uint32_t sector = read32(*header, 0x30);  // the directory's first sector
    for (std::uint64_t hops = 0; sector <= kLastRegularSector && hops < sectors.count(); ++hops) {
        const auto entries = sectors.read(sector);
        if (!entries)
            return false;
        for (std::size_t at = 0; at + kEntrySize <= entries->size(); at += kEntrySize) {
            const std::string_view entry = std::string_view(*entries).substr(at, kEntrySize);
            if (entry[0x42] != 2)  // streams only
                continue;
            const std::string name = entryName(entry);
            info = info || name == "EncryptionInfo";
            package = package || name == "EncryptedPackage";
        }
        if (info && package)
            return true;
        const auto next = sectors.next(sector);
        if (!next)
            return false;
        sector = *next;
    }
    return false;
}

}  // namespace sw
