// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Parses a ZIP entry as XML while it is being decoded, piece by piece: a worksheet of hundreds
// of megabytes is never held whole, and its memory is never touched as a whole.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "workbook/xml_parser.h"
#include "workbook/zip_reader.h"

namespace sw::internal {

// An XML source over one entry's stream. Keeps the stream's error. A large entry is decoded
// on a second thread a few pieces ahead of the parser, so decoding and parsing overlap.
class ZipPartSource final : public XmlSource {
  public:
    explicit ZipPartSource(ZipEntryStream stream);
    ~ZipPartSource() override;

    std::optional<std::size_t> read(char* buffer, std::size_t capacity) override;
    [[nodiscard]] std::uint64_t sizeHint() const noexcept override { return sizeHint_; }

    [[nodiscard]] const std::optional<ZipError>& error() const noexcept { return error_; }
    // Decodes what the parse left unread, so that a damaged entry is reported as such even
    // when the parse stopped before its end. False (with error()) when the rest is damaged.
    bool drain();

  private:
    class Prefetcher;

    std::optional<ZipEntryStream> stream_;  // read here, when there is no prefetcher
    std::unique_ptr<Prefetcher> prefetcher_;
    std::uint64_t sizeHint_ = 0;
    std::optional<ZipError> error_;
    bool ended_ = false;
};

using PartError = std::variant<ZipError, XMLParseError>;

// Opens entry `name` of `zip` and calls parse(source), which returns std::expected<T,
// XMLParseError>. A damaged entry (it does not decode, or its CRC-32 or size is wrong) fails
// with its ZipError even where the XML is at fault too, as a whole-entry read would have
// found the damage first.
template <typename Parse>
auto parseZipPart(const ZipReader& zip, std::string_view name, Parse&& parse,
                  const ProgressCallback& progress = {})
    -> std::expected<typename decltype(parse(std::declval<XmlSource&>()))::value_type, PartError> {
    auto stream = zip.stream(name);
    if (!stream)
        return std::unexpected(PartError{std::move(stream.error())});
    ZipPartSource source(std::move(*stream));
    auto parsed = parse(static_cast<XmlSource&>(source));
    // A cancelled parse wants no more work: the source's destructor stops its thread.
    if (!progress.cancelled() && !source.drain())
        return std::unexpected(PartError{*source.error()});
    if (!parsed)
        return std::unexpected(PartError{std::move(parsed.error())});
    return std::move(*parsed);
}

}  // namespace sw::internal
