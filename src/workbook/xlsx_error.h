// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The failures of reading XLSX workbooks.

#include <cstdint>
#include <string>
#include <variant>

#include "core/io/cancelled.h"
#include "core/io/file_error.h"
#include "workbook/xml_parser.h"
#include "workbook/zip_error.h"

namespace sw {

// The workbook reader's own failures.
struct XLSXError {
    enum class Kind {
        legacyFormat,       // the file is a legacy compound-file workbook (starts with D0 CF 11 E0)
        encryptedWorkbook,  // the file is a workbook saved with a password (a compound file
                            // holding the encrypted package)
        noSheets,           // neither the workbook part nor the folder of worksheets names a sheet
        sheetNotFound,      // a table was asked for a sheet index outside the sheet list; `number`
        invalidXML,         // the XML parser failed without saying why; `text` is the part
        sheetTooLarge,      // the sheet's non-empty cells span more cells than a table may hold,
                            // or lie beyond the grid of a worksheet; `text` is the sheet's name,
                            // `rows` x `columns` the span
        sheetTooSparse,     // the sheet's `number` non-empty cells lie so far apart in their rows
                            // that the empty cells between them would take too much memory;
                            // `text` is the sheet's name, `rows` x `columns` the span so far
    };

    Kind kind;
    std::string text;
    std::int64_t number = 0;
    std::uint64_t rows = 0;
    std::uint64_t columns = 0;

    // A case that carries nothing else.
    [[nodiscard]] static XLSXError of(Kind kind) { return XLSXError{kind, {}, 0, 0, 0}; }

    // The localised text shown to the user.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const XLSXError&, const XLSXError&) = default;
};

// Why opening a workbook failed: the file could not be read, the container is damaged, the
// workbook is refused, one of its parts is not well-formed XML, or the caller stopped it
// through its ProgressCallback.
struct XLSXOpenError {
    std::variant<FileError, ZipError, XLSXError, XMLParseError, Cancelled> cause;

    [[nodiscard]] std::string description() const;
};

// Why reading a sheet's table failed (Cancelled: the caller stopped it).
struct XLSXReadError {
    std::variant<ZipError, XLSXError, XMLParseError, Cancelled> cause;

    [[nodiscard]] std::string description() const;
};

}  // namespace sw
