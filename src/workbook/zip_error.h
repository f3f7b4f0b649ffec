// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The failures of the ZIP container layer.

#include <cstdint>
#include <string>

namespace sw {

struct ZipError {
    enum class Kind {
        corrupt,                 // a damaged archive; `text` says what and where
        entryNotFound,           // no entry of that name; `text` is the name as requested
        unsupportedCompression,  // a method other than stored (0) or deflated (8); `number`
        decompressionFailed,     // the deflated data does not decode; `text` is the entry name
        notAZip,                 // too short, or no end-of-central-directory record near the end
        zip64NotSupported,       // the archive needs ZIP64 fields (reading), or would need
                                 // them (writing: too many entries, 4 GiB sizes or offsets)
        fileChanged,             // the open file no longer reads as it did when it was opened
        expandsTooFar,  // a deflated entry expands more than `number` times its stored size
                        // (see kMaxExpansionRatio); `text` is the entry name
    };

    Kind kind;
    std::string text = {};    // corrupt: what/where; entryNotFound, decompressionFailed: entry name
    std::int64_t number = 0;  // unsupportedCompression: the method; expandsTooFar: the ratio

    // The localised text shown to the user.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const ZipError&, const ZipError&) = default;
};

}  // namespace sw
