// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The outcome of one update check: a numeric code, a fixed English diagnostic (not localised)
// and, for the codes that read a feed record, that record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "update_core/product_data.h"

namespace sw::update {

namespace checkcode {
inline constexpr std::int64_t noNewVersion = 0;      // record present
inline constexpr std::int64_t noCurrentVersion = 1;  // the running version passed in is empty
inline constexpr std::int64_t transportFailed = 2;   // the request failed; the system's text
inline constexpr std::int64_t badResponse = 3;       // HTTP status >= 400, no XML, too large
inline constexpr std::int64_t noProductData = 4;     // no "productData" element
inline constexpr std::int64_t newVersion = 5;        // record present
// This installation has no updater of its own (the command-line package): the system's
// package manager updates it.
inline constexpr std::int64_t unsupportedLocation = 6;
}  // namespace checkcode

namespace checkmessage {
inline constexpr std::string_view noNewVersion = "No new version";
inline constexpr std::string_view noCurrentVersion = "Current version was not given";
inline constexpr std::string_view invalidXml = "File was not valid XML";
inline constexpr std::string_view feedTooLarge = "Feed is larger than 1 MiB";
inline constexpr std::string_view noProductData = "productData tag was not found";
inline constexpr std::string_view newVersion = "New version found";
inline constexpr std::string_view unsupportedLocation =
    "This installation is updated by the system's package manager";
}  // namespace checkmessage

// The largest feed body that is read; a longer one is refused while it arrives.
inline constexpr std::int64_t kMaxFeedBytes = std::int64_t{1} << 20;

struct CheckResult {
    std::int64_t code = 0;
    std::string message;
    std::optional<ProductData> product;  // for codes 0 and 5 only

    friend bool operator==(const CheckResult&, const CheckResult&) = default;
};

}  // namespace sw::update
