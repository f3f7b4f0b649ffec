// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/payload_unpacker.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace sw::update {

namespace {

// Unpacks a tar.gz payload into a folder with libarchive, dropping the archive's top folder on the
// way. unpackPayload sets up a reader and a disk writer, extractEntries checks and writes one
// entry after another, and copyData moves the contents while counting bytes. Once the entries are
// written, checkLinksResolveInside follows the links on disk. During extraction the working folder
// of the whole process is the destination, so no other thread may depend on relative paths. The
// first problem ends the run with a text, and what was written by then stays in the destination.
struct ReaderFree {
    void operator()(archive* reader) const { archive_read_free(reader); }
};
struct WriterFree {
    void operator()(archive* writer) const { archive_write_free(writer); }
};

std::unexpected<std::string> refuse(std::string text) {
    return std::unexpected(std::move(text));
}

// The components of an archive path ("." and empty ones dropped); absent when the path is
// absolute or holds "..".
std::optional<std::vector<std::string>> pathComponents(std::string_view path) {
    // "./app//bin/" gives {"app", "bin"}. A ".." is refused outright, even in "a/../b", which
    // would stay inside; an empty path gives an empty list, not a failure.
    if (path.starts_with('/'))
        return std::nullopt;
    std::vector<std::string> components;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view component = path.substr(0, slash);
        if (component == "..")
            return std::nullopt;
        if (!component.empty() && component != ".")
            components.emplace_back(component);
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return components;
}

// The callers pass 1 for `from` to drop the top folder: {"app", "bin", "tool"} becomes "bin/tool".
std::string joined(const std::vector<std::string>& components, std::size_t from) {
    std::string path;
    for (std::size_t i = from; i < components.size(); ++i) {
        if (!path.empty())
            path += '/';
        path += components[i];
    }
    return path;
}

// Whether a symbolic link at `linkPath` (components below the tree's root) with `target`
// stays inside the tree when read lexically.
bool staysInside(const std::vector<std::string>& linkPath, std::string_view target) {
    if (target.empty() || target.starts_with('/'))
        return false;
    // linkPath must not be empty, or the subtraction would wrap around. For bin/x the depth starts
    // at 1: the target "../lib/y" goes 0, 1, 2 and passes, while "../../etc" would go below 0 and
    // is refused, as is a target that leaves the tree and comes back.
    std::size_t depth = linkPath.size() - 1;  // the link's folder
    while (!target.empty()) {
        const std::size_t slash = target.find('/');
        const std::string_view component = target.substr(0, slash);
        if (component == "..") {
            if (depth == 0)
                return false;
            --depth;
        } else if (!component.empty() && component != ".") {
            ++depth;
        }
        if (slash == std::string_view::npos)
            break;
        target.remove_prefix(slash + 1);
    }
    return true;
}

bool isInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    const auto [rootEnd, pathAt] =
        std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// Every link in the written tree, followed through the links before it, must end inside.
std::expected<void, std::string> checkLinksResolveInside(const std::filesystem::path& root) {
    std::error_code error;
    // The root is resolved as well, since the targets below are compared in resolved form; a link
    // in the path to the root would otherwise make each of them look foreign.
    const std::filesystem::path realRoot = std::filesystem::canonical(root, error);
    if (error)
        return refuse(fmt::format("the unpacked tree cannot be read: {}", error.message()));
    // The iterator reports links to folders but does not enter them, so links that form a circle
    // cannot keep it going.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_symlink(error))
            continue;
        const std::filesystem::path target = std::filesystem::read_symlink(it->path(), error);
        if (error)
            break;
        // The lexical test cannot see that a folder in a target is itself a link. With s -> "."
        // and t -> "s/..", t counts as the root lexically, but really s is the root and ".." leads
        // above it. weakly_canonical follows such links and also accepts a target that does not
        // exist.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(
            std::filesystem::canonical(it->path().parent_path(), error) / target, error);
        if (error || target.is_absolute() || !isInside(resolved, realRoot))
            return refuse(fmt::format("the link {} points outside the tree",
                                      it->path().lexically_relative(root).string()));
    }
    // A read error ends the loop just as the last entry does, so without this test an unfinished
    // walk would pass as success.
    if (error)
        return refuse(fmt::format("the unpacked tree cannot be read: {}", error.message()));
    return {};
}

// Returns to the folder that was current when it was made.
class WorkingFolderGuard {
  public:
    // Keeps a descriptor rather than a path, so the way back holds even if the old folder is
    // renamed meanwhile.
    WorkingFolderGuard() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~WorkingFolderGuard() {
        if (fd_ >= 0) {
            // Should the old folder be gone, the root is as good as any: the helper ends soon.
            if (::fchdir(fd_) != 0 && ::chdir("/") != 0)
                std::abort();
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;
    [[nodiscard]] bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

std::expected<void, std::string> copyData(archive* reader, archive* writer, const std::string& name,
                                          std::uint64_t& written, std::uint64_t maxBytes) {
    for (;;) {
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        // Entries without contents, such as folders, end here in the first round.
        if (status == ARCHIVE_EOF)
            return {};
        if (status != ARCHIVE_OK)
            return refuse(fmt::format("the archive is damaged at {}: {}", name,
                                      archive_error_string(reader)));
        // `written` runs on across entries, so the limit is for the archive as a whole. It counts
        // the bytes really unpacked, not the sizes the headers state, and is tested before the
        // block is written. Exactly maxBytes is still allowed.
        written += size;
        if (written > maxBytes)
            return refuse(fmt::format("the unpacked files exceed {} MiB", maxBytes >> 20));
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK)
            return refuse(
                fmt::format("{} cannot be written: {}", name, archive_error_string(writer)));
    }
}

std::expected<void, std::string> extractEntries(archive* reader, archive* writer,
                                                const std::filesystem::path& root,
                                                const UnpackLimits& limits) {
    // Made before the chdir so that every return below leads back to the old folder. The chdir is
    // needed because the writer refuses absolute paths: the entry names stay relative and land in
    // the root.
    WorkingFolderGuard restore;
    if (!restore.valid() || ::chdir(root.c_str()) != 0)
        return refuse(fmt::format("the folder for the new tree cannot be entered: {}",
                                  std::error_code(errno, std::system_category()).message()));

    std::optional<std::string> top;
    std::uint64_t entries = 0;
    std::uint64_t written = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            break;
        // libarchive's warnings also differ from ARCHIVE_OK, so a header it could read only in
        // part is refused too.
        if (status != ARCHIVE_OK)
            return refuse(fmt::format("the payload is not a valid tar.gz archive: {}",
                                      archive_error_string(reader)));
        // Counted ahead of the checks, so entries that are skipped use up the limit as well.
        if (++entries > limits.maxEntries)
            return refuse(fmt::format("the archive holds more than {} entries", limits.maxEntries));
        const char* rawName = archive_entry_pathname(entry);
        const std::string name = rawName != nullptr ? rawName : "";
        const auto components = pathComponents(name);
        if (!components)
            return refuse(fmt::format("the entry {} has an absolute path or \"..\"", name));
        if (components->empty())
            continue;  // "./" itself
        // The first entry with a real name settles the top folder, whatever it is called; later
        // entries have to agree with it.
        if (!top)
            top = components->front();
        if (components->front() != *top)
            return refuse(fmt::format("the entry {} lies outside the top folder {}", name, *top));
        const mode_t type = archive_entry_filetype(entry);
        const char* hardlink = archive_entry_hardlink(entry);
        // An archive that holds a bare file at its top is refused here. From this point on there
        // are at least two components, so `inside` below is never empty, as staysInside requires.
        if (components->size() == 1) {
            if (type != AE_IFDIR)
                return refuse(fmt::format("the entry {} is not inside a top folder", name));
            continue;  // the top folder is `destination`
        }
        // A hard link names an entry before it, whose type was checked there.
        if (hardlink == nullptr && type != AE_IFDIR && type != AE_IFREG && type != AE_IFLNK)
            return refuse(fmt::format("the entry {} is a device, FIFO or socket", name));
        if ((archive_entry_mode(entry) & (S_ISUID | S_ISGID)) != 0)
            return refuse(fmt::format("the entry {} has a set-user-id or set-group-id bit", name));
        const std::vector<std::string> inside(components->begin() + 1, components->end());
        if (type == AE_IFLNK) {
            const char* target = archive_entry_symlink(entry);
            if (target == nullptr || !staysInside(inside, target))
                return refuse(fmt::format("the link {} points outside the tree", name));
        }
        if (hardlink != nullptr) {
            // In a tar archive a hard link names its target from the archive's root, not from the
            // link's folder. The target therefore gets the same checks as an entry name and loses
            // the same top folder: "app/bin/a" becomes "bin/a". Left as it was, it would point to
            // a path that was never written.
            const auto targetComponents = pathComponents(hardlink);
            if (!targetComponents || targetComponents->size() < 2 ||
                targetComponents->front() != *top)
                return refuse(fmt::format("the link {} points outside the tree", name));
            archive_entry_set_hardlink(entry, joined(*targetComponents, 1).c_str());
        }
        archive_entry_set_pathname(entry, joined(*components, 1).c_str());
        // The order is fixed by libarchive: header, data, then finish, once for each entry.
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            return refuse(fmt::format("the entry {} cannot be written: {}", name,
                                      archive_error_string(writer)));
        if (auto copied = copyData(reader, writer, name, written, limits.maxBytes); !copied)
            return copied;
        if (archive_write_finish_entry(writer) != ARCHIVE_OK)
            return refuse(fmt::format("the entry {} cannot be written: {}", name,
                                      archive_error_string(writer)));
    }
    // libarchive sets the modes and times of folders only on closing, by the relative names it has
    // kept. So this must happen while the root is still the working folder, and freeing the writer
    // instead would lose the error.
    if (archive_write_close(writer) != ARCHIVE_OK)
        return refuse(
            fmt::format("the new tree cannot be finished: {}", archive_error_string(writer)));
    // Also the case for an archive with nothing but "./" in it.
    if (!top)
        return refuse("the archive is empty");
    return {};
}

}  // namespace

// The destination must exist, as it is entered and not created. The descriptor has to be seekable,
// so a pipe fails at the first step, and it stays open for the caller to close.
std::expected<void, std::string> unpackPayload(int payloadFd,
                                               const std::filesystem::path& destination,
                                               const UnpackLimits& limits) {
    if (::lseek(payloadFd, 0, SEEK_SET) != 0)
        return refuse("the payload cannot be read again");
    std::unique_ptr<archive, ReaderFree> reader(archive_read_new());
    std::unique_ptr<archive, WriterFree> writer(archive_write_disk_new());
    if (!reader || !writer)
        return refuse("out of memory");
    // Only gzip and tar are enabled, so libarchive does not recognise a payload in another of its
    // formats.
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    // Neither owners nor set-id bits are restored (modes pass through the umask); nothing is
    // written through a link or to a path with "..".
    archive_write_disk_set_options(
        writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                          ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
    if (archive_read_open_fd(reader.get(), payloadFd, 64 * 1024) != ARCHIVE_OK)
        return refuse(fmt::format("the payload is not a tar.gz archive: {}",
                                  archive_error_string(reader.get())));

    // Made absolute before the working folder changes, so the check of the links finds the same
    // tree even if the guard had to fall back to "/".
    const std::filesystem::path root = std::filesystem::absolute(destination);
    if (auto written = extractEntries(reader.get(), writer.get(), root, limits); !written)
        return written;
    return checkLinksResolveInside(root);
}

}  // namespace sw::update
