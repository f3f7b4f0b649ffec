// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A failure of the file system (open, read, write, sync, rename), passed on unchanged.

#include <filesystem>
#include <string>

namespace sw {

struct FileError {
    // What went wrong: an operation the system refused (`code` says why), or one of the checks
    // made here, which have no errno value of their own (`code` is then 0).
    enum class Kind {
        system,
        notARegularFile,   // a destination exists and is no regular file (a device, a FIFO)
        changedWhileRead,  // the file changed (size, modification time, or the file at that
                           // name) while it was read: what was read may be half of either
    };

    int code = 0;                // the errno value
    std::filesystem::path path;  // the file the operation concerned
    Kind kind = Kind::system;
    // `path` is the folder a file was to be made in, and the folder refused it (missing, not
    // writable, full): the text names the folder, not the file that was never made.
    bool aboutFolder = false;

    // The operating system's text for `code`, with the file's name; for the other kinds their
    // localised text.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const FileError&, const FileError&) = default;
};

}  // namespace sw
