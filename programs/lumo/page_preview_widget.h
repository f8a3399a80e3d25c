#pragma once
// Under the canvas, with the LED preview: the current page (the one edited,
// else the one in the top slot) as the sign shows it, drawn as the Play window
// draws its LEDs, at the zoom chosen (pixels a LED).

#include "lumo/core/editor_core.h"

#include <QWidget>

class QLabel;
class QSpinBox;

class PagePreviewWidget : public QWidget {
    Q_OBJECT
public:
    PagePreviewWidget(EditorCore& core, QWidget* parent);

    // Draws the current page again.
    void refresh();

    int zoom() const;
    void setZoom(int pixelsPerLed);

private:
    EditorCore& core_;
    QLabel* caption_;
    QSpinBox* zoomBox_;
    QLabel* picture_;
};
