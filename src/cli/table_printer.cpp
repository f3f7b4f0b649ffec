// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/table_printer.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace sw::cli {

namespace {

// Renders tables and sheet names as JSON or tab-separated text into an OutputBuffer. The two
// escaping functions append to a plain string, and the printers pass them raw(), which never
// flushes. The row loops therefore also call append() with a string view once per row: that
// overload checks the size and keeps memory bounded for long tables.
std::size_t rowsToPrint(const TableListing& listing) {
    const std::size_t rows = listing.table->rowCount();
    return listing.rowLimit ? std::min(rows, *listing.rowLimit) : rows;
}

}  // namespace

bool OutputBuffer::flush() {
    // Success takes a full write and a clean fflush, since a full disk may show only when the
    // stream's own buffer is written out. After a short write fflush is skipped.
    const bool ok = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size() &&
                    std::fflush(stream_) == 0;
    // Cleared after a failure too, so that a later flush or the destructor does not write the same
    // block again.
    buffer_.clear();
    return ok;
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed; without the cast bytes from 0x80 up would be negative and miss
        // the UTF-8 branch.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const UTF8Step step = utf8Step(text.substr(i));
            out.append(step.valid ? text.substr(i, step.length) : kReplacementCharacter);
            // Moves past the whole sequence, valid or replaced, so its continuation bytes are not
            // examined again as starts.
            i += step.length;
            continue;
        }
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out.append("\\u00");
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0x0F]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
        ++i;
    }
    out.push_back('"');
}

void appendTextCell(std::string& out, std::string_view cell) {
    // Going byte by byte is fine for UTF-8, whose multi-byte sequences contain no ASCII bytes.
    // Escaping the backslash as well keeps the form reversible: a real tab becomes \t, a typed
    // backslash and t become \\t.
    for (const char c : cell) {
        switch (c) {
            case '\\':
                out.append("\\\\");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            default:
                out.push_back(c);
        }
    }
}

void printTableJson(OutputBuffer& out, const TableListing& listing) {
    std::string& text = out.raw();
    text.append("{\"delimiter\": ");
    if (listing.delimiter) {
        // A view of the single character inside the optional, so a tab delimiter is escaped like
        // any other text.
        appendJsonString(text, std::string_view(&*listing.delimiter, 1));
    } else {
        text.append("null");
    }
    text.append(", \"sheets\": [");
    for (std::size_t i = 0; i < listing.sheetNames.size(); ++i) {
        if (i > 0)
            text.append(", ");
        appendJsonString(text, listing.sheetNames[i]);
    }
    text.append("], \"sheet\": ");
    text.append(std::to_string(listing.sheet));
    text.append(", \"columnCount\": ");
    text.append(std::to_string(listing.table->columnCount()));
    text.append(", \"rows\": [");
    // The limit can only shorten the output: of 10 rows, a limit of 3 prints 3, a limit of 50
    // prints 10 and a limit of 0 none.
    const std::size_t rows = rowsToPrint(listing);
    for (std::size_t row = 0; row < rows; ++row) {
        text.append(row == 0 ? "\n[" : ",\n[");
        // Each row runs to its own length, so short rows are not padded to columnCount.
        for (std::size_t column = 0; column < listing.table->rowLength(row); ++column) {
            if (column > 0)
                text.push_back(',');
            appendJsonString(text, listing.table->cell(row, column));
        }
        text.push_back(']');
        out.append(std::string_view());  // lets the buffer flush when it is large
    }
    text.append(rows > 0 ? "\n]}\n" : "]}\n");
}

void printTableText(OutputBuffer& out, const TableListing& listing) {
    const std::size_t rows = rowsToPrint(listing);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < listing.table->rowLength(row); ++column) {
            if (column > 0)
                out.append('\t');
            appendTextCell(out.raw(), listing.table->cell(row, column));
        }
        // A string, not the character '\n': the character overload of append() has no size check,
        // so this call is what lets the buffer flush between rows.
        out.append("\n");
    }
}

void printSheetList(OutputBuffer& out, std::span<const std::string> names, bool json) {
    if (!json) {
        for (const std::string& name : names) {
            // Escaped like a cell, so a name containing a line feed still takes one line.
            appendTextCell(out.raw(), name);
            out.append("\n");
        }
        return;
    }
    // With no names the output is [] and a line feed, still a complete JSON array.
    out.append('[');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out.append(", ");
        appendJsonString(out.raw(), names[i]);
    }
    out.append("]\n");
}

}  // namespace sw::cli
