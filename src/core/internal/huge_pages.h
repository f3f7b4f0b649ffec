// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Large buffers (a whole file, the offsets of millions of cells) are touched page by page as
// they fill; with 4 KiB pages that is tens of thousands of page faults per 100 MB, which costs
// more than parsing the bytes. Asking for transparent huge pages before the first touch cuts
// that by a factor of 512 where the system allows it (Linux with THP in "madvise" or "always"
// mode); elsewhere this does nothing.

#include <cstddef>

namespace sw::internal {

// Advises huge pages for the whole pages inside [data, data + size). Only worth calling for
// buffers of several megabytes that have not been written yet.
void adviseHugePages(void* data, std::size_t size) noexcept;

}  // namespace sw::internal

#include <cstring>
#include <utility>

namespace sw::internal {

// A fixed-size array of trivially copyable T, zero-filled. Arrays of 64 KiB or more are mapped
// fresh from the system with all their pages at once (zeroed by the kernel in one pass, far
// cheaper than a fault per page where a hash table fills them in random order; huge pages
// advised where they are large enough), and go back to it when released: the allocator would
// keep them for later requests that may never fit them.
template <typename T>
class ZeroedArray {
  public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t count) : count_(count) {
        data_ = static_cast<T*>(allocateZeroed(count * sizeof(T)));
    }
    ~ZeroedArray() { releaseZeroed(data_, count_ * sizeof(T)); }
    ZeroedArray(ZeroedArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0)) {}
    ZeroedArray& operator=(ZeroedArray&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(count_, other.count_);
        return *this;
    }

    [[nodiscard]] std::size_t size() const noexcept { return count_; }
    [[nodiscard]] bool empty() const noexcept { return count_ == 0; }
    T& operator[](std::size_t i) noexcept { return data_[i]; }
    const T& operator[](std::size_t i) const noexcept { return data_[i]; }

  private:
    static void* allocateZeroed(std::size_t bytes);
    static void releaseZeroed(void* data, std::size_t bytes) noexcept;

    T* data_ = nullptr;
    std::size_t count_ = 0;
};

// Zeroed memory for ZeroedArray; throws std::bad_alloc when out of memory, as new does.
void* allocateZeroedMemory(std::size_t bytes);
void releaseZeroedMemory(void* data, std::size_t bytes) noexcept;

template <typename T>
void* ZeroedArray<T>::allocateZeroed(std::size_t bytes) {
    return allocateZeroedMemory(bytes);
}
template <typename T>
void ZeroedArray<T>::releaseZeroed(void* data, std::size_t bytes) noexcept {
    releaseZeroedMemory(data, bytes);
}

}  // namespace sw::internal
