#include "workbook/xlsx_reader.h"

#include "core/io/file_io.h"
#include "core/text/localization.h"
#include "workbook/internal/zip_part.h"
#include "workbook/sheet_parser.h"

namespace sw {

namespace {

constexpr std::string_view kRelationshipsPart = "xl/_rels/workbook.xml.rels";
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";
constexpr std::string_view kDefaultSharedStringsPart = "xl/sharedStrings.xml";

// Reads a part that must be there (its presence was checked) and parses it with `parse`.
template <typename Parse>
auto readPart(const ZipReader& zip, std::string_view name, Parse parse)
    -> std::expected<typename decltype(parse(std::string_view(), name))::value_type,
                     XLSXOpenError> {
    auto bytes = zip.read(name);
    if (!bytes)
        return std::unexpected(XLSXOpenError{std::move(bytes.error())});
    auto parsed = parse(*bytes, name);
    if (!parsed)
        return std::unexpected(XLSXOpenError{std::move(parsed.error())});
    return std::move(*parsed);
}

}  // namespace

std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> XLSXDocument::open(
    const std::filesystem::path& path) {
    auto bytes = readWholeFile(path);
    if (!bytes)
        return std::unexpected(XLSXOpenError{std::move(bytes.error())});
    return openFromBytes(std::move(*bytes));
}

std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> XLSXDocument::openFromBytes(
    std::string bytes) {
    if (bytes.starts_with("\xD0\xCF\x11\xE0"))
        return std::unexpected(XLSXOpenError{XLSXError::of(XLSXError::Kind::legacyFormat)});

    auto opened = ZipReader::open(std::move(bytes));
    if (!opened)
        return std::unexpected(XLSXOpenError{std::move(opened.error())});
    std::shared_ptr<const ZipReader> zip = std::move(*opened);

    Relationships relationships;
    if (zip->entry(kRelationshipsPart)) {
        auto parsed = readPart(*zip, kRelationshipsPart, parseRelationships);
        if (!parsed)
            return std::unexpected(std::move(parsed.error()));
        relationships = std::move(*parsed);
    }

    std::vector<Sheet> sheets;
    if (zip->entry(kWorkbookPart)) {
        auto parsed = readPart(*zip, kWorkbookPart, parseWorkbookSheets);
        if (!parsed)
            return std::unexpected(std::move(parsed.error()));
        for (auto& sheet : *parsed) {
            if (const Relationship* relationship = relationships.find(sheet.rid))
                sheets.push_back(Sheet{std::move(sheet.name), resolveTarget(relationship->target)});
        }
    }
    if (sheets.empty()) {
        const std::vector<std::string> paths = fallbackSheetPaths(zip->entryNames());
        for (std::size_t i = 0; i < paths.size(); ++i)
            sheets.push_back(Sheet{LF("langSheetN", static_cast<long long>(i + 1)), paths[i]});
    }
    if (sheets.empty())
        return std::unexpected(XLSXOpenError{XLSXError::of(XLSXError::Kind::noSheets)});

    std::string sharedStringsPath(kDefaultSharedStringsPart);
    for (const auto& [id, relationship] : relationships.entries()) {
        if (relationship.type.ends_with("/sharedStrings")) {
            sharedStringsPath = resolveTarget(relationship.target);
            break;
        }
    }
    SharedStrings sharedStrings;
    if (zip->entry(sharedStringsPath)) {
        // Often a hundred megabytes and more: parsed as it is decoded.
        auto parsed = internal::parseZipPart(*zip, sharedStringsPath, [&](XmlSource& source) {
            return parseSharedStrings(source, sharedStringsPath);
        });
        if (!parsed) {
            return std::unexpected(std::visit(
                [](auto& error) { return XLSXOpenError{std::move(error)}; }, parsed.error()));
        }
        sharedStrings = std::move(*parsed);
    }

    return std::make_shared<const XLSXDocument>(Token{}, std::move(zip), std::move(sheets),
                                                std::move(sharedStrings));
}

std::expected<DataTable, XLSXReadError> XLSXDocument::table(std::size_t sheetIndex,
                                                            ProgressCallback progress,
                                                            std::uint64_t maxCells) const {
    if (sheetIndex >= sheets_.size()) {
        return std::unexpected(XLSXReadError{XLSXError{
            XLSXError::Kind::sheetNotFound, {}, static_cast<std::int64_t>(sheetIndex), 0, 0}});
    }
    const Sheet& sheet = sheets_[sheetIndex];
    auto result = readSheetTable(*zip_, sheet.path, sharedStrings_, sheet.name, progress, maxCells);
    if (result && progress)
        progress(1.0);
    return result;
}

}  // namespace sw
