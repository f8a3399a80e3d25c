/*
 * Keeps a graphic page file's bytes in memory and sends every page change through QUndoStack
 * commands. As a result, a change, its undo and its redo all end in putRecord, insertRecord or
 * removeRecord. These edit bytes_ and emit pageChanged or pagesMoved. savedBytes_ holds the file
 * as read or last saved. changedOnDisk compares the file against it, and save writes bytes_ and
 * marks the stack clean. read fills bytes_ and empties the stack; until it is called, bytes_ is
 * empty.
 */
#include "graphic_page_document.h"

#include "graphics/graphic_page_file.h"
#include "graphics/page_image.h"

#include <QFileInfo>
#include <QUndoCommand>

// One page's record changed.
class PageRecordCommand : public QUndoCommand {
public:
    // before_ is read here, while the document still holds the old record. QUndoStack::push runs
    // redo only afterwards, which puts after_ in.
    PageRecordCommand(GraphicPageDocument& document, int page, const std::string& record, const QString& what)
        : QUndoCommand(what), document_(document), page_(page), before_(document.record(page)), after_(record)
    {
    }
    void redo() override { document_.putRecord(page_, after_); }
    void undo() override { document_.putRecord(page_, before_); }

private:
    GraphicPageDocument& document_;
    int page_;
    std::string before_, after_;
};

// A page put in (inserting) or taken out (not inserting).
class PageInsertCommand : public QUndoCommand {
public:
    // One command serves both ways: undo does the opposite of redo, so an insert undoes as a
    // removal and a removal as an insert. record_ lets a removed page come back with its dots.
    PageInsertCommand(GraphicPageDocument& document, int page, const std::string& record, bool inserting,
                      const QString& what)
        : QUndoCommand(what), document_(document), page_(page), record_(record), inserting_(inserting)
    {
    }
    void redo() override { apply(inserting_); }
    void undo() override { apply(!inserting_); }

private:
    void apply(bool insert)
    {
        if (insert)
            document_.insertRecord(page_, record_);
        else
            document_.removeRecord(page_);
    }

    GraphicPageDocument& document_;
    int page_;
    std::string record_;
    bool inserting_;
};

GraphicPageDocument::GraphicPageDocument(const std::string& path, const GraphicGeometry& geometry, QObject* parent)
    : QObject(parent), path_(path), geometry_(geometry)
{
}

std::string GraphicPageDocument::read()
{
    std::string bytes;
    // When the file does not exist, bytes stays empty and is not read.
    if (QFileInfo::exists(QString::fromStdString(path_))) {
        const std::string problem = readGraphicPageFile(path_, geometry_, bytes);
        // On a problem, bytes_, savedBytes_ and the stack keep what they held.
        if (!problem.empty()) return problem;
    }
    // savedBytes_ is set before the blank page is added. For a missing file it stays empty, and
    // changedOnDisk then reports a change only once some program has made the file.
    savedBytes_ = bytes;
    // The blank page is pageBytes(geometry_) zero bytes, which makes one page.
    if (bytes.empty()) bytes.assign(static_cast<size_t>(pageBytes(geometry_)), '\0');
    bytes_ = bytes;
    // Steps from an earlier read would refer to other bytes, so the stack is emptied.
    undoStack_.clear();
    return "";
}

int GraphicPageDocument::pageCount() const
{
    return ::pageCount(bytes_, geometry_);
}

std::string GraphicPageDocument::record(int page) const
{
    return pageRecord(bytes_, geometry_, page);
}

QImage GraphicPageDocument::pageImage(int page) const
{
    return imageOfRecord(record(page), geometry_);
}

void GraphicPageDocument::changePage(int page, const std::string& record, const QString& what)
{
    // An unchanged record pushes nothing, so no empty undo step is made. push runs redo at once.
    if (record != this->record(page)) undoStack_.push(new PageRecordCommand(*this, page, record, what));
}

void GraphicPageDocument::insertPage(int page, const std::string& record, const QString& what)
{
    undoStack_.push(new PageInsertCommand(*this, page, record, true, what));
}

void GraphicPageDocument::removePage(int page, const QString& what)
{
    // The record is taken now, before the page goes, so undo can put it back.
    undoStack_.push(new PageInsertCommand(*this, page, record(page), false, what));
}

bool GraphicPageDocument::changedOnDisk() const
{
    std::string onDisk;
    // A missing file counts as changed only when something was read or saved.
    if (!QFileInfo::exists(QString::fromStdString(path_))) return !savedBytes_.empty();
    // A file that no longer reads without a problem also counts as changed, as does one whose
    // bytes differ.
    return !readGraphicPageFile(path_, geometry_, onDisk).empty() || onDisk != savedBytes_;
}

std::string GraphicPageDocument::save()
{
    // On a write problem, savedBytes_ and the clean state stay as they were, so modified() stays
    // true.
    const std::string problem = writeGraphicPageFile(path_, bytes_);
    if (!problem.empty()) return problem;
    savedBytes_ = bytes_;
    // Marking the stack clean makes modified() false and emits cleanChanged.
    undoStack_.setClean();
    return "";
}

void GraphicPageDocument::putRecord(int page, const std::string& record)
{
    putPageRecord(bytes_, geometry_, page, record);
    emit pageChanged(page);
}

void GraphicPageDocument::insertRecord(int page, const std::string& record)
{
    insertPageRecord(bytes_, geometry_, page, record);
    emit pagesMoved(page);
}

void GraphicPageDocument::removeRecord(int page)
{
    removePageRecord(bytes_, geometry_, page);
    emit pagesMoved(page);
}
