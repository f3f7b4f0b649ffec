// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The update helper as the tests run it: the same program, but trusting the test key of
// tests/data/update instead of the build's key, and waiting only a few seconds for the
// application to end before a relaunch. Not installed.
#include "product/product_settings.h"
#include "update_core/helper_command.h"
#include "update_core/signature.h"

int main(int argc, char** argv) {
    sw::update::HelperOptions options;
    options.trust = {SW_TEST_PUBLIC_KEY, std::string(sw::product::kAppId),
                     std::string(sw::product::kVersionText),
                     std::string(sw::update::buildArchitecture())};
    options.relaunchWait = std::chrono::milliseconds(3000);
    return sw::update::runUpdateHelper(argc, argv, options);
}
