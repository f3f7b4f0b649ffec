// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/table/string_pool.h"

#include "core/io/memory_advice.h"

namespace sw {

// Sizes the buffer, the ends and the empty bits together; empty_ takes a word per 64 texts plus
// one: 130 texts reserve 3.
void StringPool::reserve(std::size_t bytes, std::size_t count) {
    if (bytes > bytes_.capacity()) {
        bytes_.reserve(bytes);
        adviseHugePages(bytes_.data() + bytes_.size(), bytes_.capacity() - bytes_.size());
    }
    ends_.reserve(count);
    empty_.reserve(count / 64 + 1);
}

}  // namespace sw
