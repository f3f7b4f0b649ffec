// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "update_core/install_location.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <fstream>
#include <system_error>

namespace sw::update {

// Finds the running program and its installation tree, and judges whether that tree may replace
// itself and whether a program may be run as root. checkLocation takes its outside facts from a
// LocationProbe but reads the marker file itself through installKind. checkRootOwnedChain stands
// apart and always asks the real file system. Failures come back as empty values or as the error
// of an expected, and the file system calls use the forms that do not throw.
std::filesystem::path runningExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

// The first parent_path drops the file name, then each round climbs one folder. With depth 1,
// /opt/x/bin/app gives /opt/x. Climbing stops at "/", which is its own parent.
std::filesystem::path installTreeOf(const std::filesystem::path& executable, int depth) {
    std::filesystem::path tree = executable.parent_path();
    for (int i = 0; i < depth; ++i)
        tree = tree.parent_path();
    return tree;
}

std::string installKind(const std::filesystem::path& tree) {
    std::ifstream marker(tree / treepath::marker);
    std::string line;
    if (!marker || !std::getline(marker, line))
        return {};
    // Allows for a marker saved with Windows line ends or trailing blanks: "tar.gz\r" becomes
    // "tar.gz". Leading blanks stay and make the kind differ.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

LocationProbe systemLocationProbe() {
    LocationProbe probe;
    probe.onReadOnlyFileSystem = [](const std::filesystem::path& path) {
        struct statvfs info {};
        // A failed query counts as not read-only.
        return ::statvfs(path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
    };
    probe.exists = [](const std::filesystem::path& path) {
        std::error_code error;
        return std::filesystem::exists(path, error);
    };
    return probe;
}

// Expects all three functions of the probe to be set, as calling an empty std::function throws. A
// default-made LocationProbe has just `environment`.
std::expected<void, LocationProblem> checkLocation(const std::filesystem::path& tree,
                                                   const LocationProbe& probe) {
    const auto set = [&probe](const char* name) {
        const char* value = probe.environment(name);
        // A variable that is set but empty counts as not set.
        return value != nullptr && *value != '\0';
    };
    if (set("FLATPAK_ID") || set("SNAP") || probe.exists("/.flatpak-info"))
        return std::unexpected(LocationProblem::sandboxed);
    if (installKind(tree) != kSelfUpdatingKind)
        return std::unexpected(LocationProblem::packageManaged);
    if (probe.onReadOnlyFileSystem(tree))
        return std::unexpected(LocationProblem::readOnly);
    return {};
}

std::expected<void, std::string> checkRootOwnedChain(const std::filesystem::path& program) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(program, error);
    if (error)
        return std::unexpected(
            fmt::format("{} cannot be found: {}", program.string(), error.message()));
    struct stat info {};
    if (::lstat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::unexpected(fmt::format("{} is not a regular file", real.string()));
    // Climbs from the file to the root: /usr/bin/tool, /usr/bin, /usr, /. One weak folder is
    // enough to fail, because whoever may write there can rename what lies below.
    for (std::filesystem::path path = real;; path = path.parent_path()) {
        if (::lstat(path.c_str(), &info) != 0)
            return std::unexpected(fmt::format("{} cannot be examined", path.string()));
        if (info.st_uid != 0)
            return std::unexpected(fmt::format("{} is not owned by root", path.string()));
        // Mode 0755 passes, while 0775 has the group bit and fails. A sticky folder such as /tmp
        // with 1777 fails too.
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
            return std::unexpected(
                fmt::format("{} may be changed by users other than root", path.string()));
        if (path == path.root_path() || path.parent_path() == path)
            return {};
    }
}

}  // namespace sw::update
