// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The keys of the preferences store and their defaults, in one place.

#include <QLatin1StringView>

namespace sw::prefkey {

// Document options (the document model reads them once, writes them on every change).
inline constexpr QLatin1StringView hasHeaderRow{"optHasHeaderRow"};                    // bool, true
inline constexpr QLatin1StringView consistentMapping{"optConsistentMapping"};          // bool, true
inline constexpr QLatin1StringView keepSpecialCharacters{"optKeepSpecialCharacters"};  // false
inline constexpr QLatin1StringView outputFormat{"optOutputFormat"};  // "CSV" or "XLSX", "CSV"
inline constexpr QLatin1StringView csvDelimiter{"optCSVDelimiter"};  // one of ; , tab |, ";"

// E-mail recipients (see recipients.h).
inline constexpr QLatin1StringView emailUseRecipient{"emailUseRecipient"};  // bool, true
inline constexpr QLatin1StringView emailRecipientAddresses{"emailRecipientAddresses"};  // list
inline constexpr QLatin1StringView emailSelectedRecipient{"emailSelectedRecipient"};    // text
inline constexpr QLatin1StringView emailLegacyRecipient{"emailRecipient"};  // older text, migrated

// Views and launch checks.
inline constexpr QLatin1StringView sidebarColumnsExpanded{"sidebarColumnsExpanded"};  // true
// The main window's geometry and its splitter, as Qt saves them (Base64); absent at first.
inline constexpr QLatin1StringView mainWindowGeometry{"mainWindowGeometry"};  // text
inline constexpr QLatin1StringView mainWindowSplitter{"mainWindowSplitter"};  // text
// File → Open Recent: absolute paths, newest first, at most ten (see recent_files.h).
inline constexpr QLatin1StringView recentFiles{"recentFiles"};                  // list of texts
inline constexpr QLatin1StringView lastLaunchedVersion{"LastLaunchedVersion"};  // text
inline constexpr QLatin1StringView donationHintShown{"DonationHintShown"};      // false
inline constexpr QLatin1StringView checkForUpdatesAtLaunch{"CheckForUpdatesAtLaunch"};  // false

}  // namespace sw::prefkey
