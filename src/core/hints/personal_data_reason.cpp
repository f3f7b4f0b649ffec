// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/hints/personal_data_reason.h"

#include "core/text/localization.h"

namespace sw {

// Turns a reason for suggesting a column into localized text for the user. A reason's description
// first picks a sentence by where the evidence came from, then fills in the kind's own text,
// looked up here by a fixed key per kind.
std::string kindText(PersonalDataKind kind) {
    switch (kind) {
        case PersonalDataKind::names:
            return L("langHintKindNames");
        case PersonalDataKind::emailAddresses:
            return L("langHintKindEmails");
        case PersonalDataKind::phoneNumbers:
            return L("langHintKindPhones");
        case PersonalDataKind::postalAddresses:
            return L("langHintKindAddresses");
        case PersonalDataKind::birthDates:
            return L("langHintKindBirthDates");
        case PersonalDataKind::bankDetails:
            return L("langHintKindBankDetails");
        case PersonalDataKind::identifiers:
            return L("langHintKindIdentifiers");
        case PersonalDataKind::ipAddresses:
            return L("langHintKindIpAddresses");
        case PersonalDataKind::licencePlates:
            return L("langHintKindLicencePlates");
        case PersonalDataKind::personalAttributes:
            return L("langHintKindAttributes");
        case PersonalDataKind::onlineProfiles:
            return L("langHintKindProfiles");
        case PersonalDataKind::textMentions:
            return L("langHintKindTextMentions");
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new kind. At run time such a kind yields an empty string, leaving a sentence without
    // its kind.
    return {};
}

// Only the header sentence omits percent; any other source falls through to the values sentence,
// so a new source needs its own branch before that return.
std::string PersonalDataReason::description() const {
    if (source == Source::header)
        return LF("langHintHeader", kindText(kind));
    return LF("langHintValues", percent, kindText(kind));
}

}  // namespace sw
