// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_reader.h"

#include <libdeflate.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <zlib.h>

#include <algorithm>
#include <utility>

#include "core/text/localization.h"
#include "core/text/utf8.h"
#include "workbook/internal/zip_format.h"

namespace sw {

namespace {

using namespace internal::zip;

// DEFLATE cannot expand one input byte to more than 1032 output bytes (a 258-byte match coded
// in two bits), so no valid stream needs more room than this.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
// Room past the declared size that a stream may fill before the archive counts as inconsistent.
constexpr std::uint64_t kDeclaredSizeSlack = 1024;

ZipError corrupt(std::string text) {
    return ZipError{ZipError::Kind::corrupt, std::move(text)};
}

// The form names are looked up in when they do not match exactly: lower-cased with the
// language-independent Unicode rules, and with backslashes as slashes, which some producers
// write between the folders of an entry name.
std::string lookupForm(std::string_view name) {
    std::string out;
    if (std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out = name;
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    } else {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(
            icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
        text.toLower(icu::Locale::getRoot());
        text.toUTF8String(out);
    }
    std::ranges::replace(out, '\\', '/');
    return out;
}

}  // namespace

std::expected<std::shared_ptr<const ZipReader>, ZipError> ZipReader::open(std::string bytes) {
    return open(ZipSource::fromBytes(std::move(bytes)));
}

std::expected<std::shared_ptr<const ZipReader>, ZipError> ZipReader::open(ZipSource source) {
    const std::uint64_t size = source.size();
    if (size < kEndRecordSize) {
        return std::unexpected(ZipError{ZipError::Kind::notAZip});
    }
    auto reader = std::make_shared<ZipReader>(Token{}, std::move(source));

    // The end record sits at the very end unless a comment (at most 65 535 bytes) follows it.
    // `data` holds the archive from `base` on; read32(data, p - base) reads at offset p.
    std::uint64_t base =
        size > kEndRecordSize + kMaxCommentSize ? size - kEndRecordSize - kMaxCommentSize : 0;
    std::string scratch;
    auto tail = reader->source_.bytes(base, static_cast<std::size_t>(size - base), scratch);
    if (!tail)
        return std::unexpected(std::move(tail.error()));
    std::string_view data = *tail;
    std::optional<std::uint64_t> end;
    for (std::uint64_t p = size - kEndRecordSize + 1; p-- > base;) {
        if (read32(data, p - base) == kEndRecordSignature) {
            end = p;
            break;
        }
    }
    if (!end) {
        return std::unexpected(ZipError{ZipError::Kind::notAZip});
    }

    const std::uint16_t count = read16(data, *end - base + 10);
    const std::uint32_t directoryOffset = read32(data, *end - base + 16);
    if (count == kZip64Count || directoryOffset == kZip64Value) {
        return std::unexpected(ZipError{ZipError::Kind::zip64NotSupported});
    }
    // The directory runs from its offset to the end record. Held whole while it is indexed; an
    // offset out of range fails below, at the first header.
    if (directoryOffset < base) {
        base = directoryOffset;
        tail = reader->source_.bytes(base, static_cast<std::size_t>(size - base), scratch);
        if (!tail)
            return std::unexpected(std::move(tail.error()));
        data = *tail;
    }

    std::uint64_t offset = directoryOffset;
    for (std::uint32_t index = 0; index < count; ++index) {
        if (offset > size || size - offset < kCentralHeaderSize ||
            read32(data, offset - base) != kCentralHeaderSignature) {
            return std::unexpected(corrupt(L("langPartCentralDirectory")));
        }
        const std::uint16_t method = read16(data, offset - base + 10);
        const std::uint32_t crc = read32(data, offset - base + 16);
        const std::uint32_t compressedSize = read32(data, offset - base + 20);
        const std::uint32_t uncompressedSize = read32(data, offset - base + 24);
        const std::uint16_t nameLength = read16(data, offset - base + 28);
        const std::uint16_t extraLength = read16(data, offset - base + 30);
        const std::uint16_t commentLength = read16(data, offset - base + 32);
        const std::uint32_t localHeaderOffset = read32(data, offset - base + 42);
        if (compressedSize == kZip64Value || uncompressedSize == kZip64Value ||
            localHeaderOffset == kZip64Value) {
            return std::unexpected(ZipError{ZipError::Kind::zip64NotSupported});
        }
        if (offset + kCentralHeaderSize + nameLength > size) {
            return std::unexpected(corrupt(L("langPartFileName")));
        }
        // A damaged name still shows and can be looked up.
        std::string name = toValidUTF8(data.substr(offset - base + kCentralHeaderSize, nameLength));
        Entry entry{name, method, compressedSize, uncompressedSize, localHeaderOffset, crc};
        reader->entries_.insert_or_assign(std::move(name), std::move(entry));
        // The extra field and comment are bounds-checked by the next header's test.
        offset += kCentralHeaderSize + nameLength + extraLength + commentLength;
    }

    for (const auto& [name, entry] : reader->entries_) {
        reader->folded_.try_emplace(lookupForm(name), &entry);
    }
    return reader;
}

const ZipReader::Entry* ZipReader::find(std::string_view name) const {
    if (const auto exact = entries_.find(name); exact != entries_.end()) {
        return &exact->second;
    }
    if (const auto folded = folded_.find(lookupForm(name)); folded != folded_.end()) {
        return folded->second;
    }
    return nullptr;
}

std::optional<ZipReader::Entry> ZipReader::entry(std::string_view name) const {
    if (const Entry* found = find(name)) {
        return *found;
    }
    return std::nullopt;
}

std::vector<std::string> ZipReader::entryNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        names.push_back(name);
    }
    return names;
}

std::expected<ZipReader::StoredData, ZipError> ZipReader::storedData(std::string_view name) const {
    const Entry* found = find(name);
    if (found == nullptr) {
        return std::unexpected(ZipError{ZipError::Kind::entryNotFound, std::string(name)});
    }
    if (auto unchanged = source_.checkUnchanged(); !unchanged) {
        return std::unexpected(std::move(unchanged.error()));
    }
    const Entry& entry = *found;
    const std::uint64_t size = source_.size();
    // Values come from 16- and 32-bit fields, so none of these sums can overflow.
    const auto header = static_cast<std::uint64_t>(entry.localHeaderOffset);
    if (header + kLocalHeaderSize > size) {
        return std::unexpected(corrupt(LF("langPartLocalHeader", std::string(name))));
    }
    std::string scratch;
    const auto local = source_.bytes(header, kLocalHeaderSize, scratch);
    if (!local) {
        return std::unexpected(local.error());
    }
    if (read32(*local, 0) != kLocalHeaderSignature) {
        return std::unexpected(corrupt(LF("langPartLocalHeader", std::string(name))));
    }
    const std::uint64_t start = header + kLocalHeaderSize + read16(*local, 26) + read16(*local, 28);
    const auto compressedSize = static_cast<std::uint64_t>(entry.compressedSize);
    if (start + compressedSize > size) {
        return std::unexpected(corrupt(std::string(name)));
    }
    return StoredData{found, start, compressedSize};
}

std::expected<std::string, ZipError> ZipReader::read(std::string_view name) const {
    // The stream's decoder and checks, not a second decoder: two decoders differ on damaged
    // data (one tolerates a flawed code table or missing final bits that the other refuses),
    // and a part must not read one way whole and another way in pieces.
    auto entryStream = stream(name);
    if (!entryStream) {
        return std::unexpected(std::move(entryStream.error()));
    }
    // Room for the declared size plus one byte, so that the end is seen without growing the
    // buffer; a stream longer than declared (within the slack) doubles it.
    std::string content;
    std::size_t filled = 0;
    std::size_t room = static_cast<std::size_t>(entryStream->declaredSize()) + 1;
    for (;;) {
        std::expected<std::size_t, ZipError> count = 0;
        // The callback's size argument may be more than `room` (see ZipSource::bytes): only
        // `room` is filled.
        content.resize_and_overwrite(room, [&](char* out, std::size_t) {
            while (filled < room) {
                count = entryStream->read(out + filled, room - filled);
                if (!count || *count == 0) {
                    break;
                }
                filled += *count;
            }
            return filled;
        });
        if (!count) {
            return std::unexpected(std::move(count.error()));
        }
        if (*count == 0) {
            return content;
        }
        room *= 2;
    }
}

// One entry being decoded, for `read` and `stream` alike. zlib's inflate keeps its 32 KiB
// window itself, so the output can go out in pieces into a buffer the caller reuses. The stored
// bytes come in pieces too, read from the archive's source as they are needed. The same limits and
// checks as for `read` apply.
struct ZipEntryStream::State {
    // Stored bytes read from a file at a time: enough to make the reads' cost vanish, small
    // enough to stay in the cache.
    static constexpr std::size_t kInputPiece = std::size_t{256} << 10;

    std::string name;
    const ZipSource* source = nullptr;
    std::uint64_t dataOffset = 0;  // where the stored bytes begin in the archive
    std::uint64_t dataSize = 0;
    std::uint64_t fed = 0;  // stored bytes handed to the decoder (or copied out) so far
    std::string input;      // the piece of stored bytes read last from a file
    bool deflated = false;
    std::uint64_t declared = 0;
    std::uint64_t limit = 0;           // output beyond this fails: more than the archive allows
    std::uint64_t expansionLimit = 0;  // output beyond this fails: more than we inflate
    std::uint64_t produced = 0;
    std::uint32_t expectedCrc = 0;
    std::uint32_t crc = 0;
    bool started = false;
    bool ended = false;  // inflate saw the end of the stream
    bool finished = false;
    std::optional<ZipError> failure;
    z_stream zstream{};

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (started)
            inflateEnd(&zstream);
    }

    std::expected<std::size_t, ZipError> fail(ZipError error) {
        failure = std::move(error);
        return std::unexpected(*failure);
    }

    // The end of the data: the CRC-32 decides.
    std::expected<std::size_t, ZipError> finish() {
        finished = true;
        if (crc != expectedCrc)
            return fail(corrupt(name));
        return 0;
    }

    std::expected<std::size_t, ZipError> readStored(char* buffer, std::size_t capacity) {
        const std::size_t count = std::min<std::uint64_t>(capacity, dataSize - produced);
        if (count == 0)
            return finish();
        if (auto copied = source->copy(dataOffset + produced, count, buffer); !copied)
            return fail(std::move(copied.error()));
        produced += count;
        crc = libdeflate_crc32(crc, buffer, count);
        return count;
    }

    // Hands the decoder the next stored bytes: all of them when they are in memory, else the
    // next piece of the file.
    std::expected<void, ZipError> feed() {
        std::uint64_t piece = std::min<std::uint64_t>(dataSize - fed, UINT32_MAX);
        if (!source->inMemory())
            piece = std::min<std::uint64_t>(piece, kInputPiece);
        auto bytes = source->bytes(dataOffset + fed, static_cast<std::size_t>(piece), input);
        if (!bytes)
            return std::unexpected(std::move(bytes.error()));
        zstream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes->data()));  // read only
        zstream.avail_in = static_cast<uInt>(bytes->size());
        fed += bytes->size();
        return {};
    }

    std::expected<std::size_t, ZipError> readDeflated(char* buffer, std::size_t capacity) {
        if (!started) {
            // A negative window size: raw DEFLATE, no zlib header or trailer.
            if (inflateInit2(&zstream, -15) != Z_OK)
                throw std::bad_alloc();
            started = true;
        }
        // One byte more than the limits allow is enough to notice an overlong stream.
        const std::uint64_t room = std::min<std::uint64_t>(
            {capacity, std::min(limit, expansionLimit) - produced + 1, std::uint64_t{UINT32_MAX}});
        zstream.next_out = reinterpret_cast<Bytef*>(buffer);
        zstream.avail_out = static_cast<uInt>(room);
        int status = Z_OK;
        do {
            if (zstream.avail_in == 0 && fed < dataSize) {
                if (auto fedMore = feed(); !fedMore)
                    return fail(std::move(fedMore.error()));
            }
            status = inflate(&zstream, Z_NO_FLUSH);
            // A piece may end inside a block, so that nothing comes out of it: go on with the
            // next piece.
        } while (status == Z_OK && zstream.avail_out == room && zstream.avail_in == 0 &&
                 fed < dataSize);
        const std::size_t count = static_cast<std::size_t>(room - zstream.avail_out);
        produced += count;
        if (produced > limit)
            return fail(ZipError{ZipError::Kind::decompressionFailed, name});
        if (produced > expansionLimit)
            return fail(ZipError{ZipError::Kind::expandsTooFar, name, kMaxExpansionRatio});
        crc = libdeflate_crc32(crc, buffer, count);
        if (status == Z_STREAM_END) {
            ended = true;
            if (count > 0)
                return count;  // the next read checks the CRC and reports the end
            return finish();
        }
        // Z_BUF_ERROR with room left means the input ran out before the stream ended.
        if (status != Z_OK || (count == 0 && zstream.avail_in == 0 && fed == dataSize))
            return fail(ZipError{ZipError::Kind::decompressionFailed, name});
        return count;
    }
};

ZipEntryStream::ZipEntryStream(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipEntryStream::ZipEntryStream(ZipEntryStream&&) noexcept = default;
ZipEntryStream& ZipEntryStream::operator=(ZipEntryStream&&) noexcept = default;
ZipEntryStream::~ZipEntryStream() = default;

std::uint64_t ZipEntryStream::declaredSize() const noexcept {
    return std::min({state_->declared, state_->limit, state_->expansionLimit});
}

std::expected<std::size_t, ZipError> ZipEntryStream::read(char* buffer, std::size_t capacity) {
    State& s = *state_;
    if (s.failure)
        return std::unexpected(*s.failure);
    if (s.finished)
        return 0;
    if (!s.deflated)
        return s.readStored(buffer, capacity);
    if (s.declared == 0)
        return s.finish();  // as in `read`: a deflated entry declared empty is not decoded
    if (s.dataSize == 0)
        return s.fail(ZipError{ZipError::Kind::decompressionFailed, s.name});
    if (s.ended)
        return s.finish();
    return s.readDeflated(buffer, capacity);
}

std::expected<ZipEntryStream, ZipError> ZipReader::stream(std::string_view name) const {
    const auto stored = storedData(name);
    if (!stored) {
        return std::unexpected(stored.error());
    }
    const Entry* entry = stored->entry;
    if (entry->method != kMethodStored && entry->method != kMethodDeflated) {
        return std::unexpected(ZipError{ZipError::Kind::unsupportedCompression, {}, entry->method});
    }
    auto state = std::make_unique<ZipEntryStream::State>();
    state->name = std::string(name);
    state->source = &source_;
    state->dataOffset = stored->offset;
    state->dataSize = stored->size;
    state->deflated = entry->method == kMethodDeflated;
    state->declared =
        state->deflated ? static_cast<std::uint64_t>(entry->uncompressedSize) : stored->size;
    state->limit = std::min(state->declared + kDeclaredSizeSlack, stored->size * kMaxDeflateRatio);
    state->expansionLimit = std::max(kExpansionAllowance, stored->size * kMaxExpansionRatio);
    state->expectedCrc = entry->crc32;
    return ZipEntryStream(std::move(state));
}

}  // namespace sw
