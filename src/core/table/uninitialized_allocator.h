// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <new>
#include <utility>

namespace sw::internal {

// An allocator for vectors of plain numbers that leaves new elements unset when the vector
// grows with resize(), instead of writing zeros: for arrays of millions of entries that are
// filled afterwards anyway, possibly by several threads, each part by the one that needs it.
template <typename T>
class UninitializedAllocator : public std::allocator<T> {
  public:
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };

    UninitializedAllocator() noexcept = default;
    template <typename U>
    // Implicit, as std::allocator's: containers convert between allocators of different types.
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

}  // namespace sw::internal
