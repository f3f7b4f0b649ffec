// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/qsettings_preferences_store.h"

namespace sw {

QSettingsPreferencesStore::QSettingsPreferencesStore(const QString& organisation,
                                                     const QString& application, QObject* parent)
    : PreferencesStore(parent),
      settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            organisation, application)) {
    settings_->setFallbacksEnabled(false);
}

QSettingsPreferencesStore::QSettingsPreferencesStore(const QString& iniPath, QObject* parent)
    : PreferencesStore(parent),
      settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
    settings_->setFallbacksEnabled(false);
}

QSettingsPreferencesStore::~QSettingsPreferencesStore() = default;

QString QSettingsPreferencesStore::fileName() const {
    return settings_->fileName();
}

std::optional<QVariant> QSettingsPreferencesStore::read(const QString& key) const {
    if (!settings_->contains(key))
        return std::nullopt;
    const QVariant value = settings_->value(key);
    // The INI format writes an empty list as "@Invalid()", which reads back as no value at all
    // although the key is present.
    if (!value.isValid())
        return QVariant(QStringList{});
    return value;
}

PreferencesWriteResult QSettingsPreferencesStore::write(const QString& key, const QVariant& value) {
    // A one-element list would come back as a plain text; the reads take a text as a
    // one-element list, so both read back the same. An empty list is handled in read().
    settings_->setValue(key, value);
    return syncFor(key);
}

PreferencesWriteResult QSettingsPreferencesStore::erase(const QString& key) {
    settings_->remove(key);
    return syncFor(key);
}

PreferencesWriteResult QSettingsPreferencesStore::syncFor(const QString& key) {
    settings_->sync();
    switch (settings_->status()) {
        case QSettings::NoError:
            return {};
        case QSettings::AccessError:
            return std::unexpected(
                PreferencesError{key, QStringLiteral("cannot write ") + settings_->fileName()});
        case QSettings::FormatError:
            return std::unexpected(
                PreferencesError{key, QStringLiteral("malformed ") + settings_->fileName()});
    }
    return {};
}

}  // namespace sw
