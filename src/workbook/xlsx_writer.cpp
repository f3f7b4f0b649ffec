// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/xlsx_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/io/file_io.h"
#include "core/io/memory_advice.h"
#include "core/table/column_letters.h"
#include "core/text/localization.h"
#include "core/text/utf8.h"
#include "workbook/cell_values.h"
#include "workbook/sheet_name.h"
#include "workbook/text_escapes.h"
#include "workbook/zip_file_writer.h"

namespace sw {

namespace xlsx {

// Turns table rows into a workbook package with one worksheet. Creating the row writer stores the
// fixed parts below and leaves the worksheet entry open. Each appended row is checked against the
// limits, formatted as XML into a buffer and handed to the archive in pieces of about a megabyte.
// Stretches of rows can instead be formatted and deflated apart by a piece writer and spliced in,
// in row order. Finishing closes the XML, the entry and the archive, then places the file. The
// first failure is kept in the shared state and returned by later calls.
const std::string_view kContentTypesXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
    "</Types>";

// The target is relative to the package root and has to stay equal to the entry name create()
// gives the workbook part.
const std::string_view kRootRelsXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

// Targets are relative to xl/. The id rId1 is the one kWorkbookAfterName refers to, so the two
// must change together.
const std::string_view kWorkbookRelsXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "</Relationships>";

// Cells name their format by its position in cellXfs: 0 plain, 1 bold header, 2 date, 3 date-time,
// 4 time. Reordering these `xf` elements silently changes how cells look unless the `s` values in
// the cell constants below follow. Ids below 164 belong to built-in number formats, so the custom
// ones start there. The count attributes are kept by hand.
const std::string_view kStylesXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"3\">"
    "<numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"yyyy\\-mm\\-dd hh:mm:ss\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"hh:mm:ss\"/>"
    "</numFmts>"
    "<fonts count=\"2\">"
    "<font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font>"
    "</fonts>"
    "<fills count=\"2\">"
    "<fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill>"
    "</fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"5\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "</cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

namespace {

// Ends inside the open quote of the name attribute, so the sheet name must be escaped for an
// attribute before it follows.
constexpr std::string_view kWorkbookBeforeName =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"";
// Here r:id picks the worksheet relationship by its id in kWorkbookRelsXML.
constexpr std::string_view kWorkbookAfterName =
    "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

constexpr std::string_view kSheetStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
// Freezes one row, so scrolling starts at A2. The schema wants sheetViews before sheetData, which
// is why start() writes it between the two.
constexpr std::string_view kFrozenHeader =
    "<sheetViews><sheetView workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "</sheetView></sheetViews>";
constexpr std::string_view kSheetDataStart = "<sheetData>";
constexpr std::string_view kSheetEnd = "</sheetData></worksheet>";
constexpr std::string_view kRowStart = "<row r=\"";
constexpr std::string_view kRowEnd = "</row>";
constexpr std::string_view kCellStart = "<c r=\"";
// Closes the quote of the cell reference. A cell without a `t` attribute is numeric.
constexpr std::string_view kNumberMiddle = "\"><v>";
constexpr std::string_view kNumberEnd = "</v></c>";
// Inline strings keep the text in the sheet itself, so the package needs no shared-string part.
// Without xml:space="preserve" a reader may drop leading and trailing blanks.
constexpr std::string_view kStringMiddle = "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
// The longest of the middle parts. kCellOverhead in appendRow relies on that, so a longer one
// added here must be used there instead.
constexpr std::string_view kHeaderMiddle =
    "\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">";
constexpr std::string_view kStringEnd = "</t></is></c>";
// Holds the value and the closing tag too, so nothing may be written after it for the cell.
constexpr std::string_view kTrueCell = "\" t=\"b\"><v>1</v></c>";
constexpr std::string_view kFalseCell = "\" t=\"b\"><v>0</v></c>";
// The cell formats of styles.xml for dates, date-times and times (ISO 8601 number formats).
constexpr std::string_view kDateMiddle = "\" s=\"2\"><v>";
constexpr std::string_view kDateTimeMiddle = "\" s=\"3\"><v>";
constexpr std::string_view kTimeMiddle = "\" s=\"4\"><v>";

// The most bytes one input byte can become when escaped (a control character or an underscore
// becomes "_x0001_" or "_x005F_" in cell text).
constexpr std::size_t kMaxEscapeGrowth = 7;

// Where an escaped text goes: an attribute value (the sheet name), or a string item of a cell,
// which can carry characters XML cannot hold as _xHHHH_ escapes.
enum class EscapeFor { attribute, cellText };

// Bytes that the escaper cannot copy as they stand: markup characters, control characters
// (tab and line feed excepted) and every non-ASCII byte, which needs a UTF-8 check; in cell
// text also the underscore, which may start what reads back as an escape.
template <EscapeFor kFor>
constexpr std::array<bool, 256> kNeedsCare = [] {
    // Built at compile time, one table for each EscapeFor value, so the copying loop costs a
    // single lookup per byte.
    std::array<bool, 256> table{};
    for (int b = 0; b < 0x20; ++b) {
        // Carriage return is marked as well: it can be kept, but only as a character reference.
        table[static_cast<std::size_t>(b)] = b != '\t' && b != '\n';
    }
    for (int b = 0x80; b < 0x100; ++b) {
        table[static_cast<std::size_t>(b)] = true;
    }
    table['&'] = table['"'] = table['<'] = table['>'] = true;
    table['_'] = kFor == EscapeFor::cellText;
    return table;
}();

// True when the underscore at `text[at]` would read back as the start of an escape: the text
// holds one there, or it holds "_xHHHH" followed by a character that is written as an escape
// (a control character, U+FFFE, U+FFFF), whose leading underscore would close it.
bool readsAsEscape(std::string_view text, std::size_t at) noexcept {
    if (xlsx::escapeAt(text, at))
        return true;
    // Index of the character just after "_xHHHH", the one whose written form might supply the
    // closing underscore. If the text ends before it, nothing can complete the escape.
    const std::size_t next = at + xlsx::kEscapeLength - 1;
    if (next >= text.size())
        return false;
    // Adds the missing underscore to let escapeAt judge the hex digits. For example, "_x0041"
    // followed by byte 0x01 would be written "_x0041_x0001_" and read back with an "A" in front,
    // so the first underscore must be escaped.
    std::string candidate(text.substr(at, xlsx::kEscapeLength - 1));
    candidate += '_';
    if (!xlsx::escapeAt(candidate, 0))
        return false;
    const auto c = static_cast<unsigned char>(text[next]);
    // Tab and line feed are copied and carriage return becomes "&#13;", none of which starts with
    // an underscore.
    if (c < 0x20)
        return c != '\t' && c != '\n' && c != '\r';
    return text.substr(next, 3) == "\xEF\xBF\xBE" || text.substr(next, 3) == "\xEF\xBF\xBF";
}

// Writes "_xHHHH_" for code unit `unit`.
char* writeUnitEscape(char* out, unsigned unit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    *out++ = '_';
    *out++ = 'x';
    // Highest four bits first: 0xFFFE gives F, F, F, E. There are always four digits, which the
    // escape form requires.
    for (int shift = 12; shift >= 0; shift -= 4) {
        *out++ = kDigits[(unit >> shift) & 0xF];
    }
    *out++ = '_';
    return out;
}

// Writes the escaped form of `text` at `out`, which has room for kMaxEscapeGrowth bytes per
// input byte; returns the end of what was written.
template <EscapeFor kFor>
char* writeEscaped(char* out, std::string_view text) {
    // Alternates between copying a run of plain bytes in one go and handling one character that
    // needs care. There are no bounds checks while writing, so the caller's room of
    // kMaxEscapeGrowth per input byte is a precondition, and a new replacement must not outgrow
    // it.
    constexpr bool kCell = kFor == EscapeFor::cellText;
    const auto* const begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = begin;
    const auto* const end = p + text.size();
    while (p < end) {
        const auto* run = p;
        while (p < end && !kNeedsCare<kFor>[*p]) {
            ++p;
        }
        if (p != run) {
            std::memcpy(out, run, static_cast<std::size_t>(p - run));
            out += p - run;
            // The text ended with a plain run. Going on would read one byte past it.
            if (p == end) {
                break;
            }
        }
        const unsigned char b = *p;
        std::string_view replacement;
        // Right for the ASCII cases. Only a multi-byte sequence changes it, below.
        std::size_t consumed = 1;
        switch (b) {
            case '&':
                replacement = "&amp;";
                break;
            case '"':
                replacement = "&quot;";
                break;
            case '<':
                replacement = "&lt;";
                break;
            case '>':
                replacement = "&gt;";
                break;
            case '\r':
                // A raw carriage return would reach readers as a line feed (XML end-of-line
                // handling); the character reference keeps it.
                replacement = "&#13;";
                break;
            case '_':
                // Only in cell text: an underscore that would read back as the start of an
                // escape is escaped itself, also where the escape of the character after
                // "_xHHHH" would supply its closing underscore.
                replacement = readsAsEscape(text, static_cast<std::size_t>(p - begin))
                                  ? std::string_view("_x005F_")
                                  : std::string_view("_");
                break;
            default: {
                if (b < 0x80) {
                    // Another control character: XML cannot hold it. Cell text keeps it as an
                    // escape; an attribute drops it.
                    if constexpr (kCell) {
                        // Leaves `replacement` empty, since the escape is already written. One
                        // byte becomes seven, the growth kMaxEscapeGrowth allows for.
                        out = writeUnitEscape(out, b);
                    }
                    break;
                }
                // Gets the whole rest of the text, so a sequence cut off by its end is seen as
                // such.
                const UTF8Step step = utf8Step(std::string_view(reinterpret_cast<const char*>(p),
                                                                static_cast<std::size_t>(end - p)));
                consumed = step.length;
                if (!step.valid) {
                    replacement = kReplacementCharacter;  // not UTF-8
                } else if (consumed == 3 && b == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) {
                    // U+FFFE and U+FFFF are not allowed in XML either.
                    if constexpr (kCell) {
                        // The last byte's low six bits complete the code unit: 0xBE gives 0x3E and
                        // so 0xFFFE, 0xBF gives 0xFFFF. In an attribute the character is dropped.
                        out = writeUnitEscape(out, 0xFFC0u | (p[2] & 0x3Fu));
                    }
                } else {
                    replacement = std::string_view(reinterpret_cast<const char*>(p), consumed);
                }
                break;
            }
        }
        if (!replacement.empty()) {  // empty for dropped or escaped characters
            std::memcpy(out, replacement.data(), replacement.size());
            out += replacement.size();
        }
        p += consumed;
    }
    return out;
}

// Does not check for room: callers size the buffer beforehand. Returns the position for the next
// write.
char* writeBytes(char* out, std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Makes room for the worst case, then cuts the string to what was really written, without zeroing
// the new bytes first. Adding "a&b" asks for 21 bytes and keeps the 7 of "a&amp;b". The callback
// must return the whole length, old content included, hence the subtraction from `data` and not
// from the start of the new text.
void appendEscapedXML(std::string& out, std::string_view text) {
    const std::size_t oldSize = out.size();
    out.resize_and_overwrite(
        oldSize + text.size() * kMaxEscapeGrowth, [&](char* data, std::size_t) {
            return static_cast<std::size_t>(
                writeEscaped<EscapeFor::attribute>(data + oldSize, text) - data);
        });
}

// Works as appendEscapedXML does, but control characters survive as _xHHHH_ escapes, and
// underscores that would read back as one are escaped.
void appendEscapedCellText(std::string& out, std::string_view text) {
    const std::size_t oldSize = out.size();
    out.resize_and_overwrite(
        oldSize + text.size() * kMaxEscapeGrowth, [&](char* data, std::size_t) {
            return static_cast<std::size_t>(
                writeEscaped<EscapeFor::cellText>(data + oldSize, text) - data);
        });
}

// Escapes the name but does not check it against the rules for sheet names, so it must come in
// sanitized. The reservation covers the worst case of the escaping step too, so the string is
// allocated once.
std::string workbookXML(std::string_view sanitizedSheetName) {
    std::string xml;
    xml.reserve(kWorkbookBeforeName.size() + sanitizedSheetName.size() * kMaxEscapeGrowth +
                kWorkbookAfterName.size());
    xml.append(kWorkbookBeforeName);
    appendEscapedXML(xml, sanitizedSheetName);
    xml.append(kWorkbookAfterName);
    return xml;
}

// Decides whether text can become a number cell without losing anything a reader would miss. It
// accepts an optional minus, an integer part without extra leading zeros, an optional fraction and
// an optional exponent, with nothing before or after. Empty text, "+5", ".5" and "5." are refused
// and stay text.
bool isNumberText(std::string_view text) noexcept {
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::size_t digits = 0;
    bool nonZeroMantissa = false;
    if (i < n && text[i] == '-') {
        ++i;
    }
    if (i >= n || !isDigit(text[i])) {
        return false;
    }
    // Takes a single zero. In "007" the scan then stops at the second zero and the end check below
    // refuses it, so codes with leading zeros keep them.
    if (text[i] == '0') {
        ++i;
        ++digits;
    } else {
        nonZeroMantissa = true;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (i < n && text[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < n && isDigit(text[i])) {
            // Tells a true zero such as "0.00" from a value with a digit that counts; the range
            // check at the end needs the difference.
            nonZeroMantissa = nonZeroMantissa || text[i] != '0';
            ++i;
            ++digits;
        }
        if (i == fractionStart) {
            return false;
        }
    }
    bool hasExponent = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        hasExponent = true;
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < n && isDigit(text[i])) {
            ++i;
            // Exponent digits count toward the limit too, so "1.5e10" has four.
            ++digits;
        }
        if (i == exponentStart) {
            return false;
        }
    }
    // A double keeps 15 significant decimal digits. The count is stricter than that, since zeros
    // are included: "0.123456789012345" has 16 digits and stays text.
    if (i != n || digits > 15) {
        return false;
    }
    if (!hasExponent) {
        return true;  // at most 15 digits without exponent: always a finite, exact double
    }
    // An exponent can leave the range of a double: 1e400 would be read back as infinity and
    // 1e-400 as 0, so such texts stay text.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + n, value);
    if (error != std::errc{} || end != text.data() + n || !std::isfinite(value)) {
        return false;
    }
    // Below DBL_MIN a double loses precision, so "1e-310" stays text. A zero mantissa is exempt
    // because "0e5" really is 0.
    return nonZeroMantissa ? std::fabs(value) >= DBL_MIN : true;
}

std::string columnLetters(std::size_t column) {
    // The `sw::` is needed: an unqualified call would find this function and recurse.
    return sw::columnLetters(static_cast<std::int64_t>(column));
}

// Flags are kept in a vector that reaches only to the highest text column: {2} gives 0, 0, 1.
// Negative columns and those beyond the sheet's limit are ignored, which also bounds the vector's
// size.
SheetXMLFormatter::SheetXMLFormatter(bool headerRow, const std::set<std::int64_t>& textColumns)
    : headerRow_(headerRow) {
    for (const std::int64_t column : textColumns) {
        if (column >= 0 && static_cast<std::uint64_t>(column) < kMaxXLSXColumns) {
            const auto index = static_cast<std::size_t>(column);
            if (isTextColumn_.size() <= index) {
                isTextColumn_.resize(index + 1, 0);
            }
            isTextColumn_[index] = 1;
        }
    }
}

// Called by appendRow before the first row, or by finish() when there was none. Without rows there
// is no header to freeze, so the pane is left out.
void SheetXMLFormatter::start(std::string& out, bool anyRow) {
    started_ = true;
    out.append(kSheetStart);
    if (headerRow_ && anyRow) {
        out.append(kFrozenHeader);
    }
    out.append(kSheetDataStart);
}

// Adds up an upper bound for the row's XML, grows the string once to that size, then writes
// through a raw pointer without further checks. Whatever is added to a cell's output must
// therefore be added to the bound as well. Kinds may be fewer than cells.
void SheetXMLFormatter::appendRow(std::string& out, std::span<const std::string_view> cells,
                                  std::span<const CellKind> kinds) {
    if (!started_) {
        start(out, true);
    }
    // Column letters are made once per column, so the cell loop neither allocates nor searches.
    while (letters_.size() < cells.size()) {
        letters_.push_back(columnLetters(letters_.size()));
    }
    // Letters never get shorter as columns go up, so the last entry is the longest. It may belong
    // to an earlier, wider row, which only makes the bound larger.
    const std::size_t longestLetters = letters_.empty() ? 0 : letters_.back().size();
    // The largest fixed text one cell adds besides its reference and escaped content.
    constexpr std::size_t kCellOverhead =
        kCellStart.size() + kHeaderMiddle.size() + kStringEnd.size();
    // The 24 covers the row number, at most 20 digits for 64 bits, and the two characters that
    // close the start tag.
    constexpr std::size_t kRowOverhead = kRowStart.size() + 24 + kRowEnd.size();
    std::size_t bound = kRowOverhead;
    for (const std::string_view text : cells) {
        // + 32: room for a serial day number, which may be longer than the date's text
        bound += text.size() * kMaxEscapeGrowth + kCellOverhead + longestLetters + 20 + 32;
    }
    const bool isHeader = headerRow_ && rows_ == 0;
    // Row numbers in the sheet start at 1, so the count after the increment is this row's number.
    const std::size_t row = ++rows_;
    const std::size_t oldSize = out.size();
    if (out.capacity() < oldSize + bound) {
        // Grows by at least half of the capacity, so many small rows do not each cause a
        // reallocation and copy.
        out.reserve(std::max(oldSize + bound, out.capacity() + out.capacity() / 2));
        adviseHugePages(out.data() + out.size(), out.capacity() - out.size());
    }
    out.resize_and_overwrite(oldSize + bound, [&](char* data, std::size_t) {
        char* p = data + oldSize;
        char number[24];
        // Converted once and used again in the reference of each cell in the row.
        const auto converted = std::to_chars(number, number + sizeof number, row);
        const std::string_view rowNumber(number, static_cast<std::size_t>(converted.ptr - number));
        p = writeBytes(p, kRowStart);
        p = writeBytes(p, rowNumber);
        *p++ = '"';
        *p++ = '>';
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::string_view text = cells[j];
            // Empty cells are left out of the file. The others keep their place because each
            // carries its own reference, such as C5.
            if (text.empty()) {
                continue;
            }
            p = writeBytes(p, kCellStart);
            p = writeBytes(p, letters_[j]);
            p = writeBytes(p, rowNumber);
            const bool isText = j < isTextColumn_.size() && isTextColumn_[j] != 0;
            // A cell without a kind counts as text, which may still become a number further down.
            const CellKind kind = j < kinds.size() ? kinds[j] : CellKind::text;
            std::optional<double> serial;
            // Only the date and time kinds get here. If the text yields no serial number, the cell
            // falls through to the number and text tests below and is not lost.
            if (!isHeader && !isText && kind != CellKind::text && kind != CellKind::number &&
                kind != CellKind::boolTrue && kind != CellKind::boolFalse) {
                serial = serialOfISO(text, kind);
            }
            if (isHeader || isText) {
                // as text, below
            } else if (kind == CellKind::boolTrue || kind == CellKind::boolFalse) {
                // The kind decides the value; the cell's own text is not written.
                p = writeBytes(p, kind == CellKind::boolTrue ? kTrueCell : kFalseCell);
                continue;
            } else if (serial) {
                p = writeBytes(p, kind == CellKind::date       ? kDateMiddle
                                  : kind == CellKind::dateTime ? kDateTimeMiddle
                                                               : kTimeMiddle);
                // Writes the shortest digits that read back as the same double. That takes at most
                // 24 characters, within the 32 the bound sets aside.
                p = std::to_chars(p, p + 32, *serial).ptr;
                p = writeBytes(p, kNumberEnd);
                continue;
            } else if (kind == CellKind::number && isStoredNumber(text)) {
                // As the file stored it, digit for digit.
                p = writeBytes(p, kNumberMiddle);
                p = writeBytes(p, text);
                p = writeBytes(p, kNumberEnd);
                continue;
            }
            // Reached by plain text and by cells whose kind did not fit their content. Text that
            // looks like a number becomes one here, so "123" is written as a number and "00123" as
            // a string; marking the column as text prevents it.
            if (!isHeader && !isText && isNumberText(text)) {
                p = writeBytes(p, kNumberMiddle);
                p = writeBytes(p, text);
                p = writeBytes(p, kNumberEnd);
            } else {
                p = writeBytes(p, isHeader ? kHeaderMiddle : kStringMiddle);
                p = writeEscaped<EscapeFor::cellText>(p, text);
                p = writeBytes(p, kStringEnd);
            }
        }
        p = writeBytes(p, kRowEnd);
        return static_cast<std::size_t>(p - data);
    });
}

// Must come after the last row. A table without rows still gets a complete, empty sheet.
void SheetXMLFormatter::finish(std::string& out) {
    if (!started_) {
        start(out, false);
    }
    out.append(kSheetEnd);
}

// Builds the whole sheet in one string, unlike XLSXRowWriter, which streams it. The limits on
// rows, columns and cell length are enforced there, not here.
std::string sheetXML(const DataTable& table, bool headerRow,
                     const std::set<std::int64_t>& textColumns, const ProgressCallback& progress) {
    const std::size_t rowCount = table.rowCount();
    SheetXMLFormatter formatter(headerRow, textColumns);
    std::string xml;
    std::vector<std::string_view> cells;
    constexpr std::size_t kProgressInterval = 8192;
    for (std::size_t i = 0; i < rowCount; ++i) {
        cells.clear();
        // The index passed to the callback is ignored: a cell's column is its position in `cells`.
        table.forEachCell(i, [&](std::size_t, std::string_view text) { cells.push_back(text); });
        formatter.appendRow(xml, cells, table.rowKinds(i));
        if (progress && (i + 1) % kProgressInterval == 0) {
            progress(static_cast<double>(i + 1) / static_cast<double>(rowCount));
        }
    }
    formatter.finish(xml);
    if (progress) {
        progress(1.0);
    }
    return xml;
}

}  // namespace xlsx

// Measures in UTF-16 code units, not bytes or characters. The byte count is tested first because
// it settles short texts without a scan.
bool isTooLongForACell(std::string_view text) noexcept {
    if (text.size() <= kMaxXLSXCellLength) {
        return false;  // no text has more code units than bytes
    }
    // One code unit per character, two for those beyond U+FFFF (four-byte sequences); a byte
    // that is no UTF-8 is written as U+FFFD, one unit.
    std::size_t units = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Continuation bytes add nothing, so "é" (C3 A9) counts 1. A lead byte of F0 or above adds
        // one more below, so a four-byte character counts 2, its surrogate pair.
        units += (b & 0xC0) != 0x80 ? 1 : 0;
        units += b >= 0xF0 ? 1 : 0;
    }
    return units > kMaxXLSXCellLength;
}

std::string XLSXWriteError::description() const {
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, XLSXCellTooLong>) {
                // Columns and rows are held from zero but named as in the sheet: row 4, column 2
                // reads "C5".
                return LF("langErrXLSXCellTooLong",
                          xlsx::columnLetters(c.column) + std::to_string(c.row + 1));
            } else if constexpr (std::is_same_v<T, XLSXTableTooLarge>) {
                // The limits themselves are part of the text.
                return LF("langErrXLSXTooLarge", static_cast<long long>(c.rowCount),
                          static_cast<long long>(c.columnCount));
            } else {
                return c.description();
            }
        },
        cause);
}

namespace {

// A worksheet is handed to the archive in pieces of about this size.
constexpr std::size_t kSheetPiece = std::size_t{1} << 20;

// Moves whichever alternative the archive's error holds into the writer's own error, so
// XLSXWriteError's cause has to accept each of them.
XLSXWriteError fromZip(ZipFileWriter::Error error) {
    return std::visit([](auto&& cause) { return XLSXWriteError{std::move(cause)}; },
                      std::move(error));
}

}  // namespace

// What the row writer keeps between calls. `zip` has a value as long as `failure` is empty, which
// is why the public calls test `failure` before they touch the archive.
struct XLSXRowWriter::State {
    State(ZipFileWriter z, bool headerRow, const std::set<std::int64_t>& textColumns)
        : zip(std::move(z)), formatter(headerRow, textColumns) {
        // The buffer is flushed only after a row has taken it past kSheetPiece; the extra quarter
        // lets that usually happen without reallocating.
        xml.reserve(kSheetPiece + kSheetPiece / 4);
    }

    std::optional<ZipFileWriter> zip;  // dropped (with its temporary file) on failure
    xlsx::SheetXMLFormatter formatter;
    std::string xml;  // sheet text not yet handed to the archive
    // Widest row so far, refused ones included, so a size error can report it.
    std::size_t widest = 0;
    std::optional<XLSXWriteError> failure;

    // Stores one copy for later calls and returns another, so the first cause is what they keep
    // reporting.
    std::unexpected<XLSXWriteError> fail(XLSXWriteError error) {
        zip.reset();
        failure = error;
        return std::unexpected(std::move(error));
    }
    std::expected<void, XLSXWriteError> flush() {
        if (xml.empty()) {
            return {};
        }
        if (auto added = zip->appendToEntry(xml); !added) {
            return fail(fromZip(std::move(added.error())));
        }
        // Clearing keeps the capacity, so the next rows reuse the same memory.
        xml.clear();
        return {};
    }
};

// Nothing is returned until the fixed parts are stored and the worksheet entry is open, so a
// writer in the caller's hands can take rows at once.
std::expected<XLSXRowWriter, XLSXWriteError> XLSXRowWriter::create(
    const std::filesystem::path& destination, std::string_view sheetName, bool headerRow,
    const std::set<std::int64_t>& textColumns, std::chrono::system_clock::time_point timestamp) {
    auto zip = ZipFileWriter::create(destination, timestamp);
    if (!zip) {
        return std::unexpected(fromZip(std::move(zip.error())));
    }
    // Kept in a variable because `fixedParts` holds only a view of it.
    const std::string workbook = xlsx::workbookXML(sanitizeSheetName(sheetName));
    const std::pair<std::string_view, std::string_view> fixedParts[] = {
        {"[Content_Types].xml", xlsx::kContentTypesXML},
        {"_rels/.rels", xlsx::kRootRelsXML},
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels", xlsx::kWorkbookRelsXML},
        {"xl/styles.xml", xlsx::kStylesXML},
    };
    for (const auto& [name, data] : fixedParts) {
        if (auto added = zip->addEntry(name, data); !added) {
            return std::unexpected(fromZip(std::move(added.error())));
        }
    }
    // Stays open while rows arrive and is ended in finishUnplaced(), so it has to be the last
    // entry.
    if (auto begun = zip->beginEntry("xl/worksheets/sheet1.xml"); !begun) {
        return std::unexpected(fromZip(std::move(begun.error())));
    }
    return XLSXRowWriter(std::make_unique<State>(std::move(*zip), headerRow, textColumns));
}

// These members are defined here because deleting the State behind a unique_ptr needs its full
// definition. A moved-from writer has no state and may only be destroyed or assigned to.
XLSXRowWriter::XLSXRowWriter(std::unique_ptr<State> state) : state_(std::move(state)) {}
XLSXRowWriter::XLSXRowWriter(XLSXRowWriter&&) noexcept = default;
XLSXRowWriter& XLSXRowWriter::operator=(XLSXRowWriter&&) noexcept = default;
XLSXRowWriter::~XLSXRowWriter() = default;

std::size_t XLSXRowWriter::rowCount() const noexcept {
    return state_->formatter.rowCount();
}

// The limits are checked before formatting, so a refused row adds no XML. It still ends the
// writer: the archive is dropped and later calls return the same error.
std::expected<void, XLSXWriteError> XLSXRowWriter::appendRow(
    std::span<const std::string_view> cells, std::span<const CellKind> kinds) {
    State& s = *state_;
    if (s.failure) {
        return std::unexpected(*s.failure);
    }
    s.widest = std::max(s.widest, cells.size());
    // A sheet already holding kMaxXLSXRows has no room for this row, so the reported count
    // includes it.
    if (s.formatter.rowCount() >= kMaxXLSXRows || s.widest > kMaxXLSXColumns) {
        return s.fail(XLSXWriteError{XLSXTableTooLarge{s.formatter.rowCount() + 1, s.widest}});
    }
    for (std::size_t j = 0; j < cells.size(); ++j) {
        // The count of rows before this one is its zero-based index, as the error expects.
        if (isTooLongForACell(cells[j])) {
            return s.fail(XLSXWriteError{XLSXCellTooLong{s.formatter.rowCount(), j}});
        }
    }
    s.formatter.appendRow(s.xml, cells, kinds);
    if (s.xml.size() >= kSheetPiece) {
        return s.flush();
    }
    return {};
}

// Splices in rows that were formatted and deflated elsewhere. Their row numbers are already fixed
// in the XML, so the piece must have been begun with this writer's current row count, and pieces
// must arrive in order.
std::expected<void, XLSXWriteError> XLSXRowWriter::appendPiece(const SheetPiece& piece) {
    State& s = *state_;
    if (s.failure) {
        return std::unexpected(*s.failure);
    }
    if (piece.rows == 0) {
        return {};
    }
    s.widest = std::max(s.widest, piece.widest);
    const std::size_t rows = s.formatter.rowCount();
    if (rows + piece.rows > kMaxXLSXRows || s.widest > kMaxXLSXColumns) {
        // As appendRow reports it, at the first row that does not fit.
        return s.fail(XLSXWriteError{
            XLSXTableTooLarge{std::min(rows + piece.rows, kMaxXLSXRows + 1), s.widest}});
    }
    // What this writer formatted itself comes first, the start of the sheet at least.
    s.formatter.startWithRows(s.xml);
    // Buffered rows come before the piece in the sheet, so they have to reach the archive first.
    if (auto flushed = s.flush(); !flushed) {
        return flushed;
    }
    if (auto added = s.zip->appendPiece(piece.deflated); !added) {
        return s.fail(fromZip(std::move(added.error())));
    }
    // Counts the piece's rows as written. After 1 own row and a piece of 500, the count is 501 and
    // the next row gets number 502.
    s.formatter.continueAt(rows + piece.rows);
    return {};
}

SheetPieceWriter::SheetPieceWriter(bool headerRow, const std::set<std::int64_t>& textColumns)
    : formatter_(headerRow, textColumns) {}

// Keeps a pointer to `piece`, which must stay in place until finish(). Counts, deflater and buffer
// are reset, so one writer can make several pieces in turn.
void SheetPieceWriter::begin(std::size_t rowsBefore, SheetPiece& piece) {
    formatter_.continueAt(rowsBefore);
    first_ = rowsBefore;
    piece_ = &piece;
    piece.rows = 0;
    piece.widest = 0;
    deflater_.begin(piece.deflated);
    xml_.clear();
}

// Returns the index of the first cell that is too long, with nothing of that row written, or
// nullopt once the row is in. Row and column limits are left to appendPiece, which knows the whole
// sheet.
std::optional<std::size_t> SheetPieceWriter::appendRow(std::span<const std::string_view> cells,
                                                       std::span<const CellKind> kinds) {
    for (std::size_t j = 0; j < cells.size(); ++j) {
        if (isTooLongForACell(cells[j])) {
            return j;
        }
    }
    piece_->widest = std::max(piece_->widest, cells.size());
    formatter_.appendRow(xml_, cells, kinds);
    // Deflated as it comes, a few hundred kilobytes at a time: a thread keeps little of it.
    if (xml_.size() >= kSheetPiece / 4) {
        deflater_.add(xml_, piece_->deflated);
        xml_.clear();
    }
    return std::nullopt;
}

// The remaining XML must go in before the deflater ends. The sheet's closing tags are left out on
// purpose: the row writer adds them once, after the last piece.
void SheetPieceWriter::finish() {
    deflater_.add(xml_, piece_->deflated);
    xml_.clear();
    deflater_.end(piece_->deflated);
    piece_->rows = formatter_.rowCount() - first_;
}

// Completes the archive but leaves moving it to its destination to the caller. The order is fixed:
// closing tags into the buffer, buffer into the entry, entry ended, archive finished.
std::expected<FinishedFile, XLSXWriteError> XLSXRowWriter::finishUnplaced() {
    State& s = *state_;
    if (s.failure) {
        return std::unexpected(*s.failure);
    }
    s.formatter.finish(s.xml);
    if (auto flushed = s.flush(); !flushed) {
        // flush() has already stored the failure, so it is only passed on.
        return std::unexpected(flushed.error());
    }
    if (auto ended = s.zip->endEntry(); !ended) {
        return s.fail(fromZip(std::move(ended.error())));
    }
    auto finished = s.zip->finishUnplaced();
    // Dropped on success as well as on failure, since the archive cannot be added to any more.
    s.zip.reset();
    if (!finished) {
        s.failure = fromZip(std::move(finished.error()));
        return std::unexpected(*s.failure);
    }
    s.failure = XLSXWriteError{FileError{EBADF, {}}};  // the writer is spent
    return std::move(*finished);
}

// If placing fails, the error is returned but the rows cannot be finished again, because the
// writer is already spent.
std::expected<void, XLSXWriteError> XLSXRowWriter::finish() {
    auto finished = finishUnplaced();
    if (!finished) {
        return std::unexpected(std::move(finished.error()));
    }
    if (auto placed = finished->place(); !placed) {
        return std::unexpected(XLSXWriteError{placed.error()});
    }
    return {};
}

std::expected<void, XLSXWriteError> writeXLSX(const DataTable& table, std::string_view sheetName,
                                              bool headerRow,
                                              const std::set<std::int64_t>& textColumns,
                                              const std::filesystem::path& destination,
                                              const ProgressCallback& progress,
                                              std::chrono::system_clock::time_point timestamp) {
    // A negative column count is taken as 0, since the cast would turn it into a huge number.
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(table.columnCount(), 0));
    // Tested before anything is created, so an oversized table fails without writing rows first.
    // Overlong cells only show up later, in appendRow.
    if (table.rowCount() > kMaxXLSXRows || columnCount > kMaxXLSXColumns) {
        return std::unexpected(XLSXWriteError{XLSXTableTooLarge{table.rowCount(), columnCount}});
    }
    auto writer = XLSXRowWriter::create(destination, sheetName, headerRow, textColumns, timestamp);
    if (!writer) {
        return std::unexpected(std::move(writer.error()));
    }
    const std::size_t rowCount = table.rowCount();
    std::vector<std::string_view> cells;
    constexpr std::size_t kProgressInterval = 8192;
    for (std::size_t i = 0; i < rowCount; ++i) {
        cells.clear();
        table.forEachCell(i, [&](std::size_t, std::string_view text) { cells.push_back(text); });
        // Returning here destroys the writer before finish(), so nothing is placed at the
        // destination.
        if (auto appended = writer->appendRow(cells, table.rowKinds(i)); !appended) {
            return appended;
        }
        // Reports every 8192 rows, counting the current one.
        if (progress && (i + 1) % kProgressInterval == 0) {
            progress(static_cast<double>(i + 1) / static_cast<double>(rowCount));
        }
    }
    if (auto finished = writer->finish(); !finished) {
        return finished;
    }
    // Reported only once the file is in place, so 1.0 means success.
    if (progress) {
        progress(1.0);
    }
    return {};
}

}  // namespace sw
