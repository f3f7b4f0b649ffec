#include "workbook/xlsx_writer.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/localization.h"
#include "workbook/sheet_name.h"
#include "workbook/zip_writer.h"

namespace sw {

namespace xlsx {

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

const std::string_view kRootRelsXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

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

const std::string_view kStylesXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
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
    "<cellXfs count=\"2\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
    "</cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

namespace {

constexpr std::string_view kWorkbookBeforeName =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"";
constexpr std::string_view kWorkbookAfterName =
    "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

constexpr std::string_view kSheetStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
constexpr std::string_view kFrozenHeader =
    "<sheetViews><sheetView workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "</sheetView></sheetViews>";
constexpr std::string_view kSheetDataStart = "<sheetData>";
constexpr std::string_view kSheetEnd = "</sheetData></worksheet>";
constexpr std::string_view kRowStart = "<row r=\"";
constexpr std::string_view kRowEnd = "</row>";
constexpr std::string_view kCellStart = "<c r=\"";
constexpr std::string_view kNumberMiddle = "\"><v>";
constexpr std::string_view kNumberEnd = "</v></c>";
constexpr std::string_view kStringMiddle = "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
constexpr std::string_view kHeaderMiddle =
    "\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">";
constexpr std::string_view kStringEnd = "</t></is></c>";

// The most bytes one input byte can become when escaped ('"' becomes "&quot;").
constexpr std::size_t kMaxEscapeGrowth = 6;

// Bytes that the escaper cannot copy as they stand: markup characters, control characters
// (tab and line feed excepted) and every non-ASCII byte, which needs a UTF-8 check.
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 0x20; ++b) {
        table[static_cast<std::size_t>(b)] = b != '\t' && b != '\n';
    }
    for (int b = 0x80; b < 0x100; ++b) {
        table[static_cast<std::size_t>(b)] = true;
    }
    table['&'] = table['"'] = table['<'] = table['>'] = true;
    return table;
}();

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that starts at `p` (lead byte 0x80 or above), or 0
// when it is ill-formed (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char b0 = p[0];
    const auto left = static_cast<std::size_t>(end - p);
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) {
            return 0;
        }
        if ((b0 == 0xE0 && p[1] < 0xA0) || (b0 == 0xED && p[1] > 0x9F)) {
            return 0;
        }
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3])) {
            return 0;
        }
        if ((b0 == 0xF0 && p[1] < 0x90) || (b0 == 0xF4 && p[1] > 0x8F)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// Writes the escaped form of `text` at `out`, which has room for kMaxEscapeGrowth bytes per
// input byte; returns the end of what was written.
char* writeEscaped(char* out, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        const auto* run = p;
        while (p < end && !kNeedsCare[*p]) {
            ++p;
        }
        if (p != run) {
            std::memcpy(out, run, static_cast<std::size_t>(p - run));
            out += p - run;
            if (p == end) {
                break;
            }
        }
        const unsigned char b = *p;
        std::string_view replacement;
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
            default:
                if (b < 0x80) {
                    break;  // another control character: dropped
                }
                consumed = utf8SequenceLength(p, end);
                if (consumed == 0) {
                    replacement = "\xEF\xBF\xBD";  // not UTF-8: U+FFFD
                    consumed = 1;
                } else if (consumed == 3 && b == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) {
                    // U+FFFE and U+FFFF are not allowed in XML: dropped.
                } else {
                    replacement = std::string_view(reinterpret_cast<const char*>(p), consumed);
                }
                break;
        }
        if (!replacement.empty()) {  // empty for dropped characters
            std::memcpy(out, replacement.data(), replacement.size());
            out += replacement.size();
        }
        p += consumed;
    }
    return out;
}

char* writeBytes(char* out, std::string_view bytes) {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A sheet of a million rows is a buffer of a gigabyte, filled once from front to back; in small
// pages the first touch of each page costs more than writing it. Only a hint: it may be ignored.
void adviseLargePages(std::string& buffer) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kPage = 2u << 20;
    if (buffer.capacity() < 4 * kPage) {
        return;
    }
    const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t alignedBegin = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t alignedEnd = (begin + buffer.capacity()) & ~(kPage - 1);
    if (alignedEnd > alignedBegin) {
        ::madvise(reinterpret_cast<void*>(alignedBegin), alignedEnd - alignedBegin, MADV_HUGEPAGE);
    }
#else
    (void)buffer;
#endif
}

}  // namespace

void appendEscapedXML(std::string& out, std::string_view text) {
    const std::size_t oldSize = out.size();
    out.resize_and_overwrite(
        oldSize + text.size() * kMaxEscapeGrowth, [&](char* data, std::size_t) {
            return static_cast<std::size_t>(writeEscaped(data + oldSize, text) - data);
        });
}

std::string workbookXML(std::string_view sanitizedSheetName) {
    std::string xml;
    xml.reserve(kWorkbookBeforeName.size() + sanitizedSheetName.size() * kMaxEscapeGrowth +
                kWorkbookAfterName.size());
    xml.append(kWorkbookBeforeName);
    appendEscapedXML(xml, sanitizedSheetName);
    xml.append(kWorkbookAfterName);
    return xml;
}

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
            ++digits;
        }
        if (i == exponentStart) {
            return false;
        }
    }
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
    return nonZeroMantissa ? std::fabs(value) >= DBL_MIN : true;
}

std::string columnLetters(std::size_t column) {
    std::string letters;
    std::size_t n = column + 1;  // bijective base 26: A = 1 ... Z = 26
    while (n > 0) {
        const std::size_t digit = (n - 1) % 26;
        letters.push_back(static_cast<char>('A' + digit));
        n = (n - 1) / 26;
    }
    std::reverse(letters.begin(), letters.end());
    return letters;
}

std::string sheetXML(const DataTable& table, bool headerRow,
                     const std::set<std::int64_t>& textColumns, const ProgressCallback& progress) {
    const std::size_t rowCount = table.rowCount();
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(table.columnCount(), 1));

    // Column letters once per call, with each column's text flag, so the cell loop neither
    // allocates nor searches the set.
    std::vector<std::string> letters(columnCount);
    std::vector<unsigned char> isTextColumn(columnCount, 0);
    for (std::size_t j = 0; j < columnCount; ++j) {
        letters[j] = columnLetters(j);
    }
    for (const std::int64_t column : textColumns) {
        if (column >= 0 && static_cast<std::uint64_t>(column) < columnCount) {
            isTextColumn[static_cast<std::size_t>(column)] = 1;
        }
    }

    // The largest fixed text one cell adds besides its reference and escaped content.
    constexpr std::size_t kCellOverhead =
        kCellStart.size() + kHeaderMiddle.size() + kStringEnd.size();
    constexpr std::size_t kRowOverhead = kRowStart.size() + 24 + kRowEnd.size();
    const std::size_t longestLetters = letters.back().size();

    std::size_t cellCount = 0;
    for (std::size_t i = 0; i < rowCount; ++i) {
        cellCount += table.rowLength(i);
    }
    std::string xml;
    // Room for the usual case (text that needs no escaping); rows that need more grow it.
    xml.reserve(kSheetStart.size() + kFrozenHeader.size() + kSheetDataStart.size() +
                kSheetEnd.size() + table.byteSize() + rowCount * kRowOverhead +
                cellCount * (kCellOverhead + longestLetters + 8));
    adviseLargePages(xml);
    xml.append(kSheetStart);
    if (headerRow && rowCount > 0) {
        xml.append(kFrozenHeader);
    }
    xml.append(kSheetDataStart);

    constexpr std::size_t kProgressInterval = 8192;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const std::size_t length = table.rowLength(i);
        std::size_t bound = kRowOverhead;
        for (std::size_t j = 0; j < length; ++j) {
            bound +=
                table.cell(i, j).size() * kMaxEscapeGrowth + kCellOverhead + longestLetters + 20;
        }
        const bool isHeader = headerRow && i == 0;
        const std::size_t oldSize = xml.size();
        if (xml.capacity() < oldSize + bound) {
            xml.reserve(std::max(oldSize + bound, xml.capacity() + xml.capacity() / 2));
            adviseLargePages(xml);
        }
        xml.resize_and_overwrite(oldSize + bound, [&](char* data, std::size_t) {
            char* out = data + oldSize;
            char number[24];
            const auto converted = std::to_chars(number, number + sizeof number, i + 1);
            const std::string_view rowNumber(number,
                                             static_cast<std::size_t>(converted.ptr - number));
            out = writeBytes(out, kRowStart);
            out = writeBytes(out, rowNumber);
            *out++ = '"';
            *out++ = '>';
            for (std::size_t j = 0; j < length; ++j) {
                const std::string_view text = table.cell(i, j);
                if (text.empty()) {
                    continue;
                }
                out = writeBytes(out, kCellStart);
                out = writeBytes(out, letters[j]);
                out = writeBytes(out, rowNumber);
                if (!isHeader && !isTextColumn[j] && isNumberText(text)) {
                    out = writeBytes(out, kNumberMiddle);
                    out = writeBytes(out, text);
                    out = writeBytes(out, kNumberEnd);
                } else {
                    out = writeBytes(out, isHeader ? kHeaderMiddle : kStringMiddle);
                    out = writeEscaped(out, text);
                    out = writeBytes(out, kStringEnd);
                }
            }
            out = writeBytes(out, kRowEnd);
            return static_cast<std::size_t>(out - data);
        });
        if (progress && (i + 1) % kProgressInterval == 0) {
            progress(static_cast<double>(i + 1) / static_cast<double>(rowCount));
        }
    }
    xml.append(kSheetEnd);
    if (progress) {
        progress(1.0);
    }
    return xml;
}

}  // namespace xlsx

std::string XLSXWriteError::description() const {
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, XLSXTableTooLarge>) {
                // The limits themselves are part of the text.
                return LF("langErrXLSXTooLarge", static_cast<long long>(c.rowCount),
                          static_cast<long long>(c.columnCount));
            } else {
                return c.description();
            }
        },
        cause);
}

std::expected<std::string, XLSXWriteError> buildXLSX(
    const DataTable& table, std::string_view sheetName, bool headerRow,
    const std::set<std::int64_t>& textColumns, const ProgressCallback& progress,
    std::chrono::system_clock::time_point timestamp) {
    const auto columnCount =
        static_cast<std::size_t>(std::max<std::int64_t>(table.columnCount(), 0));
    if (table.rowCount() > kMaxXLSXRows || columnCount > kMaxXLSXColumns) {
        return std::unexpected(XLSXWriteError{XLSXTableTooLarge{table.rowCount(), columnCount}});
    }

    ZipWriter zip(timestamp);
    const std::string workbook = xlsx::workbookXML(sanitizeSheetName(sheetName));
    const std::pair<std::string_view, std::string_view> fixedParts[] = {
        {"[Content_Types].xml", xlsx::kContentTypesXML},
        {"_rels/.rels", xlsx::kRootRelsXML},
        {"xl/workbook.xml", workbook},
        {"xl/_rels/workbook.xml.rels", xlsx::kWorkbookRelsXML},
        {"xl/styles.xml", xlsx::kStylesXML},
    };
    for (const auto& [name, data] : fixedParts) {
        if (auto added = zip.addEntry(name, data); !added) {
            return std::unexpected(XLSXWriteError{std::move(added.error())});
        }
    }
    {
        // The sheet text is the largest buffer of the whole write: free it as soon as the ZIP
        // writer holds its deflated form.
        ProgressCallback sheetProgress;
        if (progress) {
            sheetProgress = [&progress](double done) { progress(done * 0.7); };
        }
        const std::string sheet = xlsx::sheetXML(table, headerRow, textColumns, sheetProgress);
        if (auto added = zip.addEntry("xl/worksheets/sheet1.xml", sheet); !added) {
            return std::unexpected(XLSXWriteError{std::move(added.error())});
        }
    }
    auto archive = std::move(zip).finish();
    if (!archive) {
        return std::unexpected(XLSXWriteError{std::move(archive.error())});
    }
    if (progress) {
        progress(0.9);
    }
    return std::move(*archive);
}

std::expected<void, XLSXWriteError> writeXLSX(const DataTable& table, std::string_view sheetName,
                                              bool headerRow,
                                              const std::set<std::int64_t>& textColumns,
                                              const std::filesystem::path& destination,
                                              const ProgressCallback& progress,
                                              std::chrono::system_clock::time_point timestamp) {
    auto archive = buildXLSX(table, sheetName, headerRow, textColumns, progress, timestamp);
    if (!archive) {
        return std::unexpected(std::move(archive.error()));
    }
    if (auto written = writeFileAtomically(destination, *archive); !written) {
        return std::unexpected(XLSXWriteError{std::move(written.error())});
    }
    if (progress) {
        progress(1.0);
    }
    return {};
}

}  // namespace sw
