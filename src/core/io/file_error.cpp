// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/file_error.h"

#include <cstring>

#include "core/text/localization.h"

namespace sw {

std::string FileError::description() const {
    switch (kind) {
        case Kind::system:
            break;
        case Kind::notARegularFile:
            return LF("langErrNotARegularFile", path.filename().string());
        case Kind::changedWhileRead:
            return LF("langErrChangedWhileRead", path.filename().string());
    }
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in `buffer`.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    std::string result = text;
    if (aboutFolder)
        return LF("langErrInFolder", result, path.string());
    if (!path.empty())
        result += " (" + path.filename().string() + ")";
    return result;
}

}  // namespace sw
