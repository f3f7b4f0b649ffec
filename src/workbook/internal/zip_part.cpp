#include "workbook/internal/zip_part.h"

#include <array>

namespace sw::internal {

std::optional<std::size_t> ZipPartSource::read(char* buffer, std::size_t capacity) {
    if (error_)
        return std::nullopt;
    auto count = stream_.read(buffer, capacity);
    if (!count) {
        error_ = std::move(count.error());
        return std::nullopt;
    }
    if (*count == 0)
        ended_ = true;
    return *count;
}

bool ZipPartSource::drain() {
    std::array<char, std::size_t{64} << 10> scratch;
    while (!ended_ && !error_) {
        (void)read(scratch.data(), scratch.size());
    }
    return !error_;
}

}  // namespace sw::internal
