// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update/download_address.h"

#include "update/update_network.h"

namespace sw::update {

std::optional<QUrl> downloadURL(const ProductData& product, std::string_view architecture) {
    const QString text = QString::fromStdString(downloadAddressText(product, architecture));
    if (text.isEmpty())
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        // Characters a URL may not hold as they are (spaces, for example), percent-encoded as
        // in a query.
        url = QUrl(QString::fromLatin1(QUrl::toPercentEncoding(text, ":/?#[]@!$&'()*+,;=%")),
                   QUrl::StrictMode);
    }
    if (!isHttps(url) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QUrl signatureURL(const QUrl& payload) {
    QUrl url = payload;
    url.setPath(payload.path() + QLatin1String(".minisig"));
    return url;
}

}  // namespace sw::update
