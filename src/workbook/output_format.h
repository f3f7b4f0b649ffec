// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The file formats an anonymised copy can be written in.

#include <array>
#include <optional>
#include <string_view>

namespace sw {

enum class OutputFormat { csv, xlsx };

inline constexpr std::array<OutputFormat, 2> allOutputFormats = {OutputFormat::csv,
                                                                 OutputFormat::xlsx};

// The stored name of a format: "CSV" or "XLSX".
[[nodiscard]] std::string_view rawValue(OutputFormat format) noexcept;
// The file-name extension of a format, without the dot: "csv" or "xlsx".
[[nodiscard]] std::string_view fileExtension(OutputFormat format) noexcept;
// The format whose file-name extension is `extension` (without the dot, in any letter case);
// nothing for any other.
[[nodiscard]] std::optional<OutputFormat> outputFormatForExtension(
    std::string_view extension) noexcept;
// The format whose raw value is exactly `raw`; nothing for any other text.
[[nodiscard]] std::optional<OutputFormat> outputFormatFromRawValue(std::string_view raw) noexcept;

}  // namespace sw
