// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/offset_list.h"

#include "core/internal/huge_pages.h"

namespace sw {

// Returns early when the room already suffices, so the advice follows only a new reservation and
// covers just the entries past size().
void OffsetList::reserve(std::size_t count) {
    if (count <= lows_.capacity())
        return;
    lows_.reserve(count);
    internal::adviseHugePages(lows_.data() + lows_.size(),
                              (lows_.capacity() - lows_.size()) * sizeof(std::uint32_t));
}

}  // namespace sw
