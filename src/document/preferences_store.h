// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The per-user store of settings that survive a restart. One interface, two stores: the real
// one on disk (QSettingsPreferencesStore) and an in-memory one for tests. Every part of the
// program that shows or changes a preference goes through one shared store object, whose
// `changed` signal keeps all views of a key in agreement.
//
// A value is a boolean, a text or a list of texts. A key can be absent, which is told apart
// from any stored value. The typed reads below apply one rule each, the same for every store,
// so a value of another type than the caller expects (hand-edited, or written by an older
// version) is read the same way everywhere. Main thread only.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <expected>
#include <optional>

namespace sw {

// A write that did not reach the store's backing file.
struct PreferencesError {
    QString key;     // the key that was written or removed
    QString detail;  // what went wrong, for the log of a bug report (not localised)

    // langPreferencesWriteFailed with the key.
    [[nodiscard]] QString description() const;
};

using PreferencesWriteResult = std::expected<void, PreferencesError>;

class PreferencesStore : public QObject {
    Q_OBJECT
  public:
    explicit PreferencesStore(QObject* parent = nullptr) : QObject(parent) {}
    ~PreferencesStore() override = default;

    // True when a value of any type is stored under `key`.
    [[nodiscard]] bool contains(const QString& key) const;
    // The boolean reading rule: a stored boolean as it is; a number is true unless it is 0; a
    // text is true when, trimmed and in lower case, it is "true", "yes", "on" or a number other
    // than 0; anything else (other texts, lists, absence) is false.
    [[nodiscard]] bool boolValue(const QString& key) const;
    // The stored value read with the boolean rule, or nothing when the key is absent.
    [[nodiscard]] std::optional<bool> optionalBool(const QString& key) const;
    // The stored text; a boolean or number as its text form; nothing when absent or a list.
    [[nodiscard]] std::optional<QString> text(const QString& key) const;
    // The stored list; a single stored text reads as a one-element list; nothing when absent
    // or of another type.
    [[nodiscard]] std::optional<QStringList> textList(const QString& key) const;
    // The stored value of a key of the preference table (preference_keys.h), or the table's
    // default for it while it is absent.
    [[nodiscard]] bool boolOrDefault(QLatin1StringView key) const;
    [[nodiscard]] QString textOrDefault(QLatin1StringView key) const;

    // Each write replaces what was stored under the key and, when the value changed, emits
    // `changed(key)`. A failed write is reported; the value read back is then unspecified.
    [[nodiscard]] PreferencesWriteResult setBool(const QString& key, bool value);
    [[nodiscard]] PreferencesWriteResult setText(const QString& key, const QString& value);
    [[nodiscard]] PreferencesWriteResult setTextList(const QString& key, const QStringList& value);
    // Makes the key absent; emits `changed(key)` when something was stored.
    [[nodiscard]] PreferencesWriteResult remove(const QString& key);

  signals:
    // The value under `key` was written or removed through this store.
    void changed(const QString& key);

  protected:
    // What the store holds under `key`: a bool, a QString or a QStringList (or whatever a
    // hand-edited file produced); nothing when absent.
    [[nodiscard]] virtual std::optional<QVariant> read(const QString& key) const = 0;
    // Stores `value` (a bool, QString or QStringList) durably before returning.
    [[nodiscard]] virtual PreferencesWriteResult write(const QString& key,
                                                       const QVariant& value) = 0;
    [[nodiscard]] virtual PreferencesWriteResult erase(const QString& key) = 0;

  private:
    PreferencesWriteResult store(const QString& key, const QVariant& value);
};

// A store that lives only as long as the object: for tests, and as a stand-in when the real
// store cannot be used. `failWrites` makes every later write and removal fail, to test how
// callers report that.
class InMemoryPreferencesStore final : public PreferencesStore {
    Q_OBJECT
  public:
    explicit InMemoryPreferencesStore(QObject* parent = nullptr) : PreferencesStore(parent) {}

    void setFailWrites(bool fail) { failWrites_ = fail; }
    // Puts a raw value in place without the typed setters, as a hand-edited file would
    // (an integer, a list where a text belongs). Emits nothing.
    void putRaw(const QString& key, const QVariant& value) { values_.insert(key, value); }

  protected:
    [[nodiscard]] std::optional<QVariant> read(const QString& key) const override;
    [[nodiscard]] PreferencesWriteResult write(const QString& key, const QVariant& value) override;
    [[nodiscard]] PreferencesWriteResult erase(const QString& key) override;

  private:
    QVariantMap values_;
    bool failWrites_ = false;
};

}  // namespace sw
