// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/text/app_identity.h"

#include <string_view>

#include "core/text/localization.h"
#include "product/product_settings.h"

namespace sw {

// The name lives in the string tables, beside the desktop entry's and the software-centre
// listing's texts that the build makes from the same tables, so that all of them agree.
std::string appDisplayName() {
    return internal::lookup("langAppName", internal::uiLanguage(preferredLanguages()),
                            internal::germanTable(), internal::englishTable());
}

std::string appVersion() {
    return product::kVersionText.empty() ? "1.0" : std::string(product::kVersionText);
}

std::string appBuild() {
    return product::kBuildNumber.empty() ? "1" : std::string(product::kBuildNumber);
}

}  // namespace sw
