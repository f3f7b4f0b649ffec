// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The columns ticked for anonymising and the personal-data hints that go with them.
//
// The hints of the table shown, and the cells of its row 1 that look like data, are found off
// the main thread (a wide sheet takes seconds) as a JobKind::hints job: a newer search, or a table
// that is gone, ends the one before. Hints only inform: they never tick a column themselves, except
// through selectSuggested(), the user's command. Before a save or an e-mail, confirmUnticked asks
// about columns that look personal but are not ticked. Main thread only.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <expected>
#include <functional>
#include <set>
#include <vector>

#include "core/hints/header_row_guard.h"
#include "core/hints/personal_data_detector.h"
#include "core/table/data_table.h"
#include "document/file_dialogs.h"
#include "document/job_tracker.h"

namespace sw {

class ColumnSelection : public QObject {
    Q_OBJECT
  public:
    // How the hints of a table are found, on a worker thread.
    using Detector = std::function<std::expected<std::vector<ColumnHint>, Cancelled>(
        const DataTable&, const PersonalDataOptions&, const ProgressCallback&)>;

    // `currentYear` tells which dates can be birth dates. Both must outlive the selection.
    // `detect` is detectPersonalData unless given.
    ColumnSelection(JobTracker& jobs, std::function<int()> currentYear, QObject* parent = nullptr,
                    Detector detect = {});

    [[nodiscard]] const std::set<std::int64_t>& selected() const { return selected_; }
    // Replaces the selection; emits selectedChanged when it differs.
    void setSelected(std::set<std::int64_t> columns);
    void toggle(std::int64_t column);
    void selectAll(std::int64_t columnCount);
    // Ticks the columns that look personal, beside those ticked already.
    void selectSuggested();

    // One hint per column of the table, once found.
    [[nodiscard]] const std::vector<ColumnHint>& hints() const { return hints_; }
    // The reasons for `column` as one text; empty when it does not look personal.
    [[nodiscard]] QString hintText(std::int64_t column) const;
    // The columns that look personal and are not among `ticked`, ascending.
    [[nodiscard]] std::vector<std::int64_t> untickedSuggested(
        const std::set<std::int64_t>& ticked) const;
    // The cells of row 1, in any column, that look like data rather than a column name (see
    // headerCellsLikeData), found with the hints.
    [[nodiscard]] const std::vector<HeaderCellLikeData>& headerCellsLikeData() const {
        return headerCells_;
    }
    // A search for the table shown runs.
    [[nodiscard]] bool hintsPending() const { return jobs_.isCurrent(search_); }

    // Finds the hints of `table` (none without one) with the header setting given; the hints
    // shown until they arrive stay, unless `forNewTable`. `table` must stay in place while the
    // search runs; a new table calls this again.
    void findHints(const DataTable* table, bool hasHeaderRow, bool forNewTable);

    // Before a save or an e-mail of `ticked`: asks through `dialogs` about ticked-off personal
    // columns (named as in `names`), unless the user said not to for `file`. False when the
    // user went back.
    [[nodiscard]] bool confirmUnticked(const std::set<std::int64_t>& ticked, const QString& file,
                                       const QStringList& names, FileDialogs& dialogs);

  signals:
    void selectedChanged();
    void hintsChanged();
    // A search ended with the hints of the table shown.
    void hintsFound();

  private:
    void install(std::vector<ColumnHint> hints);

    JobTracker& jobs_;
    std::function<int()> currentYear_;
    Detector detect_;
    std::set<std::int64_t> selected_;
    std::vector<ColumnHint> hints_;
    std::vector<HeaderCellLikeData> headerCells_;
    const DataTable* table_ = nullptr;
    bool hasHeaderRow_ = true;
    JobTracker::Id search_ = 0;
    std::set<QString> questionOff_;  // files the user asked not to be asked about again
};

}  // namespace sw
