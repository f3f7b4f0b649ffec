// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/preference_keys.h"

#include <algorithm>
#include <cstdlib>

namespace sw {

const Preference& preference(QLatin1StringView key) {
    const auto found = std::ranges::find(kPreferences, key, &Preference::key);
    if (found == kPreferences.end())
        std::abort();  // every key the program uses has its row
    return *found;
}

}  // namespace sw
