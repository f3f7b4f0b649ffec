#include "core/internal/page_prefaulter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace sw::internal {

namespace {
// Smaller buffers fill faster than a thread starts.
constexpr std::size_t kMinimum = std::size_t{16} << 20;
// Populated per call: big enough to cost little in calls, small enough to stop soon.
constexpr std::size_t kStep = std::size_t{4} << 20;
}  // namespace

PagePrefaulter::PagePrefaulter([[maybe_unused]] void* data,
                               [[maybe_unused]] std::size_t size) noexcept {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (size < kMinimum)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end <= begin)
        return;
    try {
        thread_ = std::thread([this, begin, end] {
            run(reinterpret_cast<char*>(begin), reinterpret_cast<char*>(end));
        });
    } catch (const std::system_error&) {
        // No thread: the pages are faulted in as they are written, as without a prefaulter.
    }
#endif
}

PagePrefaulter::~PagePrefaulter() {
    stopping_.store(true, std::memory_order_relaxed);
    if (thread_.joinable())
        thread_.join();
}

void PagePrefaulter::run([[maybe_unused]] char* begin, [[maybe_unused]] char* end) noexcept {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    for (char* at = begin; at < end; at += kStep) {
        if (stopping_.load(std::memory_order_relaxed))
            return;
        const std::size_t length = std::min<std::size_t>(kStep, static_cast<std::size_t>(end - at));
        // Fails on systems without it (EINVAL) or when memory runs short; either way the
        // pages are left to be faulted in by their first write.
        if (::madvise(at, length, MADV_POPULATE_WRITE) != 0)
            return;
    }
#endif
}

}  // namespace sw::internal
