// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Which document commands are shown and enabled, as one rule for the menu, the toolbar and the
// sidebar. Pure logic over the three facts it depends on.

namespace sw::ui {

struct DocumentFacts {
    bool hasTable = false;
    bool hasSelection = false;  // at least one column is marked
    bool isBusy = false;        // a load, sheet read, export or e-mail runs
};

struct CommandState {
    bool openEnabled = true;
    // Save and E-mail share one rule (menu, toolbar and sidebar buttons).
    bool exportVisible = false;  // in the toolbar
    bool exportEnabled = false;
    bool closeEnabled = false;
    // The switch between the original and the anonymised preview.
    bool previewModeEnabled = false;
};

// Save and E-mail need a table and a marked column, Close File a table; none of them runs
// while the model is busy, so an export cannot start on a half-installed document or
// overlap another.
[[nodiscard]] constexpr CommandState commandState(const DocumentFacts& facts) {
    CommandState state;
    state.exportVisible = facts.hasTable;
    state.exportEnabled = facts.hasTable && facts.hasSelection && !facts.isBusy;
    state.closeEnabled = facts.hasTable && !facts.isBusy;
    state.previewModeEnabled = facts.hasTable && facts.hasSelection;
    return state;
}

}  // namespace sw::ui
