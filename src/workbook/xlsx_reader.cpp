// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_reader.h"

#include <algorithm>
#include <utility>

#include "core/parallel/staged_pipeline.h"
#include "core/text/localization.h"
#include "workbook/compound_file.h"
#include "workbook/internal/shared_string_chunks.h"
#include "workbook/internal/zip_part.h"
#include "workbook/sheet_parser.h"

namespace sw {

namespace {

constexpr std::string_view kPackageRelationshipsPart = "_rels/.rels";
constexpr std::string_view kWorkbookPart = "xl/workbook.xml";

// The workbook part: the one the package's office-document relationship names, when the
// archive has it; else the usual place. A package relationships part that cannot be read is
// no failure: the usual place is tried as it was before such parts were looked at.
std::string findWorkbookPart(const ZipReader& zip) {
    if (!zip.entry(kPackageRelationshipsPart))
        return std::string(kWorkbookPart);
    auto bytes = zip.read(kPackageRelationshipsPart);
    if (!bytes)
        return std::string(kWorkbookPart);
    const auto relationships = parseRelationships(*bytes, kPackageRelationshipsPart);
    if (!relationships)
        return std::string(kWorkbookPart);
    for (const auto& [id, relationship] : relationships->entries()) {
        if (!relationship.type.ends_with("/officeDocument"))
            continue;
        std::string part = resolveTarget(relationship.target, "");
        if (zip.entry(part))
            return part;
    }
    return std::string(kWorkbookPart);
}

// The folder of a part, with its slash ("xl/" for "xl/workbook.xml"; "" at the top).
std::string_view folderOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

// Reads a part that must be there (its presence was checked) and parses it with `parse`.
template <typename Parse>
auto readPart(const ZipReader& zip, std::string_view name, Parse parse)
    -> std::expected<typename decltype(parse(std::string_view(), name))::value_type,
                     XLSXOpenError> {
    // `bytes` has to outlive the call to `parse`, which gets the content without owning it. The
    // return type is deduced from `parse` itself, so one template serves the relationships and the
    // sheet list.
    auto bytes = zip.read(name);
    if (!bytes)
        return std::unexpected(XLSXOpenError{std::move(bytes.error())});
    auto parsed = parse(*bytes, name);
    if (!parsed)
        return std::unexpected(XLSXOpenError{std::move(parsed.error())});
    return std::move(*parsed);
}

// Often a hundred megabytes and more: parsed as it is decoded, a large part on `threads`
// threads (0: one per core) in chunks of items, with the same result.
std::expected<SharedStrings, internal::PartError> readSharedStrings(
    const ZipReader& zip, std::string_view path, const ProgressCallback& progress,
    std::size_t threads) {
    if (threads == 0)
        threads = availableCores();
    if (auto stream = zip.stream(path);
        stream && threads > 1 && stream->declaredSize() >= internal::kChunkedReadFrom) {
        const std::uint64_t size = stream->declaredSize();
        internal::ZipPartSource source(std::move(*stream));
        auto chunked = internal::readSharedStringsInChunks(source, size, progress,
                                                           {threads, kSheetChunkBytes});
        using Outcome = internal::ChunkedStrings::Outcome;
        if (chunked.outcome == Outcome::done)
            return std::move(chunked.strings);
        if (chunked.outcome == Outcome::cancelled)
            return SharedStrings();  // the caller sees the stop in `progress`
        if (chunked.outcome == Outcome::sourceFailed && source.error())
            return std::unexpected(internal::PartError{*source.error()});
        // Anything else: the serial reader reads the part afresh and decides.
    }
    return internal::parseZipPart(
        zip, path, [&](XmlSource& source) { return parseSharedStrings(source, path, progress); },
        progress);
}

// The error is taken by value and visited as an lvalue, so whichever cause it holds can be moved
// out. `Error` must be constructible from each alternative of PartError.
template <typename Error>
Error partError(internal::PartError error) {
    return std::visit([](auto& cause) { return Error{std::move(cause)}; }, error);
}

// The shared strings, looking only at the stop flag of `progress`: the bar shows the sheet,
// which takes far longer. Fails with the part's error, or Cancelled.
template <typename Error>
std::expected<SharedStrings, Error> readSharedStringsUnlessStopped(const ZipReader& zip,
                                                                   std::string_view path,
                                                                   const ProgressCallback& progress,
                                                                   std::size_t threads) {
    auto read = readSharedStrings(zip, path, progress.withReport({}), threads);
    if (progress.cancelled())
        return std::unexpected(Error{Cancelled{}});
    if (!read)
        return std::unexpected(partError<Error>(std::move(read.error())));
    return std::move(*read);
}

std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> openSource(
    ZipSource source, const ProgressCallback& progress, std::size_t threads) {
    using Sheet = XLSXDocument::Sheet;
    if (hasCompoundFileSignature(source)) {
        return std::unexpected(XLSXOpenError{XLSXError::of(isEncryptedPackage(source)
                                                               ? XLSXError::Kind::encryptedWorkbook
                                                               : XLSXError::Kind::legacyFormat)});
    }

    auto opened = ZipReader::open(std::move(source));
    if (!opened)
        return std::unexpected(XLSXOpenError{std::move(opened.error())});
    std::shared_ptr<const ZipReader> zip = std::move(*opened);

    // The workbook's own relationships sit beside it: xl/_rels/workbook.xml.rels for
    // xl/workbook.xml. Its targets are relative to its folder.
    const std::string workbookPart = findWorkbookPart(*zip);
    const std::string folder(folderOf(workbookPart));
    const std::string relationshipsPart =
        folder + "_rels/" + workbookPart.substr(folder.size()) + ".rels";
    Relationships relationships;
    if (zip->entry(relationshipsPart)) {
        auto parsed = readPart(*zip, relationshipsPart, parseRelationships);
        if (!parsed)
            return std::unexpected(std::move(parsed.error()));
        relationships = std::move(*parsed);
    }

    std::vector<Sheet> sheets;
    CellFormats formats;
    if (zip->entry(workbookPart)) {
        auto parsed = readPart(*zip, workbookPart, parseWorkbookPart);
        if (!parsed)
            return std::unexpected(std::move(parsed.error()));
        formats.date1904 = parsed->date1904;
        for (auto& sheet : parsed->sheets) {
            if (const Relationship* relationship = relationships.find(sheet.rid))
                sheets.push_back(
                    Sheet{std::move(sheet.name), resolveTarget(relationship->target, folder)});
        }
    }
    if (sheets.empty()) {
        // Looked up as slashes, found as slashes: names written with backslashes count.
        std::vector<std::string> names = zip->entryNames();
        for (std::string& name : names)
            std::ranges::replace(name, '\\', '/');
        const std::vector<std::string> paths = fallbackSheetPaths(names);
        for (std::size_t i = 0; i < paths.size(); ++i)
            sheets.push_back(Sheet{LF("langSheetN", static_cast<long long>(i + 1)), paths[i]});
    }
    if (sheets.empty())
        return std::unexpected(XLSXOpenError{XLSXError::of(XLSXError::Kind::noSheets)});

    std::string sharedStringsPath = folder + "sharedStrings.xml";
    for (const auto& [id, relationship] : relationships.entries()) {
        if (relationship.type.ends_with("/sharedStrings")) {
            sharedStringsPath = resolveTarget(relationship.target, folder);
            break;
        }
    }
    // The styles say which numbers are dates. Small, read once; a styles part that cannot be
    // read only means that no number is known to be a date, as before styles were looked at.
    std::string stylesPath = folder + "styles.xml";
    for (const auto& [id, relationship] : relationships.entries()) {
        if (relationship.type.ends_with("/styles")) {
            stylesPath = resolveTarget(relationship.target, folder);
            break;
        }
    }
    if (zip->entry(stylesPath)) {
        if (auto bytes = zip->read(stylesPath)) {
            if (auto parsed = parseCellFormats(*bytes, stylesPath))
                formats.classes = std::move(parsed->classes);
        }
    }

    SharedStrings sharedStrings;
    std::optional<std::string> sharedStringsPart;
    if (zip->entry(sharedStringsPath)) {
        auto parsed = readSharedStringsUnlessStopped<XLSXOpenError>(*zip, sharedStringsPath,
                                                                    progress, threads);
        if (!parsed)
            return std::unexpected(std::move(parsed.error()));
        sharedStrings = std::move(*parsed);
        sharedStringsPart = std::move(sharedStringsPath);
    }

    return std::make_shared<const XLSXDocument>(
        XLSXDocument::Token{}, std::move(zip), std::move(sheets), std::move(sharedStringsPart),
        std::make_shared<const SharedStrings>(std::move(sharedStrings)), std::move(formats));
}

}  // namespace

std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> XLSXDocument::open(
    const std::filesystem::path& path, const ProgressCallback& progress, std::size_t threads) {
    auto source = ZipSource::openFile(path);
    if (!source)
        return std::unexpected(XLSXOpenError{std::move(source.error())});
    return openSource(std::move(*source), progress, threads);
}

std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> XLSXDocument::openFromBytes(
    std::string bytes, std::size_t threads) {
    return openSource(ZipSource::fromBytes(std::move(bytes)), {}, threads);
}

std::expected<DataTable, XLSXReadError> XLSXDocument::table(std::size_t sheetIndex,
                                                            ProgressCallback progress,
                                                            std::uint64_t maxCells,
                                                            SheetReadNotes* notes,
                                                            std::size_t threads) const {
    if (sheetIndex >= sheets_.size()) {
        return std::unexpected(XLSXReadError{XLSXError{
            XLSXError::Kind::sheetNotFound, {}, static_cast<std::int64_t>(sheetIndex), 0, 0}});
    }
    // A stop asked for since opening ends here, before any reading.
    if (progress.cancelled())
        return std::unexpected(XLSXReadError{Cancelled{}});
    auto strings = stringsForRead(progress, threads);
    if (!strings)
        return std::unexpected(std::move(strings.error()));
    const Sheet& sheet = sheets_[sheetIndex];
    auto result = readSheetTable(*zip_, sheet.path, std::move(*strings), sheet.name, progress,
                                 maxCells, formats_, notes, threads);
    if (result && progress)
        progress(1.0);
    return result;
}

std::expected<SheetBatchReader, XLSXReadError> XLSXDocument::sheetBatches(
    std::size_t sheetIndex, const ProgressCallback& progress, std::size_t threads) const {
    if (sheetIndex >= sheets_.size()) {
        return std::unexpected(XLSXReadError{XLSXError{
            XLSXError::Kind::sheetNotFound, {}, static_cast<std::int64_t>(sheetIndex), 0, 0}});
    }
    if (progress.cancelled())
        return std::unexpected(XLSXReadError{Cancelled{}});
    auto strings = stringsForRead(progress, threads);
    if (!strings)
        return std::unexpected(std::move(strings.error()));
    return SheetBatchReader::open(zip_, sheets_[sheetIndex].path, std::move(*strings), formats_);
}

std::expected<std::shared_ptr<const SharedStrings>, XLSXReadError> XLSXDocument::stringsForRead(
    const ProgressCallback& progress, std::size_t threads) const {
    // The tables refer to the shared strings: those of a table still alive serve the next.
    std::shared_ptr<const SharedStrings> strings;
    {
        const std::lock_guard lock(openedStringsMutex_);
        strings = std::exchange(openedStrings_, nullptr);
        if (!strings)
            strings = lastStrings_.lock();
    }
    if (!strings) {
        if (sharedStringsPath_) {
            auto read = readSharedStringsUnlessStopped<XLSXReadError>(*zip_, *sharedStringsPath_,
                                                                      progress, threads);
            if (!read)
                return std::unexpected(std::move(read.error()));
            strings = std::make_shared<const SharedStrings>(std::move(*read));
        } else {
            strings = std::make_shared<const SharedStrings>();
        }
    }
    {
        const std::lock_guard lock(openedStringsMutex_);
        lastStrings_ = strings;
    }
    return strings;
}

}  // namespace sw
