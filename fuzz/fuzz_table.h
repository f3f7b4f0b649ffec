// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Turns fuzz input into table rows, for the targets that start from a table rather than from a
// file: cells are separated by 0x1F (unit separator), rows by 0x1E (record separator); every
// other byte is cell text. The rows are bounded so that one input stays quick.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sw::fuzz {

using Rows = std::vector<std::vector<std::string>>;

inline Rows rowsFromBytes(std::string_view bytes, std::size_t maxRows = 256,
                          std::size_t maxColumns = 64) {
    Rows rows(1);
    rows.back().emplace_back();
    for (const char c : bytes) {
        if (c == '\x1E') {
            if (rows.size() == maxRows)
                break;
            rows.emplace_back(1);
        } else if (c == '\x1F') {
            if (rows.back().size() < maxColumns)
                rows.back().emplace_back();
        } else {
            rows.back().back() += c;
        }
    }
    return rows;
}

}  // namespace sw::fuzz
