// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Values that describe a person, or point at what belongs to one, without naming them: health
// details, pronouns, age classes, first languages, countries, the initials of staff, the
// hardware addresses of their devices, vehicle numbers and masked card numbers. Each shape is
// weak alone (a "vegan" dish, "DE" as a market, "M30" as a screw); the detector trusts them
// only in tables about persons. Values are trimmed UTF-8.

#include <string_view>

namespace sw {

// "A Rh+", "0 neg", "AB positiv", "B-".
[[nodiscard]] bool looksLikeBloodGroup(std::string_view value);

// "120/80", "161/84 mmHg": a systolic over a lower diastolic pressure.
[[nodiscard]] bool looksLikeBloodPressure(std::string_view value);

// A diagnosis code with its point ("M54.2", "S82.61", "F32.1 G").
[[nodiscard]] bool looksLikeDiagnosisCode(std::string_view value);

// Text that speaks of a person's health or diet: allergies, illnesses, medication, doctors'
// appointments ("Nussallergie", "diabetic - needs breaks", "krank").
[[nodiscard]] bool mentionsHealth(std::string_view text);

// "she/her", "they/them", "er/ihm".
[[nodiscard]] bool looksLikePronouns(std::string_view value);

// An age class of sport: a sex's letter with an age ("M35", "W40", "WU18", "MJU20").
[[nodiscard]] bool looksLikeAgeClass(std::string_view value);

// The name of a language, German or English ("Portugiesisch", "Turkish").
[[nodiscard]] bool isLanguageName(std::string_view value);

// A country by its name, German or English, or its two- or three-letter code ("Deutschland",
// "DE", "AUT", "CH").
[[nodiscard]] bool isCountry(std::string_view value);

// Two or three capitals, or a few of them joined by "/", "," or "+" ("RT", "TSM", "AY/XB"), and
// no currency code.
[[nodiscard]] bool looksLikeInitials(std::string_view value);

// Pairs of hex digits joined by ':' or '-', four to eight of them: a network card's address
// ("60:3D:88:FE:DE:40") or a chip card's ("D2:AF:E9:36").
[[nodiscard]] bool looksLikeHardwareAddress(std::string_view value);

// A vehicle identification number: 17 capitals and digits without I, O and Q, of both kinds.
[[nodiscard]] bool looksLikeVehicleNumber(std::string_view value);

// A street's name without its number ("Leibnizstr.", "Am Anger", "Tannenpfad", "Mill Lane").
[[nodiscard]] bool looksLikeStreetName(std::string_view value);

// A house number alone ("37", "12a", "5-7").
[[nodiscard]] bool looksLikeHouseNumber(std::string_view value);

// A card number masked but for its last digits ("**** 3719", "XXXX-XXXX-XXXX-1234").
[[nodiscard]] bool looksLikeMaskedCardNumber(std::string_view value);

}  // namespace sw
