// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The real preferences store: an INI file read and written through QSettings. By default the
// file is <XDG config folder>/<organisation>/<application>.ini; tests pass a file of their own.
// Every write is synced to disk at once and a failed sync is reported.

#include <QSettings>
#include <memory>

#include "document/preferences_store.h"

namespace sw {

class QSettingsPreferencesStore final : public PreferencesStore {
    Q_OBJECT
  public:
    // The user's store of this application: organisation and application name are given
    // explicitly, so the location does not depend on what the application object was told.
    QSettingsPreferencesStore(const QString& organisation, const QString& application,
                              QObject* parent = nullptr);
    // A store in the INI file `iniPath` (created on the first write).
    explicit QSettingsPreferencesStore(const QString& iniPath, QObject* parent = nullptr);
    ~QSettingsPreferencesStore() override;

    // The file the store reads and writes.
    [[nodiscard]] QString fileName() const;

  protected:
    [[nodiscard]] std::optional<QVariant> read(const QString& key) const override;
    [[nodiscard]] PreferencesWriteResult write(const QString& key, const QVariant& value) override;
    [[nodiscard]] PreferencesWriteResult erase(const QString& key) override;

  private:
    PreferencesWriteResult syncFor(const QString& key);

    std::unique_ptr<QSettings> settings_;
};

}  // namespace sw
