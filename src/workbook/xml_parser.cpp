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
    std::uint32_t depth = 0;  // elements open, with those counted as around the document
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

// One expat parser set up for a handler: names as written, no external entities, the depth
// limit. Detaches itself from the handler when it ends.
struct XmlParse {
    XmlParse(XmlHandler& handler, std::string_view part, std::uint32_t depthAbove)
        : parser(XML_ParserCreate(nullptr)), partName(part), state{&handler, depthAbove} {
        if (!parser)
            return;
        // No external entity handler is installed, so external entities are never loaded;
        // parameter entities (and with them external DTD subsets) are not parsed at all.
        XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetUserData(parser.get(), &state);
        XML_SetElementHandler(parser.get(), onStart, onEnd);
        XML_SetCharacterDataHandler(parser.get(), onCharacters);
        handler.parser_ = parser.get();
        handler.stopped_ = false;
        handler.bytesRead_ = 0;
        handler.refusal_.reset();
    }
    XmlParse(const XmlParse&) = delete;
    XmlParse& operator=(const XmlParse&) = delete;
    ~XmlParse() { state.handler->parser_ = nullptr; }

    void addRead(std::size_t bytes) { state.handler->bytesRead_ += bytes; }

    // The outcome once the parse ended, `failed` telling whether expat stopped with an error.
    std::expected<void, XMLParseError> outcome(bool failed) {
        XmlHandler& handler = *state.handler;
        handler.parser_ = nullptr;
        if (!parser)
            return std::unexpected(XMLParseError{std::string(partName), 0, 0, "out of memory"});
        if (handler.refusal_)
            return std::unexpected(error(std::move(*handler.refusal_)));
        if (failed) {
            if (handler.stopped_)
                return {};
            const XML_LChar* text = XML_ErrorString(XML_GetErrorCode(parser.get()));
            return std::unexpected(error(text != nullptr ? std::string(text) : std::string()));
        }
        return {};
    }

    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser;
    std::string_view partName;
    Parse state;

  private:
    XMLParseError error(std::string message) const {
        return XMLParseError{
            std::string(partName),
            static_cast<std::uint64_t>(XML_GetCurrentLineNumber(parser.get())),
            static_cast<std::uint64_t>(XML_GetCurrentColumnNumber(parser.get())) + 1,
            std::move(message)};
    }
};

std::expected<void, XMLParseError> parseXml(XmlSource& source, XmlHandler& handler,
                                            std::string_view partName,
                                            const ProgressCallback& progress) {
    // Not the namespace-aware variant: names must arrive as written.
    XmlParse parse(handler, partName, 0);
    if (!parse.parser)
        return parse.outcome(true);
    XML_Parser parser = parse.parser.get();

    // The source writes straight into expat's own buffer, which expat reuses from piece to
    // piece: no copy, and the same few hundred kilobytes stay in the cache.
    const std::uint64_t expected = source.sizeHint();
    std::uint64_t consumed = 0;
    std::uint64_t reported = 0;
    bool failed = false;
    for (;;) {
        void* buffer = XML_GetBuffer(parser, static_cast<int>(kPieceSize));
        if (buffer == nullptr) {
            failed = true;
            break;
        }
        const std::optional<std::size_t> length =
            source.read(static_cast<char*>(buffer), kPieceSize);
        if (!length)
            break;
        const bool last = *length == 0;
        parse.addRead(*length);
        if (XML_ParseBuffer(parser, static_cast<int>(*length), last ? XML_TRUE : XML_FALSE) !=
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
    return parse.outcome(failed);
}

std::expected<void, XMLParseError> parseXmlPieces(std::span<const std::string_view> pieces,
                                                  XmlHandler& handler, std::string_view partName,
                                                  std::uint32_t depthAbove) {
    XmlParse parse(handler, partName, depthAbove);
    if (!parse.parser)
        return parse.outcome(true);
    bool failed = false;
    for (std::size_t i = 0; i < pieces.size() && !failed; ++i) {
        std::string_view piece = pieces[i];
        const bool last = i + 1 == pieces.size();
        // expat takes at most INT_MAX bytes a call.
        do {
            const std::size_t length = std::min<std::size_t>(piece.size(), kPieceSize);
            parse.addRead(length);
            const bool end = last && length == piece.size();
            if (XML_Parse(parse.parser.get(), piece.data(), static_cast<int>(length),
                          end ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
                failed = true;
                break;
            }
            piece.remove_prefix(length);
        } while (!piece.empty());
    }
    if (!failed && pieces.empty())
        failed = XML_Parse(parse.parser.get(), "", 0, XML_TRUE) != XML_STATUS_OK;
    return parse.outcome(failed);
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
