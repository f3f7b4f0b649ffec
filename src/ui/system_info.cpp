// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/system_info.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <array>

#include "core/text/localization.h"

namespace sw::ui {

namespace {

// The files are tiny; anything larger is not what we expect and is not read.
constexpr qint64 kMaxFileSize = 1 << 20;

// Paths in `relative` carry no leading slash: QDir::filePath returns an absolute path unchanged,
// which would step out of `root`.
std::optional<QString> readText(const QString& root, const QString& relative) {
    QFile file(QDir(root).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A longer file is cut at the limit, not refused.
    const QByteArray bytes = file.read(kMaxFileSize);
    // An empty result alone is no failure: an empty file gives an empty text, and only a reported
    // read error makes it absent.
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

// One value line of a sysfs or procfs file: without the NUL that device-tree strings end with,
// white space runs collapsed; absent when nothing is left.
std::optional<QString> cleanValue(const QString& raw) {
    QString value = raw;
    const qsizetype nul = value.indexOf(QChar(0));
    // Everything from the first NUL on is dropped, not just a trailing one.
    if (nul >= 0)
        value.truncate(nul);
    value = value.simplified();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// Absent both when the file cannot be read and when nothing but white space is in it; callers
// cannot tell the two apart.
std::optional<QString> readValue(const QString& root, const QString& relative) {
    const std::optional<QString> text = readText(root, relative);
    return text ? cleanValue(*text) : std::nullopt;
}

// Texts that firmware leaves in DMI fields when the board maker did not fill them in.
bool isPlaceholder(const QString& value) {
    // Entries must be in lower case, because the value is folded before the comparison. The count
    // in the type has to grow with the list, or the code does not compile.
    static const std::array<QString, 16> placeholders = {
        QStringLiteral("to be filled by o.e.m."),
        QStringLiteral("to be filled by oem"),
        QStringLiteral("system product name"),
        QStringLiteral("system manufacturer"),
        QStringLiteral("system name"),
        QStringLiteral("default string"),
        QStringLiteral("not applicable"),
        QStringLiteral("not specified"),
        QStringLiteral("not available"),
        QStringLiteral("none"),
        QStringLiteral("o.e.m."),
        QStringLiteral("oem"),
        QStringLiteral("type1productconfigid"),
        QStringLiteral("all series"),
        QStringLiteral("unknown"),
        QStringLiteral("0123456789"),
    };
    const QString folded = value.toLower();
    // The whole value has to match: "OEM" is dropped, "OEM Board 3" is kept.
    for (const QString& placeholder : placeholders) {
        if (folded == placeholder)
            return true;
    }
    return false;
}

std::optional<QString> readDmi(const QString& root, const QString& name) {
    std::optional<QString> value = readValue(root, QStringLiteral("sys/class/dmi/id/") + name);
    if (value && isPlaceholder(*value))
        return std::nullopt;
    return value;
}

// Tries vendor with product, then the product alone, then the device tree. The vendor alone names
// no model, so it is the last resort.
std::optional<QString> readModel(const QString& root) {
    const std::optional<QString> vendor = readDmi(root, QStringLiteral("sys_vendor"));
    const std::optional<QString> product = readDmi(root, QStringLiteral("product_name"));
    if (vendor && product) {
        // Some makers repeat their name in the product name.
        if (product->startsWith(*vendor, Qt::CaseInsensitive))
            return product;
        // Vendor "Example" and product "Book 14" give "Example Book 14"; a product "EXAMPLE Book
        // 14" has already been returned as it stands.
        return *vendor + u' ' + *product;
    }
    if (product)
        return product;
    // Boards described by a device tree (most ARM boards) name themselves there.
    for (const QString& path : {QStringLiteral("proc/device-tree/model"),
                                QStringLiteral("sys/firmware/devicetree/base/model")}) {
        if (std::optional<QString> model = readValue(root, path))
            return model;
    }
    return vendor;
}

// The value of the first "key : value" line with this key in a /proc file.
std::optional<QString> procField(const QString& text, QStringView key) {
    for (QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        // Only the first colon separates, so a value may contain others. The key is trimmed
        // because /proc/cpuinfo pads it with tabs before the colon.
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        // The search ends at the first matching line even when its value is empty; a later line
        // with the same key is not tried.
        return cleanValue(line.mid(colon + 1).toString());
    }
    return std::nullopt;
}

std::optional<qint64> readMemory(const QString& root) {
    const std::optional<QString> meminfo = readText(root, QStringLiteral("proc/meminfo"));
    if (!meminfo)
        return std::nullopt;
    const std::optional<QString> total = procField(*meminfo, u"MemTotal");
    if (!total)
        return std::nullopt;
    // The value still has its unit, as in "16000000 kB". It is never empty here, so there is a
    // first part to convert: 16000000 * 1024 = 16384000000 bytes.
    const QStringList parts = total->split(u' ');
    bool ok = false;
    const qint64 kibibytes = parts.front().toLongLong(&ok);
    // The upper bound keeps the multiplication below from overflowing: 2^50 * 1024 is 2^60, which
    // fits in a qint64.
    if (!ok || kibibytes <= 0 || kibibytes > (qint64{1} << 50))
        return std::nullopt;
    return kibibytes * 1024;
}

// os-release values may be quoted and use shell escapes (\" \\ \$ \`).
QString unquote(QStringView value) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size())
            ++i;
        result.append(value[i]);
    }
    return result;
}

std::optional<QString> readOsName(const QString& root) {
    std::optional<QString> text = readText(root, QStringLiteral("etc/os-release"));
    // The second path is tried only when the first file cannot be read, not when it merely lacks a
    // name.
    if (!text)
        text = readText(root, QStringLiteral("usr/lib/os-release"));
    if (!text)
        return std::nullopt;
    std::optional<QString> name;
    for (QStringView line : QStringView(*text).split(u'\n')) {
        line = line.trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // `equals` is -1 without an equals sign and 0 with an empty key; neither line is an
        // assignment.
        if (line.startsWith(u'#') || equals <= 0)
            continue;
        const QStringView key = line.left(equals);
        std::optional<QString> value = cleanValue(unquote(line.mid(equals + 1)));
        if (key == u"PRETTY_NAME" && value)
            return value;
        // Only remembered, because a PRETTY_NAME may still follow; that one returns at once,
        // wherever it stands.
        if (key == u"NAME" && value)
            name = value;
    }
    return name;
}

}  // namespace

// Each value is read independently, so one missing source leaves the others intact.
SystemInfo readSystemInfo(const QString& root) {
    SystemInfo info;
    info.osName = readOsName(root);
    info.kernelRelease = readValue(root, QStringLiteral("proc/sys/kernel/osrelease"));
    info.model = readModel(root);
    if (const std::optional<QString> cpuinfo = readText(root, QStringLiteral("proc/cpuinfo")))
        info.processor = procField(*cpuinfo, u"model name");
    info.memoryBytes = readMemory(root);
    return info;
}

QString osLine(const SystemInfo& info) {
    const QString kernel =
        info.kernelRelease ? QStringLiteral("Linux ") + *info.kernelRelease : QString();
    // Without a name the kernel text stands alone, without the parentheses it gets after a name.
    if (!info.osName)
        return kernel.isEmpty() ? QStringLiteral("Linux") : kernel;
    if (kernel.isEmpty())
        return *info.osName;
    return *info.osName + QStringLiteral(" (") + kernel + u')';
}

QString memoryText(const SystemInfo& info) {
    if (!info.memoryBytes)
        return {};
    // The traditional format divides by 1024 but writes the short units: 16384000000 bytes are
    // 15.3 GB with one decimal.
    return QLocale().formattedDataSize(*info.memoryBytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString modelText(const SystemInfo& info) {
    return info.model ? *info.model : QString::fromStdString(L("langUnknownModel"));
}

}  // namespace sw::ui
