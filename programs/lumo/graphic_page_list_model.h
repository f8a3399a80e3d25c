#pragma once
// The pages of a graphic page document as a list of LED-look thumbnails,
// each drawn only when a view asks for it (when it comes into sight) and kept
// until its page changes.

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>

class GraphicPageDocument;

class GraphicPageListModel : public QAbstractListModel {
    Q_OBJECT
public:
    GraphicPageListModel(GraphicPageDocument& document, int pixelsPerLed, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Row r is page r + 1: its number as text, its thumbnail as decoration.
    QVariant data(const QModelIndex& index, int role) const override;

    // The size of every thumbnail.
    QSize thumbnailSize() const;

private:
    GraphicPageDocument& document_;
    int pixelsPerLed_;
    mutable QCache<int, QPixmap> thumbnails_;
};
