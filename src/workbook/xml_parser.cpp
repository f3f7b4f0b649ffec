// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "core/text/localization.h"

namespace sw {

namespace {

// Expat is fed in pieces of this size (its length argument is an int): small enough to stay in
// the cache between being written and being parsed, large enough that the calls cost nothing.
constexpr std::size_t kPieceSize = std::size_t{256} << 10;
// Progress is reported about once per megabyte.
constexpr std::uint64_t kProgressStep = std::uint64_t{1} << 20;

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

// The parse's state beside its handler.
struct Parse {
    XmlHandler* handler;
    std::uint32_t depth = 0;
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* parse = static_cast<Parse*>(data);
    if (parse->handler->refused())
        return;
    if (++parse->depth > kMaxXmlDepth) {
        parse->handler->refuse(LF("langErrXMLTooDeep", static_cast<long long>(kMaxXmlDepth)));
        return;
    }
    parse->handler->startElement(name, XmlAttributes(attributes));
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto* parse = static_cast<Parse*>(data);
    if (parse->handler->refused())
        return;
    --parse->depth;
    parse->handler->endElement(name);
}

void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
    auto* parse = static_cast<Parse*>(data);
    if (!parse->handler->refused())
        parse->handler->characters(std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

std::string XMLParseError::description() const {
    return L("langErrInvalidXML") + " " +
           LF("langErrXMLDetail", part, static_cast<unsigned long long>(line),
              static_cast<unsigned long long>(column), message);
}

void XmlHandler::refuse(std::string reason) {
    if (parser_ == nullptr || refusal_)
        return;
    refusal_ = std::move(reason);
    XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

void XmlHandler::stopParsing() {
    if (parser_ == nullptr || stopped_)
        return;
    stopped_ = true;
    XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

std::uint64_t XmlHandler::bytesBefore() const noexcept {
    if (parser_ == nullptr)
        return 0;
    const XML_Index index = XML_GetCurrentByteIndex(static_cast<XML_Parser>(parser_));
    return index > 0 ? static_cast<std::uint64_t>(index) : 0;
}

std::expected<void, XMLParseError> parseXml(XmlSource& source, XmlHandler& handler,
                                            std::string_view partName,
                                            const ProgressCallback& progress) {
    // Not the namespace-aware variant: names must arrive as written.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return std::unexpected(XMLParseError{std::string(partName), 0, 0, "out of memory"});
    // No external entity handler is installed, so external entities are never loaded; parameter
    // entities (and with them external DTD subsets) are not parsed at all.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    Parse parse{&handler};
    XML_SetUserData(parser.get(), &parse);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onCharacters);
    handler.parser_ = parser.get();
    handler.stopped_ = false;
    handler.bytesRead_ = 0;
    handler.refusal_.reset();

    // The source writes straight into expat's own buffer, which expat reuses from piece to
    // piece: no copy, and the same few hundred kilobytes stay in the cache.
    const std::uint64_t expected = source.sizeHint();
    std::uint64_t consumed = 0;
    std::uint64_t reported = 0;
    bool failed = false;
    for (;;) {
        void* buffer = XML_GetBuffer(parser.get(), static_cast<int>(kPieceSize));
        if (buffer == nullptr) {
            failed = true;
            break;
        }
        const std::optional<std::size_t> length =
            source.read(static_cast<char*>(buffer), kPieceSize);
        if (!length)
            break;
        const bool last = *length == 0;
        handler.bytesRead_ += *length;
        if (XML_ParseBuffer(parser.get(), static_cast<int>(*length), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            failed = true;
            break;
        }
        if (last)
            break;
        consumed += *length;
        if (progress && expected != 0 && consumed - reported >= kProgressStep &&
            consumed < expected) {
            if (progress.cancelled())
                break;  // as after stopParsing(): the caller sees the cancel in `progress`
            reported = consumed;
            progress(static_cast<double>(consumed) / static_cast<double>(expected));
        }
    }
    handler.parser_ = nullptr;

    if (handler.refusal_) {
        return std::unexpected(
            XMLParseError{std::string(partName),
                          static_cast<std::uint64_t>(XML_GetCurrentLineNumber(parser.get())),
                          static_cast<std::uint64_t>(XML_GetCurrentColumnNumber(parser.get())) + 1,
                          std::move(*handler.refusal_)});
    }
    if (failed) {
        if (handler.stopped_)
            return {};
        const XML_Error code = XML_GetErrorCode(parser.get());
        const XML_LChar* text = XML_ErrorString(code);
        return std::unexpected(
            XMLParseError{std::string(partName),
                          static_cast<std::uint64_t>(XML_GetCurrentLineNumber(parser.get())),
                          static_cast<std::uint64_t>(XML_GetCurrentColumnNumber(parser.get())) + 1,
                          text != nullptr ? std::string(text) : std::string()});
    }
    return {};
}

std::expected<void, XMLParseError> parseXml(std::string_view bytes, XmlHandler& handler,
                                            std::string_view partName,
                                            const ProgressCallback& progress) {
    class WholeDocument final : public XmlSource {
      public:
        explicit WholeDocument(std::string_view bytes) : rest_(bytes), size_(bytes.size()) {}
        std::optional<std::size_t> read(char* buffer, std::size_t capacity) override {
            const std::size_t count = std::min(capacity, rest_.size());
            std::char_traits<char>::copy(buffer, rest_.data(), count);
            rest_.remove_prefix(count);
            return count;
        }
        std::uint64_t sizeHint() const noexcept override { return size_; }

      private:
        std::string_view rest_;
        std::uint64_t size_;
    };
    WholeDocument source(bytes);
    return parseXml(source, handler, partName, progress);
}

}  // namespace sw
