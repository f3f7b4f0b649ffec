// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/output_format.h"

#include <algorithm>

namespace sw {

// Maps each output format to its stored name and its extension and back; both lookups walk
// allOutputFormats and compare with what the forward functions return, so the two directions
// cannot drift apart.
std::string_view rawValue(OutputFormat format) noexcept {
    return format == OutputFormat::xlsx ? "XLSX" : "CSV";
}

std::string_view fileExtension(OutputFormat format) noexcept {
    return format == OutputFormat::xlsx ? "xlsx" : "csv";
}

std::optional<OutputFormat> outputFormatForExtension(std::string_view extension) noexcept {
    // ASCII only and independent of the locale; other bytes pass through unchanged.
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (const OutputFormat format : allOutputFormats) {
        const std::string_view own = fileExtension(format);
        // Only `extension` is lowered, so fileExtension() must return lower case: "XlSx" matches,
        // ".xlsx" does not.
        if (std::ranges::equal(extension, own, {}, lower))
            return format;
    }
    return std::nullopt;
}

std::optional<OutputFormat> outputFormatFromRawValue(std::string_view raw) noexcept {
    for (const OutputFormat format : allOutputFormats)
        if (rawValue(format) == raw)
            return format;
    return std::nullopt;
}

}  // namespace sw
