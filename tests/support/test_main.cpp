// The entry point of every test executable. It fixes the environment before any test runs:
// English texts whatever the developer's locale, and Qt drawing offscreen without a display.
// (Setting these through CTest properties is unreliable: the test discovery splits lists.)
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("LANGUAGE", "", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
