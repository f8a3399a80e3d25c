#pragma once
// The canvas's LED preview: a slot's text area shows its page as the sign
// shows it, dot for dot, each dot a LED.

#include "lumo/core/canvas_layout.h"
#include "lumo/core/editor_settings.h"

#include <QImage>
#include <QRectF>

#include <string>

class QPainter;

// The dots of a page: a command page whose field shows a graphic (see
// graphicOfPage) shows that page of the graphic page file, at the display's
// pixel size; any other page its text in the dot font, 6 x 8 dots a character,
// in the colours of its planes, Greek with language 7. A graphic the file does
// not hold shows blank.
QImage pageDots(const EditorSettings& settings, const std::string& text, const std::string& command);

// Where the dots lie in a slot's text area: from its top left corner, square,
// as large as the area lets them be.
QRectF ledArea(const CanvasLayout& layout, int slot, QSize dots);

// The dots drawn as LEDs into that area.
void drawLeds(QPainter& painter, const QRectF& area, const QImage& dots);

// The cursor at a position (from 1) of a slot's text among its dots: a bar two
// pixels wide at the left of the character's 6 x 8 dots.
QRectF ledCursor(const CanvasLayout& layout, int slot, int position);
