#pragma once
// The graphic page file as the Graphics window edits it: all its pages in
// memory, every change a step of an undo stack, written back in one piece.

#include "graphics/page_geometry.h"

#include <QImage>
#include <QObject>
#include <QUndoStack>

#include <string>

class GraphicPageDocument : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostPages = 9999;

    GraphicPageDocument(const std::string& path, const GraphicGeometry& geometry, QObject* parent = nullptr);

    // Reads the file: "" or what is wrong. A missing file reads as one blank
    // page, made when the pages are saved.
    std::string read();

    const std::string& path() const { return path_; }
    const GraphicGeometry& geometry() const { return geometry_; }
    int pageCount() const;
    std::string record(int page) const;
    // The page (from 1) as a page image.
    QImage pageImage(int page) const;
    QUndoStack& undoStack() { return undoStack_; }
    // Changes not yet saved.
    bool modified() const { return !undoStack_.isClean(); }

    // Each change below is one step of the undo stack, named by what.
    // The page's record becomes record; nothing happens when it is the same.
    void changePage(int page, const std::string& record, const QString& what);
    // A page with the record goes in as page: that page and the ones after it
    // move one on.
    void insertPage(int page, const std::string& record, const QString& what);
    // The page goes out; the ones after it move one back.
    void removePage(int page, const QString& what);

    // True when the file no longer holds what was read or last saved: another
    // program has written it.
    bool changedOnDisk() const;

    // Writes the pages, replacing the file in one step: "" or what is wrong,
    // and the file is then unchanged.
    std::string save();

signals:
    // The dots of the page changed: by a change, its undo or its redo.
    void pageChanged(int page);
    // Pages went in or out at page.
    void pagesMoved(int page);

private:
    friend class PageRecordCommand;
    friend class PageInsertCommand;
    void putRecord(int page, const std::string& record);
    void insertRecord(int page, const std::string& record);
    void removeRecord(int page);

    std::string path_;
    GraphicGeometry geometry_;
    std::string bytes_;       // the pages as they are now
    std::string savedBytes_;  // the file as read or last saved
    QUndoStack undoStack_;
};
