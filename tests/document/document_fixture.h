// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// A document model wired to fakes: tasks wait until the test finishes them, dialogs answer
// what the test set, the mail composer records. Files live in a fresh folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/document_model.h"
#include "document/preferences_store.h"
#include "support/qt/fake_services.h"
#include "support/qt/task_runners.h"
#include "support/temp_dir.h"
#include "workbook/zip_writer.h"

namespace sw::test {

inline QString qpath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// A workbook with one sheet per (name, sheetData XML).
inline void writeWorkbook(const std::filesystem::path& path,
                          const std::vector<std::pair<std::string, std::string>>& sheets) {
    const std::string main = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string list;
    std::string rels;
    ZipWriter zip;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        list +=
            "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel +
                "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        EXPECT_TRUE(zip.addEntry(
            "xl/worksheets/sheet" + n + ".xml",
            "<worksheet " + main + "><sheetData>" + sheets[i].second + "</sheetData></worksheet>"));
    }
    EXPECT_TRUE(zip.addEntry("xl/workbook.xml", "<workbook " + main + " xmlns:r=\"" + rel +
                                                    "\"><sheets>" + list + "</sheets></workbook>"));
    EXPECT_TRUE(zip.addEntry(
        "xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
            rels + "</Relationships>"));
    auto bytes = std::move(zip).finish();
    ASSERT_TRUE(bytes);
    writeFile(path, *bytes);
}

// One row of inline-string cells for a sheet.
inline std::string sheetRow(int row, const std::vector<std::string>& cells) {
    std::string xml = "<row r=\"" + std::to_string(row) + "\">";
    for (std::size_t c = 0; c < cells.size(); ++c)
        xml += "<c r=\"" + std::string(1, static_cast<char>('A' + c)) + std::to_string(row) +
               "\" t=\"inlineStr\"><is><t>" + cells[c] + "</t></is></c>";
    return xml + "</row>";
}

class DocumentModelFixture : public ::testing::Test {
  public:
    DocumentModelFixture() {
        writeFile(dir / "a.csv", "Name;Mail\r\nAnna;anna@example.org\r\nBob;bob@example.org\r\n");
        writeFile(dir / "b.csv", "Town;Zip\r\nBonn;53111\r\n");
        writeWorkbook(dir / "book.xlsx",
                      {{"One", sheetRow(1, {"h1", "h2"}) + sheetRow(2, {"one", "1"})},
                       {"Two", sheetRow(1, {"k1"}) + sheetRow(2, {"two"})},
                       {"Empty", ""},
                       {"Broken", "<row><c r=\"A1\" t=\"inlineStr\"><is><t>x</is></row>"}});
    }

    void makeModel() {
        model = std::make_unique<DocumentModel>(DocumentModel::Services{
            .preferences = preferences,
            .tasks = tasks,
            .dialogs = dialogs,
            .revealer = revealer,
            .mail = mail,
            .attachmentRoot = qpath(dir / "mail"),
            .currentYear = [this] { return year; },
            .hintTasks = hintTasks,
        });
    }
    void SetUp() override { makeModel(); }

    // Delivers queued results and preview refreshes.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Runs the pending task `index` (0 = oldest) and delivers its result.
    void finish(std::size_t index = 0) {
        ASSERT_TRUE(tasks.run(index));
        settle();
    }
    void openAndFinish(const std::filesystem::path& path) {
        model->open(qpath(path));
        finish(tasks.pendingCount() - 1);
    }
    [[nodiscard]] std::string firstCell() const {
        return model->table() ? std::string(model->table()->cell(0, 0)) : std::string("<none>");
    }

    TempDir dir;
    InMemoryPreferencesStore preferences;
    ManualTaskRunner tasks;
    // Hints are found at once unless a test races them (it points this at its own runner).
    ImmediateTaskRunner immediateHints;
    TaskRunner* hintTasks = &immediateHints;
    FakeFileDialogs dialogs;
    FakeFileRevealer revealer;
    FakeMailComposer mail;
    int year = 2026;  // the model's clock
    std::unique_ptr<DocumentModel> model;
};

}  // namespace sw::test
