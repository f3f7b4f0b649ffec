// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Our texts are UTF-8 std::strings (localised texts, file names, reasons); Qt wants QStrings.

#include <QString>
#include <string_view>

namespace sw {

[[nodiscard]] inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace sw
