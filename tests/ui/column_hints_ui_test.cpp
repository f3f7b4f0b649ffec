// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The personal-data hints in the main window: unticked columns that look personal are marked
// in the sidebar's list and in the preview header, with the reason as tooltip and accessible
// description, and the sidebar offers to tick them. Nothing is ticked by the hints alone.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QPushButton>

#include "core/text/localization.h"
#include "ui/column_check_list.h"
#include "ui/main_window.h"
#include "ui/preview_table.h"
#include "ui/preview_view.h"
#include "ui/sidebar_view.h"
#include "ui_fixture.h"

namespace sw::ui {
namespace {

using test::settle;
using test::WindowFixture;

// A: names, B: amounts (not personal), C: e-mail addresses.
constexpr std::string_view kPeopleCsv =
    "Kunde;Betrag;E-Mail\r\nAnna Weber;3,50;anna@example.org\r\n"
    "Kai Brandt;12,00;kai@example.org\r\nMia Nowak;7,10;mia@example.net\r\n";

TEST(ColumnHintsUi, MarksUntickedPersonalColumnsAndTicksThemOnlyOnCommand) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", kPeopleCsv));
    SidebarView* side = f.window.sidebar();
    QAbstractItemModel* header = f.window.preview()->table()->model();
    const QString emailHint = QString::fromStdString(
        LF("langHintMarked", std::string("The column name suggests e-mail addresses. 100 % of "
                                         "the sampled values look like e-mail addresses.")));

    EXPECT_TRUE(f.document.selectedColumns().empty());
    QCheckBox* email = side->columnList()->checkBoxFor(2);
    QCheckBox* amount = side->columnList()->checkBoxFor(1);
    ASSERT_TRUE(email && amount);
    EXPECT_FALSE(email->icon().isNull());
    EXPECT_EQ(email->toolTip(), emailHint);
    EXPECT_EQ(email->accessibleDescription(), emailHint);
    EXPECT_TRUE(amount->icon().isNull());
    EXPECT_TRUE(amount->accessibleDescription().isEmpty());

    const auto headerRole = [&](int column, int role) {
        return header->headerData(column, Qt::Horizontal, role);
    };
    EXPECT_TRUE(headerRole(2, Qt::ToolTipRole).toString().startsWith(emailHint));
    EXPECT_TRUE(headerRole(2, Qt::AccessibleDescriptionRole).toString().startsWith(emailHint));
    EXPECT_EQ(headerRole(1, Qt::ToolTipRole).toString(),
              QString::fromStdString(L("langColumnHelp")));

    // Ticking a marked column takes its mark away.
    email->click();
    settle();
    EXPECT_TRUE(side->columnList()->checkBoxFor(2)->icon().isNull());
    EXPECT_TRUE(side->columnList()->checkBoxFor(2)->accessibleDescription().isEmpty());
    EXPECT_EQ(headerRole(2, Qt::ToolTipRole).toString(),
              QString::fromStdString(L("langColumnSelectedHelp")));

    // "Select suggested columns" ticks the rest and then hides itself.
    ASSERT_FALSE(side->selectSuggestedButton()->isHidden());
    EXPECT_EQ(side->selectSuggestedButton()->accessibleName(),
              QString::fromStdString(L("langSelectSuggested")));
    side->selectSuggestedButton()->click();
    settle();
    EXPECT_EQ(f.document.selectedColumns(), (std::set<std::int64_t>{0, 2}));
    EXPECT_TRUE(side->selectSuggestedButton()->isHidden());
    side->selectNoneButton()->click();
    settle();
    EXPECT_FALSE(side->selectSuggestedButton()->isHidden());
    EXPECT_FALSE(side->columnList()->checkBoxFor(0)->icon().isNull());
}

TEST(ColumnHintsUi, AsksBeforeSavingWithAPersonalColumnUnticked) {
    WindowFixture f;
    f.load(f.writeCsv("people.csv", kPeopleCsv));
    f.window.sidebar()->columnList()->checkBoxFor(0)->click();
    settle();
    f.dialogs.untickedAnswer = ExportQuestionAnswer::cancel;
    f.window.sidebar()->saveButton()->click();
    settle();
    ASSERT_EQ(f.dialogs.untickedQuestions.size(), 1U);
    EXPECT_EQ(f.dialogs.untickedQuestions[0], QStringList{"E-Mail"});
    EXPECT_EQ(f.dialogs.saveCount, 0);
}

}  // namespace
}  // namespace sw::ui
