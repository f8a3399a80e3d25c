#pragma once
// The "Graphics" window: the pages of the graphic page file as LED-look
// thumbnails, and an editor for one page with drawing tools, picture import,
// PNG export, pages inserted, copied and deleted, undo and redo. Nothing
// reaches the file before "Save"; closing with changes not saved asks first.

#include "graphics/page_geometry.h"
#include "graphic_page_editor_widget.h"

#include <QMainWindow>

#include <string>

class GraphicPageDocument;
class GraphicPageListModel;
class ImportPictureDialog;
class QActionGroup;
class QLabel;
class QListView;
class QSpinBox;

class GraphicsWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window of the file, or nullptr when the file cannot be read (a
    // message box says why). The window has no parent and deletes itself when
    // closed.
    static GraphicsWindow* open(const std::string& path, const GraphicGeometry& geometry, QWidget* messageParent);

    GraphicPageDocument& document() { return *document_; }
    GraphicPageEditorWidget* editor() const { return editor_; }
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);

    // The picture read and the import dialog opened over the window for the
    // current page (OK puts it there); nullptr when the picture cannot be read
    // (a message box says why).
    ImportPictureDialog* importPicture(const QString& path);
    // The current page as a 1-bit PNG at the display's size; false when it
    // cannot be written (a message box says why).
    bool exportPng(const QString& path);
    // The text in the dot font on the current page, its first character's top
    // left dot at `at`; characters without a glyph are refused with a message.
    void writeText(QPoint at, const QString& text);
    // Writes the pages; false when they could not be written (a message box
    // says why) or the user chose not to replace a file another program wrote.
    bool save();

signals:
    // The file was written.
    void saved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GraphicsWindow(GraphicPageDocument* document, QWidget* parent = nullptr);
    void buildPageActions();
    void buildDrawingActions();
    // The current page changed by the image, as one undo step.
    void changeCurrentPage(const QImage& page, const QString& what);
    void chooseImport();
    void chooseExport();
    void askText(QPoint at);
    void warn(const QString& text);

    GraphicPageDocument* document_;
    GraphicPageListModel* model_;
    QListView* pageList_;
    GraphicPageEditorWidget* editor_;
    QSpinBox* zoom_;
    QActionGroup* tools_;
    QLabel* pageLabel_;
    QAction* insertAction_;
    QAction* deleteAction_;
    QAction* copyAction_;
    int currentPage_ = 1;
};
