// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Errors of the CSV reader and writer.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/io/cancelled.h"
#include "core/io/file_error.h"

namespace sw {

// The reader's and the writer's own failures.
struct CSVError {
    enum class Kind {
        // No decoding accepts the bytes (UTF-16 with an odd byte count or an unpaired
        // surrogate); `byteOffset` says where decoding stopped.
        unreadableEncoding,
        // A cell is not valid UTF-8, so the output cannot be encoded; nothing was written.
        writeFailed,
        // The file holds no text (see looksLikeBinary): it is not a table.
        notText,
    };
    Kind kind = Kind::unreadableEncoding;
    // Where in the input the problem was found: the byte offset in the file for
    // unreadableEncoding; for writeFailed the zero-based row of the offending cell.
    std::optional<std::uint64_t> byteOffset;
    std::optional<std::uint64_t> row;

    // The localised text of the case, with the offset or the row (counted from 1) where known
    // (langErrCSVEncodingAt, langErrCSVWriteRow; else langErrCSVEncoding, langErrCSVWrite;
    // langErrCSVNotText).
    [[nodiscard]] std::string description() const;

    friend bool operator==(const CSVError&, const CSVError&) = default;
};

// A failure of readCSVFile or writeCSV: the reader's or writer's own CSVError, the file
// system's error passed on unchanged, or Cancelled (the caller stopped the read through its
// ProgressCallback; no table was made). Callers that only want a message use description();
// callers that need to tell the cases apart look at `cause`.
struct CSVFileError {
    std::variant<CSVError, FileError, Cancelled> cause;

    [[nodiscard]] std::string description() const;
    [[nodiscard]] const CSVError* csvError() const { return std::get_if<CSVError>(&cause); }
    [[nodiscard]] const FileError* fileError() const { return std::get_if<FileError>(&cause); }

    friend bool operator==(const CSVFileError&, const CSVFileError&) = default;
};

using CSVReadError = CSVFileError;
using CSVWriteError = CSVFileError;

}  // namespace sw
