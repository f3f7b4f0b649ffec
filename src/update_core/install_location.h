// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Where this installation lives and whether it may update itself.
//
// An installation tree is the folder that holds bin/, libexec/ and share/. Only a tree unpacked
// from the portable .tar.gz updates itself; it says so in its marker file. A tree installed by
// the system's package manager (marker "deb", or no marker), a sandboxed one (Flatpak, Snap)
// or one on a read-only file system is updated by whoever installed it.

#include <cstdlib>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sw::update {

namespace treepath {
inline constexpr std::string_view marker = "share/schleierwerk/install-kind";
inline constexpr std::string_view app = "bin/schleierwerk";
inline constexpr std::string_view cli = "bin/schleierwerk-cli";
inline constexpr std::string_view helper = "libexec/schleierwerk/schleierwerk-update-helper";
inline constexpr std::string_view frontEnd = "libexec/schleierwerk/schleierwerk-update";
}  // namespace treepath

// The marker's content in a tree that may update itself (a line end after it is allowed).
inline constexpr std::string_view kSelfUpdatingKind = "tar.gz";

// The path of the running program (the target of /proc/self/exe); empty when unknown.
[[nodiscard]] std::filesystem::path runningExecutable();

// The installation tree of a program at `executable` that lies `depth` folders below it
// (1 for bin/<program>, 2 for libexec/schleierwerk/<program>).
[[nodiscard]] std::filesystem::path installTreeOf(const std::filesystem::path& executable,
                                                  int depth);

// The marker's first line, or empty when the tree has no readable marker.
[[nodiscard]] std::string installKind(const std::filesystem::path& tree);

enum class LocationProblem {
    packageManaged,  // no marker, or a marker other than "tar.gz"
    sandboxed,       // running inside Flatpak or Snap
    readOnly,        // the tree lies on a read-only file system
};

// The outside facts the location check reads; tests replace them.
struct LocationProbe {
    std::function<const char*(const char*)> environment = [](const char* name) {
        return std::getenv(name);
    };
    // True when the path lies on a file system mounted read-only.
    std::function<bool(const std::filesystem::path&)> onReadOnlyFileSystem;
    // True when the path exists (the sandboxes' marker files).
    std::function<bool(const std::filesystem::path&)> exists;
};
[[nodiscard]] LocationProbe systemLocationProbe();

// Whether the tree may replace itself; the problem when not.
[[nodiscard]] std::expected<void, LocationProblem> checkLocation(
    const std::filesystem::path& tree, const LocationProbe& probe = systemLocationProbe());

// Whether `program` may be run with administrator rights: it is a regular file, and it and every
// folder above it are owned by root and writable by nobody else (otherwise whoever may write
// there could put their own program in its place). The path is resolved through its links
// first. Fails with a diagnostic naming the first path that does not hold.
[[nodiscard]] std::expected<void, std::string> checkRootOwnedChain(
    const std::filesystem::path& program);

}  // namespace sw::update
