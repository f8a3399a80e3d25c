/*
 * Presents the document's pages as rows for a list view and draws LED thumbnails only when data
 * asks for them. The thumbnails are cached by page number. pageChanged drops that page's thumbnail
 * and reports its row changed. pagesMoved resets the whole model and cache, since page numbers
 * after the move no longer match the cached pictures.
 */
#include "graphic_page_list_model.h"

#include "graphics/led_picture.h"
#include "graphic_page_document.h"

namespace {

// Each thumbnail is inserted at QCache's default cost of 1, so up to 600 are kept. Beyond that,
// QCache drops the least recently used.
constexpr int kThumbnailsKept = 600;

}  // namespace

GraphicPageListModel::GraphicPageListModel(GraphicPageDocument& document, int pixelsPerLed, QObject* parent)
    : QAbstractListModel(parent), document_(document), pixelsPerLed_(pixelsPerLed), thumbnails_(kThumbnailsKept)
{
    connect(&document_, &GraphicPageDocument::pageChanged, this, [this](int page) {
        thumbnails_.remove(page);
        // Page p is row p - 1.
        const QModelIndex changed = index(page - 1);
        emit dataChanged(changed, changed, {Qt::DecorationRole});
    });
    connect(&document_, &GraphicPageDocument::pagesMoved, this, [this] {
        beginResetModel();
        thumbnails_.clear();
        endResetModel();
    });
}

int GraphicPageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : document_.pageCount();
}

QVariant GraphicPageListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= document_.pageCount()) return {};
    const int page = index.row() + 1;
    if (role == Qt::DisplayRole) return QString::number(page);
    if (role != Qt::DecorationRole) return {};
    if (!thumbnails_.contains(page))
        thumbnails_.insert(page, new QPixmap(QPixmap::fromImage(ledPicture(document_.pageImage(page), pixelsPerLed_))));
    return *thumbnails_.object(page);
}

QSize GraphicPageListModel::thumbnailSize() const
{
    const GraphicGeometry& geometry = document_.geometry();
    return QSize(pixelWidth(geometry), geometry.pixelRows) * pixelsPerLed_;
}
