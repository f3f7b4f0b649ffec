// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The environment every test executable fixes before any test runs: English texts whatever
// the developer's locale, and Qt drawing offscreen without a display. (Setting these through
// CTest properties is unreliable: the test discovery splits lists.)

#include <cstdlib>

namespace sw::test {

inline void prepareTestEnvironment() {
    ::setenv("LANGUAGE", "", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace sw::test
