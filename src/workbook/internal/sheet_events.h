// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The worksheet's XML events turned into cells, for the sheet readers: the whole-part reader
// and the one that parses pieces of a sheet on several threads share this one rule.

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/table/cell_kind.h"
#include "core/table/data_table.h"
#include "core/text/localization.h"
#include "workbook/cell_values.h"
#include "workbook/sheet_parser.h"
#include "workbook/text_escapes.h"
#include "workbook/xlsx_reader_parts.h"
#include "workbook/xml_parser.h"

namespace sw::internal {

// A position lost to arithmetic overflow. It is negative, so cells there are dropped like any
// cell at a negative position, and it stays lost when counted on.
inline constexpr std::int64_t kNowhere = std::numeric_limits<std::int64_t>::min();

[[nodiscard]] inline std::int64_t following(std::int64_t position) noexcept {
    if (position == kNowhere || position == std::numeric_limits<std::int64_t>::max())
        return kNowhere;
    return position + 1;
}

enum class Parsed { ok, invalid, overflow };

// An optional "+" or "-", then one or more ASCII digits, nothing else.
[[nodiscard]] inline Parsed parseDecimal(std::string_view text, std::int64_t& result) noexcept {
    constexpr auto kInt64Max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return Parsed::invalid;
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return Parsed::invalid;
        if (magnitude > (kInt64Max - static_cast<std::uint64_t>(c - '0')) / 10)
            overflow = true;
        if (!overflow)
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (overflow)
        return Parsed::overflow;
    result =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return Parsed::ok;
}

[[nodiscard]] inline std::string_view trimmed(std::string_view text) noexcept {
    constexpr std::string_view kSpace = " \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A sheet may store this many empty cells (those before a cell in its row) for each cell with
// text, or kEmptyCellAllowance in all, whichever is more: real sheets store a few per cell, a
// sheet built to exhaust memory with one cell per row at column XFD 16 383. At 4 bytes each,
// the allowance is 64 MiB.
inline constexpr std::uint64_t kMaxEmptyCellsPerCell = 64;
inline constexpr std::uint64_t kEmptyCellAllowance = std::uint64_t{1} << 24;

// True when a table with `pooledCells` cells referring to `pool` uses only a small part of it:
// it then gets copies of its texts (withCopiedTexts), so that it does not keep a large pool
// alive for them (a small sheet of a workbook of many).
[[nodiscard]] bool usesFewOf(std::uint64_t pooledCells, const SharedStrings* pool) noexcept;
// The same cells, each with its own copy of its text; rows stored up to their last text, as
// the reader stores them.
[[nodiscard]] DataTable withCopiedTexts(const DataTable& table);

// Where a cell goes: its row is a row number, or, while `relative`, a count of rows after a
// row not known yet (a piece of a sheet whose first rows carry no number).
struct CellPlace {
    std::int64_t row;
    std::int64_t column;
    bool relative;
};

// The worksheet's events, turned into cells for `Collector`, which takes
//   bool add(CellPlace, std::string_view text, CellKind)  and
//   bool addPooled(CellPlace, std::uint32_t index)
// for non-empty texts at places >= 0 and stops the parse when either returns false. Buffers
// are reused from cell to cell, so the hot path allocates nothing per cell.
//
// A parser for a whole part starts before its first row. One for a piece of a part that begins
// with a row starts with its rows relative: rows without a number count on from the unknown
// row before the piece (row 1 of the piece is offset 1) until a row gives its number.
template <typename Collector>
class SheetEvents final : public XmlHandler {
  public:
    enum class Start { beforeFirstRow, relativeRows };

    SheetEvents(const SharedStrings& sharedStrings, const CellFormats& formats,
                Collector& collector, Start start = Start::beforeFirstRow)
        : sharedStrings_(sharedStrings),
          formats_(formats),
          collector_(collector),
          trueText_(L("langTrueValue")),
          falseText_(L("langFalseValue")),
          currentRow_(start == Start::beforeFirstRow ? -1 : 0),
          relative_(start == Start::relativeRows) {}

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        const std::string_view local = localName(name);
        if (local == "c") {
            startCell(attributes);
        } else if (local == "v") {
            inValue_ = true;
        } else if (local == "t") {
            if (inInline_ && !inPhonetic_)
                inText_ = true;
        } else if (local == "row") {
            startRow(attributes);
        } else if (local == "is") {
            inInline_ = true;
        } else if (local == "rPh") {
            inPhonetic_ = true;
        }
    }

    void endElement(std::string_view name) override {
        const std::string_view local = localName(name);
        if (local == "c") {
            finishCell();
            nextColumn_ = following(cellColumn_);
        } else if (local == "v") {
            inValue_ = false;
        } else if (local == "t") {
            inText_ = false;
        } else if (local == "is") {
            inInline_ = false;
        } else if (local == "rPh") {
            inPhonetic_ = false;
        }
    }

    void characters(std::string_view text) override {
        if (inValue_) {
            value_.append(text);
        } else if (inText_) {
            inlineText_.append(text);
        }
    }

    // Shared-string cells whose index names no string (see SheetReadNotes).
    [[nodiscard]] std::uint64_t unreadableCells() const noexcept { return unreadableCells_; }
    // The row the last row element started (relative while rowIsRelative()).
    [[nodiscard]] std::int64_t currentRow() const noexcept { return currentRow_; }
    [[nodiscard]] bool rowIsRelative() const noexcept { return relative_; }
    // True once a cell ended in a relative row: its place depends on the rows before.
    [[nodiscard]] bool sawRelativeCell() const noexcept { return sawRelativeCell_; }

  private:
    void startRow(const XmlAttributes& attributes) {
        std::int64_t number = 0;
        const auto r = attributes.find("r");
        const Parsed parsed = r ? parseDecimal(*r, number) : Parsed::invalid;
        if (parsed == Parsed::ok) {
            currentRow_ = number - 1;  // |number| <= INT64_MAX, so this cannot overflow
            relative_ = false;
        } else if (parsed == Parsed::overflow) {
            currentRow_ = kNowhere;
            relative_ = false;
        } else {
            currentRow_ = following(currentRow_);
        }
        nextColumn_ = 0;
    }

    void startCell(const XmlAttributes& attributes) {
        const std::string_view type = attributes.find("t").value_or("");
        cellType_ = type == "s"                   ? CellType::shared
                    : type == "inlineStr"         ? CellType::inlineString
                    : type == "b"                 ? CellType::boolean
                    : type == "str"               ? CellType::formulaString
                    : type.empty() || type == "n" ? CellType::number
                    : type == "d"                 ? CellType::isoDate
                                                  : CellType::value;
        format_ = xlsx::NumberFormatClass::plain;
        if (cellType_ == CellType::number && !formats_.classes.empty()) {
            std::int64_t style = 0;
            if (const auto s = attributes.find("s"); s && parseDecimal(*s, style) == Parsed::ok)
                format_ = formats_.of(style);
        }
        value_.clear();
        inlineText_.clear();
        cellRow_ = currentRow_;
        cellRowRelative_ = relative_;
        cellColumn_ = nextColumn_;
        if (const auto r = attributes.find("r")) {
            const CellReference reference = parseCellReference(*r);
            if (reference.columnOverflow) {
                cellColumn_ = kNowhere;
            } else if (reference.column) {
                cellColumn_ = *reference.column;
            }
            if (reference.rowOverflow) {
                cellRow_ = kNowhere;
                cellRowRelative_ = false;
            } else if (reference.row) {
                cellRow_ = *reference.row;
                cellRowRelative_ = false;
            }
        }
    }

    void finishCell() {
        sawRelativeCell_ = sawRelativeCell_ || cellRowRelative_;
        const CellPlace place{cellRow_, cellColumn_, cellRowRelative_};
        std::string_view text;
        CellKind kind = CellKind::text;
        if (cellType_ == CellType::shared) {
            // The table refers to the shared string: its text is not even looked at here.
            std::int64_t index = 0;
            const std::string_view reference = trimmed(value_);
            if (parseDecimal(reference, index) != Parsed::ok || index < 0 ||
                static_cast<std::uint64_t>(index) >= sharedStrings_.size()) {
                if (!reference.empty() && cellRow_ >= 0 && cellColumn_ >= 0)
                    ++unreadableCells_;  // kept empty, and counted so that the user hears of it
                return;
            }
            const auto i = static_cast<std::size_t>(index);
            if (sharedStrings_.isEmpty(i) || cellRow_ < 0 || cellColumn_ < 0)
                return;
            if (i <= UINT32_MAX) {
                if (!collector_.addPooled(place, static_cast<std::uint32_t>(i)))
                    stopParsing();
                return;
            }
            text = sharedStrings_[i];
        } else if (cellType_ == CellType::inlineString) {
            text = unescaped(inlineText_);
        } else if (cellType_ == CellType::boolean) {
            const bool truth = value_ == "1";
            text = truth ? trueText_ : falseText_;
            kind = truth ? CellKind::boolTrue : CellKind::boolFalse;
        } else if (cellType_ == CellType::number) {
            text = value_;
            if (xlsx::isStoredNumber(value_)) {
                kind = CellKind::number;
                if (format_ != xlsx::NumberFormatClass::plain)
                    dateText(kind, text);
            }
        } else if (cellType_ == CellType::isoDate) {
            text = value_;
            decoded_.clear();
            if (const auto dated = xlsx::appendStoredISODate(decoded_, trimmed(value_))) {
                text = decoded_;
                kind = *dated;
            }
        } else if (cellType_ == CellType::formulaString) {
            text = unescaped(value_);
        } else {
            text = value_;
        }
        if (text.empty() || cellRow_ < 0 || cellColumn_ < 0)
            return;
        if (!collector_.add(place, text, kind))
            stopParsing();
    }

    // A number shown as a date or time becomes its ISO 8601 text; one that no day can be (a
    // negative serial, a year beyond 9999) stays a number.
    void dateText(CellKind& kind, std::string_view& text) {
        double serial = 0;
        const char* first = value_.data() + (value_.front() == '+' ? 1 : 0);
        if (std::from_chars(first, value_.data() + value_.size(), serial).ec != std::errc{})
            return;
        decoded_.clear();
        if (const auto dated =
                xlsx::appendSerialAsISO(decoded_, serial, format_, formats_.date1904)) {
            kind = *dated;
            text = decoded_;
        }
    }

    // `text` with its escapes decoded (shared strings were decoded as they were read).
    std::string_view unescaped(const std::string& text) {
        if (text.find('_') == std::string::npos)
            return text;
        decoded_.clear();
        xlsx::appendUnescaped(decoded_, text);
        return decoded_;
    }

    const SharedStrings& sharedStrings_;
    const CellFormats& formats_;
    Collector& collector_;
    std::uint64_t unreadableCells_ = 0;
    const std::string trueText_;
    const std::string falseText_;

    std::int64_t currentRow_;
    bool relative_;
    bool sawRelativeCell_ = false;
    std::int64_t nextColumn_ = 0;
    std::int64_t cellRow_ = 0;
    bool cellRowRelative_ = false;
    std::int64_t cellColumn_ = 0;
    // Every type other than these takes its stored value as written.
    enum class CellType { value, number, shared, inlineString, boolean, formulaString, isoDate };
    CellType cellType_ = CellType::value;
    xlsx::NumberFormatClass format_ = xlsx::NumberFormatClass::plain;  // of a number cell
    std::string value_;
    std::string inlineText_;
    std::string decoded_;
    bool inValue_ = false;
    bool inInline_ = false;
    bool inText_ = false;
    bool inPhonetic_ = false;
};

}  // namespace sw::internal
