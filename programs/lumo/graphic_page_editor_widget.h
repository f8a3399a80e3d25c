#pragma once
// One graphic page drawn as LEDs at a zoom (pixels an LED), and drawn on with
// the mouse: the left button lights dots, the right button (and the eraser)
// puts them out. A stroke shows while the button is held and is handed on as
// one edit when it is let go.

#include <QImage>
#include <QWidget>

enum class PageTool { pencil, eraser, line, rectangle, fill, text };

class GraphicPageEditorWidget : public QWidget {
    Q_OBJECT
public:
    explicit GraphicPageEditorWidget(QWidget* parent = nullptr);

    // The page image shown; a stroke under way is dropped.
    void setPage(const QImage& page);
    void setZoom(int pixelsPerLed);
    int zoom() const { return zoom_; }
    void setTool(PageTool tool) { tool_ = tool; }

    // The dot under a point of the widget.
    QPoint dotAt(QPoint point) const;
    // The centre of a dot, in the widget.
    QPoint dotCentre(QPoint dot) const;

signals:
    // A stroke, line, rectangle or fill made the page into this one.
    void edited(const QImage& page);
    // The text tool was pressed on a dot: the text goes there.
    void textWanted(QPoint dot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The working image: the page with the stroke drawn to the dot.
    void drawTo(QPoint dot);

    QImage page_;     // as the document holds it
    QImage working_;  // the page with the stroke under way
    bool stroking_ = false;
    int lit_ = 1;
    QPoint start_, last_;
    PageTool tool_ = PageTool::pencil;
    int zoom_ = 8;
};
