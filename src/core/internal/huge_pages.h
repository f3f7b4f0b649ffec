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
