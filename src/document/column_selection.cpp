// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "document/column_selection.h"

#include <algorithm>
#include <expected>
#include <new>
#include <utility>

#include "document/qt_text.h"

namespace sw {

namespace {

// Hints found off the main thread, and the year they were judged with.
struct FoundHints {
    // Compared with the current year when the result arrives, since the search may have run past
    // New Year.
    int year = 0;
    std::vector<ColumnHint> hints;  // empty when stopped
    std::vector<HeaderCellLikeData> headerCells;
};

// Asks about every column, 0 to columnCount() - 1, so the result does not depend on which columns
// are ticked and stays usable when the ticks change.
std::vector<HeaderCellLikeData> headerCellsOf(const DataTable& table) {
    std::vector<std::int64_t> all(static_cast<std::size_t>(table.columnCount()));
    for (std::size_t c = 0; c < all.size(); ++c)
        all[c] = static_cast<std::int64_t>(c);
    return headerCellsLikeData(table, all);
}

}  // namespace

ColumnSelection::ColumnSelection(JobTracker& jobs, std::function<int()> currentYear,
                                 QObject* parent, Detector detect)
    : QObject(parent),
      jobs_(jobs),
      currentYear_(std::move(currentYear)),
      detect_(detect ? std::move(detect)
                     : Detector([](const DataTable& table, const PersonalDataOptions& options,
                                   const ProgressCallback& progress) {
                           return detectPersonalData(table, options, progress);
                       })) {}

// Every change of the selection ends here, so selectedChanged is emitted once per real change and
// not at all for an equal set.
void ColumnSelection::setSelected(std::set<std::int64_t> columns) {
    if (columns == selected_)
        return;
    selected_ = std::move(columns);
    emit selectedChanged();
}

void ColumnSelection::toggle(std::int64_t column) {
    std::set<std::int64_t> columns = selected_;
    // erase returns how many entries it removed: 0 means the column was not ticked, so it is added
    // instead.
    if (!columns.erase(column))
        columns.insert(column);
    setSelected(std::move(columns));
}

void ColumnSelection::selectAll(std::int64_t columnCount) {
    std::set<std::int64_t> all;
    // The indexes come in ascending order, so the end is the right hint and each insert takes
    // constant time. A count of 0 gives an empty selection.
    for (std::int64_t i = 0; i < columnCount; ++i)
        all.insert(all.end(), i);
    setSelected(std::move(all));
}

void ColumnSelection::selectSuggested() {
    // Collected in a copy and set in one go, so that several new ticks lead to one
    // selectedChanged.
    std::set<std::int64_t> columns = selected_;
    for (const std::int64_t column : untickedSuggested(selected_))
        columns.insert(column);
    setSelected(std::move(columns));
}

QString ColumnSelection::hintText(std::int64_t column) const {
    // hints_ is empty until a search for a new table delivers, so any column can be out of range
    // here and then has no text.
    if (column < 0 || static_cast<std::size_t>(column) >= hints_.size())
        return {};
    QStringList reasons;
    for (const PersonalDataReason& reason : hints_[static_cast<std::size_t>(column)].reasons)
        reasons.append(qs(reason.description()));
    return reasons.join(QLatin1Char(' '));
}

std::vector<std::int64_t> ColumnSelection::untickedSuggested(
    const std::set<std::int64_t>& ticked) const {
    std::vector<std::int64_t> columns;
    for (const ColumnHint& hint : hints_)
        if (hint.looksPersonal() && !ticked.contains(hint.column))
            columns.push_back(hint.column);
    return columns;
}

void ColumnSelection::findHints(const DataTable* table, bool hasHeaderRow, bool forNewTable) {
    table_ = table;
    hasHeaderRow_ = hasHeaderRow;
    // The earlier search is ended even when no new one follows, because its result would belong to
    // a table or header setting that no longer applies.
    jobs_.end(search_);
    search_ = 0;
    if (forNewTable || table == nullptr) {
        headerCells_.clear();
        install({});  // not the old table's hints meanwhile
    }
    if (table == nullptr)
        return;
    const PersonalDataOptions options{.hasHeaderRow = hasHeaderRow,
                                      .referenceYear = currentYear_()};
    // The worker gets its own table, options and detector and touches no member of this object;
    // members change only in the completion callback below.
    search_ = jobs_.start<FoundHints>(
        JobKind::hints,
        [table = *table, options, detect = detect_](const ProgressCallback& progress) {
            // Out of memory the table shows without hints: they only inform, and an exception
            // leaving the worker would end the program. Unwinding frees what the search held.
            try {
                auto found = detect(table, options, progress.withReport({}));
                if (!found)
                    return FoundHints{options.referenceYear, {}, {}};
                // Whatever the header setting: a save may have been asked with the other one.
                return FoundHints{options.referenceYear, std::move(*found), headerCellsOf(table)};
            } catch (const std::bad_alloc&) {
                return FoundHints{options.referenceYear, {}, {}};
            }
        },
        [this](FoundHints found) {
            // Judged in a year that has ended meanwhile: again, with this year.
            if (found.year != currentYear_()) {
                // A search started with 2025 and delivered in 2026 is dropped and repeated for the
                // remembered table and header setting. The hints on show stay meanwhile, and
                // hintsFound is not emitted for the dropped result.
                findHints(table_, hasHeaderRow_, false);
                return;
            }
            search_ = 0;
            // Set before install(), whose hintsChanged may make listeners read the header cells as
            // well. hintsFound comes last, when both are in place.
            headerCells_ = std::move(found.headerCells);
            install(std::move(found.hints));
            emit hintsFound();
        });
}

void ColumnSelection::install(std::vector<ColumnHint> hints) {
    const auto sameReasons = [](const ColumnHint& a, const ColumnHint& b) {
        return a.column == b.column && a.reasons == b.reasons;
    };
    // Hints with the same columns and reasons count as unchanged: the old ones stay and
    // hintsChanged is not emitted. Code that waits for a search to end must therefore listen to
    // hintsFound.
    if (std::ranges::equal(hints, hints_, sameReasons))
        return;
    hints_ = std::move(hints);
    emit hintsChanged();
}

bool ColumnSelection::confirmUnticked(const std::set<std::int64_t>& ticked, const QString& file,
                                      const QStringList& names, FileDialogs& dialogs) {
    const std::vector<std::int64_t> unticked = untickedSuggested(ticked);
    // Returns true without a dialog when nothing is left to ask about, or when the question is
    // switched off for this file.
    if (unticked.empty() || questionOff_.contains(file))
        return true;
    QStringList shown;
    // value() gives an empty name for a column beyond the end of the list instead of failing.
    for (const std::int64_t column : unticked)
        shown.append(names.value(static_cast<qsizetype>(column)));
    return goesOn(dialogs.askAboutUntickedColumns(shown), file, questionOff_);
}

}  // namespace sw
