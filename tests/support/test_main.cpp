// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The entry point of the test executables of the Qt-free layers.
#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    sw::test::prepareTestEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
