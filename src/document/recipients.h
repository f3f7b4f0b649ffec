// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The rules for the recipient of an e-mailed file: which addresses are valid, which count as
// duplicates, which one a new e-mail is addressed to, and the one-time move of the older
// single-text preference into the list. Plain functions over the preferences store; the
// settings window edits the same keys with the same rules. Main thread only.
//
// The built-in default recipient heads every list the user sees, can be chosen, can never be
// deleted and is never stored in the list. It defaults to the build setting
// product::kDefaultRecipient; tests pass their own.

#include <QString>
#include <QStringList>

#include "document/preferences_store.h"

namespace sw {

// The build's default recipient.
[[nodiscard]] QString defaultRecipient();

// `text` (already trimmed) is a valid address: exactly one "@", a non-empty part before it, a
// part after it that contains "." without beginning or ending with it, and no space (U+0020)
// anywhere. Nothing else is examined.
[[nodiscard]] bool isValidAddress(const QString& text);

// `text` (already trimmed) equals, without regard to letter case, the default recipient or an
// entry of `list`.
[[nodiscard]] bool isDuplicateAddress(const QString& text, const QStringList& list,
                                      const QString& defaultAddress = defaultRecipient());

// Moves the addresses of the older "emailRecipient" text (several addresses separated by
// commas, semicolons or line feeds) into "emailRecipientAddresses", once: valid addresses that
// are not the default are appended unless already listed (exact text), the first of them
// becomes the selection, and the older key is removed. A failed write is reported; the older
// key is then kept for the next try.
[[nodiscard]] PreferencesWriteResult migrateLegacyRecipient(
    PreferencesStore& store, const QString& defaultAddress = defaultRecipient());

// The stored selection when it is the default or in the stored list (after the migration),
// otherwise the default. Writes nothing but the migration.
[[nodiscard]] QString selectedRecipient(PreferencesStore& store,
                                        const QString& defaultAddress = defaultRecipient());

// The recipients of a new e-mail: none when "emailUseRecipient" is stored as false, otherwise
// exactly the selected recipient.
[[nodiscard]] QStringList emailRecipients(PreferencesStore& store,
                                          const QString& defaultAddress = defaultRecipient());

}  // namespace sw
