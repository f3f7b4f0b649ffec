// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Printing tables and sheet lists as text or JSON.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/table/data_table.h"

namespace sw::cli {

// Collects output and writes it to a stream in large blocks; printing a million-row table
// should cost one write per megabyte, not one per cell.
class OutputBuffer {
  public:
    explicit OutputBuffer(std::FILE* stream) : stream_(stream) {}
    ~OutputBuffer() { flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void append(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= (1u << 20))
            flush();
    }
    void append(char c) { buffer_.push_back(c); }
    [[nodiscard]] std::string& raw() { return buffer_; }
    // Writes everything collected; false when the stream reported an error.
    bool flush();

  private:
    std::FILE* stream_;
    std::string buffer_;
};

// Appends `text` as a JSON string literal (quotes included). Bytes that are not valid UTF-8
// become U+FFFD (one per ill-formed part, see core/text/utf8.h), so the output is always valid
// JSON.
void appendJsonString(std::string& out, std::string_view text);

// Appends a cell for the tab-separated text form: backslash, tab, line feed and carriage return
// are written as \\, \t, \n and \r so that every row stays on one line.
void appendTextCell(std::string& out, std::string_view cell);

// What `show` prints about a document.
struct TableListing {
    const DataTable* table = nullptr;
    std::optional<char> delimiter;
    std::span<const std::string> sheetNames;
    std::int64_t sheet = 0;
    std::optional<std::size_t> rowLimit;
};

// {"delimiter": ";" or null, "sheets": [...], "sheet": N, "columnCount": N, "rows": [[...]]}
void printTableJson(OutputBuffer& out, const TableListing& listing);
// One line per row, cells separated by tabs (see appendTextCell).
void printTableText(OutputBuffer& out, const TableListing& listing);

// A JSON array of names, or one name per line.
void printSheetList(OutputBuffer& out, std::span<const std::string> names, bool json);

}  // namespace sw::cli
