// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "cli/suggestions.h"

#include <chrono>

#include "cli/cli_texts.h"
#include "cli/column_list.h"
#include "core/hints/personal_data_detector.h"
#include "core/table/column_letters.h"
#include "core/table/column_name.h"
#include "core/text/localization.h"

namespace sw::cli {

// Finds the columns that look personal and prints them. The detector's hints are filtered and
// turned into ColumnSuggestion values that hold display-ready text, so printing needs neither the
// table nor the detector. The printer then writes them as JSON or as tab-separated lines.
std::vector<ColumnSuggestion> suggestColumns(const DataTable& table, bool hasHeaderRow,
                                             int referenceYear) {
    std::vector<ColumnSuggestion> suggestions;
    const auto hints =
        detectPersonalData(table, {.hasHeaderRow = hasHeaderRow, .referenceYear = referenceYear});
    for (const ColumnHint& hint : hints) {
        // The detector may return hints that fall short of looking personal; these are dropped and
        // the rest keep their order.
        if (!hint.looksPersonal())
            continue;
        ColumnSuggestion suggestion{.column = hint.column,
                                    .letters = columnLetters(hint.column),
                                    .name = columnName(table, hint.column, hasHeaderRow),
                                    .reasons = {}};
        for (const PersonalDataReason& reason : hint.reasons)
            suggestion.reasons.push_back(reason.description());
        suggestions.push_back(std::move(suggestion));
    }
    return suggestions;
}

int currentYear() {
    // year_month_day converts from whole days, hence the floor. As the days are UTC days, half
    // past midnight on New Year's Day in a zone one hour ahead still gives the old year.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

void printSuggestions(OutputBuffer& out, std::span<const ColumnSuggestion> suggestions, bool json) {
    // Writing through raw() skips the size check of append(), so nothing is flushed from here; the
    // text waits for a later flush or the buffer's destructor.
    std::string& text = out.raw();
    if (json) {
        text += "{\"suggested\": [";
        for (std::size_t i = 0; i < suggestions.size(); ++i) {
            const ColumnSuggestion& s = suggestions[i];
            // The separator goes before each entry, so no comma follows the last one, which JSON
            // would not allow.
            text += i == 0 ? "\n  " : ",\n  ";
            text += "{\"column\": ";
            appendJsonString(text, s.letters);
            text += ", \"name\": ";
            appendJsonString(text, s.name);
            text += ", \"reasons\": [";
            for (std::size_t r = 0; r < s.reasons.size(); ++r) {
                if (r > 0)
                    text += ", ";
                appendJsonString(text, s.reasons[r]);
            }
            text += "]}";
        }
        // An empty list closes on the same line, as {"suggested": []}; otherwise the bracket gets
        // a line of its own.
        text += suggestions.empty() ? "]}\n" : "\n]}\n";
        return;
    }
    if (suggestions.empty()) {
        // The qualifier is needed because the local string `text` hides the function of that name.
        text += cli::text("langCliNoSuggestions");
        text += '\n';
        return;
    }
    for (const ColumnSuggestion& s : suggestions) {
        text += s.letters;
        text += '\t';
        // A header cell can contain tabs or line breaks; escaping them keeps each column on one
        // line with three fields.
        appendTextCell(text, s.name);
        text += '\t';
        for (std::size_t r = 0; r < s.reasons.size(); ++r) {
            if (r > 0)
                text += ' ';
            appendTextCell(text, s.reasons[r]);
        }
        text += '\n';
    }
}

}  // namespace sw::cli
