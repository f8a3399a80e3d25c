#pragma once
// The editing canvas: page slots drawn as the display shows them (LED colours
// on a dark ground, fixed-pitch font), mouse presses and keys handed to the
// canvas core (PageEditor).

#include "lumo/core/canvas_layout.h"
#include "lumo/core/editor_core.h"

#include <QFont>
#include <QWidget>

class QPainter;

class PageCanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvasWidget(EditorCore& core, QWidget* parent = nullptr);

    // Recomputes the layout for the current geometry and reads every slot again.
    void relayout();

    const CanvasLayout& layout() const { return layout_; }

    // The LED preview: the text areas show the pages as the sign shows them.
    void setLedPreview(bool on);
    bool ledPreview() const { return ledPreview_; }

signals:
    // Editing started or ended.
    void stateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintSlot(QPainter& painter, int slot);
    void drawCharacter(QPainter& painter, PixelPoint cell, unsigned char code, const QColor& colour);

    EditorCore& core_;
    QFont font_;
    CanvasLayout layout_;
    bool ledPreview_ = false;
};
