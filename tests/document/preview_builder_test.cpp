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
    const PreviewCells preview(kTable, settings, random);
    ASSERT_EQ(preview.rowCount(), 2u);
    EXPECT_EQ(preview.rowLength(1), 2u);  // rows keep their lengths
    EXPECT_NE(preview.cell(0, 0), QStringLiteral("Anna"));
    EXPECT_EQ(preview.cell(0, 0).size(), 4);
    EXPECT_EQ(preview.cell(0, 1).size(), QStringLiteral("anna@example.org").size());
    EXPECT_EQ(preview.cell(0, 2), QStringLiteral("Köln"));  // not selected
    EXPECT_EQ(preview.cell(1, 0), QString());               // empty stays empty
    EXPECT_EQ(preview.cell(1, 2), QString());               // beyond the row
    EXPECT_EQ(preview.cell(2, 0), QString());               // beyond the preview

    // A function of its inputs: the same random bytes, asked for in the same order, give the
    // same cells; and each plain cell is what the per-cell text gives.
    test::SeededRandom same(3);
    const PreviewCells again(kTable, settings, same);
    for (std::size_t r = 0; r < 2; ++r)
        EXPECT_EQ(again.row(r), preview.row(r));
    PreviewSettings plain = settings;
    plain.anonymized = false;
    const PreviewCells shown(kTable, plain);
    for (std::size_t r = 0; r < shown.rowCount(); ++r)
        for (std::size_t c = 0; c < shown.rowLength(r); ++c)
            EXPECT_EQ(shown.cell(r, c), previewCellText(kTable.cell(r + 1, c)));
    plain.hasHeaderRow = false;
    EXPECT_EQ(PreviewCells(kTable, plain).cell(0, 0), QStringLiteral("Name"));
}

// Random bytes counted: a build draws none; a cell draws when it is first shown, and keeps
// its value after.
class CountingRandom final : public RandomSource {
  public:
    void fill(std::span<std::uint8_t> bytes) override {
        ++fills;
        inner.fill(bytes);
    }
    int fills = 0;
    test::SeededRandom inner{5};
};

TEST(PreviewBuilder, MakesACellWhenItIsFirstAskedFor) {
    DataTable::Rows rows(201, std::vector<std::string>(4'000, "Wert"));
    const DataTable table(rows);
    CountingRandom random;
    std::set<std::int64_t> all;
    for (std::int64_t c = 0; c < 4'000; ++c)
        all.insert(c);
    const PreviewCells preview(
        table, {.hasHeaderRow = true, .anonymized = true, .options = {}, .columns = all}, random);
    EXPECT_EQ(random.fills, 0);
    const QString last = preview.cell(199, 3'999);
    EXPECT_GT(random.fills, 0);
    EXPECT_NE(last, QStringLiteral("Wert"));
    const int fills = random.fills;
    EXPECT_EQ(preview.cell(199, 3'999), last);
    EXPECT_EQ(random.fills, fills);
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
    EXPECT_EQ(handedOver.file, QStringLiteral("mail/abc/a.csv"));
    EXPECT_EQ(mailHandOverMessage(MailOutcome::noMailApp, 5, 2, {}, folder),
              (FlowMessage{FlowMessage::Kind::alert,
                           QString::fromStdString(LF("langNoMailApp", save.toStdString())),
                           {}}));
    EXPECT_EQ(mailHandOverMessage(MailOutcome::failed, 5, 2, {}, folder),
              (FlowMessage{FlowMessage::Kind::alert,
                           QString::fromStdString(LF("langMailOpenFailed", save.toStdString())),
                           {}}));
}

}  // namespace
}  // namespace sw
