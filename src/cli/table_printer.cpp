// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/table_printer.h"

#include <algorithm>

namespace sw::cli {

namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0 if it is not valid.
std::size_t utf8SequenceLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::size_t rowsToPrint(const TableListing& listing) {
    const std::size_t rows = listing.table->rowCount();
    return listing.rowLimit ? std::min(rows, *listing.rowLimit) : rows;
}

}  // namespace

bool OutputBuffer::flush() {
    const bool ok = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size() &&
                    std::fflush(stream_) == 0;
    buffer_.clear();
    return ok;
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text.substr(i));
            if (length == 0) {
                out.append("\xEF\xBF\xBD");
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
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
    const std::size_t rows = rowsToPrint(listing);
    for (std::size_t row = 0; row < rows; ++row) {
        text.append(row == 0 ? "\n[" : ",\n[");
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
        out.append("\n");
    }
}

void printSheetList(OutputBuffer& out, std::span<const std::string> names, bool json) {
    if (!json) {
        for (const std::string& name : names) {
            appendTextCell(out.raw(), name);
            out.append("\n");
        }
        return;
    }
    out.append('[');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out.append(", ");
        appendJsonString(out.raw(), names[i]);
    }
    out.append("]\n");
}

}  // namespace sw::cli
