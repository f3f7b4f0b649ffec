// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// "-" for a file: standard input as FILE, standard output as OUT. Standard input has no name
// to choose a reader by, so its content does (see documentKindForContent); it is read up to
// the readers' limits. Output for standard output is written to an unnamed scratch file first
// (a workbook's archive is patched while it is written) and copied out once complete.

#include <cstdint>
#include <expected>
#include <filesystem>

#include "core/io/progress.h"
#include "jobs/document_loader.h"

namespace sw::cli {

[[nodiscard]] bool isStandardStream(const std::filesystem::path& path);

// loadDocument and openDocument, for "-" from standard input.
[[nodiscard]] std::expected<LoadedDocument, LoadError> loadInput(const std::filesystem::path& file,
                                                                 std::int64_t sheet,
                                                                 const ProgressCallback& progress,
                                                                 std::size_t threads = 0);
[[nodiscard]] std::expected<LoadedDocument, LoadError> openInput(const std::filesystem::path& file,
                                                                 const ProgressCallback& progress);

// Where an export for standard output is written before it is copied there: a name in the
// temporary folder that is never given to a file (the file stays unnamed where it can).
[[nodiscard]] std::filesystem::path scratchDestination();

}  // namespace sw::cli
