// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/recipients.h"

#include <QRegularExpression>

#include "document/preference_keys.h"
#include "product/product_settings.h"

namespace sw {

// Decides which address a new e-mail goes to and checks addresses by a few simple text rules. The
// choice starts at emailRecipients(), which asks selectedRecipient(), which in turn runs the
// legacy migration before it looks a non-default selection up in the stored list. State lives in
// the preferences store alone, so the functions can be called repeatedly.
QString defaultRecipient() {
    return QString::fromUtf8(product::kDefaultRecipient.data(),
                             static_cast<qsizetype>(product::kDefaultRecipient.size()));
}

bool isValidAddress(const QString& text) {
    // Keeping empty parts makes the piece count equal the number of "@" plus one: "a@b@c" gives
    // three pieces and "@x.org" gives an empty first one, and both are rejected.
    const QStringList pieces = text.split(u'@', Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces[0].isEmpty())
        return false;
    const QString& domain = pieces[1];
    if (!domain.contains(u'.') || domain.startsWith(u'.') || domain.endsWith(u'.'))
        return false;
    return !text.contains(u' ');
}

bool isDuplicateAddress(const QString& text, const QStringList& list,
                        const QString& defaultAddress) {
    // The default is compared separately because the stored list does not contain it.
    if (text.compare(defaultAddress, Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& entry : list)
        if (text.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PreferencesWriteResult migrateLegacyRecipient(PreferencesStore& store,
                                              const QString& defaultAddress) {
    const std::optional<QString> legacy = store.text(prefkey::emailLegacyRecipient);
    if (!legacy)
        return {};
    QStringList list = store.textList(prefkey::emailRecipientAddresses).value_or(QStringList{});
    QStringList kept;
    static const QRegularExpression separators(QStringLiteral("[,;\n]"));
    for (const QString& piece : legacy->split(separators, Qt::KeepEmptyParts)) {
        const QString address = piece.trimmed();
        if (isValidAddress(address) && address.compare(defaultAddress, Qt::CaseInsensitive) != 0)
            kept.append(address);
    }
    // Checking against the growing list drops repeats within the legacy text too, and lets a retry
    // after a failed write run without appending an address twice.
    for (const QString& address : kept)
        if (!list.contains(address))
            list.append(address);
    // The older key goes last: a failed write leaves it in place for the next try.
    if (auto written = store.setTextList(prefkey::emailRecipientAddresses, list); !written)
        return written;
    if (!kept.isEmpty())
        if (auto written = store.setText(prefkey::emailSelectedRecipient, kept.front()); !written)
            return written;
    return store.remove(prefkey::emailLegacyRecipient);
}

QString selectedRecipient(PreferencesStore& store, const QString& defaultAddress) {
    const QString selected = store.text(prefkey::emailSelectedRecipient).value_or(defaultAddress);
    // The default would not be found by the list lookup below, so it is accepted here. An unset
    // selection also reads as the default and ends here.
    if (selected == defaultAddress)
        return selected;
    // A failed migration is retried on the next read; the selection falls back meanwhile.
    (void)migrateLegacyRecipient(store, defaultAddress);
    const QStringList list =
        store.textList(prefkey::emailRecipientAddresses).value_or(QStringList{});
    return list.contains(selected) ? selected : defaultAddress;
}

QStringList emailRecipients(PreferencesStore& store, const QString& defaultAddress) {
    if (!store.boolOrDefault(prefkey::emailUseRecipient))
        return {};
    return {selectedRecipient(store, defaultAddress)};
}

}  // namespace sw
