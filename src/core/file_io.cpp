/*
 * Reads whole files into strings, and replaces files in one step: bytes collect in a buffer, go to
 * a temporary file beside the destination, and take over its name only in commit. The order is
 * create, any number of writes, then one commit; a writer destroyed earlier removes its temporary
 * and leaves the destination as it was. A negative fd_ marks a writer that is committed, discarded
 * or moved from, and further writes or commits then return EBADF.
 */
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace sw {

namespace {
constexpr std::size_t kBufferSize = 1 << 20;

// The default argument reads errno at the call, so callers that must close or unlink first save
// the code and pass it in; those calls can overwrite errno.
std::unexpected<FileError> failure(const std::filesystem::path& path, int code = errno) {
    return std::unexpected(FileError{code, path});
}
}  // namespace

std::expected<std::string, FileError> readWholeFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure(path);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return failure(path, code);
    }
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return failure(path, EISDIR);
    }
    std::string content;
    content.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
    std::size_t filled = 0;
    for (;;) {
        // The reported size is only a starting guess. A full buffer must grow before the next
        // read, since a zero-length read returns 0 and would pass for end of file. A 100-byte file
        // fills 100, grows to 65536, reads 0 and is cut back to 100.
        if (filled == content.size()) content.resize(std::max<std::size_t>(content.size() * 2, 65536));
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return failure(path, code);
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

std::expected<AtomicFileWriter, FileError> AtomicFileWriter::create(
    std::filesystem::path destination) {
    destination = std::filesystem::absolute(destination);
    // Staying in the destination's directory keeps the later rename within one file system.
    // "report.csv" gives ".report.csv.XXXXXX", whose X's mkostemp replaces in place.
    std::string pattern =
        (destination.parent_path() / ("." + destination.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return failure(destination);
    // mkostemp creates the file 0600; give it the permissions a new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return AtomicFileWriter(std::move(destination), std::filesystem::path(pattern), fd);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path destination,
                                   std::filesystem::path temporary, int fd)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd) {
    buffer_.reserve(kBufferSize);
}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      fd_(other.fd_),
      buffer_(std::move(other.buffer_)) {
    // Without these resets the moved-from object's destructor would close the descriptor and could
    // unlink the file now owned here.
    other.fd_ = -1;
    other.temporary_.clear();
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::expected<void, FileError> AtomicFileWriter::flushBuffer() {
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure(destination_);
        }
        written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return {};
}

std::expected<void, FileError> AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0) return failure(destination_, EBADF);
    if (buffer_.size() + bytes.size() > kBufferSize) {
        if (auto flushed = flushBuffer(); !flushed) {
            discard();
            return flushed;
        }
    }
    // The buffer is empty by now: anything held plus this many bytes exceeds kBufferSize and was
    // flushed above.
    if (bytes.size() >= kBufferSize) {
        buffer_.assign(bytes);
        auto flushed = flushBuffer();
        if (!flushed) discard();
        return flushed;
    }
    buffer_.append(bytes);
    return {};
}

std::expected<void, FileError> AtomicFileWriter::commit() {
    if (fd_ < 0) return failure(destination_, EBADF);
    if (auto flushed = flushBuffer(); !flushed) {
        discard();
        return flushed;
    }
    // Data must reach the disk before the rename, or a crash could leave the destination's name on
    // incomplete content.
    if (::fsync(fd_) != 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    const int fd = fd_;
    // Cleared before close so that discard cannot close the same number twice.
    fd_ = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        const int code = errno;
        discard();
        return failure(destination_, code);
    }
    // The temporary name is gone after the rename; clearing it keeps the destructor from unlinking
    // that path.
    temporary_.clear();
    // Make the rename itself durable.
    const int dir = ::open(destination_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::expected<void, FileError> writeFileAtomically(const std::filesystem::path& destination,
                                                   std::string_view bytes) {
    auto writer = AtomicFileWriter::create(destination);
    if (!writer) return std::unexpected(writer.error());
    if (auto written = writer->write(bytes); !written) return written;
    return writer->commit();
}

}  // namespace sw
