// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The two switches of an anonymisation run (see Anonymizer).

namespace sw {

struct AnonymizerOptions {
    // One value always gets the same replacement within one anonymizer, and different values
    // get different replacements (unless 25 redraws in a row all hit a taken one).
    bool consistentMapping = true;
    // Characters that are neither letters nor numbers are copied into the replacement.
    bool keepSpecialCharacters = false;

    friend bool operator==(const AnonymizerOptions&, const AnonymizerOptions&) = default;
};

}  // namespace sw
