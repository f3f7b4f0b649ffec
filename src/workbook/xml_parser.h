// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A thin event-driven reader over expat, shared by the workbook's part readers.
//
// Namespace processing is off: element and attribute names arrive exactly as written, so a
// prefixed element arrives as "x:row". Character data arrives decoded (entity and character
// references resolved, CDATA sections included), possibly split over several calls for one
// text node. External entities and external parameter entities are never loaded; expat's
// protection against entity-expansion attacks stays on. Elements nested deeper than
// kMaxXmlDepth end the parse with an error.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/io/progress.h"

namespace sw {

// The deepest nesting of elements a part may have. Workbook parts nest a dozen levels; each
// open level costs the parser memory (a part of nested elements made 2.8 GB from 58 KB). 256 is
// the default of the most used XML library in free software.
inline constexpr std::uint32_t kMaxXmlDepth = 256;

// A part that is not well-formed XML: where the parser stopped and its own message.
struct XMLParseError {
    std::string part;          // the ZIP entry name of the part
    std::uint64_t line = 0;    // 1-based
    std::uint64_t column = 0;  // 1-based, counted in bytes as expat does
    std::string message;       // expat's own text (English), or our localised reason when the
                               // part breaks a limit (kMaxXmlDepth, the shared strings' bounds)

    // The localised text shown to the user, with the part, the position and the parser's text.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const XMLParseError&, const XMLParseError&) = default;
};

// The attributes of one start tag, in document order, names as written.
class XmlAttributes {
  public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}

    // The value of the attribute named exactly `name`, if present. Compares in place, without
    // measuring every name first: this runs for every cell of a sheet.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view name) const {
        for (const char** p = pairs_; *p != nullptr; p += 2) {
            const char* attribute = *p;
            std::size_t i = 0;
            while (i < name.size() && attribute[i] == name[i])
                ++i;
            if (i == name.size() && attribute[i] == '\0')
                return std::string_view(p[1]);
        }
        return std::nullopt;
    }
    // Calls f(name, value) for each attribute in document order until f returns true.
    template <typename F>
    void findIf(F&& f) const {
        for (const char** p = pairs_; *p != nullptr; p += 2)
            if (f(std::string_view(p[0]), std::string_view(p[1])))
                return;
    }

  private:
    const char** pairs_;
};

// The text after the last ":" of an element name, or the whole name when it has none.
[[nodiscard]] inline std::string_view localName(std::string_view name) noexcept {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Supplies a document piece by piece, so it never has to be held whole.
class XmlSource {
  public:
    XmlSource() = default;
    XmlSource(const XmlSource&) = delete;
    XmlSource& operator=(const XmlSource&) = delete;
    virtual ~XmlSource() = default;

    // Writes the next bytes of the document to `buffer` (at most `capacity` > 0) and returns
    // how many; 0 at the end of the document; nothing when the source failed (it keeps its
    // own error, the parse then ends).
    [[nodiscard]] virtual std::optional<std::size_t> read(char* buffer, std::size_t capacity) = 0;
    // The expected length of the whole document, for progress; 0 if unknown.
    [[nodiscard]] virtual std::uint64_t sizeHint() const noexcept { return 0; }
};

// Receives the events of one parse. A handler may end the parse early with stopParsing().
class XmlHandler {
  public:
    XmlHandler() = default;
    XmlHandler(const XmlHandler&) = delete;
    XmlHandler& operator=(const XmlHandler&) = delete;
    virtual ~XmlHandler() = default;

    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;

    // True once stopParsing() was called during the current parse.
    [[nodiscard]] bool stopped() const noexcept { return stopped_; }
    // How many bytes of the document come before the current event; 0 outside a parse.
    [[nodiscard]] std::uint64_t bytesBefore() const noexcept;
    // How many bytes of the document were handed to the parser so far, the piece being parsed
    // included: an upper bound of bytesBefore() that holds inside entity expansions too.
    [[nodiscard]] std::uint64_t bytesRead() const noexcept { return bytesRead_; }
    // True once refuse() was called during the current parse.
    [[nodiscard]] bool refused() const noexcept { return refusal_.has_value(); }

    // Ends the parse after the current event as a failure: parseXml returns an XMLParseError
    // at the place of the event with `reason` as its message. No further events arrive.
    void refuse(std::string reason);

  protected:
    // Ends the parse after the current event; parseXml then returns success, and the handler
    // keeps whatever it had collected.
    void stopParsing();

  private:
    friend struct XmlParse;
    void* parser_ = nullptr;
    bool stopped_ = false;
    std::uint64_t bytesRead_ = 0;
    std::optional<std::string> refusal_;
};

// Parses `bytes` (one whole XML document) and feeds its events to `handler`. `partName` is
// only used in the error. Progress is reported as the fraction of `bytes` consumed. Fails with
// the position and expat's message when the document is not well-formed; the handler then
// holds what it collected before the fault.
[[nodiscard]] std::expected<void, XMLParseError> parseXml(std::string_view bytes,
                                                          XmlHandler& handler,
                                                          std::string_view partName,
                                                          const ProgressCallback& progress = {});

// The same for a document read from `source`. Progress is the fraction of the source's size
// hint consumed. When the source fails, the parse ends there and returns success: the caller
// asks the source for its error. So it does when `progress` is cancelled: the caller asks it.
[[nodiscard]] std::expected<void, XMLParseError> parseXml(XmlSource& source, XmlHandler& handler,
                                                          std::string_view partName,
                                                          const ProgressCallback& progress = {});

// Parses the document made of `pieces` back to back, as parseXml parses one in memory: for a
// stretch of a larger document wrapped in an element of the caller's, parsed without copying
// it. The elements are counted as nested `depthAbove` levels deeper for kMaxXmlDepth (the
// levels around the stretch in the larger document, less the wrapper). Reports no progress.
[[nodiscard]] std::expected<void, XMLParseError> parseXmlPieces(
    std::span<const std::string_view> pieces, XmlHandler& handler, std::string_view partName,
    std::uint32_t depthAbove = 0);

}  // namespace sw
