// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/cancelled.h"

#include "core/text/localization.h"

namespace sw {

std::string Cancelled::description() const {
    return L("langErrCancelled");
}

}  // namespace sw
