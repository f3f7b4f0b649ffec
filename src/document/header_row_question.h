// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Before a save or an e-mail: whether row 1, taken as the header and so copied as it is, holds
// data instead. "First row is a header" outlives the file it was set for; in a file without a
// header row the first person's name and address would go into the copy unanonymised. The
// user is asked, the cells named, unless they said not to for this file. Main thread only.

#include <QString>
#include <cstdint>
#include <set>
#include <span>

#include "core/hints/header_row_guard.h"
#include "core/table/data_table.h"
#include "document/file_dialogs.h"

namespace sw {

class HeaderRowQuestion {
  public:
    // Before a save or an e-mail of the `ticked` columns of `table`, whose row 1 has the cells
    // `likeData` (any columns; as ColumnSelection found them). True to go on: there is no
    // header row, no ticked cell of row 1 looks like data, the user said not to ask for
    // `file`, or the user said to go on. False when the user went back.
    [[nodiscard]] bool confirm(const DataTable& table, std::span<const HeaderCellLikeData> likeData,
                               const std::set<std::int64_t>& ticked, bool hasHeaderRow,
                               const QString& file, FileDialogs& dialogs);

    // The question names at most this many cells, then how many there are.
    static constexpr std::size_t kNamedCells = 10;

  private:
    std::set<QString> questionOff_;  // files the user asked not to be asked about again
};

// How the question names a cell of row 1: "A1 “anna@example.org” (e-mail addresses)", the
// text on one line and cut after a few dozen characters.
[[nodiscard]] QString headerCellText(const DataTable& table, const HeaderCellLikeData& cell);

}  // namespace sw
