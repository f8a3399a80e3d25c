#pragma once
// Reading a picture file of any format Qt reads (PNG, JPEG, BMP, GIF, ...).

#include "graphics/page_geometry.h"

#include <QImage>
#include <QString>

// The picture in the file, turned as its orientation tag says. A picture much
// larger than the page is decoded at a smaller size whose shorter side still
// holds one and a half times the page's larger dimension (JPEG decodes an
// eighth, a quarter or half of its size directly, which makes a camera photo
// quick). On failure returns a null image and says why in problem: the
// system's reason when the file cannot be opened, "it is a directory" for one.
QImage readPicture(const QString& path, const GraphicGeometry& geometry, QString& problem);
