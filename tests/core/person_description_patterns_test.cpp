// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The shapes of values that describe a person without naming them, each with look-alikes it
// must refuse.

#include "core/hints/person_description_patterns.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace sw {
namespace {

// One recogniser with its examples. The loop below calls `test` on every entry of both lists, so a
// new shape needs just a new row in the table.
struct ShapeCase {
    const char* shape;
    // Receives one cell's text and nothing else, so these checks cover a value taken alone,
    // without its header or its neighbours.
    bool (*test)(std::string_view);
    // The views point at string literals, which outlive the test; a view of a temporary
    // std::string would dangle before the loop reads it.
    std::vector<std::string_view> fitting;
    // Near misses that mark where a shape ends: of the vehicle numbers, the first has 16
    // characters instead of 17, the second holds the letter O, and the last two are all digits or
    // all letters.
    std::vector<std::string_view> refused;
};

TEST(PersonDescriptionPatterns, TellEachShapeFromItsLookAlikes) {
    // The limits sit in the pairs: for age classes 18-24 fits, while 24-18 falls, 18-65 spans 47
    // years and 18- lacks its upper end. Letter case counts for some shapes: M54.2 is a diagnosis
    // code and m54.2 is not, yet both Englisch and turkish are languages.
    const std::vector<ShapeCase> cases = {
        {"blood group",
         looksLikeBloodGroup,
         {"A Rh+", "0 neg", "AB positiv", "B-", "0 Rh-", "ab rh+"},
         {"A", "AB", "B12", "Rh+", "A Rh", "C+"}},
        {"blood pressure",
         looksLikeBloodPressure,
         {"120/80", "161/84", "125/100 mmHg"},
         {"12/05", "80/120", "2024/05", "120/80/60", "1/2"}},
        {"diagnosis code",
         looksLikeDiagnosisCode,
         {"M54.2", "S82.61", "F32.1 G", "I10.00"},
         {"A54", "M54", "54.2", "m54.2", "M54.2x", "MA4.2"}},
        {"health in text",
         mentionsHealth,
         {"Nussallergie - Notfallset!", "diabetic - needs breaks", "krank", "Hb zu niedrig (12,1)",
          "Arzttermin 10 Uhr", "shellfish allergy"},
         {"Hausarztpraxis am Dom", "Krankenkasse Elbe", "vegan", "Berufsschule", "Schlechtwetter",
          "Diabetes", "Fracture Clinic", "Verband der Ärzte"}},
        {"pronouns",
         looksLikePronouns,
         {"she/her", "he/him", "they/them", "er/ihm", "she/they"},
         {"he", "and/or", "km/h", "her/his/their/own/words"}},
        {"age class",
         looksLikeAgeClass,
         {"M35", "W40", "WU18", "MJU20", "18-24", "65+", "35\u201344"},
         {"M", "U18", "J20", "M3", "M100", "A35", "1-2", "24-18", "18-65", "5+", "100+", "18-"}},
        {"language",
         isLanguageName,
         {"Portugiesisch", "Englisch", "turkish", "Ungarisch"},
         {"Portugal", "Deutschland", "Kurs", "English breakfast"}},
        {"country",
         isCountry,
         {"Deutschland", "DE", "CH", "A", "Österreich", "United Kingdom"},
         {"de", "XY", "Berlin", "EUR", "Bayern"}},
        {"initials",
         looksLikeInitials,
         {"RT", "TSM", "AY/XB", "MS/ES/MH/YY", "KS, ND", "Dr. Ke", "Prof. Sa"},
         {"R", "ABCD", "EUR", "DNF", "Rt", "A1", "AY//XB", "Dr. K", "Dr. Kettler", "Dr. ke"}},
        {"hardware address",
         looksLikeHardwareAddress,
         {"60:3D:88:FE:DE:40", "D2:AF:E9:36", "AC:DA:E0:24:E3:6F:5B", "60-3d-88-fe-de-40"},
         {"60:3D:88", "60:3D:88:FE:DE:4G", "12:30:00", "60:3D-88:FE"}},
        {"vehicle number",
         looksLikeVehicleNumber,
         {"WF07AME1TELV59V6S", "VF1166SNJ4CL3W9CC"},
         {"WF07AME1TELV59V6", "WF07AME1TOLV59V6S", "12345678901234567", "ABCDEFGHJKLMNPRST"}},
        {"masked card number",
         looksLikeMaskedCardNumber,
         {"**** 3719", "XXXX-XXXX-XXXX-1234", "**1234"},
         {"3719", "**** 371", "*", "XX 12345"}},
        {"street name",
         looksLikeStreetName,
         {"Leibnizstr.", "Am Anger", "Tannenpfad", "Mill Lane", "Auf der Höhe"},
         {"Leibnizstr. 5", "Hamburg", "am anger", "Müller, Anna"}},
        {"house number", looksLikeHouseNumber, {"37", "12a", "5-7"}, {"0", "12 a", "a12", "5-"}},
    };
    for (const ShapeCase& c : cases) {
        // Adds the shape's name to any failure in this pass of the loop; EXPECT does not stop the
        // test, so one run reports each value judged wrongly.
        SCOPED_TRACE(c.shape);
        for (std::string_view value : c.fitting)
            EXPECT_TRUE(c.test(value)) << value;
        for (std::string_view value : c.refused)
            EXPECT_FALSE(c.test(value)) << value;
    }
}

}  // namespace
}  // namespace sw
