// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// Opens arbitrary bytes as a ZIP archive and reads every entry. Whatever was read must survive a
// round trip through the writer unchanged, and reading an entry piece by piece must give the
// same bytes, or the same error, as reading it whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <expected>
#include <string>
#include <utility>
#include <vector>

#include "workbook/zip_reader.h"
#include "workbook/zip_writer.h"

namespace {

std::expected<std::string, sw::ZipError> streamed(const sw::ZipReader& reader,
                                                  const std::string& name, std::size_t piece) {
    auto stream = reader.stream(name);
    if (!stream) {
        return std::unexpected(std::move(stream.error()));
    }
    std::string out;
    std::string buffer(piece, '\0');
    for (;;) {
        const auto count = stream->read(buffer.data(), piece);
        if (!count) {
            return std::unexpected(count.error());
        }
        if (*count == 0) {
            return out;
        }
        out.append(buffer, 0, *count);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto reader = sw::ZipReader::open(std::string(reinterpret_cast<const char*>(data), size));
    if (!reader) {
        (void)reader.error().description();
        return 0;
    }
    std::vector<std::pair<std::string, std::string>> contents;
    for (const std::string& name : (*reader)->entryNames()) {
        const auto entry = (*reader)->entry(name);
        if (!entry || entry->name != name) {
            std::abort();
        }
        auto content = (*reader)->read(name);
        if (streamed(**reader, name, 1 + size % 4099) != content) {
            std::abort();
        }
        if (!content) {
            (void)content.error().description();
            continue;
        }
        // A deflated entry may exceed its declared size by the tolerated slack, never more.
        if (entry->method == 8 &&
            static_cast<std::int64_t>(content->size()) > entry->uncompressedSize + 1024) {
            std::abort();
        }
        contents.emplace_back(name, std::move(*content));
    }

    sw::ZipWriter writer;
    for (const auto& [name, content] : contents) {
        if (!writer.addEntry(name, content)) {
            std::abort();
        }
    }
    auto archive = std::move(writer).finish();
    auto reopened =
        archive ? sw::ZipReader::open(std::move(*archive)) : std::unexpected(archive.error());
    if (!reopened || (*reopened)->entryNames().size() != contents.size()) {
        std::abort();
    }
    for (const auto& [name, content] : contents) {
        const auto again = (*reopened)->read(name);
        if (!again || *again != content) {
            std::abort();
        }
    }
    return 0;
}
