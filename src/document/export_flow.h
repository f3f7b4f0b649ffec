// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Save and e-mail, from the snapshot taken when the user asks to the file in place and the
// message handed over: the question about ticked-off personal columns, the save dialog and its
// checks, the export job, and placing its file (or handing it to the mail program).
//
// The export job writes the file unplaced (see FinishedFile); it is put in place on the main
// thread only while the job is still current, so a cancelled export leaves nothing at its
// destination. A save or e-mail started while the hints are still being found waits for them
// (busy meanwhile), because the question needs them. Main thread only.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/table/data_table.h"
#include "document/file_dialogs.h"
#include "document/file_revealer.h"
#include "document/job_tracker.h"
#include "document/mail_composer.h"
#include "document/preferences_store.h"
#include "jobs/anonymized_export.h"

namespace sw {

// What an export works on: value copies taken when the action starts, so later changes to the
// document do not reach it.
struct ExportSnapshot {
    DataTable table;
    ExportOptions options;
    QString sourcePath;
};

enum class ExportAction { save, email };

// A message for the user: an alert, or the status line.
struct FlowMessage {
    enum class Kind { alert, status };
    Kind kind = Kind::alert;
    QString text;
    QString file;  // the file a status tells of (the saved copy, the attachment), if any

    friend bool operator==(const FlowMessage&, const FlowMessage&) = default;
};

// What the user is told once the mail program was asked to take an attachment of `fileName`
// (`count` replaced cells in `columns` columns) from `folder`.
[[nodiscard]] FlowMessage mailHandOverMessage(MailOutcome outcome, std::int64_t count,
                                              std::int64_t columns, const QString& fileName,
                                              const QString& folder);

class ExportFlow : public QObject {
    Q_OBJECT
  public:
    struct Services {
        FileDialogs& dialogs;
        FileRevealer& revealer;
        MailComposer& mail;
        PreferencesStore& preferences;  // the recipients
        JobTracker& jobs;
        QString attachmentRoot;  // where e-mail attachment folders are made
    };
    // Asked before the dialog or the mail program; false when the user went back.
    using Confirm = std::function<bool(const ExportSnapshot&)>;
    using Tell = std::function<void(FlowMessage)>;

    ExportFlow(Services services, Confirm confirm, Tell tell, QObject* parent = nullptr);

    // Starts `action`. With `waitForHints`, it waits (busy) until resume() or drop().
    void start(ExportAction action, ExportSnapshot snapshot, bool waitForHints);
    // The hints arrived: the waiting action goes on, unless it was cancelled meanwhile.
    void resume();
    // The table the waiting action was for is gone.
    void drop();

  private:
    void proceed(ExportAction action, ExportSnapshot snapshot);
    // `typedFormat`: the format was chosen by the name typed, not the setting.
    void save(ExportSnapshot snapshot, const QString& destination, bool typedFormat);
    void email(ExportSnapshot snapshot);
    // The proposed name of an export of the snapshot for a folder whose names take at most
    // `limitBytes`.
    [[nodiscard]] static QString proposedName(const ExportSnapshot& snapshot, qsizetype limit);

    Services services_;
    Confirm confirm_;
    Tell tell_;
    struct Waiting {
        ExportAction action;
        std::shared_ptr<ExportSnapshot> snapshot;
        JobTracker::Id hold = 0;  // keeps the document busy meanwhile
    };
    std::optional<Waiting> waiting_;
};

}  // namespace sw
