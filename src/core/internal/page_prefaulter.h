#pragma once

// Fresh memory is zeroed by the system page by page when it is first written, and on some
// machines that costs as much as the work that fills a large buffer (reading a file into it,
// parsing into it). A prefaulter has a second thread fault the pages in, from the front, while
// the calling thread fills them: the zeroing then runs alongside instead of in between. The
// pages' contents are never changed (the system populates them without writing), so the
// buffer may be written meanwhile. Where the system cannot do that, or no thread is to be
// had, this does nothing.

#include <atomic>
#include <cstddef>
#include <thread>

namespace sw::internal {

class PagePrefaulter {
  public:
    // Starts faulting in the whole pages of [data, data + size), from the front, when they
    // are large enough to be worth a thread.
    PagePrefaulter(void* data, std::size_t size) noexcept;
    // Stops soon and waits for the thread.
    ~PagePrefaulter();
    PagePrefaulter(const PagePrefaulter&) = delete;
    PagePrefaulter& operator=(const PagePrefaulter&) = delete;

  private:
    void run(char* begin, char* end) noexcept;

    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace sw::internal
