#pragma once
// The "Import picture" dialog: how a picture goes onto a graphic page (fit,
// fill or stretch; a threshold or dithering; inverted or not), with the page
// shown as LEDs as it will be, changing as the choices change.

#include "graphics/page_geometry.h"
#include "graphics/picture_to_page.h"

#include <QDialog>
#include <QImage>

#include <string>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

class ImportPictureDialog : public QDialog {
    Q_OBJECT
public:
    ImportPictureDialog(const QImage& picture, const GraphicGeometry& geometry, QWidget* parent = nullptr);

    PictureOptions options() const;
    // The page record of the picture with the options chosen.
    std::string record() const;

private:
    void showPreview();

    QImage picture_;
    GraphicGeometry geometry_;
    QRadioButton* fit_;
    QRadioButton* fill_;
    QRadioButton* stretch_;
    QCheckBox* dither_;
    QSlider* threshold_;
    QCheckBox* invert_;
    QLabel* thresholdValue_;
    QLabel* preview_;
};
