// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_reader_parts.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <system_error>

#include "core/io/memory_advice.h"
#include "core/text/localization.h"
#include "workbook/internal/shared_strings_events.h"
#include "workbook/text_escapes.h"

namespace sw {

namespace {

class RelationshipsParser final : public XmlHandler {
  public:
    Relationships relationships;

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        if (localName(name) != "Relationship")
            return;
        const auto id = attributes.find("Id");
        const auto target = attributes.find("Target");
        // Without an id nothing can refer to the entry, and without a target it leads nowhere, so
        // it is skipped. A missing type is kept as empty text, because lookups by id do not need
        // it.
        if (!id || !target)
            return;
        relationships.set(*id, Relationship{std::string(*target),
                                            std::string(attributes.find("Type").value_or(""))});
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
};

class WorkbookParser final : public XmlHandler {
  public:
    std::vector<WorkbookSheet> sheets;
    bool date1904 = false;

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        const std::string_view local = localName(name);
        if (local == "workbookPr") {
            const auto value = attributes.find("date1904");
            date1904 = value && (*value == "1" || *value == "true");
            return;
        }
        if (local != "sheet")
            return;
        WorkbookSheet sheet;
        if (const auto sheetName = attributes.find("name")) {
            sheet.name = *sheetName;
        } else {
            sheet.name = LF("langSheetN", static_cast<long long>(sheets.size() + 1));
        }
        attributes.findIf([&](std::string_view attribute, std::string_view value) {
            if (attribute == "r:id" || attribute.ends_with(":id")) {
                sheet.rid = value;
                return true;
            }
            return false;
        });
        sheets.push_back(std::move(sheet));
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
};

class StylesParser final : public XmlHandler {
  public:
    std::vector<std::pair<std::int64_t, std::string>> declared;  // numFmtId, formatCode
    std::vector<std::int64_t> cellFormatIds;                     // of each xf in cellXfs

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        const std::string_view local = localName(name);
        if (local == "cellXfs") {
            inCellFormats_ = true;
        } else if (local == "xf" && inCellFormats_) {
            cellFormatIds.push_back(number(attributes.find("numFmtId")));
        } else if (local == "numFmt") {
            declared.emplace_back(number(attributes.find("numFmtId")),
                                  std::string(attributes.find("formatCode").value_or("")));
        }
    }
    void endElement(std::string_view name) override {
        if (localName(name) == "cellXfs")
            inCellFormats_ = false;
    }
    void characters(std::string_view) override {}

  private:
    static std::int64_t number(std::optional<std::string_view> text) {
        std::int64_t value = 0;
        if (!text ||
            std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{})
            return 0;
        return value;
    }
    bool inCellFormats_ = false;
};

}  // namespace

// A linear search in insertion order. The pointer refers into `entries_`, so a later set() that
// adds an entry may invalidate it.
const Relationship* Relationships::find(std::string_view id) const {
    for (const auto& [key, relationship] : entries_)
        if (key == id)
            return &relationship;
    return nullptr;
}

void Relationships::set(std::string_view id, Relationship relationship) {
    for (auto& [key, existing] : entries_) {
        if (key == id) {
            // A repeated id takes the new value but keeps its first position, so ids stay unique
            // and entries() stays in file order.
            existing = std::move(relationship);
            return;
        }
    }
    entries_.emplace_back(std::string(id), std::move(relationship));
}

std::expected<Relationships, XMLParseError> parseRelationships(std::string_view xml,
                                                               std::string_view partName) {
    RelationshipsParser parser;
    if (auto parsed = parseXml(xml, parser, partName); !parsed)
        return std::unexpected(std::move(parsed.error()));
    return std::move(parser.relationships);
}

std::expected<std::vector<WorkbookSheet>, XMLParseError> parseWorkbookSheets(
    std::string_view xml, std::string_view partName) {
    auto part = parseWorkbookPart(xml, partName);
    if (!part)
        return std::unexpected(std::move(part.error()));
    return std::move(part->sheets);
}

std::expected<WorkbookPart, XMLParseError> parseWorkbookPart(std::string_view xml,
                                                             std::string_view partName) {
    WorkbookParser parser;
    if (auto parsed = parseXml(xml, parser, partName); !parsed)
        return std::unexpected(std::move(parsed.error()));
    return WorkbookPart{std::move(parser.sheets), parser.date1904};
}

std::expected<CellFormats, XMLParseError> parseCellFormats(std::string_view xml,
                                                           std::string_view partName) {
    StylesParser parser;
    if (auto parsed = parseXml(xml, parser, partName); !parsed)
        return std::unexpected(std::move(parsed.error()));
    CellFormats formats;
    formats.classes.reserve(parser.cellFormatIds.size());
    for (const std::int64_t id : parser.cellFormatIds) {
        // A format the part declares rules over the built-in one of the same id.
        const auto declared = std::find_if(parser.declared.rbegin(), parser.declared.rend(),
                                           [id](const auto& format) { return format.first == id; });
        formats.classes.push_back(declared != parser.declared.rend()
                                      ? xlsx::classifyFormatCode(declared->second)
                                      : xlsx::builtInFormatClass(id));
    }
    return formats;
}

std::expected<SharedStrings, XMLParseError> parseSharedStrings(std::string_view xml,
                                                               std::string_view partName) {
    internal::SharedStringsEvents parser;
    if (auto parsed = parseXml(xml, parser, partName); !parsed)
        return std::unexpected(std::move(parsed.error()));
    return std::move(parser.strings);
}

std::expected<SharedStrings, XMLParseError> parseSharedStrings(XmlSource& source,
                                                               std::string_view partName,
                                                               const ProgressCallback& progress) {
    internal::SharedStringsEvents parser;
    // The text is shorter than the XML around it, and an item takes at least about 16 bytes
    // of XML: reserving by these bounds costs address space, not memory, and spares the
    // copies of a growing table. Capped, so a forged size cannot exhaust address space.
    const std::uint64_t size = std::min(source.sizeHint(), std::uint64_t{4} << 30);
    parser.strings.reserve(static_cast<std::size_t>(size), static_cast<std::size_t>(size / 16));
    if (auto parsed = parseXml(source, parser, partName, progress); !parsed)
        return std::unexpected(std::move(parsed.error()));
    return std::move(parser.strings);
}

std::string resolveTarget(std::string_view target, std::string_view folder) {
    if (target.starts_with('/'))
        return std::string(target.substr(1));
    if (target.starts_with(folder))
        return std::string(target);
    return std::string(folder) + std::string(target);
}

std::vector<std::string> fallbackSheetPaths(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    // The suffix test leaves out the sheets' own relationship parts, which lie below the same
    // folder but end in ".rels".
    for (const auto& name : names)
        if (name.starts_with("xl/worksheets/") && name.ends_with(".xml"))
            paths.push_back(name);

    // The "C" locale maps to en_US_POSIX, whose collation puts every capital letter before
    // every small one; the root collation is the neutral order a file browser would use there.
    icu::Locale locale = icu::Locale::getDefault();
    if (std::string_view(locale.getName()) == "en_US_POSIX")
        locale = icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_SUCCESS(status) && collator) {
        // Secondary strength ignores case but not accents; numeric collation orders digit runs
        // by value, so sheet2 comes before sheet10.
        collator->setStrength(icu::Collator::SECONDARY);
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
    // Read only after the attribute is set, since that call can fail too. Without a working
    // collator the paths are sorted by their bytes, which puts sheet10 before sheet2.
    const bool collate = U_SUCCESS(status) && collator;
    std::sort(paths.begin(), paths.end(), [&](const std::string& a, const std::string& b) {
        if (collate) {
            UErrorCode compareStatus = U_ZERO_ERROR;
            const UCollationResult order = collator->compareUTF8(
                icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), compareStatus);
            if (U_SUCCESS(compareStatus) && order != UCOL_EQUAL)
                return order == UCOL_LESS;
        }
        // Decides between paths the collator holds equal, such as "Sheet1.xml" and "sheet1.xml".
        // std::sort is not stable, so without this their order, and with it the sheet numbers,
        // could vary.
        return a < b;
    });
    return paths;
}

}  // namespace sw
