// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "support/update/fake_install.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sw::test {

namespace {

// Prints `line`; when $SW_TEST_RELAUNCH_LOG names a file, also writes `line`, its own path and
// its arguments there, one per line.
std::string script(std::string_view line) {
    // The text is put between single quotes in the shell script, so it must not contain a single
    // quote itself. printf repeats its format for each argument, which gives the line, "$0" and
    // every argument a line of their own.
    const std::string text(line);
    return "#!/bin/sh\n"
           "if [ -n \"$SW_TEST_RELAUNCH_LOG\" ]; then printf '%s\\n' '" +
           text + "' \"$0\" \"$@\" > \"$SW_TEST_RELAUNCH_LOG\"; fi\necho '" + text + "'\n";
}

}  // namespace

// Each folder stands before whatever lies in it. writeTree depends on this order, because it opens
// files without creating their parent folders.
std::vector<TarEntry> treeEntries(std::string_view top, std::string_view version,
                                  std::string_view kind, std::string_view helper) {
    const std::string t(top);
    const std::string v(version);
    return {
        {t, TarEntry::Type::folder, {}, 0755},
        {t + "/bin", TarEntry::Type::folder, {}, 0755},
        {t + "/bin/schleierwerk", TarEntry::Type::file, script("Veil Works " + v + " (1)"), 0755},
        {t + "/bin/schleierwerk-cli", TarEntry::Type::file, script(v + " (1)"), 0755},
        {t + "/libexec", TarEntry::Type::folder, {}, 0755},
        {t + "/libexec/schleierwerk", TarEntry::Type::folder, {}, 0755},
        {t + "/libexec/schleierwerk/schleierwerk-update-helper", TarEntry::Type::file,
         helper.empty() ? std::string("#!/bin/sh\nexit 0\n") : std::string(helper), 0755},
        {t + "/share", TarEntry::Type::folder, {}, 0755},
        {t + "/share/schleierwerk", TarEntry::Type::folder, {}, 0755},
        {t + "/share/schleierwerk/install-kind", TarEntry::Type::file, std::string(kind) + "\n",
         0644},
        {t + "/share/doc", TarEntry::Type::folder, {}, 0755},
        {t + "/share/doc/version.txt", TarEntry::Type::file, v + "\n", 0644},
    };
}

std::string makeTarGz(const std::vector<TarEntry>& entries) {
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_add_filter_gzip(writer);
    std::string bytes;
    // A lambda without captures converts to the C callback that libarchive expects, so the target
    // string has to come in through `client`. Returning the full size reports that everything was
    // taken.
    const auto write = [](archive*, void* client, const void* data, size_t size) -> la_ssize_t {
        static_cast<std::string*>(client)->append(static_cast<const char*>(data), size);
        return static_cast<la_ssize_t>(size);
    };
    archive_write_open2(writer, &bytes, nullptr, write, nullptr, nullptr);
    for (const TarEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.c_str());
        archive_entry_set_perm(entry, item.mode);
        // A fixed time keeps the entries' timestamps independent of the clock and of the files on
        // disk.
        archive_entry_set_mtime(entry, 1767225600, 0);
        switch (item.type) {
            case TarEntry::Type::file:
                archive_entry_set_filetype(entry, AE_IFREG);
                // The size belongs to the header, which is written ahead of the data, so it must
                // be known here.
                archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
                break;
            case TarEntry::Type::folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                break;
            case TarEntry::Type::symlink:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_set_symlink(entry, item.content.c_str());
                break;
            case TarEntry::Type::hardlink:
                // Tar has no file type of its own for a hard link: the entry is a regular file
                // that names its target. It gets no size and no data, and `content` is only the
                // target's path.
                archive_entry_set_filetype(entry, AE_IFREG);
                archive_entry_set_hardlink(entry, item.content.c_str());
                break;
            case TarEntry::Type::fifo:
                archive_entry_set_filetype(entry, AE_IFIFO);
                break;
            case TarEntry::Type::characterDevice:
                archive_entry_set_filetype(entry, AE_IFCHR);
                archive_entry_set_rdevmajor(entry, 1);
                archive_entry_set_rdevminor(entry, 3);
                break;
        }
        // Anything but ARCHIVE_OK stops the test, warnings included, so an entry that libarchive
        // would alter or refuse does not go unnoticed.
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            throw std::runtime_error(std::string("tar entry: ") + archive_error_string(writer));
        // Only files have bytes to follow the header. For links `content` was already used as the
        // target, and an empty file is complete with its header.
        if (item.type == TarEntry::Type::file && !item.content.empty())
            archive_write_data(writer, item.content.data(), item.content.size());
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive and flushes the gzip filter into `bytes`. Returning
    // the string before this would give a truncated archive.
    archive_write_close(writer);
    archive_write_free(writer);
    return bytes;
}

void writeTree(const std::filesystem::path& root, const std::vector<TarEntry>& entries) {
    std::filesystem::create_directories(root);
    for (const TarEntry& item : entries) {
        // Everything up to the first slash is the top folder: "top/bin/tool" becomes "bin/tool"
        // below `root`. The entry "top" has no slash and is skipped, since `root` already stands
        // for it.
        const std::size_t slash = item.path.find('/');
        if (slash == std::string::npos)
            continue;
        const std::filesystem::path path = root / item.path.substr(slash + 1);
        switch (item.type) {
            case TarEntry::Type::folder:
                std::filesystem::create_directories(path);
                break;
            case TarEntry::Type::file: {
                // The stream is a temporary, so the file is written and closed at the end of this
                // statement, before its mode is set below.
                std::ofstream(path, std::ios::binary) << item.content;
                break;
            }
            case TarEntry::Type::symlink:
                std::filesystem::create_symlink(item.content, path);
                // Goes on to the next entry and so skips the permissions call. That call follows
                // links: it would change the target's mode, or fail if the target does not exist.
                continue;
            default:
                throw std::runtime_error("writeTree writes folders, files and links only");
        }
        // Sets the exact mode, whatever the process's umask left at creation. A folder gets its
        // mode before its contents are written, so it needs the owner's write and search bits if
        // entries follow in it.
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(item.mode));
    }
}

// Makes one line for each entry below `root`, but none for `root` itself. Links to folders are
// listed and not entered, which is the iterator's default.
std::string treeFingerprint(const std::filesystem::path& root) {
    std::vector<std::string> lines;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        // lstat describes a link itself, where stat would describe its target.
        struct stat info {};
        ::lstat(it->path().c_str(), &info);
        std::ostringstream line;
        // st_mode holds the file type as well as the permission bits: in octal, a folder with 0755
        // shows as 40755 and a file with 0644 as 100644.
        line << std::filesystem::relative(it->path(), root).string() << ' ' << std::oct
             << info.st_mode << ' ';
        // Links must be tested first, because is_regular_file follows them and would record the
        // target's content in place of the link.
        if (it->is_symlink()) {
            line << "-> " << std::filesystem::read_symlink(it->path()).string();
        } else if (it->is_regular_file()) {
            std::ifstream file(it->path(), std::ios::binary);
            // Inserting an empty file's buffer sets the stream's fail bit, so the content has to
            // be the last thing written to the line.
            line << file.rdbuf();
        }
        lines.push_back(line.str());
    }
    // The iterator's order is unspecified and can differ between two equal trees.
    std::sort(lines.begin(), lines.end());
    std::string fingerprint;
    for (const std::string& line : lines)
        fingerprint += line + '\n';
    return fingerprint;
}

}  // namespace sw::test
