// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/preferences_store.h"

#include "core/text/localization.h"
#include "document/preference_keys.h"

namespace sw {

namespace {

// Reads and writes typed preferences on top of three primitives that a concrete store supplies:
// read, write and erase. The typed getters call read and convert whatever variant they find, with
// readBool holding the boolean rule. The setters go through store, which compares old and new
// values to decide whether to emit changed. The in-memory store at the end implements the
// primitives on a map.
bool readBool(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return value.toDouble() != 0;
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            const QString text = value.toString().trimmed().toLower();
            if (text == u"true" || text == u"yes" || text == u"on")
                return true;
            bool isNumber = false;
            const double number = text.toDouble(&isNumber);
            // "2" is true, while "0.0" and "maybe" are false: one parses to zero, the other does
            // not parse.
            return isNumber && number != 0;
        }
        default:
            return false;
    }
}

}  // namespace

QString PreferencesError::description() const {
    return QString::fromStdString(LF("langPreferencesWriteFailed", key.toStdString()));
}

bool PreferencesStore::contains(const QString& key) const {
    return read(key).has_value();
}

// The default stands in only for an absent key: a stored "maybe" reads as false even where the
// default is true. The table row is looked up even when a value is stored, so a key without a row
// aborts either way.
bool PreferencesStore::boolOrDefault(QLatin1StringView key) const {
    return optionalBool(key).value_or(preference(key).defaultBool);
}

// Unlike the boolean read, a stored list also yields the default, because text returns nothing for
// it.
QString PreferencesStore::textOrDefault(QLatin1StringView key) const {
    return text(key).value_or(QString(preference(key).defaultText));
}

bool PreferencesStore::boolValue(const QString& key) const {
    return optionalBool(key).value_or(false);
}

std::optional<bool> PreferencesStore::optionalBool(const QString& key) const {
    const std::optional<QVariant> value = read(key);
    if (!value)
        return std::nullopt;
    return readBool(*value);
}

std::optional<QString> PreferencesStore::text(const QString& key) const {
    const std::optional<QVariant> value = read(key);
    if (!value)
        return std::nullopt;
    switch (value->typeId()) {
        case QMetaType::QString:
        case QMetaType::QByteArray:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return value->toString();
        default:
            return std::nullopt;
    }
}

// One element that is not a text rejects the whole list, so callers never get a shortened one.
std::optional<QStringList> PreferencesStore::textList(const QString& key) const {
    const std::optional<QVariant> value = read(key);
    if (!value)
        return std::nullopt;
    switch (value->typeId()) {
        case QMetaType::QStringList:
            return value->toStringList();
        case QMetaType::QVariantList: {
            QStringList list;
            for (const QVariant& item : value->toList()) {
                if (item.typeId() != QMetaType::QString)
                    return std::nullopt;
                list.append(item.toString());
            }
            return list;
        }
        case QMetaType::QString:
            return QStringList{value->toString()};
        default:
            return std::nullopt;
    }
}

PreferencesWriteResult PreferencesStore::setBool(const QString& key, bool value) {
    return store(key, QVariant(value));
}

PreferencesWriteResult PreferencesStore::setText(const QString& key, const QString& value) {
    return store(key, QVariant(value));
}

PreferencesWriteResult PreferencesStore::setTextList(const QString& key, const QStringList& value) {
    return store(key, QVariant(value));
}

// Removing an absent key succeeds without calling erase or emitting. Otherwise changed is emitted
// even if erase fails, and before the caller sees the result.
PreferencesWriteResult PreferencesStore::remove(const QString& key) {
    if (!contains(key))
        return {};
    PreferencesWriteResult result = erase(key);
    emit changed(key);
    return result;
}

PreferencesWriteResult PreferencesStore::store(const QString& key, const QVariant& value) {
    // Must be read before the write, which replaces the value it is compared with.
    const std::optional<QVariant> before = read(key);
    PreferencesWriteResult result = write(key, value);
    // The type counts too: replacing the text "true" with the boolean true emits, though both read
    // as true. A failed write emits as well if the values differ.
    if (!before || *before != value)
        emit changed(key);
    return result;
}

std::optional<QVariant> InMemoryPreferencesStore::read(const QString& key) const {
    // Looking up the iterator tells an absent key from a stored invalid variant.
    const auto found = values_.constFind(key);
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}

PreferencesWriteResult InMemoryPreferencesStore::write(const QString& key, const QVariant& value) {
    // Failing before the insert leaves the earlier value in place.
    if (failWrites_)
        return std::unexpected(PreferencesError{key, QStringLiteral("writes fail (test)")});
    values_.insert(key, value);
    return {};
}

PreferencesWriteResult InMemoryPreferencesStore::erase(const QString& key) {
    if (failWrites_)
        return std::unexpected(PreferencesError{key, QStringLiteral("writes fail (test)")});
    values_.remove(key);
    return {};
}

}  // namespace sw
