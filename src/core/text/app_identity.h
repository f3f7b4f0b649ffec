// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The product's name, version and build as shown to users.

#include <string>

namespace sw {

// The product name in the user's language: "Schleier Werk" for German, else "Veil Works".
[[nodiscard]] std::string appDisplayName();
// The short version text ("1.0" when the build did not set one).
[[nodiscard]] std::string appVersion();
// The build number text ("1" when the build did not set one).
[[nodiscard]] std::string appBuild();

}  // namespace sw
