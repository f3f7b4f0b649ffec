// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/file_error.h"

#include <cstring>

namespace sw {

std::string FileError::description() const {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not live in `buffer`.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    std::string result = text;
    if (!path.empty())
        result += " (" + path.filename().string() + ")";
    return result;
}

}  // namespace sw
