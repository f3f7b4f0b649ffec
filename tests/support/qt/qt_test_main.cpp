// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The entry point of test executables whose tests need a Qt event loop (queued calls, timers,
// D-Bus and process objects) but no windows: the tests run inside one QCoreApplication.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/test_environment.h"

int main(int argc, char** argv) {
    sw::test::prepareTestEnvironment();
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
