/*
 * Assembles the main editor window from the core inside a scroll area. A side column holds
 * buttons, toggles and colour options. A centre column holds the page canvas, the command and help
 * lists sharing one place, the page scroll bar, two path labels and the LED preview. The
 * constructor wires the canvas, history, find dialog, file watcher and command list so that edits,
 * scrolls and changes on disk refresh the canvas, the preview and the enabled state of the side
 * controls. Page operations become single undo steps by saving the text file's bytes before them
 * and recording the change after.
 */
#include "editor_window.h"

#include "graphics/page_geometry.h"
#include "lumo/core/choose_file.h"
#include "lumo/core/page_file_check.h"
#include "lumo/core/page_operations.h"
#include "lumo/core/text_file_name.h"
#include "block_dialog.h"
#include "clickable_widget.h"
#include "command_list_widget.h"
#include "display_select_dialog.h"
#include "find_dialog.h"
#include "graphics_window.h"
#include "lumo_desktop.h"
#include "page_canvas_widget.h"
#include "page_preview_widget.h"
#include "player_window.h"
#include "popup_list_widget.h"
#include "schedule_grid_widget.h"
#include "text_page_history.h"
#include "platform/widgets/about_box.h"
#include "platform/widgets/folder_title.h"
#include "platform/widgets/window_placement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// The keys of the side controls, by their object names.
struct ControlKey {
    const char* name;
    QKeySequence keys;
};

// Each name here must match an object name set in buildSideColumn or buildCentreColumn.
const ControlKey controlKeys[] = {
    {"displayLabel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    {"infoButton", QKeySequence(Qt::CTRL | Qt::Key_I)},
    {"helpListButton", QKeySequence(Qt::CTRL | Qt::Key_L)},
    {"helpModeButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
    {"deletePageButton", QKeySequence(Qt::CTRL | Qt::Key_D)},
    {"deleteCommandPageButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
    {"insertPageButton", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {"erasePageButton", QKeySequence(Qt::CTRL | Qt::Key_E)},
    {"copyBlockButton", QKeySequence(Qt::CTRL | Qt::Key_B)},
    {"deleteBlockButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)},
    {"goToPageButton", QKeySequence(Qt::CTRL | Qt::Key_G)},
    {"makeTextFileButton", QKeySequence(Qt::CTRL | Qt::Key_M)},
    {"printButton", QKeySequence(Qt::CTRL | Qt::Key_P)},
    {"centreModeButton", QKeySequence(Qt::CTRL | Qt::Key_J)},
    {"languageButton", QKeySequence(Qt::CTRL | Qt::Key_K)},
    {"timerButton", QKeySequence(Qt::CTRL | Qt::Key_T)},
    {"playButton", QKeySequence(Qt::Key_F5)},
    {"graphicsButton", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)},
    {"ledPreviewButton", QKeySequence(Qt::Key_F6)},
    {"exitButton", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    {"redOption", QKeySequence(Qt::CTRL | Qt::Key_1)},
    {"greenOption", QKeySequence(Qt::CTRL | Qt::Key_2)},
    {"yellowOption", QKeySequence(Qt::CTRL | Qt::Key_3)},
    {"textPathLabel", QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"schedPathLabel", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
};

// What a side control does, as the keys list names it.
QString controlAction(const QWidget& control)
{
    // A button is listed under its caption at call time, so each toggle appears under its off
    // caption. The three labels have fixed texts, and any other non-button gets the schedule text.
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (control.objectName() == "displayLabel") return EditorWindow::tr("Display Select");
    if (control.objectName() == "textPathLabel") return EditorWindow::tr("Choose the text page file");
    return EditorWindow::tr("Choose the schedule file");
}

}  // namespace

EditorWindow::EditorWindow(EditorCore& core, QWidget* parent) : QMainWindow(parent), core_(core)
{
    setObjectName("lumoMain");
    content_ = new QWidget(this);
    auto* columns = new QHBoxLayout(content_);
    sideLayout_ = new QVBoxLayout;
    centreLayout_ = new QVBoxLayout;
    columns->addLayout(sideLayout_);
    columns->addLayout(centreLayout_);
    // On a screen smaller than the window's content, the content scrolls.
    auto* scrolled = new QScrollArea(this);
    scrolled->setObjectName("contentScrollArea");
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(content_);
    setCentralWidget(scrolled);
    history_ = new TextPageHistory(core_, this);
    // The centre column comes first: buildSideColumn connects to helpList_, which is made here,
    // and connectPageOperations looks up the buttons that buildSideColumn makes.
    buildCentreColumn();
    buildSideColumn();
    connectPageOperations();
    findDialog_ = new FindDialog(core_, *history_, this);
    connect(findDialog_, &FindDialog::pageWanted, this, [this](int page) {
        // Found pages are shown only while idle. The scroll bar value is the page minus one (page
        // 1 is value 0), and its valueChanged scrolls the canvas.
        if (core_.canvas.state() == CanvasState::idle) pageScrollBar_->setValue(page - 1);
    });
    connect(canvas_, &PageCanvasWidget::stateChanged, history_, &TextPageHistory::followEditing);
    connect(canvas_, &PageCanvasWidget::workingCopyEdited, history_, &TextPageHistory::recordEdit);
    connect(canvas_, &PageCanvasWidget::pagesScrolled, this,
            [this] { pageScrollBar_->setValue(core_.canvas.view.firstPage - 1); });
    connect(history_, &TextPageHistory::pagesChanged, canvas_, qOverload<>(&QWidget::update));
    connect(history_, &TextPageHistory::stepsDropped, this,
            [this](const QString& why) { statusBar()->showMessage(why); });
    // The preview follows each change that can alter the visible pages: state changes, scrolls,
    // edits, history steps and moves of the bar.
    for (auto changed : {&PageCanvasWidget::stateChanged, &PageCanvasWidget::pagesScrolled})
        connect(canvas_, changed, pagePreview_, &PagePreviewWidget::refresh);
    connect(canvas_, &PageCanvasWidget::workingCopyEdited, pagePreview_, &PagePreviewWidget::refresh);
    connect(history_, &TextPageHistory::pagesChanged, pagePreview_, &PagePreviewWidget::refresh);
    connect(pageScrollBar_, &QScrollBar::valueChanged, pagePreview_, &PagePreviewWidget::refresh);
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &EditorWindow::refreshFromDisk);
    // Folders are watched as well as files, so a file that is created or replaced later is still
    // noticed.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &EditorWindow::refreshFromDisk);
    connect(canvas_, &PageCanvasWidget::stateChanged, this, &EditorWindow::updateSideControls);
    connect(canvas_, &PageCanvasWidget::stateChanged, commandList_, &CommandListWidget::followCanvas);
    connect(commandList_, &CommandListWidget::editingChanged, this, [this] {
        canvas_->update();
        updateSideControls();
    });
    // After a cancelled value dialog, the focus goes to the page scroll bar.
    connect(commandList_, &CommandListWidget::valueDialogCancelled, pageScrollBar_,
            [this] { pageScrollBar_->setFocus(); });
    // F1 and the context menu of the window's background: About lumo. A
    // right click on the canvas stays a click on the page.
    addAboutAction(*this, kLumoDesktop);
    // The key actions come after all controls exist, because they find the controls by name.
    buildKeyActions();
    canvas_->setContextMenuPolicy(Qt::PreventContextMenu);
    // showDisplay sets the bar's range, fills the lists and sets the path labels before the canvas
    // lays out and the watcher starts.
    showDisplay();
    canvas_->relayout();
    watchFiles();
}

void EditorWindow::buildSideColumn()
{
    displayLabel_ = new ClickableLabel(this);
    displayLabel_->setObjectName("displayLabel");
    colourLabel_ = new QLabel(this);
    colourLabel_->setObjectName("colourLabel");
    sideLayout_->addWidget(displayLabel_);
    sideLayout_->addWidget(colourLabel_);
    // As a side control, the display label is disabled while a page is edited or a panel is open.
    sideControls_.push_back(displayLabel_);
    displaySelect_ = new DisplaySelectDialog(core_, this);
    connect(displayLabel_, &ClickableLabel::clicked, displaySelect_, &DisplaySelectDialog::openWindow);
    connect(displaySelect_, &QDialog::accepted, this, &EditorWindow::applyDisplaySelect);

    connect(addButton(tr("Info"), "infoButton"), &QPushButton::clicked, this,
            [this] { core_.dialogs.titledMessageBox(infoBoxText(core_.settings), "INFO BOX"); });
    connect(addButton(QStringLiteral("?"), "helpListButton"), &QPushButton::clicked, helpList_, &PopupList::popUp);
    EditorFlags& flags = core_.canvas.flags;
    // Help mode is a side control, so it can't be switched while editing; toggles made with false
    // below stay usable and never take the focus.
    addToggle("helpModeButton", flags.helpMode, tr("Help Off"), tr("Help On"), true);
    for (auto [caption, name] : {std::pair{QT_TR_NOOP("Delete Page"), "deletePageButton"},
                                 {QT_TR_NOOP("Del Co. Page"), "deleteCommandPageButton"},
                                 {QT_TR_NOOP("Insert Page"), "insertPageButton"},
                                 {QT_TR_NOOP("Erase Page"), "erasePageButton"},
                                 {QT_TR_NOOP("Copy Block"), "copyBlockButton"},
                                 {QT_TR_NOOP("Delete Block"), "deleteBlockButton"},
                                 {QT_TR_NOOP("Go to page #"), "goToPageButton"},
                                 {QT_TR_NOOP("Make text file"), "makeTextFileButton"},
                                 {QT_TR_NOOP("Print"), "printButton"}})
        addButton(tr(caption), name);
    // The editing switches stay usable while a page is edited.
    addToggle("centreModeButton", flags.centreMode, tr("Normal"), tr("Center"), false);
    addToggle("languageButton", flags.greekMode, tr("English"), tr("Greek"), false);
    addButton(tr("Timer"), "timerButton");
    // Play stays usable while a page is edited: the pages play as they are saved.
    connect(addButton(tr("Play"), "playButton", false), &QPushButton::clicked, this, [this] {
        // Only one player window is kept: any earlier one named playerWindow is deleted before a
        // new one opens at the current page.
        delete findChild<PlayerWindow*>("playerWindow");
        (new PlayerWindow(core_, currentPage(core_), this))->show();
    });
    connect(addButton(tr("Graphics"), "graphicsButton"), &QPushButton::clicked, this, &EditorWindow::showGraphics);
    QPushButton* ledButton = addButton(tr("LED Off"), "ledPreviewButton", false);
    connect(ledButton, &QPushButton::clicked, this, [this, ledButton] {
        // The preview widget is visible only while the canvas shows LED preview; it is refreshed
        // as it appears, and the focus returns to the canvas.
        canvas_->setLedPreview(!canvas_->ledPreview());
        ledButton->setText(canvas_->ledPreview() ? tr("LED On") : tr("LED Off"));
        pagePreview_->setVisible(canvas_->ledPreview());
        pagePreview_->refresh();
        canvas_->setFocus();
    });
    connect(addButton(tr("EXIT"), "exitButton"), &QPushButton::clicked, this, &EditorWindow::exitEditor);

    auto* options = new QHBoxLayout;
    const char* optionCaptions[3] = {"R", "G", "Y"};
    const char* optionNames[3] = {"redOption", "greenOption", "yellowOption"};
    for (int i = 0; i < 3; ++i) {
        // Options 0, 1 and 2 set the current colour to 1, 2 and 3 (R, G, Y); they take no focus,
        // so typing keys stay with the canvas.
        colourOptions_[i] = new QRadioButton(optionCaptions[i], this);
        colourOptions_[i]->setObjectName(optionNames[i]);
        colourOptions_[i]->setFocusPolicy(Qt::NoFocus);
        options->addWidget(colourOptions_[i]);
        connect(colourOptions_[i], &QRadioButton::clicked, this, [this, i] {
            core_.canvas.flags.currentColour = static_cast<int16_t>(i + 1);
            canvas_->setFocus();
        });
    }
    sideLayout_->addLayout(options);
    sideLayout_->addStretch();
}

void EditorWindow::buildCentreColumn()
{
    auto* canvasRow = new QHBoxLayout;
    canvas_ = new PageCanvasWidget(core_, this);
    canvas_->setObjectName("canvas");
    canvasRow->addWidget(canvas_);
    // The two lists take turns in one place beside the canvas, which keeps
    // the room of the wider one: showing a list moves nothing.
    auto* listPlace = new QGridLayout;
    commandList_ = new CommandListWidget(core_, this);
    commandList_->setObjectName("commandList");
    helpList_ = new PopupList(this);
    helpList_->setObjectName("helpList");
    // The command list and help list share cell 0,0 of one grid.
    for (QListWidget* list : {static_cast<QListWidget*>(commandList_), static_cast<QListWidget*>(helpList_)}) {
        QSizePolicy policy = list->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        list->setSizePolicy(policy);
        list->hide();
        listPlace->addWidget(list, 0, 0, Qt::AlignLeft);
    }
    canvasRow->addLayout(listPlace);
    centreLayout_->addLayout(canvasRow);

    pageScrollBar_ = new QScrollBar(Qt::Horizontal, this);
    pageScrollBar_->setObjectName("pageScrollBar");
    pageScrollBar_->setSingleStep(1);
    // An arrow step moves one page, and a page step moves ten.
    pageScrollBar_->setPageStep(10);
    centreLayout_->addWidget(pageScrollBar_);
    // As a side control, the bar works only while the canvas is idle.
    sideControls_.push_back(pageScrollBar_);
    connect(pageScrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        // The value is the zero-based index of the first page shown; scrollTo moves the core's
        // view, then the widget repaints.
        core_.canvas.scrollTo(value);
        canvas_->update();
    });

    textPathLabel_ = addPathLabel("textPathLabel");
    schedulePathLabel_ = addPathLabel("schedPathLabel");
    connect(textPathLabel_, &ClickableLabel::clicked, this, &EditorWindow::chooseTextFile);
    connect(schedulePathLabel_, &ClickableLabel::clicked, this, &EditorWindow::chooseScheduleFile);
    pagePreview_ = new PagePreviewWidget(core_, this);
    pagePreview_->setObjectName("pagePreview");
    pagePreview_->hide();  // shown with the LED preview
    centreLayout_->addWidget(pagePreview_);
    centreLayout_->addStretch();
}

void EditorWindow::addToggle(const char* name, bool& flag, const QString& offCaption, const QString& onCaption,
                             bool sideControl)
{
    QPushButton* button = addButton(offCaption, name, sideControl);
    // The flag is captured by reference, so it must outlive the button; here the flags live in the
    // core. If the flag starts false, the button shows offCaption, and a click makes it true and
    // shows onCaption.
    connect(button, &QPushButton::clicked, this, [this, button, &flag, offCaption, onCaption] {
        flag = !flag;
        button->setText(flag ? onCaption : offCaption);
        canvas_->setFocus();
    });
}

QPushButton* EditorWindow::addButton(const QString& caption, const char* name, bool sideControl)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    sideLayout_->addWidget(button);
    // Side controls are enabled only while idle; other buttons never take the focus, so clicking
    // them leaves the canvas focused.
    if (sideControl)
        sideControls_.push_back(button);
    else
        button->setFocusPolicy(Qt::NoFocus);  // the focus stays on the canvas
    return button;
}

ClickableLabel* EditorWindow::addPathLabel(const char* name)
{
    auto* label = new ClickableLabel(this);
    label->setObjectName(name);
    centreLayout_->addWidget(label);
    sideControls_.push_back(label);
    return label;
}

void EditorWindow::showDisplay()
{
    const EditorSettings& settings = core_.settings;
    const QString caption = qText(displayCaption(settings));
    // The window title combines the display caption with the program name and the config folder.
    setWindowTitle(folderTitle(caption + QString::fromUtf8(" \u2014 lumo"), settings.configFolder));
    displayLabel_->setText(caption);
    const bool colour = settings.colour != 0;
    colourLabel_->setText(colour ? tr("COLOR") : tr("MONO"));
    // Mono disables the R/G/Y options. Colour checks R and resets the current colour to 1 each
    // time the display is shown.
    for (QRadioButton* option : colourOptions_) option->setEnabled(colour);
    if (colour) {
        colourOptions_[0]->setChecked(true);
        core_.canvas.flags.currentColour = 1;
    }
    fillList(*commandList_, core_.commandList);
    fillList(*helpList_, core_.helpList);
    textPathLabel_->setText(qText(settings.textPath));
    schedulePathLabel_->setText(qText(settings.schedulePath));
    // For example, maxPages 100 gives range 0 to 99, and value v shows page v+1.
    pageScrollBar_->setRange(0, settings.maxPages - 1);
}

void EditorWindow::applyDisplaySelect()
{
    // The lists are reloaded before showDisplay refills the two list widgets from them.
    reloadLists(core_);
    showDisplay();
    canvas_->relayout();
    raise();
    activateWindow();
}

void EditorWindow::updateSideControls()
{
    const bool idle = core_.canvas.state() == CanvasState::idle;
    // Editing a page disables every side control; returning to idle enables them all.
    for (QWidget* control : sideControls_) control->setEnabled(idle);
}

void EditorWindow::chooseTextFile()
{
    const std::string chosen = chooseFile(FileKind::text, core_.dialogs);
    if (chosen.empty()) return;
    // The chosen path is checked against the config folder; if there is a refusal, it is shown and
    // nothing changes.
    const TextFileName name = textFileName(chosen, core_.settings.configFolder);
    if (!name.refusal.empty()) {
        core_.host.messageBox(name.refusal);
        return;
    }
    core_.settings.textPath = name.path;
    // The new file is checked against the page geometry of the current settings before the pages
    // are redrawn from it.
    checkPageFile(name.path, pageGeometry(core_.settings), core_.host);
    core_.canvas.redrawPages();
    canvas_->update();
    textPathLabel_->setText(qText(name.path));
    history_->fileSteps().clear();  // its steps belong to the other file
    watchFiles();
}

void EditorWindow::chooseScheduleFile()
{
    const std::string chosen = chooseFile(FileKind::schedule, core_.dialogs);
    if (chosen.empty()) return;
    core_.settings.schedulePath = chosen;
    schedulePathLabel_->setText(qText(chosen));
    watchFiles();
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    const PageEditor& canvas = core_.canvas;
    // Closing asks only while a page is being edited, and the warning names page firstPage +
    // currentSlot (first page 5, slot 2 gives page 7). Cancelling the warning keeps the window
    // open.
    if (canvas.state() == CanvasState::editing &&
        !core_.dialogs.okCancelWarning(unsavedPageWarning(canvas.view.firstPage + canvas.edit.currentSlot),
                                       displayLabel_->text().toStdString())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void EditorWindow::exitEditor()
{
    // The config is written before close is called, so it is saved even if the close is then
    // refused.
    writeEditorConfig(core_.settings);
    close();
}

void EditorWindow::connectPageOperations()
{
    // The panels are children of content_, so panelCorner gives their position in content_
    // coordinates.
    blockDialog_ = new BlockDialog(core_, content_);
    scheduleGrid_ = new ScheduleGridWidget(core_, content_);
    // Makes a click handler that runs the core operation as one history step named what, then
    // repaints.
    auto onPages = [this](void (*operation)(EditorCore&), const QString& what) {
        return [this, operation, what] {
            runAsOneStep(what, [this, operation] { operation(core_); });
            canvas_->update();
        };
    };
    auto onBlock = [this](BlockOperation operation) {
        return [this, operation] {
            setPanelOpen(true);
            // The file's bytes are kept until the panel closes, so the whole block operation
            // becomes a single history step.
            fileBeforePanel_ = textFileBytes(core_.settings.textPath);
            blockDialog_->openFor(operation, panelCorner());
        };
    };
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"deletePageButton", onPages(deletePage, tr("Delete Page"))},
        {"deleteCommandPageButton", onPages(deleteCommandPage, tr("Del Co. Page"))},
        {"erasePageButton", onPages(erasePage, tr("Erase Page"))},
        {"insertPageButton", onPages(insertPage, tr("Insert Page"))},
        {"goToPageButton",
         [this] {
             goToPage(core_);
             pageScrollBar_->setValue(core_.canvas.view.firstPage - 1);
             canvas_->update();
         }},
        {"makeTextFileButton",
         [this] {
             const std::string before = core_.settings.textPath;
             makeTextFile(core_);
             textPathLabel_->setText(qText(core_.settings.textPath));
             canvas_->update();
             // History is cleared only if makeTextFile switched to a different file; the same path
             // keeps its steps.
             if (core_.settings.textPath != before) history_->fileSteps().clear();
             watchFiles();
         }},
        {"copyBlockButton", onBlock(BlockOperation::copy)},
        {"deleteBlockButton", onBlock(BlockOperation::erase)},
        {"printButton", onBlock(BlockOperation::print)},
        {"timerButton",
         [this] {
             setPanelOpen(true);
             scheduleGrid_->openPanel(panelCorner());
         }},
    };
    for (const auto& [name, action] : actions)
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, action);
    connect(blockDialog_, &BlockDialog::closed, this, [this] {
        // fileBeforePanel_ was saved when the panel opened, so every change made through the panel
        // is recorded here as one step.
        history_->recordFileChange(fileBeforePanel_, tr("Block"));
        pagePreview_->refresh();
        setPanelOpen(false);
        core_.canvas.redrawPages();
        canvas_->update();
    });
    // Closing the schedule panel records no history step.
    connect(scheduleGrid_, &ScheduleGridWidget::closed, this, [this] { setPanelOpen(false); });
    connect(scheduleGrid_, &ScheduleGridWidget::schedulePathChanged, this,
            [this] { schedulePathLabel_->setText(qText(core_.settings.schedulePath)); });
}

void EditorWindow::setPanelOpen(bool open)
{
    // Opening a panel also disables the canvas, which updateSideControls does not. Closing it
    // enables the canvas and every side control again.
    canvas_->setEnabled(!open);
    for (QWidget* control : sideControls_) control->setEnabled(!open);
}

QPoint EditorWindow::panelCorner() const
{
    // Eight pixels in from the canvas's top-left corner, mapped into content_.
    return canvas_->mapTo(content_, QPoint(8, 8));
}

void EditorWindow::showGraphics()
{
    // The graphics window is made once and reused; if opening fails, nothing is shown and the next
    // click tries again.
    if (!graphicsWindow_) {
        const EditorSettings& settings = core_.settings;
        graphicsWindow_ = GraphicsWindow::open(settings.graphicPath,
                                               geometryOfDisplaySize(settings.pixelWidth, settings.pixelHeight), this);
        if (!graphicsWindow_) return;
        connect(graphicsWindow_, &GraphicsWindow::saved, canvas_, qOverload<>(&QWidget::update));
        // It is deleted later when this window is destroyed.
        connect(this, &QObject::destroyed, graphicsWindow_, &QObject::deleteLater);
    }
    graphicsWindow_->show();
    graphicsWindow_->raise();
    graphicsWindow_->activateWindow();
}

void EditorWindow::runAsOneStep(const QString& what, const std::function<void()>& operation)
{
    // The bytes are saved, the operation runs, and the before state and its name are recorded as
    // one undo step.
    const std::optional<std::string> before = textFileBytes(core_.settings.textPath);
    operation();
    history_->recordFileChange(before, what);
    pagePreview_->refresh();
}

void EditorWindow::refreshFromDisk()
{
    // Watching is renewed first, since a removed or renamed file drops out of the watcher;
    // watchFiles adds it back if it exists again.
    watchFiles();
    scheduleGrid_->refreshFromDisk();
    PageEditor& canvas = core_.canvas;
    // Pages are redrawn only when idle and only if the file changed since it was read, so a page
    // being edited is left alone.
    if (canvas.state() != CanvasState::idle || !canvas.fileChangedSinceRead()) return;
    canvas.redrawPages();
    canvas_->update();
    pagePreview_->refresh();
}

QStringList EditorWindow::watchedFiles() const
{
    return watcher_->files() + watcher_->directories();
}

void EditorWindow::watchFiles()
{
    QStringList paths;
    // For each non-empty path, the file is watched if it exists and its folder is watched if that
    // exists.
    for (const std::string& path : {core_.settings.textPath, core_.settings.schedulePath}) {
        const QFileInfo file(qText(path));
        if (path.empty()) continue;
        if (file.exists()) paths << file.absoluteFilePath();
        if (file.absoluteDir().exists()) paths << file.absolutePath();
    }
    // When the text and schedule files share a folder, the folder is listed only once.
    paths.removeDuplicates();
    // Only paths that differ are removed or added, so a path kept across calls stays watched
    // without a gap.
    for (const QString& path : watchedFiles())
        if (!paths.contains(path)) watcher_->removePath(path);
    for (const QString& path : paths)
        if (!watchedFiles().contains(path)) watcher_->addPath(path);
}

void EditorWindow::buildKeyActions()
{
    // Actions on the central widget use the default window shortcut context, so their keys work
    // anywhere in the window.
    auto add = [this](QAction* action, const char* name, const QList<QKeySequence>& keys) {
        action->setObjectName(name);
        action->setShortcuts(keys);
        centralWidget()->addAction(action);  // not in the window's context menu
        return action;
    };
    add(history_->createUndoAction(this), "undoAction", QKeySequence::keyBindings(QKeySequence::Undo));
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    add(history_->createRedoAction(this), "redoAction",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(add(new QAction(tr("Cut"), this), "cutAction", {QKeySequence::Cut}), &QAction::triggered, canvas_,
            &PageCanvasWidget::cut);
    connect(add(new QAction(tr("Copy"), this), "copyAction", {QKeySequence::Copy}), &QAction::triggered, canvas_,
            &PageCanvasWidget::copy);
    connect(add(new QAction(tr("Paste"), this), "pasteAction", {QKeySequence::Paste}), &QAction::triggered, canvas_,
            &PageCanvasWidget::paste);
    connect(add(new QAction(tr("Find"), this), "findAction", {QKeySequence::Find}), &QAction::triggered, this,
            [this] { findDialog_->openFor(false); });
    connect(add(new QAction(tr("Find Next"), this), "findNextAction", {QKeySequence(Qt::Key_F3)}),
            &QAction::triggered, findDialog_, &FindDialog::findNext);
    connect(add(new QAction(tr("Replace"), this), "replaceAction", {QKeySequence(Qt::CTRL | Qt::Key_H)}),
            &QAction::triggered, this, [this] { findDialog_->openFor(true); });
    for (const ControlKey& key : controlKeys) {
        QWidget* control = findChild<QWidget*>(key.name);
        auto* action = new QAction(controlAction(*control), this);
        // Action names add Key to the control's name; for example, playButton gives playButtonKey.
        add(action, (std::string(key.name) + "Key").c_str(), {key.keys});
        control->setToolTip(controlAction(*control) + " (" + key.keys.toString(QKeySequence::NativeText) + ")");
        connect(action, &QAction::triggered, control, [control] {
            // A disabled control ignores its key, so shortcuts follow the same editing and panel
            // rules as clicks.
            if (!control->isEnabled()) return;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->click();
            else
                emit static_cast<ClickableLabel*>(control)->clicked();
        });
    }
    auto* keys = new QAction(tr("Keys of lumo"), this);
    keys->setObjectName("keysAction");
    keys->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(keys, &QAction::triggered, this, &EditorWindow::showKeys);
    addAction(keys);  // beside "About lumo" in the window's context menu
}

void EditorWindow::showKeys()
{
    QDialog dialog(this);
    dialog.setObjectName("keysDialog");
    dialog.setWindowTitle(tr("Keys of lumo"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(&dialog);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Keys"), tr("What they do")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    auto addRow = [table](const QString& keys, const QString& what) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(keys));
        table->setItem(row, 1, new QTableWidgetItem(what));
    };
    // These fixed rows describe canvas keys that have no action; the rows after them come from the
    // central widget's actions.
    addRow(tr("Tab"), tr("Go to the pages (the canvas) and on to the side buttons"));
    addRow(tr("Enter, F2"), tr("Edit the page of the top slot; while editing, write the page"));
    addRow(tr("Escape"), tr("Leave the page as last written"));
    addRow(tr("Arrows, Home, End"), tr("Move the cursor; idle, scroll the pages"));
    addRow(tr("Page Up, Page Down"), tr("Write the page and edit the page before or after it; idle, scroll"));
    addRow(tr("Shift+Arrows"), tr("Select cells for Cut and Copy"));
    addRow(tr("Insert, Delete"), tr("Shift the field's characters right or left from the cursor"));
    for (QAction* action : centralWidget()->actions())
        addRow(action->shortcut().toString(QKeySequence::NativeText), action->text().remove('&'));
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(560, 520);
    // The dialog is modal and lives on the stack, so it is destroyed when exec returns.
    dialog.exec();
}

void EditorWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    const QScreen* shownOn = screen();
    // A size given before it shows (the one remembered for the folder) stays.
    if (!shownOn || event->spontaneous() || testAttribute(Qt::WA_Resized)) return;
    // frame is the extra width and height that the window decorations add around the client area.
    const QSize frame = frameGeometry().size() - geometry().size();
    // The content's preferred size, clipped to the screen's available area minus the frame;
    // content larger than that scrolls in the scroll area.
    resize(content_->sizeHint().boundedTo(shownOn->availableGeometry().size() - frame));
    move(keptWithin(QRect(pos(), size() + frame), shownOn->availableGeometry()).topLeft());  // grown: still on the screen
}
