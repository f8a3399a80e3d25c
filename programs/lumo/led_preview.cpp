/*
 * Turns one page into an image of dots and paints it as LEDs in a slot's text area. pageDots takes
 * either a page of the graphic page file or the text drawn in the dot font. ledArea fits the dots
 * into the area at one square pitch, and drawLeds and ledCursor both work from that pitch.
 */
#include "led_preview.h"

#include "graphics/led_picture.h"
#include "graphics/page_geometry.h"
#include "graphics/page_image.h"
#include "graphics/text_page_dots.h"
#include "lumo/core/command_graphic.h"
#include "platform/byte_file.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The size of one dot in the area.
double dotPitch(const QRectF& area, QSize dots)
{
    return area.width() / dots.width();
}

}  // namespace

QImage pageDots(const EditorSettings& settings, const std::string& text, const std::string& command)
{
    const PageGeometry page = pageGeometry(settings);
    const GraphicGeometry graphics = geometryOfDisplaySize(settings.pixelWidth, settings.pixelHeight);
    const int graphic = graphicOfPage(text, command, page);
    if (graphic > 0 && geometryProblem(graphics).empty()) {
        std::string record;
        const int64_t length = pageBytes(graphics);
        // Graphic n starts (n − 1) page lengths into the file: with 1000-byte pages, graphic 3 is
        // read from byte 2000. A failed read leaves an empty record.
        if (readBytesAt(settings.graphicPath, (graphic - 1) * length, static_cast<size_t>(length), record) != 0)
            record.clear();
        return imageOfRecord(record, graphics);
    }
    return textPageDots(text, TextPageShape{page.chars, page.rows, page.colour}, settings.language);
}

QRectF ledArea(const CanvasLayout& layout, int slot, QSize dots)
{
    const PixelPoint origin = fieldOrigin(layout, slot, CanvasField::textArea);
    // For a text area of 200 × 80 pixels and 120 × 32 dots: 200 / 120 ≈ 1.67 and 80 / 32 = 2.5, so
    // the pitch is 1.67 and the dots fill the width.
    const double pitch = std::min(static_cast<double>(layout.chars * layout.cellWidth) / dots.width(),
                                  static_cast<double>(layout.rows * layout.cellHeight) / dots.height());
    return QRectF(origin.x, origin.y, pitch * dots.width(), pitch * dots.height());
}

void drawLeds(QPainter& painter, const QRectF& area, const QImage& dots)
{
    // Whole pixels an LED, stretched to the area without smoothing, so that each
    // dot keeps its one colour.
    const int pixelsPerLed = std::max(1, static_cast<int>(std::floor(dotPitch(area, dots.size()))));
    // At a pitch of 1.67 each LED is 1 pixel in the picture, which drawImage then scales up to the
    // whole area.
    painter.drawImage(area, ledPicture(dots, pixelsPerLed));
}

QRectF ledCursor(const CanvasLayout& layout, int slot, int position)
{
    const QSize dots(kCellWidth * layout.chars, kCellHeight * layout.rows);
    const QRectF area = ledArea(layout, slot, dots);
    const double pitch = dotPitch(area, dots);
    // With 20 characters a row, position 25 is column 4, row 1, both counted from 0.
    const int column = (position - 1) % layout.chars, row = (position - 1) / layout.chars;
    return QRectF(area.x() + column * kCellWidth * pitch, area.y() + row * kCellHeight * pitch, 2, kCellHeight * pitch);
}
