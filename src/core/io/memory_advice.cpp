// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/io/memory_advice.h"

#include "core/internal/huge_pages.h"

namespace sw {

void adviseHugePages(void* data, std::size_t size) noexcept {
    internal::adviseHugePages(data, size);
}

}  // namespace sw
