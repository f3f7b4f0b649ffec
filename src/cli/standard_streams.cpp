// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/standard_streams.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "core/io/file_io.h"
#include "core/io/input_limits.h"

namespace sw::cli {

namespace {

// Lets "-" stand for standard input wherever a document is read. Both loaders test the path first:
// a real path goes straight to the document loader, while for "-" the whole stream is read into
// memory and its bytes are handed over. A failed read is wrapped as a LoadError, so callers handle
// one error type either way.
std::expected<std::string, LoadError> readStandardInput() {
    // Whether the bytes are a workbook or CSV is not known yet, so the larger of the two limits
    // applies here.
    auto bytes = readWholeStream(STDIN_FILENO, "-", std::max(kMaxWorkbookBytes, maxCSVBytes()));
    if (!bytes)
        return std::unexpected(LoadError{CSVReadError{bytes.error()}});
    return std::move(*bytes);
}

}  // namespace

bool isStandardStream(const std::filesystem::path& path) {
    return path == "-";
}

std::expected<LoadedDocument, LoadError> loadInput(const std::filesystem::path& file,
                                                   std::int64_t sheet,
                                                   const ProgressCallback& progress,
                                                   std::size_t threads) {
    if (!isStandardStream(file))
        return loadDocument(file, sheet, progress, threads);
    auto bytes = readStandardInput();
    if (!bytes)
        return std::unexpected(std::move(bytes.error()));
    return loadDocumentFromBytes(std::move(*bytes), sheet, progress, threads);
}

std::expected<LoadedDocument, LoadError> openInput(const std::filesystem::path& file,
                                                   const ProgressCallback& progress) {
    if (!isStandardStream(file))
        return openDocument(file, progress);
    // Reading uses up a pipe: a second call for "-" in the same process would find no more data.
    auto bytes = readStandardInput();
    if (!bytes)
        return std::unexpected(std::move(bytes.error()));
    return openDocumentFromBytes(std::move(*bytes), progress);
}

std::filesystem::path scratchDestination() {
    // With the error_code overload an unusable temporary folder leads to /tmp instead of an
    // exception.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    // The process id keeps concurrent runs apart: process 4711 gets schleierwerk-cli-4711.out.
    return folder / ("schleierwerk-cli-" + std::to_string(::getpid()) + ".out");
}

}  // namespace sw::cli
