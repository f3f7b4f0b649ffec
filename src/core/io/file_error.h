// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A failure of the file system (open, read, write, sync, rename), passed on unchanged.

#include <filesystem>
#include <string>

namespace sw {

struct FileError {
    int code = 0;                // the errno value
    std::filesystem::path path;  // the file the operation concerned

    // The operating system's text for `code`, with the file's name.
    [[nodiscard]] std::string description() const;

    friend bool operator==(const FileError&, const FileError&) = default;
};

}  // namespace sw
