/*
 * The Graphics window, built around a GraphicPageDocument: a GraphicPageEditorWidget for the
 * current page above a list of page thumbnails, with toolbars for page operations and drawing.
 * Every edit becomes a document change named for undo, whether it is a stroke, a toolbar action,
 * an import or text. The document's pageChanged and pagesMoved signals bring the editor, list,
 * page label and action states back in line through setCurrentPage. open checks the geometry and
 * reads the file before making a window. Closing with unsaved changes asks to save, and saving
 * asks before replacing a file another program wrote.
 */
#include "graphics_window.h"

#include "graphics/dot_text.h"
#include "graphics/page_drawing.h"
#include "graphics/page_image.h"
#include "graphics/page_png.h"
#include "graphics/picture_file.h"
#include "graphic_page_document.h"
#include "graphic_page_list_model.h"
#include "import_picture_dialog.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// Marked for translation only; each use passes it through tr.
const char* const kTitle = QT_TRANSLATE_NOOP("GraphicsWindow", "Graphics");

// Pixels an LED: the editor about 768 pixels wide, the thumbnails about 288.
int editorZoom(const GraphicGeometry& geometry)
{
    // Integer division, then clamped: width 96 gives 8, width 160 gives 4, and width 32 would give
    // 24 but is held to 16.
    return std::clamp(768 / pixelWidth(geometry), 2, 16);
}

int thumbnailPixelsPerLed(const GraphicGeometry& geometry)
{
    // Width 96 gives 3, width 48 gives 6, and width 32 would give 9 but is held to 6.
    return std::clamp(288 / pixelWidth(geometry), 3, 6);
}

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

GraphicsWindow* GraphicsWindow::open(const std::string& path, const GraphicGeometry& geometry, QWidget* messageParent)
{
    const std::string geometryProblem = ::geometryProblem(geometry);
    // The geometry is checked first. When it fits no page, the file is not read at all.
    std::string problem = geometryProblem.empty() ? "" : tr("The display's size fits no graphic page: %1").arg(QString::fromStdString(geometryProblem)).toStdString();
    auto* document = new GraphicPageDocument(path, geometry);
    if (problem.empty()) problem = document->read();
    if (!problem.empty()) {
        // No window takes the document, so it is deleted here, and nullptr tells the caller that
        // nothing opened.
        delete document;
        QMessageBox::warning(messageParent, tr(kTitle), qText(problem));
        return nullptr;
    }
    return new GraphicsWindow(document);
}

GraphicsWindow::GraphicsWindow(GraphicPageDocument* document, QWidget* parent)
    : QMainWindow(parent), document_(document)
{
    setObjectName("graphicsWindow");
    // "[*]" shows the modified mark whenever setWindowModified(true) is set.
    setWindowTitle(tr(kTitle) + "[*]");
    // The window deletes itself when closed. The document, once made its child, goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    document_->setParent(this);
    const GraphicGeometry& geometry = document_->geometry();

    editor_ = new GraphicPageEditorWidget(this);
    editor_->setObjectName("pageEditor");
    editor_->setZoom(editorZoom(geometry));
    auto* editorArea = new QScrollArea(this);
    editorArea->setWidget(editor_);
    editorArea->setAlignment(Qt::AlignCenter);

    model_ = new GraphicPageListModel(*document_, thumbnailPixelsPerLed(geometry), this);
    pageList_ = new QListView(this);
    pageList_->setObjectName("pageList");
    pageList_->setViewMode(QListView::IconMode);
    pageList_->setMovement(QListView::Static);
    pageList_->setResizeMode(QListView::Adjust);
    pageList_->setUniformItemSizes(true);
    pageList_->setSelectionMode(QAbstractItemView::SingleSelection);
    pageList_->setIconSize(model_->thumbnailSize());
    pageList_->setSpacing(6);
    pageList_->setModel(model_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(editorArea);
    splitter->addWidget(pageList_);
    // The editor pane is made as tall as the page at the editor's zoom plus the scroll area's
    // frames, e.g. 16 rows at zoom 8 gives 128 + frames + 4. The thumbnail list starts at 400.
    splitter->setSizes({geometry.pixelRows * editor_->zoom() + 2 * editorArea->frameWidth() + 4, 400});
    setCentralWidget(splitter);
    pageLabel_ = new QLabel(this);
    statusBar()->addWidget(pageLabel_);
    statusBar()->addPermanentWidget(new QLabel(qText(document_->path()), this));

    buildPageActions();
    buildDrawingActions();
    connect(editor_, &GraphicPageEditorWidget::edited, this,
            [this](const QImage& page) { changeCurrentPage(page, tools_->checkedAction()->text()); });
    connect(editor_, &GraphicPageEditorWidget::textWanted, this, &GraphicsWindow::askText);
    // Choosing a thumbnail makes its page current.
    connect(pageList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        if (index.isValid()) setCurrentPage(index.row() + 1);
    });
    // An undo or redo of a page change moves the window to that page.
    connect(document_, &GraphicPageDocument::pageChanged, this, &GraphicsWindow::setCurrentPage);
    connect(document_, &GraphicPageDocument::pagesMoved, this,
            [this](int page) { setCurrentPage(std::min(page, document_->pageCount())); });
    connect(&document_->undoStack(), &QUndoStack::cleanChanged, this,
            [this](bool clean) { setWindowModified(!clean); });
    resize(1000, 700);
    setCurrentPage(1);
}

void GraphicsWindow::buildPageActions()
{
    QToolBar* pages = addToolBar(tr("Pages"));
    // Adds an action to the Pages toolbar, connected to slot and given its object name.
    auto add = [this, pages](const QString& text, const char* name, auto slot) {
        QAction* action = pages->addAction(text, this, slot);
        action->setObjectName(name);
        return action;
    };
    add(tr("Save"), "saveAction", [this] { save(); })->setShortcut(QKeySequence::Save);
    QUndoStack& stack = document_->undoStack();
    // The undo and redo actions take their text from the step names the document's changes give.
    QAction* undo = stack.createUndoAction(this, tr("Undo"));
    undo->setObjectName("undoAction");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = stack.createRedoAction(this, tr("Redo"));
    redo->setObjectName("redoAction");
    redo->setShortcut(QKeySequence::Redo);
    pages->addAction(undo);
    pages->addAction(redo);
    pages->addSeparator();
    insertAction_ =
        add(tr("Insert Page"), "insertPageAction", [this] { document_->insertPage(currentPage_ + 1, "", tr("Insert Page")); });
    copyAction_ = add(tr("Copy Page"), "copyPageAction", [this] {
        // The current page's record is copied into a new page placed right after it.
        document_->insertPage(currentPage_ + 1, document_->record(currentPage_), tr("Copy Page"));
    });
    deleteAction_ =
        add(tr("Delete Page"), "deletePageAction", [this] { document_->removePage(currentPage_, tr("Delete Page")); });
    pages->addSeparator();
    add(tr("Import..."), "importAction", [this] { chooseImport(); });
    add(tr("Export PNG..."), "exportAction", [this] { chooseExport(); });
}

void GraphicsWindow::buildDrawingActions()
{
    addToolBarBreak();
    QToolBar* drawing = addToolBar(tr("Drawing"));
    tools_ = new QActionGroup(this);
    const struct {
        const char* text;
        const char* name;
        PageTool tool;
    } toolActions[] = {{QT_TR_NOOP("Pencil"), "pencilTool", PageTool::pencil}, {QT_TR_NOOP("Eraser"), "eraserTool", PageTool::eraser},
                       {QT_TR_NOOP("Line"), "lineTool", PageTool::line}, {QT_TR_NOOP("Rectangle"), "rectangleTool", PageTool::rectangle},
                       {QT_TR_NOOP("Fill"), "fillTool", PageTool::fill}, {QT_TR_NOOP("Text"), "textTool", PageTool::text}};
    for (const auto& entry : toolActions) {
        QAction* action = drawing->addAction(tr(entry.text), this, [this, tool = entry.tool] { editor_->setTool(tool); });
        action->setObjectName(entry.name);
        action->setCheckable(true);
        // Pencil starts checked, matching the editor's own starting tool.
        action->setChecked(entry.tool == PageTool::pencil);
        tools_->addAction(action);
    }
    drawing->addSeparator();
    const struct {
        const char* text;
        const char* name;
        int dx, dy;
    } shifts[] = {{QT_TR_NOOP("Left"), "shiftLeftAction", -1, 0},
                  {QT_TR_NOOP("Right"), "shiftRightAction", 1, 0},
                  {QT_TR_NOOP("Up"), "shiftUpAction", 0, -1},
                  {QT_TR_NOOP("Down"), "shiftDownAction", 0, 1}};
    drawing
        ->addAction(tr("Invert"), this,
                    [this] {
                        QImage page = document_->pageImage(currentPage_);
                        // The current page is inverted as an image and stored as one undo step.
                        invertPage(page);
                        changeCurrentPage(page, tr("Invert"));
                    })
        ->setObjectName("invertAction");
    for (const auto& shift : shifts)
        drawing
            ->addAction(tr(shift.text), this,
                        [this, shift] {
                            // Each shift moves the page one dot by its dx and dy, e.g. Left is
                            // (-1, 0). The step is named after the direction.
                            changeCurrentPage(shiftedPage(document_->pageImage(currentPage_), shift.dx, shift.dy),
                                              tr("Shift %1").arg(tr(shift.text)));
                        })
            ->setObjectName(shift.name);
    drawing->addAction(tr("Clear"), this, [this] { document_->changePage(currentPage_, "", tr("Clear")); })
        ->setObjectName("clearAction");
    drawing->addSeparator();
    drawing->addWidget(new QLabel(tr(" Zoom "), this));
    zoom_ = new QSpinBox(this);
    zoom_->setObjectName("zoomBox");
    // The spin box allows 1 to 32 LED pixels, a wider range than editorZoom picks from.
    zoom_->setRange(1, 32);
    zoom_->setValue(editor_->zoom());
    drawing->addWidget(zoom_);
    // Each new value resizes the editor at once.
    connect(zoom_, &QSpinBox::valueChanged, editor_, &GraphicPageEditorWidget::setZoom);
}

void GraphicsWindow::setCurrentPage(int page)
{
    // Clamped to the pages there are, so callers may pass a number past the last page.
    currentPage_ = std::clamp(page, 1, document_->pageCount());
    editor_->setPage(document_->pageImage(currentPage_));
    const QModelIndex index = model_->index(currentPage_ - 1);
    // Keeps the list's selection on the page the editor shows, and brings it into sight.
    pageList_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    pageList_->scrollTo(index);
    pageLabel_->setText(tr("Page %1 of %2").arg(currentPage_).arg(document_->pageCount()));
    // At kMostPages pages, inserting and copying are disabled.
    const bool full = document_->pageCount() >= GraphicPageDocument::kMostPages;
    insertAction_->setEnabled(!full);
    copyAction_->setEnabled(!full);
    deleteAction_->setEnabled(document_->pageCount() > 1);
}

void GraphicsWindow::changeCurrentPage(const QImage& page, const QString& what)
{
    // The edited image becomes a record again. changePage skips an unchanged record, so a click
    // that changed no dot adds no step.
    document_->changePage(currentPage_, recordOfImage(page, document_->geometry()), what);
    // The editor is reloaded from the document, which replaces the stroke image with the stored
    // page.
    editor_->setPage(document_->pageImage(currentPage_));
}

ImportPictureDialog* GraphicsWindow::importPicture(const QString& path)
{
    QString problem;
    const QImage picture = readPicture(path, document_->geometry(), problem);
    // A picture that cannot be read gives a warning and nullptr, and no dialog opens.
    if (picture.isNull()) {
        warn(tr("%1 cannot be read as a picture: %2").arg(path, problem));
        return nullptr;
    }
    auto* dialog = new ImportPictureDialog(picture, document_->geometry(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, page = currentPage_] { document_->changePage(page, dialog->record(), tr("Import")); });
    // open() shows the dialog window-modal and returns at once. The change happens only on
    // acceptance.
    dialog->open();
    return dialog;
}

bool GraphicsWindow::exportPng(const QString& path)
{
    const std::string problem = writeDotsPng(path.toStdString(), document_->pageImage(currentPage_), 1, false);
    if (problem.empty()) return true;
    warn(qText(problem));
    return false;
}

void GraphicsWindow::writeText(QPoint at, const QString& text)
{
    const std::u32string characters = text.toStdU32String();
    // If any character has no glyph, nothing is drawn and the missing characters are named.
    const std::u32string missing = charactersWithoutGlyph(characters);
    if (!missing.empty()) {
        warn(tr("The dot font has no glyph for %1").arg(QString::fromStdU32String(missing)));
        return;
    }
    QImage page = document_->pageImage(currentPage_);
    drawDotText(page, at.x(), at.y(), characters);
    changeCurrentPage(page, tr("Text"));
}

bool GraphicsWindow::save()
{
    // The question is asked only when the file changed on disk. Any answer but Yes saves nothing
    // and returns false.
    if (document_->changedOnDisk() &&
        QMessageBox::question(this, tr(kTitle),
                              tr("%1 was written by another program since it was read here. Replace it with the "
                                 "pages shown here?")
                                  .arg(qText(document_->path()))) != QMessageBox::Yes)
        return false;
    const std::string problem = document_->save();
    if (!problem.empty()) {
        warn(qText(problem));
        return false;
    }
    // saved is emitted only after a write without a problem.
    emit saved();
    return true;
}

void GraphicsWindow::closeEvent(QCloseEvent* event)
{
    if (document_->modified()) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(this, tr(kTitle), tr("The graphic pages have changes that are not saved. Save them?"),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Cancel, or a save that fails or is refused, keeps the window open with its changes.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void GraphicsWindow::chooseImport()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import picture"), QString(),
                                                      tr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)"));
    if (!path.isEmpty()) importPicture(path);
}

void GraphicsWindow::chooseExport()
{
    // Suggests a name with the current page's number, e.g. page3.png for page 3.
    const QString path = QFileDialog::getSaveFileName(this, tr("Export PNG"), QString("page%1.png").arg(currentPage_),
                                                      tr("PNG pictures (*.png)"));
    if (!path.isEmpty()) exportPng(path);
}

void GraphicsWindow::askText(QPoint at)
{
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, tr("Text"), tr("Text in the dot font, from the dot pressed:"), QLineEdit::Normal, QString(), &ok);
    // A cancelled dialog or empty text leaves the page as it was.
    if (ok && !text.isEmpty()) writeText(at, text);
}

void GraphicsWindow::warn(const QString& text)
{
    QMessageBox::warning(this, tr(kTitle), text);
}
