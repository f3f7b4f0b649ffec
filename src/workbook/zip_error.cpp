// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_error.h"

#include "core/text/localization.h"

namespace sw {

// Only the kinds that carry a detail pass it on; for expandsTooFar the entry name goes in first,
// then the ratio.
std::string ZipError::description() const {
    switch (kind) {
        case Kind::corrupt:
            return LF("langErrCorrupt", text);
        case Kind::entryNotFound:
            return LF("langErrEntryMissing", text);
        case Kind::unsupportedCompression:
            return LF("langErrCompression", static_cast<long long>(number));
        case Kind::decompressionFailed:
            return LF("langErrDecompress", text);
        case Kind::notAZip:
            return L("langErrNotZip");
        case Kind::zip64NotSupported:
            return L("langErrZip64");
        case Kind::fileChanged:
            return L("langErrFileChanged");
        case Kind::expandsTooFar:
            return LF("langErrExpandsTooFar", text, static_cast<long long>(number));
    }
    // Every enumerator returns above, so this is reached only when `kind` holds some other value;
    // it keeps the function from ending without a result.
    return L("langErrCorrupt");
}

}  // namespace sw
