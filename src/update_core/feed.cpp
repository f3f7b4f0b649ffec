// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/feed.h"

#include <expat.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <regex>
#include <utility>

#include "update_core/version_compare.h"

namespace sw::update {

namespace {

// Turns what a feed transfer gave into a CheckResult. evaluateFeed drives the steps: it rules out
// failed transfers first, then has normalizedFeedData find an encoding that fits the bytes, passes
// the resulting UTF-8 text to parseProductData, and last compares the record's version with the
// running one. A step that yields nothing ends the check with its own code, so later steps can
// rely on a text and a record being there. Apart from constant tables, no state is kept between
// calls.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// The whole body decoded into UTF-8, or absent when a byte sequence is not valid in that
// encoding (or has no character in it).
std::optional<std::string> decode(std::string_view body, const char* encoding) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding, &status));
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU's default is to put U+FFFD in place of bad bytes and report success. Stopping instead
    // turns a wrong guess into an error, which is what lets the caller move on to the next
    // encoding.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status))
        return std::nullopt;
    const icu::UnicodeString text(body.data(), static_cast<int32_t>(body.size()), converter.get(),
                                  status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string utf8;
    // toUTF8String appends to its argument, so the string has to start out empty.
    text.toUTF8String(utf8);
    return utf8;
}

struct ParseState {
    std::optional<ProductData> product;
};

// Expat calls this at each opening tag, whatever its depth. The record is built afresh and then
// replaces the one in ParseState, so with two matching elements the second wins entirely and no
// field of the first shines through.
void XMLCALL startElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
    if (std::string_view(name) != "productData")
        return;
    static const std::array<std::pair<std::string_view, std::string ProductData::*>, 12> kFields{{
        {"bundleid", &ProductData::bundleID},
        {"pCreator", &ProductData::creator},
        {"pVersion", &ProductData::version},
        {"productPageURLde", &ProductData::productPageURLde},
        {"productPageURLen", &ProductData::productPageURLen},
        {"productDownloadURLmacOS", &ProductData::downloadURLmacOS},
        {"productDownloadURLmacOS_ARM", &ProductData::downloadURLmacOS_ARM},
        {"pReleaseDateString", &ProductData::releaseDateString},
        {"pReleaseNotesDE", &ProductData::releaseNotesDE},
        {"pReleaseNotesEN", &ProductData::releaseNotesEN},
        {"productDownloadURLLinux", &ProductData::downloadURLLinux},
        {"productDownloadURLLinux_ARM", &ProductData::downloadURLLinux_ARM},
    }};
    ProductData product;
    // Expat passes names and values alternately and ends the list with a null name, hence the step
    // of two. Names outside the table are ignored.
    for (const XML_Char** attribute = attributes; attribute[0] != nullptr; attribute += 2) {
        for (const auto& [key, field] : kFields) {
            if (key == attribute[0])
                product.*field = attribute[1];
        }
    }
    static_cast<ParseState*>(userData)->product = std::move(product);
}

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::optional<std::string> normalizedFeedData(std::string_view body) {
    static constexpr std::array kEncodings{"UTF-8",        "UTF-16",     "UTF-16LE", "UTF-16BE",
                                           "windows-1252", "ISO-8859-1", "macintosh"};
    // Decoding without an error is not enough to accept an encoding: single-byte text of even
    // length may also pass as UTF-16 and give unrelated characters. The search for "<?xml" rejects
    // such a result.
    for (const char* encoding : kEncodings) {
        std::optional<std::string> text = decode(body, encoding);
        if (!text)
            continue;
        const std::size_t opener = text->find("<?xml");
        if (opener == std::string::npos)
            continue;
        // An XML declaration is valid only at the very start of a document, so a byte-order mark
        // or blank lines before it would make the parser fail.
        text->erase(0, opener);
        const std::size_t close = text->find("?>");
        if (close != std::string::npos) {
            static const std::regex kEncodingAttribute(R"(encoding\s*=\s*["'][^"']*["'])");
            // Only the declaration is rewritten, so the same words in the document's content stay
            // as they are. In <?xml version="1.0"?> the "?>" is found at 19, and close + 2 takes
            // all 21 characters. Without a "?>" the text is passed on unchanged.
            const std::string declaration = std::regex_replace(
                text->substr(0, close + 2), kEncodingAttribute, "encoding=\"UTF-8\"");
            text->replace(0, close + 2, declaration);
        }
        return text;
    }
    return std::nullopt;
}

std::optional<ProductData> parseProductData(std::string_view utf8Document) {
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return std::nullopt;
    ParseState state;
    XML_SetUserData(parser.get(), &state);
    XML_SetStartElementHandler(parser.get(), startElement);
    // Expat reads no external entities unless asked to; the outcome of the parse is not
    // looked at: a record found before a syntax error counts.
    (void)XML_Parse(parser.get(), utf8Document.data(), static_cast<int>(utf8Document.size()),
                    XML_TRUE);
    // Still empty when no matching element was met, be it a well-formed document of another kind
    // or one that broke off too early.
    return std::move(state.product);
}

CheckResult missingCurrentVersion() {
    return {checkcode::noCurrentVersion, std::string(checkmessage::noCurrentVersion), {}};
}

// A status is looked at before the body because an error page may well have one: a 404 with an
// HTML page gives code 3 and "HTTP 404", not a complaint about the XML. A missing status does not
// stop the check.
CheckResult evaluateFeed(const FeedResponse& response, std::string_view currentVersion) {
    if (currentVersion.empty())
        return missingCurrentVersion();
    if (response.transportError)
        return {checkcode::transportFailed, *response.transportError, {}};
    if (response.httpStatus && *response.httpStatus >= 400)
        return {checkcode::badResponse, "HTTP " + std::to_string(*response.httpStatus), {}};
    if (response.tooLarge)
        return {checkcode::badResponse, std::string(checkmessage::feedTooLarge), {}};
    const std::optional<std::string> normalized =
        response.body ? normalizedFeedData(*response.body) : std::nullopt;
    if (!normalized)
        return {checkcode::badResponse, std::string(checkmessage::invalidXml), {}};
    std::optional<ProductData> product = parseProductData(*normalized);
    if (!product)
        return {checkcode::noProductData, std::string(checkmessage::noProductData), {}};
    // The comparison must come before the return, which moves the record into the result. The
    // record goes along in both cases, with code 0 as well as 5.
    const bool newer = isNewer(product->version, lowercased(currentVersion));
    return {newer ? checkcode::newVersion : checkcode::noNewVersion,
            std::string(newer ? checkmessage::newVersion : checkmessage::noNewVersion),
            std::move(product)};
}

}  // namespace sw::update
