// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// Shows a written file selected in the user's file browser. Fire and forget: a failure is
// never reported, because the file was written all the same.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace sw {

class FileRevealer {
  public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString& path) = 0;
};

// Starts a program detached, with an argument list (never through a shell); false when it
// could not be started.
using DetachedLauncher = std::function<bool(const QString& program, const QStringList& args)>;
[[nodiscard]] DetachedLauncher processLauncher();

// The freedesktop file manager interface (org.freedesktop.FileManager1.ShowItems) on the
// session bus, called asynchronously; when it is missing or answers with an error, the file's
// folder is opened with xdg-open instead.
class DBusFileRevealer final : public QObject, public FileRevealer {
    Q_OBJECT
  public:
    explicit DBusFileRevealer(DetachedLauncher launch = processLauncher(),
                              QObject* parent = nullptr);
    void reveal(const QString& path) override;

  private:
    void openFolder(const QString& path);
    DetachedLauncher launch_;
};

}  // namespace sw
