// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The keys of the preferences store, their types and their defaults, in one table. Read a
// stored value with its default through PreferencesStore::boolOrDefault / textOrDefault, so a
// default is never typed twice.

#include <QLatin1StringView>
#include <array>

namespace sw {

namespace prefkey {

// Document options (the document model reads them once, writes them on every change).
inline constexpr QLatin1StringView hasHeaderRow{"optHasHeaderRow"};
inline constexpr QLatin1StringView consistentMapping{"optConsistentMapping"};
inline constexpr QLatin1StringView keepSpecialCharacters{"optKeepSpecialCharacters"};
inline constexpr QLatin1StringView outputFormat{"optOutputFormat"};
inline constexpr QLatin1StringView csvDelimiter{"optCSVDelimiter"};

// E-mail recipients (see recipients.h).
inline constexpr QLatin1StringView emailUseRecipient{"emailUseRecipient"};
inline constexpr QLatin1StringView emailRecipientAddresses{"emailRecipientAddresses"};
inline constexpr QLatin1StringView emailSelectedRecipient{"emailSelectedRecipient"};
inline constexpr QLatin1StringView emailLegacyRecipient{"emailRecipient"};

// Views and launch checks.
inline constexpr QLatin1StringView sidebarColumnsExpanded{"sidebarColumnsExpanded"};
// The main window's geometry and its splitter, as Qt saves them (Base64).
inline constexpr QLatin1StringView mainWindowGeometry{"mainWindowGeometry"};
inline constexpr QLatin1StringView mainWindowSplitter{"mainWindowSplitter"};
// File → Open Recent: absolute paths, newest first, at most ten (see recent_files.h).
inline constexpr QLatin1StringView recentFiles{"recentFiles"};
inline constexpr QLatin1StringView lastLaunchedVersion{"LastLaunchedVersion"};
inline constexpr QLatin1StringView donationHintShown{"DonationHintShown"};
inline constexpr QLatin1StringView checkForUpdatesAtLaunch{"CheckForUpdatesAtLaunch"};

}  // namespace prefkey

enum class PreferenceType { boolean, text, textList };

struct Preference {
    QLatin1StringView key;
    PreferenceType type;
    bool defaultBool = false;            // booleans: the value while the key is absent
    QLatin1StringView defaultText = {};  // texts: the value while absent; empty for none
};

// Every key the program stores. Lists default to empty; texts without a default stay absent
// (emailSelectedRecipient falls back to the build's default recipient, see recipients.h).
inline constexpr std::array<Preference, 16> kPreferences{{
    {prefkey::hasHeaderRow, PreferenceType::boolean, true},
    {prefkey::consistentMapping, PreferenceType::boolean, true},
    {prefkey::keepSpecialCharacters, PreferenceType::boolean, false},
    {prefkey::outputFormat, PreferenceType::text, false, QLatin1StringView("CSV")},
    {prefkey::csvDelimiter, PreferenceType::text, false, QLatin1StringView(";")},
    {prefkey::emailUseRecipient, PreferenceType::boolean, true},
    {prefkey::emailRecipientAddresses, PreferenceType::textList},
    {prefkey::emailSelectedRecipient, PreferenceType::text},
    {prefkey::emailLegacyRecipient, PreferenceType::text},  // migrated once and removed
    {prefkey::sidebarColumnsExpanded, PreferenceType::boolean, true},
    {prefkey::mainWindowGeometry, PreferenceType::text},
    {prefkey::mainWindowSplitter, PreferenceType::text},
    {prefkey::recentFiles, PreferenceType::textList},
    {prefkey::lastLaunchedVersion, PreferenceType::text},
    {prefkey::donationHintShown, PreferenceType::boolean, false},
    {prefkey::checkForUpdatesAtLaunch, PreferenceType::boolean, false},
}};

// The row of `key`; a key missing from the table is a programming error (it aborts).
[[nodiscard]] const Preference& preference(QLatin1StringView key);

}  // namespace sw
