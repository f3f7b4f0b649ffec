// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/file_names.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace sw {

namespace {
// Builds export names that stay within the file system's limit. The public functions split a name
// into a stem, which may be shortened, and an ending, which may not, and fitFileName() joins them.
// exportTarget() settles the format before withExtension() settles the name. Limits are in UTF-8
// bytes while QString counts UTF-16 units, so sizes are taken after conversion.
constexpr qsizetype kUsualLimit = 255;
}

qsizetype fileNameLimit(const QString& folder) {
    // pathconf() gives -1 on an error (a folder that does not exist) as well as for "no limit";
    // both end in the usual 255.
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<qsizetype>(limit) : kUsualLimit;
}

QString fitFileName(const QString& stem, const QString& ending, qsizetype limitBytes) {
    const qsizetype room = limitBytes - ending.toUtf8().size();
    if (stem.toUtf8().size() <= room)
        return stem + ending;
    // Walk the character boundaries and keep the longest start that fits.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, stem);
    qsizetype keep = 0;
    // toNextBoundary() returns -1 past the end, which stops the loop. With a limit of 10 and
    // ".csv", 6 bytes are left, so "ééééé" (10 bytes) becomes "ééé.csv".
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        if (stem.left(at).toUtf8().size() > room)
            break;
        keep = at;
    }
    return stem.left(keep) + ending;
}

QString proposedExportName(const QString& sourceFileName, const QString& suffix,
                           const QString& extension, qsizetype limitBytes) {
    const QFileInfo info(sourceFileName);
    QString stem = info.fileName();
    const QString ext = info.suffix();
    if (!ext.isEmpty())
        stem.chop(ext.size() + 1);
    return fitFileName(stem, suffix + u'.' + extension, limitBytes);
}

QString withExtension(const QString& path, const QString& extension, qsizetype limitBytes) {
    const QFileInfo info(path);
    QString name = info.fileName();
    QString ending = u'.' + extension;
    if (info.suffix().compare(extension, Qt::CaseInsensitive) == 0) {
        // Taken from the name itself, dot included, so that "y.XLSX" keeps its capitals.
        ending = name.right(extension.size() + 1);
        name.chop(extension.size() + 1);
    }
    const QString fitted = fitFileName(name, ending, limitBytes);
    const QString folder = info.path();
    // QFileInfo gives "." as the folder of a bare name; without this test "report" would come back
    // as "./report.csv".
    return folder == u"." && !path.startsWith(u"./") ? fitted : QDir(folder).filePath(fitted);
}

ExportTarget exportTarget(const QString& path, OutputFormat chosen, qsizetype limitBytes) {
    const OutputFormat format =
        outputFormatForExtension(QFileInfo(path).suffix().toStdString()).value_or(chosen);
    return {withExtension(path, QString::fromLatin1(fileExtension(format)), limitBytes), format};
}

}  // namespace sw
