// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Readers for the small parts of a workbook (relationships, sheet list, shared strings) and the
// rules that turn them into sheet paths. Used by XLSXDocument; separate so each can be tested
// on plain XML.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/table/string_pool.h"
#include "workbook/cell_values.h"
#include "workbook/xml_parser.h"

namespace sw {

// The workbook's shared-string table: all texts back to back in one buffer. Tables read from
// the workbook share it instead of copying its strings.
using SharedStrings = StringPool;

// One relationship of the workbook part.
struct Relationship {
    std::string target;
    std::string type;  // empty when the attribute is missing

    friend bool operator==(const Relationship&, const Relationship&) = default;
};

// Relationships by id, in the order their ids first appeared; a later element with the same id
// replaces the earlier one's values.
class Relationships {
  public:
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] const Relationship* find(std::string_view id) const;
    [[nodiscard]] const std::vector<std::pair<std::string, Relationship>>& entries() const {
        return entries_;
    }
    void set(std::string_view id, Relationship relationship);

  private:
    std::vector<std::pair<std::string, Relationship>> entries_;
};

// A `sheet` element of the workbook part: its display name and relationship id ("" if none).
struct WorkbookSheet {
    std::string name;
    std::string rid;

    friend bool operator==(const WorkbookSheet&, const WorkbookSheet&) = default;
};

// How the workbook shows numbers: the number-format class of each cell format (the `xf`
// elements of `cellXfs`, by the index a cell's `s` attribute gives), and the date system.
struct CellFormats {
    std::vector<xlsx::NumberFormatClass> classes;
    bool date1904 = false;  // serial 0 is 1904-01-01 instead of the 1900 system's 1899-12-31

    // The class of cell format `index`; plain for one the workbook does not have.
    [[nodiscard]] xlsx::NumberFormatClass of(std::int64_t index) const noexcept {
        return index >= 0 && static_cast<std::uint64_t>(index) < classes.size()
                   ? classes[static_cast<std::size_t>(index)]
                   : xlsx::NumberFormatClass::plain;
    }
};

// The cell formats of a styles part: each `xf` of `cellXfs` by its `numFmtId`, a format the
// part declares under `numFmts` by its code, any other by the built-in ids.
[[nodiscard]] std::expected<CellFormats, XMLParseError> parseCellFormats(std::string_view xml,
                                                                         std::string_view partName);

// Every `Relationship` element (any prefix) that has both `Id` and `Target`.
[[nodiscard]] std::expected<Relationships, XMLParseError> parseRelationships(
    std::string_view xml, std::string_view partName);

// Every `sheet` element (any prefix) in document order. A sheet without `name` is named by
// `langSheetN` with its one-based position; the rid is the first attribute named `r:id` or
// ending in ":id".
[[nodiscard]] std::expected<std::vector<WorkbookSheet>, XMLParseError> parseWorkbookSheets(
    std::string_view xml, std::string_view partName);

// The sheet list as above and whether the workbook counts days in the 1904 date system
// (`workbookPr` with `date1904` "1" or "true").
struct WorkbookPart {
    std::vector<WorkbookSheet> sheets;
    bool date1904 = false;
};
[[nodiscard]] std::expected<WorkbookPart, XMLParseError> parseWorkbookPart(
    std::string_view xml, std::string_view partName);

// Every `si` item's text: the texts of its `t` elements joined, phonetic runs (`rPh`) left out,
// white space kept as written. A part that holds more items than one per 5 of its bytes, or
// more text than it has bytes (which only entities expanded in it can make), fails with an
// XMLParseError saying so.
[[nodiscard]] std::expected<SharedStrings, XMLParseError> parseSharedStrings(
    std::string_view xml, std::string_view partName);
// The same, read piece by piece from `source`. A stop asked for through `progress` ends the
// parse early with what was read so far: the caller checks progress.cancelled().
[[nodiscard]] std::expected<SharedStrings, XMLParseError> parseSharedStrings(
    XmlSource& source, std::string_view partName, const ProgressCallback& progress = {});

// The entry name of a relationship target of a part in `folder` (with its slash, "xl/" for
// the workbook part xl/workbook.xml; "" for the package's own relationships): a leading "/" is
// dropped, a target beginning with the folder stays, any other gets the folder in front. Dot
// segments are left as written.
[[nodiscard]] std::string resolveTarget(std::string_view target, std::string_view folder = "xl/");

// The worksheet parts a workbook without a usable sheet list falls back to: the names that
// begin with "xl/worksheets/" and end with ".xml" (case-sensitive), in the order a file browser
// shows them (case ignored, digit runs compared by value, ties broken by the bytes).
[[nodiscard]] std::vector<std::string> fallbackSheetPaths(const std::vector<std::string>& names);

}  // namespace sw
