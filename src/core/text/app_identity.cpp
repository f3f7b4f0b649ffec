// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/text/app_identity.h"

#include <string_view>

#include "core/text/localization.h"
#include "product/product_settings.h"

namespace sw {

std::string appDisplayName() {
    return internal::uiLanguage(preferredLanguages()) == "de" ? "Schleier Werk" : "Veil Works";
}

std::string appVersion() {
    return product::kVersionText.empty() ? "1.0" : std::string(product::kVersionText);
}

std::string appBuild() {
    return product::kBuildNumber.empty() ? "1" : std::string(product::kBuildNumber);
}

}  // namespace sw
