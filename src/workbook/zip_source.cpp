// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/zip_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "core/io/file_io.h"
#include "core/io/input_limits.h"

namespace sw {

namespace {

ZipError changed() {
    return ZipError{ZipError::Kind::fileChanged};
}

}  // namespace

ZipSource ZipSource::fromBytes(std::string bytes) {
    ZipSource source;
    source.size_ = bytes.size();
    source.bytes_ = std::move(bytes);
    return source;
}

std::expected<ZipSource, FileError> ZipSource::openFile(const std::filesystem::path& path) {
    // Pipes and devices are read once, whole: opened only there, so that a pipe's writer sees
    // one reader. Directories fail there as they fail to read.
    const auto readWhole = [&]() -> std::expected<ZipSource, FileError> {
        auto whole = readWholeFile(path, kMaxWorkbookBytes);
        if (!whole)
            return std::unexpected(std::move(whole.error()));
        return fromBytes(std::move(*whole));
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return readWhole();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::unexpected(FileError{errno, path});
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return std::unexpected(FileError{code, path});
    }
    if (!S_ISREG(info.st_mode)) {  // replaced since the look above
        ::close(fd);
        return readWhole();
    }
    ZipSource source;
    source.fd_ = fd;
    source.size_ = static_cast<std::uint64_t>(info.st_size);
    source.modified_ = info.st_mtim;
    return source;
}

// Leaves `other` with -1, so only one of the two destructors closes the descriptor.
ZipSource::ZipSource(ZipSource&& other) noexcept
    : bytes_(std::move(other.bytes_)),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      modified_(other.modified_) {}

ZipSource::~ZipSource() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::expected<void, ZipError> ZipSource::copy(std::uint64_t offset, std::size_t count,
                                              char* out) const {
    if (fd_ < 0) {
        std::char_traits<char>::copy(out, bytes_.data() + offset, count);
        return {};
    }
    std::size_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's own position alone, so concurrent calls do not disturb
        // each other. It may return less than asked: with 100 wanted and 60 read, the next round
        // asks for 40 at offset + 60.
        const ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // An error, or the file ended early: it is not what was opened.
        if (n <= 0)
            return std::unexpected(changed());
        done += static_cast<std::size_t>(n);
    }
    return {};
}

std::expected<std::string_view, ZipError> ZipSource::bytes(std::uint64_t offset, std::size_t count,
                                                           std::string& scratch) const {
    if (fd_ < 0)
        return std::string_view(bytes_).substr(offset, count);
    std::expected<void, ZipError> copied;
    // Exactly `count`: GCC 12's library hands the callback the grown capacity instead of the
    // size asked for, and reading that many would run past the end of the file.
    scratch.resize_and_overwrite(count, [&](char* out, std::size_t) {
        copied = copy(offset, count, out);
        return copied ? count : 0;
    });
    if (!copied)
        return std::unexpected(std::move(copied.error()));
    return std::string_view(scratch);
}

std::expected<void, ZipError> ZipSource::checkUnchanged() const {
    if (fd_ < 0)
        return {};
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || static_cast<std::uint64_t>(info.st_size) != size_ ||
        info.st_mtim.tv_sec != modified_.tv_sec || info.st_mtim.tv_nsec != modified_.tv_nsec)
        return std::unexpected(changed());
    return {};
}

}  // namespace sw
