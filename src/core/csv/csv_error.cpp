// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/csv/csv_error.h"

#include "core/text/localization.h"

namespace sw {

std::string CSVError::description() const {
    switch (kind) {
        case Kind::unreadableEncoding:
            return L("langErrCSVEncoding");
        case Kind::writeFailed:
            return L("langErrCSVWrite");
    }
    return L("langErrCSVEncoding");
}

std::string CSVFileError::description() const {
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

}  // namespace sw
