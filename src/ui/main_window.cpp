// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "core/text/app_identity.h"
#include "core/text/localization.h"
#include "document/preference_keys.h"
#include "ui/busy_panel.h"
#include "ui/command_state.h"
#include "ui/drop_overlay.h"
#include "ui/drop_zone_view.h"
#include "ui/icons.h"
#include "ui/preview_view.h"
#include "ui/sidebar_view.h"
#include "ui/status_line.h"
#include "ui/style_helpers.h"

namespace sw::ui {

namespace {
// Connects one DocumentModel to the window in both directions. Actions, recent files and drops
// call the model; the model's change signals run the sync methods, which read its state afresh and
// set the title, page, commands, alert and status to match. The handlers therefore leave those
// widgets alone and let the signals bring the result back. Window layout is written to the
// preferences on closing and read back by a separate call, and the recent files menu is rebuilt
// from its list whenever that may have changed.
QString text(std::string_view key) {
    return QString::fromStdString(L(key));
}
}  // namespace

std::optional<QString> droppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls())
        return std::nullopt;
    // The first local location wins and the rest are ignored: a web link, /a.csv and /b.csv give
    // /a.csv. Only the form of the URL is tested, so the path may be a folder or no longer exist.
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            return url.toLocalFile();
    }
    return std::nullopt;
}

// The model and the preferences are held by reference and used by the handlers below, so both must
// outlive the window.
MainWindow::MainWindow(DocumentModel& document, PreferencesStore& preferences, QWidget* parent)
    : QMainWindow(parent), document_(document), preferences_(preferences), recent_(preferences) {
    setObjectName(QStringLiteral("main"));
    resize(1100, 700);
    setMinimumSize(900, 560);
    setAcceptDrops(true);

    // The menus and the toolbar add the actions made here, so buildActions() has to come first.
    buildActions();
    buildMenus();
    buildToolBar();

    central_ = new QWidget(this);
    auto* layout = new QVBoxLayout(central_);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(central_);
    dropZone_ = new DropZoneView(stack_);
    split_ = new QSplitter(Qt::Horizontal, stack_);
    sidebar_ = new SidebarView(document_, preferences_, split_);
    preview_ = new PreviewView(document_, split_);
    sidebar_->setMinimumWidth(280);
    sidebar_->setMaximumWidth(380);
    preview_->setMinimumWidth(480);
    split_->addWidget(sidebar_);
    split_->addWidget(preview_);
    split_->setCollapsible(0, false);
    split_->setCollapsible(1, false);
    // With stretch 0 against 1, a wider window gives the extra room to the preview while the
    // sidebar keeps its width.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    // At the initial width of 1100 this is 320 for the sidebar and 780 for the preview.
    split_->setSizes({kSidebarWidth, 1100 - kSidebarWidth});
    stack_->addWidget(dropZone_);
    stack_->addWidget(split_);
    layout->addWidget(stack_);
    setCentralWidget(central_);
    // The overlay and the busy panel are children of the central widget but not in its layout, so
    // they can lie over the stack instead of taking space beside it.
    dropOverlay_ = new DropOverlay(central_);
    busy_ = new BusyPanel(document_, central_);
    // The message, then the link right after it; the message is cut when both do not fit.
    auto* statusRow = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    status_ = new StatusLine(statusRow);
    revealLink_ = new QPushButton(text("langShowInFolder"), statusRow);
    revealLink_->setObjectName(QStringLiteral("revealLink"));
    makeLinkButton(*revealLink_, false);
    revealLink_->setToolTip(text("langShowInFolderHelp"));
    statusLayout->addWidget(status_);
    statusLayout->addWidget(revealLink_);
    statusLayout->addStretch(1);
    statusBar()->addWidget(statusRow, 1);
    connect(revealLink_, &QPushButton::clicked, this, [this] { document_.revealStatusFile(); });
    statusBar()->setSizeGripEnabled(true);

    connect(dropZone_, &DropZoneView::chooseFileRequested, this,
            [this] { document_.showOpenPanel(); });
    connect(&document_, &DocumentModel::filePathChanged, this, &MainWindow::syncTitle);
    // A file counts as opened once its table is on screen.
    connect(&document_, &DocumentModel::filePathChanged, this, [this] {
        // The path also changes when it becomes empty; the check keeps that out of the list. The
        // menu is refilled at once because an empty list leaves it disabled, and it could not be
        // opened to refresh itself.
        if (document_.hasFile()) {
            recent_.add(document_.filePath());
            fillRecentMenu();
        }
    });
    connect(&document_, &DocumentModel::tableChanged, this, [this] {
        syncContent();
        syncCommands();
    });
    connect(&document_, &DocumentModel::selectedColumnsChanged, this, &MainWindow::syncCommands);
    connect(&document_, &DocumentModel::isBusyChanged, this, &MainWindow::syncCommands);
    // Queued, so the box opens from the event loop and not in the middle of the model operation
    // that set the message.
    connect(&document_, &DocumentModel::alertMessageChanged, this, &MainWindow::syncAlert,
            Qt::QueuedConnection);
    connect(&document_, &DocumentModel::statusMessageChanged, this, &MainWindow::syncStatus);

    // Signals only tell of later changes, so the state the model already has is read once here.
    syncTitle();
    syncContent();
    syncCommands();
    syncAlert();
    syncStatus();
}

MainWindow::~MainWindow() = default;

void MainWindow::restoreWindowState() {
    // The geometry in Qt's own form, which records the screens it was saved on: restoring
    // moves a window that would lie off the screens there are now back onto one, and shrinks
    // it to fit. (On Wayland the compositor places windows; only the size is taken.)
    if (const std::optional<QString> geometry = preferences_.text(prefkey::mainWindowGeometry))
        restoreGeometry(QByteArray::fromBase64(geometry->toLatin1()));
    // Both states are binary, so they are stored as Base64 text. The splitter is restored
    // separately because the window geometry does not cover it.
    if (const std::optional<QString> split = preferences_.text(prefkey::mainWindowSplitter))
        split_->restoreState(QByteArray::fromBase64(split->toLatin1()));
}

// The results of storing are dropped: a failure loses the saved layout but does not keep the
// window from closing.
void MainWindow::saveWindowState() {
    (void)preferences_.setText(prefkey::mainWindowGeometry,
                               QString::fromLatin1(saveGeometry().toBase64()));
    (void)preferences_.setText(prefkey::mainWindowSplitter,
                               QString::fromLatin1(split_->saveState().toBase64()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveWindowState();
    QMainWindow::closeEvent(event);
}

// The menu and the toolbar have separate actions for the same command, so the toolbar's can carry
// an icon and a tooltip and be hidden while the menu's stay in place. Shortcuts are set on the
// menu's actions only: the same shortcut on two enabled actions is ambiguous, and Qt would trigger
// neither.
void MainWindow::buildActions() {
    actions_.open = new QAction(text("langMenuOpen"), this);
    actions_.open->setShortcut(QKeySequence::Open);
    actions_.save = new QAction(text("langMenuSave"), this);
    actions_.save->setShortcut(QKeySequence::Save);
    actions_.email = new QAction(text("langMenuEmail"), this);
    actions_.email->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    actions_.closeFile = new QAction(text("langCloseFile"), this);
    actions_.closeFile->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    actions_.quit = new QAction(text("langMenuQuit"), this);
    actions_.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS this role moves the item into the application menu.
    actions_.quit->setMenuRole(QAction::QuitRole);

    actions_.toolbarOpen = new QAction(symbolIcon(Symbol::folder), text("langOpen"), this);
    actions_.toolbarOpen->setToolTip(text("langOpenHelp"));
    actions_.toolbarSave =
        new QAction(symbolIcon(Symbol::squareAndArrowDown), text("langSave"), this);
    actions_.toolbarSave->setToolTip(text("langSaveHelp"));
    actions_.toolbarEmail = new QAction(symbolIcon(Symbol::envelope), text("langEmail"), this);
    actions_.toolbarEmail->setToolTip(text("langEmailHelp"));

    for (QAction* open : {actions_.open, actions_.toolbarOpen})
        connect(open, &QAction::triggered, this, [this] { document_.showOpenPanel(); });
    for (QAction* save : {actions_.save, actions_.toolbarSave})
        connect(save, &QAction::triggered, this, [this] { document_.exportFile(); });
    for (QAction* email : {actions_.email, actions_.toolbarEmail})
        connect(email, &QAction::triggered, this, [this] { document_.emailFile(); });
    connect(actions_.closeFile, &QAction::triggered, this, [this] { document_.closeFile(); });
    // Quitting closes the windows rather than ending the event loop directly, so closeEvent() runs
    // and saves the layout. Queued, it starts after the menu has finished handling the click.
    connect(actions_.quit, &QAction::triggered, qApp, &QApplication::closeAllWindows,
            Qt::QueuedConnection);
}

void MainWindow::buildMenus() {
    fileMenu_ = menuBar()->addMenu(text("langMenuFile"));
    fileMenu_->addAction(actions_.open);
    recentMenu_ = fileMenu_->addMenu(text("langMenuOpenRecent"));
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    // This first fill sets the enabled state. Without it the submenu could be opened while the
    // list is empty.
    fillRecentMenu();
    fileMenu_->addSeparator();
    fileMenu_->addAction(actions_.save);
    fileMenu_->addAction(actions_.email);
    fileMenu_->addAction(actions_.closeFile);
    fileMenu_->addSeparator();
    fileMenu_->addAction(actions_.quit);
    editMenu_ = menuBar()->addMenu(text("langMenuEdit"));
    helpMenu_ = menuBar()->addMenu(text("langMenuHelp"));
}

void MainWindow::buildToolBar() {
    toolBar_ = addToolBar(QString::fromStdString(appDisplayName()));
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setIconSize(QSize(18, 18));
    // The toolbar's entry in the window's context menu is disabled, so the user cannot hide the
    // toolbar there.
    toolBar_->toggleViewAction()->setEnabled(false);
    toolBar_->addAction(actions_.toolbarOpen);
    toolBar_->addAction(actions_.toolbarSave);
    toolBar_->addAction(actions_.toolbarEmail);
}

void MainWindow::syncTitle() {
    const QString name = document_.fileName();
    setWindowTitle(name.isEmpty() ? QString::fromStdString(appDisplayName()) : name);
}

void MainWindow::syncContent() {
    const bool hasTable = document_.table().has_value();
    // The cast gives both branches a common type, which the conditional operator needs.
    QWidget* wanted = hasTable ? static_cast<QWidget*>(split_) : dropZone_;
    if (stack_->currentWidget() != wanted)
        stack_->setCurrentWidget(wanted);
    // The busy panel is a sibling of the stack and has to stay on top of whichever page is now
    // shown.
    busy_->raise();
}

void MainWindow::syncCommands() {
    // The rules for what is enabled are all in commandState(); this method only passes in three
    // facts and applies the answer. Anything that changes one of them must lead here through a
    // signal.
    const CommandState state = commandState({.hasTable = document_.table().has_value(),
                                             .hasSelection = !document_.selectedColumns().empty(),
                                             .isBusy = document_.isBusy()});
    actions_.open->setEnabled(state.openEnabled);
    actions_.toolbarOpen->setEnabled(state.openEnabled);
    for (QAction* action :
         {actions_.save, actions_.email, actions_.toolbarSave, actions_.toolbarEmail})
        action->setEnabled(state.exportEnabled);
    // In the toolbar the export commands disappear when they do not apply, while their menu items
    // stay visible and are only greyed out.
    actions_.toolbarSave->setVisible(state.exportVisible);
    actions_.toolbarEmail->setVisible(state.exportVisible);
    actions_.closeFile->setEnabled(state.closeEnabled);
}

void MainWindow::syncAlert() {
    const std::optional<QString>& message = document_.alertMessage();
    // One box at a time: a message that arrives while a box is open is left in the model, and the
    // finished handler below picks it up.
    if (!message || alert_)
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, text("langNotice"), *message,
                                QMessageBox::NoButton, this);
    // Plain text keeps markup characters in a message, such as those of a file name, from being
    // read as formatting.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* ok = box->addButton(text("langOk"), QMessageBox::RejectRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    alert_ = box;
    // However the alert ends (button, Escape, closing it), the model forgets the message and
    // the next queued one, if any, follows.
    connect(box, &QMessageBox::finished, this, [this] {
        // The order matters. The box still exists at this point, so without clearing the pointer
        // syncAlert() would return at its guard, and without dismissing first it would show the
        // same message again.
        alert_ = nullptr;
        document_.dismissAlert();
        syncAlert();
    });
    // open() returns at once, unlike exec(), so no nested event loop runs and the result comes
    // through finished.
    box->open();
}

void MainWindow::fillRecentMenu() {
    // The menu owns its items and clear() deletes them, so pointers to them must not be kept
    // across a refill.
    recentMenu_->clear();
    const QStringList files = recent_.files();
    for (const QString& path : files) {
        const QFileInfo info(path);
        // Two files of one name are told apart by their folders.
        bool sameName = false;
        for (const QString& other : files)
            sameName =
                sameName || (other != path && QFileInfo(other).fileName() == info.fileName());
        QString title = info.fileName();
        if (sameName)
            title += QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(info.absolutePath());
        // Done after the folder is appended, so an ampersand there is covered as well: "R&D.csv"
        // becomes "R&&D.csv" and is displayed as "R&D.csv".
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));  // no mnemonic from a file name
        QAction* item = recentMenu_->addAction(title);
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setData(path);
        // The path is captured by value because the loop's reference is gone by the time the item
        // is clicked.
        connect(item, &QAction::triggered, this, [this, path] { document_.open(path); });
    }
    if (!files.isEmpty()) {
        recentMenu_->addSeparator();
        QAction* clear = recentMenu_->addAction(text("langClearRecent"));
        connect(clear, &QAction::triggered, this, [this] {
            recent_.clear();
            fillRecentMenu();
        });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::syncStatus() {
    status_->setMessage(document_.statusMessage().value_or(QString()));
    // The link depends on the status file and not on the message, so a status without a file shows
    // no link.
    revealLink_->setVisible(!document_.statusFile().isEmpty());
}

void MainWindow::setDropTargeted(bool targeted) {
    // Over the drop zone, the zone itself lights up; over an open table, the whole content
    // shows that a drop opens the file instead.
    const bool hasTable = document_.table().has_value();
    // The two conditions exclude each other, so at most one highlight is on, and false turns both
    // off.
    dropZone_->setTargeted(targeted && !hasTable);
    dropOverlay_->setVisible(targeted && hasTable);
    if (dropOverlay_->isVisible())
        dropOverlay_->raise();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting here is what makes Qt send the move and drop events that follow; an ignored drag
    // also lights nothing up.
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        setDropTargeted(true);
    } else {
        event->ignore();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    // The highlight was set on entering, so only the answer to the drag source is repeated here.
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropTargeted(false);
    event->accept();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // A drop ends the drag without a leave event, so the highlight is cleared here, before the
    // early return.
    setDropTargeted(false);
    const std::optional<QString> file = droppedFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A path from a drop takes the same route as one from the recent menu, and the window changes
    // only through the model's signals.
    document_.open(*file);
}

}  // namespace sw::ui
