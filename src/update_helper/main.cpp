// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// schleierwerk-update-helper: puts a downloaded update in place and relaunches the application.
// What it trusts is built in here from the build settings.
#include "product/product_settings.h"
#include "update_core/helper_command.h"
#include "update_core/signature.h"

int main(int argc, char** argv) {
    sw::update::HelperOptions options;
    options.trust = {std::string(sw::product::kUpdatePublicKey), std::string(sw::product::kAppId),
                     std::string(sw::product::kVersionText),
                     std::string(sw::update::buildArchitecture())};
    return sw::update::runUpdateHelper(argc, argv, options);
}
