// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
// The preview as a pure function, and the message of each e-mail hand-over outcome.
#include "document/preview_builder.h"

#include <gtest/gtest.h>

#include "core/text/localization.h"
#include "document/export_flow.h"
#include "support/seeded_random.h"

namespace sw {
namespace {

const DataTable kTable(DataTable::Rows{
    {"Name", "Mail", "Ort"}, {"Anna", "anna@example.org", "Köln"}, {"", "b@example.org"}});

TEST(PreviewBuilder, AnonymisesOnlyTheSelectedNonEmptyCellsBelowTheHeader) {
    const PreviewSettings settings{
        .hasHeaderRow = true, .anonymized = true, .options = {}, .columns = {0, 1}};
    test::SeededRandom random(3);
    const std::vector<QStringList> rows = buildPreviewRows(kTable, settings, random);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].size(), 2);  // rows keep their lengths
    EXPECT_NE(rows[0][0], QStringLiteral("Anna"));
    EXPECT_EQ(rows[0][0].size(), 4);
    EXPECT_EQ(rows[0][1].size(), QStringLiteral("anna@example.org").size());
    EXPECT_EQ(rows[0][2], QStringLiteral("Köln"));  // not selected
    EXPECT_EQ(rows[1][0], QString());               // empty stays empty

    // A function of its inputs: the same random bytes give the same rows, and each cell is what
    // the per-cell builder gives.
    test::SeededRandom same(3);
    EXPECT_EQ(buildPreviewRows(kTable, settings, same), rows);
    PreviewSettings plain = settings;
    plain.anonymized = false;
    const std::vector<QStringList> shown = buildPreviewRows(kTable, plain);
    for (std::size_t r = 0; r < shown.size(); ++r)
        for (qsizetype c = 0; c < shown[r].size(); ++c)
            EXPECT_EQ(shown[r][c],
                      previewCellText(kTable.cell(r + 1, static_cast<std::size_t>(c))));
    plain.hasHeaderRow = false;
    EXPECT_EQ(buildPreviewRows(kTable, plain).front()[0], QStringLiteral("Name"));
}

TEST(MailHandOverMessage, SaysWhereTheFileIsOrWhatFailed) {
    const QString save = QStringLiteral("Save\u2026");
    const QString folder = QStringLiteral("mail/abc");
    const FlowMessage handedOver =
        mailHandOverMessage(MailOutcome::handedOver, 5, 2, QStringLiteral("a.csv"), folder);
    EXPECT_EQ(handedOver.kind, FlowMessage::Kind::status);
    EXPECT_EQ(
        handedOver.text,
        QStringLiteral("5 cells in 2 columns anonymised – “a.csv” attached to a new e-mail.\n") +
            QString::fromStdString(LF("langEmailFolderStatus", folder.toStdString())));
    EXPECT_EQ(mailHandOverMessage(MailOutcome::noMailApp, 5, 2, {}, folder),
              (FlowMessage{FlowMessage::Kind::alert,
                           QString::fromStdString(LF("langNoMailApp", save.toStdString()))}));
    EXPECT_EQ(mailHandOverMessage(MailOutcome::failed, 5, 2, {}, folder),
              (FlowMessage{FlowMessage::Kind::alert,
                           QString::fromStdString(LF("langMailOpenFailed", save.toStdString()))}));
}

}  // namespace
}  // namespace sw
