// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/internal/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace sw::internal {

// Hands out zero-filled memory, from calloc for small blocks and from mmap for larger ones, and
// advises the kernel to use huge pages for big ranges. Size alone decides the source, so
// releaseZeroedMemory() needs the same byte count that allocateZeroedMemory() was given.
void adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kMinimum = std::size_t{2} << 20;
    if (size < kMinimum)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so the range shrinks to the whole pages inside it: with
    // 4096-byte pages, data at 5000 begins at 8192.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // a hint only
#endif
}

namespace {
constexpr std::size_t kMapThreshold = std::size_t{64} << 10;
}

void* allocateZeroedMemory(std::size_t bytes) {
    if (bytes == 0)
        return nullptr;
    if (bytes < kMapThreshold) {
        void* data = std::calloc(1, bytes);
        if (data == nullptr)
            throw std::bad_alloc();
        return data;
    }
    void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    adviseHugePages(data, bytes);
    return data;
}

void releaseZeroedMemory(void* data, std::size_t bytes) noexcept {
    if (data == nullptr)
        return;
    // Must match the test made when allocating: 65535 bytes go to free, 65536 to munmap.
    if (bytes < kMapThreshold)
        std::free(data);
    else
        ::munmap(data, bytes);
}

}  // namespace sw::internal
