// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The record of one published release, as the update feed describes it, and the values the
// update window derives from it (release date, release-note lines).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sw::update {

// Every field is always present; a value missing from the feed is the empty text.
struct ProductData {
    std::string bundleID;              // "bundleid": kept, never compared
    std::string creator;               // "pCreator": informational
    std::string version;               // "pVersion": compared with the running version
    std::string productPageURLde;      // "productPageURLde": kept; the window has its own pages
    std::string productPageURLen;      // "productPageURLen": as above
    std::string downloadURLmacOS;      // "productDownloadURLmacOS": kept, never used here
    std::string downloadURLmacOS_ARM;  // "productDownloadURLmacOS_ARM": as above
    std::string releaseDateString;     // "pReleaseDateString": parsed on demand
    std::string releaseNotesDE;        // "pReleaseNotesDE"
    std::string releaseNotesEN;        // "pReleaseNotesEN"
    std::string downloadURLLinux;      // "productDownloadURLLinux": the x86-64 payload
    std::string downloadURLLinux_ARM;  // "productDownloadURLLinux_ARM": the aarch64 payload

    friend bool operator==(const ProductData&, const ProductData&) = default;
};

// A calendar day.
struct CivilDate {
    int year = 0;
    unsigned month = 0;  // 1 to 12
    unsigned day = 0;    // 1 to 31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The release date: the first of "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy" and
// "yyyy-MM-dd'T'HH:mm:ssZ" that matches the whole text, as a day in the process's time zone
// (only the last form names a moment elsewhere; it is moved into the local zone). Absent when
// none matches or the fields do not form a real date and time.
[[nodiscard]] std::optional<CivilDate> releaseDate(std::string_view releaseDateString);

// The release notes in the user's language: the German ones when the first preferred language
// begins with "de" and they are not empty; otherwise the English ones unless empty, else the
// German ones (which may be empty too).
[[nodiscard]] const std::string& localizedReleaseNotes(const ProductData& product,
                                                       std::span<const std::string> languages);

// Display lines of release notes: every bullet "•" starts a line; lines are split at every
// newline character (LF, CR, VT, FF, NEL, U+2028, U+2029), trimmed of spaces and tabs, one
// leading "-" is dropped (and the line trimmed again), and empty lines are dropped.
[[nodiscard]] std::vector<std::string> releaseNoteLines(std::string_view notes);

// The payload address for this build's architecture, trimmed of white space: the Linux x86-64
// address on x86-64 and the aarch64 one on aarch64, never the other one. Empty when the build's
// architecture has no payload.
[[nodiscard]] std::string downloadAddressText(const ProductData& product,
                                              std::string_view architecture);

}  // namespace sw::update
