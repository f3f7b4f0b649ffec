// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Stand-ins for the operating-system services of the document layer: they answer what the test
// set and record what they were asked.

#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/mail_composer.h"

namespace sw {

// Answers set by the test; records what was asked. `onSave` runs while the "dialog is open",
// to imitate events arriving meanwhile.
class FakeFileDialogs final : public FileDialogs {
  public:
    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    bool replaceAnswer = true;
    ExportQuestionAnswer untickedAnswer = ExportQuestionAnswer::proceed;
    std::vector<QStringList> untickedQuestions;
    ExportQuestionAnswer headerRowAnswer = ExportQuestionAnswer::proceed;
    std::vector<QStringList> headerRowQuestions;
    // Every question asked, in order: "unticked" or "headerRow".
    QStringList questionOrder;
    std::function<void()> onSave;

    std::optional<OpenDialogRequest> lastOpen;
    std::optional<SaveDialogRequest> lastSave;
    QStringList replaceQuestions;
    int saveCount = 0;

    std::optional<QString> chooseFileToOpen(const OpenDialogRequest& request) override {
        lastOpen = request;
        return openAnswer;
    }
    std::optional<QString> chooseSaveLocation(const SaveDialogRequest& request) override {
        lastSave = request;
        ++saveCount;
        if (onSave)
            onSave();
        return saveAnswer;
    }
    bool confirmReplace(const QString& path) override {
        replaceQuestions.append(path);
        return replaceAnswer;
    }
    ExportQuestionAnswer askAboutUntickedColumns(const QStringList& columnNames) override {
        untickedQuestions.push_back(columnNames);
        questionOrder.append(QStringLiteral("unticked"));
        return untickedAnswer;
    }
    ExportQuestionAnswer askAboutHeaderRow(const QStringList& cells) override {
        headerRowQuestions.push_back(cells);
        questionOrder.append(QStringLiteral("headerRow"));
        return headerRowAnswer;
    }
};

// Records the paths it was asked to reveal.
class FakeFileRevealer final : public FileRevealer {
  public:
    QStringList revealed;
    void reveal(const QString& path) override { revealed.append(path); }
};

// Records the messages; answers with `outcome`. Tells `available` at once, or after
// `availableAfter` through the event loop, as a bus that is slow to answer does.
class FakeMailComposer final : public MailComposer {
  public:
    bool available = true;
    std::optional<std::chrono::milliseconds> availableAfter;
    MailOutcome outcome = MailOutcome::handedOver;
    std::vector<MailMessage> messages;

    void checkAvailable(QObject* context, Answer answer) override {
        if (!availableAfter) {
            answer(available);
            return;
        }
        QTimer::singleShot(*availableAfter, context,
                           [answer, available = available] { answer(available); });
    }
    void compose(const MailMessage& message, QObject*, Done done) override {
        messages.push_back(message);
        done(outcome);
    }
};

}  // namespace sw
