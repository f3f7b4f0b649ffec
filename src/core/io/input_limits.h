// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// How much of an input the readers take at most. A pipe, a device or standard input has no
// size to judge it by, so it is read up to these limits and refused beyond them, as a regular
// file of that size would be.

#include <cstdint>

namespace sw {

// The largest archive that can be read without ZIP64 records: 4 GiB of entries and directory,
// and the end record with its longest comment.
inline constexpr std::uint64_t kMaxWorkbookBytes = (std::uint64_t{4} << 30) + 65536;

// A CSV text longer than the machine's physical memory could never be held as a table.
[[nodiscard]] std::uint64_t maxCSVBytes() noexcept;

}  // namespace sw
