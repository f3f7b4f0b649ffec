// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#pragma once

// The main window: the File menu and the toolbar, the content (the drop zone while no table is
// open, else the sidebar beside the preview), the file drop target, the busy panel and the
// alerts. Every view reads the one document model and calls its operations.
//
// The Edit and Help menus are created empty, for the settings, About and help items that the
// application adds (see editMenu() and helpMenu()).

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <optional>

#include "document/document_model.h"
#include "document/preferences_store.h"
#include "document/recent_files.h"

namespace sw::ui {

class BusyPanel;
class DropOverlay;
class DropZoneView;
class PreviewView;
class SidebarView;
class StatusLine;

// The file a drop of `mime` opens: the first local file among its locations; nothing when it
// holds no local file (web links, text, nothing at all).
[[nodiscard]] std::optional<QString> droppedFile(const QMimeData* mime);

class MainWindow final : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(DocumentModel& document, PreferencesStore& preferences, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The sidebar's width at first, until the user drags the splitter.
    static constexpr int kSidebarWidth = 320;

    [[nodiscard]] QMenu* fileMenu() const { return fileMenu_; }
    // File → Open Recent, filled from the stored list each time it opens.
    [[nodiscard]] QMenu* recentMenu() const { return recentMenu_; }
    [[nodiscard]] QMenu* editMenu() const { return editMenu_; }
    [[nodiscard]] QMenu* helpMenu() const { return helpMenu_; }

    // The commands, for tests and for the application's own wiring.
    struct Actions {
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* email = nullptr;
        QAction* closeFile = nullptr;
        QAction* quit = nullptr;
        QAction* toolbarOpen = nullptr;
        QAction* toolbarSave = nullptr;
        QAction* toolbarEmail = nullptr;
    };
    [[nodiscard]] const Actions& actions() const { return actions_; }
    [[nodiscard]] QToolBar* toolBar() const { return toolBar_; }
    [[nodiscard]] DropZoneView* dropZone() const { return dropZone_; }
    [[nodiscard]] SidebarView* sidebar() const { return sidebar_; }
    [[nodiscard]] PreviewView* preview() const { return preview_; }
    [[nodiscard]] BusyPanel* busyPanel() const { return busy_; }
    // Shown over an open table while a file is dragged over the window.
    [[nodiscard]] DropOverlay* dropOverlay() const { return dropOverlay_; }
    [[nodiscard]] StatusLine* statusLine() const { return status_; }
    // "Show in folder" beside a status that tells of a file.
    [[nodiscard]] QPushButton* revealLink() const { return revealLink_; }
    [[nodiscard]] QWidget* currentContent() const { return stack_->currentWidget(); }
    [[nodiscard]] QSplitter* splitter() const { return split_; }
    // The alert on screen, or null.
    [[nodiscard]] QMessageBox* alertBox() const { return alert_; }

    // Puts the size, position and splitter of the last run back, kept inside the screens
    // there are now. Call before the window is first shown; does nothing when none is stored.
    void restoreWindowState();
    // Stores the size, position and splitter for the next run (also done on closing).
    void saveWindowState();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void syncTitle();
    void syncContent();
    void syncCommands();
    void syncAlert();
    void syncStatus();
    void setDropTargeted(bool targeted);
    void fillRecentMenu();

    DocumentModel& document_;
    PreferencesStore& preferences_;
    Actions actions_;
    RecentFiles recent_;
    QMenu* fileMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QWidget* central_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    DropZoneView* dropZone_ = nullptr;
    QSplitter* split_ = nullptr;
    SidebarView* sidebar_ = nullptr;
    PreviewView* preview_ = nullptr;
    BusyPanel* busy_ = nullptr;
    DropOverlay* dropOverlay_ = nullptr;
    StatusLine* status_ = nullptr;
    QPushButton* revealLink_ = nullptr;
    QPointer<QMessageBox> alert_;
};

}  // namespace sw::ui
