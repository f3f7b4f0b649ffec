/*
 * Passes the huge page hint on unchanged to the internal helper.
 */
#include "core/io/memory_advice.h"

#include "core/internal/huge_pages.h"

namespace sw {

void adviseHugePages(void* data, std::size_t size) noexcept {
    internal::adviseHugePages(data, size);
}

}  // namespace sw
