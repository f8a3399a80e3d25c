/*
 * Shows a page image as LEDs and turns mouse input into edits on a copy. page_ keeps the image
 * last set, working_ receives the stroke, and edited hands working_ on when the stroke ends.
 * Pencil and eraser add a segment from last_ on each move. Line and rectangle start again from
 * page_ each move, so only the latest shape shows. Fill is one edit on the press, and text only
 * reports the dot pressed.
 */
#include "graphic_page_editor_widget.h"

#include "graphics/led_picture.h"
#include "graphics/page_drawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

GraphicPageEditorWidget::GraphicPageEditorWidget(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
}

void GraphicPageEditorWidget::setPage(const QImage& page)
{
    page_ = page;
    working_ = page;
    stroking_ = false;
    // The widget is the page size in dots times the zoom, e.g. a 96 by 16 page at zoom 8 is 768 by
    // 128 pixels.
    setFixedSize(page_.size() * zoom_);
    update();
}

void GraphicPageEditorWidget::setZoom(int pixelsPerLed)
{
    zoom_ = pixelsPerLed;
    setFixedSize(page_.size() * zoom_);
    update();
}

QPoint GraphicPageEditorWidget::dotAt(QPoint point) const
{
    // floor rather than truncation, so a point dragged left of the widget, e.g. x = -3 at zoom 8,
    // gives dot -1, not 0.
    return QPoint(static_cast<int>(std::floor(static_cast<double>(point.x()) / zoom_)),
                  static_cast<int>(std::floor(static_cast<double>(point.y()) / zoom_)));
}

QPoint GraphicPageEditorWidget::dotCentre(QPoint dot) const
{
    // At zoom 8, dot (2, 1) has its centre at (16 + 4, 8 + 4) = (20, 12).
    return dot * zoom_ + QPoint(zoom_ / 2, zoom_ / 2);
}

void GraphicPageEditorWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, ledPicture(working_, zoom_));
}

void GraphicPageEditorWidget::mousePressEvent(QMouseEvent* event)
{
    // A second button pressed during a stroke does not start another.
    if (page_.isNull() || stroking_) return;
    const QPoint dot = dotAt(event->position().toPoint());
    if (tool_ == PageTool::text) {
        emit textWanted(dot);
        return;
    }
    // The left button lights dots. The right button, and the eraser with either button, puts them
    // out.
    lit_ = tool_ != PageTool::eraser && event->button() == Qt::LeftButton ? 1 : 0;
    // Starts from the page as set, dropping any drawing that was never taken in.
    working_ = page_;
    // A fill is finished on the press and needs no stroke.
    if (tool_ == PageTool::fill) {
        fillArea(working_, dot, lit_);
        emit edited(working_);
        return;
    }
    stroking_ = true;
    start_ = last_ = dot;
    drawTo(dot);
}

void GraphicPageEditorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (stroking_) drawTo(dotAt(event->position().toPoint()));
}

void GraphicPageEditorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!stroking_) return;
    drawTo(dotAt(event->position().toPoint()));
    stroking_ = false;
    emit edited(working_);
}

void GraphicPageEditorWidget::drawTo(QPoint dot)
{
    switch (tool_) {
    case PageTool::pencil:
    case PageTool::eraser: drawLine(working_, last_, dot, lit_); break;
    case PageTool::line:
        // The line is drawn again on a fresh copy of the page, so earlier positions of the drag
        // vanish.
        working_ = page_;
        drawLine(working_, start_, dot, lit_);
        break;
    case PageTool::rectangle:
        working_ = page_;
        drawRectangle(working_, start_, dot, lit_);
        break;
    // Fill and text never start a stroke, so they do not reach here.
    default: break;
    }
    last_ = dot;
    update();
}
