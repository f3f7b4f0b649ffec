// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_error.h"

#include "core/text/localization.h"

namespace sw {

std::string XLSXError::description() const {
    switch (kind) {
        case Kind::legacyFormat:
            return L("langErrLegacyXLS");
        case Kind::encryptedWorkbook:
            return L("langErrEncryptedWorkbook");
        case Kind::noSheets:
            return L("langErrNoSheets");
        case Kind::sheetNotFound:
            // Counted from 1, as the sheet tabs are.
            if (number >= 0)
                return LF("langErrSheetNumberNotFound", static_cast<long long>(number) + 1);
            return L("langErrSheetNotFound");
        case Kind::invalidXML:
            if (!text.empty())
                return LF("langErrInvalidXMLPart", text);
            return L("langErrInvalidXML");
        case Kind::sheetTooLarge:
            return LF("langErrSheetTooLarge", text, static_cast<unsigned long long>(rows),
                      static_cast<unsigned long long>(columns));
        case Kind::sheetTooSparse:
            return LF("langErrSheetTooSparse", text, static_cast<long long>(number),
                      static_cast<unsigned long long>(rows),
                      static_cast<unsigned long long>(columns));
    }
    return L("langErrInvalidXML");
}

std::string XLSXOpenError::description() const {
    // Compiles only while each alternative of `cause` has a description().
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

std::string XLSXReadError::description() const {
    return std::visit([](const auto& error) { return error.description(); }, cause);
}

}  // namespace sw
