// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/document_loader.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/text/localization.h"

namespace sw {

namespace {

// The extension without its dot, lower-cased as the platform lower-cases text (not just ASCII).
std::string lowerCasedExtension(const std::filesystem::path& path) {
    // extension() gives only the last one, with its dot: "a.tar.CSV" yields ".CSV". A name without
    // a dot, or one such as ".csv" that only starts with it, yields an empty string.
    std::string extension = path.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::string lower;
    icu::UnicodeString::fromUTF8(extension).toLower(icu::Locale::getRoot()).toUTF8String(lower);
    return lower;
}

// openAny and readAnySheet are declared here because the public functions that wrap them come
// before their definitions.
std::expected<LoadedDocument, LoadError> openAny(const std::filesystem::path& path,
                                                 const ProgressCallback& progress,
                                                 std::size_t threads);
std::expected<void, LoadError> readAnySheet(LoadedDocument& document, std::int64_t sheetIndex,
                                            const ProgressCallback& progress, std::size_t threads);

LoadError sheetNotFound(std::int64_t sheetIndex) {
    // The index is carried as the caller gave it, even when negative, so the message can name it.
    return LoadError{XLSXError{.kind = XLSXError::Kind::sheetNotFound,
                               .text = {},
                               .number = sheetIndex,
                               .rows = 0,
                               .columns = 0}};
}

// A reader's failure as a load error; a stop is the load's own Cancelled.
template <typename ReaderError>
LoadError loadError(ReaderError error) {
    // Tested before the error is moved into a cause. The template takes any reader error that
    // isCancelled accepts and that LoadError's variant can hold.
    if (isCancelled(error))
        return LoadError{Cancelled{}};
    return LoadError{std::move(error)};
}

// The refusal of a table too wide to work with, if it is.
std::expected<void, LoadError> checkWidth(const DataTable& table) {
    // The limit itself is allowed: 65536 columns pass and 65537 are refused.
    if (table.columnCount() > kMaxTableColumns)
        return std::unexpected(LoadError{TableTooWideError{table.columnCount()}});
    return {};
}

}  // namespace

std::string TableTooWideError::description() const {
    return LF("langErrTableTooWide", static_cast<long long>(columns),
              static_cast<long long>(kMaxTableColumns));
}

std::string UnsupportedFormatError::description() const {
    return LF("langUnsupportedFormat", extension);
}

std::string LoadError::description() const {
    // One generic lambda serves every alternative, so a type added to the variant needs a
    // description() of its own or this will not compile.
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

bool LoadError::rejectedByExtension() const {
    if (std::holds_alternative<UnsupportedFormatError>(cause))
        return true;
    // The type alone does not decide, because XLSXError also carries sheetNotFound, which must
    // answer false. For every other cause get_if gives null.
    const XLSXError* error = std::get_if<XLSXError>(&cause);
    return error != nullptr && error->kind == XLSXError::Kind::legacyFormat;
}

std::expected<DocumentKind, LoadError> documentKindForPath(const std::filesystem::path& path) {
    const std::string extension = lowerCasedExtension(path);
    // Tested ahead of the list, which has no entry for xls; otherwise such a file would be refused
    // as merely unsupported instead of as a legacy workbook.
    if (extension == "xls") {
        return std::unexpected(LoadError{XLSXError{.kind = XLSXError::Kind::legacyFormat,
                                                   .text = {},
                                                   .number = 0,
                                                   .rows = 0,
                                                   .columns = 0}});
    }
    // The comparison is exact, so the entries must stay in lower case and without a dot.
    // "Report.XLSX" arrives as "xlsx" and gives DocumentKind::workbook.
    for (const DocumentExtension& known : kDocumentExtensions)
        if (extension == known.extension)
            return known.kind;
    return std::unexpected(LoadError{UnsupportedFormatError{extension}});
}

std::expected<LoadedDocument, LoadError> openDocument(const std::filesystem::path& path,
                                                      const ProgressCallback& progress,
                                                      std::size_t threads) {
    // Everything openAny does, including working out the extension, runs inside the guard.
    return internal::failingOnOutOfMemory([&]() -> std::expected<LoadedDocument, LoadError> {
        return openAny(path, progress, threads);
    });
}

namespace {

std::expected<LoadedDocument, LoadError> fromCSV(std::expected<CSVFile, CSVReadError> file) {
    if (!file)
        return std::unexpected(loadError(std::move(file.error())));
    // The width is known only after the whole file is read. The check comes before the table is
    // moved out of the reader's result.
    if (auto width = checkWidth(file->table); !width)
        return std::unexpected(std::move(width.error()));
    // The workbook pointer stays null, and that is how withSheet and readAnySheet recognise a CSV
    // document.
    LoadedDocument document;
    document.table = std::move(file->table);
    document.delimiter = file->delimiter;
    return document;
}

std::expected<LoadedDocument, LoadError> fromWorkbook(
    std::expected<std::shared_ptr<const XLSXDocument>, XLSXOpenError> workbook) {
    if (!workbook)
        return std::unexpected(loadError(std::move(workbook.error())));
    LoadedDocument document;
    // Moved before the names are collected, so the lines below must go through document.workbook,
    // as the parameter no longer holds the pointer.
    document.workbook = std::move(*workbook);
    document.sheetNames.reserve(document.workbook->sheets().size());
    // Names are added in the workbook's own order, so a position in sheetNames is also the index
    // readSheet takes.
    for (const XLSXDocument::Sheet& sheet : document.workbook->sheets())
        document.sheetNames.push_back(sheet.name);
    return document;
}

std::expected<LoadedDocument, LoadError> openAny(const std::filesystem::path& path,
                                                 const ProgressCallback& progress,
                                                 std::size_t threads) {
    // The kind is settled from the path alone, so a refused name never reaches a reader.
    const auto kind = documentKindForPath(path);
    if (!kind)
        return std::unexpected(kind.error());
    if (*kind == DocumentKind::csv)
        return fromCSV(readCSVFile(path, progress, threads));
    return fromWorkbook(XLSXDocument::open(path, progress, threads));
}

// A CSV text in memory, read as readCSVFile reads a file.
std::expected<CSVFile, CSVReadError> readCSVBytes(std::string bytes,
                                                  const ProgressCallback& progress) {
    auto text = decodeCSVText(std::move(bytes));
    if (!text)
        return std::unexpected(CSVReadError{text.error()});
    // Must come before parseCSV, which takes the text over by move.
    const char delimiter = detectDelimiter(*text);
    DataTable table = parseCSV(std::move(*text), delimiter, progress);
    // parseCSV returns a plain table and no error, so a stop shows only by asking the callback
    // afterwards. Without this test a table from a stopped parse could pass as complete.
    if (progress.cancelled())
        return std::unexpected(CSVReadError{Cancelled{}});
    return CSVFile{std::move(table), delimiter};
}

std::expected<LoadedDocument, LoadError> openBytes(std::string bytes,
                                                   const ProgressCallback& progress) {
    // The content is examined before it is moved into either reader.
    const auto kind = documentKindForContent(bytes);
    if (!kind)
        return std::unexpected(kind.error());
    if (*kind == DocumentKind::csv)
        return fromCSV(readCSVBytes(std::move(bytes), progress));
    // Opening from memory is given no progress callback, so for a workbook this step reports
    // nothing.
    return fromWorkbook(XLSXDocument::openFromBytes(std::move(bytes)));
}

// The opened document with the table of sheet `sheetIndex`.
std::expected<LoadedDocument, LoadError> withSheet(
    std::expected<LoadedDocument, LoadError> document, std::int64_t sheetIndex,
    const ProgressCallback& progress, std::size_t threads) {
    if (!document)
        return document;
    // A CSV document already has its table, so index 0 returns it as it is and any other index is
    // an error.
    if (!document->workbook) {
        if (sheetIndex != 0)
            return std::unexpected(sheetNotFound(sheetIndex));
        return document;
    }
    // The sheet is read into the document in place. If that fails, the opened document is dropped
    // and only the error is returned.
    if (auto read = readSheet(*document, sheetIndex, progress, threads); !read)
        return std::unexpected(std::move(read.error()));
    return document;
}

}  // namespace

std::expected<DocumentKind, LoadError> documentKindForContent(std::string_view bytes) {
    // Only the leading bytes are compared, and starts_with is simply false for shorter input, so
    // empty content ends up as CSV.
    if (bytes.starts_with("\xD0\xCF\x11\xE0"))
        return std::unexpected(LoadError{XLSXError::of(XLSXError::Kind::legacyFormat)});
    // Every ZIP archive that begins this way counts as a workbook here; whether it really is one
    // is left to openFromBytes.
    if (bytes.starts_with("PK\x03\x04"))
        return DocumentKind::workbook;
    return DocumentKind::csv;
}

std::expected<LoadedDocument, LoadError> openDocumentFromBytes(std::string bytes,
                                                               const ProgressCallback& progress) {
    // The lambda moves the captured bytes away, so it can do its work only once.
    return internal::failingOnOutOfMemory([&]() -> std::expected<LoadedDocument, LoadError> {
        return openBytes(std::move(bytes), progress);
    });
}

std::expected<LoadedDocument, LoadError> loadDocument(const std::filesystem::path& path,
                                                      std::int64_t sheetIndex,
                                                      const ProgressCallback& progress,
                                                      std::size_t threads) {
    // Opening and reading the sheet each go through their own out-of-memory guard. The same
    // callback is handed to both steps.
    return withSheet(openDocument(path, progress, threads), sheetIndex, progress, threads);
}

std::expected<LoadedDocument, LoadError> loadDocumentFromBytes(std::string bytes,
                                                               std::int64_t sheetIndex,
                                                               const ProgressCallback& progress,
                                                               std::size_t threads) {
    // The thread count matters only for reading the sheet, since opening from bytes takes none.
    return withSheet(openDocumentFromBytes(std::move(bytes), progress), sheetIndex, progress,
                     threads);
}

std::expected<void, LoadError> readSheet(LoadedDocument& document, std::int64_t sheetIndex,
                                         const ProgressCallback& progress, std::size_t threads) {
    return internal::failingOnOutOfMemory([&]() -> std::expected<void, LoadError> {
        return readAnySheet(document, sheetIndex, progress, threads);
    });
}

namespace {

std::expected<void, LoadError> readAnySheet(LoadedDocument& document, std::int64_t sheetIndex,
                                            const ProgressCallback& progress, std::size_t threads) {
    if (!document.workbook) {
        // The same rule as in withSheet, repeated because readSheet can be called directly on an
        // opened document.
        if (sheetIndex != 0)
            return std::unexpected(sheetNotFound(sheetIndex));
        return {};  // a CSV document's only table is already there
    }
    // Refused before the cast to size_t, which would turn -1 into an enormous index. An index past
    // the last sheet is left for table() to report.
    if (sheetIndex < 0)
        return std::unexpected(sheetNotFound(sheetIndex));
    // Collected in a local, so the document keeps its previous count if the read fails.
    SheetReadNotes notes;
    auto table = document.workbook->table(static_cast<std::size_t>(sheetIndex), progress,
                                          kMaxSheetCells, &notes, threads);
    if (!table)
        return std::unexpected(loadError(std::move(table.error())));
    if (auto width = checkWidth(*table); !width)
        return std::unexpected(std::move(width.error()));
    // The document is changed only from here on, after every check has passed. Table, index and
    // count are set together, so they always describe the same sheet, and a failure above leaves
    // the previous one in place.
    document.table = std::move(*table);
    document.sheetIndex = sheetIndex;
    document.unreadableCells = notes.unreadableCells;
    return {};
}

}  // namespace

}  // namespace sw
