// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "core/anonymize/random_source.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>
#else
#include <stdlib.h>
#endif

namespace sw {

namespace {

class SystemRandomSource final : public RandomSource {
  public:
    // Callers fetch in blocks of kilobytes, so a system call per block costs little; the
    // crypto library's generator would first set up its providers, which costs milliseconds
    // in every process that anonymises.
    void fill(std::span<std::uint8_t> bytes) override { fillFromSystem(bytes); }

  private:
    static void fillFromSystem(std::span<std::uint8_t> bytes) {
#if defined(__linux__)
        while (!bytes.empty()) {
            const ssize_t n = ::getrandom(bytes.data(), bytes.size(), 0);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                fillFromDevice(bytes);
                return;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
#else
        ::arc4random_buf(bytes.data(), bytes.size());
#endif
    }

#if defined(__linux__)
    // Kernels without getrandom (before 3.17) still have the device.
    static void fillFromDevice(std::span<std::uint8_t> bytes) {
        const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
        while (fd >= 0 && !bytes.empty()) {
            const ssize_t n = ::read(fd, bytes.data(), bytes.size());
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                break;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        if (fd >= 0)
            ::close(fd);
        if (!bytes.empty()) {
            // Replacements must never be predictable; there is no safe way to go on.
            std::fputs("no secure random source available\n", stderr);
            std::abort();
        }
    }
#endif
};

}  // namespace

RandomSource& systemRandomSource() {
    static SystemRandomSource source;
    return source;
}

}  // namespace sw
