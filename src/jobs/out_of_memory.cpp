// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "jobs/out_of_memory.h"

#include "core/text/localization.h"

namespace sw {

std::string OutOfMemory::description() const {
    return L("langErrOutOfMemory");
}

}  // namespace sw
