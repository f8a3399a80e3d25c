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
#include "graphics_window.h"
#include "lumo_desktop.h"
#include "page_canvas_widget.h"
#include "player_window.h"
#include "popup_list_widget.h"
#include "schedule_grid_widget.h"
#include "platform/widgets/about_box.h"
#include "platform/widgets/folder_title.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

EditorWindow::EditorWindow(EditorCore& core, QWidget* parent) : QMainWindow(parent), core_(core)
{
    setObjectName("lumoMain");
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    sideLayout_ = new QVBoxLayout;
    centreLayout_ = new QVBoxLayout;
    columns->addLayout(sideLayout_);
    columns->addLayout(centreLayout_);
    setCentralWidget(central);
    buildCentreColumn();
    buildSideColumn();
    connectPageOperations();
    connect(canvas_, &PageCanvasWidget::stateChanged, this, &EditorWindow::updateSideControls);
    connect(canvas_, &PageCanvasWidget::stateChanged, commandList_, &CommandListWidget::followCanvas);
    connect(commandList_, &CommandListWidget::editingChanged, this, [this] {
        canvas_->update();
        updateSideControls();
    });
    connect(commandList_, &CommandListWidget::valueDialogCancelled, pageScrollBar_,
            [this] { pageScrollBar_->setFocus(); });
    // F1 and the context menu of the window's background: About lumo. A
    // right click on the canvas stays a click on the page.
    addAboutAction(*this, kLumoDesktop);
    canvas_->setContextMenuPolicy(Qt::PreventContextMenu);
    showDisplay();
    canvas_->relayout();
}

void EditorWindow::buildSideColumn()
{
    displayLabel_ = new ClickableLabel(this);
    displayLabel_->setObjectName("displayLabel");
    colourLabel_ = new QLabel(this);
    colourLabel_->setObjectName("colourLabel");
    sideLayout_->addWidget(displayLabel_);
    sideLayout_->addWidget(colourLabel_);
    sideControls_.push_back(displayLabel_);
    displaySelect_ = new DisplaySelectDialog(core_, this);
    connect(displayLabel_, &ClickableLabel::clicked, displaySelect_, &DisplaySelectDialog::openWindow);
    connect(displaySelect_, &QDialog::accepted, this, &EditorWindow::applyDisplaySelect);

    connect(addButton("Info", "infoButton"), &QPushButton::clicked, this,
            [this] { core_.dialogs.titledMessageBox(infoBoxText(core_.settings), "INFO BOX"); });
    connect(addButton("?", "helpListButton"), &QPushButton::clicked, helpList_, &PopupList::popUp);
    EditorFlags& flags = core_.canvas.flags;
    addToggle("helpModeButton", flags.helpMode, "Help Off", "Help On", true);
    for (auto [caption, name] : {std::pair{"Delete Page", "deletePageButton"},
                                 {"Del Co. Page", "deleteCommandPageButton"},
                                 {"Insert Page", "insertPageButton"},
                                 {"Erase Page", "erasePageButton"},
                                 {"Copy Block", "copyBlockButton"},
                                 {"Delete Block", "deleteBlockButton"},
                                 {"Go to page #", "goToPageButton"},
                                 {"Make text file", "makeTextFileButton"},
                                 {"Print", "printButton"}})
        addButton(caption, name);
    // The editing switches stay usable while a page is edited.
    addToggle("centreModeButton", flags.centreMode, "Normal", "Center", false);
    addToggle("languageButton", flags.greekMode, "English", "Greek", false);
    addButton("Timer", "timerButton");
    // Play stays usable while a page is edited: the pages play as they are saved.
    connect(addButton("Play", "playButton", false), &QPushButton::clicked, this, [this] {
        delete findChild<PlayerWindow*>("playerWindow");
        (new PlayerWindow(core_, currentPage(core_), this))->show();
    });
    connect(addButton("Graphics", "graphicsButton"), &QPushButton::clicked, this, &EditorWindow::showGraphics);
    QPushButton* ledButton = addButton("LED Off", "ledPreviewButton", false);
    connect(ledButton, &QPushButton::clicked, this, [this, ledButton] {
        canvas_->setLedPreview(!canvas_->ledPreview());
        ledButton->setText(canvas_->ledPreview() ? "LED On" : "LED Off");
        canvas_->setFocus();
    });
    connect(addButton("EXIT", "exitButton"), &QPushButton::clicked, this, &EditorWindow::exitEditor);

    auto* options = new QHBoxLayout;
    const char* optionCaptions[3] = {"R", "G", "Y"};
    const char* optionNames[3] = {"redOption", "greenOption", "yellowOption"};
    for (int i = 0; i < 3; ++i) {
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
    pageScrollBar_->setPageStep(10);
    centreLayout_->addWidget(pageScrollBar_);
    sideControls_.push_back(pageScrollBar_);
    connect(pageScrollBar_, &QScrollBar::valueChanged, this, [this](int value) {
        core_.canvas.scrollTo(value);
        canvas_->update();
    });

    textPathLabel_ = addPathLabel("textPathLabel");
    schedulePathLabel_ = addPathLabel("schedPathLabel");
    connect(textPathLabel_, &ClickableLabel::clicked, this, &EditorWindow::chooseTextFile);
    connect(schedulePathLabel_, &ClickableLabel::clicked, this, &EditorWindow::chooseScheduleFile);
    centreLayout_->addStretch();
}

void EditorWindow::addToggle(const char* name, bool& flag, const char* offCaption, const char* onCaption,
                             bool sideControl)
{
    QPushButton* button = addButton(offCaption, name, sideControl);
    connect(button, &QPushButton::clicked, this, [this, button, &flag, offCaption, onCaption] {
        flag = !flag;
        button->setText(flag ? onCaption : offCaption);
        canvas_->setFocus();
    });
}

QPushButton* EditorWindow::addButton(const char* caption, const char* name, bool sideControl)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    sideLayout_->addWidget(button);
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
    setWindowTitle(folderTitle(caption + QString::fromUtf8(" \u2014 lumo"), settings.configFolder));
    displayLabel_->setText(caption);
    const bool colour = settings.colour != 0;
    colourLabel_->setText(colour ? "COLOR" : "MONO");
    for (QRadioButton* option : colourOptions_) option->setEnabled(colour);
    if (colour) {
        colourOptions_[0]->setChecked(true);
        core_.canvas.flags.currentColour = 1;
    }
    fillList(*commandList_, core_.commandList);
    fillList(*helpList_, core_.helpList);
    textPathLabel_->setText(qText(settings.textPath));
    schedulePathLabel_->setText(qText(settings.schedulePath));
    pageScrollBar_->setRange(0, settings.maxPages - 1);
}

void EditorWindow::applyDisplaySelect()
{
    reloadLists(core_);
    showDisplay();
    canvas_->relayout();
    raise();
    activateWindow();
}

void EditorWindow::updateSideControls()
{
    const bool idle = core_.canvas.state() == CanvasState::idle;
    for (QWidget* control : sideControls_) control->setEnabled(idle);
}

void EditorWindow::chooseTextFile()
{
    const std::string chosen = chooseFile(FileKind::text, core_.dialogs);
    if (chosen.empty()) return;
    const TextFileName name = textFileName(chosen, core_.settings.configFolder);
    if (!name.refusal.empty()) {
        core_.host.messageBox(name.refusal);
        return;
    }
    core_.settings.textPath = name.path;
    checkPageFile(name.path, pageGeometry(core_.settings), core_.host);
    core_.canvas.redrawPages();
    canvas_->update();
    textPathLabel_->setText(qText(name.path));
}

void EditorWindow::chooseScheduleFile()
{
    const std::string chosen = chooseFile(FileKind::schedule, core_.dialogs);
    if (chosen.empty()) return;
    core_.settings.schedulePath = chosen;
    schedulePathLabel_->setText(qText(chosen));
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    const PageEditor& canvas = core_.canvas;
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
    writeEditorConfig(core_.settings);
    close();
}

void EditorWindow::connectPageOperations()
{
    blockDialog_ = new BlockDialog(core_, centralWidget());
    scheduleGrid_ = new ScheduleGridWidget(core_, centralWidget());
    auto onPages = [this](void (*operation)(EditorCore&)) {
        return [this, operation] {
            operation(core_);
            canvas_->update();
        };
    };
    auto onBlock = [this](BlockOperation operation) {
        return [this, operation] {
            setPanelOpen(true);
            blockDialog_->openFor(operation, panelCorner());
        };
    };
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"deletePageButton", onPages(deletePage)},
        {"deleteCommandPageButton", onPages(deleteCommandPage)},
        {"erasePageButton", onPages(erasePage)},
        {"insertPageButton", onPages(insertPage)},
        {"goToPageButton",
         [this] {
             goToPage(core_);
             pageScrollBar_->setValue(core_.canvas.view.firstPage - 1);
             canvas_->update();
         }},
        {"makeTextFileButton",
         [this] {
             makeTextFile(core_);
             textPathLabel_->setText(qText(core_.settings.textPath));
             canvas_->update();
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
        setPanelOpen(false);
        core_.canvas.redrawPages();
        canvas_->update();
    });
    connect(scheduleGrid_, &ScheduleGridWidget::closed, this, [this] { setPanelOpen(false); });
    connect(scheduleGrid_, &ScheduleGridWidget::schedulePathChanged, this,
            [this] { schedulePathLabel_->setText(qText(core_.settings.schedulePath)); });
}

void EditorWindow::setPanelOpen(bool open)
{
    canvas_->setEnabled(!open);
    for (QWidget* control : sideControls_) control->setEnabled(!open);
}

QPoint EditorWindow::panelCorner() const
{
    return canvas_->mapTo(centralWidget(), QPoint(8, 8));
}

void EditorWindow::showGraphics()
{
    if (!graphicsWindow_) {
        const EditorSettings& settings = core_.settings;
        graphicsWindow_ = GraphicsWindow::open(settings.graphicPath,
                                               geometryOfDisplaySize(settings.pixelWidth, settings.pixelHeight), this);
        if (!graphicsWindow_) return;
        connect(graphicsWindow_, &GraphicsWindow::saved, canvas_, qOverload<>(&QWidget::update));
        connect(this, &QObject::destroyed, graphicsWindow_, &QObject::deleteLater);
    }
    graphicsWindow_->show();
    graphicsWindow_->raise();
    graphicsWindow_->activateWindow();
}
