// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_error.h"

#include "core/text/localization.h"

namespace sw {

std::string CSVError::description() const {
    switch (kind) {
        case Kind::unreadableEncoding:
            // Tests the optional, not its value, so offset 0 is still reported; a 7-byte UTF-16
            // file fails at offset 6.
            if (byteOffset)
                return LF("langErrCSVEncodingAt", static_cast<unsigned long long>(*byteOffset));
            return L("langErrCSVEncoding");
        case Kind::writeFailed:
            if (row)  // counted from 1, as a spreadsheet shows rows
                return LF("langErrCSVWriteRow", static_cast<unsigned long long>(*row + 1));
            return L("langErrCSVWrite");
        case Kind::notText:
            return L("langErrCSVNotText");
    }
    // Reached only when `kind` holds no named enumerator, since each case above returns.
    return L("langErrCSVEncoding");
}

std::string CSVFileError::description() const {
    // Every alternative of `cause` needs its own description(), or this generic lambda does not
    // compile.
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

}  // namespace sw
