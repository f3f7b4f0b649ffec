#include "workbook/xml_parser.h"

#include <expat.h>

#include <algorithm>
#include <memory>

#include "core/localization.h"

namespace sw {

namespace {

// Expat is fed in slices: its length argument is an int, and slices keep its internal buffer
// small while the caller holds the whole document anyway.
constexpr std::size_t kSliceSize = std::size_t{1} << 20;

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<XmlHandler*>(data)->startElement(name, XmlAttributes(attributes));
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    static_cast<XmlHandler*>(data)->endElement(name);
}

void XMLCALL onCharacters(void* data, const XML_Char* text, int length) {
    static_cast<XmlHandler*>(data)->characters(
        std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

std::string XMLParseError::description() const {
    return L("langErrInvalidXML") + " " +
           LF("langErrXMLDetail", part, static_cast<unsigned long long>(line),
              static_cast<unsigned long long>(column), message);
}

void XmlHandler::stopParsing() {
    if (parser_ == nullptr || stopped_)
        return;
    stopped_ = true;
    XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

std::expected<void, XMLParseError> parseXml(std::string_view bytes, XmlHandler& handler,
                                            std::string_view partName,
                                            const ProgressCallback& progress) {
    // Not the namespace-aware variant: names must arrive as written.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return std::unexpected(XMLParseError{std::string(partName), 0, 0, "out of memory"});
    // No external entity handler is installed, so external entities are never loaded; parameter
    // entities (and with them external DTD subsets) are not parsed at all.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetUserData(parser.get(), &handler);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onCharacters);
    handler.parser_ = parser.get();
    handler.stopped_ = false;

    std::size_t offset = 0;
    bool failed = false;
    do {
        const std::size_t length = std::min(kSliceSize, bytes.size() - offset);
        const bool last = offset + length == bytes.size();
        const XML_Status status = XML_Parse(parser.get(), bytes.data() + offset,
                                            static_cast<int>(length), last ? XML_TRUE : XML_FALSE);
        offset += length;
        if (status != XML_STATUS_OK) {
            failed = true;
            break;
        }
        if (progress && !last)
            progress(static_cast<double>(offset) / static_cast<double>(bytes.size()));
    } while (offset < bytes.size());
    handler.parser_ = nullptr;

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

}  // namespace sw
