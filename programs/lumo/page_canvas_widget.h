#pragma once
// The editing canvas: page slots drawn as the display shows them (LED colours
// on a dark ground, fixed-pitch font), mouse presses and keys handed to the
// canvas core (PageEditor). Idle, Enter or F2 edits a page and the arrows,
// Page Up/Down, Home and End scroll the pages; while editing, Shift and the
// arrows select cells, Home and End go to the row's ends, and Page Up/Down (or
// an arrow past the field's edge) write the page and edit the next one.

#include "lumo/core/canvas_layout.h"
#include "lumo/core/editor_core.h"
#include "text_page_history.h"

#include <QFont>
#include <QWidget>

class QKeyEvent;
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

    // The clipboard, while editing: the cells selected (the whole field when
    // none is) as plain text, and inside lumo with their colours.
    void copy();
    void cut();
    void paste();

signals:
    // Editing started or ended, or went on to another page.
    void stateChanged();
    // The slots show other pages.
    void pagesScrolled();
    // The working copies of the edited page changed from before.
    void workingCopyEdited(const WorkingCopy& before, const QString& what);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void paintSlot(QPainter& painter, int slot);
    void drawCharacter(QPainter& painter, PixelPoint cell, unsigned char code, const QColor& colour);
    void paintSelection(QPainter& painter);
    // A key while idle or while editing; false when it is no key of the canvas.
    bool idleKey(const QKeyEvent& event);
    bool editingKey(const QKeyEvent& event);

    EditorCore& core_;
    QFont font_;
    CanvasLayout layout_;
    bool ledPreview_ = false;
};
