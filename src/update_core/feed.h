// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Reading the update feed: an XML document whose "productData" element, at any depth, carries
// the release record in its attributes. The network request is made elsewhere; these are the
// pure steps from the bytes received to the check's outcome.

#include <optional>
#include <string>
#include <string_view>

#include "update_core/check_result.h"
#include "update_core/product_data.h"

namespace sw::update {

// The feed's bytes as UTF-8 with a declaration that says so, safe for a parser that trusts the
// declared encoding. The encodings tried, in order: UTF-8, UTF-16 (its byte-order mark
// honoured, big-endian without one), UTF-16LE, UTF-16BE, Windows-1252, ISO Latin 1, Mac OS
// Roman; the first that decodes the whole body into a text containing "<?xml" wins. Everything
// before the first "<?xml" is cut away, and in the declaration (up to the first "?>") every
// encoding attribute becomes encoding="UTF-8". Absent when no encoding passes.
[[nodiscard]] std::optional<std::string> normalizedFeedData(std::string_view body);

// The record of the last "productData" element (the name compared case-sensitively) in a
// UTF-8 document; attributes that are missing give empty fields. A syntax error ends the
// reading, and a record read before it still counts. No external entities are read.
[[nodiscard]] std::optional<ProductData> parseProductData(std::string_view utf8Document);

// What the transfer of the feed gave.
struct FeedResponse {
    std::optional<std::string> transportError;  // the system's description of a failed request
    std::optional<int> httpStatus;              // absent without an HTTP response
    std::optional<std::string> body;            // absent when nothing was received
    bool tooLarge = false;                      // the body passed kMaxFeedBytes and was dropped
};

// The check's outcome, the first rule that applies deciding: a transport error (code 2); an
// HTTP status of 400 or more (code 3, "HTTP <status>"); a body that was too large (code 3); no
// body or no normalisation (code 3); no record (code 4); else the record's version compared with
// the lower-cased running version by isNewer (code 5 when newer, else 0). An empty running
// version gives code 1 before anything else.
[[nodiscard]] CheckResult evaluateFeed(const FeedResponse& response,
                                       std::string_view currentVersion);

// Code 1, for callers that find the running version empty before they send a request.
[[nodiscard]] CheckResult missingCurrentVersion();

}  // namespace sw::update
