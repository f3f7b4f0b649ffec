// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The address a release's payload is downloaded from.

#include <QUrl>
#include <optional>
#include <string_view>

#include "update_core/product_data.h"
#include "update_core/signature.h"

namespace sw::update {

// The payload address for `architecture` (this build's by default; see downloadAddressText),
// parsed as a URL, or percent-encoded and parsed again when it does not parse as it stands.
// Only HTTPS addresses count: any other scheme, or none, gives no address.
[[nodiscard]] std::optional<QUrl> downloadURL(const ProductData& product,
                                              std::string_view architecture = buildArchitecture());

// The address of a payload's detached signature: the payload's address with ".minisig" added
// to its path.
[[nodiscard]] QUrl signatureURL(const QUrl& payload);

}  // namespace sw::update
